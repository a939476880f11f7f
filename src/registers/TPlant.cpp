#include "registers/TPlant.h"

#include <memory>

#include "core/DataFolders.h"
#include "platform/Database.h"

TPlant::TPlant(QObject *owner) : QObject(owner)
{
    // TODO(schema): quality-control database and PLANT checks of the data module
}

void TPlant::Clear() { PlantData = TIPlant{}; }

TIPlant TPlant::GetDefaultPlantData2()
{
    platform::Database db(GetFileDBName());
    platform::Query q(db);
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
