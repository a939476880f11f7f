#include "registers/TPlant.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <QSet>
#include <vector>

#include "core/DBConnection.h"
#include "core/EntryKinds.h"
#include "core/VolumetricRules.h"
#include "core/DataFolders.h"
#include "core/OverwriteQuestion.h"
#include "core/SettingsStore.h"
#include "core/StoredName.h"
#include "core/TdekiDm.h"
#include "platform/Dialogs.h"
#include "platform/StoredText.h"
#include "registers/KeyedRows.h"
#include "registers/RegisterSaveNotice.h"

namespace {

const QString kStandard = QString::fromLatin1(kPlantStandardFlag);
const QString kNotStandard = QStringLiteral("UnChecked");

bool isStandard(const TIPlant &plant) { return plant.Hyojun.str() == kStandard; }

// Whether the database has a table of that name (older databases kept plants in a table PLANTMEI).
bool hasTable(platform::Query &q, const QString &table)
{
    q.setSql({QStringLiteral("select rdb$relation_name from rdb$relations"),
              QStringLiteral("where rdb$relation_name = :A and rdb$system_flag = 0")});
    q.setString(QStringLiteral("A"), table);
    q.open();
    return !q.eof();
}

// Copies the current row of q into into: the columns first, then the blob over the whole record (the blob decides
// every field it holds). Only the blob when blobOnly.
void plantFromRow(const platform::Query &q, TIPlant &into, bool blobOnly = false)
{
    // What the database holds is read as it is held; a text longer than its field is said (ReadingStoredTexts).
    const platform::ReadingStoredTexts reading;
    if (!blobOnly) {
        into.PlantName = q.fieldString(QStringLiteral("PLANTMEI"));
        into.Batch = q.fieldString(QStringLiteral("BATCH"));
        into.Rikikei = q.fieldString(QStringLiteral("RIKIKEI"));
        into.Hyojun = q.fieldString(QStringLiteral("HYOUJYUN"));
        into.SyokiKeiryo = q.fieldString(QStringLiteral("SYOKIKEIRYOU"));
    }
    q.fieldRecord(QStringLiteral("DATA"), into);
    // An older version stored the window's default "細骨計量" as an empty first weighing: read as the window shows it.
    if (into.SyokiKeiryo.isEmpty())
        into.SyokiKeiryo = QStringLiteral("0");
    // A plant an older program stored under its name with blanks around it is the plant of the name.
    into.PlantName = StoredNameOf(into.PlantName.str());
}

// Reads the row of name in table on q into into. False, into untouched, when there is no such row.
bool readPlantRow(platform::Query &q, const QString &table, const QString &name, TIPlant &into)
{
    const QString key = StoredNameOf(name);
    q.setSql(QStringLiteral("select * from %1 where %2").arg(table, KeyedRowsWhere(QStringLiteral("PLANTMEI"))));
    BindKeyedRows(q, key);
    q.open();
    if (!SeekKeyedRow(q, QStringLiteral("PLANTMEI"), key))
        return false;
    plantFromRow(q, into);
    return true;
}

// Every plant of PLANT, read in one query, in the order of the name list (by name; of rows sharing a name, one),
// each read over a copy of base as plantFromRow reads it. The standard plant and the standard flags are found from
// this, so that their time grows with the plants, not with their square.
// With flaggedOnly, only the plants whose column HYOUJYUN flags them standard (as the blob flags them wherever the
// program stored them): one row, read instead of all.
std::vector<TIPlant> allPlants(platform::Query &q, const TIPlant &base = TIPlant{}, bool blobOnly = false,
                               bool flaggedOnly = false)
{
    std::vector<TIPlant> plants;
    if (flaggedOnly) {
        TPlant::SelectStandardPlants(q);
    } else {
        q.setSql(QStringLiteral("select * from PLANT order by PLANTMEI"));
    }
    q.open();
    QSet<QString> seen;
    for (; !q.eof(); q.next()) {
        // A plant stored twice, once by an older program under its name with blanks around it, is one plant.
        const QString name = StoredNameOf(q.fieldString(QStringLiteral("PLANTMEI")));
        if (seen.contains(name))
            continue;
        seen.insert(name);
        TIPlant p = base;
        plantFromRow(q, p, blobOnly);
        plants.push_back(p);
    }
    return plants;
}

// The standard plant of the list: the first flagged one, else the last one; nullptr for no plants.
const TIPlant *standardOf(const std::vector<TIPlant> &plants)
{
    for (const TIPlant &p : plants)
        if (isStandard(p))
            return &p;
    return plants.empty() ? nullptr : &plants.back();
}

void writePlant(platform::Query &q, const TIPlant &p, bool exists);

bool plantStored(platform::Query &q, const QString &name)
{
    q.setSql(QStringLiteral("select PLANTMEI from PLANT where %1").arg(KeyedRowsWhere(QStringLiteral("PLANTMEI"))));
    BindKeyedRows(q, name);
    q.open();
    return SeekKeyedRow(q, QStringLiteral("PLANTMEI"), name);
}

// Writes p as its row, the row an older program stored under the name with blanks around it taking the name first.
void storePlant(platform::Query &q, const TIPlant &p, bool exists)
{
    RekeyPaddedRows(q, QStringLiteral("PLANT"), QStringLiteral("PLANTMEI"), p.PlantName.str());
    writePlant(q, p, exists);
}

void bindPlant(platform::Query &q, const TIPlant &p)
{
    BindNamedRow(q, QStringLiteral("A"), p.PlantName.str());
    q.setString(QStringLiteral("B"), p.Batch.str());
    q.setString(QStringLiteral("C"), p.Rikikei.str());
    q.setString(QStringLiteral("D"), p.Hyojun.str());
    q.setString(QStringLiteral("E"), p.SyokiKeiryo.str());
    q.setRecord(QStringLiteral("F"), p);
}

// Writes p as its row: an update of the stored row when exists, else an insert.
void writePlant(platform::Query &q, const TIPlant &p, bool exists)
{
    if (exists)
        q.setSql({QStringLiteral("update PLANT set PLANTMEI=:A,BATCH=:B,RIKIKEI=:C,HYOUJYUN=:D,SYOKIKEIRYOU=:E,"
                                 "DATA=:F"),
                  QStringLiteral("where %1").arg(NamedRowWhere(QStringLiteral("PLANTMEI")))});
    else
        q.setSql({QStringLiteral("insert into PLANT (PLANTMEI,BATCH,RIKIKEI,HYOUJYUN,SYOKIKEIRYOU,DATA)"),
                  QStringLiteral("values (:A,:B,:C,:D,:E,:F)")});
    bindPlant(q, p);
    q.execSql();
}

// Inside a transaction on PLANT, right after the plant registered was stored: leaves exactly one plant flagged
// standard. When registered is flagged it is the one; else the first flagged plant of the name list; when none is,
// registered becomes the standard plant (returns true then). Only the rows whose flag changes are written.
bool keepOneStandard(platform::Query &q, const QString &registered)
{
    std::vector<TIPlant> plants = allPlants(q);
    QString standard;
    for (const TIPlant &p : plants)
        if (p.PlantName.str() == registered && isStandard(p))
            standard = registered;
    for (const TIPlant &p : plants)
        if (standard.isEmpty() && isStandard(p))
            standard = p.PlantName.str();
    const bool made = standard.isEmpty();
    if (made)
        standard = registered;
    for (TIPlant &p : plants) {
        const bool wanted = p.PlantName.str() == standard;
        if (isStandard(p) == wanted)
            continue;
        p.Hyojun = wanted ? kStandard : kNotStandard;
        storePlant(q, p, true);
    }
    return made;
}

} // namespace

