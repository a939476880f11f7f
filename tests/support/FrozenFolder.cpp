#include "support/FrozenFolder.h"

#include <atomic>
#include <memory>

#include <fcntl.h>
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

} // namespace

FrozenFolder::FrozenFolder(const QString &folder, int passing)
    : folder_(folder), pipe_(testenv::makeFolder(QStringLiteral("frozen-mount")) + QStringLiteral("/mount"))
{
    ::mkfifo(QFile::encodeName(pipe_).constData(), 0600);
    const QByteArray pipe = QFile::encodeName(pipe_);
    auto passed = std::make_shared<std::atomic<int>>(0);
    platform::setFileCallHook([pipe, folder = folder_, passing, passed](const QString &path) {
        if (!inFolder(path, folder) || passed->fetch_add(1) < passing)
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
    platform::setFileCallHook(nullptr);
    const int fd = ::open(QFile::encodeName(pipe_).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        QThread::msleep(20); // the waiting readers open and close
        ::close(fd);
    }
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
