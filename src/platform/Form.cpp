#include "platform/Form.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>

#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/LongWork.h"
#include "platform/NumberField.h"

namespace platform {

bool ActivatedOutsideLongWork(const QWidget &window, const QEvent &event)
{
    const bool activated = event.type() == QEvent::WindowActivate ||
                           (event.type() == QEvent::ActivationChange && window.isActiveWindow());
    return activated && !LongWork::current() && !Dialogs::waitBoxStanding();
}

Form::Form(QWidget *parent) : QDialog(parent) {}

int Form::showModal() { return Dialogs::execModal(this); }

void Form::setModalResult(int r) { done(r); }

void Form::setButtonModalResult(QAbstractButton *button, int r)
{
    if (!button)
        return;
    // Ending the run only hides the window, so click handlers connected after this one still see its controls.
    platform::OnCommand(button, &QAbstractButton::clicked, this, [this, r] { setModalResult(r); });
}

void Form::setDefaultButton(QPushButton *button)
{
    defaultButton_ = button;
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setDefault(b == button);
}

QPushButton *Form::defaultButton() const { return defaultButton_; }

void Form::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QDialog::keyPressEvent(event);
        return;
    }
    // Only the designated default button, or the focused button, answers Enter; Qt's own choice of a first
    // "auto default" button would press a button the window never meant.
    QPushButton *target = qobject_cast<QPushButton *>(focusWidget());
    if (!target || !target->isEnabled())
        target = defaultButton_;
    if (target && target->isVisible() && target->isEnabled())
        target->click();
    event->accept();
}

void Form::setClientSize(int width, int height) { resize(width, height); }

void Form::centreOnScreen()
{
    QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    QRect r = frameGeometry();
    r.moveCenter(s->availableGeometry().center());
    move(r.topLeft());
}

void Form::maximiseOverPageSize()
{
    if (!isMaximized() && !isFullScreen())
        if (const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen()) {
            const QRect area = s->availableGeometry();
            // Too small to show a page, or (shown before on a larger screen) larger than this one.
            if (width() < area.width() * 3 / 4 || height() < area.height() * 3 / 4 || width() > area.width()
                || height() > area.height()) {
                resize(QSize(area.width() * 9 / 10, area.height() * 9 / 10).expandedTo(minimumSize()));
                centreOnScreen();
            } else if (!area.contains(geometry())) {
                centreOnScreen();
            }
        }
    setWindowState(windowState() | Qt::WindowMaximized);
}

void Form::reject() { done(mrCancel); }

void Form::addOwnedWindow(Form *window)
{
    if (!window || window == this || ownedWindows_.contains(window))
        return;
    window->owningWindow_ = this;
    ownedWindows_ << window;
}

bool Form::closeOwnedWindows()
{
    for (const QPointer<Form> &window : std::as_const(ownedWindows_))
        if (window && window->isVisible() && !window->close())
            return false;
    return true;
}

void Form::done(int r)
{
    // The windows it showed beside itself end first, each through its own question: their entries are not
    // dropped with this window, and a window kept open keeps this one open too.
    if (isVisible() && !Dialogs::isEnding()) {
        bool closed = false;
        RunCommand([this, &closed] { closed = closeOwnedWindows(); });
        if (!closed || !isVisible())
            return;
    }
    // OK takes the entries (the window has stored them, or its caller reads them): never while a field holds a
    // text it refuses, one still being typed into included.
    if (r == mrOk && isVisible() && !Dialogs::isEnding()) {
        bool taken = false;
        RunCommand([this, &taken] { taken = checkEntries(); });
        if (!taken)
            return;
    }
    if (r == mrCancel && isVisible() && !Dialogs::isEnding()) {
        bool close = false;
        RunCommand([this, &close] { close = mayClose(); });
        // Kept open; or already closed by the save the question offered, with that save's own result.
        if (!close || !isVisible())
            return;
    }
    QDialog::done(r);
}

bool Form::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    // A show from the program (not the window manager restoring a minimised window): what it shows now is what the
    // entries are measured against.
    if (event->type() == QEvent::Show && !event->spontaneous())
        markEntriesSaved();
    return handled;
}

void Form::markEntriesSaved() { entries_.markSaved(); }

bool Form::checkEntries() { return CheckNumberFields(this); }

bool Form::entriesModified() const { return entries_.modified(); }

void Form::setSaveOnClosing(std::function<void()> save) { saveOnClosing_ = std::move(save); }

void Form::setClosingAsks(bool asks) { closingAsks_ = asks; }

void Form::setKeepAtEnd(std::function<void()> keep) { keepAtEnd_ = std::move(keep); }

bool Form::keepEntriesAtEnd()
{
    if (!keepAtEnd_ || !isVisible() || !entriesModified())
        return false;
    keepAtEnd_();
    return true;
}

