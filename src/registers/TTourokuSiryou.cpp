#include "registers/TTourokuSiryou.h"

#include <memory>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/StoredName.h"
#include "core/TdekiDm.h"

namespace {

const QString kShinkotsu = QStringLiteral("新骨材");

void addNonEmpty(const QString &sql, const QString &column, QStringList &list)
{
    list.clear();
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    q.setSql(sql);
    q.open();
    for (; !q.eof(); q.next()) {
        const QString value = q.fieldString(column);
        if (!value.isEmpty())
            list << value;
    }
    FreeDBConnection(db);
}

} // namespace

TTourokuSiryou::TTourokuSiryou(QObject *owner) : QObject(owner)
{
    dekiDm().CheckFileDB();
    dekiDm().GetTableList();
    for (const QString &table : {QStringLiteral("SIRYOUMEIDB"), QStringLiteral("GOUZAINARABI")}) {
        dekiDm().CheckTableAndOneMake(table);
        dekiDm().CheckFieldAndOneMake(table);
    }
}

const QStringList &TTourokuSiryou::KubunmeiList()
{
    static const QStringList list{kShinkotsu, QStringLiteral("再生骨材"), QStringLiteral("石粉"), QStringLiteral("顔料"),
                                  QStringLiteral("アスファルト")};
    return list;
}

void TTourokuSiryou::GetSiryoumei(QStringList &SL)
{
    SL.clear();
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    q.setSql(QStringLiteral("select distinct SIRYOUMEI from SIRYOUMEIDB where KUBUNMEI=:A"));
    q.setString(QStringLiteral("A"), Kubunmei);
    q.open();
    for (; !q.eof(); q.next())
        SL << q.fieldString(QStringLiteral("SIRYOUMEI"));
    FreeDBConnection(db);
}

void TTourokuSiryou::PutData()
{
    RequireStoredName(QStringLiteral("試料名(登録名)"), Siryoumei, VarcharBytes(128));
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    WriteRows(*db, QStringLiteral("SIRYOUMEIDB"), [&] {
        q.setSql(QStringLiteral("select ID from SIRYOUMEIDB where SIRYOUMEI=:A"));
        q.setString(QStringLiteral("A"), Siryoumei);
        q.open();
        if (q.eof()) {
            ID = int(NewRowID(*db, QStringLiteral("SIRYOUMEIDB")));
            q.setSql({QStringLiteral("insert into SIRYOUMEIDB (SIRYOUMEI,PRINTMEI,SANTI,NOUNYUSYA,KUBUN,ID,KUBUNMEI)"),
                      QStringLiteral("values (:A,:B,:C,:D,:E,:F,:G)")});
        } else {
            ID = int(q.fieldInteger(QStringLiteral("ID")));
            q.setSql({QStringLiteral("update SIRYOUMEIDB set SIRYOUMEI=:A,PRINTMEI=:B,SANTI=:C,NOUNYUSYA=:D,KUBUN=:E,"
                                     "ID=:F,KUBUNMEI=:G"),
                      QStringLiteral("where SIRYOUMEI=:A")});
        }
        q.setString(QStringLiteral("A"), Siryoumei);
        q.setString(QStringLiteral("B"), Printmei);
        q.setString(QStringLiteral("C"), Santi);
        q.setString(QStringLiteral("D"), Nounyusya);
        q.setString(QStringLiteral("E"), Kubun);
        q.setInteger(QStringLiteral("F"), ID);
        q.setString(QStringLiteral("G"), Kubunmei);
        q.execSql();
    });
    FreeDBConnection(db);
}

void TTourokuSiryou::GetData() { GetData2(Siryoumei); }

bool TTourokuSiryou::GetData2(const QString &S)
{
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    q.setSql(QStringLiteral("select * from SIRYOUMEIDB where SIRYOUMEI=:A"));
    q.setString(QStringLiteral("A"), S);
    q.open();
    const bool found = !q.eof();
    if (found) {
        ID = int(q.fieldInteger(QStringLiteral("ID")));
        Siryoumei = q.fieldString(QStringLiteral("SIRYOUMEI"));
        Printmei = q.fieldString(QStringLiteral("PRINTMEI"));
        Santi = q.fieldString(QStringLiteral("SANTI"));
        Nounyusya = q.fieldString(QStringLiteral("NOUNYUSYA"));
        Kubun = q.fieldString(QStringLiteral("KUBUN"));
        Kubunmei = q.fieldString(QStringLiteral("KUBUNMEI"));
    } else {
        OneClear();
    }
    FreeDBConnection(db);
    return found;
}

void TTourokuSiryou::OneClear()
{
    Printmei.clear();
    Santi.clear();
    Nounyusya.clear();
}

void TTourokuSiryou::DBClear()
{
    Siryoumei.clear();
    Printmei.clear();
    Santi.clear();
    Nounyusya.clear();
    Kubunmei.clear();
    Kubun = QStringLiteral("-1");
}

