/*
 * Keeps one sieve test in HuData and moves it between memory, its table KOTUZAIHURUIWAKESIKEN,
 * on-screen lists and the grading chart. Callers fill in project code, sample, date and number;
 * TestKeyOf turns these into the key that loads, saves and deletes work on. Rows come in through
 * readRow and go out through bindRow, so a stored field has to be handled in both. GetRyudoName
 * fills FKikaku separately from the test, and DrowRyudoGraph draws those bands with the record's
 * averages, so it has to run after a load that should show a specification. Several lists take
 * their filter from HuData too.
 */
#include "labtests/THurui.h"

#include <QList>
#include <QPainter>
#include <QSet>
#include <QTreeWidget>
#include <cmath>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/TdekiDm.h"
#include "labtests/TKotuzaiItiran.h"
#include "labtests/TKouji.h"
#include "labtests/TestLookups.h"
#include "labtests/TestTable.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/StoredText.h"
#include "print/draw/RyudoCurve.h"
#include "registers/HinkanRyudoKikaku.h"
#include "registers/KeyedRows.h"
#include "registers/RegisterSaveNotice.h"
#include "registers/TSimei.h"

namespace {

const TTestTable &table() { return HuruiTable(); }

using platform::wholeDay;

// Copies chart points into the fixed-size array the curve painter takes. Points beyond the array's
// size are dropped, and slots without a point keep the zeroed or empty state that data{} gives
// them.
print::FDArray huruiFdArray(const QList<THuruiChartPoint> &points)
{
    print::FDArray data{};
    for (int i = 0; i < points.size() && i < int(data.size()); ++i) {
        data[i].Furuime = points[i].Furui;
        data[i].Sikenti = points[i].Value;
    }
    return data;
}

// The rows of the sample stored under exactly its name, parameter PARAM (BindNamedRow).
QString huruiSampleIs(const QString &param = QStringLiteral("B"))
{
    // The default "B" matches the letter under which bindRow binds the sample name, so a save's
    // condition and its column values share one parameter. GetNoList numbers its parameters
    // differently and passes "A".
    return NamedRowWhere(QStringLiteral("SIRYOUMEI"), param);
}

// The row's columns :A to :I of the insert and update statements (KUBUN "1": a sieve test).
void bindRow(platform::Query &q, const TlHuruiData &d)
{
    q.setString(QStringLiteral("A"), d.Koujimei);
    BindNamedRow(q, QStringLiteral("B"), d.fZairyoName);
    // Stored as a whole day because the saves look their row up with SIKENBI=:C; a time of day
    // left in the value would make equal dates differ.
    q.setDateTime(QStringLiteral("C"), wholeDay(d.fShikenbi));
    q.setString(QStringLiteral("D"), QStringLiteral("1"));
    // The entire record goes into DATA. The other columns copy some of its fields so that
    // conditions, sorting and lists can use them without unpacking it.
    q.setRecord(QStringLiteral("E"), d);
    q.setString(QStringLiteral("F"), d.CODE);
    q.setString(QStringLiteral("G"), d.PrintName);
    q.setString(QStringLiteral("H"), d.RyudoHeikinti);
    q.setString(QStringLiteral("I"), d.RKikaku);
}

} // namespace

THurui::THurui(QObject *owner) : QObject(owner)
{
    // The tables it reads beside its own, so that a database made by an older version answers every look-up.
    dekiDm().CheckTables({table().Name(), QStringLiteral("KOJI"), QStringLiteral("SIRYOUMEIDB"),
                          QStringLiteral("GOUZAITOUROKU"), QStringLiteral("RYUDOKIKAKU")});
    // Enrolled last: if CheckTables throws, the destructor does not run, and an earlier enrolment
    // would leave a pointer to a dead object behind.
    TNewestLiving<THurui>::Enrol(this);
}

THurui::~THurui() { TNewestLiving<THurui>::Leave(this); }

THurui *Hurui() { return TNewestLiving<THurui>::Newest(); }

