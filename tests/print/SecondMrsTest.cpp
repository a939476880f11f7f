// The Marshall result lists, result page and ranges diagram in their preview-control forms, read from the recorded
// calls of a control surface; and a mix's Marshall pages built on the preview window and written to PDF.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <algorithm>
#include <cmath>

#include "MixReportsFixture.h"
#include "RecordingSurface.h"
#include "core/SettingsStore.h"
#include "print/frame/TFormPrint.h"
#include "print/marshall/MrsItiranBlock.h"
#include "print/marshall/MrsKekkaBlock.h"
#include "print/marshall/MrsReportsRegistration.h"
#include "print/frame/ReportBlocks.h"
#include "print/preview/TFormPrev.h"
#include "print/preview/TPrevX.h"
#include "record/TPrintHaigoritu.h"
#include "support/FakePrinters.h"
#include "support/PageCheck.h"
#include "support/PreviewPages.h"
#include "support/TestEnvironment.h"

using namespace mixtest;
using printtest::RecordingSurface;
using printtest::SurfaceOp;

namespace {

const QString kSecondMrsFont = QStringLiteral("ＭＳ ゴシック");

// A mix with n tested asphalt contents (4.5, 5.0 …): six specimens each with their averages, and the chart data,
// criteria and ranges of the Marshall chart window.
std::unique_ptr<TIPData> mrsMix(int n)
{
    // The tested contents that come with the fresh mix are blanked first, so that only the n
    // entries written further down count as tested.
    auto d = newMaterialMix();
    for (auto &as : d->ISinAsRyo.ISaiAsUti)
        as = QString();
    auto &M = d->IMrs;
    M.IKongoOndo = QStringLiteral("150_165");
    M.ISimekatameOndo = QStringLiteral("140_");
    M.ISimekatameKaisu = QStringLiteral("50");
    M.ISikenOndo = QStringLiteral("60");
    M.IAsHijyu = QStringLiteral("1.03");
    M.IRikikei[0] = QStringLiteral("0.0245");
    // Thirteen groups are filled whatever n is; n only governs ISaiAsUti and the chart data. A
    // list that went by the groups alone would therefore show too many blocks.
    for (int i = 0; i < 13; ++i) {
        auto &g = M.IMrsData[i];
        g.IAsRyo = QString::number(4.5 + 0.5 * i, 'f', 1);
        for (int s = 0; s < 6; ++s) {
            // The last digit is the specimen index, so a single text tells which specimen was
            // printed: thickness 6.30 is the first and 6.35 the sixth. The tests look for 6.35,
            // for the reading 410 and for the caliper value 10.0 on this basis.
            g.IKyoSitaiData[s][0] = QStringLiteral("6.3%1").arg(s);
            g.IKyoSitaiData[s][1] = QStringLiteral("12%1%2").arg(i).arg(s);
            g.IKyoSitaiData[s][6] = QStringLiteral("41%1").arg(s);
            g.IKyoSitaiData[s][8] = QStringLiteral("3%1").arg(s);
            g.IKyoSitaiData[s][9] = QStringLiteral("10.%1").arg(s);
        }
        g.IJituMituHeikin = QStringLiteral("2.35%1").arg(i);
        g.IFllowHeikin = QStringLiteral("3%1").arg(i);
    }
    auto &Z = d->IMrsZuhyo;
    // n must not exceed 9: rows from 9 on hold copies of the first points, so a tenth point would
    // share row 9 with the copy of point 0.
    for (int j = 0; j < n; ++j) {
        const QString as = M.IMrsData[j].IAsRyo.str();
        d->ISinAsRyo.ISaiAsUti[j] = as;
        Z.IMrsZuhyoData[j][0] = as;
        Z.IMrsZuhyoData[j][9] = QStringLiteral("2.3%1").arg(j);
        Z.IMrsZuhyoData[j][10] = QStringLiteral("2.4%1").arg(j);
        // Column 11 falls by 1.0 per point (6.0, 5.0, 4.0 …) while column 13 rises by 5 (65.0,
        // 70.0, 75.0 …), so a two-sided criterion such as 3_5 or 70_85 admits some points and
        // rejects others.
        Z.IMrsZuhyoData[j][11] = QString::number(6.0 - j, 'f', 1);
        Z.IMrsZuhyoData[j][13] = QString::number(65.0 + 5 * j, 'f', 1);
        Z.IMrsZuhyoData[j][14] = QStringLiteral("8.%1").arg(j);
        Z.IMrsZuhyoData[j][15] = QStringLiteral("2%1").arg(j);
        Z.IMrsZuhyoData[j][16] = QStringLiteral("3.%1").arg(j);
        for (int p = 0; p < 6; ++p)
            Z.IMrsZuhyoData[9 + p][j] = as;
        // Point j is repeated in row 9 + j for these columns; column 10 is left out. The contents
        // written to rows 9 to 14 use columns 0 to 8, so the two sets of writes do not collide.
        for (int c : {9, 11, 13, 14, 15, 16})
            Z.IMrsZuhyoData[9 + j][c] = Z.IMrsZuhyoData[j][c];
    }
    Z.IKijun[1] = QStringLiteral("3_5");
    Z.IKijun[2] = QStringLiteral("70_85");
    Z.IKijun[3] = QStringLiteral("4.9_");
    Z.IKijun[4] = QStringLiteral("20_40");
    // The first index picks the end of a range, 0 for lower and 1 for upper; the second picks the
    // criterion. This range, 5.2 to 6.1, is the bar measured in the diagram test.
    Z.IRange[0][1] = QStringLiteral("5.2");
    Z.IRange[1][1] = QStringLiteral("6.1");
    // The common range from 4.8 to 5.7 has its centre at (4.8 + 5.7) / 2 = 5.25, a text the
    // diagram test expects.
    Z.IKyotsu[0] = QStringLiteral("4.8");
    Z.IKyotsu[1] = QStringLiteral("5.7");
    d->ISitunai.IAsRyo = QStringLiteral("5.3");
    d->IMokuhyoKugekiritu = QStringLiteral("4.0");
    return d;
}

// The one text whose cell starts at (x1, y1); empty when none.
QString cellAt(const RecordingSurface &S, double x1, double y1)
{
    // When several texts start at the same place, the one recorded last is returned. An empty
    // result can mean no text or an empty one, and callers treat both as a blank cell.
    const auto hits = S.at(SurfaceOp::Text, float(x1), float(y1));
    return hits.empty() ? QString() : hits.back()->text;
}

bool has(const RecordingSurface &S, const QString &s) { return S.text(s) != nullptr; }

// Takes the larger y of either end of each line, as y grows down the page. With no line recorded
// the result is 0.
double lowestLine(const RecordingSurface &S)
{
    double y = 0;
    for (const auto &op : S.ops)
        if (op.kind == SurfaceOp::Line)
            y = std::max({y, double(op.y1), double(op.y2)});
    return y;
}

// Has no set-up or tear-down of its own, so nothing here puts back a setting that a test writes. A
// test that relies on a switch has to write it before drawing.
class SecondMrs : public ::testing::Test {};

} // namespace

