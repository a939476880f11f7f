/*
 * Draws the printed sheet of the density test into recorded page operations and checks their
 * positions, texts, pens and fonts, then runs the printing of the whole window against fake
 * printers. MitudoKyusuiForm followed by MitudoKyusuiData draws a sheet on a surface, which is
 * either the document or the page-recording control. Positions are given in centimetres and turned
 * into page units by Ops::ux and Ops::uy. The page origin lives in the globals print::CmOriginX
 * and CmOriginY and the options in the settings store, so both are put into a known state before
 * drawing.
 */
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>

#include "MitudoKyusuiTestSupport.h"
#include "SheetOps.h"
#include "SheetPrintScript.h"
#include "SheetRoomCheck.h"
#include "core/windows/DropDownComboBox.h"
#include "core/SettingsStore.h"
#include "labtests/MitudoKyusuiSheets.h"
#include "labtests/TestSheetPage.h"
#include "labtests/TfKotuzaiMitudoKyusui.h"
#include "labtests/TfTestPickLists.h"
#include "platform/print/TplPrev.h"
#include "print/draw/CvDraw.h"
#include "print/preview/TPrevX.h"
#include "print/preview/TfInjisentaku.h"
#include "print/preview/Tfprinterset.h"
#include "support/FakePrinters.h"
#include "support/PdfPreview.h"
#include "support/PageCheck.h"

using platform::PageOp;
using sheet_test::Ops;

namespace {

// The letters and the space are full-width, and the name has to match exactly: it is also the font
// a print run uses when hin_prnfont2 is empty.
const QString kMitudoKyusuiSheetsFont = QStringLiteral("ＭＳ　ゴシック");

// Dates count days from 30 December 1899.
platform::TDateTime april1() { return 45383; } // 2024-04-01

// A test of the kind with a mark in every value cell: "m<j>-<i>".
TMitudoKyusui mitudoKyusuiSheetsRecord(const char *kind)
{
    // "m0-0" is measurement 1, value ①. The loop stops at 17 values, so the eighteenth of kind 2
    // stays empty. The marks are not numbers, so a mass cell prints 0.0 instead of its mark. The
    // flask volume is filled for every kind, which lets the coarse sheet show that it leaves it
    // out.
    TMitudoKyusui d{};
    d.Koujimei = QStringLiteral("本線工事");
    d.fZairyoName = QStringLiteral("6号砕石");
    d.PrintName = QStringLiteral("6号砕石(印)");
    d.Sanchi = QStringLiteral("岩手県");
    d.Sikensya = QStringLiteral("山田");
    d.Furasuko = QStringLiteral("500");
    d.Kotuzai = QString::fromLatin1(kind);
    d.fShikenbi = april1();
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 17; ++i)
            d.SikenData[j][i] = QStringLiteral("m%1-%2").arg(j).arg(i);
    return d;
}

Ops drawSheet(const TMitudoKyusui &d)
{
    platform::TplPrev pl;
    // Margins and origin are zeroed so that a position on the sheet is the same position on the
    // page. The origin is global, and an earlier print run may have moved it. The operations are
    // taken while the page is still current, before EndDoc.
    pl.SetMargins(0, 0);
    pl.BeginDoc();
    print::CmOriginX = print::CmOriginY = 0;
    print::DocumentSurface S(pl);
    MitudoKyusuiForm(S, kMitudoKyusuiSheetsFont, d.Kotuzai.str());
    MitudoKyusuiData(S, kMitudoKyusuiSheetsFont, d);
    Ops o{pl.CurrentPage()->ops};
    pl.EndDoc();
    EXPECT_PAGES_READ_RIGHT(pl.Document());
    return o;
}

class DensitySheet : public ::testing::Test {
protected:
    // An empty text stands for an option that is not set, so no test depends on what another one
    // wrote.
    void SetUp() override
    {
        for (const char *name : {"hinkan_printkoujimei", "MitudoKyusui_Hijyukyusui", "SeirekiHyouki"})
            WriteSettingString(QString::fromLatin1(name), QString());
    }
};

} // namespace

