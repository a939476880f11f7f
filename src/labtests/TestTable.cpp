/*
 * Reads, saves, deletes and lists the laboratory tests of one database table, where a test is
 * known by project code, sample name, day and, in a numbered table, its number. Stored codes and
 * names may have blanks around them, so reading first finds the stored form a typed key stands
 * for, the code before the sample, and then selects exactly that row through ByKey and BindKey.
 * Saving instead hands RekeySample to the row writer, which gives older rows the key's own names.
 * Most queries select by the sample's key in SQL and check each row again with IsNameOfKey. One
 * query object often serves several statements in turn, so results are copied out before the next
 * one is set.
 */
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

using platform::wholeDay;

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

// Builds the condition whose parameters A to D BindKey fills. D is there only in a numbered table,
// so both test numbered_; a change to one of them needs the same change in the other.
QString TTestTable::ByKey() const
{
    QString where = QStringLiteral("%1 and %2 and SIKENBI=:C")
                        .arg(NamedRowWhere(QStringLiteral("KOUJIID"), QStringLiteral("A")), sampleIs(QStringLiteral("B")));
    if (numbered_)
        where += QStringLiteral(" and DNO=:D");
    return where;
}

// Binds the names as this program writes them, without looking up what is stored. A row kept under
// " K1" is therefore missed here unless it has been rekeyed; the overload with StoredNames takes
// the looked-up forms.
void TTestTable::BindKey(platform::Query &q, const TTestKey &key) const
{
    BindKey(q, key, {StoredRowNameOf(StoredNameOf(key.code)), StoredRowNameOf(StoredNameOf(key.sample))});
}

void TTestTable::BindKey(platform::Query &q, const TTestKey &key, const StoredNames &stored) const
{
    BindNamedRow(q, QStringLiteral("A"), stored.code);
    BindNamedRow(q, QStringLiteral("B"), stored.sample);
    // The day is compared with "=", so it goes through wholeDay here and in the other key
    // conditions.
    q.setDateTime(QStringLiteral("C"), wholeDay(key.day));
    if (numbered_)
        q.setInteger(QStringLiteral("D"), key.number);
}

namespace {

const QString kSample = QStringLiteral("SIRYOUMEI");
const QString kProjectIdField = QStringLiteral("KOUJIID");

// The condition on the test's day (and number) and, unless code is NONE, its project code: "=" on the code as
// KEYCODE, or the row of exactly the code as a row stores it (STORED).
enum class CodeBy { None, Equals, Stored };

// Returns the condition together with the function that binds it, so that both follow the same by
// and numbered. For a stored code in a numbered table the text is the code's condition, then
// "SIKENBI=:KEYDAY and DNO=:KEYNO". The KEY names keep these parameters apart from those of the
// statement the condition is joined to.
KeyedRowsFilter keyColumns(const TTestKey &key, bool numbered, CodeBy by, const StoredRowName &stored)
{
    QStringList where;
    if (by == CodeBy::Equals)
        where << QStringLiteral("KOUJIID=:KEYCODE");
    else if (by == CodeBy::Stored)
        where << NamedRowWhere(kProjectIdField, QStringLiteral("KEYCODE"));
    where << QStringLiteral("SIKENBI=:KEYDAY");
    if (numbered)
        where << QStringLiteral("DNO=:KEYNO");
    // The values are captured by copy because the filter is bound after this function has
    // returned.
    return {where.join(QStringLiteral(" and ")), [key, numbered, by, stored](platform::Query &q) {
                if (by == CodeBy::Equals)
                    q.setString(QStringLiteral("KEYCODE"), StoredNameOf(key.code));
                else if (by == CodeBy::Stored)
                    BindNamedRow(q, QStringLiteral("KEYCODE"), stored);
                q.setDateTime(QStringLiteral("KEYDAY"), wholeDay(key.day));
                if (numbered)
                    q.setInteger(QStringLiteral("KEYNO"), key.number);
            }};
}

// Whether the row q stands on is a test of the sample's and the project's keys.
bool isTestOf(const platform::Query &q, const QString &sample, const QString &code)
{
    // Decides by the full key in code, since the SQL condition covers the sample alone and leaves
    // the project open.
    return IsNameOfKey(q.fieldString(kSample), sample) && IsNameOfKey(q.fieldString(kProjectIdField), code);
}

} // namespace

