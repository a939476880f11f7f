/*
 * Prints the mix-design report blocks onto recorded pages and compares what landed there with
 * expected text, mostly by reading the cell at given centimetre coordinates. A typical test writes
 * the settings it depends on, takes a mix record from the fixture, changes a few fields, prints
 * one block into a Doc and then queries that Doc. The settings are stored outside the record and
 * are read by the code under test, so they have to be written before calculation and printing.
 * Further tests drive the report sequencer, the preview control and the print buttons of the blend
 * windows. The last part runs the real calculation steps and checks that printed columns add up to
 * their printed totals in each combination of the decimals settings.
 */
#include <cmath>

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "calc/mix/TFormKotuHaigo.h"
#include "calc/mix/THijyuHosei.h"
#include "calc/mix/TSinAsRyo.h"
#include "calc/mix/TSitunai.h"
#include "calc/mix/TfSetAsKotuHaigoUnit.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "print/frame/ReportBlocks.h"
#include "print/frame/ReportSequencer.h"
#include "print/mixreports/ChusyutuBlock.h"
#include "print/mixreports/GenbaHaigoBlock.h"
#include "print/mixreports/GoseiRyudoBlock.h"
#include "print/mixreports/GoseiRyudoPage.h"
#include "print/mixreports/MixReportsRegistration.h"
#include "print/mixreports/SetteiAsSitunaiBlock.h"
#include "print/mixreports/SinAsRyoBlock.h"
#include "print/mixreports/SitunaiHaigohyoBlock.h"
#include "print/preview/TPrevX.h"
#include "support/FakePrinters.h"
#include "support/PageCheck.h"
#include "support/TestEnvironment.h"
#include "MixReportsFixture.h"

using namespace mixtest;
using print::GoseiBlend;

namespace {
const QString kMixReportsFont = QStringLiteral("ＭＳ ゴシック");
}

// --- extraction test ---------------------------------------------------------------------------------------------

struct ChusyutuCase {
    // Used in failure messages. The generated test names use the case index instead, because gtest
    // does not accept spaces in a parameter name.
    const char *name;
    std::vector<std::pair<int, const char *>> bands; // sieve position (0-based) and band; the rest empty
    // Written to the setting of the same name before printing. It decides whether a band of "-"
    // gets a column.
    bool value1;
    // One entry per band of the case, blank bands included, because the loop over the heads uses a
    // column width computed from the number of bands.
    QStringList heads;    // column heads in order
    // The unit stands once, under the first column it applies to. Heads 19.0, 4.75, 600, 75
    // therefore give 0 and 2, and the columns in between are expected to have an empty unit cell.
    int mmColumn, umColumn; // column of "㎜" and "μm" (-1 none)
};

class ChusyutuTest : public ::testing::TestWithParam<ChusyutuCase> {};

TEST_P(ChusyutuTest, HeadsUnitsAndValuesFollowTheListedSieves)
{
    const ChusyutuCase &c = GetParam();
    WriteSettingString(QStringLiteral("value1"), c.value1 ? QStringLiteral("true") : QStringLiteral("false"));
    auto d = recycledMix();
    // The fixture brings its own bands. They are cleared first so that the number of columns
    // depends on the listed bands alone.
    for (auto &k : d->MainRyudo.kikakuti)
        k = QString();
    for (const auto &[pos, band] : c.bands)
        d->MainRyudo.kikakuti[pos] = QString::fromLatin1(band);
    Doc doc;
    print::PrintChusyutu(doc.S, *d, kMixReportsFont, 4, 3.0, 5.0);
    // The block shares 11.5 cm among its columns, so four bands give 2.875 cm each and column 1
    // starts at 6.5 + 2.875 = 9.375. The max keeps the division valid for a case without bands.
    const int n = std::max(1, int(c.bands.size()));
    const double w = 11.5 / n;
    for (int i = 0; i < c.heads.size(); ++i) {
        const double x1 = 6.5 + i * w;
        EXPECT_EQ(doc.cell(x1, 6.6, x1 + w, 7.0), c.heads[i]) << c.name << " column " << i;
        QString unit = i == c.mmColumn ? QStringLiteral("㎜") : i == c.umColumn ? QStringLiteral("μm") : QString();
        EXPECT_EQ(doc.cell(x1, 7.0, x1 + w, 7.4), unit) << c.name << " column " << i;
        // The extraction results are indexed by printed column and not by sieve position: with
        // bands at 7, 10, 13 and 17, the column headed 4.75 takes result 1, not result 10.
        EXPECT_EQ(doc.cell(x1, 7.4, x1 + w, 7.8), d->ISikenNeriChuSyutu.IChukotuRyudo[i].str()) << c.name;
    }
    EXPECT_EQ(doc.cell(4, 7.4, 6.5, 7.8), QStringLiteral("5.02"));
    // The block is given item number 4 and uses two numbers, 4 and 5. Whatever is printed after it
    // has to continue from 6.
    EXPECT_TRUE(doc.has(QStringLiteral("4）試験練り混合物の抽出試験")));
    EXPECT_TRUE(doc.has(QStringLiteral("5）回収アスファルトの針入度")));
    EXPECT_TRUE(doc.has(QStringLiteral("試験練り時の混合物から回収したアスファルトの針入度　Ｐ＝　42　(1/10mm)")));
}

// Position 7 is headed 19.0, 10 is 4.75, 12 is 1.18, 13 is 600, 15 is 300 and 17 is 75. The third
// case starts among the μm sieves, so no ㎜ appears at all. The fourth shows that a band of blanks
// still takes a column and halves the width to 5.75, but gets an empty head.
INSTANTIATE_TEST_SUITE_P(
    Sieves, ChusyutuTest,
    ::testing::Values(
        ChusyutuCase{"mm and um", {{7, "100"}, {10, "45_65"}, {13, "18_30"}, {17, "4_8"}}, false,
                     {"19.0", "4.75", "600", "75"}, 0, 2},
        ChusyutuCase{"dash counts with value1", {{7, "100"}, {12, "-"}, {15, "10_21"}}, true, {"19.0", "1.18", "300"}, 0, 2},
        ChusyutuCase{"first band at 600", {{13, "18_30"}, {17, "4_8"}}, false, {"600", "75"}, -1, 0},
        ChusyutuCase{"blanks count but are not headed", {{7, "100"}, {10, "  "}}, false, {"19.0", ""}, 0, -1}),
    [](const auto &info) { return std::to_string(info.index); });

TEST(Chusyutu, DashBandWithoutValue1IsNeitherCountedNorHeaded)
{
    WriteSettingString(QStringLiteral("value1"), QStringLiteral("false"));
    auto d = recycledMix();
    d->MainRyudo.kikakuti[12] = QStringLiteral("-");
    Doc doc;
    print::PrintChusyutu(doc.S, *d, kMixReportsFont, 1, 3.0, 0.0);
    EXPECT_FALSE(doc.has(QStringLiteral("1.18")));
    EXPECT_TRUE(doc.has(QStringLiteral("600")));
}

// --- site mix tables ---------------------------------------------------------------------------------------------

