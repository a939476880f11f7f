// A design run from "データ入力" through the target gradation and the blend ratios, and on through the density
// correction, the densities used in calculation and the theoretical maximum density: the windows appear in their
// places, pass their results on through the mix record and the adopted blend, and answer the steps' driver.
#include <functional>

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/DesignSteps.h"
#include "app/TDesignStepWindows.h"
#include "app/TSummaryGrids.h"
#include "calc/mix/TFormHijyuhosei.h"
#include "calc/mix/TFormKotuHaigo.h"
#include "calc/mix/TFormMokuhyoryudo.h"
#include "calc/mix/TFormSaiyohijyu.h"
#include "calc/mix/TFormSinAsRyo.h"
#include "calc/mix/THijyuHosei.h"
#include "calc/mix/TRironMaxCalc.h"
#include "calc/mix/TSaiyoHijyu.h"
#include "calc/mix/TSinAsRyo.h"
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
using platform::mrYes;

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

// --- designs whose inputs change between runs ----------------------------------------------------------------------

// A design of the table: its materials (in the record), the blend, whether the density correction is adopted and
// the modifier's mixing ratio.
struct RunDesign {
    const char *label;
    std::function<void(TIPData &)> materials;
    std::vector<std::pair<const char *, const char *>> blend; // name, ratio
    bool correct;
    const char *modifier; // "" without one
    std::vector<std::pair<const char *, const char *>> typed; // ratios typed into the correction, adding up to 100
};

// What one run of the steps met: the reason "次へ＞" of the density correction was refused with, if it was.
struct RunResult {
    QString refused;
};

// One run from "データ入力" to the theoretical maximum density: the blend typed, the correction chosen (and changed
// with typed ratios when given), the Marshall series typed, every other step left with "次へ＞"; the run stops at the
// Marshall test, or at the correction when refused is expected and "次へ＞" is greyed out there, and is saved.
RunResult runDesign(StepsRunHost &host, const RunDesign &design,
                    const std::vector<std::pair<const char *, const char *>> &typedRatios = {}, bool refused = false)
{
    RunResult result;
    ScriptedResponder r;
    const auto next = [](QWidget *w) {
        static_cast<TDesignStepForm *>(w)->NextButton->click();
        return mrNone;
    };
    r.window(QStringLiteral("TFormMokuhyoryudo"), next);
    r.window(QStringLiteral("TFormKotuHaigo"), [&](QWidget *w) {
        auto *f = static_cast<TFormKotuHaigo *>(w);
        for (int c = 1; c < f->Ad1->colCount(); ++c)
            for (const auto &[name, ratio] : design.blend)
                if (f->Ad1->cells(c, 0) == QString::fromUtf8(name))
                    f->Ad1->setCells(c, 1, QString::fromLatin1(ratio));
        f->CalcGoseiRyudo();
        f->CheckGokei();
        EXPECT_TRUE(f->NextButton->isEnabled()) << f->NextReason->text().toStdString();
        f->NextButton->click();
        return mrNone;
    });
    r.window(QStringLiteral("TFormHijyuhosei"), [&](QWidget *w) {
        auto *f = static_cast<TFormHijyuhosei *>(w);
        f->RadioGroup1->button(design.correct ? 0 : 1)->click();
        for (const auto &[name, ratio] : typedRatios)
            for (int c = 1; c < f->Ad1->colCount(); ++c)
                if (f->Ad1->cells(c, 0) == QString::fromUtf8(name))
                    f->Ad1->setCells(c, 1, QString::fromLatin1(ratio));
        if (!f->NextButton->isEnabled()) {
            result.refused = f->NextReason->text();
            return int(mrCancel);
        }
        f->NextButton->click();
        return int(mrNone);
    });
    if (refused) {
        r.answer(mrYes);
        TDesignSteps(host, PrintHaigoritu()).Start(TDesignEntry::DataInput);
        EXPECT_TRUE(r.allAnswered());
        return result;
    }
    r.window(QStringLiteral("TFormSinAsRyo"), [&](QWidget *w) {
        auto *f = static_cast<TFormSinAsRyo *>(w);
        const char *contents[] = {"4.5", "5.0", "5.5"};
        for (int c = 1; c <= 3; ++c)
            f->Ad1->setCells(c, 1, QString::fromLatin1(contents[c - 1]));
        f->Edit1->setText(QString::fromLatin1(design.modifier));
        f->keisan();
        f->NextButton->click();
        return mrNone;
    });
    r.window(QStringLiteral("TFormSaiyohijyu"), next);
    r.window(QStringLiteral("TfNewRironMax2"), next);
    r.window(QStringLiteral("TFormMrs"), [](QWidget *) { return int(mrCancel); });
    r.answer(mrYes);
    TDesignSteps(host, PrintHaigoritu()).Start(TDesignEntry::DataInput);
    EXPECT_TRUE(r.allAnswered());
    return result;
}

