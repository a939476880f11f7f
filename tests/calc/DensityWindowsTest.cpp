// The windows of the density steps: the density correction, the densities used in calculation and the theoretical
// maximum density with its set-value dialog, driven through their named controls.
#include <memory>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "StepWindowSupport.h"
#include "calc/mix/DensityChecks.h"
#include "calc/mix/TFormHijyuhosei.h"
#include "calc/mix/TFormSaiyohijyu.h"
#include "calc/mix/TfGanryouPerSetForm.h"
#include "calc/mix/TSinAsRyo.h"
#include "calc/mix/TSitunai.h"
#include "calc/mix/TfNewRironMax2.h"
#include "platform/Cp932.h"
#include "platform/Grid.h"
#include "registers/windows/RadioGroup.h"
#include "support/GridInput.h"
#include "support/PackedField.h"
#include "support/ScriptedResponder.h"

using platform::mrCancel;
using platform::mrNone;
using platform::mrOk;

namespace {

const QString kDensityWindowsMix = QStringLiteral("密粒度アスコン13");

QStringList row(const platform::Grid *g, int r, int first = 1, int last = -1)
{
    QStringList v;
    for (int c = first; c < (last < 0 ? g->colCount() : last + 1); ++c)
        v << g->cells(c, r);
    return v;
}
QStringList col(const platform::Grid *g, int c, int first, int last)
{
    QStringList v;
    for (int r = first; r <= last; ++r)
        v << g->cells(c, r);
    return v;
}

template <class W> int show(W &form, const std::function<void(W &)> &act, const char *windowClass)
{
    ScriptedResponder r;
    r.window(QString::fromLatin1(windowClass), [&](QWidget *) {
        act(form);
        return mrNone;
    });
    const int result = form.showModal();
    EXPECT_TRUE(r.allAnswered());
    return result;
}

// Stone dust, new aggregates 1, 5 and 6, the gradation spec at three sieves, and the blend the blend window stored.
class DensityCorrectionWindow : public StepWindowTest {
protected:
    void SetUp() override
    {
        StepWindowTest::SetUp();
        d().KongoubutuName = kDensityWindowsMix;
        d().IsikoKikaku[0].ISikoName = QStringLiteral("石粉");
        d().ISikoData[0].Sikenti[0] = QStringLiteral("2.700");
        d().ISikoData[0].Ryudo[17] = QStringLiteral("80");
        sinkotu(0, "粗目砂", "2.600", "2.550", "1.0", {"100", "90", "5"});
        sinkotu(4, "6号砕石", "2.650", "2.600", "2.0", {"90", "5", "1"});
        sinkotu(5, "7号砕石", "2.700", "2.650", "1.4", {"100", "30", "2"});
        const char *bands[] = {"95_100", "35_50", "4_8"};
        for (int i = 0; i < 3; ++i) {
            d().MainRyudo.kikakuti[kSieves[i]] = QString::fromLatin1(bands[i]);
            d().IMokuhyoRyudo.MokuhyoRyudo[kSieves[i]] = QStringLiteral("%1").arg(i);
        }
        const char *names[] = {"石粉", "粗目砂", "6号砕石", "7号砕石"};
        const char *ratios[] = {"5.0", "10.0", "44.0", "41.0"};
        for (int i = 0; i < 4; ++i) {
            d().IKotuhaigo.IGrid1[i][0] = QString::fromUtf8(names[i]);
            d().IKotuhaigo.IGrid1[i][1] = QString::fromLatin1(ratios[i]);
        }
        d().IHijyuHosei.IHosei = 1;
    }
    void sinkotu(int j, const char *name, const char *apparent, const char *surfaceDry, const char *absorption,
                 std::initializer_list<const char *> passing)
    {
        d().SinkotuKikaku[j].SinkotuName = QString::fromUtf8(name);
        d().SinkotuData[j].Sikenti[0] = QString::fromLatin1(apparent);
        d().SinkotuData[j].Sikenti[1] = QString::fromLatin1(surfaceDry);
        d().SinkotuData[j].Sikenti[3] = QString::fromLatin1(absorption);
        int i = 0;
        for (const char *p : passing)
            d().SinkotuData[j].Ryudo[kSieves[i++]] = QString::fromLatin1(p);
    }
    static constexpr int kSieves[] = {8, 11, 17}; // 13.2, 2.36, 75 μm
};

TEST_F(DensityCorrectionWindow, CorrectsShowsTheGradationAndAdopts)
{
    HijyuHosei().SaiyoHaigoritu[0][9] = QStringLiteral("前の骨材");
    TFormHijyuhosei form;
    const int result = show<TFormHijyuhosei>(
        form,
        [&](TFormHijyuhosei &f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("密度補正：") + kDensityWindowsMix + QStringLiteral(".G05"));
            EXPECT_EQ(f.RadioGroup1->itemIndex(), 1);
            EXPECT_EQ(row(f.Ad1, 0), (QStringList{"石粉", "粗目砂", "6号砕石", "7号砕石", "合計"}));
            EXPECT_EQ(row(f.Ad1, 2), (QStringList{"2.700", "2.600", "2.625", "2.700", ""}));
            EXPECT_EQ(row(f.Ad1, 4), (QStringList{"5.1", "9.8", "43.5", "41.6", "100.0"}));
            // The gradation with the corrected ratios: 13.2 mm = 5.1 + 9.8 + 39.2 (43.5 × 0.9) + 41.6.
            EXPECT_EQ(col(f.Ad2, 1, 1, 3), (QStringList{"95.7", "28.6", "5.8"}));
            EXPECT_EQ(col(f.Ad2, 2, 1, 3), (QStringList{"0", "1", "2"}));
            EXPECT_EQ(row(f.Ad3, 1), (QStringList{"5.1", "9.8", "43.5", "41.6"}));
            ASSERT_EQ(f.GraphCurves().size(), 4u);
            EXPECT_EQ(f.GraphCurves()[3].points.at(0), (TRyudoFDEntry{9, "95.7"}));

            // Apparent densities for every new aggregate.
            f.CheckBox1->click();
            EXPECT_EQ(row(f.Ad1, 2), (QStringList{"2.700", "2.600", "2.650", "2.700", ""}));
            // "する" is stored at once.
            f.RadioGroup1->button(0)->click();
            EXPECT_EQ(testenv::fieldValue(d().IHijyuHosei.IHosei), 0);
            // A value typed into the table is adopted as typed, once the corrected ratios add up to 100 again: the
            // total follows every entry, and "次へ＞" waits meanwhile.
            EXPECT_EQ(row(f.Ad1, 4), (QStringList{"5.1", "9.7", "43.7", "41.5", "100.0"}));
            f.Ad1->setCells(4, 4, QStringLiteral("41.0"));
            EXPECT_EQ(f.Ad1->cells(5, 4), QStringLiteral("99.5"));
            EXPECT_FALSE(f.NextButton->isEnabled());
            EXPECT_EQ(f.NextReason->text(), QStringLiteral("補正後の配合率の合計が100%ではありません（合計 99.5%）"));
            f.Ad1->setCells(3, 4, QStringLiteral("44.2"));
            EXPECT_EQ(f.Ad1->cells(5, 4), QStringLiteral("100.0"));
            EXPECT_TRUE(f.NextButton->isEnabled());
            f.NextButton->click();
        },
        "TFormHijyuhosei");
    EXPECT_EQ(result, mrOk);
    const auto &h = d().IHijyuHosei;
    EXPECT_TRUE(h.IMikakeFlg);
    EXPECT_EQ(h.IGrid1[0][1].str(), QStringLiteral("①配合比"));
    EXPECT_EQ(h.IGrid1[5][0].str(), QStringLiteral("合計"));
    EXPECT_EQ(h.IGrid1[4][4].str(), QStringLiteral("41.0"));
    EXPECT_EQ(h.IGrid1[3][4].str(), QStringLiteral("44.2"));
    EXPECT_EQ(h.IGrid1[6][0].str(), QString());
    const THijyuHosei &a = HijyuHosei();
    EXPECT_EQ(a.SaiyoHaigoritu[0][3], QStringLiteral("7号砕石"));
    EXPECT_EQ(a.SaiyoHaigoritu[1][3], QStringLiteral("41.0"));
    EXPECT_EQ(a.SaiyoHaigoritu[0][4], QStringLiteral("合計"));
    EXPECT_EQ(a.SaiyoHaigoritu[0][9], QString());
}

