#include "calc/marshall/MrsZuhyo.h"

#include <algorithm>
#include <cmath>

#include <QStringList>
#include <optional>

#include "calc/marshall/TMrs.h"
#include "calc/mix/BinderChecks.h"
#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/Rounding.h"
#include "core/SettingsStore.h"
#include "core/VolumetricRules.h"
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

namespace {

// Measured row r as the Marshall block r gives it now: cells 0, 9, 10, 11, 13, 14, 15 copied, cell 16 the mean of
// the specimens' S/F texts (empty when none has one).
std::array<QString, 17> measuredRow(const TIMrsData &b)
{
    std::array<QString, 17> row;
    row[0] = b.IAsRyo.str();
    row[9] = b.IJituMituHeikin.str();
    row[10] = b.IRironMitudo.str();
    row[11] = b.IKugekiritu.str();
    row[13] = b.IHowado.str();
    row[14] = b.IAnteidoHeikin.str();
    row[15] = b.IFllowHeikin.str();
    double sum = 0;
    int count = 0;
    for (const auto &specimen : b.IKyoSitaiData)
        if (!specimen[13].isEmpty()) {
            sum += N(specimen[13]);
            ++count;
        }
    if (count > 0)
        row[16] = platform::FormatFloat(QStringLiteral("0.00"), RoundKeta(2, sum / count));
    return row;
}

constexpr int kMeasuredCells[] = {0, 9, 10, 11, 13, 14, 15, 16};

// Whether a stored value and the value the results give now are the same point: both blank, or the same number in
// the chart's stored format. A blank and 0 are the same here, as the charts once stored a blank value as 0.
bool samePoint(const QString &stored, const QString &now, const QString &mask)
{
    if (stored.trimmed().isEmpty() && now.trimmed().isEmpty())
        return true;
    return platform::FormatFloat(mask, N(stored)) == platform::FormatFloat(mask, N(now));
}

// The asphalt contents (cell 0) and the theoretical densities (cell 10) compare to three decimals, finer than
// either is written with.
const QString kSharedMask = QStringLiteral("0.000");

} // namespace

int MrsZuhyoSetMeasured(TIPData &d, QString *why)
{
    const QString order = MrsContentsNotRising(d);
    if (why != nullptr)
        *why = order;
    TIMrsZuhyo &z = d.IMrsZuhyo;
    for (int k = 0; k < kMrsCharts; ++k)
        z.IKijun[k] = d.KonGouKikaku.Kikakuti2[k].str().left(8);
    int n = 0;
    for (int r = 0; r < 9; ++r) {
        const std::array<QString, 17> now = measuredRow(d.IMrs.IMrsData[r]);
        auto &row = z.IMrsZuhyoData[r];
        for (int cell : kMeasuredCells)
            row[cell] = now[size_t(cell)];
        if (N(row[0]) > 0)
            ++n;
    }
    return order.isEmpty() ? n : 0;
}

QString TMrsZuhyoOwnValue::text(bool storedOne) const
{
    int chart = 0;
    while (chart < kMrsCharts - 1 && kCells[chart] != cell)
        ++chart;
    const QString value = storedOne ? stored : now;
    return QStringLiteral("%1％の%2 %3").arg(content, MrsPropertyName(chart),
                                             value.trimmed().isEmpty() ? QStringLiteral("（空白）") : value);
}

std::vector<TMrsZuhyoOwnValue> MrsZuhyoOwnValues(const TIPData &d)
{
    const TIMrsZuhyo &z = d.IMrsZuhyo;
    std::vector<TMrsZuhyoOwnValue> own;
    for (int r = 0; r < 9; ++r) {
        const std::array<QString, 17> now = measuredRow(d.IMrs.IMrsData[r]);
        const auto &row = z.IMrsZuhyoData[r];
        for (int cell : {0, 10})
            if (!samePoint(row[cell].str(), now[size_t(cell)], kSharedMask))
                return {};
        for (int g = 0; g < kMrsCharts; ++g)
            if (!samePoint(row[kCells[g]].str(), now[size_t(kCells[g])], QString::fromLatin1(kMasks[g])))
                own.push_back({r, kCells[g], row[0].str(), row[kCells[g]].str(), now[size_t(kCells[g])]});
    }
    return own;
}

