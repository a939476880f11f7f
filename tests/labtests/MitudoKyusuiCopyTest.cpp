// The density-test window's copies from other tests and its save into the new-aggregate register.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "MitudoKyusuiTestSupport.h"
#include "core/windows/DropDownComboBox.h"
#include "labtests/TfKotuzaiMitudoKyusui.h"
#include "labtests/TfTestPickLists.h"
#include "platform/Grid.h"
#include "platform/UnsavedEntries.h"
#include "registers/MaterialRegisters.h"
#include "registers/TSinkotuzai.h"
#include "support/ScriptedResponder.h"

namespace {

using mitudo_test::day;

// The stored test and the window use the same sample name, because the copies look for other tests
// of the sample entered.
const QString kSample = QStringLiteral("6号砕石");

// Stores one test for project K2, dated 2024/03/01 and marked B-0301, then opens the window on
// project K1 with the same sample and another date. K1 has no test of its own at the start, so a
// B-0301 on screen can only have been copied from K2.
class MitudoKyusuiCopyTest : public mitudo_test::MitudoKyusuiTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since store writes to the database it prepares.
        MitudoKyusuiTest::SetUp();
        TMitudoKyusuiShiken other;
        store(other, QStringLiteral("K2"), kSample, day(2024, 3, 1), QStringLiteral("0"), QStringLiteral("B-0301"));
        w = std::make_unique<TfKotuzaiMitudoKyusui>();
        w->show();
        w->Edit2->setText(QStringLiteral("K1"));
        w->ComboBox4->setEditText(QStringLiteral("本線工事"));
        w->ComboBox1->setEditText(kSample);
        w->ComboBox3->setEditText(QStringLiteral("山田"));
        w->ComboBox2->setEditText(QStringLiteral("2024/05/10"));
    }
    void TearDown() override
    {
        // The window is destroyed before the base fixture takes down what it set up, so it never
        // outlives the data it works on.
        w.reset();
        MitudoKyusuiTest::TearDown();
    }
    // Column 2, row 1 shows the last value given to store, which identifies the test on screen.
    QString mark() const { return w->Ad1->cells(2, 1); }
    // A copy brings over the figures of another project's test but must leave this window's
    // project code and name alone; otherwise the next save would go to the other project.
    void expectOwnProject() const
    {
        EXPECT_EQ(w->Edit2->text(), "K1");
        EXPECT_EQ(w->ComboBox4->currentText(), "本線工事");
    }
    std::unique_ptr<TfKotuzaiMitudoKyusui> w;
};

TEST_F(MitudoKyusuiCopyTest, DateAcrossProjectsShowsTheOtherTestUnderThisProjectAndStoresACopy)
{
    w->CheckBox3->setChecked(true);
    // With the box checked, a date entry reads as date, colon, project name. After the choice only
    // the date remains in the field, as checked below.
    w->ComboBox2->setEditText(QStringLiteral("2024/03/01:側道工事"));
    {
        // The tester typed is asked about before another test shows: dropped.
        ScriptedResponder dropping;
        dropping.discard();
        // Setting the text is not a choice from the list, so the signal that loads the test is
        // sent by hand.
        emit w->ComboBox2->chosen(w->ComboBox2->currentText());
    }
    expectOwnProject();
    EXPECT_EQ(mark(), "B-0301");
    EXPECT_EQ(w->ComboBox2->currentText(), "2024/03/01");
    ScriptedResponder none;
    w->BitBtn4->click();
    // One row for K1 and two in all: the save added a copy and left K2's original in place.
    EXPECT_EQ(densityRows(QStringLiteral("where KOUJIID = 'K1'")), 1);
    EXPECT_EQ(densityRows(), 2);
}

