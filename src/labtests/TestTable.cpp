#include "labtests/TestTable.h"

#include <QMap>
#include <QPair>
#include <QTreeWidget>
#include <cmath>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/OverwriteQuestion.h"
#include "core/StoredName.h"
#include "labtests/TestLookups.h"
#include "registers/KeyedRows.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"

namespace {

platform::TDateTime wholeDay(platform::TDateTime t) { return std::trunc(t); }

// Runs body on the query of a connection of its own; the connection goes with it, however body ends.
template <class Body>
auto withQuery(Body &&body)
{
    const auto db = CreateDBConnection(GetFileDBName());
    return body(db->Query);
}

// The condition on the sample name of the rows stored under exactly the name of parameter PARAM (BindNamedRow).
QString sampleIs(const QString &param) { return NamedRowWhere(QStringLiteral("SIRYOUMEI"), param); }

// The first row of the opened query to read; false without one.
bool readFirst(platform::Query &q, const TTestTable::RowReader &read)
{
    q.open();
    if (q.eof())
        return false;
    read(q);
    return true;
}

} // namespace

QString TTestTable::ByKey() const
{
    QString where = QStringLiteral("KOUJIID=:A and %1 and SIKENBI=:C").arg(sampleIs(QStringLiteral("B")));
    if (numbered_)
        where += QStringLiteral(" and DNO=:D");
    return where;
}

void TTestTable::BindKey(platform::Query &q, const TTestKey &key) const
{
    BindKey(q, key, StoredRowNameOf(StoredNameOf(key.sample)));
}

void TTestTable::BindKey(platform::Query &q, const TTestKey &key, const StoredRowName &stored) const
{
    q.setString(QStringLiteral("A"), StoredNameOf(key.code));
    BindNamedRow(q, QStringLiteral("B"), stored);
    q.setDateTime(QStringLiteral("C"), wholeDay(key.day));
    if (numbered_)
        q.setInteger(QStringLiteral("D"), key.number);
}

namespace {

const QString kSample = QStringLiteral("SIRYOUMEI");

} // namespace

KeyedRowsFilter TestKeyColumns(const TTestKey &key, bool numbered, bool anyProject)
{
    const bool withCode = !anyProject;
    QStringList where;
    if (withCode)
        where << QStringLiteral("KOUJIID=:KEYCODE");
    where << QStringLiteral("SIKENBI=:KEYDAY");
    if (numbered)
        where << QStringLiteral("DNO=:KEYNO");
    return {where.join(QStringLiteral(" and ")), [key, numbered, withCode](platform::Query &q) {
                if (withCode)
                    q.setString(QStringLiteral("KEYCODE"), StoredNameOf(key.code));
                q.setDateTime(QStringLiteral("KEYDAY"), wholeDay(key.day));
                if (numbered)
                    q.setInteger(QStringLiteral("KEYNO"), key.number);
            }};
}

QStringList TestDaysOfSample(const QString &table, const QString &sample, const QString &code, bool anyProject)
{
    const QString key = StoredNameOf(sample);
    // The project code a test keeps is a key too: the tests an older program stored under " K1" are K1's.
    const QString project = StoredNameOf(code);
    return withQuery([&](platform::Query &q) {
        q.setSql(QStringLiteral("select SIKENBI,SIRYOUMEI%1 from %2 where %3 order by SIKENBI desc")
                     .arg(anyProject ? QString() : QStringLiteral(",KOUJIID"), table, KeyedRowsWhere(kSample)));
        BindKeyedRows(q, key);
        QStringList days;
        for (q.open(); !q.eof(); q.next()) {
            const QString day = TestDayText(q.fieldDateTime(QStringLiteral("SIKENBI")));
            if (IsNameOfKey(q.fieldString(kSample), key) &&
                (anyProject || StoredNameOf(q.fieldString(QStringLiteral("KOUJIID"))) == project) && !days.contains(day))
                days << day;
        }
        return days;
    });
}

StoredRowName TTestTable::StoredSample(platform::Query &q, const TTestKey &key, bool anyProject) const
{
    return StoredNameOfKey(q, name_, kSample, StoredNameOf(key.sample), TestKeyColumns(key, numbered_, anyProject));
}

void TTestTable::RekeySample(platform::Query &q, const TTestKey &key) const
{
    RekeyPaddedRows(q, name_, kSample, StoredNameOf(key.sample), TestKeyColumns(key, numbered_));
}

bool TTestTable::Exists(const TTestKey &key) const
{
    return Load(key, [](const platform::Query &) {});
}

