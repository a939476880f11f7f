#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <type_traits>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <QUuid>

#include "platform/Database.h"
#include "platform/DatabaseCall.h"
#include "platform/DatabaseFileClaim.h"
#include "platform/DatabaseConnection.h"
#include "platform/DatabaseEngine.h"
#include "platform/DatabaseErrors.h"
#include "platform/DatabaseFileCheck.h"
#include "platform/FileCall.h"
#include "platform/System.h"
#include "platform/SystemErrorText.h"
#include "platform/TemporaryFileLock.h"

// The making of new database files, and whether one exists.

using namespace Firebird;

namespace platform {
using namespace dbdetail;

namespace {
// Reached through a function, since test programs install it from the initialiser of a global object.
std::function<QString(const QString &)> &creationSource()
{
    static std::function<QString(const QString &)> source;
    return source;
}

std::function<void(Database::MakingStep, const QString &)> &makingPause()
{
    static std::function<void(Database::MakingStep, const QString &)> pause;
    return pause;
}

void pauseAt(Database::MakingStep step, const QString &lockFile)
{
    if (makingPause())
        makingPause()(step, lockFile);
}

// The hidden file a local making completes at the moment, and its lock file; guarded by the connection lock, which
// the making holds throughout.
struct Completing {
    QString key;
    QString lockFile;
};
Completing g_completing;
} // namespace

namespace dbdetail {
void schemaChanged(const QString &key)
{
    if (!g_completing.key.isEmpty() && key == g_completing.key)
        pauseAt(Database::MakingStep::Filled, g_completing.lockFile);
}
} // namespace dbdetail

void Database::setCreationSource(std::function<QString(const QString &path)> source)
{
    creationSource() = std::move(source);
}

void Database::setMakingPause(std::function<void(MakingStep step, const QString &lockFile)> pause)
{
    makingPause() = std::move(pause);
}

namespace {

// The makings of the database files of a folder run in a hidden folder of their own inside it, made for a making
// and removed once empty: the look at what dead makings left reads that folder by its name, never the data folder,
// which holds a laboratory's years of files.
QString makingFolderOf(const QString &path)
{
    return QFileInfo(path).absolutePath() + QLatin1Char('/') + Database::makingFolderName();
}

// Where a new local database file is made before it is moved under its own name: in the making folder of its folder,
// under a name no other making shares (copies on other PCs of a shared folder may have this process's number).
QString creationPlace(const QString &path)
{
    return makingFolderOf(path) + QLatin1Char('/') + QFileInfo(path).fileName() + QLatin1Char('.') +
           QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".new");
}

const QByteArray kMakingSuffix = QByteArrayLiteral(".new");
const QByteArray kLockSuffix = QByteArrayLiteral(".lock");
constexpr int kIdDigits = 32; // QUuid::Id128

// The start of the names in the making folder under which path is made: its name and a dot.
QByteArray makingPrefix(const QString &path) { return QFile::encodeName(QFileInfo(path).fileName()) + '.'; }

// What removeDeadMakings found and could not remove, to be said (Database::takeLeftOverNotices), and the hidden
// files said already in this run; guarded by the connection lock.
QStringList g_leftOverNotices;
QSet<QByteArray> g_leftOversSaid;

// Room a making needs at the least: an empty database made whole takes about 8 MB; a folder with less than this
// left is said to be full when a making in it fails for the disk.
constexpr qint64 kRoomForAMaking = 16 * 1024 * 1024;

// The bytes left to this account in folder, or -1 when the system cannot tell.
qint64 roomIn(const QString &folder)
{
    struct statvfs fs {};
    if (::statvfs(QFile::encodeName(folder).constData(), &fs) != 0)
        return -1;
    return qint64(fs.f_bavail) * qint64(fs.f_frsize);
}

// The failure of a making of path that the disk cut short, said of what the user knows: the database file was not
// made, and nothing of the making is left in its folder (the hidden file is removed before this is said). A
// message of the engine names the hidden file, which the user never sees; why is said instead: the folder's disk
// is full (with what is left of it), or could not be written.
DatabaseError diskFailureOfMaking(const QString &path, const QString &detail = {}, bool noSpace = false)
{
    const QString folder = QFileInfo(path).absolutePath();
    const qint64 room = roomIn(folder);
    // The system's own word (no space) is taken as it is: a disk can refuse with room said free (its inodes used
    // up, room kept for the super-user).
    const QString why =
        noSpace ? systemErrorText(ENOSPC) + (room >= 0 ? QStringLiteral("フォルダー「%1」のディスクの残りは %2 MB です。")
                                                              .arg(QDir::toNativeSeparators(folder))
                                                              .arg(double(room) / (1024 * 1024), 0, 'f', 1)
                                                        : QString())
        : room >= 0 && room < kRoomForAMaking
            ? systemErrorText(ENOSPC) + QStringLiteral("フォルダー「%1」のディスクの残りは %2 MB です。")
                  .arg(QDir::toNativeSeparators(folder))
                  .arg(double(room) / (1024 * 1024), 0, 'f', 1)
            : QStringLiteral("フォルダー「%1」のディスクに書き込めませんでした。").arg(QDir::toNativeSeparators(folder));
    return DatabaseError(QStringLiteral("データベースのファイル「%1」を作成できませんでした。\n%2\n"
                                        "ファイルは作られていません。作りかけのファイルは削除しました。フォルダーには"
                                        "何も残していません。空きを作ってから、もう一度起動してください。")
                                 .arg(QDir::toNativeSeparators(path), why) +
                             detail,
                         DatabaseError::Kind::Disk);
}

// The failure of a making of path whose making folder cannot be used, named with what is wrong (why) and what the
// user can do (advice).
[[noreturn]] void refuseMakingFolder(const QString &path, const QString &why, const QString &advice)
{
    throw DatabaseError(QStringLiteral("データベースのファイル「%1」を作成できませんでした。\n作成に使うフォルダー「%2」%3\n%4")
                            .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(makingFolderOf(path)), why,
                                 advice),
                        DatabaseError::Kind::CannotWrite);
}

