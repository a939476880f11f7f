// The graph page of the second LEAB report: the result text, table 1, figure 2 drawn by the window's chart and
// table 2; and printing it leaves the mix record as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "core/SettingsStore.h"
#include "graph/TMGraphEX.h"
#include "platform/print/TplPrev.h"
#include "print/draw/CmSurface.h"
#include "print/draw/PlDraw.h"
#include "print/leab/LeabGraphFigure.h"
#include "print/leab/LeabPages.h"
#include "record/TPrintHaigoritu.h"
#include "support/PageCheck.h"
#include "support/PdfPreview.h"
#include "support/TestEnvironment.h"
#include "LeabFlowFixture.h"
#include "RecordingSurface.h"

using namespace print::leab;
using leabtest::u;
using printtest::RecordingSurface;
using printtest::SurfaceOp;

namespace {

// Draws the graph page on a surface that only records operations, so texts can be looked up by
// position. Tests that need the chart's points use Document instead.
RecordingSurface drawPage(const TIPData &d)
{
    RecordingSurface S(print::CmSurface::Target::PreviewDocument);
    TLeabPageContext ctx{d, u("ＭＳ ゴシック"), QImage()};
    PrintMrsGraph(S, ctx);
    return S;
}

// A document as the print window begins it: unit 0 at the paper's corner, offsets of 20 mm.
struct Document {
    // Has to stay declared before S, which is constructed from it; members are initialised in the
    // order of their declaration.
    platform::TplPrev pl;
    print::DocumentSurface S{pl};
    Document()
    {
        pl.SetMargins(0, 0);
        // The origins are globals that outlive this object, so each Document sets both before it
        // begins.
        print::CmOriginX = 0.5f;
        print::CmOriginY = 0.0f;
        pl.BeginDoc();
        pl.SetFontName(u("ＭＳ ゴシック"));
        pl.SetFontSize(8);
    }
    // Looks at the current page only. The chart draws one ellipse for each point, so counting
    // ellipses tells how many points were drawn.
    int count(platform::PageOp::Kind kind) const
    {
        int n = 0;
        for (const auto &op : pl.CurrentPage()->ops)
            n += op.kind == kind;
        return n;
    }
};

// A deep copy of the record's raw bytes, so a snapshot does not follow later changes. It covers
// the object itself, not memory reached through pointers.
QByteArray bytesOf(const TIPData &d) { return QByteArray(reinterpret_cast<const char *>(&d), sizeof(TIPData)); }

// Four texts for each series, in the order of the series, so that a mismatch shows readable
// coordinates where bytesOf would only differ.
QStringList pointTexts(const TIMrsLEAB2 &m)
{
    QStringList out;
    for (int i = 0; i < 5; ++i)
        out << m.AtaiX[i].str() << m.AtaiY[i].str() << m.MoveAtaiX[i].str() << m.MoveAtaiY[i].str();
    return out;
}

} // namespace

TEST(LeabGraphPage, TheToleranceGivesTheTargetInTheSentenceAndUnderTheCompactionDegree)
{
    WriteSettingString(QStringLiteral("LNameSet"), QStringLiteral("Tulvo"));
    struct Case {
        const char *tolerance;
        const char *range;
    };
    // The range is 100 minus and plus the tolerance, with one decimal: 1.25 gives 98.75 and
    // 101.25, printed as 98.8 and 101.3. A text that is no number, such as abc, counts as 0.
    for (const Case c : {Case{"0.5", "99.5～100.5"}, Case{"", "100.0～100.0"}, Case{"abc", "100.0～100.0"},
                         Case{"1.25", "98.8～101.3"}}) {
        auto d = leabtest::leabMix();
        d->IMrsLEAB2.IShimekatameMokuhyo = u(c.tolerance);
        const RecordingSurface S = drawPage(*d);
        const QString range = u(c.range);
        // In the sentence both limits carry a percent sign, so one is inserted before the wave
        // dash: 99.5～100.5 becomes 99.5％～100.5％. The table cell shows the range without signs.
        const QString sentence = u("Tulvoについては、締固め温度118～140℃の範囲で締固め度の目標値") +
                                 QString(range).replace(u("～"), u("％～")) + u("％を");
        // One paragraph, its lines as the font's widths break them.
        EXPECT_EQ(S.textsIn(2, 2, 19, 3.5f).join(QString()), sentence + u("満足することが確認できた。")) << c.tolerance;
        // The criteria row: the range under 締固め度 (column 3), "-" under the six others, inset 0.2.
        const double w = 17.0 / 8, r = 5.5 / 13;
        // The table is 17 wide with 8 columns and 5.5 high with 13 rows, starting at (2, 4).
        // Column 3 therefore starts at 2 + 3 × 2.125 = 8.375, and the cell spans rows 7 to 11.
        const auto criteria = S.at(SurfaceOp::Text, float(2 + 3 * w + 0.2), float(4 + 7 * r));
        ASSERT_EQ(criteria.size(), 1u);
        EXPECT_EQ(criteria[0]->text, range);
        EXPECT_NEAR(criteria[0]->y2, 4 + 12 * r, 1e-4);
        EXPECT_EQ(S.texts(u("-")).size(), 6u);
    }
}

