#include "platform/AtomicSaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>

#include "platform/FileCall.h"
#include "platform/FolderEntries.h"
#include "platform/NumberInput.h"
#include "platform/SystemErrorText.h"
#include "platform/TemporaryFileLock.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::atomic<quint64> g_folderSyncs{0};

int realOpen(const char *path, int flags, mode_t mode) { return ::open(path, flags, mode); }

const AtomicSaveFile::SystemCalls kRealCalls{&realOpen, &::write, &::fsync, &::close, &::rename};
std::atomic<const AtomicSaveFile::SystemCalls *> g_calls{&kRealCalls};


QString failure(const QString &fileName, const QString &reason)
{
    return QStringLiteral("「%1」に書き込めません。\n詳細: %2").arg(shownFilePath(fileName), reason);
}

// Why a file of group gid, open to that group, is not replaced by an account outside the group.
QString foreignGroupReason(gid_t gid)
{
    const group *g = ::getgrgid(gid);
    const QString name = g && g->gr_name && *g->gr_name ? QString::fromLocal8Bit(g->gr_name) : QString::number(gid);
    return QStringLiteral("このファイルはグループ「%1」の人が使うファイルですが、このアカウントはグループ「%1」に属していない"
                          "ため、保存するとグループ「%1」の人が開けなくなり、このアカウントのグループの人が開けるようになります。"
                          "ファイルはそのままです。グループ「%1」に属するアカウントで保存するか、別の名前で保存してください。")
        .arg(name);
}

// What the group of a file with mode may do beyond what every account may (the bits of the group that the others
// lack): an account outside the group takes that away by saving the file, nothing else.
mode_t groupOnlyAccess(mode_t mode) { return (mode & S_IRWXG) & ~((mode & S_IRWXO) << 3); }

// A new file made in a folder that a group shares (the set-group-ID bit, which gives every file made in it the
// folder's group) is given that group's reading and writing whatever the account's umask, as the database engine
// makes its files, so that a colleague of the group may read the file and save it again. Elsewhere a new file keeps
// the mode the umask gave it.
void openToSharingGroup(int fd, const QString &target)
{
    struct stat folder {};
    struct stat made {};
    if (::stat(QFile::encodeName(QFileInfo(target).absolutePath()).constData(), &folder) != 0 ||
        !(folder.st_mode & S_ISGID) || ::fstat(fd, &made) != 0 || made.st_gid != folder.st_gid)
        return;
    ::fchmod(fd, (made.st_mode & 07777) | S_IRGRP | S_IWGRP);
}

// The longest part of a name kept in its temporary file's name: with the dot, the random part and ".tmp" the name
// stays within the 255 bytes a file system allows.
constexpr int kKeptNameBytes = 200;
constexpr int kRandomDigits = 8;
const QByteArray kTemporarySuffix = QByteArrayLiteral(".tmp");

// The start of the temporary files' names of target's saves: "." and the name (cut at a character's start).
QByteArray temporaryPrefix(const QString &target)
{
    QByteArray name = QFile::encodeName(QFileInfo(target).fileName());
    if (name.size() > kKeptNameBytes) {
        int cut = kKeptNameBytes;
        while (cut > 0 && (uchar(name.at(cut)) & 0xC0) == 0x80)
            --cut;
        name.truncate(cut);
    }
    return '.' + name + '.';
}

// Removes the temporary file name of folder when no running copy of the program is writing it: a save killed before
// its rename left it. A writer holds a lock on its temporary file from its creation to its rename, so a file whose
// lock can be had is a dead copy's. A file system without locks keeps them (nothing can be told).
void removeIfDead(const QByteArray &folder, const QByteArray &name)
{
    const QByteArray path = folder + '/' + name;
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return;
    struct stat opened {};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && lockStillNamed(fd, path))
        ::unlink(path.constData());
    ::close(fd);
}

// The names of a folder that may be temporary files, by the prefix of the target they were saves of.
using TemporaryNames = QHash<QByteArray, QList<QByteArray>>;

TemporaryNames readTemporaryNames(const QByteArray &folder)
{
    TemporaryNames names;
    const qsizetype tail = kRandomDigits + kTemporarySuffix.size();
    readFolderNames(folder, [&names, tail](const QByteArray &name) {
        if (name.size() > tail + 1 && name.startsWith('.') && name.endsWith(kTemporarySuffix))
            names[name.left(name.size() - tail)] << name;
    });
    return names;
}