TPlant::TPlant(QObject *owner) : QObject(owner)
{
    dekiDm().CheckTable(QStringLiteral("PLANT"));
}

void TPlant::Clear() { PlantData = TIPlant{}; }

void TPlant::OneClear()
{
    for (auto &row : PlantData.BinName)
        for (auto &cell : row)
            cell.clear();
}

QStringList TPlant::names()
{
    QStringList list;
    MakeList(list);
    return list;
}

void TPlant::MakeList(QStringList &TS)
{
    TS.clear();
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    q.setSql(QStringLiteral("select distinct PLANTMEI from PLANT"));
    q.open();
    TS = KeysOfRows(q, QStringLiteral("PLANTMEI"));
    FreeDBConnection(db);
}

// Reads one row: the columns first, then the blob over the whole record (the blob decides every field it holds).
bool TPlant::readRow(const QString &table, const QString &name, TIPlant &into)
{
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    if (table != QLatin1String("PLANT") && !hasTable(q, table)) {
        FreeDBConnection(db);
        return false;
    }
    const bool found = readPlantRow(q, table, name, into);
    FreeDBConnection(db);
    return found;
}

void TPlant::GetDataMain(const QString &S)
{
    if (!readRow(QStringLiteral("PLANT"), S, PlantData))
        platform::Dialogs::information(QStringLiteral("プラントデータを登録してください。"));
}

