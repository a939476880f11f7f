#pragma once
#include <QString>

#include "print/draw/CmSurface.h"

struct TIPData;

namespace print {

// A cell of the table of test points under the design penetration adjustment: the penetration (method 0) as a
// whole number, the indirect tensile coefficient (methods 1 and 2) as "0.00", the additive amount or recycled
// aggregate ratio (row 2, every method) as a whole number; rounded by the system's rule. From the second point on
// a value that prints as 0 is left blank.
QString SaitenPointText(int method, int row, int point, const QString &stored);

// Item N1 with the adjustment to the design penetration (method 0) or to the design indirect tensile coefficient
// (methods 1, 2): three lines stating the result, the table of test points and figure N2 with the points, the line
// and the read-off (the recycling additive chart, or the coefficient curve). Drawn from (X, Y), 11 cm high; font
// Fontmei, left at 10 pt. The record is not changed.
void PrintSekkeiSinnyudo(CmSurface &S, const TIPData &D, const QString &Fontmei, int N1, int N2, double X, double Y);

} // namespace print
