#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "support/GridInput.h"
#include "platform/DialogBoxes.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/LongWork.h"
#include "platform/Grid.h"
#include "platform/Timer.h"
#include "platform/UnsavedEntries.h"
#include "support/ScriptedResponder.h"
#include "support/TestScreen.h"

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

    using Form::setClosingAsks;
    using Form::setSaveOnClosing;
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

// Entries dropped at closing are gone at the next showing: every kind shows what the window showed before (a grid
// its rows and ticks too). A window that keeps its entries while hidden, asking nothing, shows them again.
TEST(Form, DroppedEntriesAreGoneAtTheNextShowingAndKeptOnesStay)
{
    for (const bool asks : {true, false}) {
        SCOPED_TRACE(asks ? "asks" : "keeps its entries while hidden");
        TfrmEntry form;
        form.setClosingAsks(asks);
        auto *tick = new QCheckBox(QStringLiteral("印刷"), &form);
        auto *count = new QSpinBox(&form);
        auto *choice = new QComboBox(&form);
        choice->addItems({QStringLiteral("A"), QStringLiteral("B")});
        form.grid->setRowCount(3);
        form.grid->setColCount(3);
        form.grid->addCheckBox(2, 1, false);
        form.edit->setText(QStringLiteral("粗骨材"));
        const auto shows = [&](const QStringList &expected) {
            const QStringList now{form.edit->text(), form.grid->cells(1, 1), form.grid->cells(1, 2),
                                  QString::number(form.grid->rowCount()),
                                  form.grid->checkBoxState(2, 1) ? QStringLiteral("[x]") : QStringLiteral("[ ]"),
                                  tick->isChecked() ? QStringLiteral("ticked") : QStringLiteral("-"),
                                  QString::number(count->value()), choice->currentText()};
            EXPECT_EQ(now, expected);
        };
        ScriptedResponder r;
        r.window(QStringLiteral("TfrmEntry"), [&](QWidget *w) {
            // What the window fills in from another window's store counts as stored, and is what a drop puts back.
            count->setValue(3);
            form.markEntrySaved(count);
            form.grid->setCells(1, 2, QStringLiteral("2.70"));
            form.markEntrySaved(form.grid);
            form.edit->setText(QStringLiteral("細骨材"));
            form.grid->setCells(1, 1, QStringLiteral("2.65"));
            form.grid->setRowCount(4);
            form.grid->setCheckBoxState(2, 1, true);
            tick->setChecked(true);
            count->setValue(7);
            choice->setCurrentIndex(1);
            w->close();
            return mrNone;
        });
        if (asks)
            r.answer(mrYes); // to close without saving the entries
        r.window(QStringLiteral("TfrmEntry"), [&](QWidget *w) {
            if (asks)
                shows({QStringLiteral("粗骨材"), QString(), QStringLiteral("2.70"), QStringLiteral("3"),
                       QStringLiteral("[ ]"), QStringLiteral("-"), QStringLiteral("3"), QStringLiteral("A")});
            else
                shows({QStringLiteral("細骨材"), QStringLiteral("2.65"), QStringLiteral("2.70"), QStringLiteral("4"),
                       QStringLiteral("[x]"),
                       QStringLiteral("ticked"), QStringLiteral("7"), QStringLiteral("B")});
            EXPECT_FALSE(form.entriesModified());
            w->findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
            return mrNone;
        });
        EXPECT_EQ(form.showModal(), mrCancel);
        EXPECT_EQ(form.showModal(), mrCancel);
        EXPECT_TRUE(r.allAnswered());
    }
}

