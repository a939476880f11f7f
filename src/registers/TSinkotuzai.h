#pragma once
#include "registers/TMaterialRegister.h"
#include "registers/records/SinkotuzaiRecords.h"

// The new-aggregate register: table SINKOTUZAIHAIGOU, files ".Z06" with root "新骨材". A row is keyed by name,
// test day and kind (Mode: 0 coarse, 1 fine aggregate). Its stores test the arguments. The summary sheet and the
// printed material properties read test values back from the files (ReadSinkotuTestValue).
class TSinkotuzai : public TMaterialRegister {
public:
    TSinkotuzai();

    uSinkotuUnit::TDataAll TAll{};

    // Loads the test of S on DStr of kind Mode; without it the newest test of S of either kind.
    void GetData(const QString &S, const QString &DStr, int Mode) { getData(S, DStr, Mode); }
    // Store under the record's own name, test day and kind; callers pass the record's kind as Mode.
    void PutData(const QString &S, const QString &DStr, int Mode) { putData(S, DStr, true); }
    void PutData2(const QString &S, const QString &DStr, int Mode) { putData(S, DStr, false); }
    // Lists of the tests and names of kind N.
    void MakeList(QStringList &TS, int N) { makeList(TS, N); }
    void MakeZList(QStringList &TS, int N) { makeZList(TS, N); }
    // The test dates of S of both kinds, newest first (Mode does not narrow it).
    void MakeDList(const QString &S, QStringList &TS, int Mode) { TMaterialRegister::MakeDList(S, TS); }
    bool DeleteOneData(const QString &S, const QString &DStr, int Mode) { return deleteOneData(S, DStr, Mode); }
    bool DelZairyo(const QString &S, int Mode) { return deleteAllData(S, Mode); }
    bool HinkanZairyouCheck(const QString &S) { return hinkanZairyouCheck(S); }
    void XMLPutData(const QString &ZairyoName) { xmlPutData(ZairyoName); }
    void SaveToXML(QDomElement &ND) { fillXml(ND); }

protected:
    platform::ShortStr<32> &recordName() override { return TAll.ISinkotuKikaku.SinkotuName; }
    platform::TDateTime recordDate() const override { return TAll.ISinkotuData.Hiduke; }
    void setRecordDate(platform::TDateTime day) override { TAll.ISinkotuData.Hiduke = day; }
    void clearRecord() override;
    void beforeLookUp() override
    {
        TAll.ISinkotuData2.Nendokai.clear();
        TAll.ISinkotuData2.Nanseki.clear();
    }
    QString ryudoName() override { return TAll.ISinkotuKikaku.RKName; }
    int recordKind() override { return TAll.ISinkotuKikaku.kubun; }
    void fillXml(QDomElement &ND) override;
};

// The text of the test element Item ("軟石量", "粘土塊量", "細長扁平", "ロス減量", "安定性損失", …) of the day of
// Hiduke in the new-aggregate file of ZairyoName, taken from the last "試験値" of that day; empty when the file,
// the test or the element is missing or the file is not readable.
QString ReadSinkotuTestValue(const QString &ZairyoName, platform::TDateTime Hiduke, const QString &Item);