// Every figure the run stored equals a fresh computation from the record as it is now: the correction table (from
// the blend and the materials' densities, or, with typed ratios, from its own ratios and densities), the adopted
// blend, the new asphalt amount, the densities used in calculation and the theoretical maximum density of every
// content.
void expectStoredFiguresAreFresh(const TIPData &d, bool typedRatios)
{
    // The correction.
    THijyuHosei::Table stored;
    for (int c = 0; c < THijyuHosei::kSlots; ++c) {
        THijyuHosei::Column column;
        for (int r = 0; r < THijyuHosei::kRows; ++r)
            column[size_t(r)] = d.IHijyuHosei.IGrid1[c][r].str();
        stored.push_back(column);
        if (c > 0 && column[0] == QStringLiteral("合計"))
            break;
    }
    const THijyuHosei::Table fresh = THijyuHosei::HoseiTable(d, THijyuHosei::BlendOf(d), {d.IHijyuHosei.IMikakeFlg, THijyuHosei::MethodSetting()});
    ASSERT_EQ(stored.size(), fresh.size());
    THijyuHosei::Table recomputed = stored;
    THijyuHosei::Recompute(d, recomputed, THijyuHosei::RatioRow, d.IHijyuHosei.IMikakeFlg);
    for (size_t c = 0; c < stored.size(); ++c) {
        EXPECT_EQ(stored[c][THijyuHosei::DensityRow], fresh[c][THijyuHosei::DensityRow]) << c;
        for (int r = 0; r < THijyuHosei::kRows; ++r)
            EXPECT_EQ(stored[c][size_t(r)], (typedRatios || r == 0 ? recomputed : fresh)[c][size_t(r)]) << c << "," << r;
    }
    THijyuHosei adopted;
    adopted.FromRecord(d);
    EXPECT_EQ(HijyuHosei().SaiyoHaigoritu, adopted.SaiyoHaigoritu);

    // The new asphalt amount.
    TSinAsRyoSheet sheet = TSinAsRyo::FromRecord(d);
    TSinAsRyo::Keisan(d, sheet);
    EXPECT_TRUE(sheet.impossible.isEmpty()) << sheet.impossible.toStdString();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d.ISinAsRyo.ISaiAsSoto[i].str(), sheet.at(i + 1, TSinAsRyo::RowAsSoto));
        EXPECT_EQ(d.ISinAsRyo.ISinAsSoto[i].str(), sheet.at(i + 1, TSinAsRyo::RowSinAs));
        EXPECT_EQ(d.ISinAsRyo.IKaiSoto1[i].str(), sheet.at(i + 1, TSinAsRyo::RowKai1Soto));
        EXPECT_EQ(d.ISinAsRyo.IKaiUti1[i].str(), sheet.at(i + 1, TSinAsRyo::RowKai1Uti));
    }
    EXPECT_EQ(d.ISinAsRyo.IKyuAsSoto.str(), sheet.at(3, TSinAsRyo::RowKyuAs));

    // The densities used in calculation.
    const std::vector<TSaiyoHijyuRow> densities = TSaiyoHijyu::AdoptHijyu(d, d.ISaiyoHijyu.IJoken);
    for (size_t i = 0; i < densities.size(); ++i) {
        EXPECT_EQ(d.ISaiyoHijyu.IZairyoName[i].str(), densities[i].name);
        EXPECT_EQ(d.ISaiyoHijyu.IHijyu[i].str(), densities[i].hijyu) << densities[i].name.toStdString();
    }

    // The theoretical maximum density at every content.
    TRironMaxCalc calc(d, adopted, d.GanryoFASet);
    calc.ToZr();
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(d.ISinAsRyo.ISaiAsUti[p].str().toStdString());
        calc.Calc(d.ISinAsRyo.ISaiAsUti[p].str());
        EXPECT_TRUE(calc.Impossible().isEmpty()) << calc.Impossible().toStdString();
        EXPECT_EQ(d.IRironMax.IRironSaidai[p].str(), calc.Density());
        EXPECT_EQ(d.IRironMax.ISigmaK[p].str(), calc.SigmaK());
        for (int q = 0; q < calc.MaterialCount(); ++q) {
            EXPECT_EQ(d.IRironMax.IHaigoritu[p][q].str(), calc.KeisanHyo(TRironMaxCalc::kFirstCol + q, TRironMaxCalc::RowSet)) << q;
            EXPECT_EQ(d.IRironMax.IK[p][q].str(), calc.KeisanHyo(TRironMaxCalc::kFirstCol + q, TRironMaxCalc::RowSetK)) << q;
        }
    }
}