// Escape, the close box and a closing button ask before entries that differ from what the window showed are
// dropped; the window stays unless the answer lets it close. OK, an unchanged window, entries marked as stored, a
// control that is no entry and a window that asks nothing close at once.
TEST(Form, ClosingAsksBeforeChangedEntriesAreDropped)
{
    const QString discard = platform::UnsavedEntries::DiscardQuestion();
    using Close = std::function<void(TfrmEntry &)>;
    const std::pair<const char *, Close> closings[] = {
        {"Escape", [](TfrmEntry &f) { QTest::keyClick(f.edit, Qt::Key_Escape); }},
        {"the close box", [](TfrmEntry &f) { testscreen::pressCloseBox(&f); }},
        {"the closing button",
         [](TfrmEntry &f) { QTest::mouseClick(f.findChild<QPushButton *>(QStringLiteral("BitBtn2")), Qt::LeftButton); }},
    };
    struct Case {
        const char *name;
        std::function<void(TfrmEntry &)> change; // after the window is shown
        bool asks;
    };
    const Case cases[] = {
        {"unchanged", [](TfrmEntry &) {}, false},
        {"a box typed into", [](TfrmEntry &f) { QTest::keyClicks(f.edit, QStringLiteral("2.65")); }, true},
        {"a cell changed", [](TfrmEntry &f) { f.grid->setCells(1, 1, QStringLiteral("2.65")); }, true},
        {"a check box in a cell ticked",
         [](TfrmEntry &f) {
             f.grid->addCheckBox(2, 2, false);
             f.markEntriesSaved();
             f.grid->setCheckBoxState(2, 2, true);
         },
         true},
        {"a title cell renamed", [](TfrmEntry &f) { f.grid->setCells(1, 0, QStringLiteral("項目")); }, false},
        {"typed, then stored",
         [](TfrmEntry &f) {
             QTest::keyClicks(f.edit, QStringLiteral("2.65"));
             f.markEntriesSaved();
         },
         false},
        {"a control that is no entry",
         [](TfrmEntry &f) {
             // Marked as a window marks it when it makes the control.
             UnsavedEntries::NotAnEntry(f.edit);
             f.markEntriesSaved();
             QTest::keyClicks(f.edit, QStringLiteral("2.65"));
         },
         false},
        {"a window that asks nothing",
         [](TfrmEntry &f) {
             f.setClosingAsks(false);
             QTest::keyClicks(f.edit, QStringLiteral("2.65"));
         },
         false},
    };
    for (const auto &[how, close] : closings)
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(how) + ", " + c.name);
            TfrmEntry form;
            ScriptedResponder r;
            r.window(QStringLiteral("TfrmEntry"), [&](QWidget *) {
                c.change(form);
                if (c.asks) {
                    // No: the window stays with what was entered; then Yes closes it.
                    const QString typed = form.edit->text();
                    r.answer(mrNo);
                    close(form);
                    EXPECT_TRUE(form.isVisible());
                    EXPECT_EQ(form.edit->text(), typed);
                    r.answer(mrYes);
                }
                close(form);
                EXPECT_FALSE(form.isVisible());
                return mrNone;
            });
            EXPECT_EQ(form.showModal(), mrCancel);
            EXPECT_TRUE(r.allAnswered());
            EXPECT_EQ(r.texts(), (c.asks ? QStringList{discard, discard} : QStringList()));
        }

    // OK drops nothing and asks nothing.
    TfrmEntry form;
    ScriptedResponder r;
    r.window(QStringLiteral("TfrmEntry"), [&form](QWidget *) {
        QTest::keyClicks(form.edit, QStringLiteral("2.65"));
        QTest::mouseClick(form.ok, Qt::LeftButton);
        return mrNone;
    });
    EXPECT_EQ(form.showModal(), mrOk);
    EXPECT_TRUE(r.texts().isEmpty());
}

// A cell still being typed in (no Enter yet) is an entry too: the close box and the closing button ask about it.
TEST(Form, ACellStillBeingTypedInIsAskedAboutOnClosing)
{
    const std::pair<const char *, std::function<void(TfrmEntry &)>> closings[] = {
        {"the close box", [](TfrmEntry &f) { testscreen::pressCloseBox(&f); }},
        {"the closing button",
         [](TfrmEntry &f) { QTest::mouseClick(f.findChild<QPushButton *>(QStringLiteral("BitBtn2")), Qt::LeftButton); }},
    };
    for (const auto &[how, close] : closings) {
        SCOPED_TRACE(how);
        TfrmEntry form;
        ScriptedResponder r;
        r.window(QStringLiteral("TfrmEntry"), [&](QWidget *) -> int {
            form.grid->setColCount(3);
            form.grid->setRowCount(3);
            form.grid->setEditing(true);
            form.markEntriesSaved();
            form.grid->setCurrentCell(1, 1);
            static_cast<QAbstractItemView *>(form.grid)->edit(form.grid->model()->index(1, 1));
            EXPECT_TRUE(form.grid->isEditingCell());
            auto *editor = form.grid->findChild<QLineEdit *>();
            if (!editor) {
                ADD_FAILURE() << "no cell editor";
                return mrCancel;
            }
            QTest::keyClicks(editor, QStringLiteral("2.65"));
            r.answer(mrNo); // the window stays, the cell keeps what was typed
            close(form);
            EXPECT_TRUE(form.isVisible());
            EXPECT_EQ(form.grid->cells(1, 1), QStringLiteral("2.65"));
            form.markEntriesSaved();
            close(form);
            return mrNone;
        });
        EXPECT_EQ(form.showModal(), mrCancel);
        EXPECT_EQ(r.texts(), QStringList{platform::UnsavedEntries::DiscardQuestion()});
    }
}

