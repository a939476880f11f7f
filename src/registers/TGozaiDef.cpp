#include "registers/TGozaiDef.h"

#include <iterator>
#include <memory>
#include <vector>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/NumberText.h"
#include "core/OverwriteQuestion.h"
#include "core/SettingsStore.h"
#include "core/StoredName.h"
#include "core/TdekiDm.h"
#include "core/TextHelpers.h"
#include "core/VolumetricRules.h"
#include "platform/Dialogs.h"
#include "platform/StoredText.h"
#include "registers/KeyedRows.h"
#include "registers/RegisterSaveNotice.h"
#include "registers/TPlant.h"
#include "registers/TTourokuSiryou.h"

namespace {

const QString kUnChecked = QStringLiteral("cbUnChecked");

std::unique_ptr<TGozaiDef> &gozaiDefInstance()
{
    static std::unique_ptr<TGozaiDef> p;
    return p;
}

std::unique_ptr<TPlant> &plantInstance()
{
    static std::unique_ptr<TPlant> p;
    return p;
}

template <class T, std::size_t N>
void clearAll(T (&a)[N])
{
    for (auto &x : a) {
        if constexpr (std::is_array_v<T>)
            clearAll(x);
        else
            x.clear();
    }
}

const char *const kFuruime[18] = {"106.0", "75.0", "63.0", "53.0", "37.5", "31.5", "26.5", "19.0", "13.2",
                                  "9.5",   "4.75", "2.36", "1.18", "600μ", "425μ", "300μ", "150μ", "75μ"};

} // namespace

TGozaiDef::TGozaiDef(QObject *owner) : QObject(owner)
{
    dekiDm().CheckFileDB();
    dekiDm().GetTableList();
    for (const QString &table :
         {QStringLiteral("GOUZAITOUROKU"), QStringLiteral("GOUZAINARABI"), QStringLiteral("HOTBINHAIGORITU")}) {
        dekiDm().CheckTableAndOneMake(table);
        dekiDm().CheckFieldAndOneMake(table);
    }
    DBClear();
}

void TGozaiDef::DBClear()
{
    GouzaiData = TGouzaiD{};
    GouzaiData.Ruiseki = kUnChecked;
}

void TGozaiDef::OneClear()
{
    TGouzaiD &g = GouzaiData;
    g.PrintName.clear();
    g.RyudoKIkakumei.clear();
    g.Kosyu.clear();
    g.CenterKijyunmitudo.clear();
    clearAll(g.kijyunmitudo);
    clearAll(g.HotBin);
    clearAll(g.kakubin);
    clearAll(g.kakubinSituryou);
    clearAll(g.FKikaku);
    g.Ruiseki = kUnChecked;
}

namespace {

void clearAdditives(TGouzaiD &g)
{
    for (auto *f : {&g.SotoTenka1, &g.SotoTenka2, &g.SotoTenka11, &g.SotoTenka22, &g.SotoTenka111, &g.SotoTenka222})
        f->clear();
    g.SotoTenkaName1.clear();
    g.SotoTenkaName2.clear();
    g.SotoTenkaName3.clear();
}

// Reads the row of name into g; false when there is none.
bool readRow(const QString &name, TGouzaiD &g, bool withPlantName)
{
    return ReadGouzaiRow(GetFileDBName(), name, g,
                         withPlantName ? TGouzaiRowPlant::BeforeRecord : TGouzaiRowPlant::None);
}

} // namespace

void TGozaiDef::GetData()
{
    TGouzaiD &g = GouzaiData;
    g.CenterKijyunmitudo.clear();
    clearAdditives(g);
    const TGouzaiD names = g;
    if (!readRow(g.GozaiName.str(), g, true)) {
        OneClear();
        g.PrintName = names.PrintName;
        g.RyudoKIkakumei = names.RyudoKIkakumei;
    }
}

void TGozaiDef::GetData2(const QString &typedName)
{
    const QString S = StoredNameOf(typedName);
    TGouzaiD &g = GouzaiData;
    clearAdditives(g);
    const TGouzaiD names = g;
    if (!readRow(S, g, false)) {
        OneClear();
        g.PrintName = names.PrintName;
        g.RyudoKIkakumei = names.RyudoKIkakumei;
    }
}

