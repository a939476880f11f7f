// A design's results know the inputs they were computed from: each input changed after a walk puts its first
// reading step and every step after it out of date, and every path that would use them (a run entered later, the
// save question of a run closed early or left with "＜前へ", 保存, 印刷, a save and reopen) names those steps.
#include <functional>

#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QLineEdit>

#include "app/DesignFreshness.h"
#include "app/DesignSteps.h"
#include "app/TDesignStepWindows.h"
#include "core/SettingsStore.h"
#include "platform/XmlDocument.h"
#include "record/MixFile.h"
#include "record/TPrintHaigoritu.h"
#include "RegisteredStart.h"
#include "StepsRunHost.h"
#include "core/DataFolders.h"
#include "core/windows/DropDownComboBox.h"
#include "print/frame/TFormPrint.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

using platform::mrCancel;
using platform::mrNo;
using platform::mrOk;
using platform::mrRetry;
using platform::mrYes;

namespace freshnesstest {

using S = TDesignStep;

// A finished 密粒度(13) design as a walk leaves it: asphalt, stone dust and three aggregates, results in every step
// (without recycled aggregate, so without the agent and the extraction; without F/A, so without the set-asphalt
// blend).
void FillDesign(TIPData &d)
{
    d.Plant.PlantName = QStringLiteral("第一プラント");
    d.Plant.Rikikei = QStringLiteral("0.0246");
    d.Plant.BinName[0][0] = QStringLiteral("1B");
    d.MainRyudo.kikakuti[8] = QStringLiteral("100");
    d.MainRyudo.kikakuti[11] = QStringLiteral("35_50");
    d.KonGouKikaku.Kikakuti2[0] = QStringLiteral("2.3_");
    d.AsKikaku.AsfaltName = QStringLiteral("ストアス60-80");
    d.AsData.Sikenti[0][8] = QStringLiteral("1.030");
    d.IsikoKikaku[0].ISikoName = QStringLiteral("石粉");
    d.ISikoData[0].Sikenti[0] = QStringLiteral("2.700");
    const char *names[] = {"砕砂", "7号砕石", "6号砕石"};
    const char *densities[] = {"2.600", "2.660", "2.650"};
    for (int i = 0; i < 3; ++i) {
        d.SinkotuKikaku[i].SinkotuName = QString::fromUtf8(names[i]);
        d.SinkotuData[i].Sikenti[0] = QString::fromLatin1(densities[i]);
        d.SinkotuData[i].Ryudo[8] = QStringLiteral("100");
        d.SinkotuData[i].Ryudo[11] = QStringLiteral("30");
    }
    d.IMokuhyoRyudo.MokuhyoRyudo[11] = QStringLiteral("42.5");
    d.IKotuhaigo.IGrid1[0][0] = QStringLiteral("7号砕石");
    d.IKotuhaigo.IGrid1[0][1] = QStringLiteral("40");
    d.IKotuhaigo.IGrid2[0][11] = QStringLiteral("42.0");
    d.IHijyuHosei.IGrid1[1][4] = QStringLiteral("39.5");
    d.ISaiyoHijyu.IHijyu[1] = QStringLiteral("2.660");
    d.IRironMax.IRironSaidai[0] = QStringLiteral("2.462");
    // The Marshall test's header as its window fills it from the materials and the plant.
    d.IMrs.IAsHijyu = QStringLiteral("1.030");
    d.IMrs.IRikikei[0] = QStringLiteral("0.0246");
    d.IMrs.IRikikei[1] = QStringLiteral("0.0246");
    d.IMrs.ISimekatameKaisu = QStringLiteral("両面各50");
    d.IMrs.ISikenOndo = QStringLiteral("60±1");
    for (int s = 0; s < 5; ++s) {
        d.ISinAsRyo.ISaiAsUti[s] = QString::number(4.5 + 0.5 * s, 'f', 1);
        d.IMrs.IMrsData[s].IAsRyo = d.ISinAsRyo.ISaiAsUti[s].str();
        d.IMrs.IMrsData[s].IKyoSitaiData[0][0] = QStringLiteral("1185.2");
        d.IMrs.IMrsData[s].IJituMituHeikin = QStringLiteral("2.317");
    }
    d.IMrsZuhyo.ICenter = QStringLiteral("5.63"); // shown, not kept in the file
    d.IMrsZuhyo.IKyotsu[0] = QStringLiteral("4.69");
    d.IMrsZuhyo.IKyotsu[1] = QStringLiteral("6.13");
    d.ISitunai.IAsRyo = QStringLiteral("5.6");
    d.IMrs.IMrsData[9].IAsRyo = QStringLiteral("5.6");
    d.IMrs.IMrsData[9].IJituMituHeikin = QStringLiteral("2.320");
    d.IGenbaHaigo.IGosei[0] = QStringLiteral("100.0");
    d.IGenbaHaigoHyo[0].IRow[0].IName = QStringLiteral("1B");
    d.IMrs.IMrsData[11].IAsRyo = QStringLiteral("5.6");
    d.IMrs.IMrsData[11].IJituMituHeikin = QStringLiteral("2.318");
    d.IGenbaHaigoHyo[1].IRow[0].IName = QStringLiteral("1B");
}

// Every step of the design stamped, as a walk through them all leaves it.
void StampAll(TPrintHaigoritu &mix)
{
    for (int s = 0; s < kDesignStepCount; ++s)
        mix.Stamps.stamp(mix.PData, TDesignStep(s));
}

// The steps of a design without recycled aggregate and F/A that hold results, from first on.
std::vector<S> From(S first)
{
    std::vector<S> steps;
    for (int s = int(first); s < kDesignStepCount; ++s)
        if (S(s) != S::SaiTenkaryo && S(s) != S::SetAsKotuHaigo && S(s) != S::SikenneriChusyutu)
            steps.push_back(S(s));
    return steps;
}

// An input of the design changed after its walk, and the first step that reads it.
struct InputChange {
    const char *label;
    std::function<void(TIPData &)> change;
    S firstStale;
};

const InputChange kChanges[] = {
    {"粒度規格の帯", [](TIPData &d) { d.MainRyudo.kikakuti[11] = QStringLiteral("35_55"); }, S::Mokuhyoryudo},
    {"7号砕石の粒度", [](TIPData &d) { d.SinkotuData[1].Ryudo[11] = QStringLiteral("10"); }, S::KotuHaigo},
    {"7号砕石を7号砕石Bに替える",
     [](TIPData &d) {
         d.SinkotuKikaku[1].SinkotuName = QStringLiteral("7号砕石B");
         d.SinkotuData[1].Sikenti[0] = QStringLiteral("2.680");
     },
     S::KotuHaigo},
    {"7号砕石の密度 2.660 → 2.760", [](TIPData &d) { d.SinkotuData[1].Sikenti[0] = QStringLiteral("2.760"); },
     S::Hijyuhosei},
    {"アスファルトの密度 1.030 → 1.050", [](TIPData &d) { d.AsData.Sikenti[0][8] = QStringLiteral("1.050"); },
     S::Hijyuhosei},
    {"7号砕石の密度を消す", [](TIPData &d) { d.SinkotuData[1].Sikenti[0].clear(); }, S::Hijyuhosei},
    {"合成粒度の配合率 40 → 45", [](TIPData &d) { d.IKotuhaigo.IGrid1[0][1] = QStringLiteral("45"); }, S::Hijyuhosei},
    {"密度補正をしない", [](TIPData &d) { d.IHijyuHosei.IHosei = 1; }, S::SinAsRyo},
    {"F/A 1.2", [](TIPData &d) { d.IRironMax.IFbyA = QStringLiteral("1.2"); }, S::Mrs},
    {"マーシャル供試体の質量",
     [](TIPData &d) {
         d.IMrs.IMrsData[2].IKyoSitaiData[0][0] = QStringLiteral("1180.0");
         d.IMrs.IMrsData[2].IJituMituHeikin = QStringLiteral("2.292");
     },
     S::MrsZuhyo},
    {"設定アスファルト量 5.6 → 5.3", [](TIPData &d) { d.ISitunai.IAsRyo = QStringLiteral("5.3"); }, S::MrsSetAs},
    {"プラントの力計係数", [](TIPData &d) { d.Plant.Rikikei = QStringLiteral("0.0250"); }, S::Mrs},
    {"ホットビンの粒度", [](TIPData &d) { d.IGenbaHaigo.IGosei[0] = QStringLiteral("99.0"); }, S::GenbaHaigoHyo},
};

class DesignFreshness : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString folder = testenv::makeFolder(QStringLiteral("data"));
        WriteSettingString(QStringLiteral("qx09passdata"), folder);
        WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
        FillDesign(d());
        StampAll(PrintHaigoritu());
    }
    void TearDown() override { FreePrintHaigoritu(); }
    static TIPData &d() { return PrintHaigoritu().PData; }
    static std::vector<S> stale() { return TDesignFreshness(PrintHaigoritu()).outOfDate(); }
};

