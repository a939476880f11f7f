/*
 * Checks the printed sheets of the sieve test by drawing them on recording targets and reading
 * back the recorded lines, rectangles and texts. One group calls the drawing functions directly
 * with a prepared record and gradation bands, on the document target and on the control target.
 * The other stores tests in a database, drives the real window and examines the jobs that the fake
 * printers collected, for the report sheet and for the list sheet with its curves. Expected
 * positions are written in centimetres from the sheet's origin, and Ops turns them into page
 * units. The fixtures set the stored settings first, because these choose which rows appear.
 */
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <memory>

#include "HuruiTestSupport.h"
#include "SheetOps.h"
#include "SheetPrintScript.h"
#include "SheetRoomCheck.h"
#include "core/windows/DropDownComboBox.h"
#include "labtests/HuruiKiji.h"
#include "labtests/HuruiSheets.h"
#include "labtests/TestSheetPage.h"
#include "labtests/TfNewHuruiwakesiken.h"
#include "labtests/TfSelectData.h"
#include "labtests/TfTestPickLists.h"
#include "platform/print/TplPrev.h"
#include "print/draw/CvDraw.h"
#include "print/draw/PlDraw.h"
#include "print/preview/TPrevX.h"
#include "print/preview/TfInjisentaku.h"
#include "print/preview/Tfprinterset.h"
#include "support/FakePrinters.h"
#include "support/PdfPreview.h"
#include "support/PageCheck.h"

using platform::PageOp;
using sheet_test::Ops;
using hurui_test::day;
using hurui_test::kSpec;

