/*
 * Tests the plant register on two levels: the TPlant calls that store, read and pick the standard
 * plant, and the plant window that drives them. Plant() hands out one shared record object, so
 * tests fill PlantData, store it, then clear it and read back to see what really reached the PLANT
 * table. Window tests queue a handler in a ScriptedResponder before showModal(); the handler works
 * the controls while the window stands, and the answers scripted after it go to the message boxes
 * in order. The rule checked most closely is that registering through the window leaves exactly
 * one plant flagged as standard, even with several processes writing at once.
 */
#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>

#include "SpecRegisterTestSupport.h"
#include "platform/Grid.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/RadioGroup.h"
#include "registers/windows/TfFormPlant.h"
#include "support/HostileInput.h"
#include "support/ProgramCopies.h"
#include "support/ScriptedResponder.h"

namespace {

// The two texts the register keeps as a plant's standard flag; column HYOUJYUN is compared with
// the first one directly, so a changed spelling would break reading of stored rows.
const char *const kStd = "cbChecked";
const char *const kNot = "UnChecked";

// Gives the tests a way round the window's rules: store() can set up states such as two standard
// plants or none, and flags() condenses the table into strings that compare in a single check.
class PlantTest : public SpecRegisterTest {
protected:
    // Stores a plant directly, flagged or not.
    static void store(const QString &name, bool standard, const QString &cyokin = QString())
    {
        // The record object is shared by the whole test, so it is cleared first; otherwise values
        // of the plant stored before would be written into this one too.
        TPlant &p = Plant();
        p.Clear();
        p.PlantData.PlantName = name;
        p.PlantData.Batch = QStringLiteral("1000");
        p.PlantData.Hyojun = QString::fromLatin1(standard ? kStd : kNot);
        p.PlantData.Cyokin = cyokin;
        // First index 0 holds the bin's name and 1 its size range; the second index is the bin,
        // counted from 0. In the window's grid the same values sit at column first+1, row
        // second+1, so BinName[1][5] is cell (2, 6).
        p.PlantData.BinName[0][0] = name + QStringLiteral("-bin1");
        p.PlantData.BinName[1][5] = QStringLiteral("0-2.5");
        // Used instead of PutData, which asks before overwriting and would need a scripted answer
        // here.
        p.PutData2();
    }
    // The stored flags "name=flag", in name order.
    static QStringList flags()
    {
        // Sorted here so that the expected lists in the tests do not depend on the order in which
        // the register lists its plants.
        QStringList names;
        Plant().MakeList(names);
        names.sort();
        QStringList out;
        // A reader of its own keeps the shared record of Plant() as the test left it. GetData
        // looks up the row by the name already set in PlantData.
        TPlant reader;
        for (const QString &n : names) {
            reader.PlantData.PlantName = n;
            reader.GetData();
            // Whatever is not exactly the standard text counts as "-", so a row with an empty flag
            // looks the same as an unflagged one.
            out << n + QLatin1Char('=') + (reader.PlantData.Hyojun.str() == QLatin1String(kStd) ? "S" : "-");
        }
        return out;
    }
};

TEST_F(PlantTest, WithoutPlantsTheDefaultsAreEmpty)
{
    TPlant &p = Plant();
    EXPECT_TRUE(p.GetDefaultPlantData2().PlantName.isEmpty());
    // A marker: with no plant to load, GetDefaultPlantData must leave the record alone rather than
    // clear it.
    p.PlantData.PlantName = QStringLiteral("keep");
    p.GetDefaultPlantData();
    EXPECT_EQ(p.PlantData.PlantName.str(), QStringLiteral("keep"));
    // Starts with an entry to prove that MakeList replaces the list's contents and does not append
    // to them.
    QStringList names{QStringLiteral("x")};
    p.MakeList(names);
    EXPECT_TRUE(names.isEmpty());
    EXPECT_TRUE(p.HyoujyunCheck(1));
}

TEST_F(PlantTest, TheStandardPlantIsTheFlaggedOneElseTheLastAndGetDefaultPlantData2LeavesPlantData)
{
    // The flagged plant is stored between two others, so taking simply the first or the last one
    // stored would not pass.
    store(QStringLiteral("A"), false);
    store(QStringLiteral("B"), true);
    store(QStringLiteral("C"), false);
    TPlant &p = Plant();
    p.Clear();
    // GetDefaultPlantData2 returns its result by value and must not touch this name, while
    // GetDefaultPlantData, called afterwards, overwrites it with "B".
    p.PlantData.PlantName = QStringLiteral("mine");
    const TIPlant standard = p.GetDefaultPlantData2();
    EXPECT_EQ(standard.PlantName.str(), QStringLiteral("B"));
    EXPECT_EQ(standard.BinName[0][0].str(), QStringLiteral("B-bin1"));
    EXPECT_EQ(p.PlantData.PlantName.str(), QStringLiteral("mine"));
    p.GetDefaultPlantData();
    EXPECT_EQ(p.PlantData.PlantName.str(), QStringLiteral("B"));

    // Leaves A and C, neither flagged. The expected fallback is taken from MakeList's own last
    // entry, so the test does not presume how the register orders names.
    execQuality(QStringLiteral("delete from PLANT where PLANTMEI='B'"));
    QStringList names;
    p.MakeList(names);
    EXPECT_EQ(p.GetDefaultPlantData2().PlantName.str(), names.last());
    EXPECT_TRUE(p.GetDataFlg(QStringLiteral("A")));
    EXPECT_FALSE(p.GetDataFlg(QString()));
}

TEST_F(PlantTest, PutDataAsksBeforeOverwritingAndRefusesAnEmptyName)
{
    TPlant &p = Plant();
    ScriptedResponder r;
    // Used up in order: OK for the missing-name message, No for the first overwrite question, Yes
    // for the second. Storing the new plant "P" must use none; a question there would shift the
    // answers and show up in the texts compared at the end.
    r.answer(platform::mrOk).answer(platform::mrNo).answer(platform::mrYes);
    EXPECT_FALSE(p.PutData(QString())); // no name
    p.PlantData.Batch = QStringLiteral("1500");
    EXPECT_TRUE(p.PutData(QStringLiteral("P"))); // new: no question
    p.PlantData.Batch = QStringLiteral("2000");
    EXPECT_FALSE(p.PutData(QStringLiteral("P"))); // declined
    // Read from the table because the record in memory holds 2000 whether or not the overwrite
    // took place.
    EXPECT_EQ(quality(QStringLiteral("select BATCH from PLANT")), QStringLiteral("1500"));
    EXPECT_TRUE(p.PutData(QStringLiteral("P")));
    EXPECT_EQ(quality(QStringLiteral("select BATCH from PLANT")), QStringLiteral("2000"));
    EXPECT_EQ(r.texts(), (QStringList{QStringLiteral("プラント名を入力してください。"),
                                      QStringLiteral("データを上書き保存しますか？"),
                                      QStringLiteral("データを上書き保存しますか？")}));
}

TEST_F(PlantTest, GetDataMainAndGetDataOfMissingPlants)
{
    store(QStringLiteral("A"), true);
    TPlant &p = Plant();
    ScriptedResponder r;
    r.answer(platform::mrOk);
    p.Clear();
    p.GetDataMain(QStringLiteral("none"));
    EXPECT_TRUE(p.PlantData.PlantName.isEmpty());
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("プラントデータを登録してください。")});

    // A name without a row (no older table PLANTMEI either): the name stays, the bins are emptied, Cyokin
    // becomes the setting or "1".
    p.PlantData.PlantName = QStringLiteral("gone");
    // Left over on purpose: GetData must empty the bins when it finds no row, or the bins of the
    // plant read before would appear under the new name.
    p.PlantData.BinName[0][2] = QStringLiteral("old");
    p.GetData();
    EXPECT_EQ(p.PlantData.PlantName.str(), QStringLiteral("gone"));
    EXPECT_TRUE(p.PlantData.BinName[0][2].isEmpty());
    EXPECT_EQ(p.PlantData.Cyokin.str(), QStringLiteral("1"));
    // Plant A was stored with an empty Cyokin, so reading it takes the setting, "4". The read
    // above ran before the setting was written and therefore fell back to "1".
    WriteSettingString(QStringLiteral("INJI236CHOKIN"), QStringLiteral("4"));
    p.PlantData.PlantName = QStringLiteral("A");
    p.GetData();
    EXPECT_EQ(p.PlantData.BinName[0][0].str(), QStringLiteral("A-bin1"));
    EXPECT_EQ(p.PlantData.Cyokin.str(), QStringLiteral("4"));
}