TEST_F(DesignFreshness, AWalkedDesignIsUpToDateAndARetestOfTheSameValuesChangesNothing)
{
    EXPECT_TRUE(stale().empty());
    // The same material picked again from a later test of equal values: only its test date differs.
    d().SinkotuData[1].Hiduke = 46000;
    EXPECT_TRUE(stale().empty());
    // Printing and saving ask nothing.
    ScriptedResponder r;
    EXPECT_TRUE(TDesignFreshness::ConfirmUse(PrintHaigoritu(), QStringLiteral("印刷")));
    EXPECT_TRUE(r.shown().empty());
}

TEST_F(DesignFreshness, EachInputChangedPutsItsFirstReaderAndEveryStepAfterOutOfDate)
{
    const TIPData walked = d();
    for (const InputChange &c : kChanges) {
        SCOPED_TRACE(c.label);
        d() = walked;
        c.change(d());
        EXPECT_EQ(stale(), From(c.firstStale));
        // Changed back, the design is as walked.
        d() = walked;
        EXPECT_TRUE(stale().empty());
    }
}

TEST_F(DesignFreshness, OnlyStepsThatApplyHoldResultsAndAStampAreJudged)
{
    // Steps never walked (no results) are not named when an input changes.
    for (int r = 0; r < 19; ++r) {
        d().IGenbaHaigoHyo[0].IRow[r].IName.clear();
        d().IGenbaHaigoHyo[1].IRow[r].IName.clear();
    }
    d().IMrs.IMrsData[11].IJituMituHeikin.clear();
    d().SinkotuData[1].Sikenti[0] = QStringLiteral("2.760");
    const std::vector<S> expected = {S::Hijyuhosei, S::SinAsRyo, S::Saiyohijyu, S::RironMax, S::Mrs, S::MrsZuhyo,
                                     S::Situnai,    S::MrsSetAs, S::GenbaHaigoSiken};
    EXPECT_EQ(stale(), expected);
    // A design with results but no stamps (read before stamps were kept) is not judged.
    PrintHaigoritu().Stamps.clear();
    EXPECT_TRUE(stale().empty());
}