bool TTestTable::Load(const TTestKey &key, const RowReader &read) const
{
    return withQuery([&](platform::Query &q) {
        const StoredRowName stored = StoredSample(q, key);
        q.setSql(QStringLiteral("select * from ") + name_ + QStringLiteral(" where ") + ByKey());
        BindKey(q, key, stored);
        return readFirst(q, read);
    });
}

bool TTestTable::LoadOrNewest(const TTestKey &key, const RowReader &read) const
{
    return withQuery([&](platform::Query &q) {
        const StoredRowName stored = StoredSample(q, key);
        q.setSql(QStringLiteral("select * from ") + name_ + QStringLiteral(" where ") + ByKey());
        BindKey(q, key, stored);
        q.open();
        if (!q.eof())
            return readFirst(q, read);
        // The newest test of the project and the sample's key (a row stored under the name with blanks around it
        // is one of them), then its row as the key of that test stands for it.
        const QString sample = StoredNameOf(key.sample);
        q.setSql(QStringLiteral("select * from ") + name_ +
                 QStringLiteral(" where KOUJIID=:KEYCODE and %1 order by SIKENBI DESC").arg(KeyedRowsWhere(kSample)) +
                 (numbered_ ? QStringLiteral(", DNO DESC") : QString()));
        q.setString(QStringLiteral("KEYCODE"), StoredNameOf(key.code));
        BindKeyedRows(q, sample);
        for (q.open(); !q.eof() && !IsNameOfKey(q.fieldString(kSample), sample);)
            q.next();
        if (q.eof())
            return false;
        const TTestKey newest{key.code, sample, q.fieldDateTime(QStringLiteral("SIKENBI")),
                              numbered_ ? int(q.fieldInteger(QStringLiteral("DNO"))) : 0};
        const StoredRowName newestStored = StoredSample(q, newest);
        q.setSql(QStringLiteral("select * from ") + name_ + QStringLiteral(" where ") + ByKey());
        BindKey(q, newest, newestStored);
        return readFirst(q, read);
    });
}

bool TTestTable::LoadAnyProject(const TTestKey &key, const RowReader &read) const
{
    return withQuery([&](platform::Query &q) {
        const StoredRowName stored = StoredSample(q, key, true);
        q.setSql(QStringLiteral("select * from ") + name_ + QStringLiteral(" where %1 and SIKENBI=:B").arg(sampleIs(QStringLiteral("A"))) +
                 (numbered_ ? QStringLiteral(" and DNO=:C") : QString()));
        BindNamedRow(q, QStringLiteral("A"), stored);
        q.setDateTime(QStringLiteral("B"), wholeDay(key.day));
        if (numbered_)
            q.setInteger(QStringLiteral("C"), key.number);
        return readFirst(q, read);
    });
}

bool TTestTable::Delete(const TTestKey &key) const
{
    const auto db = CreateDBConnection(GetFileDBName());
    return DeleteKeyedRows(*db, name_, kSample, StoredNameOf(key.sample), TestKeyColumns(key, numbered_));
}

int TTestTable::ForEachTest(const QString &code, const QString &sample, const RowReader &read) const
{
    const QString key = StoredNameOf(sample);
    const QList<platform::TDateTime> days = withQuery([&](platform::Query &q) {
        q.setSql(QStringLiteral("select DISTINCT SIKENBI,SIRYOUMEI from ") + name_ +
                 QStringLiteral(" where KOUJIID=:A and %1 ORDER BY SIKENBI").arg(KeyedRowsWhere(kSample)));
        q.setString(QStringLiteral("A"), StoredNameOf(code));
        BindKeyedRows(q, key);
        q.open();
        QList<platform::TDateTime> found;
        for (; !q.eof(); q.next()) {
            const platform::TDateTime day = wholeDay(q.fieldDateTime(QStringLiteral("SIKENBI")));
            if (IsNameOfKey(q.fieldString(kSample), key) && !found.contains(day))
                found << day;
        }
        return found;
    });
    int count = 0;
    for (const platform::TDateTime day : days) {
        withQuery([&](platform::Query &q) {
            // The tests of the day stored under the name the key stands for on that day (its twins are their own).
            const StoredRowName stored = StoredNameOfKey(q, name_, kSample, key, TestKeyColumns({code, key, day}, false));
            q.setSql(QStringLiteral("select * from ") + name_ +
                     QStringLiteral(" where KOUJIID=:A and %1 and SIKENBI=:C").arg(sampleIs(QStringLiteral("B"))));
            q.setString(QStringLiteral("A"), StoredNameOf(code));
            BindNamedRow(q, QStringLiteral("B"), stored);
            q.setDateTime(QStringLiteral("C"), day);
            q.open();
            for (; !q.eof(); q.next(), ++count)
                read(q);
        });
    }
    return count;
}

