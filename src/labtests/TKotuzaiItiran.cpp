/*
 * Loads, stores, deletes and lists the aggregate test list sheets, one per material and day, with
 * the whole sheet kept as a record blob in a single table. The record ItiData is the shared state:
 * its fZairyoName and fShikenbi must be set before a load, store or delete, because the row's key
 * is built from them. The name goes through StoredNameOf and the time of day is dropped, so a
 * sheet is found again whatever blanks or hours came with its key. Other methods fill lists and
 * trees from the registers and from the stored tests of the same material. The newest instance is
 * reached through KotuzaiItiran().
 */
#include "labtests/TKotuzaiItiran.h"

#include <QHash>
#include <QPointer>
#include <QTreeWidget>
#include <cmath>
#include <cstring>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/OverwriteQuestion.h"
#include "core/StoredName.h"
#include "core/TdekiDm.h"
#include "labtests/TKouji.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "registers/KeyedRows.h"
#include "registers/RegisterSaveNotice.h"
#include "registers/TSimei.h"
#include "registers/TTourokuSiryou.h"
#include "labtests/TestLookups.h"
#include "labtests/TestTable.h"

namespace {

const QString kTable = QStringLiteral("ASKOTUZAISIKENITIRANHYOU");
// The rows of the material stored under exactly its name (parameter A): the engine's "=" takes "K1 " for "K1".
const QString kItiranMaterialIs = NamedRowWhere(QStringLiteral("SIRYOUMEI"));

platform::TDateTime itiranWholeDay(platform::TDateTime t) { return std::trunc(t); }

// The rows of the material's key (a row an older program stored under " 6号砕石" is the record of "6号砕石",
// KeyedRows) on the test day.
KeyedRowsFilter onDay(platform::TDateTime day) { return TestKeyColumns({{}, {}, day}, false, true); }

// A function-local static exists from its first use, whatever the initialization order of other
// files. QPointer turns null by itself once the object is destroyed.
QPointer<TKotuzaiItiran> &current()
{
    static QPointer<TKotuzaiItiran> instance;
    return instance;
}

// Both sizes are deduced from the array, so the same helper serves the 6-entry property arrays and
// the 19-entry sieve arrays.
template <int N, size_t M>
void clearAll(platform::ShortStr<N> (&texts)[M])
{
    for (auto &t : texts)
        t.clear();
}

// Widens the tree when the row has more columns than it shows, but never narrows it. The tree owns
// the new item, so the caller must not delete it.
QTreeWidgetItem *addItem(QTreeWidget &LV, const QStringList &columns)
{
    if (LV.columnCount() < columns.size())
        LV.setColumnCount(int(columns.size()));
    auto *item = new QTreeWidgetItem(&LV, columns);
    return item;
}

} // namespace

TKotuzaiItiran::TKotuzaiItiran(QObject *owner) : QObject(owner)
{
    // The table check comes first: if it throws, the shared pointer still names the earlier
    // instance.
    dekiDm().CheckTable(kTable);
    current() = this;
}

TKotuzaiItiran::~TKotuzaiItiran()
{
    // An older instance may go while a newer one is shared, and that one must stay reachable. When
    // the shared one goes, none takes its place and KotuzaiItiran() returns nullptr.
    if (current() == this)
        current() = nullptr;
}

TKotuzaiItiran *KotuzaiItiran() { return current(); }

// Resets the fields OneClear keeps, then lets OneClear empty the rest, so a new record field must
// be added to one of the two.
void TKotuzaiItiran::DBClear()
{
    TItiranData &d = ItiData;
    d.fZairyoName.clear();
    d.PrintName.clear();
    d.Sanchi.clear();
    d.NouNyu.clear();
    d.fShikenbi = 0;
    d.Syurui = QStringLiteral("0");
    d.KikakuHyouji = QStringLiteral("0");
    clearAll(d.SKikaku);
    clearAll(d.SHeikin);
    OneClear();
}

// Empties the test results but keeps the material's names and origin, the sheet's day, the kind,
// the display choice, SKikaku and SHeikin. GetData relies on this when no sheet is stored: the key
// the user entered survives.
void TKotuzaiItiran::OneClear()
{
    TItiranData &d = ItiData;
    d.FHiduke = 0;
    d.MHiduke = 0;
    d.Sikensya.clear();
    d.KeijyouPer.clear();
    d.NendoPer.clear();
    d.bikou.clear();
    clearAll(d.Seijo);
    clearAll(d.SeijoKikaku);
    clearAll(d.Furui);
    clearAll(d.Kikaku);
    d.GousekCheck = QStringLiteral("False");
}

