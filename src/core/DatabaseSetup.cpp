#include "core/DatabaseSetup.h"

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/SettingsStore.h"
#include "core/TdekiDm.h"

namespace {
QString networkFolder() { return ReadSettingString(QStringLiteral("HaigoDataPath09F")); }
} // namespace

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
}