bool TTestTable::ReadyToPut(const QString &project, const TTestKey &key) const
{
    if (project.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("工事名を選択してください。"));
        return false;
    }
    if (key.sample.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("試料名を選択してください。"));
        return false;
    }
    if (key.day == 0) {
        platform::Dialogs::information(QStringLiteral("試験日を入力してください。"));
        return false;
    }
    return true;
}

bool TTestTable::PutAsked(const TTestKey &key, const QString &where, const QStringList &insertSql, const QStringList &updateSql,
                          const std::function<void(platform::Query &)> &bind,
                          const std::function<void()> &beforeWrite) const
{
    auto db = CreateDBConnection(GetFileDBName());
    const bool stored = PutRowAsked(
        *db, name_, where, insertSql, updateSql, bind,
        [] { return platform::Dialogs::yesNo(QStringLiteral("データを上書き保存しますか？")); }, beforeWrite,
        [&](platform::Query &q) { RekeySample(q, key); });
    FreeDBConnection(db);
    return stored;
}

namespace {

void reportStored(platform::TDateTime day)
{
    platform::Dialogs::information(TestDayText(day) + QStringLiteral("のデータは保存できません。") + QLatin1Char('\n') +
                                   QStringLiteral("データが存在します。"));
}

} // namespace

bool TTestTable::ReadyToPutNew(const TTestKey &key) const
{
    if (!Exists(key))
        return true;
    reportStored(key.day);
    return false;
}

bool TTestTable::Put(const TTestKey &key, const QString &where, const QStringList &insertSql,
                     const QStringList &updateSql, const std::function<void(platform::Query &)> &bind) const
{
    auto db = CreateDBConnection(GetFileDBName());
    const bool stored = PutRow(*db, name_, where, insertSql, updateSql, bind, [&](platform::Query &q) { RekeySample(q, key); });
    FreeDBConnection(db);
    if (stored && updateSql.isEmpty()) {
        reportStored(key.day);
        return false;
    }
    return true;
}

QStringList TTestTable::Days(const QString &code, const QString &sample) const
{
    return TestDaysOfSample(name_, sample, code);
}

QStringList TTestTable::DaysWithProjects(const QString &sample) const
{
    // The project names are looked up once the table's connection is freed.
    const QString key = StoredNameOf(sample);
    const auto rows = withQuery([&](platform::Query &q) {
        q.setSql(QStringLiteral("select DISTINCT SIKENBI,KOUJIMEI,KOUJIID,SIRYOUMEI from ") + name_ +
                 QStringLiteral(" where %1 ORDER BY KOUJIMEI,SIKENBI").arg(KeyedRowsWhere(kSample)));
        BindKeyedRows(q, key);
        q.open();
        QList<QPair<platform::TDateTime, QString>> found;
        for (; !q.eof(); q.next()) {
            const QPair<platform::TDateTime, QString> row{q.fieldDateTime(QStringLiteral("SIKENBI")),
                                                          q.fieldString(QStringLiteral("KOUJIID"))};
            if (IsNameOfKey(q.fieldString(kSample), key) && !found.contains(row))
                found.append(row);
        }
        return found;
    });
    TKoujiNames names;
    QStringList days;
    for (const auto &row : rows)
        days << TestDayText(row.first) + QLatin1Char(':') + names(row.second);
    return days;
}

namespace {

const QString kListOrder = QStringLiteral("KOUJIID,KOUJIMEI,SIRYOUMEI,SIKENBI");

} // namespace

void TTestTable::FillList(QTreeWidget &LV) const
{
    LV.clear();
    TKoujiNames names;
    for (const TStoredTest &t : StoredTests(name_, {}, kListOrder)) {
        QStringList columns{t.code, names(t.code), t.sample, t.print, TestDayText(t.day)};
        if (numbered_)
            columns << QString::number(t.number);
        AddTestListItem(LV, columns);
    }
}

void TTestTable::FillOtherProjects(const QString &code, const QString &sample, QTreeWidget &LV) const
{
    LV.clear();
    TKoujiNames names;
    for (const TStoredTest &t : StoredTests(name_, sample, kListOrder)) {
        if (t.code == StoredNameOf(code))
            continue;
        QStringList columns{TestDayText(t.day), t.code, names(t.code)};
        if (numbered_)
            columns << QString::number(t.number);
        AddTestListItem(LV, columns);
    }
}

