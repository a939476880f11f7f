/*
 * Checks the printed list sheet on two levels. The free tests draw a prepared record straight onto
 * an in-memory page and compare texts, lines and boxes by their place in centimetres; the window
 * tests run the print commands and look at the jobs caught by FakePrinters or at the PDF made from
 * a preview. The stored tests of the window fixture carry telling print names and dates, so a page
 * reveals which one was picked. Settings outlive a test, so setSettings clears the usual ones
 * before it writes those wanted.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "ItiranTestSupport.h"
#include "SheetOps.h"
#include "SheetRoomCheck.h"
#include "core/SettingsStore.h"
#include "core/windows/DropDownComboBox.h"
#include "labtests/ItiranPrint.h"
#include "labtests/THurui.h"
#include "labtests/TKotuzaiItiran.h"
#include "labtests/TKouji.h"
#include "labtests/TMitsudoOVData.h"
#include "labtests/TMitudoKyusuiShiken.h"
#include "labtests/TfTestPickLists.h"
#include "labtests/TfkotuzaiSikenItiranHyou.h"
#include "platform/Grid.h"
#include "platform/print/PdfExport.h"
#include "platform/print/TplPrev.h"
#include "print/draw/CmSurface.h"
#include "print/draw/PlDraw.h"
#include "print/draw/RyudoCurve.h"
#include "print/preview/TPrevX.h"
#include "print/preview/TfPrevgamen.h"
#include "print/preview/Tfprinterset.h"
#include "registers/HinkanRyudoKikaku.h"
#include "registers/MaterialRegisters.h"
#include "registers/RegisterSaveNotice.h"
#include "registers/TSimei.h"
#include "registers/TTourokuSiryou.h"
#include "support/FakePrinters.h"
#include "support/PdfPreview.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"
#include "support/PageCheck.h"

using platform::PageOp;
using sheet_test::Ops;

namespace {

const QString kItiranWindowPrintFont = QStringLiteral("ＭＳ　ゴシック");

using itiran_test::day;

// A sheet of the window: bands on 19.0, 4.75 and 75μ (the listed sieves), their values and plotted averages by
// row, four properties, 規格 display mode 3.
TItiranData windowRecord()
{
    // Two ways of indexing meet in this record. SKikaku goes by sieve position (7, 10, 17 of 19),
    // while Furui, SHeikin and Kikaku go by row among the listed sieves (0, 1, 2). Position 10 and
    // row 1 therefore both mean 4.75.
    TItiranData d{};
    d.PrintName = QStringLiteral("6号砕石");
    d.Sanchi = QStringLiteral("岩手県");
    d.Sikensya = QStringLiteral("山田");
    d.Syurui = QStringLiteral("0");
    d.KikakuHyouji = QStringLiteral("3");
    d.SKikaku[7] = QStringLiteral("100");
    d.SKikaku[10] = QStringLiteral("30_70");
    d.SKikaku[17] = QStringLiteral("0_5");
    const char *values[3] = {"100", "52.3", "3.1"};
    for (int k = 0; k < 3; ++k) {
        d.Furui[k] = QString::fromLatin1(values[k]);
        d.SHeikin[k] = QString::fromLatin1(values[k]);
        d.Kikaku[k] = d.SKikaku[k == 0 ? 7 : k == 1 ? 10 : 17];
    }
    const char *seijo[4] = {"2.65", "2.70", "2.60", "1.20"};
    for (int i = 0; i < 4; ++i)
        d.Seijo[i] = QString::fromLatin1(seijo[i]);
    // A band with nothing after the underscore is open upwards and is printed as "2.45以上"; one
    // with both ends, such as "30_70", is printed as "30～70".
    d.SeijoKikaku[0] = QStringLiteral("2.45_");
    return d;
}

// A combination of 60 % coarse and 40 % fine.
TMOVData combination()
{
    // The surface-dry figures fit together: 100 / (60/2.65 + 40/2.60) = 100 / 38.03 = 2.630, the
    // value given as GouseiHyoukan. Change a share or a part density and the combined value has to
    // follow.
    TMOVData m{};
    m.SokotsuPer = QStringLiteral("60");
    m.SaikotsuPer = QStringLiteral("40");
    m.SokotsuHyokan = QStringLiteral("2.65");
    m.SokotsuMikake = QStringLiteral("2.70");
    m.SokotsuKasa = QStringLiteral("2.61");
    m.SokotsuKyusui = QStringLiteral("0.80");
    m.SaikotsuHyokan = QStringLiteral("2.60");
    m.SaikotsuMikake = QStringLiteral("2.68");
    m.SaikotsuKasa = QStringLiteral("2.55");
    m.SaikotsuKyusui = QStringLiteral("1.90");
    m.GouseiHyoukan = QStringLiteral("2.630");
    m.GouseiKasa = QStringLiteral("2.585");
    m.GouseiMikake = QStringLiteral("2.692");
    m.GouseiKyusui = QStringLiteral("1.23");
    return m;
}

// The settings are read anew at every call, so a test has to write them before it draws.
TItiranWindowSheet windowSheet() { return TItiranWindowSheet::FromSettings(QStringLiteral("本線工事")); }

Ops drawWindowSheet(const TItiranData &d)
{
    // The form and then the data are drawn on one surface, so the result holds both layers of the
    // sheet. The operations are taken while the page is still the current one, before EndDoc.
    platform::TplPrev pl;
    pl.SetOrientation(platform::poLandscape);
    pl.SetMargins(0, 0);
    pl.BeginDoc();
    print::DocumentSurface S(pl);
    ItiranWindowPrintForm(S, kItiranWindowPrintFont, d, windowSheet(), {});
    ItiranWindowPrintData(S, kItiranWindowPrintFont, d, windowSheet(), {});
    Ops o{pl.CurrentPage()->ops};
    pl.EndDoc();
    return o;
}

Ops drawCombinedSheet(const TItiranData &d, const TMOVData &m, const QString &largest = QStringLiteral("19.0"))
{
    // Same steps as for the normal sheet, with the combination and the largest sieve as extra
    // input. The latter is printed as the upper end of the coarse range, "19.0～2.36mm" by default.
    platform::TplPrev pl;
    pl.SetOrientation(platform::poLandscape);
    pl.SetMargins(0, 0);
    pl.BeginDoc();
    print::DocumentSurface S(pl);
    ItiranGPrintForm(S, kItiranWindowPrintFont, d, windowSheet(), {});
    ItiranGPrintData(S, kItiranWindowPrintFont, d, windowSheet(), {}, m, largest);
    Ops o{pl.CurrentPage()->ops};
    pl.EndDoc();
    return o;
}

void setSettings(std::initializer_list<std::pair<const char *, const char *>> values)
{
    // Emptying these names first keeps one test's choice from leaking into the next. A name
    // outside this list, such as KagamiMonthHide, keeps its value until it is written again.
    for (const char *name :
         {"hinkan_printkoujimei", "SeirekiHyouki", "ItiranHyouNengapi", "SaikotsuItiranKikakuFont", "hin_prnfont2"})
        WriteSettingString(QString::fromLatin1(name), QString());
    for (const auto &[name, value] : values)
        WriteSettingString(QString::fromLatin1(name), QString::fromUtf8(value));
}

// That makes a column 2.1875 cm wide. With the left edge at 0.3 cm the 4.75 column starts at
// 2.4875 cm, and the eighth column ends at 17.8 cm.
constexpr float kColumn = 17.5f / 8; // fewer than 8 listed sieves: 8 columns

} // namespace

TEST(ItiranWindowSheet, FollowsTheWindowsRecordAndSettings)
{
    // The edit is optional and changes a fresh record; the check receives the finished page. A
    // case without an edit draws windowRecord as it is.
    struct Case {
        const char *name;
        std::initializer_list<std::pair<const char *, const char *>> settings;
        std::function<void(TItiranData &)> edit;
        std::function<void(const Ops &)> check;
    };
    const Case cases[] = {
        {"the banded sieves are the columns, each value under its own sieve",
         {},
         [](TItiranData &d) { d.Furui[1].clear(); },
         [](const Ops &s) {
             // Finds the right border of the eighth column at 17.8 cm, which shows that three
             // listed sieves still give the full eight columns.
             EXPECT_EQ(s.lines(8 * kColumn + 0.3f, 3.8f, 8 * kColumn + 0.3f, 5.3f), 1);
             EXPECT_EQ(s.texts("19.0").at(0)->x(0), Ops::ux(0.3f));
             EXPECT_EQ(s.texts("4.75").at(0)->x(0), Ops::ux(kColumn + 0.3f));
             EXPECT_EQ(s.texts("75μ").at(0)->x(0), Ops::ux(2 * kColumn + 0.3f));
             EXPECT_EQ(s.texts("30～70").at(0)->x(0), Ops::ux(kColumn + 0.3f));
             EXPECT_EQ(s.topOf("30～70"), Ops::uy(4.3f));
             // The 75μ value stays in the 75μ column although 4.75 has none.
             const auto v = s.texts("3.1");
             ASSERT_EQ(v.size(), 1u);
             EXPECT_EQ(v[0]->x(0), Ops::ux(2 * kColumn + 0.3f));
             EXPECT_EQ(v[0]->y(0), Ops::uy(4.8f));
             EXPECT_FALSE(s.has("52.3"));
         }},
        {"the chart plots the averages of the banded sieves",
         {},
         {},
         [](const Ops &) {
             // The chart data are a global table that the drawing has just filled, so this check
             // needs no page. Furuime counts sieves from 1: position 7 becomes 8 and position 17
             // becomes 18. The entry after the last sieve holds 0.
             EXPECT_EQ(print::RyudoFD[0].Furuime, 8);
             EXPECT_EQ(print::RyudoFD[0].Sikenti, QStringLiteral("100"));
             EXPECT_EQ(print::RyudoFD[2].Furuime, 18);
             EXPECT_EQ(print::RyudoFD[2].Sikenti, QStringLiteral("3.1"));
             EXPECT_EQ(print::RyudoFD[3].Furuime, 0);
         }},
        {"a lower title and boxed 記事, 規格 and 性状",
         {},
         {},
         [](const Ops &s) {
             const auto title = s.texts("アスファルト混合物の骨材試験一覧表");
             ASSERT_EQ(title.size(), 1u);
             // Index 1 is the lower edge of a text and index 0 the upper one, so the title stands
             // on the 1 cm line.
             EXPECT_EQ(title[0]->y(1), Ops::uy(1));
             EXPECT_TRUE(s.rect(18, 11.5f, 19.5f, 12));
             EXPECT_TRUE(s.rect(23, 4.8f, 24, 5.2f));
             EXPECT_TRUE(s.rect(22, 4.8f, 23, 5.2f));
             EXPECT_TRUE(s.rect(18, 5.2f, 24, 8.2f));
         }},
        {"hinkan_printkoujimei True: the project line",
         {{"hinkan_printkoujimei", "True"}},
         {},
         [](const Ops &s) {
             EXPECT_EQ(s.topOf("工事名"), Ops::uy(1.5f));
             EXPECT_EQ(s.texts("本線工事").at(0)->x(0), Ops::ux(1.7f));
             EXPECT_EQ(s.lines(0.3f, 1.85f, 15, 1.85f), 1);
         }},
        {"hinkan_printkoujimei true (not True): no project line",
         {{"hinkan_printkoujimei", "true"}},
         {},
         [](const Ops &s) {
             EXPECT_FALSE(s.has("工事名"));
             EXPECT_FALSE(s.has("本線工事"));
         }},
        {"property 規格 black by default", {}, {},
         [](const Ops &s) { EXPECT_EQ(s.texts("2.45以上").at(0)->font.color, QColor(Qt::black)); }},
        {"property 規格 red with SaikotsuItiranKikakuFont True", {{"SaikotsuItiranKikakuFont", "True"}}, {},
         [](const Ops &s) { EXPECT_EQ(s.texts("2.45以上").at(0)->font.color, QColor(Qt::red)); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: the settings are written before the drawing reads them, and the
        // record is built again for each case so that a cleared value does not reach the next.
        setSettings(c.settings);
        TItiranData d = windowRecord();
        if (c.edit)
            c.edit(d);
        c.check(drawWindowSheet(d));
    }
}

TEST(ItiranWindowSheet, TheCreationDateFollowsSeirekiHyoukiAndItiranHyouNengapi)
{
    // "0" gives the Japanese era, "1" the western year, and the other values used here give both.
    // The day appears with the exact text "True"; empty and "False" stop at the month. 2024 is
    // 令和6年, as 2019 was the first year of that era.
    const struct {
        const char *seireki, *nengapi, *text;
    } cases[] = {
        {"0", "True", "令和6年4月1日"},        {"0", "", "令和6年4月"},
        {"1", "True", "2024年4月1日"},         {"1", "False", "2024年4月"},
        {"", "True", "2024年(令和6年)4月1日"}, {"2", "", "2024年(令和6年)4月"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.seireki) + "/" + c.nengapi);
        // KagamiMonthHide is set to "FULLDATE" in all cases, yet half of the expected texts have
        // no day: that setting does not steer this sheet.
        setSettings({{"SeirekiHyouki", c.seireki}, {"ItiranHyouNengapi", c.nengapi}, {"KagamiMonthHide", "FULLDATE"}});
        TItiranData d = windowRecord();
        d.fShikenbi = day(2024, 4, 1);
        const Ops s = drawWindowSheet(d);
        EXPECT_TRUE(s.has(QString::fromUtf8(c.text)));
        EXPECT_TRUE(s.has("作成月"));
    }
}

TEST(ItiranCombinedSheet, ShowsBothPartsTheCombinationAndItsFormulas)
{
    setSettings({});
    const Ops s = drawCombinedSheet(windowRecord(), combination());
    EXPECT_TRUE(s.rect(0, 0, 24.7f, 16.4f));
    EXPECT_TRUE(s.rect(18, 13.2f, 24, 16.2f)); // the combined box with its 規格 column
    EXPECT_TRUE(s.rect(23, 12.8f, 24, 13.2f));
    EXPECT_TRUE(s.rect(0.3f, 13.4f, 1.8f, 13.9f)); // "記事" boxed at the bottom left

    // The formula ends at 15.8 cm and its result starts at 16.1 cm on the same line, so a longer
    // formula grows to the left and does not run into the number.
    const auto formula = s.texts("表乾比重 =100/(60/2.65+40/2.60)=");
    ASSERT_EQ(formula.size(), 1u);
    EXPECT_EQ(formula[0]->y(0), Ops::uy(14.3f));
    EXPECT_EQ(formula[0]->x(1), Ops::ux(15.8f));
    EXPECT_EQ(s.texts("2.630").at(0)->x(0), Ops::ux(16.1f)); // the combined value in its own cell
    EXPECT_EQ(s.topOf("2.630"), Ops::uy(14.3f));
    EXPECT_TRUE(s.has("吸水率 ％ =100/(60/0.80+40/1.90)="));
    EXPECT_EQ(s.topOf("19.0～2.36mm"), Ops::uy(13.3f));
    EXPECT_EQ(s.topOf("2.36～0mm"), Ops::uy(13.8f));
    EXPECT_EQ(s.topOf("60%"), Ops::uy(13.3f));
    EXPECT_EQ(s.topOf("40%"), Ops::uy(13.8f));

    // Coarse and fine boxes, each with its five rows; the combined box with the record's properties.
    for (const char *label : {"表乾密度 g/㎝", "粒度 %"})
        EXPECT_EQ(s.texts(QString::fromUtf8(label)).size(), std::string(label) == "粒度 %" ? 2u : 3u) << label;
    // The coarse box starts at 5.2 cm and the fine one at 9.2 cm, so the two parts lie 4 cm apart.
    EXPECT_EQ(s.topOf("粗骨材"), Ops::uy(5.2f));
    EXPECT_EQ(s.topOf("細骨材"), Ops::uy(9.2f));
    EXPECT_TRUE(s.has("細・粗骨材") && s.has("合成") && s.has("合成比重・吸水率"));
}

TEST(ItiranCombinedSheet, EmptyValuesLeaveTheirRowsAndFormulasKeepTheirSigns)
{
    setSettings({});
    TItiranData d = windowRecord();
    d.Seijo[1].clear(); // the combined apparent density
    TMOVData m = combination();
    // Three part values are taken away, so that both a gap inside one box (coarse absorption) and
    // a property missing from both parts (oven-dry density) are drawn.
    m.SokotsuKyusui.clear();
    m.SokotsuKasa.clear();
    m.SaikotsuKasa.clear();
    const Ops s = drawCombinedSheet(d, m, QStringLiteral("31.5"));
    // The coarse share keeps row 4 though the absorption row 3 is empty.
    const auto share = s.texts("粒度 %");
    ASSERT_EQ(share.size(), 2u);
    // Rows are 0.5 cm high and count from 0: the coarse box starts at 5.2 cm, so row 4 lies at 5.2
    // + 4 × 0.5 = 7.2 cm. Closing the gap left by row 3 would move it up to 6.7 cm.
    EXPECT_EQ(share[0]->y(0), Ops::uy(7.2f));
    EXPECT_EQ(s.texts("吸水量 %").size(), 2u); // fine part and combination only
    // The combination's oven-dry density keeps its own row 2 (neither part has one).
    const auto kasa = s.texts("絶乾密度 g/㎝");
    ASSERT_EQ(kasa.size(), 1u);
    // The same count from the combined box at 13.2 cm: row 2 lies at 14.2 cm, although the
    // apparent density above it is empty.
    EXPECT_EQ(kasa[0]->y(0), Ops::uy(14.2f));
    // The missing densities leave their places blank, while the shares, slashes and brackets of
    // the formula stay.
    EXPECT_TRUE(s.has("カサ比重 =100/(60/+40/)="));
    EXPECT_TRUE(s.has("31.5～2.36mm"));
}

TEST(ItiranCombinedSheet, RemarkLinesStayInsideTheirBox)
{
    setSettings({});
    // The counts cover the cases of the layout: 3 lies under the minimum of four lines, 6 between
    // the limits, 8 at the maximum and 10 beyond it.
    for (int n : {3, 6, 8, 10}) {
        SCOPED_TRACE(n);
        TItiranData d = windowRecord();
        QString bikou;
        for (int k = 1; k <= n; ++k)
            bikou += QStringLiteral("記事%1\t").arg(k);
        // The remark field holds its lines one after another, each ended by a tab.
        d.bikou = bikou;
        const Ops s = drawCombinedSheet(d, combination());
        for (int k = 1; k <= std::min(n, 8); ++k) {
            const auto t = s.texts(QStringLiteral("記事%1").arg(k));
            ASSERT_EQ(t.size(), 1u) << k;
            EXPECT_GE(t[0]->y(0), Ops::uy(13.9f)) << k;
            EXPECT_LE(t[0]->y(1), Ops::uy(16.2f)) << k;
            // The box runs from 13.9 to 16.2 cm, 2.3 cm in all, shared by at least four and at
            // most eight lines. Three remarks allow letters of 2.3 / 4 = 0.575 cm, ten allow 2.3 /
            // 8 = 0.2875 cm. The font size is in points, hence the factor 2.54 / 72; the tiny
            // addition absorbs rounding.
            EXPECT_LE(t[0]->font.size * 2.54 / 72, (2.3 / std::max(4, std::min(n, 8))) + 1e-9) << k;
        }
        // From the ninth remark on the lines are left out instead of being squeezed in.
        EXPECT_FALSE(s.has("記事9"));
        if (n <= 4) {
            // Up to four remarks the lines keep a fixed step of 0.5 cm, so the second starts at
            // 13.9 + 0.5 = 14.4 cm.
            EXPECT_EQ(s.topOf("記事2"), Ops::uy(14.4f));
        }
    }
}

TEST(ItiranCombinedSheet, TheLargestSieveIsTheFirstBandedOne)
{
    // The search runs from position 0, the coarsest sieve, downwards. Position 13 gives 600μ at
    // first; position 5, filled later, then wins because it comes earlier in the list. With no
    // band, or with no list at all, the answer is 106.0.
    QStringList bands(19, QString());
    EXPECT_EQ(ItiranLargestSieve(bands), QStringLiteral("106.0"));
    bands[13] = QStringLiteral("10_30");
    EXPECT_EQ(ItiranLargestSieve(bands), QStringLiteral("600μ"));
    bands[5] = QStringLiteral("100");
    EXPECT_EQ(ItiranLargestSieve(bands), QStringLiteral("31.5"));
    EXPECT_EQ(ItiranLargestSieve({}), QStringLiteral("106.0"));
}

// --- the print commands ---------------------------------------------------------------------------------------------

namespace {

// Prepares a project with two sieve analyses, three density tests and one combination, and a
// window whose sheet was never saved. The printed names tell the stored tests apart: 篩四月 and 密四月
// belong to the normal form, 篩五月, 密粗 and 密細 to the combined one.
class ItiranWindowPrint : public itiran_test::ItiranWindowFixture {
protected:
    void SetUp() override
    {
        ItiranWindowFixture::SetUp();
        setSettings({});
        QStringList bands(19, QString());
        bands[7] = QStringLiteral("100");
        bands[10] = QStringLiteral("30_70");
        bands[17] = QStringLiteral("0_5");
        registerQualitySpec(QStringLiteral("[5]三段"), bands);
        storeSieve(QString(), QStringLiteral("[5]三段"), day(2024, 4, 1), QStringLiteral("篩四月"));
        storeSieve(QString(), QStringLiteral("[5]三段"), day(2024, 5, 1), QStringLiteral("篩五月"));
        // The kinds "0" and "1" are the coarse and the fine aggregate. The tests of May 2 and May
        // 3 are the ones the combination refers to by date; that of April 1 is the one Edit7
        // names.
        storeDensity(QStringLiteral("0"), day(2024, 4, 1), QStringLiteral("密四月"));
        storeDensity(QStringLiteral("0"), day(2024, 5, 2), QStringLiteral("密粗"));
        storeDensity(QStringLiteral("1"), day(2024, 5, 3), QStringLiteral("密細"));
        storeCombination();

        showProjectAndMaterial();
        // The marked name and the value 2.66 exist on screen alone. Finding them on paper proves
        // that the list sheet is printed from the window and not from the database.
        w->Edit1->setText(QStringLiteral("6号砕石(未保存)"));
        w->Edit6->setText(QStringLiteral("2024/04/01"));
        w->Edit7->setText(QStringLiteral("2024/04/01"));
        w->Ad1->setCells(1, 1, QStringLiteral("2.66"));
        // Position 0 with all four boxes at 0 puts the origin at the paper's corner, so a test
        // that says nothing about the position finds the sheet unshifted.
        w->PrinterSet().SetPrintPosition(0);
        for (QLineEdit *e : {w->PrinterSet().Edit1, w->PrinterSet().Edit2, w->PrinterSet().Edit5,
                             w->PrinterSet().Edit6})
            e->setText(QStringLiteral("0"));
    }
    static void storeCombination()
    {
        TMitsudoOVData ov;
        ov.Clear();
        // The assignment replaces the whole record, so the keys and dates have to be filled in
        // after it. The three date texts must match days stored by SetUp, as the combined print
        // looks its tests up by them.
        ov.MOVD = combination();
        ov.MOVD.CODE = QStringLiteral("K1");
        ov.MOVD.Koujimei = QStringLiteral("本線工事");
        ov.MOVD.fZairyoName = QStringLiteral("6号砕石");
        ov.MOVD.Shikenbi = day(2024, 5, 10);
        ov.MOVD.FuruiDate = QStringLiteral("2024/05/01");
        ov.MOVD.MitsudoSokoDate = QStringLiteral("2024/05/02");
        ov.MOVD.MitsudoSaiDate = QStringLiteral("2024/05/03");
        ov.MOVD.RyudoKikakuName = QStringLiteral("[5]三段");
        ScriptedResponder none;
        ASSERT_TRUE(ov.PutData());
    }
    void makeCombined()
    {
        // Edit7 now names the day of the combination instead of that of a density test, and
        // CheckBox6 switches to the combined form.
        w->Edit7->setText(QStringLiteral("2024/05/10"));
        w->CheckBox6->setChecked(true);
    }
    static Ops page(const FakePrinters::Job &job, size_t n = 0) { return Ops{job.document.pages.at(n).ops}; }
    static QStringList titles(const FakePrinters &printers)
    {
        QStringList t;
        for (const auto &job : printers.jobs)
            t << job.title;
        return t;
    }
};

} // namespace

TEST_F(ItiranWindowPrint, TheListSheetAlonePrintsWhatTheWindowShows)
{
    // The fake printers have to be in place before the command runs. The argument 1 prints, while
    // 0 opens a preview; the list command alone shows no dialog.
    FakePrinters printers;
    ScriptedResponder r;
    w->MakePreviewPL(1);
    EXPECT_TRUE(r.shown().empty());
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0].title, QStringLiteral("骨材試験一覧表"));
    const Ops s = page(printers.jobs[0]);
    // Never stored: still the window's print name and property value.
    EXPECT_TRUE(s.has("6号砕石(未保存)"));
    EXPECT_TRUE(s.has("2.66"));
    EXPECT_FALSE(s.has("合成比重・吸水率"));
}

TEST_F(ItiranWindowPrint, PrintTogetherMakesTheListSieveAndDensityDocuments)
{
    struct Case {
        const char *name;
        bool combined;
        QStringList titles;
        const char *sieve;
        QStringList densities;
    };
    // The dates decide which tests are printed. The normal form follows Edit6 and Edit7, both
    // April 1; the combined form follows the dates inside its record and so reaches the tests of
    // May.
    const Case cases[] = {
        {"normal form: three documents", false, {"骨材試験一覧表", "フルイ分け試験", "密度吸水試験"}, "篩四月",
         {"密四月"}},
        {"combined form: four documents, the dates of the combined record",
         true,
         {"骨材試験一覧表", "フルイ分け試験", "密度吸水試験", "密度吸水試験"},
         "篩五月",
         {"密粗", "密細"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The switch is not undone, so the combined case has to stay the last of the table.
        if (c.combined)
            makeCombined();
        FakePrinters printers;
        ScriptedResponder r; // "まとめて印刷", "印 刷"; Edit8 filled: no project choice
        // Printing starts from the button of the open settings window. The count of one shown
        // window below proves that no project choice came in between.
        r.window(QStringLiteral("print::Tfprinterset"), [](QWidget *window) {
            window->findChild<QPushButton *>(QStringLiteral("Button2"))->click();
            return platform::mrNone;
        });
        w->BitBtn5->click();
        ASSERT_EQ(r.shown().size(), 1u);
        // The titles are asserted before the jobs are indexed: a wrong number of documents ends
        // the test here. The density documents follow the list and the sieve report, so they start
        // at index 2.
        ASSERT_EQ(titles(printers), c.titles);
        const Ops list = page(printers.jobs[0]);
        EXPECT_EQ(list.has("表乾比重 =100/(60/2.65+40/2.60)="), c.combined);
        EXPECT_EQ(list.has("19.0～2.36mm"), c.combined);
        EXPECT_TRUE(page(printers.jobs[1]).anyTextContains(QString::fromUtf8(c.sieve)));
        for (int k = 0; k < c.densities.size(); ++k)
            EXPECT_TRUE(page(printers.jobs[size_t(2 + k)]).anyTextContains(c.densities[k])) << k;
        EXPECT_EQ(MitsudoOVData(), nullptr); // the combined record lives only for the print
    }
}

TEST_F(ItiranWindowPrint, WithoutAProjectTheProjectIsChosen)
{
    struct Case {
        const char *name;
        int answer;
        int row; // -1 none selected
        size_t documents;
        bool sieveFound;
    };
    // Confirming with nothing selected stops the printing. Cancelling goes on without a project
    // code: all three documents are made, but the sieve report finds no stored analysis.
    const Case cases[] = {
        {"a chosen project", platform::mrOk, 0, 3, true},
        {"confirmed without a project: nothing printed", platform::mrOk, -1, 0, false},
        {"cancelled: no project code", platform::mrCancel, -1, 3, false},
    };
    // Cleared once for all rounds. The project chosen in the first round must not end up in Edit8,
    // or the second round would not ask and its scripted window would stay unanswered.
    w->Edit8->clear();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakePrinters printers;
        ScriptedResponder r;
        r.window(QStringLiteral("TfKoujiItiran"), [&c](QWidget *window) {
            auto *list = static_cast<TfKoujiItiran *>(window);
            EXPECT_EQ(list->ListView1->topLevelItem(0)->text(0), QStringLiteral("K1"));
            EXPECT_EQ(list->ListView1->topLevelItem(0)->text(1), QStringLiteral("本線工事"));
            if (c.row >= 0)
                list->SelectRow(c.row);
            return c.answer;
        });
        w->MakePreviewPLAll(1);
        EXPECT_TRUE(r.allAnswered());
        ASSERT_EQ(printers.jobs.size(), c.documents);
        if (c.documents) {
            EXPECT_EQ(page(printers.jobs[1]).anyTextContains(QStringLiteral("篩四月")), c.sieveFound);
        }
    }
}

TEST_F(ItiranWindowPrint, TheDensitySheetsLieWhereTheirOwnPrintPutsThem)
{
    struct Case {
        const char *name;
        int position;
        const char *edits[4]; // Edit1, Edit2, Edit5, Edit6
        QPointF origin;
    };
    // Position 0 uses Edit1 and Edit2 as plain offsets: 10 mm gives -1.0 cm. Position 1 uses Edit5
    // and Edit6 as margins and centres the 15.8 cm wide sheet in the rest of the 21 cm: a margin
    // of 20 mm gives (21 - 2 - 15.8) / 2 + 2 = 3.6, and one of 1 mm gives 2.55 + 0.1 = 2.65. The
    // origin is the negative of that distance.
    const Case cases[] = {
        {"offsets 10 and 5 mm", 0, {"10", "5", "20", "20"}, {-1.0, -0.5}},
        // A margin of 0 centres the sheet like any other.
        {"margins 20 and 0 mm", 1, {"10", "5", "20", "0"}, {-3.6, -3.0}},
        {"margins 0: centred", 1, {"10", "5", "0", "0"}, {-2.6, -3.0}},
        {"margin 1 mm", 1, {"0", "0", "1", "0"}, {-2.65, -3.0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        print::Tfprinterset &settings = w->PrinterSet();
        settings.SetPrintPosition(c.position);
        settings.Edit1->setText(QString::fromLatin1(c.edits[0]));
        settings.Edit2->setText(QString::fromLatin1(c.edits[1]));
        settings.Edit5->setText(QString::fromLatin1(c.edits[2]));
        settings.Edit6->setText(QString::fromLatin1(c.edits[3]));
        FakePrinters printers;
        w->MakePreviewPLAll(1);
        ASSERT_EQ(printers.jobs.size(), 3u);
        // The origin is a global that keeps the values of the document drawn last. The density
        // sheet is the third and last one, so these are its values.
        EXPECT_NEAR(print::CmOriginX, c.origin.x(), 1e-5);
        EXPECT_NEAR(print::CmOriginY, c.origin.y(), 1e-5);
        const Ops density = page(printers.jobs[2]);
        ASSERT_FALSE(density.ops.empty());
        EXPECT_EQ(density.ops.front().kind, PageOp::Rectangle);
        EXPECT_EQ(density.ops.front().points[0], QPointF(Ops::ux(0), Ops::uy(0)));
    }
}

TEST_F(ItiranWindowPrint, EachDocumentPreviewsToPdf)
{
    makeCombined();
    FakePrinters printers;
    const QString folder = testenv::makeFolder(QStringLiteral("out"));
    const QStringList pdfs = {folder + "/list.pdf", folder + "/sieve.pdf", folder + "/coarse.pdf",
                              folder + "/fine.pdf"};
    ScriptedResponder r;
    // One preview opens after another, so the files are queued in the order of the documents:
    // list, sieve report, coarse and fine density.
    for (const QString &pdf : pdfs)
        ScriptPreviewToPdf(r, pdf);
    w->MakePreviewPLAll(0);
    EXPECT_TRUE(r.allAnswered());
    EXPECT_TRUE(printers.jobs.empty());
    const QString listInfo = RunTool(QStringLiteral("pdfinfo"), {pdfs[0]});
    EXPECT_TRUE(listInfo.contains(QStringLiteral("842 x 595 pts (A4)"))) << listInfo.toStdString();
    const QString listText =
        RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdfs[0], "-"});
    for (const char *t : {"アスファルト混合物の骨材試験一覧表", "合成比重・吸水率", "2.36mm", "細・粗骨材"})
        EXPECT_TRUE(listText.contains(QString::fromUtf8(t))) << t;
    // The list is a landscape A4 page of 842 × 595 points; the three reports are portrait, so the
    // orientation has to change between the documents of one command.
    for (int k = 1; k < 4; ++k) {
        const QString info = RunTool(QStringLiteral("pdfinfo"), {pdfs[k]});
        EXPECT_TRUE(info.contains(QStringLiteral("595 x 842 pts (A4)"))) << k << info.toStdString();
    }
}

// The shift boxes take what keeps every sheet the window prints on the paper: the combined list sheet (16.4 cm
// high) shifted by the portrait boxes binds them, with the sieve report printed together with it; the landscape
// boxes place the list on the control (either print position) and the density sheets of "オフセット印刷".
TEST_F(ItiranWindowPrint, TheShiftBoxesTakeWhatKeepsTheSheetsOnThePaper)
{
    makeCombined();
    print::Tfprinterset &settings = w->PrinterSet();
    // Each row gives a box, its caption, its setting and the lowest and highest millimetres
    // expected. The callback prints by both routes and in both positions, because the limits have
    // to hold for every sheet made from these boxes.
    sheet_test::ExpectBoxesKeepTheSheetsOnThePaper(settings,
                                                   {{"Edit5", "縦印刷（右へ）", "hin_YohakuX2", -19, 29},
                                                    {"Edit6", "縦印刷（下へ）", "hin_YohakuY2", -19, 25},
                                                    {"Edit1", "横印刷（右へ）", "hin_YokoYohakuX2", 1, 49},
                                                    {"Edit2", "横印刷（下へ）", "hin_YokoYohakuY2", 1, 39}},
                                                   [&] {
                                                       for (const int position : {1, 0}) {
                                                           settings.SetPrintPosition(position);
                                                           w->MakePreviewPLAll(1);
                                                           w->MakePreview(1);
                                                       }
                                                   });
}

TEST_F(ItiranWindowPrint, ThePageRecordingPreviewPrintsAndPreviewsTheListSheet)
{
    // With this setting at "False" the directly drawn sheet prints the property 規格 in black. The
    // red found below shows that this route does not follow the setting.
    setSettings({{"SaikotsuItiranKikakuFont", "False"}});
    w->Ad1->setCells(2, 1, QStringLiteral("2.45_"));
    w->CheckBox1->setChecked(true);
    FakePrinters printers;
    {
        w->MakePreview(1);
        ASSERT_EQ(printers.jobs.size(), 1u);
        EXPECT_EQ(printers.jobs[0].title, QStringLiteral("骨材試験一覧表"));
        const Ops s{printers.jobs[0].document.pages.at(0).ops, true};
        EXPECT_TRUE(s.has("アスファルト混合物の骨材試験一覧表"));
        EXPECT_TRUE(s.has("6号砕石(未保存)"));
        const auto spec = s.texts("2.45以上");
        ASSERT_EQ(spec.size(), 1u);
        EXPECT_EQ(spec[0]->font.color, QColor(Qt::red)); // always red on the control
        EXPECT_EQ(print::CmOriginX, 0.0f); // margins 0 in the fixture
    }
    {
        // "余白印刷": the landscape sheet centred in what a 20 mm margin leaves of the landscape page.
        w->PrinterSet().SetPrintPosition(1);
        w->PrinterSet().Edit1->setText(QStringLiteral("20"));
        w->PrinterSet().Edit2->setText(QStringLiteral("10"));
        w->MakePreview(1);
        // The frame is 24.7 cm wide on the 29.7 cm page: (29.7 - 2 - 24.7) / 2 + 2 = 3.5.
        // Downwards the sheet counts 15.8 cm of 21: (21 - 1 - 15.8) / 2 + 1 = 3.1. This route
        // takes its margins from Edit1 and Edit2, which it also uses as offsets.
        EXPECT_NEAR(print::CmOriginX, -3.5, 1e-5);
        EXPECT_NEAR(print::CmOriginY, -(21 - 1 - 15.8) / 2 - 1, 1e-5);
        w->PrinterSet().SetPrintPosition(0);
    }
    const QString pdf = testenv::makeFolder(QStringLiteral("twin")) + QStringLiteral("/list.pdf");
    ScriptedResponder r;
    // This route opens its own preview window. The PDF is written inside the callback, while the
    // window and its document exist.
    r.window(QStringLiteral("print::TfPrevgamen"), [&pdf](QWidget *window) {
        auto *prev = static_cast<print::TfPrevgamen *>(window);
        EXPECT_EQ(prev->PrevX1->PageCount(), 1);
        EXPECT_TRUE(platform::writePdf(prev->PrevX1->Document(), pdf));
        EXPECT_PAGES_READ_RIGHT(prev->PrevX1->Document());
        return platform::mrCancel;
    });
    w->MakePreview(0);
    EXPECT_TRUE(r.allAnswered());
    const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, "-"});
    EXPECT_TRUE(text.contains(QStringLiteral("骨材試験一覧表"))) << text.toStdString();
}

TEST_F(ItiranWindowPrint, TheNormalSheetPreviewsToPdfWithTheTakenOverGradation)
{
    WriteSettingString(QStringLiteral("hinkan_printkoujimei"), QStringLiteral("True"));
    TItiranData &d = w->Itiran().ItiData;
    const TItiranData taken = windowRecord();
    // The bands and averages go into the window's record in full, and CopyRyudoToForm then builds
    // the rows. The measured values and the 規格 texts follow by row, as those rows have to be there
    // first.
    std::copy(std::begin(taken.SKikaku), std::end(taken.SKikaku), std::begin(d.SKikaku));
    std::copy(std::begin(taken.SHeikin), std::end(taken.SHeikin), std::begin(d.SHeikin));
    w->CopyRyudoToForm();
    for (int r = 1; r <= 3; ++r) {
        w->Ad2->setCells(1, r, taken.Furui[r - 1]);
        w->Ad2->setCells(2, r, taken.Kikaku[r - 1]);
    }
    w->CheckBox2->setChecked(true);
    w->Memo1->setPlainText(QStringLiteral("一行目\n二行目"));
    FakePrinters printers;
    const QString pdf = testenv::makeFolder(QStringLiteral("out")) + QStringLiteral("/normal.pdf");
    ScriptedResponder r;
    // The preview is scripted before the command, which does not return until the preview is
    // closed. The file can therefore be examined right after it.
    ScriptPreviewToPdf(r, pdf);
    w->MakePreviewPL(0);
    EXPECT_TRUE(r.allAnswered());
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QStringLiteral("842 x 595 pts (A4)"))) << info.toStdString();
    const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, "-"});
    for (const char *t : {"本線工事", "19.0", "4.75", "75μ", "52.3", "一行目"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
}
