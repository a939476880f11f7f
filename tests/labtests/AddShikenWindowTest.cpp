/*
 * Drives the additional-test window through its widgets and checks boxes, grids, messages, stored
 * rows and printed pages. The base window fixture opens one window over the prepared database; its
 * main tabs 0, 1 and 2 are unit volume mass, abrasion and soundness. A test fills a tab's header
 * and grid, presses a button or triggers a menu action, and compares what is shown, stored or sent
 * to the fake printers. Message boxes and modal windows are answered by a ScriptedResponder, which
 * must exist before the action that opens them. Widgets are found by object name, so renaming one
 * breaks these tests.
 */
#include "AddShikenTestSupport.h"
#include "SheetRoomCheck.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTreeWidget>
#include <memory>
#include <tuple>
#include <vector>

#include "core/windows/DropDownComboBox.h"
#include "core/windows/RadioGroup.h"
#include "labtests/AddShikenPickLists.h"
#include "labtests/TMitudoKyusuiShiken.h"
#include "labtests/TfAddShikengamen.h"
#include "labtests/TfTestPickLists.h"
#include "platform/DelphiFormat.h"
#include "platform/Grid.h"
#include "platform/UnsavedEntries.h"
#include "print/draw/PlDraw.h"
#include "print/preview/Tfprinterset.h"
#include "support/FakePrinters.h"
#include "support/GridInput.h"
#include "support/HostileInput.h"
#include "support/PackedField.h"
#include "support/PdfPreview.h"

using namespace addshiken_test;

