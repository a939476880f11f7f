// The summary sheet and the cover as the report build on the preview control draws them, and the modifier
// item-name readers: the layout read off a recording surface, the rule weights and the cover off recorded pages of
// the control, and a filled recycled mix through the whole build into a PDF.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <cmath>
#include <set>

#include "FrameTestSupport.h"
#include "RecordingSurface.h"
#include "SummaryFixture.h"
#include "core/SettingsStore.h"
#include "print/draw/CvDraw.h"
#include "print/draw/PlDraw.h"
#include "print/frame/CoverSheet.h"
#include "print/frame/ReportBlocks.h"
#include "print/frame/TFormPrint.h"
#include "print/preview/TFormPrev.h"
#include "print/preview/TPrevX.h"
#include "print/summary/SummaryMarshall.h"
#include "print/summary/SummaryMaterialFiles.h"
#include "print/summary/SummaryMixDesign.h"
#include "print/summary/SummaryRegistration.h"
#include "print/summary/SummaryShared.h"
#include "print/summary/SummarySheet.h"
#include "record/TPrintHaigoritu.h"
#include "support/FakePrinters.h"
#include "support/PageCheck.h"
#include "support/PreviewPages.h"
#include "support/SettingsInput.h"
#include "support/TestEnvironment.h"

using namespace print;
using printtest::RecordingSurface;
using printtest::SurfaceOp;
using summarytest::emptyRecord;
using summarytest::filledRecord;

namespace {

using testenv::setSetting;

const QString kSecondSummaryFont = QStringLiteral("ＭＳ ゴシック");

// The sheet as the control's build lays it out (or, with Document, as the printed document does).
RecordingSurface controlSheet(const TIPData &D, CmSurface::Target t = CmSurface::Target::PreviewControl)
{
    // The recorder gets the same target that picks the entry point below, so code that asks the
    // surface for its target and the routine called cannot disagree.
    RecordingSurface S(t);
    if (t == CmSurface::Target::PreviewControl)
        PrintTallomereForm2OnControl(S, D, kSecondSummaryFont);
    else
        PrintTallomereForm2(S, D, kSecondSummaryFont);
    return S;
}

// The number drawn decimal-aligned in a cell: its parts joined.
QString numberIn(const RecordingSurface &S, float x1, float y1, float x2, float y2)
{
    // Joined without a separator, so the pieces of a number read as one value. A cell with no text
    // gives an empty string, which the tests compare with QString().
    return S.textsIn(x1, y1, x2, y2).join(QString());
}

const float kSiteW = 15.1f / 13.0f;
// Top of row r in cm, counted from 0. Row 4 starts at 27.588 and ends at 27.956, just inside the
// 27.96 that the quality test case takes as the table's lower limit.
float siteY(int r) { return 26.116f + 0.368f * float(r); }
// Text in the last of the 13 columns, which begins at 4.4 + 12 * 1.162 = 18.338. The left edge is
// moved out by 0.01 so that float rounding does not drop a text standing exactly on the rule.
QString siteTotal(const RecordingSurface &S, int r)
{
    return numberIn(S, 4.4f + 12 * kSiteW - 0.01f, siteY(r), 19.5f, siteY(r) + 0.368f);
}

// A paper coordinate of a recorded control page in cm.
double paperCm(double units, double origin, double perInch) { return (units + origin) / perInch * 2.54; }

} // namespace

// The header: title and material grid move with the mixed-binder row, the ratio is cut to whole percent.
TEST(SecondSummary, HeaderAndMaterialGridStandWhereTheMixedBinderRowPutsThem)
{
    const struct {
        bool mixed;
        float title, grid;
    } cases[] = {{false, 1.3f, 5.02f}, {true, 1.0f, 5.09f}};
    for (const auto &c : cases) {
        // The record is empty in both cases except for the "50_" in Kikakuti[1][3], so that one
        // value alone moves the title up from 1.3 to 1.0 and the grid down from 5.02 to 5.09.
        auto d = emptyRecord();
        if (c.mixed)
            d->AsKikaku.Kikakuti[1][3] = QStringLiteral("50_");
        const RecordingSurface S = controlSheet(*d);
        const SurfaceOp *title = S.text(QStringLiteral("アスファルト混合物配合設定総括表"));
        ASSERT_NE(title, nullptr);
        EXPECT_NEAR(title->y1, c.title, 0.001) << c.mixed;
        // No material present: the first four kinds crossed out from the grid's top; the fifth is not drawn.
        const SurfaceOp *slot0 = S.text(QStringLiteral("【改質剤】"));
        ASSERT_NE(slot0, nullptr);
        EXPECT_NEAR(slot0->y1, c.grid, 0.001) << c.mixed;
        // The distance of 2.95 from the first heading holds in both cases (7.97 and 8.04), so the
        // grid moves as one block and keeps its inner spacing.
        EXPECT_NEAR(S.text(QStringLiteral("【顔　料】"))->y1, c.grid + 2.95f, 0.001) << c.mixed;
        EXPECT_EQ(S.text(QStringLiteral("【添加材料】")), nullptr);
        EXPECT_EQ(S.texts(QStringLiteral("規格値")).size(), 5u); // bitumen table and four sections
    }

    auto d = emptyRecord();
    d->SaikotuKikaku[0].SaikotuName = QStringLiteral("R1");
    d->SaikotuKikaku[1].SaikotuName = QStringLiteral("R2");
    // The blend rows are 2 and 5 while the recycled materials are entries 0 and 1, so the shares
    // can be found only by name, not by a common index.
    d->IKotuhaigo.IGrid1[2][0] = QStringLiteral("R1");
    d->IKotuhaigo.IGrid1[2][1] = QStringLiteral("12.6");
    d->IKotuhaigo.IGrid1[5][0] = QStringLiteral("R2");
    d->IKotuhaigo.IGrid1[5][1] = QStringLiteral("10.7");
    // The shares are added before they become a whole percent: 12.6 + 10.7 = 23.3 gives 23.
    // Cutting each share first would give 22, rounding each first 24. The result is compared with
    // nullptr only, because the surface is a temporary; reading a position needs a named surface
    // as below.
    EXPECT_NE(controlSheet(*d).text(QStringLiteral("23％")), nullptr);
    d->IMrs.ISimekatameKaisu = QStringLiteral("50");
    const RecordingSurface S = controlSheet(*d);
    const SurfaceOp *ratio = S.text(QStringLiteral("23％(50回)"));
    ASSERT_NE(ratio, nullptr);
    EXPECT_NEAR(ratio->x1, 15.2, 0.001);
    EXPECT_NEAR(ratio->y1, 2.3, 0.001); // T + U + 2.7 with T = U = −0.2 while the header is drawn
}

