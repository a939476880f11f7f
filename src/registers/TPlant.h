#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

#include "registers/records/PlantRecords.h"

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

    // Stores PlantData, asking "データを上書き保存しますか？" before an overwrite and showing the save notice before
    // the write. An empty name shows "プラント名を入力してください。". True when the row was written.
    bool PutData();
    // Stores PlantData without the name test, the question and the notice (a mix file being loaded).
    void PutData2();
    // Deletes the row of PlantData.PlantName.
    void DelData();
    // The distinct plant names, in the order the database returns them.
    void MakeList(QStringList &TS);

    // True when no plant is flagged as standard (CheckFlg has no effect). Leaves PlantData as the last plant.
    bool HyoujyunCheck(int CheckFlg = 0);
    // The number of plants flagged as standard. Leaves PlantData as the last plant.
    int HyoujyunCount();
    // Removes the standard flag from every plant other than PName, rewriting each of them.
    void PutDataHyoujyunSet(const QString &PName);
    // The name of the plant that counts as standard: the first flagged one of the name list; "" when none is.
    QString FirstHyoujyunName();
    // True when the stored row of S is flagged as the standard plant.
    bool IsStoredHyoujyun(const QString &S);

    // Keeps exactly one standard plant after the plant Registered was stored: when Registered is flagged it is the
    // only one; when several others are flagged, the first of them stays; when none is, Registered becomes the
    // standard plant. True when Registered was made the standard plant that way.
    bool KeepOneHyoujyun(const QString &Registered);

private:
    bool readRow(const QString &table, const QString &name, TIPlant &into);
    QStringList names();
};

// The global plant register, created at the first call; FreePlant ends it (the owner at exit, tests).
TPlant &Plant();
void FreePlant();
