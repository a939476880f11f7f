#include "platform/SettingsBackend.h"

#include "platform/AtomicSaveFile.h"
#include "platform/FileCall.h"
#include "platform/RegularFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QStringList>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// What a file on disk is: which file, how large, when last changed. One stat() call, read in nanoseconds: every
// read of a setting compares it, so it must cost no more than that (no time zone conversion, no second look).
struct Stamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    bool operator==(const Stamp &) const = default;
};

Stamp stampOf(const QString &path)
{
    const std::optional<struct stat> status = fileStatus(path);
    if (!status)
        return {};
    const struct stat &st = *status;
    const auto ns = [](const timespec &t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; };
    return {true, st.st_dev, st.st_ino, qint64(st.st_size), ns(st.st_mtim), ns(st.st_ctim)};
}

// The last file read, kept only while the file on disk is unchanged (same file, size and change times), so that
// callers reading values in loops do not parse the file each time. A write by another copy of the program replaces
// the file (a new inode) or changes its stamp, and the next read sees it.
struct Cached {
    QString path;
    Stamp stamp;
    QJsonObject values;
};
Cached &cache()
{
    static Cached c;
    return c;
}

// The count of generation() and what the last look at the file saw.
struct Freshness {
    quint64 generation = 1;
    std::chrono::steady_clock::time_point nextLook{};
    QString path;
    Stamp stamp;
};
Freshness &freshness()
{
    static Freshness f;
    return f;
}
constexpr std::chrono::milliseconds kLookInterval{250};

// What happened to stores that could not be used: the messages not yet shown, the stores already reported (each
// is reported once), and the store whose failed write has been reported since the last write that succeeded.
struct Troubles {
    QStringList notices;
    QStringList reported;
    QString writeFailureTold;
};
Troubles &troubles()
{
    static Troubles t;
    return t;
}

void noteUnusable(const QString &path, const QString &reason)
{
    Troubles &t = troubles();
    if (t.reported.contains(path))
        return;
    t.reported << path;
    t.notices << QStringLiteral("設定ファイル %1 を読み込めませんでした。\n%2\nファイルはそのまま残し、"
                                "この実行中は初めての起動と同じ設定で動きます。変えた設定はこの実行中だけ使い、"
                                "保存しません。")
                     .arg(QDir::toNativeSeparators(path), reason);
}

// The values this run writes that the store does not hold: those of a store that cannot be read (the program then
// runs on the defaults, which the callers write on first use) or whose write could not be saved. They hold for the
// rest of the run, over what the file says, so that a location typed in the settings window is used although it
// cannot be kept; a write of the same name that is saved later lets go of it.
struct Held {
    QString path;
    QJsonObject values;
};
Held &held()
{
    static Held h;
    return h;
}

// The key of name in values in any spelling, or "" when values hold no such name.
QString keyOf(const QJsonObject &values, const QString &name)
{
    if (values.contains(name))
        return name;
    for (auto it = values.begin(); it != values.end(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.key();
    return {};
}

void hold(const QString &path, const QString &name, const QString &value)
{
    Held &h = held();
    if (h.path != path)
        h = Held{path, {}};
    const QString key = keyOf(h.values, name);
    h.values.insert(key.isEmpty() ? name : key, value);
}

void letGo(const QString &path, const QString &name)
{
    Held &h = held();
    if (h.path != path)
        return;
    for (QString key = keyOf(h.values, name); !key.isEmpty(); key = keyOf(h.values, name))
        h.values.remove(key);
}

// Moves the store at path, which holds no settings the program can read, aside under a name that says so,
// keeping every byte, and notes a message. False when it cannot be moved: the store is then left alone.
bool setAside(const QString &path)
{
    const QFileInfo info(path);
    const QString aside = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() +
                          QStringLiteral(".unreadable-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")) +
                          (info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix());
    if (!fileCall(path, FileDoing::Replacing, [from = QString(path.constData(), path.size()), aside] {
            return QFile::rename(from, aside);
        }))
        return false;
    troubles().notices << QStringLiteral("設定ファイル %1 を読み込めませんでした。\n元のファイルは %2 として残し、"
                                         "設定は初めての起動と同じ状態から始めます。")
                              .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(aside));
    return true;
}

// What a folder that cannot be written says, for the errno of the attempt to create a file in it; "" for an error
// that is not about the folder's being writable.
QString folderNotWritable(const QString &folder, int error)
{
    const QString why = error == EROFS                      ? QStringLiteral("読み取り専用のドライブにあります")
                        : error == EACCES || error == EPERM ? QStringLiteral("書き込みの権限がありません")
                                                            : QString();
    if (why.isEmpty())
        return why;
    return QStringLiteral("フォルダー %1 に書き込めません（%2）。").arg(QDir::toNativeSeparators(folder), why);
}