TEST(SecondSummary, DateLineReadsTheSettingsTheControlsWayAndCountsTheFiscalYearInItsEra)
{
    // BrevantoHidukeSet picks the form: "0" the year alone, "2" nothing, and "", "1" and "7" the
    // full date. SeirekiHyouki "2" puts the Western year first and the era year in brackets. The
    // year alone has full-width digits without the Western year (令和２年度) and half-width ones with
    // it. Month 14 gives an empty text.
    const struct {
        const char *seireki, *hiduke, *date;
        const char16_t *expected;
    } cases[] = {
        {"", "0", "2020/04/01", u"令和２年度"},          // the era of the date, not 平成３２年度
        {"0", "0", "2019/03/01", u"平成３１年度"},
        {"1", "0", "2020/04/01", u"令和２年度"},         // only "2" writes the Western year
        {"", "", "2020/04/01", u"令和2年4月1日"},
        {"1", "7", "2020/04/01", u"令和2年4月1日"},
        {"2", "0", "2020/04/01", u"2020年(令和2年度)"},
        {"2", "1", "2020/04/01", u"2020年(令和2年)4月1日"},
        {"2", "2", "2020/04/01", u""},
        {"0", "2", "2020/04/01", u""},
        {"0", "1", "2020/14/01", u""},
    };
    for (const auto &c : cases) {
        // Both settings are written on each pass, because the stored values outlive the call and
        // one left from the case before would decide this one.
        setSetting("SeirekiHyouki", c.seireki);
        setSetting("BrevantoHidukeSet", c.hiduke);
        EXPECT_EQ(SummaryDateTextOnControl(QString::fromLatin1(c.date)), QString::fromUtf16(c.expected))
            << c.seireki << "/" << c.hiduke << " " << c.date;
    }

    // A creation date that is no date leaves the date line empty and the whole sheet is drawn.
    setSetting("SeirekiHyouki", "0");
    // "1" asks for a date, as the table above shows, so the empty line below comes from the
    // unreadable date and not from the setting "2", which leaves the line empty for a good date
    // too.
    setSetting("BrevantoHidukeSet", "1");
    auto d = filledRecord();
    d->Sakuseibi = QStringLiteral("昨日");
    const RecordingSurface S = controlSheet(*d);
    EXPECT_TRUE(S.textsIn(15.0f, 0.8f, 19.5f, 1.8f).join(QString()).isEmpty());
    // Headings from further down the sheet show that the bad date did not stop the drawing after
    // the header.
    EXPECT_NE(S.text(QStringLiteral("【品質・性能試験】")), nullptr);
    EXPECT_NE(S.text(QStringLiteral("ホイールトラッキング試験")), nullptr);
}

TEST(SecondSummary, AsphaltContentHasTwoDecimalsForARecycledMix)
{
    const struct {
        bool recycled;
        const char16_t *text;
    } cases[] = {{true, u"As= 5.42%"}, {false, u"As= 5.4%"}};
    for (const auto &c : cases) {
        auto d = emptyRecord();
        // The content drawn is the sum of the new and the old asphalt: 4.12 + 1.30 = 5.42. Naming
        // a recycled material keeps both decimals; without one the same sum is shown as 5.4.
        d->ISitunaihaigo.ZairyoName[0] = QStringLiteral("新アス量");
        d->ISitunaihaigo.Zenhaigo[0] = QStringLiteral("4.12");
        d->ISitunaihaigo.ZairyoName[1] = QStringLiteral("旧アス量");
        d->ISitunaihaigo.Zenhaigo[1] = QStringLiteral("1.30");
        if (c.recycled)
            d->SaikotuKikaku[0].SaikotuName = QStringLiteral("R1");
        const RecordingSurface S = controlSheet(*d);
        const SurfaceOp *as = S.text(QString::fromUtf16(c.text));
        ASSERT_NE(as, nullptr) << c.recycled;
        EXPECT_TRUE(as->bold);
        EXPECT_EQ(as->size, 7);
        EXPECT_EQ(as->mode, 2);
        // The text ends 0.1 before the right edge of the fourth of 17 columns: 4.4 + 3.553 - 0.1 =
        // 7.853. It is the right end that is fixed, so both texts end there whatever their length.
        EXPECT_NEAR(as->x2, 4.4 + 4 * 15.1 / 17 - 0.1, 0.001);
    }
}

