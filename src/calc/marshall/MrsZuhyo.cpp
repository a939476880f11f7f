#include "calc/marshall/MrsZuhyo.h"

#include <algorithm>
#include <cmath>

#include <QStringList>

#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/Rounding.h"
#include "core/SettingsStore.h"
#include "graph/GraphModel.h"
#include "platform/DelphiFormat.h"
#include "platform/print/PageCanvas.h"
#include "record/TPrintHaigoritu.h"
#include "core/NumberShorthands.h"

namespace {

using shorthand::N;
constexpr int kCells[kMrsCharts] = {9, 11, 13, 14, 15, 16};
const char *const kMasks[kMrsCharts] = {"0.000", "0.0", "0.0", "0.00", "0", "0.00"};
const char *const kFormats[kMrsCharts] = {"%1.3f", "%1.1f", "%1.1f", "%1.2f", "%1.0f", "%1.2f"};
const char *const kNames[kMrsCharts] = {"実際密度", "空隙率", "飽和度", "安定度", "フロー値", "Ｓ／Ｆ"};

constexpr double kOpen = 1e12;

bool settingTrue(const char *name) { return ReadSettingString(QString::fromLatin1(name)) == QLatin1String("true"); }

int colourSetting(const char *name) { return StrToIntOrZero(ReadSettingString(QString::fromLatin1(name))); }

QString f2(double x) { return platform::Format(QStringLiteral("%1.2f"), x); }

// The range end as the common range takes it: to the nearest 0.05 with MrsKyotsuhaniketa.
double rangeEnd(double x, bool keta) { return keta ? RoundKeta(1, 2 * x) / 2 : x; }

} // namespace

int MrsZuhyoCell(int chart) { return kCells[std::clamp(chart, 0, kMrsCharts - 1)]; }
QString MrsZuhyoMask(int chart) { return QString::fromLatin1(kMasks[std::clamp(chart, 0, kMrsCharts - 1)]); }
QString MrsZuhyoFormat(int chart) { return QString::fromLatin1(kFormats[std::clamp(chart, 0, kMrsCharts - 1)]); }
QString MrsPropertyName(int chart) { return QString::fromUtf8(kNames[std::clamp(chart, 0, kMrsCharts - 1)]); }

bool MrsKijunHasBound(const QString &kijun)
{
    if (kijun.trimmed().isEmpty())
        return false;
    return !(GetRangeMax(kijun) == kOpen && GetRangeMin(kijun) == -kOpen);
}

int MrsZuhyoSetMeasured(TIPData &d)
{
    TIMrsZuhyo &z = d.IMrsZuhyo;
    for (int k = 0; k < kMrsCharts; ++k)
        z.IKijun[k] = d.KonGouKikaku.Kikakuti2[k].str().left(8);
    int n = 0;
    for (int r = 0; r < 9; ++r) {
        const TIMrsData &b = d.IMrs.IMrsData[r];
        auto &row = z.IMrsZuhyoData[r];
        row[0] = b.IAsRyo;
        row[9] = b.IJituMituHeikin;
        row[10] = b.IRironMitudo;
        row[11] = b.IKugekiritu;
        row[13] = b.IHowado;
        row[14] = b.IAnteidoHeikin;
        row[15] = b.IFllowHeikin;
        double sum = 0;
        int count = 0;
        for (const auto &specimen : b.IKyoSitaiData)
            if (!specimen[13].isEmpty()) {
                sum += N(specimen[13]);
                ++count;
            }
        if (count > 0)
            row[16] = platform::FormatFloat(QStringLiteral("0.00"), RoundKeta(2, sum / count));
        else
            row[16].clear();
        if (N(row[0]) > 0)
            ++n;
    }
    return n;
}

void MrsZuhyoYRange(graph::GraphModel &chart, const TIPData &d, int g)
{
    chart.RangeYSetCheck = d.IMrsGraphYRangeCheck;
    if (d.IMrsGraphYRangeCheck)
        chart.RangeYSet = {N(d.IMrsGraphYRangeMax[g]), N(d.IMrsGraphYRangeMin[g])};
    else
        chart.RangeYSet = {0, 0};
}

