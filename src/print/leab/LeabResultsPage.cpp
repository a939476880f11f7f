#include "print/leab/LeabResultsPage.h"

#include <QColor>

#include "calc/leab/LeabPrinting.h"
#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/SettingsStore.h"
#include "core/TextHelpers.h"
#include "graph/TLEABACGraph.h"
#include "platform/DelphiFormat.h"
#include "print/draw/CmSurface.h"
#include "print/draw/Paragraph.h"
#include "print/leab/LeabPages.h"
#include "print/mixreports/BlockDraw.h"
#include "record/TIPData.h"

// The mix test results page of the first LEAB method: chapter 3 with table 1 (the results of the normal and the
// LEAB mixture against the criteria) and figure 2 (degree of compaction over compaction temperature), chapter 4
// with table 2 (the recommended temperature ranges). Only the temperature range of the leabResultsPageText is computed here.
namespace print::leab {

QString LeabOndoRange(const TIMrsLEAB &m)
{
    bool any = false;
    double lo = 0, hi = 0;
    for (const auto &t : m.IMrsKekkaLeabOndo) {
        if (t.str().isEmpty())
            continue;
        const double v = StrToFloatOrZero(t.str());
        lo = any ? std::min(lo, v) : v;
        hi = any ? std::max(hi, v) : v;
        any = true;
    }
    if (!any)
        return QStringLiteral("-");
    return platform::FloatToStr(lo) + QStringLiteral("～") + platform::FloatToStr(hi) + QStringLiteral("℃");
}

void LeabResultsGraphData(graph::LeabGraphModel &g, const TIMrsLEAB &m)
{
    for (int r = 0; r < 5; ++r) {
        g.FormData[size_t(r)] = {m.IMrsKekkaLeabOndo[r].str(), m.IMrsKekkaLeabShimekatamedo[r].str()};
        g.FormData2[size_t(r)] = {m.IMrsKekkaTsujyoOndo[r].str(), m.IMrsKekkaTsujyoShimekatamedo[r].str()};
    }
    const QString criterion = m.IMrsKekkaSyosai[1].str();
    g.KData[0].Y = GetStrBefore(criterion, QStringLiteral("_"));
    g.KData[1].Y = GetStrAfter(criterion, QStringLiteral("_"));
    g.KData[2].Y = QString();
    g.AtsuCheck = true;
    g.SetteiryoX = StrToIntOrZero(GetStrBefore(m.IFirstTenatsuOndo.str(), QStringLiteral("_")));
}

namespace {

void leabResultsPageText(CmSurface &PL, const QString &s, int mode, float x1, float y1, float x2, float y2, int vertical = 0)
{
    if (!s.isEmpty())
        PL.textCellFit(s, mode, x1, y1, x2, y2, vertical);
}

void chapter3(CmSurface &PL, const TIMrsLEAB &m, const QString &lname)
{
    PL.setFontSize(11);
    leabResultsPageText(PL, QStringLiteral("３.配合試験（マーシャル試験）結果"), 0, 2, 3, 19, 3.5f);
    // One paragraph: a long trade name wraps it onto a further line (up to the table's caption) rather than setting
    // its first line smaller.
    // The target is said to be met only from results; without them the paragraph says they are absent.
    QStringList ondo, degrees;
    for (int r = 0; r < 5; ++r) {
        ondo << m.IMrsKekkaLeabOndo[r].str();
        degrees << m.IMrsKekkaLeabShimekatamedo[r].str();
    }
    const QString target = FormatKikakuRange(m.IMrsKekkaSyosai[1].str());
    // The sentence says the target holds over the whole tested range, so every degree there must lie in its band.
    // The criterion is "lower_upper", either end left empty when open ("96_" is 96 and above).
    std::optional<std::pair<double, double>> band;
    const QString criterion = m.IMrsKekkaSyosai[1].str().trimmed();
    if (criterion.contains(QLatin1Char('_'))) {
        const QString lower = criterion.section(QLatin1Char('_'), 0, 0).trimmed();
        const QString upper = criterion.section(QLatin1Char('_'), 1).trimmed();
        band = std::pair{lower.isEmpty() ? -1e300 : StrToFloatOrZero(lower), upper.isEmpty() ? 1e300 : StrToFloatOrZero(upper)};
    }
    const QString missing = LeabConclusionMissing(ondo, degrees, !target.trimmed().isEmpty(), band);
    const QStringList lines =
        missing.isEmpty()
            ? QStringList{QStringLiteral("　　配合試験結果を表－１、図－２に示す。") + lname +
                              QStringLiteral("については、締固め温度") + LeabOndoRange(m) + QStringLiteral("の範囲で"),
                          QStringLiteral("　 締固め度の目標値") + target + QStringLiteral("％を満足することが確認できた。")}
            : QStringList{QStringLiteral("　　配合試験結果を表－１、図－２に示す。") + lname + QStringLiteral("については、") +
                              missing,
                          QStringLiteral("　 締固め度の目標値を満足するかは確認されていない。")};
    DrawParagraph(PL, lines, QStringLiteral("　 "), 2, 19, 3.5f, 0.5f, 0.5f, 4, kParagraphMinPoints);
}

void table1(CmSurface &PL, const TIMrsLEAB &m, const QString &lname)
{
    constexpr float w = 2.125f;
    PL.setFontSize(11);
    leabResultsPageText(PL, QStringLiteral("表－１　") + lname + QStringLiteral("の配合試験結果"), 1, 4.5f, 5.6f, 15.5f, 6);
    PL.setPen(PenWeight::Frame);
    PL.frameRect(4.5f, 6, 15.5f, 12);
    for (const float y : {7.0f, 9.0f, 11.0f})
        PL.line(4.5f, y, 15.5f, y);
    for (int i = 0; i < 4; ++i)
        PL.line(7 + float(i) * w, 6, 7 + float(i) * w, 12);

    PL.setFontSize(10);
    leabResultsPageText(PL, QStringLiteral("混合物種別"), 1, 4.5f, 6, 7, 7);
    const std::pair<QString, QString> headings[] = {{QStringLiteral("突固め"), QStringLiteral("温度(℃)")},
                                                    {QStringLiteral("締固め度"), QStringLiteral("(％)")},
                                                    {QStringLiteral("安定度"), QStringLiteral("(kN)")},
                                                    {QStringLiteral("フロー"), QStringLiteral("(1/100cm)")}};
    for (int i = 0; i < 4; ++i) {
        const float x1 = 7 + float(i) * w, x2 = x1 + w;
        leabResultsPageText(PL, headings[i].first, 1, x1, 6, x2, 6.5f);
        leabResultsPageText(PL, headings[i].second, 1, x1, 6.5f, x2, 7);
    }
    leabResultsPageText(PL, QStringLiteral("通常混合物"), 0, 4.6f, 7, 7, 9);
    leabResultsPageText(PL, lname, 0, 4.6f, 9, 7, 11);
    leabResultsPageText(PL, QStringLiteral("基準値"), 1, 4.5f, 11, 7, 12);

    PL.setFontSize(9);
    PL.setPen(PenWeight::Rule);
    const auto results = [&](float top, const auto &ondo, const auto &shime, const auto &antei, const auto &fllow) {
        for (int r = 0; r < 5; ++r) {
            const float y1 = top + float(r) * 0.4f, y2 = y1 + 0.4f;
            leabResultsPageText(PL, ondo[r].str(), 1, 7, y1, 9.125f, y2);
            leabResultsPageText(PL, shime[r].str(), 2, 9.125f, y1, 11.05f, y2);
            leabResultsPageText(PL, antei[r].str(), 2, 11.25f, y1, 13.175f, y2);
            leabResultsPageText(PL, fllow[r].str(), 2, 13.375f, y1, 15.3f, y2);
            PL.line(7, y2, 15.5f, y2);
        }
    };
    results(7, m.IMrsKekkaTsujyoOndo, m.IMrsKekkaTsujyoShimekatamedo, m.IMrsKekkaTsujyoAnteido,
            m.IMrsKekkaTsujyoFllow);
    results(9, m.IMrsKekkaLeabOndo, m.IMrsKekkaLeabShimekatamedo, m.IMrsKekkaLeabAnteido, m.IMrsKekkaLeabFllow);
    for (int i = 0; i < 4; ++i)
        leabResultsPageText(PL, FormatKikakuRange(m.IMrsKekkaSyosai[i].str()), 1, 7 + float(i) * w, 11, 7 + float(i + 1) * w, 12);
}

// A legend marker in the colour of its series on the chart.
void marker(CmSurface &PL, float x, float y, const QColor &color)
{
    constexpr float rad = 0.1f;
    const bool drawn = OnChartCanvas(PL, x - rad, y - rad, x + rad, y + rad,
                                     [&](graph::ChartCanvas &cv, const graph::TRect &rt) {
                                         cv.SetPenColor(color);
                                         cv.SetPenWidth(4);
                                         cv.SetBrushClear(true);
                                         cv.Ellipse(rt);
                                     });
    if (!drawn)
        PL.circle(x, y, rad);
}

void figure2(CmSurface &PL, const TIMrsLEAB &m, const QString &lname)
{
    {
        TLEABACGraph chart;
        LeabResultsGraphData(chart, m);
        OnChartCanvas(PL, 4.5, 13, 15.5, 18.5,
                      [&](graph::ChartCanvas &cv, const graph::TRect &rt) { chart.PrintDrawGraph(cv, rt); });
    }
    // The legend, right-aligned at the chart's right: each name with its circle just before it, in the colour the
    // chart draws that series in. A long trade name sets the legend smaller, down to the smallest size, and beyond
    // that is cut with "…"; the circles follow the names as they are drawn.
    PL.setFontSize(10);
    const QString normal = QStringLiteral("通常混合物"), blanks = QStringLiteral("　　　　　");
    const auto leabName = [](const QString &name) { return QStringLiteral("施工性改善(") + name + QStringLiteral(")"); };
    constexpr double left = 4.5, right = 15.2, room = right - left - 0.1;
    PL.setFontSize(PL.shrinkFont(normal + blanks + leabName(lname), room));
    QString leab = leabName(lname);
    for (qsizetype n = lname.size(); n > 0 && PL.textWidth(normal + blanks + leab) > room; --n)
        leab = leabName(lname.left(n - 1) + QStringLiteral("…"));
    const double leabAt = right - PL.textWidth(leab);
    const double normalAt = leabAt - PL.textWidth(normal + blanks);
    constexpr double beforeName = 0.25; // the circle's centre before its name: its radius and a small gap
    leabResultsPageText(PL, normal, 0, float(normalAt), 12.4f, float(leabAt - 2 * beforeName), 12.7f);
    leabResultsPageText(PL, leab, 0, float(leabAt), 12.4f, float(right + 0.1), 12.7f);
    PL.setPenWidths(4, 8);
    marker(PL, float(normalAt - beforeName), 12.55f, TLEABACGraph::SeriesColor(2));
    marker(PL, float(leabAt - beforeName), 12.55f, TLEABACGraph::SeriesColor(1));
    PL.setFontSize(10);
    leabResultsPageText(PL, QStringLiteral("締固め温度（℃）"), 1, 5.5f, 18.5f, 15.5f, 19);
    leabResultsPageText(PL, QStringLiteral("締固め度（％）"), 1, 3.8f, 14, 4.5f, 17.5f, 1);
    PL.setFontSize(11);
    leabResultsPageText(PL, QStringLiteral("図－２　配合試験結果（締固め温度と締固め度）"), 1, 4.3f, 20, 16, 20.5f);
}

void chapter4(CmSurface &PL, const TIPData &d, const QString &lname)
{
    const TIMrsLEAB &m = d.IMrsLEAB;
    PL.setFontSize(10);
    leabResultsPageText(PL, QStringLiteral("４.温度管理範囲（推奨値）"), 0, 2, 21, 19, 21.5f);
    // One paragraph: a long mix or trade name wraps it onto further lines (up to the table's caption).
    DrawParagraph(PL,
                  {QStringLiteral("　　以上の試験結果をもとに、「") + d.PrintMei1.str() + d.PrintMei2.str() +
                       QStringLiteral("【施工性改善型アスファルト混"),
                   QStringLiteral("　 合物】（") + lname + QStringLiteral("）」の温度管理範囲は表－２のようになる。")},
                  QStringLiteral("　 "), 2, 19, 21.5f, 0.4f, 0.4f, 4, kParagraphMinPoints);
    PL.setFontSize(11);
    leabResultsPageText(PL, QStringLiteral("表－２　温度管理範囲（推奨値）"), 1, 4.3f, 23.1f, 16, 23.6f);

    PL.setPen(PenWeight::Frame);
    PL.frameRect(6.2f, 23.7f, 14.2f, 26.5f);
    PL.line(10.7f, 23.7f, 10.7f, 26.5f);
    PL.line(6.2f, 24.5f, 14.2f, 24.5f);
    PL.line(6.2f, 25.3f, 14.2f, 25.3f);

    PL.setFontSize(10);
    leabResultsPageText(PL, QStringLiteral("管理項目"), 1, 6.2f, 23.7f, 10.7f, 24.5f);
    leabResultsPageText(PL, QStringLiteral("温度範囲"), 1, 10.7f, 23.7f, 14.2f, 24.5f);
    leabResultsPageText(PL, QStringLiteral(" 製造温度"), 0, 6.2f, 24.5f, 10.7f, 25.3f);
    leabResultsPageText(PL, FormatKikakuRangeOndo(m.IMakeOndo.str()), 1, 10.7f, 24.5f, 14.2f, 25.3f);
    leabResultsPageText(PL, QStringLiteral(" 最適初期転圧温度"), 0, 6.2f, 25.3f, 10.7f, 25.9f);
    leabResultsPageText(PL, FormatKikakuRangeOndo(m.IFirstTenatsuOndo.str()), 1, 10.7f, 25.3f, 14.2f, 25.9f);
    leabResultsPageText(PL, QStringLiteral("  (転圧温度基準値)"), 0, 6.2f, 25.9f, 10.7f, 26.5f);
    // The reference value in brackets; none entered leaves the cell empty rather than an empty bracket.
    const QString kijun = FormatKikakuRangeOndo(m.ITenatsuKijyun.str());
    if (!kijun.trimmed().isEmpty())
        leabResultsPageText(PL, QStringLiteral("（") + kijun + QStringLiteral("）"), 1, 10.7f, 25.9f, 14.2f, 26.5f);
}

} // namespace

void PrintMrs(CmSurface &PL, TLeabPageContext &Ctx)
{
    const TIPData &d = Ctx.Data;
    const QString lname = LeabTradeName();
    PL.setFont(Ctx.Fontmei, 11);
    PL.setPen(PenWeight::Frame);
    chapter3(PL, d.IMrsLEAB, lname);
    table1(PL, d.IMrsLEAB, lname);
    figure2(PL, d.IMrsLEAB, lname);
    chapter4(PL, d, lname);
}

} // namespace print::leab
