// The density-test data generator: the back-computation per kind, and its window driving the density-test window.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "MitudoKyusuiTestSupport.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "core/windows/DropDownComboBox.h"
#include "core/windows/RadioGroup.h"
#include "labtests/MitudoKyusuiGrid.h"
#include "labtests/MitudoKyusuiSimulation.h"
#include "labtests/SimCalendar.h"
#include "labtests/THinkanSimData.h"
#include "labtests/TfKotuzaiMitudoKyusui.h"
#include "labtests/TfMitudoKyusuiSim.h"
#include "support/HostileInput.h"
#include "labtests/TfTestPickLists.h"
#include "platform/Grid.h"
#include "platform/Random.h"
#include "support/GridInput.h"

namespace {

using mitudo_test::day;

struct GenCase {
    // Picks the layout: 2 is laid out by SaikotuzaiMakeForm2, 0 and 1 by MakeForm with the kind as
    // its argument.
    int kind;
    // Range texts as a user types them: "2.55_2.65" draws between the two numbers, "2.60" fixes
    // the value, and an empty text sets no range.
    QString mass, density, absorption, extra, temperature;
    double lo, hi;      // the density range drawn
    double qlo, qhi;    // the absorption range drawn
};

// Rows of the surface-dry density and the water absorption of each layout.
int densityRow(int kind) { return kind == 0 ? 9 : 8; }
// Kind 2 has one row more than the others above its absorption, so that moves to 17 while its
// density stays in row 8, as for kind 1.
int absorptionRow(int kind) { return kind == 2 ? 17 : 16; }

// Generates readings from ranges, then reads back the density and absorption the sheet shows for
// them. The readings are right when those results fall into the ranges they were worked back from.
TEST(MitudoKyusuiGenerateTest, EveryKindRecomputesToItsDrawnDensityAndAbsorption)
{
    // A plain TEST has no fixture to set up its settings, so this one is written here. It governs
    // the decimals of the absorption, and with them how far a recomputed value may stray; "True"
    // gives three decimals, as in 1.010.
    WriteSettingString(QStringLiteral("MitudoKyusui_KyusuiketaThree"), QStringLiteral("False"));
    const GenCase cases[] = {
        {0, "2000_2500", "2.60", "1.20", "", "", 2.6, 2.6, 1.2, 1.2},
        {0, "2000_2500", "2.55_2.65", "0.8_1.5", "1200_1300", "15_25", 2.55, 2.65, 0.8, 1.5},
        {1, "500", "2.60", "2.00", "", "", 2.6, 2.6, 2.0, 2.0},
        {1, "480_520", "2.55_2.65", "1.5_2.5", "", "18_22", 2.55, 2.65, 1.5, 2.5},
        {2, "500", "2.60", "1.50", "", "", 2.6, 2.6, 1.5, 1.5},
        {2, "480_520", "2.55_2.65", "1.0_2.0", "", "10_30", 2.55, 2.65, 1.0, 2.0},
    };
    // Three seeds with six cases each make 18 sheets, so that a pass does not hang on one lucky
    // draw.
    for (const auto seed : {1u, 7u, 12345u})
        for (const GenCase &c : cases) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " density " << c.density.toStdString() << " seed "
                                            << seed);
            TMitudoKyusuiGrid sheet;
            c.kind == 2 ? sheet.SaikotuzaiMakeForm2() : sheet.MakeForm(c.kind);
            // Set for each kind, though the window shows a flask volume box for kinds 1 and 2
            // only. It has to be there before the generator runs, as do the container masses
            // below.
            sheet.Furasuko = QStringLiteral("500");
            // Columns 2 and 3 hold measurements 1 and 2; columns 0 and 1 are labels.
            for (int col : {2, 3})
                sheet.SetCell(col, 2, c.kind == 0 ? QStringLiteral("1050.0") : QStringLiteral("152.3")); // container
            TMitudoKyusuiSimRanges r;
            // Both measurements get the same ranges, so one pair of limits serves for checking
            // either column.
            for (int m = 0; m < 2; ++m) {
                r.Main[m][0] = c.mass;
                r.Main[m][1] = c.density;
                r.Main[m][2] = c.absorption;
                r.Extra[m][0] = c.extra;
                r.Extra[m][1] = c.temperature;
            }
            // Seeded right before generating, so the draws depend on the seed alone and a failing
            // case can be repeated from its trace text.
            platform::SetRandSeed(seed);
            GenerateMitudoKyusui(sheet, r);
            for (int col : {2, 3}) {
                const double d = StrToFloatOrZero(sheet.Cell(col, densityRow(c.kind)));
                const double q = StrToFloatOrZero(sheet.Cell(col, absorptionRow(c.kind)));
                // The cells hold text with few decimals, so a value recomputed from them may land
                // just outside its range. A range of 2.55 to 2.65 accepts 2.548 to 2.652, and an
                // absorption range of 0.8 to 1.5 accepts 0.77 to 1.53.
                EXPECT_GE(d, c.lo - 0.002);
                EXPECT_LE(d, c.hi + 0.002);
                EXPECT_GE(q, c.qlo - 0.03);
                EXPECT_LE(q, c.qhi + 0.03);
                // A single number leaves nothing to draw, so the density must hit it to one unit
                // of the third decimal: 2.60 accepts 2.599 to 2.601. The extra 0.0001 absorbs
                // binary rounding.
                if (c.lo == c.hi) {
                    EXPECT_NEAR(d, c.lo, 0.0011) << sheet.Cell(col, densityRow(c.kind)).toStdString();
                }
            }
            if (!c.temperature.isEmpty()) {
                const int t = MizuOndo(sheet.Cell(2, 6));
                // A negative result means that the temperature has no table entry. ASSERT stops
                // here, so the lookup on the next line is not made with such a value.
                ASSERT_GE(t, 0);
                EXPECT_EQ(sheet.Cell(2, 7), GetMizuMitsudo(t));
            } else {
                // With no temperature range the water density falls back to this fixed text.
                EXPECT_EQ(sheet.Cell(2, 7), "1.000");
            }
        }
}