void MrsZuhyoFillChart(graph::GraphModel &chart, const TIPData &d, int g, int n)
{
    const TIMrsZuhyo &z = d.IMrsZuhyo;
    const int cell = MrsZuhyoCell(g);
    MrsZuhyoYRange(chart, d, g);
    n = std::clamp(n, 0, 9);
    for (int q = 0; q < n; ++q) {
        const double x = N(z.IMrsZuhyoData[q][0]);
        const double kept = N(z.IMrsZuhyoData[9 + g][q]);
        chart.PVal[q].X = x;
        chart.TVal[q].X = kept == 0 ? x : kept;
        const double measured = N(z.IMrsZuhyoData[q][cell]);
        double c = N(z.IMrsZuhyoData[9 + q][cell]);
        if (g >= 3 && c < 0)
            c = measured;
        if (c == 0)
            c = measured;
        chart.PVal[q].Y = measured;
        chart.TVal[q].Y = c;
    }
    if (n >= 1)
        chart.RangeY = {GetRangeMax(z.IKijun[g]), GetRangeMin(z.IKijun[g])};
}

std::array<QString, 8> MrsZuhyoReCalc(const std::array<QString, 8> &column, int row, const QString &gb)
{
    const double P = N(column[0]), Dt = N(column[1]), S = N(column[5]), F = N(column[6]), Gb = N(gb);
    double D = N(column[2]), V = N(column[3]);
    if (row == 3 && Dt != 0)
        V = RoundKeta(1, (1 - D / Dt) * 100);
    else if (row == 4)
        D = RoundKeta(3, (1 - V / 100) * Dt);
    const double va = Gb == 0 ? 0 : RoundKeta(1, P * D / Gb);
    const double vma = va + V;
    double saturation = vma == 0 ? 0 : RoundKeta(1, va / vma * 100);
    if (!std::isfinite(saturation))
        saturation = 0;
    std::array<QString, 8> out = column;
    out[2] = platform::Format(QStringLiteral("%1.3f"), D);
    out[3] = platform::Format(QStringLiteral("%1.1f"), V);
    out[4] = platform::Format(QStringLiteral("%1.1f"), saturation);
    out[5] = platform::Format(QStringLiteral("%1.2f"), S);
    out[6] = platform::Format(QStringLiteral("%1.0f"), F);
    out[7] = F == 0 ? QStringLiteral("0.00") : platform::Format(QStringLiteral("%1.2f"), S / F);
    return out;
}

TMrsKyotsuHani MrsKyotsuHani(const std::vector<TMrsRangeInput> &ranges)
{
    const bool keta = settingTrue("MrsKyotsuhaniketa");
    TMrsKyotsuHani k;
    k.rows.resize(ranges.size());
    QStringList outside;
    int lowerFrom = -1, upperFrom = -1; // the properties whose ends bound the common range
    for (size_t i = 0; i < ranges.size(); ++i) {
        const TMrsRangeInput &in = ranges[i];
        if (!MrsKijunHasBound(in.kijun))
            continue;
        const double lo = rangeEnd(in.lower, keta), hi = rangeEnd(in.upper, keta);
        k.rows[i] = {true, f2(lo), f2(hi)};
        k.anyCriterion = true;
        // A curve that never enters its band has no range (both ends 0): no content meets that criterion.
        if (in.lower == 0 && in.upper == 0) {
            outside << MrsPropertyName(int(i));
            continue;
        }
        if (in.lower > k.lower && in.lower != 0) {
            k.lower = lo;
            lowerFrom = int(i);
        }
        if (in.upper < k.upper && in.upper != 0) {
            k.upper = hi;
            upperFrom = int(i);
        }
    }
    // Without any bounded criterion there is no common range to show, and no centre to take as the set content.
    if (!k.anyCriterion)
        return k;
    if (!outside.isEmpty()) {
        k.forward = false;
        k.why = QStringLiteral("%1の曲線が基準値の範囲に入らないため、共通範囲がありません。"
                               "基準値を満たすアスファルト量で試験を追加するか、曲線の種類を見直してください。")
                    .arg(outside.join(QStringLiteral("、")));
    } else if (k.upper < k.lower) {
        k.forward = false;
        k.why = QStringLiteral("%1の下限 %2 が%3の上限 %4 を上回るため、共通範囲がありません。")
                    .arg(MrsPropertyName(lowerFrom), f2(k.lower), MrsPropertyName(upperFrom), f2(k.upper));
    }
    // The ends that a property found; never the open ends of no range at all.
    if (lowerFrom >= 0 && upperFrom >= 0) {
        k.lowerText = f2(k.lower);
        k.upperText = f2(k.upper);
    }
    if (!k.forward)
        return k;
    k.center = RoundKeta(2, (N(k.lowerText) + N(k.upperText)) / 2);
    const QString one = platform::Format(QStringLiteral("%1.1f"), RoundKeta(1, k.center));
    k.centerBox = one + QLatin1Char('(') + f2(k.center) + QLatin1Char(')');
    k.centerValue = one;
    return k;
}