TEST_F(DesignFreshness, PrintingAndSavingNameTheStepsAndGoOnOnlyWhenTold)
{
    d().SinkotuData[1].Sikenti[0] = QStringLiteral("2.760");
    for (const int answer : {mrNo, mrYes}) {
        ScriptedResponder r;
        r.answer(answer);
        EXPECT_EQ(TDesignFreshness::ConfirmUse(PrintHaigoritu(), QStringLiteral("印刷")), answer == mrYes);
        ASSERT_EQ(r.shown().size(), 1u);
        const QString text = r.shown()[0].text;
        EXPECT_TRUE(text.contains(QStringLiteral("・比重補正\n・新アスファルト量の計算")));
        EXPECT_TRUE(text.contains(QStringLiteral("・最終現場配合表")));
        EXPECT_FALSE(text.contains(QStringLiteral("目標粒度"))) << "steps before the change are not named";
        EXPECT_TRUE(text.contains(QStringLiteral("このまま印刷しますか？")));
    }
}

// --- the mix file -------------------------------------------------------------------------------------------------

TEST_F(DesignFreshness, SavedAndReopenedTheDesignKnowsWhatIsOutOfDate)
{
    const QString name = QStringLiteral("密粒度13");
    d().KongoubutuName = name;
    TPrintHaigoritu &mix = PrintHaigoritu();
    // Up to date, it is up to date when reopened (what the file does not keep is not judged).
    mix.PutDataXML(name);
    mix.PData = TIPData{};
    mix.GetDataXML(name);
    ASSERT_TRUE(stale().empty());
    d().SinkotuData[1].Sikenti[0] = QStringLiteral("2.760");
    const std::vector<S> before = stale();
    ASSERT_FALSE(before.empty());
    PrintHaigoritu().PutDataXML(name);

    mix.PData = TIPData{};
    mix.Stamps.clear();
    mix.GetDataXML(name);
    EXPECT_EQ(stale(), before);

    // The stamps are an element of their own: the record read from the file is the record read without it, so
    // a program that knows nothing of them reads the mix as before.
    const QString path = MixFilePath(name);
    TIPData withStamps{};
    ReadMixFile(withStamps, path);
    platform::XmlDocument doc;
    doc.loadOrThrow(path);
    QDomElement root = doc.documentElement();
    ASSERT_FALSE(root.firstChildElement(TDesignStamps::kElement).isNull());
    root.removeChild(root.firstChildElement(TDesignStamps::kElement));
    TIPData without{};
    ReadMixDocument(without, doc);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(&withStamps), sizeof(TIPData)),
              QByteArray(reinterpret_cast<const char *>(&without), sizeof(TIPData)));

    // A file without stamps (written by a program that keeps none) is taken as its last walk left it.
    doc.saveOrThrow(path);
    mix.PData = TIPData{};
    mix.GetDataXML(name);
    EXPECT_TRUE(stale().empty());
    d().SinkotuData[1].Sikenti[0] = QStringLiteral("2.660");
    EXPECT_EQ(stale(), From(S::Hijyuhosei)) << "and from then on judged";
}

