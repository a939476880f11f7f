#include "graph/LeabGraphModel.h"

#include <cmath>
#include <optional>

#include "graph/ChartCanvas.h"
#include "graph/GraphModel.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "platform/DelphiFormat.h"

namespace graph {

namespace {

bool changed(double stored, double v)
{
    return std::isnan(v) || std::isnan(stored) || stored != v;
}

} // namespace

void LeabGraphModel::SetSetteiryo(double v)
{
    if (!changed(FSetteiryo, v))
        return;
    FSetteiryo = v;
    if (OnSetteiryoChange)
        OnSetteiryoChange();
}

void LeabGraphModel::SetSetteiryo2(double v)
{
    if (!changed(FSetteiryo2, v))
        return;
    FSetteiryo2 = v;
    if (OnSetteiryoChange2)
        OnSetteiryoChange2();
}

void LeabGraphModel::SetKagenKouten(double v)
{
    if (!changed(FKagen, v))
        return;
    FKagen = v;
    if (OnKagenChange)
        OnKagenChange();
}

void LeabGraphModel::SetJyougenKouten(double v)
{
    if (!changed(Fjyougen, v))
        return;
    Fjyougen = v;
    if (OnJyogenChange)
        OnJyogenChange();
}

void LeabGraphModel::DataClear()
{
    for (auto *series : {&FormData, &PData, &FormData2, &PData2})
        for (TSPoint &p : *series)
            p = {};
    for (TSPoint &p : KData)
        p = {};
}

namespace {

// The value of a point's texts, or none when either is blank or no number.
std::optional<TDPoint> PointValue(const TSPoint &p)
{
    const std::optional<double> x = GraphModel::PlottedValue(p.X), y = GraphModel::PlottedValue(p.Y);
    if (!x || !y)
        return std::nullopt;
    return TDPoint{*x, *y};
}

} // namespace

void LeabGraphModel::ResetShownPoints()
{
    for (int i = 0; i < MaxPoints; ++i) {
        PData[i] = FormData[i];
        PData2[i] = FormData2[i];
    }
    placePoints();
}

void LeabGraphModel::placePoints()
{
    const auto place = [&](const std::array<TSPoint, MaxPoints> &shown, std::array<TPoint, MaxPoints> &pixels,
                           std::array<bool, MaxPoints> &has) {
        for (int i = 0; i < MaxPoints; ++i) {
            const std::optional<TDPoint> v = i < fDataCount ? PointValue(shown[i]) : std::nullopt;
            has[i] = v.has_value();
            pixels[i] = v ? TPoint{GetXPixel(v->X), GetYPixel(v->Y)} : TPoint{};
        }
    };
    place(PData, PT, fHas);
    place(PData2, PT2, fHas2);
}

std::array<TPoint, LeabGraphModel::MaxPoints> LeabGraphModel::PlottedPixels(int series, int &n) const
{
    std::array<TPoint, MaxPoints> out{};
    n = 0;
    for (int i = 0; i < fDataCount; ++i)
        if (HasPoint(series, i))
            out[size_t(n++)] = (series == 2 ? PT2 : PT)[size_t(i)];
    return out;
}

QString LeabGraphModel::XGridLabel(double v) const
{
    return platform::Format(QStringLiteral("%1.") + QString::number(XFP) + QStringLiteral("f"), v);
}

QString LeabGraphModel::YGridLabel(double v) const
{
    return platform::Format(QStringLiteral("%1.") + QString::number(YFP) + QStringLiteral("f"), v);
}

int LeabGraphModel::GetFloatPoint(const QString &s)
{
    const int dot = int(s.indexOf(QLatin1Char('.')));
    return dot < 0 ? 0 : int(s.size()) - (dot + 1);
}

bool LeabGraphModel::SetScale(ChartCanvas &cv, const TRect &rct)
{
    XMax = YMax = -1e13;
    XMin = YMin = 1e13;
    QString longestX, longestY;
    const auto widen = [](double v, double &lo, double &hi) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    };
    fHas.fill(false);
    fHas2.fill(false);
    fDataCount = MaxPoints;
    for (int i = 0; i < MaxPoints; ++i) {
        if (FormData[i].X.isEmpty() && FormData[i].Y.isEmpty()) {
            fDataCount = i;
            break;
        }
        for (const TSPoint *p : {&FormData[i], &FormData2[i]}) {
            if (p->X.size() > longestX.size())
                longestX = p->X;
            if (p->Y.size() > longestY.size())
                longestY = p->Y;
            if (const std::optional<TDPoint> v = PointValue(*p)) {
                widen(v->X, XMin, XMax);
                widen(v->Y, YMin, YMax);
            }
        }
    }
    for (int k = 0; k < 2; ++k) {
        if (!KData[k].Y.isEmpty())
            widen(StrToFloatNumOnly(KData[k].Y), YMin, YMax);
        if (!KData[k].X.isEmpty())
            widen(StrToFloatNumOnly(KData[k].X), XMin, XMax);
    }
    XFP = GetFloatPoint(longestX);
    YFP = GetFloatPoint(longestY);
    OfY = rct.Bottom - cv.TextHeight(longestX) - 1;