// The second method's page of a mix without LEAB results says so, and states no target met.
TEST(LeabGraphPage, AMixWithoutResultsStatesNoConclusion)
{
    WriteSettingString(QStringLiteral("LNameSet"), QStringLiteral("Tulvo"));
    auto without = leabtest::leabMix();
    // Only the compaction degrees go; temperatures, densities and the rolling range stay. The
    // sentence must therefore depend on the degrees, and a wholly unfilled record must read the
    // same.
    for (auto &degree : without->IMrsLEAB2.IMrsKekkaTsujyoShimekatamedo)
        degree.clear();
    auto none = std::make_unique<TIPData>();
    for (const TIPData *d : {static_cast<const TIPData *>(without.get()), static_cast<const TIPData *>(none.get())}) {
        const RecordingSurface S = drawPage(*d);
        EXPECT_EQ(S.textsIn(2, 2, 19, 3.5f).join(QString()),
                  u("Tulvoについては、締固め度の試験結果がないため、締固め度の目標値を満足するかは確認されていない。"));
        EXPECT_TRUE(S.texts(u("満足することが確認できた。")).empty());
    }
}

// With results but no range of temperatures where the target holds (the chart found none), no range is stated.
TEST(LeabGraphPage, ResultsWithoutARangeOfTheTargetStateNoConclusion)
{
    WriteSettingString(QStringLiteral("LNameSet"), QStringLiteral("Tulvo"));
    auto d = leabtest::leabMix();
    // This field supplies the 118～140℃ of the sentence. The degrees are still present, so the page
    // has to give a different reason than for missing results.
    d->IMrsLEAB2.IFirstTenatsuOndo.clear();
    const RecordingSurface S = drawPage(*d);
    EXPECT_EQ(S.textsIn(2, 2, 19, 3.5f).join(QString()),
              u("Tulvoについては、締固め度の目標値を満足する締固め温度の範囲が求められていないため、締固め度の目標値を"
                "満足するかは確認されていない。"));
    EXPECT_TRUE(S.texts(u("満足することが確認できた。")).empty());
}

TEST(LeabGraphPage, TableOneHoldsTheResultsOfTheFiveTemperatures)
{
    WriteSettingString(QStringLiteral("LNameSet"), QStringLiteral("Tulvo"));
    auto d = leabtest::leabMix();
    const RecordingSurface S = drawPage(*d);
    const double w = 17.0 / 8, r = 5.5 / 13;
    // Returns the text at column k, row n. If there is not exactly one text it returns the number
    // found, so the failure message shows a missing or doubled cell. Rows 0 and 1 are headings, so
    // row n holds temperature n - 2: cell(3, 6) is the fifth degree, 98.5.
    auto cell = [&](int k, int n) {
        const auto ops = S.at(SurfaceOp::Text, float(2 + k * w), float(4 + n * r));
        return ops.size() == 1 ? ops[0]->text : QStringLiteral("<%1 texts>").arg(ops.size());
    };
    EXPECT_EQ(cell(0, 0), u("混合物種別"));
    EXPECT_EQ(cell(3, 0), u("締固め度"));
    EXPECT_EQ(cell(7, 1), u("(1/100cm)"));
    EXPECT_EQ(cell(0, 2), u("Tulvo"));
    EXPECT_EQ(cell(1, 2), u("145"));
    EXPECT_EQ(cell(2, 4), u("2.355"));
    EXPECT_EQ(cell(3, 6), u("98.5"));
    EXPECT_EQ(cell(7, 6), u("33"));
    EXPECT_EQ(cell(0, 12), u("基準密度"));
    EXPECT_EQ(cell(1, 12), u("2.360"));
    EXPECT_NE(S.text(u("表－1　Tulvoの配合試験結果")), nullptr);
    for (const auto &op : S.ops)
        EXPECT_LE(op.y2, 27.5f) << op.text.toStdString();
}

