#include "core/DataFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/SettingsStore.h"
#include "platform/Database.h"
#include "platform/FolderEntries.h"
#include "platform/RegularFile.h"
#include "platform/System.h"

namespace {

bool endsWithDelimiter(const QString &folder)
{
    return folder.endsWith(QDir::separator()) || folder.endsWith(QLatin1Char('/'));
}

QString withDelimiter(const QString &folder)
{
    return endsWithDelimiter(folder) ? folder : folder + PathDelimiter();
}

// The folder a database's location setting names. An unset folder never becomes a path (the separator and the file
// name alone would name a file at the top of the file system): the command that needs the database is refused.
QString databaseFolder(const char *setting, const char *what)
{
    const QString folder = ReadSettingString(QString::fromLatin1(setting));
    if (folder.trimmed().isEmpty())
        throw platform::DatabaseError(
            QStringLiteral("%1のデータベースの保存場所（フォルダ）が設定されていません。各種設定で保存場所を設定して"
                           "ください。").arg(QString::fromUtf8(what)));
    return folder;
}

} // namespace

QString PathDelimiter() { return QString(QDir::separator()); }

QString GetFileDBName()
{
    return databaseFolder("qx09passdata", "品質管理") + PathDelimiter() + QStringLiteral("QX09.FDB");
}

QString GetFileDBNameHaigou()
{
    return withDelimiter(databaseFolder("HaigoDataPath09", "配合設計")) + QStringLiteral("HAIGOUQX09.FDB");
}

QString GetFileDBNameInji()
{
    return databaseFolder("Inji09passdata", "印字管理") + PathDelimiter() + QStringLiteral("QXINJI09.FDB");
}

bool DatabaseFolderSet(int kind)
{
    const char *setting = kind == dbkQuality  ? "qx09passdata"
                          : kind == dbkHaigou ? "HaigoDataPath09"
                                              : "Inji09passdata";
    return !ReadSettingString(QString::fromLatin1(setting)).trimmed().isEmpty();
}

QString GetBackupFolder() { return ReadSettingString(QStringLiteral("qx09backpassdata")); }

QString GetMixDataFolder()
{
    QString folder = ReadSettingString(QStringLiteral("HaigoDataPath09FHaigou"));
    if (folder.isEmpty())
        folder = ReadSettingString(QStringLiteral("HaigoDataPath09"));
    // A database folder on a server ("host:folder") holds the databases only: the program's files (mix files,
    // PLANT.XML, the .K02 files) are files of this machine, and go to its Documents folder unless a folder of their
    // own is set.
    if (platform::Database::isServerPath(folder))
        folder = platform::documentsFolder();
    return withDelimiter(folder);
}

QString DBFileNameOfKind(int kind)
{
    switch (kind) {
    case dbkQuality: return QStringLiteral("QX09.FDB");
    case dbkHaigou: return QStringLiteral("HAIGOUQX09.FDB");
    default: return QStringLiteral("QXINJI09.FDB");
    }
}

QString MixPlantIndexFileName() { return QStringLiteral(".kobrant-mix-plants"); }

bool CheckFileDBExists(const QString &folder, int kind)
{
    if (ReadSettingString(QStringLiteral("NetPassSelect")).isEmpty())
        WriteSettingString(QStringLiteral("NetPassSelect"), QStringLiteral("0"));
    const QString path = withDelimiter(folder) + DBFileNameOfKind(kind);

    if (ReadSettingString(QStringLiteral("NetPassSelect")) == QLatin1String("0")) {
        // The search probe: any entry of that name, of any kind (hidden, a folder, a link that leads nowhere ...),
        // looked up by its name, never by listing the folder (a data folder holds a laboratory's years of files).
        return !platform::nothingAt(path);
    }
    return platform::existsAt(path);
}

QString DatabaseFolderProblem(const QString &folder, int kind)
{
    if (const QString problem = platform::Database::localPathProblem(folder); !problem.isEmpty())
        return problem;
    if (platform::Database::isServerPath(folder))
        return {};
    const QString file = withDelimiter(folder) + DBFileNameOfKind(kind);
    if (!folder.trimmed().isEmpty() && platform::isRegularFile(file))
        return {};
    if (const QString problem = platform::Database::pathLengthProblem(file); !folder.trimmed().isEmpty() && !problem.isEmpty())
        return problem;
    return platform::FolderProblem(folder);
}

void RefuseUnusableDatabaseFolder(const QString &folder, int kind)
{
    const QString problem = DatabaseFolderProblem(folder, kind);
    if (problem.isEmpty())
        return;
    throw platform::DatabaseError(QStringLiteral("%1のデータベースのファイル「%2」を作成できません。")
                                      .arg(kind == dbkQuality ? QStringLiteral("品質管理") : QStringLiteral("配合設計"),
                                           DBFileNameOfKind(kind)) +
                                  problem);
}

void RefuseUnusableDatabaseFolders()
{
    for (const auto &[setting, kind] : {std::pair{"qx09passdata", dbkQuality}, std::pair{"HaigoDataPath09", dbkHaigou}}) {
        const QString folder = ReadSettingString(QString::fromLatin1(setting));
        if (!folder.trimmed().isEmpty())
            RefuseUnusableDatabaseFolder(folder, kind);
    }
}