    const double sx = GetXSa2(XMax, XMin), sy = GetYSa2(YMax, YMin);
    XMax = std::trunc(XMax / sx) * sx + sx;
    XMin = std::trunc(XMin / sx) * sx - sx;
    YMax = std::trunc(YMax / sy) * sy + sy;
    YMin = std::trunc(YMin / sy) * sy - sy;
    if (XMin < 0)
        XMin = 0;
    if (YMin < 0.5)
        YMin = 0;

    // Data lying wholly below zero leaves an empty range once the lower bounds are raised to 0: nothing to draw.
    if (fDataCount == 0 || !(XMax > XMin) || !(YMax > YMin))
        return false;

    // The Y labels stand left of the axis: it goes right of the widest of them (the grid's values can be longer
    // than any value entered, "103.0" beside "98.5").
    const int widestY = std::max({cv.TextWidth(longestY), cv.TextWidth(YGridLabel(YMin)), cv.TextWidth(YGridLabel(YMax))});
    OfX = rct.Left + widestY + std::max(1, cv.TextWidth(QStringLiteral("0")) / 3);
    XW = (rct.Right - OfX) / (XMax - XMin);
    YW = (OfY - rct.Top) / (YMax - YMin);

    // A shown point not yet placed (or half placed) starts at its entered value.
    for (int i = 0; i < fDataCount; ++i) {
        if (PData[i].X.isEmpty() || PData[i].Y.isEmpty())
            PData[i] = FormData[i];
        if (PData2[i].X.isEmpty() || PData2[i].Y.isEmpty())
            PData2[i] = FormData2[i];
    }
    placePoints();
    if (AtsuCheck && (!KData[0].Y.isEmpty() || !KData[1].Y.isEmpty()))
        KData[2].Y = platform::FormatFloat(QStringLiteral("0.00"),
                                 RoundKeta(2, (StrToFloatOrZero(KData[0].Y) + StrToFloatOrZero(KData[1].Y)) / 2));
    extremePoints();
    return true;
}

void LeabGraphModel::extremePoints()
{
    double maxCol = -1e12, minCol = 1e12;
    for (int series : {1, 2})
        for (int i = 0; i < fDataCount; ++i) {
            if (!HasPoint(series, i))
                continue;
            const TPoint &p = (series == 2 ? PT2 : PT)[size_t(i)];
            if (p.X > maxCol) {
                maxCol = p.X;
                KoutenMaxX = p.X;
                KoutenMaxY = p.Y;
            }
            if (p.X < minCol) {
                minCol = p.X;
                KoutenMinX = p.X;
                KoutenMinY = p.Y;
            }
        }
    KoutenMaxX2 = KoutenMaxX;
    KoutenMaxY2 = KoutenMaxY;
    KoutenMinX2 = KoutenMinX;
    KoutenMinY2 = KoutenMinY;
}

