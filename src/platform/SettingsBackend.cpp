#include "platform/SettingsBackend.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include <chrono>
#include <utility>

#include <sys/stat.h>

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
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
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

// What happened to stores that could not be read: the messages not yet shown, and the files that must not be
// written because their unreadable content could not be set aside.
struct Unreadable {
    QStringList notices;
    QStringList blocked;
};
Unreadable &unreadable()
{
    static Unreadable u;
    return u;
}

// Moves the unreadable store at path aside under a name that says so, keeping every byte, and notes a message.
// When it cannot be moved the store is left alone and no write will replace it.
void setAside(const QString &path)
{
    const QFileInfo info(path);
    const QString aside = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() +
                          QStringLiteral(".unreadable-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")) +
                          (info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix());
    Unreadable &u = unreadable();
    if (QFile::rename(path, aside)) {
        u.notices << QStringLiteral("設定ファイル %1 を読み込めませんでした。\n元のファイルは %2 として残し、"
                                    "設定は初めての起動と同じ状態から始めます。")
                         .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(aside));
    } else if (!u.blocked.contains(path)) {
        u.blocked << path;
        u.notices << QStringLiteral("設定ファイル %1 を読み込めませんでした。\nファイルはそのまま残し、"
                                    "この実行中の設定は保存しません。")
                         .arg(QDir::toNativeSeparators(path));
    }
}

QJsonObject load(const QString &path, const Stamp &stamp)
{
    Cached &c = cache();
    if (stamp.exists && c.path == path && c.stamp == stamp)
        return c.values;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    f.close();
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (!bytes.trimmed().isEmpty() && (error.error != QJsonParseError::NoError || !doc.isObject())) {
        // Never taken as an empty store that the next write would replace: the settings in it would be lost.
        setAside(path);
        return {};
    }
    c.path = path;
    c.stamp = stamp;
    c.values = doc.isObject() ? doc.object() : QJsonObject{};
    return c.values;
}

bool save(const QString &path, const QJsonObject &values)
{
    if (unreadable().blocked.contains(path))
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(QJsonDocument(values).toJson(QJsonDocument::Indented));
    cache() = Cached{}; // the stamp of the new file may equal the old one within the clock's resolution
    return f.commit();
}

// The stored spelling of name, or name itself when no value of that name exists.
QString storedKey(const QJsonObject &values, const QString &name)
{
    if (values.contains(name))
        return name;
    for (auto it = values.begin(); it != values.end(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.key();
    return name;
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
    if (const Stamp stamp = stampOf(path); stamp.exists)
        load(path, stamp);
    return std::exchange(unreadable().notices, {});
}

QString SettingsBackend::read(const QString &name)
{
    const QString path = filePath();
    const Stamp stamp = stampOf(path);
    if (!stamp.exists) {
        save(path, {}); // the first read leaves an empty store behind, as opening the key created it
        return {};
    }
    const QJsonObject values = load(path, stamp);
    const QJsonValue v = values.value(storedKey(values, name));
    return v.isString() ? v.toString() : QString();
}

void SettingsBackend::write(const QString &name, const QString &value)
{
    const QString path = filePath();
    QJsonObject values = load(path, stampOf(path));
    values.insert(storedKey(values, name), value);
    save(path, values);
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