TEST(GenbaHaigo, RecycledTablesCarryTheirCaptionsFormulaNoteAndWeighingOrder)
{
    WriteSettingString(QStringLiteral("GenbaHaigoKeiryoMake"), QStringLiteral("False"));
    auto d = recycledMix();
    // Mode 0 prints the site mix and mode 1 the final site mix. The captions differ, while the
    // layout, formula, labels and totals are expected to be the same, so both run through one set
    // of checks.
    for (int mode : {0, 1}) {
        Doc doc;
        // The arguments after the font are item number 3, table number 2, the mode and the origin
        // in centimetres. With the origin at y = 4.0 the material rows start at 7.2 and are 0.8
        // high; five of them end at 11.2, where the total row begins.
        print::PrintGenbaHaigo(doc.S, *d, kMixReportsFont, 3, 2, mode, 2.5, 4.0);
        EXPECT_TRUE(doc.has(mode ? QStringLiteral("3）最終現場配合") : QStringLiteral("3）現場配合")));
        EXPECT_TRUE(doc.has(mode ? QStringLiteral("表－2　最終現場配合表") : QStringLiteral("表－2　現場配合表")));
        EXPECT_TRUE(doc.has(QStringLiteral("②×")));
        EXPECT_FALSE(doc.has(QStringLiteral("100-AS量")));
        // Five printed rows ("合計" is not one): the note stands below the frame.
        EXPECT_EQ(doc.cell(5, 4 + 4.4 + 4.0, 17.5, 4 + 4.8 + 4.0), QStringLiteral("[注] 「」内の数値は、計量・記録順番を示す"));
        // First and last material rows: 7.2 to 8.0 is row 0, and 10.4 to 11.2 is row 4, the new
        // asphalt.
        EXPECT_EQ(doc.cell(5, 7.2, 7, 8.0), QStringLiteral("1"));             // hot bin named by itself
        EXPECT_EQ(doc.cell(5, 10.4, 7, 11.2), QStringLiteral("新アスファルト"));
        // Labels: hot bins (blend A given), the recycled aggregate (recycled only), the asphalt (accumulated);
        // not the single stone dust.
        for (auto [row, label] : {std::pair{0, "「1」"}, {1, "「2」"}, {2, "「3」"}, {4, "「5」"}})
            EXPECT_EQ(doc.cell(13.1, 7.2 + 0.8 * row, 15, 7.6 + 0.8 * row), QString::fromUtf8(label)) << row;
        // Row 3, the stone dust, has no label, yet the asphalt below it reads 「5」 and not 「4」. The
        // number follows the row's position, not a count of the labels printed so far.
        EXPECT_EQ(doc.cell(13.1, 7.2 + 2.4, 15, 7.6 + 2.4), QString());
        // Column ⑤ of the stone dust is empty: "-"; the totals with ⑥ under column ②.
        EXPECT_EQ(doc.cell(15, 9.6 + 0.4, 17, 10.4), QStringLiteral("-"));
        // The total row is split into two halves of 0.4: the mark ⑥ stands in the upper one and
        // the figure it refers to, 76.0, in the lower one.
        EXPECT_EQ(doc.cell(9, 11.2, 10, 11.6), QStringLiteral("⑥"));
        EXPECT_EQ(doc.cell(9, 11.6, 11, 12.0), QStringLiteral("76.0"));
    }
}

TEST(GenbaHaigo, NewMaterialMixShowsTheOuterFormulaAndNoLabels)
{
    WriteSettingString(QStringLiteral("GenbaHaigoKeiryoMake"), QStringLiteral("False"));
    auto d = newMaterialMix();
    Doc doc;
    print::PrintGenbaHaigo(doc.S, *d, kMixReportsFont, 1, 1, 0, 2.5, 0.0);
    EXPECT_TRUE(doc.has(QStringLiteral("①×")));
    // The factor is printed as a fraction, with the numerator at 2.4 to 2.8 directly above the
    // denominator 100 at 2.8 to 3.2. The recycled table must not contain this numerator.
    EXPECT_EQ(doc.cell(11.95, 2.4, 12.85, 2.8), QStringLiteral("100-AS量"));
    EXPECT_EQ(doc.cell(11.95, 2.8, 12.85, 3.2), QStringLiteral("100"));
    EXPECT_FALSE(doc.has(QStringLiteral("⑥")));
    EXPECT_FALSE(doc.has(QStringLiteral("[注] 「」内の数値は、計量・記録順番を示す")));
    // Scans all texts instead of the label cells, so a weighing label printed in an unexpected
    // place is caught as well.
    for (const QString &t : doc.allTexts())
        EXPECT_FALSE(t.startsWith(QStringLiteral("「"))) << t.toStdString();
    EXPECT_EQ(doc.cell(9, 3.6, 11, 4.0), QString()); // column ② stays empty
}

TEST(GenbaHaigo, EveryRowOptionLabelsPositiveWeighingsEvenWithAGlassBin)
{
    WriteSettingString(QStringLiteral("GenbaHaigoKeiryoMake"), QStringLiteral("False"));
    // With this option on, the labels run without a gap from 「1」 to 「5」, including the stone dust
    // row that stays unlabelled in the recycled test above, and the explanatory note is left out.
    WriteSettingString(QStringLiteral("GenbaHaigoKeiryoJyunOneMake"), QStringLiteral("True"));
    auto d = recycledMix();
    // Renames the third hot bin of the first blend to glass. Its row must keep its label 「3」 and
    // must not shift the numbers after it.
    d->Plant.BinName[0][2] = QStringLiteral("ｶﾞﾗｽ");
    Doc doc;
    print::PrintGenbaHaigo(doc.S, *d, kMixReportsFont, 1, 1, 0, 2.5, 0.0);
    EXPECT_FALSE(doc.has(QStringLiteral("[注] 「」内の数値は、計量・記録順番を示す")));
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(doc.cell(13.1, 3.2 + 0.8 * row, 15, 3.6 + 0.8 * row), QStringLiteral("「%1」").arg(row + 1));
}

// --- combined gradation ------------------------------------------------------------------------------------------

TEST(GoseiRyudo, CombinedValuesAndTheirDashRules)
{
    // Decimals are passed in as an object built from the text of the setting, so these calculation
    // tests need no stored setting. "1" turns 97 into "97.0".
    const TBlendDecimals one = BlendDecimalsOf(QStringLiteral("1"));
    struct Case {
        std::vector<double> combined;
        std::vector<QString> targets;
        // The first flag lets a target of "-" turn the combined value into "-" too. The second
        // replaces a value by "-" when a larger one follows: 90 before 95 becomes "-" with it and
        // stays "90.0" without it.
        bool jyogai, coarser;
        std::vector<QString> expected;
    } cases[] = {
        {{100, 100, 97}, {"", "", ""}, false, false, {"-", "100.0", "97.0"}},
        {{100, 100, 97}, {"", "", "-"}, true, false, {"-", "100.0", "-"}},
        {{90, 95, 0}, {"", "", ""}, false, true, {"-", "95.0", ""}},
        {{90, 95, 0}, {"", "", ""}, false, false, {"90.0", "95.0", ""}},
    };
    // Without either flag, a 100 followed by another 100 already prints "-", so the last 100 of
    // the run is the one shown. A combined value of 0 prints as an empty cell.
    for (const auto &c : cases)
        EXPECT_EQ(print::GoseiCombinedTexts(c.combined, c.targets, c.jyogai, one, c.coarser), c.expected);
}

