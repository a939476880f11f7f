#include "support/SlowFolder.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include <QApplication>
#include <QEvent>
#include <QMessageBox>

#include "platform/CallThreads.h"
#include "platform/FileCall.h"

namespace frozen {

struct SlowFolder::State {
    std::mutex mutex;
    std::condition_variable answered;
    int begun = 0, released = 0;
    bool thawed = false;
};

SlowFolder::SlowFolder(const QStringList &folders) : state_(std::make_shared<State>())
{
    platform::setFileCallHook([state = state_, folders](const QString &path) {
        if (std::none_of(folders.begin(), folders.end(), [&](const QString &folder) {
                return path == folder || path.startsWith(folder + QLatin1Char('/'));
            }))
            return;
        std::unique_lock lock(state->mutex);
        const int mine = ++state->begun;
        platform::callthreads::showBoxNow();
        state->answered.wait(lock, [&] { return state->released >= mine || state->thawed; });
    });
}

SlowFolder::~SlowFolder()
{
    platform::setFileCallHook(nullptr);
    std::lock_guard lock(state_->mutex);
    state_->thawed = true;
    state_->answered.notify_all();
}

int SlowFolder::answerWaiting()
{
    std::lock_guard lock(state_->mutex);
    const int waiting = state_->begun - state_->released;
    state_->released = state_->begun;
    state_->answered.notify_all();
    return waiting;
}

int SlowFolder::waiting() const
{
    std::lock_guard lock(state_->mutex);
    return state_->begun - state_->released;
}

class WaitBoxesShown::Watch : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *box = qobject_cast<QMessageBox *>(watched); box && box->button(QMessageBox::Abort))
                ++count;
        return false;
    }
};

WaitBoxesShown::WaitBoxesShown() : watch_(std::make_unique<Watch>()) { qApp->installEventFilter(watch_.get()); }

WaitBoxesShown::~WaitBoxesShown() { qApp->removeEventFilter(watch_.get()); }

int WaitBoxesShown::count() const { return watch_->count; }

} // namespace frozen
