#pragma once
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "print/draw/CmSurface.h"
#include "print/draw/RyudoCurve.h"

struct TIPData;
class QPointF;
namespace graph {
class ChartCanvas;
struct TRect;
} // namespace graph

// The drawing steps every mix design and plant report block repeats, on a centimetre surface (the preview document
// or a page of the preview control), with cells given as offsets from the block's origin.
namespace print {

// The room a text set against a rule keeps from it (cm): a text fitted to the full width of its cell would
// stand on the rule.
inline constexpr double kRuleGap = 0.05;

class BlockDraw {
public:
    BlockDraw(CmSurface &s, double x, double y) : S(s), X(x), Y(y) {}

    CmSurface &S;
    double X, Y;

    // The report font at 10 pt.
    void start(const QString &fontmei)
    {
        S.setFontName(fontmei);
        S.setFontSize(10);
    }
    void size(double points) { S.setFontSize(points); }
    void pen(PenWeight w) { S.setPen(w); }
    // A text squeezed into its cell (offsets from the origin).
    void text(const QString &s, int mode, double x1, double y1, double x2, double y2, int vertical = 0);
    // A unit with its raised digit after it (CmSurface::unitWithPower), the digit at digitPoints in digitY1..digitY2.
    void unitWithPower(const QString &unit, const QString &power, int mode, double x1, double y1, double x2,
                       double y2, double digitPoints, double digitY1, double digitY2)
    {
        S.unitWithPower(unit, power, mode, float(X + x1), float(Y + y1), float(X + x2), float(Y + y2), digitPoints,
                        float(Y + digitY1), float(Y + digitY2));
    }
    // A number with its decimal point at the middle of the cell; an empty text draws nothing.
    void number(const QString &s, double x1, double y1, double x2, double y2);
    void line(double x1, double y1, double x2, double y2);
    void rect(double x1, double y1, double x2, double y2);
    void fill(double x1, double y1, double x2, double y2);
};

// The frame of the lower table of the combined gradation tables, H cm below its top row at 2.0: the "(A)×(B)"
// band with a column numbered 1 … columns, each w wide from 3.6, beside the combined (13.0) and target (14.5)
// columns; the first column rule heavy when ruleFirst. Leaves the pen thin.
void DrawProductTableFrame(BlockDraw &b, double H, int columns, double w, bool ruleFirst);

// A name that matches: both texts equal and not empty (an empty name never stands for an empty slot).
inline bool SameName(const QString &a, const QString &b) { return !a.isEmpty() && a == b; }

// The sieves (1 = 106.0 mm … 19 = the pan) that the gradation tables list: 粒度規格 text not empty as stored, and
// "-" only when the setting value1 is "true". Its size is CountKikakuFurui unless nothing is listed (then empty).
std::vector<int> ListedSieves(const TIPData &D);
// The label of a sieve in the tables: at most 1 mm in micrometres ("600", "75"), else the series text ("2.36");
// the pan "受皿".
QString SieveSizeLabel(int s);

// A percentage the report tables print to two decimals, printed with more where its figures have more (decimals:
// those of the stored text, or of the finest printed part for a total the block adds up itself), so that a column's
// printed parts add up to the total printed under it in every decimals mode.
QString TwoOrMoreDecimals(double value, int decimals);
// A stored figure printed so: its value to at least two decimals, to as many as its text has.
QString TwoOrMoreDecimals(const QString &stored);

// A chart canvas on the page of either output with the page cm rectangle X1..X2 / Y1..Y2 in its units, for fn;
// false (fn not called) when the surface has no page to draw on.
bool OnChartCanvas(CmSurface &S, double X1, double Y1, double X2, double Y2,
                   const std::function<void(graph::ChartCanvas &cv, const graph::TRect &rt)> &fn);

// The polygon through the page cm points, outlined with the current pen and filled with the current brush.
void PolygonCm(CmSurface &S, const std::vector<QPointF> &points);

// The gradation chart in the page rectangle X1..X2 / Y1..Y2 (cm, page origin included) on either output: on the
// document through DrawRyudoCurvePL with pen width 2, on the control through DrawRyudoCurve with PenWidth(5).
void DrawGradationChart(CmSurface &S, const FDArray &data, double X1, double Y1, double X2, double Y2, int Mode);

// The four series of a gradation chart in X1..X2 / Y1..Y2 (page cm): the empty chart, the 規格 band (dash-dot),
// the target (dotted) and the combined gradation (solid). A point stands for each sieve of `sieves` whose band
// counts for the chart (CheckYukoKikaku); value(kind, r, p) gives the text of series kind 2 (target) or 3 (combined)
// at position r of `sieves`, which is chart point p. Leaves RyudoLineStyle at 0.
void DrawGradationSeries(CmSurface &S, const TIPData &D, const std::vector<int> &sieves, double X1, double Y1,
                         double X2, double Y2, const std::function<QString(int kind, int r, int p)> &value);

} // namespace print
