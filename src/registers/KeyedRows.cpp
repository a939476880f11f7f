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
// The ranges of the key's byte forms: a character is written in at most three forms.
constexpr int kForms = 3;
// Above every name that begins with a text: no CP932 character begins with 0xFC 0xFC.
const QByteArray kAbove("\xFC\xFC", 2);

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
QList<StoredRowName> storedNamesOfKey(platform::Query &q, const QString &table, const QString &column, const QString &key,
                                const KeyedRowsFilter &filter)
{
    // Not "select distinct": the engine would take "K1 " and "K1" for one name and return either.
    q.setSql(QStringLiteral("select %1 from %2 where %3").arg(column, table, withFilter(KeyedRowsWhere(column), filter)));
    BindKeyedRows(q, key);
    if (filter.bind)
        filter.bind(q);
    QList<StoredRowName> names;
    for (q.open(); !q.eof(); q.next()) {
        const StoredRowName stored{q.fieldBlob(column)};
        if (IsNameOfKey(stored.text(), key) && !names.contains(stored))
            names << stored;
    }
    return names;
}

// Runs a statement on the rows of TABLE stored under exactly NAME (and that FILTER holds for).
void execOnRowsNamed(platform::Query &q, const QString &statement, const QString &column, const StoredRowName &name,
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

// The bytes of a name as a message shows them: "0xFA59".
QString bytesShown(const QByteArray &bytes)
{
    QStringList codes;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = uchar(bytes.at(i));
        if (b < 0x80)
            continue;
        const bool pair = platform::cp932::isLeadByte(b) && i + 1 < bytes.size();
        codes << QStringLiteral("0x%1").arg(QString::number(pair ? (b << 8) | uchar(bytes.at(i + 1)) : b, 16).toUpper());
        if (pair)
            ++i;
    }
    return codes.join(QLatin1Char(' '));
}

