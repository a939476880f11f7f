#include "print/marshall/MrsKekkaBlock.h"

#include <QPointF>
#include <algorithm>
#include <exception>
#include <optional>

#include "calc/marshall/MrsZuhyo.h"
#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/Rounding.h"
#include "core/SettingsStore.h"
#include "graph/TMGraph.h"
#include "platform/DelphiFormat.h"
#include "print/frame/RecordCounts.h"
#include "print/marshall/MrsHeadBand.h"
#include "print/mixreports/BlockDraw.h"
#include "record/TIPData.h"

namespace print {

namespace {

bool setting(const char *name, const char *value)
{
    return ReadSettingString(QString::fromLatin1(name)) == QLatin1String(value);
}

bool sbyfHidden() { return setting("Prn_SbyFGrphHide", "true"); }

int contentsOf(const TIPData &D) { return std::max(1, CountAsRyo(D)); }

constexpr double kOpen = 1e12;

// The end tests of the ranges: whether the chart point at the first (last) content already meets property p's
// criterion, so that its range may go on beyond the contents tested.
struct EndTests {
    const TIPData &D;
    int n;
    static bool hasKijun(const QString &k) { return !k.isEmpty() && k != QLatin1String("-"); }
    QString kijun(int p) const { return D.IMrsZuhyo.IKijun[p].str(); }
    // The chart's value at the first (last) content; none where it is blank (the chart has no point there).
    std::optional<double> value(int p, bool last) const
    {
        const auto &z = D.IMrsZuhyo.IMrsZuhyoData;
        if (p == 5)
            return sbyfHidden() ? std::optional<double>(0)
                                : graph::GraphModel::PlottedValue(z[last ? n - 1 : 0][16].str());
        return graph::GraphModel::PlottedValue(z[last ? 8 + n : 9][MrsZuhyoCell(p)].str());
    }
    bool holds(int p, bool last) const
    {
        const QString k = kijun(p);
        if (!hasKijun(k))
            return false;
        const std::optional<double> v = value(p, last);
        return v && GetRangeMin(k) <= *v && *v <= GetRangeMax(k);
    }
    bool all(bool last) const
    {
        for (int p = 0; p < 6; ++p)
            if (hasKijun(kijun(p)) && !holds(p, last))
                return false;
        return true;
    }
};

struct TableRow {
    const char *label;
    const char *unit;
    int kijun; // IKijun entry; -1 none
    const char *mask;
    int value; // IMrsZuhyoData value
};

const TableRow kRows[7] = {
    {"理論密度", "g/cm", 0, "0.000", 10}, {"実際密度", "g/cm", -1, "", 9}, {"空隙率", "％", 1, "0.0", 11},
    {"飽和度", "％", 2, "0.0", 13},       {"安定度", "ｋＮ", 3, "0.00", 14}, {"フロー値", "1/100cm", 4, "0", 15},
    {"Ｓ／Ｆ", "", 5, "0.00", 16},
};

void drawTable(CmSurface &S, const TIPData &D, int N1, int N2, double X, double Y)
{
    BlockDraw b(S, X, Y);
    const int n = contentsOf(D);
    const double w = 8.5 / n;
    const bool hide = sbyfHidden();
    b.text(N1 == 0 ? QStringLiteral(" マーシャル試験結果") : QString::number(N1) + QStringLiteral("） マーシャル試験結果"),
           0, 0, 0, 5, 0.4);
    b.text(N2 == 0 ? QStringLiteral(" マーシャル試験結果一覧表")
                   : QStringLiteral("表－") + QString::number(N2) + QStringLiteral("  マーシャル試験結果一覧表"),
           1, 1, 1.2, 15, 1.6);
    b.pen(PenWeight::Frame);
    b.rect(1, 1.6, 15, 5.6);
    b.pen(PenWeight::Rule);
    b.line(1, 2.4, 15, 2.4);
    b.line(6.5, 2.0, 15, 2.0);
    b.line(4, 1.6, 4, 5.6);
    b.line(6.5, 1.6, 6.5, 5.6);
    b.pen(PenWeight::Thin);
    for (int i = 1; i <= 7; ++i)
        b.line(1, 2.4 + 0.4 * i, 15, 2.4 + 0.4 * i);
    for (int j = 1; j <= n - 1; ++j)
        b.line(6.5 + j * w, 2.0, 6.5 + j * w, 5.6);

    for (int i = 1; i <= 7; ++i) {
        const TableRow &r = kRows[i - 1];
        const double y = 2.4 + 0.4 * (i - 1);
        const bool empty = i == 7 && hide;
        // The label ends a millimetre before its unit, which stands in the next cell with no rule between.
        b.text(empty ? QString() : QString::fromUtf8(r.label), 3, 1.1, y, 2.9, y + 0.4);
        if (i <= 2)
            // The raised digit of cm³ stands in the upper half of its row, clear of the rule above it.
            b.unitWithPower(QString::fromUtf8(r.unit), QStringLiteral("3"), 1, 3, y, 4, y + 0.4, 6, y + 0.04, y + 0.24);
        else
            b.text(QString::fromUtf8(r.unit), 1, 3, y, 4, y + 0.4);
    }
    b.text(QStringLiteral("項目"), 3, 1.5, 1.6, 3.5, 2.4);
    b.text(QStringLiteral("基準値"), 3, 4.5, 1.6, 6, 2.4);
    b.text(RCheck(D) ? QStringLiteral("再生アスファルト量（％）") : QStringLiteral("アスファルト量（％）"), 1, 6.5, 1.6,
           15, 2.0);
    S.setFontSize(10);
    const auto &z = D.IMrsZuhyo.IMrsZuhyoData;
    for (int j = 1; j <= n; ++j)
        b.text(z[j - 1][0].str(), 1, 6.5 + (j - 1) * w, 2.0, 6.5 + j * w, 2.4);
    for (int i = 1; i <= 7; ++i) {
        const TableRow &r = kRows[i - 1];
        const double y = 2.4 + 0.4 * (i - 1);
        if (i == 7 && hide)
            continue;
        const QString kijun =
            r.kijun < 0 ? QStringLiteral("-") : MrsKijunText(D.IMrsZuhyo.IKijun[r.kijun].str(), QString::fromLatin1(r.mask));
        b.text(kijun, 1, 4, y, 6.5, y + 0.4);
        for (int j = 1; j <= n; ++j)
            b.text(z[j - 1][r.value].str(), 1, 6.5 + (j - 1) * w, y, 6.5 + j * w, y + 0.4);
    }
}

} // namespace

QString MrsKijunText(const QString &kijun, const QString &mask)
{
    if (kijun.isEmpty())
        return QStringLiteral("-");
    const double mx = GetRangeMax(kijun), mn = GetRangeMin(kijun);
    const QString hi = platform::FormatFloat(mask, mx), lo = platform::FormatFloat(mask, mn);
    QString out;
    if (hi == lo)
        out = kijun;
    else if (mx == kOpen && mn == -kOpen)
        out = QStringLiteral("-");
    else {
        const int q = kijun.indexOf(QLatin1Char('_'));
        if (q == 0)
            out = hi + QStringLiteral("以下");
        else if (q == kijun.size() - 1)
            out = lo + QStringLiteral("以上");
        else
            out = lo + QStringLiteral("～") + hi;
    }
    return out.trimmed().isEmpty() ? QStringLiteral("-") : out;
}

double MrsRangePosition(const std::vector<double> &A, double v, double s)
{
    const int n = int(A.size());
    if (n == 0)
        return 0;
    double pos = s; // a single content gives no spacing: the end stays on it
    if (n >= 2) {
        // The interval of contents that holds v; below the first or above the last content the nearest one.
        int k = 0;
        while (k < n - 2 && v > A[size_t(k + 1)])
            ++k;
        const double lo = A[size_t(k)], hi = A[size_t(k + 1)], d = hi - lo;
        if (d == 0) // equal contents: the end lies on them
            pos = (v <= lo ? k + 1 : k + 2) * s;
        else
            pos = (k + 1) * s + (v - lo) * s / d;
    }
    return std::clamp(pos, 0.0, (n + 1) * s);
}

std::pair<double, double> MrsRangeOffsets(const std::vector<double> &A, double lo, double hi, double s)
{
    return {MrsRangePosition(A, lo, s), MrsRangePosition(A, hi, s)};
}

QString MrsKyotsuCenterText(const QString &lo, const QString &hi)
{
    if (lo.trimmed().isEmpty() || hi.trimmed().isEmpty())
        return {};
    return platform::FormatFloat(QStringLiteral("0.00"),
                                 RoundKeta(2, (StrToFloatOrZero(lo) + StrToFloatOrZero(hi)) / 2));
}

void DrawMrsZuhyo(CmSurface &S, const TIPData &D, double X, double Y)
{
    const int n = contentsOf(D);
    const double kept = S.fontSize();
    S.setFontSize(kept - 2);
    const bool hide = sbyfHidden();
    const double target = StrToFloatOrZero(D.IMokuhyoKugekiritu.str());
    // On the preview control the charts stand side by side without a gap and draw with the thick rule.
    const bool control = S.target() == CmSurface::Target::PreviewControl;
    const double pitch = control ? 5.0 : 5.25;
    for (int p = 0; p < kMrsCharts; ++p) {
        if (p == 5 && hide)
            continue;
        const double x1 = X + pitch * (p % 3), y1 = Y + (p < 3 ? 0 : 6);
        S.setPen(control ? PenWeight::Rule : PenWeight::Frame);
        OnChartCanvas(S, x1, y1, x1 + 5, y1 + 5, [&](graph::ChartCanvas &cv, const graph::TRect &rt) {
            TMGraph g;
            g.SetDataCount(n);
            g.LagCheck = setting("MrsLineIsRag", "true");
            g.MokuhyoKugekirituFlg = true;
            g.MokuhyoKugekiritu = p == 1 ? target : 0;
            // The points and the criterion band as the chart window shows them.
            MrsZuhyoFillChart(g, D, p, n);
            g.SetOverRange(D.IMrsZuhyo.IOverRange);
            try {
                g.SetRanges(cv, rt);
                g.DrawLines(cv, rt);
            } catch (const std::exception &) {
                // A chart that cannot be scaled stays as far as it was drawn; the next one is drawn.
            }
        });
    }
    S.setPen(PenWeight::Thin);
    S.setFontSize(kept);
}

void DrawMrsRanges(CmSurface &S, const TIPData &D, double X, double Y, bool charts)
{
    BlockDraw b(S, X, Y);
    S.setFontSize(10);
    const bool control = S.target() == CmSurface::Target::PreviewControl;
    const int n = contentsOf(D);
    const double s = 6.0 / (n + 1);
    const bool kyotsuHyouji = setting("MrsKyotsuhaniHyouji", "true");
    const bool hide = sbyfHidden();
    const EndTests ends{D, n};
    const auto &Z = D.IMrsZuhyo;
    std::vector<double> A;
    for (int t = 1; t <= n; ++t)
        A.push_back(StrToFloatOrZero(D.ISinAsRyo.ISaiAsUti[t - 1].str()));

    // The contents stand under the rules between the bars, their cells side by side: at many contents each keeps a
    // gap from the next, all at the size at which the widest fits its cell less the gap.
    {
        constexpr double gap = 0.2;
        double size = S.fontSize();
        for (int t = 1; t <= n; ++t)
            size = std::min(size, S.shrinkFont(D.ISinAsRyo.ISaiAsUti[t - 1].str(), s - gap));
        S.setFontSize(size);
        for (int t = 1; t <= n; ++t)
            b.text(D.ISinAsRyo.ISaiAsUti[t - 1].str(), 1, 4.5 + (t - 0.5) * s + gap / 2, 24.4,
                   4.5 + (t + 0.5) * s - gap / 2, 25.1);
        S.setFontSize(10);
    }

    const int colourMrs = StrToIntOrZero(ReadSettingString(QStringLiteral("GraphColorMrs")));
    const int colourRange = StrToIntOrZero(ReadSettingString(QStringLiteral("GraphColorMrsRange")));
    auto blank = [](const QString &t) { return t.trimmed().isEmpty(); };
    // Ranges are formed over the contents in order: where they do not rise the charts draw no points
    // (MrsZuhyoFillChart), and a range a record stored for them is none.
    const bool rising = MrsZuhyoContentsNotRising(D, n).isEmpty();
    // A range from 0 to 0, or with its lower end above its upper end, is none (older records stored so a property
    // whose curve never met its band, and a common range that did not exist): no bar and no text, as for a range
    // not stored.
    auto noRange = [&](const QString &lo, const QString &hi) {
        if (!rising)
            return true;
        if (blank(lo) || blank(hi))
            return false;
        const double l = StrToFloatOrZero(lo), h = StrToFloatOrZero(hi);
        return (l == 0 && h == 0) || l > h;
    };
    // Row i: the bar over lo..hi, clipped to the bar area, with open ends as arrow heads.
    auto bar = [&](int i, const QString &loText, const QString &hiText, bool openLo, bool openHi, int colour,
                   PenWeight pen) {
        const auto [a, bb] = MrsRangeOffsets(A, StrToFloatOrZero(loText), StrToFloatOrZero(hiText), s);
        const double top = 19.5 + 0.7 * i, bottom = top + 0.7, mid = top + 0.35;
        S.setBrushColor(colour);
        S.setPen(pen);
        b.fill(4.5 + a, top, 4.5 + bb, bottom);
        b.rect(4.5 + a, top, 4.5 + bb, bottom);
        if (kyotsuHyouji && openLo)
            PolygonCm(S, {QPointF(X + 4.5 + a, Y + top), QPointF(X + 4.5 + a - 0.4, Y + mid),
                          QPointF(X + 4.5 + a, Y + bottom)});
        if (kyotsuHyouji && openHi)
            PolygonCm(S, {QPointF(X + 4.5 + bb, Y + top), QPointF(X + 4.5 + bb + 0.4, Y + mid),
                          QPointF(X + 4.5 + bb, Y + bottom)});
        S.setBrushColor(0xFFFFFF);
        S.setPen(PenWeight::Thin);
    };
    for (int i = 0; i < 6; ++i) {
        if (i == 5 && hide)
            continue;
        const QString lo = Z.IRange[0][i].str(), hi = Z.IRange[1][i].str();
        if (blank(lo) || blank(hi) || noRange(lo, hi))
            continue;
        bar(i, lo, hi, ends.holds(i, false), ends.holds(i, true), colourMrs, PenWeight::Rule);
    }
    const bool kyotsu = !noRange(Z.IKyotsu[0].str(), Z.IKyotsu[1].str());
    const QString kLo = kyotsu ? Z.IKyotsu[0].str() : QString(), kHi = kyotsu ? Z.IKyotsu[1].str() : QString();
    const bool allFirst = ends.all(false), allLast = ends.all(true);
    // Without a common range there is nothing to place (no zero-width bar at the value 0); the control draws every
    // bar with the thick rule.
    if (!blank(kLo) || !blank(kHi))
        bar(6, kLo, kHi, allFirst, allLast, colourRange, control ? PenWeight::Rule : PenWeight::Frame);
    if (!rising) {
        // Where the common range's bar would stand, why there is none (the contents' rules end above it).
        const QString why = QStringLiteral("アスファルト量が小さい順でないため範囲なし");
        const double size = S.fontSize();
        S.setFontSize(S.shrinkFont(why, 6.0 - 2 * kRuleGap));
        b.text(why, 1, 4.5 + kRuleGap, 19.5 + 0.7 * 6, 10.5 - kRuleGap, 20.2 + 0.7 * 6);
        S.setFontSize(size);
    }

    const QString labels[4] = {QStringLiteral("共通範囲の上限値"), QStringLiteral("共通範囲の下限値"),
                               QStringLiteral("共通範囲の中央値"), QStringLiteral("設定アスファルト量")};
    const QString values[4] = {kyotsuHyouji && allLast ? QString() : kHi,
                               kyotsuHyouji && allFirst ? QString() : kLo,
                               kyotsuHyouji && (allFirst || allLast) ? QString() : MrsKyotsuCenterText(kLo, kHi),
                               D.ISitunai.IAsRyo.str()};
    for (int k = 0; k < 4; ++k) {
        // Inside the frame and the rule between the columns.
        b.text(labels[k], 1, 11 + kRuleGap, 19.5 + 0.7 * k, 14 - kRuleGap, 20.2 + 0.7 * k);
        b.text(values[k], 1, 14 + kRuleGap, 19.5 + 0.7 * k, 16 - kRuleGap, 20.2 + 0.7 * k);
    }

    b.pen(PenWeight::Frame);
    b.rect(1, 19.5, 10.5, 25.1);
    for (int i = 1; i <= 7; ++i) {
        b.pen(i == 7 ? PenWeight::Rule : PenWeight::Thin);
        b.line(1, 19.5 + 0.7 * i, 10.5, 19.5 + 0.7 * i);
    }
    b.pen(PenWeight::Rule);
    b.line(2.5, 19.5, 2.5, 24.4);
    b.line(4.5, 19.5, 4.5, 25.1);
    b.pen(PenWeight::Thin);
    // Without ranges the common range's row holds why, clear of the contents' rules.
    for (int t = 1; t <= n; ++t)
        b.line(4.5 + t * s, 19.5, 4.5 + t * s, rising ? 24.4 : 19.5 + 0.7 * 6);

    b.text(QStringLiteral("【アスファルト量の共通範囲及び設定アス量】"), 0, 0, 18.5, 18, 18.9);
    b.text(QStringLiteral("アスファルト量(％)"), 1, 1, 24.4, 4.5, 25.1);

    const char *const names[7] = {"実際密度", "空隙率", "飽和度", "安定度", "フロー値", "Ｓ／Ｆ", "共通範囲"};
    const char *const units[6] = {"(g/cm3)", "(%)", "(%)", "(kN)", "(1/100cm)", ""};
    for (int i = 1; i <= 7; ++i) {
        const QString label = i == 6 && hide ? QString() : QString::fromUtf8(names[i - 1]);
        b.text(label, 1, 1.1, 19.5 + 0.7 * (i - 1), 2.4, 19.5 + 0.7 * i);
        // The captions belong to the charts: without charts they would fall on the table above.
        if (i > 6 || !charts)
            continue;
        const QString caption = label.isEmpty() ? QString() : label + QString::fromUtf8(units[i - 1]);
        if (i <= 3)
            b.text(caption, 1, 1 + 5 * (i - 1), 6.0, 1 + 5 * i, 6.4);
        else
            b.text(caption, 1, 1 + 5 * (i - 4), 12.0, 1 + 5 * (i - 3), 12.4);
    }
    if (charts && StrToFloatOrZero(D.IMokuhyoKugekiritu.str()) > 0) {
        // A point smaller than the captions, so that it keeps clear of the caption of the chart below it.
        const double size = S.fontSize();
        b.size(size - 1);
        b.text(QStringLiteral("目標空隙率＝") + D.IMokuhyoKugekiritu.str() + QStringLiteral("％"), 1, 6, 11.6, 11, 12.0);
        b.size(size);
    }

    for (int i = 0; i <= 6; ++i) {
        if (i == 5 && hide)
            continue;
        const bool common = i == 6;
        const QString lo = common ? kLo : Z.IRange[0][i].str();
        const QString hi = common ? kHi : Z.IRange[1][i].str();
        if (noRange(lo, hi))
            continue;
        const bool openLo = kyotsuHyouji && (common ? allFirst : ends.holds(i, false));
        const bool openHi = kyotsuHyouji && (common ? allLast : ends.holds(i, true));
        const bool hasLo = !blank(lo) && !openLo, hasHi = !blank(hi) && !openHi;
        QString t;
        if (hasLo && hasHi)
            t = lo + QStringLiteral("～") + hi;
        else if (hasLo)
            t = lo + QStringLiteral("～　　");
        else if (hasHi)
            t = QStringLiteral("　　～") + hi;
        if (!t.isEmpty())
            b.text(t, 1, 2.6, 19.5 + 0.7 * i, 4.4, 20.2 + 0.7 * i);
    }

    b.pen(PenWeight::Frame);
    b.rect(11, 19.5, 16, 22.3);
    b.pen(PenWeight::Thin);
    b.line(14, 19.5, 14, 22.3);
    for (int k = 1; k <= 3; ++k)
        b.line(11, 19.5 + 0.7 * k, 16, 19.5 + 0.7 * k);

    // The control's page has no notes beside the legend. A note of nothing but line feeds and blanks is no note:
    // the legend keeps its place beside the table.
    const QString kiji = control || Z.IOACKiji.str().trimmed().isEmpty() ? QString() : Z.IOACKiji.str();
    // With notes the legend moves up beside the title, its second row clear of the common range table below.
    const bool notes = !kiji.isEmpty();
    const double ly1 = notes ? -4.5 : 0, ly2 = notes ? -4.7 : 0;
    auto box = [&](double y1, double y2, int colour) {
        S.setBrushColor(colour);
        b.fill(11, y1, 11.5, y2);
        b.rect(11, y1, 11.5, y2);
    };
    box(22.65 + ly1, 23.15 + ly1, colourMrs);
    box(23.5 + ly2, 24.0 + ly2, colourRange);
    S.setBrushColor(0xFFFFFF);
    b.line(11.6, 22.9 + ly1, 12, 22.9 + ly1);
    b.line(11.6, 23.75 + ly2, 12, 23.75 + ly2);
    // The legend ends where the notes do, clear of the page frame at 16.5.
    b.text(QStringLiteral("それぞれの基準値を満足する範囲"), 0, 12, 22.7 + ly1, 16.3, 23.1 + ly1);
    b.text(QStringLiteral("すべてを満足する範囲"), 0, 12, 23.55 + ly2, 16.3, 23.95 + ly2);
    const QStringList lines = kiji.split(QLatin1Char('\n'));
    // Text after the last line feed is not a finished line.
    for (int j = 0; j + 1 < lines.size(); ++j) {
        QString line = lines[j];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        b.text(line, 0, 11, 22.7 + 0.4 * j, 16.3, 23.1 + 0.4 * j);
    }
    S.setFontSize(10);
}

void PrintMrs(CmSurface &S, const TIPData &D, const QString &fontmei, int N1, int N2, double X, double Y)
{
    S.setFontName(fontmei);
    S.setFontSize(10);
    drawTable(S, D, N1, N2, X, Y);
    if (CountAsRyo(D) < 3) {
        DrawMrsRanges(S, D, X, Y - 6.6, false);
        return;
    }
    DrawMrsZuhyo(S, D, X + 0.5, Y + 6.6);
    DrawMrsRanges(S, D, X, Y);
}

} // namespace print
