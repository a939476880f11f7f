/*
 * Keeps one density and absorption test in MKData and moves it between that record and the test
 * table. Callers fill the key fields (project code, sample, day) first, and TestKeyOf turns them
 * into the key by which the record is saved, looked up or deleted. A save passes the key checks
 * and the check for impossible figures before one shared function binds the row. Loads come back
 * through readRow, which overwrites MKData. Some lists and the summary line also read tests
 * through MKData, so calling them changes the current record.
 */
#include "labtests/TMitudoKyusuiShiken.h"

#include <QList>
#include <QTreeWidget>
#include <cmath>
#include <cstring>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/TdekiDm.h"
#include "labtests/MitudoKyusuiGrid.h"
#include "labtests/TKouji.h"
#include "labtests/TestLookups.h"
#include "labtests/TestTable.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "platform/StoredText.h"
#include "registers/KeyedRows.h"
#include "registers/RegisterSaveNotice.h"
#include "registers/TSimei.h"

namespace {

const TTestTable &mitudoTable() { return MitudoKyusuiTable(); }

// Cuts the time of day off, so that tests of one day share one SIKENBI value: 45383.75 (18:00)
// becomes 45383.
platform::TDateTime mitudoWholeDay(platform::TDateTime t) { return std::trunc(t); }

// The columns :A to :G of the insert and update statements (KUBUN "2": a density test).
void mitudoKyusuiShikenBindRow(platform::Query &q, const TMitudoKyusui &d)
{
    q.setString(QStringLiteral("A"), d.CODE);
    q.setString(QStringLiteral("B"), d.Koujimei);
    // The sample name is bound through BindNamedRow because kWhere looks it up through
    // NamedRowWhere with the same letter C; the two must keep the same parameter name.
    BindNamedRow(q, QStringLiteral("C"), d.fZairyoName);
    q.setString(QStringLiteral("D"), d.PrintName);
    q.setString(QStringLiteral("E"), QStringLiteral("2"));
    q.setDateTime(QStringLiteral("F"), mitudoWholeDay(d.fShikenbi));
    // The whole record goes into DATA as raw bytes, so the layout of TMitudoKyusui is also the
    // storage format: moving or resizing a field would make stored rows unreadable.
    q.setRecord(QStringLiteral("G"), d);
}

// Insert, update and kWhere share the letters A to G, so one bind function serves them all. A new
// column needs its letter in both statements and in mitudoKyusuiShikenBindRow.
const QStringList kInsert{QStringLiteral("insert into KOTUZAIMITUDOHIJYUSIKEN (KOUJIID,KOUJIMEI,SIRYOUMEI,PRINTMEI,KUBUN,"
                                         "SIKENBI,DATA)"),
                          QStringLiteral("values (:A,:B,:C,:D,:E,:F,:G)")};
// The row of a test, in the parameter names of the insert.
const QString kWhere = QStringLiteral("KOUJIID=:A and %1 and SIKENBI=:F")
                           .arg(NamedRowWhere(QStringLiteral("SIRYOUMEI"), QStringLiteral("C")));

} // namespace

TMitudoKyusuiShiken::TMitudoKyusuiShiken(QObject *owner) : QObject(owner)
{
    // The tables it reads beside its own, so that a database made by an older version answers every look-up.
    dekiDm().CheckTables({mitudoTable().Name(), QStringLiteral("KOJI"), QStringLiteral("SIRYOUMEIDB"),
                          QStringLiteral("GOUZAITOUROKU"), QStringLiteral("SIMEI")});
    MKData.Kotuzai = QStringLiteral("0");
    // Enrolled last: if an exception left the constructor earlier, the destructor would not run,
    // and an instance already enrolled would stay listed after its memory was gone.
    TNewestLiving<TMitudoKyusuiShiken>::Enrol(this);
}

TMitudoKyusuiShiken::~TMitudoKyusuiShiken() { TNewestLiving<TMitudoKyusuiShiken>::Leave(this); }

