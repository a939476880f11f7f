// Material picking reaches the main window only through TMaterialPickingHost: its clears run on a fake host that
// has nothing of the window but the grids and what the interface names. A material that leaves a finished design
// (replaced in its slot, cleared) takes every row, column and figure of its own out of the record, the sheets, the
// summary and the grids; one re-picked with new values keeps its place; the summary's 配合 totals are 100 or said.
#include <functional>

#include <gtest/gtest.h>

#include <QWidget>

#include "app/DesignFreshness.h"
#include "app/MaterialPicking.h"
#include "app/MaterialResults.h"
#include "app/TFormSiyouZairyoSentaku.h"
#include "print/DesignFixtures.h"
#include "print/frame/RecordCounts.h"
#include "print/mixreports/GoseiRyudoBlock.h"
#include "print/mixreports/KotuzaiHaigoBlock.h"
#include "print/mixreports/RironSaidaiBlock.h"
#include "print/mixreports/SetteiAsSitunaiBlock.h"
#include "print/mixreports/SitunaiHaigohyoBlock.h"
#include "print/summary/SummarySheet.h"
#include "support/ScriptedResponder.h"
#include "app/MixRecordChecks.h"
#include "app/SummarySheetCopy.h"
#include "app/TSummaryGrids.h"
#include "core/SettingsStore.h"
#include "platform/Grid.h"
#include "record/TPrintHaigoritu.h"
#include "support/TestEnvironment.h"

namespace {

class FakePickingHost : public TMaterialPickingHost {
public:
    FakePickingHost() : grids_(&owner) {}

    QWidget *pickOwner() override { return &owner; }
    TSummaryGrids &grids() const override { return grids_; }
    platform::Grid *Ad(int n) const override { return grids_.Ad(n); }
    void setAsfaltBoxes(const QString &name, const QString &santi, const QString &nonyusya) override
    {
        asfalt = {name, santi, nonyusya};
    }
    void setTenkazaiBoxes(const QString &name, const QString &santi, const QString &nonyusya) override
    {
        tenkazai = {name, santi, nonyusya};
    }
    void setKaisituKoumokuMark(const QString &mark) override { kaisituMark = mark; }
    void setTenkazairyoKoumokuMark(const QString &mark) override { tenkazairyoMark = mark; }
    void choosePlant(const QString &name) override { plant = name; }
    QString ryudoKikakuBoxText() const override { return ryudoKikaku; }
    void chooseRyudoKikaku(const QString &name) override { ryudoKikaku = name; }
    void CopyKongoKikakuToForm() override {}
    QString kaisituSeijyoName() const override { return seijyo; }
    void setKaisituSeijyoName(const QString &name) override { seijyo = name; }

