#include <exception>
#include <memory>
#include <optional>

#include "calc/leab/LeabGraph2.h"
#include "calc/leab/LeabPrinting.h"
#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/SettingsStore.h"
#include "graph/GraphModel.h"
#include "graph/TMGraphEX.h"
#include "platform/DelphiFormat.h"
#include "platform/print/PageTypes.h"
#include "print/draw/CmSurface.h"
#include "print/draw/Paragraph.h"
#include "print/leab/LeabGraphFigure.h"
#include "print/leab/LeabPages.h"
#include "print/mixreports/BlockDraw.h"
#include "record/TIPData.h"

// The last page of the second LEAB report: the results at the compaction temperatures (table 1), the compaction
// degree over the compaction temperature (figure 2) and the recommended temperature ranges (table 2).
namespace print::leab {

namespace {

constexpr int kGraphRed = 255;

QString F1(double x) { return platform::FormatFloat(QStringLiteral("0.0"), x); }
QString F3(double x) { return platform::FormatFloat(QStringLiteral("0.000"), x); }

void GraphText(CmSurface &PL, const QString &s, int mode, double x1, double y1, double x2, double y2, int vertical = 0)
{
    PL.textCellFit(s, mode, float(x1), float(y1), float(x2), float(y2), vertical);
}

void Line(CmSurface &PL, double x1, double y1, double x2, double y2)
{
    PL.line(float(x1), float(y1), float(x2), float(y2));
}

// The target band of the compaction degree: 100 ∓ the tolerance (a tolerance that is no number counts 0).
struct Band {
    double lo, hi;
};
Band TargetBand(const TIMrsLEAB2 &m)
{
    const double t = StrToFloatOrZero(m.IShimekatameMokuhyo.str());
    return {100 - t, 100 + t};
}

void Table1(CmSurface &PL, const TIMrsLEAB2 &m, const QString &name, const Band &band)
{
    constexpr double X0 = 2, X1 = 19, Y0 = 4, Y1 = 9.5;
    const double w = (X1 - X0) / 8, r = (Y1 - Y0) / 13;
    auto col = [&](int k) { return X0 + k * w; };
    auto row = [&](int n) { return Y0 + n * r; };

    PL.setPen(PenWeight::Rule);
    PL.frameRect(float(X0), float(Y0), float(X1), float(Y1));
    PL.setFontSize(11);

    GraphText(PL, QStringLiteral("混合物種別"), 1, col(0), row(0), col(1), row(2));
    const char *heads[7][2] = {{"突固め", "温度(℃)"}, {"密度", "(g/cm3)"},  {"締固め度", "(％)"},
                               {"空隙率", "(％)"},     {"飽和度", "(％)"},   {"安定度", "(kN)"},
                               {"フロー", "(1/100cm)"}};
    for (int k = 1; k <= 7; ++k) {
        GraphText(PL, QString::fromUtf8(heads[k - 1][0]), 1, col(k), row(0), col(k + 1), row(1));
        GraphText(PL, QString::fromUtf8(heads[k - 1][1]), 1, col(k), row(1), col(k + 1), row(2));
    }

    GraphText(PL, name, 1, col(0), row(2), col(1), row(7));
    const platform::ShortStr<16> *values[7] = {m.IMrsKekkaTsujyoOndo,   m.IMrsKekkaTsujyoMitsudo,
                                               m.IMrsKekkaTsujyoShimekatamedo, m.IMrsKekkaTsujyoKugeki,
                                               m.IMrsKekkaTsujyoHouwado, m.IMrsKekkaTsujyoAnteido,
                                               m.IMrsKekkaTsujyoFllow};
    for (int i = 0; i < 5; ++i)
        for (int k = 1; k <= 7; ++k)
            GraphText(PL, values[k - 1][i].str(), 1, col(k), row(2 + i), col(k + 1), row(3 + i));

    GraphText(PL, QStringLiteral("基準値"), 1, col(0), row(7), col(1), row(12));
    for (int k = 1; k <= 7; ++k)
        GraphText(PL, k == 3 ? F1(band.lo) + QStringLiteral("～") + F1(band.hi) : QStringLiteral("-"), 1, col(k) + 0.2,
             row(7), col(k + 1) - 0.2, row(12));

    GraphText(PL, QStringLiteral("基準密度"), 1, col(0), row(12), col(1), row(13));
    GraphText(PL, m.IPlantMitsudo.str(), 1, col(1), row(12), X1, row(13));

    Line(PL, col(1), Y0, col(1), Y1);
    PL.setPen(PenWeight::Thin);
    for (int k = 1; k <= 7; ++k)
        Line(PL, col(k + 1), Y0, col(k + 1), Y1 - r);
    PL.setPen(PenWeight::Rule);
    for (int n : {2, 7, 12})
        Line(PL, X0, row(n), X1, row(n));
    PL.setPen(PenWeight::Thin);
    for (int n = 3; n <= 6; ++n)
        Line(PL, col(1), row(n), X1, row(n));
}

void Table2(CmSurface &PL, const TIMrsLEAB2 &m)
{
    PL.setFontColor(0);
    PL.setPen(PenWeight::Frame);
    PL.frameRect(2, 22.5f, 17, 27);
    PL.setFontSize(10);
    GraphText(PL, QStringLiteral("表－２ 温度管理範囲（推奨値）"), 1, 2, 22.1, 17, 22.5);
    Line(PL, 8, 22.5, 8, 27);
    const bool simekatame = ReadSettingString(QStringLiteral("LEABSimekatame")) == QLatin1String("True");
    const QString rows[5][2] = {
        {QStringLiteral("管理項目"), QStringLiteral("温度範囲")},
        {QStringLiteral("混合温度"), FormatKikakuRange(m.IMakeOndo.str()) + QStringLiteral("℃")},
        {simekatame ? QStringLiteral("締固め温度") : QStringLiteral("敷均し温度"),
         FormatKikakuRange(m.IShikiNarashiOndo.str()) + QStringLiteral("℃")},
        {QStringLiteral("最適初期転圧温度"), FormatKikakuRange(m.IFirstTenatsuOndo.str()) + QStringLiteral("℃")},
        {QStringLiteral("(転圧温度基準値)"), m.ITenAtsuKijyun.str()},
    };
    for (int k = 1; k <= 5; ++k) {
        const double y1 = 22.5 + 0.9 * (k - 1), y2 = 22.5 + 0.9 * k;
        Line(PL, 2, y2, 17, y2);
        GraphText(PL, rows[k - 1][0], 1, 2, y1, 8, y2);
        GraphText(PL, rows[k - 1][1], 1, 8, y1, 17, y2);
    }
}

} // namespace

void LeabFigurePoints(TIMrsLEAB2 &m)
{
    for (int i = 0; i < 5; ++i) {
        const std::optional<double> ondo = graph::GraphModel::PlottedValue(m.IMrsKekkaTsujyoOndo[i].str());
        const std::optional<double> degree = graph::GraphModel::PlottedValue(m.IMrsKekkaTsujyoShimekatamedo[i].str());
        if (StrToFloatOrZero(m.IMrsDataTsujyou[i].IOndo.str()) <= 0 || !ondo || !degree) {
            // No temperature block or no result: no point (a place the chart kept for it is no result either).
            m.AtaiX[i].clear();
            m.AtaiY[i].clear();
        } else if (!m.MoveAtaiX[i].isEmpty() && !m.MoveAtaiY[i].isEmpty()) {
            m.AtaiX[i] = m.MoveAtaiX[i];
            m.AtaiY[i] = m.MoveAtaiY[i];
        } else {
            m.AtaiX[i] = F3(*ondo);
            m.AtaiY[i] = F3(*degree);
        }
    }
}

void LeabFigureChart(TMGraph &g, const TIMrsLEAB2 &m, bool overRange)
{
    LeabGraphPrepare(g, m);
    LeabGraphLoad(g, m);
    g.SetOverRange(overRange);
}

QString DrawMrsZuhyo(CmSurface &PL, const TLeabPageContext &Ctx, double X, double Y)
{
    auto m = std::make_unique<TIMrsLEAB2>(Ctx.Data.IMrsLEAB2);
    LeabFigurePoints(*m);
    TMGraphEX g;
    LeabFigureChart(g, *m, Ctx.Data.IMrsZuhyo.IOverRange);
    PL.setPen(PenWeight::Frame);
    QString problem;
    const bool drawn = OnChartCanvas(PL, X, Y, X + 15.5, Y + 8, [&](graph::ChartCanvas &cv, const graph::TRect &rt) {
        try {
            // Without a point the chart has no scale to draw: its frame stands empty with what is missing.
            if (g.DataCount() == 0)
                problem = QStringLiteral("（締固め温度の試験結果がないため、点を描画できません）");
            else {
                g.SetRangesLong(cv, rt);
                g.DrawLinesLong(cv, rt);
            }
        } catch (const std::exception &) {
            problem = QStringLiteral("（グラフを描画できませんでした）");
        }
        if (problem.isEmpty())
            return;
        // Said in the middle of the chart, on a white ground of its own that the grid stops at, so that a sheet
        // without its points is never taken for a finished one.
        PL.setFontColor(kGraphRed);
        const int w = cv.TextWidth(problem), h = cv.TextHeight(problem);
        const bool clearBefore = cv.BrushClear();
        const QColor groundBefore = cv.BrushColor();
        cv.SetBrushColor(Qt::white);
        cv.TextOut(rt.Left + (rt.width() - w) / 2, rt.Top + (rt.height() - h) / 2, problem);
        cv.SetBrushColor(groundBefore);
        cv.SetBrushClear(clearBefore);
        PL.setFontColor(0);
    });
    if (!drawn) {
        problem = QStringLiteral("（この出力にはグラフを描画できません）");
        PL.setFontColor(kGraphRed);
        GraphText(PL, problem, 1, X, Y + 3.5, X + 15.5, Y + 4.1);
        PL.setFontColor(0);
    }
    return problem;
}

void PrintMrsGraph(CmSurface &PL, TLeabPageContext &Ctx)
{
    const TIMrsLEAB2 &m = Ctx.Data.IMrsLEAB2;
    const QString name = LeabTradeName();
    const Band band = TargetBand(m);

    PL.setFont(Ctx.Fontmei, 10);
    PL.setPenStyle(platform::PenStyle::Solid);
    PL.setPen(PenWeight::Frame);
    PL.frameRect(1, 0.8f, 20, 27.5f);

    PL.setFontSize(11);
    GraphText(PL, QStringLiteral("３．配合設計（マーシャル試験）結果"), 0, 2, 1, 19, 1.5);
    GraphText(PL, QStringLiteral("　配合試験結果を表－1、図－2に示す。"), 0, 2, 1.5, 19, 2);
    // One paragraph of two lines, the line above the table's caption kept free: a long trade name sets the whole
    // paragraph smaller rather than its first line, and at the smallest size it stops with a mark.
    // The target is said to be met only from the results table 1 holds; without them their absence is said. (The
    // tolerance of the target is 0 while none is typed: the band is then 100.0～100.0.)
    QStringList ondo, degrees;
    for (int r = 0; r < 5; ++r) {
        ondo << m.IMrsKekkaTsujyoOndo[r].str();
        degrees << m.IMrsKekkaTsujyoShimekatamedo[r].str();
    }
    const QString missing =
        LeabConclusionMissing(ondo, degrees, true, {}, FormatKikakuRange(m.IFirstTenatsuOndo.str()));
    DrawParagraph(PL,
                  missing.isEmpty()
                      ? QStringList{name + QStringLiteral("については、締固め温度") +
                                                           FormatKikakuRange(m.IFirstTenatsuOndo.str()) +
                                                           QStringLiteral("℃の範囲で締固め度の目標値") + F1(band.lo) +
                                                           QStringLiteral("％～") + F1(band.hi) + QStringLiteral("％を"),
                                                       QStringLiteral("満足することが確認できた。")}
                      : QStringList{name + QStringLiteral("については、") + missing,
                                                       QStringLiteral("締固め度の目標値を満足するかは確認されていない。")},
                  QString(), 2, 19, 2, 0.5f, 0.5f, 2, kParagraphMinPoints);

    GraphText(PL, QStringLiteral("表－1　") + name + QStringLiteral("の配合試験結果"), 1, 2, 3.5, 19, 3.9);
    Table1(PL, m, name, band);

    PL.setPen(PenWeight::Rule);
    PL.frameRect(2, 10, 19, 19);
    PL.setFontSize(11);
    GraphText(PL, QStringLiteral("締固め度(％)"), 1, 2.5, 13, 2.6, 16, 1);
    GraphText(PL, QStringLiteral("締固め温度(℃)"), 1, 2, 18.5, 19, 19);
    DrawMrsZuhyo(PL, Ctx, 2.8, 10.5);
    PL.setFontSize(11);
    PL.setFontColor(0);
    GraphText(PL, QStringLiteral("図－２ 配合試験結果(締固め温度と締固め度)"), 1, 2, 19.1, 19, 19.5);

    PL.setFontSize(10);
    GraphText(PL, QStringLiteral("４．温度管理範囲(推奨値)"), 0, 2, 20.2, 19, 20.6);
    // One paragraph: a long mix name wraps it onto further lines (up to the table's caption).
    DrawParagraph(PL,
                  {QStringLiteral("　以上の試験結果をもとに、　") + Ctx.Data.PrintMei1.str() + Ctx.Data.PrintMei2.str() +
                       QStringLiteral("(T)") + QStringLiteral("　の温度管理範囲は"),
                   QStringLiteral("表－２のようになる。")},
                  QString(), 2, 19, 20.6f, 0.4f, 0.4f, 3, kParagraphMinPoints);

    Table2(PL, m);
}

} // namespace print::leab
