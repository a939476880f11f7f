#include "registers/KeyedRows.h"

#include <QSet>

#include "core/StoredName.h"

namespace {

const QString kKey = QStringLiteral("KEYNAME");
const QString kBlank = QStringLiteral("KEYBLANK");
const QString kWide = QStringLiteral("KEYWIDE");

// How the engine compares a stored name with the key: the half-width spaces at its end do not count.
bool engineEquals(const QString &stored, const QString &key)
{
    qsizetype end = stored.size();
    while (end > 0 && stored.at(end - 1) == QLatin1Char(' '))
        --end;
    return QStringView(stored).left(end) == key;
}

QString withFilter(const QString &where, const KeyedRowsFilter &filter)
{
    return filter.where.isEmpty() ? where : QStringLiteral("%1 and %2").arg(where, filter.where);
}

// The names of the rows of TABLE whose name is KEY by the key rule, each as it is stored, each once.
QStringList storedNamesOfKey(platform::Query &q, const QString &table, const QString &column, const QString &key,
                             const KeyedRowsFilter &filter)
{
    q.setSql(QStringLiteral("select distinct %1 from %2 where %3").arg(column, table, withFilter(KeyedRowsWhere(column), filter)));
    BindKeyedRows(q, key);
    if (filter.bind)
        filter.bind(q);
    QStringList names;
    for (q.open(); !q.eof(); q.next()) {
        const QString stored = q.fieldString(column);
        if (IsNameOfKey(stored, key) && !names.contains(stored))
            names << stored;
    }
    return names;
}

// Runs a statement on the rows of TABLE stored under exactly NAME (and that FILTER holds for).
void execOnRowsNamed(platform::Query &q, const QString &statement, const QString &column, const QString &name,
                     const KeyedRowsFilter &filter, const QString &key = {})
{
    q.setSql(QStringLiteral("%1 where %2").arg(statement, withFilter(QStringLiteral("%1=:STOREDNAME").arg(column), filter)));
    q.setString(QStringLiteral("STOREDNAME"), name);
    if (!key.isNull())
        q.setString(kKey, key);
    if (filter.bind)
        filter.bind(q);
    q.execSql();
}

} // namespace

QString KeyedRowsWhere(const QString &column)
{
    // A name that is the key with blanks after it begins with the key; one with blanks before it begins with a
    // character up to U+0020 (all of them sort below "!") or with the full-width space.
    return QStringLiteral("(%1 starting with :%2 or %1 < :%3 or %1 starting with :%4)").arg(column, kKey, kBlank, kWide);
}

void BindKeyedRows(platform::Query &q, const QString &key)
{
    q.setString(kKey, key);
    q.setString(kBlank, QStringLiteral("!"));
    q.setString(kWide, QStringLiteral("\u3000"));
}

bool IsNameOfKey(const QString &stored, const QString &key) { return !key.isEmpty() && StoredNameOf(stored) == key; }

bool SeekKeyedRow(platform::Query &q, const QString &column, const QString &key)
{
    int best = -1;
    int row = 0;
    for (q.first(); !q.eof(); q.next(), ++row) {
        const QString stored = q.fieldString(column);
        if (stored == key) {
            best = row;
            break;
        }
        if (best < 0 && IsNameOfKey(stored, key))
            best = row;
    }
    q.first();
    if (best < 0) {
        while (!q.eof())
            q.next();
        return false;
    }
    for (int i = 0; i < best; ++i)
        q.next();
    return true;
}

QStringList KeysOfRows(platform::Query &q, const QString &column)
{
    QStringList keys;
    QSet<QString> seen;
    for (; !q.eof(); q.next()) {
        const QString key = StoredNameOf(q.fieldString(column));
        if (!seen.contains(key)) {
            seen.insert(key);
            keys << key;
        }
    }
    return keys;
}

bool DeleteKeyedRows(TDBConnection &c, const QString &table, const QString &column, const QString &key,
                     const KeyedRowsFilter &filter)
{
    if (key.isEmpty())
        return false;
    platform::Query &q = c.Query;
    bool found = false;
    WriteRows(c, table, [&] {
        const QStringList names = storedNamesOfKey(q, table, column, key, filter);
        found = !names.isEmpty();
        for (const QString &name : names)
            execOnRowsNamed(q, QStringLiteral("delete from %1").arg(table), column, name, filter);
    });
    return found;
}

void RekeyPaddedRows(platform::Query &q, const QString &table, const QString &column, const QString &key,
                     const KeyedRowsFilter &filter)
{
    if (key.isEmpty())
        return;
    QStringList padded;
    bool keyed = false;
    for (const QString &name : storedNamesOfKey(q, table, column, key, filter)) {
        if (engineEquals(name, key))
            keyed = true;
        else
            padded << name;
    }
    for (const QString &name : std::as_const(padded)) {
        if (keyed) {
            execOnRowsNamed(q, QStringLiteral("delete from %1").arg(table), column, name, filter);
        } else {
            execOnRowsNamed(q, QStringLiteral("update %1 set %2=:%3").arg(table, column, kKey), column, name, filter, key);
            keyed = true;
        }
    }
}