TEST_F(MitudoKyusuiCopyTest, OtherProjectReferenceKeepsOrTakesTheDate)
{
    // The first pass leaves the box unchecked and keeps 2024/05/10; the second checks it and takes
    // 2024/03/01 from the chosen test. The figures are copied both times.
    for (const bool takeDate : {false, true}) {
        ScriptedResponder r;
        r.window("TfTakoujiSansyou", [takeDate](QWidget *window) {
            auto *list = static_cast<TfTakoujiSansyou *>(window);
            EXPECT_EQ(list->ListView1->topLevelItemCount(), 1);
            list->SelectRow(0);
            list->CheckBox1->setChecked(takeDate);
            return platform::mrOk;
        });
        w->Button5->click();
        expectOwnProject();
        EXPECT_EQ(mark(), "B-0301");
        EXPECT_EQ(w->ComboBox2->currentText(), takeDate ? "2024/03/01" : "2024/05/10");
        // Puts the date back so that each pass starts from the same key, whatever their order.
        w->ComboBox2->setEditText(QStringLiteral("2024/05/10"));
    }
}

TEST_F(MitudoKyusuiCopyTest, CopiesWithoutASampleSaySo)
{
    w->ComboBox1->setEditText(QString());
    // Each button gets its own responder, so the texts compared are those of that one click. The
    // message comes in place of the list window, for which nothing is scripted.
    for (QPushButton *button : {w->Button5, w->Button6}) {
        ScriptedResponder r;
        r.answer(platform::mrOk);
        button->click();
        EXPECT_EQ(r.texts(), QStringList{QStringLiteral("試料名が選択されていません。")});
    }
}

TEST_F(MitudoKyusuiCopyTest, SameDateDataKeepsProjectAndTesterOrChangesNothingWithoutATest)
{
    // This is the day of K2's test. Button6 searches by sample and date across projects, so it
    // finds that test although K1 has none.
    w->ComboBox2->setEditText(QStringLiteral("2024/03/01"));
    w->Button6->click();
    expectOwnProject();
    EXPECT_EQ(w->ComboBox3->currentText(), "山田");
    EXPECT_EQ(mark(), "B-0301");

    // No test of that day anywhere: what is entered stays, and the user is told.
    w->ComboBox2->setEditText(QStringLiteral("2024/03/02"));
    // A text and a number are typed in so that a failed search which cleared or replaced the grid
    // would be noticed.
    w->Ad1->setCells(2, 1, QStringLiteral("入力中"));
    w->Ad1->setCells(2, 3, QStringLiteral("2.650"));
    ScriptedResponder r;
    r.answer(platform::mrOk);
    w->Button6->click();
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("同じ試料名・試験日の試験データがありません。\n"
                                                    "入力中のデータは変更していません。")});
    EXPECT_EQ(mark(), "入力中");
    EXPECT_EQ(w->Ad1->cells(2, 3), "2.650");
    EXPECT_EQ(w->ComboBox2->currentText(), "2024/03/02");
    expectOwnProject();
}