TMitudoKyusuiShiken *MitudoKyusuiShiken() { return TNewestLiving<TMitudoKyusuiShiken>::Newest(); }

void TMitudoKyusuiShiken::Clear()
{
    TMitudoKyusui &d = MKData;
    // A braced list in a range-for takes pointers of a single type, so a new text field can only
    // join the loop whose fields share its type.
    for (auto *t : {&d.Koujimei, &d.fZairyoName, &d.PrintName})
        t->clear();
    for (auto *t : {&d.Sanchi, &d.Sikensya, &d.CODE})
        t->clear();
    OneClear();
    d.Kotuzai = QStringLiteral("0");
}

void TMitudoKyusuiShiken::OneClear()
{
    MKData.Furasuko.clear();
    MKData.bikou.clear();
    for (auto &measurement : MKData.SikenData)
        for (auto &entry : measurement)
            entry.clear();
}

// The row callback of every load in this class, called with q standing on the row. It replaces
// MKData in place, so a caller that still needs the old key must copy it before loading.
void TMitudoKyusuiShiken::readRow(const platform::Query &q)
{
    // What the database holds is read as it is held; a text longer than its field is said (ReadingStoredTexts).
    const platform::ReadingStoredTexts reading;
    const QByteArray blob = q.fieldBlob(QStringLiteral("DATA"));
    if (blob.size() < int(sizeof MKData)) {
        // A record cut short (written by a damaged or foreign program): what it lacks is blank, not the test shown
        // before.
        MKData = TMitudoKyusui{};
        MKData.CODE = q.fieldString(QStringLiteral("KOUJIID"));
        MKData.PrintName = q.fieldString(QStringLiteral("PRINTMEI"));
    }
    MKData.fZairyoName = q.fieldString(QStringLiteral("SIRYOUMEI"));
    MKData.fShikenbi = mitudoWholeDay(q.fieldDateTime(QStringLiteral("SIKENBI")));
    MKData.Koujimei = q.fieldString(QStringLiteral("KOUJIMEI"));
    std::memcpy(&MKData, blob.constData(), std::min(size_t(blob.size()), sizeof MKData));
}

bool TMitudoKyusuiShiken::CheckData() { return mitudoTable().Exists(TestKeyOf(MKData)); }

QStringList TMitudoKyusuiShiken::Impossible(const TMitudoKyusui &d)
{
    // The check runs on a grid of its own, so no window is needed and the record stays unchanged.
    // The form is made for the record's kind before the values go in, and the flask volume is
    // handed over separately.
    TMitudoKyusuiGrid grid;
    grid.MakeForm(StrToIntOrZero(d.Kotuzai.str()));
    grid.FromRecord(d);
    grid.Furasuko = d.Furasuko.str();
    return grid.Impossible();
}

bool TMitudoKyusuiShiken::refuseImpossible() const
{
    // Without impossible figures no dialog appears. Otherwise the reasons stand one per line,
    // followed by the line saying that saving has to wait until the input is corrected.
    const QStringList why = Impossible(MKData);
    if (why.isEmpty())
        return false;
    platform::Dialogs::warning(why.join(QLatin1Char('\n')) + QStringLiteral("\n入力を直すまで保存できません。"));
    return true;
}

bool TMitudoKyusuiShiken::PutData()
{
    SetTestKey(MKData, TestKeyOf(MKData)); // stored under the key it is found and deleted by
    // The key check comes first and the || stops there, so a test without a name or day is refused
    // before its figures are looked at.
    if (!mitudoTable().ReadyToPut(MKData.Koujimei.str(), TestKeyOf(MKData)) || refuseImpossible())
        return false;
    // Both statements are handed over because PutAsked settles whether the key exists and whether
    // it may be overwritten. The notice goes along as a function, not a call, so that it does not
    // appear before that is settled.
    return mitudoTable().PutAsked(TestKeyOf(MKData), kWhere, kInsert,
                                  {QStringLiteral("update KOTUZAIMITUDOHIJYUSIKEN set KOUJIID=:A, KOUJIMEI=:B, "
                                                  "SIRYOUMEI=:C, PRINTMEI=:D, KUBUN=:E, SIKENBI=:F,DATA=:G"),
                                   QStringLiteral("where ") + kWhere},
                                  [this](platform::Query &q) { mitudoKyusuiShikenBindRow(q, MKData); },
                                  ShowRegisterSaveNotice);
}