TEST(GoseiRyudo, BlankTopOfAMaterialCountsItsWholeRatio)
{
    const TBlendDecimals one = BlendDecimalsOf(QStringLiteral("1"));
    // Two materials at 60 % and 40 % over four sieves. The first list has three values for the
    // four sieves, and its missing fourth adds nothing to the sum.
    const auto p = print::ComputeGoseiProducts({QStringLiteral("60"), QStringLiteral("40")},
                                               {{"100", "100", "97"}, {"", "", "50", ""}}, 4, one, true);
    EXPECT_EQ(p.cells[1], (std::vector<QString>{"", "", "20.0", ""}));
    // Blanks above a material's first value count as fully passing: 60 + 40 = 100 on the first two
    // sieves. The third gives 60 × 0.97 + 40 × 0.50 = 58.2 + 20.0 = 78.2. A blank below the last
    // value counts 0, so the fourth sum is 0.
    EXPECT_EQ(p.combined, (std::vector<double>{100, 100, 78.2, 0}));
    const TBlendDecimals zero = BlendDecimalsOf(QStringLiteral("0"));
    // With no decimals, 33.3 × 0.975 = 32.4675 is printed as "32".
    EXPECT_EQ(print::ComputeGoseiProducts({"33.3"}, {{"97.5"}}, 1, zero, true).cells[0][0], QStringLiteral("32"));
}

class GoseiNumbering : public ::testing::TestWithParam<int> {};

TEST_P(GoseiNumbering, DensityCorrectionAddsAnItemTwoTablesAndAPage)
{
    // The value 0 is the one that brings in the density correction; 1 prints the plain gradation.
    const int hosei = GetParam();
    auto d = newMaterialMix();
    d->IHijyuHosei.IHosei = hosei;
    Doc doc;
    // Item 2, table 3 and figure 1 are the first numbers the block may use. With correction it
    // goes on to item 3 and tables 4 and 5, while the figure keeps number 1. Without correction it
    // uses item 2 and table 3.
    print::PrintGoseiRyudo(doc.S, *d, kMixReportsFont, 2, 3, 1, 2.5, 3.0);
    // The curve and the corrected table stand on the last page, which is page index 1 with
    // correction and 0 without. One index serves both branches and the common checks below.
    const int last = doc.pl.PageCount() - 1;
    if (hosei == 0) {
        ASSERT_EQ(doc.pl.PageCount(), 2);
        EXPECT_TRUE(doc.has(QStringLiteral("2）補正前合成粒度"), 0));
        EXPECT_TRUE(doc.has(QStringLiteral("表－3　合成粒度の計算"), 0));
        EXPECT_TRUE(doc.has(QStringLiteral("表－4　骨材の密度による配合率の補正計算"), 0));
        EXPECT_TRUE(doc.has(QStringLiteral("3）補正後合成粒度"), last));
        EXPECT_TRUE(doc.has(QStringLiteral("表－5　合成粒度の計算"), last));
        EXPECT_TRUE(doc.has(QStringLiteral("[注]配合率及び合成粒度は密度補正後の値を使用しています"), last));
        // The corrected ratios are those printed after correction.
        EXPECT_TRUE(doc.has(QStringLiteral(".1"), last));
    } else {
        ASSERT_EQ(doc.pl.PageCount(), 1);
        EXPECT_TRUE(doc.has(QStringLiteral("2）合成粒度")));
        EXPECT_TRUE(doc.has(QStringLiteral("表－3　合成粒度の計算")));
        EXPECT_FALSE(doc.has(QStringLiteral("[注]配合率及び合成粒度は密度補正後の値を使用しています")));
    }
    EXPECT_TRUE(doc.has(QStringLiteral("図－1　合成粒度曲線図"), last));
    EXPECT_TRUE(doc.has(QStringLiteral("目標粒度"), last));
}

INSTANTIATE_TEST_SUITE_P(Hosei, GoseiNumbering, ::testing::Values(0, 1));

TEST(GoseiRyudo, TheCombinedColumnOfTheFixture)
{
    auto d = newMaterialMix();
    d->IHijyuHosei.IHosei = 1;
    Doc doc;
    print::PrintGoseiRyudo(doc.S, *d, kMixReportsFont, 1, 1, 1, 2.5, 0.0);
    // 19.0: every material passes 100 → "-" over a 100 that follows; 13.2: 38 × 0.92 + 56 + 6 = 96.96 → 97.0.
    const double H = 1.2 + 9 * 0.4;
    // H is 1.2 + 3.6 = 4.8, which puts the 19.0 row at 8.0 to 8.4 and the 13.2 row at 8.4 to 8.8.
    // The combined figures stand between x = 15.5 and 17.
    EXPECT_EQ(doc.cell(15.5, 3.2 + H, 17, 3.6 + H), QStringLiteral("100.0"));
    EXPECT_EQ(doc.cell(15.5, 3.6 + H, 17, 4.0 + H), QStringLiteral("97.0"));
    // The column to the right holds 97.5 for the same sieve, so this also catches the two columns
    // being exchanged.
    EXPECT_EQ(doc.cell(17, 3.6 + H, 18.5, 4.0 + H), QStringLiteral("97.5"));
}

TEST(GoseiRyudo, ManySievesKeepTheSecondPageOnThePaper)
{
    WriteSettingString(QStringLiteral("value1"), QStringLiteral("false"));
    auto d = newMaterialMix();
    // A band on each sieve gives the table its greatest height. Together with the correction,
    // which adds the second page, this is the case that pushes the drawing furthest down.
    for (auto &k : d->MainRyudo.kikakuti)
        k = QStringLiteral("0_100");
    d->IHijyuHosei.IHosei = 0;
    Doc doc;
    print::PrintGoseiRyudo(doc.S, *d, kMixReportsFont, 1, 1, 1, 2.5, 3.0);
    ASSERT_EQ(doc.pl.PageCount(), 2);
    for (const auto &op : doc.ops(1))
        for (const auto &pt : op.points)
            EXPECT_LE(pt.y(), 2795.5) << op.text.toStdString();
}

TEST(GoseiRyudo, TheSetAsphaltBlockPrintsItsOwnBlendWithoutCorrection)
{
    auto d = newMaterialMix();
    // With this value the ordinary gradation block prints two pages and a corrected table. The
    // set-asphalt block has to ignore it and stay on one page.
    d->IHijyuHosei.IHosei = 0;
    // A ratio that differs from the fixture's own 38 shows which of the two blends was printed.
    d->ISetASKotuhaigo.IGrid1[0][1] = QStringLiteral("37.5");
    Doc doc;
    print::PrintGoseiRyudoAsSettei(doc.S, *d, kMixReportsFont, 5, 6, 2, 2.5, 1.0);
    EXPECT_EQ(doc.pl.PageCount(), 1);
    EXPECT_TRUE(doc.has(QStringLiteral("5）設定As量における合成粒度")));
    EXPECT_TRUE(doc.has(QStringLiteral("表－6　設定As量における合成粒度の計算")));
    EXPECT_FALSE(doc.has(QStringLiteral("[注]配合率及び合成粒度は密度補正後の値を使用しています")));
    // The ratio columns share 12.4 cm in five parts, so the first one runs from 6.1 to 8.58.
    EXPECT_EQ(doc.cell(6.1, 3.4, 6.1 + 12.4 / 5, 3.8), QStringLiteral("37.5"));
}

