// The design steps: the paths through the step windows, the copies into the summary-sheet grids after each step,
// the start checks and the save question at the end of a run.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLineEdit>
#include <QWidget>
#include <memory>

#include "app/AtsuretsuPresets.h"
#include "app/DesignSteps.h"
#include "app/MixRecordChecks.h"
#include "app/SummarySheetCopy.h"
#include "app/TDesignStepWindows.h"
#include "app/TSummaryGrids.h"
#include "calc/marshall/TFormMrs.h"
#include "calc/mix/THijyuHosei.h"
#include "core/SettingsStore.h"
#include "platform/Grid.h"
#include "record/TPrintHaigoritu.h"
#include "support/PackedField.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"
#include "support/TestScreen.h"

using platform::mrCancel;
using platform::mrNo;
using platform::mrOk;
using platform::mrRetry;
using platform::mrYes;

namespace {

const QString kMix = QStringLiteral("密粒度試験");
// Holds the text of kMix spelled out, so the two constants must change together. It is the first
// line of the question; the lines after it depend on the run and are compared in full in
// TheSaveQuestionNamesTheStepsTheRunStored.
const QString kSaveQuestion = QStringLiteral("混合物「密粒度試験」を保存しますか？");

// The first line of each text: the question itself, without what it goes on to name.
QStringList firstLines(const QStringList &texts)
{
    // section from field 0 to field 0 keeps what stands before the first line break, and the whole
    // text when there is no break, so a one-line message passes through unchanged.
    QStringList lines;
    for (const QString &t : texts)
        lines << t.section(QLatin1Char('\n'), 0, 0);
    return lines;
}

// The main window as the steps see it: real summary-sheet grids, and a log of the calls back.
class FakeHost : public TDesignStepsHost {
public:
    // Keeps a reference to the caller's record and builds the grids on owner. The record must
    // therefore outlive the host, which is why TearDown lets the host go first.
    explicit FakeHost(TPrintHaigoritu &mix) : grids(&owner), mix_(mix) {}

    // Declared before grids because members are built in the order of declaration and grids
    // receives a pointer to this widget; on destruction the grids go first.
    QWidget owner;
    TSummaryGrids grids;
    // Stands for the text of the mix name box. It starts as kMix and stays as a test left it, so a
    // test that changes it must set it back before it reuses the host.
    QString mixName = kMix;
    // Texts of the four indirect-tensile boxes, empty unless a test fills them.
    std::array<QString, 4> atsu;
    // One entry per logged call, in the order of the calls, so tests can check both that a call
    // came and what it came after. SaveGozaiHantei also logs its argument after a space.
    QStringList calls;

    QWidget *stepOwner() override { return &owner; }
    platform::Grid *Ad(int n) const override { return grids.Ad(n); }
    QString mixNameBoxText() const override { return mixName; }
    std::array<QString, 4> atsuBoxTexts() const override { return atsu; }
    void CopyGozaiToDB() override
    {
        // Besides logging, this puts the box text into the record's name. A run that starts with
        // another box text thus changes the name the save question and the mix file go by, which
        // SaveQuestionWritesOrReloadsTheMix relies on.
        calls << QStringLiteral("CopyGozaiToDB");
        mix_.PData.KongoubutuName = mixName;
    }
    void CopyGozaiToForm() override { calls << QStringLiteral("CopyGozaiToForm"); }
    void SetTitle() override { calls << QStringLiteral("SetTitle"); }
    void SetHaigoHyoTitle() override
    {
        calls << QStringLiteral("SetHaigoHyoTitle");
        // Does the real work instead of only logging: the headings come from the materials named
        // in the record at this moment. The result copies look up columns by these headings, so
        // materials named later have no column until this runs again.
        grids.SetHaigoHyoTitle(SummarySheetCopy::UsedMaterialsOf(mix_.PData), RCheck(mix_.PData));
    }
    void MarshallCheck() override { calls << QStringLiteral("MarshallCheck"); }
    void SaveGozaiHantei(const QString &name) override { calls << QStringLiteral("SaveGozaiHantei ") + name; }

private:
    TPrintHaigoritu &mix_;
};

// Gives each test a data folder, a record and a host of its own. The host and the steps under test
// work on the same record, so what a scripted window writes through d() is what the steps copy to
// the grids.
class DesignSteps : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = testenv::makeFolder(QStringLiteral("data"));
        // Both path settings name the same folder; the save test looks there for the file of the
        // mix.
        WriteSettingString(QStringLiteral("qx09passdata"), folder);
        WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
        mix = std::make_unique<TPrintHaigoritu>();
        // The host takes a reference to the record, so the record has to exist by now.
        host = std::make_unique<FakeHost>(*mix);
        d().Plant.PlantName = QStringLiteral("第一プラント");
    }
    void TearDown() override
    {
        // The reverse of SetUp: the host still refers to the record and must go before it.
        host.reset();
        mix.reset();
        // LabMixAtTheSetContentCarriesTheMatchingMarshallSeries fills the program's own record
        // behind PrintHaigoritu() rather than mix, so that one is let go here as well.
        FreePrintHaigoritu();
    }

    // A reference into the record, not a copy: assigning to d() replaces the data that the host
    // and the steps see.
    TIPData &d() { return mix->PData; }
    platform::Grid *ad(int n) { return host->Ad(n); }

    // A fresh record of a mix with the plant, and, as asked, recycled aggregate, a recycling agent, n lab
    // Marshall series and an F/A ratio.
    void setMix(bool recycled, bool agent, int series, bool fbyA = false)
    {
        // A new design: nothing of the one before, its steps' stamps included.
        d() = TIPData{};
        // The stamps lie beside PData, so the reset above does not reach them. Tests that run
        // several cases on one record would otherwise carry the stamps of one case into the next.
        mix->Stamps.clear();
        // The reset also wiped the plant name given in SetUp. Without it the start check would
        // stop a run with a warning before its first window opens.
        d().Plant.PlantName = QStringLiteral("第一プラント");
        d().AsKikaku.AsfaltName = QStringLiteral("ストアス60-80");
        d().SinkotuKikaku[0].SinkotuName = QStringLiteral("6号砕石");
        if (recycled)
            d().SaikotuKikaku[0].SaikotuName = QStringLiteral("再生骨材13-0");
        if (agent)
            d().SaiseiTenkaKikaku.TenkaName = QStringLiteral("再生用添加剤A");
        // The asphalt contents of the new-asphalt-amount step, which the Marshall test takes over.
        for (int i = 0; i < series; ++i) {
            // Gives 4.5, 5.0, 5.5, 6.0 and 6.5 for five series, and just 4.5 and 5.0 for two. The
            // Marshall series and the new-asphalt step get the same texts at the same index, so
            // taking the one over into the other changes nothing.
            d().IMrs.IMrsData[i].IAsRyo = QString::number(4.5 + 0.5 * i, 'f', 1);
            d().ISinAsRyo.ISaiAsUti[i] = QString::number(4.5 + 0.5 * i, 'f', 1);
        }
        if (fbyA)
            d().IRironMax.IFbyA = QStringLiteral("1.2");
    }

    QString folder;
    std::unique_ptr<TPrintHaigoritu> mix;
    std::unique_ptr<FakeHost> host;
};