// Empties everything, the key and the specification bands included. OneClear is the narrower
// reset, which keeps the key's project, sample and date.
void THurui::DBClear()
{
    // Each loop's list holds pointers of a single type, so a new text field belongs in the loop
    // whose fields share its type.
    TlHuruiData &d = HuData;
    for (auto *t : {&d.Koujimei, &d.fZairyoName, &d.PrintName, &d.RKikaku, &d.RyudoHeikinti})
        t->clear();
    for (auto *t : {&d.Sanchi, &d.Sikensya, &d.CODE, &d.No1, &d.No2, &d.Keta1, &d.Keta2, &d.Soryu, &d.F236, &d.F75})
        t->clear();
    d.bikou.clear();
    for (auto &column : d.SikenData)
        for (auto &entry : column)
            entry.clear();
    d.fShikenbi = 0;
    d.DNo = 1;
    // Nineteen empty bands, the same shape GetRyudoName leaves for an unknown name, so that
    // readers of FKikaku find the same length in both cases.
    FKikaku = QStringList(19, QString());
    FuruiCount = 0;
}

// Clears what was measured and the remarks but leaves project, sample, date, print name and
// specification alone, so a new test can be entered under the key already chosen. The number goes
// back to 1; a caller that needs the old one must save it first, as GetDataAllData does.
void THurui::OneClear()
{
    HuData.bikou.clear();
    HuData.RyudoHeikinti.clear();
    for (auto &column : HuData.SikenData)
        for (auto &entry : column)
            entry.clear();
    HuData.DNo = 1;
}

// Shared by the loads as their row callback. KOUJIID and DNO are not read from their columns here:
// CODE and DNo come from the stored record, and GetOldData sets DNo from the column afterwards.
void THurui::readRow(const platform::Query &q)
{
    // What the database holds is read as it is held; a text longer than its field is said (ReadingStoredTexts).
    const platform::ReadingStoredTexts reading;
    HuData.fZairyoName = q.fieldString(QStringLiteral("SIRYOUMEI"));
    HuData.fShikenbi = wholeDay(q.fieldDateTime(QStringLiteral("SIKENBI")));
    HuData.Koujimei = q.fieldString(QStringLiteral("KOUJIMEI"));
    HuData.RyudoHeikinti = q.fieldString(QStringLiteral("RYUDOHEIKINTI"));
    HuData.RKikaku = q.fieldString(QStringLiteral("RYUDOKIKAKUMEI"));
    // Read last, so what the stored record holds replaces the values just taken from the columns.
    q.fieldRecord(QStringLiteral("DATA"), HuData);
}

bool THurui::CheckData() { return table().Exists(TestKeyOf(HuData)); }

void THurui::GetData()
{
    // When the table has nothing to load, the previous test's figures must not stay on show under
    // the new key, hence OneClear.
    if (!table().LoadOrNewest(TestKeyOf(HuData), [this](const platform::Query &q) { readRow(q); }))
        OneClear();
}

bool THurui::GetDataAllData()
{
    if (table().LoadAnyProject(TestKeyOf(HuData), [this](const platform::Query &q) { readRow(q); }))
        return true;
    // OneClear would set the number to 1. With DNo 3 and nothing found, the entries are emptied,
    // DNo is still 3 and the result is false.
    const int number = HuData.DNo;
    OneClear();
    HuData.DNo = number;
    return false;
}

// Loads by the key given, not by the record's. HuData is changed only inside the callback and
// nothing is cleared afterwards, unlike in GetData.
void THurui::GetOldData(const THuruiKey &key)
{
    table().Load({key.Code, key.ZairyoName, key.Shikenbi, key.DNo}, [this](const platform::Query &q) {
        readRow(q);
        // Must follow readRow, whose stored record brings its own DNo; the column is the value the
        // row is found by.
        HuData.DNo = int(q.fieldInteger(QStringLiteral("DNO")));
    });
}

