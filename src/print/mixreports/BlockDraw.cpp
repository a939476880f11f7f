/*
 * Turns the shared steps of the report blocks into calls on a centimetre surface: cells, the lower
 * product table, sieve labels and gradation charts. The BlockDraw methods add the block origin to
 * each offset, while the chart and polygon functions take page centimetres directly. Those
 * functions need the real output, so they find out by dynamic_cast whether the surface is the
 * preview document or the preview control and convert to its device units. DrawGradationSeries
 * calls DrawGradationChart once per series and hands the line style over in the shared
 * RyudoLineStyle.
 */
#include "print/mixreports/BlockDraw.h"

#include <QRect>
#include <algorithm>

#include "core/NumberText.h"
#include "core/Sieves.h"
#include "graph/PageChartCanvas.h"
#include "platform/DelphiFormat.h"
#include "print/draw/CvDraw.h"
#include "print/draw/PlDraw.h"
#include "print/frame/KetaSoroe.h"
#include "print/preview/TPrevX.h"
#include "record/TIPData.h"

namespace print {

void BlockDraw::text(const QString &s, int mode, double x1, double y1, double x2, double y2, int vertical)
{
    S.textCellFit(s, mode, float(X + x1), float(Y + y1), float(X + x2), float(Y + y2), vertical);
}

void BlockDraw::number(const QString &s, double x1, double y1, double x2, double y2)
{
    if (!s.isEmpty())
        PrintStringKetaSoroe(S, X + x1, Y + y1, X + x2, Y + y2, s, 1);
}

void BlockDraw::line(double x1, double y1, double x2, double y2)
{
    S.line(float(X + x1), float(Y + y1), float(X + x2), float(Y + y2));
}

void BlockDraw::rect(double x1, double y1, double x2, double y2)
{
    S.frameRect(float(X + x1), float(Y + y1), float(X + x2), float(Y + y2));
}

void BlockDraw::fill(double x1, double y1, double x2, double y2)
{
    S.fillRect(float(X + x1), float(Y + y1), float(X + x2), float(Y + y2));
}

void DrawProductTableFrame(BlockDraw &b, double H, int columns, double w, bool ruleFirst)
{
    b.pen(PenWeight::Frame);
    b.rect(0.9, 2.0 + H, 16, 2.0 + 2 * H);
    b.pen(PenWeight::Rule);
    b.line(0.9, 3.2 + H, 16, 3.2 + H);
    for (double x : {3.6, 13.0, 14.5})
        b.line(x, 2.0 + H, x, 2.0 + 2 * H);
    b.line(3.6, 2.8 + H, 13, 2.8 + H);
    b.line(1.6, 3.2 + H, 1.6, 2.0 + 2 * H);
    b.pen(PenWeight::Thin);
    for (int k = 0; k < columns; ++k) {
        b.pen(k == 0 && ruleFirst ? PenWeight::Rule : PenWeight::Thin);
        const double x = 3.6 + k * w;
        b.line(x, 2.8 + H, x, 2.0 + 2 * H);
        b.text(QString::number(k + 1), 1, x, 2.8 + H, x + w / 4, 3.2 + H);
    }
    b.pen(PenWeight::Thin);
}

std::vector<int> ListedSieves(const TIPData &D)
{
    const bool dash = Value1Setting();
    std::vector<int> out;
    for (int i = 0; i < kFuruiCount; ++i) {
        // The text is compared untrimmed, so a 規格 made of blanks is listed too. The result holds
        // series numbers, one more than the index into kikakuti.
        const QString k = D.MainRyudo.kikakuti[i].str();
        if (!k.isEmpty() && (k != QLatin1String("-") || dash))
            out.push_back(i + 1);
    }
    return out;
}

QString TwoOrMoreDecimals(double value, int decimals)
{
    return platform::FormatFloat(GetKetaFormat(std::max(decimals, 2)), value);
}

QString TwoOrMoreDecimals(const QString &stored)
{
    // The text supplies both the value and the number of decimals: "12.5" is raised to two,
    // "12.345" keeps three.
    return TwoOrMoreDecimals(StrToFloatOrZero(stored), GetDecimalCount(stored));
}

QString SieveSizeLabel(int s)
{
    // The pan is answered first, so it is never sent through the size comparison below. Of the
    // others, 0.6 becomes "600" and 2.36 keeps its series text.
    if (s == kFuruiCount)
        return GetFuruimeStr(s);
    const double v = GetFuruimeValue(s);
    return v <= 1 ? platform::FormatFloat(QStringLiteral("0"), v * 1000) : GetFuruimeStr(s);
}

bool OnChartCanvas(CmSurface &S, double X1, double Y1, double X2, double Y2,
                   const std::function<void(graph::ChartCanvas &cv, const graph::TRect &rt)> &fn)
{
    QRect r;
    platform::PageCanvas *cv = nullptr;
    if (auto *doc = dynamic_cast<DocumentSurface *>(&S)) {
        PlCmRect(r, float(X1), float(Y1), float(X2), float(Y2), 1);
        cv = &doc->document().Canvas();
    } else if (auto *ctl = dynamic_cast<PrevXSurface *>(&S)) {
        cv = ctl->control().Canvas();
        r.setCoords(CvCmToX(X1, 1), CvCmToY(Y1, 1), CvCmToX(X2, 1), CvCmToY(Y2, 1));
    }
    // Covers both a surface of neither kind and a preview control that has no canvas at the
    // moment.
    if (!cv)
        return false;
    graph::PageChartCanvas canvas(*cv);
    fn(canvas, graph::TRect{r.left(), r.top(), r.right(), r.bottom()});
    return true;
}

void PolygonCm(CmSurface &S, const std::vector<QPointF> &points)
{
    std::vector<QPointF> device;
    platform::PageCanvas *cv = nullptr;
    for (const QPointF &p : points) {
        // A single point is converted as a rectangle without extent, of which only the left top
        // corner is used. With no points, or a surface of neither kind, cv stays null and nothing
        // is drawn.
        QRect r;
        if (auto *doc = dynamic_cast<DocumentSurface *>(&S)) {
            PlCmRect(r, float(p.x()), float(p.y()), float(p.x()), float(p.y()), 1);
            cv = &doc->document().Canvas();
        } else if (auto *ctl = dynamic_cast<PrevXSurface *>(&S)) {
            cv = ctl->control().Canvas();
            r.setCoords(CvCmToX(p.x(), 1), CvCmToY(p.y(), 1), 0, 0);
        }
        device.emplace_back(r.left(), r.top());
    }
    if (cv)
        cv->polygon(device);
}

void DrawGradationChart(CmSurface &S, const FDArray &data, double X1, double Y1, double X2, double Y2, int Mode)
{
    if (auto *doc = dynamic_cast<DocumentSurface *>(&S)) {
        // The document routine takes its edges in the order top, left, right, bottom and without
        // the page origin, which is therefore taken off here.
        const std::array<float, 4> rect{float(Y1 - CmOriginY), float(X1 - CmOriginX), float(X2 - CmOriginX),
                                        float(Y2 - CmOriginY)};
        DrawRyudoCurvePL(data, doc->document(), rect, Mode, 2);
    } else if (auto *ctl = dynamic_cast<PrevXSurface *>(&S)) {
        platform::PageCanvas *cv = ctl->control().Canvas();
        if (!cv)
            return;
        QRect r;
        r.setCoords(CvCmToX(X1, 1), CvCmToY(Y1, 1), CvCmToX(X2, 1), CvCmToY(Y2, 1));
        DrawRyudoCurve(data, *cv, r, Mode, ctl->control().PenWidth(5), 1.0);
    }
}

namespace {

// A 粒度規格 of one figure ("100") is the range from that figure to itself: the chart draws it as the band it is
// (the chart tells a band from a curve by its "_"), also when it is the only sieve of the chart.
QString asBand(const QString &spec)
{
    bool number = false;
    platform::Trim(spec).toDouble(&number);
    return number && !spec.contains(QLatin1Char('_')) ? platform::Trim(spec) + QLatin1Char('_') + platform::Trim(spec)
                                                      : spec;
}

} // namespace

void DrawGradationSeries(CmSurface &S, const TIPData &D, const std::vector<int> &sieves, double X1, double Y1,
                         double X2, double Y2, const std::function<QString(int kind, int r, int p)> &value)
{
    // Chart points are packed: j advances only for a sieve that counts, r for each listed one. If
    // the second of three sieves is skipped, the third is r = 2 but point 1, which is why value
    // gets both.
    const auto curve = [&](int kind, int style, int mode) {
        FDArray data{};
        size_t j = 0;
        for (size_t r = 0; r < sieves.size() && j < data.size(); ++r) {
            const int s = sieves[r];
            const QString spec = D.MainRyudo.kikakuti[s - 1].str();
            if (!CheckYukoKikaku(spec))
                continue;
            data[j].Furuime = s;
            data[j].Sikenti = kind == 0 ? QStringLiteral("_") : kind == 1 ? asBand(spec) : value(kind, int(r), int(j));
            ++j;
        }
        // Must be set before the chart is drawn, as the style is not among the arguments of
        // DrawGradationChart.
        RyudoLineStyle = uint8_t(style);
        DrawGradationChart(S, data, X1, Y1, X2, Y2, mode);
    };
    // The empty chart goes first, in mode 0, so that the three series drawn in mode 1 lie on top
    // of it.
    curve(0, 0, 0);
    curve(1, 2, 1);
    curve(2, 3, 1);
    curve(3, 0, 1);
    RyudoLineStyle = 0;
}

} // namespace print