// The temporary files each folder held when the first save into it in this run looked, by the prefix of the target
// they were saves of, less those a save has taken since: a save lists its folder once a run, not at every save (a
// folder of a laboratory's mixes holds thousands of files, and a hand-over saves thousands into one folder).
std::mutex g_leftOversMutex;
QHash<QByteArray, TemporaryNames> g_leftOvers; // guarded by g_leftOversMutex

// Removes the temporary files of target's saves that no running copy of the program is writing (removeIfDead), and
// those of every name of its folder that ends in siblings (when given), as the first save into the folder in this
// run found them. A save killed after that look leaves its file to the first save of its name in a later run.
void removeDeadTemporaries(const QString &target, const QByteArray &siblings)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    const QByteArray prefix = temporaryPrefix(target);
    bool known = false;
    {
        std::lock_guard lock(g_leftOversMutex);
        known = g_leftOvers.contains(folder);
    }
    // Read without the lock: a folder that does not answer keeps no other folder's saves waiting.
    TemporaryNames found = known ? TemporaryNames() : readTemporaryNames(folder);
    TemporaryNames taken;
    {
        std::lock_guard lock(g_leftOversMutex);
        auto names = g_leftOvers.find(folder);
        if (names == g_leftOvers.end())
            names = g_leftOvers.insert(folder, std::move(found));
        for (auto it = names->begin(); it != names->end();) {
            if (it.key() == prefix || (!siblings.isEmpty() && it.key().endsWith(siblings + '.'))) {
                taken.insert(it.key(), it.value());
                it = names->erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto it = taken.cbegin(); it != taken.cend(); ++it)
        for (const QByteArray &name : it.value())
            if (isTemporaryName(name, it.key(), kRandomDigits, kTemporarySuffix))
                removeIfDead(folder, name);
}

QString linkTarget(const QString &fileName)
{
    const QString target = QFile::symLinkTarget(fileName);
    if (!target.isEmpty())
        return shownFilePath(target);
    char buffer[PATH_MAX + 1];
    const ssize_t n = ::readlink(QFile::encodeName(fileName).constData(), buffer, PATH_MAX);
    return n > 0 ? QFile::decodeName(QByteArray(buffer, int(n))) : QString();
}

QString notRegular(const QString &fileName, const struct stat &st)
{
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("「%1」はファイルではなくフォルダーのため、保存できません。").arg(shownFilePath(fileName));
    return QStringLiteral("「%1」は通常のファイルではないため（名前付きパイプ、デバイスなど）、保存できません。")
        .arg(shownFilePath(fileName));
}

// Why the regular file target, as stat() found it, may not be replaced by this account ("" when it may): a file
// nobody may write (made read-only on purpose, as chmod 444 or a file manager's setting does; the super-user included,
// who may write anything), or one this account may not write (another member's file in a folder shared by all).
QString readOnlyProblem(const QString &fileName, const QString &target, const struct stat &st)
{
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return QStringLiteral("「%1」は読み取り専用のため、保存できません（ファイルはそのまま残しました）。\n"
                              "保存するには、このファイルの読み取り専用を解除してください。")
            .arg(shownFilePath(fileName));
    if (::faccessat(AT_FDCWD, QFile::encodeName(target).constData(), W_OK, AT_EACCESS) != 0 &&
        (errno == EACCES || errno == EPERM))
        return QStringLiteral("「%1」に書き込む権限がないため、保存できません（ファイルはそのまま残しました）。\n"
                              "ファイルの持ち主に書き込みの権限を確かめてください。")
            .arg(shownFilePath(fileName));
    return {};
}

int retried(int (*call)(int), int fd)
{
    int result;
    do {
        result = call(fd);
    } while (result != 0 && errno == EINTR);
    return result;
}

// Why the regular file fileName may not be replaced by a save (see saveTargetProblem), in the calling thread.
QString targetProblem(const QString &fileName, bool followLinks)
{
    const QByteArray name = QFile::encodeName(fileName);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0)
        return {}; // nothing there, or a folder on the way that is missing: creating the file says that
    if (S_ISREG(st.st_mode))
        return {};
    if (!S_ISLNK(st.st_mode))
        return notRegular(fileName, st);
    const QString leadsTo = linkTarget(fileName);
    struct stat targetSt {};
    if (followLinks && ::stat(name.constData(), &targetSt) == 0) {
        if (S_ISREG(targetSt.st_mode))
            return {};
        return notRegular(fileName, targetSt);
    }
    if (followLinks)
        return QStringLiteral("「%1」はリンクですが、リンク先「%2」がないため保存できません。").arg(shownFilePath(fileName), leadsTo);
    return QStringLiteral("「%1」はリンクのため、保存できません。\nリンク先: %2\n"
                          "リンクを通してほかの場所のファイルを書き換えることはしません。リンクを削除してから保存してください。")
        .arg(shownFilePath(fileName), leadsTo);
}

