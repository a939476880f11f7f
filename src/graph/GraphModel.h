#pragma once
#include <QString>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "graph/CurveFit.h"
#include "graph/GraphTypes.h"

namespace graph {

// The data of one Marshall-style chart (TMGraph and TMGraphEX) and everything computed from it without drawing:
// axis ranges and scales, the value/pixel mapping, marker read-back and placement, and the three curves with their
// common range and target crossing. The chart controls derive from it, so callers set the fields directly.
//
// Callers keep this order: DataCount, TVal/PVal, RangeY (1e12 / -1e12 for an open side) and the options, then
// SetRanges for a rectangle, then a drawing for the same rectangle.
class GraphModel {
public:
    static constexpr int MaxPoints = 10;
    // The least-squares and Lagrange curves sample X in hundredths; a span wider than this many samples widens the
    // step so the samples always fit.
    static constexpr int MaxCurveSamples = 60001;

    GraphModel();
    virtual ~GraphModel() = default;

    // --- public fields (data units) ---
    int XPos = 0;                         // index of the marker last dragged with the left button
    double MokuhyoKugekiritu = 0;         // target value of the target line
    bool MokuhyoKugekirituFlg = false;    // draw the target line
    double XMax = 0, XMin = 50, YMax = 3, YMin = 1; // fixed ranges used with ErVLine
    int Kind = 2;                         // curve kind of the least-squares curve
    bool LagCheck = false;                // Lagrange or least squares instead of the Bezier curve
    std::array<TDPoint, MaxPoints> TVal{}; // curve points (the markers edit them)
    std::array<TDPoint, MaxPoints> PVal{}; // plotted points: circles, X labels, X range
    std::array<double, 2> RangeX{};       // result of drawing: [0] upper, [1] lower X of the common range
    std::array<double, 2> RangeY{};       // criteria band: [0] upper, [1] lower; ±1e12 = open
    std::array<double, 3> CrossPosX{}, CrossPosY{}; // cross points (four decimals); X <= 0 is unset
    int DrawMode = 0;                     // 1 = redraw while a marker is dragged
    bool ErVLine = false;                 // use XMin..XMax / YMin..YMax and a value grid on X
    bool LineMode = false;                // not read by the chart
    QString CrossStr;                     // name written at the cross point
    int CrossStrPos = 0;                  // 0 = text right of the cross point, else left
    bool RangeYSetCheck = false;          // use the fixed Y range RangeYSet
    std::array<double, 2> RangeYSet{};    // [0] top, [1] bottom
    QString MokuhyoKekka;                 // X where the curve meets the target, "0.0" (not kept by TMGraphEX)

    int DataCount() const { return fDataCount; }

    // --- points from a record's values ---
    // A value a chart plots as a record keeps it: the number of its text, or none when the text is blank or no
    // number (nothing was measured there, or nothing could be computed). A chart has no point for a value it does
    // not have: it is left out, never drawn at 0.
    static std::optional<double> PlottedValue(const QString &text);
    // The values of the positions a chart plots (an asphalt content of a series, a test point), each an (x, y)
    // pair: a position whose x or y is missing has no point; the others become the points in their order, with
    // PVal = TVal = (x, y), and DataCount their number (at most MaxPoints). Returns that number. Every owner that
    // fills a chart from a record's texts goes through here, so no chart plots a blank as 0.
    using PositionValue = std::pair<std::optional<double>, std::optional<double>>;
    int SetPoints(const std::vector<PositionValue> &values);
    // The position each point stands for: point i came from position PointSource[i] of the last SetPoints
    // (point i from position i for an owner that sets the points itself), so that an owner writes a moved point
    // back where it came from.
    std::array<int, MaxPoints> PointSource{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The point of position p, or -1 when position p has none among the DataCount points.
    int PointOf(int position) const;
    double MinX() const { return fMinX; }
    double MaxX() const { return fMaxX; }
    double MinY() const { return fMinY; }
    double MaxY() const { return fMaxY; }
    double DX() const { return fDX; }
    double DY() const { return fDY; }

    // Axis ranges and scales for rectangle rt with label margin w0 and bottom margin h0 (pixels of the canvas).
    // Unless fixed, the X range reaches 0.2 past the outermost points, or further where the points' circles (of
    // radius markerRadius pixels) would not stand whole inside the plot (a span of tens, as temperatures have).
    void SetRangesMetrics(int w0, int h0, const TRect &rt, int markerRadius = 0);

    // Pixel offset of x from the left edge of the plot area; pixel row of y counted from rt.Bottom.
    int GetXPixel(double x) const { return Trunc((x - fMinX) * fDX); }
    int GetYPixel(double y, const TRect &rt) const { return rt.Bottom - Trunc((y - fMinY) * fDY); }

    // The point under a marker centre (cx, cy) in parent coordinates of a control at (left, top) of the given
    // height: X to two decimals, Y to three. A zero scale reads the bottom-left value of the range.
    TDPoint ReadMarkerPoint(int cx, int cy, int left, int top, int height, int w0, int h0) const;

    // Top-left corner of the marker of size (mw, mh) for point p on a control at (left, top) of the given height.
    TPoint MarkerPosition(const TDPoint &p, int mw, int mh, int left, int top, int height, int w0, int h0) const;

    // The common-range limits rounded to steps of 0.05 when the setting MrsKyotsuhaniketa is "true".
    static double KetaM(double DDD);

    // Simulation: the plotted points onto the curve through TVal, or the curve points onto the curve through PVal.
    void SetSimulation();
    void GetSimulation();

    // Y of the smooth curve through TVal at x (four decimals); 0 outside every segment. Swaps an upside-down band
    // and clears RangeX first, as every curve drawing does.
    double BezierValueAt(double x);

    // --- curves ---
    enum class CurveKind { Bezier, Lagrange, LeastSquares };
    enum class TargetRule { Plain, Additive };
    struct CurvePoint {
        double x = 0;
        double y = 0;
        bool join = false;  // a segment is drawn from the previous point
        bool sample = true; // counts for the common range and the target (a segment's start point does not)
    };
    struct Curve {
        std::vector<CurvePoint> points;
        double crossing = 0; // X where the curve reaches the target; 0 = none
    };

    // Which curve the drawing uses: Bezier without LagCheck, Lagrange with LagCheck and MrsLineIsRag2 = "true",
    // else least squares.
    CurveKind SelectedCurve() const;

    // Computes a curve through the first DataCount points of TVal, puts RangeY in order, and sets RangeX to the
    // common range (first and last curve X strictly inside the band; 0, 0 when none). rt decides which points of
    // the least-squares curve are joined. The additive target rule, with atais > 0 and !f1f, replaces the crossing
    // of the least-squares curve by atais.
    Curve ComputeCurve(CurveKind kind, const TRect &rt, TargetRule rule = TargetRule::Plain, double atais = 0,
                       bool f1f = true);

    // The least-squares value at x for coefficients c of the current Kind.
    double LeastSquaresValue(const std::array<double, 4> &c, double x) const;

protected:
    void setDataCountValue(int n)
    {
        fDataCount = std::clamp(n, 0, MaxPoints);
        dataCountChanged();
    }
    // A control shows as many markers as there are points.
    virtual void dataCountChanged() {}

private:
    void orderBand();
    void applyCommonRange(const Curve &curve);

    int fDataCount = 0;
    double fMaxX = 0, fMinX = 0, fMaxY = 0, fMinY = 0;
    double fDX = 0, fDY = 0;
};

} // namespace graph
