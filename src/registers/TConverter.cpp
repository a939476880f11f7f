#include "registers/TConverter.h"

#include <algorithm>

#include "core/DBConnection.h"
#include "core/NumberText.h"
#include "core/OverwriteQuestion.h"
#include "core/StoredName.h"
#include "platform/Dialogs.h"
#include "platform/StoredText.h"
#include "registers/TGozaiDef.h"

namespace {

const QString kOverwrite = QStringLiteral("以下の合材データを上書きしますか？");

QString simColumn(int i) { return QStringLiteral("S%1").arg(i + 1, 2, 10, QLatin1Char('0')); }

// The six range columns with the record text each stands for.
QList<std::pair<QString, QString *>> rangeColumns(TGouzaiSim &s)
{
    return {{QStringLiteral("RGA1"), &s.RangeAsfalt.Low},   {QStringLiteral("RGF1"), &s.RangeIshiko.Low},
            {QStringLiteral("RGK1"), &s.RangeKotsuzai.Low}, {QStringLiteral("RGA2"), &s.RangeAsfalt.High},
            {QStringLiteral("RGF2"), &s.RangeIshiko.High},  {QStringLiteral("RGK2"), &s.RangeKotsuzai.High}};
}

// The text columns other than HNO and S01 … S20.
QList<std::pair<QString, QString *>> textColumns(TGouzaiSim &s)
{
    return {{QStringLiteral("GNAME"), &s.GozaiName},         {QStringLiteral("ONDO1"), &s.Ondo1},
            {QStringLiteral("ONDO2"), &s.Ondo2},             {QStringLiteral("PRINTNAME"), &s.PrintName},
            {QStringLiteral("PRINTIDNAME"), &s.PrintIDName}, {QStringLiteral("PRINTNOUNYUNAME"), &s.PrintNounyuName}};
}

} // namespace

void TConverter::ClearGozaiD() { GouzaiD = TGouzaiD{}; }

void TConverter::ClearGozaiSim()
{
    TGouzaiSim &s = GouzaiSim;
    s.HNO.clear();
    for (auto &[column, field] : textColumns(s))
        field->clear();
    for (auto &[column, field] : rangeColumns(s))
        field->clear();
    s.GroupA = 0;
}

QStringList TConverter::GetGozaiName(const QString &DBPath, int RadioIndex)
{
    QStringList lines;
    auto db = CreateDBConnection(DBPath);
    platform::Query &q = db->Query;
    if (RadioIndex == 0) {
        q.setSql({QStringLiteral("SELECT GOUZAINARABI.SORTID, GOUZAINARABI.NAME from GOUZAINARABI"),
                  QStringLiteral("inner join GOUZAITOUROKU on GOUZAINARABI.NAME = GOUZAITOUROKU.GOUZAIMEI"),
                  QStringLiteral("order by GOUZAINARABI.SORTID")});
        q.open();
        for (; !q.eof(); q.next())
            lines << QString::number(q.fieldInteger(QStringLiteral("SORTID"))) + QLatin1Char(',') +
                         q.fieldString(QStringLiteral("NAME"));
    } else {
        q.setSql(QStringLiteral("select GNAME, HNO from GOZAIS order by HNO"));
        q.open();
        for (; !q.eof(); q.next())
            lines << q.fieldString(QStringLiteral("HNO")) + QLatin1Char(',') + q.fieldString(QStringLiteral("GNAME"));
        std::stable_sort(lines.begin(), lines.end(),
                         [](const QString &a, const QString &b) { return QString::localeAwareCompare(a, b) < 0; });
    }
    FreeDBConnection(db);
    return lines;
}

bool TConverter::GetHinkanGozaiData(const QString &GozaiName, const QString &DBPath)
{
    return ReadGouzaiRow(DBPath, GozaiName, GouzaiD, TGouzaiRowPlant::AfterRecord);
}

bool TConverter::PutHinkanGozaiData(const QString &GozaiName, const QString &DBPath)
{
    // The product's row is keyed as the product register keys it: by the name without the blanks at its ends.
    const QString key = StoredNameOf(GozaiName);
    RequireStoredName(QStringLiteral("合材名"), key, decltype(TGouzaiD::GozaiName)::capacity);
    auto db = CreateDBConnection(DBPath);
    const bool stored = WriteGouzaiRowAsked(*db, GouzaiD, key, [&] {
        return platform::Dialogs::question(kOverwrite + QStringLiteral("\r\n合材名: ") + key) == platform::mrYes;
    });
    FreeDBConnection(db);
    return stored;
}