TEST(MitudoKyusuiGenerateTest, SameSeedSameTestAndEmptyMeasurementKeepsItsReadings)
{
    // Main[1] stays empty, which makes measurement 2 the one without ranges.
    TMitudoKyusuiSimRanges r;
    r.Main[0][0] = QStringLiteral("2000_2500");
    r.Main[0][1] = QStringLiteral("2.55_2.65");
    r.Main[0][2] = QStringLiteral("0.5_1.5");
    const auto run = [&r](std::uint32_t seed) {
        // A new sheet for each run, so that equal results come from the seed and not from readings
        // left by the run before.
        TMitudoKyusuiGrid sheet;
        sheet.MakeForm(0);
        sheet.SetCell(3, 1, QStringLiteral("3000.0"));
        platform::SetRandSeed(seed);
        GenerateMitudoKyusui(sheet, r);
        QStringList cells;
        // Starts below the title row and takes the two measurements in turn, so index 0 is cell
        // (2, 1) and index 1 is cell (3, 1).
        for (int row = 1; row < sheet.RowCount(); ++row)
            cells << sheet.Cell(2, row) << sheet.Cell(3, row);
        return cells;
    };
    const QStringList a = run(42);
    EXPECT_EQ(a, run(42));
    EXPECT_NE(a, run(43));
    EXPECT_EQ(a.at(1), "3000.0"); // measurement 2 had no ranges
}

