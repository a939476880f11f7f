#include "graph/GraphModel.h"

#include <algorithm>
#include <cmath>

#include "core/SettingsStore.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "platform/DelphiFormat.h"

namespace graph {

GraphModel::GraphModel() = default;

std::optional<double> GraphModel::PlottedValue(const QString &text)
{
    double v = 0;
    if (text.trimmed().isEmpty() || !TryStrToFloat(text, v) || !std::isfinite(v))
        return std::nullopt;
    return v;
}

int GraphModel::SetPoints(const std::vector<PositionValue> &values)
{
    int n = 0;
    for (size_t p = 0; p < values.size() && n < MaxPoints; ++p) {
        const auto &[x, y] = values[p];
        if (!x || !y)
            continue;
        PVal[n] = {*x, *y};
        TVal[n] = PVal[n];
        PointSource[n] = int(p);
        ++n;
    }
    for (int i = n; i < MaxPoints; ++i) {
        PVal[i] = {};
        TVal[i] = {};
        PointSource[i] = -1;
    }
    setDataCountValue(n);
    return n;
}

int GraphModel::PointOf(int position) const
{
    for (int i = 0; i < fDataCount; ++i)
        if (PointSource[i] == position)
            return i;
    return -1;
}

void GraphModel::SetRangesMetrics(int w0, int h0, const TRect &rt, int markerRadius)
{
    double minX = 1e12, maxX = -1e12, minY = 1e12, maxY = -1e12;
    for (int i = 0; i < fDataCount; ++i) {
        minX = std::min(minX, PVal[i].X);
        maxX = std::max(maxX, PVal[i].X);
        minY = std::min(minY, TVal[i].Y);
        maxY = std::max(maxY, TVal[i].Y);
    }
    if (RangeY[0] < 1e12 && RangeY[0] > maxY)
        maxY = RangeY[0];
    if (RangeY[1] > -1e12 && RangeY[1] < minY)
        minY = RangeY[1];

    if (ErVLine) {
        fMinX = XMin;
        fMaxX = XMax;
    } else {
        double pad = 0.2;
        const double width = rt.Right - rt.Left - w0, room = markerRadius + 1.0;
        if (markerRadius > 0 && maxX >= minX && width > 2 * room)
            pad = std::max(pad, room * (maxX - minX) / (width - 2 * room));
        fMinX = minX - pad;
        fMaxX = maxX + pad;
    }
    // Equal fixed X limits would divide by zero; the scale is then 0 and everything sits on the Y axis.
    fDX = fMaxX != fMinX ? (rt.Right - rt.Left - w0) / (fMaxX - fMinX) : 0;

    if (ErVLine) {
        fMinY = YMin;
        fMaxY = YMax;
    } else if (RangeYSetCheck) {
        fMaxY = RangeYSet[0];
        fMinY = RangeYSet[1];
    } else {
        const double span = maxY - minY;
        fMaxY = RoundKeta(2, maxY + span);
        fMinY = RoundKeta(2, minY - span);
        if (fMinY < 0)
            fMinY = 0;
    }
    fDY = fMaxY - fMinY > 0 ? (rt.Bottom - rt.Top - h0) / (fMaxY - fMinY) : 0;
}

TDPoint GraphModel::ReadMarkerPoint(int cx, int cy, int left, int top, int height, int w0, int h0) const
{
    TDPoint p;
    p.Y = RoundKeta(3, (fDY != 0 ? (height - (cy - top) - h0) / fDY : 0) + fMinY);
    p.X = RoundKeta(2, (fDX != 0 ? (cx - left - w0) / fDX : 0) + fMinX);
    return p;
}

TPoint GraphModel::MarkerPosition(const TDPoint &p, int mw, int mh, int left, int top, int height, int w0,
                                  int h0) const
{
    return {left + w0 + Trunc((p.X - fMinX) * fDX - mw / 2),
            top + height - Trunc((p.Y - fMinY) * fDY + mh / 2) - h0};
}

double GraphModel::KetaM(double DDD)
{
    if (ReadSettingString(QStringLiteral("MrsKyotsuhaniketa")) == QLatin1String("true"))
        return RoundKeta(1, DDD * 2) / 2;
    return DDD;
}

void GraphModel::SetSimulation()
{
    for (int i = 0; i < fDataCount; ++i)
        PVal[i].Y = LagrangeValue(TVal.data(), fDataCount, PVal[i].X);
}

void GraphModel::GetSimulation()
{
    for (int i = 0; i < fDataCount; ++i)
        TVal[i].Y = LagrangeValue(PVal.data(), fDataCount, TVal[i].X);
}

void GraphModel::orderBand()
{
    if (RangeY[0] < RangeY[1])
        std::swap(RangeY[0], RangeY[1]);
    RangeX = {0, 0};
}

double GraphModel::BezierValueAt(double x)
{
    orderBand();
    const int n = fDataCount;
    std::array<TDPoint, MaxPoints + 2> p{};
    for (int k = 1; k <= n; ++k)
        p[k] = TVal[k - 1];
    if (n < 2)
        return 0;
    p[0] = p[1];
    p[n + 1] = p[n];
    const std::int64_t xc = toCurrency(x);
    for (int k = 1; k <= n - 1; ++k) {
        if (toCurrency(p[k].X) < xc && xc < toCurrency(p[k + 1].X)) {
            const double t = (x - p[k].X) / (p[k + 1].X - p[k].X);
            const TDp4 q = BezierControlPoints(p[k - 1], p[k], p[k + 1], p[k + 2]);
            return roundCurrency(BezierPoint(q, t).Y);
        }
    }
    return 0;
}

GraphModel::CurveKind GraphModel::SelectedCurve() const
{
    if (!LagCheck)
        return CurveKind::Bezier;
    if (ReadSettingString(QStringLiteral("MrsLineIsRag2")) == QLatin1String("true"))
        return CurveKind::Lagrange;
    return CurveKind::LeastSquares;
}

double GraphModel::LeastSquaresValue(const std::array<double, 4> &c, double x) const
{
    switch (Kind) {
    case 1:
        return c[0] + c[1] * x;
    case 2:
        return c[0] + c[1] * x + c[2] * x * x;
    case 3:
    case 6:
        return c[0] + c[1] * x + c[2] * x * x + c[3] * x * x * x;
    case 4:
        return c[0] + c[1] * std::sqrt(std::max(0.0, x));
    case 5: {
        if (fDataCount < 2)
            return 0;
        int start = 0, stop = 0;
        LocalLagrangeWindow(TVal.data(), fDataCount, x, start, stop);
        return LocalLagrange(TVal.data(), start, stop, x);
    }
    default:
        return 0;
    }
}

void GraphModel::applyCommonRange(const Curve &curve)
{
    bool first = true;
    for (const CurvePoint &p : curve.points) {
        if (!p.sample)
            continue;
        if (RangeY[1] < p.y && p.y < RangeY[0]) {
            if (first) {
                RangeX[1] = p.x;
                first = false;
            }
            RangeX[0] = p.x;
        }
    }
}

GraphModel::Curve GraphModel::ComputeCurve(CurveKind kind, const TRect &rt, TargetRule rule, double atais, bool f1f)
{
    orderBand();
    Curve curve;
    const int n = fDataCount;
    const double target = MokuhyoKugekiritu;

    if (kind == CurveKind::Bezier) {
        // Y is handed over divided by 100: it weights X against Y in the lengths of the control points.
        std::array<TDPoint, MaxPoints + 2> p{};
        for (int k = 1; k <= n; ++k)
            p[k] = {TVal[k - 1].X, TVal[k - 1].Y / 100};
        if (n >= 1) {
            p[0] = p[1];
            p[n + 1] = p[n];
        }
        bool decided = false;
        for (int k = 1; k <= n - 1; ++k) {
            const TDp4 q = BezierControlPoints(p[k - 1], p[k], p[k + 1], p[k + 2]);
            curve.points.push_back({p[k].X, p[k].Y * 100, false, false});
            for (int j = 1; j <= 100; ++j) {
                const TDPoint b = BezierPoint(q, j / 100.0);
                const CurvePoint cp{b.X, b.Y * 100, true, true};
                curve.points.push_back(cp);
                if (!decided && cp.y <= target) {
                    decided = true;
                    curve.crossing = (j == 1 && k == 1) ? 0 : cp.x;
                }
            }
        }
        applyCommonRange(curve);
        return curve;
    }

    if (n < 1)
        return curve;

    std::array<double, 4> c{};
    if (kind == CurveKind::LeastSquares) {
        if (TVal[0].X == 0)
            TVal[0].X = PVal[0].X;
        if (TVal[n - 1].X == 0)
            TVal[n - 1].X = PVal[n - 1].X;
        std::array<double, 20> xs{}, ys{};
        for (int i = 0; i < n; ++i) {
            xs[i] = TVal[i].X;
            ys[i] = TVal[i].Y;
        }
        FitCurve(n, xs.data(), ys.data(), c, Kind, false);
    }

    // x runs in hundredths from the first to the last point (both rounded to 0.01). A span wider than the sample
    // buffer widens the step instead of running past it.
    const double startX = RoundKeta(2, TVal[0].X), endX = RoundKeta(2, TVal[n - 1].X);
    const std::int64_t startC = std::llround(std::clamp(startX, -1e13, 1e13) * 100);
    const std::int64_t endC = std::llround(std::clamp(endX, -1e13, 1e13) * 100);
    if (endC < startC)
        return curve;
    const std::int64_t stepC = std::max<std::int64_t>(1, (endC - startC + MaxCurveSamples - 2) / (MaxCurveSamples - 1));
    const bool risingTarget = [&] {
        if (rule != TargetRule::Additive)
            return false;
        for (const TDPoint &t : TVal)
            if (t.Y >= 1)
                return false;
        return true;
    }();

    // The points' own X to three decimals, for the Lagrange curve's exact hits (rounded once: the rounding rule is
    // a setting, read at every rounding).
    std::array<std::int64_t, MaxPoints> nodes{};
    if (kind == CurveKind::Lagrange)
        for (int k = 0; k < n; ++k)
            nodes[k] = std::llround(std::clamp(RoundKeta(3, TVal[k].X), -1e13, 1e13) * 1000);

    bool decided = false;
    int m = 0;
    double prevX = 0;
    for (std::int64_t xc = startC; xc <= endC; xc += stepC, ++m) {
        const double x = double(xc) / 100.0;
        double y = 0;
        if (kind == CurveKind::Lagrange) {
            bool exact = false;
            for (int k = 0; k < n; ++k)
                if (nodes[k] == xc * 10) {
                    y = TVal[k].Y;
                    exact = true;
                    break;
                }
            if (!exact)
                y = LagrangeValue(TVal.data(), n, x);
            curve.points.push_back({x, y, m > 0 && prevX > 0, true});
            if (!decided && y <= target) {
                decided = true;
                curve.crossing = xc == startC ? 0 : x;
            }
        } else {
            y = LeastSquaresValue(c, x);
            const int row = GetYPixel(y, rt);
            curve.points.push_back({x, y, m > 0 && rt.Top < row && row < rt.Bottom, true});
            if (!decided && (risingTarget ? y >= target : y <= target)) {
                decided = true;
                curve.crossing = m <= 1 ? 0 : x;
            }
        }
        prevX = x;
    }
    if (kind == CurveKind::LeastSquares && rule == TargetRule::Additive && atais > 0 && !f1f)
        curve.crossing = atais;
    applyCommonRange(curve);
    return curve;
}

} // namespace graph