void TKotuzaiItiran::GetData()
{
    ItiData.GousekCheck = QStringLiteral("False");
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    const QString key = StoredNameOf(ItiData.fZairyoName.str());
    const StoredRowName stored = StoredNameOfKey(q, kTable, QStringLiteral("SIRYOUMEI"), key, onDay(ItiData.fShikenbi));
    q.setSql(QStringLiteral("select * from ASKOTUZAISIKENITIRANHYOU where %1 and SIKENBI=:B").arg(kItiranMaterialIs));
    BindNamedRow(q, QStringLiteral("A"), stored);
    q.setDateTime(QStringLiteral("B"), itiranWholeDay(ItiData.fShikenbi));
    q.open();
    if (q.eof()) {
        OneClear();
    } else {
        const QString name = key; // the record of the key, whatever blanks its row was stored with
        // Read before DBClear, which sets fShikenbi to 0.
        const platform::TDateTime day = itiranWholeDay(q.fieldDateTime(QStringLiteral("SIKENBI")));
        // The blob is read over a cleared record: a shorter, older record leaves its missing fields empty.
        DBClear();
        q.fieldRecord(QStringLiteral("DATA"), ItiData);
        // The blob carries its own name and day, which may differ from the row's key, so the key's
        // values are put back over them.
        ItiData.fZairyoName = name;
        ItiData.fShikenbi = day;
    }
    FreeDBConnection(db);
}

// Returns what PutRowAsked reports. The insert, the update and its where clause use the same
// parameter names, so one binding function serves them.
bool TKotuzaiItiran::PutData()
{
    auto db = CreateDBConnection(GetFileDBName());
    const platform::TDateTime day = itiranWholeDay(ItiData.fShikenbi);
    const QString key = StoredNameOf(ItiData.fZairyoName.str());
    const bool stored = PutRowAsked(
        *db, QStringLiteral("ASKOTUZAISIKENITIRANHYOU"), kItiranMaterialIs + QStringLiteral(" and SIKENBI=:B"),
        {QStringLiteral("insert into ASKOTUZAISIKENITIRANHYOU (SIRYOUMEI,SIKENBI,DATA) values (:A,:B,:C)")},
        {QStringLiteral("update ASKOTUZAISIKENITIRANHYOU set SIRYOUMEI=:A, SIKENBI=:B, DATA=:C"),
         QStringLiteral("where %1 and SIKENBI=:B").arg(kItiranMaterialIs)},
        [&](platform::Query &r) {
            BindNamedRow(r, QStringLiteral("A"), key);
            r.setDateTime(QStringLiteral("B"), day);
            r.setRecord(QStringLiteral("C"), ItiData);
        },
        [] { return platform::Dialogs::yesNo(QStringLiteral("データを上書き保存しますか？")); },
        ShowRegisterSaveNotice,
        [&](platform::Query &r) { RekeyPaddedRows(r, kTable, QStringLiteral("SIRYOUMEI"), key, onDay(day)); });
    FreeDBConnection(db);
    return stored;
}

// Only the table is touched; ItiData keeps the sheet.
void TKotuzaiItiran::DeleteData()
{
    auto db = CreateDBConnection(GetFileDBName());
    DeleteKeyedRows(*db, kTable, QStringLiteral("SIRYOUMEI"), StoredNameOf(ItiData.fZairyoName.str()),
                    onDay(ItiData.fShikenbi));
    FreeDBConnection(db);
}

void TKotuzaiItiran::GetSakuseibi(QStringList &SL)
{
    SL = TestDaysOfSample(kTable, ItiData.fZairyoName.str(), {}, true);
}

void TKotuzaiItiran::GetSimei(QStringList &SL) { Simei().MakeSokuteisyaList(SL); }

