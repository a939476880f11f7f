#pragma once
#include <vector>

#include <QString>

struct TIPData;

// A mixture cannot be split among its materials in parts that do not exist: no material takes less than nothing or
// more than the whole, the fillers (stone dusts and pigments) that an F/A ratio asks for must leave room for the
// asphalt and the materials whose ratio is fixed, and a blend of such ratios passes 0 to 100 % at every sieve. The
// theoretical maximum density, the blend at the set asphalt content and the laboratory mix ask these checks before
// they show or store a figure, so that one design gets one answer in all of them. Each says, in Japanese, which
// entry makes the figure impossible and is empty when the figure can be.

// The F/A ratio as every step takes it: IRironMax.IFbyA rounded to two decimals; 0, no F/A, when it is empty, no
// number or not above 0.
double FaRatioOf(const TIPData &d);

// The filler share of the mixture (%) that F/A fa asks for at asphalt content asInner: fa × the content, rounded to
// one decimal.
double FaFillerShare(double fa, double asInner);

// Why F/A fa cannot be met at asphalt content asInner (label names the content: "アスファルト量", "設定アス量"):
// the filler share it asks for (filler, % of the mixture, as the caller computed it: FaFillerShare), with the
// asphalt and the materials whose share is fixed (fixedShare, % of the mixture), comes to more than 100 %. Names the content, the F/A, the fillers (the stone dusts and pigments of the mix that
// take their share by F/A) and the largest F/A the materials can meet. Empty when it can be met, and for fa not
// above 0 (no F/A).
QString FaRatioUnmet(double fa, const QString &label, double asInner, double filler, double fixedShare,
                     const std::vector<QString> &fillers);

// Why the ratio (or share of the mixture) text of the material named name cannot be: below 0 or above 100 %
// ("材料「砕砂」の配合率が -2.5％ になります"). Empty for 0 to 100 and for a text that is no number.
QString RatioOutsideWhole(const QString &name, const QString &text);

// What makes a share of a blend come out below 0, naming what to look at again: the blend's ratios (ratios) that
// do not add up to 100, the fixed ratios (anyFixed), or else the stone dust of the F/A ratio and the pigments' set
// values beside the asphalt.
QString ShareBelowZeroCause(const std::vector<QString> &ratios, bool anyFixed);

// Why the combined gradation of a blend cannot be: the first sieve (labels) whose combined passing is below 0 or
// above 100 % ("合成粒度 2.36 が 113.6％ になります"). Empty when every one is 0 to 100; a text that is no number
// ("-", the sieves above the largest size) passes.
QString CombinedOutsideWhole(const std::vector<QString> &labels, const std::vector<QString> &combined);

// One material of a blend: its name and its ratio text.
struct TBlendRatio {
    QString name;
    QString ratio;
};

// Why a blend of the ratios and the combined gradation it gives cannot be: a ratio outside 0 to 100 % (the first,
// named), else a combined passing outside 0 to 100 % (CombinedOutsideWhole). Empty when both can be.
QString BlendOutsideWhole(const std::vector<TBlendRatio> &ratios, const std::vector<QString> &labels,
                          const std::vector<QString> &combined);