KeyedRowsFilter TestKeyColumns(const TTestKey &key, bool numbered, bool anyProject)
{
    // The empty stored name is not read: neither None nor Equals binds it.
    return keyColumns(key, numbered, anyProject ? CodeBy::None : CodeBy::Equals, {});
}

KeyedRowsFilter TestKeyColumns(const TTestKey &key, bool numbered, const StoredRowName &storedCode)
{
    return keyColumns(key, numbered, CodeBy::Stored, storedCode);
}

QStringList TestDaysOfSample(const QString &table, const QString &sample, const QString &code, bool anyProject)
{
    const QString key = StoredNameOf(sample);
    // The project code a test keeps is a key too: the tests an older program stored under " K1" are K1's.
    const QString project = StoredNameOf(code);
    return withQuery([&](platform::Query &q) {
        // With anyProject the code column is not selected. The row check below tests anyProject
        // first for that reason, so KOUJIID is never read from a result that lacks it.
        q.setSql(QStringLiteral("select SIKENBI,SIRYOUMEI%1 from %2 where %3 order by SIKENBI desc")
                     .arg(anyProject ? QString() : QStringLiteral(",KOUJIID"), table, KeyedRowsWhere(kSample)));
        BindKeyedRows(q, key);
        QStringList days;
        for (q.open(); !q.eof(); q.next()) {
            const QString day = TestDayText(q.fieldDateTime(QStringLiteral("SIKENBI")));
            // Days are compared as the text the user sees, so several tests of one day give one
            // entry. The descending order of the query is kept, newest day first.
            if (IsNameOfKey(q.fieldString(kSample), key) &&
                (anyProject || StoredNameOf(q.fieldString(QStringLiteral("KOUJIID"))) == project) && !days.contains(day))
                days << day;
        }
        return days;
    });
}

StoredRowName TTestTable::StoredCode(platform::Query &q, const TTestKey &key, bool withNumber) const
{
    // The code is what is being looked for, so the filter holds the day and perhaps the number but
    // no code. With withNumber false a numbered table is searched over all tests of the day, as
    // ForEachTest needs.
    return StoredTestCode(q, name_, key.code, key.sample, keyColumns(key, numbered_ && withNumber, CodeBy::None, {}));
}

StoredRowName StoredTestCode(platform::Query &q, const QString &table, const QString &typedCode,
                             const QString &typedSample, const KeyedRowsFilter &filter)
{
    const QString code = StoredNameOf(typedCode);
    const QString sample = StoredNameOf(typedSample);
    // Without a code or a sample there is no test to look for; the code comes back in the form
    // this program writes, and no query is run.
    if (code.isEmpty() || sample.isEmpty())
        return StoredRowNameOf(code);
    // The rows of the sample's key on the day (the sample's index serves them), their codes told apart here.
    q.setSql(QStringLiteral("select KOUJIID,SIRYOUMEI from %1 where %2 and %3").arg(table, KeyedRowsWhere(kSample), filter.where));
    BindKeyedRows(q, sample);
    filter.bind(q);
    QList<StoredRowName> codes;
    for (q.open(); !q.eof(); q.next()) {
        // The raw bytes are kept, not the text, so that codes which differ only in their blanks
        // stay separate candidates.
        const StoredRowName stored{q.fieldBlob(kProjectIdField)};
        if (isTestOf(q, sample, code) && !codes.contains(stored))
            codes << stored;
    }
    const StoredRowName shown = ShownStoredRowOfKey(codes, code);
    // When no row matches, the code in this program's own form is returned, so callers always have
    // something to bind.
    return shown.isNull() ? StoredRowNameOf(code) : shown;
}

