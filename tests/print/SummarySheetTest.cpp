/*
 * Draws the summary sheet from small records built in memory and reads back what was put on the
 * page. A test starts from emptyRecord, fills the few fields it is about, lets PrintTallomereForm2
 * draw into the pl of a Sheet, and then finds a drawn text by its wording to compare its position
 * or colour. Decisions that need no page, such as the date text, the recycled ratio, the order of
 * the material kinds and the bitumen columns, are checked by calling their functions directly.
 * Expected positions are written as the layout position minus the upward shift and go through
 * PlUnitX or PlUnitY, so they are converted to drawing units before the comparison.
 */
#include <gtest/gtest.h>

#include <QProcess>

#include "core/SettingsStore.h"
#include "print/summary/SummaryBitumen.h"
#include "print/summary/SummarySheet.h"
#include "support/SettingsInput.h"
#include "support/TestEnvironment.h"
#include "SummaryTestSupport.h"

using namespace print;
using namespace platform;
using summarytest::emptyRecord;
using summarytest::Sheet;

namespace {

using testenv::setSetting;

} // namespace

// SeirekiHyouki selects era year, western year or both; BrevantoHidukeSet selects the fiscal year
// with "0" and the full date with "1". Values outside the table are not treated alike: "7" with
// the western year still gives the full date, while "2" with the era year gives nothing.
TEST(SummarySheet, DateTextFollowsYearStyleAndWhatToPrint)
{
    const struct {
        const char *seireki, *hiduke;
        const char16_t *expected;
    } cases[] = {
        {"0", "0", u"令和2年度"}, {"0", "1", u"令和2年4月1日"}, {"1", "0", u"2020年度"},
        {"1", "1", u"2020年4月1日"}, {"1", "7", u"2020年4月1日"}, {"2", "0", u"2020年(令和2年度)"},
        {"2", "1", u"2020年(令和2年)4月1日"}, {"0", "2", u""}, {"3", "1", u""}, {"", "", u""},
    };
    for (const auto &c : cases) {
        setSetting("SeirekiHyouki", QString::fromLatin1(c.seireki));
        setSetting("BrevantoHidukeSet", QString::fromLatin1(c.hiduke));
        EXPECT_EQ(SummaryDateText(QStringLiteral("2020/04/01")), QString::fromUtf16(c.expected))
            << c.seireki << " " << c.hiduke;
    }
    // The text has the shape of a date but names no real day, and the result is empty.
    EXPECT_EQ(SummaryDateText(QStringLiteral("2020/13/45")), QString());
}