TEST_F(DensitySheet, EachKindHasItsLayout)
{
    // The heading row ends at 5.4 cm and each row below is 0.8 cm high, which gives the bottom
    // edge: 5.4 + 17 × 0.8 = 19.0, and 5.4 + 18 × 0.8 = 19.8 for the second fine method.
    struct Case {
        const char *kind;
        const char *hijyukyusui;
        const char *title;
        float bottom;      // of the measurement box
        const char *last;  // the last row's number
        bool flask;        // the flask-volume row
    };
    // The option that puts 比重 in place of 密度 reaches the coarse title only. The cases of kinds 1
    // and 2 switch it on to show that their title stays.
    const Case cases[] = {
        {"0", "", "粗骨材の密度及び吸水率試験", 19.0f, "⑬", false},
        {"0", "True", "粗骨材の比重及び吸水率試験", 19.0f, "⑬", false},
        {"1", "True", "細骨材の密度及び吸水率試験", 19.0f, "⑬", true},
        {"2", "True", "細骨材の密度及び吸水率試験", 19.8f, "⑭", true},
        {"x", "", "粗骨材の密度及び吸水率試験", 19.0f, "⑬", false}, // no number: coarse
        {"5", "", "細骨材の密度及び吸水率試験", 19.8f, "⑭", true},  // any other kind: the second method
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.kind) + c.hijyukyusui);
        // Run again for each case, so that none inherits the option of the one before.
        SetUp();
        WriteSettingString(QStringLiteral("MitudoKyusui_Hijyukyusui"), QString::fromLatin1(c.hijyukyusui));
        const Ops s = drawSheet(mitudoKyusuiSheetsRecord(c.kind));
        EXPECT_TRUE(s.has(QString::fromUtf8(c.title)));
        EXPECT_TRUE(s.rect(0.4f, 4.8f, 15.4f, c.bottom));
        EXPECT_TRUE(s.rect(0.4f, 20.4f, 15.4f, 23.0f)); // the notes box stays
        EXPECT_EQ(s.lines(13.4f, 4.8f, 13.4f, c.bottom), 1);
        const bool rows18 = c.bottom > 19.5f;
        // The last numbered row is followed by its average, so its top lies two rows above the
        // bottom edge: 19.0 − 1.6 = 17.4 or 19.8 − 1.6 = 18.2.
        EXPECT_EQ(s.topOf(QString::fromUtf8(c.last)), Ops::uy(rows18 ? 18.2f : 17.4f));
        EXPECT_EQ(s.texts("平均値").size(), 4u);
        EXPECT_EQ(s.has("フラスコの容積Ａ"), c.flask);
        EXPECT_EQ(s.has("500 cc"), c.flask); // a coarse mitudoKyusuiSheetsRecord's stored flask volume is not printed
        // On a coarse sheet the band of the flask row, 3.2 to 3.8 cm, is struck through by a
        // slanting line, and the divider at 2.7 cm stops above that band.
        EXPECT_EQ(s.lines(0.4f, 3.8f, 7.9f, 3.2f), c.flask ? 0 : 1);
        EXPECT_EQ(s.lines(2.7f, 2.0f, 2.7f, c.flask ? 3.8f : 3.2f), 1);
        // The last row: its thin line and the thick line over it; the box closes it.
        EXPECT_EQ(s.lines(0.4f, c.bottom - 0.8f, 15.4f, c.bottom - 0.8f), 2);
        EXPECT_EQ(s.lines(0.4f, c.bottom, 15.4f, c.bottom), 0);
    }
}

TEST_F(DensitySheet, RowsUnitsAndFormulas)
{
    const Ops coarse = drawSheet(mitudoKyusuiSheetsRecord("0"));
    // Row 9 表乾密度: number, name and the density unit with its raised 3.
    EXPECT_EQ(coarse.topOf("⑨"), Ops::uy(11.8f));
    EXPECT_TRUE(coarse.centredIn("表乾密度", 11.8f, 12.6f));
    const auto gcm = coarse.texts("(g/㎝");
    ASSERT_EQ(gcm.size(), 4u); // ⑦ ⑨ ⑪ ⑫
    const auto three = coarse.texts("3");
    ASSERT_EQ(three.size(), 4u);
    EXPECT_EQ(three[0]->font.size, 5);
    EXPECT_LT(three[0]->y(0), gcm[0]->y(0)); // raised by 0.1 cm
    // The masses are ① to ⑤, ⑧ and ⑩.
    EXPECT_EQ(coarse.texts("(ｇ)").size(), 7u);
    EXPECT_TRUE(coarse.centredIn("(℃)", 9.4f, 10.2f));
    // The formulas: fraction parts and their bars.
    EXPECT_EQ(coarse.texts("③－⑧").size(), 2u);
    EXPECT_EQ(coarse.texts("×⑦").size(), 3u);
    // The bar lies half a row below the top of row 9: 11.8 + 0.4 = 12.2.
    EXPECT_EQ(coarse.lines(5.6f, 12.2f, 6.6f, 12.2f), 1);
    EXPECT_LE(coarse.texts("(③-⑩)×100")[0]->font.size, 9.0);
    EXPECT_EQ(coarse.lines(5.5f, 5.4f, 5.5f, 12.6f), 1); // the divider beside the rows that are not averages
    EXPECT_EQ(coarse.lines(0.4f, 18.2f, 15.4f, 18.2f), 2); // thin row line and thick line

    const Ops fine2 = drawSheet(mitudoKyusuiSheetsRecord("2"));
    EXPECT_TRUE(fine2.has("(A-⑤-⑫)"));
    // Row 15 starts at 16.6 cm, so the bar over the divisor A-⑤-⑫ lies at 17.0.
    EXPECT_EQ(fine2.lines(5.7f, 17.0f, 6.6f, 17.0f), 1);
    ASSERT_EQ(fine2.texts("×100").size(), 1u);
    EXPECT_EQ(fine2.topOf("×100"), Ops::uy(18.2f));
    EXPECT_EQ(fine2.texts("×100")[0]->x(0), Ops::ux(6.3f));
    // Row 17 stands between the average rows 16 and 18, so its divider is a single row long.
    EXPECT_EQ(fine2.lines(5.5f, 18.2f, 5.5f, 19.0f), 1);
}

