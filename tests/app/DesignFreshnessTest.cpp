// A design's results know the inputs they were computed from: each input changed after a walk puts its first
// reading step and every step after it out of date, and every path that would use them (a run entered later, the
// save question of a run closed early or left with "＜前へ", 保存, 印刷, a save and reopen) names those steps.
#include <algorithm>
#include <cstring>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QLineEdit>

#include "app/AcceptanceTab.h"
#include "app/DesignFreshness.h"
#include "app/DesignSteps.h"
#include "app/MixRecovery.h"
#include "app/SummarySheetCopy.h"
#include "app/TDesignStepWindows.h"
#include "calc/MarshallFixture.h"
#include "calc/marshall/TFormMrs.h"
#include "calc/marshall/TFormMrsZuhyo.h"
#include "calc/mix/TFormHijyuhosei.h"
#include "calc/mix/THijyuHosei.h"
#include "calc/mix/TFormKotuHaigo.h"
#include "calc/mix/TFormMokuhyoryudo.h"
#include "calc/mix/TFormSinAsRyo.h"
#include "calc/mix/TFormSitunai.h"
#include "calc/sitemix/TFormGenbaHaigoHyo2.h"
#include "calc/sitemix/TFormGenbaHaigoSiken.h"
#include "calc/sitemix/TFormSaisyuGenbaHaigoHyo2.h"
#include "calc/mix/TFormSaiyohijyu.h"
#include <QCheckBox>
#include "platform/Grid.h"
#include "registers/windows/RadioGroup.h"
#include "core/SettingsReads.h"
#include "core/SettingsStore.h"
#include "platform/XmlDocument.h"
#include "record/MixFile.h"
#include "record/TPrintHaigoritu.h"
#include "RegisteredStart.h"
#include "StepsRunHost.h"
#include "core/DataFolders.h"
#include "core/windows/DropDownComboBox.h"
#include "print/frame/TFormPrint.h"
#include "print/preview/TFormPrev.h"
#include "print/second/PreviewDriver.h"
#include "calc/marshall/MrsPrinting.h"
#include "calc/marshall/MrsZuhyo.h"
#include "calc/leab/LeabPrinting.h"
#include "print/leab/TfLeabPrintSet.h"
#include "print/marshall/MrsSheets.h"
#include "support/FakePrinters.h"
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

// An input of the design changed after its walk, and the first step out of date: the first that reads it, or the step
// whose window stores it.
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
    // An entry of a step's own window changed outside a walk puts that step out of date too.
    // Fields no list named: each is read from the first step that reads the whole record, or is a step's own.
    {"7号砕石の区分 粗骨材 → 細骨材", [](TIPData &d) { d.SinkotuKikaku[1].kubun = 1; }, S::Hijyuhosei},
    {"材料の並べ替え", [](TIPData &d) { d.INarabekaeCheck = true; }, S::KotuHaigo},
    {"規格値の無い粒度は計算しない", [](TIPData &d) { d.IRyudoJyogai = true; }, S::KotuHaigo},
    {"対AS添加材料 0.5 %", [](TIPData &d) { d.ITenkazairyoPer = QStringLiteral("0.5"); }, S::SinAsRyo},
    {"顔料設定", [](TIPData &d) { d.GanryoFASet = true; }, S::RironMax},
    {"再生骨材をまとめる", [](TIPData &d) { d.IHotbinSaikotuTougou = true; }, S::GenbaHaigoSiken},
    {"合成粒度の配合率 40 → 45", [](TIPData &d) { d.IKotuhaigo.IGrid1[0][1] = QStringLiteral("45"); }, S::KotuHaigo},
    {"密度補正をしない", [](TIPData &d) { d.IHijyuHosei.IHosei = 1; }, S::Hijyuhosei},
    {"F/A 1.2", [](TIPData &d) { d.IRironMax.IFbyA = QStringLiteral("1.2"); }, S::RironMax},
    {"マーシャル供試体の質量",
     [](TIPData &d) {
         d.IMrs.IMrsData[2].IKyoSitaiData[0][0] = QStringLiteral("1180.0");
         d.IMrs.IMrsData[2].IJituMituHeikin = QStringLiteral("2.292");
     },
     S::Mrs},
    {"設定アスファルト量 5.6 → 5.3", [](TIPData &d) { d.ISitunai.IAsRyo = QStringLiteral("5.3"); }, S::Situnai},
    {"プラントの力計係数", [](TIPData &d) { d.Plant.Rikikei = QStringLiteral("0.0250"); }, S::Mrs},
    {"ホットビンの粒度", [](TIPData &d) { d.IGenbaHaigo.IGosei[0] = QStringLiteral("99.0"); }, S::GenbaHaigoSiken},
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