QStringList MrsZuhyoDropStaleCurves(TIPData &d)
{
    TIMrsZuhyo &z = d.IMrsZuhyo;
    bool shared = false; // an asphalt content or a theoretical density moved: every chart's points moved
    std::array<bool, kMrsCharts> stale{};
    for (int r = 0; r < 9; ++r) {
        const std::array<QString, 17> now = measuredRow(d.IMrs.IMrsData[r]);
        const auto &row = z.IMrsZuhyoData[r];
        for (int cell : {0, 10})
            if (!samePoint(row[cell].str(), now[size_t(cell)], kSharedMask))
                shared = true;
        for (int g = 0; g < kMrsCharts; ++g)
            if (!samePoint(row[kCells[g]].str(), now[size_t(kCells[g])], QString::fromLatin1(kMasks[g])))
                stale[size_t(g)] = true;
    }
    QStringList dropped;
    for (int g = 0; g < kMrsCharts; ++g) {
        if (!shared && !stale[size_t(g)])
            continue;
        bool kept = false;
        for (int q = 0; q < 9; ++q)
            for (auto *cell : {&z.IMrsZuhyoData[9 + g][q], &z.IMrsZuhyoData[9 + q][kCells[g]]}) {
                kept = kept || N(*cell) != 0;
                cell->clear();
            }
        if (kept)
            dropped << MrsPropertyName(g);
    }
    return dropped;
}

QString MrsZuhyoRedrawnText(const QStringList &charts)
{
    if (charts.isEmpty())
        return {};
    return QStringLiteral("マーシャル試験の結果が図表を描いたときと変わったため、%1の曲線を今の結果から描き直しました。")
        .arg(charts.join(QStringLiteral("、")));
}

void MrsZuhyoYRange(graph::GraphModel &chart, const TIPData &d, int g)
{
    chart.RangeYSetCheck = d.IMrsGraphYRangeCheck;
    if (d.IMrsGraphYRangeCheck)
        chart.RangeYSet = {N(d.IMrsGraphYRangeMax[g]), N(d.IMrsGraphYRangeMin[g])};
    else
        chart.RangeYSet = {0, 0};
}

namespace {

// The measured row q of the chart data table judged as a column of the value grid (MrsJudgeContentTexts).
MrsContentFigures judgedRow(const TIMrsZuhyo &z, int q)
{
    const auto &row = z.IMrsZuhyoData[q];
    const auto theoretical = graph::GraphModel::PlottedValue(row[10]);
    return MrsJudgeContentTexts(row[0].str(), theoretical ? *theoretical : 0, row[9].str(), row[11].str(),
                                row[13].str(), 0);
}

} // namespace

QString MrsZuhyoFiguresImpossible(const TIPData &d, int n)
{
    for (int q = 0; q < std::clamp(n, 0, 9); ++q)
        if (const MrsContentFigures f = judgedRow(d.IMrsZuhyo, q); !f.why.isEmpty())
            return f.why;
    return {};
}

bool MrsZuhyoLeftOut(const MrsContentFigures &f, int chart)
{
    return (chart <= 1 && !f.volumetric) || (chart == 2 && !f.saturation);
}

QString MrsZuhyoContentsNotRising(const TIPData &d, int n)
{
    std::vector<double> contents;
    for (int q = 0; q < 9; ++q)
        contents.push_back(N(d.IMrsZuhyo.IMrsZuhyoData[q][0]));
    // A content after an empty row would be left out of the first n rows the charts take.
    if (const QString gap = ContentsLeaveAGap(contents); !gap.isEmpty())
        return gap;
    contents.resize(size_t(std::clamp(n, 0, 9)));
    return ContentsNotRising(contents);
}

void MrsZuhyoFillChart(graph::GraphModel &chart, const TIPData &d, int g, int n)
{
    const TIMrsZuhyo &z = d.IMrsZuhyo;
    const int cell = MrsZuhyoCell(g);
    MrsZuhyoYRange(chart, d, g);
    n = std::clamp(n, 0, 9);
    // The chart is formed over its contents in order: contents that do not rise give no points (no curve, no
    // range), on the window and on every sheet that draws it.
    if (!MrsZuhyoContentsNotRising(d, n).isEmpty())
        n = 0;
    std::vector<graph::GraphModel::PositionValue> values;
    // A figure no mix can have is no point (MrsZuhyoFiguresImpossible says it).
    for (int q = 0; q < n; ++q)
        values.push_back({graph::GraphModel::PlottedValue(z.IMrsZuhyoData[q][0]),
                          MrsZuhyoLeftOut(judgedRow(z, q), g) ? std::nullopt
                                                      : graph::GraphModel::PlottedValue(z.IMrsZuhyoData[q][cell])});
    chart.SetPoints(values);
    for (int i = 0; i < chart.DataCount(); ++i) {
        const int q = chart.PointSource[size_t(i)];
        const double kept = N(z.IMrsZuhyoData[9 + g][q]);
        if (kept != 0)
            chart.TVal[i].X = kept;
        const double measured = chart.PVal[i].Y;
        double c = N(z.IMrsZuhyoData[9 + q][cell]);
        if (g >= 3 && c < 0)
            c = measured;
        if (c == 0)
            c = measured;
        chart.TVal[i].Y = c;
    }
    if (n >= 1)
        chart.RangeY = {GetRangeMax(z.IKijun[g]), GetRangeMin(z.IKijun[g])};
}