// Registering in the window always leaves exactly one standard plant.
TEST_F(PlantTest, RegisteringKeepsExactlyOneStandardPlant)
{
    // One registration through the window: the plants stored beforehand, the name and tick
    // entered, the flags expected afterwards, and whether the window must report that it made the
    // plant standard by itself.
    struct Scenario {
        const char *what;
        QStringList existing; // "A=S" flagged, "A=-" not
        const char *registered;
        bool ticked;
        QStringList after;
        bool madeStandard;
    };
    // With A and B both flagged and C registered unticked, A keeps its flag and B loses it, which
    // repairs the table to one standard. Re-registering A unticked beside an unflagged B would
    // leave none, so A stays flagged and the message appears. A first plant that is ticked ends up
    // the same as an unticked one, but without the message.
    const Scenario scenarios[] = {
        {"first plant unticked", {}, "A", false, {"A=S"}, true},
        {"first plant ticked", {}, "A", true, {"A=S"}, false},
        {"ticked takes over", {"A=S"}, "B", true, {"A=-", "B=S"}, false},
        {"unticked beside one standard", {"A=S"}, "B", false, {"A=S", "B=-"}, false},
        {"unticked beside two standards keeps the first", {"A=S", "B=S"}, "C", false, {"A=S", "B=-", "C=-"}, false},
        {"re-registering the standard unticked", {"A=S", "B=-"}, "A", false, {"A=S", "B=-"}, true},
    };
    for (const Scenario &s : scenarios) {
        SCOPED_TRACE(s.what);
        // Has to come before the delete, which needs the table to exist.
        Plant(); // makes the database
        // The scenarios share one database within this test, so each one starts by emptying the
        // table.
        execQuality(QStringLiteral("delete from PLANT"));
        // "A=S" splits into the name "A" and the flag S.
        for (const QString &e : s.existing)
            store(e.section(QLatin1Char('='), 0, 0), e.endsWith(QLatin1String("=S")));

        TfFormPlant window;
        ScriptedResponder r;
        // Yes also covers the overwrite question, which comes up in the scenario that registers an
        // existing plant again.
        r.answerAllWith(platform::mrYes);
        r.window(QStringLiteral("TfFormPlant"), [&](QWidget *) {
            window.ComboBox1->setEditText(QString::fromUtf8(s.registered));
            window.CheckBox1->setChecked(s.ticked);
            window.BitBtn1->click();
            // mrNone leaves the modal result to the window, so the mrOk checked below comes from
            // the registration itself and not from the handler.
            return platform::mrNone;
        });
        EXPECT_EQ(window.showModal(), platform::mrOk);
        // After OK the caller finds the registered name in Rslt.ZName of the shared plant object.
        EXPECT_EQ(Plant().Rslt.ZName, QString::fromUtf8(s.registered));
        EXPECT_EQ(flags(), s.after);
        EXPECT_EQ(r.texts().contains(QStringLiteral("標準のプラントがないため、このプラントを標準のプラントにしました。")),
                  s.madeStandard);
    }
}