TEST_F(DensitySheet, ValuesAsTheRecordStoresThem)
{
    // Masses are cut to one decimal and not rounded: 123.45 gives 123.4, and −3.27 gives −3.2.
    // −0.04 becomes 0.0 without a minus sign. Which values are masses depends on the kind: index
    // 10 is the dry mass in kind 2 but a density in kind 1, and a density is printed as stored.
    struct Case {
        const char *name;
        const char *kind;
        int j, i;
        const char *stored;
        const char *printed; // nullptr: nothing
    };
    const Case cases[] = {
        {"mass cut to one decimal", "0", 0, 0, "123.45", "123.4"},
        {"negative mass cut towards zero", "0", 1, 2, "-3.27", "-3.2"},
        {"a mass that is no number", "0", 0, 4, "abc", "0.0"},
        {"small negative mass", "0", 0, 3, "-0.04", "0.0"},
        {"coarse: ⑧ the mass in water", "0", 0, 7, "312.06", "312.0"},
        {"coarse: ⑦ the water density as stored", "0", 0, 6, "0.99820", "0.99820"},
        {"fine 1: ⑪ water content is a mass", "1", 0, 12, "7.19", "7.1"},
        {"fine 1: ⑩ a density as stored", "1", 1, 10, "2.6448", "2.6448"},
        {"fine 2: ⑩ dry mass", "2", 0, 10, "495.55", "495.5"},
        {"fine 2: ⑫ water content as stored", "2", 0, 13, "4.45", "4.45"},
        {"an average as stored", "0", 1, 9, "2.650", "2.650"},
        {"an empty mass prints nothing", "0", 0, 1, "", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TMitudoKyusui d = mitudoKyusuiSheetsRecord(c.kind);
        d.SikenData[c.j][c.i] = QString::fromUtf8(c.stored);
        const Ops s = drawSheet(d);
        // The cell of measurement j, value i: row i + 1, its right edge 0.1 cm inside column j + 1.
        std::vector<const PageOp *> cell;
        // The cell is looked for by position, because its text could also stand in other cells.
        // For j = 1 and i = 2 the right edge is at 11.3 cm and the top at 7.0 cm.
        for (const PageOp &op : s.ops)
            if (op.kind == PageOp::TextRect && op.x(1) == Ops::ux(float(9.3 + 2 * c.j)) &&
                op.y(0) == Ops::uy(float(5.4 + 0.8 * c.i)))
                cell.push_back(&op);
        // An empty mass must leave no operation in its cell, neither an empty text nor 0.0.
        if (!c.printed) {
            EXPECT_TRUE(cell.empty());
            continue;
        }
        ASSERT_EQ(cell.size(), 1u);
        EXPECT_EQ(cell[0]->text, QString::fromUtf8(c.printed));
    }
}

TEST_F(DensitySheet, HeaderAndNotes)
{
    // The settings are written before drawing, edit changes the record and may be left empty, and
    // check looks at the finished sheet.
    struct Case {
        const char *name;
        std::vector<std::pair<const char *, const char *>> settings;
        std::function<void(TMitudoKyusui &)> edit;
        std::function<void(const Ops &)> check;
    };
    const Case cases[] = {
        {"without the project row", {}, {},
         [](const Ops &s) {
             // The header rows are 0.6 cm high: sample at 2.0, test date at 2.6 and flask volume
             // at 3.2. When the project row is switched on it is added above them at 1.4, and the
             // bottom edge stays at 3.8.
             EXPECT_TRUE(s.rect(0.4f, 2.0f, 15.4f, 3.8f));
             EXPECT_FALSE(s.has("工事名") || s.has("本線工事"));
             EXPECT_EQ(s.topOf("6号砕石(印)"), Ops::uy(2.0f));
             EXPECT_EQ(s.topOf("2024年(令和6年)4月1日"), Ops::uy(2.6f)); // SeirekiHyouki unset
             EXPECT_EQ(s.topOf("500 cc"), Ops::uy(3.2f));
         }},
        {"project row", {{"hinkan_printkoujimei", "True"}}, {},
         [](const Ops &s) {
             EXPECT_TRUE(s.rect(0.4f, 1.4f, 15.4f, 3.8f));
             EXPECT_EQ(s.topOf("本線工事"), Ops::uy(1.4f));
             EXPECT_EQ(s.lines(2.7f, 1.4f, 2.7f, 3.8f), 1);
         }},
        {"era date", {{"SeirekiHyouki", "0"}}, {}, [](const Ops &s) { EXPECT_TRUE(s.has("令和6年4月1日")); }},
        {"date 0", {}, [](TMitudoKyusui &d) { d.fShikenbi = 0; },
         [](const Ops &s) { EXPECT_FALSE(s.anyTextContains("2024")); }},
        {"empty flask volume", {}, [](TMitudoKyusui &d) { d.Furasuko = QString(); },
         [](const Ops &s) { EXPECT_FALSE(s.anyTextContains("cc")); }},
        {"two notes lines", {}, [](TMitudoKyusui &d) { d.bikou = QStringLiteral("一\t二\t残り"); },
         [](const Ops &s) {
             // A tab ends a notes line, and text after the last tab is not printed. The lines
             // follow each other every 0.4 cm from 21.0.
             EXPECT_EQ(s.topOf("一"), Ops::uy(21.0f));
             EXPECT_EQ(s.topOf("二"), Ops::uy(21.4f));
             EXPECT_FALSE(s.has("残り"));
         }},
        {"notes without a tab", {}, [](TMitudoKyusui &d) { d.bikou = QStringLiteral("一"); },
         [](const Ops &s) { EXPECT_FALSE(s.has("一")); }},
        {"notes beyond the box are left out, long ones stay inside it", {},
         [](TMitudoKyusui &d) { d.bikou = QStringLiteral("1\t2\t3\t4\t") + QString(60, QChar(0x3042)) + "\t6\t"; },
         [](const Ops &s) {
             // The fifth line runs from 21.0 + 4 × 0.4 = 22.6 to the edge of the box at 23.0, so a
             // sixth has no room. Its 60 characters must end by 15.3 cm, 0.1 inside the right
             // edge.
             const auto longLine = s.texts(QString(60, QChar(0x3042)));
             ASSERT_EQ(longLine.size(), 1u);
             EXPECT_LE(longLine[0]->x(1), Ops::ux(15.3f));
             EXPECT_FALSE(s.has("6"));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        for (const auto &[name, value] : c.settings)
            WriteSettingString(QString::fromLatin1(name), QString::fromUtf8(value));
        // Kind 1 is used because its sheet has the flask row that some of the cases look at.
        TMitudoKyusui d = mitudoKyusuiSheetsRecord("1");
        if (c.edit)
            c.edit(d);
        c.check(drawSheet(d));
    }
}

TEST_F(DensitySheet, TheFrameIsDrawnInTheSheetFontWithItsPens)
{
    const Ops s = drawSheet(mitudoKyusuiSheetsRecord("0"));
    const auto title = s.texts("粗骨材の密度及び吸水率試験");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_LE(title[0]->font.size, 20);
    EXPECT_EQ(title[0]->font.name, kMitudoKyusuiSheetsFont);
    ASSERT_FALSE(s.ops.empty());
    // The frame is the first operation of a sheet; the origin test of the print run finds its
    // corner by relying on that.
    EXPECT_EQ(s.ops.front().kind, PageOp::Rectangle);
    EXPECT_EQ(s.ops.front().pen.width, 3);
    EXPECT_EQ(s.ops.back().font.size, 10);
    for (const PageOp &op : s.ops)
        if (op.kind == PageOp::Line && op.y(0) == Ops::uy(12.2f) && op.x(0) == Ops::ux(5.6f)) {
            EXPECT_EQ(op.pen.width, 1); // a fraction bar
        }
}

// The twin on the page-recording control: the differences it is meant to have.
TEST_F(DensitySheet, TheControlTwinDiffersWhereItShould)
{
    // The fake printers stand ready before CvInitFromPrinter is called, so no real one is
    // involved. The document has to be begun before the surface is drawn on.
    FakePrinters printers;
    print::TPrevX prev;
    print::CmOriginX = print::CmOriginY = 0;
    print::CvInitFromPrinter();
    prev.BeginDoc();
    print::PrevXSurface S = TestSheetControlSurface(prev);
    TMitudoKyusui d = mitudoKyusuiSheetsRecord("2");
    // The document surface would cut this mass to 123.4, so the full text further down tells the
    // two apart.
    d.SikenData[0][0] = QStringLiteral("123.45");
    d.bikou = QStringLiteral("一\t");
    MitudoKyusuiForm(S, kMitudoKyusuiSheetsFont, d.Kotuzai.str());
    MitudoKyusuiData(S, kMitudoKyusuiSheetsFont, d);
    // The second page gets the coarse form without values, since only its formulas are checked.
    S.newPage();
    TMitudoKyusui coarse = mitudoKyusuiSheetsRecord("0");
    MitudoKyusuiForm(S, kMitudoKyusuiSheetsFont, coarse.Kotuzai.str());
    prev.EndDoc();
    EXPECT_EQ(prev.MapMode(), print::pmmLo);
    EXPECT_PAGES_READ_RIGHT(prev.Document());

    const Ops fine{prev.Document().pages.at(0).ops, true};
    EXPECT_TRUE(fine.has("細骨材の密度及び吸水率試験"));
    EXPECT_FALSE(fine.has("⑭")); // kind 2 takes the first fine layout there
    EXPECT_TRUE(fine.has("123.45"));    // masses as stored
    // On this surface the frame is made of lines and not of one rectangle, so the first line drawn
    // is taken for it. Its pen is PenWidth(10), and a thinner one of PenWidth(3) must occur among
    // the other lines.
    const PageOp *frame = nullptr;
    for (const PageOp &op : fine.ops)
        if (op.kind == PageOp::Line && !frame)
            frame = &op;
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->pen.width, prev.PenWidth(10));
    EXPECT_TRUE(std::any_of(fine.ops.begin(), fine.ops.end(), [&](const PageOp &op) {
        return op.kind == PageOp::Line && op.pen.width == prev.PenWidth(3);
    }));
    // The notes box 1 cm higher: its label (spread, a character at a time) in 19.4-20.0, the first line in
    // 20.0-20.4.
    const auto label = fine.texts("【"), line = fine.texts("一");
    ASSERT_EQ(label.size(), 1u);
    ASSERT_EQ(line.size(), 1u);
    EXPECT_LT(label[0]->y(0), print::CvCmToY(20.0, 1));
    EXPECT_GE(line[0]->y(0), print::CvCmToY(20.0, 1));
    EXPECT_LT(line[0]->y(0), print::CvCmToY(20.4, 1));

    const Ops coarseSheet{prev.Document().pages.at(1).ops, true};
    // Here the factor ⑦ stands in the numerator, as in ③×⑦, while the document surface sets ×⑦ as
    // a text of its own beside the fraction.
    EXPECT_TRUE(coarseSheet.has("③×⑦") && coarseSheet.has("⑩×⑦"));
    EXPECT_FALSE(coarseSheet.has("×⑦"));
}

// --- the print run of the density-test window --------------------------------------------------------------------

namespace {

class DensityPrintRun : public mitudo_test::MitudoKyusuiTest {
protected:
    // The base is set up first because store() works on what it prepares. The settings are in
    // place before the window is built, and the project row is switched on so that the printed
    // project name can be checked.
    void SetUp() override
    {
        MitudoKyusuiTest::SetUp();
        for (const char *name : {"hinkan_printkoujimei", "MitudoKyusui_Hijyukyusui", "SeirekiHyouki", "hin_prnfont2"})
            WriteSettingString(QString::fromLatin1(name), QString());
        WriteSettingString(QStringLiteral("hinkan_printkoujimei"), QStringLiteral("True"));
        w = std::make_unique<TfKotuzaiMitudoKyusui>();
        w->show();
        TMitudoKyusuiShiken &m = w->Record();
        // Value ① tells the pages apart: 21, 11, 51 and 99. The tests are stored out of day order,
        // so a sorted print cannot come from the order of saving. They cover the three kinds, and
        // 99 belongs to another project.
        store(m, "K1", "6号砕石", mitudo_test::day(2024, 4, 8), "1", "21");
        store(m, "K1", "6号砕石", mitudo_test::day(2024, 4, 1), "0", "11");
        store(m, "K1", "5号砕石", mitudo_test::day(2024, 5, 1), "2", "51");
        store(m, "K2", "6号砕石", mitudo_test::day(2024, 4, 1), "0", "99");
        showKey("6号砕石", "2024/04/01");
    }
    void TearDown() override
    {
        // The window goes first, while everything the base provides is still there.
        w.reset();
        MitudoKyusuiTest::TearDown();
    }
    // Puts the key that a print run starts from into the window: project code, project name,
    // sample and day.
    void showKey(const char *sample, const char *date)
    {
        w->Edit2->setText(QStringLiteral("K1"));
        w->ComboBox4->setEditText(QStringLiteral("本線工事"));
        w->ComboBox1->setEditText(QString::fromUtf8(sample));
        w->ComboBox2->setEditText(QString::fromLatin1(date));
    }
    // The mark (measurement 1, value ①, a mass: cut to one decimal) of each page of the job.
    static QStringList marks(const FakePrinters::Job &job)
    {
        // A page without a known mark adds an empty text, so the list has one entry for each page
        // and its length checks the number of pages. The marks are listed with and without a
        // decimal because the control prints masses as stored.
        QStringList found;
        for (const platform::Page &page : job.document.pages) {
            QString mark;
            for (const PageOp &op : page.ops)
                if ((op.kind == PageOp::TextRect || op.kind == PageOp::Text) &&
                    QStringList{"11.0", "21.0", "51.0", "99.0", "11", "21"}.contains(op.text))
                    mark = op.text;
            found << mark;
        }
        return found;
    }
    // One printed run of the choice N; its job.
    FakePrinters::Job printed(int N)
    {
        // The printers last for one call, so jobs holds this run alone. When nothing was printed
        // an empty job is returned, and the caller's checks fail without reading past the end of
        // the list.
        FakePrinters printers;
        w->MakePrev2(1, N, QString());
        EXPECT_EQ(printers.jobs.size(), 1u);
        return printers.jobs.empty() ? FakePrinters::Job{} : printers.jobs[0];
    }

    std::unique_ptr<TfKotuzaiMitudoKyusui> w;
};

} // namespace

TEST_F(DensityPrintRun, TheChoiceSelectsAndOrdersThePages)
{
    struct Case {
        int N;
        const char *sample;
        QStringList marks;
    };
    // Choice 0 prints the test shown, 1 the tests of its sample in the project, and 2 those of the
    // whole project. In choice 2 the page 51 of 1 May comes before 11 of 1 April, because the
    // sample name is sorted before the day.
    const Case cases[] = {
        {0, "6号砕石", {"11.0"}},
        {1, "6号砕石", {"11.0", "21.0"}},          // by day
        {2, "6号砕石", {"51.0", "11.0", "21.0"}},  // by sample and day; the other project's test left out
        {0, "7号砕石", {""}},                      // not stored: one sheet without values
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.N);
        showKey(c.sample, "2024/04/01");
        const FakePrinters::Job job = printed(c.N);
        EXPECT_EQ(job.title, QStringLiteral("骨材の密度及び吸水率試験"));
        EXPECT_EQ(marks(job), c.marks);
        for (const platform::Page &page : job.document.pages)
            EXPECT_TRUE(Ops{page.ops}.anyTextContains(QStringLiteral("の密度及び吸水率試験")));
        if (!c.marks.first().isEmpty()) {
            EXPECT_TRUE(Ops{job.document.pages[0].ops}.has("本線工事")); // the project name of the row's code
        }
    }
    // Each page in the layout of its test's kind: 5号砕石 by the second fine method, 6号砕石 of 4/1 coarse.
    const FakePrinters::Job all = printed(2);
    ASSERT_EQ(all.document.pages.size(), 3u);
    EXPECT_TRUE(Ops{all.document.pages[0].ops}.has("⑭"));
    EXPECT_TRUE(Ops{all.document.pages[1].ops}.has("粗骨材の密度及び吸水率試験"));
    EXPECT_TRUE(Ops{all.document.pages[2].ops}.has("細骨材の密度及び吸水率試験"));
    EXPECT_FALSE(Ops{all.document.pages[2].ops}.has("⑭"));
}

// The name stored with the test must not reach the paper. The run looks the name up by project
// code, and K9 is not registered, so the name stays empty.
TEST_F(DensityPrintRun, TheProjectNameComesFromTheProjectRegister)
{
    TMitudoKyusuiShiken &m = w->Record();
    m.Clear();
    m.MKData.CODE = QStringLiteral("K9"); // no project of that code
    m.MKData.Koujimei = QStringLiteral("古い工事");
    m.MKData.fZairyoName = QStringLiteral("6号砕石");
    m.MKData.fShikenbi = mitudo_test::day(2024, 6, 1);
    m.MKData.SikenData[0][0] = QStringLiteral("11");
    {
        // No answer is prepared, because saving a new test asks nothing.
        ScriptedResponder none;
        ASSERT_TRUE(m.PutData());
    }
    w->Edit2->setText(QStringLiteral("K9"));
    w->ComboBox2->setEditText(QStringLiteral("2024/06/01"));
    const FakePrinters::Job job = printed(0);
    ASSERT_EQ(marks(job), QStringList{"11.0"});
    EXPECT_FALSE(Ops{job.document.pages[0].ops}.has("古い工事"));
    EXPECT_EQ(w->Record().MKData.Koujimei.str(), QString()); // the mitudoKyusuiSheetsRecord holds the last printed row
}

TEST_F(DensityPrintRun, OriginFontAndTitleFollowTheSettings)
{
    struct Case {
        const char *name;
        int position;
        const char *edits[4]; // Edit1, Edit2, Edit5, Edit6
        QPointF origin;       // the page origin (cm)
        const char *font;
        const char *hijyukyusui;
        const char *title;
    };
    // Position 0 uses the shifts in Edit1 and Edit2: 10 and 5 mm give an origin of −1.0 and −0.5
    // cm. Position 1 uses Edit5 and Edit6 and centres the 15.8 × 23.7 cm sheet on A4: (21.0 − 15.8
    // + 2.0) / 2 = 3.6 across and (29.7 − 23.7) / 2 = 3.0 down, again with a minus sign. The first
    // two cases also fill the pair not in use, to show that it has no effect.
    const Case cases[] = {
        {"offsets 10 and 5 mm", 0, {"10", "5", "20", "20"}, {-1.0, -0.5}, "", "", "骨材の密度及び吸水率試験"},
        {"margins 20 and 0 mm", 1, {"10", "5", "20", "0"}, {-3.6, -3.0}, "", "True", "骨材の比重及び吸水率試験"},
        {"a font of the settings", 0, {"", "", "", ""}, {0, 0}, "IPAGothic", "", "骨材の密度及び吸水率試験"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WriteSettingString(QStringLiteral("hin_prnfont2"), QString::fromUtf8(c.font));
        WriteSettingString(QStringLiteral("MitudoKyusui_Hijyukyusui"), QString::fromUtf8(c.hijyukyusui));
        print::Tfprinterset &settings = w->PrinterSet();
        settings.SetPrintPosition(c.position);
        settings.Edit1->setText(QString::fromLatin1(c.edits[0]));
        settings.Edit2->setText(QString::fromLatin1(c.edits[1]));
        settings.Edit5->setText(QString::fromLatin1(c.edits[2]));
        settings.Edit6->setText(QString::fromLatin1(c.edits[3]));
        const FakePrinters::Job job = printed(0);
        EXPECT_EQ(job.title, QString::fromUtf8(c.title));
        ASSERT_EQ(job.document.pages.size(), 1u);
        const Ops s{job.document.pages[0].ops};
        ASSERT_FALSE(s.ops.empty());
        EXPECT_EQ(s.ops.front().kind, PageOp::Rectangle);
        // The run leaves its origin in the globals, so it can still be read once the job is
        // finished.
        EXPECT_NEAR(print::CmOriginX, c.origin.x(), 1e-5);
        EXPECT_NEAR(print::CmOriginY, c.origin.y(), 1e-5);
        EXPECT_EQ(s.ops.front().points[0], QPointF(Ops::ux(0), Ops::uy(0))); // the frame's corner there
        const QString font = *c.font ? QString::fromUtf8(c.font) : QStringLiteral("ＭＳ　ゴシック");
        EXPECT_EQ(s.texts("本線工事").at(0)->font.name, font);
        EXPECT_TRUE(s.has(*c.hijyukyusui ? "粗骨材の比重及び吸水率試験" : "粗骨材の密度及び吸水率試験"));
    }
}

TEST_F(DensityPrintRun, PrintButtonPreviewsWritesPdfAndPrintsThroughThePrintSettings)
{
    FakePrinters printers;
    const QString pdf = testenv::makeFolder(QStringLiteral("out")) + QStringLiteral("/mitudo.pdf");
    ScriptedResponder r;
    // The script follows the order in which the windows open: choice of pages, print settings,
    // preview, then the settings once more to print. A window that does not open leaves its entry
    // unanswered, which allAnswered() reports.
    sheet_test::ScriptChoice(r, 1);
    sheet_test::ScriptSettings(r, "Button1"); // プレビュー: the dialog comes back
    ScriptPreviewToPdf(r, pdf);
    sheet_test::ScriptSettings(r, "Button2"); // 印 刷: prints and ends
    w->BitBtn1->click();
    EXPECT_TRUE(r.allAnswered());
    // One job only: the preview ends in the PDF file and sends nothing to a printer.
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(marks(printers.jobs[0]), (QStringList{"11.0", "21.0"}));
    // Choice 1 gives two pages, one coarse and one fine, so both titles must be in the file.
    sheet_test::ExpectA4Pdf(pdf, 2,
                            {"粗骨材の密度及び吸水率試験", "細骨材の密度及び吸水率試験", "本線工事", "6号砕石(印)",
                             "2024年(令和6年)4月8日", "①－②"});
}

TEST_F(DensityPrintRun, TheMenuItemsRunThePrintToo)
{
    for (QAction *a : {w->P1, w->F1}) {
        EXPECT_TRUE(a->isEnabled());
        ScriptedResponder r;
        // Cancelling the choice of pages ends the run at its first window, which is enough to show
        // that the menu item starts it.
        r.window(QStringLiteral("print::TfInjisentaku"), [](QWidget *) { return platform::mrCancel; });
        a->trigger();
        EXPECT_TRUE(r.allAnswered());
    }
}

TEST_F(DensityPrintRun, AFailingDatabasePrintsNothing)
{
    sheet_test::ExpectAFailingDatabasePrintsNothing(w->BitBtn1);
}

// The shift boxes take what keeps the sheets of every kind on the paper: both runs place the 15.8 × 23.7 cm sheet by
// TestSheetOrigin, centred by the portrait margins (a margin below 1 leaves it at the corner) or moved by the
// landscape shifts.
TEST_F(DensityPrintRun, TheShiftBoxesTakeWhatKeepsTheSheetsOnThePaper)
{
    print::Tfprinterset &settings = w->PrinterSet();
    // The limits are in millimetres and keep the 158 × 237 sheet on A4: 158 + 51 = 209 of 210
    // across and 237 + 59 = 296 of 297 down. In the centred position a value moves the sheet by
    // half its size, so 51 means 25.5 of the 26 free on either side, and 59 means 29.5 of 30.
    sheet_test::ExpectBoxesKeepTheSheetsOnThePaper(settings,
                                                   {{"Edit5", "縦印刷（右へ）", "hin_YohakuX2", -51, 51},
                                                    {"Edit6", "縦印刷（下へ）", "hin_YohakuY2", -59, 59},
                                                    {"Edit1", "横印刷（右へ）", "hin_YokoYohakuX2", 1, 51},
                                                    {"Edit2", "横印刷（下へ）", "hin_YokoYohakuY2", 1, 59}},
                                                   [&] {
                                                       // Both positions are printed through both runs, and
                                                       // choice 2 brings a sheet of each of the three
                                                       // kinds, so the limits are tried on every layout.
                                                       for (const int position : {1, 0}) {
                                                           settings.SetPrintPosition(position);
                                                           w->MakePrev2(1, 2, QString());
                                                           w->MakePrev(1, 2, QString());
                                                       }
                                                   });
}

TEST_F(DensityPrintRun, TheControlTwinRunPrintsTheSamePages)
{
    FakePrinters printers;
    // MakePrev draws on the page-recording control, MakePrev2 on the document; the choice numbers
    // mean the same in both.
    w->MakePrev(1, 1, QString());
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0].title, QStringLiteral("骨材の密度及び吸水率試験"));
    EXPECT_EQ(marks(printers.jobs[0]), (QStringList{"11", "21"})); // masses as stored
    EXPECT_TRUE((Ops{printers.jobs[0].document.pages.at(0).ops, true}.has("粗骨材の密度及び吸水率試験")));
}
