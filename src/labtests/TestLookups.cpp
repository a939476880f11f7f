/*
 * Reads the sample, mixture and project registers and the stored test tables for the
 * aggregate-test records. Each database function opens a connection, copies what it needs into
 * plain values and frees the connection before returning, so no result depends on an open query.
 * Names are compared by their key, not their stored spelling, and StoredTests uses markListed to
 * pass over a second spelling of a test already listed.
 */
#include "labtests/TestLookups.h"

#include <QHash>

#include <QTreeWidget>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/StoredName.h"
#include "labtests/TKotuzaiItiran.h"
#include "labtests/TKouji.h"
#include "platform/DelphiFormat.h"
#include "registers/KeyedRows.h"

void TestSampleNames(QStringList &SL, const QString &code, bool newAggregateOnly)
{
    SL.clear();
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    if (newAggregateOnly) {
        q.setSql(QStringLiteral("select distinct SIRYOUMEI from SIRYOUMEIDB where KUBUNMEI=:A"));
        q.setString(QStringLiteral("A"), QStringLiteral("新骨材"));
    } else {
        q.setSql(QStringLiteral("select distinct SIRYOUMEI from SIRYOUMEIDB"));
    }
    // Each sample once, by its key: " 6号砕石" an older program stored is 6号砕石.
    q.open();
    // The register names must be collected before OpenKeyedRow, which uses the same query object
    // for the project row. An unknown project code simply adds no mixture names.
    SL = KeysOfRows(q, QStringLiteral("SIRYOUMEI"));
    if (OpenKeyedRow(q, QStringLiteral("KOJI"), QStringLiteral("CODE"), code))
        SL << GozaiListNames(q.fieldBlob(QStringLiteral("GOZAILIST")));
    FreeDBConnection(db);
}

bool SiryouPrintAndOrigin(const QString &sample, QString &print, QString &origin)
{
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    const bool found = OpenKeyedRow(q, QStringLiteral("SIRYOUMEIDB"), QStringLiteral("SIRYOUMEI"), sample);
    // The outputs are written only when a row was found, so callers can keep their old values or
    // fall back to another register.
    if (found) {
        print = q.fieldString(QStringLiteral("PRINTMEI"));
        origin = q.fieldString(QStringLiteral("SANTI"));
    }
    FreeDBConnection(db);
    return found;
}

QString GouzaiPrintName(const QString &sample)
{
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    const bool found = OpenKeyedRow(q, QStringLiteral("GOUZAITOUROKU"), QStringLiteral("GOUZAIMEI"), sample);
    const QString print = found ? q.fieldString(QStringLiteral("PRINTMEI")) : QString();
    FreeDBConnection(db);
    return print;
}

QString TestDayText(platform::TDateTime t) { return platform::FormatDateTime(QStringLiteral("yyyy/mm/dd"), t); }

void AddTestListItem(QTreeWidget &LV, const QStringList &columns)
{
    // Columns are only ever added, since a shorter row must not hide columns that earlier rows
    // use.
    if (LV.columnCount() < columns.size())
        LV.setColumnCount(int(columns.size()));
    // The item is not leaked: constructed with the list as parent, it is appended to it and owned
    // by it.
    new QTreeWidgetItem(&LV, columns);
}

QString TKoujiNames::operator()(const QString &code)
{
    auto it = names_.constFind(code);
    // An unknown code is remembered too, with its empty name, so it is not queried again. A name
    // changed in the register later is not seen by an object that has already looked it up.
    if (it == names_.constEnd())
        it = names_.insert(code, KoujiNameOfCode(code));
    return *it;
}

bool markListed(QHash<QString, QString> &listed, const QStringList &test, const QString &stored)
{
    // The unit separator keeps the parts apart: without it {"A", "BC"} and {"AB", "C"} would give
    // the same id.
    const QString id = test.join(QChar(0x1f));
    const auto it = listed.constFind(id);
    // The first spelling stays the reference. After "6号砕石" a row " 6号砕石" of the same test gives
    // false, while another "6号砕石" gives true.
    if (it != listed.cend())
        return *it == stored;
    listed.insert(id, stored);
    return true;
}

QList<TStoredTest> StoredTests(const QString &table, const QString &sample, const QString &order)
{
    QList<TStoredTest> rows;
    const QString key = StoredNameOf(sample);
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    // Table and order become part of the SQL text, while the sample key is bound. An empty key
    // drops the where clause, and the binding below must be skipped with it.
    q.setSql(QStringLiteral("select * from %1 %2 order by %3")
                 .arg(table, key.isEmpty() ? QString() : QStringLiteral("where ") + KeyedRowsWhere(QStringLiteral("SIRYOUMEI")),
                      order));
    if (!key.isEmpty())
        BindKeyedRows(q, key);
    q.open();
    const bool numbered = q.hasField(QStringLiteral("DNO"));
    // Each test under its key (a row an older program stored under " K1" is the test of "K1"), once: a twin
    // beside a test's row is that test once more.
    QHash<QString, QString> listed;
    for (; !q.eof(); q.next()) {
        TStoredTest t{StoredNameOf(q.fieldString(QStringLiteral("KOUJIID"))), q.fieldString(QStringLiteral("SIRYOUMEI")),
                      q.fieldString(QStringLiteral("PRINTMEI")), q.fieldDateTime(QStringLiteral("SIKENBI")),
                      numbered ? q.fieldInteger(QStringLiteral("DNO")) : 0};
        // Rows selected by the query are checked once more against the key, before markListed, so
        // a rejected row cannot become the reference for a test.
        if (!key.isEmpty() && !IsNameOfKey(t.sample, key))
            continue;
        // The stored spelling is kept before the key replaces it, because markListed compares
        // spellings. The day goes in with 17 digits, enough to tell any two different doubles
        // apart.
        const QString stored = t.sample;
        t.sample = StoredNameOf(stored);
        if (!markListed(listed, {t.code, t.sample, QString::number(t.day, 'g', 17), QString::number(t.number)}, stored))
            continue;
        rows.append(t);
    }
    FreeDBConnection(db);
    return rows;
}
