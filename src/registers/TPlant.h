#pragma once
#include <QObject>

#include "registers/records/PlantRecords.h"

// The plant register (table PLANT of the quality-control database): the operations that the mix design record's
// reset needs.
class TPlant : public QObject {
    Q_OBJECT
public:
    // Makes sure the quality-control database and the table PLANT with its columns exist.
    explicit TPlant(QObject *owner = nullptr);

    TIPlant PlantData{};

    // Empties every field of PlantData.
    void Clear();
    // The standard plant: the first plant of the name list whose record is flagged "cbChecked", else the last plant
    // read; a record with every text empty when no plant is registered. PlantData is not changed.
    TIPlant GetDefaultPlantData2();
};

// The global plant register, created at the first call; FreePlant ends it (the owner at exit, tests).
TPlant &Plant();
void FreePlant();