    QWidget owner;
    QStringList asfalt{QStringLiteral("ストアス60-80"), QStringLiteral("産地"), QStringLiteral("納入者")};
    QStringList tenkazai{QStringLiteral("再生用添加剤A"), QStringLiteral("産地"), QStringLiteral("納入者")};
    QString kaisituMark = QStringLiteral("改質剤項目設定1"), tenkazairyoMark = QStringLiteral("添加材料項目設定1");
    QString plant, ryudoKikaku, seijyo = QStringLiteral("性状A");

private:
    mutable TSummaryGrids grids_;
};

TEST(MaterialPickingHost, NewMixDesignClearsEveryMaterialThroughTheHost)
{
    const QString folder = testenv::makeFolder(QStringLiteral("data"));
    WriteSettingString(QStringLiteral("qx09passdata"), folder);
    WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
    TIPData &d = PrintHaigoritu().PData;
    d = TIPData{};
    d.AsKikaku.AsfaltName = QStringLiteral("ストアス60-80");
    d.KaisituKikaku[0].kaisituName = QStringLiteral("SBR-A");
    d.SinkotuKikaku[0].SinkotuName = QStringLiteral("6号砕石");

    FakePickingHost host;
    host.grids().SetTitle();
    host.grids().SetHaigoHyoTitle(SummarySheetCopy::UsedMaterialsOf(d), RCheck(d));
    ASSERT_GT(host.Ad(2)->rowCount(), 2);
    ASSERT_GT(host.Ad(5)->rowCount(), 2);
    host.Ad(1)->setCells(1, 1, QStringLiteral("2.5"));
    host.Ad(2)->setCells(0, 2, QStringLiteral("SBR-A"));
    host.Ad(5)->setCells(0, 2, QStringLiteral("6号砕石"));
    for (int n : {2, 5, 6, 7, 8})
        host.Ad(n)->setCurrentCell(0, 2); // as a shown window's grids have a current cell
    MaterialPicking::ClearMaterialRows(host);

    EXPECT_EQ(host.asfalt, QStringList(3, QString()));
    EXPECT_EQ(host.tenkazai, QStringList(3, QString()));
    EXPECT_TRUE(host.Ad(1)->cells(1, 1).isEmpty());
    EXPECT_TRUE(host.Ad(2)->cells(0, 2).isEmpty());
    EXPECT_TRUE(host.Ad(5)->cells(0, 2).isEmpty());
    EXPECT_TRUE(d.AsKikaku.AsfaltName.isEmpty());
    EXPECT_TRUE(d.KaisituKikaku[0].kaisituName.isEmpty());
    EXPECT_TRUE(d.SinkotuKikaku[0].SinkotuName.isEmpty());
    // No modifier is left: its item names are the built-in ones again; the additive materials were not touched.
    EXPECT_EQ(host.kaisituMark, QStringLiteral("Not"));
    EXPECT_EQ(host.grids().Label52, QStringLiteral("Not"));
    EXPECT_EQ(host.tenkazairyoMark, QStringLiteral("添加材料項目設定1"));
    EXPECT_EQ(host.seijyo, QStringLiteral("性状A"));
}

// --- a material leaving a finished design ----------------------------------------------------------------------

// The finished new-material design of the print fixtures (6号砕石 and スクリーニングス in the fine slots 1 and 2,
// 石粉A, the asphalt), with the summary's lab mix as the main window copies it from the walk.
std::unique_ptr<TIPData> finishedDesign()
{
    auto d = mixtest::realisticNewMix();
    const char *lab[][3] = {{"新アス量", "-", "5.50"},
                            {"6号砕石", "38.1", "35.91"},
                            {"スクリーニングス", "56.1", "52.92"},
                            {"石粉A", "5.8", "5.67"}};
    for (int i = 0; i < 4; ++i) {
        d->ISitunaihaigo.ZairyoName[i] = QString::fromUtf8(lab[i][0]);
        d->ISitunaihaigo.Kotuzaihi[i] = QString::fromLatin1(lab[i][1]);
        d->ISitunaihaigo.Zenhaigo[i] = QString::fromLatin1(lab[i][2]);
    }
    d->IKotuhaigo.ISinkotuIndex[0] = 1;
    d->IKotuhaigo.ISinkotuIndex[1] = 2;
    d->IKotuhaigo.IIsikoIndex[0] = 3;
    return d;
}

// Every name the record's per-material results hold.
QStringList resultNames(const TIPData &d)
{
    QStringList names;
    const auto add = [&names](const QString &n) {
        if (!n.isEmpty())
            names << n;
    };
    for (const auto *k : {&d.IKotuhaigo, &d.ISetASKotuhaigo})
        for (const auto &column : k->IGrid1)
            add(column[0].str());
    for (const auto &column : d.IHijyuHosei.IGrid1)
        add(column[0].str());
    for (const auto &n : d.ISaiyoHijyu.IZairyoName)
        add(n.str());
    for (const auto &n : d.IRironMax.IZairyoName)
        add(n.str());
    const auto &s = d.ISitunai;
    add(s.IAsfalt.Name.str());
    for (const auto &e : s.ISinkotu)
        add(e.Name.str());
    for (const auto &e : s.IIsiko)
        add(e.Name.str());
    for (const auto &n : d.ISitunaihaigo.ZairyoName)
        add(n.str());
    for (const auto &n : d.IGenbaHaigoSiken.BinName)
        add(n.str());
    for (const auto &t : d.IGenbaHaigoHyo)
        for (const auto &row : t.IRow)
            add(row.IName.str());
    return names;
}

// Every text of the sheets that show the materials' figures: the summary sheet, 合成粒度の計算 with its density
// correction, 骨材配合, 理論最大密度の計算,
// 室内配合表 and 設定アスファルト量における室内配合.
QStringList sheetTexts(const TIPData &d)
{
    using mixtest::Doc;
    const QString font = QStringLiteral("ＭＳ ゴシック");
    QStringList texts;
    const std::function<void(print::CmSurface &)> sheets[] = {
        [&](print::CmSurface &S) { print::PrintTallomereForm2(S, d, font); },
        [&](print::CmSurface &S) { print::PrintGoseiRyudo(S, d, font, 2, 3, 4, 2.5, 0.0); },
        [&](print::CmSurface &S) { print::PrintKotuzaiHaigo(S, d, font, 3, 5, 3.0, 2.0); },
        [&](print::CmSurface &S) { print::PrintRironSaidai(S, d, font, 4, 6, 3.0, 2.5); },
        [&](print::CmSurface &S) { print::PrintSitunaiHaigohyo(S, d, font, 6, 7, 3, 4, 6, 3.0, 0.0); },
        [&](print::CmSurface &S) { print::PrintSetteiAsSitunai(S, d, font, 7, 8, 3.0, 0.0); },
    };
    for (const auto &sheet : sheets) {
        Doc doc;
        sheet(doc.S);
        texts << doc.allTexts();
    }
    return texts;
}

// The headings of the mix table Ad10 with their two values.
QStringList labMixGrid(const platform::Grid *ad10)
{
    QStringList columns;
    for (int c = 1; c < ad10->colCount(); ++c)
        columns << ad10->cells(c, 0) + QLatin1Char('=') + ad10->cells(c, 1) + QLatin1Char('/') + ad10->cells(c, 2);
    return columns;
}

class MaterialLeavingDesign : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString folder = testenv::makeFolder(QStringLiteral("data"));
        WriteSettingString(QStringLiteral("qx09passdata"), folder);
        WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
        d() = *finishedDesign();
        for (int s = 0; s < kDesignStepCount; ++s)
            PrintHaigoritu().Stamps.stamp(d(), TDesignStep(s));
        host.grids().SetTitle();
        host.grids().SetRyudoTitle(SummarySheetCopy::RyudoBandsOf(d()), false);
        host.grids().SetHaigoHyoTitle(SummarySheetCopy::UsedMaterialsOf(d()), RCheck(d()));
        SummarySheetCopy::CopyHaigoSekkeiToForm(PrintHaigoritu(), host.grids());
        host.Ad(5)->setCurrentCell(0, 2); // the row of 6号砕石
    }
    void TearDown() override { FreePrintHaigoritu(); }
    static TIPData &d() { return PrintHaigoritu().PData; }

    FakePickingHost host;
};

