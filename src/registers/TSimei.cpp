#include "registers/TSimei.h"

#include <memory>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/StoredName.h"
#include "core/TdekiDm.h"
#include "registers/KeyedRows.h"

TSimei::TSimei(QObject *owner) : QObject(owner)
{
    dekiDm().CheckTable(QStringLiteral("SIMEI"));
}

void TSimei::MakeSokuteisyaList(QStringList &SL)
{
    SL.clear();
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    q.setSql(QStringLiteral("select distinct SOKUTEISYA from SIMEI"));
    q.open();
    SL = KeysOfRows(q, QStringLiteral("SOKUTEISYA"));
    SL.removeAll(QString());
    FreeDBConnection(db);
}

QString TSimei::KeyOf(const QString &name) { return StoredNameOf(name); }

void TSimei::PutData()
{
    sokuteisya = KeyOf(sokuteisya);
    RequireStoredName(QStringLiteral("氏名"), sokuteisya, VarcharBytes(16));
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    WriteRows(*db, QStringLiteral("SIMEI"), [&] {
        RekeyPaddedRows(q, QStringLiteral("SIMEI"), QStringLiteral("SOKUTEISYA"), sokuteisya);
        q.setSql(QStringLiteral("select * from simei where %1").arg(NamedRowWhere(QStringLiteral("SOKUTEISYA"))));
        BindNamedRow(q, QStringLiteral("A"), sokuteisya);
        q.open();
        if (q.eof())
            q.setSql(QStringLiteral("insert into SIMEI (SOKUTEISYA) values (:A)"));
        else
            q.setSql(QStringLiteral("update SIMEI set SOKUTEISYA=:A where %1").arg(NamedRowWhere(QStringLiteral("SOKUTEISYA"))));
        BindNamedRow(q, QStringLiteral("A"), sokuteisya);
        q.execSql();
    });
    FreeDBConnection(db);
}

bool TSimei::DeleteData()
{
    const QString key = KeyOf(sokuteisya);
    if (key.isEmpty())
        return false;
    auto db = CreateDBConnection(GetFileDBName());
    const bool found = DeleteKeyedRows(*db, QStringLiteral("SIMEI"), QStringLiteral("SOKUTEISYA"), key);
    FreeDBConnection(db);
    return found;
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
