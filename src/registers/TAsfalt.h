#pragma once
#include "registers/TMaterialRegister.h"
#include "registers/records/AsfaltRecords.h"

// The asphalt register: table REKISEIZAIHAIGOU, files ".Z01" with root "アスファルト". Its stores test the record
// (a name and a test date) rather than the arguments.
class TAsfalt : public TMaterialRegister {
public:
    TAsfalt();

    uAsfaltUnit::TAllData IAs{};

    // Deletes every test of S; the material's XML file stays.
    bool DeleteAllData(const QString &S) { return deleteAllData(S); }
    void XMLPutData(const QString &ZairyoName) { xmlPutData(ZairyoName); }
    void SaveToXML(QDomElement &ND) { fillXml(ND); }

protected:
    platform::ShortStr<32> &recordName() override { return IAs.IAsKikaku.AsfaltName; }
    platform::TDateTime recordDate() const override { return IAs.IAsData.Hiduke; }
    void setRecordDate(platform::TDateTime day) override { IAs.IAsData.Hiduke = day; }
    void clearRecord() override;
    void fillXml(QDomElement &ND) override;
};
