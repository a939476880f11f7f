// The steps around the set asphalt content in a design run: the new asphalt amount stores the Marshall contents,
// the blend at the set asphalt content appears only with F/A and the setting that asks for it, the laboratory mix
// takes its ratios from there and the driver then carries the set content into the Marshall blocks 9..12.
#include <gtest/gtest.h>

#include <QPushButton>

#include "app/DesignSteps.h"
#include "app/TDesignStepWindows.h"
#include "calc/mix/TFormSinAsRyo.h"
#include "calc/mix/TFormSitunai.h"
#include "calc/mix/TfSetAsKotuHaigoUnit.h"
#include "core/SettingsStore.h"
#include "platform/Grid.h"
#include "record/TPrintHaigoritu.h"
#include "StepsRunHost.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

using platform::mrCancel;
using platform::mrNo;
using platform::mrNone;
using platform::mrOk;
using platform::mrYes;

namespace {

class SetAsphaltStepsRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString folder = testenv::makeFolder(QStringLiteral("data"));
        WriteSettingString(QStringLiteral("qx09passdata"), folder);
        WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
        WriteSettingString(QStringLiteral("value2"), QStringLiteral("1"));
        TIPData &d = PrintHaigoritu().PData;
        d.Plant.PlantName = QStringLiteral("第一プラント");
        d.AsKikaku.AsfaltName = QStringLiteral("ストアス60-80");
        d.IsikoKikaku[0].ISikoName = QStringLiteral("石粉");
        d.SinkotuKikaku[0].SinkotuName = QStringLiteral("砕砂");
        d.SinkotuKikaku[3].SinkotuName = QStringLiteral("6号砕石");
        d.MainRyudo.kikakuti[8] = QStringLiteral("100");
        d.MainRyudo.kikakuti[17] = QStringLiteral("4_8");
        const char *names[] = {"石粉", "砕砂", "6号砕石"};
        const char *ratios[] = {"5.0", "40.0", "55.0"};
        d.IHijyuHosei.IHosei = 1;
        for (int i = 0; i < 3; ++i) {
            d.IKotuhaigo.IGrid1[i][0] = QString::fromUtf8(names[i]);
            d.IKotuhaigo.IGrid1[i][1] = QString::fromLatin1(ratios[i]);
            d.IHijyuHosei.IGrid1[i + 1][1] = QString::fromLatin1(ratios[i]);
        }
        const char *series[] = {"4.5", "5.0", "5.5"};
        for (int i = 0; i < 3; ++i)
            d.IMrs.IMrsData[i].IAsRyo = QString::fromLatin1(series[i]);
        d.IMrsZuhyo.ICenter = QStringLiteral("5.0");
    }
    void TearDown() override { FreePrintHaigoritu(); }
    static TIPData &d() { return PrintHaigoritu().PData; }

    StepsRunHost host{QStringLiteral("密粒度13")};
};

TEST_F(SetAsphaltStepsRun, NewAsphaltAmountStoresTheMarshallContents)
{
    ScriptedResponder r;
    r.window(QStringLiteral("TFormSinAsRyo"), [](QWidget *w) {
        auto *f = static_cast<TFormSinAsRyo *>(w);
        f->Ad1->setCells(1, 1, QStringLiteral("4.26"));
        f->keisan();
        f->NextButton->click();
        return mrNone;
    });
    r.window(QStringLiteral("TFormSaiyohijyu"), [](QWidget *) { return mrCancel; });
    r.answer(mrNo);
    TDesignStepWindows windows(host.stepOwner(), true);
    TDesignSteps(host, PrintHaigoritu()).RunDesignSteps(windows, 5);
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(d().ISinAsRyo.ISaiAsUti[0].str(), QStringLiteral("4.3"));
    EXPECT_EQ(d().ISinAsRyo.ISaiAsSoto[0].str(), QStringLiteral("4.45"));
}