StoredRowName TTestTable::StoredSample(platform::Query &q, const TTestKey &key, bool anyProject) const
{
    const QString sample = StoredNameOf(key.sample);
    // Across projects the sample is resolved on the day and number alone; otherwise the stored
    // code is found first and the sample is sought among its rows.
    if (anyProject)
        return StoredNameOfKey(q, name_, kSample, sample, TestKeyColumns(key, numbered_, true));
    return StoredNameOfKey(q, name_, kSample, sample, TestKeyColumns(key, numbered_, StoredCode(q, key)));
}

TTestTable::StoredNames TTestTable::StoredKey(platform::Query &q, const TTestKey &key) const
{
    // The code must come first and limit the search for the sample. Take the rows (" K1", "S1")
    // and ("K1", " S1"): the code resolves to "K1", and among its rows the sample is " S1".
    // Resolved separately, the two could give ("K1", "S1"), which no row holds.
    const StoredRowName code = StoredCode(q, key);
    return {code, StoredNameOfKey(q, name_, kSample, StoredNameOf(key.sample), TestKeyColumns(key, numbered_, code))};
}

void TTestTable::RekeySample(platform::Query &q, const TTestKey &key) const
{
    // The code is rekeyed before the sample, because the second step looks for the sample under
    // the code as this program writes it and would miss rows still stored under a padded one.
    RekeyTestCode(q, name_, key.code, key.sample, keyColumns(key, numbered_, CodeBy::None, {}));
    RekeyPaddedRows(q, name_, kSample, StoredNameOf(key.sample),
                    TestKeyColumns(key, numbered_, StoredRowNameOf(StoredNameOf(key.code))));
}

void RekeyTestCode(platform::Query &q, const QString &table, const QString &typedCode, const QString &typedSample,
                   const KeyedRowsFilter &others)
{
    const QString code = StoredNameOf(typedCode);
    const QString sample = StoredNameOf(typedSample);
    const StoredRowName own = StoredRowNameOf(code);
    const StoredRowName stored = StoredTestCode(q, table, code, sample, others);
    // StoredTestCode also returns the own form when no row exists, so a new test passes by without
    // an update, as does one whose code is already right.
    if (!code.isEmpty() && !sample.isEmpty() && !(stored == own)) {
        // No row of the test holds the code as this program writes it (StoredCode would have shown it): the rows
        // of the code an older program wrote take the key's code, each under the sample name it stores.
        const KeyedRowsFilter filter{NamedRowWhere(kProjectIdField, QStringLiteral("KEYCODE")) + QStringLiteral(" and ") + others.where,
                                     [&](platform::Query &q) {
                                         // The bound values are held by reference, which works
                                         // because the filter is used only within this function.
                                         BindNamedRow(q, QStringLiteral("KEYCODE"), stored);
                                         others.bind(q);
                                     }};
        q.setSql(QStringLiteral("select SIRYOUMEI from %1 where %2 and %3").arg(table, KeyedRowsWhere(kSample), filter.where));
        BindKeyedRows(q, sample);
        filter.bind(q);
        // The sample names are gathered first because the updates below reuse q, which would end
        // the reading of this result.
        QList<StoredRowName> samples;
        for (q.open(); !q.eof(); q.next()) {
            const StoredRowName name{q.fieldBlob(kSample)};
            if (IsNameOfKey(name.text(), sample) && !samples.contains(name))
                samples << name;
        }
        // One update is run for each stored form of the sample name, since the condition matches a
        // single exact form. With samples "S1" and " S1" under " K1", two updates set the code to
        // "K1" and leave the sample names as they are.
        for (const StoredRowName &name : std::as_const(samples)) {
            q.setSql(QStringLiteral("update %1 set KOUJIID=:NEWCODE where %2 and %3")
                         .arg(table, sampleIs(QStringLiteral("STOREDSAMPLE")), filter.where));
            q.setTextBytes(QStringLiteral("NEWCODE"), own.bytes);
            BindNamedRow(q, QStringLiteral("STOREDSAMPLE"), name);
            filter.bind(q);
            q.execSql();
        }
    }
}

