#include "labtests/TMitudoKyusuiShiken.h"

#include <QList>
#include <QPointer>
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
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "registers/RegisterSaveNotice.h"
#include "registers/TSimei.h"

namespace {

const QString kTable = QStringLiteral("KOTUZAIMITUDOHIJYUSIKEN");
const QString kByKey = QStringLiteral("KOUJIID=:A and SIRYOUMEI=:B and SIKENBI=:C");

QList<QPointer<TMitudoKyusuiShiken>> &instances()
{
    static QList<QPointer<TMitudoKyusuiShiken>> list;
    return list;
}

platform::TDateTime wholeDay(platform::TDateTime t) { return std::trunc(t); }

void bindKey(platform::Query &q, const QString &code, const QString &sample, platform::TDateTime day)
{
    q.setString(QStringLiteral("A"), code);
    q.setString(QStringLiteral("B"), sample);
    q.setDateTime(QStringLiteral("C"), wholeDay(day));
}

void bindKey(platform::Query &q, const TMitudoKyusui &d) { bindKey(q, d.CODE, d.fZairyoName, d.fShikenbi); }

// The columns :A to :G of the insert and update statements (KUBUN "2": a density test).
void bindRow(platform::Query &q, const TMitudoKyusui &d)
{
    q.setString(QStringLiteral("A"), d.CODE);
    q.setString(QStringLiteral("B"), d.Koujimei);
    q.setString(QStringLiteral("C"), d.fZairyoName);
    q.setString(QStringLiteral("D"), d.PrintName);
    q.setString(QStringLiteral("E"), QStringLiteral("2"));
    q.setDateTime(QStringLiteral("F"), wholeDay(d.fShikenbi));
    q.setRecord(QStringLiteral("G"), d);
}

const QStringList kInsert{QStringLiteral("insert into KOTUZAIMITUDOHIJYUSIKEN (KOUJIID,KOUJIMEI,SIRYOUMEI,PRINTMEI,KUBUN,"
                                         "SIKENBI,DATA)"),
                          QStringLiteral("values (:A,:B,:C,:D,:E,:F,:G)")};

} // namespace

TMitudoKyusuiShiken::TMitudoKyusuiShiken(QObject *owner) : QObject(owner)
{
    // The tables it reads beside its own, so that a database made by an older version answers every look-up.
    dekiDm().CheckTables({kTable, QStringLiteral("KOJI"), QStringLiteral("SIRYOUMEIDB"), QStringLiteral("GOUZAITOUROKU"),
                          QStringLiteral("SIMEI")});
    MKData.Kotuzai = QStringLiteral("0");
    instances().append(this);
}

TMitudoKyusuiShiken::~TMitudoKyusuiShiken() { instances().removeAll(this); }

TMitudoKyusuiShiken *MitudoKyusuiShiken()
{
    auto &list = instances();
    for (int i = int(list.size()) - 1; i >= 0; --i)
        if (list.at(i))
            return list.at(i);
    return nullptr;
}

void TMitudoKyusuiShiken::Clear()
{
    TMitudoKyusui &d = MKData;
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

void TMitudoKyusuiShiken::readRow(const platform::Query &q)
{
    const QByteArray blob = q.fieldBlob(QStringLiteral("DATA"));
    if (blob.size() < int(sizeof MKData)) {
        // A record cut short (written by a damaged or foreign program): what it lacks is blank, not the test shown
        // before.
        MKData = TMitudoKyusui{};
        MKData.CODE = q.fieldString(QStringLiteral("KOUJIID"));
        MKData.PrintName = q.fieldString(QStringLiteral("PRINTMEI"));
    }
    MKData.fZairyoName = q.fieldString(QStringLiteral("SIRYOUMEI"));
    MKData.fShikenbi = wholeDay(q.fieldDateTime(QStringLiteral("SIKENBI")));
    MKData.Koujimei = q.fieldString(QStringLiteral("KOUJIMEI"));
    std::memcpy(&MKData, blob.constData(), std::min(size_t(blob.size()), sizeof MKData));
}

bool TMitudoKyusuiShiken::CheckData()
{
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    q.setSql(QStringLiteral("select * from KOTUZAIMITUDOHIJYUSIKEN where ") + kByKey);
    bindKey(q, MKData);
    q.open();
    const bool found = !q.eof();
    FreeDBConnection(db);
    return found;
}

bool TMitudoKyusuiShiken::PutData()
{
    if (MKData.Koujimei.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("工事名を選択してください。"));
        return false;
    }
    if (MKData.fZairyoName.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("試料名を選択してください。"));
        return false;
    }
    if (MKData.fShikenbi == 0) {
        platform::Dialogs::information(QStringLiteral("試験日を入力してください。"));
        return false;
    }
    const bool exists = CheckData();
    if (exists && !platform::Dialogs::yesNo(QStringLiteral("データを上書き保存しますか？")))
        return false;
    ShowRegisterSaveNotice();
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    if (!exists)
        q.setSql(kInsert);
    else
        q.setSql({QStringLiteral("update KOTUZAIMITUDOHIJYUSIKEN set KOUJIID=:A, KOUJIMEI=:B, SIRYOUMEI=:C, "
                                 "PRINTMEI=:D, KUBUN=:E, SIKENBI=:F,DATA=:G"),
                  QStringLiteral("where KOUJIID=:A and SIRYOUMEI=:C and SIKENBI=:F")});
    bindRow(q, MKData);
    q.execSql();
    FreeDBConnection(db);
    return true;
}