TEST(GoseiRyudo, PageOfTheBlendWindowOnThePreviewControl)
{
    // Declared before the preview controls, so it is destroyed after them and the fake printers
    // are in place for as long as the controls exist.
    FakePrinters printers;
    auto d = newMaterialMix();
    d->IHijyuHosei.IHosei = 0;
    // Changes the wording on the curve page: 中央粒度 is expected here, where the numbering test above
    // expects 目標粒度.
    d->IMokuhyoRyudo.CyuouMoji = true;
    print::TPrevX prev;
    print::RecordGoseiRyudoPage(prev, *d, kMixReportsFont, 0, 0, TBlendPrintKind::Kotuhaigo);
    ASSERT_EQ(prev.PageCount(), 2);
    EXPECT_EQ(prev.Title(), QStringLiteral("骨材配合率"));
    QStringList second;
    int widest = 0;
    // Page 1 is the second page, the one with the corrected gradation and the curve. Its texts and
    // its thickest pen are collected in a single pass.
    for (const auto &op : prev.Document().pages[1].ops) {
        second << op.text;
        widest = std::max(widest, op.pen.width);
    }
    EXPECT_TRUE(second.contains(QStringLiteral("2）補正後合成粒度")));
    EXPECT_TRUE(second.contains(QStringLiteral("中央粒度")));
    // Pen widths are recorded in the control's own units, so the expected width is obtained from
    // the same control's conversion instead of being written as a number.
    EXPECT_EQ(widest, prev.PenWidth(10));

    print::TPrevX own;
    // The same record with the other print kind gives a single page, and its item number starts at
    // 1 again.
    print::RecordGoseiRyudoPage(own, *d, kMixReportsFont, 0, 0, TBlendPrintKind::SetAs);
    ASSERT_EQ(own.PageCount(), 1);
    QStringList texts;
    for (const auto &op : own.Document().pages[0].ops)
        texts << op.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("1）設定As量における合成粒度")));
}

// --- indoor mix table --------------------------------------------------------------------------------------------

TEST(SitunaiHaigohyo, OldAsphaltOfTheExampleIsTakenAtItsPrintedValue)
{
    // a = 10, p = 5 %: 0.5263… prints "0.53"; of ① = 50 the printed value gives 1.06 (the unrounded one 1.05).
    EXPECT_EQ(print::KyuAsOfSaikotu(10, 5), QStringLiteral("0.53"));
    EXPECT_EQ(print::UchiwariOf(StrToFloatOrZero(print::KyuAsOfSaikotu(10, 5)), 50), QStringLiteral("1.06"));
    // The old asphalt is a / (1 − p/100) − a, for instance 10 / 0.95 − 10 = 0.526. At p = 100 the
    // divisor is zero, so "-" is printed instead of a figure. The next check is the same rule for
    // an inner share of a total of 0.
    EXPECT_EQ(print::KyuAsOfSaikotu(10, 100), QStringLiteral("-"));
    EXPECT_EQ(print::UchiwariOf(1, 0), QStringLiteral("-"));
}

TEST(SitunaiHaigohyo, RecycledMixExampleAndColumns)
{
    auto d = recycledMix();
    Doc doc;
    // The last of the five numbers is the number of the calculation example's table, cited both in
    // its caption and in the text. The two before it are the tables named in the notes.
    print::PrintSitunaiHaigohyo(doc.S, *d, kMixReportsFont, 6, 5, 3, 4, 6, 3.0, 0.0);
    const int m = 3, n = 4; // asphalt contents; materials: 4 blend rows
    // With three asphalt contents H is 4.4 and B is 12.4. The example is placed below the mix
    // table, so another number of contents moves everything in it.
    const double H = (m + 2.5) * 0.8, B = 8.0 + H;
    EXPECT_TRUE(doc.has(QStringLiteral("6）室内配合表")));
    EXPECT_TRUE(doc.has(QStringLiteral("表－6 室内配合計算例 （骨材配合種１の場合）")));
    EXPECT_TRUE(doc.has(QStringLiteral("     4.5％）についての計算例を表－6に示した。")));
    // Recycled aggregate: example row 3 (slot 4). ① = 100 + 2.90 + 0.12 = 103.02; old asphalt 40/0.95 − 40 = 2.11
    // printed, 2.11 × 100 / 103.02 = 2.05.
    const double top = B + 0.8 * 3;
    EXPECT_EQ(doc.cell(10.65, top + 0.4, 11.9, top + 0.8), QStringLiteral("2.11"));
    // The inner share is computed from the printed 2.11, not from the unrounded 2.105, which would
    // give 2.04.
    EXPECT_EQ(doc.cell(14.4, top + 0.4, 15.9, top + 0.8), QStringLiteral("2.05"));
    EXPECT_EQ(doc.cell(9.4, B + 0.8 * (n + 2) + 0.2, 11.9, B + 0.8 * (n + 3)), QStringLiteral("103.02"));
    // The recycling additive column, outer above inner.
    EXPECT_EQ(doc.cell(14.4, 3.6, 15.9, 4.0), QStringLiteral("0.12"));
    // The inner share is 0.12 × 100 / 103.02 = 0.116, which rounds back to the same 0.12 as the
    // outer one.
    EXPECT_EQ(doc.cell(14.4, 4.0, 15.9, 4.4), QStringLiteral("0.12"));
}

TEST(SitunaiHaigohyo, NotesCiteOnlyTheTablesTheDocumentPrints)
{
    // N3 the aggregate blend table, N4 the new asphalt table; 0 for one the document does not print.
    const struct {
        // The numbers passed as N3 and N4. Leaving one out changes the wording and also the place
        // where the sentence breaks, so both lines are spelled out for each combination.
        int N3, N4;
        const char *line2, *line3;
    } cases[] = {
        {4, 5, "２． 再生用添加剤および新アス量は、外割で配合率を求めた後（表－4および",
         "     表－5）、最終的に内割（全体の合計が１００％）に戻して再生加熱アス"},
        {0, 2, "２． 再生用添加剤および新アス量は、外割で配合率を求めた後（表－2）、",
         "     最終的に内割（全体の合計が１００％）に戻して再生加熱アス"},
        {3, 0, "２． 再生用添加剤および新アス量は、外割で配合率を求めた後（表－3）、",
         "     最終的に内割（全体の合計が１００％）に戻して再生加熱アス"},
        {0, 0, "２． 再生用添加剤および新アス量は、外割で配合率を求めた後、",
         "     最終的に内割（全体の合計が１００％）に戻して再生加熱アス"},
    };
    auto d = recycledMix();
    const double H = (3 + 2.5) * 0.8;
    for (const auto &c : cases) {
        Doc doc;
        print::PrintSitunaiHaigohyo(doc.S, *d, kMixReportsFont, 6, 6, c.N3, c.N4, 7, 3.0, 0.0);
        // Compares the two whole lines in their cells below the table. With three contents, as in
        // the example test, H is 4.4 and they stand at 7.6 and 8.4.
        EXPECT_EQ(doc.cell(4.9, 3.2 + H, 17.9, 4.0 + H), QString::fromUtf8(c.line2)) << c.N3 << " " << c.N4;
        EXPECT_EQ(doc.cell(4.9, 4.0 + H, 17.9, 4.8 + H), QString::fromUtf8(c.line3)) << c.N3 << " " << c.N4;
        EXPECT_TRUE(doc.has(QStringLiteral("表－7 室内配合計算例 （骨材配合種１の場合）")));
    }
}