// Holds an exclusive lock on "<store>.lock" beside the store while the store is read, changed and replaced, so
// that two copies of the program writing at once each change the store as the other left it. The settings file lies
// in the account's own folder, which may be on a network mount that stops answering: the lock is taken, and let go,
// by file calls (platform/FileCall), which 中止 and a termination signal can leave.
class WriteLock {
public:
    explicit WriteLock(const QString &path) : lockPath_(path + QStringLiteral(".lock"))
    {
        struct Taken {
            std::shared_ptr<Descriptor> fd;
            QString error;
        };
        Taken taken = fileCall(lockPath_, FileDoing::Saving, [lockPath = QFile::encodeName(lockPath_),
                                                               folder = QFileInfo(path).absolutePath()] {
            Taken t;
            // Readable by all: a lock file left by a run under another account (sudo) still serves, opened for
            // reading.
            int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
            const int createError = fd < 0 ? errno : 0;
            if (fd < 0 && (errno == EACCES || errno == EROFS))
                fd = ::open(lockPath.constData(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) {
                // A lock file that is missing and cannot be made: the folder cannot be written, which is what to say.
                const QString notWritable = folderNotWritable(folder, createError);
                t.error = errno == ENOENT && !notWritable.isEmpty() ? notWritable
                                                                    : QString::fromLocal8Bit(std::strerror(errno));
                return t;
            }
            auto held = std::make_shared<Descriptor>(fd);
            // Another copy holds the lock for one write, a few milliseconds; one that holds it far longer is stuck.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() > giveUp) {
                    t.error = errno == EWOULDBLOCK ? QStringLiteral("ほかのプログラムが設定ファイルを使用中です。")
                                                   : QString::fromLocal8Bit(std::strerror(errno));
                    return t;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            t.fd = std::move(held);
            return t;
        });
        fd_ = std::move(taken.fd);
        error_ = taken.error;
    }
    ~WriteLock() { putAway(lockPath_, std::move(fd_)); } // closing releases the lock
    WriteLock(const WriteLock &) = delete;
    WriteLock &operator=(const WriteLock &) = delete;
    bool held() const { return fd_ != nullptr; }
    QString errorString() const { return error_; }

private:
    // The lock file's descriptor, closed when the last of its owners lets go (a call left where it waits owns it).
    struct Descriptor {
        explicit Descriptor(int d) : fd(d) {}
        ~Descriptor() { ::close(fd); }
        Descriptor(const Descriptor &) = delete;
        Descriptor &operator=(const Descriptor &) = delete;
        int fd;
    };

    QString lockPath_;
    std::shared_ptr<Descriptor> fd_;
    QString error_;
};

// The largest settings file read: a laboratory's store holds a few hundred short values.
constexpr qint64 kMaxSettingsBytes = 16 * 1024 * 1024;

// What a look at the store found.
enum class Store {
    Absent,  // no file yet (or an unparsable one just moved aside): an empty store that may be written
    Read,    // the values of the file
    Unusable // something that cannot be read stands under the name: kept as it is, never written over
};

// Whether the caller of readStore holds the write lock.
enum class Locking {
    Held,     // a writer under the lock
    Take,     // a reader: the lock is taken only to move an unparsable store aside
    NotHeld   // the lock could not be had: nothing is moved
};

// Reads the store at path. A file that cannot be opened or read (no permission, a folder or a pipe under its
// name, a link that leads nowhere, far too large) is kept as it is; one that can be read but holds no settings
// (truncated, foreign) is moved aside, only under the write lock: a writer holding it may have just moved the same
// file aside and put a new store in its place, which a move without the lock would carry off. Without the lock the
// unparsable store is kept as it is. Either is reported once.
Store readStore(const QString &path, QJsonObject &values, Locking locking)
{
    values = QJsonObject{};
    if (nothingAt(path))
        return Store::Absent;
    QByteArray bytes;
    QString error;
    if (!readRegularFile(path, bytes, error, kMaxSettingsBytes)) {
        noteUnusable(path, error);
        return Store::Unusable;
    }
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error == QJsonParseError::NoError && doc.isObject()) {
        values = doc.object();
        return Store::Read;
    }
    // Never taken as an empty store that the next write would replace: the settings in it would be lost.
    if (locking == Locking::Take) {
        // Read again under the lock: a writer may have replaced the file meanwhile.
        const WriteLock lock(path);
        return readStore(path, values, lock.held() ? Locking::Held : Locking::NotHeld);
    }
    if (locking == Locking::Held && setAside(path))
        return Store::Absent;
    noteUnusable(path, QStringLiteral("内容が設定ファイルの形式ではありません。"));
    return Store::Unusable;
}

// The values of the store for reading, from the cache while the file is unchanged.
QJsonObject load(const QString &path, const Stamp &stamp)
{
    Cached &c = cache();
    if (stamp.exists && c.path == path && c.stamp == stamp)
        return c.values;
    QJsonObject values;
    if (readStore(path, values, Locking::Take) == Store::Read) {
        c.path = path;
        c.stamp = stamp;
        c.values = values;
    }
    return values;
}