bool TMitudoKyusuiShiken::PutDataHidukeAll()
{
    if (CheckData()) {
        platform::Dialogs::information(TestDayText(MKData.fShikenbi) + QStringLiteral("のデータは保存できません。") +
                                       QLatin1Char('\n') + QStringLiteral("データが存在します。"));
        return false;
    }
    ShowRegisterSaveNotice();
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    q.setSql(kInsert);
    bindRow(q, MKData);
    q.execSql();
    FreeDBConnection(db);
    return true;
}

void TMitudoKyusuiShiken::GetData()
{
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    q.setSql(QStringLiteral("select * from KOTUZAIMITUDOHIJYUSIKEN where ") + kByKey);
    bindKey(q, MKData);
    q.open();
    if (q.eof()) {
        q.setSql(QStringLiteral(
            "select * from KOTUZAIMITUDOHIJYUSIKEN where KOUJIID=:A and SIRYOUMEI=:B order by SIKENBI DESC"));
        q.setString(QStringLiteral("A"), MKData.CODE);
        q.setString(QStringLiteral("B"), MKData.fZairyoName);
        q.open();
    }
    if (!q.eof())
        readRow(q);
    else
        OneClear();
    FreeDBConnection(db);
}

void TMitudoKyusuiShiken::GetDataAllData()
{
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    q.setSql(QStringLiteral("select * from KOTUZAIMITUDOHIJYUSIKEN where SIRYOUMEI=:A and SIKENBI=:B"));
    q.setString(QStringLiteral("A"), MKData.fZairyoName);
    q.setDateTime(QStringLiteral("B"), wholeDay(MKData.fShikenbi));
    q.open();
    if (!q.eof())
        readRow(q);
    else
        OneClear();
    FreeDBConnection(db);
}

void TMitudoKyusuiShiken::GetOldData(const TMitudoKyusuiKey &key)
{
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    q.setSql(QStringLiteral("select * from KOTUZAIMITUDOHIJYUSIKEN where ") + kByKey);
    bindKey(q, key.Code, key.ZairyoName, key.Shikenbi);
    q.open();
    if (!q.eof())
        readRow(q);
    FreeDBConnection(db);
}

void TMitudoKyusuiShiken::DeleteData()
{
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    q.setSql(QStringLiteral("delete from KOTUZAIMITUDOHIJYUSIKEN where ") + kByKey);
    bindKey(q, MKData);
    q.execSql();
    FreeDBConnection(db);
}

// --- look-ups -------------------------------------------------------------------------------------------------------

void TMitudoKyusuiShiken::GetSiryouData()
{
    QString print, origin;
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
    SL.clear();
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    q.setSql(QStringLiteral("select DISTINCT SIKENBI from KOTUZAIMITUDOHIJYUSIKEN where SIRYOUMEI=:A and KOUJIID=:B "
                            "ORDER BY SIKENBI DESC"));
    q.setString(QStringLiteral("A"), MKData.fZairyoName);
    q.setString(QStringLiteral("B"), MKData.CODE);
    q.open();
    for (; !q.eof(); q.next())
        SL << TestDayText(q.fieldDateTime(QStringLiteral("SIKENBI")));
    FreeDBConnection(db);
}

void TMitudoKyusuiShiken::GetHidukeKouji(QStringList &SL)
{
    SL.clear();
    QList<QPair<platform::TDateTime, QString>> rows;
    {
        auto db = CreateDBConnection(GetFileDBName());
        platform::Query &q = db->Query;
        q.setSql(QStringLiteral("select DISTINCT SIKENBI,KOUJIID,KOUJIMEI from KOTUZAIMITUDOHIJYUSIKEN where "
                                "SIRYOUMEI=:A ORDER BY KOUJIMEI,SIKENBI"));
        q.setString(QStringLiteral("A"), MKData.fZairyoName);
        q.open();
        for (; !q.eof(); q.next())
            rows.append({q.fieldDateTime(QStringLiteral("SIKENBI")), q.fieldString(QStringLiteral("KOUJIID"))});
        FreeDBConnection(db);
    }
    TKoujiNames names;
    for (const auto &row : rows)
        SL << TestDayText(row.first) + QLatin1Char(':') + names(row.second);
}