bool TGozaiDef::PutData()
{
    // The row is keyed by the product's one key: its name without the blanks at its ends.
    GouzaiData.GozaiName = StoredNameOf(GouzaiData.GozaiName.str());
    const TGouzaiD &g = GouzaiData;
    const std::pair<bool, const char *> checks[] = {
        {g.GozaiName.isEmpty(), "合材名を選択してください。"},
        {g.PrintName.isEmpty(), "印刷名を選択してください。"},
        {g.RyudoKIkakumei.isEmpty(), "粒度規格を入力してください。"},
        {g.Kosyu.isEmpty(), "工種を入力してください。"},
    };
    for (const auto &[missing, text] : checks) {
        if (missing) {
            platform::Dialogs::information(QString::fromUtf8(text));
            return false;
        }
    }
    if (const QString why = HotBinTableImpossible(g); !why.isEmpty()) {
        platform::Dialogs::warning(why + QStringLiteral("\n品質管理の合材データ「%1」は保存していません。").arg(g.GozaiName.str()));
        return false;
    }
    auto db = CreateDBConnection(GetFileDBName());
    const bool stored = WriteGouzaiRowAsked(
        *db, g, g.GozaiName.str(),
        [] {
            const QString question = QStringLiteral("品質管理の合材データを上書き保存しますか？");
            return platform::Dialogs::question(question) == platform::mrYes;
        },
        ShowRegisterSaveNotice);
    FreeDBConnection(db);
    return stored;
}

bool WriteGouzaiRowAsked(TDBConnection &c, const TGouzaiD &g, const QString &key, const std::function<bool()> &ask,
                         const std::function<void()> &beforeWrite)
{
    platform::Query &q = c.Query;
    TAskedWrite how;
    how.ask = ask;
    how.lookUp = [&] {
        q.setSql(QStringLiteral("select GOUZAIMEI from GOUZAITOUROKU where %1").arg(KeyedRowsWhere(QStringLiteral("GOUZAIMEI"))));
        BindKeyedRows(q, key);
        q.open();
        return SeekKeyedRow(q, QStringLiteral("GOUZAIMEI"), key);
    };
    how.write = [&](bool exists) {
        RekeyPaddedRows(q, QStringLiteral("GOUZAITOUROKU"), QStringLiteral("GOUZAIMEI"), key);
        if (!exists)
            q.setSql({QStringLiteral("insert into GOUZAITOUROKU (GOUZAIMEI,PRINTMEI,RYUDOKIKAKU,KOUSYUMEI,DATA,PLANTNAME)"),
                      QStringLiteral("values (:A,:B,:C,:D,:E,:F)")});
        else
            q.setSql({QStringLiteral("update GOUZAITOUROKU set GOUZAIMEI=:A,PRINTMEI=:B,RYUDOKIKAKU=:C,KOUSYUMEI=:D,"
                                     "DATA=:E,PLANTNAME=:F"),
                      QStringLiteral("where %1").arg(NamedRowWhere(QStringLiteral("GOUZAIMEI")))});
        BindGouzaiRow(q, g);
        BindNamedRow(q, QStringLiteral("A"), key);
        q.execSql();
    };
    how.beforeWrite = beforeWrite;
    return WriteRowAsked(c, QStringLiteral("GOUZAITOUROKU"), how);
}

QString HotBinTableImpossible(const TGouzaiD &g)
{
    const QString table = QStringLiteral("ホットビン配合表");
    std::vector<std::pair<QString, double>> totals;
    for (int j = 0; j < int(std::size(g.HotBin)); ++j) {
        const auto &row = g.HotBin[j];
        const QString name = row[0].isEmpty() ? QStringLiteral("%1列目").arg(j + 1) : row[0].str();
        if (row[0].isEmpty() && row[1].isEmpty() && row[2].isEmpty())
            continue;
        if (const QString why = VolumetricRules::Ratio(table + QStringLiteral("（骨材配合率）"), name,
                                                       StrToFloatOrZero(row[1].str()));
            !why.isEmpty())
            return why;
        totals.emplace_back(name, StrToFloatOrZero(row[2].str()));
    }
    return VolumetricRules::Ratios(table + QStringLiteral("（全配合率）"), totals);
}

bool TGozaiDef::PutData(const QString &typedName)
{
    const QString Name = StoredNameOf(typedName);
    RequireStoredName(QStringLiteral("合材名"), Name, decltype(TGouzaiD::GozaiName)::capacity);
    GouzaiData.GozaiName = Name;
    return PutData();
}

