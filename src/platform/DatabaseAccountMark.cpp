#include "platform/DatabaseAccountMark.h"

#include <map>
#include <mutex>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "platform/Database.h"
#include "platform/DatabaseEngine.h"
#include "platform/DatabaseErrors.h"
#include "platform/System.h"

namespace platform::dbdetail {
namespace {

// Where the marks lie: far beyond the end of any database file, one byte per account number. The engine locks the
// file as a whole with flock(), a lock of another kind that never meets these.
constexpr off_t kMarksStart = off_t(1) << 40;
constexpr off_t kAccounts = off_t(1) << 32;

struct Marks {
    std::mutex mutex;
    std::map<std::pair<quint64, quint64>, int> held; // file identity -> the descriptor that holds its mark
};

Marks &marks()
{
    static Marks *m = new Marks; // never destroyed: the marks last as long as the process
    return *m;
}

// The lock of another account over [start, start + length) of fd, or -1.
long long markedIn(int fd, off_t start, off_t length)
{
    if (length <= 0)
        return -1;
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = start;
    probe.l_len = length;
    if (::fcntl(fd, F_OFD_GETLK, &probe) != 0 || probe.l_type == F_UNLCK)
        return -1;
    return static_cast<long long>(probe.l_start - kMarksStart);
}

// The account that holds a mark on fd other than own, or -1.
long long otherMark(int fd, uid_t own)
{
    const long long below = markedIn(fd, kMarksStart, off_t(own));
    return below >= 0 ? below : markedIn(fd, kMarksStart + off_t(own) + 1, kAccounts - off_t(own) - 1);
}

int openForMark(const QString &path)
{
    // Without waiting on a pipe that stands under the name (the engine refuses it later, with its own words).
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

} // namespace

void markAccountUse(const QString &path)
{
    if (!isLocalPath(path))
        return;
    const int fd = openForMark(path);
    if (fd < 0)
        return;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return;
    }
    const std::pair<quint64, quint64> id{quint64(st.st_dev), quint64(st.st_ino)};
    Marks &m = marks();
    std::lock_guard lock(m.mutex);
    if (m.held.count(id)) {
        ::close(fd);
        return;
    }
    const uid_t own = ::geteuid();
    // The own mark first, then the look for another: of two accounts that come at the same moment each sees the
    // other's, and neither writes.
    struct flock mark {};
    mark.l_type = F_RDLCK;
    mark.l_whence = SEEK_SET;
    mark.l_start = kMarksStart + off_t(own);
    mark.l_len = 1;
    if (::fcntl(fd, F_OFD_SETLK, &mark) != 0) {
        ::close(fd); // a file system without such locks: nothing to go by
        return;
    }
    if (const long long other = otherMark(fd, own); other >= 0) {
        ::close(fd); // ends the own mark
        throw DatabaseError(
            QStringLiteral("データベースのファイル「%1」は、アカウント「%2」のプログラムが使っています。別のアカウントの"
                           "プログラムが同じファイルを同時に使うと保存したデータが失われることがあるため、開きませんでした"
                           "（何も保存していません）。アカウント「%2」のプログラムを終了してから、もう一度行ってください。")
                .arg(shownPath(path), accountName(other)));
    }
    m.held.emplace(id, fd);
}

void keepAccountMarksOf(const QList<FileIdentity> &inUse)
{
    Marks &m = marks();
    std::lock_guard lock(m.mutex);
    for (auto it = m.held.begin(); it != m.held.end();) {
        bool used = false;
        for (const FileIdentity &f : inUse)
            used = used || (f.known && f.device == it->first.first && f.inode == it->first.second);
        if (used) {
            ++it;
            continue;
        }
        ::close(it->second);
        it = m.held.erase(it);
    }
}

QString otherAccountUsing(const QString &path)
{
    if (!isLocalPath(path))
        return {};
    const int fd = openForMark(path);
    if (fd < 0)
        return {};
    const long long other = otherMark(fd, ::geteuid());
    ::close(fd);
    return other >= 0 ? accountName(other) : QString();
}

} // namespace platform::dbdetail