TEST_F(DensityCorrectionWindow, BackAndCloseStoreNothingAndABadRatioIsAMessage)
{
    d().IKotuhaigo.IGrid1[1][1] = QStringLiteral("1O.0");
    TFormHijyuhosei form;
    ScriptedResponder r;
    r.answer(mrOk); // the message of the failed calculation on showing
    r.window(QStringLiteral("TFormHijyuhosei"), [&](QWidget *) {
        EXPECT_EQ(form.Ad1->cells(0, 4), QStringLiteral("補正後"));
        EXPECT_EQ(form.Ad1->cells(1, 0), QString());
        form.NextButton->click(); // refused: nothing computed
        EXPECT_TRUE(form.isVisible());
        form.BackButton->click();
        return mrNone;
    });
    r.answer(mrOk);
    EXPECT_EQ(form.showModal(), platform::mrRetry);
    ASSERT_EQ(r.shown().size(), 3u);
    EXPECT_TRUE(r.shown()[0].text.contains(QStringLiteral("「粗目砂」の配合率「1O.0」が数値ではありません")));
    EXPECT_TRUE(r.shown()[2].text.contains(QStringLiteral("密度補正の計算ができていません")));
    EXPECT_EQ(d().IHijyuHosei.IGrid1[0][0].str(), QString());
}

