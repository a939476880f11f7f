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

namespace platform {
namespace {

// The last file read, kept only while the file on disk is unchanged (same path, size and modification time), so
// that callers reading values in loops do not parse the file each time. A write by another copy of the program
// changes the stamp and the next read sees it.
struct Cached {
    QString path;
    qint64 size = -1;
    QDateTime modified;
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
    bool exists = false;
    qint64 size = -1;
    QDateTime modified;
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

QJsonObject load(const QString &path)
{
    const QFileInfo info(path);
    Cached &c = cache();
    if (c.path == path && info.exists() && info.size() == c.size && info.lastModified() == c.modified)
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
    c.size = info.size();
    c.modified = info.lastModified();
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
    if (QFileInfo::exists(filePath()))
        load(filePath());
    return std::exchange(unreadable().notices, {});
}

QString SettingsBackend::read(const QString &name)
{
    const QString path = filePath();
    if (!QFileInfo::exists(path)) {
        save(path, {}); // the first read leaves an empty store behind, as opening the key created it
        return {};
    }
    const QJsonObject values = load(path);
    const QJsonValue v = values.value(storedKey(values, name));
    return v.isString() ? v.toString() : QString();
}

void SettingsBackend::write(const QString &name, const QString &value)
{
    const QString path = filePath();
    QJsonObject values = load(path);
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
    const QFileInfo info(path);
    const bool exists = info.exists();
    const qint64 size = exists ? info.size() : -1;
    const QDateTime modified = exists ? info.lastModified() : QDateTime();
    if (path != f.path || exists != f.exists || size != f.size || modified != f.modified) {
        f.path = path;
        f.exists = exists;
        f.size = size;
        f.modified = modified;
        ++f.generation;
    }
    return f.generation;
}

void SettingsBackend::recheck() { freshness().nextLook = {}; }

} // namespace platform
