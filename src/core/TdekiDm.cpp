#include "core/TdekiDm.h"

#include <functional>

#include <QDir>
#include <QHash>
#include <QSet>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/SettingsStore.h"
#include "core/schema/HaigouSchema.h"
#include "core/schema/QualitySchema.h"
#include "core/schema/RowKeys.h"
#include "platform/Database.h"

namespace {

// What tells the two database files apart.
struct DbDef {
    QString (*path)();
    std::span<const schema::Table> (*tables)();
    QString (*slot)(int);
    int fieldCheckSlots; // the full column check walks the slots below this
    int kind;            // the database kind of CheckFileDBExists
    std::span<const schema::RowKey> (*rowKeys)();
    std::span<const schema::Table> (*otherTables)(); // the tables of the other database file
    const char *what;      // the file's kind as the user knows it
};

const DbDef kQuality{GetFileDBName, schema::QualityTables, schema::QualityTableSlot, 151, dbkQuality,
                     schema::QualityRowKeys, schema::HaigouTables, "品質管理"};
const DbDef kHaigou{GetFileDBNameHaigou, schema::HaigouTables, schema::HaigouTableSlot, 10, dbkHaigou,
                    schema::HaigouRowKeys, schema::QualityTables, "配合設計"};

// A file that holds tables of the other database (QX09.FDB copied in under the mix-design file's name, or the
// other way round) is refused before anything is made in it: its own tables would be added beside the others and
// the user would work on the wrong file without a word.
void refuseOtherKind(const DbDef &db, const QStringList &tables)
{
    const QSet<QString> present(tables.begin(), tables.end());
    QStringList foreign;
    for (const schema::Table &t : db.otherTables())
        if (present.contains(QLatin1String(t.name)))
            foreign << QLatin1String(t.name);
    if (foreign.isEmpty())
        return;
    const DbDef &other = db.kind == dbkQuality ? kHaigou : kQuality;
    throw platform::DatabaseError(
        QStringLiteral("データベースのファイル「%1」には%2のデータベースの表（%3）があります。%4のデータベースではない"
                       "ため使えません。ファイルを確かめてください（%5のファイルを%6の名前で置いていないか）。")
            .arg(QDir::toNativeSeparators(db.path()), QString::fromUtf8(other.what),
                 foreign.mid(0, 3).join(QStringLiteral("、")) + (foreign.size() > 3 ? QStringLiteral("など") : QString()),
                 QString::fromUtf8(db.what), QString::fromUtf8(other.what), QString::fromUtf8(db.what)));
}

constexpr int kTableSlots = 151;

QStringList g_tableList;
QStringList g_fieldList;

void checkFile(const DbDef &db)
{
    const QString path = db.path();
    const QString network = ReadSettingString(QStringLiteral("HaigoDataPath09F"));
    // The file is made at its own path even when it was looked for in the network folder. Whatever stands at the
    // path already is never replaced, also when another copy of the program has just made the file: that one is
    // used (a statement then says what is wrong with anything that is no database).
    if (platform::Database::isServerPath(path) || network.isEmpty() || !CheckFileDBExists(network, db.kind))
        platform::Database::createIfMissing(path, DBLoginFromSettings());
}

void readTableList(const DbDef &db)
{
    g_tableList.clear();
    auto c = CreateDBConnection(db.path());
    c->Query.setSql({QStringLiteral("select rdb$relation_name"), QStringLiteral("from rdb$relations"),
                     QStringLiteral("where rdb$system_flag = 0"), QStringLiteral("and rdb$view_blr is null")});
    c->Query.open();
    for (; !c->Query.eof(); c->Query.next())
        g_tableList << c->Query.fieldString(QStringLiteral("rdb$relation_name")).trimmed();
    FreeDBConnection(c);
    refuseOtherKind(db, g_tableList);
}

// The row keys and generators of the tables among tables that have any (see schema::UpgradeRowKeys); tables
// exist in the file.
void upgradeRowKeys(const DbDef &db, const QStringList &tables)
{
    QStringList keyed;
    for (const schema::RowKey &k : db.rowKeys())
        if (tables.contains(QLatin1String(k.table)))
            keyed << QLatin1String(k.table);
    if (keyed.isEmpty())
        return;
    platform::Database file(db.path(), DBLoginFromSettings());
    schema::UpgradeRowKeys(file, db.rowKeys(), keyed);
}

void readFieldList(const DbDef &db, const QString &table)
{
    g_fieldList.clear();
    auto c = CreateDBConnection(db.path());
    c->Query.setSql(QStringLiteral("SELECT RDB$FIELD_NAME From RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME=:A"));
    c->Query.setString(QStringLiteral("A"), table);
    c->Query.open();
    for (; !c->Query.eof(); c->Query.next())
        g_fieldList << c->Query.fieldString(QStringLiteral("RDB$FIELD_NAME")).trimmed();
    FreeDBConnection(c);
}

// The columns of every user table, read in one statement.
QHash<QString, QStringList> readAllFields(TDBConnection &c)
{
    QHash<QString, QStringList> fields;
    c.Query.setSql({QStringLiteral("select f.rdb$relation_name as TABLENAME, f.rdb$field_name as FIELDNAME"),
                    QStringLiteral("from rdb$relation_fields f"),
                    QStringLiteral("join rdb$relations r on r.rdb$relation_name = f.rdb$relation_name"),
                    QStringLiteral("where r.rdb$system_flag = 0 and r.rdb$view_blr is null"),
                    QStringLiteral("order by f.rdb$relation_name, f.rdb$field_position")});
    c.Query.open();
    for (; !c.Query.eof(); c.Query.next())
        fields[c.Query.fieldString(QStringLiteral("TABLENAME")).trimmed()]
            << c.Query.fieldString(QStringLiteral("FIELDNAME")).trimmed();
    c.Query.close();
    return fields;
}

// Whether the catalogue holds table now, or its column when one is named: what another copy of the program may
// have made meanwhile.
bool inCatalogue(const DbDef &db, const QString &table, const QString &column = {})
{
    auto c = CreateDBConnection(db.path());
    if (column.isEmpty()) {
        c->Query.setSql(QStringLiteral("select 1 as N from rdb$relations where rdb$relation_name = :A"));
    } else {
        c->Query.setSql(QStringLiteral("select 1 as N from rdb$relation_fields where rdb$relation_name = :A "
                                       "and rdb$field_name = :B"));
        c->Query.setString(QStringLiteral("B"), column);
    }
    c->Query.setString(QStringLiteral("A"), table);
    c->Query.open();
    return !c->Query.eof();
}

// Runs a schema change that makes table (or its column) on c. Two copies of the program that start at the same
// moment make the same tables and columns; where the schema lock cannot keep them apart (a server's file), the one
// that comes second finds them made when its change fails, and that is success.
void makeInCatalogue(const DbDef &db, TDBConnection &c, const QStringList &sql, const QString &table,
                     const QString &column = {})
{
    try {
        c.Query.setSql(sql);
        c.Query.execSql();
    } catch (const platform::DatabaseError &) {
        if (!inCatalogue(db, table, column))
            throw;
    }
}

// Runs work under the schema lock of db's file: copies of the program that start together make its tables and
// columns one after the other, and each finds what another made before it (platform::Database::withSchemaLock),
// where the engine would have them wait for each other.
void underSchemaLock(const DbDef &db, const std::function<void()> &work)
{
    platform::Database file(db.path(), DBLoginFromSettings());
    file.withSchemaLock(work);
}

// The connection c when given, else a new one on db kept in own.
TDBConnection &given(TDBConnection *c, std::unique_ptr<TDBConnection> &own, const DbDef &db)
{
    if (!c)
        own = CreateDBConnection(db.path());
    return c ? *c : *own;
}

// Runs the CREATE text of table, on c when given, else on a connection of its own; nothing when another copy made
// the table meanwhile.
void makeTable(const DbDef &db, const QString &table, TDBConnection *c = nullptr)
{
    const schema::Table *t = schema::FindTable(db.tables(), table);
    if (!t)
        return;
    std::unique_ptr<TDBConnection> own;
    TDBConnection &connection = given(c, own, db);
    underSchemaLock(db, [&] {
        if (!inCatalogue(db, table))
            makeInCatalogue(db, connection, schema::CreateText(*t), table);
    });
}

// Appends the upgrade-list columns of table that the column-name list lacks (read again under the schema lock when
// any is missing, for those another copy appended meanwhile).
void fieldAnyMake(const DbDef &db, const QString &table, TDBConnection *c = nullptr)
{
    const schema::Table *t = schema::FindTable(db.tables(), table);
    if (!t)
        return;
    const auto missing = [&] {
        QList<std::pair<QString, QString>> columns; // name, type
        for (const schema::UpgradeColumn &u : schema::UpgradeList(*t)) {
            const QString name = QLatin1String(u.name);
            const QString type = schema::ColumnTypeOfCode(QLatin1String(u.code));
            if (!g_fieldList.contains(name) && !type.isEmpty()) // exact, letter case included
                columns.append({name, type});
        }
        return columns;
    };
    if (missing().isEmpty())
        return;
    std::unique_ptr<TDBConnection> own;
    TDBConnection &connection = given(c, own, db);
    underSchemaLock(db, [&] {
        readFieldList(db, table);
        for (const auto &[name, type] : missing())
            makeInCatalogue(db, connection, schema::AlterText(table, name, type), table, name);
    });
}

void checkTableAndOne(const DbDef &db, const QString &table)
{
    if (!g_tableList.contains(table))
        makeTable(db, table);
}

// The missing tables are made together in one transaction: a new quality-control file needs 110 of them, and a
// commit each would make the first start slow.
void checkTablesAll(const DbDef &db)
{
    // The tables of the slots that the table-name list lacks.
    const auto missing = [&] {
        QStringList names;
        for (int i = 0; i < kTableSlots; ++i)
            if (const QString name = db.slot(i); schema::FindTable(db.tables(), name) && !g_tableList.contains(name))
                names << name;
        return names;
    };
    if (!missing().isEmpty()) {
        underSchemaLock(db, [&] {
            readTableList(db); // another copy may have made them before the lock was had
            QList<QStringList> creates;
            for (const QString &name : missing())
                creates << schema::CreateText(*schema::FindTable(db.tables(), name));
            auto c = CreateDBConnection(db.path());
            try {
                c->Query.execSqlTogether(creates);
            } catch (const platform::DatabaseError &) {
                // Another copy made some of them meanwhile (a server's file, which has no schema lock): the ones
                // still missing are made one by one.
                readTableList(db);
                for (const QString &name : missing())
                    makeTable(db, name, c.get());
            }
            FreeDBConnection(c);
        });
        readTableList(db);
    }
    upgradeRowKeys(db, g_tableList);
}

void checkFieldsAll(const DbDef &db)
{
    auto c = CreateDBConnection(db.path());
    const QHash<QString, QStringList> fields = readAllFields(*c);
    for (int i = 0; i < db.fieldCheckSlots; ++i) {
        const QString name = db.slot(i);
        if (name.isEmpty())
            continue;
        g_fieldList = fields.value(name);
        fieldAnyMake(db, name, c.get());
    }
    FreeDBConnection(c);
}

} // namespace