bool TMitudoKyusuiShiken::PutDataHidukeAll()
{
    SetTestKey(MKData, TestKeyOf(MKData));
    if (!mitudoTable().ReadyToPutNew(TestKeyOf(MKData)) || refuseImpossible())
        return false;
    ShowRegisterSaveNotice();
    // The update list is empty because ReadyToPutNew has already turned away an existing key,
    // which leaves only the insert. The notice is called directly above, as Put is not given one.
    return mitudoTable().Put(TestKeyOf(MKData), kWhere, kInsert, {},
                             [this](platform::Query &q) { mitudoKyusuiShikenBindRow(q, MKData); });
}

void TMitudoKyusuiShiken::GetData()
{
    // When nothing is found only the measured part is emptied, so the names, code and day the user
    // chose stay for entering a new test.
    if (!mitudoTable().LoadOrNewest(TestKeyOf(MKData), [this](const platform::Query &q) { readRow(q); }))
        OneClear();
}

bool TMitudoKyusuiShiken::GetDataAllData()
{
    // The row found may belong to another project, and readRow then brings in that project's data.
    // A later save or delete uses the key MKData holds by then, not the one searched for.
    if (mitudoTable().LoadAnyProject(TestKeyOf(MKData), [this](const platform::Query &q) { readRow(q); }))
        return true;
    OneClear();
    return false;
}

void TMitudoKyusuiShiken::GetOldData(const TMitudoKyusuiKey &key)
{
    // The last member of the key is the test number, 0 here because this table is written without
    // one. The result is not needed: without a row the callback does not run and MKData stays as
    // it was.
    mitudoTable().Load({key.Code, key.ZairyoName, key.Shikenbi, 0}, [this](const platform::Query &q) { readRow(q); });
}

// Only the stored row goes; MKData is not emptied, so its values are still there afterwards.
bool TMitudoKyusuiShiken::DeleteData() { return mitudoTable().Delete(TestKeyOf(MKData)); }

// --- look-ups -------------------------------------------------------------------------------------------------------

void TMitudoKyusuiShiken::GetSiryouData()
{
    QString print, origin;
    // The register of samples has priority; mixture products are asked only when it lacks the
    // name. They supply a print name alone, so Sanchi is left as it was.
    if (SiryouPrintAndOrigin(MKData.fZairyoName, print, origin)) {
        MKData.PrintName = print;
        MKData.Sanchi = origin;
    } else {
        GetGouzaiData();
    }
}

void TMitudoKyusuiShiken::GetGouzaiData() { MKData.PrintName = GouzaiPrintName(MKData.fZairyoName); }
QString TMitudoKyusuiShiken::GetKoujiToCode(const QString &Code) { return KoujiNameOfCode(Code); }
QString TMitudoKyusuiShiken::GetCodeToKouji(const QString &Name) { return KoujiCodeOfName(Name); }
void TMitudoKyusuiShiken::GetKoujiID() { MKData.CODE = KoujiCodeOfName(MKData.Koujimei); }

// --- lists ----------------------------------------------------------------------------------------------------------

void TMitudoKyusuiShiken::GetKoujimei(QStringList &SL) { SL = KoujiNames(); }
void TMitudoKyusuiShiken::GetSimei(QStringList &SL) { Simei().MakeSokuteisyaList(SL); }
void TMitudoKyusuiShiken::GetSiryoumei(QStringList &SL) { TestSampleNames(SL, MKData.CODE, false); }
void TMitudoKyusuiShiken::GetSiryoumeiAlone(QStringList &SL) { TestSampleNames(SL, MKData.CODE, true); }

