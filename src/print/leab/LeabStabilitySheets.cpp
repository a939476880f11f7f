#include "print/leab/LeabPages.h"

// Not drawn yet: the page comes with the LEAB printing work under way.
namespace print::leab {
void PrintMrsTsujyo(CmSurface &, TLeabPageContext &, int) {}
} // namespace print::leab
