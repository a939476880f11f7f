// Closing the test windows that hold entries: "閉じる", the close box and Escape (in a box that has nothing of
// its own to close) ask before unsaved entries are dropped, and close at once when nothing is unsaved.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "MitudoKyusuiTestSupport.h"
#include "core/windows/DropDownComboBox.h"
#include "labtests/TfAddShikengamen.h"
#include "labtests/TfKotuzaiMitudoKyusui.h"
#include "labtests/TfMitsudoOverRangeForm.h"
#include "platform/Grid.h"
#include "platform/UnsavedEntries.h"
#include "support/GridInput.h"
#include "support/ScriptedResponder.h"
#include "support/TestScreen.h"

namespace {

const QString kDiscard = platform::UnsavedEntries::DiscardQuestion();

class TestWindowClosing : public mitudo_test::MitudoKyusuiTest {};

struct ClosingCase {
    const char *window;
    std::function<std::unique_ptr<platform::Form>()> make;
    std::function<void(platform::Form &)> enter;   // an entry typed by the user
    std::function<QWidget *(platform::Form &)> escapeIn; // an empty box the user presses Escape in
    std::function<QPushButton *(platform::Form &)> closeButton;
};

template <class W> W &as(platform::Form &f) { return static_cast<W &>(f); }

TEST_F(TestWindowClosing, UnsavedEntriesAreNeverDroppedWithoutAsking)
{
    const ClosingCase cases[] = {
        {"density test",
         [] { return std::make_unique<TfKotuzaiMitudoKyusui>(); },
         [](platform::Form &f) { gridinput::enterText(*as<TfKotuzaiMitudoKyusui>(f).Ad1, 2, 1, QStringLiteral("1210.0")); },
         [](platform::Form &f) -> QWidget * { return as<TfKotuzaiMitudoKyusui>(f).Edit8; },
         [](platform::Form &f) { return as<TfKotuzaiMitudoKyusui>(f).BitBtn5; }},
        {"crusher-run 30-0",
         [] { return std::make_unique<TfMitsudoOverRangeForm>(); },
         [](platform::Form &f) { QTest::keyClicks(as<TfMitsudoOverRangeForm>(f).Edit8, QStringLiteral("Ome")); },
         [](platform::Form &f) -> QWidget * { return as<TfMitsudoOverRangeForm>(f).ComboBox7; }, // the empty date
         [](platform::Form &f) { return as<TfMitsudoOverRangeForm>(f).BitBtn2; }},
        {"additional tests",
         [] { return std::make_unique<TfAddShikengamen>(); },
         [](platform::Form &f) {
             gridinput::enterText(*f.findChild<platform::Grid *>(QStringLiteral("Ad1")), 2, 1, QStringLiteral("1"));
         },
         [](platform::Form &f) -> QWidget * { return f.findChild<QComboBox *>(QStringLiteral("ComboBox5")); }, // 試料の状態
         [](platform::Form &f) { return f.findChild<QPushButton *>(QStringLiteral("BitBtn3")); }},
        {"additional tests, a note in the panel below the page",
         [] { return std::make_unique<TfAddShikengamen>(); },
         [](platform::Form &f) { QTest::keyClicks(f.findChild<QWidget *>(QStringLiteral("Memo1")), QStringLiteral("note")); },
         [](platform::Form &f) -> QWidget * { return f.findChild<QComboBox *>(QStringLiteral("ComboBox5")); },
         [](platform::Form &f) { return f.findChild<QPushButton *>(QStringLiteral("BitBtn3")); }},
    };
    for (const ClosingCase &c : cases) {
        SCOPED_TRACE(c.window);
        std::unique_ptr<platform::Form> w = c.make();
        w->show();
        QWidget *box = c.escapeIn(*w);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->property("currentText").toString().isEmpty() && box->property("text").toString().isEmpty());

        // Nothing entered: Escape closes the window, asking nothing.
        {
            ScriptedResponder none;
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Escape);
            EXPECT_FALSE(w->isVisible());
            EXPECT_TRUE(none.shown().empty());
        }

        w->show();
        c.enter(*w);
        ScriptedResponder r;
        // Escape in the empty box, then "閉じる": each asks, and No keeps the window with the entry.
        r.answer(platform::mrNo).answer(platform::mrNo);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Escape);
        EXPECT_TRUE(w->isVisible());
        c.closeButton(*w)->click();
        EXPECT_TRUE(w->isVisible());
        // The close box asks too; Yes drops the entries.
        r.answer(platform::mrYes);
        testscreen::pressCloseBox(w.get());
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(r.texts(), QStringList(3, kDiscard));
        EXPECT_TRUE(r.allAnswered());
    }
}

} // namespace
