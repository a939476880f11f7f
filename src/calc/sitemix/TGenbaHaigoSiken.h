#pragma once
#include <vector>

#include <QString>

struct TIPData;
struct TIGenbaHaigo;

namespace sitemix {

// The settings the site mix calculations read, gathered once so that the calculations take them as arguments.
struct TSiteMixOptions {
    int Decimals = 1;    // value2: "0" .. "3", anything else 1
    bool Value1 = false; // value1 is "true": a band of "-" makes its sieve a row
    bool FAMode = false; // an F/A ratio is set and HaigouFASaiKeisan is "True": the blend at the set asphalt content

    // From the settings store and the mix record.
    static TSiteMixOptions FromSettings(const TIPData &d);

    QString PlainPattern() const; // "0", "0.0", "0.00", "0.000"
    QString GridPattern() const;  // "##0", "##0.0", "##0.00", "##0.000"
    // Formatted with the plain pattern and read back.
    double RoundByPattern(double v) const;
};

// The sieve rows of the site mix test: the series positions 0 (106.0) .. 17 (0.075) whose band in the mix's
// gradation specification counts (the pan is never a row), coarse to fine.
std::vector<int> SiteMixRowSieves(const TIPData &d, bool value1);
// The label of a row's sieve: "600μ", "75μ" up to 1 mm, the series text above ("13.2", "2.36").
QString SiteMixRowLabel(int seriesPos);

// One material column of the site mix test's blend table.
struct TSiteMixColumn {
    QString Name;
    bool HotBin = false;        // a plant bin: its ratio and passing cells are the stored ones (left as they are)
    QString Ratio;              // the blend ratio text of the other materials
    std::vector<QString> Ryudo; // their passing texts per sieve row; for the glass bin the glass aggregate's
};

// The material columns of the blend table, left to right: the plant's named bins in slot order, the recycled
// aggregate (one column "再生骨材" when both are weighed from one bin, else one per named aggregate), the stone
// dusts and the pigments. The glass bin (IsGlassBin) takes the passing texts of the mix's glass aggregate (the last
// of the first three new aggregates whose name says glass). Rows: SiteMixRowSieves.
std::vector<TSiteMixColumn> SiteMixColumns(const TIPData &d, const TSiteMixOptions &o);

// The site mix test (現場配合試験): the target gradation taken from the mix design's laboratory blend, and each
// material's contribution and the combined gradation from the blend ratios and passing percentages of the site-mix
// block IGenbaHaigo. Works on the record it is given; no window code.
class TGenbaHaigoSiken {
public:
    // Recomputes IMokuhyo, the contribution of every named bin and IGosei from the record.
    static void GetGoseiRyudo(TIPData &d, const TSiteMixOptions &o);
    // The target gradation alone (IMokuhyo).
    static void GetMokuhyo(TIPData &d, const TSiteMixOptions &o);
    // The contributions and the combined gradation alone, over the first `rows` rows.
    static void GetGosei(TIGenbaHaigo &g, int rows, const TSiteMixOptions &o);
    // Empties every field of the site-mix block.
    static void IGenClear(TIGenbaHaigo &g);
};

} // namespace sitemix
