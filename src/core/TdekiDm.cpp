#include "core/TdekiDm.h"

#include <array>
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
#include "platform/FileState.h"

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

void makeWhole(const DbDef &db, platform::Database &file, bool making);

// The database files this run has had open (found or made by checkFile), and how many scopes allow making a
// missing one now (TdekiDm::MakingMissingFiles).
QSet<QString> g_opened;
int g_makingAllowed = 0;
// The local files whose whole check passed in this run, by path: the number of the file the path named then (a file
// moved into its place has another; the size and times change with every write) and of the attachment the check
// read it through (a file copied over it in place keeps the file's number, and can only be copied once the program
// let the file go: the next statement attaches afresh).
struct CheckedWhole {
    quint64 file = 0;
    quint64 attachment = 0;
    bool operator==(const CheckedWhole &) const = default;
};
QHash<QString, CheckedWhole> g_checkedWhole;

// The number of the regular file at path; 0 when there is none (a server's file).
quint64 fileNumberAt(const QString &path)
{
    platform::FileState state;
    return platform::Database::isServerPath(path) || !platform::fileStateAt(path, state) ? 0 : state.number;
}

// What stands under path for a whole check: the file and the attachment the program keeps to it (0 for none).
CheckedWhole checkedWholeNow(const QString &path)
{
    return {fileNumberAt(path), platform::Database::attachmentNumber(path, DBLoginFromSettings())};
}

// A file this run had open that is missing now was removed or moved while the program ran: an empty one made in
// its place would take every later store while the data may still be elsewhere, so the operation is refused naming
// it. The start asks before it makes a file used before (UsedDatabaseFiles).
[[noreturn]] void refuseMissingOpened(const QString &path)
{
    throw platform::DatabaseError(
        QStringLiteral("データベースのファイル「%1」がありません。プログラムが開いた後で、ファイルまたはそのフォルダが削除されたか"
                       "移動されました。この操作は行われていません（新しい空のファイルも作っていません）。\n"
                       "ファイルを元の場所に戻すか、各種設定の「保存場所」で保存場所を設定し直してください。空のファイルから"
                       "始めるときは、プログラムを起動し直してください（起動時に作るかどうかを尋ねます）。")
            .arg(QDir::toNativeSeparators(path)),
        platform::DatabaseError::Kind::Missing);
}

void checkFile(const DbDef &db)
{
    const QString path = db.path();
    const QString network = ReadSettingString(QStringLiteral("HaigoDataPath09F"));
    const platform::DatabaseLogin login = DBLoginFromSettings();
    if (g_opened.contains(path) && g_makingAllowed == 0) {
        if (!platform::Database::exists(path, login))
            refuseMissingOpened(path);
        return;
    }
    // The file is made at its own path even when it was looked for in the network folder. Whatever stands at the
    // path already is never replaced, also when another copy of the program has just made the file: that one is
    // used (a statement then says what is wrong with anything that is no database). A new file takes its name only
    // with every table and column of a whole file made in it.
    if (platform::Database::isServerPath(path) || network.isEmpty() || !CheckFileDBExists(network, db.kind))
        platform::Database::createIfMissing(path, login,
                                            [&db](platform::Database &made) { makeWhole(db, made, true); });
    g_opened.insert(path);
}

// The start's looks at the catalogue, in the order it makes them (TdekiDm::StartReads): the user tables, then
// every column of each.
QStringList tableListSql()
{
    return {QStringLiteral("select rdb$relation_name"), QStringLiteral("from rdb$relations"),
            QStringLiteral("where rdb$system_flag = 0"), QStringLiteral("and rdb$view_blr is null")};
}

QStringList allFieldsSql()
{
    return {QStringLiteral("select f.rdb$relation_name as TABLENAME, f.rdb$field_name as FIELDNAME"),
            QStringLiteral("from rdb$relation_fields f"),
            QStringLiteral("join rdb$relations r on r.rdb$relation_name = f.rdb$relation_name"),
            QStringLiteral("where r.rdb$system_flag = 0 and r.rdb$view_blr is null"),
            QStringLiteral("order by f.rdb$relation_name, f.rdb$field_position")};
}

void readTableList(const DbDef &db)
{
    g_tableList.clear();
    auto c = CreateDBConnection(db.path());
    c->Query.setSql(tableListSql());
    c->Query.open();
    for (; !c->Query.eof(); c->Query.next())
        g_tableList << c->Query.fieldString(QStringLiteral("rdb$relation_name")).trimmed();
    FreeDBConnection(c);
    refuseOtherKind(db, g_tableList);
}

// The row keys and generators of the tables among tables that have any (see schema::UpgradeRowKeys); tables
// exist in the file.
void upgradeRowKeys(const DbDef &db, const QStringList &tables, const QString &path)
{
    QStringList keyed;
    for (const schema::RowKey &k : db.rowKeys())
        if (tables.contains(QLatin1String(k.table)))
            keyed << QLatin1String(k.table);
    if (keyed.isEmpty())
        return;
    platform::Database file(path, DBLoginFromSettings());
    schema::UpgradeRowKeys(file, db.rowKeys(), keyed);
}