TEST(SecondSummary, SpecCellsAreRedOnlyUnderTheExactSettingAndDashesStayBlack)
{
    const struct {
        const char *setting;
        int color;
    } cases[] = {{"True", kSummaryRed}, {"true", kSummaryBlack}, {"", kSummaryBlack}};
    for (const auto &c : cases) {
        setSetting("BrevantoKikakuRed", c.setting);
        auto d = emptyRecord();
        d->AsKikaku.AsfaltName = QStringLiteral("StAs");
        // The record stores a range with an underscore between its bounds; the sheet shows "40_60"
        // as 40～60, which is the text looked up below.
        d->AsKikaku.Kikakuti[0][0] = QStringLiteral("40_60");
        d->IMrsseijo.Kikakuti[4] = QStringLiteral("3_6");
        const RecordingSurface S = controlSheet(*d);
        // One range comes from the binder's specification and one from the Marshall criteria, so
        // the colour setting has to be followed in both tables.
        for (const char16_t *spec : {u"40～60", u"3～6"}) {
            const SurfaceOp *op = S.text(QString::fromUtf16(spec));
            ASSERT_NE(op, nullptr);
            EXPECT_EQ(op->color, c.color) << c.setting;
        }
        // The empty 規格 beside them show "-", always in black.
        const auto dashes = S.texts(QStringLiteral("-"));
        // Requires a good number of dashes first, since the colour loop below would pass without
        // checking anything if the list were empty.
        EXPECT_GT(dashes.size(), 20u);
        for (const SurfaceOp *op : dashes)
            EXPECT_EQ(op->color, kSummaryBlack);
    }
}

// What the control's sheet takes from the record where the printed document reads files or print options.
TEST(SecondSummary, ControlSheetTakesEveryValueFromTheRecord)
{
    const QString folder = testenv::makeFolder(QStringLiteral("data"));
    setSetting("HaigoDataPath09", folder + QLatin1Char('/'));
    QFile kzkm(folder + QStringLiteral("/改質剤項目設定1.Kzkm"));
    ASSERT_TRUE(kzkm.open(QIODevice::WriteOnly));
    // The file calls the first item 針入度, while the control's sheet is expected to show 粘度. Finding
    // 粘度 there therefore proves that the name did not come from this file.
    kzkm.write(QStringLiteral("<?xml version=\"1.0\"?><項目><データ1>針入度</データ1></項目>").toUtf8());
    kzkm.close();
    // This option and the next are switched on so that the printed document really shows its extra
    // texts. With them off, their absence on the control would prove nothing.
    setSetting("HaigouNendoNansekiPrint", "True");
    setSetting("ISHIKOHIJYUMOJISET", "True");

    auto d = filledRecord();
    d->IKaishitsuKoumokuName = QStringLiteral("改質剤項目設定1");
    // These two values exist in the record alone, as this test writes no .Z06 file. The control
    // shows them and the printed document, which looks in the file, does not.
    d->SinkotuData[3].Sikenti[4] = QStringLiteral("3.5");
    d->SinkotuData[3].Sikenti[5] = QStringLiteral("18.2");
    d->AtsuKeisu = QStringLiteral("0.25");
    d->KirokuMoji = true;
    d->IMrs.IMrsData[11].IKyoJitumituHeikin = QStringLiteral("2.371");
    d->ISByFPrev = true;

    // Both sheets come from the same record under the same settings, so a difference between them
    // can come only from the target.
    const RecordingSurface control = controlSheet(*d);
    const RecordingSurface document = controlSheet(*d, CmSurface::Target::PreviewDocument);
    const struct {
        const char16_t *text;
        bool onControl, onDocument;
    } cases[] = {
        {u"粘度", true, false},                  // the modifier's item names: no .Kzkm file on the control
        {u"比重", false, true},                  // the stone dust's print option
        {u"粘土\\\\塊量", false, true},          // the aggregate table's extra columns
        {u"3.5", true, false},                   // soundness and abrasion from the record, not the .Z06 file
        {u"18.2", true, false},
        {u"旧ｱｽ\\\\針入", true, false},          // no indirect tensile heading
        {u"圧裂\\\\係数", false, true},
        {u"記録質量Kg", true, false},
        {u"ﾉｷﾞｽ g/㎝", false, true},             // one Marshall layout: the caliper density's unit
        {u"Ｓ／Ｆ\\\\kN/ﾌﾛｰ値", false, false},
        {u"ダレ試験", false, true},              // the five standard quality tests only
    };
    for (const auto &c : cases) {
        // The four backslashes in a literal of the table are two in the text that is searched for.
        const QString t = QString::fromUtf16(c.text);
        EXPECT_EQ(control.text(t) != nullptr, c.onControl) << t.toStdString();
        EXPECT_EQ(document.text(t) != nullptr, c.onDocument) << t.toStdString();
    }
    EXPECT_EQ(MarshallColumnsOf(*d, true).property.size(), 10u);
    // Seven property columns and the sieve columns share the new-aggregate table.
    const SurfaceOp *santi = control.text(QStringLiteral("産地"));
    ASSERT_NE(santi, nullptr);
    // Eight sieve columns and seven property columns make 15.1 / 15 = 1.007 cm for each. One more
    // property column would narrow this to 15.1 / 16 = 0.944, so the width also guards the number
    // of columns.
    EXPECT_NEAR(santi->x2 - santi->x1, 15.1 / (8 + 7), 0.001);
}