// A material of the blend without a usable density is named and stops the step, correcting or not: the density
// correction would give it a corrected ratio of 0 and scale the others up (the recycled aggregate of a report went
// from 30.0 to 37.3 %), and no later step could tell. A density typed into the table computes the correction again.
TEST_F(DensityCorrectionWindow, AMaterialWithoutADensityIsNamedNotDropped)
{
    const struct {
        const char *what;
        const char *density; // 7号砕石's apparent density
        const char *said;
    } cases[] = {
        {"blank", "", "骨材配合率 41.0％ の材料「7号砕石」の密度がありません"},
        {"0", "0", "骨材配合率 41.0％ の材料「7号砕石」の密度「0」は 0 より大きい数ではありません"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        d().SinkotuData[5].Sikenti[0] = QString::fromLatin1(c.density);
        d().SinkotuData[5].Sikenti[1].clear();
        TFormHijyuhosei form;
        show<TFormHijyuhosei>(
            form,
            [&](TFormHijyuhosei &f) {
                for (const int choice : {0, 1}) { // "する", "しない"
                    f.RadioGroup1->button(choice)->click();
                    EXPECT_EQ(f.Ad1->cells(4, 4), QStringLiteral("0.0"));
                    EXPECT_FALSE(f.NextButton->isEnabled());
                    EXPECT_TRUE(f.NextReason->text().startsWith(QString::fromUtf8(c.said))) << f.NextReason->text().toStdString();
                    EXPECT_TRUE(f.NextReason->text().contains(QStringLiteral("この表の②密度"))) << f.NextReason->text().toStdString();
                }
                // The density entered in the table: the correction as with any density.
                f.Ad1->setCells(4, 2, QStringLiteral("2.700"));
                EXPECT_EQ(f.Ad1->cells(4, 3), QStringLiteral("110.7"));
                EXPECT_EQ(row(f.Ad1, 4), (QStringList{"5.1", "9.8", "43.5", "41.6", "100.0"}));
                EXPECT_TRUE(f.NextButton->isEnabled()) << f.NextReason->text().toStdString();
                CloseDiscarding(f.CloseButton);
            },
            "TFormHijyuhosei");
        EXPECT_EQ(d().IHijyuHosei.IGrid1[0][0].str(), QString()); // nothing stored
    }
}

// A ratio typed into ①配合比 is totalled at once, and the table refuses ratios that do not add up to 100 as the blend
// window does: a 90 typed where 10.0 stood gave 合計 100.0 and ratios of 180 % to the later steps.
TEST_F(DensityCorrectionWindow, TypedRatiosAreTotalledAndRefusedUnlessTheyMake100)
{
    TFormHijyuhosei form;
    ScriptedResponder r;
    r.window(QStringLiteral("TFormHijyuhosei"), [&](QWidget *) {
        TFormHijyuhosei &f = form;
        EXPECT_TRUE(f.NextButton->isEnabled());
        f.Ad1->setCells(2, 1, QStringLiteral("90"));
        EXPECT_EQ(f.Ad1->cells(5, 1), QStringLiteral("180.0"));
        EXPECT_EQ(f.Ad1->cells(2, 3), QStringLiteral("234.0")); // 90 × 2.600
        EXPECT_EQ(row(f.Ad1, 4), (QStringList{"2.8", "49.4", "24.4", "23.4", "100.0"}));
        EXPECT_FALSE(f.NextButton->isEnabled());
        EXPECT_EQ(f.NextReason->text(), QStringLiteral("①配合比の配合率の合計が100%ではありません（合計 180%）"));
        // Refused however the step is left for the next one.
        f.RadioGroup1->button(1)->click();
        EXPECT_FALSE(f.NextButton->isEnabled());
        // Two typed ratios that make 100 again are adopted as typed.
        f.Ad1->setCells(3, 1, QStringLiteral("4.0"));
        EXPECT_EQ(f.Ad1->cells(5, 1), QStringLiteral("140.0"));
        f.Ad1->setCells(2, 1, QStringLiteral("50.0"));
        EXPECT_EQ(f.Ad1->cells(5, 1), QStringLiteral("100.0"));
        EXPECT_TRUE(f.NextButton->isEnabled()) << f.NextReason->text().toStdString();
        f.NextButton->click();
        return mrNone;
    });
    EXPECT_EQ(form.showModal(), mrOk);
    EXPECT_EQ(d().IHijyuHosei.IGrid1[2][1].str(), QStringLiteral("50.0"));
    EXPECT_EQ(d().IHijyuHosei.IGrid1[5][1].str(), QStringLiteral("100.0"));
    EXPECT_EQ(HijyuHosei().SaiyoHaigoritu[1][1], QStringLiteral("50.0"));
    EXPECT_EQ(HijyuHosei().SaiyoHaigoritu[1][2], QStringLiteral("4.0"));
}

// A design as the density correction left it when it dropped a material without a density (補正後 0.0, the other
// scaled up to 100): every later step names the material and refuses, whatever its own figures would be — the new
// asphalt amount from the stored correction, the densities used in calculation, the theoretical maximum density
// and the laboratory mix from the densities used, through the one check of DensityChecks.h.
class DroppedMaterial : public StepWindowTest {
protected:
    void SetUp() override
    {
        StepWindowTest::SetUp();
        WriteSettingString(QStringLiteral("Prn_HaigoVKetaFloat1"), QStringLiteral("true"));
        d().KongoubutuName = kDensityWindowsMix;
        d().AsKikaku.AsfaltName = QStringLiteral("ストアス");
        d().AsData.Sikenti[0][8] = QStringLiteral("1.030");
        d().SinkotuKikaku[4].SinkotuName = QStringLiteral("A");
        d().SinkotuData[4].Sikenti[0] = QStringLiteral("2.650");
        d().SinkotuKikaku[5].SinkotuName = QStringLiteral("B");
        const char *table[4][5] = {{"材料名", "①配合比", "②密度", "[①×②]", "補正後"},
                                   {"A", "60.0", "2.650", "159.0", "100.0"},
                                   {"B", "40.0", "", "0.0", "0.0"},
                                   {"合計", "100.0", "", "159.0", "100.0"}};
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 5; ++r)
                d().IHijyuHosei.IGrid1[c][r] = QString::fromUtf8(table[c][r]);
        d().IHijyuHosei.IHosei = 0;
        d().IKotuhaigo.IGrid1[0][0] = QStringLiteral("A");
        d().IKotuhaigo.IGrid1[0][1] = QStringLiteral("60.0");
        d().IKotuhaigo.IGrid1[1][0] = QStringLiteral("B");
        d().IKotuhaigo.IGrid1[1][1] = QStringLiteral("40.0");
        const char *names[] = {"ストアス", "A", "B"};
        const char *densities[] = {"1.030", "2.650", ""};
        for (int i = 0; i < 3; ++i) {
            d().ISaiyoHijyu.IZairyoName[i] = QString::fromUtf8(names[i]);
            d().ISaiyoHijyu.IHijyu[i] = QString::fromLatin1(densities[i]);
        }
        d().ISinAsRyo.ISaiAsUti[0] = QStringLiteral("5.0");
        d().IMrsZuhyo.ICenter = QStringLiteral("5.0");
        HijyuHosei().FromRecord(d());
    }
    static constexpr const char *kSaid = "骨材配合率 40.0％ の材料「B」の密度がありません";
};