// Refuses a making of path for what stands under the name of its making folder other than a folder of its own that
// this account may write: a file, a link (a making never reads through one: it could lead to another file system,
// where the made file cannot be moved under its name, or nowhere), a folder of another account. error is what a
// call in it failed with (0 when none did).
void refuseUnusableMakingFolder(const QString &path, int error)
{
    const QByteArray folder = QFile::encodeName(makingFolderOf(path));
    const QString name = Database::makingFolderName();
    const QString removeIt = QStringLiteral("「%1」を削除するか名前を変えてから（フォルダーはプログラムが作ります）、もう一度"
                                            "起動してください。").arg(name);
    struct stat st {};
    if (::lstat(folder.constData(), &st) != 0) {
        if (errno == ENOENT && error == 0)
            return;
        refuseMakingFolder(path, QStringLiteral("を使えません（%1）。").arg(systemErrorText(error ? error : errno)),
                           QStringLiteral("データのフォルダーに書き込めるかどうかを確かめてから、もう一度起動してください。"));
    }
    if (S_ISLNK(st.st_mode)) {
        char target[PATH_MAX];
        const ssize_t n = ::readlink(folder.constData(), target, sizeof target - 1);
        const QString to = n > 0 ? QFile::decodeName(QByteArray(target, int(n))) : QString();
        struct stat led {};
        const bool leadsNowhere = ::stat(folder.constData(), &led) != 0;
        refuseMakingFolder(path,
                           QStringLiteral("は、%1へのリンクです%2。作成中のファイルはリンクの先には置きません。")
                               .arg(to.isEmpty() ? QStringLiteral("別の場所") : QStringLiteral("「%1」").arg(QDir::toNativeSeparators(to)),
                                    leadsNowhere ? QStringLiteral("（リンクの先はありません）") : QString()),
                           removeIt);
    }
    if (!S_ISDIR(st.st_mode))
        refuseMakingFolder(path, QStringLiteral("は、フォルダーではなくファイルです。"), removeIt);
    if (error == ENOSPC || error == EDQUOT)
        throw diskFailureOfMaking(path, {}, true);
    if (error == 0 && ::access(folder.constData(), W_OK | X_OK) == 0)
        return;
    const QString owner = accountName(st.st_uid);
    if (st.st_uid != ::geteuid())
        refuseMakingFolder(path,
                           QStringLiteral("は、アカウント「%1」のフォルダーで、このアカウントでは書き込めません。").arg(owner),
                           QStringLiteral("アカウント「%1」でプログラムを起動して作成するか、フォルダーの管理者に「%2」の"
                                          "削除を頼んでから、もう一度起動してください。").arg(owner, name));
    refuseMakingFolder(path,
                       QStringLiteral("に書き込めません（%1）。").arg(systemErrorText(error ? error : EACCES)),
                       QStringLiteral("フォルダーの書き込みの許可を確かめるか、") + removeIt);
}

