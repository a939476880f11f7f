#include "platform/SettingsBackend.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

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

QJsonObject load(const QString &path)
{
    const QFileInfo info(path);
    Cached &c = cache();
    if (c.path == path && info.exists() && info.size() == c.size && info.lastModified() == c.modified)
        return c.values;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
    c.path = path;
    c.size = info.size();
    c.modified = info.lastModified();
    c.values = doc.isObject() ? doc.object() : QJsonObject{};
    return c.values;
}

bool save(const QString &path, const QJsonObject &values)
{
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
}

} // namespace platform