// --- the result lists ---------------------------------------------------------------------------------------------

struct CtlListCase {
    const char *name;
    bool older;
    // A page holds five blocks: mode 0 prints contents 1 to 5 and mode 1 continues from the sixth.
    int contents, mode;
    const char *numbers;    // the test numbers, top to bottom, separated by spaces
    const char *firstAsRyo; // the first block's content
    double tableEnd;        // the line under the last block
    double lastNoteEnd;     // the bottom of "Ｂ＝力計の係数"
};

class SecondMrsLists : public SecondMrs, public ::testing::WithParamInterface<CtlListCase> {};

// Draws one list page with the older or newer routine, then checks which blocks are there, where
// the table ends and where the notes below it end.
TEST_P(SecondMrsLists, BlocksNumbersAndNotes)
{
    const auto &c = GetParam();
    auto d = mrsMix(c.contents);
    RecordingSurface S;
    (c.older ? print::PrintMrsItiran : print::PrintMrsItiran2)(S, *d, kSecondMrsFont, c.mode);
    // The height of one block. The second block's number thus stands at y = 15.4 in the older list
    // and 15.8 in the newer one.
    const double H = c.older ? 2.4 : 2.8;
    QStringList numbers;
    for (int b = 0; b < 5; ++b)
        if (const QString t = cellAt(S, 2.5, 13 + H * b); !t.isEmpty())
            numbers << t;
    // Skipping empty parts turns "" into an empty list. Otherwise the split would give one empty
    // string, which would not equal the empty list collected from a page without blocks.
    const QStringList expected = QString::fromUtf8(c.numbers).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    EXPECT_EQ(numbers, expected) << c.name;
    EXPECT_EQ(cellAt(S, 4.0, 12.8), QString::fromUtf8(c.firstAsRyo)) << c.name;
    EXPECT_NEAR(lowestLine(S), c.tableEnd, 1e-4) << c.name;
    const auto *b = S.text(QStringLiteral("Ｂ＝力計の係数"));
    // An assertion that stops the test, because the pointer is dereferenced in the next checks.
    ASSERT_TRUE(b) << c.name;
    EXPECT_NEAR(b->y2, c.lastNoteEnd, 1e-4) << c.name;
    EXPECT_NEAR(b->x1, 4.5, 1e-4) << c.name;
    // The older list never shows a sixth specimen (its thickness "6.35").
    EXPECT_EQ(has(S, QStringLiteral("6.35")), !c.older && !expected.isEmpty()) << c.name;
    // Head values come with the blocks only, once per block.
    EXPECT_EQ(int(S.texts(QStringLiteral("150～165")).size()), int(expected.size())) << c.name;
}