TEST(SitunaiHaigohyo, NoRecyclingAdditiveLeavesItsColumnEmpty)
{
    auto d = recycledMix();
    // The additive is named in two places of the record, here and in the material list below. Both
    // are cleared so that the mix has no trace of it.
    d->SaiseiTenkaKikaku.TenkaName = QString();
    d->IRironMax.IZairyoName[5] = QString();
    Doc doc;
    print::PrintSitunaiHaigohyo(doc.S, *d, kMixReportsFont, 1, 1, 3, 4, 6, 3.0, 0.0);
    // Spans the outer and the inner half of the cell, the two places that hold 0.12 when the
    // additive exists.
    EXPECT_EQ(doc.cell(14.4, 3.6, 15.9, 4.4), QString());
}

TEST(SitunaiHaigohyo, NewMaterialMixWithOneDecimal)
{
    // Switches the shares to one decimal, which is why the cells below read 4.5 and 100.0 and not
    // figures with two decimals.
    WriteSettingString(QStringLiteral("Prn_HaigoVKetaFloat1"), QStringLiteral("true"));
    auto d = newMaterialMix();
    Doc doc;
    print::PrintSitunaiHaigohyo(doc.S, *d, kMixReportsFont, 1, 1, 3, 4, 6, 3.0, 0.0);
    EXPECT_TRUE(doc.has(QStringLiteral("計")));
    EXPECT_FALSE(doc.has(QStringLiteral("備考：")));
    EXPECT_EQ(doc.cell(5.5, 4.0, 6.9, 4.4), QStringLiteral("4.5"));  // new asphalt of mix type 1
    EXPECT_EQ(doc.cell(14.4, 4.0, 15.4, 4.4), QStringLiteral("100.0")); // total
}

// --- indoor mix at the set asphalt content -------------------------------------------------------------------------

struct KCase {
    bool recycled, additive;
    // Expected sum of the K values and the theoretical maximum density, as printed.
    QString sigmaK, tmd;
};

class SetteiAsK : public ::testing::TestWithParam<KCase> {};

TEST_P(SetteiAsK, SigmaKAndTheoreticalMaximumDensity)
{
    const KCase c = GetParam();
    // Built from an empty record instead of the fixture, so that two or three materials make up
    // the whole sum. The names in the mix and in the density list are the same texts, which ties
    // each share to its density.
    auto d = std::make_unique<TIPData>();
    d->AsKikaku.AsfaltName = QStringLiteral("AS");
    d->ISitunai.ISinkotu[0].Name = QStringLiteral("骨材");
    d->ISitunai.ISinkotu[0].Uti = QStringLiteral("94.0");
    d->ISitunai.IAsfalt = {QStringLiteral("AS"), QString(), QStringLiteral("6.0")};
    d->ISaiyoHijyu.IZairyoName[0] = QStringLiteral("骨材");
    d->ISaiyoHijyu.IHijyu[0] = QStringLiteral("2.700");
    d->ISaiyoHijyu.IZairyoName[1] = QStringLiteral("AS");
    d->ISaiyoHijyu.IHijyu[1] = QStringLiteral("1.030");
    // The additive has share 1.0 and density 1.000, so it adds exactly 1 to the sum of K: 40.640
    // becomes 41.640.
    if (c.additive) {
        d->TenkaZairyouKikaku[0].ZairyoName = QStringLiteral("T");
        d->ISitunai.ITenzai[0] = {QStringLiteral("T"), QString(), QStringLiteral("1.0")};
        d->ISaiyoHijyu.IZairyoName[2] = QStringLiteral("T");
        d->ISaiyoHijyu.IHijyu[2] = QStringLiteral("1.000");
    }
    Doc doc;
    if (c.recycled)
        print::PrintSetteiAsSitunai(doc.S, *d, kMixReportsFont, 1, 1, 3.0, 0.0);
    else
        print::PrintSetteiAsVSitunai(doc.S, *d, kMixReportsFont, 1, 1, 3.0, 0.0);
    // K is share divided by density: 94.0 / 2.700 = 34.815 and 6.0 / 1.030 = 5.825. The texts are
    // joined because the position of these rows differs between the two forms.
    const QString joined = doc.allTexts().join(QString());
    EXPECT_TRUE(joined.contains(QStringLiteral("34.815")));
    EXPECT_TRUE(joined.contains(QStringLiteral("5.825")));
    // The recycled form has its K column 2.5 cm further to the right.
    const double kx1 = c.recycled ? 16 : 13.5, kx2 = c.recycled ? 18 : 15.5;
    // ΣK and the density stand in the last two rows of the K column.
    QString sigma, tmd;
    // The number of rows differs between the cases, so the bottom of the K column is searched for:
    // the lowest edge of a text box lying within the column. The 0.01 allows for coordinates
    // rounded to hundredths.
    double yMax = 0;
    for (const auto &op : doc.ops())
        if (op.kind == platform::PageOp::TextRect && op.x(0) / 100 >= kx1 - 0.01 && op.x(1) / 100 <= kx2 + 0.01)
            yMax = std::max(yMax, op.y(1) / 100);
    sigma = doc.cell(kx1, yMax - 1.6, kx2, yMax - 0.8);
    tmd = doc.cell(kx1, yMax - 0.8, kx2, yMax);
    EXPECT_EQ(sigma, c.sigmaK);
    // The density is the total share divided by the sum of K. Without additive both forms give 100
    // / 40.640 = 2.461. With it the new-material form divides 101 by 41.640 and gets 2.426, while
    // the recycled form keeps 100 and gets 2.402.
    EXPECT_EQ(tmd, c.tmd);
}

INSTANTIATE_TEST_SUITE_P(Cases, SetteiAsK,
                         ::testing::Values(KCase{false, false, "40.640", "2.461"}, KCase{true, false, "40.640", "2.461"},
                                           KCase{false, true, "41.640", "2.426"}, KCase{true, true, "41.640", "2.402"}));

TEST(SetteiAs, RowsStayInTheRowsTheFrameReserves)
{
    // No aggregate entry and no recycled aggregate: the asphalt rows follow the frame's empty blocks.
    auto d = std::make_unique<TIPData>();
    d->SaikotuKikaku[0].SaikotuName = QStringLiteral("R");
    d->AsKikaku.AsfaltName = QStringLiteral("AS");
    d->ISitunai.IAsfalt = {QStringLiteral("AS"), QStringLiteral("5.0"), QStringLiteral("4.8")};
    Doc doc;
    print::PrintSetteiAsSitunai(doc.S, *d, kMixReportsFont, 1, 1, 3.0, 0.0);
    // a = 5, b = 2, c = 2 (one named: 2 when… counted 1, the frame keeps 1): the asphalt row is row 7.
    const auto *op = [&]() -> const platform::PageOp * {
        for (const auto &o : doc.ops())
            if (o.text == QStringLiteral("新アスファルト"))
                return &o;
        // Reached when the text was not printed. The assertion below then ends the test before the
        // pointer is used.
        return nullptr;
    }();
    ASSERT_NE(op, nullptr);
    // Row 7 starts at 2.8 + 5.6 = 8.4. The tolerance is a little over half a row, so the text may
    // stand in either half of its row, but a shift by a full row of 0.8 fails.
    EXPECT_NEAR(op->y(0) / 100, 2.8 + 0.8 * 7, 0.45);
}