void TdekiDm::CheckFileDB() { checkFile(kQuality); }
void TdekiDm::CheckFileDBHaigou() { checkFile(kHaigou); }
void TdekiDm::GetTableList() { readTableList(kQuality); }
void TdekiDm::GetTableListHaigou() { readTableList(kHaigou); }
void TdekiDm::GetFiledList(const QString &S) { readFieldList(kQuality, S); }
void TdekiDm::GetFiledListHaigou(const QString &S) { readFieldList(kHaigou, S); }
QString TdekiDm::TableMei(int i) { return schema::QualityTableSlot(i); }
QString TdekiDm::TableMeiHaigou(int i) { return schema::HaigouTableSlot(i); }
void TdekiDm::MakeTable(const QString &S) { makeTable(kQuality, S); }
void TdekiDm::MakeTableHaigou(const QString &S) { makeTable(kHaigou, S); }
void TdekiDm::FieldAnyMake(const QString &S) { fieldAnyMake(kQuality, S); }
void TdekiDm::FieldAnyMakeHaigou(const QString &S) { fieldAnyMake(kHaigou, S); }
void TdekiDm::CheckTableAndOneMake(const QString &S) { checkTableAndOne(kQuality, S); }
void TdekiDm::CheckTableAndMakeOneHaigou(const QString &S) { checkTableAndOne(kHaigou, S); }
void TdekiDm::CheckTableAndMake() { checkTablesAll(kQuality); }
void TdekiDm::CheckTableAndMakeHaigou() { checkTablesAll(kHaigou); }