namespace {

const QString kHuruiSheetsFont = QStringLiteral("ＭＳ ゴシック");

// Builds the 19 gradation bands of a sheet: positions 0 to 17 are sieves and 18 is the pan. Each
// listed sieve gets the band 0_100; a sieve whose band stays empty gets no row in the table.
// bandsOn({7, 10, 11, 17}) thus gives four sieve rows, to which the sheet adds the pan's row.
QStringList bandsOn(std::initializer_list<int> sieves, const QString &pan = {})
{
    QStringList bands(19, QString());
    for (int p : sieves)
        bands[p] = QStringLiteral("0_100");
    // Set after the loop, so the pan's band comes from pan alone, even if 18 were among the
    // sieves.
    bands[18] = pan;
    return bands;
}

// A record with a mark in every table cell of the sieve 19.0 mm (position 7).
TlHuruiData record()
{
    TlHuruiData d{};
    d.Koujimei = QStringLiteral("本線工事");
    d.PrintName = QStringLiteral("6号砕石(印)");
    d.Sanchi = QStringLiteral("岩手県");
    d.Sikensya = QStringLiteral("山田");
    d.No1 = QStringLiteral("2000.0");
    d.No2 = QStringLiteral("2010.0");
    d.fShikenbi = day(2024, 4, 1);
    d.DNo = 1;
    // Each of the seven columns gets its own mark, v0 to v6, so a test can tell from the text
    // alone which column a value was drawn in.
    for (int c = 0; c < 7; ++c)
        d.SikenData[c][7] = QStringLiteral("v%1").arg(c);
    // Three averages, each ended by a tab. The same string reaches the form through its own
    // argument and the data pass inside the record.
    d.RyudoHeikinti = QStringLiteral("95\t50\t10\t");
    return d;
}

// Draws form and data of one report on a document page and returns what was recorded. The form
// goes first, as in ControlReport, and both calls must get the same bands, because the bands
// decide where the rows lie.
Ops drawReport(const QStringList &bands, const TlHuruiData &d)
{
    platform::TplPrev pl;
    pl.SetMargins(0, 0);
    pl.BeginDoc();
    // Margins and sheet origin are both set to 0, so the expected positions need no correction for
    // a shift left by an earlier run.
    SetShiftedSheetOrigin(0, 0);
    print::DocumentSurface target(pl);
    HuruiReportForm(target, kHuruiSheetsFont, bands, d.RyudoHeikinti.str());
    HuruiReportData(target, kHuruiSheetsFont, bands, d);
    // The page's operations are read while the document is still open; EndDoc follows only after
    // that.
    Ops o{pl.CurrentPage()->ops};
    pl.EndDoc();
    return o;
}

// The report sheet on the page-recording control, its twin, drawn as the control's print run draws it.
struct ControlReport {
    // Members are built in the order of their declaration, so the fake printers exist before prev
    // and before the constructor body asks for the printer's values.
    FakePrinters printers;
    print::TPrevX prev;
    ControlReport(const QStringList &bands, const TlHuruiData &d)
    {
        // The origin is global state. Without this reset, a run that shifted the sheet earlier
        // would move every position recorded here.
        print::CmOriginX = print::CmOriginY = 0;
        print::CvInitFromPrinter();
        prev.BeginDoc();
        // Drawing goes through the surface that the window's control runs use, not through a plain
        // one, so its special treatment of pens and texts is part of what is tested.
        print::PrevXSurface target = TestSheetControlSurface(prev);
        HuruiReportForm(target, kHuruiSheetsFont, bands, d.RyudoHeikinti.str());
        HuruiReportData(target, kHuruiSheetsFont, bands, d);
        prev.EndDoc();
    }
};

class HuruiReportSheet : public ::testing::Test {
protected:
    // Clears the four settings that the report's optional rows and date form depend on. The
    // table-driven test below also calls this between its cases, so a setting written by one case
    // cannot reach the next.
    void SetUp() override
    {
        for (const char *name : {"KobrantNoSentaku", "SeirekiHyouki", "hinkan_printkoujimei", "hin_soryurituprn"})
            WriteSettingString(QString::fromLatin1(name), QString());
    }
};

// Runs one drawing per case: settings are written, the standard record is adapted by edit, and
// check looks at the recorded page. The vertical positions follow from the number of rows: the
// first value row starts at 6.4 cm, and rows are 0.8, 0.6 or 0.4 cm high, lower as more sieves are
// used.
TEST_F(HuruiReportSheet, RowsSettingsAndValuesFollowTheRecord)
{
    struct Case {
        const char *name;
        QStringList bands;
        std::vector<std::pair<const char *, const char *>> settings;
        // May be empty; the loop then draws the standard record unchanged.
        std::function<void(TlHuruiData &)> edit;
        std::function<void(const Ops &)> check;
    };
    const Case cases[] = {
        {"4 sieves: 5 rows of 0.8 cm, the table down to 10.4", bandsOn({7, 10, 11, 17}), {}, {},
         [](const Ops &s) {
             // Four sieves and the pan make 5 rows: 6.4 + 5 × 0.8 = 10.4. The arguments of rect
             // are left, top, right and bottom.
             EXPECT_TRUE(s.rect(0.4f, 4.8f, 15.4f, 10.4f));
             EXPECT_EQ(s.topOf("19.0"), Ops::uy(6.4f));
             // Fourth row: 6.4 + 3 × 0.8 = 8.8. The pan's row follows at 9.6.
             EXPECT_EQ(s.topOf("75μ"), Ops::uy(8.8f));
             EXPECT_EQ(s.topOf("受皿"), Ops::uy(9.6f));
             EXPECT_EQ(s.topOf("v0"), Ops::uy(6.4f)); // the values in the row of their sieve
             // The right edges of the first and the last two value columns are checked, so a
             // column drawn in its neighbour's place is noticed.
             EXPECT_EQ(s.texts("v0")[0]->x(1), Ops::ux(3.3f));
             EXPECT_EQ(s.texts("v5")[0]->x(1), Ops::ux(12.3f));
             EXPECT_EQ(s.texts("v6")[0]->x(1), Ops::ux(13.7f));
             EXPECT_EQ(s.texts("0～100").size(), 4u);
         }},
        {"6 sieves: 7 rows of 0.6 cm", bandsOn({7, 8, 9, 10, 11, 17}), {}, {},
         [](const Ops &s) {
             // Six sieves and the pan: 6.4 + 7 × 0.6 = 10.6, with the pan's row starting at 10.0.
             EXPECT_TRUE(s.rect(0.4f, 4.8f, 15.4f, 10.6f));
             EXPECT_EQ(s.topOf("受皿"), Ops::uy(10.0f));
         }},
        {"9 sieves: 10 rows of 0.4 cm", bandsOn({7, 8, 9, 10, 11, 12, 13, 14, 15}), {}, {},
         [](const Ops &s) {
             // Nine sieves and the pan: 6.4 + 10 × 0.4 = 10.4. The 9.5 sieve is the third row,
             // from 6.4 + 2 × 0.4 = 7.2 to 7.6.
             EXPECT_TRUE(s.rect(0.4f, 4.8f, 15.4f, 10.4f));
             EXPECT_TRUE(s.centredIn("9.5", 7.2f, 7.6f));
             EXPECT_TRUE(s.centredIn("受皿", 10.0f, 10.4f));
         }},
        {"a pan band counts once and is not printed", bandsOn({7, 10, 17}, QStringLiteral("0_5")), {}, {},
         [](const Ops &s) {
             // Three sieves and one pan row: 6.4 + 4 × 0.8 = 9.6. If the pan's band were counted
             // as a further sieve, there would be 5 rows and the table would end at 10.4.
             EXPECT_TRUE(s.rect(0.4f, 4.8f, 15.4f, 9.6f));
             EXPECT_EQ(s.topOf("受皿"), Ops::uy(8.8f));
             EXPECT_FALSE(s.has("0～5"));
         }},
        {"pan: passing 0 blank, retained and cumulative as stored", bandsOn({7, 10, 17}), {},
         [](TlHuruiData &d) {
             // Columns 0 and 2 both hold "0", but only the retained mass in column 0 is to be
             // printed; the zero passing in column 2 stays blank.
             d.SikenData[0][18] = QStringLiteral("0");
             d.SikenData[1][18] = QStringLiteral("2000.0");
             d.SikenData[2][18] = QStringLiteral("0");
             d.SikenData[3][18] = QStringLiteral("2.5");
             d.SikenData[5][18] = QStringLiteral("0.3");
             d.SikenData[6][18] = QStringLiteral("0.0");
         },
         [](const Ops &s) {
             // Exactly one "0", in the pan's row (6.4 + 3 × 0.8 = 8.8), proves that one of the two
             // zeros was dropped and the other kept.
             EXPECT_EQ(s.texts("0").size(), 1u);
             EXPECT_EQ(s.topOf("0"), Ops::uy(8.8f));
             EXPECT_TRUE(s.has("2000.0") && s.has("2.5") && s.has("0.3"));
             EXPECT_FALSE(s.has("0.0"));
         }},
        {"KobrantNoSentaku unset: no number row, no strike-out, divider to 3.2", bandsOn({7}), {}, {},
         [](const Ops &s) {
             // The setting has three states, unset, True and False, and each gives another
             // picture. Unset must not be taken for False, which strikes the cell out.
             EXPECT_FALSE(s.has("試験No"));
             EXPECT_FALSE(s.anyTextContains("No "));
             // The strike-out is the slanting line from the cell's lower left to its upper right
             // corner.
             EXPECT_EQ(s.lines(0.4f, 3.8f, 7.9f, 3.2f), 0);
             EXPECT_EQ(s.lines(2.7f, 2.0f, 2.7f, 3.2f), 1);
         }},
        {"KobrantNoSentaku True: label and number", bandsOn({7}), {{"KobrantNoSentaku", "True"}}, {},
         [](const Ops &s) {
             EXPECT_EQ(s.topOf("試験No"), Ops::uy(3.2f));
             EXPECT_EQ(s.topOf("No 1"), Ops::uy(3.2f));
             // With the number row in use, the divider between labels and values runs on to 3.8,
             // the bottom of the block, where it otherwise stops at 3.2.
             EXPECT_EQ(s.lines(2.7f, 2.0f, 2.7f, 3.8f), 1);
         }},
        {"KobrantNoSentaku False: the number cell struck out", bandsOn({7}), {{"KobrantNoSentaku", "False"}}, {},
         [](const Ops &s) {
             EXPECT_FALSE(s.has("試験No"));
             EXPECT_EQ(s.lines(0.4f, 3.8f, 7.9f, 3.2f), 1);
         }},
        {"SeirekiHyouki unset: Western year, era year in brackets", bandsOn({7}), {}, {},
         [](const Ops &s) { EXPECT_EQ(s.topOf("2024年(令和6年)4月1日"), Ops::uy(2.6f)); }},
        {"SeirekiHyouki 0: era year", bandsOn({7}), {{"SeirekiHyouki", "0"}}, {},
         [](const Ops &s) { EXPECT_TRUE(s.has("令和6年4月1日")); }},
        {"SeirekiHyouki 1: Western year", bandsOn({7}), {{"SeirekiHyouki", "1"}}, {},
         [](const Ops &s) { EXPECT_TRUE(s.has("2024年4月1日")); }},
        {"date 0: no date", bandsOn({7}), {}, [](TlHuruiData &d) { d.fShikenbi = 0; },
         [](const Ops &s) { EXPECT_FALSE(s.anyTextContains("2024")); }},
        {"project row", bandsOn({7}), {{"hinkan_printkoujimei", "True"}}, {},
         [](const Ops &s) {
             // The project row takes 0.6 cm above the other rows: the block starts at 1.4 instead
             // of 2.0, and its bottom stays at 3.8.
             EXPECT_TRUE(s.rect(0.4f, 1.4f, 15.4f, 3.8f));
             EXPECT_EQ(s.topOf("工事名"), Ops::uy(1.4f));
             EXPECT_EQ(s.topOf("本線工事"), Ops::uy(1.4f));
         }},
        {"without the project row", bandsOn({7}), {}, {},
         [](const Ops &s) {
             // Leaving out the project row must not move the rows below it, so the sample's name
             // stays at 2.0 and the tester at 3.2.
             EXPECT_TRUE(s.rect(0.4f, 2.0f, 15.4f, 3.8f));
             EXPECT_FALSE(s.has("本線工事"));
             EXPECT_EQ(s.topOf("6号砕石(印)"), Ops::uy(2.0f));
             EXPECT_EQ(s.topOf("山田"), Ops::uy(3.2f));
         }},
        {"notes two to a column, four at most (the box holds no more)", bandsOn({7}), {},
         [](TlHuruiData &d) { d.bikou = QStringLiteral("一\t二\t三\t四\t五\t"); },
         [](const Ops &s) {
             // The first two notes stand one below the other, 0.4 cm apart; the third and fourth
             // go to the second column at x = 8.5, and the fifth is dropped.
             EXPECT_EQ(s.topOf("一"), Ops::uy(22.4f));
             EXPECT_EQ(s.topOf("二"), Ops::uy(22.8f));
             EXPECT_EQ(s.texts("四")[0]->x(0), Ops::ux(8.5f));
             EXPECT_FALSE(s.has("五"));
         }},
        {"fineness modulus in the last row, 6 pt or less", bandsOn({7, 10}), {{"hin_soryurituprn", "True"}},
         [](TlHuruiData &d) { d.Soryu = QStringLiteral("5.23"); },
         [](const Ops &s) {
             // Two sieves and the pan put the last row at 6.4 + 2 × 0.8 = 8.0.
             const auto t = s.texts("粗粒率=5.23%");
             // Stops this check when the text is missing, because t[0] is read next.
             ASSERT_EQ(t.size(), 1u);
             EXPECT_EQ(t[0]->y(0), Ops::uy(8.0f));
             EXPECT_LE(t[0]->font.size, 6.0);
         }},
        {"fineness modulus and the pan's average share the cell, one above the other", bandsOn({7, 10}),
         {{"hin_soryurituprn", "True"}},
         [](TlHuruiData &d) {
             d.Soryu = QStringLiteral("5.23");
             d.SikenData[6][18] = QStringLiteral("0.8");
         },
         [](const Ops &s) {
             // The last row runs from 8.0 to 8.8 and is halved at 8.4: the fineness modulus takes
             // the upper half, the pan's average the lower. With the modulus alone, as in the case
             // before, the text starts at the row's top as well.
             EXPECT_TRUE(s.centredIn("粗粒率=5.23%", 8.0f, 8.4f));
             EXPECT_TRUE(s.centredIn("0.8", 8.4f, 8.8f));
         }},
        {"an empty record: the frame and the chart's grid only", bandsOn({7, 10}), {},
         [](TlHuruiData &d) { d = TlHuruiData{}; },
         [](const Ops &s) {
             EXPECT_TRUE(s.has("フルイ分け試験結果報告書"));
             EXPECT_FALSE(s.has("No 0"));
             EXPECT_FALSE(s.has("v0"));
             // Each chart pass draws the grid again; the curve's pieces are missing.
             EXPECT_LT(s.curvePieces(), drawReport(bandsOn({7, 10}), record()).curvePieces());
         }},
    };
    // The cases share one test body, so settings and record are prepared afresh in each pass; the
    // trace names the case when a check fails.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Called by hand because the framework runs SetUp once per test, not once per case. It has
        // to come before the case's own settings are written, or it would clear them.
        SetUp();
        for (const auto &[name, value] : c.settings)
            WriteSettingString(QString::fromLatin1(name), QString::fromUtf8(value));
        TlHuruiData d = record();
        if (c.edit)
            c.edit(d);
        c.check(drawReport(c.bands, d));
    }
}