// Inserts or overwrites one test. The key is settled first, then checked, and only then is the row
// written, with the notice handed over as a callback instead of being shown here.
bool THurui::PutData()
{
    SetTestKey(HuData, TestKeyOf(HuData)); // stored under the key it is found and deleted by
    if (!table().ReadyToPut(HuData.Koujimei.str(), TestKeyOf(HuData)))
        return false;
    // The condition reuses the letters of the column values (:F code, :B sample, :C date, :L
    // number), so one binding function serves the condition and both statements. Changing a letter
    // means changing it in all of them.
    const QString where = QStringLiteral("KOUJIID=:F and %1 and SIKENBI=:C and DNo=:L").arg(huruiSampleIs());
    return table().PutAsked(TestKeyOf(HuData),
        where,
        {QStringLiteral("insert into KOTUZAIHURUIWAKESIKEN (KOUJIMEI,SIRYOUMEI,SIKENBI,KUBUN,DATA,KOUJIID,"
                        "PRINTMEI,RYUDOHEIKINTI,RYUDOKIKAKUMEI,F236,F75,DNo)"),
         QStringLiteral("values (:A,:B,:C,:D,:E,:F,:G,:H,:I,:J,:K,:L)")},
        {QStringLiteral("update KOTUZAIHURUIWAKESIKEN set KOUJIMEI=:A, SIRYOUMEI=:B, SIKENBI=:C, KUBUN=:D, "
                        "DATA=:E, KOUJIID=:F,PRINTMEI=:G,RYUDOHEIKINTI=:H,RYUDOKIKAKUMEI=:I,F236=:J,F75=:K,"
                        "DNo=:L"),
         QStringLiteral("where ") + where},
        [this](platform::Query &q) {
            // bindRow covers :A to :I; the three that follow belong to this statement alone. In
            // PutDataHidukeAll :J is the test number, not F236.
            bindRow(q, HuData);
            q.setString(QStringLiteral("J"), HuData.F236);
            q.setString(QStringLiteral("K"), HuData.F75);
            q.setInteger(QStringLiteral("L"), HuData.DNo);
        },
        ShowRegisterSaveNotice);
}

// Stores the record as a new test only: the list of update statements is empty, and ReadyToPutNew
// has to agree before anything is shown or written.
bool THurui::PutDataHidukeAll()
{
    SetTestKey(HuData, TestKeyOf(HuData));
    if (!table().ReadyToPutNew(TestKeyOf(HuData)))
        return false;
    // Shown after the check, so a refused test brings no save notice.
    ShowRegisterSaveNotice();
    return table().Put(TestKeyOf(HuData), QStringLiteral("KOUJIID=:F and %1 and SIKENBI=:C and DNO=:J").arg(huruiSampleIs()),
                       {QStringLiteral("insert into KOTUZAIHURUIWAKESIKEN (KOUJIMEI,SIRYOUMEI,SIKENBI,KUBUN,DATA,"
                                       "KOUJIID,PRINTMEI,RYUDOHEIKINTI,RYUDOKIKAKUMEI,DNO)"),
                        QStringLiteral("values (:A,:B,:C,:D,:E,:F,:G,:H,:I,:J)")},
                       {}, [this](platform::Query &q) {
                           bindRow(q, HuData);
                           q.setInteger(QStringLiteral("J"), HuData.DNo);
                       });
}

bool THurui::DeleteData() { return table().Delete(TestKeyOf(HuData)); }

// --- look-ups -------------------------------------------------------------------------------------------------------

void THurui::GetRyudoName(const QString &S)
{
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    // The 粒度規格 of the name's key: one an older program stored as " R1" is R1's.
    const bool found = OpenKeyedRow(q, QStringLiteral("RYUDOKIKAKU"), QStringLiteral("KIKAKUMEI"), S);
    // The field has to be read before the connection is freed, since q belongs to it. An unknown
    // name gives nineteen empty bands and so a FuruiCount of 0.
    FKikaku = found ? HuruiBands(q.fieldString(QStringLiteral("RYUDO"))) : QStringList(19, QString());
    FreeDBConnection(db);
    // A band of blanks only gets no row in the grid, so it does not count either.
    FuruiCount = 0;
    // Counts by content, not by position: nineteen bands of which eight hold text give 8, wherever
    // the blank ones stand.
    for (const QString &band : FKikaku)
        if (!platform::Trim(band).isEmpty())
            ++FuruiCount;
}

void THurui::GetSiryouData()
{
    QString print, origin;
    if (SiryouPrintAndOrigin(HuData.fZairyoName, print, origin)) {
        HuData.PrintName = print;
        HuData.Sanchi = origin;
    } else {
        // A name the sample register lacks is looked up as a mixture instead. That path sets only
        // the print name; Sanchi keeps the value it had.
        GetGouzaiData();
    }
}

void THurui::GetGouzaiData()
{
    HuData.PrintName = GouzaiPrintName(HuData.fZairyoName);
}

void THurui::GetKoujiID() { HuData.CODE = KoujiCodeOfName(HuData.Koujimei); }
QString THurui::GetCodeToKouji(const QString &Name) { return KoujiCodeOfName(Name); }
QString THurui::GetKoujiToCode(const QString &Code) { return KoujiNameOfCode(Code); }

// --- lists ----------------------------------------------------------------------------------------------------------

void THurui::GetKoujimei(QStringList &SL) { SL = KoujiNames(); }

