#include "registers/TPlant.h"

#include <memory>

#include "core/DataFolders.h"
#include "core/DBConnection.h"
#include "core/TdekiDm.h"

TPlant::TPlant(QObject *owner) : QObject(owner)
{
    dekiDm().CheckFileDB();
    dekiDm().GetTableList();
    dekiDm().CheckTableAndOneMake(QStringLiteral("PLANT"));
    dekiDm().CheckFieldAndOneMake(QStringLiteral("PLANT"));
}

void TPlant::Clear() { PlantData = TIPlant{}; }

TIPlant TPlant::GetDefaultPlantData2()
{
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    q.setSql(QStringLiteral("select distinct PLANTMEI from PLANT"));
    q.open();
    QStringList names;
    for (; !q.eof(); q.next())
        names << q.fieldString(QStringLiteral("PLANTMEI"));

    TIPlant plant{};
    for (const QString &name : names) {
        q.setSql(QStringLiteral("select * from PLANT where PLANTMEI=:A"));
        q.setString(QStringLiteral("A"), name);
        q.open();
        if (q.eof())
            continue;
        plant = TIPlant{};
        q.fieldRecord(QStringLiteral("DATA"), plant);
        if (plant.Hyojun.str() == QLatin1String(kPlantStandardFlag))
            break;
    }
    FreeDBConnection(db);
    return plant;
}

namespace {
std::unique_ptr<TPlant> &plantInstance()
{
    static std::unique_ptr<TPlant> instance;
    return instance;
}
} // namespace

TPlant &Plant()
{
    if (!plantInstance())
        plantInstance() = std::make_unique<TPlant>();
    return *plantInstance();
}

void FreePlant() { plantInstance().reset(); }