namespace {

// The product names of sql's column GOUZAIMEI in the order returned, without those IsInjiMojiName excludes.
void productNames(const QString &sql, QStringList &SL)
{
    SL.clear();
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    q.setSql(sql);
    q.open();
    // Each product once, by its key: a row an older program stored under the name with blanks around it is the
    // product of the name.
    for (const QString &name : KeysOfRows(q, QStringLiteral("GOUZAIMEI")))
        if (!IsInjiMojiName(name))
            SL << name;
}

} // namespace

void TGozaiDef::GetGouzaimei(QStringList &SL)
{
    productNames(QStringLiteral("select distinct GOUZAIMEI from GOUZAITOUROKU"), SL);
}

void TGozaiDef::MakeList(QStringList &SL)
{
    productNames(QStringLiteral("select GOUZAIMEI from GOUZAITOUROKU order by GOUZAIMEI"), SL);
}

bool TGozaiDef::DeleteData()
{
    const QString name = StoredNameOf(GouzaiData.GozaiName.str());
    if (name.isEmpty())
        return false;
    auto db = CreateDBConnection(GetFileDBName());
    return DeleteKeyedRows(*db, QStringLiteral("GOUZAITOUROKU"), QStringLiteral("GOUZAIMEI"), name);
}

void TGozaiDef::GetRyudoKikaku()
{
    clearAll(GouzaiData.FKikaku);
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    const QString kikaku = StoredNameOf(GouzaiData.RyudoKIkakumei.str());
    q.setSql(QStringLiteral("select * from RYUDOKIKAKU where %1").arg(KeyedRowsWhere(QStringLiteral("KIKAKUMEI"))));
    BindKeyedRows(q, kikaku);
    q.open();
    if (!SeekKeyedRow(q, QStringLiteral("KIKAKUMEI"), kikaku))
        return;
    const QStringList fields = q.fieldString(QStringLiteral("RYUDO")).split(QLatin1Char('\t'));
    for (int i = 0; i < 19; ++i)
        GouzaiData.FKikaku[i] = fields.value(i);
}

// The list order table is the sample-name register's as well; it keeps the one implementation.
void TGozaiDef::PutData2(const QString &S, int ID) { TourokuSiryou().PutData2(S, ID); }
void TGozaiDef::MakeListNarabi(QStringList &Sl) { TourokuSiryou().MakeListNarabi(Sl); }
void TGozaiDef::DeleteGouzaiNarabi() { TourokuSiryou().DeleteGouzaiNarabi(); }

namespace {

// The rows of a name's key in one direction: a row an older program stored under " 試験1" is the offset of
// "試験1" (KeyedRows).
KeyedRowsFilter inDirection(const QString &HName)
{
    return {QStringLiteral("HOUKOU=:KEYHOUKOU"), [HName](platform::Query &q) { q.setString(QStringLiteral("KEYHOUKOU"), HName); }};
}

const QString kOffsetTable = QStringLiteral("HINKANPRINTOFFSETDATA");

// The connection with the query of the offset row of window SName and direction HName open.
std::unique_ptr<TDBConnection> openOffset(const QString &SName, const QString &HName)
{
    auto db = CreateDBConnection(GetFileDBName());
    const StoredRowName stored = StoredNameOfKey(db->Query, kOffsetTable, QStringLiteral("NAME"), StoredNameOf(SName), inDirection(HName));
    db->Query.setSql(QStringLiteral("select * from HINKANPRINTOFFSETDATA where %1 and HOUKOU=:B")
                         .arg(NamedRowWhere(QStringLiteral("NAME"))));
    BindNamedRow(db->Query, QStringLiteral("A"), stored);
    db->Query.setString(QStringLiteral("B"), HName);
    db->Query.open();
    return db;
}

} // namespace

void TGozaiDef::GetOffset(const QString &SName, const QString &HName)
{
    auto db = openOffset(SName, HName);
    platform::Query &q = db->Query;
    if (!q.eof()) {
        const platform::ReadingStoredTexts reading; // the row as the database holds it
        OffsetName = StoredNameOf(q.fieldString(QStringLiteral("NAME")));
        OffsetHoukou = q.fieldString(QStringLiteral("HOUKOU"));
        OffsetX = q.fieldString(QStringLiteral("X"));
        OffsetY = q.fieldString(QStringLiteral("Y"));
    } else if (HName == QStringLiteral("縦")) {
        OffsetX = ReadSettingString(QStringLiteral("hin_YohakuX2"));
        OffsetY = ReadSettingString(QStringLiteral("hin_YohakuY2"));
    } else if (HName == QStringLiteral("横")) {
        OffsetX = ReadSettingString(QStringLiteral("hin_YokoYohakuX2"));
        OffsetY = ReadSettingString(QStringLiteral("hin_YokoYohakuY2"));
    }
}