bool TConverter::GetInjiGozaiData(const QString &HNO, const QString &DBPath)
{
    auto db = CreateDBConnection(DBPath);
    platform::Query &q = db->Query;
    q.setSql(QStringLiteral("select * from GOZAIS where HNO=:A"));
    q.setString(QStringLiteral("A"), HNO);
    q.open();
    if (q.eof())
        return false;
    TGouzaiSim &s = GouzaiSim;
    // What the database holds is read as it is held; a text longer than its field is said (ReadingStoredTexts).
    const platform::ReadingStoredTexts reading;
    s.HNO = q.fieldString(QStringLiteral("HNO"));
    for (auto &[column, field] : textColumns(s))
        *field = q.fieldString(column);
    for (int i = 0; i < 20; ++i)
        s.Sim[i] = q.fieldString(simColumn(i));
    for (auto &[column, field] : rangeColumns(s))
        *field = FloatToStrOrBlank(q.fieldDouble(column));
    s.GroupA = qint32(q.fieldInteger(QStringLiteral("GROUPA")));
    return true;
}

bool TConverter::PutInjiGozaiData(const QString &HNO, const QString &DBPath)
{
    auto db = CreateDBConnection(DBPath);
    platform::Query &q = db->Query;
    QStringList sims, simParams, simSets;
    for (int i = 0; i < 20; ++i) {
        sims << simColumn(i);
        simParams << QLatin1Char(':') + simColumn(i);
        simSets << simColumn(i) + QStringLiteral("=:") + simColumn(i);
    }
    const auto bind = [this](platform::Query &r) {
        TGouzaiSim &s = GouzaiSim;
        r.setString(QStringLiteral("HNO"), s.HNO);
        for (auto &[column, field] : textColumns(s))
            r.setString(column, *field);
        for (int i = 0; i < 20; ++i)
            r.setString(simColumn(i), s.Sim[i]);
        for (auto &[column, field] : rangeColumns(s))
            r.setDouble(column, StrToFloatNumOnly(*field));
        r.setInteger(QStringLiteral("GROUPA"), s.GroupA);
    };
    QString storedName; // the product name of the row the question is about
    TAskedWrite how;
    how.lookUp = [&] {
        q.setSql(QStringLiteral("select HNO,GNAME from GOZAIS where HNO=:A"));
        q.setString(QStringLiteral("A"), HNO);
        q.open();
        if (q.eof())
            return false;
        storedName = q.fieldString(QStringLiteral("GNAME"));
        return true;
    };
    how.ask = [&] {
        return platform::Dialogs::question(kOverwrite + QStringLiteral("\r\nHNO: ") + HNO +
                                           QStringLiteral("\r\n合材名: ") + storedName) == platform::mrYes;
    };
    how.write = [&](bool exists) {
        if (exists)
            q.setSql({QStringLiteral("update GOZAIS set "),
                      QStringLiteral("GNAME=:GNAME,") + simSets.join(QLatin1Char(',')),
                      QStringLiteral(",RGA1=:RGA1,RGF1=:RGF1,RGK1=:RGK1,RGA2=:RGA2,RGF2=:RGF2,RGK2=:RGK2,ONDO1=:ONDO1,"
                                     "ONDO2=:ONDO2,PRINTNAME=:PRINTNAME,GROUPA=:GROUPA,PRINTIDNAME=:PRINTIDNAME,"
                                     "PRINTNOUNYUNAME=:PRINTNOUNYUNAME where HNO=:HNO")});
        else
            q.setSql({QStringLiteral("insert into GOZAIS"),
                      QStringLiteral("(GNAME,HNO,%1,RGA1,RGF1,RGK1,RGA2,RGF2,RGK2,ONDO1,ONDO2,PRINTNAME,GROUPA,"
                                     "PRINTIDNAME,PRINTNOUNYUNAME)")
                          .arg(sims.join(QLatin1Char(','))),
                      QStringLiteral("values(:GNAME,:HNO,%1,:RGA1,:RGF1,:RGK1,:RGA2,:RGF2,:RGK2,:ONDO1,:ONDO2,"
                                     ":PRINTNAME,:GROUPA,:PRINTIDNAME,:PRINTNOUNYUNAME)")
                          .arg(simParams.join(QLatin1Char(',')))});
        bind(q);
        q.execSql();
    };
    const bool stored = WriteRowAsked(*db, QStringLiteral("GOZAIS"), how);
    FreeDBConnection(db);
    return stored;
}