// Makes the making folder of path unless it is there. It takes the permissions of the folder it is in, so that the
// accounts of a group sharing the data folder share it too (a making by one, the removal of a dead making by
// another). A making folder that cannot be used refuses the making with a message that names it
// (refuseUnusableMakingFolder); a disk without room, as full. False when the data folder itself cannot take it (not
// there, not a folder, not to be written, a name too long): the engine's making then meets the same fault, and its
// caller says what is wrong with the data folder, by the folder's name.
bool makeMakingFolder(const QString &path)
{
    const QByteArray folder = QFile::encodeName(makingFolderOf(path));
    if (::mkdir(folder.constData(), 0700) != 0) {
        const int error = errno;
        if (error == ENOSPC || error == EDQUOT)
            throw diskFailureOfMaking(path, {}, true);
        if (error != EEXIST)
            return false;
        refuseUnusableMakingFolder(path, 0);
        return true;
    }
    struct stat parent {};
    if (::stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &parent) == 0)
        ::chmod(folder.constData(), parent.st_mode & 07777);
    return true;
}

// Removes the making folder of path if it is empty. A making of another copy that made it just before and has not
// made its lock file in it yet makes it again (MakingLock).
void removeMakingFolderIfEmpty(const QString &path) { ::rmdir(QFile::encodeName(makingFolderOf(path)).constData()); }

// A making's lock, held from its taking (take) to its end: its lock file removed, then let go, then the making
// folder if empty. Its calls of the file system run in file calls: the object lives on with a call a stop left,
// and lets go when that call has ended (the folder answered).
struct TakenLock {
    QString path;
    QString temporary;
    QByteArray lock;
    int fd = -1;

    TakenLock() = default;
    TakenLock(const TakenLock &) = delete;
    TakenLock &operator=(const TakenLock &) = delete;
    ~TakenLock()
    {
        if (fd >= 0) {
            ::unlink(lock.constData());
            ::close(fd);
        }
        if (!path.isEmpty())
            removeMakingFolderIfEmpty(path);
    }

    // Picks the hidden name of a making of path and takes its lock. A look at the left-overs by another copy that
    // came between the creation of the lock file and its lock has taken the file for a dead making's and removes
    // both names, the hidden one too, perhaps only later: the making moves on to a name of its own again, never
    // back to that one. A making folder another copy removed as empty just then is made again.
    void take(const QString &of)
    {
        path = of;
        for (int attempt = 0; attempt < 100; ++attempt) {
            temporary = creationPlace(path);
            if (!makeMakingFolder(path))
                return; // the data folder's fault: the making fails and says it
            const QByteArray name = QFile::encodeName(temporary) + kLockSuffix;
            const int opened = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (opened < 0) {
                if (errno == EEXIST || errno == ENOENT)
                    continue;
                // What the making folder is not (a folder of this account's to write) is said by its name; the
                // rest (a name too long) by the engine's making, which meets it too.
                if (errno == EACCES || errno == EPERM || errno == ENOTDIR || errno == ELOOP || errno == ENOSPC ||
                    errno == EDQUOT)
                    refuseUnusableMakingFolder(path, errno);
                return;
            }
            // Readable by every account (it holds nothing): a copy of another account of the group sharing the
            // folder must open it to tell whether the making is over, and remove what a dead one left.
            ::fchmod(opened, 0644);
            pauseAt(Database::MakingStep::LockFileMade, QFile::decodeName(name));
            if (lockNewTemporary(opened, name)) {
                fd = opened;
                lock = name;
                return;
            }
            ::close(opened); // whoever holds it, or removed it, removes what is left under that name
        }
        // Only copies looking at the folder again and again, each at that very moment, get here: a making without
        // its lock could be removed under it, so none is begun.
        throw DatabaseError(QStringLiteral("データベースのファイル「%1」を作成できませんでした。\n"
                                           "同じフォルダーで作成が重なりました。もう一度起動してください。")
                                .arg(QDir::toNativeSeparators(path)));
    }
};