void TGozaiDef::PutOffSet(const QString &SName, const QString &HName)
{
    const QString key = StoredNameOf(SName);
    auto db = CreateDBConnection(GetFileDBName());
    const QString where = NamedRowWhere(QStringLiteral("NAME")) + QStringLiteral(" and HOUKOU=:C");
    PutRow(*db, kOffsetTable, where,
           {QStringLiteral("insert into HINKANPRINTOFFSETDATA (NAME,DATA,HOUKOU,X,Y) values (:A,:B,:C,:D,:E)")},
           {QStringLiteral("update HINKANPRINTOFFSETDATA set NAME=:A, DATA=:B, HOUKOU=:C, X=:D, Y=:E"),
            QStringLiteral("where ") + where},
           [&](platform::Query &q) {
               BindNamedRow(q, QStringLiteral("A"), key);
               q.setString(QStringLiteral("B"), QString());
               q.setString(QStringLiteral("C"), HName);
               q.setString(QStringLiteral("D"), OffsetX);
               q.setString(QStringLiteral("E"), OffsetY);
           },
           [&](platform::Query &q) { RekeyPaddedRows(q, kOffsetTable, QStringLiteral("NAME"), key, inDirection(HName)); });
    FreeDBConnection(db);
}

bool ReadGouzaiRow(const QString &DBFile, const QString &name, TGouzaiD &g, TGouzaiRowPlant plant)
{
    auto db = CreateDBConnection(DBFile);
    platform::Query &q = db->Query;
    const QString key = StoredNameOf(name);
    q.setSql(QStringLiteral("select * from GOUZAITOUROKU where %1").arg(KeyedRowsWhere(QStringLiteral("GOUZAIMEI"))));
    BindKeyedRows(q, key);
    q.open();
    if (!SeekKeyedRow(q, QStringLiteral("GOUZAIMEI"), key))
        return false;
    // What the database holds is read as it is held; a text longer than its field is said (ReadingStoredTexts).
    const platform::ReadingStoredTexts reading;
    g.GozaiName = q.fieldString(QStringLiteral("GOUZAIMEI"));
    g.PrintName = q.fieldString(QStringLiteral("PRINTMEI"));
    g.RyudoKIkakumei = q.fieldString(QStringLiteral("RYUDOKIKAKU"));
    g.Kosyu = q.fieldString(QStringLiteral("KOUSYUMEI"));
    if (plant == TGouzaiRowPlant::BeforeRecord)
        g.GozaiPlantName = q.fieldString(QStringLiteral("PLANTNAME"));
    q.fieldRecord(QStringLiteral("DATA"), g);
    if (plant == TGouzaiRowPlant::AfterRecord)
        g.GozaiPlantName = q.fieldString(QStringLiteral("PLANTNAME"));
    // A product an older program stored under its name with blanks around it is the product of the name.
    if (StoredNameOf(g.GozaiName.str()) == key)
        g.GozaiName = key;
    return true;
}

void BindGouzaiRow(platform::Query &q, const TGouzaiD &g)
{
    q.setString(QStringLiteral("A"), g.GozaiName.str());
    q.setString(QStringLiteral("B"), g.PrintName.str());
    q.setString(QStringLiteral("C"), g.RyudoKIkakumei.str());
    q.setString(QStringLiteral("D"), g.Kosyu.str());
    q.setRecord(QStringLiteral("E"), g);
    q.setString(QStringLiteral("F"), g.GozaiPlantName.str());
}

TGozaiDef &GozaiDef()
{
    if (!gozaiDefInstance())
        gozaiDefInstance() = std::make_unique<TGozaiDef>();
    return *gozaiDefInstance();
}

TPlant &GozaiPlant()
{
    if (!plantInstance())
        plantInstance() = std::make_unique<TPlant>();
    return *plantInstance();
}

void FreeGozaiDef()
{
    gozaiDefInstance().reset();
    plantInstance().reset();
}

QString FuruimeIntToStr(int N, const QString &Default)
{
    return N >= 0 && N < 18 ? QString::fromUtf8(kFuruime[N]) : Default;
}

int FuruimeStrToInt(const QString &S)
{
    for (int i = 0; i < 18; ++i)
        if (S == QString::fromUtf8(kFuruime[i]))
            return i;
    return 0;
}
