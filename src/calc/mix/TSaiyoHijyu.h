#pragma once
#include <vector>

#include <QString>

struct TIPData;

// An absorption (%) above this limit lets the adoption rule of the densities used in calculation choose a density
// other than the apparent one: an absorption of exactly 1.5 % does not exceed it. (The density correction of the
// blend ratios draws its line at 1.5 % itself, which already takes the mean.)
bool AbsorptionExceedsLimit(double absorption);

// One row of the densities used in calculation: the material's name, for a new aggregate its apparent and
// surface-dry (or oven-dry) densities and its absorption, and the density the calculations use.
struct TSaiyoHijyuRow {
    QString name;
    QString mikake;
    QString hyokan;
    QString kyusui;
    QString hijyu;
};

// The densities used in calculation. The list is built from the materials of the mix and their test values with
// the adoption rule the user chose for new aggregates, and stored in the record's ISaiyoHijyu; the lookups read
// only that stored list, so the theoretical maximum density, the laboratory mix and the reports get the same
// answers whether or not the window exists.
class TSaiyoHijyu {
public:
    static constexpr int kSlots = 12;
    // The adoption rules, by item index of the rule list.
    enum Rule { MeanAll = 0, MeanCoarse = 1, Apparent = 2, OvenDry = 3, MeanOvenDry = 4 };

    // The trimmed density of the last stored slot whose name equals s exactly; "" when none does.
    static QString GetHijyu(const TIPData &d, const QString &s);
    // K of a material whose share in the mixture is f %: RoundKeta(3, f / density) as "0.000"; "" when the
    // material's density is missing or 0.
    static QString GetK(const TIPData &d, const QString &s, double f);

    // Every material of the mix in list order (asphalt, modifiers 1-2, recycling additive, stone dusts,
    // pigments, additive materials, new aggregates, recycled aggregates) with the density the rule adopts. The
    // asphalt row is always there; the list may be longer than the record holds (see Save).
    static std::vector<TSaiyoHijyuRow> AdoptHijyu(const TIPData &d, int rule);
    // The density a new aggregate slot j (0..6) adopts under rule: its row of AdoptHijyu.
    static TSaiyoHijyuRow AdoptSinkotu(const TIPData &d, int j, int rule);
    // The mean of two density texts to three decimals, each first taken to whole thousandths: ("2.652", "2.701")
    // gives "2.677".
    static QString MeanDensity(const QString &x, const QString &y);

    // The rule and the rows into ISaiyoHijyu (slots past the rows emptied). More than 12 rows cannot be held:
    // throws CommandError with a message and leaves the record as it was.
    static void Save(TIPData &d, int rule, const std::vector<TSaiyoHijyuRow> &rows);
};