// Runs work, calls of the file system of the making of path, as a file call named by path, the file the user knows
// (never by the making's hidden names); a stop is the making's failure (DatabaseError, Kind::Stopped).
template <class Work>
auto makingCall(const QString &path, FileDoing doing, Work work) -> std::invoke_result_t<Work &>
{
    try {
        return platform::fileCall(path, doing, std::move(work));
    } catch (const FileCallStopped &e) {
        throw DatabaseError(e.message() + QStringLiteral("\nデータベースのファイル「%1」は作られていません。作りかけのファイルは、"
                                                         "フォルダーが答えるようになったとき（または次の起動のとき）に"
                                                         "削除します。")
                                              .arg(QDir::toNativeSeparators(path)),
                            DatabaseError::Kind::Stopped);
    }
}

// A making of a database file, said to the other copies of the program by a lock file beside its hidden file
// ("<hidden name>.lock", locked for as long as the making runs). The engine locks the database file itself, so the
// lock is on a file of its own. The lock is had before the hidden file exists and let go only after that file is
// placed or removed.
class MakingLock {
public:
    explicit MakingLock(const QString &path) : path_(path), taken_(std::make_shared<TakenLock>())
    {
        makingCall(path, FileDoing::Making, [taken = taken_, of = QString(path.constData(), path.size())] {
            taken->take(of);
        });
    }
    ~MakingLock() { putAway(path_, std::move(taken_)); }
    MakingLock(const MakingLock &) = delete;
    MakingLock &operator=(const MakingLock &) = delete;

    // The hidden file the making writes.
    const QString &temporary() const { return taken_->temporary; }
    QString lockFile() const { return QFile::decodeName(taken_->lock); }

private:
    QString path_;
    std::shared_ptr<TakenLock> taken_;
};


// Notes that the hidden file of a making that has ended could not be removed by this account (error), or that
// this account cannot tell whether it has ended (error 0): a making of another account of the group whose files
// the folder keeps to their owner, or whose lock file this account may not open.
void noteLeftOver(const QByteArray &hidden, int error)
{
    struct stat st {};
    if (g_leftOversSaid.contains(hidden) || ::lstat(hidden.constData(), &st) != 0)
        return;
    g_leftOversSaid.insert(hidden);
    const QString file = QFile::decodeName(hidden);
    const QString owner = accountName(st.st_uid);
    const QString why = error != 0 ? QStringLiteral("このアカウントでは削除できません（%1）").arg(systemErrorText(error))
                                   : QStringLiteral("このアカウントでは作成が終わったかどうかを確かめられないため、"
                                                    "削除しません");
    g_leftOverNotices << QStringLiteral("フォルダー「%1」に、アカウント「%2」のプログラムがデータベースのファイルを作成した"
                                        "途中のファイル「%3」（%4 MB）が残っています。%5。アカウント「%2」でプログラムを"
                                        "起動すると削除されます。または、フォルダーの管理者に削除を頼んでください。")
                             .arg(QDir::toNativeSeparators(QFileInfo(file).absolutePath()), owner,
                                  QFileInfo(file).fileName())
                             .arg(double(st.st_size) / (1024 * 1024), 0, 'f', 1)
                             .arg(why);
}

// Removes what the makings named by prefix (a database file's name and a dot) in folder left when their copies of
// the program ended (the hidden file, up to all the free space, and its lock file), by this account or another of
// the group sharing the folder (the lock file is open to every account), given the names in folder: a making whose
// lock file is missing or can be locked is over. A making still running holds its lock and is left alone; where the
// file system has no locks nothing is removed. What this account cannot remove is noted to be said.
void removeEndedMakings(const QByteArray &folder, const QList<QByteArray> &names, const QByteArray &prefix)
{
    for (const QByteArray &name : names) {
        const bool lockFile = name.endsWith(kLockSuffix);
        const QByteArray making = lockFile ? name.chopped(kLockSuffix.size()) : name;
        if (!isTemporaryName(making, prefix, kIdDigits, kMakingSuffix))
            continue;
        const QByteArray hidden = folder + '/' + making, lock = hidden + kLockSuffix;
        if (!lockFile && names.contains(making + kLockSuffix))
            continue; // seen with its lock file below
        const auto removeHidden = [&hidden] {
            if (::unlink(hidden.constData()) != 0 && errno != ENOENT)
                noteLeftOver(hidden, errno);
        };
        const int fd = ::open(lock.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            // Without a lock file the making has ended: its lock file goes before its hidden file is placed or
            // removed, never while it runs. A lock file this account may not open is an older version's.
            if (errno == ENOENT && !lockFile)
                removeHidden();
            else if (errno == EACCES)
                noteLeftOver(hidden, 0);
            continue;
        }
        if (lockStillNamed(fd, lock)) {
            removeHidden();
            ::unlink(lock.constData());
        }
        ::close(fd);
    }
}