TIPData &mixData() { return PrintHaigoritu().PData; }

struct Leaving {
    const char *label;
    std::function<void(FakePickingHost &)> change;
    const char *newName;     // the material in the slot afterwards ("" none)
    bool gone;               // 6号砕石 left the design
    std::vector<const char *> labMix; // Ad10 afterwards
    const char *totalsNote;  // a part of the note at printing ("" none)
};

// 6号砕石 re-picked with a new density (same material), replaced in its slot by 6号砕石B, cleared through the main
// window's clear button and through the aggregate selection window's 消去.
const Leaving kLeaving[] = {
    {"re-picked with a new density",
     [](FakePickingHost &h) {
         MaterialPicking::ChangeMaterials(h, [] { mixData().SinkotuData[0].Sikenti[1] = QStringLiteral("2.750"); });
     },
     "6号砕石", false,
     {"新アス量=-/5.50", "6号砕石=38.1/35.91", "スクリーニングス=56.1/52.92", "石粉A=5.8/5.67"}, ""},
    {"replaced in its slot",
     [](FakePickingHost &h) {
         MaterialPicking::ChangeMaterials(h, [] {
             mixData().SinkotuKikaku[0].SinkotuName = QStringLiteral("6号砕石B");
             mixData().SinkotuKikaku[0].PrintName = QStringLiteral("6号砕石B");
             mixData().SinkotuData[0].Sikenti[1] = QStringLiteral("2.680");
         });
     },
     "6号砕石B", true,
     {"新アス量=-/5.50", "6号砕石B=/", "スクリーニングス=56.1/52.92", "石粉A=5.8/5.67"},
     "6号砕石B の配合がまだ計算されていません"},
    {"cleared in the main window", [](FakePickingHost &h) { MaterialPicking::ClearSinkotu(h, true); }, "", true,
     {"新アス量=-/5.50", "スクリーニングス=56.1/52.92", "石粉A=5.8/5.67"}, "骨材配合の合計 61.9 ％"},
    {"cleared in the aggregate selection",
     [](FakePickingHost &h) {
         TFormSiyouZairyoSentaku window(nullptr);
         window.DelSinkotuData(1);
         // The main window shows the record again after the selection, as after its OK.
         h.grids().SetHaigoHyoTitle(SummarySheetCopy::UsedMaterialsOf(mixData()), RCheck(mixData()));
         SummarySheetCopy::CopyHaigoSekkeiToForm(PrintHaigoritu(), h.grids());
     },
     "", true, {"新アス量=-/5.50", "スクリーニングス=56.1/52.92", "石粉A=5.8/5.67"},
     "全配合の合計 64.1 ％"},
};

