#include "platform/CommandGuard.h"

#include <exception>
#include <memory>
#include <new>
#include <stdexcept>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QStringList>

#include "platform/CommandCancelled.h"
#include "platform/Database.h"
#include "platform/DialogBoxes.h"
#include "platform/Dialogs.h"
#include "platform/FileCall.h"
#include "platform/LongWork.h"
#include "platform/NumberEntry.h"
#include "platform/NumberInput.h"
#include "platform/SettingsBackend.h"

namespace platform {

QString CurrentExceptionMessage()
{
    try {
        throw;
    } catch (const std::bad_alloc &) {
        return QStringLiteral("メモリが不足したため、処理を続けられませんでした。");
    } catch (const std::exception &e) {
        const QString text = QString::fromUtf8(e.what());
        return text.isEmpty() ? QStringLiteral("処理中にエラーが発生しました。") : text;
    } catch (...) {
        return QStringLiteral("処理中に不明なエラーが発生しました。");
    }
}

CommandError::CommandError(const QString &message) : std::runtime_error(message.toStdString()), message_(message) {}

void RethrowAs(const QString &failed)
{
    throw CommandError(failed + QLatin1Char('\n') + CurrentExceptionMessage());
}

namespace {

// While a notice after a command stands, the keys typed go to it or nowhere: none reaches the box or cell the
// command came from (keys queued before the notice took the focus, an input method's text sent to the focus it
// has not taken yet), where they would change the number the notice is about.
class KeysToTheNotice : public QObject {
public:
    KeysToTheNotice()
    {
        if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
            return;
        before_ = QApplication::activeModalWidget();
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~KeysToTheNotice() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod: {
            const auto *widget = qobject_cast<const QWidget *>(watched);
            if (!widget)
                return false; // the window passes it on to its widget, which is looked at then
            const QWidget *notice = QApplication::activeModalWidget();
            return !(notice && notice != before_ && widget->window() == notice);
        }
        default:
            return false;
        }
    }

private:
    QPointer<QWidget> before_;
};

void showNotice(void (*show)(const QString &, const QString &), const QString &text)
{
    try {
        const KeysToTheNotice keys;
        show(text, QString());
    } catch (...) {
    }
}

// A settings file that could not be read or written during the command is reported once, after it; so are the
// command's own notes.
void showSettingsNotices()
{
    for (const QString &notice : SettingsBackend::takePendingNotices())
        showNotice(&Dialogs::warning, notice);
    // A command that reads many files (a hand-over, a conversion) names the first of them.
    constexpr qsizetype kListed = 10;
    QStringList notes = TakeNotesAfterCommand();
    if (notes.size() > kListed)
        notes = notes.mid(0, kListed) << QStringLiteral("ほか%1件").arg(notes.size() - kListed);
    if (!notes.isEmpty())
        showNotice(&Dialogs::warning, notes.join(QLatin1Char('\n')));
}

// A number that a record field could hold only rounded during the command is named once, after it.
void showRoundedNumbers()
{
    const QString message = TakeRoundedNumbersMessage();
    if (!message.isEmpty())
        showNotice(&Dialogs::information, message);
}

// The wait cursor and the progress box of a long piece of work (LongWork), while a display is there.
class LongWorkWidgets : public LongWorkView {
public:
    ~LongWorkWidgets() override
    {
        if (cursor_)
            QApplication::restoreOverrideCursor();
    }
    void showWaitCursor() override
    {
        if (!qobject_cast<QApplication *>(QCoreApplication::instance()) || cursor_)
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        cursor_ = true;
    }
    bool showProgress(const QString &what, qint64 done, qint64 total) override
    {
        if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
            return true;
        if (!box_) {
            // The one box of the command: a wait box that stood over its calls gives way to it.
            Dialogs::closeStandingWaitBox();
            box_ = std::make_unique<QProgressDialog>(what, QStringLiteral("中止"), 0, 1000,
                                                     QApplication::activeWindow());
            box_->setObjectName(QStringLiteral("LongWorkProgress"));
            box_->setWindowTitle(Dialogs::applicationTitle());
            box_->setWindowModality(Qt::ApplicationModal);
            box_->setMinimumDuration(0);
            box_->setAutoReset(false);
            box_->setAutoClose(false);
            box_->show();
        }
        if (done >= 0 && total > 0)
            box_->setValue(int(done * 1000 / total));
        keepResponsive();
        return !box_->wasCanceled();
    }
    void keepResponsive() override { QCoreApplication::processEvents(); }

private:
    std::unique_ptr<QProgressDialog> box_;
    bool cursor_ = false;
};

// Every long piece of work of every command shows through the widgets above.
const bool g_longWorkViews = [] {
    LongWork::setViewFactory([] { return std::make_unique<LongWorkWidgets>(); });
    return true;
}();

// The failures said by the commands of the chain running now, since the user's last command.
QStringList g_said;
int g_depth = 0;
quint64 g_databaseFailures = 0;

bool runGuarded(const std::function<void()> &command, bool usersOwn)
{
    // The outermost command and each of the user's own begin a chain of their own; the chain they interrupt goes on
    // afterwards with what it had said.
    const bool chain = usersOwn || g_depth == 0;
    QStringList outer;
    if (chain)
        outer = std::exchange(g_said, {});
    ++g_depth;
    const struct Depth {
        bool chain;
        QStringList &outer;
        ~Depth()
        {
            --g_depth;
            if (chain)
                g_said = std::move(outer);
        }
    } depth{chain, outer};

    // Settings kept in memory look at the file again: another copy of the program may have changed it.
    SettingsBackend::recheck();
    Database::commandBegun();
    fileCallsCommandBegun();
    bool ranThrough = false;
    const RoundedNumbersWatch rounding;
    try {
        command();
        ranThrough = true;
    } catch (const CommandCancelled &) {
    } catch (...) {
        const QString message = CurrentExceptionMessage();
        try {
            throw;
        } catch (const DatabaseError &) {
            ++g_databaseFailures;
        } catch (...) {
        }
        // Showing the box must not throw out of the guard in turn.
        if (!g_said.contains(message)) {
            g_said << message;
            try {
                Dialogs::error(message);
            } catch (...) {
            }
        }
    }
    showSettingsNotices();
    // A 中止 pressed during the command refused its later database and file calls; the next command calls again.
    Database::commandEnded();
    fileCallsCommandEnded();
    // A command that failed stored nothing: what it would have rounded is not told.
    if (ranThrough)
        showRoundedNumbers();
    else
        ForgetRoundedNumbers();
    return ranThrough;
}

} // namespace

bool RunCommand(const std::function<void()> &command) { return runGuarded(command, false); }

bool RunUserCommand(const std::function<void()> &command) { return runGuarded(command, true); }

quint64 DatabaseFailuresSoFar() { return g_databaseFailures; }

GuardedApplication::GuardedApplication(int &argc, char **argv) : QApplication(argc, argv) { InstallDialogBoxes(); }

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    // Every box takes a character the code page lacks as the one it holds that looks the same, as it is typed.
    if (event->type() == QEvent::Polish) {
        if (auto *box = qobject_cast<QLineEdit *>(receiver))
            KeepTypedTextHeld(box);
        else if (auto *lines = qobject_cast<QPlainTextEdit *>(receiver))
            KeepTypedTextHeld(lines);
    }
    bool handled = false;
    RunCommand([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace platform
