#include "calc/marshall/MrsSimStore.h"

#include <QDir>
#include <QFileInfo>

#include "core/DataFolders.h"
#include "core/FileNames.h"
#include "platform/AtomicSaveFile.h"
#include "platform/CommandGuard.h"
#include "platform/RegularFile.h"

namespace mrssim {

QString EntryName(int i) { return QStringLiteral("N0") + QString::number(i + 1); }

QList<QDomElement> Children(const QDomElement &e)
{
    QList<QDomElement> list;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        list << c;
    return list;
}

QString RefusedName(const QString &name)
{
    return QStringLiteral("シミュレーション名「%1」はファイル名に使えない文字を含みます。"
                          "\\/:*?\"<>| の文字や制御文字、「.」「..」だけの名前は使用できません。")
        .arg(name);
}

QStringList MoveTableToFiles(const QString &flagName, const std::function<QStringList()> &names,
                             const std::function<bool(const QString &)> &exists,
                             const std::function<void(const QString &)> &write)
{
    const QString flag = GetMixDataFolder() + flagName;
    // Only a file is the flag: a folder or anything else under its name would have kept the table from ever
    // moving without a word; the save below refuses it and names it.
    if (platform::isRegularFile(flag))
        return {};
    const QStringList all = names();
    QStringList written;
    for (const QString &name : all) {
        if (!IsValidDataFileName(name) || exists(name))
            continue; // a file is newer than the table; a name that cannot be a file stays in the table
        write(name);
        written << name;
    }
    QByteArray text;
    for (const QString &name : all)
        text += name.toUtf8() + "\r\n";
    QString error;
    if (platform::AtomicSaveFile::save(flag, text, &error))
        return written;
    throw platform::CommandError(error);
}

} // namespace mrssim
