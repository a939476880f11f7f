#include "registers/TRyudokikaku.h"

#include <memory>

#include "core/DataFolders.h"
#include "core/OverwriteQuestion.h"
#include "core/DBConnection.h"
#include "core/StoredName.h"
#include "core/TdekiDm.h"
#include "registers/KeyedRows.h"
#include "core/FileNames.h"
#include "core/SettingsStore.h"
#include "core/Sieves.h"
#include "core/XmlNode.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/XmlDocument.h"

namespace {

// The built-in 規格: name and the band of each sieve (106.0 mm … 0.075 mm, pan); "" = not part of it.
struct RyudoBuiltIn {
    const char *name;
    const char *bands[19];
};

const RyudoBuiltIn kRyudoBuiltIns[13] = {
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

const QString kTable = QStringLiteral("HAIGORYUDO");

} // namespace

TRyudokikaku::TRyudokikaku(QObject *owner) : QObject(owner)
{
    dekiDm().CheckTableHaigou(kTable);
}

void TRyudokikaku::Clear()
{
    RK.RyudoKikakuName.clear();
    for (auto &band : RK.kikakuti)
        band.clear();
}

bool TRyudokikaku::SelectByName(platform::Query &q, const QString &typedName)
{
    const QString S = StoredNameOf(typedName);
    if (S.isEmpty())
        return false;
    q.setSql(QStringLiteral("select * from HAIGORYUDO where %1").arg(KeyedRowsWhere(QStringLiteral("ZAIRYONAME"))));
    BindKeyedRows(q, S);
    return true;
}

void TRyudokikaku::GetData(const QString &typedName)
{
    const QString S = StoredNameOf(typedName);
    if (S.isEmpty())
        return;
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    platform::Query &q = db->Query;
    SelectByName(q, S);
    q.open();
    if (SeekKeyedRow(q, QStringLiteral("ZAIRYONAME"), S)) {
        RK.RyudoKikakuName = q.fieldString(QStringLiteral("ZAIRYONAME"));
        q.fieldRecord(QStringLiteral("KIKAKU"), RK);
        // A 規格 an older program stored under its name with blanks around it is the 規格 of the name.
        if (StoredNameOf(RK.RyudoKikakuName.str()) == S)
            RK.RyudoKikakuName = S;
    }
    FreeDBConnection(db);
}

bool TRyudokikaku::GetDataFlg(const QString &typedName)
{
    return HasKeyedRow(GetFileDBNameHaigou(), QStringLiteral("HAIGORYUDO"), QStringLiteral("ZAIRYONAME"),
                       StoredNameOf(typedName));
}

bool TRyudokikaku::PutData(const QString &typedName, int i)
{
    const QString S = StoredNameOf(typedName);
    if (S.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("規格名を選択してください。"));
        return false;
    }
    RequireStoredName(QStringLiteral("粒度規格名"), S, decltype(RK.RyudoKikakuName)::capacity);
    // The row and the record hold the one key of the name.
    if (StoredNameOf(RK.RyudoKikakuName.str()) == S)
        RK.RyudoKikakuName = S;
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    platform::Query &q = db->Query;
    TAskedWrite how;
    // Only a store with i other than 0 asks before it overwrites.
    how.ask = [i] { return i == 0 || platform::Dialogs::yesNo(QStringLiteral("データを上書き保存しますか？")); };
    how.lookUp = [&] {
        q.setSql(QStringLiteral("select ZAIRYONAME from HAIGORYUDO where %1").arg(KeyedRowsWhere(QStringLiteral("ZAIRYONAME"))));
        BindKeyedRows(q, S);
        q.open();
        return SeekKeyedRow(q, QStringLiteral("ZAIRYONAME"), S);
    };
    how.write = [&](bool exists) {
        RekeyPaddedRows(q, QStringLiteral("HAIGORYUDO"), QStringLiteral("ZAIRYONAME"), S);
        q.setSql(exists ? QStringLiteral("update HAIGORYUDO set ZAIRYONAME=:A, KIKAKU=:B where %1").arg(NamedRowWhere(QStringLiteral("ZAIRYONAME")))
                        : QStringLiteral("insert into HAIGORYUDO (ZAIRYONAME,KIKAKU) values (:A,:B)"));
        BindNamedRow(q, QStringLiteral("A"), RK.RyudoKikakuName.str());
        q.setRecord(QStringLiteral("B"), RK);
        q.execSql();
    };
    const bool stored = WriteRowAsked(*db, QStringLiteral("HAIGORYUDO"), how);
    FreeDBConnection(db);
    return stored;
}