// Three copies of the program, each registering its own plant as the standard one through the plant window at the
// same moment, again and again: afterwards exactly one plant is standard.
TEST_F(PlantTest, ThreeCopiesRegisteringTheirOwnStandardPlantLeaveExactlyOne)
{
    constexpr int kRegistrations = 6; // per copy and round
    // Window and responder are made anew for each registration, so nothing entered or answered
    // earlier carries over to the next one.
    const auto registerOwn = [](const QString &name) {
        TfFormPlant window;
        ScriptedResponder r;
        r.answerAllWith(platform::mrYes); // データを上書き保存しますか？
        r.window(QStringLiteral("TfFormPlant"), [&](QWidget *) {
            window.ComboBox1->setEditText(name);
            window.CheckBox1->setChecked(true);
            window.BitBtn1->click();
            return platform::mrNone;
        });
        EXPECT_EQ(window.showModal(), platform::mrOk) << r.texts().join(QLatin1Char('\n')).toStdString();
    };
    // The same test body runs in the started copies as well. A copy registers its plant and
    // returns here, so it neither starts further copies nor checks the flags while the others are
    // still writing.
    if (const auto copy = programcopies::thisCopy()) {
        for (int i = 0; i < kRegistrations; ++i)
            registerOwn(QStringLiteral("プラント") + copy->role);
        return;
    }
    // Made before the copies start, so that they compete over registrations and not over creating
    // the database.
    Plant(); // makes the database
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        programcopies::run({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
                           {QStringLiteral("qx09passdata"), QStringLiteral("HaigoDataPath09")}, round);
        const QStringList after = flags();
        // Each round makes 3 x 6 = 18 registrations, but a copy reuses its one name, so three rows
        // remain, also after later rounds. Which of them ends up standard depends on timing; only
        // the number of flags is fixed.
        EXPECT_EQ(after.size(), 3);
        EXPECT_EQ(after.filter(QStringLiteral("=S")).size(), 1) << after.join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(PlantTest, WindowRegistersTheWholeRecordAndRemembersTheBinNearest236)
{
    TfFormPlant window;
    ScriptedResponder r;
    r.window(QStringLiteral("TfFormPlant"), [&](QWidget *) {
        window.ComboBox1->setEditText(QStringLiteral("第一プラント"));
        window.CheckBox1->setChecked(true);
        window.Edit1->setText(QStringLiteral("2000"));
        window.Edit2->setText(QStringLiteral("1.0012"));
        window.RadioGroup1->setItemIndex(1);
        window.Ad1->setCells(1, 1, QStringLiteral("1番ビン"));
        window.Ad1->setCells(2, 6, QStringLiteral("13-20 mm で")); // the whole 12 bytes
        // The boxes count from 0 and the stored bin number from 1: CheckBox[2] is kept as "3",
        // both in the setting and in the plant's Cyokin.
        window.CheckBox[2]->click();
        window.BitBtn1->click();
        return platform::mrNone;
    });
    ASSERT_EQ(window.showModal(), platform::mrOk);
    EXPECT_EQ(ReadSettingString(QStringLiteral("INJI236CHOKIN")), QStringLiteral("3"));

    TPlant &p = Plant();
    // Without clearing, the values entered in the window could still be in the shared record and
    // hide a failed store.
    p.Clear();
    p.GetDataMain(QStringLiteral("第一プラント"));
    EXPECT_EQ(p.PlantData.Batch.str(), QStringLiteral("2000"));
    EXPECT_EQ(p.PlantData.Rikikei.str(), QStringLiteral("1.0012"));
    EXPECT_EQ(p.PlantData.SyokiKeiryo.str(), QStringLiteral("1"));
    EXPECT_EQ(p.PlantData.BinName[0][0].str(), QStringLiteral("1番ビン"));
    EXPECT_EQ(p.PlantData.BinName[1][5].str(), QStringLiteral("13-20 mm で"));
    EXPECT_EQ(p.PlantData.Cyokin.str(), QStringLiteral("3"));
    EXPECT_EQ(quality(QStringLiteral("select HYOUJYUN from PLANT")), QString::fromLatin1(kStd));

    // Shown again, the window shows the standard plant with its box of the nearest bin.
    ScriptedResponder again;
    // The same window object is shown a second time, so what it displays has to be loaded on
    // showing, not just on construction.
    again.window(QStringLiteral("TfFormPlant"), [&](QWidget *) {
        EXPECT_EQ(window.ComboBox1->currentText(), QStringLiteral("第一プラント"));
        EXPECT_TRUE(window.CheckBox[2]->isChecked());
        EXPECT_FALSE(window.CheckBox[0]->isChecked());
        EXPECT_EQ(window.RadioGroup1->itemIndex(), 1);
        return platform::mrCancel;
    });
    EXPECT_EQ(window.showModal(), platform::mrCancel);
}

// Each tick of the bin nearest 2.36 mm stands beside the row of its bin in the grid of the bins.
TEST_F(PlantTest, EachNearestBinTickStandsBesideItsBinRow)
{
    TfFormPlant window;
    ScriptedResponder r;
    r.window(QStringLiteral("TfFormPlant"), [&](QWidget *) {
        // Lets pending layout and show events run first; positions measured earlier might not be
        // final.
        QApplication::processEvents();
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            // Both positions are mapped to the window's coordinates, since tick and grid row have
            // different parents. Bin i sits in row i + 1, below the heading row, and the tick's
            // centre must fall from the row's top edge up to, but not including, its bottom edge.
            const QWidget *tick = window.CheckBox[i];
            const int centre = tick->mapTo(&window, tick->rect().center()).y();
            const int top = window.Ad1->viewport()->mapTo(&window, QPoint(0, window.Ad1->rowViewportPosition(i + 1))).y();
            EXPECT_GE(centre, top);
            EXPECT_LT(centre, top + window.Ad1->rowHeights(i + 1));
        }
        return platform::mrCancel;
    });
    window.showModal();
}

TEST_F(PlantTest, WindowAnswersOkOnlyAfterAStoredRegistration)
{
    // Its batch value of 1000 is what must still be in the table at the end, after 9999 was
    // entered and the overwrite declined.
    store(QStringLiteral("A"), true);
    TfFormPlant window;
    ScriptedResponder r;
    r.window(QStringLiteral("TfFormPlant"), [&](QWidget *) {
        window.ComboBox1->setEditText(QString());
        window.BitBtn1->click(); // empty name: refused
        window.ComboBox1->setEditText(QStringLiteral("A"));
        window.Edit1->setText(QStringLiteral("9999"));
        window.BitBtn1->click(); // overwrite declined
        EXPECT_TRUE(window.isVisible());
        return platform::mrNone;
    });
    // Scripted after the window's handler: OK for the missing name, then No to overwriting.
    // Neither attempt may close the window, hence the visibility check inside the handler.
    r.answer(platform::mrOk).answer(platform::mrNo);
    EXPECT_NE(window.showModal(), platform::mrOk);
    EXPECT_EQ(r.texts(), (QStringList{QStringLiteral("プラント名を入力してください。"),
                                      QStringLiteral("データを上書き保存しますか？")}));
    EXPECT_EQ(quality(QStringLiteral("select BATCH from PLANT")), QStringLiteral("1000"));
}

TEST_F(PlantTest, TheStandardPlantCannotBeDeletedEvenWithItsBoxUnticked)
{
    store(QStringLiteral("A"), true);
    store(QStringLiteral("B"), false);
    TfFormPlant window;
    ScriptedResponder r;
    r.window(QStringLiteral("TfFormPlant"), [&](QWidget *) {
        window.ComboBox1->setEditText(QStringLiteral("A"));
        // Changes the box only, not the stored row. Deleting must go by the stored flag, or
        // unticking would be a way to remove the standard plant.
        window.CheckBox1->setChecked(false);
        window.D1->trigger(); // refused: stored as the standard plant
        window.ComboBox1->setEditText(QString());
        window.D1->trigger(); // no name
        window.ComboBox1->setEditText(QStringLiteral("B"));
        window.D1->trigger(); // asked, declined
        window.ComboBox1->setEditText(QStringLiteral("B"));
        window.D1->trigger(); // asked, deleted
        EXPECT_TRUE(window.ComboBox1->currentText().isEmpty());
        return platform::mrCancel;
    });
    // One answer for each of the four D1 triggers: OK to the refusal, OK to the missing name, No
    // to the first question about B, Yes to the second.
    r.answer(platform::mrOk).answer(platform::mrOk).answer(platform::mrNo).answer(platform::mrYes);
    window.showModal();
    EXPECT_EQ(r.texts(), (QStringList{QStringLiteral("標準のプラントに設定されているため、削除できません"),
                                      QStringLiteral("プラント名を選択してください。"),
                                      QStringLiteral("データを削除しますか？"), QStringLiteral("データを削除しますか？")}));
    EXPECT_EQ(flags(), QStringList{QStringLiteral("A=S")});
}

TEST_F(PlantTest, ChoosingAPlantShowsItAndAnEmptyCyokinShowsTheSettingsBox)
{
    // A's own Cyokin "5" wins over the setting "2", so box index 4 is ticked. B has none and takes
    // the setting, which ticks index 1.
    store(QStringLiteral("A"), true, QStringLiteral("5"));
    store(QStringLiteral("B"), false);
    WriteSettingString(QStringLiteral("INJI236CHOKIN"), QStringLiteral("2"));
    TfFormPlant window;
    ScriptedResponder r;
    r.window(QStringLiteral("TfFormPlant"), [&](QWidget *) {
        EXPECT_TRUE(window.CheckBox[4]->isChecked());
        window.ComboBox1->showPopup(); // every drop-down refills the list from the register
        window.ComboBox1->hidePopup();
        EXPECT_EQ(window.ComboBox1->count(), 2);
        // The row is looked up in the list just filled by the drop-down; chosen is then emitted by
        // hand, as a pick by the user would report it.
        window.ComboBox1->setCurrentIndex(window.ComboBox1->findText(QStringLiteral("B")));
        emit window.ComboBox1->chosen(QStringLiteral("B"));
        EXPECT_FALSE(window.CheckBox1->isChecked());
        EXPECT_EQ(window.Ad1->cells(1, 1), QStringLiteral("B-bin1"));
        EXPECT_TRUE(window.CheckBox[1]->isChecked());
        return platform::mrCancel;
    });
    window.showModal();
}

} // namespace