// Reports a write that could not be done, once until a write succeeds again.
void noteWriteFailure(const QString &path, const QString &reason)
{
    Troubles &t = troubles();
    if (t.writeFailureTold == path)
        return;
    t.writeFailureTold = path;
    t.notices << QStringLiteral("設定を設定ファイル %1 に保存できませんでした。\n%2\n"
                                "この実行中に変えた設定は、次の起動には残りません。")
                     .arg(QDir::toNativeSeparators(path), reason);
}

// Applies change to the store as it is on disk now, under the write lock, and replaces the file. The store read
// again under the lock keeps what other copies of the program wrote meanwhile; an unusable store is not written.
// False when the change is not in the file.
bool update(const QString &path, const std::function<void(QJsonObject &)> &change)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!fileCall(folder, FileDoing::Making, [folder] { return QDir().mkpath(folder); })) {
        noteWriteFailure(path, QStringLiteral("フォルダー %1 を作れません。")
                                   .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
        return false;
    }
    const WriteLock lock(path);
    if (!lock.held()) {
        QJsonObject unused;
        if (readStore(path, unused, Locking::NotHeld) != Store::Unusable) // an unusable store has said already that nothing is saved
            noteWriteFailure(path, lock.errorString());
        return false;
    }
    QJsonObject values;
    const Store store = readStore(path, values, Locking::Held);
    if (store == Store::Unusable)
        return false; // reported as unreadable, which says that nothing is saved
    const QJsonObject before = values;
    change(values);
    if (store == Store::Read && values == before)
        return true; // the file holds it already (another copy wrote the same, or the store was only to exist)
    QString error;
    cache() = Cached{};
    // A settings file may be a link a user made to a file kept elsewhere: that file is replaced, the link stays.
    // It holds the password of a database server (DBPassword): no other account may read it.
    if (!AtomicSaveFile::save(path, QJsonDocument(values).toJson(QJsonDocument::Indented), &error,
                              AtomicSaveFile::Links::FollowToRegularFile, AtomicSaveFile::Access::OwnerOnly)) {
        const int accessError = fileCall(folder, FileDoing::Looking, [name = QFile::encodeName(folder)] {
            return ::access(name.constData(), W_OK) == 0 ? 0 : errno;
        });
        const QString notWritable = accessError == 0 ? QString() : folderNotWritable(folder, accessError);
        noteWriteFailure(path, notWritable.isEmpty() ? error : notWritable);
        return false;
    }
    troubles().writeFailureTold.clear();
    // Under the lock no other copy replaces the file between the rename and this look at it.
    Cached &c = cache();
    c.path = path;
    c.stamp = stampOf(path);
    c.values = values;
    return true;
}

// The stored spelling of name, or name itself when no value of that name exists.
QString storedKey(const QJsonObject &values, const QString &name)
{
    const QString key = keyOf(values, name);
    return key.isEmpty() ? name : key;
}

} // namespace

QString SettingsBackend::filePath()
{
    const QString explicitFile = qEnvironmentVariable("KOBRANT_SETTINGS_FILE");
    if (!explicitFile.isEmpty())
        return explicitFile;
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/kobrant/settings.json");
}

QStringList SettingsBackend::takeNotices()
{
    const QString path = filePath();
    if (!nothingAt(path))
        load(path, stampOf(path));
    return takePendingNotices();
}

QStringList SettingsBackend::takePendingNotices() { return std::exchange(troubles().notices, {}); }

QString SettingsBackend::read(const QString &name)
{
    const QString path = filePath();
    if (const Held &h = held(); h.path == path && !h.values.isEmpty())
        if (const QString key = keyOf(h.values, name); !key.isEmpty())
            return h.values.value(key).toString();
    const Stamp stamp = stampOf(path);
    if (!stamp.exists && nothingAt(path)) {
        update(path, [](QJsonObject &) {}); // the first read leaves an empty store behind, as opening the key did
        return {};
    }
    const QJsonObject values = load(path, stamp);
    const QJsonValue v = values.value(storedKey(values, name));
    return v.isString() ? v.toString() : QString();
}

void SettingsBackend::write(const QString &name, const QString &value)
{
    const QString path = filePath();
    if (update(path, [&](QJsonObject &values) { values.insert(storedKey(values, name), value); }))
        letGo(path, name);
    else
        hold(path, name, value);
    Freshness &f = freshness();
    ++f.generation;
    f.nextLook = {};
}

quint64 SettingsBackend::generation()
{
    Freshness &f = freshness();
    const auto now = std::chrono::steady_clock::now();
    if (now < f.nextLook)
        return f.generation;
    f.nextLook = now + kLookInterval;
    const QString path = filePath();
    const Stamp stamp = stampOf(path);
    if (path != f.path || stamp != f.stamp) {
        f.path = path;
        f.stamp = stamp;
        ++f.generation;
    }
    return f.generation;
}

void SettingsBackend::recheck() { freshness().nextLook = {}; }

} // namespace platform