// The table ends at 13 + H × blocks: one newer block gives 13 + 2.8 = 15.8, and four older ones
// give 13 + 4 × 2.4 = 22.6. The notes end 1.9 below the table in the newer list and 2.8 below it
// in the older. The sixth content is 4.5 + 5 × 0.5 = 7.0, hence the first content on the second
// page.
INSTANTIATE_TEST_SUITE_P(
    Cases, SecondMrsLists,
    ::testing::Values(
        CtlListCase{"one content", false, 1, 0, "１", "4.5", 15.8, 17.7},
        CtlListCase{"older, one content", true, 1, 0, "１", "4.5", 15.4, 18.2},
        CtlListCase{"five contents", false, 5, 0, "１ ２ ３ ４ ５", "4.5", 27.0, 28.9},
        CtlListCase{"older, five contents", true, 5, 0, "１ ２ ３ ４ ５", "4.5", 25.0, 27.8},
        CtlListCase{"nine contents, second page", false, 9, 1, "６ ７ ８ ９", "7.0", 24.2, 26.1},
        CtlListCase{"older, nine contents, second page", true, 9, 1, "６ ７ ８ ９", "7.0", 22.6,
                 25.4},
        CtlListCase{"second page with five contents", false, 5, 1, "", "", 13.0, 14.9},
        CtlListCase{"older, second page with five contents", true, 5, 1, "", "", 13.0, 15.8}));

struct CtlLayoutCase {
    const char *name;
    bool kyoSitaiPrint, nogisu;
    // The expected layout: wide needs kyoSitaiPrint on and nogisu off.
    bool wide;
};

class SecondMrsLayouts : public SecondMrs, public ::testing::WithParamInterface<CtlLayoutCase> {};

