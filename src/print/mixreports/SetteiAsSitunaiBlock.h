#pragma once
#include <QString>

#include "print/draw/CmSurface.h"

struct TIPData;

namespace print {

// The indoor mix at the set asphalt content as the window of that step stored it, one table under the heading
// "）設定アスファルト量における室内配合": a block of new aggregates (with stone dusts and pigments), for a recycled
// mix a block of recycled aggregates split into aggregate and old asphalt, and the block of the mix's asphalt
// (new asphalt, additive materials, modifiers, recycling additive), each row with its percentages, the density used
// in the calculation and K = inner percentage / density; the total row with ΣK and below it the theoretical maximum
// density. Rows always stand in the rows the frame reserves for their block.
//
// Recycled mix: outer and inner percentages, shading of the old asphalt, two note lines; TMD = 100 / ΣK. Ends at
// Y + 4.7 + 0.8 T; on the preview control the notes stand under the density box and it ends at Y + 5.2 + 0.8 T.
void PrintSetteiAsSitunai(CmSurface &S, const TIPData &D, const QString &Fontmei, int N1, int N2, double X, double Y);
// New-material mix: one percentage column "配合率"; TMD = ΣU / ΣK with an additive material, else 100 / ΣK. Ends
// at Y + 4.4 + 0.8 T.
void PrintSetteiAsVSitunai(CmSurface &S, const TIPData &D, const QString &Fontmei, int N1, int N2, double X, double Y);
// The same with the F/A recalculation: the aggregate blend ratio at the set asphalt content ("骨材配合率") beside
// the share of the whole mixture ("全配合率").
void PrintSetteiAsVSitunaiAsSettei(CmSurface &S, const TIPData &D, const QString &Fontmei, int N1, int N2, double X,
                                   double Y);

// The theoretical maximum density of ΣK: Σ / ΣK as "0.000", "" when ΣK is not positive.
QString RironMaxOf(double sum, double sigmaK);

} // namespace print