// バッチの計量値 and 力計の係数 take numbers more than zero only: what is not one is refused where it is typed, with a
// message naming the field, and never reaches the register, also when the menu command registers without the focus
// moving.
TEST_F(PlantTest, NumberFieldsRefuseWhatIsNoNumberAndNothingStoresIt)
{
    // The batch value gives the later checks a known content to compare with.
    store(QStringLiteral("A"), true); // batch 1000
    TfFormPlant window;
    ScriptedResponder r;
    r.window(QStringLiteral("TfFormPlant"), [&](QWidget *) {
        r.answerAllWith(platform::mrYes); // the warnings, and Yes to overwriting
        window.activateWindow();
        // Keys and focus changes reach the boxes as in real use only when the window is active, so
        // the test waits for that before typing.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        hostile::checkBox(r, window.Edit1, QStringLiteral("バッチの計量値"), QStringLiteral("2000"), hostile::kPositive);
        // A load-cell coefficient is at most 5 (kN per division): "１２．５" is refused too.
        hostile::checkBox(r, window.Edit2, QStringLiteral("力計の係数"), QStringLiteral("1.0012"),
                          hostile::Field{.sign = platform::NumberSign::Positive, .max = 5});

        window.ComboBox1->setEditText(QStringLiteral("A"));
        window.Edit1->setText(QStringLiteral("1000"));
        hostile::typeInto(window.Edit1, QStringLiteral("abc"));
        // Counted after typing, so that the check below sees just what the menu command brings up:
        // one message, with the box back at 1000 and the row unchanged.
        const size_t shown = r.shown().size();
        window.S1->trigger(); // プラント登録(&S) from the menu: the box keeps the focus
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.Edit1->text(), QStringLiteral("1000"));
        EXPECT_EQ(r.shown().size(), shown + 1);
        EXPECT_EQ(quality(QStringLiteral("select BATCH from PLANT where PLANTMEI = 'A'")), QStringLiteral("1000"));

        // Full-width digits and point are accepted as a number and stored in plain form, "2500.5".
        // The click registers over plant A, with Yes answered to the overwrite question.
        hostile::typeInto(window.Edit1, QStringLiteral("２５００．５"));
        QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
        return platform::mrNone;
    });
    ASSERT_EQ(window.showModal(), platform::mrOk);
    EXPECT_EQ(quality(QStringLiteral("select BATCH from PLANT where PLANTMEI = 'A'")), QStringLiteral("2500.5"));
}