TEST_P(SecondMrsLayouts, WideOnlyWithTheCaliperColumnsAndWithoutTheCaliperMethod)
{
    const auto &c = GetParam();
    auto d = mrsMix(2);
    d->IMrs.IKyoSitaiPrint = c.kyoSitaiPrint;
    d->IMrs.INogisu = c.nogisu;
    // Set to the opposite of the expected layout, so a list that followed this switch would fail
    // in each case.
    d->ISMANogisuFivePrev = !c.wide; // the first set's switch plays no part on the control
    d->ISByFPrev = true;             // nor its S/F column
    RecordingSurface S;
    print::PrintMrsItiran2(S, *d, kSecondMrsFont, 0);
    EXPECT_EQ(has(S, QStringLiteral("ノギス法")), c.wide) << c.name;
    EXPECT_EQ(has(S, QStringLiteral("⑲")), c.wide) << c.name;
    // Only the narrow layout is held to this: ⑯ must not appear there, while the wide layout may
    // or may not show it.
    EXPECT_FALSE(has(S, QStringLiteral("⑯")) && !c.wide) << c.name;
    // The diameter head appears for either reason, the caliper columns or the caliper method, so
    // only the case with both switches off goes without it.
    EXPECT_EQ(has(S, QStringLiteral("供試体直径")), c.wide || c.nogisu) << c.name;
    const auto *title = S.text(QStringLiteral("マーシャル安定度試験結果一覧表"));
    ASSERT_TRUE(title);
    EXPECT_NEAR(title->x2, c.wide ? 14.4 : 14.0, 1e-4) << c.name;
    // The thick rule under the head runs to the layout's right end.
    bool found = false;
    // Looks at horizontal lines at y = 12.2 only. Each match overwrites the flag, so the last one
    // recorded decides, and a page with no such line fails.
    for (const auto &op : S.ops)
        if (op.kind == SurfaceOp::Line && std::abs(op.y1 - 12.2f) < 1e-4 && op.y1 == op.y2)
            found = std::abs(op.x2 - (c.wide ? 20.5f : 19.5f)) < 1e-4;
    EXPECT_TRUE(found) << c.name;
    // The caliper values (position 9) only in the wide layout; the specimen font 9 pt there.
    const auto *cal = S.text(QStringLiteral("10.0"));
    // The text 10.0 is the first specimen's field 9 from mrsMix, so its presence shows that the
    // caliper column was printed.
    EXPECT_EQ(cal != nullptr, c.wide) << c.name;
    if (cal) {
        EXPECT_EQ(cal->size, 9) << c.name;
    }
    EXPECT_TRUE(has(S, QStringLiteral("フロ｜値"))) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, SecondMrsLayouts,
                         ::testing::Values(CtlLayoutCase{"caliper columns", true, false, true},
                                           CtlLayoutCase{"caliper columns, caliper method", true, true, false},
                                           CtlLayoutCase{"no caliper columns", false, false, false}));

// The inputs are the mix's own temperature, the indirect tensile coefficient and the indirect
// tensile temperature. Once the coefficient is filled in, the third replaces the first, even when
// the third is empty.
struct CtlHeadCase {
    const char *name;
    const char *kongo, *atsuKeisu, *atsuKongo;
    const char *printed; // "" : no mixing-temperature row
};

class SecondMrsHeads : public SecondMrs, public ::testing::WithParamInterface<CtlHeadCase> {};

TEST_P(SecondMrsHeads, MixingTemperatureRow)
{
    const auto &c = GetParam();
    auto d = mrsMix(1);
    d->IMrs.IKongoOndo = QString::fromUtf8(c.kongo);
    d->AtsuKeisu = QString::fromUtf8(c.atsuKeisu);
    d->AtsuKongoOndo = QString::fromUtf8(c.atsuKongo);
    // Both list routines have to print the same head, so each case runs through the two of them
    // with a fresh surface.
    for (bool older : {false, true}) {
        RecordingSurface S;
        (older ? print::PrintMrsItiran : print::PrintMrsItiran2)(S, *d, kSecondMrsFont, 0);
        EXPECT_EQ(cellAt(S, 5.2, 4), QString::fromUtf8(c.printed)) << c.name;
        // Tests the first character of the expected text: an empty string means the row's caption
        // must be missing too, not just its value.
        EXPECT_EQ(has(S, QStringLiteral("混合温度")), *c.printed != 0) << c.name;
    }
}