TEST(LeabGraphPage, TableTwoShowsTheRangesAndNamesRowThreeByTheSetting)
{
    struct Case {
        const char *simekatame; // nullptr: not set
        const char *row3;
    };
    // The unset case has to come first, because the later cases write the setting.
    for (const Case c : {Case{nullptr, "敷均し温度"}, Case{"False", "敷均し温度"}, Case{"True", "締固め温度"}}) {
        if (c.simekatame)
            WriteSettingString(QStringLiteral("LEABSimekatame"), QString::fromLatin1(c.simekatame));
        auto d = leabtest::leabMix();
        // A blank range leaves no text in its cell: the expected list goes from the unit straight
        // to 130～150℃. The row itself stays, so the label below is still found at 22.5 + 1.8 =
        // 24.3.
        d->IMrsLEAB2.IMakeOndo = QString();
        const RecordingSurface S = drawPage(*d);
        const SurfaceOp *label = S.text(u(c.row3));
        ASSERT_NE(label, nullptr) << c.row3;
        EXPECT_NEAR(label->y1, 22.5 + 0.9 * 2, 1e-4);
        EXPECT_EQ(S.textsIn(8, 22.5f, 17, 27),
                  QStringList({u("温度範囲"), u("℃"), u("130～150℃"), u("118～140℃"), u("110℃以上")}));
    }
    auto d = leabtest::leabMix();
    const RecordingSurface S = drawPage(*d);
    EXPECT_NE(S.text(u("　以上の試験結果をもとに、　密粒度アスファルト混合物(13F)(T)　の温度管理範囲は")), nullptr);
}

TEST(LeabGraphFigure, APointPlacedOnTheChartKeepsItsPlaceAndTheOthersTakeTheirResults)
{
    struct Case {
        const char *moveX, *moveY;
        QString x, y;
    };
    const Case cases[] = {
        {"125.000", "100.200", u("125.000"), u("100.200")}, // dragged on the chart
        {"", "", u("125.000"), u("99.800")},                // never placed: the result
        {"125.000", "", u("125.000"), u("99.800")},         // half a place is none
    };
    for (const Case &c : cases) {
        auto d = leabtest::leabMix();
        TIMrsLEAB2 &m = d->IMrsLEAB2;
        // Values left from an earlier chart, which LeabFigurePoints must overwrite in every case.
        // Results are written with three decimals, so 125 and 99.8 become 125.000 and 99.800.
        m.AtaiX[2] = u("1.000");
        m.AtaiY[2] = u("2.000");
        m.MoveAtaiX[2] = u(c.moveX);
        m.MoveAtaiY[2] = u(c.moveY);
        LeabFigurePoints(m);
        EXPECT_EQ(m.AtaiX[2].str(), c.x) << c.moveX << "/" << c.moveY;
        EXPECT_EQ(m.AtaiY[2].str(), c.y) << c.moveX << "/" << c.moveY;
    }
}

TEST(LeabGraphFigure, ThePointCountComesFromTheTemperatureBlocks)
{
    auto d = leabtest::leabMix();
    TIMrsLEAB2 &m = d->IMrsLEAB2;
    // Only the data blocks lose temperatures 3 and 4, one blank and one not a number. The result
    // arrays still hold five entries, so a count of 3 can only come from the blocks.
    m.IMrsDataTsujyou[3].IOndo = QString();
    m.IMrsDataTsujyou[4].IOndo = u("x");
    LeabFigurePoints(m);
    TMGraphEX g;
    LeabFigureChart(g, m, false);
    EXPECT_EQ(g.DataCount(), 3);
    EXPECT_DOUBLE_EQ(g.PVal[0].X, 145);
    EXPECT_DOUBLE_EQ(g.PVal[0].Y, 100.8);
    EXPECT_DOUBLE_EQ(g.TVal[2].Y, 99.8);
    // The limit lines are 100 plus and minus the tolerance of 0.5, the upper one first.
    EXPECT_DOUBLE_EQ(g.RangeY[0], 100.5);
    EXPECT_DOUBLE_EQ(g.RangeY[1], 99.5);

    Document doc;
    TLeabPageContext ctx{*d, u("ＭＳ ゴシック"), QImage()};
    EXPECT_EQ(DrawMrsZuhyo(doc.S, ctx, 2.8, 10.5), QString());
    EXPECT_EQ(doc.count(platform::PageOp::Ellipse), 3);
}