namespace {

// Holds one open window per test. It is created after the base SetUp, so the projects and samples
// are registered by the time it opens.
class AddShikenWindow : public AddShikenTest {
public:
    void SetUp() override
    {
        AddShikenTest::SetUp();
        w = std::make_unique<TfAddShikengamen>();
        w->show();
    }
    // The window is destroyed first, while the registers and the save notice that the base
    // TearDown releases still exist.
    void TearDown() override
    {
        w.reset();
        AddShikenTest::TearDown();
    }
    // A widget that is missing or of another type is reported by name, but the null pointer is
    // still returned: EXPECT is used because ASSERT cannot leave a function that returns a value.
    // grid() dereferences the result at once.
    template <class T = QWidget>
    T *find(const char *name) const
    {
        T *found = w->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    platform::Grid &grid(const char *name) const { return *find<platform::Grid>(name); }
    // Imitates a user's choice. Qt emits activated() only for user interaction and not for
    // setCurrentIndex(), so it is emitted by hand; the window loads stored tests in answer to it.
    // A text the list does not hold is appended first, so the index is valid in either case.
    static void choose(QComboBox *box, const QString &text)
    {
        int index = box->findText(text);
        if (index < 0) {
            box->addItem(text);
            index = box->count() - 1;
        }
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    // The abrasion tab's header for project K1 and the sample, and the date.
    void abrasionKey(const QString &sample, const QString &date)
    {
        // The order matters: choosing the sample may load a stored test and overwrite the date, so
        // the wanted date is written last. setEditText() emits no activated(), so that date loads
        // nothing; the header can then name one test while the record holds another, which the
        // deletion test relies on.
        w->PageControl1->setCurrentIndex(1);
        find<QLineEdit>("Edit11")->setText("K1");
        find<QComboBox>("ComboBox8")->setEditText("本線工事");
        choose(find<QComboBox>("ComboBox9"), sample); // loads the newest stored test, if any
        find<QComboBox>("ComboBox10")->setEditText(date);
    }
    // Takes the window as an argument so that it also serves the modal windows that the
    // responder's handlers receive.
    static void click(QWidget *window, const char *name)
    {
        window->findChild<QPushButton *>(QLatin1String(name))->click();
    }

    std::unique_ptr<TfAddShikengamen> w;
};

TEST_F(AddShikenWindow, ShowingStartsOnTheFirstTabAndTheTitleAndArrowsFollowTheTabs)
{
    // The global accessors must hand out the records owned by this window, since other code
    // reaches the current tests through them.
    EXPECT_EQ(TanniYousekiShiken(), &w->Tanni());
    EXPECT_EQ(SuriheriShiken(), &w->Suriheri());
    EXPECT_EQ(AnteiseiShiken(), &w->Anteisei());
    EXPECT_EQ(w->windowTitle(), "単位容積質量試験");
    EXPECT_EQ(find<QComboBox>("ComboBox3")->currentText(), platform::FormatDateTime("yyyy/mm/dd", platform::today()));
    EXPECT_EQ(grid("Ad1").cells(0, 0), "測定番号");
    EXPECT_EQ(grid("Ad2").cells(2, 15), "③ / ① × 100");
    EXPECT_EQ(grid("AAd2").cells(1, 9), "合　　計");

    w->PageControl1->setCurrentIndex(1);
    EXPECT_EQ(w->windowTitle(), "すりへり試験");
    EXPECT_EQ(w->APIDX, 1);
    // The arrow is the button's own text, and a click switches it. It is taken over by the other
    // two tabs only when the abrasion tab is left, so their buttons are read after the tab change.
    find<QPushButton>("Button4")->click(); // the abrasion arrow to "→"
    EXPECT_EQ(find<QPushButton>("Button4")->text(), "→");
    w->PageControl1->setCurrentIndex(2); // leaving the abrasion tab gives its arrow to the other two
    EXPECT_EQ(w->windowTitle(), "安定性試験");
    EXPECT_EQ(find<QPushButton>("Button7")->text(), "→");
    EXPECT_EQ(find<QPushButton>("Button13")->text(), "→");
    find<QTabWidget>("PageControl2")->setCurrentIndex(2);
    // APIDX follows the main tab and AAPIDX the soundness sub-tab; CurrentGrid() needs both to
    // arrive at AAd3 here.
    EXPECT_EQ(w->AAPIDX, 2);
    EXPECT_EQ(w->CurrentGrid(), &grid("AAd3"));

    // "工事名を印刷" on one tab sets the setting and the other two boxes.
    find<QCheckBox>("CheckBox5")->click();
    // The setting is stored as the text "True", and the click on the third box has to reach the
    // two boxes of the other tabs as well.
    EXPECT_EQ(ReadSettingString("hinkan_printkoujimei"), "True");
    EXPECT_TRUE(find<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_TRUE(find<QCheckBox>("CheckBox2")->isChecked());
}

// The density, absorption, ball mass and revolutions and the measurement cells of the three tabs' grids take
// numbers only, typed through the window system: none below zero; the density, the ball mass, the revolutions and
// the container's volume not zero either.
TEST_F(AddShikenWindow, NumberBoxesAndCellsRefuseWhatIsNoNumber)
{
    w->show();
    w->activateWindow();
    // Key events go to the active window, so typing before the activation has arrived would be
    // lost; the wait ends the test early if it never comes.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    ScriptedResponder r;
    // Refusals are closed with OK whenever they come, so the number of messages per field does not
    // have to be scripted.
    r.answerAllWith(platform::mrOk);
    struct Field {
        int tab, soundnessTab; // the main tab and, on the soundness tab, its sub-tab
        const char *control;   // a box, or a grid when col >= 0
        int col, row;
        const char *name;
        const char *before;
        hostile::Field takes;
    };
    // The name column is the label a refusal uses for the entry, so it has to match the wording of
    // the window. In Ad1 column 2 is measurement 1 and column 3 is measurement 2, hence the
    // trailing 1 and 2 in those labels. The before column is a valid value in the form the field
    // displays it, such as 10.000 with three decimals for the volume and 2.65 with two for the
    // density.
    const Field fields[] = {
        {0, 0, "Edit9", -1, 0, "骨材の密度", "2.65", hostile::kDensity},
        {0, 0, "Edit10", -1, 0, "骨材の吸水率", "1.20", hostile::kNonNegative},
        {0, 0, "Ad1", 2, 1, "③ 容器の容積 (L) 1", "10.000", hostile::kPositive},
        {0, 0, "Ad1", 2, 2, "④ 容器の質量 (Kg) 1", "12.346", hostile::kNonNegative},
        {0, 0, "Ad1", 3, 5, "⑦ 含水率測定のための乾燥前の試料の質量 (g) 2", "500.000", hostile::kNonNegative},
        {1, 0, "Edit20", -1, 0, "鋼球質量", "4580", hostile::kPositive},
        {1, 0, "Edit21", -1, 0, "回転数", "500", hostile::kPositive},
        {1, 0, "Ad2", 2, 4, "5～13mm 各群の質量分率(％)", "30.0", hostile::kNonNegative},
        {1, 0, "Ad2", 3, 13, "② 試験後、1.7mmふるいにとどまった試料の乾燥質量(g)", "4100.0", hostile::kNonNegative},
        {2, 0, "AAd1", 4, 3, "0.6/0.3mm ②試験前の各群の質量(g)", "100.0", hostile::kNonNegative},
        {2, 1, "AAd2", 5, 4, "13.2/9.5mm ③試験後の各群の質量(g)", "98.5", hostile::kNonNegative},
        {2, 2, "AAd3", 1, 1, "①試験前の試料の質量 (g)", "5000.0", hostile::kNonNegative},
    };
    for (const Field &f : fields) {
        // The field's tab has to be in front, as a widget on a hidden page cannot take the typed
        // keys.
        w->PageControl1->setCurrentIndex(f.tab);
        if (f.tab == 2)
            w->PageControl2->setCurrentIndex(f.soundnessTab);
        const QString name = QString::fromUtf8(f.name);
        // A column of -1 marks a plain box; other entries address a grid cell by column, then row.
        if (f.col < 0)
            hostile::checkBox(r, find<QLineEdit>(f.control), name, QString::fromUtf8(f.before), f.takes);
        else
            hostile::checkCell(r, grid(f.control), f.col, f.row, name, QString::fromUtf8(f.before), f.takes);
    }
}

// Follows one abrasion test through its whole life: project picked from the list, sample chosen,
// masses entered, a refused save, a stored one, a declined overwrite, the form emptied and the
// test loaded again. The later steps depend on the earlier ones, so the order cannot be changed.
TEST_F(AddShikenWindow, AbrasionIsEnteredComputedStoredAndLoadedAgain)
{
    ScriptedResponder r;
    // The handler works the project list as a user does, selecting a row and pressing the window's
    // own button. It returns mrNone, as the button is what settles the result; the density list
    // handlers further down return mrOk or mrCancel themselves.
    r.window("TfKoujiItiran", [](QWidget *window) {
        auto *list = static_cast<TfKoujiItiran *>(window);
        list->SelectRow(0);
        click(window, "BitBtn1");
        return platform::mrNone;
    });
    w->PageControl1->setCurrentIndex(1);
    emit find<TPickComboBox>("ComboBox8")->pick();
    EXPECT_EQ(find<QLineEdit>("Edit11")->text(), "K1");
    EXPECT_EQ(find<QComboBox>("ComboBox8")->currentText(), "本線工事");
    // No test is stored for this sample yet, so choosing it fills in the print name and the origin
    // from the register and must leave the date typed here untouched.
    find<QComboBox>("ComboBox10")->setEditText("2024/04/08");
    choose(find<QComboBox>("ComboBox9"), "6号砕石");
    EXPECT_EQ(find<QLineEdit>("Edit12")->text(), "6号砕石(印)");
    EXPECT_EQ(find<QLineEdit>("Edit13")->text(), "岩手県");
    EXPECT_EQ(find<QComboBox>("ComboBox10")->currentText(), "2024/04/08");

    // The grading sets the ball count, the ball mass and the revolutions together, so none of the
    // three is typed in this test.
    find<QComboBox>("ComboBox12")->setCurrentText("B");
    EXPECT_EQ(find<QLineEdit>("Edit18")->text(), "11");
    EXPECT_EQ(find<QLineEdit>("Edit20")->text(), "4580");
    EXPECT_EQ(find<QLineEdit>("Edit21")->text(), "500");
    platform::Grid &ad2 = grid("Ad2");
    // Figures are computed from the rounded cells. 500.04 is held as 500.0 and 410.56 as 410.6, so
    // the loss is 500.0 - 410.6 = 89.4; the unrounded entries would give 89.48, shown as 89.5. The
    // loss ratio is 89.4 / 500.0 x 100 = 17.88, shown as 17.9.
    gridinput::enterText(ad2, 3, 2, "500.04");
    gridinput::enterText(ad2, 3, 13, "410.56");
    EXPECT_EQ(ad2.cells(3, 12), "500.0");
    EXPECT_EQ(ad2.cells(3, 14), "89.4");
    EXPECT_EQ(ad2.cells(3, 15), "17.9");
    // The remarks hold three lines: a fourth is refused with the test, never dropped.
    find<QPlainTextEdit>("Memo2")->setPlainText("一行目\n\n三行目\n四行目");
    // This answer is used up by the refusal of the fourth line. The save after the correction has
    // none waiting, because a first save under a new key asks nothing.
    r.answer(platform::mrOk);
    find<QPushButton>("BitBtn4")->click();
    EXPECT_EQ(rows("SURIHERISIKEN"), 0);
    EXPECT_TRUE(r.texts().value(0).startsWith("記事は3行までしか保存できません")) << r.texts().value(0).toStdString();
    find<QPlainTextEdit>("Memo2")->setPlainText("一行目\n\n三行目");

    find<QPushButton>("BitBtn4")->click();
    EXPECT_EQ(rows("SURIHERISIKEN"), 1);
    // The stored value is the text shown in the grid, with its one decimal, and not a binary
    // number.
    EXPECT_EQ(blob("SURIHERISIKEN", "SURIHERIGENRYOU"), QByteArray("17.9"));
    r.answer(platform::mrNo);
    w->Save1->trigger(); // the active tab's "登録": asks before overwriting
    // The responder's texts accumulate: index 0 is the refusal above, so finding the question at
    // index 1 also shows that the successful save in between said nothing.
    EXPECT_EQ(r.texts().value(1), "データを上書きしますか？");
    EXPECT_TRUE(r.allAnswered());

    // Emptying the form first makes sure that the figures checked afterwards come from the
    // database and are not left over on the screen.
    w->New1->trigger();
    EXPECT_EQ(ad2.cells(3, 15), "");
    EXPECT_EQ(find<QComboBox>("ComboBox9")->currentText(), "");
    EXPECT_EQ(find<QLineEdit>("Edit11")->text(), "K1"); // the project stays
    // Only the sample is chosen again. Project and sample are enough to find the stored test, and
    // its date, grading, results and remarks come back with it.
    choose(find<QComboBox>("ComboBox9"), "6号砕石");
    EXPECT_EQ(find<QComboBox>("ComboBox10")->currentText(), "2024/04/08");
    EXPECT_EQ(ad2.cells(3, 15), "17.9");
    EXPECT_EQ(find<QLineEdit>("Edit18")->text(), "11");
    EXPECT_EQ(find<QComboBox>("ComboBox12")->currentText(), "B");
    EXPECT_EQ(find<QPlainTextEdit>("Memo2")->toPlainText(), "一行目\n三行目"); // the empty line is not kept
}

// A ball mass or a revolution count that is no such number, typed and not left, is refused by every save of the
// tab: the button and "ファイル → 保存(&S)", chosen with the keyboard (Alt+F, S), which takes the focus from no
// box. Nothing is stored and the box shows what it held.
TEST_F(AddShikenWindow, EverySaveRefusesANumberTypedAndNotLeft)
{
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    abrasionKey(QStringLiteral("6号砕石"), QStringLiteral("2024/04/08"));
    find<QComboBox>("ComboBox12")->setCurrentText("B"); // 4580 g, 500 revolutions
    struct Case {
        const char *box;
        const char *text;
        const char *said; // the refusal's first line
    };
    // There are two kinds of refusal. "abc" and "1e5" are not accepted as numbers at all, the
    // latter although a C++ parser would read it as 100000; "-5" and "0" are numbers but not above
    // zero, and get the other message.
    const Case cases[] = {
        {"Edit20", "abc", "「鋼球質量」には数値を入力してください。"},
        {"Edit20", "-5", "「鋼球質量」には0より大きい数値を入力してください。"},
        {"Edit21", "1e5", "「回転数」には数値を入力してください。"},
        {"Edit21", "0", "「回転数」には0より大きい数値を入力してください。"},
    };
    // Each text is tried by both ways of saving. A refusal restores the box, so the next round
    // starts from 4580 and 500 again and nothing has to be reset between the rounds.
    for (const Case &c : cases)
        for (const bool menu : {false, true}) {
            SCOPED_TRACE(std::string(c.box) + " '" + c.text + (menu ? "' by the menu" : "' by the button"));
            auto *box = find<QLineEdit>(c.box);
            const QString before = box->text();
            // The focus stays in the box after typing, so editingFinished has not been emitted
            // when the save begins. Neither triggering an action nor calling click() moves the
            // focus by itself, so the save has to check the pending text.
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, QString::fromUtf8(c.text));
            ScriptedResponder r;
            // Yes to everything is the severe choice: if the save went on to ask a question after
            // the refusal, it would be confirmed and the row count below would show it.
            r.answerAllWith(platform::mrYes);
            if (menu)
                w->Save1->trigger();
            else
                find<QPushButton>("BitBtn4")->click();
            ASSERT_FALSE(r.texts().isEmpty());
            EXPECT_EQ(r.texts().first().section(QLatin1Char('\n'), 0, 0), QString::fromUtf8(c.said));
            // A second text would mean that the refusal was repeated or that the save carried on
            // to another question.
            EXPECT_EQ(r.texts().size(), 1) << r.texts().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(box->text(), before);
            EXPECT_EQ(rows("SURIHERISIKEN"), 0);
        }
    // Left as it is, the same save stores the test.
    ScriptedResponder r;
    r.answerAllWith(platform::mrYes);
    w->Save1->trigger();
    EXPECT_EQ(rows("SURIHERISIKEN"), 1);
}

// Choosing a sample while no project is set finds no stored test and resets the tab's figures.
// Because that discards entries, the window asks first, and the test goes through both answers.
TEST_F(AddShikenWindow, ASampleWithoutAProjectClearsTheTabAndKeepsTheHeaderAsEntered)
{
    w->PageControl1->setCurrentIndex(1);
    grid("Ad2").setCells(3, 2, "100");
    // "昨日" is deliberately no date, to show what becomes of such a text when the tab is cleared.
    find<QComboBox>("ComboBox10")->setEditText("昨日");
    find<QComboBox>("ComboBox11")->setEditText("山田");
    {
        // The typed mass would be dropped: キャンセル keeps it and the sample box as it was.
        ScriptedResponder keep;
        // The inner block ends this responder before the next one is created, so the two answers
        // cannot be mixed up.
        keep.answer(platform::mrNo);
        choose(find<QComboBox>("ComboBox9"), "細砂");
        EXPECT_TRUE(keep.allAnswered());
        EXPECT_EQ(keep.texts(), QStringList{platform::UnsavedEntries::DiscardQuestion(QStringLiteral("すりへり試験"))});
        EXPECT_EQ(grid("Ad2").cells(3, 2), "100");
        // Refusing the question has to put the sample box back as well; otherwise the header would
        // name 細砂 above figures that were entered without it.
        EXPECT_EQ(find<QComboBox>("ComboBox9")->currentText(), "");
    }
    ScriptedResponder drop;
    drop.answer(platform::mrYes);
    choose(find<QComboBox>("ComboBox9"), "細砂");
    EXPECT_TRUE(drop.allAnswered());
    EXPECT_EQ(grid("Ad2").cells(3, 2), "");
    EXPECT_EQ(find<QComboBox>("ComboBox9")->currentText(), "細砂");
    // A text that is no date counts as day zero, which in Delphi's day count is 1899/12/30. The
    // tester's name in the next box is plain text and stays as typed.
    EXPECT_EQ(find<QComboBox>("ComboBox10")->currentText(), "1899/12/30");
    EXPECT_EQ(find<QComboBox>("ComboBox11")->currentText(), "山田");
    EXPECT_EQ(find<QLineEdit>("Edit12")->text(), "細砂(印)");
}

// Two tests that differ only in their date are stored, then reached in three ways: by choosing the
// sample, by the date box and by the list that Open shows.
TEST_F(AddShikenWindow, TheNewestStoredTestLoadsAndTheDateListsNewestFirst)
{
    ScriptedResponder none;
    for (const char *date : {"2024/04/01", "2024/05/03"}) {
        abrasionKey("6号砕石", QString::fromLatin1(date));
        // Edit22 carries the date as a marker, so that a glance at this one box tells which of the
        // two tests is loaded.
        find<QLineEdit>("Edit22")->setText(QString::fromLatin1(date));
        find<QPushButton>("BitBtn4")->click();
    }
    w->New1->trigger();
    choose(find<QComboBox>("ComboBox9"), "6号砕石");
    EXPECT_EQ(find<QLineEdit>("Edit22")->text(), "2024/05/03");
    auto *dates = find<TDropDownComboBox>("ComboBox10");
    // The dates are listed when the box drops down, so the signal is emitted here instead of
    // opening a popup.
    emit dates->dropDown();
    ASSERT_EQ(dates->count(), 2);
    EXPECT_EQ(dates->itemText(0), "2024/05/03");
    choose(dates, "2024/04/01");
    EXPECT_EQ(find<QLineEdit>("Edit22")->text(), "2024/04/01");

    // Open: the list of every stored test, the chosen one loaded.
    ScriptedResponder r;
    r.window("TfDatayomikomi", [](QWidget *window) {
        auto *list = static_cast<TfDatayomikomi *>(window);
        EXPECT_EQ(list->ListView1->topLevelItemCount(), 2);
        EXPECT_EQ(list->ListView1->headerItem()->text(2), "合材名");
        // In this list the 2024/05/03 test is in row 1, whereas the date box has it at index 0.
        // The older test was loaded just before, so the marker changing back to 2024/05/03 proves
        // that the choice was loaded.
        list->SelectRow(1);
        click(window, "BitBtn1");
        return platform::mrNone;
    });
    w->Open1->trigger();
    EXPECT_EQ(find<QLineEdit>("Edit22")->text(), "2024/05/03");
    EXPECT_EQ(find<QComboBox>("ComboBox8")->currentText(), "本線工事");
}

// A deletion goes by the key in the header boxes and not by the record loaded last. The test makes
// the two differ on purpose, and then covers the setting that keeps the header and a key under
// which nothing is stored.
TEST_F(AddShikenWindow, DeletingAsksAndDeletesTheTestTheHeaderShows)
{
    ScriptedResponder none;
    for (const char *date : {"2024/04/01", "2024/05/03"}) {
        abrasionKey("6号砕石", QString::fromLatin1(date));
        find<QPushButton>("BitBtn4")->click();
    }
    ASSERT_EQ(rows("SURIHERISIKEN"), 2);
    abrasionKey("6号砕石", "2024/04/01"); // the newest loaded, the header then naming the older one
    // Confirms the mismatch the test needs: the record still holds 2024/05/03 while the date box
    // says 2024/04/01. Deleting by the record would remove the wrong row.
    EXPECT_EQ(testenv::fieldValue(w->Suriheri().Suriheri.Sikenbi), day(2024, 5, 3));
    ScriptedResponder r;
    // No comes first, to show that the question alone changes nothing; the same responder then
    // receives Yes for the second attempt.
    r.answer(platform::mrNo);
    w->N5->trigger();
    EXPECT_EQ(r.texts(), QStringList{"選択中のデータを削除しますか？"});
    EXPECT_EQ(rows("SURIHERISIKEN"), 2);
    r.answer(platform::mrYes);
    w->N5->trigger();
    EXPECT_EQ(rows("SURIHERISIKEN"), 1);
    EXPECT_EQ(rows("SURIHERISIKEN", "where SIKENBI='2024-05-03'"), 1); // the one shown before stays
    EXPECT_EQ(find<QLineEdit>("Edit11")->text(), "");                 // the form emptied


    // With this setting at "True" the project code survives the deletion, whereas it was emptied
    // in the deletion above, before the setting was written.
    WriteSettingString("DataDeleteFormClear", "True");
    abrasionKey("6号砕石", "2024/05/03");
    r.answer(platform::mrYes);
    w->N5->trigger();
    EXPECT_EQ(rows("SURIHERISIKEN"), 0);
    EXPECT_EQ(find<QLineEdit>("Edit11")->text(), "K1"); // kept

    // Nothing stored under the key the header shows: said, nothing deleted and the form left as it is.
    WriteSettingString("DataDeleteFormClear", "False");
    abrasionKey("6号砕石", "2024/06/01");
    // Two answers are needed, Yes to the question and OK to the message that no such test is
    // stored.
    r.answer(platform::mrYes).answer(platform::mrOk);
    w->N5->trigger();
    EXPECT_EQ(r.texts().last(), "試料「6号砕石」の2024/06/01の試験は保存されていないため、削除しませんでした。");
    EXPECT_EQ(find<QLineEdit>("Edit11")->text(), "K1");
}

// Enters small round figures whose results can be checked by hand, on the unit volume tab and on
// the three soundness grids, then stores the soundness test and loads it back.
TEST_F(AddShikenWindow, UnitVolumeAndSoundnessComputeFromTheirGrids)
{
    platform::Grid &ad1 = grid("Ad1");
    // Volume 1 L, empty container 0 kg and filled container 1.6 kg give (1.6 - 0) / 1 = 1.60 kg/L.
    // With only one measurement entered, the average in row 8 is the same 1.60.
    gridinput::enterText(ad1, 2, 1, "1");
    gridinput::enterText(ad1, 2, 2, "0");
    gridinput::enterText(ad1, 2, 3, "1.6");
    EXPECT_EQ(ad1.cells(2, 7), "1.60");
    EXPECT_EQ(ad1.cells(3, 8), "1.60");
    find<QLineEdit>("Edit9")->setText("2.65");
    // setText() does not emit editingFinished, on which the window recomputes, so it is sent by
    // hand. The solid volume is then 1.60 / 2.65 x 100 = 60.38, shown as 60.4.
    emit find<QLineEdit>("Edit9")->editingFinished();
    EXPECT_EQ(ad1.cells(2, 10), "60.4");
    EXPECT_EQ(ad1.cells(3, 11), "60.4");

    w->PageControl1->setCurrentIndex(2);
    platform::Grid &fine = grid("AAd1");
    // A group of 20 % that goes from 100 g to 95 g loses 5 %, which counts 20 x 5 / 100 = 1.0
    // towards the whole sample.
    gridinput::enterText(fine, 3, 2, "20");
    gridinput::enterText(fine, 4, 2, "100");
    gridinput::enterText(fine, 5, 2, "95");
    EXPECT_EQ(fine.cells(7, 2), "1.0");
    EXPECT_EQ(find<QLineEdit>("Edit33")->text(), "1.0");
    find<QTabWidget>("PageControl2")->setCurrentIndex(1);
    platform::Grid &coarse = grid("AAd2");
    // Here 30 % of the sample loses 10 %, which makes 3.0. Edit33 adds up both grids, 1.0 + 3.0 =
    // 4.0, so an entry in one grid has to refresh a total that includes the other.
    gridinput::enterText(coarse, 3, 3, "30");
    gridinput::enterText(coarse, 4, 3, "100");
    gridinput::enterText(coarse, 5, 3, "90");
    EXPECT_EQ(coarse.cells(7, 9), "3.0");
    EXPECT_EQ(find<QLineEdit>("Edit33")->text(), "4.0");
    find<QTabWidget>("PageControl2")->setCurrentIndex(2);
    platform::Grid &rock = grid("AAd3");
    // The rock grid stands apart from that total: 2.5 g lost from 100 g is 2.5 %, and Edit33 is
    // still 4.0 after loading.
    gridinput::enterText(rock, 1, 1, "100");
    gridinput::enterText(rock, 1, 2, "2.5");
    EXPECT_EQ(rock.cells(1, 3), "2.5");

    // Stored and loaded back: the aggregate loss from the stored totals.
    find<QLineEdit>("Edit23")->setText("K1");
    find<QComboBox>("ComboBox13")->setEditText("本線工事");
    // setEditText() names the sample without loading anything, so the figures just entered are
    // still there to be stored.
    find<QComboBox>("ComboBox14")->setEditText("6号砕石");
    find<QComboBox>("ComboBox15")->setEditText("2024/04/08");
    ScriptedResponder none;
    find<QPushButton>("BitBtn7")->click();
    w->New1->trigger();
    // The empty total is checked before loading, so that the 4.0 further down can only come from
    // the stored test.
    EXPECT_EQ(find<QLineEdit>("Edit33")->text(), "");
    choose(find<QComboBox>("ComboBox14"), "6号砕石");
    EXPECT_EQ(coarse.cells(7, 9), "3.0");
    EXPECT_EQ(rock.cells(1, 3), "2.5");
    EXPECT_EQ(find<QLineEdit>("Edit33")->text(), "4.0");
    EXPECT_EQ(w->Anteisei().Anteisei.SonsituGoukei.str(), "4.0");
}

// The kind of aggregate is not entered here: it comes with the chosen sample and must reach both
// the radio group and the stored row.
TEST_F(AddShikenWindow, UnitVolumeSaveRefreshesTheHistoriesAndTheKindComesFromTheRegister)
{
    find<QLineEdit>("Edit1")->setText("K1");
    find<QComboBox>("ComboBox1")->setEditText("本線工事");
    find<QComboBox>("ComboBox3")->setEditText("2024/04/08");
    // SetUp registered 細砂 with kind "1", which becomes item index 1 of the radio group and
    // KOTUZAIKUBUN=1 in the table.
    choose(find<QComboBox>("ComboBox2"), "細砂");
    EXPECT_EQ(find<TRadioGroup>("Radiogroup1")->itemIndex(), 1);
    find<QComboBox>("ComboBox5")->setEditText("絶乾");
    ScriptedResponder none;
    find<QPushButton>("BitBtn2")->click();
    EXPECT_EQ(rows("TANNIYOUSEKISITSURYOU", "where KOTUZAIKUBUN=1"), 1);
    // "絶乾" was only typed into the edit line. Finding it among the items shows that the save
    // refreshed the list of earlier entries from what was stored.
    EXPECT_GE(find<QComboBox>("ComboBox5")->findText("絶乾"), 0);
}

// Entries no test can give are said as they are typed, their figures left out, and "登録" of each tab names them
// and stores nothing.
TEST_F(AddShikenWindow, ImpossibleEntriesAreSaidAndNoTestIsStored)
{
    // One case per tab. The typed tuples are column, row and text, entered in this order; named is
    // the fragment that both the message on entry and the refusal of the save must contain.
    struct Case {
        int tab;
        const char *code, *project, *sample, *date; // the header's boxes
        const char *grid;
        std::vector<std::tuple<int, int, const char *>> typed;
        const char *save;
        const char *table;
        const char *named;
    };
    // The impossible figures follow from the entries: 11.8 - 27.5 = -15.7 kg of sample, 5000 -
    // 5010 = -10.0 g of loss, and (100 - 120) / 100 = -20.0 % for a group that gained mass. In
    // each case the last cell completes the contradiction, so no message is due before it.
    const Case cases[] = {
        {0, "Edit1", "ComboBox1", "ComboBox2", "ComboBox3", "Ad1",
         {{2, 1, "10.0"}, {2, 2, "27.5"}, {2, 3, "11.8"}}, "BitBtn2", "TANNIYOUSEKISITSURYOU",
         "測定1の⑥ 試料質量が -15.7 kg"},
        {1, "Edit11", "ComboBox8", "ComboBox9", "ComboBox10", "Ad2", {{3, 2, "5000"}, {3, 13, "5010"}}, "BitBtn4",
         "SURIHERISIKEN", "③ すりへり損失質量が -10.0 g"},
        {2, "Edit23", "ComboBox13", "ComboBox14", "ComboBox15", "AAd1",
         {{3, 2, "20"}, {4, 2, "100"}, {5, 2, "120"}}, "BitBtn7", "KOTUZAIANTEISEI", "④損失質量分率が -20.0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table);
        w->PageControl1->setCurrentIndex(c.tab);
        find<QLineEdit>(c.code)->setText("K1");
        // Setting the edit text alone loads nothing. The cases use different tabs, so none of them
        // meets the entries of the one before.
        find<QComboBox>(c.project)->setEditText("本線工事");
        find<QComboBox>(c.sample)->setEditText("6号砕石");
        find<QComboBox>(c.date)->setEditText("2024/04/08");
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        for (const auto &[col, row, text] : c.typed)
            gridinput::enterText(grid(c.grid), col, row, QString::fromUtf8(text));
        // Exactly one message is expected for the whole series of entries; ASSERT also protects
        // the index in the next line.
        ASSERT_EQ(r.texts().size(), 1); // said once, as it arose
        EXPECT_TRUE(r.texts()[0].contains(QString::fromUtf8(c.named))) << r.texts()[0].toStdString();
        find<QPushButton>(c.save)->click();
        // The save adds one message of its own to the one from typing, and that message has to say
        // both which figure is wrong and that nothing can be stored until it is corrected.
        ASSERT_EQ(r.texts().size(), 2);
        EXPECT_TRUE(r.texts()[1].contains(QString::fromUtf8(c.named))) << r.texts()[1].toStdString();
        EXPECT_TRUE(r.texts()[1].contains(QStringLiteral("入力を直すまで保存できません")));
        EXPECT_EQ(rows(QString::fromLatin1(c.table)), 0);
    }
}

// Fractions of one decimal that add up to 100.0 are a whole sample, however their doubles add up (52.7 + 24.1 +
// 23.2 makes 100.00000000000001 one by one, as one set in fifty does): nothing is said, the total shows 100.0 and the
// test is stored, in the abrasion grid and in both soundness grids.
TEST_F(AddShikenWindow, FractionsAddingTo100AtTheirDigitsAreAWholeSample)
{
    struct Case {
        int tab;
        const char *code, *project, *sample, *date;
        const char *grid;
        int column, firstRow, totalRow;
        std::vector<const char *> fractions;
        const char *save, *table;
    };
    // The fractions go into consecutive rows from firstRow: three of them fill rows 2 to 4, the
    // five of AAd2 rows 2 to 6. They add up to exactly 100.0 in decimal, for example 24.1 + 67.2 +
    // 8.7, so a comparison of the plain double sum with 100 would be the wrong check.
    const Case cases[] = {
        {1, "Edit11", "ComboBox8", "ComboBox9", "ComboBox10", "Ad2", 2, 2, 12, {"52.7", "24.1", "23.2"}, "BitBtn4",
         "SURIHERISIKEN"},
        {2, "Edit23", "ComboBox13", "ComboBox14", "ComboBox15", "AAd1", 3, 2, 8, {"24.1", "67.2", "8.7"}, "BitBtn7",
         "KOTUZAIANTEISEI"},
        {2, "Edit23", "ComboBox13", "ComboBox14", "ComboBox15", "AAd2", 3, 2, 9,
         {"5.5", "32.7", "12.7", "13.4", "35.7"}, "BitBtn7", "KOTUZAIANTEISEI"},
    };
    // Gives the cases the dates 2024/04/01 to 2024/04/03. The last two go into the same table
    // under the same project and sample, and only a date of its own makes the second a new row
    // instead of an overwrite. Inside this test the variable hides the day() helper.
    int day = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringList(QList<QString>(c.fractions.begin(), c.fractions.end())).join(" + ").toStdString());
        // Triggered before the tab changes, so the tab used by the previous case is emptied. The
        // two soundness grids belong to one test, and without this the AAd1 fractions would be
        // stored again along with those of AAd2.
        w->New1->trigger();
        w->PageControl1->setCurrentIndex(c.tab);
        if (c.tab == 2)
            find<QTabWidget>("PageControl2")->setCurrentIndex(QString::fromLatin1(c.grid) == "AAd1" ? 0 : 1);
        find<QLineEdit>(c.code)->setText("K1");
        find<QComboBox>(c.project)->setEditText("本線工事");
        find<QComboBox>(c.sample)->setEditText("6号砕石");
        find<QComboBox>(c.date)->setEditText(QStringLiteral("2024/04/%1").arg(day++, 2, 10, QLatin1Char('0')));
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        // Counted per case because the soundness table already holds a row when the third case
        // starts.
        const int before = rows(QString::fromLatin1(c.table));
        int row = c.firstRow;
        for (const char *f : c.fractions)
            gridinput::enterText(grid(c.grid), c.column, row++, QString::fromLatin1(f));
        EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join('|').toStdString();
        EXPECT_EQ(grid(c.grid).cells(c.column, c.totalRow), "100.0");
        find<QPushButton>(c.save)->click();
        // The same responder is read again after the save, so the list being empty covers typing
        // and saving together.
        EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join('|').toStdString();
        EXPECT_EQ(rows(QString::fromLatin1(c.table)), before + 1);
    }
}

// "選択" beside the density offers the density tests of the tab's project and sample, two rows per test.
class AddShikenDensityChoice : public AddShikenWindow {
public:
    void SetUp() override
    {
        AddShikenWindow::SetUp();
        // One record is reused for the five stored tests, which is why store() clears it each
        // time.
        TMitudoKyusuiShiken m;
        // kind, day, the averages at the rows of that kind's layout: surface-dry, oven-dry, absorption
        store(m, "K1", "6号砕石", day(2024, 3, 1), "0", {{9, "2.65"}, {12, "2.60"}, {16, "1.50"}});
        store(m, "K1", "6号砕石", day(2024, 5, 1), "1", {{8, "2.58"}, {11, "2.52"}, {16, "2.10"}});
        store(m, "K1", "6号砕石", day(2024, 4, 1), "2", {{8, "2.61"}, {12, "2.55"}, {17, "1.80"}});
        // The two tests that do not belong are dated after the three that do, so if the filter let
        // them through they would stand at the top of the list, with densities that are easy to
        // recognise.
        store(m, "K2", "6号砕石", day(2024, 6, 1), "0", {{9, "9.99"}}); // another project
        store(m, "K1", "細砂", day(2024, 6, 1), "0", {{9, "8.88"}});    // another sample
        find<QLineEdit>("Edit1")->setText("K1");
        find<QComboBox>("ComboBox1")->setEditText("本線工事");
        find<QComboBox>("ComboBox2")->setEditText("6号砕石");
    }
    // Writes one density test directly through its record, without the density window. The
    // averages are pairs of row and text, because the row of an average depends on the kind:
    // surface-dry is row 9 for kind 0 but row 8 for kinds 1 and 2. ASSERT ends only this function
    // when a save fails, not the SetUp that called it.
    static void store(TMitudoKyusuiShiken &m, const char *code, const char *sample, double when, const char *kind,
                      std::initializer_list<std::pair<int, const char *>> averages)
    {
        m.Clear();
        m.MKData.CODE = QString::fromUtf8(code);
        // The name is looked up from the code, so K2 gets its own project name and the rows agree
        // with the project register.
        m.MKData.Koujimei = KoujiNameOfCode(m.MKData.CODE);
        m.MKData.fZairyoName = QString::fromUtf8(sample);
        m.MKData.fShikenbi = when;
        m.MKData.Kotuzai = QString::fromLatin1(kind);
        for (const auto &[row, text] : averages)
            m.MKData.SikenData[1][row] = QString::fromLatin1(text);
        ScriptedResponder none;
        ASSERT_TRUE(m.PutData());
    }
};

TEST_F(AddShikenDensityChoice, TheListHoldsTwoRowsPerTestNewestFirst)
{
    ScriptedResponder r;
    // Collected outside the handler because the window and its items are gone once the button's
    // click returns.
    QStringList rowsShown;
    r.window("TfDataItiranMitsudo", [&](QWidget *window) {
        auto *list = static_cast<TfDataItiranMitsudo *>(window);
        EXPECT_EQ(list->windowTitle(), "密度選択");
        EXPECT_EQ(list->ListView1->headerItem()->text(3), "表乾密度");
        for (int i = 0; i < list->ListView1->topLevelItemCount(); ++i) {
            QStringList cells;
            // The six columns are project code, project name, date, surface-dry density, oven-dry
            // density and absorption, which is how the expected strings below are to be read.
            for (int c = 0; c < 6; ++c)
                cells << list->ListView1->topLevelItem(i)->text(c);
            rowsShown << cells.join('|');
        }
        return platform::mrCancel;
    });
    find<QPushButton>("Button5")->click();
    EXPECT_TRUE(r.allAnswered());
    // A test takes two rows: the even row has the surface-dry density with the absorption, the odd
    // one only the oven-dry density. Test n therefore starts at row 2n, and the later tests pick
    // their rows by that.
    EXPECT_EQ(rowsShown, (QStringList{"K1|本線工事|2024/05/01|2.58||2.10", "K1|本線工事|2024/05/01||2.52|",
                                      "K1|本線工事|2024/04/01|2.61||1.80", "K1|本線工事|2024/04/01||2.55|",
                                      "K1|本線工事|2024/03/01|2.65||1.50", "K1|本線工事|2024/03/01||2.60|"}));
    EXPECT_EQ(find<QLineEdit>("Edit9")->text(), ""); // closed: nothing taken
}

TEST_F(AddShikenDensityChoice, TheChosenRowGivesTheDensityAndItsAbsorption)
{
    struct Case {
        int row;           // -1: "選択" without a selected row
        int result;        // the button: mrOk "選択", mrCancel "閉じる"
        const char *edit9; // ① after the choice
        const char *edit10;
    };
    // Rows 0 and 1 are the test of 2024/05/01, row 3 is the oven-dry row of 2024/04/01, and rows 4
    // and 5 are the test of 2024/03/01. Taking an oven-dry row must empty the absorption, as that
    // row has none; leaving the old one would pair it with a density it was not measured for.
    const Case cases[] = {
        {0, platform::mrOk, "2.58", "2.10"},     // surface-dry density with its absorption
        {1, platform::mrOk, "2.52", ""},         // oven-dry density alone: the absorption emptied
        {4, platform::mrOk, "2.65", "1.50"},     // a coarse test
        {5, platform::mrOk, "2.60", ""},         //
        {3, platform::mrCancel, "1.11", "0.5"},  // closed: nothing taken
        {-1, platform::mrOk, "1.11", "0.5"},     // no row selected: nothing taken
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        // Known values are put in before each case, so that "nothing taken" (1.11 and 0.5 remain)
        // can be told from "emptied".
        find<QLineEdit>("Edit9")->setText("1.11");
        find<QLineEdit>("Edit10")->setText("0.5");
        ScriptedResponder r;
        r.window("TfDataItiranMitsudo", [&](QWidget *window) {
            auto *list = static_cast<TfDataItiranMitsudo *>(window);
            // Both the selection and the current item are removed, so the case with row -1 does
            // not depend on a row the list may have preselected.
            list->ListView1->clearSelection();
            list->ListView1->setCurrentItem(nullptr);
            if (c.row >= 0)
                list->SelectRow(c.row);
            return c.result;
        });
        find<QPushButton>("Button5")->click();
        EXPECT_TRUE(r.allAnswered());
        EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join('/').toStdString();
        EXPECT_EQ(find<QLineEdit>("Edit9")->text(), c.edit9);
        EXPECT_EQ(find<QLineEdit>("Edit10")->text(), c.edit10);
    }
}

// The choice has to act like a typed density and compute at once, and it must not disturb a
// density test that is open elsewhere in the program.
TEST_F(AddShikenDensityChoice, TheTakenDensityComputesTheSolidVolumeAndLeavesTheDensityWindowAlone)
{
    platform::Grid &ad1 = grid("Ad1");
    gridinput::enterText(ad1, 2, 1, "1");
    gridinput::enterText(ad1, 2, 2, "0");
    gridinput::enterText(ad1, 2, 3, "1.6");
    ASSERT_EQ(ad1.cells(2, 10), ""); // no density yet
    // Creating this record makes it the one MitudoKyusuiShiken() returns. The list reads stored
    // density tests too, so the pointer and the contents are both checked after the choice:
    // neither may have been replaced.
    TMitudoKyusuiShiken shown;      // the density window's own record
    shown.MKData.Koujimei = QStringLiteral("表示中");
    ScriptedResponder r;
    r.window("TfDataItiranMitsudo", [](QWidget *window) {
        // Row 5 is the oven-dry row of the oldest test, density 2.60.
        static_cast<TfDataItiranMitsudo *>(window)->SelectRow(5);
        return platform::mrOk;
    });
    find<QPushButton>("Button5")->click();
    EXPECT_EQ(ad1.cells(2, 10), "61.5"); // 100 x 1.60 / 2.60
    EXPECT_EQ(MitudoKyusuiShiken(), &shown);
    EXPECT_EQ(shown.MKData.Koujimei.str(), "表示中");
}

// K2 with 細砂 matches two stored tests by half each: one has the project, the other the sample. The
// empty list shows that both parts must match. The project name box still says 本線工事, the name
// stored with the 細砂 test, so the name does not stand in for the code.
TEST_F(AddShikenDensityChoice, WithoutAStoredTestTheListIsEmpty)
{
    find<QComboBox>("ComboBox2")->setEditText("細砂");
    find<QLineEdit>("Edit1")->setText("K2");
    ScriptedResponder r;
    // Starts at -1 so that a window that never opened is not mistaken for an empty list.
    int count = -1;
    r.window("TfDataItiranMitsudo", [&](QWidget *window) {
        count = static_cast<TfDataItiranMitsudo *>(window)->ListView1->topLevelItemCount();
        // OK on an empty list is the harder case: there is no row to take, and the density box
        // must stay as it was.
        return platform::mrOk;
    });
    find<QPushButton>("Button5")->click();
    EXPECT_EQ(count, 0);
    EXPECT_EQ(find<QLineEdit>("Edit9")->text(), "");
}

TEST_F(AddShikenWindow, EnterMovesByTheArrowOfTheTab)
{
    platform::Grid &ad1 = grid("Ad1");
    struct Case {
        bool right;
        int c, r, toC, toR;
    };
    // In Ad1 the cursor moves within columns 2 and 3 and rows 1 to 12. Downwards it goes from the
    // foot of column 2 to the top of column 3; to the right it goes from column 3 to column 2 of
    // the next row. In both directions the last cell, column 3 row 12, leads back to the first.
    const Case cases[] = {{false, 2, 1, 2, 2}, {false, 2, 12, 3, 1}, {false, 3, 12, 2, 1},
                          {true, 2, 5, 3, 5},  {true, 3, 5, 2, 6},   {true, 3, 12, 2, 1}};
    for (const Case &c : cases) {
        // The text of the button is the setting that Enter follows, so writing it directly is
        // enough and no click is needed.
        find<QPushButton>("Button7")->setText(c.right ? "→" : "↓");
        ad1.setCurrentCell(c.c, c.r);
        gridinput::key(ad1, Qt::Key_Return);
        EXPECT_EQ(QPoint(ad1.col(), ad1.row()), QPoint(c.toC, c.toR)) << c.c << "," << c.r << " " << c.right;
    }
    w->PageControl1->setCurrentIndex(1);
    find<QPushButton>("Button4")->setText("↓");
    platform::Grid &ad2 = grid("Ad2");
    // In Ad2 row 13 is the last one visited and row 2 the first, so Enter at the foot of column 2
    // arrives at column 3, row 2, and not at row 1 as in Ad1.
    ad2.setCurrentCell(2, 13);
    gridinput::key(ad2, Qt::Key_Return);
    EXPECT_EQ(QPoint(ad2.col(), ad2.row()), QPoint(3, 2));
    // Typing and Enter: the value is kept and computed, the cursor moves on.
    gridinput::enterText(ad2, 3, 3, "250");
    EXPECT_EQ(ad2.cells(3, 3), "250.0");
    EXPECT_EQ(QPoint(ad2.col(), ad2.row()), QPoint(3, 4));
}

// Copy, paste and delete must reach the grid of the active tab and touch only its entries; labels
// and cell colours belong to the layout and have to survive.
TEST_F(AddShikenWindow, EditCommandsWorkOnTheCurrentGridAndKeepItsLayout)
{
    w->PageControl1->setCurrentIndex(1);
    platform::Grid &ad2 = grid("Ad2");
    ad2.setCells(3, 2, "100.0");
    ad2.setSelection({3, 2, 3, 2});
    w->N17->trigger(); // copy
    // The selection is moved before the paste, so the value must arrive in row 3 and not back in
    // the cell it was copied from.
    ad2.setSelection({3, 3, 3, 3});
    w->N19->trigger(); // paste
    EXPECT_EQ(ad2.cells(3, 3), "100.0");
    ad2.setSelection({3, 3, 3, 3});
    w->N20->trigger(); // delete
    EXPECT_EQ(ad2.cells(3, 3), "");
    // Checks a label and the colour of a result cell after the deletion, as neither can be entered
    // again by the user.
    EXPECT_EQ(ad2.cells(2, 14), "① - ②");
    EXPECT_EQ(ad2.colors(3, 15), QColor(192, 220, 192));
}

// --- printing ---------------------------------------------------------------------------------------------------------

class AddShikenPrint : public AddShikenWindow {
protected:
    // "印刷設定" answered with its button (Button1 "プレビュー", Button2 "印 刷", Button3 "閉じる") after shift is set.
    static void printSettings(ScriptedResponder &r, const char *button, int margin = 20)
    {
        r.window("print::Tfprinterset", [button, margin](QWidget *window) {
            auto *settings = static_cast<print::Tfprinterset *>(window);
            settings->SetPrintPosition(1); // 余白印刷
            settings->Edit5->setText(QString::number(margin));
            settings->Edit6->setText("0");
            click(window, button);
            return platform::mrNone;
        });
    }
    // Looks for a text drawn as one piece: the whole string must be equal, so a title or value
    // that is split up or has something added is not found.
    static bool drawn(const platform::Page &page, const QString &text)
    {
        return std::any_of(page.ops.begin(), page.ops.end(), [&](const platform::PageOp &op) {
            return op.kind == platform::PageOp::TextRect && op.text == text;
        });
    }
};

// The shift boxes take what keeps the three sheets on the paper, each printed by its tab's button through
// "印刷設定": centred by the portrait margins up to 52 mm right and 60 mm down (a margin below 1 leaves the sheet
// at the corner), moved by the landscape shifts of "オフセット印刷" from the corner up to the same.
TEST_F(AddShikenPrint, TheShiftBoxesTakeWhatKeepsTheSheetsOnThePaper)
{
    // One call prints six times, the three tabs under both print positions, so a shift is tried
    // against every sheet it can move. Each print has a responder of its own, and allAnswered()
    // confirms that the settings window really opened.
    const auto printEveryTab = [this] {
        for (const int position : {1, 0})
            for (const auto &[tab, button] : {std::pair{0, "BitBtn1"}, {1, "BitBtn6"}, {2, "BitBtn9"}}) {
                w->PageControl1->setCurrentIndex(tab);
                ScriptedResponder r;
                r.window("print::Tfprinterset", [position](QWidget *window) {
                    static_cast<print::Tfprinterset *>(window)->SetPrintPosition(position);
                    click(window, "Button2"); // 印 刷
                    return platform::mrNone;
                });
                find<QPushButton>(button)->click();
                EXPECT_TRUE(r.allAnswered());
            }
    };
    // A row gives the box, its label, the setting it is stored in, and the lowest and highest
    // value it may take. The portrait shifts may be negative, as they move a centred sheet; the
    // landscape shifts start from the corner and begin at 1.
    sheet_test::ExpectBoxesKeepTheSheetsOnThePaper(w->PrinterSet(),
                                                   {{"Edit5", "縦印刷（右へ）", "hin_YohakuX2", -51, 51},
                                                    {"Edit6", "縦印刷（下へ）", "hin_YohakuY2", -59, 59},
                                                    {"Edit1", "横印刷（右へ）", "hin_YokoYohakuX2", 1, 51},
                                                    {"Edit2", "横印刷（下へ）", "hin_YokoYohakuY2", 1, 59}},
                                                   printEveryTab);
}

// Printing takes what is on the screen, so it must work without a save and must not store anything
// by itself.
TEST_F(AddShikenPrint, EachTabPrintsTheTestItShowsEvenUnsaved)
{
    struct Case {
        int tab;
        const char *button, *title, *value;
        std::function<void(AddShikenPrint &)> fill;
    };
    // The values are put into the cells directly, with no computation behind them. Finding them on
    // the page therefore proves that the cells were printed and not a stored or recomputed result.
    const Case cases[] = {
        {0, "BitBtn1", "粗骨材の単位容積質量及び実積率試験", "12.346",
         [](AddShikenPrint &t) { t.grid("Ad1").setCells(2, 2, "12.346"); }},
        {1, "BitBtn6", "ロサンゼルス試験機による粗骨材のすりへり試験", "17.9",
         [](AddShikenPrint &t) { t.grid("Ad2").setCells(3, 15, "17.9"); }},
        {2, "BitBtn9", "硫酸ナトリウムによる骨材の安定性試験", "2.5",
         [](AddShikenPrint &t) { t.grid("AAd3").setCells(1, 3, "2.5"); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        // Created anew for each case, so the job list starts empty and one job means this tab
        // alone was printed.
        FakePrinters printers;
        w->PageControl1->setCurrentIndex(c.tab);
        c.fill(*this);
        find<QLineEdit>(c.tab == 0 ? "Edit1" : c.tab == 1 ? "Edit11" : "Edit23")->setText("K1");
        find<QComboBox>(c.tab == 0 ? "ComboBox3" : c.tab == 1 ? "ComboBox10" : "ComboBox15")->setEditText("2024/04/08");
        ScriptedResponder r;
        printSettings(r, "Button2");
        find<QPushButton>(c.button)->click();
        EXPECT_TRUE(r.allAnswered());
        ASSERT_EQ(printers.jobs.size(), 1u);
        const platform::PageDocument &doc = printers.jobs[0].document;
        // Checked with ASSERT before page 0 is read; the same holds for the job count above.
        ASSERT_EQ(doc.pages.size(), 1u);
        EXPECT_TRUE(drawn(doc.pages[0], QString::fromUtf8(c.title)));
        EXPECT_TRUE(drawn(doc.pages[0], QString::fromUtf8(c.value)));
        // The header's 2024/04/08 appears on the sheet in the Japanese long form, so the typed
        // form would not be found.
        EXPECT_TRUE(drawn(doc.pages[0], "2024年04月08日"));
        EXPECT_FLOAT_EQ(print::CmOriginX, -3.6f); // "余白印刷" 20 mm
        EXPECT_FLOAT_EQ(print::CmOriginY, -3.0f); // 0 mm down: centred like any other margin
        // Still no row after printing: the test remained unsaved.
        EXPECT_EQ(rows(c.tab == 0 ? "TANNIYOUSEKISITSURYOU" : c.tab == 1 ? "SURIHERISIKEN" : "KOTUZAIANTEISEI"), 0);
    }
    // Closed with "閉じる": nothing is built.
    FakePrinters printers;
    ScriptedResponder r;
    printSettings(r, "Button3");
    // The menu command goes through the same settings window as the buttons. Closing it must end
    // the printing before a document reaches the printer.
    w->Print1->trigger();
    EXPECT_TRUE(printers.jobs.empty());
}

// Goes the whole way from the entries to a real PDF file and reads it back with the external
// programs pdfinfo and pdftotext, which have to be installed where the tests run.
TEST_F(AddShikenPrint, APreviewIsWrittenAsPdf)
{
    FakePrinters printers;
    w->PageControl1->setCurrentIndex(2);
    find<QLineEdit>("Edit23")->setText("K1");
    find<QComboBox>("ComboBox13")->setEditText("本線工事");
    find<QComboBox>("ComboBox15")->setEditText("2024/04/08");
    find<QLineEdit>("Edit30")->setText("記事の文");
    // A group of 40 % that loses 5 of 100 g gives 40 x 5 / 100 = 2.0, the figure looked for in the
    // PDF text at the end.
    gridinput::enterText(grid("AAd1"), 3, 2, "40");
    gridinput::enterText(grid("AAd1"), 4, 2, "100");
    gridinput::enterText(grid("AAd1"), 5, 2, "95");
    const QString pdf = testenv::makeFolder("out") + "/antei.pdf";
    ScriptedResponder r;
    // The settings window opens first and its preview button leads to the preview, so both are
    // scripted on the same responder before the click.
    printSettings(r, "Button1");
    ScriptPreviewToPdf(r, pdf);
    find<QPushButton>("BitBtn9")->click();
    EXPECT_TRUE(r.allAnswered());
    // Stops here if no file was written, since the tools below would only report confusing
    // follow-up errors.
    ASSERT_TRUE(QFile::exists(pdf));
    const QString info = RunTool("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains("595 x 842 pts (A4)")) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    // The final "-" makes pdftotext write to standard output, and the encoding is fixed so that
    // the Japanese text can be compared.
    const QString text = RunTool("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    for (const char *s : {"硫酸ナトリウムによる骨材の安定性試験", "本線工事", "2024年04月08日", "記事の文", "2.0"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
}

} // namespace
