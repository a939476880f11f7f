// The sieve-test data generator driving the sieve-test window, on a real quality-control database.
#include <functional>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <memory>

#include "HuruiTestSupport.h"
#include "core/windows/DropDownComboBox.h"
#include "labtests/SimCalendar.h"
#include "labtests/THinkanSimData.h"
#include "labtests/TfHuruiwakeSikenSim.h"
#include "support/HostileInput.h"
#include "labtests/TfNewHuruiwakesiken.h"
#include "labtests/TfTestPickLists.h"
#include "platform/Grid.h"
#include "platform/Random.h"

namespace {

using hurui_test::day;
using hurui_test::kSpec;

// Brings the sieve-test window to the point where the generator can be opened, opens it and enters
// three passing ranges and a mass range. Tests choose the dates and the mode themselves, then
// press Button1 and look at the window or the database.
class HuruiSimTest : public hurui_test::HuruiTest {
protected:
    void SetUp() override
    {
        HuruiTest::SetUp();
        w = std::make_unique<TfNewHuruiwakesiken>();
        w->show();
        ScriptedResponder r;
        // The answer for the project list is prepared before showPopup opens that list; it picks
        // the first project.
        r.window("TfKoujiItiran", [](QWidget *window) {
            static_cast<TfKoujiItiran *>(window)->SelectRow(0);
            return platform::mrOk;
        });
        w->ComboBox1->showPopup();
        w->ComboBox2->setEditText(QStringLiteral("6号砕石"));
        // The drop-down signal comes first so that the list holds the specification when findText
        // looks for it. setCurrentIndex does not emit activated, which Qt sends only for a user's
        // choice, so it is emitted by hand.
        emit w->ComboBox5->dropDown();
        w->ComboBox5->setCurrentIndex(w->ComboBox5->findText(kSpec));
        emit w->ComboBox5->activated(w->ComboBox5->currentIndex());
        w->ComboBox3->setEditText(QStringLiteral("2024/05/10"));
        ASSERT_TRUE(w->BitBtn7->isEnabled());
        w->BitBtn7->click();
        // Borrowed from the sieve-test window; not valid after w is reset.
        sim = w->SimWindow();
        ASSERT_TRUE(sim->isVisible());
        EXPECT_EQ(sim->windowTitle(), "シミュレーション設定");
        range("19.0", QStringLiteral("90_100"));
        range("4.75", QStringLiteral("30_40"));
        range("75μ", QStringLiteral("2_5"));
        sim->Edit3->setText(QStringLiteral("2000_2500"));
        // A fixed seed makes the generated values the same in every run, so a failure can be
        // repeated.
        platform::SetRandSeed(2024);
    }
    void TearDown() override
    {
        w.reset();
        HuruiTest::TearDown();
    }
    // Enters a range as low_high in the generator's grid. Row 0 is the heading, so the label at
    // index 7, 19.0, is in row 8. An unknown label would give index -1 and write into the heading.
    void range(const char *label, const QString &text)
    {
        const int row = int(TfHuruiwakeSikenSim::SieveLabels().indexOf(QString::fromUtf8(label))) + 1;
        sim->Ad1->setCells(1, row, text);
    }
    void mode(bool oneDate)
    {
        // A click toggles the box, so it is made only when the state differs. Unlike setChecked,
        // it also sends the clicked signal, as a user would.
        if (sim->CheckBox3->isChecked() != oneDate)
            sim->CheckBox3->click();
    }
    // The sieve-test grid's row of a sieve label.
    int row(const char *label) const
    {
        // Starts at 2 to pass over the grid's two heading rows. The result is -1 when the label
        // has no row, which callers must not use as a row number.
        for (int r = 2; r < w->Ad1->rowCount(); ++r)
            if (w->Ad1->cells(0, r).trimmed() == QString::fromUtf8(label))
                return r;
        return -1;
    }
    std::unique_ptr<TfNewHuruiwakesiken> w;
    TfHuruiwakeSikenSim *sim = nullptr;
};

// The passing ranges, the mass range and the numbers take ranges and whole numbers only, typed through the window
// system: "abc" and "1,05" are refused, naming the setting; a range typed with "-" is kept as the system writes it.
TEST_F(HuruiSimTest, SettingsRefuseWhatIsNoRangeOrNumber)
{
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    // Key events go to the active window, so typing has to wait until the generator is active.
    sim->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sim));
    hostile::checkCell(r, *sim->Ad1, 1, 12, QStringLiteral("2.36 粒度範囲"), QStringLiteral("20_30"), hostile::kSigned);
    hostile::checkBox(r, sim->Edit3, QStringLiteral("質量範囲"), QStringLiteral("2000_2500"), hostile::kSigned);
    hostile::checkBox(r, sim->ComboBox1, QStringLiteral("No."), QStringLiteral("1"), hostile::kWholeNonNegative);
    hostile::checkBox(r, sim->Edit1, QStringLiteral("データNo."), QStringLiteral("0"), hostile::kWholeNonNegative);
    // Full-width digits and a full-width minus are typed; leaving the box with Tab turns them into
    // the stored form 2000_2500.
    hostile::typeInto(sim->Edit3, QStringLiteral("２０００－２５００"));
    QTest::keyClick(sim->Edit3, Qt::Key_Tab);
    EXPECT_EQ(sim->Edit3->text(), QStringLiteral("2000_2500"));
}

