#pragma once
#include "registers/TMaterialRegister.h"
#include "registers/records/GanryoRecords.h"

// The pigment register: table GANRYOUHAIGOU, files ".Z05" with root "顔料". Its stores test the record.
class TGanryo : public TMaterialRegister {
public:
    TGanryo();

    uGanryoUnit::TAllData TAll{};

    bool DeleteAllData(const QString &S) { return deleteAllData(S); }
    bool HinkanZairyouCheck(const QString &S) { return hinkanZairyouCheck(S); }
    void XMLPutData(const QString &ZairyoName) { xmlPutData(ZairyoName); }
    void SaveToXML(QDomElement &ND) { fillXml(ND); }

protected:
    platform::ShortStr<32> &recordName() override { return TAll.IGanKikaku.GanryoName; }
    platform::TDateTime recordDate() const override { return TAll.IGanData.Hiduke; }
    void setRecordDate(platform::TDateTime day) override { TAll.IGanData.Hiduke = day; }
    void clearRecord() override;
    void fillXml(QDomElement &ND) override;
};