// --- the design steps' paths --------------------------------------------------------------------------------------

class DesignFreshnessPaths : public DesignFreshness {
protected:
    StepsRunHost host{QStringLiteral("密粒度13")};
    // The save question at the end of a run, answered "いいえ" (there is no file to go back to: the record stays).
    static QString saveQuestion(const ScriptedResponder &r) { return r.shown().empty() ? QString() : r.shown().back().text; }
};

// The blend changed at 合成粒度 and the run then closed at the density correction without keeping it.
TEST_F(DesignFreshnessPaths, ARunClosedEarlyNamesTheStepsLeftInItsSaveQuestion)
{
    ScriptedResponder r;
    r.window(QStringLiteral("TFormKotuHaigo"), [](QWidget *) {
        d().IKotuhaigo.IGrid1[0][1] = QStringLiteral("45");
        return mrOk;
    });
    r.window(QStringLiteral("TFormHijyuhosei"), [](QWidget *) { return mrCancel; });
    r.answer(mrNo);
    TDesignStepWindows windows(host.stepOwner(), true);
    TDesignSteps(host, PrintHaigoritu()).RunDesignSteps(windows, 2);
    EXPECT_TRUE(r.allAnswered());
    const QString q = saveQuestion(r);
    EXPECT_TRUE(q.contains(QStringLiteral("・比重補正\n・新アスファルト量の計算"))) << q.toStdString();
    EXPECT_FALSE(q.contains(QStringLiteral("・骨材配合率の設定"))) << "the step walked is up to date";
    EXPECT_EQ(stale(), From(S::Hijyuhosei));
}