TEST(LeabGraphFigure, ABlankResultHasNoPointAndTheAxisDoesNotReachDownToIt)
{
    struct Case {
        const char *name;
        int series;           // the series whose result is blank
        bool degree;          // its compaction degree (else its temperature) is blank
        const char *moveY;    // what a chart kept for it (older files kept "0.000")
    };
    const Case cases[] = {
        {"a blank compaction degree", 2, true, ""},
        {"a blank compaction degree with a place kept at 0", 2, true, "0.000"},
        {"a blank temperature", 0, false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto d = leabtest::leabMix();
        TIMrsLEAB2 &m = d->IMrsLEAB2;
        (c.degree ? m.IMrsKekkaTsujyoShimekatamedo : m.IMrsKekkaTsujyoOndo)[c.series] = QString();
        // A kept 0.000 is written for both coordinates, so it looks like a complete place. The
        // blank result must still win over it, or a point would appear at zero.
        m.MoveAtaiX[c.series] = *c.moveY ? u("0.000") : QString();
        m.MoveAtaiY[c.series] = u(c.moveY);
        // LeabFigurePoints writes into the block it is given. Working on a copy leaves the record
        // unprepared for DrawMrsZuhyo below, which has to reach the same four points by itself.
        auto shown = std::make_unique<TIMrsLEAB2>(m);
        LeabFigurePoints(*shown);
        EXPECT_TRUE(shown->AtaiX[c.series].isEmpty());
        EXPECT_TRUE(shown->AtaiY[c.series].isEmpty());
        TMGraphEX g;
        LeabFigureChart(g, *shown, false);
        ASSERT_EQ(g.DataCount(), 4);
        for (int i = 0; i < 4; ++i) {
            // PointSource leads from a chart point back to its series. Once a series is left out
            // the two numbers differ: without series 0, point 0 comes from a later series.
            EXPECT_NE(g.PointSource[size_t(i)], c.series) << i;
            EXPECT_GT(g.PVal[size_t(i)].X, 0) << i;
            // The remaining degrees run from 98.5 to 100.8. A blank read as 0 would fail here and
            // would stretch the axis down to zero.
            EXPECT_GT(g.PVal[size_t(i)].Y, 90) << i;
        }

        Document doc;
        TLeabPageContext ctx{*d, u("ＭＳ ゴシック"), QImage()};
        EXPECT_EQ(DrawMrsZuhyo(doc.S, ctx, 2.8, 10.5), QString());
        EXPECT_EQ(doc.count(platform::PageOp::Ellipse), 4);
    }
}

TEST(LeabGraphFigure, AChartThatCannotBeDrawnIsSaidInItsPlace)
{
    auto d = leabtest::leabMix();
    // The recording surface has no canvas for a chart.
    const RecordingSurface S = drawPage(*d);
    const SurfaceOp *said = S.text(u("（この出力にはグラフを描画できません）"));
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->color, 255);
    // The message has to stand in the space kept for the figure, from 10.5 to 18.5, clear of the
    // tables above and below.
    EXPECT_GE(said->y1, 10.5f);
    EXPECT_LE(said->y2, 18.5f);

    // Without temperatures the axes print and the sheet says why no point stands there.
    for (auto &b : d->IMrsLEAB2.IMrsDataTsujyou)
        b.IOndo = QString();
    Document doc;
    TLeabPageContext ctx{*d, u("ＭＳ ゴシック"), QImage()};
    // The returned text is the reason to print; an empty one means that the points were drawn, as
    // the tests above expect.
    EXPECT_EQ(DrawMrsZuhyo(doc.S, ctx, 2.8, 10.5), u("（締固め温度の試験結果がないため、点を描画できません）"));
    EXPECT_EQ(doc.count(platform::PageOp::Ellipse), 0);
}

