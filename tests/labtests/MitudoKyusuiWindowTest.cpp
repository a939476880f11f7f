/*
 * Drives the window of the density and water absorption test as a user would and checks the grid,
 * the stored rows and the messages that result. The fixture builds a new window for each test.
 * Windows and messages that wait for the user are served by a ScriptedResponder, whose answers
 * must be queued before the click or trigger that opens them. Values put in with setCells are not
 * recalculated, while Enter, pasting and deleting do recalculate, so tests prepare with the former
 * and act with the latter. Window and database meet in the shared record, which is keyed by
 * project code, sample and day.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "MitudoKyusuiTestSupport.h"
#include "core/windows/DropDownComboBox.h"
#include "core/windows/RadioGroup.h"
#include "labtests/TfKotuzaiMitudoKyusui.h"
#include "labtests/TfMitudoKyusuiSim.h"
#include "labtests/TfMitudokyusuiKankyouSet.h"
#include "labtests/TfSentakuDeleteForm.h"
#include "labtests/TfTestPickLists.h"
#include "labtests/TestLookups.h"
#include "platform/Grid.h"
#include "support/GridInput.h"
#include "support/HostileInput.h"

namespace {

using mitudo_test::day;

// Keeps one shown test window for each test, with helpers that fill in its key fields the way a
// user would.
class MitudoKyusuiWindowTest : public mitudo_test::MitudoKyusuiTest {
protected:
    void SetUp() override
    {
        MitudoKyusuiTest::SetUp();
        w = std::make_unique<TfKotuzaiMitudoKyusui>();
        w->show();
    }
    void TearDown() override
    {
        // The window is destroyed while the surroundings of the base class still stand, the
        // reverse of SetUp.
        w.reset();
        MitudoKyusuiTest::TearDown();
    }

    // Picks an entry as a user does. The dropDown signal comes first because the window fills the
    // list on it, and activated is emitted by hand because Qt sends it for user actions, not for
    // setCurrentIndex. The ASSERT leaves this helper only; the calling test goes on.
    static void choose(TDropDownComboBox *box, const QString &text)
    {
        emit box->dropDown();
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    void pickProject(ScriptedResponder &r, int row)
    {
        // Registered before the popup is opened, since showPopup does not return until the project
        // list window has been answered. The row is captured by value because the handler runs
        // later.
        r.window("TfKoujiItiran", [row](QWidget *window) {
            static_cast<TfKoujiItiran *>(window)->SelectRow(row);
            return platform::mrOk;
        });
        w->ComboBox4->showPopup();
    }
    // The window's inputs of a test of project K1, sample 6号砕石 and a day.
    void fillKey(ScriptedResponder &r, const QString &dayText = QStringLiteral("2024/05/10"))
    {
        // Row 0 of the project list is K1, which fills the code and the project name together.
        pickProject(r, 0);
        w->ComboBox1->setEditText(QStringLiteral("6号砕石"));
        w->ComboBox2->setEditText(dayText);
    }
    // Column first, then row. Columns 2 and 3 are the two measurements, and averages stand in
    // column 3.
    QString cell(int col, int row) const { return w->Ad1->cells(col, row); }

    std::unique_ptr<TfKotuzaiMitudoKyusui> w;
};

TEST_F(MitudoKyusuiWindowTest, CreatingMakesTheSharedRecordTheGeneratorWindowAndABlankCoarseTest)
{
    // Other code reaches the record and the window through these two global functions, so they
    // must give the very objects of this window.
    EXPECT_EQ(MitudoKyusuiShiken(), &w->Record());
    EXPECT_EQ(fKotuzaiMitudoKyusui(), w.get());
    ASSERT_NE(w->SimWindow(), nullptr);
    EXPECT_EQ(w->SimWindow()->windowTitle(), "シュミレーション設定");
    EXPECT_EQ(w->windowTitle(), "骨材の密度及び吸水率試験");
    EXPECT_EQ(w->RadioGroup1->itemIndex(), 0);
    // The title row and 17 item rows; the layout of kind 2 has one more.
    EXPECT_EQ(w->Ad1->rowCount(), 18);
    EXPECT_EQ(cell(0, 0), "測定番号");
    EXPECT_EQ(cell(1, 3), "①－②");
    // The flask volume box belongs to kinds 1 and 2, and a new window starts with kind 0.
    EXPECT_FALSE(w->Edit8->isVisible());
    EXPECT_EQ(w->ComboBox2->currentText(), TestDayText(platform::today()));
    // Labels are locked, while even a computed cell such as the absorption average can be typed
    // over.
    EXPECT_FALSE(w->Ad1->canEditCell(1, 3));
    EXPECT_TRUE(w->Ad1->canEditCell(3, 17));
}

TEST_F(MitudoKyusuiWindowTest, EnterRecalculatesAndLooksTheWaterDensityUpForItsColumnOnly)
{
    gridinput::enterText(*w->Ad1, 2, 1, QStringLiteral("812.5"));
    gridinput::enterText(*w->Ad1, 2, 2, QStringLiteral("312"));
    // Row 3 is row 1 minus row 2: 812.5 - 312 = 500.5.
    EXPECT_EQ(cell(2, 3), "500.5");
    gridinput::enterText(*w->Ad1, 2, 6, QStringLiteral("20"));
    EXPECT_EQ(cell(2, 7), "0.998203");
    EXPECT_EQ(cell(3, 7), "");
    // The table is looked up by the exact temperature and nothing is interpolated, so 20.5 leaves
    // the water density empty.
    gridinput::enterText(*w->Ad1, 3, 6, QStringLiteral("20.5"));
    EXPECT_EQ(cell(3, 7), ""); // no table entry

    // Enter in row 17 does not recalculate.
    w->Ad1->setCells(2, 11, QStringLiteral("490.0"));
    gridinput::enterText(*w->Ad1, 3, 17, QStringLiteral("9"));
    EXPECT_EQ(cell(2, 16), "");
    gridinput::enterText(*w->Ad1, 2, 11, QStringLiteral("490.0"));
    // The absorption is the water lost in drying over the dry mass: (500.5 - 490.0) / 490.0 = 2.14
    // %.
    EXPECT_EQ(cell(2, 16), "2.14");
}

TEST_F(MitudoKyusuiWindowTest, ChangingTheKindLaysTheGridOutAnewAndCopyingKeepsTheValues)
{
    for (const int kind : {0, 1, 2}) {
        w->RadioGroup1->button(kind)->click();
        // Kind 2 has an extra item row, which moves its absorption to row 17 and the average to
        // row 18.
        EXPECT_EQ(w->Ad1->rowCount(), kind == 2 ? 19 : 18);
        EXPECT_EQ(w->Edit8->isVisible(), kind != 0);
        // Neither value fits anything else in the grid, so a recalculation or a new layout set off
        // by copying would show up as a lost value.
        w->Ad1->setCells(2, 1, QStringLiteral("650.0"));
        w->Ad1->setCells(3, 17, QStringLiteral("1.00"));
        w->Ad1->setSelection({2, 1, 2, 1});
        w->C2->trigger();
        EXPECT_EQ(cell(2, 1), "650.0") << kind;
        EXPECT_EQ(cell(3, 17), "1.00") << kind;
        EXPECT_EQ(QApplication::clipboard()->text(), "650.0\n");
    }
    // The loop ended with kind 2. The sheet keeps tabs in its labels, and the grid shows them as
    // blanks.
    EXPECT_EQ(w->Sheet().Cell(0, 17), "⑭ 吸水率\t\t(％)");
    EXPECT_TRUE(cell(0, 17).startsWith("⑭ 吸水率 "));
    EXPECT_TRUE(cell(0, 17).endsWith(" (％)"));
    EXPECT_EQ(cell(3, 0), "2");
    // The difference in row 3 is computed, and its cells are grey to tell them from those meant
    // for typing.
    EXPECT_EQ(w->Ad1->colors(2, 3), QColor(192, 192, 192));
    EXPECT_EQ(w->Ad1->colors(0, 9), QColor(192, 220, 192));
    w->RadioGroup1->button(0)->click();
    EXPECT_EQ(cell(2, 1), ""); // a new kind empties the values
    EXPECT_EQ(cell(1, 8), "④－⑤");

    // Deleting cells recalculates.
    w->Ad1->setCells(2, 1, QStringLiteral("812.5"));
    w->Ad1->setCells(2, 2, QStringLiteral("312"));
    w->Ad1->setSelection({2, 2, 2, 2});
    w->D2->trigger();
    EXPECT_EQ(cell(2, 2), "");
    // Pasting recalculates.
    w->Ad1->setCells(2, 2, QStringLiteral("300"));
    w->Ad1->setSelection({2, 2, 2, 2});
    w->C2->trigger();
    // Column 3 gets its row 1 without a recalculation, so the 512.5 below (812.5 - 300) can come
    // from the paste alone.
    w->Ad1->setCells(3, 1, QStringLiteral("812.5"));
    w->Ad1->setSelection({3, 2, 3, 2});
    w->V1->trigger();
    EXPECT_EQ(cell(3, 2), "300");
    EXPECT_EQ(cell(3, 3), "512.5");
}

TEST_F(MitudoKyusuiWindowTest, StoringSaysWhatIsMissingThenStoresTheTestWithItsRemarksAndTester)
{
    ScriptedResponder r;
    // Queued before the click, because the click returns only after the message has been answered.
    r.answer(platform::mrOk);
    // The checks run in the order project, sample, day, and the first one that fails is the one
    // reported. Each step below fills in one field to get to the next message.
    w->BitBtn4->click();
    EXPECT_EQ(r.texts().last(), "工事名を選択してください。");
    pickProject(r, 0);
    r.answer(platform::mrOk);
    w->BitBtn4->click();
    EXPECT_EQ(r.texts().last(), "試料名を選択してください。");
    w->ComboBox1->setEditText(QStringLiteral("6号砕石"));
    w->ComboBox2->setEditText(QStringLiteral("no date"));
    r.answer(platform::mrOk);
    // The menu's overwrite command goes through the same checks as the button.
    w->S1->trigger();
    EXPECT_EQ(r.texts().last(), "試験日を選択してください。");
    EXPECT_EQ(densityRows(), 0);

    w->ComboBox2->setEditText(QStringLiteral("2024/05/10:側道工事")); // the date of a list entry across projects
    w->RadioGroup1->button(1)->click();
    w->Edit8->setText(QStringLiteral("500"));
    w->ComboBox3->setEditText(QStringLiteral("山田"));
    // The lines are stored as one text with a tab after each, and the empty line is dropped on the
    // way.
    w->Memo1->setPlainText(QStringLiteral("一行目\n\n二行目\n三行目"));
    w->Ad1->setCells(2, 1, QStringLiteral("650.0"));
    w->BitBtn4->click();
    ASSERT_EQ(densityRows(), 1);
    QStringList testers;
    Simei().MakeSokuteisyaList(testers);
    EXPECT_EQ(testers, QStringList{"山田"});

    // A separate record, so what is compared was read from the database and not left over in the
    // window's own record.
    TMitudoKyusuiShiken other;
    other.MKData.CODE = QStringLiteral("K1");
    other.MKData.fZairyoName = QStringLiteral("6号砕石");
    other.MKData.fShikenbi = day(2024, 5, 10);
    other.GetData();
    EXPECT_EQ(other.MKData.bikou.str(), "一行目\t二行目\t三行目\t");
    EXPECT_EQ(other.MKData.Kotuzai.str(), "1");
    EXPECT_EQ(other.MKData.Furasuko.str(), "500");
    EXPECT_EQ(other.MKData.Koujimei.str(), "本線工事");
    EXPECT_EQ(other.MKData.SikenData[0][0].str(), "650.0");

    // A second store asks; No leaves the row and still registers the tester.
    w->ComboBox3->setEditText(QStringLiteral("鈴木"));
    // The answer No keeps the stored row, but the tester's name is registered all the same, so two
    // names are listed afterwards.
    r.answer(platform::mrNo);
    w->BitBtn4->click();
    EXPECT_EQ(r.texts().last(), "データを上書き保存しますか？");
    Simei().MakeSokuteisyaList(testers);
    EXPECT_EQ(testers.size(), 2);

    // Under a new name, a registered sample's: the old test stays.
    registerSample(QStringLiteral("7号砕石"), QStringLiteral("7号砕石(印)"));
    // The second argument is the text typed into the box that asks for the new name.
    r.answer(platform::mrOk, QStringLiteral("7号砕石"));
    w->A1->trigger();
    EXPECT_EQ(r.shown().back().text, "新しい名前を入力してください。");
    EXPECT_EQ(w->ComboBox1->currentText(), "7号砕石");
    // The copy under the new name comes on top of the original, which is not renamed.
    EXPECT_EQ(densityRows(), 2);
    EXPECT_TRUE(r.allAnswered());
}

// A flask volume that is no volume, typed and not left, is refused by every save: "登録", "上書き保存(&S)" and
// "名前を付けて保存(&A)" chosen from the menu (which takes the focus from no box), before a name is asked for.
// Nothing is stored and the box shows what it held.
TEST_F(MitudoKyusuiWindowTest, EverySaveRefusesAFlaskVolumeTypedAndNotLeft)
{
    w->activateWindow();
    // The keys below are sent as real input, and the box has to have the focus in an active window
    // to take them.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    registerSample(QStringLiteral("6号砕石"), QStringLiteral("6号砕石(印)"));
    ScriptedResponder key;
    fillKey(key);
    w->RadioGroup1->button(1)->click(); // a fine aggregate: the flask volume box
    w->Edit8->setText(QStringLiteral("500"));
    const std::pair<const char *, const char *> cases[] = {
        {"abc", "「フラスコの容積【Ａ】」には数値を入力してください。"},
        {"-5", "「フラスコの容積【Ａ】」には0より大きい数値を入力してください。"},
        {"0", "「フラスコの容積【Ａ】」には0より大きい数値を入力してください。"},
    };
    // Each way to save is kept as a function, so three texts and three ways give nine refusals
    // checked by the same lines.
    const std::pair<const char *, std::function<void()>> saves[] = {
        {"登録", [this] { w->BitBtn4->click(); }},
        {"上書き保存", [this] { w->S1->trigger(); }},
        {"名前を付けて保存", [this] { w->A1->trigger(); }},
    };
    for (const auto &[text, said] : cases)
        for (const auto &[save, fire] : saves) {
            SCOPED_TRACE(std::string(text) + " by " + save);
            w->Edit8->setFocus();
            // Selects the 500 so that the typed text replaces it instead of being added to it.
            w->Edit8->selectAll();
            QTest::keyClicks(w->Edit8, QString::fromUtf8(text));
            ScriptedResponder r;
            r.answerAllWith(platform::mrOk);
            // Neither a programmatic click nor a triggered action moves the focus, so the box has
            // not been left and the save itself has to check the text.
            fire();
            // Exactly one message: the refusal came before a new name was asked for.
            ASSERT_EQ(r.texts().size(), 1) << r.texts().join(QLatin1Char('|')).toStdString();
            // Compares the first line only; the message may go on after it.
            EXPECT_EQ(r.texts().first().section(QLatin1Char('\n'), 0, 0), QString::fromUtf8(said));
            EXPECT_EQ(w->Edit8->text(), "500");
            EXPECT_EQ(densityRows(), 0);
        }
    // With the 500 restored, the same command stores the test without a question. The refusals
    // left nothing behind that blocks it.
    ScriptedResponder r;
    w->S1->trigger();
    EXPECT_EQ(densityRows(), 1);
}

// "名前を付けて保存(&A)" stores the test under a sample name as the sample register keys it: the blanks at its ends
// (full-width ones too) are no part of it, so a padded name is the sample it names; a tab, a name longer than the
// record's field and a sample no list offers are refused, saying why, and nothing is stored.
TEST_F(MitudoKyusuiWindowTest, SavingUnderANameTakesARegisteredSampleAsTheRegisterKeysIt)
{
    // Two bytes for each of the 100 characters, well over the 128 the test's record can hold.
    const QString longName(100, QChar(0x3042)); // 200 bytes: the register takes it, the test's field holds 128
    for (const QString &name : {QStringLiteral("6号砕石"), QStringLiteral("7号砕石"), longName})
        registerSample(name, name + QStringLiteral("(印)"));
    ScriptedResponder key;
    fillKey(key);
    struct Case {
        QString typed;
        QString stored;  // the sample the test is stored under; empty: refused
        const char *said; // a part of the refusal
    };
    const Case cases[] = {
        {QStringLiteral(" 6号砕石\u3000"), QStringLiteral("6号砕石"), ""},
        {QStringLiteral("\t7号砕石"), QStringLiteral("7号砕石"), ""},
        {QStringLiteral("6号\t砕石"), {}, "制御文字"},
        {longName, {}, "半角128文字"},
        {QStringLiteral("8号砕石"), {}, "試料名「8号砕石」は登録されていません。"},
        {QStringLiteral("\u3000 "), {}, "試料名"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const QString shown = w->ComboBox1->currentText();
        const int before = densityRows();
        ScriptedResponder r;
        r.answer(platform::mrOk, c.typed);
        // A refusal shows a second message after the box for the name, so it needs a second
        // answer. Together with allAnswered below this proves that both appeared.
        if (c.stored.isEmpty())
            r.answer(platform::mrOk);
        w->A1->trigger();
        EXPECT_TRUE(r.allAnswered()) << r.texts().join(QLatin1Char('|')).toStdString();
        if (c.stored.isEmpty()) {
            EXPECT_TRUE(r.texts().last().contains(QString::fromUtf8(c.said))) << r.texts().last().toStdString();
            // A refused name must not stay in the window, where a later save would take it up.
            EXPECT_EQ(w->ComboBox1->currentText(), shown);
            EXPECT_EQ(densityRows(), before);
        } else {
            EXPECT_EQ(w->ComboBox1->currentText(), c.stored);
            EXPECT_EQ(densityRows(QStringLiteral("where SIRYOUMEI='%1'").arg(c.stored)), 1);
        }
    }
    // The two accepted names gave one row each; the four refusals added none.
    EXPECT_EQ(densityRows(), 2);
}

TEST_F(MitudoKyusuiWindowTest, TheAggregateListOpensATestAndClosingClearsTheWindow)
{
    TMitudoKyusuiShiken &m = w->Record();
    store(m, "K1", "6号砕石", day(2024, 4, 1), "2", "old");
    // The helper store() leaves remarks and flask volume out, so the record is completed here, its
    // row deleted and the whole test stored again.
    m.MKData.bikou = QStringLiteral("メモ1\tメモ2\t");
    m.MKData.Furasuko = QStringLiteral("500");
    // Grid cell (3, 18), the last row, which only the layout of kind 2 has.
    m.MKData.SikenData[1][17] = QStringLiteral("1.25");
    m.DeleteData();
    ASSERT_TRUE(m.PutDataHidukeAll());
    store(m, "K1", "6号砕石", day(2024, 4, 8), "0", "new");
    // Empties the shared record, so that what the window shows next must have been read from the
    // database.
    m.Clear();
    ScriptedResponder r;
    // Hidden first, because the call below shows the window itself and returns once it is closed.
    w->hide();
    // Runs while the window is open. The values have to be checked here, since closing empties the
    // window again.
    r.window("TfKotuzaiMitudoKyusui", [](QWidget *window) {
        auto *f = static_cast<TfKotuzaiMitudoKyusui *>(window);
        EXPECT_EQ(f->Ad1->cells(2, 1), "old");
        EXPECT_EQ(f->Ad1->cells(3, 18), "1.25");
        EXPECT_EQ(f->RadioGroup1->itemIndex(), 2);
        EXPECT_EQ(f->Ad1->rowCount(), 19);
        EXPECT_EQ(f->Edit8->text(), "500");
        EXPECT_EQ(f->Memo1->toPlainText(), "メモ1\nメモ2");
        EXPECT_EQ(f->Edit1->text(), "6号砕石(印)");
        return platform::mrCancel;
    });
    ShowKotuzaiMitudoKyusui(*w, QStringLiteral("K1"), QStringLiteral("本線工事"), QStringLiteral("6号砕石"),
                            QStringLiteral("2024/04/01"));

    // Closing cleared window and record and released the generator window.
    EXPECT_EQ(w->ComboBox1->currentText(), "");
    EXPECT_EQ(cell(2, 1), "");
    EXPECT_EQ(m.MKData.fZairyoName.str(), "");

    // A date without a test: the newest one, with its date.
    w->show();
    w->Edit2->setText(QStringLiteral("K1"));
    w->ComboBox1->setEditText(QStringLiteral("6号砕石"));
    // There are tests of 04/01 and 04/08 but none of this day, so the one of 04/08 is loaded and
    // its day replaces the typed one.
    w->ComboBox2->setEditText(QStringLiteral("2024/04/05"));
    w->ComboBox1Click();
    EXPECT_EQ(cell(2, 1), "new");
    EXPECT_EQ(w->ComboBox2->currentText(), "2024/04/08");
    EXPECT_EQ(w->ComboBox4->currentText(), "本線工事");
    EXPECT_EQ(w->RadioGroup1->itemIndex(), 0);
    // An exact choice from the list loads that day's test and switches the layout to its kind as
    // well.
    choose(w->ComboBox2, QStringLiteral("2024/04/01"));
    EXPECT_EQ(w->ComboBox2->itemText(0), "2024/04/08"); // newest first
    EXPECT_EQ(cell(2, 1), "old");
    EXPECT_EQ(w->RadioGroup1->itemIndex(), 2);

    // Closing the window released the generator window, so the button has to make one again before
    // it can show it.
    w->Button1->click(); // a new generator window
    EXPECT_TRUE(w->SimWindow()->isVisible());
    w->SimWindow()->hide();
}

TEST_F(MitudoKyusuiWindowTest, OpenDeleteAndSelectionDelete)
{
    TMitudoKyusuiShiken &m = w->Record();
    store(m, "K1", "6号砕石", day(2024, 4, 1), "0", "a");
    store(m, "K2", "6号砕石", day(2024, 4, 2), "1", "b");
    store(m, "K2", "7号砕石", day(2024, 4, 3), "0", "c");
    // Stored last but of the first project, so K1 and K2 each have two tests and the deletions
    // below can be told apart by their counts.
    store(m, "K1", "6号砕石", day(2024, 4, 9), "0", "d");
    ScriptedResponder r;
    r.window("TfDataItiran", [](QWidget *window) {
        auto *list = static_cast<TfDataItiran *>(window);
        EXPECT_EQ(list->ListView1->topLevelItemCount(), 4);
        list->SelectRow(2);
        return platform::mrOk;
    });
    w->O1->trigger();
    EXPECT_EQ(cell(2, 1), "b");
    EXPECT_EQ(w->Edit2->text(), "K2");
    EXPECT_EQ(w->ComboBox4->currentText(), "側道工事");
    EXPECT_EQ(w->RadioGroup1->itemIndex(), 1);

    // Deleting keeps the window's entries unless DataDeleteFormClear is "False".
    r.answer(platform::mrNo);
    w->D1->trigger();
    EXPECT_EQ(densityRows(), 4);
    r.answer(platform::mrYes);
    w->D1->trigger();
    EXPECT_EQ(densityRows(), 3);
    EXPECT_EQ(cell(2, 1), "b");
    // The record is emptied even though the window keeps its entries, so the two differ after a
    // deletion.
    EXPECT_EQ(m.MKData.fZairyoName.str(), "");

    WriteSettingString(QStringLiteral("DataDeleteFormClear"), QStringLiteral("False"));
    // Points the window at test "c" by typing; the project K2 is still there from the test opened
    // before.
    w->ComboBox1->setEditText(QStringLiteral("7号砕石"));
    w->ComboBox2->setEditText(QStringLiteral("2024/04/03"));
    r.answer(platform::mrYes);
    w->D1->trigger();
    EXPECT_EQ(densityRows(), 2);
    EXPECT_EQ(w->Edit2->text(), "");
    EXPECT_EQ(cell(2, 1), "");
    // The entries were cleared by the deletion before, so there is no key left and a message comes
    // instead of the question.
    r.answer(platform::mrOk);
    w->D1->trigger();
    EXPECT_EQ(r.texts().last(), "データを選択してください。");

    r.window("TfSentakuDeleteForm", [](QWidget *window) {
        auto *form = static_cast<TfSentakuDeleteForm *>(window);
        // A title row and the two remaining tests, "a" and "d".
        EXPECT_EQ(form->Ad1->rowCount(), 3);
        EXPECT_EQ(form->Ad1->cells(5, 2), "2024/04/09");
        // Ticks the test of 04/09; the one of 04/01 stays unticked and has to survive.
        form->Ad1->setCheckBoxState(0, 2, true);
        return platform::mrOk;
    });
    r.answer(platform::mrYes);
    w->E1->trigger();
    EXPECT_EQ(densityRows(), 1);
    EXPECT_EQ(densityRows(QStringLiteral("where SIKENBI='2024-04-01'")), 1);
    EXPECT_TRUE(r.allAnswered());
}

TEST_F(MitudoKyusuiWindowTest, SettingsOfTheCheckBoxesAndTheOptionWindow)
{
    WriteSettingString(QStringLiteral("SentakuDataHiduke"), QStringLiteral("True"));
    // The settings are read when the window is shown, so a value written meanwhile takes effect
    // only after hiding and showing it again.
    w->hide();
    w->show();
    EXPECT_TRUE(w->CheckBox3->isChecked());
    EXPECT_FALSE(w->CheckBox1->isChecked());
    w->CheckBox1->click();
    // A click stores the setting at once, without waiting for the window to close.
    EXPECT_EQ(ReadSettingString(QStringLiteral("MitudoKyusui_Hijyukyusui")), "True");
    w->CheckBox3->click();
    EXPECT_EQ(ReadSettingString(QStringLiteral("SentakuDataHiduke")), "False");

    ScriptedResponder r;
    r.window("TfMitudokyusuiKankyouSet", [](QWidget *window) {
        auto *f = static_cast<TfMitudokyusuiKankyouSet *>(window);
        EXPECT_EQ(f->windowTitle(), "環境設定フォーム");
        f->CheckBox1->setChecked(true);
        // The form's own button stores the setting, so it is pressed here, and the result returned
        // below does not undo that.
        f->BitBtn1->click();
        return platform::mrCancel;
    });
    w->R1->trigger();
    EXPECT_EQ(ReadSettingString(QStringLiteral("MitudoKyusui_KyusuiketaThree")), "True");
    // Sets the sample mass directly, with rows 1 and 2 empty. The absorption is (1000.0 - 990.0) /
    // 990.0 = 1.0101 %, shown with three decimals.
    w->Ad1->setCells(2, 3, QStringLiteral("1000.0"));
    gridinput::enterText(*w->Ad1, 2, 11, QStringLiteral("990.0"));
    EXPECT_EQ(cell(2, 16), "1.010");
    // With one measurement filled in, the average is that measurement's value and not half of it.
    EXPECT_EQ(cell(3, 17), "1.010");
}

TEST_F(MitudoKyusuiWindowTest, TheGeneratorWindowStandsBesideTheTestWindowOrInTheMiddle)
{
    const QRect screen = w->screen()->geometry();
    TfMitudoKyusuiSim *sim = w->SimWindow();
    WriteSettingString(QStringLiteral("HinkanWindowIti"), QStringLiteral("False"));
    // One width that normally fits beside the test window, and one as wide as the screen, which
    // cannot.
    for (const int simWidth : {100, screen.width()}) {
        sim->resize(simWidth, 100);
        w->Button1->click();
        // Measured after the click, so that the widths are those the windows have once they are
        // placed.
        const int both = w->width() + sim->width();
        if (both <= screen.width()) {
            // The pair is centred as a block: on a screen 1000 wide, windows of 500 and 100 start
            // at 200 and 700.
            EXPECT_EQ(w->x(), (screen.width() - both) / 2);
            EXPECT_EQ(sim->x(), w->x() + w->width());
        } else {
            // Too wide for both: they go to opposite edges of the screen and overlap in between.
            EXPECT_EQ(w->x(), 0);
            EXPECT_EQ(sim->x(), screen.width() - sim->width());
        }
        EXPECT_EQ(sim->y(), (screen.height() - sim->height()) / 2);
    }
    WriteSettingString(QStringLiteral("HinkanWindowIti"), QString());
    sim->resize(200, 100);
    w->Button1->click();
    // Without the setting the generator window is centred by itself, whatever the place of the
    // test window.
    EXPECT_EQ(sim->x(), (screen.width() - sim->width()) / 2);
    sim->hide();
}

} // namespace

// The measurements take numbers only: "abc" and "1975,0" in ⑩ are refused where they are typed, named by the item
// and the measurement, and never averaged in as 0.
TEST_F(MitudoKyusuiWindowTest, MeasurementsRefuseWhatIsNoNumber)
{
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    // The dry mass divides when the absorption is computed, so it has to be greater than 0. A
    // container mass of 0 is allowed in the next check.
    hostile::checkCell(r, *w->Ad1, 2, 11, QStringLiteral("⑩ 乾燥後の試料質量 (ｇ) 測定1"), QStringLiteral("490.0"),
                       hostile::kPositive);
    hostile::checkCell(r, *w->Ad1, 3, 2, QStringLiteral("② 容器質量 (ｇ) 測定2"), QStringLiteral("312"),
                       hostile::kNonNegative);
    // Puts a known value back, so that the refused text below has something to fall back to.
    w->Ad1->setCells(2, 11, QStringLiteral("490.0"));
    w->Ad1->setCurrentCell(2, 11);
    gridinput::type(*w->Ad1, QStringLiteral("1975,0"));
    gridinput::key(*w->Ad1, Qt::Key_Return);
    EXPECT_EQ(cell(2, 11), "490.0");

    // The flask volume box is hidden for kind 0, so the kind is changed before anything is typed
    // into it.
    w->RadioGroup1->button(1)->click(); // the fine method: the flask volume box
    hostile::checkBox(r, w->Edit8, QStringLiteral("フラスコの容積【Ａ】"), QStringLiteral("500"), hostile::kPositive);
}

// A dry mass that makes the absorption 18,000 % and more is refused by name: said when Enter computes it, the
// absorption left out, and "登録" stores nothing while it stands. A density a laboratory would not expect of an
// aggregate is possible: storing names it and asks first.
TEST_F(MitudoKyusuiWindowTest, StoringRefusesValuesNoTestCanGiveAndAsksAboutUnlikelyOnes)
{
    ScriptedResponder r;
    fillKey(r);
    r.answerAllWith(platform::mrOk);
    gridinput::enterText(*w->Ad1, 2, 1, QStringLiteral("812.5"));
    gridinput::enterText(*w->Ad1, 2, 2, QStringLiteral("312"));
    // 812.5 - 312 leaves 500.5, and (500.5 - 2.7) / 2.7 gives the 18437.04 % that the message
    // names.
    gridinput::enterText(*w->Ad1, 2, 11, QStringLiteral("2.7"));
    EXPECT_EQ(cell(2, 16), QString());
    ASSERT_EQ(r.texts().size(), 1);
    EXPECT_TRUE(r.texts().last().contains(QStringLiteral("測定1の⑬ 吸水率が 18437.04 ％ になります"))) << r.texts().last().toStdString();
    w->BitBtn4->click();
    w->S1->trigger();
    EXPECT_EQ(densityRows(), 0);
    // One message from Enter and one from each attempt to store.
    ASSERT_EQ(r.texts().size(), 3);
    for (int i = 1; i < 3; ++i) {
        EXPECT_TRUE(r.texts()[i].contains(QStringLiteral("測定1の⑬ 吸水率"))) << r.texts()[i].toStdString();
        EXPECT_TRUE(r.texts()[i].contains(QStringLiteral("入力を直すまで保存できません")));
    }

    // Mended, with a surface-dry density of 4.505: possible, but asked about; No keeps it unstored.
    ScriptedResponder asked;
    gridinput::enterText(*w->Ad1, 2, 11, QStringLiteral("495.0"));
    gridinput::enterText(*w->Ad1, 2, 7, QStringLiteral("1.000"));
    // The surface-dry density is the mass over the mass lost in water, times the water density:
    // 500.5 / (500.5 - 389.4) * 1.000 = 4.505.
    gridinput::enterText(*w->Ad1, 2, 8, QStringLiteral("389.4"));
    EXPECT_EQ(cell(2, 9), QStringLiteral("4.505"));
    asked.answer(platform::mrNo);
    w->BitBtn4->click();
    EXPECT_EQ(densityRows(), 0);
    ASSERT_EQ(asked.texts().size(), 1);
    EXPECT_TRUE(asked.texts()[0].contains(QStringLiteral("測定1の⑨ 表乾密度 4.505 g/cm3 は骨材の密度として考えにくい")))
        << asked.texts()[0].toStdString();
    // The same question comes again, as the No before was not remembered. Yes stores the test with
    // its unusual density.
    asked.answer(platform::mrYes);
    w->BitBtn4->click();
    EXPECT_EQ(densityRows(), 1);
    EXPECT_TRUE(asked.allAnswered());
}