void TPlant::GetData()
{
    PlantData.Cyokin.clear();
    const QString name = PlantData.PlantName.str();
    if (!readRow(QStringLiteral("PLANT"), name, PlantData) && !readRow(QStringLiteral("PLANTMEI"), name, PlantData))
        OneClear();
    if (PlantData.Cyokin.isEmpty()) {
        const QString setting = ReadSettingString(QStringLiteral("INJI236CHOKIN"));
        PlantData.Cyokin = setting.isEmpty() ? QStringLiteral("1") : setting;
    }
}

bool TPlant::GetDataFlg(const QString &S)
{
    if (S.isEmpty())
        return false;
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    const bool found = plantStored(q, StoredNameOf(S));
    FreeDBConnection(db);
    return found;
}

namespace {

// The standard plant read over base (standardOf), nullopt without plants. The flagged rows are read first; all
// plants only when none of them is flagged in its blob too.
std::optional<TIPlant> standardPlant(const TIPlant &base, bool blobOnly)
{
    auto db = CreateDBConnection(GetFileDBName());
    std::vector<TIPlant> plants = allPlants(db->Query, base, blobOnly, true);
    if (std::none_of(plants.begin(), plants.end(), isStandard))
        plants = allPlants(db->Query, base, blobOnly);
    FreeDBConnection(db);
    const TIPlant *standard = standardOf(plants);
    return standard ? std::optional<TIPlant>(*standard) : std::nullopt;
}

} // namespace

void TPlant::GetDefaultPlantData()
{
    if (const std::optional<TIPlant> standard = standardPlant(PlantData, false))
        PlantData = *standard;
}

void TPlant::SelectStandardPlants(platform::Query &q)
{
    q.setSql(QStringLiteral("select * from PLANT where HYOUJYUN=:S order by PLANTMEI"));
    q.setString(QStringLiteral("S"), kStandard);
}

TIPlant TPlant::GetDefaultPlantData2() { return standardPlant(TIPlant{}, true).value_or(TIPlant{}); }