// Checks what does not depend on settings: title font, frame position, column heads, a drawn curve
// and the thin pen of the table's rectangles.
TEST_F(HuruiReportSheet, TheFrameIsDrawnInTheSheetFontWithTheChart)
{
    const Ops s = drawReport(bandsOn({7, 10, 17}), record());
    const auto title = s.texts("フルイ分け試験結果報告書");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0]->font.size, 20);
    EXPECT_EQ(title[0]->font.name, kHuruiSheetsFont);
    // With the origin at 0, 200 units stand for 2 cm, so a page unit is 0.1 mm. The check also
    // fixes the frame as the first thing drawn.
    EXPECT_EQ(s.ops.front().points[0], QPointF(200, 200)); // the frame 2 cm from the paper's corner
    EXPECT_TRUE(s.has("ふるい目の開き(mm)"));
    EXPECT_TRUE(s.has("通過質量") && s.has("百分率(％)"));
    EXPECT_GT(s.curvePieces(), 0);
    for (const PageOp &op : s.ops)
        if (op.kind == PageOp::Rectangle) {
            // One thicker rectangle anywhere on the page fails the test.
            EXPECT_EQ(op.pen.width, 1);
        }
}

// The twin on the page-recording control: the differences it is meant to have.
TEST_F(HuruiReportSheet, TheControlTwinDiffersWhereItShould)
{
    ControlReport control(bandsOn({7, 10, 17}), record());
    print::TPrevX &prev = control.prev;
    EXPECT_EQ(prev.MapMode(), print::pmmLo);
    EXPECT_PAGES_READ_RIGHT(prev.Document());
    // The flag true is given for pages recorded by the control; pages from the document target are
    // read without it.
    Ops s{prev.Document().pages.at(0).ops, true};
    // The document sheet does carry this heading, as the test above shows, so its absence here is
    // a wanted difference between the two.
    EXPECT_FALSE(s.has("ふるい目の開き(mm)"));
    EXPECT_TRUE(s.has("v0") && s.has("6号砕石(印)"));
    EXPECT_FALSE(s.has("通過質量\\\\百分率(％)")); // split into its two lines
    // Takes the first line on the page. This relies on the frame being drawn before the table's
    // rules, the order the document sheet keeps too.
    const PageOp *frame = nullptr; // the frame's first side
    for (const PageOp &op : s.ops)
        if (op.kind == PageOp::Line && !frame)
            frame = &op;
    // Ends the test before the null pointer is read if the page holds no line at all.
    ASSERT_NE(frame, nullptr);
    // Pen widths are compared through prev.PenWidth, so the expected values follow the control's
    // own conversion. The frame uses width 10, and at least one rule uses the thinner 3.
    EXPECT_EQ(frame->pen.width, prev.PenWidth(10));
    EXPECT_TRUE(std::any_of(s.ops.begin(), s.ops.end(), [&](const PageOp &op) {
        return op.kind == PageOp::Line && op.pen.width == prev.PenWidth(3);
    }));
}

