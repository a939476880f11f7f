// The indirect tensile window "添加量決め 圧裂試験": typing a test into the grid, saving, reloading and deleting its
// back-data file, the number of conditions, and the refusals of names and empty names.
#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "calc/mix/AtsuBackFile.h"
#include "calc/mix/TfAtsuTenkaBackForm.h"
#include "core/SettingsStore.h"
#include "platform/Grid.h"
#include "platform/UnsavedEntries.h"
#include "core/windows/DropDownComboBox.h"
#include "core/windows/RadioGroup.h"
#include "support/GridInput.h"
#include "support/PackedField.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

using platform::mrCancel;
using platform::mrNo;
using platform::mrNone;
using platform::mrOk;
using platform::mrYes;

namespace {

// Each test gets its own data folder and drives one real window through run(), which plays the
// test's steps while the form is modal. The grid has two heading rows, then six rows per
// condition: five specimens and their averages. Condition n therefore starts at row 2 + 6(n − 1),
// so condition 4 has specimens on rows 20 to 24 and averages on row 25.
class IndirectTensileWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder and the setting come before any form or AtsuBackFile is made, because both
        // find the .AtsD files through HaigoDataPath09.
        folder = testenv::makeFolder(QStringLiteral("data"));
        WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
    }

    // Shows a fresh window, lets act drive it (its boxes answered by r), and returns the modal result.
    int run(ScriptedResponder &r, const std::function<void(TfAtsuTenkaBackForm &)> &act,
            std::function<void(ScriptedResponder &)> boxes = {})
    {
        // The script below holds references to form and act, so it may only run while this call is
        // in showModal().
        TfAtsuTenkaBackForm form;
        r.window(QStringLiteral("TfAtsuTenkaBackForm"), [&](QWidget *) {
            act(form);
            // A test may already have ended the window itself, as an accepted "保存・適用" does. Only a
            // window still open without a result is closed here; otherwise showModal() would not
            // return.
            if (form.isVisible() && form.result() == 0)
                CloseDiscarding(form.BitBtn3);
            return mrNone;
        });
        // Answers are queued before the window opens, since the boxes appear while act is running.
        // They are used in the order given, so a test lists them in the order its steps raise
        // them.
        if (boxes)
            boxes(r);
        return form.showModal();
    }

    static void enter(TfAtsuTenkaBackForm &f, int col, int row, const QString &text)
    {
        // Goes through the grid's input as typing and Enter do, so the calculation runs and the
        // cursor moves on. Entries that feed a calculation are made this way, while the tests set
        // the condition label in column 1 directly.
        gridinput::enterText(*f.Ad1, col, row, text);
    }

    // A test with one specimen typed into condition `condition`.
    static void typeSpecimen(TfAtsuTenkaBackForm &f, int row)
    {
        // row is a grid row, not a condition number: 2 is the first specimen of condition 1, 20
        // that of condition 4. The masses give a volume of 120.5 − 70.0 = 50.5 and a density of
        // 120.0 / 50.5 = 2.376.
        enter(f, 2, row, QStringLiteral("120.0"));
        enter(f, 3, row, QStringLiteral("70.0"));
        enter(f, 4, row, QStringLiteral("120.5"));
        // One thickness reading is enough, as the mean counts only the readings present. With a
        // diameter of 10.00 and a load of 10000 the strength is 2 × 10000 / (π × 63 mm × 100 mm) =
        // 1.01, and over the displacement of 1.50 the coefficient is 0.67.
        enter(f, 7, row, QStringLiteral("6.30"));
        enter(f, 12, row, QStringLiteral("10.00"));
        enter(f, 13, row, QStringLiteral("10.00"));
        enter(f, 15, row, QStringLiteral("10000"));
        enter(f, 17, row, QStringLiteral("1.50"));
    }

    QString file(const QString &name) const { return folder + QDir::separator() + name + QStringLiteral(".AtsD"); }

    QString folder;
};

} // namespace

