/*
 * Drives the sieve-test window and its dialogs the way a user would and checks the grid, the
 * boxes, the messages and the database rows that result. Answers to questions and scripts for
 * modal windows are queued on a ScriptedResponder before the click that needs them, because that
 * click does not return until the dialog has closed. Tests are mostly stored through the window's
 * own record, so that record holds the last stored test until something is loaded or chosen. Grid
 * cells are addressed column first, then row. Later fixtures work without the shared window, or on
 * a small screen to check the layout.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "HuruiTestSupport.h"
#include "core/windows/DropDownComboBox.h"
#include "labtests/HuruiKiji.h"
#include "labtests/TfHotbinKoujiNameIkatsuHenkou.h"
#include "labtests/TfKijiEdit.h"
#include "labtests/TfNewHuruiwakesiken.h"
#include "labtests/TfHuruiGouseiRyudoSet.h"
#include "labtests/TfSelectData.h"
#include "labtests/TfSentakuDeleteForm.h"
#include "labtests/TfTestPickLists.h"
#include "platform/Grid.h"
#include "print/preview/TUpDown.h"
#include "support/GridInput.h"
#include "support/HostileInput.h"
#include "support/PackedField.h"
#include "support/TestScreen.h"
#include "support/WindowGeometry.h"

namespace {

using hurui_test::day;
using hurui_test::kSpec;

class HuruiWindowTest : public hurui_test::HuruiTest {
protected:
    void SetUp() override
    {
        // The base comes first: the window must be built when the settings already point at the
        // fresh folders and the specification and projects exist.
        HuruiTest::SetUp();
        w = std::make_unique<TfNewHuruiwakesiken>();
        w->show();
    }
    void TearDown() override
    {
        // The window goes before the registers are freed, so nothing it does while closing meets a
        // freed register.
        w.reset();
        HuruiTest::TearDown();
    }

    // Drops the box's list down and picks text from it, as a person does.
    static void choose(TDropDownComboBox *box, const QString &text)
    {
        // The list is looked up after dropDown has been emitted, since a handler of that signal
        // may fill it. activated is emitted by hand because setCurrentIndex alone does not send it
        // in Qt.
        emit box->dropDown();
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    // Picks the project of row `row` in the project list.
    void pickProject(ScriptedResponder &r, int row)
    {
        // The script is only queued here; it runs when showPopup opens the project list. Row 0 is
        // K1 and row 1 is K2, as the tests that use them confirm.
        r.window("TfKoujiItiran", [row](QWidget *window) {
            static_cast<TfKoujiItiran *>(window)->SelectRow(row);
            return platform::mrOk;
        });
        w->ComboBox1->showPopup();
    }
    // The No.1 retained mass on 19.0 (the first sieve row).
    QString mark() const { return w->Ad1->cells(1, 2); }

    std::unique_ptr<TfNewHuruiwakesiken> w;
};

// Three stored tests differ in date or number, and their marks 11, 12 and 21 tell which one is on
// screen. Choosing the sample loads number 1 of the typed date, choosing number 2 loads its
// neighbour, and choosing the other date loads 21.
TEST_F(HuruiWindowTest, ASampleDateAndNumberLoadTheirTests)
{
    THurui &h = w->Record();
    // The shared accessor hands out the window's own record, so code that goes through Hurui() and
    // the window work on the same data.
    EXPECT_EQ(Hurui(), &h);
    store(h, "K1", "6号砕石", day(2024, 4, 1), 1, "11");
    store(h, "K1", "6号砕石", day(2024, 4, 1), 2, "12");
    store(h, "K1", "6号砕石", day(2024, 4, 8), 1, "21");
    // The registered print name differs from the stored one on purpose, so the check on Edit1
    // shows which of the two was taken.
    registerSample(QStringLiteral("6号砕石"), QStringLiteral("6号(印刷)"));

    ScriptedResponder r;
    pickProject(r, 0);
    EXPECT_EQ(w->Edit2->text(), "K1");
    EXPECT_EQ(w->ComboBox1->currentText(), "本線工事");

    // The date is typed before the sample is chosen, so that the choice already has a date to look
    // up.
    w->ComboBox3->setEditText(QStringLiteral("2024/04/01"));
    choose(w->ComboBox2, QStringLiteral("6号砕石"));
    EXPECT_EQ(mark(), "11");
    EXPECT_EQ(w->Edit1->text(), "6号砕石(印)"); // the stored print name
    EXPECT_EQ(w->ComboBox5->currentText(), kSpec);
    // Two heading rows, three sieves, the pan and two closing rows, the first of them the total.
    // Sieve data therefore starts at row 2, and 75μ, the third sieve, is row 4.
    EXPECT_EQ(w->Ad1->rowCount(), 3 + 5);
    EXPECT_EQ(w->Ad1->cells(0, 4), "75μ");
    EXPECT_EQ(w->Ad1->cells(8, 4), "0_100");

    choose(w->ComboBox6, QStringLiteral("2"));
    EXPECT_EQ(mark(), "12");

    choose(w->ComboBox3, QStringLiteral("2024/04/08"));
    EXPECT_EQ(mark(), "21");
    EXPECT_EQ(w->ComboBox3->itemText(0), "2024/04/08"); // newest first
    EXPECT_TRUE(r.allAnswered());
}

// Follows one test from typing to deletion. With 0, 120.5, 300 and 79.5 g the total is 500.0, and
// the passing on 4.75 is 100 - 120.5 / 500 * 100 = 75.9. Storing it again asks before overwriting,
// and deleting asks each time.
TEST_F(HuruiWindowTest, EnteredValuesAreRecalculatedStoredAndDeleted)
{
    ScriptedResponder r;
    pickProject(r, 0);
    registerSample(QStringLiteral("6号砕石"), QStringLiteral("6号(印刷)"));
    choose(w->ComboBox2, QStringLiteral("6号砕石"));
    w->ComboBox3->setEditText(QStringLiteral("2024/05/10"));
    // The decimals are set before the masses go in, since the expected texts such as "75.9" and
    // "500.0" have one decimal.
    w->UpDown1->StepUp(); // one decimal for masses and percentages, kept in the settings
    w->UpDown2->StepUp();
    choose(w->ComboBox5, kSpec);
    EXPECT_EQ(w->Edit4->text(), "1");
    EXPECT_EQ(ReadSettingString(QStringLiteral("hin_furuiketa_per")), "1");
    w->Ad1->setCells(1, 2, QStringLiteral("0"));
    w->Ad1->setCells(1, 3, QStringLiteral("120.5"));
    w->Ad1->setCells(1, 4, QStringLiteral("300"));
    // The last mass is entered as keyboard input, unlike the three cells set directly before it;
    // the results and the cursor move are checked after this entry.
    gridinput::enterText(*w->Ad1, 1, 5, QStringLiteral("79.5"));
    EXPECT_EQ(w->Ad1->cells(3, 3), "75.9");
    EXPECT_EQ(w->Ad1->cells(1, 6), "500.0"); // 計
    EXPECT_EQ(w->Edit6->text(), "500.0");
    EXPECT_EQ(w->Ad1->col(), 2); // the cursor moved right

    w->ComboBox4->setEditText(QStringLiteral("山田"));
    w->BitBtn3->click();
    EXPECT_EQ(rows(), 1);
    // Storing also puts the typed tester into the name register, which is where this list comes
    // from.
    QStringList testers;
    Simei().MakeSokuteisyaList(testers);
    EXPECT_EQ(testers, QStringList{"山田"});
    // The first save asked nothing, as no answer was queued for it. The second finds the same test
    // stored and asks; No leaves the single row alone.
    r.answer(platform::mrNo);
    w->BitBtn3->click();
    EXPECT_EQ(r.texts().last(), "データを上書き保存しますか？");

    // No keeps the row and Yes removes it, so both ways out of the question are covered.
    r.answer(platform::mrNo);
    w->D1->trigger();
    EXPECT_EQ(rows(), 1);
    r.answer(platform::mrYes);
    w->D1->trigger();
    EXPECT_EQ(r.texts().last(), "データを削除しますか？");
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(w->ComboBox2->currentText(), "6号砕石"); // DataDeleteFormClear absent: the window keeps its inputs
    EXPECT_TRUE(r.allAnswered());
}

// The two buttons stop at different inputs: storing asks for the project first, while Button7
// complains about the sample although no project is chosen either. Neither leaves a row behind.
TEST_F(HuruiWindowTest, StoringWithoutAProjectSaysWhatIsMissing)
{
    ScriptedResponder r;
    r.answer(platform::mrOk);
    w->BitBtn3->click();
    EXPECT_EQ(r.texts(), QStringList{"工事名を選択してください。"});
    r.answer(platform::mrOk);
    w->Button7->click();
    EXPECT_EQ(r.texts().last(), "試料名が選択されていません。");
    EXPECT_EQ(rows(), 0);
}

// Copying a test from another project brings its masses but must leave the window on K1, or a
// later save would go to K2. Button7 copies from a list of other projects' tests, Button8 straight
// from the test with the same sample and date.
TEST_F(HuruiWindowTest, OtherProjectAndSameDateCopiesKeepTheWindowsProject)
{
    THurui &h = w->Record();
    store(h, "K2", "6号砕石", day(2024, 3, 1), 1, "99");
    h.HuData.Sikensya = QString();
    ScriptedResponder r;
    // Storing left K2 in the shared record, so K1 has to be picked after it.
    pickProject(r, 0); // K1
    w->ComboBox2->setEditText(QStringLiteral("6号砕石"));
    w->ComboBox3->setEditText(QStringLiteral("2024/04/01"));

    // The first pass leaves the date box at 2024/04/01 and the second, with the box ticked, takes
    // over 2024/03/01.
    for (const bool takeDate : {false, true}) {
        r.window("TfTakoujiSansyou", [takeDate](QWidget *window) {
            auto *list = static_cast<TfTakoujiSansyou *>(window);
            EXPECT_EQ(list->ListView1->topLevelItemCount(), 1);
            list->SelectRow(0);
            list->CheckBox1->setChecked(takeDate);
            return platform::mrOk;
        });
        w->Button7->click();
        EXPECT_EQ(mark(), "99");
        EXPECT_EQ(w->Edit2->text(), "K1");
        EXPECT_EQ(w->ComboBox1->currentText(), "本線工事");
        EXPECT_EQ(w->ComboBox3->currentText(), takeDate ? "2024/03/01" : "2024/04/01");
    }
    EXPECT_EQ(rows(), 1); // nothing stored until "登録"

    // The grid is emptied so that the 99 seen below can come only from Button8 and not from the
    // copies before it. The date is set to that of the K2 test, which is what Button8 looks for.
    w->Ad1->clearNormalCells();
    w->ComboBox4->setEditText(QStringLiteral("鈴木"));
    w->ComboBox3->setEditText(QStringLiteral("2024/03/01"));
    w->Button8->click();
    EXPECT_EQ(mark(), "99");
    EXPECT_EQ(w->Edit2->text(), "K1");
    // store() gave the K2 test no tester, so the name typed here has to survive the copy.
    EXPECT_EQ(w->ComboBox4->currentText(), "鈴木");
    EXPECT_TRUE(r.allAnswered());
}

// The K2 test is from 1 March and the window asks for 2 March, so the search finds nothing. It
// must then leave the masses, date and project as they were instead of emptying the grid.
TEST_F(HuruiWindowTest, SameDateDataWithoutATestKeepsWhatIsEntered)
{
    THurui &h = w->Record();
    store(h, "K2", "6号砕石", day(2024, 3, 1), 1, "99");
    ScriptedResponder r;
    pickProject(r, 0); // K1
    w->ComboBox2->setEditText(QStringLiteral("6号砕石"));
    w->ComboBox3->setEditText(QStringLiteral("2024/03/02"));
    w->Ad1->setCells(1, 2, QStringLiteral("12.5"));
    w->Ad1->setCells(1, 3, QStringLiteral("40.0"));
    r.answer(platform::mrOk);
    w->Button8->click();
    EXPECT_EQ(r.texts().value(0),
              QStringLiteral("同じ試料名・試験日の試験データがありません。\n入力中のデータは変更していません。"));
    EXPECT_EQ(mark(), "12.5");
    EXPECT_EQ(w->Ad1->cells(1, 3), "40.0");
    EXPECT_EQ(w->ComboBox3->currentText(), "2024/03/02");
    EXPECT_EQ(w->Edit2->text(), "K1");
    EXPECT_TRUE(r.allAnswered());
}

// Ticks one of two K1 tests and converts it to K2. The result is a copy: K2 gains one row and K1
// keeps its two.
TEST_F(HuruiWindowTest, ConvertCopiesTheTickedTestsToTheNewProject)
{
    THurui &h = w->Record();
    store(h, "K1", "6号砕石", day(2024, 4, 1), 1, "11");
    store(h, "K1", "6号砕石", day(2024, 4, 2), 1, "12");
    ScriptedResponder r;
    pickProject(r, 0);
    w->ComboBox2->setEditText(QStringLiteral("6号砕石"));
    r.window("TfHotbinKoujiNameIkatsuHenkou", [&r](QWidget *window) {
        auto *d = static_cast<TfHotbinKoujiNameIkatsuHenkou *>(window);
        // One heading row and the two stored tests.
        EXPECT_EQ(d->Ad1->rowCount(), 3);
        EXPECT_EQ(d->Edit1->text(), "K1");
        // After sorting, row 1 is 2 April and row 2 is 1 April, so the tick on row 2 picks the
        // test marked 11.
        d->BitBtn4->click(); // newest first
        EXPECT_EQ(d->Ad1->cells(1, 1), "2024/04/02");
        d->Ad1->setCheckBoxState(0, 2, true); // 2024/04/01
        // Queued from inside the running script because the project list opens on top of this
        // dialog, when its box drops down.
        r.window("TfKoujiItiran", [](QWidget *list) {
            static_cast<TfKoujiItiran *>(list)->SelectRow(1);
            return platform::mrOk;
        });
        d->ComboBox2->showPopup();
        EXPECT_EQ(d->Edit2->text(), "K2");
        return platform::mrOk;
    });
    w->I1->trigger();
    EXPECT_EQ(rows(QStringLiteral("where KOUJIID='K2'")), 1);
    EXPECT_EQ(rows(QStringLiteral("where KOUJIID='K1'")), 2);
    // The record is cleared and given the key of the copy, so the values checked next come from
    // the database and not from what the window still held.
    h.DBClear();
    h.HuData.CODE = QStringLiteral("K2");
    h.HuData.fZairyoName = QStringLiteral("6号砕石");
    h.HuData.fShikenbi = day(2024, 4, 1);
    h.GetData();
    EXPECT_EQ(h.HuData.SikenData[0][7].str(), "11");
    // The copy carries the name of its new project, not the one stored with the original.
    EXPECT_EQ(h.HuData.Koujimei.str(), "側道工事");
    EXPECT_TRUE(r.allAnswered());
}

// The two tests share project, sample and date and differ only in number, so a delete that left
// the number out of its condition would remove both.
TEST_F(HuruiWindowTest, SelectionDeleteRemovesOnlyTheTickedTest)
{
    THurui &h = w->Record();
    store(h, "K1", "6号砕石", day(2024, 4, 1), 1, "11");
    store(h, "K1", "6号砕石", day(2024, 4, 1), 2, "12");
    ScriptedResponder r;
    // Closing the list must not lead to the delete question. No answer is queued for one, and the
    // check on the texts further down finds a single question for both openings.
    r.window("TfSentakuDeleteForm", [](QWidget *) { return platform::mrCancel; }); // "閉じる": no question
    w->E2->trigger();
    r.window("TfSentakuDeleteForm", [](QWidget *window) {
        auto *form = static_cast<TfSentakuDeleteForm *>(window);
        EXPECT_EQ(form->Ad1->rowCount(), 3);
        EXPECT_EQ(form->Ad1->cells(2, 1), "本線工事");
        EXPECT_EQ(form->Ad1->cells(6, 2), "2");
        // Row 2 shows number 2, so the row with DNO=1 must be the one left.
        form->Ad1->setCheckBoxState(0, 2, true);
        return platform::mrOk;
    });
    r.answer(platform::mrYes);
    w->E2->trigger();
    EXPECT_EQ(r.texts(), QStringList{"データを削除しますか？"});
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(rows(QStringLiteral("where DNO=1")), 1);
    // After the delete the shared record is blank again, with the number back at 1, so it no
    // longer describes the removed test.
    EXPECT_EQ(h.HuData.fZairyoName.str(), "");
    EXPECT_EQ(testenv::fieldValue(h.HuData.DNo), 1);
}

// The form starts with one heading row and room for 3000 tests, but that is no upper limit. Its
// rows may be raised beforehand, and MakeAd must keep them and give the rows beyond the old limit
// their check boxes too.
TEST_F(HuruiWindowTest, TheSelectionDeleteListGrowsPastItsRoom)
{
    TfSentakuDeleteForm *form = fSentakuDeleteForm();
    // The accessor returns one shared form, so contents from an earlier use may still be there;
    // GridClear brings it back to its starting size.
    EXPECT_EQ(form, fSentakuDeleteForm()); // one window, there before any command uses it
    form->GridClear();
    EXPECT_EQ(form->Ad1->rowCount(), 3001);
    form->Ad1->setRowCount(3500);
    form->Ad1->setCells(1, 3499, QStringLiteral("K9"));
    form->MakeAd();
    EXPECT_EQ(form->Ad1->rowCount(), 3500);
    EXPECT_TRUE(form->Ad1->hasCheckBox(0, 3499));
    form->CheckAll();
    // Only row 3499 has text, and only it is ticked: CheckAll passes over empty rows, so a row
    // without a test is never reported.
    EXPECT_EQ(form->CheckedRows(), QList<int>{3499});

    // The list of stored tests makes room for every test.
    THurui &h = w->Record();
    for (int n = 1; n <= 3; ++n)
        store(h, "K1", "6号砕石", day(2024, 4, 1), n, "1");
    // Starts with room for one test; filling it with three must enlarge it to a heading and three
    // rows.
    platform::Grid small;
    small.setColCount(7);
    small.setRowCount(2);
    h.MakeDeleteList(small);
    EXPECT_EQ(small.rowCount(), 4);
    EXPECT_EQ(small.cells(6, 3), "3");
}

// Saves notes, reads them back through the file function and again through a second dialog. The
// sample name holds a slash, which must not act as a folder separator in the file's path.
TEST_F(HuruiWindowTest, NotesAreKeptPerProjectAndSample)
{
    ScriptedResponder r;
    pickProject(r, 0);
    w->ComboBox2->setEditText(QStringLiteral("6号/砕石"));
    r.window("TfKijiEdit", [](QWidget *window) {
        auto *edit = static_cast<TfKijiEdit *>(window);
        EXPECT_EQ(edit->Memo1->toPlainText(), "");
        edit->Memo1->setPlainText(QStringLiteral("粒形良好\n洗い試験済"));
        // The notes are written by this button, so they are kept even though the dialog then
        // reports Cancel.
        edit->BitBtn1->click();
        return platform::mrCancel;
    });
    w->BitBtn6->click();
    EXPECT_EQ(ReadHuruiKiji(QStringLiteral("本線工事"), QStringLiteral("6号/砕石")),
              (QStringList{"粒形良好", "洗い試験済"}));
    // Two pairs whose names run together alike do not share a file; no name leaves the folder.
    EXPECT_NE(HuruiKijiPath(QStringLiteral("本線"), QStringLiteral("工事6号")),
              HuruiKijiPath(QStringLiteral("本線工事"), QStringLiteral("6号")));
    // Comparing the folders shows that "../a" as a project name does not climb out of the notes
    // folder.
    EXPECT_EQ(QFileInfo(HuruiKijiPath(QStringLiteral("../a"), QStringLiteral("b"))).absolutePath(),
              QFileInfo(HuruiKijiPath(QStringLiteral("a"), QStringLiteral("b"))).absolutePath());

    r.window("TfKijiEdit", [](QWidget *window) {
        EXPECT_EQ(static_cast<TfKijiEdit *>(window)->Memo1->toPlainText(), "粒形良好\n洗い試験済");
        return platform::mrCancel;
    });
    w->BitBtn6->click();

    // Without a project the notes are refused.
    w->Edit2->clear();
    // The refusal appears while the dialog is open, so its answer is queued from within the
    // script, just before the click that raises it.
    r.window("TfKijiEdit", [&r](QWidget *window) {
        r.answer(platform::mrOk);
        static_cast<TfKijiEdit *>(window)->BitBtn1->click();
        return platform::mrCancel;
    });
    w->BitBtn6->click();
    EXPECT_EQ(r.texts().last(), "工事名を入力してください");
    EXPECT_TRUE(r.allAnswered());
}

// The sample is typed but never registered. The message must name it, so the user knows which
// entry to add before saving again.
TEST_F(HuruiWindowTest, SavingAnUnregisteredSampleToTheMixDataSaysSo)
{
    ScriptedResponder r;
    pickProject(r, 0);
    w->ComboBox2->setEditText(QStringLiteral("未登録砂"));
    r.answer(platform::mrOk);
    w->H1->trigger();
    EXPECT_EQ(r.texts(), QStringList{"試料名「未登録砂」は試料名の登録にありません。配合データへ保存できません。"});
}

} // namespace

namespace {

// These tests build their dialogs themselves, so this fixture opens no window beforehand.
class HuruiDialogTest : public hurui_test::HuruiTest {};

// Two tests of one day are offered as "date:number" lines. The chooser opens with both ticked, and
// unticking the second redraws the chart from the first alone, which leaves mark 11 in the shared
// record in place of 12.
TEST_F(HuruiDialogTest, TheDateChooserTicksEveryTestAndLeavesTheLastInTheRecord)
{
    TfNewHuruiwakesiken w;
    THurui &h = w.Record();
    store(h, "K1", "6号砕石", day(2024, 4, 1), 1, "11");
    store(h, "K1", "6号砕石", day(2024, 4, 1), 2, "12");
    h.HuData.RKikaku = kSpec;
    QStringList days;
    // Runs while the record still holds the key of the last stored test, before the window's boxes
    // are filled.
    h.MakeDayList(days);
    TfSelectData *chooser = w.SelectData();
    chooser->CheckListBox1->addItems(days);
    w.Edit2->setText(QStringLiteral("K1"));
    w.ComboBox2->setEditText(QStringLiteral("6号砕石"));
    w.ComboBox5->setEditText(kSpec);
    ScriptedResponder r;
    r.window("TfSelectData", [](QWidget *window) {
        auto *d = static_cast<TfSelectData *>(window);
        EXPECT_EQ(d->CheckedLines(), (QStringList{"2024/04/01:1", "2024/04/01:2"}));
        d->CheckListBox1->item(1)->setCheckState(Qt::Unchecked); // redraws with the first test alone
        return platform::mrOk;
    });
    EXPECT_EQ(chooser->showModal(), platform::mrOk);
    EXPECT_EQ(h.HuData.SikenData[0][7].str(), "11");
    EXPECT_FALSE(chooser->Image1->pixmap().isNull());
}

// The button turns a single value into a band of plus and minus the tolerance: 45.3 with 1.5 gives
// 43.8_46.8. A cell that already holds a band stays as it is, and an empty tolerance box is filled
// with the 1.5 that was used.
TEST_F(HuruiDialogTest, RWithAnEmptyToleranceUsesOnePointFive)
{
    TfHuruiGouseiRyudoSet d;
    d.show();
    d.Ad1->setCells(1, 5, QStringLiteral("45.3"));
    d.Ad1->setCells(1, 6, QStringLiteral("30_40"));
    d.Edit1->clear();
    d.Button1->click();
    EXPECT_EQ(d.Edit1->text(), "1.5");
    EXPECT_EQ(d.Ad1->cells(1, 5), "43.8_46.8");
    EXPECT_EQ(d.Ad1->cells(1, 6), "30_40");
    // One heading row and then the 18 sieves, so 75μ, the last of them, is row 18.
    EXPECT_EQ(d.Ad1->cells(0, 18), "75μ");
}

} // namespace

namespace {

// On a laptop's screen: a window sized to its page keeps to the room its screen has.
class HuruiGeometryTest : public hurui_test::HuruiTest {
protected:
    void SetUp() override
    {
        // The size is set before the base SetUp and put back last, so everything in between sees
        // the small screen and later tests do not.
        testscreen::setSize(QSize(1366, 768));
        hurui_test::HuruiTest::SetUp();
    }
    void TearDown() override
    {
        hurui_test::HuruiTest::TearDown();
        testscreen::restore();
    }
    static void keepsTheRules(QWidget *window)
    {
        // Joins the problems into the failure message, so one run names every control that breaks
        // a rule.
        const QStringList problems = WindowGeometryProblems(window);
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    }
};

// The sieve window with every sieve of the series and the pan banded (the most rows it can have), and its dialogs.
TEST_F(HuruiGeometryTest, TheWindowsShowAllTheirControls)
{
    // All 19 entries get a band, the pan's included, which the three-sieve specification of the
    // other tests leaves out.
    HinkanRyudoKikaku().kikakuti = TRyudoKikaku::JoinBands(QStringList(19, QStringLiteral("0_100")));
    HinkanRyudoKikaku().PutData2(QStringLiteral("全部"));
    TfNewHuruiwakesiken w;
    w.Record().HuData.RKikaku = QStringLiteral("全部");
    w.MakeAd1();
    // 18 sieves and the pan, with the same two heading and two closing rows as in the small grid.
    EXPECT_EQ(w.Ad1->rowCount(), 19 + 4);
    // Checked as shown: the controls lie on a scrolling page that takes its size when the window is laid out.
    w.show();
    QApplication::processEvents();
    keepsTheRules(&w);
    TfHuruiGouseiRyudoSet gousei;
    keepsTheRules(&gousei);
    TfHotbinKoujiNameIkatsuHenkou convert;
    keepsTheRules(&convert);
    // These two dialogs belong to the window and are fetched from it, so it must still be alive
    // while they are measured.
    keepsTheRules(w.KijiEdit());
    keepsTheRules(w.SelectData());
}

} // namespace

// Masses and percentages take numbers only: "abc" and "3,8" are refused where they are typed, named by the sieve
// and the column, and never read as 0.0.
TEST_F(HuruiWindowTest, MassesRefuseWhatIsNoNumber)
{
    ScriptedResponder r;
    pickProject(r, 0);
    // Registered before the choice, because choose() fails when the sample is not in the
    // dropped-down list.
    registerSample(QStringLiteral("6号砕石"), QStringLiteral("6号(印刷)"));
    choose(w->ComboBox2, QStringLiteral("6号砕石"));
    choose(w->ComboBox5, kSpec);
    w->UpDown1->StepUp(); // masses and percentages with one decimal
    w->UpDown2->StepUp();
    w->activateWindow();
    // Keyboard focus needs an active window, and the entry checks below rely on typing into the
    // cell and the boxes.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    r.answerAllWith(platform::mrOk);
    // Each check gets the name the message must use, a valid value and the range allowed: a
    // retained mass may be zero, the total mass must be above zero, and the decimals must be a
    // whole number.
    hostile::checkCell(r, *w->Ad1, 1, 3, QStringLiteral("4.75 No.1 残留(g)"), QStringLiteral("120.5"),
                       hostile::kNonNegative);
    hostile::checkBox(r, w->Edit6, QStringLiteral("No1.の全質量"), QStringLiteral("500.0"), hostile::kPositive);
    hostile::checkBox(r, w->Edit4, QStringLiteral("表示小数桁（重量）"), QStringLiteral("1"), hostile::kWholeNonNegative);
    w->Ad1->setCells(1, 3, QStringLiteral("120.5"));
    w->Ad1->setCurrentCell(1, 3);
    // Typed with a comma, the entry is refused and the cell goes back to 120.5; it becomes neither
    // 3.8 nor 38.
    gridinput::type(*w->Ad1, QStringLiteral("3,8"));
    gridinput::key(*w->Ad1, Qt::Key_Return);
    EXPECT_EQ(w->Ad1->cells(1, 3), "120.5");
}

// A negative retained mass, and with it a passing that rises on a finer sieve, is kept as typed, but storing names
// both and asks first.
TEST_F(HuruiWindowTest, StoringNamesValuesNoTestCanGiveAndAsksFirst)
{
    ScriptedResponder r;
    pickProject(r, 0);
    registerSample(QStringLiteral("6号砕石"), QStringLiteral("6号(印刷)"));
    choose(w->ComboBox2, QStringLiteral("6号砕石"));
    w->ComboBox3->setEditText(QStringLiteral("2024/05/10"));
    choose(w->ComboBox5, kSpec);
    w->UpDown1->StepUp(); // masses and percentages with one decimal
    w->UpDown2->StepUp();
    w->ComboBox4->setEditText(QStringLiteral("山田"));
    w->Ad1->setCells(1, 2, QStringLiteral("0"));
    w->Ad1->setCells(1, 3, QStringLiteral("120.5"));
    // The masses now add up to 196.7, so the passing is 38.7 % on 4.75 but 40.4 % on 75μ. One
    // negative mass therefore causes both complaints looked for below.
    w->Ad1->setCells(1, 4, QStringLiteral("-3.3"));
    gridinput::enterText(*w->Ad1, 1, 5, QStringLiteral("79.5"));
    // No must leave the database empty.
    r.answer(platform::mrNo);
    w->BitBtn3->click();
    EXPECT_EQ(rows(), 0);
    ASSERT_FALSE(r.texts().isEmpty());
    const QString asked = r.texts().last();
    EXPECT_TRUE(asked.contains(QStringLiteral(" No.1の残留質量 -3.3 g：負の質量です"))) << asked.toStdString();
    EXPECT_TRUE(asked.contains(QStringLiteral("No.1の通過質量百分率"))) << asked.toStdString();
    // Yes stores the values unchanged. The row count was still 0, so no overwrite question follows
    // and this one answer is enough.
    r.answer(platform::mrYes);
    w->BitBtn3->click();
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(w->Ad1->cells(1, 4), "-3.3");
    EXPECT_TRUE(r.allAnswered());
}
