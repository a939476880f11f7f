// The calculation example sheet: its layout routine, its clearing and its OK button.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "calc/mix/TFormKeisanRei.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "support/ScriptedResponder.h"

// Takes one form through its life: Settitle fills the grid and its check boxes, GridClear empties
// the texts, and Button1 ends the modal window. The order matters, because clearing shows only on
// cells already filled; the heading set at (3, 0) in between must survive it.
TEST(CalculationExample, LayoutClearAndOk)
{
    TFormKeisanRei form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("計算例"));
    EXPECT_EQ(form.Label1->text(), QStringLiteral("室内配合計算例（骨材配合種の場合）"));
    form.Settitle();
    EXPECT_TRUE(form.Ad1->editing());
    EXPECT_TRUE(form.Ad1->hasCheckBox(0, 1));
    EXPECT_TRUE(form.Ad1->hasCheckBox(0, 8));
    EXPECT_FALSE(form.Ad1->hasCheckBox(0, 9));
    EXPECT_EQ(form.Ad1->cells(1, 1), QStringLiteral("固定"));
    EXPECT_EQ(form.Ad1->cells(9, 1), QStringLiteral("抽出アス"));
    EXPECT_EQ(form.Ad1->cells(6, 6), QStringLiteral("②×100"));
    EXPECT_EQ(form.Ad1->cells(6, 7), QStringLiteral("／①"));
    EXPECT_EQ(form.Ad1->cells(2, 12), QStringLiteral("新アスファルト量"));
    EXPECT_EQ(form.Ad1->cells(2, 15), QStringLiteral("合　計　①"));
    form.Ad1->setCells(3, 0, QStringLiteral("見出し"));
    form.GridClear();
    EXPECT_EQ(form.Ad1->cells(1, 1), QString());
    EXPECT_EQ(form.Ad1->cells(2, 15), QString());
    EXPECT_EQ(form.Ad1->cells(3, 0), QStringLiteral("見出し"));

    // The handler has to be registered before showModal, which does not return until the window is
    // closed.
    ScriptedResponder r;
    r.window(QStringLiteral("TFormKeisanRei"), [&form](QWidget *) {
        form.Button1->click();
        return platform::mrNone;
    });
    // The handler itself answers mrNone, so mrOk can only come from the click on Button1.
    EXPECT_EQ(form.showModal(), platform::mrOk);
}
