#include "print/leab/LeabPages.h"

// Not drawn yet: the page comes with the LEAB printing work under way.
namespace print::leab {
void MakePreviewKagami(CmSurface &, TLeabPageContext &) {}
} // namespace print::leab