// Averages and bands no sieve test should give, on the report sheet and its twin on the control: the chart's
// lines (its grid, sieve lines and curve) are recorded with the chart's plot, and the page check (which the
// documents pass when they end) finds none outside it.
TEST_F(HuruiReportSheet, ExtremeGradationsStayInsideTheChart)
{
    struct Case {
        const char *name;
        QString band;
        QString averages;
    };
    const Case cases[] = {
        {"passing 100 and 0", QStringLiteral("0_100"), QStringLiteral("100\t100\t0\t0\t")},
        {"passing above 100 and negative", QStringLiteral("90_100"), QStringLiteral("130\t-20\t100.5\t-0.5\t")},
        {"a band wider than the axis", QStringLiteral("-10_120"), QStringLiteral("100\t60\t20\t0\t")},
    };
    // The lines recorded with a plot, and the curve's pieces (the sheet's own rules are upright) recorded without.
    const auto chartLines = [](const std::vector<PageOp> &ops) {
        // Sorts the lines of a page into two counts. A line with a plot belongs to the chart. Of
        // those without one, only slanting lines count, since upright and level ones are the
        // sheet's own rules and a slanting one must be a stray piece of the curve.
        int withPlot = 0, without = 0;
        for (const PageOp &op : ops)
            if (op.kind == PageOp::Line) {
                if (!op.plot.isEmpty())
                    ++withPlot;
                else if (op.x(0) != op.x(1) && op.y(0) != op.y(1))
                    ++without;
            }
        return std::pair{withPlot, without};
    };
    for (const Case &c : cases) {
        QStringList bands(19, QString());
        // Four sieves, matching the four averages of each case. They include positions near both
        // ends of the table, so the curve spans most of the chart's width.
        for (int p : {1, 7, 10, 17})
            bands[p] = c.band;
        TlHuruiData d = record();
        d.RyudoHeikinti = c.averages;
        const Ops doc = drawReport(bands, d);
        const auto [docPlot, docWithout] = chartLines(doc.ops);
        // 11 lines for the grid and one for each of the 4 sieves make 15. Curve pieces come on
        // top, but their number is left open because clipping can change it.
        EXPECT_GE(docPlot, 11 + 4) << c.name; // the grid and the sieve lines at least
        EXPECT_EQ(docWithout, 0) << c.name;

        // Repeats the same two counts on the control's page, since the twin records its lines
        // through another surface and must hand the plot on as well.
        const ControlReport control(bands, d);
        EXPECT_PAGES_READ_RIGHT(control.prev.Document());
        const auto [ctlPlot, ctlWithout] = chartLines(control.prev.Document().pages.at(0).ops);
        EXPECT_GE(ctlPlot, 11 + 4) << c.name;
        EXPECT_EQ(ctlWithout, 0) << c.name;
    }
}