// Designs of the laboratory run through the steps, then run again after an input upstream of a step changed: a
// density of a material, ratios typed into the density correction's table (a later table than the blend's), ratios
// typed there that do not add up to 100, a density taken away. Each time every figure the run stored equals a fresh
// computation from the record, or the step whose input cannot be refuses and names it.
TEST(DensityStepsRun, EveryFigureFollowsAnUpstreamChangeOrTheStepRefuses)
{
    const RunDesign designs[] = {
        {"stone dust, three new aggregates and a modifier, corrected",
         [](TIPData &d) {
             d.IsikoKikaku[0].ISikoName = QStringLiteral("石粉");
             d.ISikoData[0].Sikenti[0] = QStringLiteral("2.710");
             d.KaisituKikaku[0].kaisituName = QStringLiteral("SBS");
             d.KaiSituData[0].Sikenti[5] = QStringLiteral("0.950");
         },
         {{"石粉", "5.0"}, {"粗目砂", "35.0"}, {"6号砕石", "40.0"}, {"7号砕石", "20.0"}}, true, "5",
         {{"粗目砂", "25.0"}, {"6号砕石", "50.0"}}},
        {"a recycled aggregate, not corrected",
         [](TIPData &d) {
             d.SaikotuKikaku[0].SaikotuName = QStringLiteral("再生骨材13-0");
             d.SaikotuData[0].Sikenti[0] = QStringLiteral("4.8");
             d.SaikotuData[0].Sikenti[2] = QStringLiteral("2.450");
             for (int s : {8, 17})
                 d.SaikotuData[0].Ryudo[s] = s == 8 ? QStringLiteral("100") : QStringLiteral("7");
         },
         {{"粗目砂", "30.0"}, {"6号砕石", "40.0"}, {"再生骨材13-0", "30.0"}}, false, "",
         {{"粗目砂", "20.0"}, {"6号砕石", "50.0"}}},
    };
    for (const RunDesign &design : designs) {
        SCOPED_TRACE(design.label);
        const QString folder = testenv::makeFolder(QStringLiteral("data"));
        WriteSettingString(QStringLiteral("qx09passdata"), folder);
        WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
        TIPData &d = PrintHaigoritu().PData;
        d.Plant.PlantName = QStringLiteral("第一プラント");
        d.MainRyudo.kikakuti[8] = QStringLiteral("100");
        d.MainRyudo.kikakuti[17] = QStringLiteral("2_10");
        d.AsKikaku.AsfaltName = QStringLiteral("ストアス60-80");
        d.AsData.Sikenti[0][8] = QStringLiteral("1.030");
        const struct {
            int slot;
            const char *name, *apparent, *surfaceDry, *absorption;
        } aggregates[] = {{0, "粗目砂", "2.600", "2.560", "1.6"}, {4, "6号砕石", "2.650", "2.620", "1.1"},
                          {5, "7号砕石", "2.660", "2.630", "0.9"}};
        for (const auto &a : aggregates) {
            d.SinkotuKikaku[a.slot].SinkotuName = QString::fromUtf8(a.name);
            d.SinkotuData[a.slot].Sikenti[0] = QString::fromLatin1(a.apparent);
            d.SinkotuData[a.slot].Sikenti[1] = QString::fromLatin1(a.surfaceDry);
            d.SinkotuData[a.slot].Sikenti[3] = QString::fromLatin1(a.absorption);
            d.SinkotuData[a.slot].Ryudo[8] = QStringLiteral("100");
            d.SinkotuData[a.slot].Ryudo[17] = QStringLiteral("3");
        }
        design.materials(d);
        StepsRunHost host(QStringLiteral("密粒度アスコン13"));

        {
            SCOPED_TRACE("as designed");
            EXPECT_TRUE(runDesign(host, design).refused.isEmpty());
            expectStoredFiguresAreFresh(d, false);
        }
        {
            SCOPED_TRACE("a density changed upstream");
            d.SinkotuData[4].Sikenti[0] = QStringLiteral("2.700");
            EXPECT_TRUE(runDesign(host, design).refused.isEmpty());
            expectStoredFiguresAreFresh(d, false);
        }
        {
            SCOPED_TRACE("ratios typed into the correction's table");
            EXPECT_TRUE(runDesign(host, design, design.typed).refused.isEmpty());
            EXPECT_EQ(d.IHijyuHosei.IGrid1[0][1].str(), QStringLiteral("①配合比"));
            expectStoredFiguresAreFresh(d, true);
        }
        const QString before = d.IHijyuHosei.IGrid1[2][1].str();
        {
            SCOPED_TRACE("ratios typed that do not add up to 100");
            const RunResult run = runDesign(host, design, {{"粗目砂", "90"}}, true);
            EXPECT_TRUE(run.refused.startsWith(QStringLiteral("①配合比の配合率の合計が100%ではありません"))) << run.refused.toStdString();
            EXPECT_EQ(d.IHijyuHosei.IGrid1[2][1].str(), before); // nothing of it stored
        }
        {
            SCOPED_TRACE("a density taken away upstream");
            d.SinkotuData[4].Sikenti[0].clear();
            d.SinkotuData[4].Sikenti[1].clear();
            const RunResult run = runDesign(host, design, {}, true);
            EXPECT_TRUE(run.refused.contains(QStringLiteral("の材料「6号砕石」の密度がありません"))) << run.refused.toStdString();
        }
        FreePrintHaigoritu();
    }
}