// The names in folder, hidden ones only when hiddenOnly; false when it cannot be read (or is not there).
bool namesIn(const QByteArray &folder, bool hiddenOnly, QList<QByteArray> &names)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return false;
    while (const dirent *entry = ::readdir(dir))
        if (entry->d_name[0] == '.' ? std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0
                                    : !hiddenOnly)
            names << QByteArray(entry->d_name);
    ::closedir(dir);
    return true;
}

// Removes what makings of path by copies of the program that have ended left in its folder's making folder, and
// the making folder when nothing is left in it. The making folder is looked at by its name: most starts find none.
void removeDeadMakings(const QString &path)
{
    const QByteArray folder = QFile::encodeName(makingFolderOf(path));
    // Only a folder of its own: a file or a link under its name is said by the making that would need it.
    struct stat st {};
    QList<QByteArray> names;
    if (::lstat(folder.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || !namesIn(folder, false, names))
        return;
    removeEndedMakings(folder, names, makingPrefix(path));
    removeMakingFolderIfEmpty(path);
}

// Removes what makings of path by older versions of the program, which made their hidden files beside it
// (".<name>.<id>.new"), left when they ended. That takes a reading of the whole data folder, so it is done only
// when the file is missing and is about to be made, the one time an older version's killed making matters: it may
// have taken all the disk's free space.
void removeOlderVersionsMakings(const QString &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    QList<QByteArray> names;
    if (namesIn(folder, true, names))
        removeEndedMakings(folder, names, '.' + makingPrefix(path));
}

// Whether the file the engine made at temporary is not whole: the engine writes some pages only when the
// attachment ends, and a disk that filled up then leaves a file shorter than its pages, which must never be placed
// under the database's name (it would be refused as damaged for ever).
bool cutShort(const QString &temporary) { return !localFileProblem(temporary).isEmpty(); }

enum class Placing { Placed, Present, Failed };

// Moves the finished file at temporary under path unless something stands there meanwhile: link() and
// renameat2(RENAME_NOREPLACE) never replace what is there; where the file system offers neither (some network and
// removable ones), a rename after a look, which only a copy creating at that very instant could still meet.
// temporary is gone afterwards whatever the outcome; error is the system's error number of a failure.
Placing placeUnlessPresent(const QString &temporary, const QString &path, int &error)
{
    const QByteArray from = QFile::encodeName(temporary), to = QFile::encodeName(path);
    Placing result = Placing::Failed;
    if (::link(from.constData(), to.constData()) == 0)
        result = Placing::Placed;
    else if (errno == EEXIST)
        result = Placing::Present;
    else if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return Placing::Placed;
    else if (errno == EEXIST || somethingAt(path))
        result = Placing::Present;
    else if (::rename(from.constData(), to.constData()) == 0)
        return Placing::Placed;
    error = errno;
    ::unlink(from.constData());
    return result;
}

// Creates the database file at path on the engine and keeps its attachment.
void createOnEngine(const QString &path, const QString &shownPath, const DatabaseLogin &login)
{
    Status status;
    try {
        const QByteArray dpb = buildDpb(status, path, login, true);
        IAttachment *att = connectStoppably(path, enginePath(path), dpb, true,
                                            QStringLiteral("データベースのファイル「%1」を作成できませんでした。")
                                                .arg(dbdetail::shownPath(shownPath)));
        const QString key = keyOf(path, login);
        forgetKept(key); // an attachment kept from before belongs to a file that is no more
        keepAttachment(key, att);
    } catch (const FbException &e) {
        raiseFileFailure(e, shownPath, true);
    }
}

} // namespace