// Splits the blob into fixed slots of 129 bytes, a length byte and 128 bytes of text, and reads at
// most 50. A cut-off last slot is ignored: 300 bytes give 2 slots, since a third would need 387.
// Empty slots are skipped, so positions in the result need not match slot numbers.
QStringList GozaiListNames(const QByteArray &blob)
{
    constexpr int kEntries = 50, kEntry = 129;
    QStringList names;
    for (int i = 0; i < kEntries && (i + 1) * kEntry <= blob.size(); ++i) {
        platform::ShortStr<128> entry;
        std::memcpy(&entry, blob.constData() + i * kEntry, kEntry);
        const QString name = entry.str();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

void TKotuzaiItiran::GetSiryouMei(QStringList &SL, const QString &ProjectCode)
{
    // A register of its own, so that the shared one keeps the sample the windows show.
    TTourokuSiryou samples;
    samples.Kubunmei = QStringLiteral("新骨材");
    samples.GetSiryoumei(SL);
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    // The mixture names are appended after the register's samples without a check for duplicates.
    // A project code without a row leaves the samples alone.
    if (OpenKeyedRow(q, QStringLiteral("KOJI"), QStringLiteral("CODE"), ProjectCode))
        SL << GozaiListNames(q.fieldBlob(QStringLiteral("GOZAILIST")));
    FreeDBConnection(db);
}

// Looks up the sample of the shared register, not ItiData.fZairyoName.
bool TKotuzaiItiran::GouzaiFlg()
{
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    const bool found = OpenKeyedRow(q, QStringLiteral("GOUZAITOUROKU"), QStringLiteral("GOUZAIMEI"), TourokuSiryou().Siryoumei);
    FreeDBConnection(db);
    return found;
}

void TKotuzaiItiran::GetGouzaiData()
{
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    const bool found = OpenKeyedRow(q, QStringLiteral("GOUZAITOUROKU"), QStringLiteral("GOUZAIMEI"), TourokuSiryou().Siryoumei);
    // The result goes to the shared register, not to ItiData.PrintName, and an unknown mixture
    // empties the name there. The field must be read before the connection is freed.
    TourokuSiryou().Printmei = found ? q.fieldString(QStringLiteral("PRINTMEI")) : QString();
    FreeDBConnection(db);
}

void TKotuzaiItiran::MakeList(QTreeWidget &LV)
{
    LV.clear();
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    q.setSql(QStringLiteral("select * from ASKOTUZAISIKENITIRANHYOU order by SIRYOUMEI,SIKENBI"));
    q.open();
    // Each sheet under its material's key (KeyedRows), a twin beside its row passed over.
    QHash<QString, QString> listed;
    for (; !q.eof(); q.next()) {
        const QString stored = q.fieldString(QStringLiteral("SIRYOUMEI"));
        const QStringList sheet{StoredNameOf(stored),
                                TestDayText(q.fieldDateTime(QStringLiteral("SIKENBI")))};
        if (markListed(listed, sheet, stored))
            addItem(LV, sheet);
    }
    FreeDBConnection(db);
}

void TKotuzaiItiran::MakeDeleteList(platform::Grid &Grid)
{
    Grid.clearNormalCells();
    // Row 0 is left for the headings, and row 1 stays blank when no sheet is stored.
    Grid.setRowCount(2);
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    q.setSql(QStringLiteral("select * from ASKOTUZAISIKENITIRANHYOU order by SIRYOUMEI,SIKENBI"));
    q.open();
    int row = 1;
    // Each sheet under its material's key (KeyedRows), a twin beside its row passed over: a delete of it deletes the row its key stands for.
    QHash<QString, QString> listed;
    for (; !q.eof(); q.next()) {
        const QString stored = q.fieldString(QStringLiteral("SIRYOUMEI"));
        const QStringList sheet{StoredNameOf(stored),
                                TestDayText(q.fieldDateTime(QStringLiteral("SIKENBI")))};
        if (!markListed(listed, sheet, stored))
            continue;
        // The first sheet fits the 2 rows already there; for the second, row is 2 and the grid
        // grows to 3.
        if (Grid.rowCount() <= row)
            Grid.setRowCount(row + 1);
        Grid.addCheckBox(0, row, false);
        Grid.setCells(1, row, sheet.at(0));
        Grid.setCells(2, row, sheet.at(1));
        // Advances only for a sheet that was written, so passed-over twins leave no empty rows.
        ++row;
    }
    FreeDBConnection(db);
}

void TKotuzaiItiran::makeTestList(QTreeWidget &LV, const QString &table, const QString &order, bool withNumber)
{
    LV.clear();
    // The material's tests by its key (a row stored under the name with blanks around it is one of them), each
    // once; table and order are this class's own constants.
    for (const TStoredTest &t : StoredTests(table, ItiData.fZairyoName.str(), order)) {
        QStringList columns{GetKoujiToCode(t.code), TestDayText(t.day)};
        if (withNumber)
            columns << QString::number(t.number);
        addItem(LV, columns);
    }
}

// The number is shown and sorted on here because several sieve tests may share project, sample and
// day, differing only in DNo.
void TKotuzaiItiran::MakeListHurui(QTreeWidget &LV)
{
    makeTestList(LV, QStringLiteral("KOTUZAIHURUIWAKESIKEN"), QStringLiteral("KOUJIMEI,SIKENBI,DNO"), true);
}
void TKotuzaiItiran::MakeListMitudo(QTreeWidget &LV)
{
    makeTestList(LV, QStringLiteral("KOTUZAIMITUDOHIJYUSIKEN"), QStringLiteral("KOUJIMEI,SIKENBI"), false);
}
void TKotuzaiItiran::MakeListGousei(QTreeWidget &LV)
{
    makeTestList(LV, QStringLiteral("MITUDOGOUSEIDATA"), QStringLiteral("KOUJIMEI,SIKENBI"), false);
}
void TKotuzaiItiran::MakeListSuriheri(QTreeWidget &LV)
{
    makeTestList(LV, QStringLiteral("SURIHERISIKEN"), QStringLiteral("KOUJIMEI,SIKENBI"), false);
}
void TKotuzaiItiran::MakeListAnteido(QTreeWidget &LV)
{
    makeTestList(LV, QStringLiteral("KOTUZAIANTEISEI"), QStringLiteral("KOUJIMEI,SIKENBI"), false);
}

// Takes the code and returns the name, the reverse of how the method's name reads; GetCodeToKouji
// likewise takes the name and returns the code.
QString TKotuzaiItiran::GetKoujiToCode(const QString &Code) { return KoujiNameOfCode(Code); }

QString TKotuzaiItiran::GetCodeToKouji(const QString &Name) { return KoujiCodeOfName(Name); }
