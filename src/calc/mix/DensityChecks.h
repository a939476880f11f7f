#pragma once
#include <vector>

#include <QString>

struct TIPData;

// Every material of a design's blend needs a density: the density correction multiplies its ratio by it, the
// theoretical maximum density divides its share by it. A material without one is not dropped quietly (a corrected
// ratio of 0 that scales the others up, a share that adds nothing to ΣK): the density correction and every step
// after it name it and refuse "次へ＞", through the one check below.

// A density the calculations can use: a number a material of a mix can have (VolumetricRules::MaterialDensity:
// 0.8 to 6 g/cm3), so a density typed with its decimal point one place off is not used.
bool DensityUsable(const QString &density);

// What is wrong with the density text of the material named name, "材料「B」の密度がありません",
// "材料「B」の密度「0」は 0 より大きい数ではありません" or "材料「B」の密度「0.1」はありえない値です（…）"; empty when
// it is usable.
QString DensityUnusable(const QString &name, const QString &density);
// "0.8～6 g/cm3 の": the densities DensityUsable takes, as a message asks for them.
QString UsableDensityRange();

// One material of a blend: its name, its ratio as entered and the density a step works with.
struct TBlendDensity {
    QString name;
    QString ratio;
    QString density;
};

// The one check: the first material of the blend with a ratio above 0 whose density cannot be used, as the
// reason a step gives ("骨材配合率 30.0％ の材料「B」の密度がありません。密度のない材料があると<result>は
// 求まりません。<where>で 0 より大きい密度を入れてください。"); empty when every one has a density. A material at
// 0 % needs none.
QString BlendDensityMissing(const std::vector<TBlendDensity> &blend, const QString &result, const QString &where);

// The materials of the design's blend with their ratios as entered: the columns of the stored density-correction
// table up to "合計" (its ratio row, and its density row as density), or, when no table is stored, the blend
// table's (no density).
std::vector<TBlendDensity> DesignBlend(const TIPData &d, bool *fromCorrection = nullptr);

// The check on the design as the steps after the density correction see it, from the record: before the densities
// used in calculation are adopted, the densities of the stored correction table (nothing to check when none is
// stored); from the theoretical maximum density on, the densities used in calculation (ISaiyoHijyu).
enum class TDensityStage { Correction, Adopted };
QString DesignDensityMissing(const TIPData &d, TDensityStage stage);