void Form::keepingUnchanged(const std::function<void()> &show)
{
    const bool unchanged = !entriesModified();
    show();
    if (unchanged)
        markEntriesSaved();
}

bool Form::mayClose()
{
    if (!closingAsks_)
        return true;
    const bool changed = entriesModified();
    if (!mayDropEntries())
        return false;
    // Dropped: the window shows what it last showed or stored again, so that a next showing that loads nothing
    // does not offer the dropped entries as stored.
    if (changed && entriesModified())
        restoreEntries();
    return true;
}

void Form::setRecordKeys(const QList<QWidget *> &keys)
{
    recordKeys_.clear();
    for (QWidget *key : keys)
        recordKeys_ << key;
}

bool Form::replacingDropsEntries(const QWidget *pick) const
{
    if (!entriesModified())
        return false;
    if (!entries_.isMarked())
        return true;
    QList<const QWidget *> keys;
    if (pick)
        keys << pick;
    for (const QPointer<QWidget> &key : recordKeys_)
        if (key)
            keys << key.data();
    // Without keys every entry counts, those a window keeps apart from its controls (a logo) too.
    return keys.isEmpty() || entries_.modifiedApartFrom(keys);
}

bool Form::mayDropEntries(bool replacing, const QWidget *pick)
{
    if (replacing ? !replacingDropsEntries(pick) : !entriesModified())
        return true;
    // One question at a time: a command that comes while it stands (the box the question took the focus from
    // reporting the text it shows again as a pick of its own) neither asks a second one nor goes on.
    if (asking_)
        return false;
    const QScopedValueRollback asking(asking_, true);
    const QString title = entriesTitle();
    // The box names the window whose entries it asks about.
    if (!saveOnClosing_)
        return UnsavedEntries::ConfirmDiscard(title, windowTitle());
    switch (UnsavedEntries::AskSave(title, windowTitle())) {
    case mrYes:
        // A refused save keeps the window, with what the refusal left in its fields.
        if (!checkEntries())
            return false;
        saveOnClosing_();
        return !entriesModified();
    case mrNo:
        return true;
    default:
        return false;
    }
}

// A save offered by the question that ends the window (a register whose save is its OK) leaves nothing to show
// the other record in: the command does not go on.
bool Form::mayReplaceEntries()
{
    return !isVisible() || Dialogs::isEnding() || (mayDropEntries(true) && isVisible());
}

bool Form::mayReplaceTyped(const QList<UnsavedEntries::Replaced> &replaced, const QString &by)
{
    if (!isVisible() || Dialogs::isEnding())
        return true;
    return entries_.mayReplaceTyped(replaced, by, windowTitle());
}

bool Form::mayReplacePick(QWidget *box, const std::function<void()> &showBefore,
                          const std::function<void()> &showPick)
{
    // Nothing to ask: the box is left alone.
    if (!isVisible() || Dialogs::isEnding() || !replacingDropsEntries(box))
        return true;
    // A pick made while the question about another stands is none of the user's: it goes nowhere.
    if (asking_)
        return false;
    {
        const QSignalBlocker quiet(box);
        showBefore();
    }
    const bool mayGo = mayDropEntries(true, box) && isVisible();
    if (mayGo) {
        const QSignalBlocker quiet(box);
        showPick();
    }
    return mayGo;
}

bool Form::mayReplaceEntries(QComboBox *box, const QString &before)
{
    // With no earlier text noted, the pick itself is still no change of the entries.
    if (before.isNull() || !box)
        return !isVisible() || Dialogs::isEnding() || (mayDropEntries(true, box) && isVisible());
    const int pickIndex = box->currentIndex();
    const QString pick = box->currentText();
    // The item chosen goes with the text shown: a box that shows one text with another item chosen reports the
    // text as a pick of its own when it loses the focus (to the question, or later).
    const auto show = [box](int index, const QString &text) {
        if (index >= 0 || !box->isEditable())
            box->setCurrentIndex(index);
        if (box->isEditable())
            box->setEditText(text);
    };
    return mayReplacePick(
        box, [&] { show(box->findText(before), before); }, [&] { show(pickIndex, pick); });
}

bool Form::mayReplaceEntries(QSpinBox *box, int before)
{
    if (!box)
        return mayReplaceEntries();
    const int pick = box->value();
    return mayReplacePick(
        box, [&] { box->setValue(before); }, [&] { box->setValue(pick); });
}

bool Form::mayReplaceEntries(QComboBox *box)
{
    return mayReplaceEntries(box, box && box->isEditable() ? entries_.savedValue(box) : QString());
}

bool Form::mayReplaceEntries(QLineEdit *box, const QString &before)
{
    if (before.isNull() || !box)
        return mayReplaceEntries();
    const QString pick = box->text();
    return mayReplacePick(
        box, [&] { box->setText(before); }, [&] { box->setText(pick); });
}

} // namespace platform
