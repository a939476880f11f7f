#pragma once
#include <QString>
#include <functional>

#include "print/draw/CmSurface.h"

struct TIPData;
struct TIMrsData;

// The numbered column heads of the Marshall tables: for each column its circled number, its name written
// vertically, its unit and, for a computed column, its formula in column numbers ("⑤－④", "③" over "⑥" …), with
// the group heads "密度", "安定度" and "ノギス法" over their columns. The result list and the plant trial-mix
// sheet share it; the rules between the cells belong to the table that draws the band.
namespace print {

// The columns of a Marshall table: the caliper layout (19 columns of 0.9 cm from x 3.4, the caliper columns
// ⑯ to ⑲ under "ノギス法") or the standard one (15 columns of 1.0333 cm from x 4.0, with S/F as a 16th where the
// table prints it).
struct MrsColumns {
    bool caliper = false;
    double x0 = 4.0;
    double w = 1.0333;
    int K = 15;
    // The page x of column position t (column k spans X(k − 1)..X(k); X(k − 0.3) lies inside column k).
    double X(double t) const { return x0 + w * t; }

    static MrsColumns Caliper() { return {true, 3.4, 0.9, 19}; }
    static MrsColumns Standard(bool sByF) { return {false, 4.0, 1.0333, sByF ? 16 : 15}; }
};

// Where the sheets' heads differ: the result list writes ⑫ as "⑨/⑪ ×100" and gives the area columns a
// superscript "3"; the plant trial-mix sheet writes ⑫ as a plain fraction and ⑤ under the caliper method without
// superscript; the property table writes ⑫ as the result list does, the rest as the plant sheet, and "ノギス法"
// from x 16.9. Every raised digit follows the letters of its unit (CmSurface::unitWithPower).
enum class MrsHeadStyle { ResultList, PlantSheet, PropertyTable };

// The column names, units and formulas that depend on the mix: ① by recycled aggregate, ④ to ⑥ by the caliper
// method, ⑤ by the oven-dry setting (PMA_SaiyoMitudo exactly "true"; not read under the caliper method).
struct MrsHeadInputs {
    bool recycled = false;
    bool nogisu = false;
    bool zekkan = false;
    // Drawn on the preview control (every sheet sets it from its surface): ⑮ "フロ｜値" (the bar stacks upright);
    // on the plant sheet and the property table also ⑰ with a raised "2", the plant sheet's "xπ" spread in the
    // standard layout and the property table's "⑤－④" at the entry size in the standard layout.
    bool control = false;
    static MrsHeadInputs Of(const TIPData &D);
};

// The band of columns 1..cols.K with its top at y top (the numbers in top..top + 0.4, the group heads below them,
// the names in top + 1.3..top + 3.7, the units in top + 3.9..top + 4.7 and the formulas down to top + 5.5). Cells
// at another size restore the entry size (whole points); lines take the current pen.
void DrawMrsHeadBand(CmSurface &S, const MrsColumns &cols, double top, const MrsHeadInputs &in, MrsHeadStyle style);

// The column rules X(first)..X(last) of a Marshall table from y top (the top of the band) to bottom; a rule inside
// a group head (after ⑦ and ⑬, and ⑯ to ⑱ in the caliper layout) leaves the group head's row top + 0.4..top + 0.8
// free and closes it at top + 0.8.
void DrawMrsColumnRules(CmSurface &S, const MrsColumns &cols, int first, int last, double bottom, double top = 7.5);

// The values of one test group with its top at y top: specimen(k, s) in row s (1..specimens, rows of 0.4 cm) of
// column k (2..K), then average(k) in the row below them for columns 7..K. A value blank after trimming is not
// drawn; the others are drawn trimmed or as stored.
void DrawMrsGroupValues(CmSurface &S, const MrsColumns &cols, double top,
                        const std::function<QString(int k, int s)> &specimen,
                        const std::function<QString(int k)> &average, bool trimmed, int specimens = 6);

// The values of Marshall test g as one group of a table with its top at y top: column k's specimen value (v 0..5
// in ② to ⑦, the load-ring reading in ⑬ only when readings, stability and flow in ⑭ ⑮, the caliper values in
// ⑯ to ⑲ or S/F in a standard ⑯) and its average (⑦ to ⑫, ⑭, ⑮, S/F or the caliper density); the theoretical
// density only beside a measured density when theoryNeedsDensity; specimens: how many are shown (the first 5 or 6).
void DrawMrsTestValues(CmSurface &S, const MrsColumns &cols, double top, const TIMrsData &g, bool readings,
                       bool theoryNeedsDensity, bool trimmed, int specimens = 6);

// Draws fn at another font size, then returns to the entry size in whole points (as every cell of these sheets
// drawn at its own size does).
template <class F>
void AtFontSize(CmSurface &S, double points, F &&fn)
{
    const double kept = static_cast<double>(static_cast<long long>(S.fontSize()));
    S.setFontSize(points);
    fn();
    S.setFontSize(kept);
}

// The name of column k (1..19) as the band writes it.
QString MrsColumnName(const MrsColumns &cols, int k, const MrsHeadInputs &in);

} // namespace print