void THurui::GetSiryoumei(QStringList &SL) { TestSampleNames(SL, HuData.CODE, false); }
void THurui::GetSiryoumeiAlone(QStringList &SL) { TestSampleNames(SL, HuData.CODE, true); }

void THurui::GetSimei(QStringList &SL) { Simei().MakeSokuteisyaList(SL); }

void THurui::KikakuList(QStringList &SL) { HinkanRyudoKikaku().KikakuList(SL); }

void THurui::GetHiduke(QStringList &SL) { SL = table().Days(HuData.CODE.str(), HuData.fZairyoName.str()); }

// Limited by the sample alone; the record's project code is not passed, unlike in GetHiduke.
void THurui::GetHidukeKouji(QStringList &SL) { SL = table().DaysWithProjects(HuData.fZairyoName.str()); }

void THurui::GetNoList(QStringList &SL)
{
    SL.clear();
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    // The tests of the day stored under the code and the name the project's and the sample's keys stand for on
    // that day (KeyedRows).
    const TTestKey key = TestKeyOf(HuData);
    // The code is resolved first because the sample's stored name is then searched among the rows
    // of that code. Both look-ups run on q, so they must be finished before the list's own SQL is
    // set.
    const StoredRowName code = table().StoredCode(q, key, false);
    const StoredRowName stored =
        StoredNameOfKey(q, table().Name(), QStringLiteral("SIRYOUMEI"), key.sample, TestKeyColumns(key, false, code));
    // DISTINCT lists a number once even when several rows of the day carry it.
    q.setSql(QStringLiteral("select DISTINCT DNO from KOTUZAIHURUIWAKESIKEN where %1 and %2 and "
                            "SIKENBI=:C ORDER BY DNO ASC")
                 .arg(huruiSampleIs(QStringLiteral("A")), NamedRowWhere(QStringLiteral("KOUJIID"), QStringLiteral("B"))));
    BindNamedRow(q, QStringLiteral("A"), stored);
    BindNamedRow(q, QStringLiteral("B"), code);
    q.setDateTime(QStringLiteral("C"), wholeDay(HuData.fShikenbi));
    q.open();
    for (; !q.eof(); q.next())
        SL << QString::number(q.fieldInteger(QStringLiteral("DNO")));
    FreeDBConnection(db);
}

// Lists the sample's tests as day:number, oldest first, limited to the record's project and
// specification. Two tests of one day give two entries, ending in ":1" and ":2".
void THurui::MakeDayList(QStringList &SL)
{
    SL.clear();
    const QString key = StoredNameOf(HuData.fZairyoName.str());
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    // The project code and the 粒度規格 a test keeps are keys too: " K1" an older program stored is K1.
    q.setSql(QStringLiteral("select SIKENBI,DNO,SIRYOUMEI,KOUJIID,RYUDOKIKAKUMEI from KOTUZAIHURUIWAKESIKEN where %1 "
                            "ORDER BY SIKENBI,DNO").arg(KeyedRowsWhere(QStringLiteral("SIRYOUMEI"))));
    BindKeyedRows(q, key);
    const QString code = StoredNameOf(HuData.CODE.str());
    const QString spec = StoredNameOf(HuData.RKikaku.str());
    q.open();
    for (; !q.eof(); q.next()) {
        // The tests of the sample's key, a twin of a test listed once.
        const QString test = TestDayText(q.fieldDateTime(QStringLiteral("SIKENBI"))) + QLatin1Char(':') +
                             QString::number(q.fieldInteger(QStringLiteral("DNO")));
        // The SQL only narrows by sample; the exact match is made here. Both sides pass through
        // StoredNameOf, so differently stored forms of one code or specification compare equal.
        if (IsNameOfKey(q.fieldString(QStringLiteral("SIRYOUMEI")), key) &&
            StoredNameOf(q.fieldString(QStringLiteral("KOUJIID"))) == code &&
            StoredNameOf(q.fieldString(QStringLiteral("RYUDOKIKAKUMEI"))) == spec && !SL.contains(test))
            SL << test;
    }
    FreeDBConnection(db);
}

void THurui::MakeList(QTreeWidget &LV) { table().FillList(LV); }

void THurui::MakeAnyHidukeKoji(const QString &NCode, QTreeWidget &LV)
{
    table().FillOtherProjects(NCode, HuData.fZairyoName.str(), LV);
}