// One scripted reply: the class name of the window expected next, and the modal result it closes
// with. OK goes forward, Retry goes back, Cancel ends the run.
struct Answer {
    const char *window;
    int result;
};

// Scripts the step windows to answer in turn, then No to the save question.
void script(ScriptedResponder &r, const std::vector<Answer> &answers)
{
    for (const Answer &a : answers) {
        // Copied out so that the stored lambda owns its number. The vector may be a temporary that
        // is gone long before the window opens.
        const int result = a.result;
        r.window(QString::fromLatin1(a.window), [result](QWidget *) { return result; });
    }
    // Queued last because the save question comes after the last window. A script therefore has to
    // finish with an answer that ends the run.
    r.answer(mrNo);
}

// Class names kept short so that the answer tables read as paths. They stand in the order in which
// a full 17-step run first opens them: 15 names for 17 steps, as TFormMrs opens three times, for
// the main test, the lab mix and the plant mix.
const char *const M = "TFormMokuhyoryudo";
const char *const K = "TFormKotuHaigo";
const char *const H = "TFormHijyuhosei";
const char *const ST = "TFormSaiTenkaryo";
const char *const SA = "TFormSinAsRyo";
const char *const SY = "TFormSaiyohijyu";
const char *const RM = "TfNewRironMax2";
const char *const MRS = "TFormMrs";
const char *const Z = "TFormMrsZuhyo";
const char *const SET = "TfSetAsKotuHaigoUnit";
const char *const SI = "TFormSitunai";
const char *const GS = "TFormGenbaHaigoSiken";
const char *const GH = "TFormGenbaHaigoHyo2";
const char *const CH = "TFormSikenneriChusyutu";
const char *const SG = "TFormSaisyuGenbaHaigoHyo2";

} // namespace

// Runs each row as a complete run: setMix builds the record, script queues the expected windows,
// and the driver is started at the given step. A path that differs from the script shows up as an
// unexpected window or a leftover answer.
TEST_F(DesignSteps, PathsFollowTheMixAndTheAnswers)
{
    struct Case {
        const char *name;
        bool recycled, agent;
        int series;
        bool fbyA, faSetting, fa;
        // Step number to start at. Skipped steps keep their number: the Marshall test is entry 8
        // even for a plain mix, where it is only the seventh window to open because the additive
        // step is passed over.
        int entry;
        std::vector<Answer> answers;
        // Expected number of MarshallCheck calls: one for each closing of the lab or plant
        // Marshall window, whatever the answer, and none for the first Marshall test at step 8. A
        // plain run to the end gives 2.
        int marshallChecks;
    };
    // The rows pin how Retry picks its target: the nearest earlier step that applies to this mix,
    // and the end of the run when given on the entry step. One row differs: in the 17-step run
    // with two series the charts are skipped going forward (MRS, SET, SI), yet Retry on the lab
    // mix lands on them. Five series show the charts, two do not.
    const Case cases[] = {
        {"retry on the target gradation ends", false, false, 5, false, false, false, 1, {{M, mrRetry}}, 0},
        {"retry on the entry step ends", false, false, 5, false, false, false, 2, {{K, mrRetry}}, 0},
        {"closing a window ends", false, false, 5, false, false, false, 1, {{M, mrOk}, {K, mrCancel}}, 0},
        {"retry on the Marshall entry ends", false, false, 5, false, false, false, 8, {{MRS, mrRetry}}, 0},
        {"a plain mix skips the recycled steps",
         false, false, 5, false, false, false, 1,
         {{M, mrOk}, {K, mrOk}, {H, mrOk}, {SA, mrOk}, {SY, mrOk}, {RM, mrOk}, {MRS, mrOk}, {Z, mrOk}, {SI, mrOk},
          {MRS, mrOk}, {GS, mrOk}, {GH, mrOk}, {MRS, mrOk}, {SG, mrOk}},
         2},
        {"a recycled mix with an agent shows the additive and the extraction",
         true, true, 5, false, false, false, 1,
         {{M, mrOk}, {K, mrOk}, {H, mrOk}, {ST, mrOk}, {SA, mrOk}, {SY, mrOk}, {RM, mrOk}, {MRS, mrOk}, {Z, mrOk},
          {SI, mrOk}, {MRS, mrOk}, {GS, mrOk}, {GH, mrOk}, {CH, mrOk}, {MRS, mrOk}, {SG, mrOk}},
         2},
        {"the 17-step run shows the set-AS blend with an F/A ratio",
         true, true, 5, true, true, true, 1,
         {{M, mrOk}, {K, mrOk}, {H, mrOk}, {ST, mrOk}, {SA, mrOk}, {SY, mrOk}, {RM, mrOk}, {MRS, mrOk}, {Z, mrOk},
          {SET, mrOk}, {SI, mrOk}, {MRS, mrOk}, {GS, mrOk}, {GH, mrOk}, {CH, mrOk}, {MRS, mrOk}, {SG, mrOk}},
         2},
        {"back from the new asphalt lands on the density correction",
         false, false, 5, false, false, false, 2,
         {{K, mrOk}, {H, mrOk}, {SA, mrRetry}, {H, mrOk}, {SA, mrCancel}}, 0},
        {"back from the new asphalt lands on the additive with an agent",
         true, true, 5, false, false, false, 2,
         {{K, mrOk}, {H, mrOk}, {ST, mrOk}, {SA, mrRetry}, {ST, mrRetry}, {H, mrCancel}}, 0},
        {"a design coefficient counts as an agent", true, false, 5, false, false, false, 2,
         {{K, mrOk}, {H, mrOk}, {ST, mrCancel}}, 0},
        {"recycled without an agent skips the additive both ways",
         true, false, 5, false, false, false, 2,
         {{K, mrOk}, {H, mrOk}, {SA, mrRetry}, {H, mrCancel}}, 0},
        {"back from the plant Marshall lands on the site mix table without recycled aggregate",
         false, false, 5, false, false, false, 12,
         {{GS, mrOk}, {GH, mrOk}, {MRS, mrRetry}, {GH, mrOk}, {MRS, mrCancel}}, 2},
        {"back from the plant Marshall lands on the extraction with recycled aggregate",
         true, false, 5, false, false, false, 12,
         {{GS, mrOk}, {GH, mrOk}, {CH, mrOk}, {MRS, mrRetry}, {CH, mrCancel}}, 1},
        {"few series skip the charts; back from the lab mix to the Marshall test",
         false, false, 2, false, false, false, 8,
         {{MRS, mrOk}, {SI, mrRetry}, {MRS, mrOk}, {SI, mrCancel}}, 0},
        {"the 17-step run with few series: the set-AS blend, and back to the charts",
         false, false, 2, false, false, true, 8,
         {{MRS, mrOk}, {SET, mrOk}, {SI, mrRetry}, {Z, mrCancel}}, 0},
        {"the 17-step run with an F/A ratio goes back through the set-AS blend",
         false, false, 5, true, true, true, 8,
         {{MRS, mrOk}, {Z, mrOk}, {SET, mrOk}, {SI, mrRetry}, {SET, mrRetry}, {Z, mrCancel}}, 0},
        {"the 17-step run skips the set-AS blend when the setting is off",
         false, false, 5, true, false, true, 8,
         {{MRS, mrOk}, {Z, mrOk}, {SI, mrRetry}, {Z, mrCancel}}, 0},
        {"the Marshall check follows the set-AS Marshall test whatever its answer",
         false, false, 5, false, false, false, 8,
         {{MRS, mrOk}, {Z, mrOk}, {SI, mrOk}, {MRS, mrCancel}}, 1},
    };
    for (const Case &c : cases) {
        // Adds the case name to a failure message, since the rows share the same checks.
        SCOPED_TRACE(c.name);
        setMix(c.recycled, c.agent, c.series, c.fbyA);
        // This row is recognised by the word "coefficient" in its name; renaming it would drop the
        // coefficient and with it the additive step the row expects. The value has to be set after
        // setMix, which empties the record.
        if (QString::fromLatin1(c.name).contains(QStringLiteral("coefficient")))
            d().AtsuKeisu = QStringLiteral("0.95");
        // Written for both values, as the setting outlasts a case and a True from an earlier row
        // would otherwise still hold.
        WriteSettingString(QStringLiteral("HaigouFASaiKeisan"), c.faSetting ? QStringLiteral("True") : QStringLiteral("False"));
        // The host serves all the rows, so the log has to be emptied for the count of this run
        // alone.
        host->calls.clear();
        ScriptedResponder r;
        script(r, c.answers);
        TDesignStepWindows windows(&host->owner, true);
        TDesignSteps steps(*host, *mix);
        if (c.fa)
            steps.RunDesignStepsFA(windows, c.entry);
        else
            steps.RunDesignSteps(windows, c.entry);
        // Fails when the run ended before using up its script, for instance when a step expected
        // by the row was skipped.
        EXPECT_TRUE(r.allAnswered());
        // Comparing the whole list also proves that the question came exactly once and that no
        // other message was shown on the way.
        EXPECT_EQ(firstLines(r.texts()), QStringList{kSaveQuestion});
        EXPECT_EQ(host->calls.count(QStringLiteral("MarshallCheck")), c.marshallChecks);
    }
}