TEST_F(SetAsphaltStepsRun, WithFaTheLabMixTakesTheReadjustedBlendAndTheMarshallBlocksTheSetContent)
{
    WriteSettingString(QStringLiteral("HaigouFASaiKeisan"), QStringLiteral("True"));
    d().IRironMax.IFbyA = QStringLiteral("1.2");
    ScriptedResponder r;
    r.window(QStringLiteral("TFormMrs"), [](QWidget *) { return mrOk; });
    r.window(QStringLiteral("TFormMrsZuhyo"), [](QWidget *) { return mrOk; });
    r.window(QStringLiteral("TfSetAsKotuHaigoUnit"), [](QWidget *w) {
        auto *f = static_cast<TfSetAsKotuHaigoUnit *>(w);
        EXPECT_EQ(f->Ad1->cells(1, 1), QStringLiteral("6.3"));
        f->NextButton->click();
        return mrNone;
    });
    r.window(QStringLiteral("TFormSitunai"), [](QWidget *w) {
        auto *f = static_cast<TFormSitunai *>(w);
        EXPECT_EQ(f->Ad1->cells(2, 1), QStringLiteral("6.3")); // the stone dust of the readjusted blend
        f->NextButton->click();
        return mrNone;
    });
    r.answer(mrYes); // series 2 was tested at the set content: copy it to the standard test
    r.window(QStringLiteral("TFormMrs"), [](QWidget *) { return mrCancel; });
    r.answer(mrNo);
    d().IMrs.IMrsData[1].IJituMituHeikin = QStringLiteral("2.401");
    TDesignStepWindows windows(host.stepOwner(), true);
    TDesignSteps(host, PrintHaigoritu()).RunDesignStepsFA(windows, 8);
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(r.texts().at(0), QStringLiteral("設定アス量で既にマーシャル試験が行われております\n試験結果を標準試験に複写しますか"));
    EXPECT_EQ(d().ISitunai.IAsRyo.str(), QStringLiteral("5.0"));
    for (int s = 9; s <= 12; ++s)
        EXPECT_EQ(d().IMrs.IMrsData[s].IAsRyo.str(), QStringLiteral("5.0"));
    EXPECT_EQ(d().IMrs.IMrsData[9].IJituMituHeikin.str(), QStringLiteral("2.401"));
    EXPECT_EQ(d().ISetASKotuhaigo.IGrid1[0][1].str(), QStringLiteral("6.3"));
}

TEST_F(SetAsphaltStepsRun, WithoutFaOrItsSettingTheBlendStepIsSkipped)
{
    struct Case {
        const char *what;
        bool faDriver;
        const char *setting;
        const char *fa;
    };
    const Case cases[] = {
        {"no F/A ratio", true, "True", ""},
        {"F/A but the setting off", false, "", "1.2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WriteSettingString(QStringLiteral("HaigouFASaiKeisan"), QString::fromLatin1(c.setting));
        WriteSettingString(QStringLiteral("MrsDataUpdateSelect"), QStringLiteral("1"));
        d().IRironMax.IFbyA = QString::fromLatin1(c.fa);
        d().ISitunai.IAsRyo.clear();
        ScriptedResponder r;
        r.window(QStringLiteral("TFormMrs"), [](QWidget *) { return mrOk; });
        r.window(QStringLiteral("TFormMrsZuhyo"), [](QWidget *) { return mrOk; });
        r.window(QStringLiteral("TFormSitunai"), [](QWidget *w) {
            auto *f = static_cast<TFormSitunai *>(w);
            EXPECT_EQ(f->Ad1->cells(2, 1), QStringLiteral("5.0")); // the ordinary adopted blend
            f->NextButton->click();
            return mrNone;
        });
        r.window(QStringLiteral("TFormMrs"), [](QWidget *) { return mrCancel; });
        r.answer(mrNo);
        TDesignStepWindows windows(host.stepOwner(), c.faDriver);
        TDesignSteps steps(host, PrintHaigoritu());
        if (c.faDriver)
            steps.RunDesignStepsFA(windows, 8);
        else
            steps.RunDesignSteps(windows, 8);
        EXPECT_TRUE(r.allAnswered());
        EXPECT_EQ(d().IMrs.IMrsData[12].IAsRyo.str(), QStringLiteral("5.0"));
    }
}

} // namespace
