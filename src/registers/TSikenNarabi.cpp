#include "registers/TSikenNarabi.h"

#include <algorithm>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/StoredName.h"
#include "core/TdekiDm.h"
#include "registers/KeyedRows.h"
#include "registers/TGozaiDef.h"
#include "registers/TTourokuSiryou.h"

namespace {

QStringList column(const QString &sql, const QString &name)
{
    QStringList out;
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    q.setSql(sql);
    q.open();
    for (; !q.eof(); q.next())
        out << q.fieldString(name);
    FreeDBConnection(db);
    return out;
}

} // namespace

TSikenNarabi::TSikenNarabi()
{
    dekiDm().CheckTables({QStringLiteral("SIKENNARABI"), QStringLiteral("GOUZAINARABI"), QStringLiteral("SIRYOUMEIDB"),
                          QStringLiteral("GOUZAITOUROKU")});
}

const QStringList &TSikenNarabi::DefaultSikenmei()
{
    static const QStringList kinds = {
        QStringLiteral("現場密度試験(砂置換)"), QStringLiteral("現場密度試験(JIS)"), QStringLiteral("現場密度試験(突砂法)"),
        QStringLiteral("球体落下試験"), QStringLiteral("コーン貫入試験"), QStringLiteral("液性塑性試験"),
        QStringLiteral("平板載荷試験"), QStringLiteral("突固め試験"), QStringLiteral("CBR試験"),
        QStringLiteral("修正CBR試験"), QStringLiteral("含水比試験"), QStringLiteral("骨材の洗い試験"),
        QStringLiteral("アスファルト抽出試験"), QStringLiteral("アスファルト抽出試験(JH)"),
        QStringLiteral("アスファルト遠心抽出試験"), QStringLiteral("ふるい分け試験"), QStringLiteral("ホットビン管理"),
        QStringLiteral("基準密度試験"), QStringLiteral("コア密度試験"), QStringLiteral("計量自記記録判定成果"),
        QStringLiteral("温度管理"), QStringLiteral("密度吸水試験"), QStringLiteral("粘土塊量試験"),
        QStringLiteral("骨材の形状試験"), QStringLiteral("ダレ試験"), QStringLiteral("カンタブロ試験"),
        QStringLiteral("現場透水試験"), QStringLiteral("針入度試験"), QStringLiteral("最大密度試験"),
        QStringLiteral("推定針入度試験"), QStringLiteral("圧裂試験"), QStringLiteral("マーシャル安定度試験")};
    return kinds;
}

const QStringList &TSikenNarabi::RequiredSikenmei()
{
    static const QStringList kinds = {QStringLiteral("圧裂試験"), QStringLiteral("アスファルト遠心抽出試験"),
                                      QStringLiteral("マーシャル安定度試験")};
    return kinds;
}

QStringList TSikenNarabi::MakeList()
{
    return column(QStringLiteral("select * from SIKENNARABI order by SortID"), QStringLiteral("SIKENMEI"));
}

QStringList TSikenNarabi::MakeList2()
{
    return column(QStringLiteral("select * from GOUZAINARABI order by SortID"), QStringLiteral("NAME"));
}

void TSikenNarabi::GetSiryoumei(QStringList &work)
{
    work << column(QStringLiteral("select distinct SIRYOUMEI from SIRYOUMEIDB"), QStringLiteral("SIRYOUMEI"));
}

void TSikenNarabi::GetGouzaimei(QStringList &work)
{
    for (const QString &name :
         column(QStringLiteral("select distinct GOUZAIMEI from GOUZAITOUROKU"), QStringLiteral("GOUZAIMEI")))
        if (!work.contains(name))
            work << name;
}

void TSikenNarabi::PutData(const QString &S, int ID)
{
    RequireStoredName(QStringLiteral("試験名"), S, VarcharBytes(128));
    const QString key = StoredNameOf(S);
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    WriteRows(*db, QStringLiteral("SIKENNARABI"), [&] {
        RekeyPaddedRows(q, QStringLiteral("SIKENNARABI"), QStringLiteral("SIKENMEI"), key);
        const QString named = NamedRowWhere(QStringLiteral("SIKENMEI"));
        q.setSql(QStringLiteral("select * from SIKENNARABI where ") + named);
        BindNamedRow(q, QStringLiteral("A"), key);
        q.open();
        if (q.eof())
            q.setSql(QStringLiteral("insert into SIKENNARABI (SIKENMEI,SortID) values (:A,:B)"));
        else
            q.setSql(QStringLiteral("update SIKENNARABI set SIKENMEI=:A,SortID=:B where ") + named);
        BindNamedRow(q, QStringLiteral("A"), key);
        q.setInteger(QStringLiteral("B"), ID);
        q.execSql();
    });
    FreeDBConnection(db);
}

void TSikenNarabi::PutData2(const QString &S, int ID) { GozaiDef().PutData2(S, ID); }

QStringList TSikenNarabi::MergedNames(const QStringList &order)
{
    QStringList work;
    GetSiryoumei(work);
    GetGouzaimei(work);
    QStringList out = order;
    for (const QString &name : work)
        if (!out.contains(name))
            out << name;
    return out;
}

void TSikenNarabi::SikenNarabiCyusyutu()
{
    TTourokuSiryou::ChangeNarabi([&] {
        const QStringList order = MergedNames(MakeList2());
        for (int i = 0; i < order.size(); ++i)
            PutData2(order.at(i), i);
    });
}

QStringList MoveRowsBefore(const QStringList &order, QList<int> selected, int target)
{
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    QStringList moved, rest;
    int insertAt = 0;
    for (int i = 0; i < order.size(); ++i) {
        if (selected.contains(i)) {
            moved << order.at(i);
        } else {
            if (i < target)
                ++insertAt;
            rest << order.at(i);
        }
    }
    for (int k = 0; k < moved.size(); ++k)
        rest.insert(insertAt + k, moved.at(k));
    return rest;
}
