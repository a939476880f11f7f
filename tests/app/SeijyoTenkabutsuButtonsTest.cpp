/*
 * Drives two buttons of the real main window and checks what comes back into its grid Ad(16). Each
 * test queues handlers and answers on the scripted responder first and only then presses the
 * button, because the window opened is answered during the click. One button leads to a window
 * that stores a set of 15 value pairs under a name; that name lands in Edit20, and a change of
 * Edit20 refills or empties the grid. The other button only shows a register window, which is gone
 * afterwards.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "app/TApplicationWindows.h"
#include "app/TfrmEditTallomere.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "registers/TKaishitsuSeijo.h"
#include "registers/TPlant.h"
#include "core/windows/DropDownComboBox.h"
#include "registers/windows/TFormTenkabutsu.h"
#include "registers/windows/TfKaisituseijyo.h"
#include "support/ScriptedResponder.h"

namespace {

// The hidden buttons of the main window that open the modifier-mixing properties and the additive register, on the
// real main window of a first run.
class SeijyoTenkabutsuButtonsTest : public ::testing::Test {
protected:
    // The start-up runs under a responder of its own, so its OK to everything cannot hide an
    // unexpected box in the test proper. The plant is stored from inside the plant window's
    // handler, and its name is handed back through Rslt.ZName with OK.
    void SetUp() override
    {
        {
            ScriptedResponder first;
            first.answerAllWith(platform::mrOk);
            first.window(QStringLiteral("TfFormPlant"), [](QWidget *) {
                TPlant &p = Plant();
                p.Clear();
                p.PlantData.PlantName = QStringLiteral("第一プラント");
                p.PlantData.Hyojun = QStringLiteral("cbChecked");
                p.PutData2();
                p.Rslt.ZName = QStringLiteral("第一プラント");
                return int(platform::mrOk);
            });
            appWindows().CreateAll();
            w = appWindows().frmEditTallomere();
            w->show();
        }
        // Named again once the inner scope has ended, since the start-up responder was made later
        // than the member r.
        platform::Dialogs::setResponder(&r);
    }
    // w points to a window freed here, so nothing may use it after this call.
    void TearDown() override { appWindows().FreeAll(); }

    // A missing button ends only this helper, not the calling test, which carries on with its next
    // line.
    void press(const char *name)
    {
        auto *b = w->findChild<QPushButton *>(QLatin1String(name));
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }
    // Writes a set straight to the register, without its window. The tag ends every text, so the
    // sets differ in each cell: with tag "p" the first pair is "s0p" and "k0p".
    static void store(const QString &name, const QString &tag)
    {
        TKaishitsuSeijo s;
        for (int i = 0; i < 15; ++i) {
            s.Seijyo.Sikenti[i] = QStringLiteral("s%1").arg(i) + tag;
            s.Seijyo.Kikakuti[i] = QStringLiteral("k%1").arg(i) + tag;
        }
        ASSERT_TRUE(s.PutData(name));
    }
    // Column 0 holds the row titles and is left out; cell c belongs to array index c - 1.
    QStringList ad16Row(int r) const
    {
        QStringList cells;
        for (int c = 1; c <= 15; ++c)
            cells << w->Ad(16)->cells(c, r);
        return cells;
    }
    static QStringList expected(const char *prefix, const QString &tag)
    {
        QStringList cells;
        for (int i = 0; i < 15; ++i)
            cells << QString::fromLatin1(prefix) + QString::number(i) + tag;
        return cells;
    }

    TfrmEditTallomere *w = nullptr;
    ScriptedResponder r;
};

TEST_F(SeijyoTenkabutsuButtonsTest, ModifierMixingButtonPutsTheStoredSetIntoTheMix)
{
    EXPECT_EQ(w->findChild<QPushButton *>(QStringLiteral("Button25"))->text(), QStringLiteral("改質性状"));
    r.window(QStringLiteral("TfKaisituseijyo"), [](QWidget *window) {
        auto *f = static_cast<TfKaisituseijyo *>(window);
        // The blanks around the name are deliberate: Edit20 must show it without them.
        f->ComboBox1->setEditText(QStringLiteral(" 改質H "));
        for (int i = 0; i < 15; ++i) {
            f->Ad1->setCells(1, i + 1, QStringLiteral("s%1").arg(i));
            f->Ad1->setCells(2, i + 1, QStringLiteral("k%1").arg(i));
        }
        // The click itself is meant to end the window, so the handler returns mrNone rather than a
        // result of its own.
        f->BitBtn2->click();
        return int(platform::mrNone);
    });
    press("Button25");
    EXPECT_EQ(w->Edit20->text(), QStringLiteral("改質H"));
    // The grid is turned and its order swapped: column 2 of the window ("k") becomes row 1 here,
    // column 1 ("s") becomes row 2.
    EXPECT_EQ(ad16Row(1), expected("k", QString()));
    EXPECT_EQ(ad16Row(2), expected("s", QString()));

    // The same set again, with changed values: Ad16 follows although the name stays.
    r.window(QStringLiteral("TfKaisituseijyo"), [](QWidget *window) {
        auto *f = static_cast<TfKaisituseijyo *>(window);
        EXPECT_TRUE(f->ComboBox1->currentText().isEmpty());
        // Emitting the signal stands for picking the name from the list; setting the text alone
        // would not emit it.
        emit f->ComboBox1->chosen(QStringLiteral("改質H"));
        f->Ad1->setCells(1, 15, QStringLiteral("新"));
        f->BitBtn2->click();
        return int(platform::mrNone);
    });
    // The set stored above holds texts its number cells refuse ("s0"): shown as stored, and said once.
    r.answer(platform::mrOk);
    // Answers go out in the order queued, so this Yes meets the box that follows the notice.
    r.answer(platform::mrYes);
    press("Button25");
    // Row 15, column 1 of the window arrives at column 15, row 2.
    EXPECT_EQ(w->Ad(16)->cells(15, 2), QStringLiteral("新"));
    EXPECT_TRUE(r.texts().join(QLatin1Char('|')).contains(QStringLiteral("改質混入性状「改質H」には、入力できない値が")))
        << r.texts().join(QLatin1Char('|')).toStdString();

    // Leaving the window without OK changes nothing.
    r.window(QStringLiteral("TfKaisituseijyo"), [](QWidget *) { return int(platform::mrCancel); });
    press("Button25");
    EXPECT_EQ(w->Edit20->text(), QStringLiteral("改質H"));
    // Also fails if an answer queued earlier in this test was never asked for.
    EXPECT_TRUE(r.allAnswered());
}

TEST_F(SeijyoTenkabutsuButtonsTest, AChangeOfTheNameFillsTheGridAndAnEmptyOrUnknownNameEmptiesIt)
{
    store(QStringLiteral("P"), QStringLiteral("p"));
    store(QStringLiteral("Q"), QStringLiteral("q"));
    w->Edit20->setText(QStringLiteral("P"));
    EXPECT_EQ(ad16Row(1), expected("k", QStringLiteral("p")));
    EXPECT_EQ(ad16Row(2), expected("s", QStringLiteral("p")));
    w->Edit20->setText(QStringLiteral("Q"));
    EXPECT_EQ(ad16Row(2), expected("s", QStringLiteral("q")));
    w->Edit20->setText(QStringLiteral("登録なし"));
    EXPECT_EQ(ad16Row(1), QStringList(15, QString()));
    EXPECT_EQ(ad16Row(2), QStringList(15, QString()));
    // Filled again first, so that the empty row below can only come from clearing the name.
    w->Edit20->setText(QStringLiteral("P"));
    w->Edit20->clear();
    EXPECT_EQ(ad16Row(2), QStringList(15, QString()));
    // The titles stay.
    EXPECT_EQ(w->Ad(16)->cells(0, 1), QStringLiteral("規格値"));
}

TEST_F(SeijyoTenkabutsuButtonsTest, AdditiveButtonShowsTheAdditiveRegister)
{
    EXPECT_EQ(w->findChild<QPushButton *>(QStringLiteral("Button27"))->text(), QStringLiteral("添加物"));
    bool shown = false;
    r.window(QStringLiteral("TFormTenkabutsu"), [&](QWidget *window) {
        shown = true;
        EXPECT_EQ(window->parentWidget(), w);
        EXPECT_EQ(static_cast<TFormTenkabutsu *>(window)->windowTitle(), QStringLiteral("添加物"));
        return int(platform::mrOk);
    });
    press("Button27");
    // Without this check the test would pass even if the button opened nothing, as the
    // expectations in the handler would not run.
    EXPECT_TRUE(shown);
    // The window lives for one showing only.
    EXPECT_EQ(w->findChild<TFormTenkabutsu *>(), nullptr);
}

} // namespace
