#include <gtest/gtest.h>

#include "RecordingSurface.h"
#include "core/SettingsStore.h"
#include "print/summary/SummaryAggregates.h"
#include "print/summary/SummaryMarshall.h"
#include "print/summary/SummaryMixDesign.h"
#include "print/summary/SummarySheet.h"
#include "SummaryFixture.h"
#include "support/PageCheck.h"
#include "support/SettingsInput.h"
#include "support/TestEnvironment.h"

using namespace print;
using namespace platform;
using summarytest::emptyRecord;
using summarytest::filledRecord;
using summarytest::Sheet;

namespace {

using testenv::setSetting;

void row(TIPData &D, int i, const QString &name, const QString &zen = QString())
{
    D.ISitunaihaigo.ZairyoName[i] = name;
    D.ISitunaihaigo.Zenhaigo[i] = zen;
}

} // namespace

TEST(SummaryMixDesign, LayoutsAndStartingColumns)
{
    struct Case {
        bool twoModifiers;
        int pigments;
        char layout;
        int dustColumn, fineColumn;
    } cases[] = {{true, 0, 'A', 5, 7}, {false, 3, 'B', 4, 8}, {false, 1, 'C', 4, 7}};
    for (const Case &c : cases) {
        auto d = emptyRecord();
        TIPData &D = *d;
        D.KaisituKikaku[0].kaisituName = QStringLiteral("M1");
        if (c.twoModifiers)
            D.KaisituKikaku[1].kaisituName = QStringLiteral("M2");
        for (int g = 0; g < c.pigments; ++g)
            D.GanryoKikaku[g].GanryoName = QStringLiteral("G%1").arg(g);
        D.IsikoKikaku[0].ISikoName = QStringLiteral("D");
        D.SinkotuKikaku[0].SinkotuName = QStringLiteral("F");
        row(D, 0, QStringLiteral("D"));
        row(D, 1, QStringLiteral("F"));
        EXPECT_EQ(MixDesignLayout(D), c.layout);
        const auto cols = MixDesignColumns(D);
        ASSERT_EQ(cols.size(), 2u);
        EXPECT_EQ(cols[0].column, c.dustColumn) << c.layout;
        EXPECT_EQ(cols[1].column, c.fineColumn) << c.layout;
    }
}

TEST(SummaryMixDesign, AsphaltGroupsInOrderAndTheAsphaltContent)
{
    auto d = emptyRecord();
    TIPData &D = *d;
    D.KaisituKikaku[0].kaisituName = QStringLiteral("SBS");
    D.KaisituKikaku[0].PrintName = QStringLiteral("SBS剤");
    D.SaiseiTenkaKikaku.TenkaName = QStringLiteral("AG");
    D.SaiseiTenkaKikaku.PrintName = QStringLiteral("再生剤");
    row(D, 0, QStringLiteral("旧アス量"), QStringLiteral("1.9"));
    row(D, 1, QStringLiteral("AG"), QStringLiteral("0.1"));
    row(D, 2, QStringLiteral("新アス量"), QStringLiteral("3.2"));
    row(D, 3, QStringLiteral("SBS"), QStringLiteral("0.3"));
    const auto cols = MixDesignColumns(D);
    ASSERT_EQ(cols.size(), 4u);
    const QString labels[4] = {QStringLiteral("新アス"), QStringLiteral("SBS剤"), QStringLiteral("再生剤"),
                               QStringLiteral("旧アス量")};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(cols[size_t(i)].column, i);
        EXPECT_EQ(cols[size_t(i)].label, labels[i]);
    }
    for (bool recycled : {false, true}) {
        D.SaikotuKikaku[0].SaikotuName = recycled ? QStringLiteral("R") : QString();
        Sheet s;
        PrintTallomereForm2(s.pl, D, QStringLiteral("ＭＳ ゴシック"));
        EXPECT_NE(s.text(recycled ? QStringLiteral("As= 5.50%") : QStringLiteral("As= 5.5%")), nullptr);
    }
}