// Opens the test window with a complete key (project, sample, day) and its generator window with
// ranges for both measurements. Each test then takes away or changes just what it is about.
class MitudoKyusuiSimWindowTest : public mitudo_test::MitudoKyusuiTest {
protected:
    void SetUp() override
    {
        MitudoKyusuiTest::SetUp();
        w = std::make_unique<TfKotuzaiMitudoKyusui>();
        w->show();
        w->Edit2->setText(QStringLiteral("K1"));
        w->ComboBox4->setEditText(QStringLiteral("本線工事"));
        w->ComboBox1->setEditText(QStringLiteral("6号砕石"));
        w->ComboBox2->setEditText(QStringLiteral("2024/05/10"));
        sim = w->SimWindow();
        sim->show();
        // Columns 1 and 2 here are measurements 1 and 2, one column to the left of their place in
        // the test window's grid. Rows 1 to 3 take the ranges of mass, density and absorption, row
        // 5 the water temperature.
        sim->Ad1->setCells(1, 1, QStringLiteral("2000_2500"));
        sim->Ad1->setCells(1, 2, QStringLiteral("2.55_2.65"));
        sim->Ad1->setCells(1, 3, QStringLiteral("0.5_1.5"));
        // Measurement 2 gets single numbers, so its generated mass can be compared exactly,
        // whatever the random numbers are.
        sim->Ad1->setCells(2, 1, QStringLiteral("2100"));
        sim->Ad1->setCells(2, 2, QStringLiteral("2.60"));
        sim->Ad1->setCells(2, 3, QStringLiteral("1.00"));
        sim->Ad1->setCells(1, 5, QStringLiteral("20"));
        sim->Edit1->setText(QStringLiteral("6号"));
    }
    void TearDown() override
    {
        // The window goes before the base class takes down its surroundings, the reverse of the
        // order in SetUp.
        w.reset();
        MitudoKyusuiTest::TearDown();
    }
    // Clicks the box instead of setting its state, so that the window's own click handling runs,
    // and leaves it alone when it already stands as wanted.
    void mode(bool oneDate)
    {
        if (sim->CheckBox1->isChecked() != oneDate)
            sim->CheckBox1->click();
    }
    std::unique_ptr<TfKotuzaiMitudoKyusui> w;
    // Not owned: it comes from w->SimWindow() and must not be used once w is reset.
    TfMitudoKyusuiSim *sim = nullptr;
};

// Every setting is a range or one number and the settings number a whole number, typed through the window system:
// "abc" and "1,05" are refused, naming the setting and the measurement.
TEST_F(MitudoKyusuiSimWindowTest, SettingsRefuseWhatIsNoRangeOrNumber)
{
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    sim->activateWindow();
    // Typed keys reach the active window only, so the test stops here if the window does not
    // become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(sim));
    hostile::checkCell(r, *sim->Ad1, 1, 2, QStringLiteral("表乾密度範囲 1"), QStringLiteral("2.55_2.65"), hostile::kSigned);
    hostile::checkCell(r, *sim->Ad1, 2, 5, QStringLiteral("水の温度 2"), QStringLiteral("20"), hostile::kSigned);
    // The settings typed above count as stored, so that every text typed into the No. box loads without the
    // question about them.
    sim->markEntriesSaved();
    hostile::checkBox(r, sim->Edit2, QStringLiteral("No."), QStringLiteral("0"), hostile::kWholeNonNegative);
}

TEST_F(MitudoKyusuiSimWindowTest, AllDatesStoresOneTestPerDateWithEmptyRemarksAndKeepsAnExistingOne)
{
    // The middle one of the three chosen days already has a test. Its mark 999.9 shows later
    // whether the run wrote over it.
    TMitudoKyusuiShiken other;
    store(other, QStringLiteral("K1"), QStringLiteral("6号砕石"), day(2024, 5, 2), QStringLiteral("0"),
          QStringLiteral("999.9"));
    mode(false);
    for (int d : {1, 2, 3})
        sim->Calendar->ToggleDay(day(2024, 5, d));
    // Remarks in the window must not get into the generated tests, which are stored with empty
    // ones.
    w->Memo1->setPlainText(QStringLiteral("メモ"));
    ScriptedResponder r;
    r.answer(platform::mrOk);
    sim->Button1->click();
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("2024/05/02のデータは保存できません。\nデータが存在します。")});
    // The test stored beforehand plus the new ones of May 1 and 3.
    EXPECT_EQ(densityRows(), 3);
    for (int d : {1, 3}) {
        other.MKData.CODE = QStringLiteral("K1");
        other.MKData.fZairyoName = QStringLiteral("6号砕石");
        other.MKData.fShikenbi = day(2024, 5, d);
        // The record is found by code, sample and day, so these are set first. CheckData confirms
        // that such a test exists before GetData reads it.
        ASSERT_TRUE(other.CheckData());
        other.GetData();
        EXPECT_TRUE(other.MKData.bikou.isEmpty());
        // SikenData[c][r] is grid cell (c + 2, r + 1), here (3, 10). One density lies in 2.55 to
        // 2.65 and the other is 2.60, so the average lies near 2.575 to 2.625, well within the
        // tolerance.
        EXPECT_NEAR(StrToFloatOrZero(other.MKData.SikenData[1][9].str()), 2.6, 0.06); // density average
    }
    other.MKData.fShikenbi = day(2024, 5, 2);
    other.GetData();
    EXPECT_EQ(other.MKData.SikenData[0][0].str(), "999.9");
    // The settings went to row 2 ("No." 0), after the run.
    THinkanSimData settings;
    settings.setSikenNum(2);
    // Six ranges (three for each measurement), the name from Edit1 at index 6, then four extra
    // cells. Index 8 is the water temperature of measurement 1.
    ASSERT_EQ(settings.SimDataList.size(), 11);
    EXPECT_EQ(settings.SimDataList.at(6), "6号");
    EXPECT_EQ(settings.SimDataList.at(8), "20");
}

