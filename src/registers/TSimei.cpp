#include "registers/TSimei.h"

#include <memory>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/StoredName.h"
#include "core/TdekiDm.h"

TSimei::TSimei(QObject *owner) : QObject(owner)
{
    dekiDm().CheckFileDB();
    dekiDm().GetTableList();
    dekiDm().CheckTableAndOneMake(QStringLiteral("SIMEI"));
    dekiDm().CheckFieldAndOneMake(QStringLiteral("SIMEI"));
}

void TSimei::MakeSokuteisyaList(QStringList &SL)
{
    SL.clear();
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    q.setSql(QStringLiteral("select distinct SOKUTEISYA from SIMEI"));
    q.open();
    for (; !q.eof(); q.next()) {
        const QString name = q.fieldString(QStringLiteral("SOKUTEISYA"));
        if (!name.isEmpty())
            SL << name;
    }
    FreeDBConnection(db);
}

void TSimei::PutData()
{
    RequireStoredName(QStringLiteral("氏名"), sokuteisya, VarcharBytes(16));
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    WriteRows(*db, QStringLiteral("SIMEI"), [&] {
        q.setSql(QStringLiteral("select * from simei where SOKUTEISYA=:A"));
        q.setString(QStringLiteral("A"), sokuteisya);
        q.open();
        if (q.eof())
            q.setSql(QStringLiteral("insert into SIMEI (SOKUTEISYA) values (:A)"));
        else
            q.setSql(QStringLiteral("update SIMEI set SOKUTEISYA=:A where SOKUTEISYA=:A"));
        q.setString(QStringLiteral("A"), sokuteisya);
        q.execSql();
    });
    FreeDBConnection(db);
}

void TSimei::DeleteData()
{
    auto db = CreateDBConnection(GetFileDBName());
    db->Query.setSql(QStringLiteral("delete from simei where SOKUTEISYA=:A"));
    db->Query.setString(QStringLiteral("A"), sokuteisya);
    db->Query.execSql();
    FreeDBConnection(db);
}

namespace {
std::unique_ptr<TSimei> &simeiInstance()
{
    static std::unique_ptr<TSimei> instance;
    return instance;
}
} // namespace

TSimei &Simei()
{
    if (!simeiInstance())
        simeiInstance() = std::make_unique<TSimei>();
    return *simeiInstance();
}

void FreeSimei() { simeiInstance().reset(); }