TEST(SummaryMixDesign, ColumnsNeverRunPastTheFrame)
{
    auto d = emptyRecord();
    TIPData &D = *d;
    for (int n = 0; n < 2; ++n) {
        D.SaikotuKikaku[n].SaikotuName = QStringLiteral("R%1").arg(n);
        row(D, n * 2, QStringLiteral("R%1").arg(n));
        row(D, n * 2 + 1, QStringLiteral("R%1").arg(n)); // each name twice: four recycled columns from 14
    }
    for (const auto &c : MixDesignColumns(D))
        EXPECT_LE(c.column, 16);
}

TEST(SummaryMixDesign, SetAsphaltContentFormShowsTheDecidedRow)
{
    auto d = emptyRecord();
    TIPData &D = *d;
    D.IsikoKikaku[0].ISikoName = QStringLiteral("石粉");
    D.SinkotuKikaku[3].SinkotuName = QStringLiteral("7号砕石");
    row(D, 0, QStringLiteral("新アス量"));
    D.ISitunaihaigo.Kotuzaihi[0] = QStringLiteral("5.2");
    row(D, 1, QStringLiteral("石粉"));
    D.ISitunaihaigo.Kotuzaihi[1] = QStringLiteral("4.0");
    row(D, 2, QStringLiteral("7号砕石"));
    D.ISitunaihaigo.Kotuzaihi[2] = QStringLiteral("35.0");
    D.ISetASKotuhaigo.IGrid1[0][0] = QStringLiteral("7号砕石");
    D.ISetASKotuhaigo.IGrid1[0][1] = QStringLiteral("36.0");
    D.ISetASKotuhaigo.IGrid1[1][0] = QStringLiteral("石粉");
    D.ISetASKotuhaigo.IGrid1[1][1] = QStringLiteral("4.5");
    D.IChuSyutuRyudo.AsRyo = QStringLiteral("5.4");
    Sheet s;
    PrintTallomereForm2AsSettei(s.pl, D, QStringLiteral("ＭＳ ゴシック"));
    // Decided totals: 40.5 (the new asphalt's repeated 5.2 does not count); provisional 44.2.
    auto joined = [&](const QString &whole) {
        for (const auto &op : s.ops())
            if (op.text == whole)
                return true;
        return false;
    };
    EXPECT_TRUE(joined(QStringLiteral("40")));
    EXPECT_TRUE(joined(QStringLiteral("44")));
    EXPECT_NE(s.text(QStringLiteral("骨材配合(決定)")), nullptr);
    EXPECT_EQ(s.text(QStringLiteral("抽出粒度")), nullptr);
    EXPECT_EQ(s.text(QStringLiteral("AS= 5.4 %")), nullptr);
}

// A blend at the set asphalt content that no mix can have, as a record stored by an older program may hold it
// (ratios below 0 and above 100 that add up to 100, passing above 100 %), prints none of its figures: no decided
// ratio, no decided total, no laboratory gradation. The same record with a blend a mix can have prints them.
TEST(SummaryMixDesign, SetAsphaltContentFormPrintsNoImpossibleBlend)
{
    for (const bool impossible : {true, false}) {
        SCOPED_TRACE(impossible ? "impossible" : "possible");
        auto d = emptyRecord();
        TIPData &D = *d;
        D.IsikoKikaku[0].ISikoName = QStringLiteral("石粉");
        D.SinkotuKikaku[3].SinkotuName = QStringLiteral("7号砕石");
        D.MainRyudo.kikakuti[17] = QStringLiteral("4_8");
        row(D, 0, QStringLiteral("石粉"));
        D.ISitunaihaigo.Kotuzaihi[0] = QStringLiteral("4.0");
        row(D, 1, QStringLiteral("7号砕石"));
        D.ISitunaihaigo.Kotuzaihi[1] = QStringLiteral("96.0");
        D.ISetASKotuhaigo.IGrid1[0][0] = QStringLiteral("石粉");
        D.ISetASKotuhaigo.IGrid1[0][1] = impossible ? QStringLiteral("116.2") : QStringLiteral("6.2");
        D.ISetASKotuhaigo.IGrid1[1][0] = QStringLiteral("7号砕石");
        D.ISetASKotuhaigo.IGrid1[1][1] = impossible ? QStringLiteral("-16.2") : QStringLiteral("93.8");
        D.ISetASKotuhaigo.IGrid2[0][0] = impossible ? QStringLiteral("113.6") : QStringLiteral("77.3");
        Sheet s;
        PrintTallomereForm2AsSettei(s.pl, D, QStringLiteral("ＭＳ ゴシック"));
        QStringList printed;
        for (const auto &op : s.ops())
            printed << op.text;
        for (const char *figure : {"116", "-16", "113", "6", "93", "77"}) {
            const bool expected = !impossible && QByteArray(figure) != "116" && QByteArray(figure) != "-16" &&
                                  QByteArray(figure) != "113";
            EXPECT_EQ(printed.contains(QString::fromLatin1(figure)), expected) << figure;
        }
        EXPECT_TRUE(printed.contains(QStringLiteral("96"))); // the provisional ratio prints either way
    }
}