// Syncs the folder holding fileName (see syncFolderOf), in the calling thread: 0, or the failure that may lose a
// rename.
int syncFolder(const QString &fileName)
{
    const QString folder = QFileInfo(fileName).absolutePath();
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0; // a folder that cannot be opened for reading cannot be synced; the rename itself was done
    const int result = retried(AtomicSaveFile::systemCalls().fsync, fd);
    // A folder the file system cannot sync (EINVAL, EROFS) holds the rename as it is; any other failure (EIO, and
    // ENOSPC or EDQUOT on a network file system) may lose it.
    const int error = result == 0 ? 0 : errno;
    ::close(fd);
    if (result == 0)
        ++g_folderSyncs;
    return error == EINVAL || error == EROFS ? 0 : error;
}

} // namespace

// What a save has made beside its target: the temporary file, the descriptor it is written through and the second
// one that holds its lock up to the rename. Used by the save's file calls alone (a call left by a stop goes on with
// it when the folder answers); its end closes both descriptors and removes the temporary file unless it was renamed.
struct AtomicSaveFile::Temporary {
    QByteArray path; // "" once renamed
    int fd = -1;
    int lockFd = -1;
    ~Temporary()
    {
        if (fd >= 0)
            ::close(fd);
        if (!path.isEmpty())
            ::unlink(path.constData());
        if (lockFd >= 0)
            ::close(lockFd);
    }
};

