#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "support/GridInput.h"
#include "platform/Form.h"
#include "platform/Grid.h"
#include "platform/Timer.h"
#include "support/ScriptedResponder.h"

using namespace platform;

namespace {

// A window with a name box, a grid and two buttons: "OK" the default button (result mrOk) and "閉じる" (mrCancel).
class TfrmEntry : public Form {
    Q_OBJECT
public:
    explicit TfrmEntry(bool withDefault = true)
    {
        setWindowTitle(QStringLiteral("入力"));
        edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Edit1"));
        grid = new Grid(this);
        grid->setObjectName(QStringLiteral("Ad1"));
        grid->move(0, 30);
        ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("BitBtn1"));
        ok->move(0, 200);
        auto *close = new QPushButton(QStringLiteral("閉じる"), this);
        close->setObjectName(QStringLiteral("BitBtn2"));
        close->move(100, 200);
        setButtonModalResult(ok, mrOk);
        setButtonModalResult(close, mrCancel);
        if (withDefault)
            setDefaultButton(ok);
    }
    QLineEdit *edit;
    Grid *grid;
    QPushButton *ok;
};

} // namespace

TEST(Form, EnterPressesTheDefaultButtonUnlessTheGridUsesIt)
{
    struct Case {
        const char *focus;
        bool gridAdvances;
        bool withDefault;
        int result;
    };
    const Case cases[] = {
        {"Edit1", false, true, mrOk},
        {"Ad1", false, true, mrOk},      // a grid that does not use Enter passes it on
        {"Ad1", true, true, mrCancel},   // a grid advancing on Enter keeps it; the window stays open
        {"Edit1", false, false, mrCancel}, // no default button: Enter presses nothing
        {"BitBtn1", false, false, mrOk},    // a focused button is pressed, default or not
    };
    for (const Case &c : cases) {
        TfrmEntry form(c.withDefault);
        form.grid->setAdvanceOnEnter(c.gridAdvances);
        ScriptedResponder r;
        r.window(QStringLiteral("TfrmEntry"), [&](QWidget *w) {
            w->activateWindow();
            QWidget *target = w->findChild<QWidget *>(QString::fromLatin1(c.focus));
            target->setFocus();
            gridinput::sendKey(target, Qt::Key_Return);
            // Still open: close it as the person would, with the close box.
            if (w->isVisible())
                w->close();
            return mrNone;
        });
        EXPECT_EQ(form.showModal(), c.result) << c.focus << " " << c.gridAdvances << " " << c.withDefault;
    }
}

TEST(Form, CloseBoxAnswersCancelAndAHiddenWindowKeepsItsState)
{
    TfrmEntry form;
    ScriptedResponder r;
    r.window(QStringLiteral("TfrmEntry"), [](QWidget *w) {
        w->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("細骨材"));
        w->findChild<Grid *>(QStringLiteral("Ad1"))->setCells(1, 1, QStringLiteral("2.65"));
        w->close();
        return mrNone;
    });
    r.window(QStringLiteral("TfrmEntry"), [](QWidget *w) {
        EXPECT_EQ(w->findChild<QLineEdit *>(QStringLiteral("Edit1"))->text(), QStringLiteral("細骨材"));
        EXPECT_EQ(w->findChild<Grid *>(QStringLiteral("Ad1"))->cells(1, 1), QStringLiteral("2.65"));
        w->findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
        return mrNone;
    });
    EXPECT_EQ(form.showModal(), mrCancel);
    EXPECT_EQ(form.showModal(), mrCancel);
}

TEST(Timer, InstantTicksCountTheWaitsTheySkip)
{
    ASSERT_TRUE(Timer::instant());
    Timer t;
    t.setInterval(200);
    int ticks = 0;
    QObject::connect(&t, &Timer::tick, [&] {
        if (++ticks == 3)
            t.setEnabled(false);
    });
    const qint64 before = Timer::simulatedMs();
    t.setEnabled(true);
    for (int i = 0; i < 20 && t.enabled(); ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(Timer::simulatedMs() - before, 600);
    EXPECT_FALSE(t.enabled());
}

TEST(Timer, ADisabledOrZeroIntervalTimerNeverTicks)
{
    Timer t;
    int ticks = 0;
    QObject::connect(&t, &Timer::tick, [&] { ++ticks; });
    t.setInterval(200);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    t.setInterval(0);
    t.setEnabled(true);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 0);
}

#include "FormTest.moc"

#include <QApplication>
#include <QWindow>

#include "support/ModalRun.h"

// A window that a modal window opens without running it modally takes clicks at once, beside its opener, while
// the rest of the program stays blocked; shown again after the run it belongs to its own parent again.
TEST(Form, AWindowOpenedFromAModalWindowTakesInput)
{
    struct Case {
        const char *label;
        bool parentIsMain;
        Qt::WindowType type;
    };
    const Case cases[] = {
        {"a window of the main window", true, Qt::Dialog},
        {"a window without a parent", false, Qt::Dialog},
        {"a tool window of the main window", true, Qt::Tool},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QWidget main;
        main.resize(400, 300);
        auto *mainButton = new QPushButton(QStringLiteral("主"), &main);
        main.show();
        TfrmEntry opener;
        opener.setParent(&main, Qt::Dialog);
        TfrmEntry child;
        child.setParent(c.parentIsMain ? &main : nullptr, c.type);
        child.move(450, 0);
        const int result = modalrun::Run(&opener, [&] {
            EXPECT_FALSE(modalrun::TakesPress(mainButton)); // the modal run blocks the main window
            child.show();
            EXPECT_TRUE(modalrun::TakesPress(child.ok));
            EXPECT_TRUE(modalrun::TakesPress(opener.ok)); // the opener goes on taking input beside it
            EXPECT_FALSE(modalrun::TakesPress(mainButton));
            modalrun::Click(child.ok); // a click runs the child's command: it closes with OK
            EXPECT_FALSE(child.isVisible());
            child.show();
            EXPECT_TRUE(modalrun::TakesPress(child.ok));
            child.hide();
            modalrun::Click(opener.ok);
        });
        EXPECT_EQ(result, mrOk);
        child.show();
        EXPECT_EQ(child.windowHandle()->transientParent(), c.parentIsMain ? main.windowHandle() : nullptr);
        EXPECT_TRUE(modalrun::TakesPress(child.ok));
        EXPECT_TRUE(modalrun::TakesPress(mainButton));
    }
}