// Checks how the print settings become the sheet's origin. With position 0 the shift boxes Edit1
// and Edit2 count, with position 1 the margin boxes Edit5 and Edit6.
TEST(TestSheetOriginTest, OffsetAndMarginPrint)
{
    print::Tfprinterset settings;
    settings.SetPrintPosition(0);
    settings.Edit1->setText(QStringLiteral("10"));
    settings.Edit2->setText(QStringLiteral("5"));
    QPointF o = TestSheetOrigin(settings);
    // The origin is a tenth of the entry with its sign turned: 10 gives -1.0 and 5 gives -0.5. A
    // negative origin moves the sheet to the right and down.
    EXPECT_NEAR(o.x(), -1.0, 1e-6);
    EXPECT_NEAR(o.y(), -0.5, 1e-6);
    settings.SetPrintPosition(1);
    settings.Edit5->setText(QStringLiteral("20"));
    settings.Edit6->setText(QStringLiteral("0"));
    o = TestSheetOrigin(settings);
    EXPECT_NEAR(o.x(), -3.6, 1e-5);
    EXPECT_NEAR(o.y(), -3.0, 1e-5); // a margin of 0 centres the sheet like any other
}

// --- the print runs of the sieve-test window ---------------------------------------------------------------------------

class HuruiPrintRun : public hurui_test::HuruiTest {
protected:
    // Opens the sieve-test window on a database with five stored tests and shows one of them. The
    // settings turn on the number row, the Western year and the project row, which the tests then
    // look for.
    void SetUp() override
    {
        HuruiTest::SetUp();
        WriteSettingString(QStringLiteral("KobrantNoSentaku"), QStringLiteral("True"));
        WriteSettingString(QStringLiteral("SeirekiHyouki"), QStringLiteral("1"));
        WriteSettingString(QStringLiteral("hinkan_printkoujimei"), QStringLiteral("True"));
        w = std::make_unique<TfNewHuruiwakesiken>();
        w->show();
        THurui &h = w->Record();
        // Stored out of order on purpose: pages in the order 11, 12, 21 can then only come from
        // sorting. For this sample the marks read as day and number, so 12 is the first day's test
        // No. 2. The K2 row has the same sample and date as a K1 row and shows whether projects
        // are kept apart.
        store(h, "K1", "6号砕石", day(2024, 4, 8), 1, "21");
        store(h, "K1", "6号砕石", day(2024, 4, 1), 2, "12");
        store(h, "K1", "6号砕石", day(2024, 4, 1), 1, "11");
        store(h, "K1", "5号砕石", day(2024, 5, 1), 1, "51");
        store(h, "K2", "6号砕石", day(2024, 4, 1), 1, "99");
        // Done after storing, because the store calls work on the window's own record.
        showKey("6号砕石", "2024/04/01", "1");
    }
    // The window goes first and the base fixture second, the reverse of SetUp.
    void TearDown() override
    {
        w.reset();
        HuruiTest::TearDown();
    }
    // Fills in the key of a test as if typed, without loading anything. Sample names need UTF-8;
    // date and number are plain ASCII.
    void showKey(const char *sample, const char *date, const char *number)
    {
        w->Edit2->setText(QStringLiteral("K1"));
        w->ComboBox1->setEditText(QStringLiteral("本線工事"));
        w->ComboBox2->setEditText(QString::fromUtf8(sample));
        w->ComboBox3->setEditText(QString::fromLatin1(date));
        w->ComboBox6->setEditText(QString::fromLatin1(number));
        w->ComboBox5->setEditText(kSpec);
    }
    // The mark (No.1 retained on 19.0) of each page of the job.
    static QStringList marks(const FakePrinters::Job &job)
    {
        // Returns one entry per page, in page order. A page with none of the five marks gives an
        // empty entry, so the list's length is still the number of pages.
        QStringList found;
        for (const platform::Page &page : job.document.pages) {
            QString mark;
            for (const PageOp &op : page.ops)
                if ((op.kind == PageOp::TextRect || op.kind == PageOp::Text) &&
                    QStringList{"11", "12", "21", "51", "99"}.contains(op.text))
                    mark = op.text;
            found << mark;
        }
        return found;
    }

