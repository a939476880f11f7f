// A design run from "データ入力" through the target gradation and the blend ratios, and on through the density
// correction, the densities used in calculation and the theoretical maximum density: the windows appear in their
// places, pass their results on through the mix record and the adopted blend, and answer the steps' driver.
#include <functional>

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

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
#include "print/MixReportsFixture.h"
#include "print/mixreports/GoseiRyudoBlock.h"
#include "print/mixreports/RironSaidaiBlock.h"
#include "print/mixreports/SitunaiHaigohyoBlock.h"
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
    // A table adopted with typed ratios is asked about at the next run: each run takes the materials' figures.
    r.answerWhere(QStringLiteral("置き換えますか"), mrYes);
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
// The names of a laboratory design's plant, 粒度規格 and materials.
struct LabNames {
    const char *plant, *gradation, *asphalt;
    const char *aggregates[3]; // new aggregates in the slots 0, 4 and 5
    const char *stoneDust, *modifier, *recycled;
};

const LabNames kLabNames = {"第一プラント", "", "ストアス60-80", {"粗目砂", "6号砕石", "7号砕石"},
                            "石粉", "SBS", "再生骨材13-0"};

// The designs of the laboratory under names: stone dust, three new aggregates and a modifier, the correction
// adopted, with ratios to type into it; a recycled aggregate, not corrected.
std::vector<RunDesign> labDesigns(const LabNames &n)
{
    const char *const *a = n.aggregates;
    return {
        {"stone dust, three new aggregates and a modifier, corrected",
         [n](TIPData &d) {
             d.IsikoKikaku[0].ISikoName = QString::fromUtf8(n.stoneDust);
             d.ISikoData[0].Sikenti[0] = QStringLiteral("2.710");
             d.KaisituKikaku[0].kaisituName = QString::fromUtf8(n.modifier);
             d.KaiSituData[0].Sikenti[5] = QStringLiteral("0.950");
         },
         {{n.stoneDust, "5.0"}, {a[0], "35.0"}, {a[1], "40.0"}, {a[2], "20.0"}}, true, "5",
         {{a[0], "25.0"}, {a[1], "50.0"}}},
        {"a recycled aggregate, not corrected",
         [n](TIPData &d) {
             d.SaikotuKikaku[0].SaikotuName = QString::fromUtf8(n.recycled);
             d.SaikotuData[0].Sikenti[0] = QStringLiteral("4.8");
             d.SaikotuData[0].Sikenti[2] = QStringLiteral("2.450");
             for (int s : {8, 17})
                 d.SaikotuData[0].Ryudo[s] = s == 8 ? QStringLiteral("100") : QStringLiteral("7");
         },
         {{a[0], "30.0"}, {a[1], "40.0"}, {n.recycled, "30.0"}}, false, "", {{a[0], "20.0"}, {a[1], "50.0"}}},
    };
}

// A fresh data folder and the design's plant, 粒度規格, asphalt and new aggregates in the mix record, then its own
// materials.
TIPData &startLabDesign(const LabNames &n, const RunDesign &design)
{
    const QString folder = testenv::makeFolder(QStringLiteral("data"));
    WriteSettingString(QStringLiteral("qx09passdata"), folder);
    WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
    TIPData &d = PrintHaigoritu().PData;
    d.Plant.PlantName = QString::fromUtf8(n.plant);
    d.MainRyudo.RyudoKikakuName = QString::fromUtf8(n.gradation);
    d.MainRyudo.kikakuti[8] = QStringLiteral("100");
    d.MainRyudo.kikakuti[17] = QStringLiteral("2_10");
    d.AsKikaku.AsfaltName = QString::fromUtf8(n.asphalt);
    d.AsData.Sikenti[0][8] = QStringLiteral("1.030");
    const struct {
        int slot;
        const char *apparent, *surfaceDry, *absorption;
    } aggregates[] = {{0, "2.600", "2.560", "1.6"}, {4, "2.650", "2.620", "1.1"}, {5, "2.660", "2.630", "0.9"}};
    for (int i = 0; i < 3; ++i) {
        const auto &a = aggregates[i];
        d.SinkotuKikaku[a.slot].SinkotuName = QString::fromUtf8(n.aggregates[i]);
        d.SinkotuData[a.slot].Sikenti[0] = QString::fromLatin1(a.apparent);
        d.SinkotuData[a.slot].Sikenti[1] = QString::fromLatin1(a.surfaceDry);
        d.SinkotuData[a.slot].Sikenti[3] = QString::fromLatin1(a.absorption);
        d.SinkotuData[a.slot].Ryudo[8] = QStringLiteral("100");
        d.SinkotuData[a.slot].Ryudo[17] = QStringLiteral("3");
    }
    design.materials(d);
    return d;
}

