#pragma once
#include <functional>

#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

namespace platform {

// Modal results with the values of the original toolkit; windows and message boxes answer with these.
enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
};

// Which buttons a question box offers.
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };

// Everything the dialog service shows, as a test sees it.
struct Shown {
    enum Kind { Information, Warning, Error, Question, Input, Window, Wait };
    Kind kind = Information;
    QString caption;     // box or window caption
    QString text;        // box text or input prompt; empty for windows
    QString windowClass; // class name of a modal window
    QWidget *window = nullptr;
    Buttons buttons = Buttons::Ok;
    // Own texts of the buttons in their order (a choice box); empty for the standard texts.
    QStringList buttonTexts;
    // What a list box lists (Dialogs::listBox): text is then its heading, a blank line and these, one a line.
    QStringList items;
};

// Answers boxes and modal windows instead of a person. A test installs one; the application never does.
class DialogResponder {
public:
    virtual ~DialogResponder() = default;
    // Returns the modal result the box or window answers with. For an input query, *input holds the value shown
    // and may be changed. For a window (shown, not modal, while this runs) mrNone means "the result the window set".
    virtual int respond(const Shown &shown, QString *input) = 0;
};

// Shows boxes for real. The platform's widget half installs one with the application object
// (GuardedApplication); without one, a box no responder answers is written to the log and answered as if closed
// without a button, so the system's logic runs without a display.
class DialogPresenter {
public:
    virtual ~DialogPresenter() = default;
    // Shows the box and returns the modal result of the button pressed.
    virtual int showBox(const Shown &shown) = 0;
    // Shows an input query; true for OK, value then holding the text entered.
    virtual bool inputQuery(const QString &caption, const QString &prompt, QString &value) = 0;
    // Shows a modal wait box (Dialogs::waitBox) until finished() is true (mrOk) or 中止 is pressed (mrAbort); mrNone
    // when it shows none (the caller then waits without one). With stand, or while the box of an earlier call still
    // stands, the box stays up once finished() is true (standing over the rest of the command, Dialogs::waitBox),
    // and the wait after it runs under the same box with its text.
    virtual int showWaitBox(const Shown &shown, const std::function<bool()> &finished, bool stand)
    {
        (void)shown;
        (void)finished;
        (void)stand;
        return mrNone;
    }
    // The standing box: whether it is up, whether 中止 was pressed on it while no call waited under it (taken by the
    // asking: the box is gone then), and its closing.
    virtual bool standingWaitBoxShown() { return false; }
    virtual bool takeStandingWaitBoxStop() { return false; }
    virtual void closeStandingWaitBox() {}
    // The application's display name, empty when none is set.
    virtual QString displayName() = 0;
    virtual void beep() = 0;
};

// The one service through which the system shows message boxes and runs windows modally. Boxes live here with no
// widget code; running a window modally (execModal) lives in the widget half, DialogBoxes.cpp.
class Dialogs {
public:
    // The caption of boxes shown without one (the application title).
    static QString applicationTitle();

    static void information(const QString &text, const QString &caption = {});
    static void warning(const QString &text, const QString &caption = {});
    static void error(const QString &text, const QString &caption = {});

    // A box that lists files (or other things) below a heading that says what happened: kind Information,
    // Warning or Error. However long the list, the box fits the screen and its list scrolls. A responder sees the
    // heading, a blank line and the items, one a line, as the text, and the items in Shown::items.
    static void listBox(Shown::Kind kind, const QString &heading, const QStringList &items,
                        const QString &caption = {});

    // A question box with the given buttons; returns the modal result of the button pressed (mrCancel, or mrNo
    // for Yes/No, when the box is closed without a button).
    static int question(const QString &text, const QString &caption = {}, Buttons buttons = Buttons::YesNo);
    // A question whose three buttons say what they do (e.g. "保存" / "保存しない" / "キャンセル"): the first answers
    // mrYes, the second mrNo, the third and a box closed without a button mrCancel.
    static int choice(const QString &text, const QStringList &buttonTexts, const QString &caption = {});
    // A Yes/No question; true for Yes.
    static bool yesNo(const QString &text, const QString &caption = {});

    // An input query: returns true for OK, value then holding the text entered.
    static bool inputQuery(const QString &caption, const QString &prompt, QString &value);

    // A modal box that stays while work the program waits for goes on, saying what it waits for, with the one
    // button 中止: mrAbort when 中止 is pressed (or the program is ending), mrOk once finished() is true; finished
    // is asked on this thread, often, while the box's event loop runs. The program's windows take no input while it
    // stands. A responder answers it at once as a box of kind Wait: mrAbort presses 中止, any other answer closes it
    // without (the caller waits on without a box, as it does when nothing shows boxes).
    //
    // With stand (a call of a command, which may make more calls that wait), the box stays up once finished() is
    // true, and the later wait boxes of the command are that box: shown at once, with the text of the call that
    // waits now, never closed and opened again between two calls - one command shows one box however slow each of
    // its calls is; a question the command asks shows over it. It goes at closeStandingWaitBox (the command's end),
    // before a message (what the command says) or a modal window shows (whose commands would wait under a box
    // that window blocks), and when 中止 is pressed on it: a 中止 pressed while no call waited under it (its window events ran between two
    // calls) is kept for the command's next call (takeStandingWaitBoxStop), which then ends as stopped.
    static int waitBox(const QString &text, const std::function<bool()> &finished, const QString &caption = {},
                       bool stand = false);
    // Whether a wait box stands now (its event loop runs the program's other events meanwhile), or stands over the
    // running command between its calls.
    static bool waitBoxStanding();
    // Whether a box stands over the running command between its calls (the next call that waits waits under it).
    static bool standingWaitBoxShown();
    // Whether 中止 was pressed on the command's standing box while no call waited under it; true once.
    static bool takeStandingWaitBoxStop();
    // The command has ended: its standing box goes, and a 中止 on it that no call took with it.
    static void closeStandingWaitBox();

    // Runs the window modally and returns its modal result.
    static int execModal(QDialog *window);

    // Sounds the bell (nothing without a presenter).
    static void beep();

    // From a termination signal on, the program is ending: no box or modal window is shown any more; each answers as
    // if closed without a button (an Ok box with mrOk, an input query with false, a window with mrCancel), so the
    // command under way ends as it would on Cancel and nothing waits for a person.
    static void setEnding(bool ending = true);
    static bool isEnding();

    // Installs a responder (tests); nullptr restores the real boxes.
    static void setResponder(DialogResponder *responder);
    static DialogResponder *responder();

    // Installs the presenter of real boxes (the widget half does, with the application object).
    static void setPresenter(DialogPresenter *presenter);
};

} // namespace platform