bool TTestTable::Exists(const TTestKey &key) const
{
    // Goes through Load with a reader that does nothing, so a test stored with blanks around its
    // names counts as existing too.
    return Load(key, [](const platform::Query &) {});
}

bool TTestTable::Load(const TTestKey &key, const RowReader &read) const
{
    return withQuery([&](platform::Query &q) {
        // The stored names are looked up on the same query, so this has to come before the SQL of
        // the test itself is set.
        const StoredNames stored = StoredKey(q, key);
        q.setSql(QStringLiteral("select * from ") + name_ + QStringLiteral(" where ") + ByKey());
        BindKey(q, key, stored);
        return readFirst(q, read);
    });
}

bool TTestTable::LoadOrNewest(const TTestKey &key, const RowReader &read) const
{
    return withQuery([&](platform::Query &q) {
        const StoredNames stored = StoredKey(q, key);
        q.setSql(QStringLiteral("select * from ") + name_ + QStringLiteral(" where ") + ByKey());
        BindKey(q, key, stored);
        q.open();
        if (!q.eof())
            return readFirst(q, read);
        // The newest test of the project's and the sample's keys (a row stored under a code or a name with blanks
        // around it is one of them), then its row as the key of that test stands for it.
        const QString sample = StoredNameOf(key.sample);
        const QString code = StoredNameOf(key.code);
        // With the day and then the number descending, the first row of the right project is the
        // newest test. Of 3 May number 1, 3 May number 2 and 1 May number 4, it is 3 May number 2.
        q.setSql(QStringLiteral("select * from ") + name_ +
                 QStringLiteral(" where %1 order by SIKENBI DESC").arg(KeyedRowsWhere(kSample)) +
                 (numbered_ ? QStringLiteral(", DNO DESC") : QString()));
        BindKeyedRows(q, sample);
        // The query selects by sample only, so rows of other projects are stepped over until one
        // belongs to the project's key.
        for (q.open(); !q.eof() && !isTestOf(q, sample, code);)
            q.next();
        if (q.eof())
            return false;
        // Day and number are copied out of the row before StoredKey sets other SQL on q.
        const TTestKey newest{key.code, sample, q.fieldDateTime(QStringLiteral("SIKENBI")),
                              numbered_ ? int(q.fieldInteger(QStringLiteral("DNO"))) : 0};
        // The row found may be one of several stored forms of the same test, so the names are
        // resolved again for its day and number before the row is read.
        const StoredNames newestStored = StoredKey(q, newest);
        q.setSql(QStringLiteral("select * from ") + name_ + QStringLiteral(" where ") + ByKey());
        BindKey(q, newest, newestStored);
        return readFirst(q, read);
    });
}