TEST(DensityStepsRun, EveryFigureFollowsAnUpstreamChangeOrTheStepRefuses)
{
    for (const RunDesign &design : labDesigns(kLabNames)) {
        SCOPED_TRACE(design.label);
        TIPData &d = startLabDesign(kLabNames, design);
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

// The numbers and dashes a sheet prints, in the order it draws them.
QStringList printedFigures(const std::function<void(print::CmSurface &)> &sheet)
{
    mixtest::Doc doc;
    sheet(doc.S);
    static const QRegularExpression figure(QStringLiteral("^[-+]?[0-9.]*$"));
    return doc.allTexts().filter(figure);
}

// Names as long as the registers take them (17 to 32 bytes, 髙 of the IBM extension among them) for the plant, the
// 粒度規格 and every kind of material of the walk: each design walked from the target gradation to the Marshall test,
// saved, reopened and printed keeps every name whole, and every step and sheet finds each material's figures by it,
// as with short names. The density correction keeps 16 bytes of a name in its cells; no step may refuse the longer
// ones or lose a material whose first 16 bytes are all it finds there.
TEST(DensityStepsRun, NamesUpTo32BytesLongGoThroughTheWalkTheSaveTheReopeningAndThePrint)
{
    const LabNames shortNames = {"第一プラント", "密粒度(13)", "ストアス60-80", {"粗目砂", "6号砕石", "7号砕石"},
                                 "石粉", "SBS", "再生骨材13-0"};
    const LabNames longNames = {"髙橋建設第一アスファルトプラント",   // 32 bytes
                                "密粒度アスコン（１３）髙規格",       // 28
                                "髙松ストレートアスファルト６０AS",   // 32
                                {"スクリーニングス２",                // 18
                                 "６号砕石（髙山砕石工業所）",         // 26
                                 "７号砕石（髙山）X"},                 // 17
                                "石粉（炭酸カルシウム１００％）",     // 30
                                "ＳＢＳ改質材（髙分子タイプ）",       // 28
                                "再生骨材１３－０（髙橋建設）"};      // 28
    const QString font = QStringLiteral("ＭＳ ゴシック");
    const auto printed = [&font](const TIPData &d) {
        return QList<QStringList>{
            printedFigures([&](print::CmSurface &S) { print::PrintGoseiRyudo(S, d, font, 2, 3, 4, 2.5, 0.0); }),
            printedFigures([&](print::CmSurface &S) { print::PrintRironSaidai(S, d, font, 4, 6, 3.0, 2.5); }),
            printedFigures([&](print::CmSurface &S) { print::PrintSitunaiHaigohyo(S, d, font, 6, 7, 3, 4, 6, 3.0, 0.0); }),
        };
    };
    for (int k = 0; k < 2; ++k) {
        QList<QStringList> sheets[2]; // short names, long names
        for (int l = 0; l < 2; ++l) {
            const LabNames &names = l == 0 ? shortNames : longNames;
            const RunDesign design = labDesigns(names)[size_t(k)];
            SCOPED_TRACE(std::string(design.label) + (l == 0 ? ", short names" : ", long names"));
            TIPData &d = startLabDesign(names, design);
            const QString mix = l == 0 ? QStringLiteral("密粒度アスコン13") : QStringLiteral("髙橋建設　密粒度アスコン１３");
            StepsRunHost host(mix);
            EXPECT_TRUE(runDesign(host, design).refused.isEmpty());
            expectStoredFiguresAreFresh(d, false);

            PrintHaigoritu().PutDataXML(mix);
            PrintHaigoritu().PData = TIPData{};
            PrintHaigoritu().GetDataXML(mix);
            // Reopened, every step computes what the walk stored (the old asphalt finds its recycled aggregate).
            expectStoredFiguresAreFresh(d, false);
            EXPECT_EQ(d.Plant.PlantName.str(), QString::fromUtf8(names.plant));
            EXPECT_EQ(d.MainRyudo.RyudoKikakuName.str(), QString::fromUtf8(names.gradation));
            EXPECT_EQ(d.AsKikaku.AsfaltName.str(), QString::fromUtf8(names.asphalt));
            // Every material of the blend heads its column of the correction, whole, in the reopened design.
            QStringList columns;
            for (int c = 1; c < THijyuHosei::kSlots; ++c)
                columns << THijyuHosei::StoredColumnName(d, c);
            for (const auto &[name, ratio] : design.blend)
                EXPECT_TRUE(columns.contains(QString::fromUtf8(name))) << name;
            sheets[l] = printed(d);
            FreePrintHaigoritu();
        }
        for (int s = 0; s < sheets[0].size(); ++s) {
            SCOPED_TRACE(s);
            EXPECT_FALSE(sheets[0][s].isEmpty());
            EXPECT_EQ(sheets[1][s], sheets[0][s]) << "the same figures whatever the names' length";
        }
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