// A mix whose density correction dropped a material without a density (its corrected ratio 0.0, as the correction
// once left it), entered at "マーシャル試験性状値": the Marshall test, a step of another area, refuses "次へ＞" with the
// material named, as every step after the correction does.
TEST(DensityStepsRun, AStepEnteredLaterRefusesADesignThatDroppedAMaterial)
{
    const QString folder = testenv::makeFolder(QStringLiteral("data"));
    WriteSettingString(QStringLiteral("qx09passdata"), folder);
    WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
    TIPData &d = PrintHaigoritu().PData;
    d.Plant.PlantName = QStringLiteral("第一プラント");
    d.AsKikaku.AsfaltName = QStringLiteral("ストアス60-80");
    d.SinkotuKikaku[4].SinkotuName = QStringLiteral("A");
    d.SinkotuData[4].Sikenti[0] = QStringLiteral("2.650");
    d.SinkotuKikaku[5].SinkotuName = QStringLiteral("B");
    const char *table[4][5] = {{"材料名", "①配合比", "②密度", "[①×②]", "補正後"},
                               {"A", "60.0", "2.650", "159.0", "100.0"},
                               {"B", "40.0", "", "0.0", "0.0"},
                               {"合計", "100.0", "", "159.0", "100.0"}};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 5; ++r)
            d.IHijyuHosei.IGrid1[c][r] = QString::fromUtf8(table[c][r]);
    d.IHijyuHosei.IHosei = 0;
    const char *names[] = {"ストアス60-80", "A", "B"};
    const char *densities[] = {"1.030", "2.650", ""};
    for (int i = 0; i < 3; ++i) {
        d.ISaiyoHijyu.IZairyoName[i] = QString::fromUtf8(names[i]);
        d.ISaiyoHijyu.IHijyu[i] = QString::fromLatin1(densities[i]);
    }
    StepsRunHost host(QStringLiteral("密粒度アスコン13"));
    {
        ScriptedResponder r;
        r.window(QStringLiteral("TFormMrs"), [](QWidget *w) {
            auto *f = static_cast<TDesignStepForm *>(w);
            EXPECT_FALSE(f->NextButton->isEnabled());
            EXPECT_TRUE(f->NextReason->text().startsWith(QStringLiteral("骨材配合率 40.0％ の材料「B」の密度がありません")))
                << f->NextReason->text().toStdString();
            f->NextButton->click(); // greyed out: nothing happens
            EXPECT_TRUE(f->isVisible());
            return int(mrCancel);
        });
        r.answer(mrYes);
        TDesignSteps(host, PrintHaigoritu()).Start(TDesignEntry::MrsSeijo);
        EXPECT_TRUE(r.allAnswered());
    }
    FreePrintHaigoritu();
}

} // namespace