TEST(LeabGraphPage, TheFixtureRecordPrintsAndStaysByteForByteAsItWas)
{
    const QString folder = testenv::makeFolder(QStringLiteral("data"));
    // Both settings lead to the new folder before loading, so the record is read from the copy
    // made below. It is loaded by its name without the extension.
    WriteSettingString(QStringLiteral("qx09passdata"), folder);
    WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
    ASSERT_TRUE(QFile::copy(testenv::fixture(QStringLiteral("leab/LEAB配合.XGL2")),
                            QDir(folder).filePath(u("LEAB配合.XGL2"))));
    // D below refers into this shared object, so it stays valid only until FreePrintHaigoritu at
    // the end of the test.
    TPrintHaigoritu &mix = PrintHaigoritu();
    mix.GetDataXMLLEAB2(u("LEAB配合"));
    const TIPData &D = mix.PData;
    // Taken after loading and before printing, so that any difference afterwards comes from
    // PrintMrsGraph.
    const QByteArray before = bytesOf(D);
    const QStringList points = pointTexts(D.IMrsLEAB2);
    // Makes sure that the file really holds a placed point; otherwise the checks on kept places
    // would show nothing.
    ASSERT_EQ(D.IMrsLEAB2.MoveAtaiX[0].str(), u("131.5"));

    Document doc;
    TLeabPageContext ctx{D, u("ＭＳ ゴシック"), QImage()};
    PrintMrsGraph(doc.S, ctx);

    EXPECT_EQ(bytesOf(D), before);
    EXPECT_EQ(pointTexts(D.IMrsLEAB2), points);
    // Five points, each where the file's chart left it.
    EXPECT_EQ(doc.count(platform::PageOp::Ellipse), 5);
    // A copy again, since preparing the points changes the block and D is to stay as loaded.
    auto m = std::make_unique<TIMrsLEAB2>(D.IMrsLEAB2);
    LeabFigurePoints(*m);
    EXPECT_EQ(m->AtaiX[4].str(), u("135.5"));
    EXPECT_EQ(m->AtaiY[4].str(), u("95.25"));
    // Nothing on the page runs below the frame, and every text is one of the page's or the chart's.
    for (const auto &op : doc.pl.CurrentPage()->ops)
        for (const QPointF &p : op.points)
            EXPECT_LE(p.y(), (27.5 - print::CmOriginY) * 100 + 1);
    // The chart's degree labels of a scale squeezed onto the figure do not run together.
    EXPECT_PAGES_READ_RIGHT(doc.pl.Document());
    FreePrintHaigoritu();
}

TEST(LeabPagesPdf, TheFlowAndGraphPagesExportAsAPdfDocument)
{
    WriteSettingString(QStringLiteral("LNameSet"), QStringLiteral("Tulvo"));
    WriteSettingString(QStringLiteral("GraphColorMrs"), QStringLiteral("65535")); // as the program's start writes it
    auto d = leabtest::leabMix();
    Document doc;
    TLeabPageContext ctx{*d, u("ＭＳ ゴシック"), QImage()};
    PrintNo1(doc.S, ctx);
    // The page functions draw on the current page, so the caller starts a new one between them.
    doc.S.newPage();
    PrintNo1Leab2(doc.S, ctx);
    doc.S.newPage();
    PrintMrsGraph(doc.S, ctx);
    // The editable flow page with every line of every text filled keeps to one page.
    auto full = leabtest::leabMix();
    TIMrsLEAB2 &m = full->IMrsLEAB2;
    // The blocks decay to pointers in this list and lose their lengths, so the loops state them:
    // seven lines for an overview block, five for a flow.
    for (auto *block : {m.IMrsGaiyo0, m.IMrsGaiyo2})
        for (int i = 0; i < 7; ++i)
            block[i] = u("施工性改善型アスファルト混合物の概要と配合設計方法の説明文、その%1行目").arg(i + 1);
    for (auto *flow : {m.IMrsGaiyo3, m.IMrsGaiyo4, m.IMrsGaiyo5, m.IMrsGaiyo6, m.IMrsGaiyo7, m.IMrsGaiyo8,
                       m.IMrsGaiyo9, m.IMrsGaiyo10, m.IMrsGaiyo11, m.IMrsGaiyo12})
        for (int i = 0; i < 5; ++i)
            flow[i] = u("フローの説明、%1行目").arg(i + 1);
    TLeabPageContext fullCtx{*full, u("ＭＳ ゴシック"), QImage()};
    doc.S.newPage();
    PrintNo1Leab2(doc.S, fullCtx);
    doc.pl.EndDoc();
    // Four pages were started here, so this also shows that neither editable flow page continued
    // its chart on a further one.
    ASSERT_EQ(doc.pl.PageCount(), 4);
    EXPECT_PAGES_READ_RIGHT(doc.pl.Document());

    const QString file = testenv::root() + QStringLiteral("/leab.pdf");
    ASSERT_TRUE(doc.pl.SaveToPdf(file));
    // Keeps a copy of the PDF at the path in this variable. QFile::copy does not replace an
    // existing file, and its result does not affect the test.
    if (!qEnvironmentVariableIsEmpty("LEAB_PDF_COPY"))
        QFile::copy(file, qEnvironmentVariable("LEAB_PDF_COPY"));
    // The final dash sends the extracted text to standard output. An empty result is taken as a
    // missing tool and skips only the text checks; page count, layout and saving have been checked
    // by then.
    const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file,
                                                               QStringLiteral("-")});
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char *s : {"配合設計方法", "通常の加熱アスファルト混合物の", "温度管理範囲", "最適初期転圧温度"})
        EXPECT_TRUE(text.contains(u(s))) << s;
}
