// The list selection window "データ選択".
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>

#include "settings/TFormselect.h"
#include "support/ScriptedResponder.h"

// The handler given for the window's class name acts as the user while showModal runs. A double
// click without a selection must leave the result at mrNone, or the window would close with no
// name chosen.
TEST(Formselect, ChoosesTheSelectedEntryAndADoubleClickNeedsASelection)
{
    TFormselect w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("データ選択"));
    w.setNames({QStringLiteral("一"), QStringLiteral("二")});

    ScriptedResponder r;
    r.window(QStringLiteral("TFormselect"), [](QWidget *window) {
        auto *s = static_cast<TFormselect *>(window);
        s->ListBox1DblClick(); // nothing selected: stays open
        EXPECT_EQ(s->modalResult(), platform::mrNone);
        s->ListBox1->setCurrentRow(1);
        s->ListBox1DblClick();
        // mrNone here leaves the result to the double click, which has already set mrOk.
        return platform::mrNone;
    });
    EXPECT_EQ(w.showModal(), platform::mrOk);
    EXPECT_EQ(w.selectedName(), QStringLiteral("二"));

    r.window(QStringLiteral("TFormselect"), [](QWidget *window) {
        static_cast<TFormselect *>(window)->Button2->click();
        return platform::mrNone;
    });
    EXPECT_EQ(w.showModal(), platform::mrCancel);
}