TEST_F(IndirectTensileWindow, ComputesWhileTyping)
{
    ScriptedResponder r;
    const int result = run(r, [](TfAtsuTenkaBackForm &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("添加量決め 圧裂試験"));
        // A fresh window has four conditions: 2 heading rows + 4 × 6 = 26.
        EXPECT_EQ(f.Ad1->rowCount(), 26);
        EXPECT_EQ(f.Ad1->cells(5, 1), QStringLiteral("④=③-②"));
        EXPECT_EQ(f.Ad1->cells(0, 7), QStringLiteral("平均"));
        EXPECT_EQ(f.Ad1->colors(6, 7), QColor(192, 220, 192));
        EXPECT_EQ(f.Edit2->text(), QDate::currentDate().toString(QStringLiteral("yyyy年MM月")));
        EXPECT_EQ(f.RadioGroup1->itemIndex(), 0);

        // Row 3 is the second specimen of condition 1. The first stays empty, so the means on row
        // 7 must come from this row alone.
        enter(f, 2, 3, QStringLiteral("120.0"));
        EXPECT_EQ(f.Ad1->col(), 3); // Enter moves on along the row
        enter(f, 3, 3, QStringLiteral("70.0"));
        enter(f, 4, 3, QStringLiteral("120.5"));
        EXPECT_EQ(f.Ad1->cells(5, 3), QStringLiteral("50.5"));
        EXPECT_EQ(f.Ad1->cells(6, 3), QStringLiteral("2.376"));
        EXPECT_EQ(f.Ad1->cells(6, 7), QStringLiteral("2.376")); // the condition's mean

        // Column 9 is skipped on purpose: the mean is (6.30 + 6.32 + 6.28) / 3 = 6.30, not a sum
        // divided by four.
        enter(f, 7, 3, QStringLiteral("6.30"));
        enter(f, 8, 3, QStringLiteral("6.32"));
        enter(f, 10, 3, QStringLiteral("6.28"));
        EXPECT_EQ(f.Ad1->cells(11, 3), QStringLiteral("6.30"));
        enter(f, 12, 3, QStringLiteral("10.00"));
        enter(f, 13, 3, QStringLiteral("10.00"));
        enter(f, 15, 3, QStringLiteral("10000"));
        enter(f, 17, 3, QStringLiteral("1.50"));
        EXPECT_EQ(f.Ad1->cells(16, 3), QStringLiteral("1.01"));
        EXPECT_EQ(f.Ad1->cells(18, 3), QStringLiteral("0.67"));
        EXPECT_EQ(f.Ad1->cells(18, 7), QStringLiteral("0.67"));
        // Row 6 is the last specimen of condition 1 and column 18 the last column, so even an
        // empty entry sends the cursor to the next specimen row.
        enter(f, 18, 6, QStringLiteral(""));
        EXPECT_EQ(f.Ad1->row(), 8); // over the averages row to the next condition
    });
    // The steps leave the window open, so run() closes it with BitBtn3, which ends it as
    // cancelled.
    EXPECT_EQ(result, mrCancel);
    // The window, and no box but the question as it is left with the specimens typed.
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown()[1].text, platform::UnsavedEntries::SaveQuestion());
}

