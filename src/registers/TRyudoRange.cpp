#include "registers/TRyudoRange.h"

#include "core/DBConnection.h"
#include "core/DataFolders.h"

namespace {
QString column(int k)
{
    return QStringLiteral("R%1").arg(k);
}
// The parameter names B..U carry R0..R19.
QString parameter(int k)
{
    return QString(QChar(u'B' + k));
}
} // namespace

void TRyudoRange::Clear()
{
    fID = 0;
    for (QString &v : RData)
        v.clear();
}

void TRyudoRange::LoadByID(int Value)
{
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    q.setSql(QStringLiteral("select * from RYUDORANGE where ID=:A"));
    q.setInteger(QStringLiteral("A"), Value);
    q.open();
    if (q.eof()) {
        Clear();
        fID = Value;
        return;
    }
    CopyFromQuery(q);
}

void TRyudoRange::CopyFromQuery(const platform::Query &q)
{
    fID = int(q.fieldInteger(QStringLiteral("ID")));
    for (int k = 0; k < 20; ++k)
        RData[size_t(k)] = q.fieldString(column(k));
}

void TRyudoRange::PutData()
{
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    QStringList names, values, sets;
    for (int k = 0; k < 20; ++k) {
        names << column(k);
        values << QLatin1Char(':') + parameter(k);
        sets << column(k) + QStringLiteral("=:") + parameter(k);
    }
    const int asked = fID;
    WriteRows(*db, QStringLiteral("RYUDORANGE"), [&] {
        q.setSql(QStringLiteral("select ID from RYUDORANGE where ID=:A"));
        q.setInteger(QStringLiteral("A"), asked);
        q.open();
        if (q.eof()) {
            fID = int(NewRowID(*db, QStringLiteral("RYUDORANGE")));
            q.setSql(QStringLiteral("insert into RYUDORANGE (ID,%1) values (:A,%2)").arg(names.join(u','), values.join(u',')));
        } else {
            fID = asked;
            q.setSql(QStringLiteral("update RYUDORANGE set ID=:A,%1 where ID=:A").arg(sets.join(u',')));
        }
        q.setInteger(QStringLiteral("A"), fID);
        for (int k = 0; k < 20; ++k)
            q.setString(parameter(k), RData[size_t(k)]);
        q.execSql();
    });
}

void TRyudoRange::DeleteData()
{
    auto db = CreateDBConnection(GetFileDBName());
    db->Query.setSql(QStringLiteral("delete from RYUDORANGE where ID=:A"));
    db->Query.setInteger(QStringLiteral("A"), fID);
    db->Query.execSql();
}
