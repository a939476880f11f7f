#pragma once
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

#include "core/StoredName.h"
#include "platform/DateTime.h"
#include "registers/KeyedRows.h"

class QTreeWidget;
namespace platform {
class Grid;
class Query;
} // namespace platform

// The storage that the aggregate-test records (sieve analysis, density and water absorption) share: each keeps one
// row per test in its own table of the quality-control database, keyed by project code KOUJIID, sample name
// SIRYOUMEI and test day SIKENBI, and, where the table numbers the tests of a day, DNO. The record classes keep
// what is their own (the columns they write, how a row fills the record); the queries on the key, the day lists,
// the list windows' rows and the print selections are here, once.
//
// Every operation opens its own connection and frees it; database errors pass to the caller as
// platform::DatabaseError. Days are whole days; lists show them as "yyyy/mm/dd".

// The key of one stored test; number only counts where the table is numbered.
struct TTestKey {
    QString code, sample;
    platform::TDateTime day = 0;
    int number = 0;
};

// The key of a record with the fields CODE, fZairyoName, fShikenbi and, where it has one, DNo. The project code and
// the sample name key the rows as every register keys its records (StoredNameOf): without the blanks at their ends,
// so that a store, a find, a day list and a delete of " 6号砕石" and "6号砕石" meet one row. Every query of the
// tables binds them so.
template <class Record>
TTestKey TestKeyOf(const Record &d)
{
    TTestKey key{StoredNameOf(d.CODE.str()), StoredNameOf(d.fZairyoName.str()), d.fShikenbi, 0};
    if constexpr (requires { d.DNo; })
        key.number = d.DNo;
    return key;
}

// The key into a record of those fields.
template <class Record>
void SetTestKey(Record &d, const TTestKey &key)
{
    d.CODE = key.code;
    d.fZairyoName = key.sample;
    d.fShikenbi = key.day;
    if constexpr (requires { d.DNo; })
        d.DNo = key.number;
}

// The other columns of a test's key beside its sample name, as the condition on the rows of the sample's key
// (KeyedRows): the day of the test (a whole day), its number where numbered, its project code unless anyProject.
KeyedRowsFilter TestKeyColumns(const TTestKey &key, bool numbered, bool anyProject = false);
// The same, the project code bound as the row stores it (TTestTable::StoredCode): the rows of exactly that code.
KeyedRowsFilter TestKeyColumns(const TTestKey &key, bool numbered, const StoredRowName &storedCode);

// The test days ("yyyy/mm/dd"), newest first, each once, of the rows of TABLE whose sample is SAMPLE's key (a row
// an older program stored under " 6号砕石" is a test of "6号砕石", KeyedRows) and, unless anyProject, of project CODE.
QStringList TestDaysOfSample(const QString &table, const QString &sample, const QString &code, bool anyProject = false);

// The project code stored in the rows of TABLE of a test of the project CODE's and the sample SAMPLE's keys that
// OTHERS (the test's other key columns, its day and number, not its code) holds for: the project code is a key as the
// sample name is, so a test an older program stored under the project " K1" is K1's (ShownStoredRowOfKey among their
// codes); the code as this program writes it without such a row. Uses q.
StoredRowName StoredTestCode(platform::Query &q, const QString &table, const QString &code, const QString &sample,
                             const KeyedRowsFilter &others);
// Within the transaction of a store of that test, before its look-up: where no row of the test holds the key's code
// as this program writes it, the rows of the code StoredTestCode finds take it, so that the store replaces them.
void RekeyTestCode(platform::Query &q, const QString &table, const QString &code, const QString &sample,
                   const KeyedRowsFilter &others);

class TTestTable {
public:
    using RowReader = std::function<void(const platform::Query &)>;

    TTestTable(QString name, bool numbered) : name_(std::move(name)), numbered_(numbered) {}
    const QString &Name() const { return name_; }
    bool Numbered() const { return numbered_; }

    // The project code and the sample name as the row of a test stores them.
    struct StoredNames {
        StoredRowName code, sample;
    };

    // "KOUJIID=:A and SIRYOUMEI=:B and SIKENBI=:C", with " and DNO=:D" where numbered, and its parameters: the row
    // stored under exactly those names.
    QString ByKey() const;
    void BindKey(platform::Query &q, const TTestKey &key) const;
    // The same, the code and the sample bound as STORED (the names its row stores: StoredKey).
    void BindKey(platform::Query &q, const TTestKey &key, const StoredNames &stored) const;
    // The project code stored in the rows of the key's test: the project code is a key as the sample name is, so a
    // test an older program stored under the project " K1" is K1's (ShownStoredRowOfKey among the codes of the rows
    // of the sample's key, day and, with withNumber, number); the code as this program writes it without such a
    // row. Uses q.
    StoredRowName StoredCode(platform::Query &q, const TTestKey &key, bool withNumber = true) const;
    // The project code and the sample name stored in the row the key stands for (StoredCode, then StoredSample
    // among the rows of that code). Uses q.
    StoredNames StoredKey(platform::Query &q, const TTestKey &key) const;
    // The sample name stored in the row the key stands for: a row an older program stored under " 6号砕石" is the
    // test of "6号砕石" (the key rule of the registers, KeyedRows), unless one is stored as the key itself. With
    // anyProject the project code does not count. Uses q.
    StoredRowName StoredSample(platform::Query &q, const TTestKey &key, bool anyProject = false) const;
    // Within the transaction of a store of the key, before its look-up: the row of the key stored with blanks
    // around the project code or the sample takes the key's code and sample name (RekeyPaddedRows), so that the
    // store replaces it.
    void RekeySample(platform::Query &q, const TTestKey &key) const;