// The underscore separates the bounds: 150_165 prints as a range, 160_ as "or more", _170 as "or
// less", and a text without one prints unchanged. In the last case 150_165 is present but must not
// be used as a fallback.
INSTANTIATE_TEST_SUITE_P(Cases, SecondMrsHeads,
                         ::testing::Values(CtlHeadCase{"range", "150_165", "", "", "150～165"},
                                           CtlHeadCase{"lower bound", "160_", "", "", "160以上"},
                                           CtlHeadCase{"upper bound", "_170", "", "", "170以下"},
                                           CtlHeadCase{"plain", "155", "", "", "155"},
                                           CtlHeadCase{"indirect tensile temperature", "150_165", "0.9", "145_",
                                                    "145以上"},
                                           CtlHeadCase{"indirect tensile without temperature", "150_165", "0.9", "",
                                                    ""}));

// Checks the heads and readings against two settings, and the density cell against unusable and
// over-long input.
TEST_F(SecondMrs, ListColumnsFollowTheSettingsAndTheDensityIsAlwaysANumber)
{
    struct Case {
        const char *saiyo, *rikikei, *asHijyu;
        bool zekkan, readings;
        const char *density;
    };
    // The settings are compared by exact spelling: "true" selects the oven-dry mass but "True"
    // does not, and the readings appear for "False" but not for "false" or an empty value. The
    // density prints with three decimals: "x" and an empty text give 0.000, and 1.0345 gives
    // 1.035.
    for (const Case &c : {Case{"true", "False", "x", true, true, "0.000"},
                          Case{"True", "false", "", false, false, "0.000"},
                          Case{"", "", "1.0345", false, false, "1.035"}}) {
        // Both settings are written before drawing and anew in each round, so no round depends on
        // the values left by the one before.
        WriteSettingString(QStringLiteral("PMA_SaiyoMitudo"), QString::fromUtf8(c.saiyo));
        WriteSettingString(QStringLiteral("MrsRikikeiNotPrintFlg"), QString::fromUtf8(c.rikikei));
        auto d = mrsMix(1);
        d->IMrs.IAsHijyu = QString::fromUtf8(c.asHijyu);
        for (bool older : {false, true}) {
            RecordingSurface S;
            (older ? print::PrintMrsItiran : print::PrintMrsItiran2)(S, *d, kSecondMrsFont, 0);
            EXPECT_EQ(has(S, QStringLiteral("絶乾質量")), c.zekkan) << c.saiyo;
            EXPECT_EQ(has(S, QStringLiteral("表乾質量")), !c.zekkan) << c.saiyo;
            // 410 is the first specimen's field 6 from mrsMix and stands for the readings as a
            // whole.
            EXPECT_EQ(has(S, QStringLiteral("410")), c.readings) << c.rikikei;
            EXPECT_EQ(cellAt(S, 14.5, 5), QString::fromUtf8(c.density)) << c.asHijyu;
        }
    }
}

// --- the result page ----------------------------------------------------------------------------------------------

struct CtlKijunCase {
    int row; // the table row, 1..7
    // The index into IKijun, which differs from the table row: in the cases below row 1 goes with
    // 0, row 3 with 1, row 5 with 3 and row 6 with 4.
    int kijun;
    const char *text, *printed;
};

class SecondMrsCriteria : public SecondMrs, public ::testing::WithParamInterface<CtlKijunCase> {};

TEST_P(SecondMrsCriteria, CriterionTexts)
{
    const auto &c = GetParam();
    auto d = mrsMix(5);
    d->IMrsZuhyo.IKijun[c.kijun] = QString::fromUtf8(c.text);
    RecordingSurface S;
    const double X = 3.0, Y = 2.5;
    print::PrintMrs(S, *d, kSecondMrsFont, 3, 4, X, Y);
    // Rows are 0.4 high, counted from Y + 2.0. Row 3 is therefore read at y = 2.5 + 2.0 + 1.2 =
    // 5.7.
    EXPECT_EQ(cellAt(S, X + 4, Y + 2.0 + 0.4 * c.row), QString::fromUtf8(c.printed)) << c.text;
}