    std::unique_ptr<TfNewHuruiwakesiken> w;
};

TEST_F(HuruiPrintRun, TheChoiceSelectsAndOrdersThePages)
{
    struct Case {
        // The choice of the print dialog: 0 prints the test shown, 1 all tests of the shown
        // sample, 2 all tests of the project.
        int N;
        const char *sample;
        QStringList marks;
    };
    const Case cases[] = {
        {0, "6号砕石", {"11"}},
        {1, "6号砕石", {"11", "12", "21"}}, // by day, then number
        {2, "6号砕石", {"51", "11", "12", "21"}}, // by sample, day and number; the other project's test left out
        {0, "7号砕石", {""}},                // not stored: one sheet without values
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.N);
        // A new set of fake printers for each case, so the count of jobs starts at 0 and jobs[0]
        // is this case's job.
        FakePrinters printers;
        // The shown date is 2024/04/01 in all cases; with choices 1 and 2 it must not limit the
        // pages, and the test of 2024/04/08 is still expected.
        showKey(c.sample, "2024/04/01", "1");
        w->MakePrevPL(1, c.N, QString());
        ASSERT_EQ(printers.jobs.size(), 1u);
        const FakePrinters::Job &job = printers.jobs[0];
        EXPECT_EQ(job.title, QStringLiteral("フルイ分け試験"));
        EXPECT_EQ(marks(job), c.marks);
        for (const platform::Page &page : job.document.pages)
            EXPECT_TRUE(Ops{page.ops}.has("フルイ分け試験結果報告書"));
        if (c.marks.first().isEmpty()) {
            EXPECT_FALSE(Ops{job.document.pages[0].ops}.has("No 1"));
        } else {
            const Ops first{job.document.pages[0].ops};
            EXPECT_TRUE(first.has("本線工事")); // the project name of the row's code
            EXPECT_TRUE(first.has("No 1"));
        }
    }
}