QList<TSiryouListRow> TTourokuSiryou::MakeList()
{
    QList<TSiryouListRow> rows;
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    q.setSql(QStringLiteral("select * from SIRYOUMEIDB order by KUBUNMEI,KUBUN"));
    q.open();
    for (; !q.eof(); q.next()) {
        TSiryouListRow row;
        row.Kubunmei = q.fieldString(QStringLiteral("KUBUNMEI"));
        row.Siryoumei = q.fieldString(QStringLiteral("SIRYOUMEI"));
        row.Printmei = q.fieldString(QStringLiteral("PRINTMEI"));
        if (row.Kubunmei == kShinkotsu)
            row.Syurui = q.fieldString(QStringLiteral("KUBUN")) == QLatin1String("0") ? QStringLiteral("粗骨材")
                                                                                       : QStringLiteral("細骨材");
        row.Santi = q.fieldString(QStringLiteral("SANTI"));
        row.Nounyusya = q.fieldString(QStringLiteral("NOUNYUSYA"));
        rows << row;
    }
    FreeDBConnection(db);
    return rows;
}

void TTourokuSiryou::GetSanti(QStringList &Sl)
{
    addNonEmpty(QStringLiteral("select distinct SANTI from SIRYOUMEIDB"), QStringLiteral("SANTI"), Sl);
}

void TTourokuSiryou::GetNouNyuSya(QStringList &SL)
{
    addNonEmpty(QStringLiteral("select distinct NOUNYUSYA from SIRYOUMEIDB"), QStringLiteral("NOUNYUSYA"), SL);
}

bool TTourokuSiryou::DeleteData()
{
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    const auto bind = [&] {
        q.setString(QStringLiteral("A"), Siryoumei);
        q.setString(QStringLiteral("B"), Printmei);
        q.setString(QStringLiteral("C"), Kubunmei);
    };
    q.setSql(QStringLiteral("select count(*) as N from SIRYOUMEIDB where SIRYOUMEI=:A and PRINTMEI=:B and KUBUNMEI=:C"));
    bind();
    q.open();
    const bool found = !q.eof() && q.fieldInteger(QStringLiteral("N")) > 0;
    if (found) {
        q.setSql(QStringLiteral("delete from SIRYOUMEIDB where SIRYOUMEI=:A and PRINTMEI=:B and KUBUNMEI=:C"));
        bind();
        q.execSql();
    }
    FreeDBConnection(db);
    return found;
}

void TTourokuSiryou::MakeListNarabi(QStringList &Sl)
{
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    q.setSql(QStringLiteral("select * from GOUZAINARABI order by SortID"));
    q.open();
    for (; !q.eof(); q.next())
        Sl << q.fieldString(QStringLiteral("NAME"));
    FreeDBConnection(db);
}

void TTourokuSiryou::DeleteGouzaiNarabi()
{
    auto db = CreateDBConnection(GetFileDBName());
    db->Query.setSql(QStringLiteral("delete from GOUZAINARABI"));
    db->Query.execSql();
    FreeDBConnection(db);
}

void TTourokuSiryou::PutData2(const QString &S, int ID)
{
    RequireStoredName(QStringLiteral("名前"), S, VarcharBytes(128));
    auto db = CreateDBConnection(GetFileDBName());
    PutRow(*db, QStringLiteral("GOUZAINARABI"), QStringLiteral("NAME=:A"),
           {QStringLiteral("insert into GOUZAINARABI (NAME,SortID) values (:A,:B)")},
           {QStringLiteral("update GOUZAINARABI set NAME=:A,SortID=:B where NAME=:A")}, [&](platform::Query &q) {
               q.setString(QStringLiteral("A"), S);
               q.setInteger(QStringLiteral("B"), ID);
           });
    FreeDBConnection(db);
}

void TTourokuSiryou::ChangeNarabi(const std::function<void()> &work)
{
    auto db = CreateDBConnection(GetFileDBName());
    WriteRows(*db, QStringLiteral("GOUZAINARABI"), work);
    FreeDBConnection(db);
}

void TTourokuSiryou::MoveToEndOfNarabi(const QString &Name)
{
    ChangeNarabi([&] {
        QStringList order;
        MakeListNarabi(order);
        order.removeAll(Name);
        order << Name;
        for (int i = 0; i < order.size(); ++i)
            PutData2(order.at(i), i);
    });
}

void TTourokuSiryou::RemoveFromNarabi(const QString &Name)
{
    ChangeNarabi([&] {
        QStringList order;
        MakeListNarabi(order);
        DeleteGouzaiNarabi();
        order.removeAll(Name);
        for (int i = 0; i < order.size(); ++i)
            PutData2(order.at(i), i);
    });
}

namespace {
std::unique_ptr<TTourokuSiryou> &siryouInstance()
{
    static std::unique_ptr<TTourokuSiryou> instance;
    return instance;
}
} // namespace

TTourokuSiryou &TourokuSiryou()
{
    if (!siryouInstance())
        siryouInstance() = std::make_unique<TTourokuSiryou>();
    return *siryouInstance();
}

void FreeTourokuSiryou() { siryouInstance().reset(); }