namespace {

// Runs complete on the file just made at path (under its hidden name for a local making).
void completeMade(const QString &path, const DatabaseLogin &login,
                  const std::function<void(Database &made)> &complete)
{
    if (!complete)
        return;
    Database made(path, login);
    complete(made);
}

// Whether the database at path holds no table of its own: it never held a row of anyone's.
bool holdsNoTable(const QString &path, const DatabaseLogin &login)
{
    Database db(path, login);
    Query q(db);
    q.setSql(QStringLiteral("select count(*) as N from rdb$relations where coalesce(rdb$system_flag, 0) = 0"));
    q.open();
    return q.fieldInteger(QStringLiteral("N")) == 0;
}

// Makes a database on a server whole: made, completed, and dropped again when it cannot be completed, so that no
// file half made is left under the name (the server's file system is out of reach: nothing can be made under
// another name there). A making cut short all the same (the program ended, the connection broke) is completed by
// the next start.
bool createOnServer(const QString &path, const DatabaseLogin &login,
                    const std::function<void(Database &made)> &complete)
{
    if (Database::exists(path, login))
        return false;
    try {
        runCall(path, Doing::Creating, [&] { createOnEngine(path, path, login); });
    } catch (const DatabaseError &) {
        if (Database::exists(path, login)) // made by another copy meanwhile
            return false;
        throw;
    }
    try {
        completeMade(path, login, complete);
    } catch (...) {
        try {
            runCall(path, Doing::Writing, [&] { dropKept(keyOf(path, login)); });
        } catch (const DatabaseError &) {
            // stopped, or the server gone: the next start completes the file; the making's own failure is said
        }
        throw;
    }
    return true;
}

} // namespace

bool Database::createIfMissing(const QString &path, const DatabaseLogin &login,
                               const std::function<void(Database &made)> &complete)
{
    ConnectionLock lock;
    if (!isLocalPath(path))
        return createOnServer(path, login, complete);
    enginePath(path); // refuses a path the engine cannot use before anything is made
    // What makings of this file by copies that have ended left behind goes first, also when the file is there.
    bool there = false;
    runCall(path, Doing::Looking, [&path, &there] {
        const QString file = path; // this thread's own: a stop may leave it here after the caller's is gone
        bool found = false;
        fileCall(file, [&file, &found] {
            removeDeadMakings(file);
            found = somethingAt(file);
            if (!found)
                removeOlderVersionsMakings(file);
        });
        there = found; // not reached by a thread the stop left
    });
    if (there)
        return false;
    // Made whole under a name of its own, then moved into place: another copy of the program that finds the file
    // under its name finds it finished, and of two copies making it at once one places its file and the other
    // uses that one. A making that fails removes its file; one cut short for good leaves it to the next start.
    std::optional<MakingLock> making;
    try {
        making.emplace(path);
    } catch (const DatabaseError &e) {
        // What dead makings left that this account could not remove is said with a making folder it cannot use.
        QString message = e.message();
        for (const QString &notice : std::exchange(g_leftOverNotices, {}))
            message += QLatin1Char('\n') + notice;
        throw DatabaseError(message, e.kind());
    }
    const QString temporary = making->temporary();
    const ShownAs shownAs(temporary, path);
    const QString prepared = creationSource() ? creationSource()(path) : QString();
    const QString key = keyOf(temporary, login);
    // The file calls below own what they use: a stop may leave them, and they go on when the folder answers.
    const QString hidden = QString(temporary.constData(), temporary.size());
    const auto removeHidden = [&path, hidden] {
        putAwayFiles(path, [hidden] { ::unlink(QFile::encodeName(hidden).constData()); });
    };
    // Ends the attachment of the hidden file, where the engine writes what it holds: a call that 中止 can leave.
    const auto letGo = [&temporary, &key] { runCall(temporary, Doing::Disconnecting, [&key] { forgetKept(key); }); };
    try {
        const bool copied = !prepared.isEmpty() && makingCall(path, FileDoing::Saving, [prepared, hidden] {
            if (QFile::copy(prepared, hidden))
                return true;
            QFile::remove(hidden); // a copy that failed part way
            return false;
        });
        if (!copied)
            runCall(temporary, Doing::Creating, [&] { createOnEngine(temporary, path, login); });
        pauseAt(MakingStep::Made, making->lockFile());
        g_completing = {key, making->lockFile()};
        const auto done = qScopeGuard([] { g_completing = {}; });
        completeMade(temporary, login, complete);
        letGo(); // the engine writes what it holds; the file is attached again under its own name
    } catch (const DatabaseError &e) {
        try {
            letGo();
        } catch (const DatabaseError &) {
            // stopped: the attachment was left to the engine
        }
        removeHidden();
        if (e.kind() == DatabaseError::Kind::Disk) {
            const qsizetype detail = e.message().indexOf(QStringLiteral("\n\n詳細: "));
            throw diskFailureOfMaking(path, detail < 0 ? QString() : e.message().mid(detail));
        }
        // Said of the file the user knows: the hidden name is the making's own. A long path is said by its
        // beginning and its end, so the hidden file's own name is put back as well.
        throw DatabaseError(QString(e.message())
                                .replace(QDir::toNativeSeparators(temporary), QDir::toNativeSeparators(path))
                                .replace(QFileInfo(temporary).fileName(), QFileInfo(path).fileName()),
                            e.kind());
    } catch (...) {
        try {
            letGo();
        } catch (const DatabaseError &) {
        }
        removeHidden();
        throw;
    }
    pauseAt(MakingStep::Written, making->lockFile());
    if (makingCall(path, FileDoing::Looking, [hidden] { return cutShort(hidden); })) {
        removeHidden();
        throw diskFailureOfMaking(path);
    }
    const auto [placing, error] = makingCall(path, FileDoing::Making, [hidden, file = QString(path.constData(), path.size())] {
        int failure = 0;
        const Placing placed = placeUnlessPresent(hidden, file, failure);
        return std::pair{placed, failure};
    });
    switch (placing) {
    case Placing::Placed:
        try {
            // An attachment kept from before belongs to a file that is no more.
            runCall(path, Doing::Disconnecting, [&] { forgetKept(keyOf(path, login)); });
        } catch (const DatabaseError &) {
            // stopped: it was left to the engine; the file is made all the same
        }
        return true;
    case Placing::Present:
        return false;
    case Placing::Failed:
        break;
    }
    if (error == ENOSPC || error == EDQUOT)
        throw diskFailureOfMaking(path, {}, true);
    throw DatabaseError(QStringLiteral("データベースのファイル「%1」を作成できませんでした。\n%2")
                            .arg(QDir::toNativeSeparators(path), systemErrorText(error)));
}

