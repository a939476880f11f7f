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

// An open description of path holding the schema lock, or -1 when it could not be had in time.
int takeSchemaLock(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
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
    for (int wait = 1; ::fcntl(fd, F_OFD_SETLK, &range) != 0; wait = std::min(wait * 2, 50)) {
        if ((errno != EAGAIN && errno != EACCES && errno != EINTR) || std::chrono::steady_clock::now() > deadline) {
            ::close(fd);
            return -1;
        }
        try {
            refuseWhenStopping();
        } catch (...) {
            ::close(fd);
            throw;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    }
    return fd;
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