void TTestTable::FillDeleteList(platform::Grid &AD) const
{
    AD.clearNormalCells();
    TKoujiNames names;
    int row = 1;
    for (const TStoredTest &t :
         StoredTests(name_, {}, numbered_ ? kListOrder + QStringLiteral(",DNO") : kListOrder)) {
        // The list has room for every stored test.
        if (AD.rowCount() <= row)
            AD.setRowCount(row + 1);
        QStringList columns{t.code, names(t.code), t.sample, t.print, TestDayText(t.day)};
        if (numbered_)
            columns << QString::number(t.number);
        for (int c = 0; c < columns.size(); ++c)
            AD.setCells(c + 1, row, columns.at(c));
        ++row;
    }
}

void TTestTable::SetReportQuery(platform::Query &QRY, int N, const TTestKey &key) const
{
    const QString select = QStringLiteral("select * from ") + name_ + QStringLiteral(" where ");
    const QString number = numbered_ ? QStringLiteral(",DNo") : QString();
    if (N == 0) {
        const StoredRowName stored = StoredSample(QRY, key);
        QRY.setSql(select + ByKey());
        BindKey(QRY, key, stored);
    } else if (N == 1) {
        // The project's tests of the sample's key (KeyedRows), each by the row its key stands for: a test an older
        // program stored under " K1" prints with those of "K1", and a twin beside a test's row is not printed.
        const QString sample = StoredNameOf(key.sample);
        QRY.setSql(select + QStringLiteral("KOUJIID=:KEYCODE and ") + KeyedRowsWhere(kSample));
        QRY.setString(QStringLiteral("KEYCODE"), StoredNameOf(key.code));
        BindKeyedRows(QRY, sample);
        QMap<QPair<platform::TDateTime, qint64>, QList<StoredRowName>> tests;
        for (QRY.open(); !QRY.eof(); QRY.next()) {
            const StoredRowName stored{QRY.fieldBlob(kSample)};
            if (IsNameOfKey(stored.text(), sample))
                tests[{QRY.fieldDateTime(QStringLiteral("SIKENBI")),
                       numbered_ ? QRY.fieldInteger(QStringLiteral("DNO")) : 0}]
                    << stored;
        }
        QList<StoredRowName> printed;
        for (const QList<StoredRowName> &names : std::as_const(tests)) {
            const StoredRowName shown = ShownStoredRowOfKey(names, sample);
            if (!printed.contains(shown))
                printed << shown;
        }
        if (printed.isEmpty())
            printed << StoredRowNameOf(sample);
        // The rows of the names printed, less those of a test whose row is another of its names.
        QStringList names;
        for (int i = 0; i < printed.size(); ++i)
            names << NamedRowWhere(kSample, QStringLiteral("P%1").arg(i));
        QStringList twins;
        QList<std::function<void(platform::Query &)>> binds;
        for (auto it = tests.cbegin(); it != tests.cend(); ++it) {
            const StoredRowName shown = ShownStoredRowOfKey(it.value(), sample);
            for (const StoredRowName &name : it.value()) {
                if (name == shown || !printed.contains(name))
                    continue;
                const int i = int(twins.size());
                twins << QStringLiteral(" and not (%1 and SIKENBI=:TD%2%3)")
                             .arg(NamedRowWhere(kSample, QStringLiteral("T%1").arg(i)), QString::number(i),
                                  numbered_ ? QStringLiteral(" and DNO=:TN%1").arg(i) : QString());
                const QPair<platform::TDateTime, qint64> test = it.key();
                binds << [this, i, name, test](platform::Query &q) {
                    BindNamedRow(q, QStringLiteral("T%1").arg(i), name);
                    q.setDateTime(QStringLiteral("TD%1").arg(i), test.first);
                    if (numbered_)
                        q.setInteger(QStringLiteral("TN%1").arg(i), test.second);
                };
            }
        }
        QRY.setSql(select + QStringLiteral("KOUJIID=:A and (%1)%2 ORDER BY SIKENBI").arg(names.join(QStringLiteral(" or ")),
                                                                                         twins.join(QString())) +
                   number);
        QRY.setString(QStringLiteral("A"), StoredNameOf(key.code));
        for (int i = 0; i < printed.size(); ++i)
            BindNamedRow(QRY, QStringLiteral("P%1").arg(i), printed.at(i));
        for (const auto &bind : binds)
            bind(QRY);
    } else {
        QRY.setSql(select + QStringLiteral("KOUJIID=:A ORDER BY SIRYOUMEI,SIKENBI") + number);
        QRY.setString(QStringLiteral("A"), StoredNameOf(key.code));
    }
}

const TTestTable &HuruiTable()
{
    static const TTestTable table(QStringLiteral("KOTUZAIHURUIWAKESIKEN"), true);
    return table;
}

const TTestTable &MitudoKyusuiTable()
{
    static const TTestTable table(QStringLiteral("KOTUZAIMITUDOHIJYUSIKEN"), false);
    return table;
}