TEST(SetteiAs, TheNoteNamesEveryPartOfTheRecycledAsphalt)
{
    // The binder total of the recycled mix includes the modifier's share: the note names the modifier as soon as
    // the mix has one, and the recycling additive when it has one.
    struct Case {
        // One and two modifiers must give the same sentence: the note names the kind of material,
        // not each product.
        int modifiers;
        bool additive;
        const char *note;
    };
    const Case cases[] = {
        {0, false, "　　 再生アス量は、旧アス＋新アスの合計値。"},
        {1, false, "　　 再生アス量は、旧アス＋新アス＋改質剤の合計値。"},
        {2, false, "　　 再生アス量は、旧アス＋新アス＋改質剤の合計値。"},
        {1, true, "　　 再生アス量は、旧アス＋新アス＋改質剤＋再生用添加剤の合計値。"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.note);
        auto d = std::make_unique<TIPData>();
        d->AsKikaku.AsfaltName = QStringLiteral("AS");
        d->SaikotuKikaku[0].SaikotuName = QStringLiteral("R");
        d->ISitunai.ISaikotu[0].Name = QStringLiteral("R");
        d->ISitunai.IAsfalt = {QStringLiteral("AS"), QStringLiteral("4.90"), QStringLiteral("4.62")};
        // Each modifier is entered both in the specification and in the laboratory mix under one
        // name, the way the asphalt and the recycled aggregate are above.
        for (int k = 0; k < c.modifiers; ++k) {
            const QString name = QStringLiteral("改質剤") + QString::number(k + 1);
            d->KaisituKikaku[k].kaisituName = name;
            d->ISitunai.IKaisitu[k] = {name, QStringLiteral("0.33"), QStringLiteral("0.31")};
        }
        if (c.additive) {
            d->SaiseiTenkaKikaku.TenkaName = QStringLiteral("再生用添加剤");
            d->ISitunai.ISaiten = {QStringLiteral("再生用添加剤"), QStringLiteral("0.15"), QStringLiteral("0.14")};
        }
        Doc doc;
        print::PrintSetteiAsSitunai(doc.S, *d, kMixReportsFont, 1, 1, 3.0, 0.0);
        EXPECT_TRUE(doc.has(QString::fromUtf8(c.note))) << doc.allTexts().join(QStringLiteral("|")).toStdString();
    }
}

TEST(SetteiAs, FaFormPrintsTheSetBlendRatios)
{
    auto d = newMaterialMix();
    // Raises only the first ratio, so the blend adds up to 99.60. A total that was printed as a
    // fixed 100 instead of being summed would fail the last check.
    d->ISetASKotuhaigo.IGrid1[0][1] = QStringLiteral("37.6");
    Doc doc;
    print::PrintSetteiAsVSitunaiAsSettei(doc.S, *d, kMixReportsFont, 1, 1, 3.0, 0.0);
    EXPECT_TRUE(doc.has(QStringLiteral("37.6")));
    EXPECT_TRUE(doc.has(QStringLiteral("骨材配合率")));
    EXPECT_TRUE(doc.has(QStringLiteral("全配合率")));
    EXPECT_TRUE(doc.has(QStringLiteral("99.60"))); // 37.6 + 56.0 + 6.0
}

// --- the whole document ------------------------------------------------------------------------------------------

class MixReportsDocument : public ::testing::TestWithParam<bool> {
protected:
    // The registered routines are global state. They are removed here and not at the end of the
    // test body, because TearDown also runs when an assertion ends the body early.
    void TearDown() override { print::ClearReportRoutines(); }
};

TEST_P(MixReportsDocument, FixtureMixPrintsEveryBlockAndWritesPdf)
{
    const bool recycled = GetParam();
    WriteSettingString(QStringLiteral("GenbaHaigoKeiryoMake"), QStringLiteral("False"));
    auto d = recycled ? recycledMix() : newMaterialMix();
    // The sequencer has no blocks of its own to call, so the routines are registered before it
    // prints.
    print::RegisterMixReports();
    platform::TplPrev PL;
    PL.BeginDoc();
    // The origin is kept in global variables, so it is set before the blocks are printed: 2.5 cm
    // from the left and 2.0 cm from the top.
    print::CmOriginX = 2.5;
    print::CmOriginY = 2.0;
    print::DocumentSurface S(PL);
    const print::PrintContext ctx{*d, kMixReportsFont, 1.0};
    int pnum = 1;
    print::ReportSequencer seq(S, ctx, pnum);
    print::ReportChecks checks{};
    // Blocks are numbered from 1 and the array from 0, so block 5 is switched on in slot 4.
    for (int b : {5, 8, 12, 15, 17, 18})
        checks[size_t(b - 1)] = true;
    seq.PrintHaigo(checks);
    PL.EndDoc();
    EXPECT_PAGES_READ_RIGHT(PL.Document());
    QStringList all;
    for (const auto &page : PL.Document().pages)
        for (const auto &op : page.ops)
            all << op.text;
    EXPECT_TRUE(all.contains(recycled ? QStringLiteral("1）合成粒度") : QStringLiteral("1）補正前合成粒度")));
    // With new materials the density correction uses items 1 and 2, which moves the laboratory
    // table to 3. The recycled mix prints one gradation item, so its table is number 2.
    EXPECT_TRUE(all.contains(recycled ? QStringLiteral("2）室内配合表") : QStringLiteral("3）室内配合表")));
    EXPECT_TRUE(all.contains(QStringLiteral("1）現場配合")));
    EXPECT_EQ(all.contains(QStringLiteral("2）試験練り混合物の抽出試験")), recycled);
    // The numbering starts again at 1 with the site mix. In the recycled document the extraction
    // block follows with its two items, 2 and 3, so the final site mix is number 4; without that
    // block it is number 2.
    EXPECT_TRUE(all.contains(recycled ? QStringLiteral("4）最終現場配合") : QStringLiteral("2）最終現場配合")));
    QTemporaryDir tmp;
    // If this variable names a folder, the two PDFs are written there and remain for inspection.
    // Otherwise they go to the temporary folder, which is deleted when the test ends.
    QString dir = qEnvironmentVariable("KOBRANT_MIXREPORTS_PDF_DIR");
    if (dir.isEmpty())
        dir = tmp.path();
    const QString file = QDir(dir).filePath(recycled ? QStringLiteral("recycled.pdf") : QStringLiteral("new.pdf"));
    ASSERT_TRUE(PL.SaveToPdf(file));
    // A lower limit in bytes: it shows that the file has content without fixing its exact size.
    EXPECT_GT(QFileInfo(file).size(), 10000);
}

INSTANTIATE_TEST_SUITE_P(Mixes, MixReportsDocument, ::testing::Values(true, false));