void upgradeRowKeys(const DbDef &db, const QStringList &tables) { upgradeRowKeys(db, tables, db.path()); }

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
    c.Query.setSql(allFieldsSql());
    c.Query.open();
    for (; !c.Query.eof(); c.Query.next())
        fields[c.Query.fieldString(QStringLiteral("TABLENAME")).trimmed()]
            << c.Query.fieldString(QStringLiteral("FIELDNAME")).trimmed();
    c.Query.close();
    return fields;
}

// Whether the catalogue holds table now, or its column when one is named: what another copy of the program may
// have made meanwhile.
bool inCatalogue(const QString &path, const QString &table, const QString &column = {})
{
    auto c = CreateDBConnection(path);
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
void makeInCatalogue(TDBConnection &c, const QStringList &sql, const QString &table, const QString &column = {})
{
    try {
        c.Query.setSql(sql);
        c.Query.execSql();
    } catch (const platform::DatabaseError &) {
        if (!inCatalogue(c.Conn.path(), table, column))
            throw;
    }
}

// Runs work under the schema lock of db's file: copies of the program that start together make its tables and
// columns one after the other, and each finds what another made before it (platform::Database::withSchemaLock),
// where the engine would have them wait for each other.
void underSchemaLock(const QString &path, const std::function<void()> &work)
{
    platform::Database file(path, DBLoginFromSettings());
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
    underSchemaLock(db.path(), [&] {
        if (!inCatalogue(db.path(), table))
            makeInCatalogue(connection, schema::CreateText(*t), table);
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
    underSchemaLock(db.path(), [&] {
        readFieldList(db, table);
        for (const auto &[name, type] : missing())
            makeInCatalogue(connection, schema::AlterText(table, name, type), table, name);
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
        underSchemaLock(db.path(), [&] {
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

// What a file of db lacks of a whole one: the tables of its slots (every table the program makes, the later
// versions' ones made at start-up included) and, of the tables it holds, the columns of their upgrade lists (a
// table made whole holds its CREATE text's). fields: the file's tables with their columns.
struct Lack {
    QStringList tables;
    QList<std::array<QString, 3>> columns; // table, column, type
    bool none() const { return tables.isEmpty() && columns.isEmpty(); }
};

Lack lackOf(const DbDef &db, const QHash<QString, QStringList> &fields)
{
    Lack lack;
    QSet<QString> seen;
    for (int i = 0; i < kTableSlots; ++i) {
        const QString name = db.slot(i);
        const schema::Table *t = schema::FindTable(db.tables(), name);
        if (!t || seen.contains(name))
            continue;
        seen.insert(name);
        const auto present = fields.constFind(name);
        if (present == fields.constEnd()) {
            lack.tables << name;
            continue;
        }
        for (const schema::UpgradeColumn &u : schema::UpgradeList(*t)) {
            const QString column = QLatin1String(u.name), type = schema::ColumnTypeOfCode(QLatin1String(u.code));
            if (!type.isEmpty() && !present->contains(column)) // exact, letter case included
                lack.columns.append({name, column, type});
        }
    }
    return lack;
}

// Runs statements in one transaction on c. On a server's file, which has no schema lock, another copy of the
// program may have made some of the same tables or columns meanwhile: where the transaction fails there, they are
// run one by one, each made by another taken as made. A local file's copies take turns under the schema lock, so a
// failure there is the file's or the disk's, and said as it is.
void makeTogether(TDBConnection &c, const QList<QStringList> &statements, const QList<std::array<QString, 2>> &made)
{
    if (statements.isEmpty())
        return;
    try {
        c.Query.execSqlTogether(statements);
    } catch (const platform::DatabaseError &) {
        if (!platform::Database::isServerPath(c.Conn.path()))
            throw;
        for (qsizetype i = 0; i < statements.size(); ++i)
            makeInCatalogue(c, statements[i], made[i][0], made[i][1]);
    }
}

// How many tables and columns a completion made.
struct Made {
    int tables = 0;
    int columns = 0;
};

// Makes what file (a file of db) lacks of a whole one (lackOf), with the row keys of its tables, and checks that
// it then holds every table and column; raises platform::DatabaseError when it cannot make them. One look at the
// catalogue when nothing is missing (fields, when given, is that look already taken). making: the file is new
// (its row keys are made whatever it held).
Made makeWhole(const DbDef &db, platform::Database &file, bool making, QHash<QString, QStringList> fields)
{
    const QString path = file.path();
    auto c = CreateDBConnection(path);
    if (fields.isEmpty())
        fields = readAllFields(*c);
    refuseOtherKind(db, fields.keys());
    Lack lack = lackOf(db, fields);
    Made made;
    if (!lack.none()) {
        // Made by one copy of the program after the other; the catalogue is read again under the lock.
        underSchemaLock(path, [&] {
            lack = lackOf(db, readAllFields(*c));
            QList<QStringList> creates;
            QList<std::array<QString, 2>> tables;
            for (const QString &name : lack.tables) {
                creates << schema::CreateText(*schema::FindTable(db.tables(), name));
                tables.append({name, QString()});
            }
            makeTogether(*c, creates, tables);
            made.tables = int(lack.tables.size());
            if (!lack.tables.isEmpty()) // a table made whole may still lack a column of its upgrade list
                lack = lackOf(db, readAllFields(*c));
            QList<QStringList> alters;
            QList<std::array<QString, 2>> columns;
            for (const auto &[table, column, type] : lack.columns) {
                alters << schema::AlterText(table, column, type);
                columns.append({table, column});
            }
            makeTogether(*c, alters, columns);
            made.columns = int(lack.columns.size());
        });
    }
    if (!making && made.tables == 0 && made.columns == 0)
        return made;
    fields = readAllFields(*c);
    upgradeRowKeys(db, fields.keys(), path);
    if (const Lack left = lackOf(db, fields); !left.none()) {
        QStringList names = left.tables;
        for (const auto &[table, column, type] : left.columns)
            names << table + QLatin1Char('.') + column;
        throw platform::DatabaseError(
            QStringLiteral("データベースのファイル「%1」の表と項目をすべては作成できませんでした（%2%3がありません）。")
                .arg(QDir::toNativeSeparators(db.path()), names.mid(0, 3).join(QStringLiteral("、")),
                     names.size() > 3 ? QStringLiteral("など") : QString()));
    }
    return made;
}

void makeWhole(const DbDef &db, platform::Database &file, bool making) { makeWhole(db, file, making, {}); }

QString checkWhole(const DbDef &db)
{
    const QString path = db.path();
    const QString shown = QDir::toNativeSeparators(path);
    const platform::DatabaseLogin login = DBLoginFromSettings();
    QHash<QString, QStringList> fields;
    {
        auto c = CreateDBConnection(path);
        fields = readAllFields(*c);
    }
    // A file without a single table never held a row: made again whole (its making may have been cut short before
    // its database was set up as a new one is).
    if (fields.isEmpty() &&
        platform::Database::makeAgain(path, login, [&db](platform::Database &made) { makeWhole(db, made, true); }))
        return QStringLiteral("データベースのファイル「%1」は作成の途中で終わっていて表が一つもなかったため、作り直しました。")
            .arg(shown);
    platform::Database file(path, login);
    const Made made = makeWhole(db, file, false, fields);
    if (const CheckedWhole now = checkedWholeNow(path); now.file && now.attachment)
        g_checkedWhole.insert(path, now);
    if (made.tables == 0 && made.columns == 0)
        return {};
    return QStringLiteral("データベースのファイル「%1」に足りなかった表と項目（表 %2、項目 %3）を作成しました。")
        .arg(shown)
        .arg(made.tables)
        .arg(made.columns);
}

} // namespace

QString TdekiDm::CheckWhole() { return checkWhole(kQuality); }
QString TdekiDm::CheckWholeHaigou() { return checkWhole(kHaigou); }

QStringList TdekiDm::StartReads()
{
    return {tableListSql().join(QLatin1Char('\n')), allFieldsSql().join(QLatin1Char('\n'))};
}

namespace {

bool wholeChecked(const DbDef &db)
{
    const QString path = db.path();
    const auto it = g_checkedWhole.constFind(path);
    return it != g_checkedWhole.constEnd() && checkedWholeNow(path) == it.value();
}

void checkTable(const DbDef &db, const QString &table)
{
    checkFile(db);
    if (wholeChecked(db))
        return;
    readTableList(db);
    checkTableAndOne(db, table);
    readFieldList(db, table);
    fieldAnyMake(db, table);
}

} // namespace

bool TdekiDm::WholeChecked() { return wholeChecked(kQuality); }
bool TdekiDm::WholeCheckedHaigou() { return wholeChecked(kHaigou); }
void TdekiDm::CheckTable(const QString &S) { checkTable(kQuality, S); }
void TdekiDm::CheckTableHaigou(const QString &S) { checkTable(kHaigou, S); }

TdekiDm::MakingMissingFiles::MakingMissingFiles() { ++g_makingAllowed; }
TdekiDm::MakingMissingFiles::~MakingMissingFiles() { --g_makingAllowed; }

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
    if (!WholeChecked()) {
        GetTableList();
        for (const QString &t : tables) {
            CheckTableAndOneMake(t);
            CheckFieldAndOneMake(t);
        }
    }
    upgradeRowKeys(kQuality, tables);
}

void TdekiDm::CheckTablesHaigou(const QStringList &tables)
{
    CheckFileDBHaigou();
    if (!WholeCheckedHaigou()) {
        GetTableListHaigou();
        for (const QString &t : tables) {
            CheckTableAndMakeOneHaigou(t);
            CheckFieldAndMakeOneHaigou(t);
        }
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