// The same, left with "＜前へ" from the density correction and then closed at the blend.
TEST_F(DesignFreshnessPaths, ARunLeftBackNamesTheStepsAfterTheChange)
{
    ScriptedResponder r;
    r.window(QStringLiteral("TFormKotuHaigo"), [](QWidget *) {
        d().IKotuhaigo.IGrid1[0][1] = QStringLiteral("45");
        return mrOk;
    });
    r.window(QStringLiteral("TFormHijyuhosei"), [](QWidget *) { return mrRetry; });
    r.window(QStringLiteral("TFormKotuHaigo"), [](QWidget *) { return mrCancel; });
    r.answer(mrNo);
    TDesignStepWindows windows(host.stepOwner(), true);
    TDesignSteps(host, PrintHaigoritu()).RunDesignSteps(windows, 2);
    EXPECT_TRUE(r.allAnswered());
    EXPECT_TRUE(saveQuestion(r).contains(QStringLiteral("・比重補正")));
    EXPECT_EQ(stale(), From(S::Hijyuhosei));
}

// A density changed in its register and the run entered at "マーシャル試験性状値": the steps before it that
// the Marshall test would read out of date are named first; "いいえ" shows no step window.
TEST_F(DesignFreshnessPaths, ALaterEntryNamesTheStepsBeforeItFirst)
{
    d().SinkotuData[1].Sikenti[0] = QStringLiteral("2.760");
    {
        ScriptedResponder r;
        r.answer(mrNo);
        TDesignStepWindows windows(host.stepOwner(), false);
        TDesignSteps(host, PrintHaigoritu()).RunDesignSteps(windows, 8);
        EXPECT_TRUE(r.allAnswered());
        ASSERT_EQ(r.shown().size(), 1u);
        const QString text = r.shown()[0].text;
        EXPECT_TRUE(text.contains(QStringLiteral("・比重補正\n・新アスファルト量の計算\n・計算に用いる材料の密度\n"
                                                 "・理論最大密度の計算\n")))
            << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("マーシャル安定度試験"))) << "the steps from the entry on are walked";
    }
    {
        // "はい": the run goes on as asked.
        ScriptedResponder r;
        r.answer(mrYes);
        r.window(QStringLiteral("TFormMrs"), [](QWidget *) { return mrCancel; });
        r.answer(mrNo);
        TDesignStepWindows windows(host.stepOwner(), false);
        TDesignSteps(host, PrintHaigoritu()).RunDesignSteps(windows, 8);
        EXPECT_TRUE(r.allAnswered());
    }
}

// A walk of the changed steps puts the design back up to date: the steps walked stamp what they were given.
TEST_F(DesignFreshnessPaths, WalkingTheNamedStepsAgainPutsTheDesignUpToDate)
{
    // From the Marshall test at the set content to the end, every window left with "次へ＞"; the save question's
    // text is returned.
    const auto walk = [this] {
        ScriptedResponder r;
        for (const char *window : {"TFormMrs", "TFormGenbaHaigoSiken", "TFormGenbaHaigoHyo2", "TFormMrs",
                                   "TFormSaisyuGenbaHaigoHyo2"})
            r.window(QString::fromLatin1(window), [](QWidget *) { return mrOk; });
        r.answer(mrNo);
        TDesignStepWindows windows(host.stepOwner(), false);
        TDesignSteps(host, PrintHaigoritu()).RunDesignSteps(windows, 11);
        EXPECT_TRUE(r.allAnswered());
        return saveQuestion(r);
    };
    // The design as its windows compute it, walked whole.
    walk();
    StampAll(PrintHaigoritu());
    ASSERT_TRUE(stale().empty());

    d().ISitunai.IAsRyo = QStringLiteral("5.3");
    ASSERT_FALSE(stale().empty());
    const QString question = walk();
    EXPECT_EQ(stale(), std::vector<S>{});
    EXPECT_FALSE(question.contains(QStringLiteral("歩き直し"))) << question.toStdString();
}

} // namespace

// --- the main window's 印刷 and 保存 ---------------------------------------------------------------------------------

