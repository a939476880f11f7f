#pragma once
#include <QDialog>
#include <QPointer>

#include <functional>

#include "platform/UnsavedEntries.h"

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace platform {

// Whether event activates window (WindowActivate, or an ActivationChange that left it active), outside a long piece
// of work (LongWork) and outside the wait box of a file or database call: for what a window does when it is
// activated. Both let window events in while they run, and a window can be activated then; what it does on activation (defaults put back, a register read
// again) would read the databases and change entries in the middle of that work (a backup would find the file it had
// just let go attached again). The activation after the work does it.
bool ActivatedOutsideLongWork(const QWidget &window, const QEvent &event);

// Base of the system's windows: a dialog that is run modally through the dialog service and answers with the
// toolkit's modal results (mrOk, mrCancel, mrRetry ...). The close box and Escape answer mrCancel. Enter presses
// the default button (unless the focused control uses Enter itself, as a grid does). A window hidden and shown
// again keeps its state; windows are created once and shown many times.
//
// Ending the window with OK (its OK button, a 次へ＞, a save that ends it) first runs checkEntries: a window never
// hands over or stores a field that refuses what it holds.
//
// Every window knows whether the entries it holds (UnsavedEntries: boxes, choices, ticks, notes, grid cells) differ
// from what it showed or stored: each showing marks them, and a window marks them again whenever it stores them or
// loads others (markEntriesSaved). Ending the window with Cancel - Escape, the close box, a closing button, a menu's
// "閉じる" - asks before changed entries are dropped ("保存" / "破棄" / "キャンセル" where the window can store
// them, else whether to close without saving); a window with nothing changed closes at once.
class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);

    // Runs the window modally (through Dialogs::execModal, so tests can answer it) and returns its modal result.
    // A window whose showing met a database failure (said once) is not run: mrCancel, unless it opens all the same.
    virtual int showModal();
    // The window opens although the database refused what its showing reads: a window where the user chooses where
    // the databases are, which is how such a refusal is mended.
    void opensWhenTheDatabaseFails() { setProperty(kOpensWhenTheDatabaseFails, true); }
    static constexpr const char *kOpensWhenTheDatabaseFails = "platformOpensWhenTheDatabaseFails";

    // Ends the modal run with result r (what setting ModalResult did in the original).
    void setModalResult(int r);
    int modalResult() const { return result(); }

    // A button whose click ends the modal run with result r (the toolkit's button ModalResult).
    void setButtonModalResult(QAbstractButton *button, int r);

    // The button that Enter presses (none by default: Enter then presses only a focused button).
    void setDefaultButton(QPushButton *button);
    QPushButton *defaultButton() const;

    // Sets the client area size in the toolkit's pixels.
    void setClientSize(int width, int height);

    // The entries shown now count as stored (the window has just stored them, or shown others freshly loaded).
    virtual void markEntriesSaved();
    // The entries of control count as stored: a box the window has just filled with what another window stored.
    void markEntrySaved(const QWidget *control) { entries_.markSaved(control); }
    // Whether the entries differ from what the window last showed or stored.
    virtual bool entriesModified() const;

    // The check the window's save runs before it stores anything, whichever action asked for it (its button, a
    // menu item or that item's shortcut, the closing question's "保存"): a box or grid cell still being typed into
    // is ended as leaving it ends it (CheckNumberFields), since a menu command or a shortcut takes the focus from
    // nothing. False, after the warning naming the field (the field back at its text before), when one refuses
    // what it holds: the save then stores nothing. A window that refuses more before it stores (the figures its
    // computations give) adds it here.
    virtual bool checkEntries();

    // Before a command shows another record in place of the entries, or empties them (a pick from a list, "新規",
    // another number or date, a reload): when the window is shown and they changed, the closing question is asked
    // (UnsavedEntries::AskSave, or ConfirmDiscard for a window without a save) - "保存" stores them first, "破棄"
    // drops them, "キャンセル" keeps them. True when the command may go on. Commands that compute the entries the
    // user asked for (自動計算, 中央値, 再計算) do not ask.
    bool mayReplaceEntries();
    // The same for a pick the user has made in box (the pick already shown), before being what box showed before
    // it: the question is asked with before shown again, so that the save it offers stores the entries under the
    // record they belong to; the pick is shown again when the command goes on, and キャンセル leaves before in the
    // box. A null before (no pick under way) asks as above.
    bool mayReplaceEntries(QComboBox *box, const QString &before);
    bool mayReplaceEntries(QSpinBox *box, int before);
    bool mayReplaceEntries(QLineEdit *box, const QString &before);
    // The same for a pick in a box that can be typed into and does not note its text before a pick: the text it held
    // when the entries were last shown or stored counts as before.
    bool mayReplaceEntries(QComboBox *box);
    // Before a command puts other values where entries stand (初期値, 入力値初期化, a stored input read again): the
    // entries it replaces that the user changed since the window last showed or stored them, and that it would not
    // leave as they are, asked about once, naming each (UnsavedEntries::mayReplaceTyped); true when the command may
    // go on, at once while the window is not shown (the program filling it) or the program ends.
    bool mayReplaceTyped(const QList<UnsavedEntries::Replaced> &replaced, const QString &by);
    // The record the entries belong to, named in the question ("" for none); the question's box bears the
    // window's title.
    virtual QString entriesTitle() const { return {}; }
    // The boxes that pick the record shown (its name, its date, its number): a change of them alone drops nothing
    // when another record is shown, so it asks nothing there (closing still asks about a name typed). The box of a
    // pick counts so too.
    void setRecordKeys(const QList<QWidget *> &keys);

    // A window this one shows without a modal run (a simulation beside a test, a register a result is handed to):
    // it ends before this window ends, through its own closing question, and this window stays when it stays.
    void addOwnedWindow(Form *window);
    // The window that shows this one without a modal run (null for none).
    Form *owningWindow() const { return owningWindow_; }

    // Centres the window on the screen it is on (the toolkit's poScreenCenter).
    void centreOnScreen();

    // For a window that shows pages (the previews), called as it is shown: maximised where the desktop maximises
    // windows, and a normal size - where the desktop does not, or once the user restores it - of most of the
    // screen's available area, centred, so that a page shows rather than a strip below the buttons.
    void maximiseOverPageSize();

    // For a window that stores into the open mix's record (one a design step opens over itself: the charts'
    // manual ranges, the pigments' shares): how its entries go into the record when the program ends at a signal
    // while it is shown, so that the mix's recovery keeps them. The store its OK runs, less what a refusal keeps
    // out; no question is asked then.
    void setKeepAtEnd(std::function<void()> keep);
    // At the end by a signal: the store setKeepAtEnd gave, run when the window is shown with changed entries.
    // Whether it ran.
    bool keepEntriesAtEnd();