// A test shown from another project or another day is not stored under this window's key: closing asks before it
// is dropped. A test of this project read back by its date is what is stored: closing asks nothing.
TEST_F(MitudoKyusuiCopyTest, ATestFilledFromOtherDataIsUnsavedUntilStored)
{
    // The expected question is taken from the code that asks it, so a change of wording does not
    // break this test.
    const QString discard = platform::UnsavedEntries::DiscardQuestion();
    TMitudoKyusuiShiken own;
    // The only stored test that already belongs to the window's own project, needed for the last
    // case, where closing must ask nothing.
    store(own, QStringLiteral("K1"), kSample, day(2024, 4, 1), QStringLiteral("0"), QStringLiteral("A-0401"));
    struct Case {
        const char *what;
        std::function<void(ScriptedResponder &)> fill;
        const char *shown; // the test the window then shows
        bool asks;
    };
    const Case cases[] = {
        {"the same day's test of another project",
         [this](ScriptedResponder &) {
             w->ComboBox2->setEditText(QStringLiteral("2024/03/01"));
             w->Button6->click();
         },
         "B-0301", true},
        {"another project's test",
         [this](ScriptedResponder &r) {
             r.window("TfTakoujiSansyou", [](QWidget *window) {
                 auto *list = static_cast<TfTakoujiSansyou *>(window);
                 list->SelectRow(0);
                 return platform::mrOk;
             });
             w->Button5->click();
         },
         "B-0301", true},
        {"a date across projects",
         [this](ScriptedResponder &) {
             w->CheckBox3->setChecked(true);
             w->ComboBox2->setEditText(QStringLiteral("2024/03/01:側道工事"));
             emit w->ComboBox2->chosen(w->ComboBox2->currentText());
             // The box is cleared again because all cases share one window and the next one needs
             // a plain date of this project.
             w->CheckBox3->setChecked(false);
         },
         "B-0301", true},
        {"this project's test of a date",
         [this](ScriptedResponder &) {
             w->ComboBox2->setEditText(QStringLiteral("2024/04/01"));
             emit w->ComboBox2->chosen(w->ComboBox2->currentText());
         },
         "A-0401", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The case before ended by closing this same window.
        w->show();
        {
            // What the case before left, or the tester typed, is dropped when asked.
            ScriptedResponder dropping;
            dropping.answerAllWith(platform::mrYes);
            w->NewClick();
        }
        w->Edit2->setText(QStringLiteral("K1"));
        w->ComboBox4->setEditText(QStringLiteral("本線工事"));
        w->ComboBox1->setEditText(kSample);
        // Created before the fill, so a question asked while filling would also appear in the
        // texts compared after closing.
        ScriptedResponder r;
        c.fill(r);
        EXPECT_EQ(mark(), QString::fromUtf8(c.shown));
        // Answering no to the discard question keeps the window open, which is why its visibility
        // must equal asks. The last case scripts no answer and expects no text at all.
        if (c.asks)
            r.answer(platform::mrNo);
        w->BitBtn5->click(); // 閉じる
        EXPECT_EQ(w->isVisible(), c.asks);
        EXPECT_EQ(r.texts(), c.asks ? QStringList{discard} : QStringList{});
        if (!c.asks)
            continue;
        // Stored, it closes without a question.
        ScriptedResponder none;
        // The first and third cases both end on 2024/03/01 for K1, so the later save meets a row
        // already stored and may ask to overwrite it.
        none.answerAllWith(platform::mrYes);
        w->BitBtn4->click();
        w->BitBtn5->click();
        EXPECT_FALSE(w->isVisible()) << none.texts().join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(MitudoKyusuiCopyTest, SaveToMixDataWritesTheRegisterEntryOfTheTestDate)
{
    registerSample(kSample, QStringLiteral("6号(印刷)"));
    w->Edit6->setText(QStringLiteral("青梅"));
    w->Edit1->setText(QStringLiteral("6号(印刷)"));
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    w->H1->trigger();
    // Read back by sample name and test date, so the entry is found only if it was filed under the
    // date entered in the window.
    Sinkotuzai().GetData(kSample, QStringLiteral("2024/05/10"), 0);
    const auto &all = Sinkotuzai().TAll;
    EXPECT_EQ(all.ISinkotuKikaku.SinkotuName.str(), kSample);
    EXPECT_EQ(all.ISinkotuKikaku.PrintName.str(), "6号(印刷)");
    EXPECT_EQ(all.ISinkotuKikaku.Santi.str(), "青梅");
    EXPECT_EQ(platform::toQDate(all.ISinkotuData.Hiduke), QDate(2024, 5, 10));

    const std::pair<const char *, const char *> refused[] = {{"", "工事名を選択してください。"}};
    // With the project name emptied, the save stops at the message. The new responder records this
    // click alone, apart from the messages of the successful save.
    for (const auto &[project, message] : refused) {
        w->ComboBox4->setEditText(QString::fromUtf8(project));
        ScriptedResponder s;
        s.answer(platform::mrOk);
        w->H1->trigger();
        EXPECT_EQ(s.texts(), QStringList{QString::fromUtf8(message)});
    }
}

} // namespace