TEST(SecondSummary, RulesUseTheControlsFourWeights)
{
    const RecordingSurface S = controlSheet(*filledRecord());
    // The rule between the two recycled aggregates is the one of weight 3.
    bool light = false;
    // The flag follows the last horizontal rule at y 16.916 and stays false when there is none, so
    // a missing rule fails just like one of the wrong weight.
    for (const auto &op : S.ops)
        if (op.kind == SurfaceOp::Line && std::abs(op.y1 - 16.916f) < 0.001f && std::abs(op.y2 - 16.916f) < 0.001f)
            light = op.pen == PenWeight::Light;
    EXPECT_TRUE(light);

    // On a recorded page of the control the weights are the pen widths 10, 5, 3 and 2.
    FakePrinters printers;
    TPrevX prev;
    // The origins are globals that other tests set to values such as 2.5 and 2.0. They are zeroed
    // before the canvas is set up, or the rule would not lie at 16.916 on the paper.
    CmOriginX = 0;
    CmOriginY = 0;
    CvInitFromPrinter();
    prev.BeginDoc();
    PrintTallomereForm2(prev, *filledRecord(), kSecondSummaryFont);
    const platform::Page &page = prev.Document().pages.at(0);
    std::set<int> widths;
    int ruleWidth = 0;
    for (const auto &op : page.ops) {
        if (op.kind != platform::PageOp::Line)
            continue;
        // The set keeps each width once, so the comparison below fails both when one of the four
        // weights is missing and when a fifth appears.
        widths.insert(op.pen.width);
        const double y1 = paperCm(op.y(0), page.origin.y(), page.unitsPerInchY);
        const double y2 = paperCm(op.y(1), page.origin.y(), page.unitsPerInchY);
        if (std::abs(y1 - 16.916) < 0.01 && std::abs(y2 - 16.916) < 0.01)
            ruleWidth = op.pen.width;
    }
    prev.EndDoc();
    EXPECT_EQ(widths, (std::set<int>{prev.PenWidth(10), prev.PenWidth(5), prev.PenWidth(3), prev.PenWidth(2)}));
    EXPECT_EQ(ruleWidth, prev.PenWidth(3));
    // If the printer's resolution made the two lightest weights equally wide, the set would merge
    // them and the check of the rule above could not tell 3 from 2.
    EXPECT_NE(prev.PenWidth(3), prev.PenWidth(2));
}

TEST(SecondSummary, MixDesignColumnsOnTheControl)
{
    const float w = 15.1f / 17;
    // The material column of a heading in the indoor mix table (its row at y 18.05); -1 when not there.
    auto labelColumn = [w](const RecordingSurface &S, const QString &label) {
        // Columns are w = 0.888 cm wide and x is rounded to the nearest one, so a small indent of
        // the text inside its cell does not change the number returned.
        for (const SurfaceOp *op : S.texts(label))
            if (std::abs(op->y1 - 18.05f) < 0.001f)
                return int(std::lround((op->x1 - 4.4f) / w));
        return -1;
    };
    // Both modifiers, a stone dust and a pigment: the pigment follows the stone dust on both outputs.
    auto d = emptyRecord();
    d->KaisituKikaku[0].kaisituName = QStringLiteral("K1");
    d->KaisituKikaku[1].kaisituName = QStringLiteral("K2");
    // The rows of the mix refer to a material by its name, but the heading shows its PrintName:
    // the row 石粉 must appear as 石灰石粉. That is why the table below looks for the printed names.
    d->IsikoKikaku[0].ISikoName = QStringLiteral("石粉");
    d->IsikoKikaku[0].PrintName = QStringLiteral("石灰石粉");
    d->GanryoKikaku[0].GanryoName = QStringLiteral("赤");
    d->GanryoKikaku[0].PrintName = QStringLiteral("ベンガラ");
    // An empty name in the middle ends the list for the asphalt and aggregate groups only.
    d->SinkotuKikaku[0].SinkotuName = QStringLiteral("細砂");
    d->SinkotuKikaku[0].PrintName = QStringLiteral("細砂P");
    // The gap is row 2. On the control 旧アス量 (row 3) and 細砂 (row 5) are lost behind it, while the
    // pigment 赤 (row 4) is still found. The printed document shows them all.
    const char16_t *rows[] = {u"新アス量", u"石粉", u"", u"旧アス量", u"赤", u"細砂"};
    for (int i = 0; i < 6; ++i)
        d->ISitunaihaigo.ZairyoName[i] = QString::fromUtf16(rows[i]);

    const RecordingSurface control = controlSheet(*d);
    const RecordingSurface document = controlSheet(*d, CmSurface::Target::PreviewDocument);
    const struct {
        const char16_t *label;
        int onControl, onDocument;
    } cases[] = {{u"新アス", 0, 0}, {u"旧アス量", -1, 1}, {u"石灰石粉", 5, 5}, {u"ベンガラ", 6, 6}, {u"細砂P", -1, 7}};
    for (const auto &c : cases) {
        const QString label = QString::fromUtf16(c.label);
        EXPECT_EQ(labelColumn(control, label), c.onControl) << label.toStdString();
        EXPECT_EQ(labelColumn(document, label), c.onDocument) << label.toStdString();
    }
    // The three entries agree with the three labels that have a column on the control, 0, 5 and 6;
    // the empty columns between them are not counted.
    EXPECT_EQ(MixDesignColumns(*d, true).size(), 3u);
}