TEST_F(HuruiSimTest, OneDateFillsTheWindowAndStoresNothing)
{
    mode(true);
    sim->ComboBox1->setText(QStringLiteral("3"));
    sim->Calendar->ToggleDay(day(2024, 6, 1));
    // An old note that must not remain: the generated test's record is expected to have no notes.
    w->Memo1->setPlainText(QStringLiteral("前の記事"));
    // Has no answers prepared; the run has to finish without asking or telling the user anything.
    ScriptedResponder none;
    sim->Button1->click();
    EXPECT_TRUE(none.texts().isEmpty());
    EXPECT_EQ(w->ComboBox3->currentText(), "2024/06/01");
    EXPECT_EQ(w->ComboBox6->currentText(), "3");
    // Columns 3 and 6 hold the passing percentages of No.1 and No.2.
    for (const char *label : {"19.0", "4.75", "75μ"})
        for (int col : {3, 6}) {
            ASSERT_GT(row(label), 0) << label;
            EXPECT_FALSE(w->Ad1->cells(col, row(label)).isEmpty()) << label << " " << col;
        }
    const double p = w->Ad1->cells(3, row("4.75")).toDouble();
    EXPECT_GE(p, 30);
    EXPECT_LE(p, 40);
    const double mass = w->Edit6->text().toDouble();
    EXPECT_GE(mass, 2000);
    EXPECT_LE(mass, 2500);
    EXPECT_TRUE(w->Record().HuData.bikou.isEmpty());
    // The generated test only fills the window; storing it is left to the user.
    EXPECT_EQ(rows(), 0);
    // The settings were stored under "データNo." 0 before the run.
    THinkanSimData s;
    // Settings row n is kept under 1000 + n, so row 0 is 1000. Its 21 entries are 19 for the sieve
    // grid, then the name at 19 and the mass range at 20.
    s.setSikenNum(1000);
    ASSERT_EQ(s.SimDataList.size(), 21);
    EXPECT_EQ(s.SimDataList.at(7), "90_100");
    EXPECT_EQ(s.SimDataList.at(20), "2000_2500");
}

TEST_F(HuruiSimTest, ARunWithNothingToGenerateChangesNothingAndSaysWhy)
{
    struct Case {
        const char *what;
        std::function<void()> prepare;
        QString message;
    };
    // The cases build on each other. The first empties all ranges; the second puts one back, so
    // that only the two unticked boxes can stop the run.
    const Case cases[] = {
        {"no range",
         [&] {
             for (const char *label : {"19.0", "4.75", "75μ"})
                 range(label, QString());
         },
         QStringLiteral("通過質量百分率の範囲が入力されていません。\n"
                        "範囲を入力してから実行してください。入力中のデータは変更していません。")},
        {"neither No.1 nor No.2",
         [&] {
             range("4.75", QStringLiteral("30_40"));
             sim->CheckBox1->setChecked(false);
             sim->CheckBox2->setChecked(false);
         },
         QStringLiteral("No.1、No.2 のどちらにもチェックがありません。\n作成する試験をチェックしてから実行してください。")},
    };
    // A date is chosen so that the run does not stop at the missing-date message before it reaches
    // these checks.
    sim->Calendar->ToggleDay(day(2024, 6, 1));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        for (const bool oneDate : {true, false}) {
            mode(oneDate);
            // Entries are renewed in each pass, so a change in one mode cannot hide in the next.
            w->Ad1->setCells(3, row("4.75"), QStringLiteral("35.5"));
            w->Memo1->setPlainText(QStringLiteral("入力中の記事"));
            ScriptedResponder r;
            r.answer(platform::mrOk);
            sim->Button1->click();
            EXPECT_EQ(r.texts(), QStringList{c.message});
            EXPECT_EQ(w->Ad1->cells(3, row("4.75")), "35.5");
            EXPECT_EQ(w->Memo1->toPlainText(), "入力中の記事");
            // Still the date from SetUp, not the calendar's 2024/06/01: the key fields are left
            // alone too.
            EXPECT_EQ(w->ComboBox3->currentText(), "2024/05/10");
            EXPECT_EQ(rows(), 0);
        }
    }
}