namespace freshnesstest {

const QString kMix = QStringLiteral("標準配合");

class DesignFreshnessMainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = registeredstart::start();
        ASSERT_TRUE(QFile::copy(testenv::fixture(QStringLiteral("mix/標準配合.XGoz")),
                                GetMixDataFolder() + kMix + QStringLiteral(".XGoz")));
        open();
        // The mix walked through to its Marshall test: the steps hold results that stand on its inputs.
        TIPData &d = PrintMixData();
        d.IMokuhyoRyudo.MokuhyoRyudo[11] = QStringLiteral("42.5");
        d.IKotuhaigo.IGrid2[0][11] = QStringLiteral("42.0");
        d.IHijyuHosei.IGrid1[1][4] = QStringLiteral("39.5");
        d.ISaiyoHijyu.IHijyu[1] = QStringLiteral("2.660");
        d.IRironMax.IRironSaidai[0] = QStringLiteral("2.462");
        w->CopyGozaiToForm();
        w->CopyGozaiToDB();
        for (int s = 0; s < kDesignStepCount; ++s)
            PrintHaigoritu().Stamps.stamp(d, TDesignStep(s));
    }
    void TearDown() override { appWindows().FreeAll(); }

    void open()
    {
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        w->ComboBox1->setEditText(kMix);
        w->ComboBox1Click();
        ASSERT_EQ(PrintMixData().KongoubutuName.str(), kMix);
    }
    // The asphalt's density changed in its register and picked again.
    void changeAsphaltDensity()
    {
        PrintMixData().AsData.Sikenti[0][8] = QStringLiteral("1.050");
        w->CopyGozaiToForm();
    }
    static bool namesTheSteps(const ScriptedResponder &r)
    {
        for (const platform::Shown &s : r.shown())
            if (s.text.contains(QStringLiteral("・比重補正\n")) && s.text.contains(QStringLiteral("・理論最大密度の計算")))
                return true;
        return false;
    }

    TfrmEditTallomere *w = nullptr;
};

TEST_F(DesignFreshnessMainWindow, APrintOfAnUpToDateDesignAsksNothingOfItsSteps)
{
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    w->BitBtn1->click();
    for (const QString &text : r.texts())
        EXPECT_FALSE(text.contains(QStringLiteral("計算し直されていません"))) << text.toStdString();
    ASSERT_NE(appWindows().FormPrint(), nullptr);
    EXPECT_TRUE(appWindows().FormPrint()->isVisible());
    appWindows().FormPrint()->hide();
}

TEST_F(DesignFreshnessMainWindow, PrintAtOnceAfterAnInputChangedNamesTheStepsAndPrintsNothingUnlessTold)
{
    changeAsphaltDensity();
    ScriptedResponder r;
    r.answerAllWith(platform::mrNo);
    w->BitBtn1->click();
    EXPECT_TRUE(namesTheSteps(r));
    EXPECT_TRUE(appWindows().FormPrint() == nullptr || !appWindows().FormPrint()->isVisible());
}

TEST_F(DesignFreshnessMainWindow, SavedAndReopenedTheStepsAreStillNamed)
{
    changeAsphaltDensity();
    {
        // "いいえ" to the question: nothing is written.
        ScriptedResponder r;
        r.answerAllWith(platform::mrNo);
        const QByteArray before = [] {
            QFile f(GetMixDataFolder() + kMix + QStringLiteral(".XGoz"));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        w->BitBtn2->click();
        EXPECT_TRUE(namesTheSteps(r));
        QFile f(GetMixDataFolder() + kMix + QStringLiteral(".XGoz"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before);
    }
    {
        ScriptedResponder r;
        r.answerAllWith(platform::mrYes);
        w->BitBtn2->click();
        EXPECT_TRUE(namesTheSteps(r));
        EXPECT_FALSE(w->IsModified());
    }
    open();
    EXPECT_EQ(PrintMixData().AsData.Sikenti[0][8].str(), QStringLiteral("1.050"));
    ScriptedResponder r;
    r.answerAllWith(platform::mrNo);
    w->BitBtn1->click();
    EXPECT_TRUE(namesTheSteps(r));
}

} // namespace