TEST_F(MaterialLeavingDesign, NoSheetSummaryOrGridKeepsTheMaterialThatLeftAndTheTotalsAre100OrSaid)
{
    const TIPData walked = d();
    for (const Leaving &c : kLeaving) {
        SCOPED_TRACE(c.label);
        d() = walked;
        host.grids().SetHaigoHyoTitle(SummarySheetCopy::UsedMaterialsOf(d()), RCheck(d()));
        SummarySheetCopy::CopyHaigoSekkeiToForm(PrintHaigoritu(), host.grids());
        host.Ad(5)->setCurrentCell(0, 2);
        c.change(host);

        EXPECT_EQ(d().SinkotuKikaku[0].SinkotuName.str(), QString::fromUtf8(c.newName));
        const QString old = QStringLiteral("6号砕石");
        // The record: no table of results keeps a row of the material that left; the others keep theirs.
        const QStringList names = resultNames(d());
        EXPECT_EQ(names.contains(old), !c.gone) << names.join(QLatin1Char(',')).toStdString();
        EXPECT_TRUE(names.contains(QStringLiteral("スクリーニングス")));
        if (c.gone) {
            // The columns after it moved up: the blend, its slot indexes, the density correction with its 合計,
            // the theoretical maximum density rows (no row without a name) with their shares and K.
            EXPECT_EQ(d().IKotuhaigo.IGrid1[0][0].str(), QStringLiteral("スクリーニングス"));
            EXPECT_EQ(d().IKotuhaigo.IGrid1[1][1].str(), QStringLiteral("6.0"));
            EXPECT_EQ(d().IKotuhaigo.ISinkotuIndex[0], 0);
            EXPECT_EQ(d().IKotuhaigo.ISinkotuIndex[1], 1);
            EXPECT_EQ(d().IKotuhaigo.IIsikoIndex[0], 2);
            EXPECT_EQ(d().IHijyuHosei.IGrid1[2][0].str(), QStringLiteral("石粉A"));
            EXPECT_EQ(d().IHijyuHosei.IGrid1[3][0].str(), QStringLiteral("合計"));
            EXPECT_EQ(print::CountRironZairyo(d()), 3);
            EXPECT_EQ(d().IRironMax.IZairyoName[2].str(), QStringLiteral("スクリーニングス"));
            EXPECT_EQ(d().IRironMax.IHaigoritu[0][2].str(), walked.IRironMax.IHaigoritu[0][3].str());
            EXPECT_EQ(d().IRironMax.IKHaigorituInIsiko[1].str(), QStringLiteral("56.0"));
        } else {
            EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(&d().IRironMax), sizeof(TIRironMax)),
                      QByteArray(reinterpret_cast<const char *>(&walked.IRironMax), sizeof(TIRironMax)));
        }
        // The sheets and the summary: no row or column of it, none without a name.
        const QStringList texts = sheetTexts(d());
        EXPECT_EQ(texts.contains(old), !c.gone);
        // The main window's mix table: its columns follow the materials, each with its own figures.
        QStringList labMix;
        for (const char *column : c.labMix)
            labMix << QString::fromUtf8(column);
        EXPECT_EQ(labMixGrid(host.Ad(10)), labMix);
        // The totals of the summary's 配合 rows are 100, or printing says why.
        const QString note = MaterialResults::MixTotalsNote(d());
        if (*c.totalsNote == 0) {
            EXPECT_TRUE(note.isEmpty()) << note.toStdString();
        } else {
            EXPECT_TRUE(note.contains(QString::fromUtf8(c.totalsNote))) << note.toStdString();
        }
        // Whatever changed, the steps after it are out of date and the design grids say so.
        EXPECT_FALSE(TDesignFreshness(PrintHaigoritu()).outOfDate().empty());
        EXPECT_EQ(host.Ad(10)->fontColors(2, 2), QColor(192, 0, 0));
        EXPECT_TRUE(host.Ad(10)->toolTip().contains(TDesignFreshness::Title(TDesignStep::Situnai)));
    }
}