// A specimen whose masses cannot be is said as it is typed, gives no volume or density, and none of the window's
// saves writes the test while it stands.
TEST_F(IndirectTensileWindow, ImpossibleEntriesAreSaidAndNotSaved)
{
    ScriptedResponder r;
    run(
        r,
        [&](TfAtsuTenkaBackForm &f) {
            f.ComboBox1->setEditText(QStringLiteral("試験B"));
            // The mass in water is above both other masses; the volume would be 1182.0 − 1190.0 =
            // −8.0.
            enter(f, 2, 2, QStringLiteral("1180.0"));
            enter(f, 3, 2, QStringLiteral("1190.0"));
            enter(f, 4, 2, QStringLiteral("1182.0"));
            EXPECT_EQ(f.Ad1->cells(5, 2), QString());
            EXPECT_EQ(f.Ad1->cells(6, 2), QString());
            EXPECT_EQ(f.Ad1->cells(6, 7), QString()); // nor a mean of it
            // The three ways to save are tried in turn. Button1 would also end the window after a
            // successful save, so the window still being visible shows that it was refused too.
            f.BitBtn2->click();
            f.S1->trigger();
            f.Button1->click();
            EXPECT_TRUE(f.isVisible());
            EXPECT_FALSE(QFile::exists(file(QStringLiteral("試験B"))));
        },
        [](ScriptedResponder &r) {
            // One OK for the box raised while typing and one for each of the three refused saves.
            for (int i = 0; i < 4; ++i)
                r.answer(mrOk);
        });
    const QStringList texts = r.texts();
    // At least four, because the question on leaving with unsaved entries may follow them.
    ASSERT_GE(texts.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(texts[i].contains(QStringLiteral("条件1 No.1の水中質量 1190.0 g"))) << texts[i].toStdString();
    // The first box only names the specimen; the three from the saves also say that nothing can be
    // saved until the entry is corrected.
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(texts[i].contains(QStringLiteral("入力を直すまで保存できません"))) << texts[i].toStdString();
}

TEST_F(IndirectTensileWindow, SavesReloadsAndDeletesItsFile)
{
    ScriptedResponder r;
    run(
        r,
        [&](TfAtsuTenkaBackForm &f) {
            f.ComboBox1->setEditText(QStringLiteral("試験A"));
            f.Edit1->setText(QStringLiteral("第一工場"));
            f.Ad1->setCells(1, 2, QStringLiteral("0"));
            typeSpecimen(f, 2);
            // No file has this name yet, so the save asks nothing.
            f.BitBtn2->click();
            EXPECT_TRUE(QFile::exists(file(QStringLiteral("試験A"))));

            f.N1->trigger(); // "新規作成" empties the window
            EXPECT_EQ(f.ComboBox1->currentText(), QString());
            EXPECT_EQ(f.Ad1->cells(6, 2), QString());

            // Opening the popup is what fills the list, so it has to come before the count and the
            // choice.
            f.ComboBox1->showPopup(); // the list is the folder's files
            f.ComboBox1->hidePopup();
            ASSERT_EQ(f.ComboBox1->count(), 1);
            EXPECT_EQ(f.ComboBox1->itemText(0), QStringLiteral("試験A"));
            f.ComboBox1->setCurrentIndex(0);
            // In Qt, setCurrentIndex() does not emit activated(), which only a user's choice does.
            // It is emitted by hand so that the window loads the file.
            emit f.ComboBox1->activated(0);
            EXPECT_EQ(f.ComboBox1->currentText(), QStringLiteral("試験A"));
            EXPECT_EQ(f.Edit1->text(), QStringLiteral("第一工場"));
            EXPECT_EQ(f.Ad1->cells(1, 2), QStringLiteral("0"));
            EXPECT_EQ(f.Ad1->cells(6, 2), QStringLiteral("2.376"));
            EXPECT_EQ(f.Ad1->cells(18, 7), QStringLiteral("0.67"));

            f.D1->trigger(); // "削除", answered Yes
            EXPECT_FALSE(QFile::exists(file(QStringLiteral("試験A"))));
            EXPECT_EQ(f.Ad1->cells(6, 2), QStringLiteral("2.376")); // the window keeps its contents
        },
        [](ScriptedResponder &r) {
            r.answer(mrYes); // 現在のデータを削除しますか？
            r.answer(mrOk);  // ファイルは削除されました。
        });
    // The exact list also shows that the first save, "新規作成", the reload and the closing raised no
    // box of their own.
    EXPECT_EQ(r.texts(), (QStringList{"現在のデータを削除しますか？", "ファイルは削除されました。"}));
}

TEST_F(IndirectTensileWindow, ConditionCountTravelsWithTheFile)
{
    ScriptedResponder r;
    run(r, [&](TfAtsuTenkaBackForm &f) {
        f.RadioGroup1->button(1)->click(); // five conditions
        EXPECT_EQ(f.Ad1->rowCount(), 32);
        // Row 26 is the first row of the fifth condition and does not exist on a sheet of four.
        f.Ad1->setCells(1, 26, QStringLiteral("8"));
        f.ComboBox1->setEditText(QStringLiteral("five"));
        f.BitBtn2->click();

        // Starting anew also returns to four conditions: the file saved next is read back below
        // with a count of four.
        f.N1->trigger();
        f.ComboBox1->setEditText(QStringLiteral("four"));
        f.Ad1->setCells(1, 20, QStringLiteral("6"));
        f.BitBtn2->click();

        f.ComboBox1->showPopup();
        f.ComboBox1->hidePopup();
        // Looked up by text, so the test does not depend on the order of the files in the list.
        const int five = f.ComboBox1->findText(QStringLiteral("five"));
        f.ComboBox1->setCurrentIndex(five);
        emit f.ComboBox1->activated(five);
        EXPECT_EQ(f.RadioGroup1->itemIndex(), 1);
        EXPECT_EQ(f.Ad1->rowCount(), 32);
        EXPECT_EQ(f.Ad1->cells(1, 26), QStringLiteral("8"));

        // Going from five to four checks that loading also shrinks the grid, not only that it can
        // grow.
        const int four = f.ComboBox1->findText(QStringLiteral("four"));
        f.ComboBox1->setCurrentIndex(four);
        emit f.ComboBox1->activated(four);
        EXPECT_EQ(f.RadioGroup1->itemIndex(), 0);
        EXPECT_EQ(f.Ad1->rowCount(), 26);
        EXPECT_EQ(f.Ad1->cells(1, 20), QStringLiteral("6"));
    });
    // Read without the window, to check the file itself. Kazu is 0 for four conditions and 1 for
    // five, and row 20 is stored as index (20 − 2) / 6 = 3.
    TAtsuback rec{};
    AtsuBackFile reader;
    ASSERT_EQ(reader.read(QStringLiteral("four"), rec), AtsuBackFile::ReadResult::Read);
    EXPECT_EQ(testenv::fieldValue(rec.Kazu), 0);
    EXPECT_EQ(rec.Jyouken[3].str(), QStringLiteral("6"));
}

// A back-data file written by another program may hold what the cells refuse when typed (a condition "8%", a
// tester's name with a line feed): opened, it is shown as stored and said once, naming the file.
TEST_F(IndirectTensileWindow, AFileHoldingWhatItsFieldsRefuseIsShownAsStoredAndSaidOnce)
{
    // All fields start empty, so only the two set below can be refused; the empty Kazu stands for
    // four conditions.
    TAtsuback rec{};
    rec.Jyouken[0] = QStringLiteral("8%");
    rec.Houkokusya = QStringLiteral("鈴木\n太郎");
    ASSERT_TRUE(AtsuBackFile().write(QStringLiteral("他社"), rec));
    ScriptedResponder r;
    run(r, [&](TfAtsuTenkaBackForm &f) {
        // Queued just before the choice that raises the box.
        r.answer(mrOk);
        f.ComboBox1->showPopup();
        f.ComboBox1->hidePopup();
        const int index = f.ComboBox1->findText(QStringLiteral("他社"));
        ASSERT_GE(index, 0);
        f.ComboBox1->setCurrentIndex(index);
        emit f.ComboBox1->activated(index);
        EXPECT_EQ(f.Ad1->cells(1, 2), QStringLiteral("8%"));
        EXPECT_EQ(f.ComboBox4->currentText(), QStringLiteral("鈴木\n太郎"));
    });
    // One box for both fields, and none on closing: a file just opened does not count as unsaved
    // entries.
    ASSERT_EQ(r.texts().size(), 1) << r.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(r.texts().at(0).contains(QStringLiteral("圧裂係数バックデータ「他社」"))) << r.texts().at(0).toStdString();
    // The two places are the condition "8%" and the name with the line feed.
    EXPECT_TRUE(r.texts().at(0).contains(QStringLiteral("2か所"))) << r.texts().at(0).toStdString();
}

TEST_F(IndirectTensileWindow, ChangingTheConditionCountKeepsWhatWasTyped)
{
    ScriptedResponder r;
    run(r, [&](TfAtsuTenkaBackForm &f) {
        f.Ad1->setCells(1, 2, QStringLiteral("0"));
        typeSpecimen(f, 20); // condition 4
        // Growing to five adds rows 26 to 31 below, so condition 4 and its averages on row 25 must
        // stay where they are.
        f.RadioGroup1->button(1)->click();
        f.Ad1->setCells(1, 26, QStringLiteral("8"));
        EXPECT_EQ(f.Ad1->cells(1, 2), QStringLiteral("0"));
        EXPECT_EQ(f.Ad1->cells(6, 20), QStringLiteral("2.376"));
        EXPECT_EQ(f.Ad1->cells(6, 25), QStringLiteral("2.376"));
        // The new averages row gets the same colour as those already there.
        EXPECT_EQ(f.Ad1->colors(6, 31), QColor(192, 220, 192));

        // Shrinking removes rows 26 to 31, with the "8" typed there; rows up to 25 keep their
        // entries and results.
        f.RadioGroup1->button(0)->click();
        EXPECT_EQ(f.Ad1->rowCount(), 26);
        EXPECT_EQ(f.Ad1->cells(1, 2), QStringLiteral("0"));
        EXPECT_EQ(f.Ad1->cells(18, 20), QStringLiteral("0.67"));
    });
}

TEST_F(IndirectTensileWindow, NamesAreCheckedAndFilesReplacedOnlyAfterAsking)
{
    ScriptedResponder r;
    const int result = run(
        r,
        [&](TfAtsuTenkaBackForm &f) {
            f.BitBtn2->click(); // no name
            f.Button1->click(); // "保存・適用" with no name does not end with OK either
            EXPECT_TRUE(f.isVisible());

            // This name would lead out of the data folder, so both the folder and its parent are
            // checked for a file.
            f.ComboBox1->setEditText(QStringLiteral("../外"));
            f.BitBtn2->click();
            EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
            EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/../外.AtsD")));

            f.ComboBox1->setEditText(QStringLiteral("B"));
            f.Edit1->setText(QStringLiteral("最初"));
            // The first save of "B" writes without asking; the next two find the file there and
            // ask.
            f.BitBtn2->click();
            f.Edit1->setText(QStringLiteral("二度目"));
            f.BitBtn2->click(); // declined
            TAtsuback rec{};
            AtsuBackFile reader;
            // Read from disk after the refusal: the window already holds the second text, the file
            // must still hold the first.
            reader.read(QStringLiteral("B"), rec);
            EXPECT_EQ(rec.KoujyoName.str(), QStringLiteral("最初"));
            f.Button1->click(); // accepted: written, and the window ends with OK
            reader.read(QStringLiteral("B"), rec);
            EXPECT_EQ(rec.KoujyoName.str(), QStringLiteral("二度目"));
        },
        [](ScriptedResponder &r) {
            // In order: two boxes for the empty name, one for the refused name, then No and Yes to
            // replacing "B".
            r.answer(mrOk);
            r.answer(mrOk);
            r.answer(mrOk);
            r.answer(mrNo);
            r.answer(mrYes);
        });
    EXPECT_EQ(result, mrOk);
    const QStringList texts = r.texts();
    // The fifth text is the replace question of the accepted save. No question on leaving follows,
    // as the window ended with its entries saved.
    ASSERT_EQ(texts.size(), 5);
    EXPECT_EQ(texts[0], QStringLiteral("データ名を入力してください"));
    EXPECT_EQ(texts[1], QStringLiteral("データ名を入力してください"));
    EXPECT_EQ(texts[2], AtsuBackFile::RefusedNameMessage());
    EXPECT_EQ(texts[3], QStringLiteral("圧裂係数バックデータ「B」は既にあります。上書きしますか？"));
}

TEST_F(IndirectTensileWindow, AFileThatIsNotBackDataIsReported)
{
    QFile f(file(QStringLiteral("bad")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Well-formed XML with a different root element, so the refusal comes from the kind of
    // document and not from a parse error.
    f.write("<?xml version=\"1.0\"?><other/>");
    f.close();
    ScriptedResponder r;
    run(
        r,
        [&](TfAtsuTenkaBackForm &w) {
            // An unsaved entry, so that choosing a file first asks whether to save.
            w.Edit1->setText(QStringLiteral("入力中"));
            w.ComboBox1->showPopup();
            w.ComboBox1->hidePopup();
            w.ComboBox1->setCurrentIndex(0);
            emit w.ComboBox1->activated(0);
            // The load failed after the user chose to discard, yet the typed text is still there:
            // a refused file changes nothing in the window.
            EXPECT_EQ(w.Edit1->text(), QStringLiteral("入力中"));
        },
        [](ScriptedResponder &r) { r.answer(mrNo).answer(mrOk); });
    // The question before another file replaces the box typed (破棄), the report, then the question as the window
    // is left with the box still typed.
    EXPECT_EQ(r.texts(), (QStringList{platform::UnsavedEntries::SaveQuestion(),
                                      QStringLiteral("「bad」は圧裂係数バックデータのファイルではありません。"),
                                      platform::UnsavedEntries::SaveQuestion()}));
}