bool TTestTable::LoadAnyProject(const TTestKey &key, const RowReader &read) const
{
    return withQuery([&](platform::Query &q) {
        const StoredRowName stored = StoredSample(q, key, true);
        // The parameters differ from those of ByKey: there is no code, so B is the day and C the
        // number.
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
    // The project code is resolved first, so the rows to delete are limited to the stored code the
    // key stands for on that test. The lookup and the deletion share one connection.
    const StoredRowName code = StoredCode(db->Query, key);
    return DeleteKeyedRows(*db, name_, kSample, StoredNameOf(key.sample), TestKeyColumns(key, numbered_, code));
}

int TTestTable::ForEachTest(const QString &code, const QString &sample, const RowReader &read) const
{
    const QString key = StoredNameOf(sample);
    // The days are collected completely before read is called, so the caller's function never runs
    // while this first query is open. They come in ascending order, each one once.
    const QList<platform::TDateTime> days = withQuery([&](platform::Query &q) {
        q.setSql(QStringLiteral("select SIKENBI,SIRYOUMEI,KOUJIID from ") + name_ +
                 QStringLiteral(" where %1 ORDER BY SIKENBI").arg(KeyedRowsWhere(kSample)));
        BindKeyedRows(q, key);
        q.open();
        QList<platform::TDateTime> found;
        for (; !q.eof(); q.next()) {
            const platform::TDateTime day = wholeDay(q.fieldDateTime(QStringLiteral("SIKENBI")));
            if (isTestOf(q, key, StoredNameOf(code)) && !found.contains(day))
                found << day;
        }
        return found;
    });
    int count = 0;
    for (const platform::TDateTime day : days) {
        // Each day gets a connection of its own, released when its tests have been read.
        withQuery([&](platform::Query &q) {
            // The tests of the day stored under the code and the name the keys stand for on that day (their twins
            // are their own).
            const TTestKey ofDay{code, key, day};
            // The number is left out of both lookups, so one pair of stored names stands for the
            // whole day. In a numbered table the query then returns all the day's tests under that
            // pair, in no requested order.
            const StoredRowName storedCode = StoredCode(q, ofDay, false);
            const StoredRowName stored = StoredNameOfKey(q, name_, kSample, key, TestKeyColumns(ofDay, false, storedCode));
            q.setSql(QStringLiteral("select * from ") + name_ +
                     QStringLiteral(" where %1 and %2 and SIKENBI=:C")
                         .arg(NamedRowWhere(kProjectIdField, QStringLiteral("A")), sampleIs(QStringLiteral("B"))));
            BindNamedRow(q, QStringLiteral("A"), storedCode);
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
    // The checks stop at the first missing entry, so one message is shown at a time. The project
    // is judged by the separate argument, not by key.code.
    if (project.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("工事名を選択してください。"));
        return false;
    }
    if (key.sample.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("試料名を選択してください。"));
        return false;
    }
    // A day of 0 stands for no date entered.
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
    // The question, the caller's beforeWrite and the rekeying are handed over as functions, so
    // PutRowAsked decides when they run. Its result is passed on unchanged.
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
    // The answer is the reverse of Exists: a test already there is reported to the user and
    // refused.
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
    // An empty updateSql means the caller allows no overwriting. If PutRow then returns true, the
    // row was there already, so the user is told and the save counts as failed. With update SQL
    // given, the same result is a normal save and true is returned.
    if (stored && updateSql.isEmpty()) {
        reportStored(key.day);
        return false;
    }
    return true;
}

QStringList TTestTable::Days(const QString &code, const QString &sample) const
{
    // The sample goes before the code here, the reverse of this method's own parameters; both are
    // strings, so a mix-up would still compile.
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
            // DISTINCT is not enough, as the sample name is among its columns: rows for "S1" and "
            // S1" on one day in one project differ there but give the same pair of day and code.
            // Rows of the same day in different projects both stay.
            if (IsNameOfKey(q.fieldString(kSample), key) && !found.contains(row))
                found.append(row);
        }
        return found;
    });
    TKoujiNames names;
    QStringList days;
    // Each entry is the day, a colon and the project name looked up from the stored code.
    for (const auto &row : rows)
        days << TestDayText(row.first) + QLatin1Char(':') + names(row.second);
    return days;
}

