#include "core/DBConnection.h"

#include "core/DataFolders.h"
#include "core/SettingsStore.h"
#include "core/TdekiDm.h"
#include "core/schema/RowKeys.h"

#include <mutex>

#include <QSet>

TDBConnection::TDBConnection(const QString &DBFile) : Conn(DBFile, DBLoginFromSettings()), Query(Conn) {}

std::unique_ptr<TDBConnection> CreateDBConnection(const QString &DBFile)
{
    return std::make_unique<TDBConnection>(DBFile);
}

bool DBFileExists(const QString &DBFile) { return platform::Database::exists(DBFile, DBLoginFromSettings()); }

void AttachDatabasesInBackground(const std::vector<ReadAhead> &qualityReads, const std::vector<ReadAhead> &haigouReads)
{
    const platform::DatabaseLogin login = DBLoginFromSettings();
    // A first start has no locations yet; the start-up sets them before anything opens the files. The start's
    // check of each file looks at its catalogue first: read as it is attached, beside the windows' making.
    const QStringList startReads = TdekiDm::StartReads();
    auto attach = [&](const QString &path, const std::vector<ReadAhead> &more) {
        std::vector<platform::Database::Read> reads(startReads.begin(), startReads.end());
        platform::Database db(path, login); // only holds the queries' texts: nothing runs on it
        for (const ReadAhead &set : more) {
            platform::Query q(db);
            set(q);
            reads.emplace_back(q);
        }
        platform::Database::attachInBackground(path, login, reads);
    };
    if (DatabaseFolderSet(dbkQuality))
        attach(GetFileDBName(), qualityReads);
    if (DatabaseFolderSet(dbkHaigou))
        attach(GetFileDBNameHaigou(), haigouReads);
}

void FreeDBConnection(std::unique_ptr<TDBConnection> &connection) { connection.reset(); }

platform::DatabaseLogin DBLoginFromSettings()
{
    QString user = ReadSettingString(QStringLiteral("DBUserName"));
    if (user.isEmpty())
        user = QStringLiteral("SYSDBA");
    return {user, ReadSettingString(QStringLiteral("DBPassword"))};
}

namespace {

// The row keys of table in either database's list.
std::vector<schema::RowKey> rowKeysOf(const QString &table)
{
    std::vector<schema::RowKey> keys;
    for (auto list : {schema::QualityRowKeys(), schema::HaigouRowKeys()})
        for (const schema::RowKey &k : list)
            if (table.compare(QLatin1String(k.table), Qt::CaseInsensitive) == 0)
                keys.push_back(k);
    return keys;
}

// Brings table's row keys up to date once per file and process; the schema check of the start-up does the same for
// every table, so this costs a look at the catalogue only where a file was not checked.
void upgradeOnce(platform::Database &db, const QString &table)
{
    static std::mutex mutex;
    static QSet<QString> done;
    const QString key = db.path() + QLatin1Char('\n') + table.toUpper();
    {
        std::lock_guard lock(mutex);
        if (done.contains(key))
            return;
    }
    const std::vector<schema::RowKey> keys = rowKeysOf(table);
    if (!keys.empty())
        schema::UpgradeRowKeys(db, keys);
    std::lock_guard lock(mutex);
    done.insert(key);
}

} // namespace

void WriteRows(TDBConnection &c, const QString &table, const std::function<void()> &work)
{
    upgradeOnce(c.Conn, table);
    c.Conn.inTransaction({table}, work);
}

namespace {

// Whether table holds a row where holds (its parameters set by bind), looked up on q.
bool rowIsThere(platform::Query &q, const QString &table, const QString &where,
                const std::function<void(platform::Query &)> &bind)
{
    q.setSql(QStringLiteral("select first 1 1 as FOUND from %1 where %2").arg(table, where));
    bind(q);
    q.open();
    return !q.eof();
}

} // namespace

bool PutRow(TDBConnection &c, const QString &table, const QString &where, const QStringList &insertSql,
            const QStringList &updateSql, const std::function<void(platform::Query &)> &bind,
            const std::function<void(platform::Query &)> &beforeLookUp)
{
    platform::Query &q = c.Query;
    bool found = false;
    WriteRows(c, table, [&] {
        if (beforeLookUp)
            beforeLookUp(q);
        found = rowIsThere(q, table, where, bind);
        if (found && updateSql.isEmpty())
            return;
        q.setSql(found ? updateSql : insertSql);
        bind(q);
        q.execSql();
    });
    return found;
}

bool DeleteRows(TDBConnection &c, const QString &table, const QString &where,
                const std::function<void(platform::Query &)> &bind)
{
    platform::Query &q = c.Query;
    bool found = false;
    WriteRows(c, table, [&] {
        found = rowIsThere(q, table, where, bind);
        if (!found)
            return;
        q.setSql(QStringLiteral("delete from %1 where %2").arg(table, where));
        bind(q);
        q.execSql();
    });
    return found;
}

qint64 NewRowID(TDBConnection &c, const QString &table)
{
    platform::Query q(c.Conn);
    q.setSql(QStringLiteral("select gen_id(%1, 1) as N from rdb$database").arg(schema::GeneratorOf(table)));
    q.open();
    return q.fieldInteger(QStringLiteral("N"));
}
