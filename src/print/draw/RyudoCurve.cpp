#include "print/draw/RyudoCurve.h"

#include <cmath>
#include <limits>

#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/SettingsStore.h"
#include "core/Sieves.h"
#include "graph/ChartCanvas.h"
#include "platform/DelphiFormat.h"
#include "platform/print/PageRenderer.h"
#include "registers/windows/RyudoGraph.h"

#include <QPainter>

using platform::PageCanvas;

namespace print {

FDArray RyudoFD;
uint8_t RyudoLineStyle = 0;
int32_t RyudoDashStep = 0;

namespace {

bool isBlankValue(const QString &s) { return s == QLatin1String("-") || platform::Trim(s).isEmpty(); }

// The axis of one chart: plot area and the logarithmic sieve positions.
struct Axis {
    int X0 = 0, X1 = 0, Y0 = 0, Y1 = 0;
    double logLast = 0, span = 0;
    bool valid = false;

    int x(int furuime) const
    {
        const double v = GetFuruimeValue(furuime);
        double offset = v > 0 ? std::log10(v) - logLast : 0.0; // a value off the log axis goes to X0
        if (!std::isfinite(offset))
            offset = 0;
        return int(std::trunc(X0 + (X1 - X0) * (1 - (span - offset) / span)));
    }
    int y(double p) const { return int(std::trunc(Y0 + (Y1 - Y0) * (1 - p / 100))); }
    // Whether a position lies on the sieve axis: a sieve the data lists out of order (coarser than its first
    // sieve, finer than its last) does not.
    bool shows(int x) const { return x >= X0 && x <= X1; }
};

// A line of the chart's plot: the part of it inside the plot area the canvas records its lines with, nothing when
// it misses the area; the whole line when no area is set. So a sieve off the axis or a curve running towards it
// never draws over the labels, the captions or the paper around the chart.
void plotLine(PageCanvas &cv, int x1, int y1, int x2, int y2)
{
    const QRectF a = cv.plotArea();
    if (!a.isEmpty()) {
        const graph::TRect area{int(std::lround(a.left())), int(std::lround(a.top())), int(std::lround(a.right())),
                                int(std::lround(a.bottom()))};
        if (!graph::ChartCanvas::ClipToArea(area, x1, y1, x2, y2))
            return;
    }
    cv.moveTo(x1, y1);
    cv.lineTo(x2, y2);
}

// One sieve label of the axis: its text, left edge and width in canvas units, its row, and whether it is drawn.
struct SieveLabel {
    QString text;
    int left = 0, width = 0;
    bool lower = false;
    bool shown = false;
};

// The labels on their two rows so that none comes nearer another than gap or runs past the chart (left .. right);
// the upper row starts at upperLeft (the lower row as well when lowerToo). The rows alternate from one sieve to the
// next, but the coarse end of the log axis crowds its sieves: a label that would come too near its neighbour on its
// row takes the other row when that is free there, and is left out otherwise (its sieve line stays). The coarsest
// and the finest sieve are labelled first, then the others from the fine end, whose labels stand apart. Labels
// arrive coarsest first.
void placeSieveLabels(std::vector<SieveLabel> &labels, int left, int right, int upperLeft, bool lowerToo, int gap)
{
    std::vector<std::pair<int, int>> rows[2]; // taken spans of the upper and the lower row
    rows[0].push_back({std::numeric_limits<int>::min() / 2, upperLeft});
    if (lowerToo)
        rows[1].push_back({std::numeric_limits<int>::min() / 2, upperLeft});
    const auto fits = [&](const SieveLabel &l, bool lower) {
        for (const auto &[a, b] : rows[lower ? 1 : 0])
            if (l.left < b + gap && a < l.left + l.width + gap)
                return false;
        return true;
    };
    const auto place = [&](SieveLabel &l) {
        // A label at an end of the axis is set inside the chart.
        const int at = std::max(left, std::min(l.left, right - l.width));
        for (bool lower : {l.lower, !l.lower}) {
            // Where it stands, or set apart from a label it would touch by up to its width.
            std::vector<int> candidates{at};
            for (const auto &[a, b] : rows[lower ? 1 : 0]) {
                candidates.push_back(b + gap);
                candidates.push_back(a - gap - l.width);
            }
            for (int c : candidates) {
                if (std::abs(c - at) > l.width || c < left || c + l.width > right)
                    continue;
                SieveLabel moved = l;
                moved.left = c;
                if (fits(moved, lower)) {
                    l.left = c;
                    l.lower = lower;
                    l.shown = true;
                    rows[lower ? 1 : 0].push_back({l.left, l.left + l.width});
                    return;
                }
            }
        }
    };
    if (labels.empty())
        return;
    place(labels.back());
    if (labels.size() > 1)
        place(labels.front());
    for (size_t i = labels.size() - 1; i-- > 1;)
        place(labels[i]);
}

// The chart; a value curve in curveColor when given, else in the canvas pen's colour.
void drawChart(const FDArray &data, PageCanvas &cv, const QRect &rect, int mode, int penWidth, int dpiX, bool list,
               const QColor *curveColor = nullptr)
{
    const int L = rect.left(), T = rect.top(), R = rect.right(), B = rect.bottom();

    // 1. What is restored at the end.
    const double size0 = cv.fontSize();
    const platform::Pen pen0 = cv.pen();
    const platform::Brush brush0 = cv.brush();
    const QRectF plot0 = cv.plotArea();

    // 2-4. The working list: as many leading entries as there are sieves 1 to 18.
    int n = 0, last = 0;
    bool band = false;
    for (const FD &e : data) {
        if (e.Furuime >= 1 && e.Furuime <= 18) {
            ++n;
            last = e.Furuime;
        }
        if (e.Sikenti.contains(QLatin1Char('_')))
            band = true;
    }
    std::vector<FD> list_;
    if (n == 0) {
        for (int i = 1; i <= 18; ++i)
            list_.push_back({i, QStringLiteral("-")});
        n = 18;
        last = 18;
    } else {
        list_.assign(data.begin(), data.begin() + n);
    }

    // 5. A fresh chart clears its rectangle.
    if (mode == 0)
        cv.fillRect(L, T, R, B);

    // 6-7. Font and plot area.
    cv.setFontHeight(std::trunc((B - T) / 20.0));
    if (list && cv.fontHeight() > 30)
        cv.setFontHeight(30);
    // However small the chart, its scale and sieve labels stay large enough to read (labels that would then touch
    // are left out).
    constexpr double kLeastLabelPoints = 4.5;
    if (cv.fontSize() < kLeastLabelPoints)
        cv.setFontSize(kLeastLabelPoints);
    cv.pen().style = platform::PenStyle::Solid;
    int h = cv.textHeight(QStringLiteral("100"));
    Axis ax;
    ax.X0 = L + cv.textWidth(QStringLiteral("100"));
    ax.X1 = R - cv.textWidth(GetFuruimeStr(list_.front().Furuime)) / 2;
    ax.Y0 = T + h / 2;
    ax.Y1 = B - 2 * h;
    // The grid, the sieve lines and the curves are the chart's plot and stay inside the grid's frame.
    cv.setPlotArea(ax.X1 > ax.X0 && ax.Y1 > ax.Y0 ? QRectF(QPointF(ax.X0, ax.Y0), QPointF(ax.X1, ax.Y1)) : QRectF());

    // 8. The percentage grid. A chart too low for a label at every line labels every second or fifth one.
    cv.pen().width = penWidth;
    int every = 1;
    for (const int step : {1, 2, 5, 10}) {
        every = step;
        if ((ax.Y1 - ax.Y0) * step / 10 >= h * 1.1)
            break;
    }
    for (int k = 0; k <= 10; ++k) {
        const int y = (ax.Y1 - ax.Y0) * k / 10 + ax.Y0;
        const QString label = QString::number(100 - 10 * k);
        if (k % every == 0)
            cv.textOut(ax.X0 - cv.textWidth(label), y - cv.textHeight(label) / 2, label);
        plotLine(cv, ax.X0, y, ax.X1, y);
    }

    // 9. The logarithmic sieve axis. A gradation of one sieve has an axis of one decade with its sieve in the
    // middle, framed at both ends, so that its label and value are drawn as on any other chart.
    cv.pen().width = 1;
    cv.pen().style = platform::PenStyle::Solid;
    const double vFirst = GetFuruimeValue(list_.front().Furuime), vLast = GetFuruimeValue(last);
    bool oneSieve = false;
    if (vFirst > 0 && vLast > 0) {
        ax.logLast = std::log10(vLast);
        ax.span = std::log10(vFirst) - ax.logLast;
        oneSieve = std::isfinite(ax.span) && ax.span == 0;
        if (oneSieve) {
            ax.logLast -= 0.5;
            ax.span = 1;
        }
        ax.valid = std::isfinite(ax.span) && ax.span != 0;
    }
    if (ax.valid) {
        if (oneSieve) {
            plotLine(cv, ax.X0, ax.Y0, ax.X0, ax.Y1);
            plotLine(cv, ax.X1, ax.Y0, ax.X1, ax.Y1);
        }
        // 10. Vertical lines and labels on two alternating rows, the smallest sieve on the lower one.
        // The list sheet's labels are smaller than the percentages, but never below what a reader can make out:
        // 6 points, or 5 where the window asks for small letters. Labels that would touch are left out.
        if (list)
            cv.setFontSize(ReadSettingString(QStringLiteral("ITIRANMOJISIZE")) == QLatin1String("True") ? 5 : 6);
        const int rowH = list ? cv.textHeight(QStringLiteral("100")) : h;
        bool lower = n % 2 == 1;
        std::vector<SieveLabel> labels;
        for (const FD &e : list_) {
            const bool onAxis = e.Furuime >= 1 && e.Furuime <= 18;
            if (onAxis) {
                const int x = ax.x(e.Furuime);
                plotLine(cv, x, ax.Y0, x, ax.Y1);
                const QString label = GetFuruimeGridLabel(e.Furuime);
                const int w = cv.textWidth(label);
                labels.push_back({label, x - w / 2, w, lower});
            }
            lower = !lower;
        }
        // The upper row begins after the percentage label "0", which reaches down into it.
        // On the list sheet the labels are smaller than the percentages, and "0" reaches the lower row as well.
        const int zeroBottom = ax.Y1 + (h - h / 2);
        // Two labels on a row stand a digit's width apart: closer, "26.5" and "37.5" read as "26.537.5".
        placeSieveLabels(labels, L, R, ax.X0, zeroBottom > ax.Y1 + rowH + (list ? 1 : 0),
                         std::max(1, cv.textWidth(QStringLiteral("0"))));
        for (const SieveLabel &l : labels)
            if (l.shown)
                cv.textOut(l.left, (l.lower ? ax.Y1 + rowH : ax.Y1) + (list ? 1 : 0), l.text);

        if (band) {
            // 12. The 規格 band: upper bounds forward, lower bounds backward. A bound at a sieve off the axis is
            // passed over like one outside 0 to 100, so the band, drawn between points inside the plot, stays in it.
            std::vector<QPointF> poly;
            for (const FD &e : list_) {
                if (isBlankValue(e.Sikenti) || !ax.shows(ax.x(e.Furuime)))
                    continue;
                const double hi = GetRangeMax(e.Sikenti);
                if (hi >= 0 && hi <= 100)
                    poly.emplace_back(ax.x(e.Furuime), ax.y(hi));
            }
            for (auto it = list_.rbegin(); it != list_.rend(); ++it) {
                if (isBlankValue(it->Sikenti) || !ax.shows(ax.x(it->Furuime)))
                    continue;
                const double lo = GetRangeMin(it->Sikenti);
                if (lo >= 0 && lo <= 100)
                    poly.emplace_back(ax.x(it->Furuime), ax.y(lo));
            }
            // A band of one sieve has no width between sieves to span: it is drawn as a bar about its sieve line,
            // and a bound range of no height ("100") as a bar of a quarter line's height inside the plot, so that
            // the band the legend lists is seen.
            bool upright = !poly.empty();
            for (const QPointF &p : poly)
                upright = upright && p.x() == poly.front().x();
            if (upright) {
                double top = poly.front().y(), bottom = top;
                for (const QPointF &p : poly) {
                    top = std::min(top, p.y());
                    bottom = std::max(bottom, p.y());
                }
                const double least = std::max(1, h / 4);
                if (bottom - top < least) {
                    bottom = std::min<double>(ax.Y1, top + least);
                    top = std::max<double>(ax.Y0, bottom - least);
                }
                const double half = std::max(cv.textWidth(QStringLiteral("0")), (ax.X1 - ax.X0) / 30);
                const double x = poly.front().x();
                const double left = std::max<double>(ax.X0, x - half), right = std::min<double>(ax.X1, x + half);
                poly = {QPointF(left, top), QPointF(right, top), QPointF(right, bottom), QPointF(left, bottom)};
            }
            const QString colour = ReadSettingString(QStringLiteral("GraphColor"));
            cv.setBrushColor(platform::colorFromNumber(
                colour.isEmpty() ? 0x00FFFF : int(std::trunc(StrToFloatNumOnly(colour)))));
            cv.pen().color = pen0.color;
            cv.pen().width = penWidth;
            cv.polygon(poly);
        } else {
            // 13. The value curve, dashed by RyudoLineStyle.
            std::vector<QPoint> points;
            for (const FD &e : list_) {
                if (isBlankValue(e.Sikenti))
                    continue;
                const double p = StrToFloatNumOnly(e.Sikenti);
                if (p >= 0 && p <= 100)
                    points.emplace_back(ax.x(e.Furuime), ax.y(p));
            }
            cv.pen().width = penWidth == 0 ? 1 : penWidth;
            if (curveColor)
                cv.pen().color = *curveColor;
            DrawDashedPolyline(points, cv, RyudoPattern(RyudoLineStyle), dpiX);
            // A curve of one value has no line to draw: its point is marked. The mark may stand on the plot's edge
            // (100 % at the top), which does not cut it: it is drawn whole, over the frame.
            if (points.size() == 1) {
                const int r = std::max(cv.pen().width * 2, int(cv.fontHeight()) / 4);
                const QPoint p = points.front();
                cv.setPlotArea(QRectF());
                cv.brush().style = platform::BrushStyle::Clear;
                cv.ellipse(p.x() - r, p.y() - r, p.x() + r, p.y() + r);
                cv.brush() = brush0;
            }
        }
    }

    // 14. The canvas as it was.
    cv.setPlotArea(plot0);
    cv.setFontSize(size0);
    cv.pen() = pen0;
    cv.brush() = brush0;
}

QRect unitRect(const std::array<float, 4> &cm)
{
    // top, left, right, bottom in cm; the page measures 0.1 mm.
    QRect r;
    r.setCoords(int(std::trunc(cm[1] * 100.0)), int(std::trunc(cm[0] * 100.0)), int(std::trunc(cm[2] * 100.0)),
                int(std::trunc(cm[3] * 100.0)));
    return r;
}

} // namespace

uint16_t RyudoPattern(int style)
{
    switch (style) {
    case 1: return 0x7777;
    case 2: return 0x5555;
    case 3: return 0xE4E4;
    case 4: return 0xEAEA;
    default: return 0xFFFF;
    }
}

bool IsPatternBitSet(int32_t Pattern, int32_t Bit)
{
    if (Bit < 0 || Bit > 31)
        return false;
    return (uint32_t(Pattern) >> Bit) & 1u;
}

void DrawRyudoCurve(FDArray Data, PageCanvas &Canvas, const QRect &Rect, int Mode, int PenWidth, double)
{
    DrawRyudoChart(std::move(Data), Canvas, Rect, Mode, PenWidth, Canvas.deviceCaps().logPixelsX,
                   Canvas.deviceCaps().logPixelsY);
}

platform::Page RecordRyudoCurve(const FDArray &Data, const QRect &Rect, int Mode, int PenWidth,
                                const QColor &CurveColor)
{
    constexpr int kScreenDpi = 96;
    platform::Page page;
    page.paperSize = QSizeF(Rect.right() + 1, Rect.bottom() + 1);
    page.unitsPerInchX = page.unitsPerInchY = kScreenDpi;
    platform::DeviceCaps caps;
    caps.logPixelsX = caps.logPixelsY = kScreenDpi;
    caps.physicalWidth = caps.horzRes = Rect.right() + 1;
    caps.physicalHeight = caps.vertRes = Rect.bottom() + 1;
    PageCanvas canvas(&page, caps, kScreenDpi);
    drawChart(Data, canvas, Rect, Mode, PenWidth, kScreenDpi, false, &CurveColor);
    return page;
}

void PaintRyudoCurve(const FDArray &Data, QPainter &Painter, const QRect &Rect, int Mode, int PenWidth,
                     const QColor &CurveColor)
{
    platform::PageRenderer::render(RecordRyudoCurve(Data, Rect, Mode, PenWidth, CurveColor), Painter,
                                   QPointF(0, 0), 1.0, 1.0);
}

namespace {
FDArray fdArrayOf(const QList<TRyudoFDEntry> &entries)
{
    FDArray data{};
    for (int i = 0; i < entries.size() && i < int(data.size()); ++i) {
        data[i].Furuime = entries[i].Furui;
        data[i].Sikenti = entries[i].Value;
    }
    return data;
}
} // namespace

void InstallRyudoCurveDrawer()
{
    SetRyudoCurveDrawer([](const QList<TRyudoFDEntry> &entries, QPainter &painter, const QRect &rect) {
        PaintRyudoCurve(fdArrayOf(entries), painter, rect, 0, 1);
    });
    SetRyudoCurveLayerDrawer(
        [](const QList<TRyudoFDEntry> &entries, QPainter &painter, const QRect &rect, int mode, int lineStyle,
           const QColor &color) {
            const uint8_t style0 = RyudoLineStyle;
            RyudoLineStyle = uint8_t(lineStyle);
            PaintRyudoCurve(fdArrayOf(entries), painter, rect, mode, 1, color);
            RyudoLineStyle = style0;
        });
}

void DrawRyudoCurvePL(FDArray Data, platform::TplPrev &Page, const std::array<float, 4> &RectCm, int Mode,
                      int PenWidth)
{
    DrawRyudoChart(std::move(Data), Page.Canvas(), unitRect(RectCm), Mode, PenWidth, 254, 254);
}

void DrawRyudoCurvePL2(FDArray Data, platform::TplPrev &Page, const std::array<float, 4> &RectCm, int Mode,
                       int PenWidth)
{
    DrawRyudoChartItiran(std::move(Data), Page.Canvas(), unitRect(RectCm), Mode, PenWidth, 254, 254);
}

void DrawRyudoChart(FDArray Data, PageCanvas &Canvas, const QRect &Rect, int Mode, int PenWidth, int DpiX, int)
{
    drawChart(Data, Canvas, Rect, Mode, PenWidth, DpiX, false);
}

void DrawRyudoChartItiran(FDArray Data, PageCanvas &Canvas, const QRect &Rect, int Mode, int PenWidth, int DpiX, int)
{
    drawChart(Data, Canvas, Rect, Mode, PenWidth, DpiX, true);
}

void DrawDashedPolyline(const std::vector<QPoint> &Points, PageCanvas &Canvas, uint16_t Pattern, int DpiX)
{
    for (size_t i = 0; i + 1 < Points.size(); ++i)
        DrawDashedSegment(Points[i], Points[i + 1], Canvas, Pattern, DpiX);
}

void DrawDashedSegment(QPoint P1, QPoint P2, PageCanvas &Canvas, uint16_t Pattern, int DpiX)
{
    const double dx = P2.x() - P1.x(), dy = P2.y() - P1.y();
    const double len = std::hypot(dx, dy);
    const double t = DpiX / 25.4;
    if (t <= 0)
        return;
    const double ux = len > 0 ? dx / len : 0, uy = len > 0 ? dy / len : 0;
    // A piece's end never passes P2 along either coordinate.
    auto clampTo = [](double v, double from, double to) {
        if (from <= to)
            return std::min(v, to);
        return std::max(v, to);
    };
    const int pieces = int(std::trunc(len / t)) + 1;
    for (int k = 0; k < pieces; ++k) {
        // The counter only grows; past its range it wraps round, keeping the phase (2^32 is a multiple of 16).
        RyudoDashStep = int32_t(uint32_t(RyudoDashStep) + 1u);
        if (!IsPatternBitSet(Pattern, ((RyudoDashStep % 16) + 16) % 16))
            continue;
        const double sx = clampTo(P1.x() + k * t * ux, P1.x(), P2.x());
        const double sy = clampTo(P1.y() + k * t * uy, P1.y(), P2.y());
        const double ex = clampTo(P1.x() + (k + 1) * t * ux, P1.x(), P2.x());
        const double ey = clampTo(P1.y() + (k + 1) * t * uy, P1.y(), P2.y());
        if (std::trunc(sx) == std::trunc(ex) && std::trunc(sy) == std::trunc(ey))
            continue; // the piece that starts at P2 has no length
        plotLine(Canvas, int(std::trunc(sx)), int(std::trunc(sy)), int(std::trunc(ex)), int(std::trunc(ey)));
    }
}

} // namespace print