TEST_F(DroppedMaterial, EveryLaterStepNamesItAndRefuses)
{
    const QString said = QString::fromUtf8(kSaid);
    // The one check, as the steps before and after the densities used in calculation make it.
    EXPECT_TRUE(DesignDensityMissing(d(), TDensityStage::Correction).startsWith(said));
    EXPECT_TRUE(DesignDensityMissing(d(), TDensityStage::Adopted).startsWith(said));

    TSinAsRyoSheet sheet = TSinAsRyo::FromRecord(d());
    TSinAsRyo::Keisan(d(), sheet);
    EXPECT_TRUE(sheet.impossible.startsWith(said)) << sheet.impossible.toStdString();
    EXPECT_TRUE(sheet.impossible.contains(QStringLiteral("「密度補正」の②密度"))) << sheet.impossible.toStdString();

    TRironMaxCalc calc(d(), HijyuHosei(), false);
    calc.ToZr();
    calc.Calc(QStringLiteral("5.0"));
    EXPECT_TRUE(calc.Impossible().contains(said)) << calc.Impossible().toStdString();
    EXPECT_EQ(calc.Density(), QString());

    THijyuHosei adopted;
    EXPECT_TRUE(TSitunai::SetSyokiti(d(), 5.0, adopted).contains(said));
    EXPECT_TRUE(d().ISitunai.IGokei[1].isEmpty());

    for (const char *windowClass : {"TFormSaiyohijyu", "TfNewRironMax2"}) {
        SCOPED_TRACE(windowClass);
        std::unique_ptr<TDesignStepForm> form;
        if (QString::fromLatin1(windowClass) == QStringLiteral("TFormSaiyohijyu"))
            form = std::make_unique<TFormSaiyohijyu>();
        else
            form = std::make_unique<TfNewRironMax2>();
        ScriptedResponder r;
        r.window(QString::fromLatin1(windowClass), [&](QWidget *) {
            EXPECT_FALSE(form->NextButton->isEnabled());
            EXPECT_TRUE(form->NextReason->text().contains(said)) << form->NextReason->text().toStdString();
            form->NextButton->click(); // greyed out: nothing happens
            EXPECT_TRUE(form->isVisible());
            return mrCancel;
        });
        EXPECT_EQ(form->showModal(), mrCancel);
    }
    // With the density entered, the design goes on.
    d().ISaiyoHijyu.IHijyu[2] = QStringLiteral("2.700");
    d().IHijyuHosei.IGrid1[2][2] = QStringLiteral("2.700");
    EXPECT_TRUE(DesignDensityMissing(d(), TDensityStage::Adopted).isEmpty());
    EXPECT_TRUE(DesignDensityMissing(d(), TDensityStage::Correction).isEmpty());
}

