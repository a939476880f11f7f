// The steps around the set asphalt content in a design run: the new asphalt amount stores the Marshall contents,
// the blend at the set asphalt content appears only with F/A and the setting that asks for it, the laboratory mix
// takes its ratios from there and the driver then carries the set content into the Marshall blocks 9..12, which the
// Marshall test at the set content computes. Every step runs its real window, from the Marshall series on.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/DesignSteps.h"
#include "app/TDesignStepWindows.h"
#include "calc/TDesignStepForm.h"
#include "calc/MarshallFixture.h"
#include "calc/marshall/TFormMrs.h"
#include "calc/marshall/TFormMrsZuhyo.h"
#include "calc/mix/TFormSinAsRyo.h"
#include "calc/mix/TFormSitunai.h"
#include "calc/mix/THijyuHosei.h"
#include "calc/mix/TfNewRironMax2.h"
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

// "次へ＞" on the step window shown.
int PressNext(QWidget *w)
{
    static_cast<TDesignStepForm *>(w)->NextButton->click();
    return mrNone;
}

class SetAsphaltStepsRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString folder = testenv::makeFolder(QStringLiteral("data"));
        WriteSettingString(QStringLiteral("qx09passdata"), folder);
        WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
        WriteSettingString(QStringLiteral("value2"), QStringLiteral("1"));
        FillMix();
    }
    void TearDown() override { FreePrintHaigoritu(); }
    static TIPData &d() { return PrintHaigoritu().PData; }

    // Stone dust 5 %, sand 40 %, crushed stone 55 %, with their densities, the Marshall series 4.5, 5.0 and 5.5 %
    // with specimens and the criteria of the mix, whose common range centres on 5.0 %; the water-immersion test is
    // made, the standard test not yet. The adopted blend as the density correction left it.
    static void FillMix()
    {
        TIPData &d = PrintHaigoritu().PData;
        d.Plant.PlantName = QStringLiteral("第一プラント");
        d.Plant.Rikikei = QStringLiteral("0.0246");
        d.AsKikaku.AsfaltName = QStringLiteral("ストアス60-80");
        d.AsData.Sikenti[0][8] = QStringLiteral("1.030");
        d.IsikoKikaku[0].ISikoName = QStringLiteral("石粉");
        d.SinkotuKikaku[0].SinkotuName = QStringLiteral("砕砂");
        d.SinkotuKikaku[3].SinkotuName = QStringLiteral("6号砕石");
        d.MainRyudo.kikakuti[8] = QStringLiteral("100");
        d.MainRyudo.kikakuti[17] = QStringLiteral("4_8");
        const char *names[] = {"石粉", "砕砂", "6号砕石"};
        const char *ratios[] = {"5.0", "40.0", "55.0"};
        const char *corrected[] = {"2.700", "2.600", "2.650"}; // the densities the correction took
        d.IHijyuHosei.IHosei = 1;
        for (int i = 0; i < 3; ++i) {
            d.IKotuhaigo.IGrid1[i][0] = QString::fromUtf8(names[i]);
            d.IKotuhaigo.IGrid1[i][1] = QString::fromLatin1(ratios[i]);
            d.IHijyuHosei.IGrid1[i + 1][0] = QString::fromUtf8(names[i]);
            d.IHijyuHosei.IGrid1[i + 1][1] = QString::fromLatin1(ratios[i]);
            d.IHijyuHosei.IGrid1[i + 1][2] = QString::fromLatin1(corrected[i]);
        }
        d.IHijyuHosei.IGrid1[4][0] = QStringLiteral("合計");
        d.IHijyuHosei.IGrid1[4][1] = QStringLiteral("100.0");
        const char *materials[] = {"ストアス60-80", "石粉", "砕砂", "6号砕石"};
        const char *densities[] = {"1.030", "2.700", "2.600", "2.650"};
        for (int i = 0; i < 4; ++i) {
            d.ISaiyoHijyu.IZairyoName[i] = QString::fromUtf8(materials[i]);
            d.ISaiyoHijyu.IHijyu[i] = QString::fromLatin1(densities[i]);
        }
        marshallfixture::FillSeries(d);
        d.IMrs.IMrsData[9] = TIMrsData{};
        const char *kijun[] = {"2.3_", "1_6", "65_90", "4.9_", "20_40", "", "75_"};
        for (int k = 0; k < 7; ++k)
            d.KonGouKikaku.Kikakuti2[k] = QString::fromLatin1(kijun[k]);
        // What the density correction adopted, as a run from the first step would have it.
        TDesignSteps::FillSaiyoHaigoritu(d, HijyuHosei());
    }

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
    r.window(QStringLiteral("TFormMrs"), PressNext);
    r.window(QStringLiteral("TFormMrsZuhyo"), [](QWidget *w) {
        auto *f = static_cast<TFormMrsZuhyo *>(w);
        EXPECT_EQ(f->Edit2->text(), QStringLiteral("5.0(5.00)"));
        f->NextButton->click();
        return mrNone;
    });
    r.window(QStringLiteral("TfSetAsKotuHaigoUnit"), [](QWidget *w) {
        auto *f = static_cast<TfSetAsKotuHaigoUnit *>(w);
        // F = 1.2 × 5.0 = 6.0 % of the mixture, 6.0 / 95 of the aggregate.
        EXPECT_EQ(f->Ad1->cells(1, 1), QStringLiteral("6.3"));
        EXPECT_TRUE(f->NextButton->isEnabled());
        f->NextButton->click();
        return mrNone;
    });
    r.window(QStringLiteral("TFormSitunai"), [](QWidget *w) {
        auto *f = static_cast<TFormSitunai *>(w);
        EXPECT_EQ(f->Edit1->text(), QStringLiteral("5.0"));
        EXPECT_EQ(f->Ad1->cells(2, 1), QStringLiteral("6.3")); // the stone dust of the readjusted blend
        // 100 / ΣK: 6.00 / 2.700 + 37.52 / 2.600 + 51.48 / 2.650 + 5.00 / 1.030 = 40.933.
        EXPECT_EQ(f->Edit2->text(), QStringLiteral("2.443"));
        f->NextButton->click();
        return mrNone;
    });
    r.answer(mrYes); // series 2 was tested at the set content: copy it to the standard test
    r.window(QStringLiteral("TFormMrs"), [](QWidget *w) {
        auto *f = static_cast<TFormMrs *>(w);
        EXPECT_EQ(f->Count, 1);
        EXPECT_EQ(f->Ad2->cells(1, TFormMrs::SpecimenRow(9, 0)), QStringLiteral("5.0"));
        EXPECT_EQ(f->Ad2->cells(3, TFormMrs::SpecimenRow(9, 0)), QStringLiteral("1190.4"));
        f->NextButton->click();
        return mrNone;
    });
    r.window(QStringLiteral("TFormGenbaHaigoSiken"), [](QWidget *) { return mrCancel; });
    r.answer(mrNo);
    TDesignStepWindows windows(host.stepOwner(), true);
    TDesignSteps(host, PrintHaigoritu()).RunDesignStepsFA(windows, 8);
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(r.texts().at(0), QStringLiteral("設定アス量で既にマーシャル試験が行われております\n試験結果を標準試験に複写しますか"));
    EXPECT_EQ(d().ISetASKotuhaigo.IGrid1[0][1].str(), QStringLiteral("6.3"));
    EXPECT_EQ(d().ISitunai.IAsRyo.str(), QStringLiteral("5.0"));
    for (int s = 9; s <= 12; ++s)
        EXPECT_EQ(d().IMrs.IMrsData[s].IAsRyo.str(), QStringLiteral("5.0"));
    // The standard test is series 2's specimens, computed again at the set content.
    const TIMrsData &standard = d().IMrs.IMrsData[9];
    EXPECT_EQ(standard.IJituMituHeikin.str(), d().IMrs.IMrsData[1].IJituMituHeikin.str());
    EXPECT_EQ(standard.IAnteidoHeikin.str(), d().IMrs.IMrsData[1].IAnteidoHeikin.str());
    // Blocks 9..12 take the theoretical maximum density of the lab mix; 9.12 / 10.63 is the residual stability.
    for (int s = 9; s <= 12; ++s)
        EXPECT_EQ(d().IMrs.IMrsData[s].IRironMitudo.str(), QStringLiteral("2.443"));
    EXPECT_EQ(d().IMrs.ISitunaiZanAntei.str(), QStringLiteral("85.8"));
    // The summary sheet's laboratory Marshall row, with the S/F of the chart at 5.0 %.
    const char *row[] = {"5.0", "2.421", "2.443", "11.8", "0.9", "12.7", "92.9", "10.63", "32", "0.33", "85.8"};
    for (int c = 0; c < 11; ++c)
        EXPECT_EQ(host.Ad(12)->cells(c + 1, 2), QString::fromLatin1(row[c])) << "column " << c + 1;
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
        FreePrintHaigoritu();
        FillMix();
        WriteSettingString(QStringLiteral("HaigouFASaiKeisan"), QString::fromLatin1(c.setting));
        WriteSettingString(QStringLiteral("MrsDataUpdateSelect"), QStringLiteral("1"));
        d().IRironMax.IFbyA = QString::fromLatin1(c.fa);
        ScriptedResponder r;
        r.window(QStringLiteral("TFormMrs"), PressNext);
        r.window(QStringLiteral("TFormMrsZuhyo"), PressNext);
        r.window(QStringLiteral("TFormSitunai"), [](QWidget *w) {
            auto *f = static_cast<TFormSitunai *>(w);
            EXPECT_EQ(f->Edit1->text(), QStringLiteral("5.0"));
            EXPECT_EQ(f->Ad1->cells(2, 1), QStringLiteral("5.0")); // the ordinary adopted blend
            f->NextButton->click();
            return mrNone;
        });
        r.window(QStringLiteral("TFormMrs"), [](QWidget *w) {
            auto *f = static_cast<TFormMrs *>(w);
            EXPECT_EQ(f->Ad2->cells(1, TFormMrs::SpecimenRow(12, 0)), QStringLiteral("5.0"));
            return mrCancel;
        });
        r.answer(mrNo);
        TDesignStepWindows windows(host.stepOwner(), c.faDriver);
        TDesignSteps steps(host, PrintHaigoritu());
        if (c.faDriver)
            steps.RunDesignStepsFA(windows, 8);
        else
            steps.RunDesignSteps(windows, 8);
        EXPECT_TRUE(r.allAnswered());
        // The setting keeps series 2 out of the standard test; the set content still goes into the four blocks.
        for (int s = 9; s <= 12; ++s)
            EXPECT_EQ(d().IMrs.IMrsData[s].IAsRyo.str(), QStringLiteral("5.0"));
        EXPECT_TRUE(d().IMrs.IMrsData[9].IJituMituHeikin.isEmpty());
    }
}

