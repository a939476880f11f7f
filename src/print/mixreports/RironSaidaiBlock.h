#pragma once
#include <QString>

#include "print/draw/CmSurface.h"

struct TIPData;

namespace print {

// The two note lines under the theoretical maximum density table: which density the calculation used, by the rule
// IJoken of the adopted densities (oven-dry wording when oven-dry densities are adopted).
QString RironSaidaiNote1(int IJoken);
QString RironSaidaiNote2(int IJoken, bool zekkan);

// Item N1 "） 理論最大密度の計算" and table N2: per material its name and adopted density, its blend ratios with
// and without stone dust, and per asphalt content (five in the first table, the sixth to ninth in a second one) its
// share in the mixture and K, with ΣK and the theoretical maximum density, all as the calculation window stored
// them; then the notes on the densities. Drawn from (X, Y); font Fontmei, left at 9 pt.
void PrintRironSaidai(CmSurface &S, const TIPData &D, const QString &Fontmei, int N1, int N2, double X, double Y);

} // namespace print