class DensitiesWindow : public StepWindowTest {
protected:
    void SetUp() override
    {
        StepWindowTest::SetUp();
        d().KongoubutuName = kDensityWindowsMix;
        d().AsKikaku.AsfaltName = QStringLiteral("ストアス60-80");
        d().AsData.Sikenti[0][8] = QStringLiteral("1.030");
        d().IsikoKikaku[0].ISikoName = QStringLiteral("石粉");
        d().ISikoData[0].Sikenti[0] = QStringLiteral("2.700");
        d().SinkotuKikaku[4].SinkotuName = QStringLiteral("6号砕石");
        auto &v = d().SinkotuData[4].Sikenti;
        v[0] = QStringLiteral("2.652");
        v[1] = QStringLiteral("2.701");
        v[2] = QStringLiteral("2.580");
        v[3] = QStringLiteral("2.0");
        d().ISaiyoHijyu.IJoken = 0;
        d().ISaiyoHijyu.IZairyoName[5] = QStringLiteral("古い材料");
    }
};

TEST_F(DensitiesWindow, RuleChangesTheAdoptedDensityAndNextStores)
{
    TFormSaiyohijyu form;
    const int result = show<TFormSaiyohijyu>(
        form,
        [&](TFormSaiyohijyu &f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("計算に用いる材料の密度") + kDensityWindowsMix + QStringLiteral(".G08"));
            EXPECT_FALSE(f.Button1->isVisibleTo(&f));
            EXPECT_EQ(col(f.Ad1, 0, 2, 5), (QStringList{"ストアス60-80", "石粉", "6号砕石", ""}));
            EXPECT_EQ(row(f.Ad1, 4, 0), (QStringList{"6号砕石", "2.652", "2.701", "2.0", "2.677"}));
            EXPECT_EQ(f.Ad1->cells(2, 1), QStringLiteral("表　乾"));
            f.RadioGroup1->button(3)->click();
            EXPECT_EQ(f.Ad1->cells(2, 1), QStringLiteral("絶乾"));
            EXPECT_EQ(row(f.Ad1, 4, 0), (QStringList{"6号砕石", "2.652", "2.580", "2.0", "2.580"}));
            f.NextButton->click();
        },
        "TFormSaiyohijyu");
    EXPECT_EQ(result, mrOk);
    const auto &h = d().ISaiyoHijyu;
    EXPECT_EQ(testenv::fieldValue(h.IJoken), 3);
    EXPECT_EQ(h.IZairyoName[2].str(), QStringLiteral("6号砕石"));
    EXPECT_EQ(h.IHyokanHijyu[2].str(), QStringLiteral("2.580"));
    EXPECT_EQ(h.IHijyu[0].str(), QStringLiteral("1.030"));
    EXPECT_EQ(h.IZairyoName[5].str(), QString()); // the stored list is the one shown

    // The surface-dry slot holding oven-dry densities changes the texts of the rules, not their meaning.
    WriteSettingString(QStringLiteral("PMA_Saiyomitudo"), QStringLiteral("true"));
    show<TFormSaiyohijyu>(
        form,
        [](TFormSaiyohijyu &f) {
            EXPECT_EQ(f.RadioGroup1->itemIndex(), 3);
            EXPECT_EQ(f.RadioGroup1->button(0)->text(), QStringLiteral("細・粗骨材の見掛け密度と絶乾密度の平均値"));
            f.RadioGroup1->button(1)->click();
            CloseDiscarding(f.CloseButton);
        },
        "TFormSaiyohijyu");
    EXPECT_EQ(testenv::fieldValue(d().ISaiyoHijyu.IJoken), 3);
}

TEST_F(DensitiesWindow, MoreThanTwelveMaterialsAreRefusedWithAMessage)
{
    for (int j = 0; j < 2; ++j)
        d().KaisituKikaku[j].kaisituName = QStringLiteral("改質材%1").arg(j);
    d().SaiseiTenkaKikaku.TenkaName = QStringLiteral("再生用添加剤");
    d().IsikoKikaku[1].ISikoName = QStringLiteral("回収ダスト");
    for (int j = 0; j < 3; ++j) {
        d().GanryoKikaku[j].GanryoName = QStringLiteral("顔料%1").arg(j);
        d().TenkaZairyouKikaku[j].ZairyoName = QStringLiteral("添加材%1").arg(j);
    }
    TFormSaiyohijyu form;
    ScriptedResponder r;
    r.window(QStringLiteral("TFormSaiyohijyu"), [&](QWidget *) {
        EXPECT_EQ(form.Ad1->cells(0, 14), QStringLiteral("6号砕石")); // the thirteenth is listed too
        form.NextButton->click();
        EXPECT_TRUE(form.isVisible());
        CloseDiscarding(form.CloseButton);
        return mrNone;
    });
    r.answer(mrOk);
    EXPECT_EQ(form.showModal(), mrCancel);
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_TRUE(r.shown()[1].text.contains(QStringLiteral("12材料まで"))) << r.shown()[1].text.toStdString();
    EXPECT_EQ(d().ISaiyoHijyu.IZairyoName[5].str(), QStringLiteral("古い材料"));
}