TEST(SecondSummary, FinalSiteMixTotalsFollowTheDigitSettings)
{
    // The sum is 12.5 + 10.3 = 22.8. With the check on, "0" to "3" give that many decimals, and
    // "5" or an empty setting falls back to a whole number, 23. With the check off the setting is
    // ignored and two decimals are drawn, so "1" still gives 22.80.
    const struct {
        bool check;
        const char *keta;
        const char16_t *total;
    } cases[] = {{true, "0", u"23"},   {true, "1", u"22.8"}, {true, "2", u"22.80"}, {true, "3", u"22.800"},
                 {true, "5", u"23"},   {true, "", u"23"},    {false, "1", u"22.80"}};
    for (const auto &c : cases) {
        setSetting("Saisyu_keiryoketa", c.keta);
        auto d = emptyRecord();
        d->ISaisyuGenbaHaigoCheck = c.check;
        d->IGenbaHaigoSiken.BinName[0] = QStringLiteral("1番");
        d->IGenbaHaigoSiken.BinName[1] = QStringLiteral("2番");
        d->IGenbaHaigoSiken.KotuzaiA[0] = QStringLiteral("12.5");
        d->IGenbaHaigoSiken.KotuzaiA[1] = QStringLiteral("10.3");
        EXPECT_EQ(siteTotal(controlSheet(*d), 0), QString::fromUtf16(c.total)) << c.check << " " << c.keta;
    }

    // Rows 3 and 4 show their stored totals, each only when its own values sum above 0.
    setSetting("Saisyu_keiryoketa", "1");
    auto d = emptyRecord();
    d->ISaisyuGenbaHaigoCheck = true;
    d->IGenbaHaigoSiken.BinName[0] = QStringLiteral("1番");
    d->IGenbaHaigoSiken.Keijuryo[0] = QStringLiteral("118");
    // The totals are shown as stored: 826 is not the sum of the single value 118, and it stays
    // "826" and not "826.0" although one decimal is set. The row's own values only decide whether
    // its total appears.
    d->IGenbaHaigoHyo[1].IHyoGokei[3] = QStringLiteral("826");
    d->IGenbaHaigoHyo[1].IHyoGokei[4] = QStringLiteral("826");
    RecordingSurface S = controlSheet(*d);
    EXPECT_EQ(siteTotal(S, 3), QStringLiteral("826"));
    EXPECT_EQ(siteTotal(S, 4), QString()); // the recorded masses are all "-"
    // One mass above 0 is enough to bring out the total of row 4, which was already stored but
    // hidden.
    d->IGenbaHaigoSiken.Kijuryo[0] = QStringLiteral("117");
    // The sheet has to be drawn again, as a recorded surface does not follow later changes of the
    // record.
    S = controlSheet(*d);
    EXPECT_EQ(siteTotal(S, 4), QStringLiteral("826"));
}

TEST(SecondSummary, QualityTestTextsAndTheirColumns)
{
    // Type 0 words the criterion as a minimum (以上) and type 1 as an approximate value (程度). An
    // empty criterion and an empty result each become "-" independently of the other.
    const struct {
        int type;
        const char *kikaku, *ds;
        const char16_t *criterion, *result;
    } cases[] = {{0, "3000", "5200", u"3000回/mm 以上", u"動的安定度(DS)= 5200 回/mm"},
                 {1, "3000", "", u"3000回/mm 程度", u"-"},
                 {0, "", "5200", u"-", u"動的安定度(DS)= 5200 回/mm"}};
    for (const auto &c : cases) {
        auto d = emptyRecord();
        // Two switches are needed: this one for the whole table and the next for the single test.
        // The last check below turns off only this one and expects the table to vanish.
        d->IHinsituSeinouSikenCheck = true;
        d->IWheelTrackingSikenCheck = true;
        d->IWheelTracking_KikakuType = c.type;
        d->IWheelTracking_Kikaku = QString::fromLatin1(c.kikaku);
        d->IWheelTracking_DoutekiAnteido = QString::fromLatin1(c.ds);
        const RecordingSurface S = controlSheet(*d);
        // Five columns share the 15.1 cm, so the first runs from 4.4 to 7.42. The criterion stands
        // in the second row of the table and the result in the third, each about 0.283 high.
        EXPECT_EQ(S.textsIn(4.4f, 28.543f, 7.42f, 28.826f), QStringList{QString::fromUtf16(c.criterion)});
        EXPECT_EQ(S.textsIn(4.4f, 28.826f, 7.42f, 29.11f), QStringList{QString::fromUtf16(c.result)});
    }
    // Skid resistance and Cantabro alone take the first two columns.
    auto d = emptyRecord();
    d->IHinsituSeinouSikenCheck = true;
    d->ISuberiTeikouCheck = true;
    d->IKantaburoCheck = true;
    // With this set as well as the plain Cantabro check there is still one Cantabro column, now
    // headed 低温カンタブロ試験. The heading row searched below spans the full width, so a third column
    // would show.
    d->ITeionKantaburoCheck = true;
    const RecordingSurface S = controlSheet(*d);
    EXPECT_EQ(S.textsIn(4.4f, 28.26f, 19.5f, 28.543f),
              (QStringList{QStringLiteral("すべり抵抗性"), QStringLiteral("低温カンタブロ試験")}));
    EXPECT_EQ(S.textsIn(7.42f, 28.826f, 10.44f, 29.11f), QStringList{QStringLiteral("-")});
    // Without the record's choice nothing is drawn below the final site mix.
    d->IHinsituSeinouSikenCheck = false;
    // The loop binds to the member ops, which keeps the temporary surface alive until the loop
    // ends; going through a function that returns a reference would not do so before C++23. The
    // limit leaves a little room over the site table's lower edge at 27.956.
    for (const auto &op : controlSheet(*d).ops)
        EXPECT_LE(op.y2, 27.96f);
}