TMrsKyotsuHani MrsKyotsuHani(const std::array<const graph::GraphModel *, kMrsCharts> &charts,
                             const std::array<QString, kMrsCharts> &kijun)
{
    std::vector<TMrsRangeInput> ranges;
    for (int g = 0; g < kMrsCharts; ++g)
        ranges.push_back({kijun[g], charts[g]->RangeX[1], charts[g]->RangeX[0]});
    return MrsKyotsuHani(ranges);
}

void DrawMrsRangeDiagram(platform::PageCanvas &cv, const graph::TRect &rt,
                         const std::array<const graph::GraphModel *, kMrsCharts> &charts,
                         const std::array<QString, kMrsCharts> &kijun)
{
    const bool triangles = settingTrue("MrsKyotsuhaniHyouji");
    cv.fillRect(rt.Left, rt.Top, rt.Right, rt.Bottom);
    const int w = cv.textWidth(QString::fromUtf8(kNames[0]));
    const int h = cv.textHeight(QString::fromUtf8(kNames[0]));
    const double W = rt.width() - w;
    const double H = rt.height() - h;
    const double r = H / 7;

    const graph::GraphModel &first = *charts[0];
    const int n0 = first.DataCount();
    const double span = n0 > 0 ? first.PVal[n0 - 1].X - first.PVal[0].X : 0;
    const double s = W / (span + 0.4);
    const auto pixel = [&](const graph::GraphModel &chart, double v) {
        return double(graph::Trunc(w + (v - (chart.PVal[0].X - 0.2)) * s));
    };

    cv.rectangle(w, rt.Top, rt.Right, rt.Bottom - h);
    const platform::Brush brush = cv.brush();

    // The triangle at a bar's open end: pointing left at x1 or right at x2, over the row's height.
    const auto triangle = [&](double x, double top, double bottom, bool left) {
        const double t = graph::Trunc((bottom - top) / 2);
        const double tip = left ? x - t : x + t;
        cv.polygon({{x, top}, {tip, top + t}, {x, bottom}});
    };

    double LD = -1e12, UD = 1e12;
    bool closedLeft = false, closedRight = false;
    for (int j = 0; j <= 6; ++j) {
        const graph::GraphModel &chart = *charts[std::min(j, 5)];
        const double top = rt.Top + graph::Trunc(r * j);
        const double bottom = rt.Top + graph::Trunc(r * (j + 1));
        const QString label = j < 6 ? QString::fromUtf8(kNames[j]) : QStringLiteral("共通範囲");
        cv.brush() = brush;
        cv.textOut(w - cv.textWidth(label), top + graph::Trunc((bottom - top - cv.textHeight(label)) / 2), label);
        if (chart.RangeX[1] != 0 && chart.RangeX[1] > LD)
            LD = chart.RangeX[1];
        if (chart.RangeX[0] != 0 && chart.RangeX[0] < UD)
            UD = chart.RangeX[0];
        if (j == 6 || !MrsKijunHasBound(kijun[j]))
            continue;
        cv.setBrushColor(platform::colorFromNumber(colourSetting("GraphColorMrs")));
        const double x1 = pixel(chart, chart.RangeX[1]), x2 = pixel(chart, chart.RangeX[0]);
        cv.rectangle(x1, top, x2, bottom);
        if (triangles && chart.DataCount() > 0) {
            const auto outside = [&](double y) { return y > chart.RangeY[0] || y < chart.RangeY[1]; };
            if (outside(chart.TVal[0].Y))
                closedLeft = true;
            else
                triangle(x1, top, bottom, true);
            if (outside(chart.TVal[chart.DataCount() - 1].Y))
                closedRight = true;
            else
                triangle(x2, top, bottom, false);
        }
        cv.brush() = brush;
    }

    const graph::GraphModel &last = *charts[5];
    for (int q = 0; q < last.DataCount(); ++q) {
        const double x = pixel(last, last.PVal[q].X);
        cv.moveTo(x, rt.Top);
        cv.lineTo(x, rt.Bottom - h);
        const QString label = platform::Format(QStringLiteral("%1.1f"), last.PVal[q].X);
        cv.textOut(x - graph::Trunc(cv.textWidth(label) / 2.0), rt.Bottom - h, label);
    }

    const double top = rt.Top + graph::Trunc(r * 6), bottom = rt.Top + graph::Trunc(r * 7);
    cv.setBrushColor(platform::colorFromNumber(colourSetting("GraphColorMrsRange")));
    const double x1 = pixel(last, LD), x2 = pixel(last, UD);
    cv.rectangle(x1, top, x2, bottom);
    if (triangles) {
        if (!closedLeft)
            triangle(x1, top, bottom, true);
        if (!closedRight)
            triangle(x2, top, bottom, false);
    }
    cv.brush() = brush;
}