// The worked example at three of the nine content slots (one of them after a gap), with a stone dust of 0 %.
class RironMaxWindow : public StepWindowTest {
protected:
    void SetUp() override
    {
        StepWindowTest::SetUp();
        WriteSettingString(QStringLiteral("Prn_HaigoVKetaFloat1"), QStringLiteral("true"));
        d().KongoubutuName = kDensityWindowsMix;
        d().AsKikaku.AsfaltName = QStringLiteral("ストアス");
        d().IsikoKikaku[0].ISikoName = QStringLiteral("石粉");
        d().SinkotuKikaku[4].SinkotuName = QStringLiteral("A");
        d().SinkotuKikaku[5].SinkotuName = QStringLiteral("B");
        const char *names[] = {"ストアス", "石粉", "A", "B"};
        const char *densities[] = {"1.030", "2.700", "2.650", "2.700"};
        for (int i = 0; i < 4; ++i) {
            d().ISaiyoHijyu.IZairyoName[i] = QString::fromUtf8(names[i]);
            d().ISaiyoHijyu.IHijyu[i] = QString::fromLatin1(densities[i]);
        }
        THijyuHosei &h = HijyuHosei();
        h.ClearSaiyoHaigoritu();
        const char *blend[] = {"石粉", "A", "B", "合計"};
        const char *ratios[] = {"0", "60", "40", "100"};
        for (int i = 0; i < 4; ++i) {
            h.SaiyoHaigoritu[0][i] = QString::fromUtf8(blend[i]);
            h.SaiyoHaigoritu[1][i] = QString::fromLatin1(ratios[i]);
        }
        d().ISinAsRyo.ISaiAsUti[0] = QStringLiteral("4.5");
        d().ISinAsRyo.ISaiAsUti[2] = QStringLiteral("5.0");
        d().ISinAsRyo.ISaiAsUti[8] = QStringLiteral("5.5");
    }
    static constexpr int pair(int i) { return 4 + 2 * i; }
};

TEST_F(RironMaxWindow, EveryContentSlotFillsItsPairAndNextStoresTheTable)
{
    TfNewRironMax2 form;
    const int result = show<TfNewRironMax2>(
        form,
        [&](TfNewRironMax2 &f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("理論最大密度の計算：") + kDensityWindowsMix + QStringLiteral(".G09"));
            EXPECT_FALSE(f.Button2->isVisibleTo(&f));
            EXPECT_FALSE(f.CheckBox1->isEnabled()); // no pigment
            EXPECT_TRUE(f.Edit1->isEnabled());      // a stone dust
            EXPECT_EQ(col(f.Ad1, 1, 2, 5), (QStringList{"ストアス", "石粉", "A", "B"}));
            EXPECT_EQ(col(f.Ad1, 2, 3, 5), (QStringList{"0.0", "60.0", "40.0"}));
            EXPECT_EQ(col(f.Ad1, pair(2), 2, 5), (QStringList{"5.0", "0.0", "57.0", "38.0"}));
            EXPECT_EQ(col(f.Ad1, pair(2) + 1, 2, 5), (QStringList{"4.854", "0.000", "21.509", "14.074"}));
            EXPECT_EQ(f.Ad1->cells(pair(2), 14), QStringLiteral("40.437"));
            EXPECT_EQ(f.Ad1->cells(pair(2), 15), QStringLiteral("2.473"));
            EXPECT_EQ(f.Ad1->cells(pair(1), 2), QString()); // the empty slot stays empty
            EXPECT_EQ(f.Ad1->cells(pair(0), 2), QStringLiteral("4.5"));
            EXPECT_EQ(f.Ad1->cells(pair(8), 2), QStringLiteral("5.5")); // the last content is not lost
            EXPECT_EQ(f.Ad1->cells(pair(8), 4), QStringLiteral("56.7"));
            EXPECT_EQ(f.Ad1->cells(1, 15), QStringLiteral("理論最大密度\n（配合率／ΣＫ）"));
            f.NextButton->click();
        },
        "TfNewRironMax2");
    EXPECT_EQ(result, mrOk);
    const TIRironMax &m = d().IRironMax;
    EXPECT_EQ(m.IZairyoName[0].str(), QStringLiteral("ストアス"));
    EXPECT_EQ(m.IZairyoName[3].str(), QStringLiteral("B"));
    EXPECT_EQ(m.IKHaigorituInIsiko[1].str(), QStringLiteral("60.0")); // materials 1.. (row 3 on)
    EXPECT_EQ(m.IHaigoritu[2][2].str(), QStringLiteral("57.0"));
    EXPECT_EQ(m.IK[2][3].str(), QStringLiteral("14.074"));
    EXPECT_EQ(m.ISigmaK[2].str(), QStringLiteral("40.437"));
    EXPECT_EQ(m.IRironSaidai[2].str(), QStringLiteral("2.473"));
    EXPECT_EQ(m.IHaigoritu[1][0].str(), QString());
    EXPECT_EQ(m.IRironSaidai[8].str().isEmpty(), false);
    EXPECT_EQ(m.IRironSaidai[9].str(), QString());
    EXPECT_EQ(m.IFbyA.str(), QString());
}