TEST_F(MaterialLeavingDesign, PrintingSaysWhyTheTotalsAreNot100AndPrintsNothingUnlessTold)
{
    EXPECT_TRUE(MaterialResults::MixTotalsNote(d()).isEmpty());
    MaterialPicking::ClearSinkotu(host, true);
    PrintHaigoritu().Stamps.clear(); // only the totals are asked about here
    for (const int answer : {platform::mrNo, platform::mrYes}) {
        ScriptedResponder r;
        r.answer(answer);
        EXPECT_EQ(MaterialResults::ConfirmTotals(PrintHaigoritu()), answer == platform::mrYes);
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_TRUE(r.shown().front().text.contains(QStringLiteral("【配合設計】の合計が 100 ％ になりません")));
        EXPECT_TRUE(r.shown().front().text.contains(QStringLiteral("このまま印刷しますか？")));
    }
}

// An input changed marks the design grids that show figures of the steps it put out of date; walked again
// (stamped anew), the marks go.
TEST_F(MaterialLeavingDesign, TheDesignGridsMarkOnlyFiguresOfStepsOutOfDate)
{
    EXPECT_EQ(host.Ad(10)->fontColors(2, 2), host.Ad(10)->palette().color(QPalette::Text));
    EXPECT_TRUE(host.Ad(12)->toolTip().isEmpty());
    d().SinkotuData[0].Sikenti[1] = QStringLiteral("2.750");
    SummarySheetCopy::CopyHaigoSekkeiToForm(PrintHaigoritu(), host.grids());
    for (int n : {10, 11, 12})
        EXPECT_FALSE(host.Ad(n)->toolTip().isEmpty()) << n;
    for (int s = 0; s < kDesignStepCount; ++s)
        PrintHaigoritu().Stamps.stamp(d(), TDesignStep(s));
    SummarySheetCopy::CopyHaigoSekkeiToForm(PrintHaigoritu(), host.grids());
    for (int n : {10, 11, 12, 13, 14, 15})
        EXPECT_TRUE(host.Ad(n)->toolTip().isEmpty()) << n;
    EXPECT_EQ(host.Ad(10)->fontColors(2, 2), host.Ad(10)->palette().color(QPalette::Text));
}

// The 規格値 row of the recycled aggregates: a band of percentages passing lies within 0 to 100
// and is ordered; a band of another value (old asphalt content, penetration) is ordered.
TEST(MaterialPickingHost, RecycledAggregateBandsOfPercentagesLieWithin0To100)
{
    QWidget owner;
    TSummaryGrids grids(&owner);
    const struct {
        int grid, col;
        const char *text;
        bool taken;
    } cases[] = {
        {7, 8, "95_100", true},  {7, 8, "0_150", false}, {7, 8, "-5_10", false}, {7, 8, "100_95", false},
        {7, 8, "200", false},    {7, 9, "_105", false},  {7, 3, "3.0_", true},   {7, 3, "6_3", false},
        {7, 4, "20_150", true},  {7, 4, "150_20", false},
    };
    for (const auto &c : cases) {
        QString text = QString::fromLatin1(c.text);
        const QString why = grids.Ad(c.grid)->cellCheck()(c.col, 1, text);
        EXPECT_EQ(why.isEmpty(), c.taken) << c.grid << ' ' << c.col << ' ' << c.text << ' ' << why.toStdString();
    }
}

} // namespace
