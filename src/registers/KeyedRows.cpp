#include "registers/KeyedRows.h"

#include <algorithm>

#include <QSet>

#include "core/StoredName.h"
#include "platform/Cp932.h"
#include "platform/NumberInput.h"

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
    // Not "select distinct": the engine would take "K1 " and "K1" for one name and return either.
    q.setSql(QStringLiteral("select %1 from %2 where %3").arg(column, table, withFilter(KeyedRowsWhere(column), filter)));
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
    const QString param = QStringLiteral("STOREDNAME");
    q.setSql(QStringLiteral("%1 where %2").arg(statement, withFilter(NamedRowWhere(column, param), filter)));
    BindNamedRow(q, param, name);
    if (!key.isNull())
        q.setString(kKey, key);
    if (filter.bind)
        filter.bind(q);
    q.execSql();
}

// Says that the rows of KEY stored as NAMES (two or more) are kept as they are, each its own record, and which of
// them the command used.
void noteTwins(const QStringList &names, const QString &used, const QString &done)
{
    QStringList others;
    for (const QString &name : names)
        if (name != used)
            others << QStringLiteral("「%1」").arg(name);
    platform::NoteAfterCommand(
        QStringLiteral("「%1」と、名前の前後の空白だけが違う行があります（%2）。%3それらの行は別の記録として、"
                       "変えずに残しています。")
            .arg(used, others.join(QStringLiteral("、")), done));
}

} // namespace

QString ShownNameOfKey(const QStringList &stored, const QString &key)
{
    QString padded;
    for (const QString &name : stored) {
        if (!IsNameOfKey(name, key))
            continue;
        if (name == key)
            return name;
        if (padded.isNull() || (engineEquals(name, key) && !engineEquals(padded, key)) ||
            (engineEquals(name, key) == engineEquals(padded, key) && name < padded))
            padded = name;
    }
    return padded;
}

QString NamedRowWhere(const QString &column, const QString &param)
{
    return QStringLiteral("(%1=:%2 and octet_length(%1)=:%2OCTETS)").arg(column, param);
}

void BindNamedRow(platform::Query &q, const QString &param, const QString &name)
{
    q.setString(param, name);
    q.setInteger(param + QStringLiteral("OCTETS"), platform::cp932::encode(name).size());
}

QString KeyedRowsWhere(const QString &column)
{
    // A name that is the key with blanks after it begins with the key; one with blanks before it begins with a
    // character up to U+0020 (all of them sort below "!") or with the full-width space. The engine's STARTING WITH
    // converts the column's text to Unicode first, which its character set cannot do for the CP932 characters
    // beyond JIS X 0208 (①, ⅰ, 髙, 﨑 …): one such name anywhere in the table would fail every look-up. The prefix
    // is compared on the stored bytes instead, as "=" and "<" compare them.
    const QString bytes = QStringLiteral("cast(%1 as varchar(1024) character set octets)").arg(column);
    return QStringLiteral("(%1 starting with :%2 or %3 < :%4 or %1 starting with :%5)").arg(bytes, kKey, column, kBlank, kWide);
}

void BindKeyedRows(platform::Query &q, const QString &key)
{
    q.setString(kKey, key);
    q.setString(kBlank, QStringLiteral("!"));
    q.setString(kWide, QStringLiteral("\u3000"));
}

bool IsNameOfKey(const QString &stored, const QString &key) { return !key.isEmpty() && StoredNameOf(stored) == key; }

bool HasKeyedRow(const QString &dbFile, const QString &table, const QString &column, const QString &key)
{
    if (key.isEmpty())
        return false;
    auto db = CreateDBConnection(dbFile);
    const bool found = !storedNamesOfKey(db->Query, table, column, key, {}).isEmpty();
    FreeDBConnection(db);
    return found;
}

bool SeekKeyedRow(platform::Query &q, const QString &column, const QString &key)
{
    QStringList stored;
    for (q.first(); !q.eof(); q.next())
        stored << q.fieldString(column);
    const QString shown = ShownNameOfKey(stored, key);
    const int best = shown.isNull() ? -1 : int(stored.indexOf(shown));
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

namespace {

// The names of COLUMN in the rows of q from its current row on, each as AS gives it, each once, in row order.
template <class As>
QStringList namesOfRows(platform::Query &q, const QString &column, As as)
{
    QStringList names;
    QSet<QString> seen;
    for (; !q.eof(); q.next()) {
        const QString name = as(q.fieldString(column));
        if (!seen.contains(name)) {
            seen.insert(name);
            names << name;
        }
    }
    return names;
}

} // namespace

QStringList KeysOfRows(platform::Query &q, const QString &column)
{
    return namesOfRows(q, column, [](const QString &stored) { return StoredNameOf(stored); });
}

QStringList StoredNamesOfRows(platform::Query &q, const QString &column)
{
    return namesOfRows(q, column, [](const QString &stored) { return stored; });
}

QString StoredNameOfKey(platform::Query &q, const QString &table, const QString &column, const QString &key,
                        const KeyedRowsFilter &filter)
{
    if (key.isEmpty())
        return key;
    const QString shown = ShownNameOfKey(storedNamesOfKey(q, table, column, key, filter), key);
    return shown.isNull() ? key : shown;
}

bool DeleteKeyedRows(TDBConnection &c, const QString &table, const QString &column, const QString &key,
                     const KeyedRowsFilter &filter)
{
    if (key.isEmpty())
        return false;
    platform::Query &q = c.Query;
    bool found = false;
    WriteRows(c, table, [&] {
        // The record of the key is the row the key shows; a twin whose name differs from it only by blanks at its
        // ends is a record of its own, which stays.
        const QStringList names = storedNamesOfKey(q, table, column, key, filter);
        const QString shown = ShownNameOfKey(names, key);
        found = !shown.isNull();
        if (found)
            execOnRowsNamed(q, QStringLiteral("delete from %1").arg(table), column, shown, filter);
        if (names.size() > 1)
            noteTwins(names, shown, QStringLiteral("削除したのは「%1」の行だけです。").arg(shown));
    });
    return found;
}

void RekeyPaddedRows(platform::Query &q, const QString &table, const QString &column, const QString &key,
                     const KeyedRowsFilter &filter)
{
    if (key.isEmpty())
        return;
    const QStringList names = storedNamesOfKey(q, table, column, key, filter);
    const QString shown = ShownNameOfKey(names, key);
    if (shown.isNull())
        return;
    // The row the key shows is the record the store replaces: stored with blanks, it takes the key as its name
    // (unless a row holds exactly the key: that one is the record then). Its twins stay as they are.
    if (!names.contains(key))
        execOnRowsNamed(q, QStringLiteral("update %1 set %2=:%3").arg(table, column, kKey), column, shown, filter, key);
    if (names.size() > 1)
        noteTwins(names, shown, QStringLiteral("保存したのは「%1」の記録です。").arg(key));
}