public slots:
    void reject() override;
    // Ending with mrCancel asks first (mayClose); the run goes on when the answer keeps the window.
    void done(int r) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Marks the entries once the window's own showing has filled it.
    bool event(QEvent *event) override;

    // The "保存" of the closing question: the window's own save, which marks the entries it stores. The window
    // closes once they count as stored; a save refused (after saying why) keeps it open. The question runs
    // checkEntries first, as every other action of that save does.
    void setSaveOnClosing(std::function<void()> save);
    // Closing asks nothing: for a window whose entries stay as they are while it is hidden and show again as they
    // were, and for a query whose Cancel means leaving the command it asks for.
    void setClosingAsks(bool asks);
    // Runs, inside the command guard, before the window ends with mrCancel; true when it may close. The default
    // asks about changed entries as above. A program ending at a signal asks nothing.
    virtual bool mayClose();
    // Runs show, which shows what the entries give rather than an entry of the user's (results computed from them
    // on turning to a page, titles): entries unchanged before stay unchanged, so that closing asks nothing.
    void keepingUnchanged(const std::function<void()> &show);
    // Shows the entries as last shown or stored again (the user chose to drop the changes).
    void restoreEntries() { entries_.restoreSaved(); }

private:
    // The question about changed entries (apart from the record keys and pick, when another record is to be
    // shown), asked whatever the window's closing does; true when they may go.
    bool mayDropEntries(bool replacing = false, const QWidget *pick = nullptr);
    // Whether showing another record (picked in pick) would drop changed entries.
    bool replacingDropsEntries(const QWidget *pick) const;
    bool mayReplacePick(QWidget *box, const std::function<void()> &showBefore, const std::function<void()> &showPick);

    // Closes the owned windows that are shown; false when one stays.
    bool closeOwnedWindows();

    QPointer<QPushButton> defaultButton_;
    QList<QPointer<Form>> ownedWindows_;
    QPointer<Form> owningWindow_;
    UnsavedEntries entries_{this};
    std::function<void()> saveOnClosing_;
    std::function<void()> keepAtEnd_;
    bool closingAsks_ = true;
    // While the question about changed entries stands.
    bool asking_ = false;
    QList<QPointer<QWidget>> recordKeys_;
};

} // namespace platform
