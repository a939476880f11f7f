#pragma once
#include <QString>
#include <vector>

#include "calc/mix/BlendGradation.h"
#include "print/draw/CmSurface.h"

struct TIPData;

namespace print {

// The blend a combined gradation block prints: the aggregate blend with its density correction, or the blend at
// the set asphalt content.
enum class GoseiBlend { Kotuhaigo, SetAs };

// The lower table of the combined gradation: the product cell of each material k and listed sieve r (empty where
// the material's passing text is empty, so the cell is left blank) and the combined value S[r] of each sieve.
struct GoseiProducts {
    std::vector<std::vector<QString>> cells; // [k][r]
    std::vector<double> combined;            // [r]
};

// The products ratio × passing / 100 of each material on the n listed sieves, ratio and passing first taken to
// the decimals' mask, the product formatted with the mask (rounded with RoundKeta first when roundKeta). A
// material's empty or zero products above its first positive one count its whole ratio (it passes 100 % there);
// those below it count nothing.
GoseiProducts ComputeGoseiProducts(const std::vector<QString> &ratios,
                                   const std::vector<std::vector<QString>> &passing, int n,
                                   const TBlendDecimals &decimals, bool roundKeta);
// The combined column: blank for 0; "-" for 100 followed by 100 (the sieves above the largest size); "-" where
// ryudoJyogai is set and the stored target is "-"; with coarserRule (the part before correction on the document)
// also "-" where the next finer sieve passes more; else the value with the mask.
std::vector<QString> GoseiCombinedTexts(const std::vector<double> &combined, const std::vector<QString> &targets,
                                        bool ryudoJyogai, const TBlendDecimals &decimals, bool coarserRule);

// The combined gradation of the aggregate blend with its curve, item N1, table N2, figure N3, from (X, Y). With the
// density correction applied (IHosei 0) it prints the gradation before correction and the correction table, starts
// a new framed page and prints the gradation after correction there at Y = 2.5 as item N1 + 1, table N2 + 2;
// without, the one item "）合成粒度". On the preview control the curve chart sits 0.5 cm lower, the legend draws
// its line styles and the part before correction shows every combined value.
void PrintGoseiRyudo(CmSurface &S, const TIPData &D, const QString &Fontmei, int N1, int N2, int N3, double X,
                     double Y);
// The combined gradation of the blend at the set asphalt content: the part after correction only, headed
// "）設定As量における合成粒度", without the correction note.
void PrintGoseiRyudoAsSettei(CmSurface &S, const TIPData &D, const QString &Fontmei, int N1, int N2, int N3, double X,
                             double Y);

} // namespace print
