#pragma once
#include <array>
#include <vector>

#include <QString>

struct TIPData;
struct TIGenbaHaigoHyo;

namespace sitemix {

// The kinds of rows of the site mix tables, each weighed on its own scale at the plant.
enum class THaigoKind { Bin, Recycled, StoneDust, Pigment, Additive, Asphalt, Modifier, Agent };

// One material of the site mix tables: its kind, its slot among the record's materials of that kind and the name
// its row carries. The united recycled-aggregate row "再生骨材" has slot -1.
struct THaigoMaterial {
    THaigoKind Kind;
    int Slot;
    QString Name;
};

// The name of the one row that stands for both recycled aggregates weighed from one hot bin.
inline const char16_t *kUnitedRecycled = u"再生骨材";

// The materials of the mix in the order of the site mix tables: the named hot bins in slot order, the recycled
// aggregates (one row "再生骨材" when both are named and weighed from one bin), the named stone dusts, pigments and
// additive materials, then the asphalt, the two modifiers and the recycling agent when named.
std::vector<THaigoMaterial> HaigoHyoMaterials(const TIPData &d);

// Whether the mix uses recycled aggregate (either slot named).
bool UsesRecycledAggregate(const TIPData &d);

// A bin weighed on the aggregate scale with a cumulative sequence of its own.
bool IsGlassRow(const QString &name);

// Whether any of the 19 weighing positions is set.
bool HasWeighingOrder(const std::array<int, 19> &order);

// The default weighing positions of the named rows of a site mix table, in table order: the hot bins 1, 2, …
// with the recycled aggregates continuing that count; the stone dusts from 1; the pigments and additive materials
// 1 each (0, shown blank, when pigmentsBlank); the asphalt, the modifiers and the recycling agent 1, 2, 3 … .
std::array<int, 19> DefaultWeighingOrder(const TIPData &d, const std::vector<QString> &namedRows, bool pigmentsBlank);

// The settings the site mix table reads, gathered once.
struct TSiteTableOptions {
    int N = 2;                   // decimals of the new-material percentages: 1 or 2
    int BlendDecimals = 1;       // value2: decimals of blend (A)
    bool PigmentByRatio = false; // "顔料の計算を比率で算出する(F/A時)" is checked
    bool RubberWater = false;    // KaishituGomKeisan: a modifier's mass counts its water

    // N is 1 only for a mix without recycled aggregate with Prn_HaigoVKetaFloat1 "true".
    static TSiteTableOptions FromSettings(const TIPData &d, bool pigmentByRatio);
};

// The site mix table ("現場配合表"): per hot bin and material ① blend (A) %, ② blend (B) % (outer), ③ mixture
// blend % (inner, total 100), ④ weighing mass of one batch, kg, and ⑤ the cumulative recorded mass in weighing
// order, with their totals. Works on a block of the record's layout and on the weighing positions it is given
// (the window keeps its own copy until "次へ＞"); the mix record is only read. A material without a row is skipped.
// Texts that are not numbers count as 0; a division by ⑥ = 0 gives 0.
class TGenbaHaigoHyo {
public:
    TGenbaHaigoHyo(const TIPData &d, TIGenbaHaigoHyo &block, std::array<int, 19> &order, const TSiteTableOptions &o);

    // Empties the names and values of the 19 rows, the totals and the recycled values; the switches become 0.
    static void IGenbaHaigoHyoClear(TIGenbaHaigoHyo &block);

    // BuildRows, the default weighing order when none is set, then ② to ⑤.
    void RecalcAll();
    // The rows in table order, one per named material (a material keeps the values of its earlier row; the rows
    // past the last are emptied; at most 19), ① and its total.
    void BuildRows();
    void CalcBlendB();
    void CalcMixtureBlend();
    void CalcWeighingMasses();
    // ⑤ through the three scales (each returns the total of its group) and their total.
    void CalcRecordedTotal();
    double RecordAggregateScale();
    double RecordFillerScale();
    double RecordBinderScale();

    // The asphalt's ② typed as text. True when it equals the laboratory outer % and the whole table was
    // recomputed from the laboratory values; false when ③ to ⑤ were recomputed around the typed value: the
    // asphalt's ③ is ② × 100 / ⑥, every share after it is taken from the asphalt content it gives (with recycled
    // aggregate or without F/A, 100 / ⑥ × ②; with F/A, (100 − F − As) × share), and ③ of the rows takes two
    // decimals, so that ③ adds to 100 and ④ to the batch.
    bool ApplyAsphaltBlendB(const QString &text);
    // The binder content of the site mixture, one decimal: ③ of asphalt, modifiers and recycling agent plus the
    // old asphalt the recycled aggregates bring in.
    QString TotalBinderContent() const;
    double RecycledOldAsphalt() const;

    // The block row of the material named name; -1 when it has none (or name is empty).
    int RPoint(const QString &name) const;
    // The names of the used rows, in table order (the rows the window lists).
    std::vector<QString> NamedRows() const;
    // The weighing position of a block row: that of its place among the used rows.
    int OrderOf(int row) const;

private:
    QString cellText(int row, int col) const; // col 1 ① .. 5 ⑤
    double value(int row, int col) const;
    QString fmtN(double v) const;
    bool fixed(const QString &name) const;
    // Σ of ① (PigmentBlendASum) or ③ (PigmentMixtureSum) over the named pigments.
    double pigmentSum(int col) const;
    int modifierCount() const;

    const TIPData &d_;
    TIGenbaHaigoHyo &b_;
    std::array<int, 19> &order_;
    TSiteTableOptions o_;
    std::array<double, 3> asRelative_{}; // additive dosages relative to the asphalt that joined ③
    bool asphaltTyped_ = false;          // ③ computed around a typed ② of the asphalt (ApplyAsphaltBlendB)
};

} // namespace sitemix