// The save question says what "はい" would save: the steps whose results the run stored with "次へ＞", in the order
// of the run, each once; none when the first window was closed.
TEST_F(DesignSteps, TheSaveQuestionNamesTheStepsTheRunStored)
{
    struct Case {
        const char *name;
        int entry;
        std::vector<Answer> answers;
        // The middle of the message only; the question before it and the line for "いいえ" after it
        // are the same in each row and are added in the check.
        const char *stored;
    };
    // In the second row the blend is confirmed twice but named once, and the density correction is
    // missing because it was left with Retry and then Cancel, which store nothing.
    const Case cases[] = {
        {"closed at once", 1, {{M, mrCancel}}, "このデータ入力で確定した画面はありません。\nはい：配合データを保存します。"},
        {"two steps and back", 1, {{M, mrOk}, {K, mrOk}, {H, mrRetry}, {K, mrOk}, {H, mrCancel}},
         "このデータ入力で確定した画面: 「目標粒度の設定」、「骨材配合率の設定」\n"
         "はい：これらの結果を含めて配合データを保存します。"},
        {"from the Marshall test", 8, {{MRS, mrOk}, {Z, mrCancel}},
         "このデータ入力で確定した画面: 「マーシャル安定度試験」\nはい：これらの結果を含めて配合データを保存します。"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setMix(false, false, 5);
        ScriptedResponder r;
        script(r, c.answers);
        TDesignStepWindows windows(&host->owner, true);
        TDesignSteps(*host, *mix).RunDesignSteps(windows, c.entry);
        EXPECT_TRUE(r.allAnswered());
        EXPECT_EQ(r.texts(), QStringList{kSaveQuestion + QLatin1Char('\n') + QString::fromUtf8(c.stored) +
                                         QStringLiteral("\nいいえ：このデータ入力の結果を捨て、保存されている配合データに戻します。")});
    }
}

// Each case spoils one thing in a record that is otherwise fit to run, and expects a single
// warning in place of the windows.
TEST_F(DesignSteps, StartChecksRefuseBeforeAnyWindow)
{
    struct Case {
        const char *name;
        const char *message;
    };
    const Case cases[] = {
        {"no plant", "プラント情報を登録して下さい"},
        {"no mix name", "混合物名を入力して下さい"},
        {"eleven materials", "組付する材料は10個迄です"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setMix(true, true, 3);
        // Put back because the "no mix name" case clears it and the host is shared by the cases.
        host->mixName = kMix;
        const QString name = QString::fromLatin1(c.name);
        if (name == QStringLiteral("no plant"))
            d().Plant.PlantName.clear();
        if (name == QStringLiteral("no mix name"))
            host->mixName.clear();
        if (name == QStringLiteral("eleven materials"))
        {
            // Makes exactly one material too many: seven new aggregates (the first replaces the
            // one from setMix) and one filler, with the asphalt, the recycled aggregate and the
            // agent from setMix, come to 7 + 1 + 3 = 11.
            for (int i = 0; i < 7; ++i)
                d().SinkotuKikaku[i].SinkotuName = QStringLiteral("骨材%1").arg(i);
            d().IsikoKikaku[0].ISikoName = QStringLiteral("石粉A");
        }
        host->calls.clear();
        ScriptedResponder r;
        // Closes the warning. No window and no save question is scripted, because a refused run
        // reaches neither.
        r.answer(mrOk);
        TDesignStepWindows windows(&host->owner, true);
        TDesignSteps(*host, *mix).RunDesignSteps(windows, 1);
        // ASSERT rather than EXPECT, since the checks below read the first entry and an empty list
        // has none.
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown().at(0).kind, platform::Shown::Warning);
        EXPECT_EQ(r.shown().at(0).text, QString::fromUtf8(c.message));
        // Not even CopyGozaiToDB may have run: the checks come before anything is copied into the
        // record.
        EXPECT_TRUE(host->calls.isEmpty());
    }
}

TEST_F(DesignSteps, EntryButtonsPrepareTheRun)
{
    // "データ入力" stores the non-empty indirect-tensile boxes and picks the driver by the F/A setting.
    setMix(false, false, 5, true);
    // The fourth indirect-tensile value, stored beforehand. Its box is left empty below, so this
    // text has to survive the start while the other three values are replaced.
    WriteSettingString(QStringLiteral("AtsuretsuShimeOndo"), QStringLiteral("140_150"));
    host->atsu = {QStringLiteral("0.95"), QStringLiteral("0.80_1.10"), QStringLiteral("152_158"), QString()};
    WriteSettingString(QStringLiteral("HaigouFASaiKeisan"), QStringLiteral("True"));
    {
        ScriptedResponder r;
        // The checks sit inside the callback because the windows of a run started by Start exist
        // only while it lasts; afterwards current() is null.
        r.window(QString::fromLatin1(M), [this](QWidget *w) {
            // The run's windows are the program's instances while it lasts: 18 of them, owned by the main window.
            EXPECT_EQ(TDesignStepWindows::current()->count(), 18);
            EXPECT_EQ(w->parentWidget(), &host->owner);
            return mrCancel;
        });
        r.answer(mrNo);
        // Unlike RunDesignSteps, Start gets no windows from the caller: it makes its own set. A
        // count of 18 shows that the F/A setting chose the larger one.
        TDesignSteps(*host, *mix).Start(TDesignEntry::DataInput);
        EXPECT_TRUE(r.allAnswered());
    }
    EXPECT_EQ(TDesignStepWindows::current(), nullptr);
    // Only the first two calls are compared; the calls at the end of the run follow them in the
    // same log. The name goes into the record before the headings are made from it.
    EXPECT_EQ(host->calls.mid(0, 2), (QStringList{QStringLiteral("CopyGozaiToDB"), QStringLiteral("SetHaigoHyoTitle")}));
    EXPECT_EQ(AtsuretsuLastValues(), (TAtsuretsuValues{QStringLiteral("0.95"), QStringLiteral("0.80_1.10"),
                                                       QStringLiteral("152_158"), QStringLiteral("140_150")}));

    // "マーシャル試験性状値" enters at the Marshall test with 17 windows and the adopted blend from the record,
    // up to the row "合計" of the density correction.
    const char *const names[] = {"6号砕石", "5号砕石", "粗目砂", "石粉"};
    // Four materials in the blend step's table, two of which ("粗目砂" and "石粉") are absent from the
    // expected result: the adopted blend is taken from the density correction, not from here.
    for (int i = 0; i < 4; ++i)
        d().IKotuhaigo.IGrid1[i][0] = QString::fromUtf8(names[i]);
    d().IHijyuHosei.IHosei = 0;
    for (int i = 0; i < 4; ++i) {
        // Column 1 gets a constant 9 and column 4 the values 30, 29, 28 and 27 in rows 1 to 4.
        // With IHosei 0 the ratios come from column 4, so a 9 in the result would mean the wrong
        // column was read.
        d().IHijyuHosei.IGrid1[i + 1][1] = QStringLiteral("9");
        d().IHijyuHosei.IGrid1[i + 1][4] = QString::number(30 - i);
    }
    d().IHijyuHosei.IGrid1[1][0] = QStringLiteral("6号砕石");
    d().IHijyuHosei.IGrid1[2][0] = QStringLiteral("5号砕石");
    // Ends the table. Row 4 below it still holds the ratio 27, which must not reach the adopted
    // blend.
    d().IHijyuHosei.IGrid1[3][0] = QStringLiteral("合計");
    // A leftover far behind the new entries; it is gone afterwards only if the whole table is
    // cleared before it is filled.
    HijyuHosei().SaiyoHaigoritu[0][8] = QStringLiteral("前の骨材");
    {
        ScriptedResponder r;
        // The F/A setting is still True from the run above, so 17 windows instead of 18 show that
        // this entry does not go by it.
        r.window(QString::fromLatin1(MRS), [](QWidget *) {
            EXPECT_EQ(TDesignStepWindows::current()->count(), 17);
            // The Marshall test is the first step of this run, so Retry has nothing to go back to
            // and ends it.
            return mrRetry;
        });
        r.answer(mrNo);
        TDesignSteps(*host, *mix).Start(TDesignEntry::MrsSeijo);
        EXPECT_TRUE(r.allAnswered());
    }
    // The table lies outside the record and the windows, so it can still be read when the run is
    // over.
    const THijyuHosei &h = HijyuHosei();
    EXPECT_EQ(h.SaiyoHaigoritu[0][0], QStringLiteral("6号砕石"));
    EXPECT_EQ(h.SaiyoHaigoritu[1][0], QStringLiteral("30"));
    EXPECT_EQ(h.SaiyoHaigoritu[0][1], QStringLiteral("5号砕石"));
    EXPECT_EQ(h.SaiyoHaigoritu[1][1], QStringLiteral("29"));
    // The stored density-correction table up to its "合計" column, with the corrected ratios (IHosei 0).
    EXPECT_EQ(h.SaiyoHaigoritu[0][2], QStringLiteral("合計"));
    EXPECT_EQ(h.SaiyoHaigoritu[1][2], QStringLiteral("28"));
    EXPECT_EQ(h.SaiyoHaigoritu[0][3], QString()); // nothing after it, and nothing stale
    EXPECT_EQ(h.SaiyoHaigoritu[0][8], QString());
}

TEST_F(DesignSteps, SaveQuestionWritesOrReloadsTheMix)
{
    // Yes: the mix file is written and the quality-control update follows.
    setMix(false, false, 5);
    // The value that goes into the file. The second run changes it to 75 in memory, and reading 50
    // again proves the reload.
    d().IMrs.ISimekatameKaisu = QStringLiteral("50");
    {
        ScriptedResponder r;
        r.window(QString::fromLatin1(M), [](QWidget *) { return mrCancel; });
        r.answer(mrYes);
        TDesignStepWindows windows(&host->owner, true);
        TDesignSteps(*host, *mix).RunDesignSteps(windows, 1);
    }
    // The file takes its name from the mix name in the record, which CopyGozaiToDB set from the
    // box.
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/") + kMix + QStringLiteral(".XGoz")));
    EXPECT_EQ(host->calls.last(), QStringLiteral("SaveGozaiHantei ") + kMix);

    // No: what the run changed is dropped by reading the file again, and the quality-control record is left alone.
    host->calls.clear();
    // Different from the name on file on purpose. The start of the run copies this text into the
    // record; had the window not restored kMix, the question would ask about another mix and the
    // reload would look for a file that was never written.
    host->mixName = QStringLiteral("公団") + kMix;
    {
        ScriptedResponder r;
        r.window(QString::fromLatin1(M), [this](QWidget *) {
            d().IMrs.ISimekatameKaisu = QStringLiteral("75");
            // The name the record holds is asked about, not the text of the box.
            d().KongoubutuName = kMix;
            return mrCancel;
        });
        r.answer(mrNo);
        TDesignStepWindows windows(&host->owner, true);
        TDesignSteps steps(*host, *mix);
        // The box text is copied at the start; the window then restores the stored name.
        steps.RunDesignSteps(windows, 1);
        EXPECT_EQ(firstLines(r.texts()), QStringList{kSaveQuestion});
    }
    EXPECT_EQ(d().IMrs.ISimekatameKaisu.str(), QStringLiteral("50"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("OMA_Saiyomitudo")), QStringLiteral("true"));
    // The complete log in order, not a count: a SaveGozaiHantei after the answer No would make
    // this fail.
    EXPECT_EQ(host->calls, (QStringList{QStringLiteral("CopyGozaiToDB"), QStringLiteral("SetTitle"),
                                        QStringLiteral("SetHaigoHyoTitle"), QStringLiteral("CopyGozaiToForm")}));

    // No for a mix without a file keeps the run's results in memory.
    host->mixName = QStringLiteral("新しい混合物");
    {
        ScriptedResponder r;
        r.window(QString::fromLatin1(M), [this](QWidget *) {
            d().IMrs.ISimekatameKaisu = QStringLiteral("75");
            return mrCancel;
        });
        r.answer(mrNo);
        TDesignStepWindows windows(&host->owner, true);
        TDesignSteps(*host, *mix).RunDesignSteps(windows, 1);
    }
    EXPECT_EQ(d().IMrs.ISimekatameKaisu.str(), QStringLiteral("75"));
}

// One long run in which the callbacks stand in for the user: each writes into the record what its
// window would leave there, and the checks after the run look for those values in the
// summary-sheet grids. Each step has inputs that must not show up, to catch a copy from the wrong
// place.
TEST_F(DesignSteps, DesignStepResultsReachTheGrids)
{
    // A desktop screen, on which the Marshall window has the height the driver gives it.
    testscreen::setSize(QSize(1600, 1000));
    // Restores the screen in its destructor, so also when the test is left early. Being declared
    // before the windows, it is destroyed after them.
    struct RestoreScreen {
        ~RestoreScreen() { testscreen::restore(); }
    } restoreScreen;
    setMix(true, true, 5);
    // The widths must be there before the run: column 0 holds titles, so 20 columns take 19
    // sieves. Ad15 has one more for the asphalt content ahead of its sieves, and Ad13 shows 18
    // sieves per bin.
    ad(11)->setColCount(20);
    ad(15)->setColCount(21);
    ad(13)->setColCount(19);
    ScriptedResponder r;
    r.window(QString::fromLatin1(K), [this](QWidget *) {
        // Distinct falling values make a shifted copy visible: index 0 gives 100 in column 1, and
        // index 18 gives 82 in column 19.
        for (int j = 0; j < 19; ++j)
            d().IKotuhaigo.IGrid2[0][j] = QString::number(100 - j);
        return mrOk;
    });
    r.window(QString::fromLatin1(H), [](QWidget *) {
        THijyuHosei &h = HijyuHosei();
        // The table is shared by the whole program and may hold entries of an earlier test, so it
        // is emptied before the two adopted materials go in: names in row 0, ratios in row 1.
        h.ClearSaiyoHaigoritu();
        h.SaiyoHaigoritu[0][0] = QStringLiteral("6号砕石");
        h.SaiyoHaigoritu[1][0] = QStringLiteral("42.5");
        h.SaiyoHaigoritu[0][1] = QStringLiteral("再生骨材13-0");
        h.SaiyoHaigoritu[1][1] = QStringLiteral("57.5");
        return mrOk;
    });
    r.window(QString::fromLatin1(ST), [](QWidget *) { return mrOk; });
    r.window(QString::fromLatin1(SA), [](QWidget *) { return mrOk; });
    r.window(QString::fromLatin1(SY), [](QWidget *) { return mrOk; });
    r.window(QString::fromLatin1(RM), [](QWidget *) { return mrOk; });
    // The first of three callbacks for the same window class. Count tells the uses apart: 0 for
    // the main test, 1 for the lab mix, 2 for the plant mix. Replies are used in the order they
    // were queued, so the three must stay in this sequence.
    r.window(QString::fromLatin1(MRS), [this](QWidget *w) {
        auto *mrs = qobject_cast<TFormMrs *>(w);
        EXPECT_EQ(mrs->Count, 0);
        EXPECT_EQ(mrs->height(), 800);
        // isHidden reports the widget's own hidden state, so the check does not depend on the
        // window being on screen. The third use of the window has the two boxes the other way
        // round.
        EXPECT_FALSE(mrs->Edit2->isHidden());
        EXPECT_TRUE(mrs->Edit6->isHidden());
        d().IMrs.ISimekatameKaisu = QStringLiteral("両面50回"); // the whole 9 bytes
        return mrOk;
    });
    r.window(QString::fromLatin1(Z), [this](QWidget *) {
        const char *const kijun[] = {"2.35_", "3_6", "70_85", "4.9_", "20_40", "_", "75_"};
        for (int i = 0; i < 7; ++i)
            d().IMrsZuhyo.IKijun[i] = QString::fromUtf8(kijun[i]);
        // Two chart rows with the same content as a number but not as text. The lab mix is set to
        // "5.3", so the 2.9 of this row is taken and the 9.9 of the "5.30" row is not.
        d().IMrsZuhyo.IMrsZuhyoData[2][0] = QStringLiteral("5.3");
        d().IMrsZuhyo.IMrsZuhyoData[2][16] = QStringLiteral("2.9");
        d().IMrsZuhyo.IMrsZuhyoData[3][0] = QStringLiteral("5.30");
        d().IMrsZuhyo.IMrsZuhyoData[3][16] = QStringLiteral("9.9");
        return mrOk;
    });
    r.window(QString::fromLatin1(SI), [this](QWidget *) {
        d().ISitunai.IAsRyo = QStringLiteral("5.3");
        return mrOk;
    });
    r.window(QString::fromLatin1(MRS), [this](QWidget *w) {
        auto *mrs = qobject_cast<TFormMrs *>(w);
        EXPECT_EQ(mrs->Count, 1);
        EXPECT_EQ(mrs->height(), 700);
        // The lab test opens with the cursor on the last row of the grid.
        EXPECT_EQ(mrs->Ad2->row(), mrs->Ad2->rowCount() - 1);
        TIMrsData &m = d().IMrs.IMrsData[9];
        m.IJituMituHeikin = QStringLiteral("2.371");
        // Must not be shown: column 10 of the lab row takes the 2.9 read from the chart, not this
        // measured 3.1.
        m.ISByF = QStringLiteral("3.1");
        d().IMrs.ISitunaiZanAntei = QStringLiteral("88.1");
        return mrOk;
    });
    r.window(QString::fromLatin1(GS), [this](QWidget *) {
        // Chosen for the rule that replaces leading hundreds with "-": three sieves at 100, a drop
        // to 97.5, and then a 100 again that has to stay a number.
        const char *const gosei[] = {"100", "100", "100", "97.5", "100", "60.2"};
        for (int i = 0; i < 6; ++i)
            d().IGenbaHaigo.IGosei[i] = QString::fromUtf8(gosei[i]);
        // Only bins 1 and 4 are in use. The gap shows that the grid and the record close up the
        // unused bins instead of keeping their positions.
        d().IGenbaHaigo.IBin[1].IBinName = QStringLiteral("2B");
        d().IGenbaHaigo.IBin[1].IRyudo[0] = QStringLiteral("100");
        d().IGenbaHaigo.IBin[4].IBinName = QStringLiteral("5B");
        d().IGenbaHaigo.IBin[4].IRyudo[17] = QStringLiteral("3.4");
        return mrOk;
    });
    r.window(QString::fromLatin1(GH), [](QWidget *) { return mrOk; });
    r.window(QString::fromLatin1(CH), [this](QWidget *) {
        TISikenNeriChusyutu &c = d().ISikenNeriChuSyutu;
        c.IAsRyo = QStringLiteral("5.28");
        c.IFuruiName[0] = QStringLiteral("19.0");
        c.IChukotuRyudo[0] = QStringLiteral("100");
        c.IChukotuRyudo[1] = QStringLiteral("99"); // no sieve name: not shown
        c.IFuruiName[2] = QStringLiteral("4.75");
        c.IChukotuRyudo[2] = QStringLiteral("61.0");
        return mrOk;
    });
    r.window(QString::fromLatin1(MRS), [this](QWidget *w) {
        auto *mrs = qobject_cast<TFormMrs *>(w);
        EXPECT_EQ(mrs->Count, 2);
        EXPECT_TRUE(mrs->Edit2->isHidden());
        EXPECT_FALSE(mrs->Edit6->isHidden());
        // Series 11 holds the plant test as series 9 holds the lab test. The values set here are
        // the ones the plant row shows, apart from the retained value, which has a field of its
        // own.
        d().IMrs.IMrsData[11].IAsRyo = QStringLiteral("5.3");
        d().IMrs.IMrsData[11].IFllowHeikin = QStringLiteral("31");
        d().IMrs.IPlantZanAntei = QStringLiteral("85.0");
        return mrOk;
    });
    r.window(QString::fromLatin1(SG), [](QWidget *) { return mrCancel; });
    r.answer(mrNo);
    // With "1" the lab mix step neither copies a matching Marshall series nor asks about it, so no
    // extra question disturbs the script.
    WriteSettingString(QStringLiteral("MrsDataUpdateSelect"), QStringLiteral("1"));
    TDesignStepWindows windows(&host->owner, true);
    TDesignSteps(*host, *mix).RunDesignSteps(windows, 2);
    EXPECT_TRUE(r.allAnswered());

    // Blend: combined gradation in row 2 of Ad11; adopted ratios in row 1 of Ad10, "-" where none is adopted.
    EXPECT_EQ(ad(11)->cells(1, 2), QStringLiteral("100"));
    // The last of the 19 values, 100 - 18, in the last column of the grid.
    EXPECT_EQ(ad(11)->cells(19, 2), QStringLiteral("82"));
    QStringList ratios;
    // Heading and ratio are joined so that a value in the wrong column shows at once. The first
    // four columns read "-" because the density correction adopted only the two aggregates.
    for (int c = 1; c < ad(10)->colCount(); ++c)
        ratios << ad(10)->cells(c, 0) + QStringLiteral("=") + ad(10)->cells(c, 1);
    EXPECT_EQ(ratios, (QStringList{QStringLiteral("再アス量=-"), QStringLiteral("新アス量=-"),
                                   QStringLiteral("旧アス量=-"), QStringLiteral("再生用添加剤A=-"),
                                   QStringLiteral("6号砕石=42.5"), QStringLiteral("再生骨材13-0=57.5")}));
    // The run copies the compaction text from the Marshall block to this separate field of the
    // record.
    EXPECT_EQ(d().isimekatamekaisu.str(), QStringLiteral("両面50回"));

    // Marshall: criteria, the lab row with the chart's value in column 10 (same text only), the plant row.
    QStringList spec, lab, plant;
    for (int c = 1; c <= 11; ++c) {
        spec << ad(12)->cells(c, 1);
        lab << ad(12)->cells(c, 2);
        plant << ad(12)->cells(c, 3);
    }
    // The first six criteria land in columns 2, 5, 7, 8, 9 and 10, with "-" in the columns that
    // have none; column 11 stays empty.
    EXPECT_EQ(spec, (QStringList{"-", "2.35_", "-", "-", "3_6", "-", "70_85", "4.9_", "20_40", "_", ""}));
    EXPECT_EQ(lab, (QStringList{"5.3", "2.371", "", "", "", "", "", "", "", "2.9", "88.1"}));
    EXPECT_EQ(plant, (QStringList{"5.3", "", "", "", "", "", "", "", "31", "", "85.0"}));
    // From the lab and the plant Marshall windows; the first Marshall test adds none.
    EXPECT_EQ(host->calls.count(QStringLiteral("MarshallCheck")), 2);

    // Site mix test: "-" while this and the next sieve pass 100; the hot bins in order of use.
    QStringList plantGrading;
    for (int c = 1; c <= 7; ++c)
        plantGrading << ad(11)->cells(c, 3);
    // Traced from 100, 100, 100, 97.5, 100, 60.2: the first two have a next sieve at 100 and
    // become "-", the third is followed by 97.5 and stays 100, and the fifth stays because 60.2
    // comes next.
    EXPECT_EQ(plantGrading, (QStringList{"-", "-", "100", "97.5", "100", "60.2", ""}));
    // The title row and the two bins in use.
    EXPECT_EQ(ad(13)->rowCount(), 3);
    EXPECT_EQ(ad(13)->cells(0, 1), QStringLiteral("2B"));
    EXPECT_EQ(ad(13)->cells(1, 1), QStringLiteral("100"));
    EXPECT_EQ(ad(13)->cells(0, 2), QStringLiteral("5B"));
    EXPECT_EQ(ad(13)->cells(18, 2), QStringLiteral("3.4"));
    // Bin 4 of the site test is the second one in use, so it moves to slot 1 in the record as
    // well, in step with its grid row.
    EXPECT_EQ(d().IHotBinRyudo.BinName[1].str(), QStringLiteral("5B"));
    EXPECT_EQ(d().IHotBinRyudo.Ryudo[1][17].str(), QStringLiteral("3.4"));

    // Extraction: the asphalt content and the sieves that have a name.
    EXPECT_EQ(ad(15)->cells(1, 1), QStringLiteral("5.28"));
    // Sieve i stands in column i + 2, after the content in column 1. Sieve 1 has a value but no
    // name, so column 3 stays empty and sieve 2 keeps column 4 instead of moving up.
    EXPECT_EQ(ad(15)->cells(2, 1), QStringLiteral("100"));
    EXPECT_EQ(ad(15)->cells(3, 1), QString());
    EXPECT_EQ(ad(15)->cells(4, 1), QStringLiteral("61.0"));
}

TEST_F(DesignSteps, StepsWithoutRecycledAggregateClearWhatDoesNotApply)
{
    // Recycled without an agent: the recycled-additive block is cleared at the density correction (its method
    // kept). Without recycled aggregate: no extraction test, its record and grid row emptied.
    setMix(true, false, 5);
    d().ISaitenkaryo.ITenkaryo[4] = QStringLiteral("6.0");
    d().ISaitenkaryo.ISekkei = QStringLiteral("40");
    // The one field of the block expected to survive; the content and design values set above must
    // be gone.
    d().ISaitenkaryo.IHouhou = 1;
    {
        ScriptedResponder r;
        // The additive window is not in the script, so the block has to be cleared without it ever
        // opening.
        script(r, {{K, mrOk}, {H, mrOk}, {SA, mrCancel}});
        TDesignStepWindows windows(&host->owner, true);
        TDesignSteps(*host, *mix).RunDesignSteps(windows, 2);
    }
    EXPECT_TRUE(d().ISaitenkaryo.ITenkaryo[4].isEmpty());
    EXPECT_TRUE(d().ISaitenkaryo.ISekkei.isEmpty());
    EXPECT_EQ(testenv::fieldValue(d().ISaitenkaryo.IHouhou), 1);

    setMix(false, false, 5);
    d().ISikenNeriChuSyutu.IAsRyo = QStringLiteral("5.1");
    // Index 18 lies at the far end of the sieves, which shows that the clearing does not stop at
    // the first entries.
    d().ISikenNeriChuSyutu.IFuruiName[18] = QStringLiteral("75μ");
    d().ISikenNeriChuSyutu.IChukotuRyudo[18] = QStringLiteral("5.0");
    // Narrower than the sieve list. The row is cleared over the columns the grid has, except the
    // title in column 0, which keeps its "x".
    ad(15)->setColCount(5);
    for (int c = 0; c < 5; ++c)
        ad(15)->setCells(c, 1, QStringLiteral("x"));
    {
        ScriptedResponder r;
        // From the site mix table straight to the Marshall test: without recycled aggregate the
        // extraction window is passed over.
        script(r, {{GS, mrOk}, {GH, mrOk}, {MRS, mrCancel}});
        TDesignStepWindows windows(&host->owner, true);
        TDesignSteps(*host, *mix).RunDesignSteps(windows, 12);
    }
    EXPECT_TRUE(d().ISikenNeriChuSyutu.IAsRyo.isEmpty());
    EXPECT_TRUE(d().ISikenNeriChuSyutu.IFuruiName[18].isEmpty());
    EXPECT_TRUE(d().ISikenNeriChuSyutu.IChukotuRyudo[18].isEmpty());
    EXPECT_EQ(ad(15)->cells(0, 1), QStringLiteral("x"));
    for (int c = 1; c < 5; ++c)
        EXPECT_EQ(ad(15)->cells(c, 1), QString());
}

TEST_F(DesignSteps, LabMixAtTheSetContentCarriesTheMatchingMarshallSeries)
{
    struct Case {
        const char *select;
        int answer; // to the question; 0 when none is expected
        bool copied;
    };
    // "0" copies without asking and "1" leaves the data alone without asking. Any other text here,
    // the empty one included, brings up the question, and its answer decides.
    const Case cases[] = {{"0", 0, true}, {"1", 0, false}, {"", mrYes, true}, {"2", mrNo, false}, {"x", mrYes, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.select);
        setMix(false, false, 5);
        // The Marshall window recomputes the program's one record, so the run works on it here.
        PrintHaigoritu().PData = d();
        // A reference, so the scripted window, the run and the checks below work on the same data.
        TIPData &rec = PrintHaigoritu().PData;
        rec.IMrs.IMrsData[1].IAsRyo = QStringLiteral("5.0"); // matches the set content 5 as a number
        rec.IMrs.IMrsData[1].IKyoSitaiData[2][7] = QStringLiteral("8.45");
        // Already in the lab series. Reading 7.00 after the run means nothing was copied, 8.45
        // means series 1 replaced it.
        rec.IMrs.IMrsData[9].IKyoSitaiData[2][7] = QStringLiteral("7.00");
        WriteSettingString(QStringLiteral("MrsDataUpdateSelect"), QString::fromLatin1(c.select));
        ScriptedResponder r;
        r.window(QString::fromLatin1(SI), [&rec](QWidget *) {
            rec.ISitunai.IAsRyo = QStringLiteral("5");
            return mrOk;
        });
        // The question comes between the lab mix and the Marshall window, so its answer must be
        // queued between the two.
        if (c.answer)
            r.answer(c.answer);
        r.window(QString::fromLatin1(MRS), [](QWidget *) { return mrCancel; });
        r.answer(mrNo);
        TDesignStepWindows windows(&host->owner, true);
        TDesignSteps steps(*host, PrintHaigoritu());
        // Entered at the lab mix itself, as a run reaches it.
        steps.RunDesignSteps(windows, 10);
        EXPECT_TRUE(r.allAnswered());
        if (c.answer) {
            // The first text of the run; the save question is the second.
            EXPECT_EQ(r.texts().first(),
                      QStringLiteral("設定アス量で既にマーシャル試験が行われております\n試験結果を標準試験に複写しますか"));
        }
        const QString stability = c.copied ? QStringLiteral("8.45") : QStringLiteral("7.00");
        EXPECT_EQ(rec.IMrs.IMrsData[9].IKyoSitaiData[2][7].str(), stability);
        // The Marshall window shows the block at the set content: specimen 2's stability in column 14, the
        // content in the merged first cell of each of the four blocks.
        const platform::Grid *grid = windows.FormMrs->Ad2;
        EXPECT_EQ(grid->cells(14, TFormMrs::SpecimenRow(9, 2)), stability);
        // Series 9 to 12 carry the content exactly as the lab mix gives it, "5". Even when series
        // 1 is copied, its own text "5.0" must not come along.
        for (int s = 9; s <= 12; ++s) {
            EXPECT_EQ(rec.IMrs.IMrsData[s].IAsRyo.str(), QStringLiteral("5"));
            EXPECT_EQ(grid->cells(1, TFormMrs::SpecimenRow(s, 0)), QStringLiteral("5"));
        }
    }
}

TEST_F(DesignSteps, LabMixFollowsTheColumnsOfTheMixTable)
{
    setMix(true, true, 0);
    d().KaisituKikaku[0].kaisituName = QStringLiteral("改質剤P");
    d().SinkotuKikaku[1].SinkotuName = QStringLiteral("粗目砂");
    d().IsikoKikaku[0].ISikoName = QStringLiteral("石粉A");
    // Builds the headings of Ad10 from the materials named above. It has to run before the copy,
    // which finds the column of each material by its heading.
    host->SetHaigoHyoTitle();
    TISitunai &s = d().ISitunai;
    s.IAsRyo = QStringLiteral("5.5");
    s.IAsfalt.Name = QStringLiteral("ストアス60-80");
    s.IAsfalt.Uti = QStringLiteral("3.9");
    s.ISaikotu[0].Name = QStringLiteral("再生骨材13-0");
    s.ISaikotu[0].Uti = QStringLiteral("30.0");
    s.ISaikotu[0].ChusyutuUti = QStringLiteral("1.55");
    // The two extracted shares add up to 1.554, while the column for old asphalt shows 1.55.
    s.ISaikotu[1].ChusyutuUti = QStringLiteral("0.004");
    s.IKaisitu[0].Name = QStringLiteral("改質剤P");
    s.IKaisitu[0].Uti = QStringLiteral("0.2");
    s.ISaiten.Name = QStringLiteral("再生用添加剤A");
    s.ISaiten.Uti = QStringLiteral("0.05");
    s.ISinkotu[0].Name = QStringLiteral("粗目砂"); // placed by its heading, not by its order
    s.ISinkotu[0].Uti = QStringLiteral("20.0");
    s.ISinkotu[1].Name = QStringLiteral("6号砕石");
    s.ISinkotu[1].Uti = QStringLiteral("40.0");
    s.IIsiko[0].Name = QStringLiteral("石粉A");
    s.IIsiko[0].Uti = QStringLiteral("4.3");
    TDesignSteps(*host, *mix).CopyLabMixToGrid();
    QStringList row;
    for (int c = 1; c < ad(10)->colCount(); ++c)
        row << ad(10)->cells(c, 0) + QStringLiteral("=") + ad(10)->cells(c, 2);
    // The columns follow the headings: the three asphalt amounts, the modifier, the additive, new
    // aggregates in the order of the record, recycled aggregate, filler. "6号砕石" comes first
    // although the lab mix lists it second.
    EXPECT_EQ(row, (QStringList{"再アス量=5.5", "新アス量=3.9", "旧アス量=1.55", "改質剤P=0.2", "再生用添加剤A=0.05",
                                "6号砕石=40.0", "粗目砂=20.0", "再生骨材13-0=30.0", "石粉A=4.3"}));
}

TEST_F(DesignSteps, SiteMixTableTakesTheWeighedItems)
{
    setMix(true, true, 0);
    d().SaikotuKikaku[1].SaikotuName = QStringLiteral("再生骨材20-13");
    // With this flag the two recycled aggregates share one column headed "再生骨材" instead of having
    // one each.
    d().IHotbinSaikotuTougou = true;
    d().Plant.BinName[0][0] = QStringLiteral("1B");
    // Slot 1 between the two bins is left without a name and gets no column, so "3B" follows "1B"
    // directly.
    d().Plant.BinName[0][2] = QStringLiteral("3B");
    d().IsikoKikaku[0].ISikoName = QStringLiteral("石粉A");
    TIGenbaHaigoHyo &site = d().IGenbaHaigoHyo[0];
    TIGenbaHaigoHyo &final = d().IGenbaHaigoHyo[1];
    const char *const names[] = {"ストアス60-80", "再生用添加剤A", "1B", "3B", "再生骨材", "石粉A"};
    for (int i = 0; i < 6; ++i) {
        site.IRow[i].IName = QString::fromUtf8(names[i]);
        final.IRow[i].IName = QString::fromUtf8(names[i]);
        // Each value combines a letter for its field with the number of its row, so a cell in the
        // check tells where it came from. They are set in the second table only; the first has
        // just the names.
        final.IRow[i].IHaigoA = QStringLiteral("a%1").arg(i);
        final.IRow[i].IHaigoB = QStringLiteral("b%1").arg(i);
        final.IRow[i].IKongoHaigo = QStringLiteral("z%1").arg(i);
        final.IRow[i].IKeijuryo = QStringLiteral("k%1").arg(i);
        final.IRow[i].IKijuryo = QStringLiteral("r%1").arg(i);
    }
    // Spaces around the name must not keep the recycled aggregate from being matched to its
    // column.
    site.IRow[4].IName = QStringLiteral(" 再生骨材 ");
    TDesignSteps(*host, *mix).CopySiteMixToGrid();

    platform::Grid *g = ad(14);
    // The title column and six materials. ASSERT, because the loops below read those columns.
    ASSERT_EQ(g->colCount(), 7);
    QStringList columns;
    for (int c = 1; c < 7; ++c) {
        QStringList cells;
        for (int r = 0; r <= 5; ++r)
            cells << g->cells(c, r);
        columns << cells.join(QLatin1Char(','));
    }
    // Rows 0 to 5 of each column: heading, A, B, z, k, r. Asphalt and agent leave the A row blank
    // although a0 and a1 are set, and both appear under general headings instead of their product
    // names.
    EXPECT_EQ(columns, (QStringList{"新アスファルト,,b0,z0,k0,r0", "再生用添加剤,,b1,z1,k1,r1", "1B,a2,b2,z2,k2,r2",
                                    "3B,a3,b3,z3,k3,r3", "再生骨材,a4,b4,z4,k4,r4", "石粉A,a5,b5,z5,k5,r5"}));
    EXPECT_EQ(g->width(), TSummaryGrids::FitWidth(g, 4));
    // Every column goes to the site mix test record as the grid shows it, each at its column less one, and nothing
    // past them: what a save reads back from the grid is what the step stored.
    const TGenbaHaigoSiken &test = d().IGenbaHaigoSiken;
    for (int c = 1; c < 7; ++c) {
        const int slot = c - 1;
        EXPECT_EQ((QStringList{test.BinName[slot].str(), test.KotuzaiA[slot].str(), test.KotuzaiB[slot].str(),
                               test.Zenhaigo[slot].str(), test.Keijuryo[slot].str(), test.Kijuryo[slot].str()})
                      .join(QLatin1Char(',')),
                  columns[slot]);
    }
    // The first slot after the six columns, expected empty.
    EXPECT_TRUE(test.BinName[6].isEmpty());

    // Nothing named: the title column only.
    d() = TIPData{};
    TDesignSteps(*host, *mix).CopySiteMixToGrid();
    EXPECT_EQ(g->colCount(), 1);
}