void TdekiDm::CheckFieldAndOneMake(const QString &S)
{
    GetFiledList(S);
    FieldAnyMake(S);
}

void TdekiDm::CheckFieldAndMakeOneHaigou(const QString &S)
{
    GetFiledListHaigou(S);
    FieldAnyMakeHaigou(S);
}

void TdekiDm::CheckFieldAndMake() { checkFieldsAll(kQuality); }
void TdekiDm::CheckFieldAndMakeHaigou() { checkFieldsAll(kHaigou); }

void TdekiDm::CheckTables(const QStringList &tables)
{
    CheckFileDB();
    GetTableList();
    for (const QString &t : tables) {
        CheckTableAndOneMake(t);
        CheckFieldAndOneMake(t);
    }
    upgradeRowKeys(kQuality, tables);
}

void TdekiDm::CheckTablesHaigou(const QStringList &tables)
{
    CheckFileDBHaigou();
    GetTableListHaigou();
    for (const QString &t : tables) {
        CheckTableAndMakeOneHaigou(t);
        CheckFieldAndMakeOneHaigou(t);
    }
    upgradeRowKeys(kHaigou, tables);
}

void TdekiDm::CheckAll()
{
    CheckFileDB();
    GetTableList();
    CheckTableAndMake();
    CheckFieldAndMake();
}

void TdekiDm::CheckAllHaigou()
{
    CheckFileDBHaigou();
    GetTableListHaigou();
    CheckTableAndMakeHaigou();
    CheckFieldAndMakeHaigou();
}

const QStringList &TdekiDm::TableList() { return g_tableList; }
const QStringList &TdekiDm::FieldList() { return g_fieldList; }

TdekiDm &dekiDm()
{
    static TdekiDm instance;
    return instance;
}