namespace {

// Puts the tests of one project together, then those of one sample, by day. FillDeleteList appends
// the number to it in a numbered table.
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
        // The typed code is brought to its stored form before the comparison, so blanks typed
        // around it do not make the current project appear as another one.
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
    // Filling starts at row 1 and, through c + 1 below, at column 1, so row 0 and column 0 are
    // left untouched.
    int row = 1;
    // The number is added to the order so that several tests of one day follow each other by
    // number.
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

// Leaves QRY with its SQL set and its parameters bound, but not opened on the report's rows; that
// is left to the caller. N is 0 for the one test, 1 for the tests of its sample in the project,
// and anything else for the whole project. The lookups run on QRY itself, so whatever it held
// before is lost and the report's SQL has to be set last.
void TTestTable::SetReportQuery(platform::Query &QRY, int N, const TTestKey &key) const
{
    const QString select = QStringLiteral("select * from ") + name_ + QStringLiteral(" where ");
    const QString number = numbered_ ? QStringLiteral(",DNo") : QString();
    const QString code = StoredNameOf(key.code);
    if (N == 0) {
        const StoredNames stored = StoredKey(QRY, key);
        QRY.setSql(select + ByKey());
        BindKey(QRY, key, stored);
    } else if (N == 1) {
        // The project's tests of the sample's key (KeyedRows), each by the row its keys stand for: a test an older
        // program stored under the sample or the project " K1" prints with those of "K1", and a twin beside a
        // test's row is not printed.
        const QString sample = StoredNameOf(key.sample);
        QRY.setSql(select + KeyedRowsWhere(kSample));
        BindKeyedRows(QRY, sample);
        using Names = QPair<StoredRowName, StoredRowName>; // code, sample
        // One entry per day and number, holding the name pairs of all rows stored for that test.
        // In a table without numbers the second part is 0, so the day alone tells the tests apart.
        QMap<QPair<platform::TDateTime, qint64>, QList<Names>> tests;
        for (QRY.open(); !QRY.eof(); QRY.next()) {
            if (isTestOf(QRY, sample, code))
                tests[{QRY.fieldDateTime(QStringLiteral("SIKENBI")),
                       numbered_ ? QRY.fieldInteger(QStringLiteral("DNO")) : 0}]
                    << Names{StoredRowName{QRY.fieldBlob(kProjectIdField)}, StoredRowName{QRY.fieldBlob(kSample)}};
        }
        // The names a test's keys stand for: its code, then its sample among the rows of that code.
        const auto shownOf = [&](const QList<Names> &names) {
            QList<StoredRowName> codes;
            for (const Names &n : names)
                codes << n.first;
            // The code is chosen first and the sample only among rows with that code, the same
            // order as in StoredKey, so the pair returned belongs to a row that exists.
            const StoredRowName shownCode = ShownStoredRowOfKey(codes, code);
            QList<StoredRowName> samples;
            for (const Names &n : names)
                if (n.first == shownCode)
                    samples << n.second;
            return Names{shownCode, ShownStoredRowOfKey(samples, sample)};
        };
        // Different tests often share one name pair; each pair is kept once, so the condition
        // below grows with the stored forms and not with the tests.
        QList<Names> printed;
        for (const QList<Names> &names : std::as_const(tests)) {
            const Names shown = shownOf(names);
            if (!printed.contains(shown))
                printed << shown;
        }
        // Without a test the key's own names are used, as an empty list would leave empty
        // parentheses in the SQL.
        if (printed.isEmpty())
            printed << Names{StoredRowNameOf(code), StoredRowNameOf(sample)};
        // The rows of the names printed, less those of a test whose row is another of its names.
        QStringList names;
        // Each pair gets numbered parameters, PC0 with P0, PC1 with P1 and so on, bound in the
        // same order further down.
        for (int i = 0; i < printed.size(); ++i)
            names << QStringLiteral("(%1 and %2)")
                         .arg(NamedRowWhere(kProjectIdField, QStringLiteral("PC%1").arg(i)),
                              NamedRowWhere(kSample, QStringLiteral("P%1").arg(i)));
        QStringList twins;
        QList<std::function<void(platform::Query &)>> binds;
        // A pair printed for one test can also match the twin of another. Say 3 May is stored
        // under both "S1" and " S1" and shown as "S1", while 4 May has " S1" alone. Both names are
        // then printed, and the row of " S1" on 3 May has to be excluded by name and day or that
        // test would print twice.
        for (auto it = tests.cbegin(); it != tests.cend(); ++it) {
            const Names shown = shownOf(it.value());
            for (const Names &name : it.value()) {
                // The shown row must stay, and a pair that is not printed is not selected in the
                // first place, so neither needs an exclusion.
                if (name == shown || !printed.contains(name))
                    continue;
                // Taken before the append, so the first exclusion is number 0 and its parameter
                // names agree with those in the binder added below.
                const int i = int(twins.size());
                twins << QStringLiteral(" and not (%1 and %2 and SIKENBI=:TD%3%4)")
                             .arg(NamedRowWhere(kProjectIdField, QStringLiteral("TC%1").arg(i)),
                                  NamedRowWhere(kSample, QStringLiteral("T%1").arg(i)), QString::number(i),
                                  numbered_ ? QStringLiteral(" and DNO=:TN%1").arg(i) : QString());
                const QPair<platform::TDateTime, qint64> test = it.key();
                // The number, names and test are captured by copy, because the binder runs after
                // this loop has ended.
                binds << [this, i, name, test](platform::Query &q) {
                    BindNamedRow(q, QStringLiteral("TC%1").arg(i), name.first);
                    BindNamedRow(q, QStringLiteral("T%1").arg(i), name.second);
                    // The day is bound as it was read from the row, not through wholeDay, so that
                    // it equals the stored value.
                    q.setDateTime(QStringLiteral("TD%1").arg(i), test.first);
                    if (numbered_)
                        q.setInteger(QStringLiteral("TN%1").arg(i), test.second);
                };
            }
        }
        // The parentheses around the joined pairs make the exclusions apply to all of them;
        // without these, "and not" would bind to the last pair alone.
        QRY.setSql(select + QStringLiteral("(%1)%2 ORDER BY SIKENBI").arg(names.join(QStringLiteral(" or ")),
                                                                          twins.join(QString())) +
                   number);
        for (int i = 0; i < printed.size(); ++i) {
            BindNamedRow(QRY, QStringLiteral("PC%1").arg(i), printed.at(i).first);
            BindNamedRow(QRY, QStringLiteral("P%1").arg(i), printed.at(i).second);
        }
        // The parameters exist only once the final SQL is set, which is why the binders were
        // collected and run here.
        for (const auto &bind : binds)
            bind(QRY);
    } else {
        // Every test of the project's key: the rows of each code that is the key (" K1" is K1's).
        QRY.setSql(QStringLiteral("select KOUJIID from ") + name_ + QStringLiteral(" where ") + KeyedRowsWhere(kProjectIdField));
        BindKeyedRows(QRY, code);
        QList<StoredRowName> codes;
        for (QRY.open(); !QRY.eof(); QRY.next()) {
            // The codes are compared by their stored bytes, so "K1" and " K1" are both kept and
            // each gets its own condition.
            const StoredRowName stored{QRY.fieldBlob(kProjectIdField)};
            if (IsNameOfKey(stored.text(), code) && !codes.contains(stored))
                codes << stored;
        }
        // A project without tests still gets a valid condition, on the code as this program writes
        // it.
        if (codes.isEmpty())
            codes << StoredRowNameOf(code);
        QStringList ofCodes;
        for (int i = 0; i < codes.size(); ++i)
            ofCodes << NamedRowWhere(kProjectIdField, QStringLiteral("A%1").arg(i));
        // The report runs sample by sample and by day within each; a numbered table adds the
        // number as the last sort column.
        QRY.setSql(select + QStringLiteral("(%1) ORDER BY SIRYOUMEI,SIKENBI").arg(ofCodes.join(QStringLiteral(" or "))) +
                   number);
        for (int i = 0; i < codes.size(); ++i)
            BindNamedRow(QRY, QStringLiteral("A%1").arg(i), codes.at(i));
    }
}

const TTestTable &HuruiTable()
{
    // A local static is built once, at the first call, and the same object is returned from then
    // on. The true marks a numbered table, so its tests are also told apart by DNO.
    static const TTestTable table(QStringLiteral("KOTUZAIHURUIWAKESIKEN"), true);
    return table;
}

const TTestTable &MitudoKyusuiTable()
{
    // The false means there is no number in the key: code, sample and day identify a test, and DNO
    // is left out of the SQL built here.
    static const TTestTable table(QStringLiteral("KOTUZAIMITUDOHIJYUSIKEN"), false);
    return table;
}