void TMitudoKyusuiShiken::GetHidukeSokotsuOR(QStringList &SL, const QString &HAN, const QString &HAN2)
{
    QStringList days;
    GetHiduke(days);
    SL.clear();
    const QString code = MKData.CODE, sample = MKData.fZairyoName;
    for (const QString &day : days) {
        auto db = CreateDBConnection(GetFileDBName());
        platform::Query &q = db->Query;
        q.setSql(QStringLiteral("select * from KOTUZAIMITUDOHIJYUSIKEN where SIRYOUMEI=:A and KOUJIID=:B and "
                                "SIKENBI=:C ORDER BY SIKENBI DESC"));
        q.setString(QStringLiteral("A"), sample);
        q.setString(QStringLiteral("B"), code);
        q.setDateTime(QStringLiteral("C"), StrToDateOrZero(day));
        q.open();
        if (!q.eof()) {
            readRow(q);
            const QString kind = MKData.Kotuzai.str();
            if (kind == HAN || kind == HAN2)
                SL << day;
        }
        FreeDBConnection(db);
    }
}

void TMitudoKyusuiShiken::MakeAnyHidukeKoji(const QString &NCode, const QString & /*NGozaiName*/, QTreeWidget &LV)
{
    LV.clear();
    TKoujiNames names;
    for (const TStoredTest &t : StoredTests(kTable, QStringLiteral("where SIRYOUMEI=:A"), MKData.fZairyoName,
                                            QStringLiteral("KOUJIID,KOUJIMEI,SIRYOUMEI,SIKENBI")))
        if (t.code != NCode)
            AddTestListItem(LV, {TestDayText(t.day), t.code, names(t.code)});
}

void TMitudoKyusuiShiken::MakeList(QTreeWidget &LV)
{
    LV.clear();
    TKoujiNames names;
    for (const TStoredTest &t : StoredTests(kTable, {}, {}, QStringLiteral("KOUJIID,KOUJIMEI,SIRYOUMEI,SIKENBI")))
        AddTestListItem(LV, {t.code, names(t.code), t.sample, t.print, TestDayText(t.day)});
}

void TMitudoKyusuiShiken::MakeDeleteList(platform::Grid &GRT)
{
    GRT.clearNormalCells();
    TKoujiNames names;
    int row = 1;
    for (const TStoredTest &t : StoredTests(kTable, {}, {}, QStringLiteral("KOUJIID,KOUJIMEI,SIRYOUMEI,SIKENBI"))) {
        // The list has room for every stored test.
        if (GRT.rowCount() <= row)
            GRT.setRowCount(row + 1);
        const QStringList columns{t.code, names(t.code), t.sample, t.print, TestDayText(t.day)};
        for (int c = 0; c < columns.size(); ++c)
            GRT.setCells(c + 1, row, columns.at(c));
        ++row;
    }
}

void TMitudoKyusuiShiken::GetTorimatomeData(const QString &CODE, QStringList &Kekka, const QString &GouzaiNa,
                                            const QString &PrintNa)
{
    const int keta = KyusuiKeta();
    const QString pattern = GetKetaFormat(keta);
    Clear();
    QList<platform::TDateTime> days;
    {
        auto db = CreateDBConnection(GetFileDBName());
        platform::Query &q = db->Query;
        q.setSql(QStringLiteral("select DISTINCT SIKENBI from KOTUZAIMITUDOHIJYUSIKEN where KOUJIID=:A and "
                                "SIRYOUMEI=:B ORDER BY SIKENBI"));
        q.setString(QStringLiteral("A"), CODE);
        q.setString(QStringLiteral("B"), GouzaiNa);
        q.open();
        for (; !q.eof(); q.next())
            days << wholeDay(q.fieldDateTime(QStringLiteral("SIKENBI")));
        FreeDBConnection(db);
    }
    double maximum = -9999999999.0, minimum = 9999999999.0, sum = 0;
    int n = 0;
    for (const platform::TDateTime day : days) {
        auto db = CreateDBConnection(GetFileDBName());
        platform::Query &q = db->Query;
        q.setSql(QStringLiteral("select * from KOTUZAIMITUDOHIJYUSIKEN where ") + kByKey);
        bindKey(q, CODE, GouzaiNa, day);
        q.open();
        for (; !q.eof(); q.next()) {
            readRow(q);
            MKData.Koujimei = q.fieldString(QStringLiteral("KOUJIMEI"));
            const double v = StrToFloatOrZero(MKData.SikenData[1][16].str());
            if (v >= maximum)
                maximum = v;
            if (v <= minimum)
                minimum = v;
            sum += v;
            ++n;
        }
        FreeDBConnection(db);
    }
    if (n == 0)
        return;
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
