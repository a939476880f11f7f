#include "core/schema/RowKeys.h"

#include <QSet>

#include "platform/Database.h"

namespace schema {
namespace {

constexpr RowKey kQualityKeys[] = {
    {"SIRYOUMEIDB", "ID", true},
    {"SIRYOUMEIDB", "SIRYOUMEI", false},
    {"RYUDORANGE", "ID", true},
    {"HOTBINHAIGORITU", "ID", true},
    {"RYUDOKIKAKU", "ID", true},
    {"RYUDOKIKAKU", "KIKAKUMEI", false},
};

constexpr RowKey kHaigouKeys[] = {
    {"HAIGOUDATA", "KONGOUBUTUNAME", false},
};

// Firebird 3 names are at most 31 characters.
QString shortName(const QString &name) { return name.left(31); }

QSet<QString> readNames(platform::Database &db, const QString &sql)
{
    platform::Query q(db);
    q.setSql(sql);
    q.open();
    QSet<QString> names;
    for (; !q.eof(); q.next())
        names.insert(q.fieldString(QStringLiteral("N")).trimmed());
    return names;
}

// Runs a schema change; false when the engine refused it (another copy made the same change meanwhile, or rows
// stored meanwhile break the constraint).
bool tryChange(platform::Database &db, const QString &sql)
{
    try {
        platform::Query q(db);
        q.setSql(sql);
        q.execSql();
        return true;
    } catch (const platform::DatabaseError &) {
        return false;
    }
}

} // namespace

std::span<const RowKey> QualityRowKeys() { return kQualityKeys; }
std::span<const RowKey> HaigouRowKeys() { return kHaigouKeys; }

QString GeneratorOf(const QString &table) { return shortName(QStringLiteral("GEN_%1_ID").arg(table.toUpper())); }

QString UniqueConstraintOf(const QString &table, const QString &column)
{
    return shortName(QStringLiteral("UQ_%1_%2").arg(table.toUpper(), column.toUpper()));
}

namespace {

// The keys the catalogue holds: unique single-column indices (a unique constraint or a primary key) as
// "TABLE.COLUMN", and the generators.
struct KeysInCatalogue {
    QSet<QString> unique;
    QSet<QString> generators;
};

KeysInCatalogue readKeys(platform::Database &db)
{
    return {readNames(db, QStringLiteral("select trim(i.rdb$relation_name) || '.' || trim(s.rdb$field_name) as N "
                                         "from rdb$indices i join rdb$index_segments s on s.rdb$index_name = "
                                         "i.rdb$index_name where i.rdb$unique_flag = 1 and i.rdb$segment_count = 1")),
            readNames(db, QStringLiteral("select rdb$generator_name as N from rdb$generators "
                                         "where coalesce(rdb$system_flag, 0) = 0"))};
}

bool applies(const RowKey &k, const QStringList &existingTables)
{
    return existingTables.isEmpty() || existingTables.contains(QLatin1String(k.table));
}

// Whether a key of the tables lacks its generator or its constraint.
bool lacksAny(const KeysInCatalogue &found, std::span<const RowKey> keys, const QStringList &existingTables)
{
    for (const RowKey &k : keys) {
        const QString table = QLatin1String(k.table);
        if (applies(k, existingTables) &&
            ((k.numbered && !found.generators.contains(GeneratorOf(table))) ||
             !found.unique.contains(table + QLatin1Char('.') + QLatin1String(k.column))))
            return true;
    }
    return false;
}

void upgrade(platform::Database &db, const KeysInCatalogue &found, std::span<const RowKey> keys,
             const QStringList &existingTables)
{
    for (const RowKey &k : keys) {
        const QString table = QLatin1String(k.table), column = QLatin1String(k.column);
        if (!applies(k, existingTables))
            continue;
        if (k.numbered && (found.generators.contains(GeneratorOf(table)) ||
                           tryChange(db, QStringLiteral("create sequence %1").arg(GeneratorOf(table))))) {
            // Kept past the highest number stored, so the next number given out is new: also when the move after
            // the sequence was made failed once, or rows were numbered by a program without it.
            platform::Query q(db);
            q.setSql(QStringLiteral("execute block as declare m bigint; begin "
                                    "select coalesce(max(%2), 0) from %3 into m; "
                                    "if (m > gen_id(%1, 0)) then m = gen_id(%1, m - gen_id(%1, 0)); end")
                         .arg(GeneratorOf(table), column, table));
            q.execSql();
        }
        if (found.unique.contains(table + QLatin1Char('.') + column))
            continue;
        platform::Query q(db);
        q.setSql(QStringLiteral("select first 1 %1 as N from %2 where %1 is not null group by %1 having count(*) > 1")
                     .arg(column, table));
        q.open();
        if (q.eof())
            tryChange(db, QStringLiteral("alter table %1 add constraint %2 unique (%3)")
                              .arg(table, UniqueConstraintOf(table, column), column));
    }
}

} // namespace

void UpgradeRowKeys(platform::Database &db, std::span<const RowKey> keys, const QStringList &existingTables)
{
    const KeysInCatalogue found = readKeys(db);
    if (!lacksAny(found, keys, existingTables)) {
        upgrade(db, found, keys, existingTables);
        return;
    }
    // The changes are made by one copy of the program after the other (copies that start together would make them
    // at once, and the engine has them wait for each other for minutes); the catalogue is read again under the lock.
    db.withSchemaLock([&] { upgrade(db, readKeys(db), keys, existingTables); });
}

} // namespace schema
