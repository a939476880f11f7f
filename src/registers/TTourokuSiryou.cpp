#include "registers/TTourokuSiryou.h"

#include <QSet>

#include <memory>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/StoredName.h"
#include "core/TdekiDm.h"
#include "registers/KeyedRows.h"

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
    SL = KeysOfRows(q, QStringLiteral("SIRYOUMEI"));
    FreeDBConnection(db);
}

QString TTourokuSiryou::KeyOf(const QString &name) { return StoredNameOf(name); }

void TTourokuSiryou::PutData()
{
    Siryoumei = KeyOf(Siryoumei);
    RequireStoredName(QStringLiteral("試料名(登録名)"), Siryoumei, VarcharBytes(128));
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    WriteRows(*db, QStringLiteral("SIRYOUMEIDB"), [&] {
        RekeyPaddedRows(q, QStringLiteral("SIRYOUMEIDB"), QStringLiteral("SIRYOUMEI"), Siryoumei);
        q.setSql(QStringLiteral("select ID from SIRYOUMEIDB where %1").arg(NamedRowWhere(QStringLiteral("SIRYOUMEI"))));
        BindNamedRow(q, QStringLiteral("A"), Siryoumei);
        q.open();
        if (q.eof()) {
            ID = int(NewRowID(*db, QStringLiteral("SIRYOUMEIDB")));
            q.setSql({QStringLiteral("insert into SIRYOUMEIDB (SIRYOUMEI,PRINTMEI,SANTI,NOUNYUSYA,KUBUN,ID,KUBUNMEI)"),
                      QStringLiteral("values (:A,:B,:C,:D,:E,:F,:G)")});
        } else {
            ID = int(q.fieldInteger(QStringLiteral("ID")));
            q.setSql({QStringLiteral("update SIRYOUMEIDB set SIRYOUMEI=:A,PRINTMEI=:B,SANTI=:C,NOUNYUSYA=:D,KUBUN=:E,"
                                     "ID=:F,KUBUNMEI=:G"),
                      QStringLiteral("where %1").arg(NamedRowWhere(QStringLiteral("SIRYOUMEI")))});
        }
        BindNamedRow(q, QStringLiteral("A"), Siryoumei);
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

bool TTourokuSiryou::GetData2(const QString &typedName)
{
    const QString S = KeyOf(typedName);
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    q.setSql(QStringLiteral("select * from SIRYOUMEIDB where %1").arg(KeyedRowsWhere(QStringLiteral("SIRYOUMEI"))));
    BindKeyedRows(q, S);
    q.open();
    const bool found = SeekKeyedRow(q, QStringLiteral("SIRYOUMEI"), S);
    if (found) {
        ID = int(q.fieldInteger(QStringLiteral("ID")));
        // A sample an older program stored under its name with blanks around it is the sample of the name.
        Siryoumei = S;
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
        row.Siryoumei = KeyOf(q.fieldString(QStringLiteral("SIRYOUMEI")));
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
    const bool found = DeleteKeyedRows(*db, QStringLiteral("SIRYOUMEIDB"), QStringLiteral("SIRYOUMEI"), KeyOf(Siryoumei),
                                       {QStringLiteral("PRINTMEI=:B and KUBUNMEI=:C"), [&](platform::Query &q) {
                                            q.setString(QStringLiteral("B"), Printmei);
                                            q.setString(QStringLiteral("C"), Kubunmei);
                                        }});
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
    const QString key = StoredNameOf(S);
    auto db = CreateDBConnection(GetFileDBName());
    const QString named = NamedRowWhere(QStringLiteral("NAME"));
    PutRow(
        *db, QStringLiteral("GOUZAINARABI"), named,
        {QStringLiteral("insert into GOUZAINARABI (NAME,SortID) values (:A,:B)")},
        {QStringLiteral("update GOUZAINARABI set NAME=:A,SortID=:B where ") + named},
        [&](platform::Query &q) {
            BindNamedRow(q, QStringLiteral("A"), key);
            q.setInteger(QStringLiteral("B"), ID);
        },
        [&](platform::Query &q) { RekeyPaddedRows(q, QStringLiteral("GOUZAINARABI"), QStringLiteral("NAME"), key); });
    FreeDBConnection(db);
}

void TTourokuSiryou::ChangeNarabi(const std::function<void()> &work)
{
    auto db = CreateDBConnection(GetFileDBName());
    WriteRows(*db, QStringLiteral("GOUZAINARABI"), work);
    FreeDBConnection(db);
}

namespace {

// The list order as stored: the names by SortID, and whether their SortIDs are already 0, 1, 2 … with no name twice
// (then moving or removing one name changes the others by a single shift instead of a rewrite).
struct StoredNarabi {
    QStringList names;
    bool numbered = true;
};

StoredNarabi readNarabi(platform::Query &q)
{
    StoredNarabi order;
    q.setSql(QStringLiteral("select NAME, SortID from GOUZAINARABI order by SortID"));
    q.open();
    QSet<QString> seen;
    for (; !q.eof(); q.next()) {
        const QString name = q.fieldString(QStringLiteral("NAME"));
        if (q.fieldIsNull(QStringLiteral("SortID")) || q.fieldInteger(QStringLiteral("SortID")) != order.names.size() ||
            seen.contains(name))
            order.numbered = false;
        seen.insert(name);
        order.names << name;
    }
    return order;
}

// Replaces the whole list order by names, numbered from 0.
void rewriteNarabi(platform::Query &q, const QStringList &names)
{
    q.setSql(QStringLiteral("delete from GOUZAINARABI"));
    q.execSql();
    for (int i = 0; i < names.size(); ++i) {
        q.setSql(QStringLiteral("insert into GOUZAINARABI (NAME,SortID) values (:A,:B)"));
        q.setString(QStringLiteral("A"), names.at(i));
        q.setInteger(QStringLiteral("B"), i);
        q.execSql();
    }
}

// Closes the gap a name leaves at position: every later name moves up by one.
void closeGapAt(platform::Query &q, qsizetype position)
{
    q.setSql(QStringLiteral("update GOUZAINARABI set SortID=SortID-1 where SortID>:P"));
    q.setInteger(QStringLiteral("P"), position);
    q.execSql();
}

// The list order with Name moved to (or added at) its end when toEnd, else without Name, renumbered from 0: one
// transaction on one connection, a few statements, so that the order of thousands of samples is not rewritten row
// by row for each name saved or deleted.
void changeNarabiOf(const QString &typed, bool toEnd)
{
    // The name's row is the one of its key: one an older program stored under " 6号砕石" stands for "6号砕石"
    // (KeyedRows); moved, it takes the key as its name.
    const QString Name = StoredNameOf(typed);
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    WriteRows(*db, QStringLiteral("GOUZAINARABI"), [&] {
        const StoredNarabi order = readNarabi(q);
        const QString shown = ShownNameOfKey(order.names, Name);
        const QString stored = shown.isNull() ? Name : shown;
        const qsizetype at = order.names.indexOf(stored);
        if (!order.numbered) {
            QStringList names = order.names;
            names.removeAll(stored);
            if (toEnd)
                names << Name;
            rewriteNarabi(q, names);
            return;
        }
        if (toEnd ? at >= 0 && at == order.names.size() - 1 : at < 0)
            return;
        if (at >= 0) {
            q.setSql((toEnd ? QStringLiteral("update GOUZAINARABI set SortID=-1 where ")
                            : QStringLiteral("delete from GOUZAINARABI where ")) +
                     NamedRowWhere(QStringLiteral("NAME")));
            BindNamedRow(q, QStringLiteral("A"), stored);
            q.execSql();
            closeGapAt(q, at);
        }
        if (toEnd) {
            // Name stands last: moved there (from the -1 that kept it out of the shift), or added.
            q.setSql(at >= 0 ? QStringLiteral("update GOUZAINARABI set NAME=:N, SortID=:B where ") + NamedRowWhere(QStringLiteral("NAME"))
                             : QStringLiteral("insert into GOUZAINARABI (NAME,SortID) values (:A,:B)"));
            BindNamedRow(q, QStringLiteral("A"), at >= 0 ? stored : Name);
            if (at >= 0)
                q.setString(QStringLiteral("N"), Name);
            q.setInteger(QStringLiteral("B"), at >= 0 ? order.names.size() - 1 : order.names.size());
            q.execSql();
        }
    });
    FreeDBConnection(db);
}

} // namespace

void TTourokuSiryou::MoveToEndOfNarabi(const QString &Name)
{
    RequireStoredName(QStringLiteral("名前"), Name, VarcharBytes(128));
    changeNarabiOf(Name, true);
}

void TTourokuSiryou::RemoveFromNarabi(const QString &Name) { changeNarabiOf(Name, false); }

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
