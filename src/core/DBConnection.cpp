#include "core/DBConnection.h"

#include "core/DataFolders.h"
#include "core/SettingsStore.h"

TDBConnection::TDBConnection(const QString &DBFile) : Conn(DBFile, DBLoginFromSettings()), Query(Conn) {}

std::unique_ptr<TDBConnection> CreateDBConnection(const QString &DBFile)
{
    return std::make_unique<TDBConnection>(DBFile);
}

bool DBFileExists(const QString &DBFile) { return platform::Database::exists(DBFile, DBLoginFromSettings()); }

void AttachDatabasesInBackground()
{
    const platform::DatabaseLogin login = DBLoginFromSettings();
    platform::Database::attachInBackground(GetFileDBName(), login);
    platform::Database::attachInBackground(GetFileDBNameHaigou(), login);
}

void FreeDBConnection(std::unique_ptr<TDBConnection> &connection) { connection.reset(); }

platform::DatabaseLogin DBLoginFromSettings()
{
    QString user = ReadSettingString(QStringLiteral("DBUserName"));
    if (user.isEmpty())
        user = QStringLiteral("SYSDBA");
    return {user, ReadSettingString(QStringLiteral("DBPassword"))};
}
