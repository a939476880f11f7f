#pragma once
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "graph/CurveFit.h"
#include "graph/GraphTypes.h"

namespace graph {

class ChartCanvas;

// One point as the owner enters it: decimal texts (TSPoint).
struct TSPoint {
    QString X;
    QString Y;
};

// The data of the LEAB chart (TLEABACGraph) and what is computed from it without a widget: the automatic
// scaling from the entered texts, the value/pixel mapping, the smooth curves in pixels, the search where a curve
// meets a limit row and the set amounts derived from it.
//
// Two series of up to ten points share one pair of axes; series 1 decides the number of positions. A position of
// a series whose X or Y is blank (or no number, GraphModel::PlottedValue) has no point: no marker, no place in
// the curve, and it does not widen the axes (never a point at 0). The scale comes from the entered points
// (FormData, FormData2) and the limits only, never from dragged points (PData, PData2).
class LeabGraphModel {
public:
    static constexpr int MaxPoints = 10;

    LeabGraphModel() = default;
    virtual ~LeabGraphModel() = default;

    // --- entered data and options ---
    std::array<TSPoint, MaxPoints> FormData{}, PData{}, FormData2{}, PData2{};
    // [0].Y lower limit, [1].Y upper limit, [2].Y midpoint (computed); [0].X and [1].X widen the X range.
    std::array<TSPoint, 3> KData{};
    bool AtsuCheck = false;
    int SetteiryoX = 0, SetteiryoX2 = 0; // set amounts supplied by the owner for printing

    // --- scale (pixels of the last surface drawn on) ---
    double XMax = 0, XMin = 0, YMax = 0, YMin = 0;
    double XW = 0, YW = 0;
    int OfX = 0, OfY = 0;
    int XFP = 0, YFP = 0;
    std::array<TPoint, MaxPoints> PT{}, PT2{};
    float KoutenMaxY = 0, KoutenMaxX = 0, KoutenMinY = 0, KoutenMinX = 0;
    float KoutenMaxY2 = 0, KoutenMaxX2 = 0, KoutenMinY2 = 0, KoutenMinX2 = 0;
    int KoutenX = 0, KoutenY = 0, KoutenX2 = 0, KoutenY2 = 0;

    // --- set amounts; the setters fire their event only when the value changes ---
    double Setteiryo() const { return FSetteiryo; }
    double Setteiryo2() const { return FSetteiryo2; }
    // Whether the last search found where the curve meets its limit. When it did not, the set amount is 0 and
    // this is false; no amount is taken from a point the curve never reached.
    bool SetteiryoFound() const { return FSetteiryoFound; }
    bool Setteiryo2Found() const { return FSetteiryo2Found; }
    void SetSetteiryo(double v);
    void SetSetteiryo2(double v);
    double KagenKouten() const { return FKagen; }
    double JyougenKouten() const { return Fjyougen; }
    void SetKagenKouten(double v);
    void SetJyougenKouten(double v);
    std::function<void()> OnSetteiryoChange, OnSetteiryoChange2, OnKagenChange, OnJyogenChange;

    int DataCount() const { return fDataCount; }
    // Whether position i (below DataCount) of series 1 or 2 has a point, as of the last SetScale.
    bool HasPoint(int series, int i) const
    {
        return i >= 0 && i < fDataCount && (series == 2 ? fHas2 : fHas)[size_t(i)];
    }
    // The pixel points of a series that has them, in position order; n their number.
    std::array<TPoint, MaxPoints> PlottedPixels(int series, int &n) const;

    // Empties every entered, shown and limit text.
    void DataClear();
    // Every shown point back to its entered value (discards dragging); pixel positions with the current scale.
    void ResetShownPoints();

    // Grid steps offered to owners, and the fixed ones the chart uses.
    static double GetYSa2(double, double) { return 1; }
    static double GetXSa2(double, double) { return 10; }
    // Number of characters after the first "." of s; 0 without one.
    static int GetFloatPoint(const QString &s);
    // The labels of the grid lines: v with as many decimals as the longest value entered on that axis.
    QString XGridLabel(double v) const;
    QString YGridLabel(double v) const;

    // The scaling for rectangle rct of cv (the client rectangle on screen, a page rectangle when printing): axis
    // ranges in whole steps around the entered data, the margins from the longest texts, pixel positions of the
    // shown points, the midpoint limit and the extreme points. False when there is no point or the range is empty.
    bool SetScale(ChartCanvas &cv, const TRect &rct);

    // Value to pixel, truncated; a value read back from a pixel (a dragged point) lands on that pixel again
    // although its decimal text is a hair short of it.
    int GetXPixel(double x) const { return truncPixel(OfX + (x - XMin) * XW); }
    int GetYPixel(double y) const { return truncPixel(OfY - (y - YMin) * YW); }
    double ValueOfColumn(double column) const { return XW != 0 ? (column - OfX) / XW + XMin : XMin; }
    double ValueOfRow(double row) const { return YW != 0 ? (OfY - row) / YW + YMin : YMin; }

    // One curve pass over pixel points: the segments as polylines (steps steps each) and, against a target row,
    // the first row match.
    struct CurvePass {
        std::vector<std::vector<TPoint>> segments;
        bool recorded = false;
        TPoint match;
    };
    static CurvePass RunCurve(const std::array<TPoint, MaxPoints> &pts, int n, int steps, int targetRow);

    // Where series 1 meets the lower limit (series 2: the upper limit) with steps per segment; the result goes to
    // KoutenX/KoutenY (KoutenX2/KoutenY2). When nothing is met the position falls back to the leftmost
    // (rightmost) point column on the limit row, and the search reports not found.
    bool GetKouten(int steps);
    bool GetKouten2(int steps);

    // The set amount from a found position: X of the column, rounded to one decimal; not found gives 0.
    void ApplySetteiryo(bool found);
    void ApplySetteiryo2(bool found);

    // Largest and smallest column of series 1 (0 when not positive).
    int MaxPointX() const;
    int MinPointX() const;

    // Puts the limit texts in order (lower first), rewriting them when they were given upside down.
    void OrderLimits();

protected:
    static int truncPixel(double v) { return Trunc(v + (v >= 0 ? 1e-7 : -1e-7)); }
    double setteiryoFromColumn(int column) const;
    bool lastFound1 = false, lastFound2 = false;

private:
    void extremePoints();

    void placePoints();

    double FSetteiryo = 0, FSetteiryo2 = 0, FKagen = 0, Fjyougen = 0;
    std::array<bool, MaxPoints> fHas{}, fHas2{};
    bool FSetteiryoFound = false, FSetteiryo2Found = false;
    int fDataCount = 0;
};

} // namespace graph