TEST_F(HuruiSimTest, AllDatesStoresEachNewTestWithOneNumberAndReportsAStoredDate)
{
    THurui other;
    // Takes the second of the three dates with the same number, so the run meets an existing test
    // between two new ones and has to go on after it.
    store(other, "K1", "6号砕石", day(2024, 6, 2), 2, "99");
    mode(false);
    sim->ComboBox1->setText(QStringLiteral("2"));
    for (int d : {1, 2, 3})
        sim->Calendar->ToggleDay(day(2024, 6, d));
    ScriptedResponder r;
    r.answer(platform::mrOk);
    sim->Button1->click();
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("2024/06/02のデータは保存できません。\nデータが存在します。")});
    // The one stored before plus the two new ones, all with number 2.
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(rows(QStringLiteral("where DNO = 2")), 3);
    QStringList marks;
    for (int d : {1, 3}) {
        // The record is emptied before each load, so values of the previous day cannot pass for
        // this day's.
        other.DBClear();
        other.HuData.CODE = QStringLiteral("K1");
        other.HuData.fZairyoName = QStringLiteral("6号砕石");
        other.HuData.fShikenbi = day(2024, 6, d);
        other.HuData.DNo = 2;
        other.GetData();
        EXPECT_TRUE(other.HuData.bikou.isEmpty());
        marks << other.HuData.SikenData[0][7].str();
    }
    EXPECT_NE(marks.at(0), marks.at(1)); // independent draws
    // Only the date changes; project, sample and number are still those of the loop. The old mark
    // 99 shows that the existing test was not overwritten.
    other.HuData.fShikenbi = day(2024, 6, 2);
    other.GetData();
    EXPECT_EQ(other.HuData.SikenData[0][7].str(), "99");
}

TEST_F(HuruiSimTest, TwoDatesInOneDateModeAreRefusedBeforeTheWindowIsTouched)
{
    mode(true);
    // A value typed by the user, which the refused run has to leave in place.
    w->Ad1->setCells(1, row("19.0"), QStringLiteral("123.4"));
    sim->Calendar->ToggleDay(day(2024, 6, 1));
    sim->Calendar->ToggleDay(day(2024, 6, 2));
    ScriptedResponder r;
    r.answer(platform::mrOk);
    sim->Button1->click();
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("カレンダーで選択した日付を一つだけにしてください。")});
    EXPECT_EQ(w->Ad1->cells(1, row("19.0")), "123.4");
}

TEST_F(HuruiSimTest, OnlyNo1FillsColumnThreeAndItsMass)
{
    mode(true);
    sim->CheckBox2->setChecked(false);
    sim->Calendar->ToggleDay(day(2024, 6, 1));
    // Emptied first, so that a mass found afterwards could only have come from the run.
    w->Edit7->clear();
    ScriptedResponder none;
    sim->Button1->click();
    EXPECT_FALSE(w->Ad1->cells(3, row("19.0")).isEmpty());
    EXPECT_TRUE(w->Ad1->cells(6, row("19.0")).isEmpty());
    EXPECT_FALSE(w->Edit6->text().isEmpty());
    EXPECT_TRUE(w->Edit7->text().isEmpty());
}

TEST_F(HuruiSimTest, MissingDatesOrSampleStopTheRun)
{
    mode(false);
    // The second case keeps the state of the first: a date is added and the sample removed, so
    // each message has one cause.
    const std::pair<bool, const char *> cases[] = {{false, "日付が選択されていません。"},
                                                   {true, "試料名を選択してください。"}};
    for (const auto &[withDate, message] : cases) {
        if (withDate) {
            sim->Calendar->ToggleDay(day(2024, 6, 1));
            w->ComboBox2->setEditText(QString());
        }
        ScriptedResponder r;
        r.answer(platform::mrOk);
        sim->Button1->click();
        EXPECT_EQ(r.texts(), QStringList{QString::fromUtf8(message)});
    }
    EXPECT_EQ(rows(), 0);
}

TEST_F(HuruiSimTest, TheSpinnerLoadsItsSettingsRow)
{
    THinkanSimData s;
    s.setSikenNum(1004);
    // The 19 sieve entries come first, then name and mass range are appended as entries 19 and 20.
    s.SimDataList = QStringList(19, QString());
    s.SimDataList[0] = QStringLiteral("100");
    s.SimDataList << QStringLiteral("四番") << QStringLiteral("1500");
    s.PutData();
    // Ranges typed before are dropped for the row loaded.
    ScriptedResponder r;
    r.answerAllWith(platform::mrYes);
    // Value 4 loads the row stored as 1004. Entry 0 appears in grid row 1, and row 8, which held
    // 90_100 from SetUp, becomes empty.
    sim->UpDown1->setValue(4);
    EXPECT_EQ(sim->Edit1->text(), "4");
    EXPECT_EQ(sim->Ad1->cells(1, 1), "100");
    EXPECT_EQ(sim->Ad1->cells(1, 8), "");
    EXPECT_EQ(sim->Edit2->text(), "四番");
    EXPECT_EQ(sim->Edit3->text(), "1500");
}

} // namespace
