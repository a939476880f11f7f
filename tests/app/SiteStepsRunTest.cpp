// One design run of a recycled mix from "データ入力" to the final site mix table: every step passes with the values
// typed into its window, the summary-sheet grids receive the site mix results and the mix file is saved.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "app/DesignSteps.h"
#include "app/TDesignStepWindows.h"
#include "app/TSummaryGrids.h"
#include "calc/mix/TFormKotuHaigo.h"
#include "calc/mix/TFormMokuhyoryudo.h"
#include "calc/sitemix/TFormGenbaHaigoHyo2.h"
#include "calc/sitemix/TFormGenbaHaigoSiken.h"
#include "calc/sitemix/TFormSaisyuGenbaHaigoHyo2.h"
#include "calc/sitemix/TFormSikenneriChusyutu.h"
#include "core/SettingsStore.h"
#include "platform/Grid.h"
#include "record/TPrintHaigoritu.h"
#include "StepsRunHost.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

using platform::mrNone;
using platform::mrOk;
using platform::mrYes;

namespace {

const QString kSiteStepsRunMix = QStringLiteral("再生密粒度13");

// Steps whose windows have nothing to enter yet: "次へ＞".
int next(QWidget *w)
{
    static_cast<TDesignStepForm *>(w)->NextButton->click();
    return mrNone;
}

TEST(SiteStepsRun, RecycledMixFromDataInputToTheFinalTable)
{
    const QString folder = testenv::makeFolder(QStringLiteral("data"));
    WriteSettingString(QStringLiteral("qx09passdata"), folder);
    WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
    TIPData &d = PrintHaigoritu().PData;
    d.Plant.PlantName = QStringLiteral("第一プラント");
    d.Plant.Batch = QStringLiteral("1000");
    d.Plant.BinName[0][0] = QStringLiteral("1B");
    d.Plant.BinName[0][1] = QStringLiteral("2B");
    for (int s : {8, 11, 17})
        d.MainRyudo.kikakuti[s] = s == 8 ? QStringLiteral("100") : s == 11 ? QStringLiteral("35_50")
                                                                          : QStringLiteral("4_8");
    d.SinkotuKikaku[0].SinkotuName = QStringLiteral("粗目砂");
    d.SinkotuData[0].Sikenti[0] = QStringLiteral("2.600");
    d.SinkotuData[0].Sikenti[3] = QStringLiteral("1.0");
    d.SaikotuKikaku[0].SaikotuName = QStringLiteral("再生骨材13-0");
    d.SaikotuData[0].Sikenti[0] = QStringLiteral("5.0");
    d.SaikotuData[0].Sikenti[2] = QStringLiteral("2.450");
    for (int s : {8, 11, 17}) {
        d.SinkotuData[0].Ryudo[s] = QStringLiteral("100");
        d.SaikotuData[0].Ryudo[s] = QStringLiteral("100");
    }
    d.AsKikaku.AsfaltName = QStringLiteral("ストアス60-80");
    d.AsData.Sikenti[0][8] = QStringLiteral("1.030"); // the asphalt has a share at every content: it needs a density
    d.ISitunai.IAsRyo = QStringLiteral("5.3"); // the lab mix step computes the mix at this content

    StepsRunHost host(kSiteStepsRunMix);
    host.grids.Ad(15)->setColCount(21);
    ScriptedResponder r;
    r.window(QStringLiteral("TFormMokuhyoryudo"), [](QWidget *w) {
        auto *f = static_cast<TFormMokuhyoryudo *>(w);
        f->Ad1->setCells(3, 2, QStringLiteral("45.0"));
        f->NextButton->click();
        return mrNone;
    });
    r.window(QStringLiteral("TFormKotuHaigo"), [](QWidget *w) {
        auto *f = static_cast<TFormKotuHaigo *>(w);
        f->Ad1->setCells(1, 1, QStringLiteral("75"));
        f->Ad1->setCells(2, 1, QStringLiteral("25"));
        f->CalcGoseiRyudo();
        f->CheckGokei();
        EXPECT_TRUE(f->NextButton->isEnabled());
        f->NextButton->click();
        return mrNone;
    });
    for (const char *step : {"TFormHijyuhosei", "TFormSinAsRyo", "TFormSaiyohijyu", "TfNewRironMax2", "TFormMrs",
                             "TFormSitunai", "TFormMrs"})
        r.window(QString::fromLatin1(step), next);
    r.window(QStringLiteral("TFormGenbaHaigoSiken"), [](QWidget *w) {
        auto *f = static_cast<TFormGenbaHaigoSiken *>(w);
        const char *ratios[] = {"50", "30", "20"}; // 1B, 2B, the recycled aggregate
        for (int c = 0; c < 3; ++c) {
            f->Ad1->setCells(c + 2, 2, QString::fromLatin1(ratios[c]));
            for (int q = 0; q < 3; ++q)
                f->Ad1->setCells(c + 2, q + 3, q == 2 ? QStringLiteral("6.0") : QStringLiteral("100"));
        }
        f->BitBtn4->click();
        f->CheckGoukei();
        EXPECT_TRUE(f->NextButton->isEnabled());
        f->NextButton->click();
        return mrNone;
    });
    r.window(QStringLiteral("TFormGenbaHaigoHyo2"), [](QWidget *w) {
        auto *f = static_cast<TFormGenbaHaigoHyo2 *>(w);
        // 1B, 2B, the recycled aggregate (its 20 with the old asphalt the lab mix gives it outside), the asphalt.
        EXPECT_EQ(f->Ad1->cells(0, 7), QStringLiteral("再生骨材13-0"));
        EXPECT_EQ(f->Ad1->cells(2, 7), QStringLiteral("21.33"));
        EXPECT_EQ(f->Ad1->cells(3, 10), QStringLiteral("100.00"));
        EXPECT_EQ(f->Ad1->cells(4, 10), QStringLiteral("1000.00"));
        f->NextButton->click();
        return mrNone;
    });
    r.window(QStringLiteral("TFormSikenneriChusyutu"), [](QWidget *w) {
        auto *f = static_cast<TFormSikenneriChusyutu *>(w);
        f->Ad1->setCells(0, 3, QStringLiteral("5.28"));
        f->Ad1->setCells(1, 3, QStringLiteral("100.0"));
        f->Ad1->setCells(2, 3, QStringLiteral("42.0"));
        f->Ad1->setCells(3, 3, QStringLiteral("6.1"));
        f->Edit1->setText(QStringLiteral("38"));
        f->NextButton->click();
        return mrNone;
    });
    r.window(QStringLiteral("TFormMrs"), next);
    r.window(QStringLiteral("TFormSaisyuGenbaHaigoHyo2"), [](QWidget *w) {
        auto *f = static_cast<TFormSaisyuGenbaHaigoHyo2 *>(w);
        f->Edit2->setValue(1);
        f->NextButton->click();
        return mrNone;
    });
    r.answer(mrYes);
    TDesignSteps(host, PrintHaigoritu()).Start(TDesignEntry::DataInput);
    EXPECT_TRUE(r.allAnswered());

    // The site mix table and the final table in the record; the plant trial mix starts at the lab content.
    EXPECT_EQ(d.IGenbaHaigoHyo[0].IRow[2].IName.str(), QStringLiteral("再生骨材13-0"));
    EXPECT_EQ(d.IGenbaHaigoHyo[1].IHyoGokei[3].str(), QStringLiteral("1000.00"));
    EXPECT_EQ(d.IMrs.IMrsData[11].IAsRyo.str(), QStringLiteral("5.3"));
    EXPECT_EQ(d.ISikenNeriChuSyutu.IChukotuRyudo[1].str(), QStringLiteral("42.0"));

    // The summary-sheet grids: the extraction row and one column per weighed item of the final table.
    EXPECT_EQ(host.grids.Ad(15)->cells(1, 1), QStringLiteral("5.28"));
    EXPECT_EQ(host.grids.Ad(15)->cells(3, 1), QStringLiteral("42.0"));
    const platform::Grid *ad14 = host.grids.Ad(14);
    QStringList headings;
    for (int c = 1; c < ad14->colCount(); ++c)
        headings << ad14->cells(c, 0);
    EXPECT_EQ(headings, (QStringList{"新アスファルト", "1B", "2B", "再生骨材13-0"}));
    EXPECT_EQ(ad14->cells(4, 5), d.IGenbaHaigoHyo[1].IRow[2].IKijuryo.str());
    EXPECT_FALSE(ad14->cells(4, 5).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/") + kSiteStepsRunMix + QStringLiteral(".XGoz")));
    FreePrintHaigoritu();
}

} // namespace
