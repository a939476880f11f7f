#include "registers/TRyudokikaku.h"

#include <memory>

#include "core/DataFolders.h"
#include "core/DBConnection.h"
#include "core/TdekiDm.h"
#include "platform/Dialogs.h"

namespace {

// The built-in specifications: name and the band of each sieve (106.0 mm … 0.075 mm, pan); "" = not part of it.
struct BuiltIn {
    const char *name;
    const char *bands[19];
};

const BuiltIn kBuiltIns[13] = {
    {"[0]標準", {"", "", "", "-", "-", "-", "-", "-", "-", "", "-", "-", "", "-", "", "-", "-", "-", ""}},
    {"[1]粗粒度アスコン(20)",
     {"", "", "", "", "", "", "100", "95_100", "70_90", "", "35_55", "20_35", "", "11_23", "", "5_16", "4_12", "2_7", ""}},
    {"[2]密粒度アスコン(20)",
     {"", "", "", "", "", "", "100", "95_100", "70_90", "", "45_65", "35_50", "", "18_30", "", "10_21", "6_16", "4_8", ""}},
    {"[2]密粒度アスコン(13)",
     {"", "", "", "", "", "", "", "100", "95_100", "", "55_70", "35_50", "", "18_30", "", "10_21", "6_16", "4_8", ""}},
    {"[3]細粒度アスコン(13)",
     {"", "", "", "", "", "", "", "100", "95_100", "", "65_80", "50_65", "", "25_40", "", "12_27", "8_20", "4_10", ""}},
    {"[4]密粒度Gアスコン(13)",
     {"", "", "", "", "", "", "", "100", "95_100", "", "35_55", "30_45", "", "20_40", "", "15_30", "5_15", "4_10", ""}},
    {"[5]密粒度アスコン(20F)",
     {"", "", "", "", "", "", "100", "95_100", "75_95", "", "52_72", "40_60", "", "25_45", "", "16_33", "8_21", "6_11", ""}},
    {"[5]密粒度アスコン(13F)",
     {"", "", "", "", "", "", "", "100", "95_100", "", "52_72", "40_60", "", "25_45", "", "16_33", "8_21", "6_11", ""}},
    {"[6]細粒度Gアスコン(13F)",
     {"", "", "", "", "", "", "", "100", "95_100", "", "60_80", "45_65", "", "40_60", "", "20_45", "10_25", "8_13", ""}},
    {"[7]細粒度アスコン(13F)",
     {"", "", "", "", "", "", "", "100", "95_100", "", "75_90", "65_80", "", "40_65", "", "20_45", "15_30", "8_15", ""}},
    {"[8]密粒度Gアスコン(13F)",
     {"", "", "", "", "", "", "", "100", "95_100", "", "45_65", "30_45", "", "25_40", "", "20_40", "10_25", "8_12", ""}},
    {"[9]開粒度アスコン(13)",
     {"", "", "", "", "", "", "", "100", "95_100", "", "23_45", "15_30", "", "8_20", "", "4_15", "4_10", "2_7", ""}},
    {"[AA]アスファルト安定処理",
     {"", "", "", "-", "100", "95_100", "65_90", "-", "45_75", "", "-", "20_50", "", "-", "", "-", "-", "0_7", ""}},
};

} // namespace

TRyudokikaku::TRyudokikaku(QObject *owner) : QObject(owner)
{
    dekiDm().CheckFileDBHaigou();
    dekiDm().GetTableListHaigou();
    dekiDm().CheckTableAndMakeOneHaigou(QStringLiteral("HAIGORYUDO"));
    dekiDm().CheckFieldAndMakeOneHaigou(QStringLiteral("HAIGORYUDO"));
}

bool TRyudokikaku::CheckHyoujyunRyudo()
{
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    platform::Query &q = db->Query;
    q.setSql(QStringLiteral("select * from HAIGORYUDO where ZAIRYONAME=:A"));
    q.setString(QStringLiteral("A"), QString::fromUtf8(kHyoujyunKikakuName));
    q.open();
    const bool missing = q.eof();
    FreeDBConnection(db);
    return missing;
}

void TRyudokikaku::CheckDataFile()
{
    QStringList registered;
    {
        auto db = CreateDBConnection(GetFileDBNameHaigou());
        platform::Query &q = db->Query;
        q.setSql(QStringLiteral("select * from HAIGORYUDO"));
        q.open();
        for (; !q.eof(); q.next())
            registered << q.fieldString(QStringLiteral("ZAIRYONAME"));
        FreeDBConnection(db);
    }
    for (const BuiltIn &b : kBuiltIns) {
        const QString name = QString::fromUtf8(b.name);
        if (registered.contains(name))
            continue;
        RK = TIRyudoKikaku{};
        RK.RyudoKikakuName = name;
        for (int i = 0; i < 19; ++i)
            RK.kikakuti[i] = QString::fromUtf8(b.bands[i]);
        PutData(name, 0);
    }
}

void TRyudokikaku::GetData(const QString &S)
{
    if (S.isEmpty())
        return;
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    platform::Query &q = db->Query;
    q.setSql(QStringLiteral("select * from HAIGORYUDO where ZAIRYONAME=:A"));
    q.setString(QStringLiteral("A"), S);
    q.open();
    if (!q.eof()) {
        RK.RyudoKikakuName = q.fieldString(QStringLiteral("ZAIRYONAME"));
        q.fieldRecord(QStringLiteral("KIKAKU"), RK);
    }
    FreeDBConnection(db);
}

void TRyudokikaku::PutData(const QString &S, int i)
{
    if (S.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("規格名を選択してください。"));
        return;
    }
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    platform::Query &q = db->Query;
    q.setSql(QStringLiteral("select * from HAIGORYUDO where ZAIRYONAME=:A "));
    q.setString(QStringLiteral("A"), S);
    q.open();
    if (q.eof()) {
        q.setSql(QStringLiteral("insert into HAIGORYUDO (ZAIRYONAME,KIKAKU) values (:A,:B)"));
    } else {
        if (i != 0 && !platform::Dialogs::yesNo(QStringLiteral("データを上書き保存しますか？")))
            return;
        q.setSql(QStringLiteral("update HAIGORYUDO set ZAIRYONAME=:A, KIKAKU=:B where ZAIRYONAME=:A"));
    }
    q.setString(QStringLiteral("A"), RK.RyudoKikakuName.str());
    q.setRecord(QStringLiteral("B"), RK);
    q.execSql();
    FreeDBConnection(db);
}

namespace {
std::unique_ptr<TRyudokikaku> &ryudoInstance()
{
    static std::unique_ptr<TRyudokikaku> instance;
    return instance;
}
} // namespace

TRyudokikaku &HaigoRyudoKikaku()
{
    if (!ryudoInstance())
        ryudoInstance() = std::make_unique<TRyudokikaku>();
    return *ryudoInstance();
}

void FreeHaigoRyudoKikaku() { ryudoInstance().reset(); }