// A setting that changes calculated figures puts the first step whose figures it changes, and every step after it,
// out of date; set back, nothing is.
TEST_F(DesignFreshness, ASettingOfTheCalculationsPutsItsStepsOutOfDate)
{
    const struct {
        const char *name;
        const char *value;
        S firstStale;
    } settings[] = {
        {"RoundON", "TRUE", S::Mokuhyoryudo},
        {"value2", "2", S::KotuHaigo},
        {"SaikotsuMitsuHoseiSelect", "2", S::Hijyuhosei},
        {"PMA_Saiyomitudo", "true", S::Saiyohijyu},
        {"Prn_HaigoVKetaFloat1", "true", S::RironMax},
        {"HaigouFASaiKeisan", "True", S::SetAsKotuHaigo},
        {"KaishituGomKeisan", "true", S::GenbaHaigoHyo},
        {"KaisituKetaCheck", "true", S::SinAsRyo},
        {"MrsKyotsuhaniketa", "true", S::MrsZuhyo},
        {"Saisyu_keiryoketa", "3", S::SaisyuGenbaHaigoHyo},
    };
    for (const auto &s : settings) {
        SCOPED_TRACE(s.name);
        const QString name = QString::fromLatin1(s.name);
        const QString before = ReadSettingString(name);
        WriteSettingString(name, QString::fromLatin1(s.value));
        // (The set-AS blend holds no results in this design: from the F/A setting on, the lab mix is first.)
        EXPECT_EQ(stale(), From(s.firstStale));
        WriteSettingString(name, before);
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

// A recovery file keeps the stamps as a mix file does: the restored design names the same steps.
TEST_F(DesignFreshness, ARestoredDesignIsJudgedAsAReopenedOne)
{
    d().SinkotuData[1].Sikenti[0] = QStringLiteral("2.760");
    const std::vector<S> before = stale();
    ASSERT_FALSE(before.empty());
    {
        TMixRecovery ending;
        ending.write(d(), &PrintHaigoritu().Stamps);
    }
    PrintHaigoritu().PData = TIPData{};
    PrintHaigoritu().Stamps.clear();
    TMixRecovery next;
    ScriptedResponder r;
    r.answer(mrYes);
    auto start = std::make_unique<TIPData>();
    next.offer(*start, [](const TIPData &data, const TDesignStamps &stamps) {
        PrintHaigoritu().PData = data;
        PrintHaigoritu().Stamps = stamps;
    });
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(stale(), before);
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
    // From the lab mix at the set content (whose own entry changes below) to the end, every window left with
    // "次へ＞"; the save question's text is returned.
    const auto walk = [this] {
        ScriptedResponder r;
        r.answer(mrNo); // the lab mix at its own set content, not at the chart's centre
        for (const char *window : {"TFormSitunai", "TFormMrs", "TFormGenbaHaigoSiken", "TFormGenbaHaigoHyo2",
                                   "TFormMrs", "TFormSaisyuGenbaHaigoHyo2"})
            r.window(QString::fromLatin1(window), [](QWidget *) { return mrOk; });
        r.answer(mrNo);
        TDesignStepWindows windows(host.stepOwner(), false);
        TDesignSteps(host, PrintHaigoritu()).RunDesignSteps(windows, 10);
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

// The print window left open after the 印刷 of an up-to-date design; then an input changed. Every path that prints
// judges the design as it is when it prints: the print window's プレビュー and 印刷, the pages of the preview control
// and their 印刷, a step window's own 印刷. いいえ prints nothing; はい prints, and the same question about the same
// design is not asked again.
TEST_F(DesignFreshnessMainWindow, EveryPrintPathJudgesTheDesignWhenItPrints)
{
    FakePrinters printers;
    {
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        w->BitBtn1->click();
    }
    TFormPrint *print = appWindows().FormPrint();
    ASSERT_TRUE(print && print->isVisible());
    changeAsphaltDensity();

    for (QPushButton *button : {print->Button3, print->Button2}) {
        ScriptedResponder r;
        r.answerAllWith(platform::mrNo);
        button->click();
        EXPECT_TRUE(namesTheSteps(r)) << button->text().toStdString();
        EXPECT_TRUE(printers.jobs.empty());
    }
    {
        ScriptedResponder r;
        r.answerAllWith(platform::mrYes);
        print->Button2->click();
        EXPECT_TRUE(namesTheSteps(r));
        EXPECT_EQ(printers.jobs.size(), 1u);
    }
    print::TFormPrev *prev = appWindows().FormPrev();
    {
        // Asked and answered はい for this design: the preview control's pages are built without a question.
        ScriptedResponder r;
        EXPECT_TRUE(print::MakePreview(*print, *prev, false));
        EXPECT_TRUE(r.shown().empty()) << r.texts().join(QLatin1Char('|')).toStdString();
    }
    // The design changed again: the pages built before are not printed, and new ones are asked for.
    PrintMixData().AsData.Sikenti[0][8] = QStringLiteral("1.060");
    {
        ScriptedResponder r;
        r.answerAllWith(platform::mrNo);
        prev->Button2->click();
        EXPECT_TRUE(r.texts().join(QString()).contains(QStringLiteral("プレビューを作り直してから印刷してください")));
        EXPECT_FALSE(print::MakePreview(*print, *prev, false));
        EXPECT_TRUE(namesTheSteps(r));
        EXPECT_EQ(printers.jobs.size(), 1u);
    }
    // A step window's 印刷 of its own sheet names the steps before it that its figures stand on.
    {
        ScriptedResponder r;
        r.window(QStringLiteral("print::Tfprinterset"), [](QWidget *) { return int(platform::mrOk); });
        r.answer(platform::mrNo);
        r.window(QStringLiteral("print::Tfprinterset"), [](QWidget *) { return int(platform::mrCancel); });
        print::InstallMrsSheetPrinter();
        MrsSheetPrinter()(TMrsSheet::SetteiAs, {});
        SetMrsSheetPrinter({});
        EXPECT_TRUE(namesTheSteps(r));
        EXPECT_EQ(printers.jobs.size(), 1u);
    }
    // The acceptance values' 印刷 and the LEAB sheets print figures of the design too: いいえ prints nothing, and no
    // window of theirs is shown.
    {
        ScriptedResponder r;
        r.answer(platform::mrNo);
        w->acceptance().BitBtn5->click();
        EXPECT_TRUE(namesTheSteps(r));
        EXPECT_EQ(r.shown().size(), 1u) << r.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(printers.jobs.size(), 1u);
    }
    {
        ScriptedResponder r;
        r.answer(platform::mrNo);
        print::leab::InstallLeabPrinter();
        LeabPrinter()(w, TLeabMethod::Second);
        SetLeabPrinter({});
        EXPECT_TRUE(namesTheSteps(r));
        EXPECT_EQ(r.shown().size(), 1u) << r.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(printers.jobs.size(), 1u);
    }
    print->hide();
}

} // namespace

// --- the steps computed again ----------------------------------------------------------------------------------------

// A design walked through every step with the laboratory's entries typed into the windows; then one input upstream
// changed (a table of inputs) and each path a laboratory takes afterwards (a walk, a later entry button, 印刷 at once,
// a run closed early with 残す, ＜前へ, a save and reopen). After the path every step's stored results (what the sheets
// and the summary print) equal those of a fresh walk of the changed inputs, or the step is named by 印刷; the steps
// that need no decision of the user are computed again rather than named.
namespace recomputetest {

using S = TDesignStep;
using marshallfixture::SetSpecimens;

const QString kMix = QStringLiteral("密粒度13");

// What the laboratory types into the windows.
struct Entries {
    std::array<QString, 2> blend{QStringLiteral("60"), QStringLiteral("40")}; // A, B
    bool correct = false;                                                        // 密度補正を「する」
    std::array<QString, 2> corrected;                                            // typed over 補正後 (A, B)
    QString massInAir;                                                           // a specimen of 5.0 % re-weighed
    QString setContent = QStringLiteral("5.0");
    std::array<QString, 2> bins{QStringLiteral("60"), QStringLiteral("40")}; // 1B, 2B
    // Typed over what the windows compute: B's ②密度 in the density correction, 混合物温度/混合時 of the Marshall
    // test, the asphalt's ②配合(B) of the site mix table, the asphalt density A of the plant Marshall test.
    QString densityB;
    QString mixTemperature;
    QString siteAsphaltB;
    QString plantDensity;
    // The windows' questions whether to replace a value kept over their computation are answered いいえ.
    bool keepTyped = false;
    // More typed at a window (each window of the walk is given to it), after the entries above.
    std::function<void(QWidget *, TDesignStep)> more;
};

// The design's registers and the specimens before any walk: asphalt 1.030, aggregates A (2.650) and B (2.700), the
// plant with two hot bins, the Marshall criteria and the specimens of every series.
void FillInputs(TIPData &d)
{
    d.Plant.PlantName = QStringLiteral("第一プラント");
    d.Plant.Rikikei = QStringLiteral("0.0246");
    d.Plant.Batch = QStringLiteral("1000");
    d.Plant.BinName[0][0] = QStringLiteral("1B");
    d.Plant.BinName[0][1] = QStringLiteral("2B");
    d.MainRyudo.kikakuti[8] = QStringLiteral("100");
    d.MainRyudo.kikakuti[11] = QStringLiteral("35_50");
    d.MainRyudo.kikakuti[17] = QStringLiteral("4_8");
    d.AsKikaku.AsfaltName = QStringLiteral("ストアス60-80");
    d.AsData.Sikenti[0][8] = QStringLiteral("1.030");
    const char *names[] = {"A", "B"};
    const char *densities[] = {"2.650", "2.700"};
    const char *passing[][2] = {{"25", "2"}, {"75", "10"}};
    for (int i = 0; i < 2; ++i) {
        d.SinkotuKikaku[4 + i].SinkotuName = QString::fromLatin1(names[i]);
        auto &m = d.SinkotuData[4 + i];
        m.Sikenti[0] = QString::fromLatin1(densities[i]);
        m.Sikenti[3] = QStringLiteral("1.0");
        m.Ryudo[8] = QStringLiteral("100");
        m.Ryudo[11] = QString::fromLatin1(passing[i][0]);
        m.Ryudo[17] = QString::fromLatin1(passing[i][1]);
    }
    const char *kijun[] = {"2.3_", "3_6", "70_85", "4.9_", "20_40", "", "75_"};
    for (int k = 0; k < 7; ++k)
        d.KonGouKikaku.Kikakuti2[k] = QString::fromLatin1(kijun[k]);
    const std::vector<marshallfixture::Specimen> lab[] = {
        {{"6.30", "1180.5", "690.2", "1182.0", "410", "28"},
         {"6.35", "1185.2", "693.0", "1186.9", "395", "30"},
         {"6.28", "1178.0", "688.5", "1179.6", "402", "27"}},
        {{"6.32", "1190.4", "699.8", "1191.1", "430", "31"},
         {"6.30", "1187.6", "697.5", "1188.3", "441", "33"},
         {"6.27", "1184.9", "695.9", "1185.8", "425", "32"}},
        {{"6.25", "1192.3", "703.6", "1192.9", "415", "36"},
         {"6.29", "1195.0", "705.2", "1195.7", "408", "38"},
         {"6.31", "1196.8", "706.9", "1197.2", "399", "35"}},
    };
    const std::vector<marshallfixture::Specimen> standard = {{"6.30", "1189.7", "699.0", "1190.4", "436", "32"},
                                                             {"6.33", "1191.2", "700.1", "1192.0", "428", "31"},
                                                             {"6.29", "1188.4", "698.3", "1189.1", "431", "33"}};
    const std::vector<marshallfixture::Specimen> immersed = {{"6.31", "1188.9", "698.4", "1189.8", "371", "35"},
                                                             {"6.30", "1190.5", "699.6", "1191.3", "365", "36"},
                                                             {"6.28", "1187.1", "697.2", "1188.0", "376", "34"}};
    for (int i = 0; i < 3; ++i)
        SetSpecimens(d.IMrs.IMrsData[i], lab[i]);
    for (int s : {9, 11})
        SetSpecimens(d.IMrs.IMrsData[s], standard);
    for (int s : {10, 12})
        SetSpecimens(d.IMrs.IMrsData[s], immersed);
}

// The settings of the laboratory (decimals of the mixture, the Marshall lines, the lab series never copied to the
// standard test) and the data folder.
void Settings()
{
    const QString folder = testenv::makeFolder(QStringLiteral("data"));
    WriteSettingString(QStringLiteral("qx09passdata"), folder);
    WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
    WriteSettingString(QStringLiteral("Prn_HaigoVKetaFloat1"), QStringLiteral("true"));
    WriteSettingString(QStringLiteral("MrsLineIsRag"), QStringLiteral("true"));
    WriteSettingString(QStringLiteral("MrsDataUpdateSelect"), QStringLiteral("1"));
}

// The windows of a walk in their order.
struct Window {
    S step;
    const char *windowClass;
};
const Window kWalk[] = {
    {S::Mokuhyoryudo, "TFormMokuhyoryudo"}, {S::KotuHaigo, "TFormKotuHaigo"},
    {S::Hijyuhosei, "TFormHijyuhosei"},     {S::SinAsRyo, "TFormSinAsRyo"},
    {S::Saiyohijyu, "TFormSaiyohijyu"},     {S::RironMax, "TfNewRironMax2"},
    {S::Mrs, "TFormMrs"},                   {S::MrsZuhyo, "TFormMrsZuhyo"},
    {S::Situnai, "TFormSitunai"},           {S::MrsSetAs, "TFormMrs"},
    {S::GenbaHaigoSiken, "TFormGenbaHaigoSiken"}, {S::GenbaHaigoHyo, "TFormGenbaHaigoHyo2"},
    {S::MrsPlant, "TFormMrs"},              {S::SaisyuGenbaHaigoHyo, "TFormSaisyuGenbaHaigoHyo2"},
};

// How a window is left once its entries are typed: "次へ＞", "閉じる" (its entries kept: 残す), "＜前へ".
enum class Leave { Next, Close, Back };

// The laboratory at the window of step: types its entries (none without) and leaves the window.
int Enter(QWidget *w, S step, const Entries *typed, Leave leave)
{
    auto *form = static_cast<TDesignStepForm *>(w);
    const Entries &e = typed ? *typed : Entries{};
    switch (typed ? step : S::MrsZuhyo) {
    case S::Mokuhyoryudo: static_cast<TFormMokuhyoryudo *>(w)->Ad1->setCells(3, 2, QStringLiteral("45.0")); break;
    case S::KotuHaigo: {
        auto *f = static_cast<TFormKotuHaigo *>(w);
        for (int c = 1; c < f->Ad1->colCount(); ++c)
            for (int i = 0; i < 2; ++i)
                if (f->Ad1->cells(c, 0) == QString::fromLatin1(i == 0 ? "A" : "B"))
                    f->Ad1->setCells(c, 1, e.blend[size_t(i)]);
        f->CalcGoseiRyudo();
        f->CheckGokei();
        break;
    }
    case S::Hijyuhosei: {
        auto *f = static_cast<TFormHijyuhosei *>(w);
        f->RadioGroup1->button(e.correct ? 0 : 1)->click();
        for (int c = 1; c < f->Ad1->colCount() && !e.densityB.isEmpty(); ++c)
            if (f->Ad1->cells(c, THijyuHosei::NameRow) == QStringLiteral("B"))
                f->Ad1->setCells(c, THijyuHosei::DensityRow, e.densityB);
        for (int c = 1; c < f->Ad1->colCount(); ++c)
            for (int i = 0; i < 2; ++i)
                if (!e.corrected[size_t(i)].isEmpty() &&
                    f->Ad1->cells(c, THijyuHosei::NameRow) == QString::fromLatin1(i == 0 ? "A" : "B"))
                    f->Ad1->setCells(c, THijyuHosei::CorrectedRow, e.corrected[size_t(i)]);
        break;
    }
    case S::SinAsRyo: {
        auto *f = static_cast<TFormSinAsRyo *>(w);
        const char *contents[] = {"4.5", "5.0", "5.5"};
        for (int c = 1; c <= 3; ++c)
            f->Ad1->setCells(c, 1, QString::fromLatin1(contents[c - 1]));
        f->keisan();
        break;
    }
    case S::Mrs:
        if (!e.massInAir.isEmpty()) {
            auto *f = static_cast<TFormMrs *>(w);
            f->Ad2->setCells(3, TFormMrs::SpecimenRow(1, 0), e.massInAir);
            f->BitBtn4Click();
        }
        if (!e.mixTemperature.isEmpty())
            static_cast<TFormMrs *>(w)->Ad1->setCells(2, 1, e.mixTemperature);
        break;
    case S::MrsPlant:
        if (!e.plantDensity.isEmpty()) {
            auto *f = static_cast<TFormMrs *>(w);
            f->Edit1->setText(e.plantDensity);
            f->BitBtn4Click();
        }
        break;
    case S::GenbaHaigoHyo: {
        auto *f = static_cast<TFormGenbaHaigoHyo2 *>(w);
        for (int r = 0; r < f->Ad1->rowCount() && !e.siteAsphaltB.isEmpty(); ++r)
            if (f->Ad1->cells(0, r) == QStringLiteral("ストアス60-80")) {
                f->Ad1->setCells(2, r, e.siteAsphaltB);
                emit f->Ad1->editingDone(2, r);
            }
        break;
    }
    case S::Situnai: {
        auto *f = static_cast<TFormSitunai *>(w);
        f->Edit1->setText(e.setContent);
        f->BitBtn5Click();
        break;
    }
    case S::GenbaHaigoSiken: {
        auto *f = static_cast<TFormGenbaHaigoSiken *>(w);
        for (int c = 0; c < 2; ++c) {
            f->Ad1->setCells(c + 2, 2, e.bins[size_t(c)]);
            for (int q = 0; q < 3; ++q)
                f->Ad1->setCells(c + 2, q + 3, q == 2 ? QStringLiteral("6.0") : QStringLiteral("100"));
        }
        f->BitBtn4->click();
        f->CheckGoukei();
        break;
    }
    default: break;
    }
    if (typed && e.more)
        e.more(w, step);
    // Back, the windows' questions about what to keep are answered いいえ (the specimens of a Marshall window left,
    // the chart's centre in place of the set content); the run then closes with every question answered はい.
    if (auto *r = ScriptedResponder::installed())
        r->answerAllWith(leave == Leave::Back ? mrNo : mrYes);
    QAbstractButton *button = leave == Leave::Next ? form->NextButton
                              : leave == Leave::Back ? static_cast<QAbstractButton *>(form->BackButton)
                                                     : form->CloseButton;
    EXPECT_TRUE(leave != Leave::Next || form->NextButton->isEnabled())
        << w->objectName().toStdString() << ": " << form->NextReason->text().toStdString();
    button->click();
    return mrNone;
}

S FirstStepOf(TDesignEntry entry)
{
    switch (entry) {
    case TDesignEntry::DataInput: return S::Mokuhyoryudo;
    case TDesignEntry::GoseiRyudo: return S::KotuHaigo;
    case TDesignEntry::MrsSeijo: return S::Mrs;
    case TDesignEntry::HotBinRyudo: return S::GenbaHaigoSiken;
    }
    return S::Mokuhyoryudo;
}

// One press of entry: the windows from its first step typed and left with "次へ＞"; the window of until (when given)
// left as leave says, the run ending there (after "＜前へ" the window before it is closed). Every question is
// answered "はい" (the run's save question too; 残す to a window closed with changed entries).
void RunSteps(TDesignStepsHost &host, TDesignEntry entry, const Entries &e, std::optional<S> until = {},
         Leave leave = Leave::Next)
{
    ScriptedResponder r;
    r.answerAllWith(mrYes);
    if (e.keepTyped)
        r.answerWhere(QStringLiteral("置き換えますか"), mrNo);
    bool started = false;
    const Window *previous = nullptr;
    for (const Window &w : kWalk) {
        started = started || w.step == FirstStepOf(entry);
        if (!started)
            continue;
        const S step = w.step;
        if (until && step == *until && leave != Leave::Next) {
            r.window(QString::fromLatin1(w.windowClass),
                     [step, &e, leave](QWidget *x) { return Enter(x, step, &e, leave); });
            if (leave == Leave::Back && previous) {
                const S back = previous->step;
                r.window(QString::fromLatin1(previous->windowClass),
                         [back](QWidget *x) { return Enter(x, back, nullptr, Leave::Close); });
            }
            break;
        }
        r.window(QString::fromLatin1(w.windowClass),
                 [step, &e](QWidget *x) { return Enter(x, step, &e, Leave::Next); });
        previous = &w;
    }
    TDesignSteps(host, PrintHaigoritu()).Start(entry);
    EXPECT_TRUE(r.allAnswered());
}

// An input changed after the design was walked.
struct Input {
    const char *label;
    std::function<void(TIPData &)> registers; // a material re-picked, a setting changed; none for an entry
    std::function<void(Entries &)> entries;   // what is typed differently; none for a register
    S typedAt;                                // the window that takes the entry (the blend's for a register)
    std::optional<S> firstNamed;              // the first step a path without a walk leaves named
};

const Input kInputs[] = {
    {"Bの密度 2.700 → 2.750", [](TIPData &d) { d.SinkotuData[5].Sikenti[0] = QStringLiteral("2.750"); }, nullptr,
     S::KotuHaigo, S::MrsZuhyo},
    {"アスファルトの密度 1.030 → 1.040", [](TIPData &d) { d.AsData.Sikenti[0][8] = QStringLiteral("1.040"); }, nullptr,
     S::KotuHaigo, S::Mrs},
    {"配合率 60/40 → 62/38", nullptr,
     [](Entries &e) { e.blend = {QStringLiteral("62"), QStringLiteral("38")}; }, S::KotuHaigo, S::MrsZuhyo},
    {"マーシャル供試体の質量", nullptr, [](Entries &e) { e.massInAir = QStringLiteral("1185.0"); }, S::Mrs,
     S::MrsZuhyo},
    {"設定アスファルト量 5.0 → 5.1", nullptr, [](Entries &e) { e.setContent = QStringLiteral("5.1"); }, S::Situnai,
     S::MrsSetAs},
    {"ホットビンの配合率", nullptr, [](Entries &e) { e.bins = {QStringLiteral("55"), QStringLiteral("45")}; },
     S::GenbaHaigoSiken, std::nullopt},
};

TDesignEntry EntryOf(S step)
{
    if (step >= S::GenbaHaigoSiken)
        return TDesignEntry::HotBinRyudo;
    return step >= S::Mrs ? TDesignEntry::MrsSeijo : TDesignEntry::GoseiRyudo;
}

Entries EntriesOf(const Input &in)
{
    Entries e;
    if (in.entries)
        in.entries(e);
    return e;
}

// A design and the stamps of its steps.
struct Design {
    std::unique_ptr<TIPData> record;
    TDesignStamps stamps;
};

// A fresh walk from データ入力 of the inputs with in's change (none: the design as first walked).
Design Walk(const Input *in)
{
    TPrintHaigoritu &mix = PrintHaigoritu();
    mix.PData = TIPData{};
    mix.Stamps.clear();
    FillInputs(mix.PData);
    if (in && in->registers)
        in->registers(mix.PData);
    StepsRunHost host(kMix);
    RunSteps(host, TDesignEntry::DataInput, in ? EntriesOf(*in) : Entries{});
    return {std::make_unique<TIPData>(mix.PData), mix.Stamps};
}

// The walks are the same for every path: each is walked once.
const Design &Walked(const Input *in)
{
    static std::map<QString, Design> walks;
    const QString key = in ? QString::fromUtf8(in->label) : QString();
    auto it = walks.find(key);
    if (it == walks.end())
        it = walks.emplace(key, Walk(in)).first;
    return it->second;
}

class DesignRecompute : public ::testing::Test {
protected:
    void SetUp() override { Settings(); }
    void TearDown() override { FreePrintHaigoritu(); }

    // The design as first walked, then in's register change made.
    void start(const Input &in)
    {
        Settings();
        const Design &walked = Walked(nullptr);
        PrintHaigoritu().PData = *walked.record;
        PrintHaigoritu().Stamps = walked.stamps;
        if (in.registers)
            in.registers(PrintHaigoritu().PData);
    }
    // An entry typed into its window and the run closed there with 残す (a register change needs no run).
    void typeEntry(const Input &in)
    {
        if (in.entries)
            RunSteps(host, EntryOf(in.typedAt), EntriesOf(in), in.typedAt, Leave::Close);
    }
    // After the path: 印刷 computes again what it can and names the rest; every step not named holds the figures of
    // a fresh walk of the changed inputs. Returns the steps named.
    std::vector<S> expectFreshOrNamed(const Input &in)
    {
        std::vector<S> named;
        const auto before = MixRecordAsFileKeepsIt(PrintHaigoritu().PData);
        {
            ScriptedResponder r;
            r.answerAllWith(mrNo);
            const bool printed = TDesignSteps(host, PrintHaigoritu()).ConfirmUse(QStringLiteral("印刷"));
            named = TDesignFreshness(PrintHaigoritu()).outOfDate();
            EXPECT_EQ(printed, named.empty());
            if (!named.empty()) {
                const QString asked = r.texts().isEmpty() ? QString() : r.texts().back();
                EXPECT_TRUE(asked.contains(TDesignFreshness::Names(named))) << asked.toStdString();
            }
        }
        // The fresh walk runs under the settings of the change.
        const auto path = MixRecordAsFileKeepsIt(PrintHaigoritu().PData);
        const auto fresh = MixRecordAsFileKeepsIt(*Walked(&in).record);
        for (int s = 0; s < kDesignStepCount; ++s) {
            const S step = S(s);
            if (std::find(named.begin(), named.end(), step) == named.end())
                EXPECT_EQ(DesignStepResults(*path, step), DesignStepResults(*fresh, step))
                    << TDesignFreshness::Title(step).toStdString();
            else // what the question says stays as it was is exactly what the design holds, and so prints
                EXPECT_EQ(DesignStepResults(*path, step), DesignStepResults(*before, step))
                    << TDesignFreshness::Title(step).toStdString() << " is named yet changed";
        }
        return named;
    }
    // A path that walks no step after the change: the steps before firstNamed were computed again, it and every
    // step after it with results are named.
    void expectNamedFrom(const Input &in, const std::vector<S> &named)
    {
        std::vector<S> expected;
        if (in.firstNamed)
            for (const Window &w : kWalk)
                if (w.step >= *in.firstNamed && std::find(expected.begin(), expected.end(), w.step) == expected.end())
                    expected.push_back(w.step);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(named, expected);
    }

    StepsRunHost host{kMix};
};

// The walk from the entry button of the changed input's window (合成粒度 for a register) to the end.
TEST_F(DesignRecompute, AWalkAfterTheChangeLeavesNothingNamed)
{
    for (const Input &in : kInputs) {
        SCOPED_TRACE(in.label);
        start(in);
        RunSteps(host, EntryOf(in.typedAt), EntriesOf(in));
        EXPECT_TRUE(expectFreshOrNamed(in).empty());
    }
}

// The entry typed (and kept with 残す), then the next entry button walked to the end: the steps before it that need
// no decision are computed again at its press, and the walk does the rest.
TEST_F(DesignRecompute, ALaterEntryComputesTheStepsBeforeItAgain)
{
    for (const Input &in : kInputs) {
        const TDesignEntry later = EntryOf(in.typedAt) == TDesignEntry::GoseiRyudo ? TDesignEntry::MrsSeijo
                                                                                   : TDesignEntry::HotBinRyudo;
        if (FirstStepOf(later) <= in.typedAt)
            continue;
        SCOPED_TRACE(in.label);
        start(in);
        typeEntry(in);
        RunSteps(host, later, EntriesOf(in));
        // A decision step out of date before the entry stays named, with every step after it.
        const std::vector<S> named = expectFreshOrNamed(in);
        if (in.firstNamed && *in.firstNamed < FirstStepOf(later))
            expectNamedFrom(in, named);
        else
            EXPECT_TRUE(named.empty());
    }
}

TEST_F(DesignRecompute, PrintAtOnceComputesWhatFollowsFromTheInputsAndNamesTheRest)
{
    for (const Input &in : kInputs) {
        SCOPED_TRACE(in.label);
        start(in);
        typeEntry(in);
        expectNamedFrom(in, expectFreshOrNamed(in));
    }
}

TEST_F(DesignRecompute, ARunClosedEarlyWithItsEntriesKept)
{
    for (const Input &in : kInputs) {
        SCOPED_TRACE(in.label);
        start(in);
        // A register change: a run of 合成粒度 closed at once; an entry: its window closed with 残す.
        RunSteps(host, EntryOf(in.typedAt), EntriesOf(in), in.typedAt, Leave::Close);
        expectNamedFrom(in, expectFreshOrNamed(in));
    }
}

TEST_F(DesignRecompute, ARunLeftBackWithPreviousAndClosed)
{
    for (const Input &in : kInputs) {
        SCOPED_TRACE(in.label);
        start(in);
        // Typed, "次へ＞", then "＜前へ" from the next window and the run closed at the window of the entry.
        const auto at = std::find_if(std::begin(kWalk), std::end(kWalk), [&](const Window &w) { return w.step == in.typedAt; });
        ASSERT_NE(at + 1, std::end(kWalk));
        RunSteps(host, EntryOf(in.typedAt), EntriesOf(in), (at + 1)->step, Leave::Back);
        expectFreshOrNamed(in);
    }
}

TEST_F(DesignRecompute, SavedAndReopenedTheDesignIsJudgedAsBeforeTheSave)
{
    for (const Input &in : kInputs) {
        SCOPED_TRACE(in.label);
        start(in);
        typeEntry(in);
        {
            ScriptedResponder r;
            r.answerAllWith(mrYes);
            ASSERT_TRUE(TDesignSteps(host, PrintHaigoritu()).ConfirmUse(QStringLiteral("保存")));
        }
        PrintHaigoritu().PutDataXML(kMix);
        PrintHaigoritu().PData = TIPData{};
        PrintHaigoritu().Stamps.clear();
        PrintHaigoritu().GetDataXML(kMix);
        expectNamedFrom(in, expectFreshOrNamed(in));
    }
}

// --- figures typed over a step's computation -----------------------------------------------------------------------

// The density correction on, its corrected ratios typed over the computation (61.0/39.0); then B's density changed
// in its register. The step is named, never computed over unseen: its table stays as typed, and a walk says which
// typed figures the computation changes and shows the typed table again when asked.
TEST_F(DesignRecompute, TypedCorrectedRatiosAreNamedNeverComputedOverUnseen)
{
    Entries e;
    e.correct = true;
    e.corrected = {QStringLiteral("61.0"), QStringLiteral("39.0")};
    TPrintHaigoritu &mix = PrintHaigoritu();
    mix.PData = TIPData{};
    mix.Stamps.clear();
    FillInputs(mix.PData);
    RunSteps(host, TDesignEntry::DataInput, e);
    ASSERT_TRUE(TDesignFreshness(mix).outOfDate().empty());
    ASSERT_TRUE(mix.Stamps.holdsOwnFigures(S::Hijyuhosei));
    const TIHijyuHosei typed = mix.PData.IHijyuHosei;
    ASSERT_EQ(typed.IGrid1[1][THijyuHosei::CorrectedRow].str(), QStringLiteral("61.0"));

    mix.PData.SinkotuData[5].Sikenti[0] = QStringLiteral("2.750");
    {
        ScriptedResponder r;
        r.answerAllWith(mrNo);
        EXPECT_FALSE(TDesignSteps(host, mix).ConfirmUse(QStringLiteral("印刷")));
        EXPECT_TRUE(r.texts().join(QString()).contains(QStringLiteral("・比重補正（入力した値があるため、計算し直していません）")))
            << r.texts().join(QString()).toStdString();
    }
    EXPECT_EQ(TDesignFreshness(mix).outOfDate().front(), S::Hijyuhosei);
    EXPECT_EQ(std::memcmp(&mix.PData.IHijyuHosei, &typed, sizeof typed), 0) << "the typed table is kept";

    // Walked, the window asks before it shows the table computed from the materials, naming the typed figures it
    // changes; taken, 入力した表に戻す still shows the table as typed.
    ScriptedResponder r;
    r.answerWhere(QStringLiteral("置き換えますか"), mrYes);
    QString shown, note, kept;
    r.window(QStringLiteral("TFormHijyuhosei"), [&](QWidget *w) {
        auto *f = static_cast<TFormHijyuhosei *>(w);
        shown = f->Ad1->cells(1, THijyuHosei::CorrectedRow);
        note = f->KeptNote->text();
        EXPECT_TRUE(f->Button1->isVisible());
        f->Button1->click();
        kept = f->Ad1->cells(1, THijyuHosei::CorrectedRow);
        return mrCancel;
    });
    r.answerAllWith(mrNo);
    TDesignStepWindows windows(host.stepOwner(), true);
    TDesignSteps(host, mix).RunDesignSteps(windows, 3);
    EXPECT_NE(shown, QStringLiteral("61.0"));
    EXPECT_TRUE(note.contains(QStringLiteral("補正後 A 61.0"))) << note.toStdString();
    EXPECT_EQ(kept, QStringLiteral("61.0"));
    const QStringList asked = r.texts().filter(QStringLiteral("置き換えますか"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains(QStringLiteral("補正後 A 61.0"))) << asked[0].toStdString();
}

// --- values typed over the windows' computation --------------------------------------------------------------------

// The open design saved as kMix, cleared and read back.
void SaveAndReopen(TPrintHaigoritu &mix)
{
    mix.PutDataXML(kMix);
    mix.PData = TIPData{};
    mix.Stamps.clear();
    mix.GetDataXML(kMix);
}

// The program ended with the open design in a recovery file, and the next start's restore of it.
void EndAndRestore(TPrintHaigoritu &mix)
{
    {
        TMixRecovery ending;
        ending.write(mix.PData, &mix.Stamps);
    }
    mix.PData = TIPData{};
    mix.Stamps.clear();
    TMixRecovery next;
    ScriptedResponder r;
    r.answer(mrYes);
    next.offer(TIPData{}, [&mix](const TIPData &data, const TDesignStamps &stamps) {
        mix.PData = data;
        mix.Stamps = stamps;
    });
    EXPECT_TRUE(r.allAnswered());
    // Done with: the next end's file is the only one a later start offers.
    next.discard();
}

// The sums of a site mix table's ③ and ④ against the totals the table states and the batch: each column adds to its
// total to the printed digit.
void ExpectSiteTableAddsUp(const TIGenbaHaigoHyo &t, const QString &batch)
{
    double mixture = 0, mass = 0;
    for (const auto &row : t.IRow) {
        mixture += row.IKongoHaigo.str().toDouble();
        mass += row.IKeijuryo.str().toDouble();
    }
    // To the digits the total is printed with.
    const auto digits = [](const QString &total) { return int(total.section(QLatin1Char('.'), 1).size()); };
    const QString mixtureTotal = t.IHyoGokei[2].str(), massTotal = t.IHyoGokei[3].str();
    EXPECT_EQ(QString::number(mixture, 'f', digits(mixtureTotal)), mixtureTotal) << "③";
    EXPECT_EQ(mixtureTotal.toDouble(), 100.0);
    EXPECT_EQ(QString::number(mass, 'f', digits(massTotal)), massTotal) << "④";
    EXPECT_EQ(massTotal.toDouble(), batch.toDouble());
}

const TIGenbaHaigoHyoRow *RowOf(const TIGenbaHaigoHyo &t, const QString &name)
{
    for (const auto &row : t.IRow)
        if (row.IName.str() == name)
            return &row;
    return nullptr;
}

// A walk typing over what the windows compute (混合物温度 170 where the asphalt says 155_165, the asphalt's ② 5.40
// where the lab mix gives its own), then walked again from データ入力 and from
// ホットビン粒度 (the windows' questions answered いいえ), saved and reopened, and restored from a recovery file: each
// typed value is what the record holds after every one of them, the site mix table adds up, and 印刷 right after each
// walk asks nothing.
TEST_F(DesignRecompute, TypedValuesSurviveEveryLaterShowingWalkSaveReopenAndRecovery)
{
    TPrintHaigoritu &mix = PrintHaigoritu();
    mix.PData = TIPData{};
    mix.Stamps.clear();
    FillInputs(mix.PData);
    mix.PData.KongoubutuName = kMix;
    mix.PData.AsData.Sikenti[0][9] = QStringLiteral("155_165");
    Entries typed;
    typed.keepTyped = true;
    typed.mixTemperature = QStringLiteral("170");
    typed.siteAsphaltB = QStringLiteral("5.40");
    Entries again;
    again.keepTyped = true;

    const auto check = [&](const char *when) {
        SCOPED_TRACE(when);
        const TIPData &d = mix.PData;
        EXPECT_EQ(d.IMrs.IKongoOndo.str(), QStringLiteral("170"));
        const TIGenbaHaigoHyoRow *asphalt = RowOf(d.IGenbaHaigoHyo[0], QStringLiteral("ストアス60-80"));
        ASSERT_TRUE(asphalt);
        EXPECT_EQ(asphalt->IHaigoB.str(), QStringLiteral("5.40"));
        // ③ = ② × 100 / ⑥ = 5.40 × 100 / 105.40; each bin ① × (100 − 5.12) / 100.
        EXPECT_EQ(asphalt->IKongoHaigo.str(), QStringLiteral("5.12"));
        const char *bins[][2] = {{"1B", "56.93"}, {"2B", "37.95"}};
        for (const auto &b : bins) {
            const TIGenbaHaigoHyoRow *row = RowOf(d.IGenbaHaigoHyo[0], QString::fromLatin1(b[0]));
            ASSERT_TRUE(row);
            EXPECT_EQ(row->IKongoHaigo.str(), QString::fromLatin1(b[1])) << b[0];
        }
        ExpectSiteTableAddsUp(d.IGenbaHaigoHyo[0], d.Plant.Batch.str());
        // The final table starts from it: the typed share and the columns it feeds there too.
        const TIGenbaHaigoHyoRow *last = RowOf(d.IGenbaHaigoHyo[1], QStringLiteral("ストアス60-80"));
        ASSERT_TRUE(last);
        EXPECT_EQ(last->IHaigoB.str().toDouble(), 5.40);
        EXPECT_EQ(last->IKongoHaigo.str().toDouble(), 5.12);
        ExpectSiteTableAddsUp(d.IGenbaHaigoHyo[1], d.Plant.Batch.str());
    };
    const auto asksNothing = [&](const char *when) {
        SCOPED_TRACE(when);
        // Up to date as it stands, not only after what 印刷 computes again unseen.
        EXPECT_TRUE(TDesignFreshness(mix).outOfDate().empty())
            << TDesignFreshness::Names(TDesignFreshness(mix).outOfDate()).toStdString();
        ScriptedResponder r;
        r.answerAllWith(mrNo);
        EXPECT_TRUE(TDesignSteps(host, mix).ConfirmUse(QStringLiteral("印刷")));
        EXPECT_TRUE(r.shown().empty()) << r.texts().join(QLatin1Char('|')).toStdString();
    };

    RunSteps(host, TDesignEntry::DataInput, typed);
    check("the walk");
    asksNothing("the walk");
    // A save reads the summary sheet's grids back into the record, as the main window's does: the steps stored
    // what the grids show, so the design stays up to date.
    SummarySheetCopy::CopyHaigoSekkeiFromForm(mix.PData, host.grids);
    check("the grids read back");
    asksNothing("the grids read back");
    RunSteps(host, TDesignEntry::DataInput, again);
    check("walked again");
    asksNothing("walked again");
    RunSteps(host, TDesignEntry::HotBinRyudo, again);
    check("ホットビン粒度");
    asksNothing("ホットビン粒度");

    SaveAndReopen(mix);
    check("reopened");
    asksNothing("reopened");

    EndAndRestore(mix);
    RunSteps(host, TDesignEntry::DataInput, again);
    check("recovered and walked again");
}

// Every entry a step window takes (a cell, a box), typed at its window in a walk: the record holds it after that
// walk, which leaves the design up to date, after a walk again from データ入力 and from ホットビン粒度 (the windows'
// questions whether to replace a kept value answered いいえ), after a save and reopen, and after a recovery and a walk
// again. Each is typed where the walk's own entries leave it alone.
struct TypedEntry {
    const char *what;
    S step;
    QString typed;
    std::function<void(QWidget *, const QString &)> type;
    std::function<QString(const TIPData &)> stored;
    std::function<void(Entries &)> walk = nullptr; // what every walk types otherwise, where the entry needs it
};

// A cell of a window's grid, typed as the grid takes it (an entry cell), with Enter where the window computes on it.
template <class F, platform::Grid *F::*grid = &F::Ad1>
std::function<void(QWidget *, const QString &)> GridCell(int col, int row, bool enter = false)
{
    return [col, row, enter](QWidget *w, const QString &v) {
        platform::Grid *g = static_cast<F *>(w)->*grid;
        EXPECT_TRUE(g->canEditCell(col, row)) << col << "," << row;
        g->setCells(col, row, v);
        emit g->editingDone(col, row);
        if (enter) {
            g->setCurrentCell(col, row);
            emit g->keyDown(Qt::Key_Return, Qt::NoModifier);
        }
    };
}

template <class F, QLineEdit *F::*box> std::function<void(QWidget *, const QString &)> Box()
{
    return [](QWidget *w, const QString &v) {
        QLineEdit *e = static_cast<F *>(w)->*box;
        EXPECT_TRUE(e->isEnabled() && !e->isReadOnly());
        e->setText(v);
    };
}

const TypedEntry kTypedEntries[] = {
    {"マーシャル 混合物温度 混合時", S::Mrs, QStringLiteral("170"), GridCell<TFormMrs>(2, 1),
     [](const TIPData &d) { return d.IMrs.IKongoOndo.str(); }},
    {"マーシャル 混合物温度 締固め時", S::Mrs, QStringLiteral("150"), GridCell<TFormMrs>(2, 2),
     [](const TIPData &d) { return d.IMrs.ISimekatameOndo.str(); }},
    {"マーシャル 粘度 混合時", S::Mrs, QStringLiteral("180"), GridCell<TFormMrs>(1, 1),
     [](const TIPData &d) { return d.IMrs.IKongoNendo.str(); }},
    {"マーシャル 設定温度 締固め時", S::Mrs, QStringLiteral("145"), GridCell<TFormMrs>(3, 2),
     [](const TIPData &d) { return d.IMrs.ISimeSetteiOndo.str(); }},
    {"マーシャル Asの密度", S::Mrs, QStringLiteral("1.035"), Box<TFormMrs, &TFormMrs::Edit1>(),
     [](const TIPData &d) { return d.IMrs.IAsHijyu.str(); }},
    {"マーシャル 力計の係数", S::Mrs, QStringLiteral("0.0250"), Box<TFormMrs, &TFormMrs::Edit2>(),
     [](const TIPData &d) { return d.IMrs.IRikikei[0].str(); }},
    {"マーシャル 締固め回数", S::Mrs, QStringLiteral("75"), Box<TFormMrs, &TFormMrs::Edit3>(),
     [](const TIPData &d) { return d.IMrs.ISimekatameKaisu.str(); }},
    {"マーシャル 試験温度", S::Mrs, QStringLiteral("58"), Box<TFormMrs, &TFormMrs::Edit4>(),
     [](const TIPData &d) { return d.IMrs.ISikenOndo.str(); }},
    {"マーシャル 力計の読み", S::Mrs, QStringLiteral("420"),
     GridCell<TFormMrs, &TFormMrs::Ad2>(13, TFormMrs::SpecimenRow(0, 0), true),
     [](const TIPData &d) { return d.IMrs.IMrsData[0].IKyoSitaiData[0][6].str(); }},
    {"設定アス量のマーシャル 混合物温度 混合時", S::MrsSetAs, QStringLiteral("168"), GridCell<TFormMrs>(2, 1),
     [](const TIPData &d) { return d.IMrs.IKongoOndo.str(); }},
    {"試験練りのマーシャル 締固め回数", S::MrsPlant, QStringLiteral("75"), Box<TFormMrs, &TFormMrs::Edit3>(),
     [](const TIPData &d) { return d.IMrs.ISimekatameKaisu.str(); }},
    {"図表 安定度", S::MrsZuhyo, QStringLiteral("9.99"), GridCell<TFormMrsZuhyo>(2, 5, true),
     [](const TIPData &d) { return d.IMrsZuhyo.IMrsZuhyoData[0][14].str(); }},
    {"図表 実際密度（空隙率が従う）", S::MrsZuhyo, QStringLiteral("2.390"), GridCell<TFormMrsZuhyo>(3, 2, true),
     [](const TIPData &d) { return d.IMrsZuhyo.IMrsZuhyoData[1][9].str(); }},
    {"図表 アスファルト密度", S::MrsZuhyo, QStringLiteral("1.035"), Box<TFormMrsZuhyo, &TFormMrsZuhyo::Edit1>(),
     [](const TIPData &d) { return d.IMrsZuhyo.IAsHijyu.str(); }},
    {"図表 目標空隙率", S::MrsZuhyo, QStringLiteral("4.0"), Box<TFormMrsZuhyo, &TFormMrsZuhyo::Edit3>(),
     [](const TIPData &d) { return d.IMokuhyoKugekiritu.str(); }},
    {"採用密度 吸水率が１．５％を超える場合の採用条件", S::Saiyohijyu, QStringLiteral("1"),
     [](QWidget *w, const QString &v) {
         auto *g = static_cast<TFormSaiyohijyu *>(w)->RadioGroup1;
         EXPECT_TRUE(g->isEnabled());
         g->button(v.toInt())->click();
     },
     [](const TIPData &d) { return QString::number(d.ISaiyoHijyu.IJoken); }},
    {"現場配合表 アス+改質+添加", S::GenbaHaigoHyo, QStringLiteral("1"),
     [](QWidget *w, const QString &v) {
         auto *g = static_cast<TFormGenbaHaigoHyo2 *>(w)->RadioGroup2;
         EXPECT_TRUE(g->isEnabled());
         g->button(v.toInt())->click();
     },
     [](const TIPData &d) { return QString::number(d.IGenbaHaigoHyo[0].IRuikeiAs); }},
    {"最終現場配合表 ビン有効少数桁を全ての材料に適用する", S::SaisyuGenbaHaigoHyo, QStringLiteral("1"),
     [](QWidget *w, const QString &v) {
         QCheckBox *b = static_cast<TFormSaisyuGenbaHaigoHyo2 *>(w)->CheckBox1;
         EXPECT_TRUE(b->isEnabled());
         b->setChecked(v == QStringLiteral("1"));
         emit b->clicked(b->isChecked());
     },
     [](const TIPData &d) { return QString::number(int(bool(d.ISaisyuGenbaHaigoCheck))); }},
    {"密度補正 補正後 A", S::Hijyuhosei, QStringLiteral("61.0"),
     [](QWidget *w, const QString &v) {
         auto *f = static_cast<TFormHijyuhosei *>(w);
         EXPECT_EQ(f->Ad1->cells(1, THijyuHosei::NameRow), QStringLiteral("A"));
         GridCell<TFormHijyuhosei>(1, THijyuHosei::CorrectedRow)(w, v);
         GridCell<TFormHijyuhosei>(2, THijyuHosei::CorrectedRow)(w, QString::number(100 - v.toDouble(), 'f', 1));
     },
     [](const TIPData &d) { return d.IHijyuHosei.IGrid1[1][THijyuHosei::CorrectedRow].str(); },
     [](Entries &e) { e.correct = true; }},
    {"目標粒度 0.075mm", S::Mokuhyoryudo, QStringLiteral("5.5"), GridCell<TFormMokuhyoryudo>(3, 3),
     [](const TIPData &d) { return d.IMokuhyoRyudo.MokuhyoRyudo[17].str(); }},
};

// The cells a window shows but takes no typing in, and why: each computation writes them afresh, so a value typed
// there would be dropped unseen.
struct ShownCell {
    const char *what;
    S step;
    std::function<std::pair<platform::Grid *, QPoint>(QWidget *)> cell;
};

int RowNamed(platform::Grid *g, const char *name)
{
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->cells(0, r) == QString::fromUtf8(name))
            return r;
    return -1;
}

const ShownCell kShownCells[] = {
    {"マーシャル アスファルト量（新アスファルト量の）", S::Mrs,
     [](QWidget *w) { return std::pair{static_cast<TFormMrs *>(w)->Ad2, QPoint(1, TFormMrs::SpecimenRow(0, 0))}; }},
    {"マーシャル 安定度の平均（供試体から）", S::Mrs,
     [](QWidget *w) { return std::pair{static_cast<TFormMrs *>(w)->Ad2, QPoint(14, TFormMrs::MeanRow(0))}; }},
    {"マーシャル 空隙率（供試体から）", S::Mrs,
     [](QWidget *w) { return std::pair{static_cast<TFormMrs *>(w)->Ad2, QPoint(10, TFormMrs::SpecimenRow(0, 1))}; }},
    {"現場配合表 1B ①（ホットビンの配合率）", S::GenbaHaigoHyo,
     [](QWidget *w) {
         auto *g = static_cast<TFormGenbaHaigoHyo2 *>(w)->Ad1;
         return std::pair{g, QPoint(1, RowNamed(g, "1B"))};
     }},
    {"現場配合表 1B ④（計算）", S::GenbaHaigoHyo,
     [](QWidget *w) {
         auto *g = static_cast<TFormGenbaHaigoHyo2 *>(w)->Ad1;
         return std::pair{g, QPoint(4, RowNamed(g, "1B"))};
     }},
    {"室内配合 の表（設定アス量から）", S::Situnai,
     [](QWidget *w) { return std::pair{static_cast<TFormSitunai *>(w)->Ad1, QPoint(2, 1)}; }},
};

// The design every test of a typed entry starts from.
void StartTypedEntryDesign(TPrintHaigoritu &mix)
{
    mix.PData = TIPData{};
    mix.Stamps.clear();
    FillInputs(mix.PData);
    mix.PData.KongoubutuName = kMix;
    mix.PData.AsData.Sikenti[0][9] = QStringLiteral("155_165");
    mix.PData.AsData.Sikenti[0][10] = QStringLiteral("140_150");
}

TEST_F(DesignRecompute, TheCellsOnlyShownByTheStepWindowsTakeNoEntry)
{
    TPrintHaigoritu &mix = PrintHaigoritu();
    StartTypedEntryDesign(mix);
    Entries e;
    std::set<QString> seen;
    e.more = [&seen](QWidget *w, S step) {
        for (const ShownCell &c : kShownCells)
            if (c.step == step) {
                const auto [grid, at] = c.cell(w);
                EXPECT_GE(at.y(), 0) << c.what;
                EXPECT_FALSE(grid->canEditCell(at.x(), at.y())) << c.what;
                seen.insert(QString::fromUtf8(c.what));
            }
    };
    RunSteps(host, TDesignEntry::DataInput, e);
    EXPECT_EQ(seen.size(), std::size(kShownCells));
}

// Each typed entry of the table is a test of its own (a walk, two walks again, a save, a recovery each), so that the
// program's shards share them out.
class DesignRecomputeTypedEntry : public DesignRecompute, public ::testing::WithParamInterface<size_t> {};

TEST_P(DesignRecomputeTypedEntry, SurvivesLaterShowingsSaveAndRecovery)
{
    TPrintHaigoritu &mix = PrintHaigoritu();
    const TypedEntry &t = kTypedEntries[GetParam()];
    SCOPED_TRACE(t.what);
    StartTypedEntryDesign(mix);
    Entries typed;
    if (t.walk)
        t.walk(typed);
    typed.keepTyped = true;
    typed.more = [&](QWidget *w, S step) {
        if (step != t.step)
            return;
        t.type(w, t.typed);
        // Were the program ended by a signal now, the recovery would take the record with the entry in it.
        EXPECT_TRUE(static_cast<TDesignStepForm *>(w)->KeepEntriesAtEnd());
        EXPECT_EQ(t.stored(mix.PData), t.typed) << "at a signal";
    };
    Entries again;
    if (t.walk)
        t.walk(again);
    again.keepTyped = true;
    const auto check = [&](const char *when) { EXPECT_EQ(t.stored(mix.PData), t.typed) << when; };
    RunSteps(host, TDesignEntry::DataInput, typed);
    check("the walk");
    EXPECT_TRUE(TDesignFreshness(mix).outOfDate().empty())
        << TDesignFreshness::Names(TDesignFreshness(mix).outOfDate()).toStdString();
    RunSteps(host, TDesignEntry::DataInput, again);
    check("walked again");
    RunSteps(host, TDesignEntry::HotBinRyudo, again);
    check("ホットビン粒度");
    SaveAndReopen(mix);
    check("reopened");
    EndAndRestore(mix);
    check("recovered");
    RunSteps(host, TDesignEntry::DataInput, again);
    check("recovered and walked again");
}

INSTANTIATE_TEST_SUITE_P(EveryStepWindow, DesignRecomputeTypedEntry, ::testing::Range<size_t>(0, std::size(kTypedEntries)));

// B without a density: the ②密度 typed for it in the density correction (2.700, as the window asks) is what the next
// showing shows and goes on from, after a save and reopen and after a recovery too.
TEST_F(DesignRecompute, ADensityTypedForAMaterialWithoutOneIsKeptByEveryLaterShowing)
{
    TPrintHaigoritu &mix = PrintHaigoritu();
    mix.PData = TIPData{};
    mix.Stamps.clear();
    FillInputs(mix.PData);
    mix.PData.KongoubutuName = kMix;
    mix.PData.SinkotuData[5].Sikenti[0].clear();
    Entries typed;
    typed.densityB = QStringLiteral("2.700");
    RunSteps(host, TDesignEntry::DataInput, typed, S::Hijyuhosei, Leave::Close);
    ASSERT_EQ(mix.PData.IHijyuHosei.IGrid1[2][THijyuHosei::DensityRow].str(), QStringLiteral("2.700"));

    const auto showsTyped = [&](const char *when) {
        SCOPED_TRACE(when);
        ScriptedResponder r;
        QString density, product;
        bool next = false;
        r.window(QStringLiteral("TFormHijyuhosei"), [&](QWidget *w) {
            auto *f = static_cast<TFormHijyuhosei *>(w);
            density = f->Ad1->cells(2, THijyuHosei::DensityRow);
            product = f->Ad1->cells(2, THijyuHosei::ProductRow);
            next = f->NextButton->isEnabled();
            return int(mrCancel);
        });
        r.answerAllWith(mrNo);
        TDesignStepWindows windows(host.stepOwner(), true);
        TDesignSteps(host, mix).RunDesignSteps(windows, 3);
        EXPECT_EQ(density, QStringLiteral("2.700"));
        EXPECT_FALSE(product.isEmpty());
        EXPECT_TRUE(next);
        EXPECT_EQ(mix.PData.IHijyuHosei.IGrid1[2][THijyuHosei::DensityRow].str(), QStringLiteral("2.700"));
    };
    showsTyped("the next showing");
    SaveAndReopen(mix);
    showsTyped("reopened");
    EndAndRestore(mix);
    showsTyped("recovered");
}

// The asphalt density A typed in the plant Marshall test (1.035 over the asphalt's 1.030) changes the plant series'
// figures only: the laboratory series keep theirs, and the Marshall step, whose input A is, is named with every step
// after it - what the question says stays as before the change is what the record holds.
TEST_F(DesignRecompute, ADensityTypedInThePlantTestChangesNoOtherSeries)
{
    const Design &walked = Walked(nullptr);
    TPrintHaigoritu &mix = PrintHaigoritu();
    mix.PData = *walked.record;
    mix.Stamps = walked.stamps;
    Entries e;
    e.plantDensity = QStringLiteral("1.035");
    RunSteps(host, TDesignEntry::HotBinRyudo, e);
    EXPECT_EQ(mix.PData.IMrs.IAsHijyu.str(), QStringLiteral("1.035"));
    for (int s = 0; s <= 10; ++s)
        EXPECT_EQ(std::memcmp(&mix.PData.IMrs.IMrsData[s], &walked.record->IMrs.IMrsData[s], sizeof(TIMrsData)), 0)
            << "series " << s;
    EXPECT_EQ(mix.PData.IMrs.ISitunaiZanAntei, walked.record->IMrs.ISitunaiZanAntei);
    EXPECT_NE(mix.PData.IMrs.IMrsData[11].IAsYosekiRitu, walked.record->IMrs.IMrsData[11].IAsYosekiRitu);
    const std::vector<S> named = TDesignFreshness(mix).outOfDate();
    ASSERT_FALSE(named.empty());
    EXPECT_EQ(named.front(), S::Mrs);
}

// --- every input of a step is in its fingerprint --------------------------------------------------------------------

// The walked design with more that the steps read: two modifiers (their shares' decimals set to three), an additive
// material dosed on the asphalt, aggregate A absorbing 2.0 % with the densities' rule for coarse aggregates only.
// Every step that computes from its inputs alone is computed again on it, so that its figures stand on them.
class DesignStepInputs : public DesignRecompute {
protected:
    static constexpr S kComputed[] = {S::Hijyuhosei, S::SinAsRyo, S::Saiyohijyu, S::RironMax, S::Mrs,
                                      S::Situnai,    S::MrsSetAs, S::GenbaHaigoHyo, S::MrsPlant,
                                      S::SaisyuGenbaHaigoHyo};

    void SetUp() override
    {
        DesignRecompute::SetUp();
        windows_ = std::make_unique<TDesignStepWindows>(host.stepOwner(), true);
        WriteSettingString(QStringLiteral("KaisituKetaCheck"), QStringLiteral("true"));
        TIPData &d = PrintHaigoritu().PData;
        d = *Walked(nullptr).record;
        d.KaisituKikaku[0].kaisituName = QStringLiteral("SBS改質材");
        d.KaiSituData[0].Sikenti[5] = QStringLiteral("0.950");
        d.KaisituKikaku[1].kaisituName = QStringLiteral("PE改質材");
        d.KaiSituData[1].Sikenti[5] = QStringLiteral("0.920");
        d.ISinAsRyo.IKonnyuRitu1 = QStringLiteral("3.0");
        d.ISinAsRyo.IKonnyuRitu2 = QStringLiteral("2.0");
        d.TenkaZairyouKikaku[0].ZairyoName = QStringLiteral("繊維");
        d.TenkaZairyouData[0].Sikenti[0] = QStringLiteral("1.350");
        d.TenkaZairyouKikakuData[0].Kubun = 0;
        d.ITenkazairyoPer = QStringLiteral("0.5");
        d.SinkotuData[4].Sikenti[1] = QStringLiteral("2.610");
        d.SinkotuData[4].Sikenti[3] = QStringLiteral("2.0");
        d.ISaiyoHijyu.IJoken = 1;
        // The binder's density is now the modifiers' blend: the Marshall test takes it (none was typed).
        d.IMrs.IAsHijyu.clear();
        for (S s : kComputed)
            ASSERT_TRUE(computeAgain(s)) << TDesignFreshness::Title(s).toStdString();
        base_ = std::make_unique<TIPData>(d);
    }

    // The step computed again by its window, unseen, on the record as it stands.
    bool computeAgain(S step)
    {
        if (step != S::Hijyuhosei)
            TDesignSteps::FillSaiyoHaigoritu(PrintHaigoritu().PData, HijyuHosei());
        return TDesignSteps(host, PrintHaigoritu()).RecomputeStep(*windows_, step);
    }
    // What step computes from record; none where its window does not compute it unseen (the step then stays named,
    // whatever its figures).
    std::optional<QByteArray> computed(S step, const TIPData &record)
    {
        PrintHaigoritu().PData = record;
        if (!computeAgain(step))
            return std::nullopt;
        return DesignStepResults(PrintHaigoritu().PData, step);
    }
    static std::unique_ptr<TIPData> changed(const TIPData &record, const std::vector<TRecordPart> &parts)
    {
        auto out = std::make_unique<TIPData>(record);
        for (const TRecordPart &p : parts)
            std::memset(reinterpret_cast<char *>(out.get()) + p.offset, '1', p.size);
        return out;
    }
    // The fields of parts changed together give step the same figures, or none (its window refuses the record):
    // where they give others, halves of them are tried until the one field that does is named.
    void expectSameFigures(S step, const QByteArray &figures, const std::vector<TRecordPart> &parts)
    {
        const std::optional<QByteArray> now = computed(step, *changed(*base_, parts));
        if (now && *now == figures)
            return;
        if (parts.size() == 1) {
            EXPECT_FALSE(now) << "the field at byte " << parts[0].offset << " (" << parts[0].size
                              << " bytes) changes the figures";
            return;
        }
        const auto half = parts.begin() + std::ptrdiff_t(parts.size() / 2);
        expectSameFigures(step, figures, {parts.begin(), half});
        expectSameFigures(step, figures, {half, parts.end()});
    }
    static QString fingerprint(const TIPData &record, S step)
    {
        return DesignStepInputFingerprint(*MixRecordAsFileKeepsIt(record), step);
    }

    std::unique_ptr<TDesignStepWindows> windows_;
    std::unique_ptr<TIPData> base_;
};

// Every field outside a step's fingerprint (what no step reads, what the steps after it store, the plant before the
// Marshall test) changed, at once and, where that changes the step's figures, one at a time: the step computes the
// same figures. The fields inside it change its fingerprint by being in it.
TEST_F(DesignStepInputs, NoFieldOutsideAStepsFingerprintChangesItsFigures)
{
    for (S step : kComputed) {
        SCOPED_TRACE(TDesignFreshness::Title(step).toStdString());
        const std::optional<QByteArray> figures = computed(step, *base_);
        ASSERT_TRUE(figures);
        const std::vector<TRecordPart> outside = DesignStepPartsNotRead(step);
        const auto all = changed(*base_, outside);
        ASSERT_EQ(fingerprint(*all, step), fingerprint(*base_, step));
        expectSameFigures(step, *figures, outside);
    }
}

// Every setting a step's computation reads (as it reads it) is in its fingerprint, or no value of it changes the
// step's figures.
TEST_F(DesignStepInputs, EverySettingAStepReadsIsInItsFingerprintOrChangesNothing)
{
    const QStringList values = {"", "0", "1", "2", "3", "true", "True", "TRUE", "false"};
    for (S step : kComputed) {
        SCOPED_TRACE(TDesignFreshness::Title(step).toStdString());
        QStringList read;
        // A setting kept in memory is read again once the store has changed.
        WriteSettingString(QStringLiteral("DesignStepInputsRun"), QString::number(int(step)));
        ObserveSettingReads([&read](const QString &name) { read << name.toLower(); });
        // (The stamp the computation takes reads the settings of the step's fingerprint, and no other.)
        const std::optional<QByteArray> figures = computed(step, *base_);
        ObserveSettingReads({});
        ASSERT_TRUE(figures);
        read.removeDuplicates();
        const QStringList inFingerprint = DesignStepSettings(step);
        for (const QString &name : read) {
            if (inFingerprint.contains(name, Qt::CaseInsensitive))
                continue;
            const QString before = ReadSettingString(name);
            for (const QString &value : values) {
                if (value == before)
                    continue;
                WriteSettingString(name, value);
                const std::optional<QByteArray> now = computed(step, *base_);
                EXPECT_TRUE(!now || *now == *figures) << "setting " << name.toStdString() << " = \""
                                                          << value.toStdString() << "\" changes the figures";
            }
            WriteSettingString(name, before);
        }
    }
}

// The chart step's common range is computed apart from its window (from the ranges the charts found): every setting
// that computation reads is in the chart step's fingerprint, or no value of it changes the range. The ranges end at
// 4.712 and 6.288, which steps of 0.05 move.
TEST(DesignStepChartInputs, EverySettingTheCommonRangeReadsIsInTheChartStepsFingerprint)
{
    const std::vector<TMrsRangeInput> ranges = {{QStringLiteral("3_6"), 4.712, 6.288},
                                                {QStringLiteral("70_85"), 4.5, 6.4}};
    const auto range = [&ranges] {
        const TMrsKyotsuHani k = MrsKyotsuHani(ranges);
        return k.lowerText + QLatin1Char('/') + k.upperText + QLatin1Char('/') + k.centerValue;
    };
    QStringList read;
    ObserveSettingReads([&read](const QString &name) { read << name.toLower(); });
    const QString figures = range();
    ObserveSettingReads({});
    read.removeDuplicates();
    ASSERT_FALSE(read.isEmpty());
    const QStringList inFingerprint = DesignStepSettings(S::MrsZuhyo);
    for (const QString &name : read) {
        if (inFingerprint.contains(name, Qt::CaseInsensitive))
            continue;
        const QString before = ReadSettingString(name);
        for (const char *value : {"", "0", "1", "2", "true", "True", "TRUE", "false"}) {
            WriteSettingString(name, QString::fromLatin1(value));
            EXPECT_EQ(range(), figures) << "setting " << name.toStdString() << " = \"" << value
                                        << "\" changes the common range";
        }
        WriteSettingString(name, before);
    }
}


// --- walks that change nothing -------------------------------------------------------------------------------------

// The windows of a walk from entry to the end, in their order.
std::vector<Window> WalkFrom(TDesignEntry entry)
{
    std::vector<Window> windows;
    for (const Window &w : kWalk)
        if (w.step >= FirstStepOf(entry))
            windows.push_back(w);
    return windows;
}

QByteArray MixFileBytes()
{
    QFile f(GetMixDataFolder() + kMix + QStringLiteral(".XGoz"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The whole design walked, saved and reopened, then walked again from each entry button to the end, and from
// データ入力 back with "＜前へ" once from each window and on again, nothing typed, each run saved with はい: every
// step's stored figures and the file stay as they were, byte for byte.
TEST_F(DesignRecompute, AWalkWithNothingChangedLeavesTheSavedFileAsItWas)
{
    TPrintHaigoritu &mix = PrintHaigoritu();
    const Design &walked = Walked(nullptr);
    mix.PData = *walked.record;
    mix.Stamps = walked.stamps;
    mix.PData.KongoubutuName = kMix;
    // Saved and reopened the next day, saved once more as a user's save writes it.
    SaveAndReopen(mix);
    mix.PutDataXML(kMix);
    const QByteArray saved = MixFileBytes();
    ASSERT_FALSE(saved.isEmpty());
    const auto kept = MixRecordAsFileKeepsIt(mix.PData);
    // The residual stabilities of the whole design, which the file does not hold: each Marshall window computes them
    // from the blocks it keeps, and the summary sheet shows them.
    const QString residuals[2] = {walked.record->IMrs.ISitunaiZanAntei.str(), walked.record->IMrs.IPlantZanAntei.str()};
    ASSERT_FALSE(residuals[0].isEmpty());
    ASSERT_FALSE(residuals[1].isEmpty());

    struct Path {
        TDesignEntry entry;
        int backAt; // the window of the walk left once with "＜前へ"; -1 for none
    };
    std::vector<Path> paths;
    for (TDesignEntry entry : {TDesignEntry::DataInput, TDesignEntry::GoseiRyudo, TDesignEntry::MrsSeijo,
                               TDesignEntry::HotBinRyudo})
        paths.push_back({entry, -1});
    for (int k = 1; k < int(WalkFrom(TDesignEntry::DataInput).size()); ++k)
        paths.push_back({TDesignEntry::DataInput, k});

    for (const Path &path : paths) {
        const std::vector<Window> walk = WalkFrom(path.entry);
        SCOPED_TRACE(QStringLiteral("%1 から%2")
                         .arg(TDesignFreshness::Title(walk.front().step),
                              path.backAt < 0 ? QString()
                                              : QStringLiteral("、「%1」で＜前へ")
                                                    .arg(TDesignFreshness::Title(walk[size_t(path.backAt)].step)))
                         .toStdString());
        mix.PData = TIPData{};
        mix.Stamps.clear();
        mix.GetDataXML(kMix);
        // What the user typed stays (いいえ to each question whether to replace it); the run is saved.
        ScriptedResponder r;
        r.answerWhere(QStringLiteral("置き換えますか"), mrNo);
        r.answerWhere(QStringLiteral("設定アス量を中央値にしますか"), mrNo);
        r.answerAllWith(mrYes);
        const auto press = [](bool back) {
            return [back](QWidget *w) {
                auto *form = static_cast<TDesignStepForm *>(w);
                EXPECT_TRUE(back || form->NextButton->isEnabled())
                    << w->objectName().toStdString() << ": " << form->NextReason->text().toStdString();
                (back ? static_cast<QAbstractButton *>(form->BackButton) : form->NextButton)->click();
                return int(mrNone);
            };
        };
        for (int i = 0; i < int(walk.size()); ++i) {
            if (i == path.backAt) {
                r.window(QString::fromLatin1(walk[size_t(i)].windowClass), press(true));
                r.window(QString::fromLatin1(walk[size_t(i) - 1].windowClass), press(false));
            }
            r.window(QString::fromLatin1(walk[size_t(i)].windowClass), press(false));
        }
        TDesignSteps(host, mix).Start(path.entry);
        EXPECT_TRUE(r.allAnswered());
        const auto now = MixRecordAsFileKeepsIt(mix.PData);
        for (int s = 0; s < kDesignStepCount; ++s)
            EXPECT_EQ(DesignStepResults(*now, S(s)), DesignStepResults(*kept, S(s)))
                << TDesignFreshness::Title(S(s)).toStdString();
        EXPECT_EQ(mix.PData.IMrs.ISitunaiZanAntei.str(), residuals[0]);
        EXPECT_EQ(mix.PData.IMrs.IPlantZanAntei.str(), residuals[1]);
        EXPECT_EQ(host.grids.Ad(12)->cells(11, 2), residuals[0]) << "室内 残安定";
        EXPECT_EQ(host.grids.Ad(12)->cells(11, 3), residuals[1]) << "ﾌﾟﾗﾝﾄ 残安定";
        EXPECT_TRUE(MixFileBytes() == saved) << "the saved file changed; asked: "
                                             << r.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(TDesignFreshness(mix).outOfDate().empty());
    }
}

// A ②密度 typed into the density correction (B 2.760 over its material's 2.700, the correction on) is kept by
// "＜前へ" (asked, 残す) and by the recovery a signal writes while the window shows it: walked on, the window asks
// before the material's density takes its place, and いいえ shows the typed one.
TEST_F(DesignRecompute, ADensityTypedInTheCorrectionIsKeptByPreviousAndByRecovery)
{
    TPrintHaigoritu &mix = PrintHaigoritu();
    const auto next = [](QWidget *w) {
        static_cast<TDesignStepForm *>(w)->NextButton->click();
        return int(mrNone);
    };
    const auto typeDensity = [](TFormHijyuhosei *f) {
        f->RadioGroup1->button(0)->click();
        f->Ad1->setCells(2, THijyuHosei::DensityRow, QStringLiteral("2.760"));
        ASSERT_EQ(f->Ad1->cells(2, THijyuHosei::NameRow), QStringLiteral("B"));
    };
    // Walked from 合成粒度: the blend on, the correction shown; the question about the typed table answered いいえ.
    const auto shownAgain = [&](const char *when) {
        SCOPED_TRACE(when);
        ScriptedResponder r;
        r.answerAllWith(mrNo);
        QString density;
        r.window(QStringLiteral("TFormKotuHaigo"), next);
        r.window(QStringLiteral("TFormHijyuhosei"), [&](QWidget *w) {
            density = static_cast<TFormHijyuhosei *>(w)->Ad1->cells(2, THijyuHosei::DensityRow);
            return int(mrCancel);
        });
        TDesignSteps(host, mix).Start(TDesignEntry::GoseiRyudo);
        EXPECT_EQ(density, QStringLiteral("2.760"));
        const QStringList asked = r.texts().filter(QStringLiteral("置き換えますか"));
        ASSERT_EQ(asked.size(), 1) << r.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(asked[0].contains(QStringLiteral("2.760"))) << asked[0].toStdString();
    };

    {
        SCOPED_TRACE("＜前へ");
        const Design &walked = Walked(nullptr);
        mix.PData = *walked.record;
        mix.Stamps = walked.stamps;
        ScriptedResponder r;
        r.window(QStringLiteral("TFormKotuHaigo"), next);
        r.window(QStringLiteral("TFormHijyuhosei"), [&](QWidget *w) {
            typeDensity(static_cast<TFormHijyuhosei *>(w));
            static_cast<TDesignStepForm *>(w)->BackButton->click();
            return int(mrNone);
        });
        r.answer(mrYes); // 残す
        r.window(QStringLiteral("TFormKotuHaigo"), [](QWidget *) { return int(mrCancel); });
        r.answerAllWith(mrYes); // saved
        TDesignSteps(host, mix).Start(TDesignEntry::GoseiRyudo);
        EXPECT_TRUE(r.allAnswered());
        ASSERT_FALSE(r.texts().isEmpty());
        EXPECT_TRUE(r.texts().first().contains(QStringLiteral("前の画面に戻ります"))) << r.texts().first().toStdString();
        EXPECT_EQ(mix.PData.IHijyuHosei.IGrid1[2][THijyuHosei::DensityRow].str(), QStringLiteral("2.760"));
        EXPECT_TRUE(mix.Stamps.holdsOwnFigures(S::Hijyuhosei));
        shownAgain("after ＜前へ");
    }
    {
        SCOPED_TRACE("recovery");
        const Design &walked = Walked(nullptr);
        mix.PData = *walked.record;
        mix.Stamps = walked.stamps;
        ScriptedResponder r;
        r.window(QStringLiteral("TFormKotuHaigo"), next);
        r.window(QStringLiteral("TFormHijyuhosei"), [&](QWidget *w) {
            typeDensity(static_cast<TFormHijyuhosei *>(w));
            // The signal: the step windows' entries go into the record, which goes to the recovery file.
            for (TDesignStepForm *step : host.owner.findChildren<TDesignStepForm *>())
                step->KeepEntriesAtEnd();
            TMixRecovery ending;
            ending.write(mix.PData, &mix.Stamps);
            return int(mrCancel);
        });
        r.answerAllWith(mrNo);
        TDesignSteps(host, mix).Start(TDesignEntry::GoseiRyudo);
        mix.PData = TIPData{};
        mix.Stamps.clear();
        TMixRecovery next;
        ScriptedResponder restoring;
        restoring.answer(mrYes);
        next.offer(TIPData{}, [&mix](const TIPData &data, const TDesignStamps &stamps) {
            mix.PData = data;
            mix.Stamps = stamps;
        });
        next.discard();
        EXPECT_EQ(mix.PData.IHijyuHosei.IGrid1[2][THijyuHosei::DensityRow].str(), QStringLiteral("2.760"));
        shownAgain("after the recovery");
    }
}

// One ②密度 typed (B 2.705 over its material's 2.700, the correction on), then A's registered density changed (2.650
// → 2.660): walked again, the density correction asks about the one value typed, naming the value the materials give
// in its place, never about A's old density or the figures computed from them; いいえ keeps the typed density with A's
// new one, はい takes the materials' for both, and the note names only what was typed.
TEST_F(DesignRecompute, TheQuestionAboutTheCorrectionNamesOnlyWhatWasTyped)
{
    TPrintHaigoritu &mix = PrintHaigoritu();
    mix.PData = TIPData{};
    mix.Stamps.clear();
    FillInputs(mix.PData);
    Entries e;
    e.correct = true;
    e.densityB = QStringLiteral("2.705");
    RunSteps(host, TDesignEntry::DataInput, e);
    ASSERT_EQ(mix.PData.IHijyuHosei.IGrid1[2][THijyuHosei::DensityRow].str(), QStringLiteral("2.705"));
    mix.PData.SinkotuData[4].Sikenti[0] = QStringLiteral("2.660");
    const TIPData before = mix.PData;
    const TDesignStamps stampsBefore = mix.Stamps;

    for (const int answer : {int(mrNo), int(mrYes)}) {
        SCOPED_TRACE(answer == mrYes ? "はい" : "いいえ");
        mix.PData = before;
        mix.Stamps = stampsBefore;
        ScriptedResponder r;
        r.answerWhere(QStringLiteral("置き換えますか"), answer);
        r.answerAllWith(mrNo);
        QString a, b, note;
        r.window(QStringLiteral("TFormKotuHaigo"), [](QWidget *w) {
            static_cast<TDesignStepForm *>(w)->NextButton->click();
            return int(mrNone);
        });
        r.window(QStringLiteral("TFormHijyuhosei"), [&](QWidget *w) {
            auto *f = static_cast<TFormHijyuhosei *>(w);
            a = f->Ad1->cells(1, THijyuHosei::DensityRow);
            b = f->Ad1->cells(2, THijyuHosei::DensityRow);
            note = f->KeptNote->text();
            return int(mrCancel);
        });
        TDesignSteps(host, mix).Start(TDesignEntry::GoseiRyudo);
        const QStringList asked = r.texts().filter(QStringLiteral("置き換えますか"));
        ASSERT_EQ(asked.size(), 1) << r.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(asked[0].contains(QStringLiteral("②密度 B 2.705"))) << asked[0].toStdString();
        EXPECT_TRUE(asked[0].contains(QStringLiteral("②密度 B 2.700"))) << asked[0].toStdString();
        for (const char *never : {"2.650", "補正後"})
            EXPECT_FALSE(asked[0].contains(QString::fromUtf8(never))) << asked[0].toStdString();
        EXPECT_EQ(a, QStringLiteral("2.660"));
        EXPECT_EQ(b, answer == mrYes ? QStringLiteral("2.700") : QStringLiteral("2.705"));
        EXPECT_TRUE(note.contains(QStringLiteral("2.705"))) << note.toStdString();
        EXPECT_FALSE(note.contains(QStringLiteral("2.650"))) << note.toStdString();
    }
}

// The summary grids as the main window marks them: after a register change the figures of the steps out of date are
// in the out-of-date colour; a walk that brings every step up to date takes the colour off as it goes, the save
// included, without the mix being opened again.
class MarkingHost : public StepsRunHost {
public:
    using StepsRunHost::StepsRunHost;
    void MarkOutOfDate() override
    {
        SummarySheetCopy::MarkOutOfDate(SummarySheetCopy::OutOfDateSteps(PrintHaigoritu()), grids);
    }
    // The cells of the design grids shown in a colour.
    QStringList coloured() const
    {
        QStringList cells;
        for (int n = 10; n <= 15; ++n) {
            const platform::Grid *g = grids.Ad(n);
            for (int c = 1; c < g->colCount(); ++c)
                for (int r = 1; r < g->rowCount(); ++r)
                    if (g->fontColors(c, r).isValid() && g->fontColors(c, r) != QColor(Qt::black))
                        cells << QStringLiteral("Ad%1(%2,%3)").arg(n).arg(c).arg(r);
        }
        return cells;
    }
};

TEST_F(DesignRecompute, AWalkTakesTheOutOfDateColourOffTheSummaryGrids)
{
    TPrintHaigoritu &mix = PrintHaigoritu();
    const Design &walked = Walked(nullptr);
    mix.PData = *walked.record;
    mix.Stamps = walked.stamps;
    MarkingHost marking(kMix);
    mix.PData.SinkotuData[5].Sikenti[0] = QStringLiteral("2.750");
    marking.MarkOutOfDate();
    ASSERT_FALSE(marking.coloured().isEmpty());
    RunSteps(marking, TDesignEntry::GoseiRyudo, Entries{});
    EXPECT_TRUE(TDesignFreshness(mix).outOfDate().empty());
    EXPECT_TRUE(marking.coloured().isEmpty()) << marking.coloured().join(QLatin1Char(' ')).toStdString();
}

} // namespace recomputetest