TEST_F(HuruiPrintRun, PrintButtonPreviewsWritesPdfAndPrintsThroughThePrintSettings)
{
    FakePrinters printers;
    const QString pdf = testenv::makeFolder(QStringLiteral("out")) + QStringLiteral("/hurui.pdf");
    // The answers are used up in the order in which the dialogs open: choice, print settings,
    // preview, and print settings again after the preview closes. A changed order of dialogs
    // breaks the script.
    ScriptedResponder r;
    sheet_test::ScriptChoice(r, 1);
    sheet_test::ScriptSettings(r, "Button1"); // プレビュー
    ScriptPreviewToPdf(r, pdf);
    sheet_test::ScriptSettings(r, "Button2"); // 印 刷: prints and ends
    w->BitBtn4->click();
    EXPECT_TRUE(r.allAnswered());
    // One job only: the preview and its PDF must not reach the printer, just the final print does.
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(marks(printers.jobs[0]), (QStringList{"11", "12", "21"}));
    // Three pages, one for each test of the sample, as choice 1 asks for.
    sheet_test::ExpectA4Pdf(pdf, 3, {"フルイ分け試験結果報告書", "本線工事", "6号砕石(印)", "2024年4月8日", "受皿"});
}

TEST_F(HuruiPrintRun, AFailingDatabasePrintsNothing)
{
    sheet_test::ExpectAFailingDatabasePrintsNothing(w->BitBtn4);
}

// Runs the twins directly, without the dialogs that the buttons would open first. The report twin
// has to give the same pages in the same order as the document run with choice 1.
TEST_F(HuruiPrintRun, TheControlTwinRunsPrintTheSamePages)
{
    FakePrinters printers;
    w->MakePrev(1, 1, QString());
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0].title, QStringLiteral("フルイ分け試験"));
    EXPECT_EQ(marks(printers.jobs[0]), (QStringList{"11", "12", "21"}));

    // The test list is normally filled and ticked in its own window. That window is not opened
    // here, so its lines, written as date:number, are put in and ticked by hand before MakePrev2
    // reads them.
    w->SelectData()->CheckListBox1->addItems({"2024/04/01:1", "2024/04/01:2"});
    for (int i = 0; i < 2; ++i) {
        QListWidgetItem *item = w->SelectData()->CheckListBox1->item(i);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    w->MakePrev2(1, QString());
    ASSERT_EQ(printers.jobs.size(), 2u);
    EXPECT_EQ(printers.jobs[1].title, QStringLiteral("材料のフルイ分け試験一覧表"));
    const Ops s{printers.jobs[1].document.pages.at(0).ops, true};
    EXPECT_TRUE(s.has("材料のフルイ分け試験一覧表"));
    EXPECT_GT(s.curvePieces(), 0);
}

// --- the list sheet ----------------------------------------------------------------------------------------------------

class HuruiListSheet : public HuruiPrintRun {
protected:
    // Replaces the test list by the sample's three stored tests and ticks those named in lines.
    // Clearing first lets a test call it repeatedly; names that are not in the list are ignored.
    void tick(const QStringList &lines)
    {
        QListWidget *list = w->SelectData()->CheckListBox1;
        list->clear();
        list->addItems({"2024/04/01:1", "2024/04/01:2", "2024/04/08:1"});
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem *item = list->item(i);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(lines.contains(item->text()) ? Qt::Checked : Qt::Unchecked);
        }
    }
    // Prints the list sheet for the given tests and returns its single page. The printers live
    // only for this call, so each call sees just its own job.
    Ops sheet(const QStringList &lines)
    {
        tick(lines);
        FakePrinters printers;
        w->MakePrev2PL(1, QString());
        EXPECT_EQ(printers.jobs.size(), 1u);
        // EXPECT_EQ does not stop the function, and ASSERT cannot be used where a value is
        // returned; this check keeps jobs[0] from being read on an empty list.
        if (printers.jobs.empty())
            return {};
        EXPECT_EQ(printers.jobs[0].document.pages.size(), 1u);
        return Ops{printers.jobs[0].document.pages.at(0).ops};
    }
};

TEST_F(HuruiListSheet, OneCurvePerTickedTestAndTheNotesInTheirBox)
{
    w->ComboBox4->setEditText(QStringLiteral("山田"));
    w->Edit1->setText(QStringLiteral("6号砕石(印)"));
    const Ops none = sheet({});
    EXPECT_TRUE(none.has("材料のフルイ分け試験一覧表"));
    EXPECT_EQ(none.topOf("6号砕石(印)"), Ops::uy(2.6f));
    EXPECT_EQ(none.topOf("山田"), Ops::uy(2.6f));
    EXPECT_TRUE(none.rect(16.6f, 6.0f, 22.6f, 13.5f));
    // With no test ticked nothing may count as a curve, so the pieces counted below come from the
    // tests alone.
    EXPECT_EQ(none.curvePieces(), 0); // the band only
    for (const PageOp &op : none.ops) // no notes file: the box holds its label only
        if (op.kind == PageOp::TextRect && op.y(0) >= Ops::uy(7.0f) && op.x(0) >= Ops::ux(16.8f))
            ADD_FAILURE() << op.text.toStdString();

    const int one = sheet({"2024/04/01:1"}).curvePieces();
    // Needed for the next check: with one = 0, the comparison with 2 * one would also hold if no
    // curve were drawn at all.
    EXPECT_GT(one, 0);
    EXPECT_EQ(sheet({"2024/04/01:1", "2024/04/01:2"}).curvePieces(), 2 * one); // two tests of one day

    QStringList notes;
    for (int i = 1; i <= 20; ++i)
        notes << QStringLiteral("記事%1").arg(i);
    // Notes are kept by project and sample name, so both must match what the window shows for the
    // next sheet to pick them up.
    ASSERT_TRUE(WriteHuruiKiji(QStringLiteral("本線工事"), QStringLiteral("6号砕石"), notes));
    const Ops noted = sheet({});
    EXPECT_EQ(noted.topOf("記事1"), Ops::uy(7.0f));
    // Lines are 0.4 cm apart: 7.0 + 15 × 0.4 = 13.0 for the sixteenth. A seventeenth would start
    // at 13.4 and cross the box's bottom at 13.5.
    EXPECT_EQ(noted.topOf("記事16"), Ops::uy(13.0f));
    EXPECT_FALSE(noted.has("記事17")); // beyond the box: left out, never over its frame
}