namespace {

// What open() found and made, in the thread of its file call.
struct Opened {
    QString problem; // why the name may not be replaced or the temporary file not made; "" when made
    QString target;
    std::shared_ptr<AtomicSaveFile::Temporary> temporary;
    // The mode the new file was to be given (the replaced file's, or the owner's alone) and, when the file system
    // refused it, the one it has instead.
    bool modeRefused = false;
    mode_t modeWanted = 0, modeKept = 0;
};

// open()'s work: looks at what stands under fileName and makes the temporary file beside it (see open()).
Opened openTemporary(const QString &fileName, AtomicSaveFile::Links links, AtomicSaveFile::Access access,
                     const QByteArray &siblings)
{
    Opened opened;
    const bool follow = links == AtomicSaveFile::Links::FollowToRegularFile;
    if (const QString problem = targetProblem(fileName, follow); !problem.isEmpty()) {
        opened.problem = problem;
        return opened;
    }
    opened.target = fileName;
    struct stat old {};
    const bool replacing = ::stat(QFile::encodeName(fileName).constData(), &old) == 0;
    if (follow && replacing) {
        // The link a user made stays; the file it leads to is replaced in its own folder.
        const QString resolved = QFileInfo(fileName).canonicalFilePath();
        if (!resolved.isEmpty())
            opened.target = resolved;
    }
    const QString &target = opened.target;
    if (replacing) {
        if (const QString problem = readOnlyProblem(fileName, target, old); !problem.isEmpty()) {
            opened.problem = problem;
            return opened;
        }
    }
    removeDeadTemporaries(target, siblings);
    const bool ownerOnly = access == AtomicSaveFile::Access::OwnerOnly;

    auto temporary = std::make_shared<AtomicSaveFile::Temporary>();
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath()) + '/' + temporaryPrefix(target);
    int error = EEXIST;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray random =
            QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(kRandomDigits, '0');
        const QByteArray path = folder + random + kTemporarySuffix;
        // Open to the owner alone until it is given the mode it keeps: no other account opens it meanwhile and
        // reads what it holds later (a file that replaces a closed one, or holds a password).
        const int fd = AtomicSaveFile::systemCalls().open(
            path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, replacing || ownerOnly ? 0600 : 0666);
        if (fd < 0) {
            error = errno;
            if (error == EEXIST)
                continue;
            break;
        }
        temporary->fd = fd;
        temporary->path = path;
        // The lock says to the next save of this name that the file is being written; a second descriptor holds it
        // until the rename, past the checked close of the first.
        temporary->lockFd = ::dup(fd);
        // A save of the same name that looked between the creation and the lock may have taken the file for a dead
        // copy's: then another is made.
        if (temporary->lockFd >= 0 ? lockNewTemporary(temporary->lockFd, path) : stillNamed(fd, path))
            break;
        temporary->path.clear(); // the look that took it removes it
        temporary = std::make_shared<AtomicSaveFile::Temporary>();
        error = EEXIST;
    }
    if (temporary->fd < 0) {
        opened.problem = failure(fileName, systemErrorText(error));
        return opened;
    }
    const int fd = temporary->fd;
    if (replacing) {
        // The group and the owner are given each on its own: an account that is no super-user may give its file to
        // a group of its own (the group the laboratory shares) but never to another owner, and a change of both at
        // once would fail whole and leave the file to this account's group, closed to the owner's colleagues.
        struct stat made {};
        if (::fstat(fd, &made) == 0) {
            if (made.st_gid != old.st_gid && ::fchown(fd, uid_t(-1), old.st_gid) != 0 && !ownerOnly &&
                groupOnlyAccess(old.st_mode) != 0) {
                // Not a group of this account: the new file would be this account's group's, shut to the group that
                // shares the file and open to another. The file stays as it is.
                opened.problem = failure(fileName, foreignGroupReason(old.st_gid));
                return opened;
            }
            if (made.st_uid != old.st_uid && ::fchown(fd, old.st_uid, gid_t(-1)) != 0) {
                // Only the super-user gives a file away: it is this account's file.
            }
        }
    }
    // The mode after the owner: a change of owner takes the set-id bits away. A file system that keeps modes of its
    // own may refuse it: what the file allows then is said after the save when it is not what was wanted.
    const auto give = [&](mode_t wanted) {
        if (::fchmod(fd, wanted) == 0)
            return;
        struct stat made {};
        if (::fstat(fd, &made) == 0 && (made.st_mode & 0777) != (wanted & 0777)) {
            opened.modeRefused = true;
            opened.modeWanted = wanted;
            opened.modeKept = made.st_mode & 0777;
        }
    };
    if (ownerOnly)
        give(S_IRUSR | S_IWUSR);
    else if (replacing)
        give(old.st_mode & 07777); // open to the same accounts as the file it replaces, no more
    else
        openToSharingGroup(fd, target);
    opened.temporary = std::move(temporary);
    return opened;
}

// Writes all of bytes to fd: 0, or the error that stopped it.
int writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t n = AtomicSaveFile::systemCalls().write(fd, data, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n == 0 ? ENOSPC : errno; // a write that takes no byte makes no progress: the disk is full
        data += n;
        left -= size_t(n);
    }
    return 0;
}

// What the rename of a whole temporary file over its target gave.
struct Renamed {
    QString problem;     // what now stands under the name and may not be replaced
    int error = 0;       // the rename's failure
    int folderError = 0; // the folder's sync's failure, once renamed
};

QString copied(const QString &text) { return QString(text.constData(), text.size()); }

} // namespace

