// A design run from "データ入力" through the target gradation and the blend ratios, and on through the density
// correction, the densities used in calculation and the theoretical maximum density: the windows appear in their
// places, pass their results on through the mix record and the adopted blend, and answer the steps' driver.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>

#include "app/DesignSteps.h"
#include "app/TDesignStepWindows.h"
#include "app/TSummaryGrids.h"
#include "calc/mix/TFormHijyuhosei.h"
#include "calc/mix/TFormKotuHaigo.h"
#include "calc/mix/TFormMokuhyoryudo.h"
#include "calc/mix/TFormSaiyohijyu.h"
#include "calc/mix/TfNewRironMax2.h"
#include "core/SettingsStore.h"
#include "platform/Grid.h"
#include "record/TPrintHaigoritu.h"
#include "registers/windows/RadioGroup.h"
#include "StepsRunHost.h"
#include "support/PackedField.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

using platform::mrCancel;
using platform::mrNo;
using platform::mrNone;
using platform::mrOk;

namespace {

TEST(BlendStepsRun, TargetThenBlendThenOnward)
{
    const QString folder = testenv::makeFolder(QStringLiteral("data"));
    WriteSettingString(QStringLiteral("qx09passdata"), folder);
    WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
    TIPData &d = PrintHaigoritu().PData;
    d.Plant.PlantName = QStringLiteral("第一プラント");
    d.MainRyudo.kikakuti[8] = QStringLiteral("100");
    d.MainRyudo.kikakuti[11] = QStringLiteral("35_50");
    d.MainRyudo.kikakuti[17] = QStringLiteral("4_8");
    d.SinkotuKikaku[0].SinkotuName = QStringLiteral("粗目砂");
    for (int s : {8, 11, 17})
        d.SinkotuData[0].Ryudo[s] = QStringLiteral("100");

    StepsRunHost host(QStringLiteral("密粒度アスコン13"));
    {
        ScriptedResponder r;
        r.window(QStringLiteral("TFormMokuhyoryudo"), [](QWidget *w) {
            auto *f = static_cast<TFormMokuhyoryudo *>(w);
            EXPECT_EQ(f->windowTitle(), QStringLiteral("目標粒度の設定：密粒度アスコン13.G03"));
            EXPECT_EQ(f->BackButton, nullptr);
            f->Ad1->setCells(3, 2, QStringLiteral("45.0"));
            f->NextButton->click();
            return mrNone;
        });
        r.window(QStringLiteral("TFormKotuHaigo"), [](QWidget *w) {
            auto *f = static_cast<TFormKotuHaigo *>(w);
            EXPECT_EQ(f->windowTitle(), QStringLiteral("骨材配合率の設定:密粒度アスコン13.G04"));
            // The target stored a step before is the blend's target.
            EXPECT_EQ(f->Ad2->cells(2, 2), QStringLiteral("45.0"));
            EXPECT_FALSE(f->NextButton->isEnabled());
            f->Ad1->setCells(1, 1, QStringLiteral("100"));
            f->Hokan1->trigger(); // no ratio row selected: nothing
            f->CalcGoseiRyudo();
            f->CheckGokei();
            EXPECT_TRUE(f->NextButton->isEnabled());
            f->NextButton->click();
            return mrNone;
        });
        r.window(QStringLiteral("TFormHijyuhosei"), [](QWidget *) { return mrCancel; });
        r.answer(mrNo);
        TDesignSteps(host, PrintHaigoritu()).Start(TDesignEntry::DataInput);
        EXPECT_TRUE(r.allAnswered());
    }
    EXPECT_EQ(d.IMokuhyoRyudo.MokuhyoRyudo[11].str(), QStringLiteral("45.0"));
    EXPECT_EQ(d.IKotuhaigo.IGrid1[0][1].str(), QStringLiteral("100.0"));
    EXPECT_EQ(d.IKotuhaigo.IGrid2[0][2].str(), QStringLiteral("100.0"));
    FreePrintHaigoritu();
}

TEST(DensityStepsRun, BlendThroughTheTheoreticalMaximumDensity)
{
    const QString folder = testenv::makeFolder(QStringLiteral("data"));
    WriteSettingString(QStringLiteral("qx09passdata"), folder);
    WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
    WriteSettingString(QStringLiteral("Prn_HaigoVKetaFloat1"), QStringLiteral("true"));
    TIPData &d = PrintHaigoritu().PData;
    d.Plant.PlantName = QStringLiteral("第一プラント");
    d.MainRyudo.kikakuti[8] = QStringLiteral("100");
    d.MainRyudo.kikakuti[17] = QStringLiteral("4_8");
    d.AsKikaku.AsfaltName = QStringLiteral("ストアス60-80");
    d.AsData.Sikenti[0][8] = QStringLiteral("1.030");
    d.SinkotuKikaku[0].SinkotuName = QStringLiteral("粗目砂");
    d.SinkotuData[0].Sikenti[0] = QStringLiteral("2.700");
    d.SinkotuData[0].Sikenti[3] = QStringLiteral("0.8");
    d.SinkotuKikaku[4].SinkotuName = QStringLiteral("6号砕石");
    d.SinkotuData[4].Sikenti[0] = QStringLiteral("2.650");
    d.SinkotuData[4].Sikenti[3] = QStringLiteral("1.0");
    for (int j : {0, 4}) {
        d.SinkotuData[j].Ryudo[8] = QStringLiteral("100");
        d.SinkotuData[j].Ryudo[17] = QStringLiteral("5");
    }

    StepsRunHost host(QStringLiteral("密粒度アスコン13"));
    platform::Grid *ad10 = host.Ad(10);
    ad10->setColCount(4);
    ad10->setCells(2, 0, QStringLiteral("6号砕石"));
    ad10->setCells(3, 0, QStringLiteral("粗目砂"));
    {
        ScriptedResponder r;
        r.window(QStringLiteral("TFormMokuhyoryudo"), [](QWidget *w) {
            static_cast<TDesignStepForm *>(w)->NextButton->click();
            return mrNone;
        });
        r.window(QStringLiteral("TFormKotuHaigo"), [](QWidget *w) {
            auto *f = static_cast<TFormKotuHaigo *>(w);
            f->Ad1->setCells(1, 1, QStringLiteral("40"));
            f->Ad1->setCells(2, 1, QStringLiteral("60"));
            f->CalcGoseiRyudo();
            f->CheckGokei();
            f->NextButton->click();
            return mrNone;
        });
        r.window(QStringLiteral("TFormHijyuhosei"), [](QWidget *w) {
            auto *f = static_cast<TFormHijyuhosei *>(w);
            EXPECT_EQ(f->windowTitle(), QStringLiteral("密度補正：密粒度アスコン13.G05"));
            EXPECT_EQ(f->Ad1->cells(1, 4), QStringLiteral("40.4"));
            EXPECT_EQ(f->Ad1->cells(2, 4), QStringLiteral("59.6"));
            f->RadioGroup1->button(1)->click(); // "しない": the ratios as entered
            f->NextButton->click();
            return mrNone;
        });
        r.window(QStringLiteral("TFormSinAsRyo"), [&d](QWidget *) {
            d.ISinAsRyo.ISaiAsUti[0] = QStringLiteral("5.0");
            return mrOk;
        });
        r.window(QStringLiteral("TFormSaiyohijyu"), [](QWidget *w) {
            auto *f = static_cast<TFormSaiyohijyu *>(w);
            EXPECT_EQ(f->Ad1->cells(4, 3), QStringLiteral("2.700"));
            f->NextButton->click();
            return mrNone;
        });
        r.window(QStringLiteral("TfNewRironMax2"), [](QWidget *w) {
            auto *f = static_cast<TfNewRironMax2 *>(w);
            EXPECT_EQ(f->Ad1->cells(4, 14), QStringLiteral("40.437"));
            f->NextButton->click();
            return mrNone;
        });
        r.window(QStringLiteral("TFormMrs"), [](QWidget *) { return mrCancel; });
        r.answer(mrNo);
        TDesignSteps(host, PrintHaigoritu()).Start(TDesignEntry::DataInput);
        EXPECT_TRUE(r.allAnswered());
    }
    // The adopted ratios reached the summary sheet's blend row by name.
    EXPECT_EQ(host.Ad(10)->cells(2, 1), QStringLiteral("60.0"));
    EXPECT_EQ(host.Ad(10)->cells(3, 1), QStringLiteral("40.0"));
    EXPECT_EQ(testenv::fieldValue(d.IHijyuHosei.IHosei), 1);
    EXPECT_EQ(d.ISaiyoHijyu.IHijyu[1].str(), QStringLiteral("2.700"));
    const TIRironMax &m = d.IRironMax;
    EXPECT_EQ(m.IHaigoritu[0][0].str(), QStringLiteral("5.0"));
    EXPECT_EQ(m.IHaigoritu[0][1].str(), QStringLiteral("38.0"));
    EXPECT_EQ(m.IHaigoritu[0][2].str(), QStringLiteral("57.0"));
    EXPECT_EQ(m.IK[0][2].str(), QStringLiteral("21.509"));
    EXPECT_EQ(m.IRironSaidai[0].str(), QStringLiteral("2.473"));
    FreePrintHaigoritu();
}

} // namespace