TEST_F(MitudoKyusuiSimWindowTest, OneDateFillsTheWindowAndStoresNothingTwoDatesAreRefused)
{
    mode(true);
    sim->Calendar->ToggleDay(day(2024, 6, 1));
    sim->Calendar->ToggleDay(day(2024, 6, 2));
    {
        ScriptedResponder r;
        r.answer(platform::mrOk);
        sim->Button1->click();
        EXPECT_EQ(r.texts(), QStringList{QStringLiteral("カレンダーで選択した日付を一つだけにしてください。")});
        EXPECT_EQ(w->Ad1->cells(2, 3), "");
    }
    sim->Calendar->ToggleDay(day(2024, 6, 2)); // dropped again
    // Has no answers queued: this run is expected to finish without a message.
    ScriptedResponder none;
    sim->Button1->click();
    EXPECT_TRUE(none.texts().isEmpty());
    EXPECT_EQ(w->ComboBox2->currentText(), "2024/06/01");
    // The fixed mass of measurement 2, 2100, written with one decimal into the sample mass row.
    EXPECT_EQ(w->Ad1->cells(3, 3), "2100.0");
    EXPECT_EQ(w->Ad1->cells(2, 7), "0.998203");
    EXPECT_EQ(densityRows(), 0);
}

TEST_F(MitudoKyusuiSimWindowTest, ARunWithoutAnyRangeChangesNothingAndSaysWhy)
{
    // Empties the ranges of mass, density and absorption but leaves the temperature 20 in row 5,
    // which alone does not count as a range to run with.
    for (int c = 1; c <= 2; ++c)
        for (int r = 1; r <= 3; ++r)
            sim->Ad1->setCells(c, r, QString());
    for (const bool oneDate : {true, false}) {
        SCOPED_TRACE(oneDate ? "one date" : "every date");
        mode(oneDate);
        sim->Calendar->ToggleDay(day(2024, 6, 1));
        gridinput::enterText(*w->Ad1, 2, 1, QStringLiteral("1210.0"));
        w->Memo1->setPlainText(QStringLiteral("入力中の記事"));
        ScriptedResponder r;
        r.answer(platform::mrOk);
        sim->Button1->click();
        EXPECT_EQ(r.texts(), QStringList{QStringLiteral("シミュレーションの範囲が設定されていません。\n"
                                                        "範囲を設定してから実行してください。入力中のデータは変更していません。")});
        EXPECT_EQ(w->Ad1->cells(2, 1), "1210.0");
        EXPECT_EQ(w->Memo1->toPlainText(), "入力中の記事");
        // The day chosen in the calendar must not reach the date box when the run is refused.
        EXPECT_EQ(w->ComboBox2->currentText(), "2024/05/10");
        EXPECT_EQ(densityRows(), 0);
        // A second toggle drops the day, so the next mode starts with an empty calendar.
        sim->Calendar->ToggleDay(day(2024, 6, 1));
    }
}