// Fills columns 1 and 2 with day and number. GName is compared with KOUJIID, so it has to be a
// project code, not a project name.
void THurui::MakeListConvert(platform::Grid &AD, const QString &GName, const QString &SName)
{
    AD.clearNormalCells();
    const QString key = StoredNameOf(SName);
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    // The project code is a key too: a test stored under " K1" is K1's.
    const QString code = StoredNameOf(GName);
    q.setSql(QStringLiteral("select * from KOTUZAIHURUIWAKESIKEN where %1 order by "
                            "KOUJIMEI,SIKENBI,DNO").arg(KeyedRowsWhere(QStringLiteral("SIRYOUMEI"))));
    BindKeyedRows(q, key);
    q.open();
    // The tests of the project's and the sample's keys, a twin of a test listed once.
    QSet<QPair<platform::TDateTime, qint64>> listed;
    // Starts at 1, leaving row 0 untouched. The row advances only when a test is listed, so
    // skipped rows leave no gaps.
    for (int row = 1; !q.eof(); q.next()) {
        const QPair<platform::TDateTime, qint64> test{q.fieldDateTime(QStringLiteral("SIKENBI")),
                                                      q.fieldInteger(QStringLiteral("DNO"))};
        if (!IsNameOfKey(q.fieldString(QStringLiteral("SIRYOUMEI")), key) ||
            !IsNameOfKey(q.fieldString(QStringLiteral("KOUJIID")), code) || listed.contains(test))
            continue;
        listed.insert(test);
        // Rows count from 0, so writing row 5 needs six of them: a grid of five grows to six. The
        // grid is never shrunk here.
        if (AD.rowCount() <= row)
            AD.setRowCount(row + 1);
        AD.setCells(1, row, TestDayText(test.first));
        AD.setCells(2, row, QString::number(test.second));
        ++row;
    }
    FreeDBConnection(db);
}

void THurui::MakeDeleteList(platform::Grid &AD) { table().FillDeleteList(AD); }

// Appends one summary line for a sample's tests to Kekka. The current record is lost even when no
// test is found; afterwards HuData holds the data of the last test visited.
void THurui::GetTorimatomeData(const QString &Code, QStringList &Kekka, const QString &GouzaiNa,
                               const QString &PrintNa)
{
    DBClear();
    QString code;
    const int count = table().ForEachTest(Code, GouzaiNa, [&](const platform::Query &q) {
        // Each test overwrites the one before, and code likewise ends as the last row's KOUJIID,
        // from which the project name is taken below.
        q.fieldRecord(QStringLiteral("DATA"), HuData);
        code = q.fieldString(QStringLiteral("KOUJIID"));
    });
    if (count == 0)
        return;
    HuData.Koujimei = KoujiNameOfCode(code);
    // The ten pieces are joined first, so Kekka gains a single tab-separated string. Three tests
    // put "3" in the sixth column; empty pieces hold their columns' places.
    Kekka << QStringList{PrintNa,
                         QString(),
                         QStringLiteral("フルイ分け試験"),
                         QString(),
                         QString(),
                         QString::number(count),
                         QStringLiteral("仕様書粒度範囲内"),
                         QString(),
                         QString(),
                         QStringLiteral("－")}
                 .join(QLatin1Char('\t'));
}

void THurui::DrowRyudoGraph(QPainter &CV, const QRect &Rect) const
{
    DrawRyudoChart(CV, Rect, FKikaku, HuData.RyudoHeikinti.str());
}

// Paints three curves into the same rectangle: two from the bands, which differ in the second
// argument of HuruiBandPoints, then the averages. It needs no test object, so the bands and
// averages of any test can be passed in.
void THurui::DrawRyudoChart(QPainter &CV, const QRect &Rect, const QStringList &Bands, const QString &Averages)
{
    // RyudoLineStyle is shared with the curve painter rather than passed to it, so it is set
    // before each call and the caller's value is put back at the end.
    const uint8_t style = print::RyudoLineStyle;
    print::RyudoLineStyle = 0;
    print::PaintRyudoCurve(huruiFdArray(HuruiBandPoints(Bands, false, true)), CV, Rect, 0, 1);
    print::RyudoLineStyle = 2;
    print::PaintRyudoCurve(huruiFdArray(HuruiBandPoints(Bands, true, true)), CV, Rect, 1, 1);
    print::RyudoLineStyle = 0;
    print::PaintRyudoCurve(huruiFdArray(HuruiCurvePoints(Bands, Averages)), CV, Rect, 1, 2);
    print::RyudoLineStyle = style;
}