// The decimals depend on the row: three in row 1, one in row 3, two in row 5 and none in row 6.
// Only bounds marked by an underscore are reformatted, so "3" stays "3" while "3_" becomes
// "3.0以上". An empty criterion prints as "-".
INSTANTIATE_TEST_SUITE_P(Cases, SecondMrsCriteria,
                         ::testing::Values(CtlKijunCase{3, 1, "3_5", "3.0～5.0"}, CtlKijunCase{6, 4, "_20", "20以下"},
                                           CtlKijunCase{3, 1, "3_", "3.0以上"}, CtlKijunCase{3, 1, "3", "3"},
                                           CtlKijunCase{3, 1, "-", "-"}, CtlKijunCase{3, 1, "", "-"},
                                           CtlKijunCase{1, 0, "2.3_2.5", "2.300～2.500"},
                                           CtlKijunCase{5, 3, "4.9_", "4.90以上"}));

TEST_F(SecondMrs, ResultPageTitlesHiddenSbyFAndTheDiagramWithoutCharts)
{
    WriteSettingString(QStringLiteral("Prn_SbyFGrphHide"), QStringLiteral("true"));
    const double X = 3.0, Y = 2.5;
    // Two contents give a page without charts and five a page with them, so the two rounds cover
    // both positions of the diagram.
    for (int n : {2, 5}) {
        auto d = mrsMix(n);
        // With a criterion filled in, row 7 can only be blank because the setting hides it, not
        // because there was nothing to print.
        d->IMrsZuhyo.IKijun[5] = QStringLiteral("2_5");
        RecordingSurface S;
        print::PrintMrs(S, *d, kSecondMrsFont, 0, 0, X, Y);
        EXPECT_TRUE(has(S, QStringLiteral(" マーシャル試験結果")));
        EXPECT_TRUE(has(S, QStringLiteral(" マーシャル試験結果一覧表")));
        // Row 7 (S/F) is blank like row 8.
        EXPECT_TRUE(S.textsIn(X + 1.0, Y + 4.8, X + 15, Y + 5.2).join(QString()).isEmpty()) << n;
        EXPECT_FALSE(has(S, QStringLiteral("Ｓ／Ｆ"))) << n;
        // Without charts the diagram stands 6.6 cm higher.
        const auto *title = S.text(QStringLiteral("【アスファルト量の共通範囲及び設定アス量】"));
        ASSERT_TRUE(title);
        EXPECT_NEAR(title->y1, Y + (n > 2 ? 18.5 : 11.9), 1e-4) << n;
    }
}

// --- the ranges diagram -------------------------------------------------------------------------------------------

struct CtlPlaceCase {
    const char *name;
    std::vector<double> contents;
    // v is the content to place; at is its expected distance from the diagram's left edge.
    double v, at;
};

class SecondMrsPlaces : public ::testing::TestWithParam<CtlPlaceCase> {};

// Content k, counted from 1, stands at k × w, and a value is interpolated within its own interval,
// so unequal spacing is respected.
TEST_P(SecondMrsPlaces, BarEndsInTheirOwnInterval)
{
    const auto &c = GetParam();
    // The width of 6.0 is split into one more step than there are contents, which leaves a step
    // free at each end. Five contents give w = 1.0 and three give 1.5.
    const double w = 6.0 / (c.contents.size() + 1);
    EXPECT_NEAR(print::MrsRangePosition(c.contents, c.v, w), c.at, 1e-9) << c.name;
}