TEST(BlendPrint, TheBlendWindowsHiddenPrintStoresItsGridsAndPrintsItsOwnBlend)
{
    testenv::useDataFolder();
    print::InstallBlendPrinter();
    // Checks that installation really sets a printer. It is replaced right afterwards by one that
    // just counts the calls and notes the kind, so the clicks below do not print.
    EXPECT_TRUE(bool(BlendPrinter()));
    int calls = 0;
    TBlendPrintKind kind{};
    SetBlendPrinter([&](QWidget *, const TIPData &, TBlendPrintKind k) {
        ++calls;
        kind = k;
    });
    TFormKotuHaigo blend;
    TfSetAsKotuHaigoUnit setAs;
    // Each window must pass its own print kind, since the kind selects which blend is printed. The
    // buttons are looked up by object name.
    const struct {
        QWidget *window;
        const char *button;
        TBlendPrintKind kind;
    } cases[] = {{&blend, "Button6", TBlendPrintKind::Kotuhaigo}, {&setAs, "Button4", TBlendPrintKind::SetAs}};
    for (const auto &c : cases) {
        auto *b = c.window->findChild<QPushButton *>(QString::fromLatin1(c.button));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QStringLiteral("印刷"));
        // Counting from the value before the click shows that one click prints exactly once, for
        // the second window as well.
        const int before = calls;
        b->click();
        EXPECT_EQ(calls, before + 1);
        EXPECT_EQ(kind, c.kind);
    }
    // The installed function refers to the local variables of this test, so it must be removed
    // before they go out of scope.
    SetBlendPrinter(nullptr);
}

// --- every decimals mode of the new asphalt amount and the laboratory mix -----------------------------------------
//
// The new asphalt amount and the laboratory mix at the set asphalt content as they are printed, in every decimals
// mode (the blend ratios' decimals, one-decimal shares of new materials, three decimals for two modifiers): each
// printed column adds up to the total printed under it, and the new asphalt and the modifiers are printed with one
// figure in both tables.

