#include "print/leab/LeabPages.h"

// Not drawn yet: the page comes with the LEAB printing work under way.
namespace print::leab {
void PrintNo1(CmSurface &, TLeabPageContext &) {}
void PrintNo1Leab2(CmSurface &, TLeabPageContext &) {}
} // namespace print::leab
