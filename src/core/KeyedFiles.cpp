#include "core/KeyedFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <mutex>

#include "core/FileNames.h"
#include "core/StoredName.h"
#include "platform/FolderEntries.h"
#include "platform/NumberInput.h"
#include "platform/RegularFile.h"

KeyedFiles::KeyedFiles(QString folder, QString ext) : folder_(std::move(folder)), ext_(std::move(ext)) {}

QString KeyedFiles::pathOf(const QString &key) const
{
    return key.isEmpty() || !IsValidDataFileName(key) ? QString() : folder_ + key + ext_;
}

namespace {

// The padded names (stored names that are not their own key) of each store's files, by folder and extension, as the
// last list of that folder's files of the store found them this run.
std::mutex g_paddedMutex;
QHash<QString, QStringList> g_padded; // guarded by g_paddedMutex

QStringList paddedOf(const QStringList &stored)
{
    QStringList padded;
    for (const QString &name : stored)
        if (StoredNameOf(name) != name)
            padded << name;
    return padded;
}

} // namespace

QStringList KeyedFiles::storedNames() const
{
    QStringList names;
    for (const QString &file : platform::folderEntries(folder_, {QStringLiteral("*") + ext_}, QDir::Files, QDir::Name))
        if (file.endsWith(ext_))
            names << file.chopped(ext_.size());
    const std::lock_guard lock(g_paddedMutex);
    g_padded.insert(folder_ + ext_, paddedOf(names));
    return names;
}

QStringList KeyedFiles::paddedNames() const
{
    {
        const std::lock_guard lock(g_paddedMutex);
        if (const auto known = g_padded.constFind(folder_ + ext_); known != g_padded.cend())
            return *known;
    }
    // Listed without the lock: a folder that does not answer keeps no other store's look-ups waiting.
    return paddedOf(storedNames());
}

QStringList KeyedFiles::files(const QString &key, bool firstOnly) const
{
    const QString own = pathOf(key);
    if (own.isEmpty())
        return {};
    QStringList found;
    if (platform::isRegularFile(own)) {
        found << own;
        if (firstOnly)
            return found;
    }
    for (const QString &stored : paddedNames())
        if (StoredNameOf(stored) == key && platform::isRegularFile(folder_ + stored + ext_)) {
            found << folder_ + stored + ext_;
            if (firstOnly)
                break;
        }
    return found;
}

QStringList KeyedFiles::filesOf(const QString &name) const { return files(StoredNameOf(name), false); }

QString KeyedFiles::fileOf(const QString &name) const
{
    const QStringList found = files(StoredNameOf(name), true);
    return found.isEmpty() ? QString() : found.first();
}

QStringList KeyedFiles::keys() const
{
    QStringList keys;
    for (const QString &stored : storedNames())
        if (const QString key = StoredNameOf(stored); !key.isEmpty() && IsValidDataFileName(key) && !keys.contains(key))
            keys << key;
    return keys;
}

bool KeyedFiles::removeOlderFiles(const QString &key, const QString &replaced, QString *error) const
{
    const QString own = pathOf(key);
    if (own.isEmpty())
        return true;
    if (!replaced.isEmpty() && replaced != own && platform::isRegularFile(replaced)) {
        if (QString why; !platform::removeFile(replaced, &why)) {
            if (error)
                *error = QStringLiteral("古いファイル「%1」を削除できませんでした。\n%2").arg(QFileInfo(replaced).fileName(), why);
            return false;
        }
    }
    QStringList twins;
    for (const QString &other : filesOf(key))
        if (other != own)
            twins << QStringLiteral("「%1」").arg(QFileInfo(other).fileName());
    if (!twins.isEmpty())
        platform::NoteAfterCommand(QStringLiteral("「%1」と、名前の前後の空白だけが違うファイルがあります（%2）。保存したのは"
                                                  "「%1」です。それらのファイルは別の記録として、変えずに残しています。")
                                       .arg(QFileInfo(own).fileName(), twins.join(QStringLiteral("、"))));
    return true;
}
