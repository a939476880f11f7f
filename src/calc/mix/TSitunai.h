#pragma once
#include <vector>

#include <QString>

class THijyuHosei;
struct TIPData;
struct TISitunai;

// One row of the laboratory-mix table as the window shows it and the reports print it.
struct TSitunaiRow {
    bool hasCheck = false; // the row carries a fixed-material box (stone dust, pigment, new aggregate)
    bool checked = false;  // the material is fixed in the theoretical maximum density
    QString name;
    QString soto;    // outer %
    QString sotoAs;  // asphalt contained, outer %
    QString uti;     // inner %
    QString utiAs;   // asphalt contained, inner %
    QString k;       // K = inner % / density
};

// The laboratory-mix table: rows 1.. of the grid (index 0 is grid row 1). First the section of stone dusts,
// pigments, new aggregates and additive materials (at least 8 rows, more when the mix has more of them), then
// recycled aggregates 1 and 2, asphalt, recycling additive, modifiers 1 and 2, the binder total and the mix total.
struct TSitunaiTable {
    std::vector<TSitunaiRow> rows;
    int firstRecycledRow = 9; // grid row of recycled aggregate 1; the fixed rows follow it in the order above
    QString sigmaK;           // "ΣＫ=" + ΣK
    QString density;          // theoretical maximum density, "" when ΣK is 0
    QString densityLabel;     // "理論最大密度(100/ΣK)＝" or, with additive materials, the mix total in place of 100
};

// The laboratory mix at the set asphalt content: every material's share of the mixture as outer percentage
// (relative to the aggregate) and inner percentage (of the whole mix), the asphalt the recycled aggregates
// contain, the parts of the binder, the totals, each material's K and the theoretical maximum density. The result
// is the record's ISitunai; no window code, the window and the reports call it. Each total is the sum of its parts
// as they are written, to the decimals of the finest of them, so that the printed parts add up to it.
class TSitunai {
public:
    // Empties every entry the computation fills: names, flags and values of asphalt, stone dusts, new and recycled
    // aggregates, recycling additive, pigments, modifiers, additive materials and both totals. The set asphalt
    // content stays.
    static void Clear(TISitunai &s);

    // The adopted blend the computation takes: with the F/A readjustment (setting HaigouFASaiKeisan "True" and an
    // F/A ratio) the blend at the set asphalt content, else the blend table's names with the ratios of the density
    // correction (corrected or as entered, as IHosei says). Empty names become "合計".
    static void AdoptBlend(const TIPData &d, THijyuHosei &adopted);

    // Computes ISitunai for the set asphalt content f (inner %): AdoptBlend into adopted, then the shares of the
    // theoretical maximum density at f, turned into outer and inner percentages. Returns why there is no mix,
    // naming the entry that makes it impossible (BinderChecks.h: a content not above 0 and below 100 %, an
    // old-asphalt content, dosed rates beyond the asphalt, a share below 0, a new asphalt below 0); the entries are
    // then left empty, so no sheet prints an impossible figure. Empty when the mix was computed. More than 12
    // materials throw CommandError (the theoretical maximum density cannot hold them).
    static QString SetSyokiti(TIPData &d, double f, THijyuHosei &adopted);

    // K of the material named name from the lab mix in the record and the adopted densities: inner % / density to
    // three decimals ("0.000"); "" when the name is not in the mix or has no density (or a density of 0).
    static QString GetSigmaK(const TIPData &d, const QString &name);

    // The table of the lab mix in the record.
    static TSitunaiTable Table(const TIPData &d);
};
