/*
 * Pairs project codes with names in table KOJI and works out which projects have tests stored.
 * Work by code (name lookup, saving, deleting) first turns the code into its key with
 * StoredNameOf, while the lookup by name binds the text as given. The list of projects with tests
 * takes its registered names from the full project list. No state is kept between calls, so the
 * functions can be called in any order.
 */
#include "labtests/TKouji.h"

#include <QMap>
#include <QStringList>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/StoredName.h"
#include "core/TdekiDm.h"
#include "platform/Dialogs.h"
#include "registers/KeyedRows.h"

namespace {

// Binds param to the placeholder :A, which sql must therefore contain, and copies the column out
// of the first row before the connection that owns the query is freed. An empty result means
// either no row or an empty field.
QString lookUp(const QString &sql, const QString &param, const QString &column)
{
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    q.setSql(sql);
    q.setString(QStringLiteral("A"), param);
    q.open();
    const QString found = q.eof() ? QString() : q.fieldString(column);
    FreeDBConnection(db);
    return found;
}

} // namespace

const QString kCode = QStringLiteral("CODE");

QString KoujiNameOfCode(const QString &Code)
{
    // The row of the code's key: one an older program stored under " K1" is the project K1 (KeyedRows).
    const QString key = StoredNameOf(Code);
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    // CODE is selected beside the name because SeekKeyedRow picks the key's row by that column.
    q.setSql(QStringLiteral("select CODE,KOJIMEI from KOJI where ") + KeyedRowsWhere(kCode));
    BindKeyedRows(q, key);
    q.open();
    const QString found = SeekKeyedRow(q, kCode, key) ? q.fieldString(QStringLiteral("KOJIMEI")) : QString();
    FreeDBConnection(db);
    return found;
}

QString KoujiCodeOfName(const QString &Name)
{
    return lookUp(QStringLiteral("select * from KOJI where KOJIMEI =:A"), Name, QStringLiteral("CODE"));
}

QList<TKoujiRow> KoujiList()
{
    QList<TKoujiRow> rows;
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    q.setSql(QStringLiteral("select CODE,KOJIMEI from KOJI order by CODE"));
    q.open();
    for (; !q.eof(); q.next())
        rows.append({q.fieldString(QStringLiteral("CODE")), q.fieldString(QStringLiteral("KOJIMEI"))});
    FreeDBConnection(db);
    return rows;
}

QList<TKoujiRow> KoujiWithTests()
{
    struct Named {
        platform::TDateTime day = 0;
        QString name;
    };
    // The map keeps its codes sorted, which gives the result its order without a further sort.
    QMap<QString, Named> named; // code -> the name its newest test was stored with, over the three tables
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    for (const char *table : {"KOTUZAIHURUIWAKESIKEN", "KOTUZAIMITUDOHIJYUSIKEN", "MITUDOGOUSEIDATA"}) {
        // The table names are this function's own constants.
        q.setSql(QStringLiteral("select KOUJIID,KOUJIMEI,SIKENBI from %1 order by SIKENBI").arg(QLatin1String(table)));
        q.open();
        for (; !q.eof(); q.next()) {
            const QString code = q.fieldString(QStringLiteral("KOUJIID"));
            if (code.trimmed().isEmpty())
                continue;
            const platform::TDateTime day = q.fieldDateTime(QStringLiteral("SIKENBI"));
            const auto kept = named.constFind(code);
            // Days ascend within one table, but the next table starts again at its oldest, hence
            // the comparison. With a name kept from day 45000, a row of day 44990 is passed over,
            // while another of day 45000 replaces it, so on equal days the row read last wins.
            if (kept == named.cend() || day >= kept->day)
                named.insert(code, {day, q.fieldString(QStringLiteral("KOUJIMEI"))});
        }
    }
    FreeDBConnection(db);
    QMap<QString, QString> registered;
    for (const TKoujiRow &row : KoujiList())
        registered.insert(row.Code, row.Name);
    QList<TKoujiRow> rows;
    // The name from the tests is used only when the code has no KOJI row; a registered name wins
    // even if it is empty.
    for (auto it = named.cbegin(); it != named.cend(); ++it)
        rows.append({it.key(), registered.value(it.key(), it->name)});
    return rows;
}

QStringList KoujiNames()
{
    QStringList names;
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    q.setSql(QStringLiteral("select distinct KOJIMEI from KOJI ORDER by CODE"));
    q.open();
    for (; !q.eof(); q.next())
        names << q.fieldString(QStringLiteral("KOJIMEI"));
    FreeDBConnection(db);
    return names;
}

bool PutKouji(const QString &Code, const QString &Name)
{
    if (Code.trimmed().isEmpty()) {
        platform::Dialogs::information(QStringLiteral("工事IDを入力してください。"));
        return false;
    }
    // Trimming serves the check only: the name is stored with whatever blanks it was passed with.
    if (Name.trimmed().isEmpty()) {
        platform::Dialogs::information(QStringLiteral("工事名を入力してください。"));
        return false;
    }
    // A code or name the code page cannot hold would be stored as another project's; one longer than its field
    // would be cut or refused by the database.
    RequireStoredName(QStringLiteral("工事ID"), Code, 16);
    RequireStoredName(QStringLiteral("工事名"), Name, 128);
    dekiDm().CheckTables({QStringLiteral("KOJI")});
    const QString key = StoredNameOf(Code); // the code its tests are keyed by
    auto db = CreateDBConnection(GetFileDBName());
    const QString coded = NamedRowWhere(kCode);
    // One binder fills :A and :B for both the insert and the update. The last callback brings rows
    // stored with a padded code, such as " K1", to the key K1, so that the project does not end up
    // with two rows.
    PutRow(
        *db, QStringLiteral("KOJI"), coded, {QStringLiteral("insert into KOJI (CODE,KOJIMEI) values (:A,:B)")},
        {QStringLiteral("update KOJI set KOJIMEI=:B where ") + coded},
        [&](platform::Query &q) {
            BindNamedRow(q, QStringLiteral("A"), key);
            q.setString(QStringLiteral("B"), Name);
        },
        [&](platform::Query &q) { RekeyPaddedRows(q, QStringLiteral("KOJI"), kCode, key); });
    FreeDBConnection(db);
    return true;
}

void DeleteKouji(const QString &Code)
{
    auto db = CreateDBConnection(GetFileDBName());
    // Going by key also reaches a row stored with a padded code. Only KOJI is named here, so tests
    // filed under the code stay, and KoujiWithTests then lists them by their own stored name.
    DeleteKeyedRows(*db, QStringLiteral("KOJI"), kCode, StoredNameOf(Code));
    FreeDBConnection(db);
}