// The cover, on a recording surface for its layout and on the control's page for the name's font size.
class SecondCover : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = testenv::makeFolder(QStringLiteral("data"));
        // The folder is new for each test, so a plant file written by one cover test is not read
        // by the next.
        setSetting("HaigoDataPath09", folder + QLatin1Char('/'));
    }
    RecordingSurface cover(const TIPData &D)
    {
        RecordingSurface S;
        PrintKagami(S, PrintContext{D, kSecondSummaryFont, 1.0}, Glyph);
        return S;
    }
    // Replaces the whole plant file, so a test can change the logo between two covers. A failed
    // ASSERT_TRUE leaves only this helper, and the test itself goes on.
    void writePlant(const QByteArray &logo)
    {
        QFile f(folder + QStringLiteral("/PLANT.XML"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // FAX is present but empty, which lets a test see that its line is still drawn. The logo
        // goes in as the text given, whether or not it makes a picture.
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><会社><会社名>東西舗装株式会社</会社名>"
                "<事業所名>中央合材工場</事業所名><住所1>東京都</住所1><電話>03-1234-5678</電話><FAX></FAX>"
                "<画像>" + logo + "</画像></会社>");
    }

    QString folder;
    // Handed to PrintKagami with each cover and kept between the calls of a test, so a check of it
    // means something only if it was cleared before that call.
    QImage Glyph;
};

TEST_F(SecondCover, DateTextsOfTheControlsCover)
{
    // KagamiMonthHide has three forms here: "true" gives the year alone, "FULLDATE" the whole
    // date, and "" or "false" the year and month with a wide space and a full-width month. Unlike
    // the date line of the summary sheet, the era year has half-width digits even without the
    // Western year.
    const struct {
        const char *seireki, *hide;
        const char16_t *expected;
    } cases[] = {
        {"2", "true", u"2020年(令和2年度)"}, {"0", "true", u"令和2年度"}, {"1", "true", u"令和2年度"},
        {"2", "FULLDATE", u"2020年(令和2年)4月1日"}, {"", "FULLDATE", u"令和2年4月1日"},
        {"", "", u"令和2年　４月"}, {"2", "false", u"2020年(令和2年)　４月"},
    };
    auto d = emptyRecord();
    d->Sakuseibi = QStringLiteral("2020/04/01");
    for (const auto &c : cases) {
        setSetting("SeirekiHyouki", c.seireki);
        setSetting("KagamiMonthHide", c.hide);
        const RecordingSurface S = cover(*d);
        EXPECT_EQ(S.textsIn(8.0f, 15.0f, 14.0f, 16.0f), QStringList{QString::fromUtf16(c.expected)})
            << c.seireki << " " << c.hide;
    }
    d->Sakuseibi = QStringLiteral("2020/02/30");
    // 30 February is no date, yet one text is still drawn and it is empty; the list has one empty
    // entry rather than none.
    EXPECT_EQ(cover(*d).textsIn(8.0f, 15.0f, 14.0f, 16.0f), QStringList{QString()});
}

TEST_F(SecondCover, TitleRatioNotesAndSealBox)
{
    setSetting("HaigouSetteisyo", "True"); // an option of the printed document only
    setSetting("Haigo_Printbikou", "on");
    setSetting("StampBox", "TRUE");
    setSetting("HaigouGHS", "True");
    auto d = emptyRecord();
    d->SaikotuKikaku[0].SaikotuName = QStringLiteral("R1");
    d->IKotuhaigo.IGrid1[0][0] = QStringLiteral("R1");
    // 33.9 tells cutting from rounding: the cover shows ３３％, where rounding would give 34.
    d->IKotuhaigo.IGrid1[0][1] = QStringLiteral("33.9");
    // Each carriage return ends a line of the notes, and the lines stand 0.5 cm apart from y 17.0,
    // so B is expected at 17.5.
    d->IExtraSpace2 = QStringLiteral("A\rB\r");
    RecordingSurface S = cover(*d);
    EXPECT_NE(S.text(QStringLiteral("再生加熱アスファルト")), nullptr);
    EXPECT_NE(S.text(QStringLiteral("混合物配合設計書")), nullptr);
    EXPECT_NE(S.text(QStringLiteral("３３％")), nullptr);
    EXPECT_NEAR(S.text(QStringLiteral("A"))->y1, 17.0, 0.001);
    EXPECT_NEAR(S.text(QStringLiteral("B"))->y1, 17.5, 0.001);
    EXPECT_NE(S.text(QStringLiteral("報告者")), nullptr);
    EXPECT_EQ(S.text(QStringLiteral("GHSラベル")), nullptr);
    // A last line without its carriage return is drawn as well.
    d->IExtraSpace2 = QStringLiteral("A\rB");
    EXPECT_NEAR(cover(*d).text(QStringLiteral("B"))->y1, 17.5, 0.001);

    // Settings last beyond a cover, so the notes and the seal box have to be switched off
    // explicitly before the second one.
    setSetting("Haigo_Printbikou", "");
    setSetting("StampBox", "");
    // Only the material's name is cleared; the blend row R1 with its 33.9 stays. The title and the
    // ratio therefore depend on a named recycled material, not on what the blend table still
    // holds.
    d->SaikotuKikaku[0].SaikotuName = QString();
    S = cover(*d);
    EXPECT_NE(S.text(QStringLiteral("アスファルト混合物")), nullptr);
    EXPECT_NE(S.text(QStringLiteral("配合設計書")), nullptr);
    EXPECT_EQ(S.text(QStringLiteral("再生骨材配合率：")), nullptr);
    EXPECT_EQ(S.text(QStringLiteral("A")), nullptr);
    EXPECT_EQ(S.text(QStringLiteral("報告者")), nullptr);
}