// Says that the rows of KEY stored as NAMES (two or more) are kept as they are, each its own record, and which of
// them the command used.
void noteTwins(const QList<StoredRowName> &names, const StoredRowName &used, const QString &done)
{
    QStringList others;
    bool otherBytes = false;
    for (const StoredRowName &name : names) {
        if (name == used)
            continue;
        // A twin of the same characters in other bytes (written by another program) is told by its codes.
        if (name.text() == used.text()) {
            otherBytes = true;
            others << QStringLiteral("「%1」（文字コード %2）").arg(name.text(), bytesShown(name.bytes));
        } else {
            others << QStringLiteral("「%1」").arg(name.text());
        }
    }
    platform::NoteAfterCommand(
        QStringLiteral("「%1」と、%2だけが違う行があります（%3）。%4それらの行は別の記録として、変えずに残しています。")
            .arg(used.text(),
                 otherBytes ? QStringLiteral("名前の前後の空白や文字コード") : QStringLiteral("名前の前後の空白"),
                 others.join(QStringLiteral("、")), done));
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

QString StoredRowName::text() const { return platform::cp932::decode(bytes); }

StoredRowName StoredRowNameOf(const QString &name) { return {platform::cp932::encode(name)}; }

StoredRowName ShownStoredRowOfKey(const QList<StoredRowName> &stored, const QString &key)
{
    // The key as this program writes it; else its characters in other bytes; else with blanks after it (the
    // engine takes that for the key); else the first of those with blanks before it.
    const QByteArray own = platform::cp932::encode(key);
    const auto rank = [&](const StoredRowName &name) {
        const QString text = name.text();
        return name.bytes == own ? 0 : text == key ? 1 : engineEquals(text, key) ? 2 : 3;
    };
    StoredRowName best;
    int bestRank = 4;
    for (const StoredRowName &name : stored) {
        if (!IsNameOfKey(name.text(), key))
            continue;
        const int r = rank(name);
        if (r < bestRank || (r == bestRank && name.text() < best.text()) ||
            (r == bestRank && name.text() == best.text() && name.bytes < best.bytes)) {
            best = name;
            bestRank = r;
        }
    }
    return best;
}

QString NamedRowWhere(const QString &column, const QString &param)
{
    return QStringLiteral("(%1=:%2 and octet_length(%1)=:%2OCTETS)").arg(column, param);
}

void BindNamedRow(platform::Query &q, const QString &param, const QString &name)
{
    BindNamedRow(q, param, StoredRowNameOf(name));
}

void BindNamedRow(platform::Query &q, const QString &param, const StoredRowName &name)
{
    q.setTextBytes(param, name.bytes);
    q.setInteger(param + QStringLiteral("OCTETS"), name.bytes.size());
}

QString KeyedRowsWhere(const QString &column)
{
    // A name that is the key with blanks after it begins with the key, in one of its byte forms; one with blanks
    // before it begins with a character up to U+0020 (all of them sort below "!") or with the full-width space.
    // Each is a range of the name, as "<" compares the stored bytes (a name that begins with a text sorts from that
    // text on, below the text followed by 0xFC 0xFC), so the name's index serves every one. (The engine's STARTING
    // WITH would convert the column's text to Unicode first, which its character set cannot do for the CP932
    // characters beyond JIS X 0208, and a condition on the bytes cast to octets reads the whole table.)
    QStringList ranges;
    for (int i = 1; i <= kForms; ++i)
        ranges << QStringLiteral("(%1>=:KEYLO%2 and %1<:KEYHI%2)").arg(column).arg(i);
    ranges << QStringLiteral("%1<:%2").arg(column, kBlank);
    ranges << QStringLiteral("(%1>=:%2 and %1<:%2HI)").arg(column, kWide);
    return QLatin1Char('(') + ranges.join(QStringLiteral(" or ")) + QLatin1Char(')');
}

void BindKeyedRows(platform::Query &q, const QString &key)
{
    // The key's bytes up to its first character the code page writes in more than one form, then each form of
    // that character: every row whose name begins with the key's characters begins with one of them.
    QByteArray prefix;
    QList<QByteArray> starts;
    for (qsizetype i = 0; i < key.size() && starts.isEmpty(); ++i) {
        const QList<QByteArray> forms = platform::cp932::byteForms(key.at(i));
        if (forms.size() > 1 && forms.size() <= kForms) {
            for (const QByteArray &form : forms)
                starts << prefix + form;
        } else if (forms.size() == 1) {
            prefix += forms.first();
        } else {
            break; // a character the code page lacks (no name holds it): the rows of the text before it
        }
    }
    if (starts.isEmpty())
        starts << prefix;
    while (starts.size() < kForms)
        starts << starts.last();
    for (int i = 0; i < kForms; ++i) {
        q.setTextBytes(QStringLiteral("KEYLO%1").arg(i + 1), starts[i]);
        q.setTextBytes(QStringLiteral("KEYHI%1").arg(i + 1), starts[i] + kAbove);
    }
    q.setString(kBlank, QStringLiteral("!"));
    const QByteArray wide = platform::cp932::encode(QStringLiteral("\u3000"));
    q.setTextBytes(kWide, wide);
    q.setTextBytes(kWide + QStringLiteral("HI"), wide + kAbove);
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

bool OpenKeyedRow(platform::Query &q, const QString &table, const QString &column, const QString &key)
{
    const QString name = StoredNameOf(key);
    q.setSql(QStringLiteral("select * from %1 where %2").arg(table, KeyedRowsWhere(column)));
    BindKeyedRows(q, name);
    q.open();
    if (name.isEmpty()) {
        while (!q.eof())
            q.next();
        return false;
    }
    return SeekKeyedRow(q, column, name);
}

bool SeekKeyedRow(platform::Query &q, const QString &column, const QString &key)
{
    QList<StoredRowName> stored;
    for (q.first(); !q.eof(); q.next())
        stored << StoredRowName{q.fieldBlob(column)};
    const StoredRowName shown = ShownStoredRowOfKey(stored, key);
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

QList<StoredRowName> StoredRowNamesOfRows(platform::Query &q, const QString &column)
{
    QList<StoredRowName> names;
    QSet<QByteArray> seen;
    for (; !q.eof(); q.next()) {
        const QByteArray bytes = q.fieldBlob(column);
        if (!seen.contains(bytes)) {
            seen.insert(bytes);
            names << StoredRowName{bytes};
        }
    }
    return names;
}

StoredRowName StoredNameOfKey(platform::Query &q, const QString &table, const QString &column, const QString &key,
                        const KeyedRowsFilter &filter)
{
    if (key.isEmpty())
        return StoredRowNameOf(key);
    const StoredRowName shown = ShownStoredRowOfKey(storedNamesOfKey(q, table, column, key, filter), key);
    return shown.isNull() ? StoredRowNameOf(key) : shown;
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
        const QList<StoredRowName> names = storedNamesOfKey(q, table, column, key, filter);
        const StoredRowName shown = ShownStoredRowOfKey(names, key);
        found = !shown.isNull();
        if (found)
            execOnRowsNamed(q, QStringLiteral("delete from %1").arg(table), column, shown, filter);
        if (names.size() > 1)
            noteTwins(names, shown, QStringLiteral("削除したのは「%1」の行だけです。").arg(shown.text()));
    });
    return found;
}

void RekeyPaddedRows(platform::Query &q, const QString &table, const QString &column, const QString &key,
                     const KeyedRowsFilter &filter)
{
    if (key.isEmpty())
        return;
    const QList<StoredRowName> names = storedNamesOfKey(q, table, column, key, filter);
    const StoredRowName shown = ShownStoredRowOfKey(names, key);
    if (shown.isNull())
        return;
    // The row the key shows is the record the store replaces: stored with blanks, or with its characters in other
    // bytes, it takes the key as its name (unless a row holds exactly the key: that one is the record then). Its
    // twins stay as they are.
    if (!names.contains(StoredRowNameOf(key)))
        execOnRowsNamed(q, QStringLiteral("update %1 set %2=:%3").arg(table, column, kKey), column, shown, filter, key);
    if (names.size() > 1)
        noteTwins(names, shown, QStringLiteral("保存したのは「%1」の記録です。").arg(key));
}