QStringList Database::takeLeftOverNotices()
{
    ConnectionLock lock;
    return std::exchange(g_leftOverNotices, {});
}

bool Database::makeAgain(const QString &path, const DatabaseLogin &login,
                         const std::function<void(Database &made)> &complete)
{
    ConnectionLock lock;
    enginePath(path); // a path the engine cannot use is refused before anything else
    if (!holdsNoTable(path, login))
        return false;
    if (!isLocalPath(path)) {
        // Dropped only when no other attachment has it (the engine refuses the drop then): one in use is left.
        bool dropped = false;
        runCall(path, Doing::Writing, [&] { dropped = dropKept(keyOf(path, login)); });
        return dropped && createOnServer(path, login, complete);
    }
    forgetKept(keyOf(path, login));
    {
        // Removed only while no engine has it open, this program's and other copies' included; under the claim none
        // can open it.
        DatabaseFileClaim claim;
        if (claim.claim(path) != DatabaseFileClaim::Claimed)
            return false;
        if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
            throw DatabaseError(QStringLiteral("データベースのファイル「%1」を作り直せませんでした。\n%2")
                                    .arg(QDir::toNativeSeparators(path), systemErrorText(errno)));
    }
    // Another copy that starts at this moment may make it too; of the two, one places its file (see createIfMissing).
    createIfMissing(path, login, complete);
    return true;
}

void Database::create(const QString &path, const DatabaseLogin &login)
{
    if (!createIfMissing(path, login))
        throw DatabaseError(QStringLiteral("データベースのファイル「%1」を作成できませんでした。同じ名前のファイルまたは"
                                           "フォルダが既にあります。").arg(QDir::toNativeSeparators(path)));
}

bool Database::exists(const QString &path, const DatabaseLogin &login)
{
    ConnectionLock lock;
    if (isLocalPath(path)) {
        bool there = false;
        runCall(path, Doing::Looking, [&] { there = somethingAt(path); });
        return there;
    }
    const QString key = keyOf(path, login);
    if (keptInPlace(key))
        return true;
    forgetKept(key); // found gone from under its name: the server is asked afresh
    Status status;
    try {
        runCall(path, Doing::Connecting, [&] {
            const QByteArray dpb = buildDpb(status, path, login, false);
            keepAttachment(key, connectStoppably(path, enginePath(path), dpb, false,
                                                 QStringLiteral("データベースのファイル「%1」を開けませんでした。").arg(shownPath(path))));
        });
        return true;
    } catch (const FbException &e) {
        if (isMissingFile(e.getStatus()))
            return false;
        raise(e, path);
    }
}

} // namespace platform