namespace {

constexpr double kX = 3.0; // the blocks' origin on the page

struct Mode {
    const char *value2;   // decimals of the blend ratios
    bool oneDecimal;      // Prn_HaigoVKetaFloat1
    bool threeDecimals;   // KaisituKetaCheck, with both modifiers named
};

// A printed figure in thousandths ("-" and "" count 0), so that sums compare exactly.
long long milli(const QString &t) { return std::llround(StrToFloatOrZero(t) * 1000); }

// The two designs of the fixture made up as the design steps make them: two modifiers (5 % and 3 % of the asphalt),
// the set blend of the F/A form in the blend ratios' decimals, the new asphalt amount of the Marshall series
// computed, and the laboratory mix at 5.0 %, the second content of the series.
std::unique_ptr<TIPData> design(bool recycled, bool fa, const Mode &m)
{
    // All four settings are written on each call, with an empty text for off, so that nothing is
    // carried over from the previous combination of the loop.
    WriteSettingString(QStringLiteral("value2"), QString::fromLatin1(m.value2));
    WriteSettingString(QStringLiteral("Prn_HaigoVKetaFloat1"), m.oneDecimal ? QStringLiteral("true") : QString());
    WriteSettingString(QStringLiteral("KaisituKetaCheck"), m.threeDecimals ? QStringLiteral("true") : QString());
    WriteSettingString(QStringLiteral("HaigouFASaiKeisan"), fa ? QStringLiteral("True") : QString());
    auto d = recycled ? recycledMix() : newMaterialMix();
    d->KaisituKikaku[0].kaisituName = QStringLiteral("改質剤A");
    d->KaisituKikaku[1].kaisituName = QStringLiteral("改質剤B");
    d->ISinAsRyo.IKonnyuRitu1 = QStringLiteral("5");
    d->ISinAsRyo.IKonnyuRitu2 = QStringLiteral("3");
    // Densities are assigned by material name. The modifiers' names here must therefore match the
    // ones given to the specification above.
    setDensities(*d, {{"ストアス60-80", "1.030"}, {"石粉A", "2.720"}, {"6号砕石", "2.650"}, {"スクリーニングス", "2.640"},
                      {"再生骨材13-0", "2.450"}, {"再生用添加剤R", "0.980"}, {"改質剤A", "1.010"}, {"改質剤B", "0.980"}});
    if (recycled) {
        d->IKotuhaigo.ISaikotuIndex[0] = 3;
        d->SaiseiTenkaData.Sikenti[0] = QStringLiteral("0.980");
        d->ISaitenkaryo.ISaiSeiTenkaRyo = QStringLiteral("6.5");
    }
    if (fa) {
        // The blend at the set asphalt content, in the blend ratios' decimals.
        const char *ratios[4][3] = {{"38", "56", "6"}, {"37.6", "56.1", "6.3"}, {"37.63", "56.12", "6.25"},
                                    {"37.625", "56.125", "6.250"}};
        // The setting's number picks the row: "2" gives 37.63, 56.12 and 6.25. Each row adds up to
        // exactly 100 in its own decimals, which the blend total check at the end relies on.
        const int k = StrToIntOrZero(QString::fromLatin1(m.value2));
        for (int r = 0; r < 3; ++r)
            d->ISetASKotuhaigo.IGrid1[r][1] = QString::fromLatin1(ratios[k][r]);
        d->IRironMax.IFbyA = QStringLiteral("1.2");
    }
    // The order matters: the sheet is read from the record, computed, and written back before the
    // laboratory mix is set up, because that step works from the record and would otherwise miss
    // the computed asphalt amounts.
    TSinAsRyoSheet sheet = TSinAsRyo::FromRecord(*d);
    TSinAsRyo::Keisan(*d, sheet);
    TSinAsRyo::ToRecord(sheet, *d);
    THijyuHosei adopted;
    // 5.0 is the content whose column the test later compares with the laboratory mix. A different
    // value here needs a different column index there.
    TSitunai::SetSyokiti(*d, 5.0, adopted);
    return d;
}

// The rows of the laboratory mix's blocks, as its frame lays them out: a the new aggregates with stone dusts and
// pigments, b the recycled aggregates, c the parts of the asphalt; T the total row.
struct Rows {
    int a = 0, b = 0, c = 0;
    // Rows are counted from 0, so the sum of the three blocks is the index of the total row, and T
    // − 1 is the last row of the asphalt parts.
    int T() const { return a + b + c; }
    // Upper edge of a row in centimetres for a block printed at y = 0; row 3 starts at 5.2. The
    // next row's top serves as the lower edge.
    double top(int r) const { return 2.8 + 0.8 * r; }
};

Rows rowsOf(const TIPData &d)
{
    Rows n;
    const auto &s = d.ISitunai;
    for (const auto &p : s.IIsiko)
        n.a += p.Name.isEmpty() ? 0 : 1;
    for (const auto &p : s.IGanryo)
        n.a += p.Name.isEmpty() ? 0 : 1;
    for (const auto &p : s.ISinkotu)
        n.a += p.Name.isEmpty() ? 0 : 1;
    for (const auto &p : s.ISaikotu)
        n.b += p.Name.isEmpty() ? 0 : 1;
    // The asphalt parts are counted from the specifications, unlike the aggregates above, which
    // are counted from the laboratory mix itself. A part named in the specification takes a row
    // even if its share is empty.
    for (const QString &name : {d.AsKikaku.AsfaltName.str(), d.KaisituKikaku[0].kaisituName.str(),
                                d.KaisituKikaku[1].kaisituName.str(), d.SaiseiTenkaKikaku.TenkaName.str()})
        n.c += name.isEmpty() ? 0 : 1;
    return n;
}

// Σ of the cells x1..x2 of rows from..to−1, in thousandths.
long long columnSum(const Doc &doc, const Rows &n, double x1, double x2, int from, int to)
{
    long long sum = 0;
    for (int r = from; r < to; ++r)
        sum += milli(doc.cell(kX + x1, n.top(r), kX + x2, n.top(r + 1)));
    // The upper row is excluded, so an empty block with equal bounds gives 0 and neighbouring
    // blocks can be added without counting a row twice.
    return sum;
}

TEST(MixTablesDecimals, EveryPrintedColumnAddsUpInEveryDecimalsMode)
{
    // Four blend decimals times two times two gives 16 modes, and each one is checked for the
    // recycled mix and for both forms of the new-material mix.
    for (const char *value2 : {"0", "1", "2", "3"})
        for (const bool oneDecimal : {false, true})
            for (const bool threeDecimals : {false, true}) {
                const Mode m{value2, oneDecimal, threeDecimals};
                SCOPED_TRACE(std::string("value2 ") + value2 + (oneDecimal ? ", one-decimal shares" : "") +
                             (threeDecimals ? ", three decimals for the modifiers" : ""));
                {
                    SCOPED_TRACE("recycled mix");
                    const auto d = design(true, false, m);
                    const Rows n = rowsOf(*d);
                    const int T = n.T();
                    Doc lab;
                    print::PrintSetteiAsSitunai(lab.S, *d, kMixReportsFont, 1, 1, kX, 0.0);
                    const auto total = [&](double x1, double x2, int r) {
                        return lab.cell(kX + x1, n.top(r), kX + x2, n.top(r + 1));
                    };
                    // Outer: the aggregates, the recycled aggregates split into aggregate and old asphalt, the
                    // parts of the asphalt; and the binder of the old asphalt and the parts of the asphalt.
                    const long long binderOuter = columnSum(lab, n, 7.5, 8.5, n.a, T);
                    // New aggregates use the full width from 6 to 8.5. Recycled rows are split at
                    // 7.5 into aggregate and old asphalt, so they are summed by halves and the
                    // binder half is added once.
                    EXPECT_EQ(columnSum(lab, n, 6, 8.5, 0, n.a) + columnSum(lab, n, 6, 7.5, n.a, n.a + n.b) + binderOuter,
                              milli(total(6, 8.5, T)))
                        << total(6, 8.5, T).toStdString();
                    // The binder's own total stands to the left of the parts, in the last row of
                    // the asphalt block.
                    EXPECT_EQ(binderOuter, milli(total(6, 7.5, T - 1))) << total(6, 7.5, T - 1).toStdString();
                    // The inner shares repeat the layout between 8.5 and 11, split at 10.
                    const long long binderInner = columnSum(lab, n, 10, 11, n.a, T);
                    EXPECT_EQ(columnSum(lab, n, 8.5, 11, 0, n.a) + columnSum(lab, n, 8.5, 10, n.a, n.a + n.b) + binderInner,
                              milli(total(8.5, 11, T)))
                        << total(8.5, 11, T).toStdString();
                    EXPECT_EQ(binderInner, milli(total(8.5, 10, T - 1))) << total(8.5, 10, T - 1).toStdString();
                    // A total has the decimals of its finest part.
                    EXPECT_EQ(GetDecimalCount(total(6, 8.5, T)), threeDecimals ? 3 : std::max(2, int(*value2 - '0')));

                    // The new asphalt amount: per content, the old asphalt, the recycling additive, the new asphalt
                    // and the modifiers add up to the outer content printed above them.
                    Doc na;
                    print::PrintSinAsRyo(na.S, *d, kMixReportsFont, 1, 1, kX, 0.0);
                    const int contents = 3;
                    // The three contents share 11 cm. In the helper below, k counts from 0, so
                    // content 1 runs from about 7.57 to 11.23 after the block's left edge plus 3.9
                    // is applied.
                    const double w = 11.0 / contents;
                    const auto at = [&](int k, double y1, double y2) {
                        return na.cell(kX + 3.9 + k * w, y1, kX + 3.9 + (k + 1) * w, y2);
                    };
                    // The old asphalt and the additive do not depend on the content, so each is
                    // one cell across all three columns and enters each column's sum unchanged.
                    const QString old = na.cell(kX + 3.9, 3.2, kX + 14.9, 4.0);
                    const QString additive = na.cell(kX + 3.9, 4.0, kX + 14.9, 4.8);
                    for (int k = 0; k < contents; ++k) {
                        SCOPED_TRACE(at(k, 1.6, 2.4).toStdString() + " %");
                        // The modifiers are read at 5.6 and 7.2; the row between them, 6.4 to 7.2,
                        // is not part of the sum. Integers in thousandths are compared, so the
                        // match is exact and needs no tolerance.
                        EXPECT_EQ(milli(old) + milli(additive) + milli(at(k, 4.8, 5.6)) + milli(at(k, 5.6, 6.4)) +
                                      milli(at(k, 7.2, 8.0)),
                                  milli(at(k, 2.4, 3.2)))
                            << at(k, 2.4, 3.2).toStdString() << " = " << old.toStdString() << " + "
                            << additive.toStdString() << " + " << at(k, 4.8, 5.6).toStdString() << " + "
                            << at(k, 5.6, 6.4).toStdString() << " + " << at(k, 7.2, 8.0).toStdString();
                    }
                    // At 5.0 %, the second content, the laboratory mix prints the table's new asphalt and modifiers.
                    const int asphaltRow = n.a + n.b;
                    // Compared as text, so a difference in the number of decimals fails too, even
                    // where the values are equal.
                    EXPECT_EQ(total(7.5, 8.5, asphaltRow), at(1, 4.8, 5.6));
                    EXPECT_EQ(total(7.5, 8.5, asphaltRow + 1), at(1, 5.6, 6.4));
                    EXPECT_EQ(total(7.5, 8.5, asphaltRow + 2), at(1, 7.2, 8.0));
                }
                for (const bool fa : {false, true}) {
                    SCOPED_TRACE(fa ? "new materials, F/A form" : "new materials");
                    const auto d = design(false, fa, m);
                    const Rows n = rowsOf(*d);
                    Doc lab;
                    if (fa)
                        print::PrintSetteiAsVSitunaiAsSettei(lab.S, *d, kMixReportsFont, 1, 1, kX, 0.0);
                    else
                        print::PrintSetteiAsVSitunai(lab.S, *d, kMixReportsFont, 1, 1, kX, 0.0);
                    // The F/A form has an extra column for the blend ratios from 5.1 to 6.8, so
                    // its share column starts further right. Both forms end at 8.5.
                    const double u1 = fa ? 6.8 : 6.0;
                    const QString total = lab.cell(kX + u1, n.top(n.T()), kX + 8.5, n.top(n.T() + 1));
                    EXPECT_EQ(columnSum(lab, n, u1, 8.5, 0, n.T()), milli(total)) << total.toStdString();
                    if (fa) {
                        const QString blend = lab.cell(kX + 5.1, n.top(n.T()), kX + 6.8, n.top(n.T() + 1));
                        EXPECT_EQ(columnSum(lab, n, 5.1, 6.8, 0, n.T()), milli(blend)) << blend.toStdString();
                        // 100000 thousandths is 100 %. This holds in each mode because the ratios
                        // stored by the design step add up to 100 in whichever decimals are set.
                        EXPECT_EQ(milli(blend), 100000) << blend.toStdString();
                    }
                }
            }
}

} // namespace