// The temporary file as a device for writers that stream (the PDF writer): what they write is gathered and written
// through the owner's write() a large piece at a time, so that thousands of small writes are a few file calls.
class AtomicSaveFile::Stream : public QIODevice {
public:
    explicit Stream(AtomicSaveFile &owner) : owner_(owner) { QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    // Writes what is gathered; false when the owner's write failed.
    bool flushGathered()
    {
        if (gathered_.isEmpty())
            return true;
        const bool written = owner_.write(gathered_);
        gathered_.clear();
        return written;
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        static constexpr qsizetype kPiece = 256 * 1024;
        gathered_.append(data, qsizetype(size));
        if (gathered_.size() >= kPiece && !flushGathered())
            return -1;
        return size;
    }

private:
    AtomicSaveFile &owner_;
    QByteArray gathered_;
};

QString saveTargetProblem(const QString &fileName, bool followLinks)
{
    return fileCall(fileName, FileDoing::Looking,
                    [fileName = copied(fileName), followLinks] { return targetProblem(fileName, followLinks); });
}

bool syncFolderOf(const QString &fileName)
{
    return fileCall(fileName, FileDoing::Replacing, [fileName = copied(fileName)] { return syncFolder(fileName) == 0; });
}

AtomicSaveFile::AtomicSaveFile(const QString &fileName, Links links, Access access)
    : fileName_(fileName), target_(fileName), links_(links), access_(access)
{
}

AtomicSaveFile::~AtomicSaveFile() { removeTemporary(); }

const AtomicSaveFile::SystemCalls &AtomicSaveFile::systemCalls() { return *g_calls.load(); }
const AtomicSaveFile::SystemCalls &AtomicSaveFile::realSystemCalls() { return kRealCalls; }
void AtomicSaveFile::setSystemCalls(const SystemCalls *calls) { g_calls.store(calls ? calls : &kRealCalls); }

void AtomicSaveFile::fail(const QString &message)
{
    if (!failed_)
        error_ = message;
    failed_ = true;
}

void AtomicSaveFile::failWith(int error) { fail(failure(fileName_, systemErrorText(error))); }

void AtomicSaveFile::removeTemporary()
{
    // A file renamed into place leaves nothing to put away (and no call waits with it).
    if (temporary_ && temporary_.use_count() == 1 && temporary_->fd < 0 && temporary_->lockFd < 0 &&
        temporary_->path.isEmpty()) {
        temporary_.reset();
        return;
    }
    // Closing and removing wait where a stop can leave them, as every call in the folder does.
    putAway(fileName_, std::move(temporary_));
}

bool AtomicSaveFile::open()
{
    removeTemporary();
    error_.clear();
    failed_ = false;
    stream_.reset();
    Opened opened = fileCall(fileName_, FileDoing::Saving,
                             [fileName = copied(fileName_), links = links_, access = access_, siblings = siblings_] {
                                 return openTemporary(fileName, links, access, siblings);
                             });
    target_ = opened.target.isEmpty() ? fileName_ : opened.target;
    temporary_ = std::move(opened.temporary);
    modeRefused_ = opened.modeRefused;
    modeWanted_ = opened.modeWanted;
    modeKept_ = opened.modeKept;
    modeSet_ = false;
    if (!opened.problem.isEmpty()) {
        removeTemporary();
        fail(opened.problem);
        return false;
    }
    return true;
}

bool AtomicSaveFile::write(const QByteArray &bytes)
{
    if (failed_)
        return false;
    if (!temporary_) {
        fail(failure(fileName_, QStringLiteral("ファイルが開かれていません。")));
        return false;
    }
    if (bytes.isEmpty())
        return true;
    const int error = fileCall(fileName_, FileDoing::Saving,
                               [temporary = temporary_, bytes] { return writeAll(temporary->fd, bytes); });
    if (error != 0) {
        failWith(error);
        return false;
    }
    return true;
}

QIODevice &AtomicSaveFile::device()
{
    if (!stream_)
        stream_ = std::make_unique<Stream>(*this);
    return *stream_;
}

bool AtomicSaveFile::setPermissions(QFileDevice::Permissions permissions)
{
    if (!temporary_)
        return false;
    mode_t mode = 0;
    const std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR}, {QFileDevice::WriteOwner, S_IWUSR}, {QFileDevice::ExeOwner, S_IXUSR},
        {QFileDevice::ReadGroup, S_IRGRP}, {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH}, {QFileDevice::ExeOther, S_IXOTH}};
    for (const auto &[permission, bit] : bits)
        if (permissions.testFlag(permission))
            mode |= bit;
    return setMode(mode);
}

bool AtomicSaveFile::setMode(mode_t mode)
{
    if (!temporary_)
        return false;
    modeSet_ = true; // its caller says a refusal, as the copy it makes
    // Refused (a file system that keeps modes of its own): what the file has instead, for the note that says so.
    const int kept = fileCall(fileName_, FileDoing::Saving, [temporary = temporary_, mode = mode & 0777]() -> int {
        if (::fchmod(temporary->fd, mode) == 0)
            return -1;
        struct stat made {};
        return ::fstat(temporary->fd, &made) == 0 ? int(made.st_mode & 0777) : 0;
    });
    if (kept < 0)
        return true;
    modeKept_ = mode_t(kept);
    return false;
}