// Shares no mix can have, or a material with a share and no density, give no table for their content: the window
// names the entry beside the greyed-out "次へ＞", the pair stays empty (no density of a negative share, none near
// 12.7 from a material that adds nothing to ΣK) and nothing is stored. A material without a share needs no density.
TEST_F(RironMaxWindow, ImpossibleSharesAreSaidAndGiveNoDensity)
{
    const struct {
        const char *what;
        std::function<void(TIPData &)> set;
        const char *said;    // "" = computed and stored
        const char *density; // at the first content
    } cases[] = {
        {"modifiers beyond the asphalt",
         [](TIPData &p) {
             p.KaisituKikaku[0].kaisituName = QStringLiteral("SBS");
             p.KaisituKikaku[1].kaisituName = QStringLiteral("SBR");
             p.ISinAsRyo.IKonnyuRitu1 = QStringLiteral("60");
             p.ISinAsRyo.IKonnyuRitu2 = QStringLiteral("50");
         },
         "合計 110％", ""},
        {"a negative content", [](TIPData &p) { p.ISinAsRyo.ISaiAsUti[0] = QStringLiteral("-3"); },
         "アスファルト量 -3％", ""},
        {"an aggregate with a share and no density",
         [](TIPData &p) {
             p.ISaiyoHijyu.IZairyoName[3].clear();
             p.ISaiyoHijyu.IHijyu[3].clear();
         },
         "配合率 38.2％ の材料「B」の密度がありません", ""},
        {"an aggregate of density 0", [](TIPData &p) { p.ISaiyoHijyu.IHijyu[2] = QStringLiteral("0.000"); },
         "材料「A」の密度「0.000」", ""},
        // 4.5 / 1.030 + 57.3 / 2.650 + 38.2 / 2.700 = 40.140; 100 / 40.140 = 2.491.
        {"the stone dust at 0 % without a density", [](TIPData &p) { p.ISaiyoHijyu.IHijyu[1].clear(); }, "",
         "2.491"},
    };
    const auto fixture = std::make_unique<TIPData>(d());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        d() = *fixture;
        c.set(d());
        TfNewRironMax2 form;
        show<TfNewRironMax2>(
            form,
            [&](TfNewRironMax2 &f) {
                EXPECT_TRUE(f.NextReason->text().contains(QString::fromUtf8(c.said)))
                    << f.NextReason->text().toStdString();
                EXPECT_EQ(f.NextButton->isEnabled(), !*c.said);
                EXPECT_EQ(f.Ad1->cells(pair(0), 15), QString::fromLatin1(c.density));
                EXPECT_EQ(f.Ad1->cells(pair(0), 14).isEmpty(), !!*c.said);
                f.NextButton->click();
                if (f.isVisible())
                    f.CloseButton->click();
            },
            "TfNewRironMax2");
        EXPECT_EQ(d().IRironMax.IRironSaidai[0].str(), QString::fromLatin1(c.density));
    }
}

TEST_F(RironMaxWindow, NineContentsFillNinePairs)
{
    for (int i = 0; i < 9; ++i)
        d().ISinAsRyo.ISaiAsUti[i] = QStringLiteral("%1").arg(4.0 + 0.5 * i, 0, 'f', 1);
    TfNewRironMax2 form;
    show<TfNewRironMax2>(
        form,
        [](TfNewRironMax2 &f) {
            QStringList asphalt, densities;
            for (int i = 0; i < 9; ++i) {
                asphalt << f.Ad1->cells(pair(i), 2);
                densities << f.Ad1->cells(pair(i), 15);
            }
            EXPECT_EQ(asphalt, (QStringList{"4.0", "4.5", "5.0", "5.5", "6.0", "6.5", "7.0", "7.5", "8.0"}));
            EXPECT_EQ(densities[2], QStringLiteral("2.473"));
            EXPECT_EQ(densities.filter(QStringLiteral("2.")).size(), 9);
            f.NextButton->click();
        },
        "TfNewRironMax2");
    EXPECT_FALSE(d().IRironMax.IRironSaidai[8].isEmpty());
    EXPECT_TRUE(d().IRironMax.IRironSaidai[9].isEmpty());
}

