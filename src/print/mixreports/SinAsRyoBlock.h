#pragma once
#include <QString>

#include "print/draw/CmSurface.h"

struct TIPData;

namespace print {

// Item N1 "）新アスファルト量の計算" and table N2 "新アスファルト量" of a recycled mix: per asphalt content the
// recycled asphalt content (inner and outer), the new asphalt to add and, when modifiers are used, their amounts;
// the old asphalt and the recycling additive once across; then the formulas as notes. Values as the new asphalt
// amount window stored them. Drawn from (X, Y); font Fontmei at 10 pt.
void PrintSinAsRyo(CmSurface &S, const TIPData &D, const QString &Fontmei, int N1, int N2, double X, double Y);

} // namespace print