TEST_F(MitudoKyusuiSimWindowTest, MissingInputsStopTheRun)
{
    mode(false);
    {
        ScriptedResponder r;
        r.answer(platform::mrOk);
        sim->Button1->click();
        EXPECT_EQ(r.texts(), QStringList{QStringLiteral("日付が選択されていません。")});
    }
    sim->Calendar->ToggleDay(day(2024, 6, 1));
    // The day is chosen now, so the run gets past the first check and stops at the sample name.
    w->ComboBox1->setEditText(QString());
    ScriptedResponder r;
    r.answer(platform::mrOk);
    sim->Button1->click();
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("試料名を選択してください。")});
    EXPECT_EQ(densityRows(), 0);
}

TEST_F(MitudoKyusuiSimWindowTest, NumberBoxZeroAndEmptyBothUseRowTwoAndAnAbsentModeShowsOneDate)
{
    THinkanSimData s;
    s.setSikenNum(2);
    // Assigned after setSikenNum, because that call loads the row's stored items into the list and
    // would replace these.
    s.SimDataList = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QString(), QString(), QString(),
                     QStringLiteral("二")};
    s.PutData();
    // Number 5 in the box stands for row 2005, while 0 and an empty box stand for row 2.
    s.setSikenNum(2005);
    s.SimDataList = {QStringLiteral("5")};
    s.PutData();
    // The ranges typed before are dropped for each row loaded.
    ScriptedResponder r;
    r.answerAllWith(platform::mrYes);
    // Coming back to "5" at the end shows that nothing of row 2 lingers: the name "二" must be gone
    // again.
    for (const char *text : {"5", "0", "", "5"}) {
        sim->Edit2->setText(QString::fromLatin1(text));
        const bool five = QString::fromLatin1(text) == "5";
        EXPECT_EQ(sim->Ad1->cells(1, 1), five ? "5" : "1") << text;
        EXPECT_EQ(sim->Edit1->text(), five ? "" : "二") << text;
        EXPECT_EQ(sim->Ad1->cells(1, 5), "") << text; // a row of 7 items empties the four extra cells
    }
    WriteSettingString(QStringLiteral("SimOneOrAll"), QString());
    // The mode is read when the window is shown, so it has to be hidden and shown again to notice
    // the emptied setting.
    sim->hide();
    sim->show();
    EXPECT_TRUE(sim->CheckBox1->isChecked());
}

TEST(SimCalendarTest, ChosenDaysAreYellowListedInOrderAndDroppedAgain)
{
    TSimCalendar c;
    c.fDate = day(2024, 2, 15);
    c.DrawCalendar();
    EXPECT_EQ(c.fMonth, 2);
    EXPECT_EQ(c.EditYear->text(), "2024");
    // 2024/02/01 is a Thursday: the first row starts with Sunday 01/28 (silver).
    EXPECT_EQ(c.DPanel[7]->text(), "28");
    c.DayPanelClick(7);
    // Panels 0 to 6 are titles and 7 is Sunday 01/28, so Thursday 02/01 is panel 11 and this one
    // is 02/02.
    c.DayPanelClick(12);
    EXPECT_EQ(c.ChosenDates(), (QStringList{QStringLiteral("2024/01/28"), QStringLiteral("2024/02/02")}));
    EXPECT_EQ(c.fMonth, 2); // a day of another month does not move the calendar
    EXPECT_TRUE(c.DPanel[12]->property("chosen").toBool());
    // A second click on a chosen day takes it off the list again.
    c.DayPanelClick(7);
    c.DayPanelClick(0); // a title cell
    EXPECT_EQ(c.ChosenDates(), QStringList{QStringLiteral("2024/02/02")});
    c.MonthPrev->click();
    EXPECT_EQ(c.EditMonth->text(), "1");
    c.YearNext->click();
    EXPECT_EQ(c.EditYear->text(), "2025");
    c.ClearButton->click();
    EXPECT_TRUE(c.ChosenDates().isEmpty());
}

} // namespace