bool AtomicSaveFile::commit()
{
    if (stream_)
        stream_->flushGathered(); // a failed write keeps its own message for below
    if (!failed_ && !temporary_)
        fail(failure(fileName_, QStringLiteral("ファイルが開かれていません。")));
    if (!failed_) {
        const int error = fileCall(fileName_, FileDoing::Saving, [temporary = temporary_] {
            if (retried(AtomicSaveFile::systemCalls().fsync, temporary->fd) != 0)
                return errno;
            // The descriptor is gone whatever close says; EINTR loses nothing that the sync did not already write.
            if (AtomicSaveFile::systemCalls().close(std::exchange(temporary->fd, -1)) != 0 && errno != EINTR)
                return errno;
            return 0;
        });
        if (error != 0)
            failWith(error);
    }
    if (failed_) {
        removeTemporary();
        return false;
    }
    // From here on a stop may leave the rename to happen when the folder answers: the message says so.
    const Renamed renamed =
        fileCall(fileName_, FileDoing::Replacing, [temporary = temporary_, target = copied(target_)] {
            Renamed result;
            // What stands under the name may have changed since open(): a link or folder put there is not replaced.
            result.problem = targetProblem(target, false);
            if (!result.problem.isEmpty())
                return result;
            if (AtomicSaveFile::systemCalls().rename(temporary->path.constData(), QFile::encodeName(target).constData()) !=
                0) {
                result.error = errno;
                return result;
            }
            temporary->path.clear();
            ::close(std::exchange(temporary->lockFd, -1)); // lets go of the lock
            result.folderError = syncFolder(target);
            return result;
        });
    if (!renamed.problem.isEmpty())
        fail(renamed.problem);
    else if (renamed.error != 0)
        failWith(renamed.error);
    removeTemporary();
    if (failed_)
        return false;
    replaced_ = true;
    // Saved, with a mode the file system would not change: who may use the file now is said after the command.
    if (modeRefused_ && !modeSet_)
        NoteAfterCommand(accessNotKeptNote(fileName_, modeWanted_, modeKept_));
    if (renamed.folderError != 0) {
        error_ = QStringLiteral("「%1」は保存しましたが、フォルダーの変更をディスクに書き込めませんでした。\n詳細: %2")
                     .arg(shownFilePath(fileName_), systemErrorText(renamed.folderError));
        return false;
    }
    error_.clear();
    return true;
}

void AtomicSaveFile::cancel() { removeTemporary(); }

void AtomicSaveFile::setSiblingsEnding(const QString &ending) { siblings_ = QFile::encodeName(ending); }

bool AtomicSaveFile::save(const QString &fileName, const QByteArray &bytes, QString *error, Links links,
                          Access access)
{
    AtomicSaveFile out(fileName, links, access);
    const bool saved = out.open() && out.write(bytes) && out.commit();
    if (!saved) {
        out.cancel();
        if (error)
            *error = out.errorString();
    }
    return saved;
}

quint64 AtomicSaveFile::folderSyncs() { return g_folderSyncs.load(); }

namespace {

// Who may read and write a file of mode, as a lab user reads it: its owner, its group, the other accounts.
QString accessText(mode_t mode)
{
    const auto what = [](bool read, bool write) {
        return read && write ? QStringLiteral("読み書き可") : read ? QStringLiteral("読み込みのみ")
                                                   : write         ? QStringLiteral("書き込みのみ")
                                                                   : QStringLiteral("使用不可");
    };
    return QStringLiteral("所有者は%1、グループは%2、その他のアカウントは%3")
        .arg(what(mode & S_IRUSR, mode & S_IWUSR), what(mode & S_IRGRP, mode & S_IWGRP),
             what(mode & S_IROTH, mode & S_IWOTH));
}

} // namespace

QString accessNotKeptNote(const QString &fileName, mode_t wanted, mode_t kept)
{
    return QStringLiteral("「%1」は保存しましたが、元のファイルと同じアクセス権にできませんでした。\n"
                          "保存したファイル: %2\n元のファイル: %3")
        .arg(QDir::toNativeSeparators(fileName), accessText(kept), accessText(wanted));
}

} // namespace platform