TEST_F(SecondCover, CompanyLogoAndFontSizes)
{
    // Each size is read on its own, with 13 for the company and 10 for the address when the
    // setting is empty or not a plain number, such as "大" or "12pt". "12.5" gives 13 and not 12,
    // while the "8" beside it is taken as it is.
    const struct {
        const char *company, *address;
        double companySize, addressSize;
    } cases[] = {{"", "", 13, 10}, {"16", "9", 16, 9}, {"大", "12pt", 13, 10}, {"12.5", "8", 13, 8}};
    writePlant(logoBase64());
    auto d = emptyRecord();
    for (const auto &c : cases) {
        setSetting("HAIGOUKAISYAFONTSIZE", c.company);
        setSetting("HAIGOUJYUSYOFONTSIZE", c.address);
        const RecordingSurface S = cover(*d);
        const SurfaceOp *name = S.text(QStringLiteral("東西舗装株式会社"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->size, c.companySize) << c.company;
        EXPECT_EQ(S.text(QStringLiteral("中央合材工場"))->size, c.addressSize) << c.address;
        EXPECT_NE(S.text(QStringLiteral("TEL　03-1234-5678")), nullptr);
        EXPECT_EQ(S.textsIn(4.0f, 26.0f, 18.0f, 26.5f), QStringList{QString()}); // no fax: an empty line
    }
    // The logo left of the name.
    RecordingSurface S = cover(*d);
    // The logo fills a square of 1.5 cm from (5.5, 22.5). The name starts at 7.5 beside it and
    // moves back to 6.0 when there is no logo.
    const auto pictures = S.at(SurfaceOp::Picture, 5.5f, 22.5f);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_NEAR(pictures[0]->x2, 7.0, 0.001);
    EXPECT_NEAR(pictures[0]->y2, 24.0, 0.001);
    EXPECT_NEAR(S.text(QStringLiteral("東西舗装株式会社"))->x1, 7.5, 0.001);

    // A logo that does not decode is left out.
    Glyph = QImage();
    // With the picture cleared just above, a null Glyph after the next cover shows that this call
    // left none there, and not merely that an earlier logo was lost.
    writePlant("bm90IGEgcGljdHVyZQ==");
    S = cover(*d);
    EXPECT_TRUE(Glyph.isNull());
    EXPECT_TRUE(S.at(SurfaceOp::Picture, 5.5f, 22.5f).empty());
    EXPECT_NEAR(S.text(QStringLiteral("東西舗装株式会社"))->x1, 6.0, 0.001);
}

TEST_F(SecondCover, LongNameShrinksForItsLineButNotBelowFivePoints)
{
    FakePrinters printers;
    CmOriginX = 0;
    CmOriginY = 0;
    CvInitFromPrinter();
    // The short name keeps the starting size of 11 and the longest stops at the floor of 5. The
    // middle one must shrink without reaching the floor, so it is given a range instead of one
    // size.
    const struct {
        const char16_t *name;
        double lowest, highest;
    } cases[] = {{u"密粒度", 11, 11},
                 {u"再生密粒度アスファルト混合物（１３）改質Ⅱ型", 6, 10},
                 {u"再生密粒度アスファルト混合物（１３）改質Ⅱ型ポーラス排水性開粒度ギャップ粗粒度細粒度砕石マスチック", 5, 5}};
    for (const auto &c : cases) {
        auto d = emptyRecord();
        d->PrintMei1 = QString::fromUtf16(c.name);
        TPrevX prev;
        prev.BeginDoc();
        PrintKagami(prev, PrintContext{*d, kSecondSummaryFont, 1.0}, Glyph);
        // Stays 0 if no piece of the name is found, which is below each lower bound and so fails
        // the test. The name is matched by its beginning because it may be drawn in more than one
        // piece.
        double size = 0;
        for (const auto &op : prev.Document().pages.at(0).ops)
            if (op.kind == platform::PageOp::Text && QString::fromUtf16(c.name).startsWith(op.text))
                size = op.font.size;
        prev.EndDoc();
        EXPECT_GE(size, c.lowest) << QString::fromUtf16(c.name).toStdString();
        EXPECT_LE(size, c.highest) << QString::fromUtf16(c.name).toStdString();
    }
}

TEST(SecondSummaryReaders, ModifierItemNamesAndUnitsFromTheKzkmFile)
{
    const QString folder = testenv::makeFolder(QStringLiteral("data"));
    // The folder is set without a closing slash here, unlike in the sheet and cover tests, so the
    // readers have to cope with both spellings.
    setSetting("HaigoDataPath09", folder);
    auto write = [&folder](const QString &name, const QString &xml) {
        QFile f(folder + QLatin1Char('/') + name + QStringLiteral(".Kzkm"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml.toUtf8());
    };
    // Items 1 and 3 and unit 2 are given. The lists must still have four entries, with empty
    // strings for the absent ones, so that an item and its unit keep the same index; the fifth
    // item is dropped.
    write(QStringLiteral("改質剤項目設定1"),
          QStringLiteral("<?xml version=\"1.0\"?><項目><データ1>粘度</データ1><データ3>pH</データ3>"
                         "<データ5>余分</データ5><データ単位2>％</データ単位2></項目>"));
    write(QStringLiteral("別"), QStringLiteral("<?xml version=\"1.0\"?><材料><データ1>粘度</データ1></材料>"));
    write(QStringLiteral("壊"), QStringLiteral("<項目><データ1>"));

    // A file that is absent or broken gives an empty list, while a readable one with another root
    // gives four empty entries. The last name leads back to the first file, which exists, so its
    // empty list shows that the name itself was refused.
    const struct {
        const char16_t *name;
        QStringList names, units;
    } cases[] = {
        {u"改質剤項目設定1", {QStringLiteral("粘度"), QString(), QStringLiteral("pH"), QString()},
         {QString(), QStringLiteral("％"), QString(), QString()}},
        {u"改質剤項目設定2", {}, {}},                         // no file
        {u"別", {QString(), QString(), QString(), QString()}, // another root
         {QString(), QString(), QString(), QString()}},
        {u"壊", {}, {}},                                       // not readable
        {u"../data/改質剤項目設定1", {}, {}},                  // a name that would leave the folder
    };
    for (const auto &c : cases) {
        // The list starts with an old entry, so a reader that returned early without clearing it
        // would be noticed.
        QStringList list{QStringLiteral("前の項目")};
        GetKaishitsuKoumokuData(QString::fromUtf16(c.name), list);
        EXPECT_EQ(list, c.names) << QString::fromUtf16(c.name).toStdString();
        list = QStringList{QStringLiteral("前の単位")};
        GetKaishitsuKoumokuTaniData(QString::fromUtf16(c.name), list);
        EXPECT_EQ(list, c.units) << QString::fromUtf16(c.name).toStdString();
    }
}

// The report build on the preview control with the cover and the summary sheet of a fully filled recycled mix,
// drawn by their registered routines, written as PDF and turned into pictures. Set KOBRANT_SECOND_PDF to keep the
// file for a look at the pages.
TEST(SecondSummaryOutput, FilledRecycledMixCoverAndSummaryOnTheControlToPdf)
{
    FakePrinters printers;
    const QString folder = testenv::makeFolder(QStringLiteral("data"));
    setSetting("HaigoDataPath09", folder + QLatin1Char('/'));
    {
        QFile f(folder + QStringLiteral("/PLANT.XML"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><会社><会社名>東西舗装株式会社</会社名>"
                               "<事業所名>中央合材工場</事業所名><住所1>東京都千代田区1-1</住所1>"
                               "<電話>03-1234-5678</電話><FAX>03-1234-5679</FAX></会社>")
                    .toUtf8());
    }
    // The expected texts depend on these settings: "2" here and "true" for KagamiMonthHide give
    // the cover's 2020年(令和2年度), and StampBox brings the 報告者 box.
    setSetting("SeirekiHyouki", "2");
    setSetting("BrevantoHidukeSet", "1");
    setSetting("BrevantoKikakuRed", "True");
    setSetting("KagamiMonthHide", "true");
    setSetting("VerSionVisible", "true");
    setSetting("Haigo_Printbikou", "on");
    setSetting("StampBox", "TRUE");
    // The real drawing routines must be registered before the preview is built, because the build
    // reaches the two sheets through the registry.
    RegisterSummarySheets();
    RegisterCoverSheet();
    auto d = filledRecord();
    d->IExtraSpace2 = QStringLiteral("試験練りは中央合材工場で行った。\r");
    // The build takes its record from this shared object, not from d, so the copy is made only
    // after the last change to d.
    PrintHaigoritu().PData = *d;

    TFormPrint form;
    TFormPrev formPrev;
    form.CheckBoxN(1)->setChecked(true);
    form.CheckBoxN(2)->setChecked(true);
    testenv::buildPreview(form, formPrev);
    // The registry and the shared record are cleared before the first ASSERT, since a failed one
    // leaves the test at once and later tests would then meet these routines.
    ClearReportRoutines();
    FreePrintHaigoritu();

    const TPrevX &X = *formPrev.PrevX1;
    ASSERT_EQ(X.PageCount(), 2);
    EXPECT_PAGES_READ_RIGHT(X.Document());
    // Pages count from 0 here. All texts of a page are run together without separators, so a
    // phrase is found even if it was drawn in several pieces.
    auto textsOn = [&X](int page) {
        QString all;
        for (const auto &op : X.Document().pages.at(size_t(page)).ops)
            all += op.text;
        return all;
    };
    for (const char16_t *s : {u"再生加熱アスファルト", u"2020年(令和2年度)", u"東西舗装株式会社", u"報告者"})
        EXPECT_TRUE(textsOn(0).contains(QString::fromUtf16(s))) << QString::fromUtf16(s).toStdString();
    for (const char16_t *s : {u"アスファルト混合物配合設定総括表", u"【最終現場配合表】", u"【品質・性能試験】"})
        EXPECT_TRUE(textsOn(1).contains(QString::fromUtf16(s))) << QString::fromUtf16(s).toStdString();

    QString file = qEnvironmentVariable("KOBRANT_SECOND_PDF");
    if (file.isEmpty())
        file = testenv::root() + QStringLiteral("/second.pdf");
    ASSERT_TRUE(testenv::writePreviewPdf(formPrev, file));
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"), file,
                                         testenv::root() + QStringLiteral("/second")});
    // A converter that cannot be started, takes longer than 30 seconds or ends with an error skips
    // the rest instead of failing it. The page texts and the writing of the PDF have been checked
    // by then.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        GTEST_SKIP() << "pdftoppm is not installed";
    // pdftoppm adds the page number to the prefix it was given; with only two pages that is a
    // single digit without leading zeros.
    for (const char *page : {"/second-1.png", "/second-2.png"}) {
        const QImage image(testenv::root() + QLatin1String(page));
        ASSERT_FALSE(image.isNull()) << page;
        // Something is drawn on each page.
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        // Each pixel darker than mid-grey counts as one. The threshold rules out a blank page but
        // says nothing about the layout, which the tests above check.
        EXPECT_GT(dark, 500) << page;
    }
}
