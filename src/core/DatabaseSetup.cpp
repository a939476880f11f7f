#include "core/DatabaseSetup.h"

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/SettingsStore.h"
#include "core/TdekiDm.h"

namespace {
QString networkFolder() { return ReadSettingString(QStringLiteral("HaigoDataPath09F")); }

const QString kUsedDatabases = QStringLiteral("UsedDatabaseFiles");

QStringList usedDatabases()
{
    return ReadSettingString(kUsedDatabases).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Both database files of the settings now; a location not set names none.
QStringList currentDatabases()
{
    QStringList paths;
    if (!ReadSettingString(QStringLiteral("qx09passdata")).trimmed().isEmpty())
        paths << GetFileDBName();
    if (!ReadSettingString(QStringLiteral("HaigoDataPath09")).trimmed().isEmpty())
        paths << GetFileDBNameHaigou();
    return paths;
}
} // namespace

void RememberUsedDatabases()
{
    QStringList used = usedDatabases();
    const int before = int(used.size());
    for (const QString &path : currentDatabases())
        if (!used.contains(path))
            used << path;
    if (used.size() != before)
        WriteSettingString(kUsedDatabases, used.join(QLatin1Char('\n')));
}

QString MissingUsedDatabase()
{
    const QStringList used = usedDatabases();
    for (const QString &path : currentDatabases())
        if (used.contains(path) && !DBFileExists(path))
            return path;
    return {};
}

void ForgetUsedDatabase(const QString &path)
{
    QStringList used = usedDatabases();
    if (used.removeAll(path) > 0)
        WriteSettingString(kUsedDatabases, used.join(QLatin1Char('\n')));
}

bool QualityDatabaseMissing()
{
    const QString net = networkFolder();
    if (!net.isEmpty())
        return !CheckFileDBExists(net, dbkQuality);
    return !DBFileExists(GetFileDBName());
}

bool HaigouDatabaseMissing()
{
    const QString net = networkFolder();
    if (!net.isEmpty())
        return !CheckFileDBExists(net, dbkHaigou);
    return !DBFileExists(GetFileDBNameHaigou());
}

void CreateDatabasesAndTables(const QStringList &extraQualityTables)
{
    const TdekiDm::MakingMissingFiles making; // its callers say that they make the files
    TdekiDm &dm = dekiDm();
    dm.CheckFileDB();
    dm.GetTableList();
    dm.CheckTableAndMake();
    dm.CheckFieldAndMake();
    dm.CheckFileDBHaigou();
    dm.GetTableListHaigou();
    dm.CheckTableAndMakeHaigou();
    dm.CheckFieldAndMakeHaigou();
    dm.CheckFileDB();
    dm.GetTableList();
    for (const QString &table : extraQualityTables) {
        dm.CheckTableAndOneMake(table);
        dm.CheckFieldAndOneMake(table);
    }
}

void OpenDatabases(QStringList *said)
{
    const TdekiDm::MakingMissingFiles making; // the start has asked before making a file used before
    TdekiDm &dm = dekiDm();
    const auto tell = [said](const QString &line) {
        if (said && !line.isEmpty())
            *said << line;
    };
    dm.CheckFileDB();
    dm.GetTableList();
    tell(dm.CheckWhole());
    dm.CheckFileDBHaigou();
    dm.GetTableListHaigou();
    tell(dm.CheckWholeHaigou());
    // What other accounts' makings that ended left in the data folders and this account cannot remove.
    for (const QString &line : platform::Database::takeLeftOverNotices())
        tell(line);
}
