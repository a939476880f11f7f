#pragma once
#include <array>
#include <vector>

#include <QString>

#include "calc/sitemix/TGenbaHaigoHyo.h"

struct TIPData;

namespace sitemix {

// One row of a site mix table as the windows show it: the material and ① .. ⑤ (V[0] .. V[4]).
struct THaigoHyoLine {
    QString Name;
    std::array<QString, 5> V;
};

// The pattern of d decimals: "0", "0.0", "0.00", and "0.000" for 3 and any other value.
QString GetKeta(int d);
// "0" → 0, "0.0" → 1, "0.00" → 2, anything else 3.
int GetKetaInt(const QString &pattern);

// The decimals of the final site mix table.
struct TFinalDigits {
    int Keiryo = 2;             // box ④: weighing masses of the bins
    int Kiroku = 2;             // box ⑤: recorded masses
    bool AllMaterials = false;  // "ビン有効少数桁を全ての材料に適用する"
    // Per kind: bin, recycled aggregate, stone dust and pigment, asphalt, modifier, recycling agent, additive
    // material, mixture total.
    std::array<int, 8> PerKind{2, 2, 2, 2, 2, 2, 2, 2};

    // The setting that keeps the per-kind decimals of this mix: SaisyuGenbaKetaList with recycled aggregate,
    // else SaisyuGenbaKetaListShinzaiTenkazai with an additive material or a modifier, else
    // SaisyuGenbaKetaListShinzai.
    static QString PerKindSettingName(const TIPData &d);
    // The per-kind decimals of the mix from its setting: eight whole numbers, each followed by a tab; an absent or
    // empty setting gives eight 2. A text with fewer than eight entries or an entry that is not a whole number
    // raises a CommandError that says which setting to correct.
    static std::array<int, 8> ReadPerKind(const TIPData &d);
    // SaisyuGenbaKetaFlg is "True": the per-kind decimals are in force.
    static bool PerKindInForce();
    // The settings of the box decimals: Saisyu_keiryoketa(_R) and Saisyu_kirokuketa(_R), "_R" for a mix with
    // recycled aggregate.
    static QString KeiryoSettingName(const TIPData &d);
    static QString KirokuSettingName(const TIPData &d);
};

// The final site mix table ("最終現場配合表"): the site mix table re-expressed with the chosen decimals: ④ the
// weighing mass of one batch and ⑤ the recorded mass, the cumulative reading of each weighing scale (aggregate:
// hot bins and recycled aggregates, glass bins on their own; filler: stone dust, with pigments and additive
// materials on their own; binder: asphalt, modifiers, recycling agent) in weighing order. Works on the rows it is
// given (one per used row of the site mix table, in its order) and their weighing positions (order[i] for row i);
// the record is only read: the site mix table (block 0) for the weighing masses and the three switches, the
// material names for the kinds. A material without a row is skipped; texts that are not numbers count as 0.
class TSaisyuGenbaHaigoHyo {
public:
    TSaisyuGenbaHaigoHyo(const TIPData &d, const std::array<int, 19> &order, std::vector<THaigoHyoLine> &rows,
                         THaigoHyoLine &total, const TFinalDigits &digits);

    // The row of the material named name; -1 when there is none.
    int GridRPoint(const QString &name) const;
    // The sum of column col (1..5) over the rows, "0.00".
    QString GetGokei(int col) const;

    // ④ of the bins and recycled aggregates (of every material with AllMaterials) from the site mix table with
    // the box decimals, its total, then the recorded masses in box mode.
    void WeighingMasses();
    // ⑤ of every row and of the total, in box mode or with the per-kind decimals.
    void RecordedMasses(bool perKind);
    // A total entered by hand in column col (2, 3 or 4): the column's sum, then the recorded masses again.
    void TotalEntered(int col, bool perKind);

private:
    int digitsOf(THaigoKind kind, bool perKind) const;
    int positionOf(int row) const;
    double value(int row) const;
    void setRecorded(int row, int d, double v);

    const TIPData &d_;
    const std::array<int, 19> &order_;
    std::vector<THaigoHyoLine> &rows_;
    THaigoHyoLine &total_;
    TFinalDigits digits_;
    std::vector<const THaigoMaterial *> kindOf_; // the material of each row; nullptr for a row of no material
    std::vector<THaigoMaterial> materials_;
};

} // namespace sitemix
