/*
 * Reads, stores and deletes one numbered set of fourteen ratios as one row of HOTBINHAIGORITU,
 * each operation on a connection of its own. Column and array element share one index from 0 to
 * 13, so loading and storing walk the same range. fID ties the calls together: loading sets it,
 * storing looks it up and may change it, and deletion removes the row it names.
 */
#include "registers/THotBinHaigoritu.h"

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/NumberText.h"
#include "platform/DelphiFormat.h"

namespace {

// Two digits with a leading zero: 3 gives D03, 13 gives D13.
QString column(int k) { return QStringLiteral("D%1").arg(k, 2, 10, QLatin1Char('0')); }

} // namespace

void THotBinHaigoritu::Clear()
{
    fID = 0;
    for (double &v : HData)
        v = 0;
}

void THotBinHaigoritu::LoadByID(int Value)
{
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    q.setSql(QStringLiteral("select * from HOTBINHAIGORITU where ID=:A"));
    q.setInteger(QStringLiteral("A"), Value);
    q.open();
    if (q.eof()) {
        Clear();
        fID = Value;
        return;
    }
    fID = int(q.fieldInteger(QStringLiteral("ID")));
    for (int k = 0; k < 14; ++k)
        HData[k] = StrToFloatOrZero(q.fieldString(column(k)));
}

void THotBinHaigoritu::PutData()
{
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    QString cols, params, sets;
    for (int k = 0; k < 14; ++k) {
        // The value parameters run from :B for k = 0 to :O for k = 13; :A stays free for the
        // identifier.
        const QChar p(QLatin1Char(char('B' + k)));
        cols += QLatin1Char(',') + column(k);
        params += QStringLiteral(",:") + p;
        sets += QLatin1Char(',') + column(k) + QStringLiteral("=:") + p;
    }
    // Kept apart from fID, which the body below overwrites, so the lookup uses the identifier the
    // caller had.
    const int asked = fID;
    WriteRows(*db, QStringLiteral("HOTBINHAIGORITU"), [&] {
        q.setSql(QStringLiteral("select ID from HOTBINHAIGORITU where ID=:A"));
        q.setInteger(QStringLiteral("A"), asked);
        q.open();
        if (q.eof()) {
            fID = int(NewRowID(*db, QStringLiteral("HOTBINHAIGORITU")));
            q.setSql(QStringLiteral("insert into HOTBINHAIGORITU (ID%1) values (:A%2)").arg(cols, params));
        } else {
            fID = asked;
            q.setSql(QStringLiteral("update HOTBINHAIGORITU set ID=:A%1 where ID=:A").arg(sets));
        }
        q.setInteger(QStringLiteral("A"), fID);
        for (int k = 0; k < 14; ++k)
            q.setString(QString(QLatin1Char(char('B' + k))), platform::FloatToStr(HData[k]));
        q.execSql();
    });
}

void THotBinHaigoritu::DeleteData()
{
    auto db = CreateDBConnection(GetFileDBName());
    db->Query.setSql(QStringLiteral("delete from HOTBINHAIGORITU where ID=:A"));
    db->Query.setInteger(QStringLiteral("A"), fID);
    db->Query.execSql();
}
