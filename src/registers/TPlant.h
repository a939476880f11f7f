#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

#include "platform/NumberInput.h"
#include "registers/records/PlantRecords.h"

namespace platform {
class Query;
}

// What the plant window hands its callers: the name of the plant last registered.
struct TIRslt {
    QString ZName;
};

// The plant register: one row per plant in table PLANT of the quality-control database (name, batch mass,
// load-cell coefficient, standard flag and first weighing as columns, the whole record as the DATA blob).
//
// The standard plant is the plant whose record carries "cbChecked"; where several do, the first of the name list
// counts, and where none does, the last plant of the list stands in for it.
//
// Every operation opens its own connection on the quality-control database and frees it at its end; database
// errors pass to the caller as platform::DatabaseError.
class TPlant : public QObject {
    Q_OBJECT
public:
    // Makes sure the quality-control database and the table PLANT with its columns exist.
    explicit TPlant(QObject *owner = nullptr);

    TIPlant PlantData{};
    TIRslt Rslt;

    // Empties every field of PlantData.
    void Clear();
    // Empties the twelve bin cells only.
    void OneClear();

    // Loads plant S into PlantData; without a row shows "プラントデータを登録してください。" and leaves PlantData
    // as it was.
    void GetDataMain(const QString &S);
    // Loads the plant named by PlantData.PlantName; without a row (also in an older table PLANTMEI) the name stays
    // and the bins are emptied. An empty Cyokin then becomes the setting INJI236CHOKIN, else "1".
    void GetData();
    // True when PLANT has a row named S; false for an empty S.
    bool GetDataFlg(const QString &S);
    // Loads the standard plant into PlantData (the last plant when none is flagged); unchanged without plants.
    void GetDefaultPlantData();
    // The standard plant, read from the DATA blobs only, without touching PlantData: the first plant flagged
    // "cbChecked", else the last one read; a record with every text empty when no plant is registered.
    TIPlant GetDefaultPlantData2();
    // Sets q to the first select of the standard plant's reads, for reading it ahead (core AttachDatabasesInBackground).
    static void SelectStandardPlants(platform::Query &q);

    // Registers PlantData under the name Name (PlantData.PlantName := Name). An empty name shows
    // "プラント名を入力してください。"; a name the code page or the record cannot hold raises StoredNameError
    // (RequireStoredName), nothing stored. A stored row of the name is replaced only after
    // "データを上書き保存しますか？" is answered Yes (see WriteRowAsked: a row another copy stored since the question
    // was decided is asked about too); the save notice shows before the write. The row and the standard flags are
    // written in one transaction serialised with every other writer of PLANT, which leaves exactly one standard plant:
    // the registered one when it is flagged, else the one already flagged (the first of the name list where several
    // are), else the registered one, which is then flagged (PlantData too) and madeStandard (when given) set. True when
    // the row was written.
    bool PutData(const QString &Name, bool *madeStandard = nullptr);
    // Stores PlantData without the name test, the question and the notice (a mix file being loaded).
    void PutData2();
    // Deletes the row of PlantData.PlantName (by the one key of a name: without the blanks at its ends); false when
    // there is none.
    bool DelData();
    // The distinct plant names, in the order the database returns them.
    void MakeList(QStringList &TS);

    // True when no plant is flagged as standard (CheckFlg has no effect). Leaves PlantData as the last plant.
    bool HyoujyunCheck(int CheckFlg = 0);
    // The number of plants flagged as standard. Leaves PlantData as the last plant.
    int HyoujyunCount();
    // The name of the plant that counts as standard: the first flagged one of the name list; "" when none is.
    QString FirstHyoujyunName();
    // True when the stored row of S is flagged as the standard plant.
    bool IsStoredHyoujyun(const QString &S);

private:
    bool readRow(const QString &table, const QString &name, TIPlant &into);
    QStringList names();
};

// The global plant register, created at the first call; FreePlant ends it (the owner at exit, tests).
TPlant &Plant();
void FreePlant();

// The rules of a plant's figures, as the plant window's boxes take them: the batch mass (kg) a mass above 0; the
// load-cell coefficient (kN per division) above 0 and within the factors a load ring or cell has
// (VolumetricRules::kRingFactorHigh).
platform::NumberRule PlantBatchRule();
platform::NumberRule PlantRikikeiRule();
// Why the batch mass or the load-cell coefficient of plant p (brought by a file) cannot be, by those rules; empty
// when both can (an empty one is not entered, as the window leaves it).
QString PlantFiguresRefusal(const TIPlant &p);
