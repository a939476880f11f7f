#include "platform/CommandGuard.h"

#include <exception>
#include <new>
#include <stdexcept>

#include "platform/CommandCancelled.h"
#include "platform/Database.h"
#include "platform/DialogBoxes.h"
#include "platform/Dialogs.h"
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

// A settings file that could not be read or written during the command is reported once, after it.
void showSettingsNotices()
{
    for (const QString &notice : SettingsBackend::takePendingNotices()) {
        try {
            Dialogs::warning(notice);
        } catch (...) {
        }
    }
}

// A number that a record field could hold only rounded during the command is named once, after it.
void showRoundedNumbers()
{
    const QString message = TakeRoundedNumbersMessage();
    if (message.isEmpty())
        return;
    try {
        Dialogs::information(message);
    } catch (...) {
    }
}

} // namespace

bool RunCommand(const std::function<void()> &command)
{
    // Settings kept in memory look at the file again: another copy of the program may have changed it.
    SettingsBackend::recheck();
    bool ranThrough = false;
    const RoundedNumbersWatch rounding;
    try {
        command();
        ranThrough = true;
    } catch (const CommandCancelled &) {
    } catch (...) {
        const QString message = CurrentExceptionMessage();
        // Showing the box must not throw out of the guard in turn.
        try {
            Dialogs::error(message);
        } catch (...) {
        }
    }
    showSettingsNotices();
    // A 中止 pressed during the command refused its later database calls; the next command calls again.
    Database::commandEnded();
    // A command that failed stored nothing: what it would have rounded is not told.
    if (ranThrough)
        showRoundedNumbers();
    else
        ForgetRoundedNumbers();
    return ranThrough;
}

GuardedApplication::GuardedApplication(int &argc, char **argv) : QApplication(argc, argv) { InstallDialogBoxes(); }

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    bool handled = false;
    RunCommand([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace platform
