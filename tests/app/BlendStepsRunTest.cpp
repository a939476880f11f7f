// A design run from "データ入力" through the target gradation and the blend ratios: the two windows appear in
// their places, pass their results on through the mix record and answer the steps' driver.
#include <gtest/gtest.h>

#include <QPushButton>

#include "app/DesignSteps.h"
#include "app/TDesignStepWindows.h"
#include "app/TSummaryGrids.h"
#include "calc/mix/TFormKotuHaigo.h"
#include "calc/mix/TFormMokuhyoryudo.h"
#include "core/SettingsStore.h"
#include "platform/Grid.h"
#include "record/TPrintHaigoritu.h"
#include "StepsRunHost.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

using platform::mrCancel;
using platform::mrNo;
using platform::mrNone;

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

} // namespace