MrsContentFigures MrsJudgeContentFigures(const QString &content, double theoretical, std::optional<double> density,
                                         std::optional<double> voids, double asphaltDensity,
                                         std::optional<double> saturation, const QString &entries)
{
    MrsContentFigures f;
    const auto refuse = [&](const QString &why, bool volumetric) {
        if (why.isEmpty())
            return false;
        f.why = QStringLiteral("アスファルト量 %1％：").arg(content.trimmed()) + why;
        f.saturation = false;
        f.volumetric = !volumetric;
        return true;
    };
    const QString densityName = QStringLiteral("実際密度");
    if (theoretical != 0 &&
        refuse(VolumetricRules::MaterialDensity(QStringLiteral("理論最大密度"), theoretical), true))
        return f;
    if (density && (refuse(VolumetricRules::MaterialDensity(densityName, *density, entries), true) ||
                    refuse(VolumetricRules::NotAboveTheoretical(densityName, *density, theoretical), true)))
        return f;
    if (voids && refuse(VolumetricRules::Computed(VolumetricRules::Figure::Percent, QStringLiteral("空隙率"), *voids,
                                                  QStringLiteral("％")),
                        true))
        return f;
    if (asphaltDensity != 0 && refuse(VolumetricRules::AsphaltDensity(asphaltDensity), false))
        return f;
    if (saturation)
        refuse(VolumetricRules::Saturation(*saturation), false);
    return f;
}

MrsContentFigures MrsJudgeContentTexts(const QString &content, double theoretical, const QString &density,
                                       const QString &voids, const QString &saturation, double asphaltDensity,
                                       const QString &entries)
{
    using graph::GraphModel;
    std::optional<double> d = GraphModel::PlottedValue(density);
    if (d && *d == 0)
        d.reset();
    return MrsJudgeContentFigures(content, theoretical, d, GraphModel::PlottedValue(voids), asphaltDensity,
                                  GraphModel::PlottedValue(saturation), entries);
}

MrsContentFigures MrsJudgeColumn(const std::array<QString, 8> &column, const QString &gb)
{
    const auto theoretical = graph::GraphModel::PlottedValue(column[1]);
    const auto asphalt = graph::GraphModel::PlottedValue(gb);
    return MrsJudgeContentTexts(column[0], theoretical ? *theoretical : 0, column[2], column[3], column[4],
                                asphalt && *asphalt > 0 ? *asphalt : 0);
}

