// Material picking reaches the main window only through TMaterialPickingHost: its clears run on a fake host that
// has nothing of the window but the grids and what the interface names.
#include <gtest/gtest.h>

#include <QWidget>

#include "app/MaterialPicking.h"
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

} // namespace