TEST_F(HuruiListSheet, ListPrintSavesAsksForTheTestsAndPrints)
{
    FakePrinters printers;
    ScriptedResponder r;
    r.answer(platform::mrYes);       // 現在のデータを保存してよろしいですか？
    r.answer(platform::mrYes);       // データを上書き保存しますか？
    r.window(QStringLiteral("TfSelectData"), [](QWidget *window) {
        auto *d = static_cast<TfSelectData *>(window);
        // The window opens with all tests of the shown sample ticked, by date and then number. The
        // other sample and the other project do not appear.
        EXPECT_EQ(d->CheckedLines(), (QStringList{"2024/04/01:1", "2024/04/01:2", "2024/04/08:1"}));
        return platform::mrOk;
    });
    sheet_test::ScriptSettings(r, "Button2");
    w->BitBtn5->click();
    EXPECT_TRUE(r.allAnswered());
    // Must hold before first() is called, which may not be used on an empty list.
    ASSERT_GE(r.texts().size(), 1);
    EXPECT_EQ(r.texts().first(), QStringLiteral("現在のデータを保存してよろしいですか？"));
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0].title, QStringLiteral("材料のフルイ分け試験一覧表"));
    EXPECT_GT(Ops{printers.jobs[0].document.pages.at(0).ops}.curvePieces(), 0);
}

// A test that is not stored (replacing the stored one declined) is not printed as if it were: the user is told,
// and neither the test list nor a print follows.
TEST_F(HuruiListSheet, ListPrintOfATestNotStoredSaysSoAndPrintsNothing)
{
    FakePrinters printers;
    ScriptedResponder r;
    r.answer(platform::mrYes); // 現在のデータを保存してよろしいですか？
    r.answer(platform::mrNo);  // データを上書き保存しますか？
    // Closes the notice that the list print was stopped. No answer is scripted for the test list
    // or the print settings, as neither may open.
    r.answer(platform::mrOk);
    w->BitBtn5->click();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(r.texts(), (QStringList{QStringLiteral("現在のデータを保存してよろしいですか？"),
                                      QStringLiteral("データを上書き保存しますか？"),
                                      QStringLiteral("データを保存していないため、一覧表の印刷を中止しました。")}));
    EXPECT_TRUE(printers.jobs.empty());
}

// The shift boxes take what keeps the report and the list on the paper, in every run that prints them: the document
// runs shift both by the portrait boxes (2 cm from the corner at 0), the twin runs place them by the portrait
// margins (余白印刷) or the landscape shifts (オフセット印刷). The report's 15.8 × 23.7 cm frame binds the portrait
// boxes (the list leaves more room on its landscape page), either sheet's left and top edge the least.
TEST_F(HuruiListSheet, TheShiftBoxesTakeWhatKeepsTheSheetsOnThePaper)
{
    // Ticked beforehand because MakePrev2PL and MakePrev2 take their tests from this list.
    tick({"2024/04/01:1", "2024/04/01:2"});
    print::Tfprinterset &settings = w->PrinterSet();
    sheet_test::ExpectBoxesKeepTheSheetsOnThePaper(
        settings,
        {{"Edit5", "縦印刷（右へ）", "hin_YohakuX2", -19, 31},
         {"Edit6", "縦印刷（下へ）", "hin_YohakuY2", -19, 39},
         {"Edit1", "横印刷（右へ）", "hin_YokoYohakuX2", 1, 51},
         {"Edit2", "横印刷（下へ）", "hin_YokoYohakuY2", 1, 59}},
        [&] {
            // Runs all four prints with the margins, then the two twins again with the offsets.
            // The document runs are not repeated, since they use the portrait boxes whatever the
            // position is.
            settings.SetPrintPosition(1);
            w->MakePrevPL(1, 2, QString());
            w->MakePrev2PL(1, QString());
            w->MakePrev(1, 2, QString());
            w->MakePrev2(1, QString());
            settings.SetPrintPosition(0);
            w->MakePrev(1, 2, QString());
            w->MakePrev2(1, QString());
        });
}

} // namespace