std::array<QString, 8> MrsZuhyoReCalc(const std::array<QString, 8> &column, int row, const QString &gb,
                                      QString *why)
{
    using graph::GraphModel;
    const auto P = GraphModel::PlottedValue(column[0]), Dt = GraphModel::PlottedValue(column[1]);
    const auto S = GraphModel::PlottedValue(column[5]), F = GraphModel::PlottedValue(column[6]);
    const auto Gb = GraphModel::PlottedValue(gb);
    auto D = GraphModel::PlottedValue(column[2]), V = GraphModel::PlottedValue(column[3]);
    // Without what the other is computed from, the typed value stays.
    QString entries;
    const double theoretical = Dt ? *Dt : 0;
    if (row == 3 && D && Dt && *Dt != 0) {
        V = RoundKeta(1, (1 - *D / *Dt) * 100);
    } else if (row == 4 && V && Dt && *Dt != 0) {
        entries = QStringLiteral("空隙率 %1％").arg(column[3].trimmed());
        D = RoundKeta(3, (1 - *V / 100) * *Dt);
    }
    // An asphalt density of 0 is none entered.
    const double asphaltDensity = Gb && *Gb > 0 ? *Gb : 0;
    // The asphalt volume needs the content, the density and an asphalt density above 0; the saturation that and
    // the voids. What cannot be computed stays blank: a blank is no value, where 0 would be plotted as one.
    std::optional<double> saturation;
    if (P && D && asphaltDensity > 0 && V &&
        MrsJudgeContentFigures(column[0], theoretical, D, V, asphaltDensity, {}).why.isEmpty()) {
        const double va = RoundKeta(1, *P * *D / asphaltDensity);
        const double vma = va + *V;
        if (vma != 0 && std::isfinite(va / vma))
            saturation = RoundKeta(1, va / vma * 100);
    }
    // What is formed from a figure no mix can have is left blank; the entry typed stays.
    const MrsContentFigures judged =
        MrsJudgeContentFigures(column[0], theoretical, D, V, asphaltDensity, saturation, entries);
    if (!judged.volumetric && row == 3)
        V.reset();
    else if (!judged.volumetric && row == 4)
        D.reset();
    if (!judged.saturation)
        saturation.reset();
    if (why != nullptr)
        *why = judged.why;
    const auto text = [](const char *format, const std::optional<double> &v) {
        return v ? platform::Format(QString::fromLatin1(format), *v) : QString();
    };
    std::array<QString, 8> out = column;
    out[2] = text("%1.3f", D);
    out[3] = text("%1.1f", V);
    out[4] = text("%1.1f", saturation);
    out[5] = text("%1.2f", S);
    out[6] = text("%1.0f", F);
    out[7] = text("%1.2f", S && F && *F != 0 ? std::optional<double>(*S / *F) : std::nullopt);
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
        k.anyCriterion = true;
        // A curve that never enters its band has no range (both ends 0): no content meets that criterion, and its
        // row shows no range rather than 0.00 to 0.00.
        if (in.lower == 0 && in.upper == 0) {
            k.rows[i] = {true, QString(), QString()};
            outside << MrsPropertyName(int(i));
            continue;
        }
        k.rows[i] = {true, f2(lo), f2(hi)};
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
    // Without a common range there are no ends to show (nor a centre): only the reason.
    if (!k.forward)
        return k;
    // The ends that a property found; never the open ends of no range at all.
    if (lowerFrom >= 0 && upperFrom >= 0) {
        k.lowerText = f2(k.lower);
        k.upperText = f2(k.upper);
    }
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
                         const std::array<QString, kMrsCharts> &kijun, const std::vector<double> &contents)
{
    const bool triangles = settingTrue("MrsKyotsuhaniHyouji");
    cv.fillRect(rt.Left, rt.Top, rt.Right, rt.Bottom);
    const int w = cv.textWidth(QString::fromUtf8(kNames[0]));
    const int h = cv.textHeight(QString::fromUtf8(kNames[0]));
    const double W = rt.width() - w;
    const double H = rt.height() - h;
    const double r = H / 7;

    // Every row on the axis of the tested contents (a chart may lack a point where its value is blank).
    const double first = contents.empty() ? 0 : contents.front();
    const double span = contents.empty() ? 0 : contents.back() - first;
    const double s = W / (span + 0.4);
    const auto pixel = [&](double v) { return double(graph::Trunc(w + (v - (first - 0.2)) * s)); };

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
        // A curve that never enters its band has no range: no bar (not one at the content 0).
        if (chart.RangeX[0] == 0 && chart.RangeX[1] == 0) {
            closedLeft = closedRight = true;
            continue;
        }
        cv.setBrushColor(platform::colorFromNumber(colourSetting("GraphColorMrs")));
        const double x1 = pixel(chart.RangeX[1]), x2 = pixel(chart.RangeX[0]);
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

    for (const double v : contents) {
        const double x = pixel(v);
        cv.moveTo(x, rt.Top);
        cv.lineTo(x, rt.Bottom - h);
        const QString label = platform::Format(QStringLiteral("%1.1f"), v);
        cv.textOut(x - graph::Trunc(cv.textWidth(label) / 2.0), rt.Bottom - h, label);
    }

    // The common bar only where the curve ranges overlap.
    if (LD == -1e12 || UD == 1e12 || LD > UD)
        return;
    const double top = rt.Top + graph::Trunc(r * 6), bottom = rt.Top + graph::Trunc(r * 7);
    cv.setBrushColor(platform::colorFromNumber(colourSetting("GraphColorMrsRange")));
    const double x1 = pixel(LD), x2 = pixel(UD);
    cv.rectangle(x1, top, x2, bottom);
    if (triangles) {
        if (!closedLeft)
            triangle(x1, top, bottom, true);
        if (!closedRight)
            triangle(x2, top, bottom, false);
    }
    cv.brush() = brush;
}