// A window that can store its entries offers it: "保存" runs its save and closes once the entries count as stored
// (a refused save keeps it open), "破棄" closes, "キャンセル" stays. A program ending at a signal asks nothing.
TEST(Form, ClosingOffersTheWindowsOwnSave)
{
    const QString question = platform::UnsavedEntries::SaveQuestion();
    struct Case {
        const char *name;
        int answer;
        bool saveStores;
        bool closes;
        int saves;
    };
    const Case cases[] = {
        {"保存 stores and closes", mrYes, true, true, 1},
        {"保存 refused stays", mrYes, false, false, 1},
        {"破棄 closes without saving", mrNo, true, true, 0},
        {"キャンセル stays", mrCancel, true, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TfrmEntry form;
        int saves = 0;
        form.setSaveOnClosing([&] {
            ++saves;
            if (c.saveStores)
                form.markEntriesSaved();
        });
        ScriptedResponder r;
        r.window(QStringLiteral("TfrmEntry"), [&](QWidget *) {
            QTest::keyClicks(form.edit, QStringLiteral("2.65"));
            r.answer(c.answer);
            testscreen::pressCloseBox(&form);
            EXPECT_EQ(form.isVisible(), !c.closes);
            if (form.isVisible()) {
                r.answer(mrNo);
                testscreen::pressCloseBox(&form);
            }
            return mrNone;
        });
        EXPECT_EQ(form.showModal(), mrCancel);
        EXPECT_TRUE(r.allAnswered());
        EXPECT_EQ(r.texts().value(0), question);
        EXPECT_EQ(saves, c.saves);
    }

    TfrmEntry form;
    ScriptedResponder r;
    r.window(QStringLiteral("TfrmEntry"), [&form](QWidget *) {
        QTest::keyClicks(form.edit, QStringLiteral("2.65"));
        Dialogs::setEnding(true);
        testscreen::pressCloseBox(&form);
        Dialogs::setEnding(false);
        EXPECT_FALSE(form.isVisible());
        return mrNone;
    });
    EXPECT_EQ(form.showModal(), mrCancel);
    EXPECT_TRUE(r.texts().isEmpty());
}

// A command that shows another record in place of changed entries (a name picked from a list, a number spun) asks
// the closing question first, with the record the entries belong to shown again: 保存 stores them under it, 破棄
// drops them, キャンセル keeps them and leaves the list or spinner where it was. Unchanged, it asks nothing.
TEST(Form, ARecordPickedOverChangedEntriesAsksFirst)
{
    struct Case {
        const char *name;
        bool typed;
        int answer;
        bool goesOn;
        const char *savedUnder; // the name box as the save saw it; "" for no save
    };
    const Case cases[] = {
        {"unchanged: no question", false, mrNone, true, ""},
        {"保存 stores under the record loaded, then goes on", true, mrYes, true, "ASP1"},
        {"破棄 goes on", true, mrNo, true, ""},
        {"キャンセル keeps the entry and the pick", true, mrCancel, false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TfrmEntry form;
        auto *names = new QComboBox(&form);
        names->setEditable(true);
        names->addItems({QStringLiteral("ASP1"), QStringLiteral("ASP2")});
        names->move(0, 240);
        auto *number = new QSpinBox(&form);
        number->move(0, 270);
        QString savedUnder;
        form.setSaveOnClosing([&] {
            savedUnder = names->currentText();
            form.markEntriesSaved();
        });
        ScriptedResponder r;
        r.window(QStringLiteral("TfrmEntry"), [&](QWidget *) {
            // A pick from the list: the box shows ASP2 before the command runs.
            if (c.typed)
                QTest::keyClicks(form.edit, QStringLiteral("70"));
            if (c.answer != mrNone)
                r.answer(c.answer);
            names->setCurrentIndex(1);
            EXPECT_EQ(form.mayReplaceEntries(names, QStringLiteral("ASP1")), c.goesOn);
            EXPECT_EQ(names->currentText(), c.goesOn ? QStringLiteral("ASP2") : QStringLiteral("ASP1"));
            EXPECT_EQ(form.edit->text(), c.typed ? QStringLiteral("70") : QString());
            EXPECT_EQ(savedUnder, QString::fromUtf8(c.savedUnder));
            // A spun number: キャンセル puts the number shown back.
            form.markEntriesSaved();
            QTest::keyClicks(form.edit, QStringLiteral("5"));
            r.answer(mrCancel);
            number->setValue(3);
            EXPECT_FALSE(form.mayReplaceEntries(number, 0));
            EXPECT_EQ(number->value(), 0);
            r.discard();
            testscreen::pressCloseBox(&form);
            return mrNone;
        });
        form.showModal();
        EXPECT_TRUE(r.allAnswered());
        EXPECT_EQ(r.texts().value(0), UnsavedEntries::SaveQuestion());
    }
}

// One wording in every window, saying what is lost and, where there is one, whose entries they are.
TEST(Form, TheQuestionSaysWhatIsLost)
{
    EXPECT_TRUE(UnsavedEntries::SaveQuestion(QStringLiteral("ASP1")).startsWith(QStringLiteral("「ASP1」に")));
    for (const QString &q : {UnsavedEntries::SaveQuestion(), UnsavedEntries::DiscardQuestion()})
        EXPECT_TRUE(q.startsWith(UnsavedEntries::LossText()) && q.contains(QStringLiteral("失われます")));
}

// A command that puts values into a few cells of a grid (a preset of 規格値) asks about the cells among them the user
// changed since the entries were marked and that it would not leave as they are, naming each; a change elsewhere
// in the grid, a check box beside the cells and a cell that already shows the preset ask nothing.
TEST(Form, APresetOfCellsAsksAboutTheCellsTypedAmongThem)
{
    TfrmEntry form;
    form.grid->setRowCount(4);
    form.grid->setColCount(3);
    form.grid->addCheckBox(1, 1, false);
    form.grid->setCells(2, 1, QStringLiteral("3.8_"));
    form.grid->setCells(2, 2, QStringLiteral("-"));
    form.markEntriesSaved();
    const auto preset = [&] {
        return QList<UnsavedEntries::Replaced>{{form.grid, QStringLiteral("A"), QStringLiteral("3.8_"), 2, 1},
                                               {form.grid, QStringLiteral("B"), QStringLiteral("20.0_"), 2, 2},
                                               {form.grid, QStringLiteral("C"), QStringLiteral("_5.0"), 2, 3}};
    };
    struct Case {
        int col, row;
        QString typed;
        QStringList dropped;
    };
    const std::vector<Case> cases = {
        {1, 3, QStringLiteral("7"), {}},                         // outside the preset
        {2, 1, QStringLiteral("4.0_"), {QStringLiteral("A")}},   // typed over a stored value
        {2, 3, QStringLiteral("_6.0"), {QStringLiteral("C")}},   // typed into an empty cell
        {2, 2, QStringLiteral("20.0_"), {}},                     // typed what the preset puts there
        {2, 2, QStringLiteral("-"), {}},                         // typed back what was stored
    };
    ScriptedResponder r;
    r.window(QStringLiteral("TfrmEntry"), [&](QWidget *w) {
        r.answerAllWith(mrNo);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.typed.toStdString());
            const QString before = form.grid->cells(c.col, c.row);
            form.grid->setCells(c.col, c.row, c.typed);
            form.grid->setCheckBoxState(1, 1, true);
            const qsizetype asked = r.texts().size();
            EXPECT_EQ(form.mayReplaceTyped(preset(), QStringLiteral("標準の規格値")), c.dropped.isEmpty());
            const QStringList questions = r.texts().mid(asked);
            EXPECT_EQ(questions, c.dropped.isEmpty()
                                     ? QStringList{}
                                     : QStringList{UnsavedEntries::ReplaceQuestion(c.dropped, QStringLiteral("標準の規格値"))});
            form.grid->setCells(c.col, c.row, before);
            form.grid->setCheckBoxState(1, 1, false);
        }
        w->close();
        return mrNone;
    });
    form.showModal();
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

// A window's work on activation waits while a long piece of work runs or a file or database call's wait box stands:
// both let window events in, and the work would read the databases in the middle of theirs.
TEST(Form, ActivationWorkWaitsWhileLongWorkOrAWaitBoxRuns)
{
    platform::Form window;
    const QEvent activate(QEvent::WindowActivate);
    EXPECT_TRUE(platform::ActivatedOutsideLongWork(window, activate));
    {
        platform::LongWork work(QStringLiteral("作業"), 1);
        EXPECT_FALSE(platform::ActivatedOutsideLongWork(window, activate));
    }
    struct Presenter : platform::DialogPresenter {
        platform::Form *window = nullptr;
        bool activatedInside = true;
        int showBox(const platform::Shown &) override { return platform::mrOk; }
        bool inputQuery(const QString &, const QString &, QString &) override { return false; }
        QString displayName() override { return {}; }
        void beep() override {}
        int showWaitBox(const platform::Shown &, const std::function<bool()> &, bool) override
        {
            activatedInside = platform::ActivatedOutsideLongWork(*window, QEvent(QEvent::WindowActivate));
            return platform::mrOk;
        }
    } presenter;
    presenter.window = &window;
    platform::Dialogs::setPresenter(&presenter);
    platform::Dialogs::waitBox(QStringLiteral("待っています"), [] { return true; });
    platform::InstallDialogBoxes();
    EXPECT_FALSE(presenter.activatedInside);
    EXPECT_TRUE(platform::ActivatedOutsideLongWork(window, activate));
}
