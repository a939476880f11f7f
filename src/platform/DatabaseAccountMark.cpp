#include "platform/DatabaseAccountMark.h"

#include <cstring>
#include <map>
#include <mutex>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QFile>
#include <QSysInfo>

#include "platform/Database.h"
#include "platform/DatabaseCall.h"
#include "platform/DatabaseEngine.h"
#include "platform/DatabaseErrors.h"
#include "platform/System.h"

namespace platform::dbdetail {
namespace {

// Where the marks lie: far beyond the end of any database file (and before the schema lock), one byte per engine:
// its account's number times kEngines, plus a number that stands for its machine and engine folder. The engine locks
// the file as a whole with flock(), a lock of another kind that never meets these.
constexpr off_t kMarksStart = off_t(1) << 40;
constexpr off_t kEngines = off_t(1) << 24;
constexpr off_t kMarksLength = (off_t(1) << 32) * kEngines;

struct Marks {
    std::mutex mutex;
    std::map<std::pair<quint64, quint64>, int> held; // file identity -> the descriptor that holds its mark
};

Marks &marks()
{
    static Marks *m = new Marks; // never destroyed: the marks last as long as the process
    return *m;
}

// The machine: its systemd machine identity, else its name.
QByteArray machineIdentity()
{
    QFile id(QStringLiteral("/etc/machine-id"));
    if (id.open(QIODevice::ReadOnly))
        if (const QByteArray text = id.readLine().trimmed(); !text.isEmpty())
            return text;
    return QSysInfo::machineHostName().toUtf8();
}

// The number within kEngines that stands for this process's engine: its machine and the lock folder of its engine
// folder (by device and inode, so that two names of one folder are one engine).
off_t engineNumber()
{
    static const off_t number = [] {
        QByteArray identity = machineIdentity();
        const QStringList folders = engineWorkFolders();
        struct stat st {};
        if (!folders.isEmpty() && ::stat(QFile::encodeName(folders.first()).constData(), &st) == 0)
            identity += '\n' + QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino));
        else if (!folders.isEmpty())
            identity += '\n' + QFile::encodeName(folders.first());
        const QByteArray hash = QCryptographicHash::hash(identity, QCryptographicHash::Sha256);
        quint32 n = 0;
        std::memcpy(&n, hash.constData(), sizeof n);
        return off_t(n) % kEngines;
    }();
    return number;
}

off_t ownMark() { return kMarksStart + off_t(::geteuid()) * kEngines + engineNumber(); }

// The place of another engine's mark over [start, start + length) of fd, or -1.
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

// The place of a mark on fd other than own (both counted from kMarksStart), or -1.
long long otherMark(int fd, off_t own)
{
    const long long below = markedIn(fd, kMarksStart, own - kMarksStart);
    return below >= 0 ? below : markedIn(fd, own + 1, kMarksStart + kMarksLength - own - 1);
}

int openForMark(const QString &path)
{
    // Without waiting on a pipe that stands under the name (the engine refuses it later, with its own words).
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

// Why the file at path is not opened: the program of another engine, said by its account, uses it.
[[noreturn]] void refuseOtherEngine(const QString &path, long long other)
{
    const long long account = other / kEngines;
    const QString shown = shownPath(path);
    const QString lost = QStringLiteral("エンジンが違うと互いのロックが見えず、同じファイルを同時に使うと保存したデータが失われることが"
                                        "あるため、開きませんでした（何も保存していません）。");
    if (account != static_cast<long long>(::geteuid()))
        throw DatabaseError(QStringLiteral("データベースのファイル「%1」は、アカウント「%2」のプログラムが使っています。別のアカウントの"
                                           "プログラムはデータベースのエンジンが別です。")
                                .arg(shown, accountName(account)) +
                            lost +
                            QStringLiteral("アカウント「%1」のプログラムを終了してから、もう一度行ってください。").arg(accountName(account)));
    throw DatabaseError(
        QStringLiteral("データベースのファイル「%1」は、同じアカウント「%2」の、データベースのエンジンが別のプログラムが使っています"
                       "（ほかのパソコンのプログラムか、エンジンのフォルダー（KOBRANT_FIREBIRD_ROOT）が違うプログラム）。")
            .arg(shown, accountName(account)) +
        lost +
        QStringLiteral("そのプログラムを終了してから、もう一度行ってください。このプログラムのエンジンのフォルダー: %1")
            .arg(engineRootShown()));
}

// Marks the file at path with this process's engine unless it is marked so already; the place of another engine's
// mark when there is one (the own mark then taken away again), else -1.
long long markOf(const QString &path)
{
    const int fd = openForMark(path);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    const std::pair<quint64, quint64> id{quint64(st.st_dev), quint64(st.st_ino)};
    Marks &m = marks();
    std::lock_guard lock(m.mutex);
    if (m.held.count(id)) {
        ::close(fd);
        return -1;
    }
    const off_t own = ownMark();
    // The own mark first, then the look for another: of two engines that come at the same moment each sees the
    // other's, and neither writes.
    struct flock mark {};
    mark.l_type = F_RDLCK;
    mark.l_whence = SEEK_SET;
    mark.l_start = own;
    mark.l_len = 1;
    if (::fcntl(fd, F_OFD_SETLK, &mark) != 0) {
        ::close(fd); // a file system without such locks: nothing to go by
        return -1;
    }
    if (const long long other = otherMark(fd, own); other >= 0) {
        ::close(fd); // ends the own mark
        return other;
    }
    m.held.emplace(id, fd);
    return -1;
}

} // namespace

void markEngineUse(const QString &path)
{
    if (!isLocalPath(path))
        return;
    const QString file = path; // this thread's own: a stop may leave it here after the caller's is gone
    long long other = -1;
    fileCall(file, [&file, &other] { other = markOf(file); });
    if (other >= 0)
        refuseOtherEngine(path, other);
}

void keepEngineMarksOf(const QList<FileIdentity> &inUse)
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

} // namespace platform::dbdetail