TEST(SummaryMarshall, ThreeLayouts)
{
    struct Case {
        bool caliper, sf, hide;
        int layout;
        size_t columns;
        int last;
    } cases[] = {{true, true, false, 1, 11, 10},  {true, false, true, 1, 10, 8}, {false, true, false, 2, 11, 10},
                 {false, true, true, 2, 10, 9},   {false, false, false, 3, 10, 10}, {false, false, true, 3, 9, 8}};
    for (const Case &c : cases) {
        auto d = emptyRecord();
        if (c.caliper)
            d->IMrs.IMrsData[11].IKyoJitumituHeikin = QStringLiteral("2.35");
        d->ISByFPrev = c.sf;
        d->IZanryuAnteidoHide = c.hide;
        const MarshallColumns m = MarshallColumnsOf(*d);
        EXPECT_EQ(m.layout, c.layout);
        EXPECT_EQ(m.property.size(), c.columns);
        EXPECT_EQ(m.property.back(), c.last);
        EXPECT_FLOAT_EQ(m.width, 15.1f / float(c.columns));
    }
}

TEST(SummaryMarshall, CriteriaAreWordedAndValueCellsStayInsideTheFrame)
{
    setSetting("BrevantoKikakuRed", "True");
    auto d = emptyRecord();
    d->ISByFPrev = true;
    d->IMrsseijo.Kikakuti[4] = QStringLiteral("3.0_");
    d->IMrsseijo.Situnai[10] = QStringLiteral("88.2");
    Sheet s;
    PrintTallomereForm2(s.pl, *d, QStringLiteral("ＭＳ ゴシック"));
    const PageOp *spec = s.text(QStringLiteral("3.0以上"));
    ASSERT_NE(spec, nullptr);
    EXPECT_EQ(spec->font.color, QColor(Qt::red));
    const PageOp *last = s.text(QStringLiteral("88.2"));
    ASSERT_NE(last, nullptr);
    EXPECT_LE(last->x(1), PlUnitX(19.5f));
}