// A date that cannot be read costs only its own text. The title, the bitumen block and the boxes
// below it are looked up to show that drawing went on past the date.
TEST(SummarySheet, BadCreationDateLeavesTheDateOutAndDrawsTheWholeSheet)
{
    setSetting("SeirekiHyouki", QStringLiteral("1"));
    setSetting("BrevantoHidukeSet", QStringLiteral("1"));
    auto d = emptyRecord();
    d->Sakuseibi = QStringLiteral("not a date");
    Sheet s;
    PrintTallomereForm2(s.pl, *d, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_NE(s.text(QStringLiteral("アスファルト混合物配合設定総括表")), nullptr);
    EXPECT_NE(s.text(QStringLiteral("【使用瀝青材】")), nullptr);
    EXPECT_EQ(s.texts(QStringLiteral("規格値")).size(), 5u); // the bitumen block and the four boxes
}

// R1 counts with its last row, 14.9, and R2 adds 10.0. The sum 24.9 is cut to 24; rounding would
// print 25, and adding both R1 rows would give 27.
TEST(SummarySheet, RecycledRatioIsTruncatedAndCarriesTheCompactionCount)
{
    auto d = emptyRecord();
    d->SaikotuKikaku[0].SaikotuName = QStringLiteral("R1");
    d->SaikotuKikaku[1].SaikotuName = QStringLiteral("R2");
    d->IKotuhaigo.IGrid1[1][0] = QStringLiteral("R1");
    d->IKotuhaigo.IGrid1[1][1] = QStringLiteral("3.0");
    d->IKotuhaigo.IGrid1[4][0] = QStringLiteral("R1"); // the last row of a name wins
    d->IKotuhaigo.IGrid1[4][1] = QStringLiteral("14.9");
    d->IKotuhaigo.IGrid1[6][0] = QStringLiteral("R2");
    d->IKotuhaigo.IGrid1[6][1] = QStringLiteral("10.0");
    EXPECT_EQ(SummarySaikotuRatioText(*d), QStringLiteral("24％"));
    d->IMrs.ISimekatameKaisu = QStringLiteral("75");
    EXPECT_EQ(SummarySaikotuRatioText(*d), QStringLiteral("24％(75回)"));
}

TEST(SummarySheet, CompactionCountAloneWithoutRecycledAggregate)
{
    setSetting("BrevantoTukikatameMake", QStringLiteral("True"));
    auto d = emptyRecord();
    d->IMrs.ISimekatameKaisu = QStringLiteral("75");
    Sheet s;
    PrintTallomereForm2(s.pl, *d, QStringLiteral("ＭＳ ゴシック"));
    const PageOp *op = s.text(QStringLiteral("75回"));
    ASSERT_NE(op, nullptr);
    // With no after-mix range in the record the upper part is shifted up by 0.2, which is why 0.2
    // is taken off here.
    EXPECT_EQ(op->y(0), PlUnitY(2.55f - 0.2f));
    EXPECT_EQ(s.text(QStringLiteral("再生骨材配合率")), nullptr);
}

// One after-mix range adds the row 混合後規格値, and the upper part moves up by 0.5 instead of 0.2 to
// make room. The title goes from 1.3 to 1.0. The first box below moves the other way, from 5.02 to
// 5.09, because the extra row takes 0.37 while the larger shift gives back only 0.3.
TEST(SummarySheet, TheAfterMixKikakuMovesTheUpperPartUp)
{
    for (bool afterMix : {false, true}) {
        auto d = emptyRecord();
        // Row 1 of Kikakuti holds the ranges after mixing; a single filled cell in it is enough to
        // switch the layout.
        if (afterMix)
            d->AsKikaku.Kikakuti[1][3] = QStringLiteral("50_");
        Sheet s;
        PrintTallomereForm2(s.pl, *d, QStringLiteral("ＭＳ ゴシック"));
        const PageOp *title = s.text(QStringLiteral("アスファルト混合物配合設定総括表"));
        const PageOp *heading = s.text(QStringLiteral("【使用瀝青材】"));
        ASSERT_NE(title, nullptr);
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(title->y(0), PlUnitY(afterMix ? 1.5f - 0.5f : 1.5f - 0.2f));
        EXPECT_EQ(heading->y(0), PlUnitY(afterMix ? 2.562f - 0.5f : 2.562f - 0.2f));
        EXPECT_EQ(s.text(QStringLiteral("混合後規格値")) != nullptr, afterMix);
        // The first other-materials box starts at 5.09 or 5.02.
        const PageOp *box = s.text(QStringLiteral("【改質剤】"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->y(0), PlUnitY(afterMix ? 5.59f - 0.5f : 5.59f - 0.2f - 0.37f));
    }
}

// Kinds present in the record come first, in a fixed order, and absent kinds fill the list up to
// four in that same order. With three present, 改質剤 is the first absent one and takes the last
// place. With all five present the list ends at 顔料 and 添加材料 drops out of it. The slot a material
// is stored in does not matter.
TEST(SummarySheet, OtherMaterialKindsFillTheFourBoxesPresentFirst)
{
    auto d = emptyRecord();
    d->IsikoKikaku[1].ISikoName = QStringLiteral("石粉");
    d->GanryoKikaku[0].GanryoName = QStringLiteral("赤");
    d->TenkaZairyouKikaku[2].ZairyoName = QStringLiteral("繊維");
    EXPECT_EQ(SummarySonotaKinds(*d), (QStringList{QStringLiteral("石粉"), QStringLiteral("顔料"),
                                                   QStringLiteral("添加材料"), QStringLiteral("改質剤")}));
    d->KaisituKikaku[1].kaisituName = QStringLiteral("SBS");
    d->SaiseiTenkaKikaku.TenkaName = QStringLiteral("AgentA");
    EXPECT_EQ(SummarySonotaKinds(*d), (QStringList{QStringLiteral("改質剤"), QStringLiteral("再生用添加剤"),
                                                   QStringLiteral("石粉"), QStringLiteral("顔料")}));
}

// Recycled aggregate adds one column to the fourteen, and so does a Fraass value, whether for the
// new or the mixed asphalt. The width shrinks as the count grows, so the block stays about 15
// wide: 14 × 1.07 = 14.98 and 16 × 0.944 = 15.10. Variants 1 and 2 agree in count and width, so
// only the variant number tells which column was added.
TEST(SummaryBitumen, ColumnVariants)
{
    const struct {
        bool recycled, fraassNew, fraassMixed;
        int variant, count;
        float width;
    } cases[] = {{false, false, false, 0, 14, 1.07f},  {false, false, true, 1, 15, 1.007f},
                 {true, false, false, 2, 15, 1.007f},  {true, true, false, 3, 16, 0.944f}};
    for (const auto &c : cases) {
        auto d = emptyRecord();
        if (c.recycled)
            d->SaikotuKikaku[1].SaikotuName = QStringLiteral("R");
        if (c.fraassNew)
            d->AsData.Sikenti[0][14] = QStringLiteral("-12");
        if (c.fraassMixed)
            d->AsData.Sikenti[1][14] = QStringLiteral("-10");
        const BitumenColumns b = BitumenColumnsOf(*d);
        EXPECT_EQ(b.variant, c.variant);
        EXPECT_EQ(b.count, c.count);
        EXPECT_FLOAT_EQ(b.width, c.width);
    }
}

TEST(SummaryBitumen, KikakuRedMeasuredValuesAsStored)
{
    setSetting("BrevantoKikakuRed", QStringLiteral("True"));
    auto d = emptyRecord();
    d->AsKikaku.AsfaltName = QStringLiteral("StAs");
    d->AsKikaku.PrintName = QStringLiteral("ｽﾄｱｽ60/80");
    d->AsKikaku.Kikakuti[0][0] = QStringLiteral("60_80");
    d->AsData.Sikenti[0][0] = QStringLiteral("68");
    d->AsData.Sikenti[1][1] = QStringLiteral("47.5_"); // a measured value is worded but never red
    Sheet s;
    PrintTallomereForm2(s.pl, *d, QStringLiteral("ＭＳ ゴシック"));
    const PageOp *spec = s.text(QStringLiteral("60～80"));
    ASSERT_NE(spec, nullptr);
    EXPECT_EQ(spec->font.color, QColor(Qt::red));
    // 440 is the left edge of the first column, the 4.4 from which the columns are counted.
    EXPECT_EQ(spec->x(0), 440);
    // Dashes stay black under the same setting that makes the range red; the first one drawn
    // stands for them here.
    const auto dashes = s.texts(QStringLiteral("-"));
    ASSERT_FALSE(dashes.empty());
    EXPECT_EQ(dashes.front()->font.color, QColor(Qt::black));
    const PageOp *value = s.text(QStringLiteral("68"));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->y(0), PlUnitY(4.48f - 0.2f));
    const PageOp *mixed = s.text(QStringLiteral("47.5以上"));
    ASSERT_NE(mixed, nullptr);
    EXPECT_EQ(mixed->font.color, QColor(Qt::black));
}

// The asphalt's name decides whether its values appear. The range is filled in but AsfaltName is
// empty, so the column headings are drawn and the range is not.
TEST(SummaryBitumen, NoAsphaltNamedDrawsTheFrameOnly)
{
    auto d = emptyRecord();
    d->AsKikaku.Kikakuti[0][0] = QStringLiteral("60_80");
    Sheet s;
    PrintTallomereForm2(s.pl, *d, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_NE(s.text(QStringLiteral("針入度")), nullptr);
    EXPECT_EQ(s.text(QStringLiteral("60～80")), nullptr);
}

// Index 14 of the ranges is the Fraass item, and without a measured Fraass value it gets no
// column. The extracted asphalt then takes the 15th place, the very one that index would point to.
// Only ISinnyudoKikaku may show there, so "_-10" must not be drawn.
TEST(SummaryBitumen, ExtractedAsphaltColumnShowsOnlyItsOwnKikaku)
{
    auto d = emptyRecord();
    d->AsKikaku.AsfaltName = QStringLiteral("StAs");
    d->SaikotuKikaku[0].SaikotuName = QStringLiteral("R");
    d->AsKikaku.Kikakuti[0][14] = QStringLiteral("_-10"); // a Fraass 規格 without a Fraass value
    d->ISinnyudoKikaku = QStringLiteral("20_");
    d->ISikenNeriChuSyutu.IKaisyuAsSinnyu = QStringLiteral("31");
    Sheet s;
    PrintTallomereForm2(s.pl, *d, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(s.text(QStringLiteral("-10以下")), nullptr);
    const PageOp *spec = s.text(QStringLiteral("20以上"));
    ASSERT_NE(spec, nullptr);
    EXPECT_EQ(spec->x(0), PlUnitX(4.4f + 14 * 1.007f)); // the 15th column
    EXPECT_NE(s.text(QStringLiteral("31")), nullptr);
}