// 5.2 lies 0.2 / 0.5 of the way from 5.0 (at 2.0) to 5.5 (at 3.0), hence 2.4. Outside the contents
// the end interval is extended: 6.75 gives 5.0 + 0.5 = 5.5, while 7.5 would give 7.0 and is held
// at 6.0. Equal contents or a single one leave no interval to divide by, and the value then falls
// on the last content's position: 3 × 1.5 = 4.5, or 3.0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SecondMrsPlaces,
    ::testing::Values(CtlPlaceCase{"between contents", {4.5, 5.0, 5.5, 6.0, 6.5}, 5.2, 2.4},
                      CtlPlaceCase{"upper between contents", {4.5, 5.0, 5.5, 6.0, 6.5}, 6.1, 4.2},
                      CtlPlaceCase{"on a content", {4.5, 5.0, 5.5, 6.0, 6.5}, 6.0, 4.0},
                      CtlPlaceCase{"first interval, unequal spacing", {4.0, 4.5, 5.5}, 4.25, 2.25},
                      CtlPlaceCase{"last interval, unequal spacing", {4.0, 4.5, 5.5}, 5.0, 3.75},
                      CtlPlaceCase{"below the first content", {4.5, 5.0, 5.5, 6.0, 6.5}, 4.0, 0.0},
                      CtlPlaceCase{"above the last content, kept inside", {4.5, 5.0, 5.5, 6.0, 6.5}, 7.5, 6.0},
                      CtlPlaceCase{"a little above the last content", {4.5, 5.0, 5.5, 6.0, 6.5}, 6.75, 5.5},
                      CtlPlaceCase{"equal contents", {5.0, 5.0, 5.0}, 5.2, 4.5},
                      CtlPlaceCase{"one content", {5.0}, 5.4, 3.0}));

TEST_F(SecondMrs, DiagramBarsTextsAndOpenEnds)
{
    WriteSettingString(QStringLiteral("Prn_SbyFGrphHide"), QStringLiteral("false"));
    // D is the left edge of the bars and T the first row; rows follow 0.7 apart.
    const double X = 3.0, Y = 2.5, D = X + 4.5, T = Y + 19.5;
    {
        auto d = mrsMix(5);
        d->IMrsZuhyo.IRange[0][2] = QStringLiteral("5.2"); // a lower end only: no bar, "5.2～　　"
        RecordingSurface S;
        print::DrawMrsRanges(S, *d, X, Y);
        // The bar for 5.2 to 6.1 starts at D + 2.4 and ends at D + 4.2, the same positions as in
        // the placement cases above.
        const auto voids = S.at(SurfaceOp::Fill, float(D + 2.4), float(T + 0.7));
        ASSERT_EQ(voids.size(), 1u);
        EXPECT_NEAR(voids[0]->x2, D + 4.2, 1e-4);
        // The range with only a lower end also begins at 5.2, so a bar drawn for it would start
        // exactly here.
        EXPECT_TRUE(S.at(SurfaceOp::Fill, float(D + 2.4), float(T + 1.4)).empty());
        EXPECT_EQ(cellAt(S, X + 2.6, T + 1.4), QStringLiteral("5.2～　　"));
        // The right-hand column shows the centre of the common range, 5.25, and one row lower the
        // content 5.3 taken from ISitunai.
        EXPECT_EQ(cellAt(S, X + 14.05, T + 1.4), QStringLiteral("5.25"));
        EXPECT_EQ(cellAt(S, X + 14.05, T + 2.1), QStringLiteral("5.3"));
        // Every bar with the thick rule; the control's page has no notes beside the legend.
        for (const auto &op : S.ops)
            if (op.kind == SurfaceOp::Fill && op.x1 < X + 10.5 && op.y1 >= T - 1e-4 && op.y1 < T + 4.9f) {
                // The loop's bounds keep to the seven bar rows (7 × 0.7 = 4.9) and stay left of
                // the legend, whose own fill is checked separately.
                EXPECT_EQ(op.pen, print::PenWeight::Rule);
            }
        EXPECT_EQ(S.at(SurfaceOp::Fill, float(X + 11), float(Y + 22.65)).size(), 1u);
    }
    {
        // Every criterion met at the first chart point, open ends shown: no lower limit, no centre.
        WriteSettingString(QStringLiteral("MrsKyotsuhaniHyouji"), QStringLiteral("true"));
        auto d = mrsMix(5);
        auto &Z = d->IMrsZuhyo;
        // At content 4.5 columns 11, 13 and 15 hold 6.0, 65.0 and 20. The default 3_5 and 70_85
        // would reject the first two, so the criteria are widened until that point passes.
        Z.IKijun[1] = QStringLiteral("2_7");
        Z.IKijun[2] = QStringLiteral("60_90");
        Z.IKijun[4] = QStringLiteral("19_21");
        RecordingSurface S;
        print::DrawMrsRanges(S, *d, X, Y);
        EXPECT_EQ(cellAt(S, X + 14.05, T), QStringLiteral("5.7"));
        EXPECT_EQ(cellAt(S, X + 14.05, T + 0.7), QString());
        EXPECT_EQ(cellAt(S, X + 14.05, T + 1.4), QString());
        // The common range stands in the seventh row, T + 4.2 = Y + 23.7. Its lower side is left
        // blank although IKyotsu[0] still holds 4.8.
        EXPECT_EQ(cellAt(S, X + 2.6, Y + 23.7), QStringLiteral("　　～5.7"));
    }
    {
        // Without a common range: neither bar nor centre.
        WriteSettingString(QStringLiteral("MrsKyotsuhaniHyouji"), QStringLiteral("false"));
        auto d = mrsMix(5);
        // Both ends are cleared, so there is nothing to average and nothing to draw in the row at
        // T + 4.2.
        d->IMrsZuhyo.IKyotsu[0] = QString();
        d->IMrsZuhyo.IKyotsu[1] = QString();
        RecordingSurface S;
        print::DrawMrsRanges(S, *d, X, Y);
        EXPECT_EQ(cellAt(S, X + 14.05, T + 1.4), QString());
        for (const auto &op : S.ops)
            EXPECT_FALSE(op.kind == SurfaceOp::Fill && std::abs(op.y1 - float(T + 4.2)) < 1e-4);
    }
}