bool TRyudokikaku::DeleteAllData(const QString &typedName)
{
    const QString S = StoredNameOf(typedName);
    if (S.isEmpty())
        return false;
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    const bool found = DeleteKeyedRows(*db, QStringLiteral("HAIGORYUDO"), QStringLiteral("ZAIRYONAME"), S);
    FreeDBConnection(db);
    return found;
}

void TRyudokikaku::MakeList(QStringList &TS)
{
    TS.clear();
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    platform::Query &q = db->Query;
    q.setSql(QStringLiteral("select distinct ZAIRYONAME from HAIGORYUDO"));
    q.open();
    TS = KeysOfRows(q, QStringLiteral("ZAIRYONAME"));
    FreeDBConnection(db);
}

bool TRyudokikaku::CheckHyoujyunRyudo() { return !GetDataFlg(QString::fromUtf8(kHyoujyunKikakuName)); }

void TRyudokikaku::writeBuiltIn(int index)
{
    const RyudoBuiltIn &b = kRyudoBuiltIns[index];
    const QString name = QString::fromUtf8(b.name);
    Clear();
    RK.RyudoKikakuName = name;
    for (int i = 0; i < 19; ++i)
        RK.kikakuti[i] = QString::fromUtf8(b.bands[i]);
    PutData(name, 0);
}

void TRyudokikaku::CheckDataFile()
{
    QStringList registered;
    {
        auto db = CreateDBConnection(GetFileDBNameHaigou());
        platform::Query &q = db->Query;
        q.setSql(QStringLiteral("select ZAIRYONAME from HAIGORYUDO"));
        q.open();
        registered = KeysOfRows(q, QStringLiteral("ZAIRYONAME"));
        FreeDBConnection(db);
    }
    for (int i = 0; i < 13; ++i)
        if (!registered.contains(QString::fromUtf8(kRyudoBuiltIns[i].name)))
            writeBuiltIn(i);
}

void TRyudokikaku::CheckDataFileHyoujyun()
{
    if (CheckHyoujyunRyudo())
        writeBuiltIn(0);
}

int TRyudokikaku::FuruiCount() const
{
    const bool dashCounts = ReadSettingString(QStringLiteral("value1")) == QLatin1String("true") ||
                            RK.RyudoKikakuName.str() == QString::fromUtf8(kHyoujyunKikakuName);
    int count = 0;
    for (const auto &cell : RK.kikakuti) {
        const QString band = platform::Trim(cell.str());
        if (band.isEmpty())
            continue;
        if (QString::compare(band, QStringLiteral("-"), Qt::CaseSensitive) > 0 || dashCounts)
            ++count;
    }
    return count;
}

bool TRyudokikaku::XMLPutData(const QString &ZairyoName)
{
    if (!IsValidDataFileName(ZairyoName))
        return false;
    // With no data folder set the file would land in the root folder; nothing is written then.
    if (ReadSettingString(QStringLiteral("HaigoDataPath09FHaigou")).isEmpty() &&
        ReadSettingString(QStringLiteral("HaigoDataPath09")).isEmpty())
        return false;
    platform::XmlDocument doc(platform::XmlEncoding::ShiftJis);
    SaveToXML(doc.rootOrAdd(QStringLiteral("粒度規格")));
    doc.saveOrThrow(GetMixDataFolder() + ZairyoName + QStringLiteral(".K01"));
    return true;
}

void TRyudokikaku::SaveToXML(QDomElement ND) const
{
    AddChildText(ND, QStringLiteral("規格名"), RK.RyudoKikakuName.str());
    QDomElement bands = GetOrAddChild(ND, QStringLiteral("規格値"));
    for (int i = 0; i < 19; ++i)
        if (!RK.kikakuti[i].isEmpty())
            AddChildText(bands, QStringLiteral("F") + GetFuruimeStr0(i), RK.kikakuti[i].str());
}

QStringList TRyudokikaku::BuiltInNames()
{
    QStringList names;
    for (const RyudoBuiltIn &b : kRyudoBuiltIns)
        names << QString::fromUtf8(b.name);
    return names;
}

QStringList TRyudokikaku::BuiltInBands(const QString &name)
{
    QStringList bands;
    for (const RyudoBuiltIn &b : kRyudoBuiltIns)
        if (QString::fromUtf8(b.name) == name)
            for (const char *band : b.bands)
                bands << QString::fromUtf8(band);
    return bands;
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
