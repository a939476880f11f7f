#pragma once
#include <QString>

#include "platform/print/PageCanvas.h"
#include "platform/print/TplPrev.h"
#include "print/draw/CmSurface.h"

namespace print {

// Writes the number S into the cell X1, Y1 to X2, Y2 (cm) with its decimal point at the middle of the cell: the
// part before the point right-aligned in the left half, the point and the decimals left-aligned in the right half,
// both at the one font size at which each fits its half. A number without a point ends at the middle; a text that
// starts with the point (".5") keeps its point and starts at the middle. The font size is restored (to whole
// points) afterwards. R is handed to the text routines unchanged.
void PrintStringKetaSoroe(platform::TplPrev &PL, double X1, double Y1, double X2, double Y2, const QString &S,
                          double R);
// The same on a printer canvas, with the canvas routines.
void PrintStringKetaSoroe(platform::PageCanvas &Cvs, double X1, double Y1, double X2, double Y2, const QString &S,
                          double R);

// The same on a centimetre surface, with the surface's own text routines.
void PrintStringKetaSoroe(CmSurface &Surface, double X1, double Y1, double X2, double Y2, const QString &S, double R);

} // namespace print