TEST_F(SetAsphaltStepsRun, DiscardDropsWhatTheLabMixComputedIntoTheRecord)
{
    // 再計算 and 中央値 compute the lab mix into the record at once. 破棄 puts the record back as the window found
    // it, and the save question names the two chart steps passed, not the lab mix: what it saves is what it says.
    const struct {
        const char *name;
        const char *stored; // the set content the record holds before the run
        bool centre;        // 中央値, else 5.6 typed and 再計算
    } cases[] = {{"再計算 at 5.6", "", false}, {"中央値 over the content stored", "5.6", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FreePrintHaigoritu();
        FillMix();
        d().ISitunai.IAsRyo = QString::fromLatin1(c.stored);
        QByteArray afterCharts;
        ScriptedResponder r;
        r.window(QStringLiteral("TFormMrs"), PressNext);
        r.window(QStringLiteral("TFormMrsZuhyo"), [&afterCharts](QWidget *w) {
            PressNext(w);
            afterCharts = QByteArray(reinterpret_cast<const char *>(&d()), int(sizeof(TIPData)));
            return mrNone;
        });
        if (c.centre)
            r.answer(mrNo); // "設定アス量を中央値にしますか？" at the showing: the stored 5.6 stays
        r.window(QStringLiteral("TFormSitunai"), [&c](QWidget *w) {
            auto *f = static_cast<TFormSitunai *>(w);
            if (c.centre) {
                QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
                EXPECT_EQ(d().ISitunai.IAsRyo.str(), QStringLiteral("5.0"));
            } else {
                f->Edit1->setFocus();
                f->Edit1->selectAll();
                QTest::keyClicks(f->Edit1, QStringLiteral("5.6"));
                QTest::mouseClick(f->BitBtn5, Qt::LeftButton);
                EXPECT_EQ(d().ISitunai.IAsRyo.str(), QStringLiteral("5.6"));
            }
            QTest::keyClick(f, Qt::Key_Escape);
            EXPECT_FALSE(f->isVisible());
            return mrNone;
        });
        r.answer(mrNo); // 破棄
        r.answer(mrNo); // the save question
        TDesignStepWindows windows(host.stepOwner(), false);
        TDesignSteps(host, PrintHaigoritu()).RunDesignSteps(windows, 8);
        EXPECT_TRUE(r.allAnswered());
        const QString save = r.texts().last();
        EXPECT_TRUE(save.contains(QStringLiteral("このデータ入力で確定した画面: 「マーシャル安定度試験」、"
                                                 "「マーシャル試験結果図表」\n")))
            << save.toStdString();
        EXPECT_FALSE(save.contains(QStringLiteral("室内配合"))) << save.toStdString();
        ASSERT_FALSE(afterCharts.isEmpty());
        EXPECT_TRUE(afterCharts == QByteArray(reinterpret_cast<const char *>(&d()), int(sizeof(TIPData))));
        EXPECT_EQ(d().ISitunai.IAsRyo.str(), QString::fromLatin1(c.stored));
    }
}

// One F/A, one answer: each F/A goes through the theoretical maximum density, the blend at the set asphalt content
// and the laboratory mix, and gets a figure in all three or, in all three, a refusal that names the same cause
// beside the greyed-out "次へ＞". A refused step stores nothing, "閉じる" → "残す" included; the two later steps refuse
// an F/A the record holds (a record of an older program) as the first step refuses it typed.
TEST_F(SetAsphaltStepsRun, EveryFaRatioGetsOneAnswerFromTheThreeSteps)
{
    WriteSettingString(QStringLiteral("HaigouFASaiKeisan"), QStringLiteral("True"));
    // The stone dust gives at most what the asphalt leaves of the mixture at 5.0 %: 95 %, F/A 19.
    const auto cause = [](const char *fa, const char *filler) {
        return QStringLiteral("5.0％ で F/A %1 の石粉・顔料（「石粉」）は %2％ になり、アスファルト 5.0％ と合わせて"
                              " 100％ を超えます。この配合で満たせる F/A は 19.00 までです。")
            .arg(QString::fromLatin1(fa), QString::fromLatin1(filler));
    };
    const struct {
        const char *fa;
        QString cause; // empty: a figure in all three
    } cases[] = {
        {"0", {}}, // no F/A: the blend step is left out of the run, the others take the ordinary blend
        {"1.2", {}},
        {"10", {}},
        {"19", {}}, // all the aggregate stone dust
        {"19.01", cause("19.01", "95.1")},
        {"20", cause("20", "100.0")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fa);
        FreePrintHaigoritu();
        FillMix();
        // The theoretical maximum density at the set content alone, and gradations that make a curve.
        d().ISinAsRyo.ISaiAsUti[0] = QStringLiteral("5.0");
        d().ISinAsRyo.ISaiAsUti[1].clear();
        d().ISinAsRyo.ISaiAsUti[2].clear();
        d().IMrsZuhyo.ICenter = QStringLiteral("5.0");
        d().SinkotuData[0].Ryudo[8] = QStringLiteral("100");
        d().SinkotuData[0].Ryudo[17] = QStringLiteral("10");
        d().SinkotuData[3].Ryudo[8] = QStringLiteral("100");
        d().SinkotuData[3].Ryudo[17] = QStringLiteral("1");
        d().ISikoData[0].Ryudo[17] = QStringLiteral("80");
        const QString fa = QString::fromLatin1(c.fa);
        const bool figure = c.cause.isEmpty();
        ScriptedResponder r;
        // A refused step: "閉じる" → "残す" is refused with the reason and the window stays; then it is left discarding.
        // A window with nothing changed since its showing just closes.
        const auto refusedThenLeft = [&r](TDesignStepForm *f) {
            if (!f->entriesModified()) {
                f->CloseButton->click();
                return;
            }
            r.answer(mrYes); // 残す
            r.answer(platform::mrOk);
            f->CloseButton->click();
            EXPECT_TRUE(f->isVisible());
            EXPECT_TRUE(r.texts().last().contains(f->NextReason->text())) << r.texts().last().toStdString();
            CloseDiscarding(f->CloseButton);
        };
        const auto answered = [&](TDesignStepForm *f, const QString &figureText) {
            EXPECT_EQ(f->NextButton->isEnabled(), figure) << f->NextReason->text().toStdString();
            if (figure) {
                EXPECT_FALSE(figureText.isEmpty());
                EXPECT_TRUE(f->NextReason->text().isEmpty()) << f->NextReason->text().toStdString();
                f->NextButton->click();
            } else {
                EXPECT_TRUE(figureText.isEmpty()) << figureText.toStdString();
                EXPECT_TRUE(f->NextReason->text().contains(c.cause)) << f->NextReason->text().toStdString();
                refusedThenLeft(f);
            }
        };

        r.window(QStringLiteral("TfNewRironMax2"), [&](QWidget *w) {
            auto *f = static_cast<TfNewRironMax2 *>(w);
            f->Edit1->setText(fa);
            answered(f, f->Ad1->cells(4, 15)); // the density of the one content
            return mrNone;
        });
        TfNewRironMax2 tmd;
        tmd.showModal();
        // What the step keeps: an F/A above 0 it takes; none for 0; never one it refused.
        EXPECT_EQ(d().IRironMax.IFbyA.str(), figure && fa != QStringLiteral("0") ? fa : QString());

        if (!figure)
            d().IRironMax.IFbyA = fa;
        QString dustRatio;
        if (!d().IRironMax.IFbyA.isEmpty()) {
            r.window(QStringLiteral("TfSetAsKotuHaigoUnit"), [&](QWidget *w) {
                auto *f = static_cast<TfSetAsKotuHaigoUnit *>(w);
                QString ratios;
                for (int col = 1; col < f->Ad1->colCount(); ++col) {
                    const QString ratio = f->Ad1->cells(col, 1);
                    if (ratio.toDouble() == 0) // a refused readjustment leaves every ratio 0
                        continue;
                    ratios += ratio;
                    EXPECT_GE(ratio.toDouble(), 0) << ratio.toStdString();
                    EXPECT_LE(ratio.toDouble(), 100) << ratio.toStdString();
                }
                for (int row = 1; row < f->Ad2->rowCount(); ++row) {
                    const QString passing = f->Ad2->cells(1, row);
                    if (passing != QStringLiteral("-") && !passing.isEmpty()) {
                        EXPECT_GE(passing.toDouble(), 0) << passing.toStdString();
                        EXPECT_LE(passing.toDouble(), 100) << passing.toStdString();
                    }
                }
                dustRatio = f->Ad1->cells(1, 1);
                answered(f, ratios);
                return mrNone;
            });
            TfSetAsKotuHaigoUnit blend;
            blend.showModal();
            for (const auto &row : d().ISetASKotuhaigo.IGrid1)
                if (!row[0].isEmpty()) {
                    EXPECT_EQ(row[1].isEmpty(), !figure) << row[0].str().toStdString();
                }
        }

        r.window(QStringLiteral("TFormSitunai"), [&](QWidget *w) {
            auto *f = static_cast<TFormSitunai *>(w);
            // The stone dust's ratio is the one the blend step stored (or the ordinary one without F/A).
            if (figure) {
                EXPECT_EQ(f->Ad1->cells(2, 1), dustRatio.isEmpty() ? QStringLiteral("5.0") : dustRatio);
            }
            answered(f, f->Edit2->text());
            return mrNone;
        });
        TFormSitunai lab;
        lab.showModal();
        EXPECT_EQ(d().ISitunai.IGokei[1].isEmpty(), !figure);
        EXPECT_TRUE(r.allAnswered());
    }
}

} // namespace