void TMitudoKyusuiShiken::GetHiduke(QStringList &SL)
{
    SL = mitudoTable().Days(MKData.CODE.str(), MKData.fZairyoName.str());
}

void TMitudoKyusuiShiken::GetHidukeKouji(QStringList &SL) { SL = mitudoTable().DaysWithProjects(MKData.fZairyoName.str()); }

void TMitudoKyusuiShiken::GetHidukeSokotsuOR(QStringList &SL, const QString &HAN, const QString &HAN2)
{
    QStringList days;
    GetHiduke(days);
    SL.clear();
    // Copied before the loop because each Load overwrites MKData, the code and sample name
    // included; reading them from the record inside the loop would let one test steer the search
    // for the next.
    const QString code = MKData.CODE, sample = MKData.fZairyoName;
    for (const QString &day : days) {
        const bool found = mitudoTable().Load({code, sample, StrToDateOrZero(day), 0},
                                         [this](const platform::Query &q) { readRow(q); });
        const QString kind = MKData.Kotuzai.str();
        // found is tested too, because after a failed Load MKData still holds the previous test,
        // whose kind could match by chance.
        if (found && (kind == HAN || kind == HAN2))
            SL << day;
    }
}

void TMitudoKyusuiShiken::MakeAnyHidukeKoji(const QString &NCode, const QString & /*NGozaiName*/, QTreeWidget &LV)
{
    mitudoTable().FillOtherProjects(NCode, MKData.fZairyoName.str(), LV);
}

void TMitudoKyusuiShiken::MakeList(QTreeWidget &LV) { mitudoTable().FillList(LV); }

void TMitudoKyusuiShiken::MakeDeleteList(platform::Grid &GRT) { mitudoTable().FillDeleteList(GRT); }

void TMitudoKyusuiShiken::GetTorimatomeData(const QString &CODE, QStringList &Kekka, const QString &GouzaiNa,
                                            const QString &PrintNa)
{
    const int keta = KyusuiKeta();
    const QString pattern = GetKetaFormat(keta);
    Clear();
    // The starting values lie far outside any real absorption, so the first test replaces both.
    // Values 1.2, 1.5 and 1.5 give maximum 1.5, minimum 1.2, sum 4.2 and average 1.4.
    double maximum = -9999999999.0, minimum = 9999999999.0, sum = 0;
    const int n = mitudoTable().ForEachTest(CODE, GouzaiNa, [&](const platform::Query &q) {
        readRow(q);
        // The guard inside readRow ended with that call, so the project name read here needs one
        // of its own.
        const platform::ReadingStoredTexts reading; // the row as the database holds it
        MKData.Koujimei = q.fieldString(QStringLiteral("KOUJIMEI"));
        const double v = StrToFloatOrZero(MKData.SikenData[1][16].str());
        if (v >= maximum)
            maximum = v;
        if (v <= minimum)
            minimum = v;
        sum += v;
    });
    // Leaves before the division by n and before the starting values could be printed as results;
    // Kekka gets no line and the record stays cleared.
    if (n == 0)
        return;
    // The column order is fixed by position, so the empty texts must stay as placeholders. Only
    // the average is rounded with RoundKeta before formatting; maximum and minimum are formatted
    // as read.
    Kekka << QStringList{PrintNa,
                         QString(),
                         QStringLiteral("密度吸水試験"),
                         QString(),
                         QStringLiteral("％"),
                         QString::number(n),
                         platform::FormatFloat(pattern, maximum),
                         platform::FormatFloat(pattern, minimum),
                         platform::FormatFloat(pattern, RoundKeta(keta, sum / n)),
                         QStringLiteral("－")}
                 .join(QLatin1Char('\t'));
}
