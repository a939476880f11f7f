#include <chrono>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QHash>
#include <QScopeGuard>

#include "platform/Database.h"
#include "platform/DatabaseCall.h"
#include "platform/DatabaseConnection.h"
#include "platform/DatabaseEngine.h"
#include "platform/DatabaseErrors.h"

// The schema lock: a byte-range lock of a local database file that copies of the program take turns under.

namespace platform {
using namespace dbdetail;

namespace {

// The schema locks this process holds, by file, with how deep work under each has taken it again; the mutex lets
// one thread at a time hold any of them.
std::recursive_mutex g_schemaMutex;
struct SchemaLock {
    int fd = -1;
    int depth = 0;
};
QHash<QString, SchemaLock> g_schemaLocks;

// The byte the schema lock covers: far past the end of any database file, where no engine reads or writes.
constexpr off_t kSchemaLockByte = off_t(1) << 60;

// An open description of path holding the schema lock, or -1 when the file cannot be opened for it (the engine then
// says what is wrong with the file). Raises DatabaseError, naming the file, when another copy of the program has
// held it for the engine's lock time-out: work never goes on without the lock, where two copies' changes would meet.
int takeSchemaLock(const QString &path)
{
    const QByteArray name = QFile::encodeName(path); // this thread's own, as everything the file calls below use
    int fd = -1;
    fileCall(path, [&name, &fd] { fd = ::open(name.constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK); });
    if (fd < 0)
        return -1;
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_start = kSchemaLockByte;
    range.l_len = 1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kLockTimeoutSeconds);
    // Asked again and again rather than waited for: a copy that hangs holding it never holds this one for ever, and
    // 中止 of the box that shows meanwhile ends the wait.
    for (int wait = 1;; wait = std::min(wait * 2, 50)) {
        int result = 0;
        fileCall(path, [fd, &range, &result] { result = ::fcntl(fd, F_OFD_SETLK, &range); });
        if (result == 0)
            return fd;
        const int error = errno;
        if (error != EAGAIN && error != EACCES && error != EINTR) {
            ::close(fd); // a file system without such locks: nothing to take turns by
            return -1;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            ::close(fd);
            throw DatabaseError(QStringLiteral("データベースのファイル「%1」を、このパソコンの別のプログラムが %2 秒たっても使い終わらなかった"
                                               "ため、この操作は行いませんでした（何も保存していません）。\n"
                                               "同じファイルを使うほかのプログラムが応答しているかを確かめてから、もう一度行ってください。")
                                    .arg(shownPath(path))
                                    .arg(kLockTimeoutSeconds));
        }
        try {
            refuseWhenStopping();
        } catch (...) {
            ::close(fd);
            throw;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    }
}

} // namespace

namespace dbdetail {

SchemaTurn::SchemaTurn(const QString &path)
{
    if (!isLocalPath(path))
        return;
    std::unique_lock<std::recursive_mutex> thread(g_schemaMutex);
    SchemaLock &held = g_schemaLocks[path];
    // Another copy may hold the lock for a while: waited for as a call, with the box and its 中止.
    if (held.depth == 0)
        runCall(path, Doing::Writing, [&] { held.fd = takeSchemaLock(path); });
    ++held.depth;
    thread.release(); // held until the destructor
    path_ = path;
}

SchemaTurn::~SchemaTurn()
{
    if (path_.isEmpty())
        return;
    SchemaLock &lock = g_schemaLocks[path_];
    if (--lock.depth == 0) {
        if (lock.fd >= 0)
            ::close(lock.fd); // ends the lock
        g_schemaLocks.remove(path_);
    }
    g_schemaMutex.unlock();
}

} // namespace dbdetail

void Database::withSchemaLock(const std::function<void()> &work)
{
    const SchemaTurn turn(path_);
    work();
}

} // namespace platform