// --- the pages on the preview window ------------------------------------------------------------------------------

TEST(SecondMrsOutput, SixContentsPreviewTheListsAndTheResultPageAndExportThem)
{
    testenv::useDataFolder();
    FakePrinters printers;
    // The report routines and the record's mix have to be in place before buildPreview, which runs
    // the ticked reports into the preview window.
    print::RegisterMrsReports();
    auto d = mrsMix(6);
    PrintHaigoritu().PData = *d;
    TFormPrint form;
    print::TFormPrev formPrev;
    for (int box : {10, 11})
        form.CheckBoxN(box)->setChecked(true);
    testenv::buildPreview(form, formPrev);
    // Routines and record are released before the checks, which from here on read only the pages
    // held by the preview.
    print::ClearReportRoutines();
    FreePrintHaigoritu();

    const print::TPrevX &P = *formPrev.PrevX1;
    // Six contents need two list pages, five blocks and one, and the result page makes three. The
    // test stops on another count because the pages are indexed below.
    ASSERT_EQ(P.PageCount(), 3);
    EXPECT_PAGES_READ_RIGHT(P.Document());
    // Puts a bar after each text, so that "|５|" matches a whole text and not a digit inside a
    // longer one. The page's first text has no bar before it and would not match in this form.
    auto pageText = [&](int p) {
        QString all;
        for (const auto &op : P.Document().pages[size_t(p)].ops)
            all += op.text + QLatin1Char('|');
        return all;
    };
    EXPECT_TRUE(pageText(0).contains(QStringLiteral("|５|")));
    EXPECT_TRUE(pageText(1).contains(QStringLiteral("|６|")));
    // mrsMix fills thirteen groups, so a seventh block would appear here if the list did not stop
    // at the tested contents.
    EXPECT_FALSE(pageText(1).contains(QStringLiteral("|７|")));
    EXPECT_TRUE(pageText(2).contains(QStringLiteral("マーシャル試験結果一覧表")));
    EXPECT_TRUE(pageText(2).contains(QStringLiteral("【アスファルト量の共通範囲及び設定アス量】")));

    // The environment variable lets a caller choose where the PDF goes; when it is unset or empty
    // the file is written under the test root.
    QString file = qEnvironmentVariable("KOBRANT_SECOND_MRS_PDF");
    if (file.isEmpty())
        file = testenv::root() + QStringLiteral("/second-mrs.pdf");
    ASSERT_TRUE(testenv::writePreviewPdf(formPrev, file));
}