bool TPlant::PutData(const QString &Name, bool *madeStandard)
{
    if (madeStandard)
        *madeStandard = false;
    if (Name.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("プラント名を入力してください。"));
        return false;
    }
    RequireStoredName(QStringLiteral("プラント名"), StoredNameOf(Name), decltype(TIPlant::PlantName)::capacity);
    PlantData.PlantName = StoredNameOf(Name);
    const TIPlant registered = PlantData;
    bool made = false;
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    TAskedWrite how;
    how.ask = [] { return platform::Dialogs::yesNo(QStringLiteral("データを上書き保存しますか？")); };
    how.lookUp = [&] { return plantStored(q, registered.PlantName.str()); };
    // The row and the standard flags of all plants change in one transaction: three copies registering their own
    // plant as the standard one at once leave exactly one standard plant.
    how.write = [&](bool exists) {
        storePlant(q, registered, exists);
        made = keepOneStandard(q, registered.PlantName.str());
    };
    how.beforeWrite = ShowRegisterSaveNotice;
    const bool stored = WriteRowAsked(*db, QStringLiteral("PLANT"), how);
    FreeDBConnection(db);
    if (made)
        PlantData.Hyojun = kStandard;
    if (madeStandard)
        *madeStandard = made;
    return stored;
}

void TPlant::PutData2()
{
    // The row is keyed by the plant's one key: its name without the blanks at its ends.
    PlantData.PlantName = StoredNameOf(PlantData.PlantName.str());
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    WriteRows(*db, QStringLiteral("PLANT"),
              [&] { storePlant(q, PlantData, plantStored(q, PlantData.PlantName.str())); });
    FreeDBConnection(db);
}

bool TPlant::DelData()
{
    const QString name = StoredNameOf(PlantData.PlantName.str());
    if (name.isEmpty())
        return false;
    auto db = CreateDBConnection(GetFileDBName());
    const bool found = DeleteKeyedRows(*db, QStringLiteral("PLANT"), QStringLiteral("PLANTMEI"), name);
    FreeDBConnection(db);
    return found;
}

int TPlant::HyoujyunCount()
{
    auto db = CreateDBConnection(GetFileDBName());
    const std::vector<TIPlant> plants = allPlants(db->Query, PlantData);
    FreeDBConnection(db);
    // PlantData is left with the last plant, as reading them one by one into it left it.
    if (!plants.empty())
        PlantData = plants.back();
    return int(std::count_if(plants.begin(), plants.end(), isStandard));
}

bool TPlant::HyoujyunCheck(int) { return HyoujyunCount() == 0; }

QString TPlant::FirstHyoujyunName()
{
    auto db = CreateDBConnection(GetFileDBName());
    const std::vector<TIPlant> plants = allPlants(db->Query);
    FreeDBConnection(db);
    for (const TIPlant &p : plants)
        if (isStandard(p))
            return p.PlantName.str();
    return {};
}

bool TPlant::IsStoredHyoujyun(const QString &S)
{
    TIPlant plant{};
    return !S.isEmpty() && readRow(QStringLiteral("PLANT"), S, plant) && isStandard(plant);
}

namespace {
std::unique_ptr<TPlant> &plantRegister()
{
    static std::unique_ptr<TPlant> instance;
    return instance;
}
} // namespace

TPlant &Plant()
{
    if (!plantRegister())
        plantRegister() = std::make_unique<TPlant>();
    return *plantRegister();
}

void FreePlant() { plantRegister().reset(); }

platform::NumberRule PlantBatchRule() { return KindRule(EntryKind::Mass, platform::kPositive); }

platform::NumberRule PlantRikikeiRule()
{
    return KindRule(EntryKind::Decimal,
                    platform::NumberRule{.sign = platform::NumberSign::Positive, .max = VolumetricRules::kRingFactorHigh});
}

QString PlantFiguresRefusal(const TIPlant &p)
{
    QStringList why;
    QString batch = p.Batch.str(), rikikei = p.Rikikei.str();
    if (const QString w = EntryRefusal(EntryKind::Mass, QStringLiteral("バッチの計量値"), batch, 0, PlantBatchRule());
        !w.isEmpty())
        why << w;
    if (const QString w = EntryRefusal(EntryKind::Decimal, QStringLiteral("力計の係数"), rikikei, 0, PlantRikikeiRule());
        !w.isEmpty())
        why << w;
    return why.join(QLatin1Char('\n'));
}
