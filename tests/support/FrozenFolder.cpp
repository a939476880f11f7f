#include "support/FrozenFolder.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <set>

#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include "platform/CallThreads.h"
#include "platform/CommandGuard.h"
#include "platform/DialogBoxes.h"
#include "platform/FileCall.h"
#include "support/TestEnvironment.h"

namespace frozen {

namespace {

bool inFolder(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// Whether the thread tid of this process sleeps in the kernel (state S or D in its stat).
bool asleep(pid_t tid)
{
    QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype afterName = line.lastIndexOf(')'); // the name may hold spaces
    return afterName >= 0 && afterName + 2 < line.size() &&
           (line.at(afterName + 2) == 'S' || line.at(afterName + 2) == 'D');
}

} // namespace

struct FrozenFolder::Waits {
    std::atomic<int> passed{0};
    std::atomic<int> inside{0}; // calls between their entry into the hook and the end of their wait
    std::atomic<bool> thawed{false};
    mutable std::mutex mutex;
    std::multiset<pid_t> threads; // of the calls inside, guarded by mutex
};

FrozenFolder::FrozenFolder(const QString &folder, int passing)
    : folder_(folder), pipe_(testenv::makeFolder(QStringLiteral("frozen-mount")) + QStringLiteral("/mount")),
      waits_(std::make_shared<Waits>())
{
    ::mkfifo(QFile::encodeName(pipe_).constData(), 0600);
    const QByteArray pipe = QFile::encodeName(pipe_);
    platform::setFileCallHook([pipe, folder = folder_, passing, waits = waits_](const QString &path) {
        if (!inFolder(path, folder) || waits->passed.fetch_add(1) < passing)
            return;
        const pid_t tid = pid_t(::syscall(SYS_gettid));
        ++waits->inside;
        {
            std::lock_guard lock(waits->mutex);
            waits->threads.insert(tid);
        }
        const struct Out {
            Waits &waits;
            pid_t tid;
            ~Out()
            {
                {
                    std::lock_guard lock(waits.mutex);
                    waits.threads.erase(waits.threads.find(tid));
                }
                --waits.inside;
            }
        } out{*waits, tid};
        // Thawed while this call was on its way (a hook taken just before thaw() ended it): no wait.
        if (waits->thawed.load())
            return;
        // The person at the screen sees the box as soon as the call waits, not after the wait before the box
        // (which is there for the calls that are only slow, and would make every freeze point of a table wait it).
        platform::callthreads::showBoxNow();
        const int fd = ::open(pipe.constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
    });
}

FrozenFolder::~FrozenFolder() { thaw(); }

void FrozenFolder::thaw()
{
    if (!frozen_)
        return;
    frozen_ = false;
    waits_->thawed = true;
    platform::setFileCallHook(nullptr);
    // A writer that stays until every call inside has left: a reader's open() returns at once while it is there,
    // also the open() of a call that reaches the pipe only now.
    const int fd = ::open(QFile::encodeName(pipe_).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    while (waits_->inside.load() > 0)
        QThread::usleep(200);
    if (fd >= 0)
        ::close(fd);
}

int FrozenFolder::waitingCalls() const
{
    std::lock_guard lock(waits_->mutex);
    int asleepNow = 0;
    for (const pid_t tid : waits_->threads)
        asleepNow += asleep(tid) ? 1 : 0;
    return asleepNow;
}

int fileCallsOf(const QString &folder, const std::function<void()> &command)
{
    auto count = std::make_shared<std::atomic<int>>(0);
    platform::setFileCallHook([folder, count](const QString &path) {
        if (inFolder(path, folder))
            ++*count;
    });
    command();
    platform::setFileCallHook(nullptr);
    return count->load();
}

Stopped runStopped(const std::function<void()> &command)
{
    platform::InstallDialogBoxes();
    Stopped stopped;
    QElapsedTimer clock;
    clock.start();
    qint64 stoppedAt = -1;
    QTimer person;
    QObject::connect(&person, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (QAbstractButton *stop = box->button(QMessageBox::Abort)) {
            ++stopped.boxes;
            stoppedAt = clock.elapsed();
            stop->click();
        } else if (QAbstractButton *ok = box->button(QMessageBox::Ok)) {
            stopped.said << box->text();
            ok->click();
        }
    });
    person.start(10);
    qint64 endedAt = -1;
    stopped.ranThrough = platform::RunCommand([&] {
        try {
            command();
        } catch (...) {
            endedAt = clock.elapsed();
            throw;
        }
        endedAt = clock.elapsed();
    });
    if (stoppedAt >= 0 && endedAt >= 0)
        stopped.took = endedAt - stoppedAt;
    return stopped;
}

} // namespace frozen