    // Whether the key is stored.
    bool Exists(const TTestKey &key) const;
    // The row of the key, given to read; false (read not called) without one.
    bool Load(const TTestKey &key, const RowReader &read) const;
    // The row of the key, else the newest test of its project and sample (the highest number of the newest day).
    bool LoadOrNewest(const TTestKey &key, const RowReader &read) const;
    // The test of the key's sample, day (and number) in any project.
    bool LoadAnyProject(const TTestKey &key, const RowReader &read) const;
    // Deletes the test of the key; false when none is stored under it (nothing deleted).
    bool Delete(const TTestKey &key) const;
    // Every test of the project and sample, day by day from the oldest (all numbers of a day), each given to read;
    // the number of tests.
    int ForEachTest(const QString &code, const QString &sample, const RowReader &read) const;

    // Before a store: the first missing of project name, sample and day is reported ("工事名を選択してください。",
    // "試料名を選択してください。", "試験日を入力してください。"). False: nothing to write.
    bool ReadyToPut(const QString &project, const TTestKey &key) const;
    // Before a store of a new test only: a stored key is reported, "yyyy/mm/ddのデータは保存できません。\n
    // データが存在します。", and false.
    bool ReadyToPutNew(const TTestKey &key) const;

    // Stores the test of key as one transaction that the engine serialises with every other store of the table
    // (PutRow; another copy of the program, another PC on the server): the row where holds (the key's condition in
    // the parameter names of the caller's statements, which bind sets) is updated with updateSql when it is stored,
    // else inserted with insertSql. With updateSql empty only a new test is stored: one stored meanwhile is reported
    // as ReadyToPutNew reports it, and false. Raises platform::DatabaseError; nothing is written then.
    bool Put(const TTestKey &key, const QString &where, const QStringList &insertSql, const QStringList &updateSql,
             const std::function<void(platform::Query &)> &bind) const;
    // The same, a stored test replaced only after "データを上書き保存しますか？" is answered Yes, also one another copy
    // of the program stored after the question was decided (PutRowAsked); beforeWrite (the save notice) runs after
    // the question. False when the overwrite was declined: nothing is written then.
    bool PutAsked(const TTestKey &key, const QString &where, const QStringList &insertSql, const QStringList &updateSql,
                  const std::function<void(platform::Query &)> &bind, const std::function<void()> &beforeWrite) const;

    // The test days of the project and sample, newest first.
    QStringList Days(const QString &code, const QString &sample) const;
    // The test days of the sample in every project, "yyyy/mm/dd:" and the project name, by project name and day.
    QStringList DaysWithProjects(const QString &sample) const;

    // Every test: caption the project code; project name, sample, print name, day (and number).
    void FillList(QTreeWidget &LV) const;
    // The tests of the sample in projects other than code: caption the day; code, project name (and number).
    void FillOtherProjects(const QString &code, const QString &sample, QTreeWidget &LV) const;
    // Every test into rows 1, 2, … (the grid grows as needed), the columns of FillList with the code first.
    void FillDeleteList(platform::Grid &AD) const;

    // The selection of a print run on QRY, not opened: N 0 the test of the key, 1 the tests of its project and
    // sample by day (and number), any other value every test of its project by sample and day (and number).
    void SetReportQuery(platform::Query &QRY, int N, const TTestKey &key) const;

private:
    QString name_;
    bool numbered_;
};

// The sieve analyses, KOTUZAIHURUIWAKESIKEN (numbered), and the density and water-absorption tests,
// KOTUZAIMITUDOHIJYUSIKEN.
const TTestTable &HuruiTable();
const TTestTable &MitudoKyusuiTable();

// The newest living object of a class, for the shared records and windows that several windows reach: objects
// enrol when they are made and leave when they are destroyed; the one made before the newest is shared again
// when the newest goes.
template <class T>
class TNewestLiving {
public:
    static void Enrol(T *object) { list().append(object); }
    static void Leave(T *object) { list().removeAll(object); }
    static T *Newest()
    {
        const auto &all = list();
        for (int i = int(all.size()) - 1; i >= 0; --i)
            if (all.at(i))
                return all.at(i);
        return nullptr;
    }

private:
    static QList<QPointer<T>> &list()
    {
        static QList<QPointer<T>> all;
        return all;
    }
};