LeabGraphModel::CurvePass LeabGraphModel::RunCurve(const std::array<TPoint, MaxPoints> &pts, int n, int steps,
                                                   int targetRow)
{
    CurvePass pass;
    n = std::clamp(n, 0, MaxPoints);
    if (n < 2)
        return pass;
    // Rows are handed to the control-point geometry 100 times flatter than columns.
    std::array<TDPoint, MaxPoints + 2> w{};
    for (int k = 1; k <= n; ++k)
        w[k] = {double(pts[k - 1].X), pts[k - 1].Y / 100.0};
    w[0] = w[1];
    w[n + 1] = w[n];
    int X = 0, Y1 = 0, Y2 = 0;
    for (int k = 1; k <= n - 1; ++k) {
        const TDp4 q = BezierControlPoints(w[k - 1], w[k], w[k + 1], w[k + 2]);
        std::vector<TPoint> line;
        line.reserve(steps + 1);
        line.push_back({Trunc(q.X1), Trunc(q.Y1 * 100)});
        for (int j = 1; j <= steps; ++j) {
            const TDPoint b = BezierPoint(q, double(j) / steps);
            const TPoint p{Trunc(b.X), Trunc(b.Y * 100)};
            line.push_back(p);
            if (j == 1) {
                Y1 = p.Y;
            } else {
                X = p.X;
                Y2 = p.Y;
            }
            if (Y2 < Y1)
                std::swap(Y1, Y2);
            if (!pass.recorded && Y2 == targetRow) {
                pass.recorded = true;
                pass.match = {X, Y2};
            }
        }
        pass.segments.push_back(std::move(line));
    }
    const TPoint last{Trunc(w[n].X), Trunc(w[n].Y * 100)};
    if (!pass.recorded && last.Y == targetRow) {
        pass.recorded = true;
        pass.match = last;
    }
    return pass;
}

bool LeabGraphModel::GetKouten(int steps)
{
    const int R = GetYPixel(StrToFloatOrZero(KData[0].Y));
    int n = 0;
    const std::array<TPoint, MaxPoints> pts = PlottedPixels(1, n);
    if (n <= 1)
        return lastFound1 = false;
    const CurvePass pass = RunCurve(pts, n, steps, R);
    // A record at column 0 is the start value of the match, not a point of the curve.
    const bool found = pass.recorded && pass.match.X != 0;
    if (found) {
        KoutenX = pass.match.X;
        KoutenY = pass.match.Y;
    } else {
        KoutenX = Trunc(KoutenMinX);
        KoutenY = R;
    }
    return lastFound1 = found;
}

bool LeabGraphModel::GetKouten2(int steps)
{
    const int R = GetYPixel(StrToFloatOrZero(KData[1].Y));
    int n = 0;
    const std::array<TPoint, MaxPoints> pts = PlottedPixels(2, n);
    if (n <= 1)
        return lastFound2 = false;
    const CurvePass pass = RunCurve(pts, n, steps, R);
    const bool found = pass.recorded && pass.match.X != 0;
    if (found) {
        KoutenX2 = pass.match.X;
        KoutenY2 = pass.match.Y;
    } else {
        KoutenX2 = Trunc(KoutenMaxX2);
        KoutenY2 = R;
    }
    return lastFound2 = found;
}

double LeabGraphModel::setteiryoFromColumn(int column) const
{
    return StrToFloatOrZero(platform::FormatFloat(QStringLiteral("0.0"), RoundKeta(1, ValueOfColumn(column))));
}

void LeabGraphModel::ApplySetteiryo(bool found)
{
    FSetteiryoFound = found;
    SetSetteiryo(found ? setteiryoFromColumn(KoutenX) : 0);
}

void LeabGraphModel::ApplySetteiryo2(bool found)
{
    FSetteiryo2Found = found;
    SetSetteiryo2(found ? setteiryoFromColumn(KoutenX2) : 0);
}

int LeabGraphModel::MaxPointX() const
{
    int m = -5000;
    for (int i = 0; i < fDataCount; ++i)
        if (fHas[size_t(i)])
            m = std::max(m, PT[i].X);
    return m > 0 ? m : 0;
}

int LeabGraphModel::MinPointX() const
{
    int m = 5000;
    for (int i = 0; i < fDataCount; ++i)
        if (fHas[size_t(i)])
            m = std::min(m, PT[i].X);
    return m > 0 ? m : 0;
}

void LeabGraphModel::OrderLimits()
{
    if (KData[0].Y.isEmpty() || KData[1].Y.isEmpty())
        return;
    const double lo = StrToFloatNumOnly(KData[0].Y), hi = StrToFloatNumOnly(KData[1].Y);
    if (hi < lo) {
        KData[1].Y = platform::FloatToStr(lo);
        KData[0].Y = platform::FloatToStr(hi);
    }
}

} // namespace graph