TEST_F(RironMaxWindow, FaBoxTicksAndTheSetValueDialog)
{
    // Stored F/A and a fixed stone dust: filling the box on showing does not store the half-built grid, so the
    // fixed flag survives.
    THijyuHosei &h = HijyuHosei();
    h.SaiyoHaigoritu[1][0] = QStringLiteral("2");
    h.SaiyoHaigoritu[1][1] = QStringLiteral("58");
    d().IRironMax.IFbyA = QStringLiteral("1.2");
    d().IRironMax.IKoteiCheck[0] = true;
    TfNewRironMax2 form;
    show<TfNewRironMax2>(
        form,
        [&](TfNewRironMax2 &f) {
            EXPECT_EQ(f.Edit1->text(), QStringLiteral("1.2"));
            EXPECT_TRUE(f.Ad1->checkBoxState(0, 3));
            EXPECT_TRUE(d().IRironMax.IKoteiCheck[0]);
            // F/A 1.2 with the only dust fixed: it keeps its 2.0 and the largest aggregate the rest.
            EXPECT_EQ(col(f.Ad1, pair(2), 2, 5), (QStringList{"5.0", "2.0", "56.7", "36.3"}));

            // Unticking the dust stores and recomputes: it takes the whole dust share 6.0.
            gridinput::click(*f.Ad1, 0, 3);
            EXPECT_FALSE(f.Ad1->checkBoxState(0, 3));
            EXPECT_FALSE(d().IRironMax.IKoteiCheck[0]);
            EXPECT_EQ(col(f.Ad1, pair(2), 2, 5), (QStringList{"5.0", "6.0", "52.7", "36.3"}));

            // Typing a new F/A stores it as typed and recomputes.
            f.Edit1->setText(QStringLiteral("1.0"));
            EXPECT_EQ(d().IRironMax.IFbyA.str(), QStringLiteral("1.0"));
            EXPECT_EQ(f.Ad1->cells(pair(2), 3), QStringLiteral("5.0"));
            // "F/A無し": the dust back to its blend ratio.
            f.Button4->click();
            EXPECT_EQ(d().IRironMax.IFbyA.str(), QString());
            EXPECT_EQ(f.Ad1->cells(pair(2), 3), QStringLiteral("1.9"));

            // "顔料設定": the dialog shows the contents of the design and "設定AS"; "設定" stores and recomputes.
            ScriptedResponder dialog;
            dialog.window(QStringLiteral("TfGanryouPerSetForm"), [](QWidget *w) {
                auto *g = static_cast<TfGanryouPerSetForm *>(w);
                EXPECT_EQ(row(g->Ad1, 0), (QStringList{"4.5", "5.0", "5.5", "設定AS"}));
                EXPECT_EQ(col(g->Ad1, 0, 1, 2), (QStringList{"石粉", ""}));
                g->Ad1->setCells(2, 1, QStringLiteral("2.5"));
                g->BitBtn1->click();
                return mrNone;
            });
            f.CheckBox2->click();
            EXPECT_TRUE(d().GanryoFASet);
            EXPECT_EQ(d().IGanryoFASetValue[1][1].str(), QStringLiteral("2.5"));
            EXPECT_EQ(d().IGanryoFASetValue[1][0].str(), QStringLiteral("5.0"));
            EXPECT_EQ(f.Ad1->cells(pair(2), 3), QStringLiteral("2.5"));
            EXPECT_EQ(f.Ad1->cells(pair(0), 3), QStringLiteral("1.9")); // no set value at 4.5

            // Unticking recomputes without the set values.
            f.CheckBox2->click();
            EXPECT_FALSE(d().GanryoFASet);
            EXPECT_EQ(f.Ad1->cells(pair(2), 3), QStringLiteral("1.9"));

            // Ticking again and closing the dialog: nothing stored, nothing recomputed, the flag already set.
            ScriptedResponder closing;
            closing.window(QStringLiteral("TfGanryouPerSetForm"), [](QWidget *w) {
                auto *g = static_cast<TfGanryouPerSetForm *>(w);
                g->Ad1->setCells(2, 1, QStringLiteral("3.0"));
                CloseDiscarding(g->BitBtn2);
                return mrNone;
            });
            f.CheckBox2->click();
            EXPECT_TRUE(d().GanryoFASet);
            EXPECT_EQ(d().IGanryoFASetValue[1][1].str(), QStringLiteral("2.5"));
            EXPECT_EQ(f.Ad1->cells(pair(2), 3), QStringLiteral("1.9"));

            // Ended by a signal while the dialog shows a typed share: it is in the record the recovery writes.
            f.CheckBox2->click(); // off
            ScriptedResponder signal;
            signal.window(QStringLiteral("TfGanryouPerSetForm"), [&, this](QWidget *w) {
                auto *g = static_cast<TfGanryouPerSetForm *>(w);
                g->Ad1->setCells(2, 1, QStringLiteral("3.5"));
                EXPECT_TRUE(f.KeepEntriesAtEnd());
                EXPECT_EQ(d().IGanryoFASetValue[1][1].str(), QStringLiteral("3.5"));
                EXPECT_TRUE(d().GanryoFASet);
                CloseDiscarding(g->BitBtn2);
                return mrNone;
            });
            f.CheckBox2->click();
            EXPECT_TRUE(signal.allAnswered());
            CloseDiscarding(f.CloseButton);
        },
        "TfNewRironMax2");
}

TEST_F(RironMaxWindow, CaptionHoldsTheLongestNameWhole)
{
    // "理論最大密度の計算：" is 20 bytes; a name of its field's whole 128 bytes makes the 148 the caption holds.
    d().KongoubutuName = QString(63, QChar(0x3042)) + QStringLiteral("い");
    TfNewRironMax2 form;
    show<TfNewRironMax2>(
        form,
        [](TfNewRironMax2 &f) {
            const QString title = f.windowTitle();
            EXPECT_TRUE(title.endsWith(QStringLiteral("い.G09"))) << title.toStdString();
            EXPECT_EQ(platform::cp932::encode(title.chopped(4)).size(), 148);
            CloseDiscarding(f.CloseButton);
        },
        "TfNewRironMax2");
}

} // namespace
