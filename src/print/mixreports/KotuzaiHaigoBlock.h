#pragma once
#include <QString>

#include "print/draw/CmSurface.h"

struct TIPData;

namespace print {

// The blend ratio B (recycled aggregate counted with its old asphalt) of a recycled aggregate whose blend ratio
// (aggregate only) is A and whose old asphalt content is c %: A / (1 − c / 100) to two decimals ("0.00"). An old
// asphalt content of 100 % or more leaves B empty.
QString BlendWithOldAsphalt(const QString &A, const QString &c);

// Item N1 "）骨材配合" and table N2 "骨材配合" of a recycled mix: per blended material its blend ratio A (after the
// density correction when it was applied) and B, their totals, the design penetration or indirect tensile
// coefficient, the old asphalt amount and the recycling additive (or new asphalt) amount with how each was found,
// and the notes on outer and inner percentages. Drawn from (X, Y) down to Y + 0.8·(n + 9); font Fontmei, 10 pt.
void PrintKotuzaiHaigo(CmSurface &S, const TIPData &D, const QString &Fontmei, int N1, int N2, double X, double Y);

} // namespace print