// A bin's 粒度範囲 is read where it is typed, as the hot-bin simulation reads it: '０－２．３６' is kept and registered
// as "0_2.36"; a text that is no size range in millimetres is refused with the form it takes, naming the bin, and
// the cell keeps what it held, as it does for a range longer than its field.
TEST_F(PlantTest, BinSizeRangesAreReadWhereTheyAreTyped)
{
    TfFormPlant window;
    ScriptedResponder r;
    r.window(QStringLiteral("TfFormPlant"), [&](QWidget *) {
        r.answerAllWith(platform::mrOk);
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        platform::Grid &g = *window.Ad1;
        // The messages name the bin by this cell, so the texts checked below begin with 6号.
        g.setCells(1, 1, QStringLiteral("6号"));
        const auto type = [&](const QString &text) {
            g.setFocus();
            g.setCurrentCell(2, 1);
            // The first key opens the cell's editor and Backspace empties it again, so that text
            // starts from nothing instead of joining the old contents; Return then hands the entry
            // over for checking.
            gridinput::type(g, QStringLiteral("x"));
            gridinput::key(g, Qt::Key_Backspace);
            gridinput::type(g, text);
            gridinput::key(g, Qt::Key_Return);
            QApplication::processEvents();
        };
        // An accepted range must show no box at all, so the count has to stay the same.
        const size_t before = r.shown().size();
        type(QStringLiteral("０－２．３６"));
        EXPECT_EQ(g.cells(2, 1), QStringLiteral("0_2.36"));
        EXPECT_EQ(r.shown().size(), before);
        // In turn: a comma as separator, a single number without a range, a leading minus, and no
        // number at all. Each must bring up exactly one warning and leave the range accepted
        // before in the cell.
        for (const char *typed : {"0,2.36", "2.36", "-1-2", "abc"}) {
            const size_t shown = r.shown().size();
            type(QString::fromUtf8(typed));
            EXPECT_EQ(g.cells(2, 1), QStringLiteral("0_2.36")) << typed;
            EXPECT_EQ(r.shown().size(), shown + 1) << typed;
            // An EXPECT does not stop the test, and without a new box back() would look at an
            // older one or at an empty list.
            if (r.shown().size() != shown + 1)
                continue;
            EXPECT_EQ(r.shown().back().kind, platform::Shown::Warning) << typed;
            EXPECT_TRUE(r.shown().back().text.contains(QStringLiteral("「6号の粒度範囲」の「%1」").arg(QString::fromUtf8(typed))))
                << r.shown().back().text.toStdString();
            EXPECT_TRUE(r.shown().back().text.contains(QStringLiteral("「下限_上限」（mm）"))) << typed;
        }
        // A range longer than its field (the bin name's) is refused whole, never stored cut.
        const size_t shown = r.shown().size();
        // Well formed as a range, so it can be refused for its length alone; the field takes 12
        // bytes.
        type(QStringLiteral("0.000000000000000000000000000000001_2.36"));
        EXPECT_EQ(g.cells(2, 1), QStringLiteral("0_2.36"));
        EXPECT_EQ(r.shown().size(), shown + 1);
        if (r.shown().size() == shown + 1) {
            EXPECT_TRUE(r.shown().back().text.contains(QStringLiteral("6号の粒度範囲が長すぎます")))
                << r.shown().back().text.toStdString();
        }
        window.ComboBox1->setEditText(QStringLiteral("第一"));
        window.CheckBox1->setChecked(true);
        window.Edit1->setText(QStringLiteral("2000"));
        window.BitBtn1->click();
        return platform::mrNone;
    });
    ASSERT_EQ(window.showModal(), platform::mrOk);
    TPlant &p = Plant();
    p.Clear();
    p.GetDataMain(QStringLiteral("第一"));
    // The range from grid row 1, column 2, stored in the form the cell showed after reading the
    // full-width entry; none of the refused texts got through.
    EXPECT_EQ(p.PlantData.BinName[1][0].str(), QStringLiteral("0_2.36"));
}