TEST(SummarySiteMix, LabelsRowsAndTotals)
{
    auto d = emptyRecord();
    TIPData &D = *d;
    D.KaisituKikaku[0].kaisituName = QStringLiteral("SBS");
    D.KaisituKikaku[0].PrintName = QStringLiteral("SBS剤");
    D.SaiseiTenkaKikaku.TenkaName = QStringLiteral("AG");
    auto &G = D.IGenbaHaigoSiken;
    G.BinName[0] = QStringLiteral("改質剤1");
    G.BinName[1] = QStringLiteral("AG");
    G.BinName[2] = QStringLiteral("1番");
    for (int c = 0; c < 3; ++c) {
        G.KotuzaiA[c] = QStringLiteral("33.35");
        G.KotuzaiB[c] = QStringLiteral("10");
        G.Keijuryo[c] = QStringLiteral("-");
    }
    D.ISaisyuGenbaHaigoCheck = true;
    setSetting("Saisyu_keiryoketa", "1");
    Sheet s;
    PrintTallomereForm2(s.pl, D, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_NE(s.text(QStringLiteral("SBS剤")), nullptr);
    EXPECT_NE(s.text(QStringLiteral("再生添加剤")), nullptr);
    EXPECT_EQ(s.text(QStringLiteral("10")), nullptr); // row (B) only for a recycled mix
    // The A total with one decimal, split at its point by the decimal-aligned cell.
    bool total = false;
    for (const auto &op : s.ops())
        total = total || op.text == QStringLiteral(".1");
    EXPECT_TRUE(total);

    // The totals of the weighed and the recorded mass, whole numbers both, stand in the values' size.
    for (int c = 0; c < 3; ++c) {
        G.Keijuryo[c] = QStringLiteral("393");
        G.Kijuryo[c] = QStringLiteral("390");
    }
    D.IGenbaHaigoHyo[1].IHyoGokei[3] = QStringLiteral("1179");
    D.IGenbaHaigoHyo[1].IHyoGokei[4] = QStringLiteral("1170");
    Sheet masses;
    PrintTallomereForm2(masses.pl, D, QStringLiteral("ＭＳ ゴシック"));
    const platform::PageOp *value = masses.text(QStringLiteral("393"));
    ASSERT_NE(value, nullptr);
    for (const char *t : {"1179", "1170"}) {
        const platform::PageOp *op = masses.text(QString::fromLatin1(t));
        ASSERT_NE(op, nullptr) << t;
        EXPECT_EQ(op->font.size, value->font.size) << t;
    }
}

// Every column of the final site mix table has its heading, on the printed document and on the preview control: a
// material without a print name is headed by its own name, as the screen heads the column.
TEST(SummarySiteMix, EveryColumnIsHeaded)
{
    auto d = emptyRecord();
    TIPData &D = *d;
    D.KaisituKikaku[0].kaisituName = QStringLiteral("SBS改質材P");
    D.KaisituKikaku[1].kaisituName = QStringLiteral("改質材B");
    D.SaikotuKikaku[0].SaikotuName = QStringLiteral("再生骨材13-0");
    D.SaikotuKikaku[1].SaikotuName = QStringLiteral("再生骨材5-0");
    D.SaikotuKikaku[1].PrintName = QStringLiteral("再生5-0");
    D.IsikoKikaku[0].ISikoName = QStringLiteral("石粉A");
    D.IsikoKikaku[1].ISikoName = QStringLiteral("石粉B");
    D.GanryoKikaku[0].GanryoName = QStringLiteral("顔料R");
    D.TenkaZairyouKikaku[0].ZairyoName = QStringLiteral("植物繊維");
    D.SaiseiTenkaKikaku.TenkaName = QStringLiteral("再生用添加剤R");
    const struct {
        const char16_t *bin, *heading;
    } columns[] = {{u"1番", u"1番"},
                   {u"新アスファルト", u"新ｱｽﾌｧﾙﾄ"},
                   {u"SBS改質材P", u"SBS改質材P"},
                   {u"改質剤2", u"改質材B"},
                   {u"再生骨材13-0", u"再生骨材13-0"},
                   {u"再生骨材5-0", u"再生5-0"},
                   {u"石粉A", u"石粉A"},
                   {u"石粉B", u"石粉B"},
                   {u"顔料R", u"顔料R"},
                   {u"植物繊維", u"植物繊維"},
                   {u"再生用添加剤R", u"再生添加剤"}};
    auto &G = D.IGenbaHaigoSiken;
    for (size_t c = 0; c < std::size(columns); ++c) {
        G.BinName[c] = QString::fromUtf16(columns[c].bin);
        G.Zenhaigo[c] = QStringLiteral("9.0");
    }
    for (const auto target : {CmSurface::Target::PreviewDocument, CmSurface::Target::PreviewControl}) {
        printtest::RecordingSurface S(target);
        if (target == CmSurface::Target::PreviewDocument)
            PrintTallomereForm2(S, D, QStringLiteral("ＭＳ ゴシック"));
        else
            PrintTallomereForm2OnControl(S, D, QStringLiteral("ＭＳ ゴシック"));
        for (size_t c = 0; c < std::size(columns); ++c) {
            const float x = 4.4f + float(c) * 15.1f / 13.0f;
            EXPECT_EQ(S.textsIn(x, 25.38f, x + 15.1f / 13.0f, 26.116f).join(QString()),
                      QString::fromUtf16(columns[c].heading))
                << c << (target == CmSurface::Target::PreviewDocument ? " document" : " control");
        }
    }
}

TEST(SummaryQualityTests, ColumnsInOrderWithBuiltTexts)
{
    setSetting("BrevantoKikakuRed", "True");
    auto d = emptyRecord();
    TIPData &D = *d;
    D.IHinsituSeinouSikenCheck = true;
    D.IETCCheck2 = true;
    D.IETCShikenName2 = QStringLiteral("曲げ試験");
    D.IWheelTrackingSikenCheck = true;
    D.IWheelTracking_Kikaku = QStringLiteral("3000");
    D.IWheelTracking_KikakuType = 1;
    D.IWheelTracking_DoutekiAnteido = QStringLiteral("5200");
    D.IKantaburoCheck = true;
    D.ITeionKantaburoCheck = true;
    D.IDareCheck = true; // no loss values: nothing
    Sheet s;
    PrintTallomereForm2(s.pl, D, QStringLiteral("ＭＳ ゴシック"));
    const PageOp *user = s.text(QStringLiteral("曲げ試験"));
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->x(0), PlUnitX(4.4f));
    EXPECT_NE(s.text(QStringLiteral("3000回/mm 程度")), nullptr);
    EXPECT_NE(s.text(QStringLiteral("動的安定度(DS)= 5200 回/mm")), nullptr);
    EXPECT_NE(s.text(QStringLiteral("低温カンタブロ試験")), nullptr);
    EXPECT_EQ(s.text(QStringLiteral("ダレ試験")), nullptr);
    for (const PageOp *dash : s.texts(QStringLiteral("-")))
        if (dash->y(0) >= PlUnitY(28.5f)) {
            EXPECT_EQ(dash->font.color, QColor(Qt::black));
        }

    D.IHinsituSeinouSikenCheck = false;
    Sheet none;
    PrintTallomereForm2(none.pl, D, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(none.text(QStringLiteral("【品質・性能試験】")), nullptr);
}

// With every test ticked (eight, draindown with both losses) the block prints them all, in their order, each in a
// column of its own inside the block's frame, and the block reads right: nothing is left out for want of room.
TEST(SummaryQualityTests, EveryTickedTestIsPrinted)
{
    auto d = emptyRecord();
    TIPData &D = *d;
    D.IHinsituSeinouSikenCheck = true;
    D.IETCCheck1 = D.IETCCheck2 = D.IWheelTrackingSikenCheck = D.ILabelingSikenCheck = D.ISuberiTeikouCheck =
        D.IKimeHukasaCheck = D.IKantaburoCheck = D.IDareCheck = true;
    D.IETCShikenName1 = QStringLiteral("曲げ試験");
    D.IETCShikenKikaku1 = QStringLiteral("6.0MPa以上");
    D.IETCShikenData1 = QStringLiteral("7.2MPa");
    D.IETCShikenName2 = QStringLiteral("透水試験");
    D.IETCShikenKikaku2 = QStringLiteral("0.01cm/s以上");
    D.IETCShikenData2 = QStringLiteral("0.02cm/s");
    D.IWheelTracking_Kikaku = QStringLiteral("3000");
    D.IWheelTracking_DoutekiAnteido = QStringLiteral("5200");
    D.ILabeling_Kikaku = QStringLiteral("1.3");
    D.ILabeling_Suriheriryo = QStringLiteral("0.9");
    D.ISuberiTeikouKikaku = QStringLiteral("60");
    D.ISuberiTeikouBPN = QStringLiteral("65");
    D.IKimeHukasaKikaku = QStringLiteral("0.9mm");
    D.IKimeHukasaT = QStringLiteral("1.1");
    D.IKantaburoKikaku = QStringLiteral("20");
    D.IKantaburoSonsitu = QStringLiteral("12.5");
    D.IDareKikaku1 = QStringLiteral("0.3%以下");
    D.IDareKikaku2 = QStringLiteral("0.3%以下");
    D.IDareSonsitu1 = QStringLiteral("0.12");
    D.IDareSonsitu2 = QStringLiteral("0.15");
    Sheet s;
    PrintTallomereForm2(s.pl, D, QStringLiteral("ＭＳ ゴシック"));
    const QString names[] = {QStringLiteral("曲げ試験"),     QStringLiteral("透水試験"),
                             QStringLiteral("ホイールトラッキング試験"), QStringLiteral("ラベリング試験"),
                             QStringLiteral("すべり抵抗性"), QStringLiteral("きめ深さ"),
                             QStringLiteral("カンタブロ試験"), QStringLiteral("ダレ試験")};
    double left = PlUnitX(4.4f) - 1;
    for (const QString &name : names) {
        const PageOp *op = s.text(name);
        ASSERT_NE(op, nullptr) << name.toStdString();
        const QRectF box = testenv::textBox(*op);
        EXPECT_GT(box.left(), left) << name.toStdString(); // in order, each right of the one before
        EXPECT_LE(box.right(), PlUnitX(19.5f)) << name.toStdString();
        left = box.right();
    }
    for (const char *result : {"7.2MPa", "きめ深さ＝ 1.1mm", "損失量＝ 12.5％", "損失量＝ 0.12％", "損失量＝ 0.15％"})
        EXPECT_NE(s.text(QString::fromUtf8(result)), nullptr) << result;
    QStringList findings;
    for (const QString &f : testenv::checkPage(*s.pl.CurrentPage()))
        for (const QString &name : names)
            if (f.contains(name) || f.contains(QStringLiteral("損失量")) || f.contains(QStringLiteral("以上")))
                findings << f;
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
}

TEST(SummaryAggregates, RowsKikakuAndFileValues)
{
    setSetting("HaigouNendoNansekiPrint", "True");
    setSetting("BrevantoKikakuRed", "True");
    auto d = emptyRecord();
    TIPData &D = *d;
    D.MainRyudo.kikakuti[13] = QStringLiteral("20_40"); // 0.600
    D.SinkotuKikaku[1].SinkotuName = QStringLiteral("粗A"); // coarse in a fine slot: not printed
    D.SinkotuKikaku[1].PrintName = QStringLiteral("粗A");
    D.SinkotuKikaku[4].SinkotuName = QStringLiteral("粗B");
    D.SinkotuKikaku[4].PrintName = QStringLiteral("粗B");
    D.SinkotuData[4].Ryudo[13] = QStringLiteral("35.5");
    EXPECT_EQ(SinkotuPropertyColumns(), 10);
    Sheet s;
    PrintTallomereForm2(s.pl, D, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(s.text(QStringLiteral("粗A")), nullptr);
    const PageOp *b = s.text(QStringLiteral("粗B"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->y(0), PlUnitY(12.582f + 0.368f * 4));
    EXPECT_NE(s.text(QStringLiteral("600")), nullptr);
    // The defaults of the extra columns, red under the setting.
    for (const char16_t *t : {u"1.0以下", u"0.25以下", u"5以下", u"10以下"}) {
        const PageOp *op = s.text(QString::fromUtf16(t));
        ASSERT_NE(op, nullptr) << QString::fromUtf16(t).toStdString();
        EXPECT_EQ(op->font.color, QColor(Qt::red));
    }
    // No recycled aggregate: the block is crossed out.
    bool crossed = false;
    for (const auto &op : s.ops())
        crossed = crossed || (op.kind == PageOp::Line && op.x(0) == PlUnitX(2.5f) && op.y(0) == PlUnitY(17.284f) &&
                              op.y(1) == PlUnitY(15.276f));
    EXPECT_TRUE(crossed);

    // The standard 混合物規格 leaves the extra columns empty on the set-AC sheet only.
    D.KonGouKikaku.KikakuName = QStringLiteral("[0]標準");
    Sheet normal, settei;
    PrintTallomereForm2(normal.pl, D, QStringLiteral("ＭＳ ゴシック"));
    PrintTallomereForm2AsSettei(settei.pl, D, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_NE(normal.text(QStringLiteral("10以下")), nullptr);
    EXPECT_EQ(settei.text(QStringLiteral("10以下")), nullptr);
}
