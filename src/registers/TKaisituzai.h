#pragma once
#include "registers/TMaterialRegister.h"
#include "registers/records/KaisituzaiRecords.h"

// The modifier register: table KAISITUZAIHAIGOU, files ".Z02" with root "改質剤". Its stores test the arguments.
class TKaisituzai : public TMaterialRegister {
public:
    TKaisituzai();

    uKaisituUnit::TAllData IKai{};

    bool DelZairyo(const QString &S) { return deleteAllData(S); }
    void XMLPutData(const QString &ZairyoName) { xmlPutData(ZairyoName); }
    void SaveToXML(QDomElement &ND) { fillXml(ND); }

protected:
    platform::ShortStr<32> &recordName() override { return IKai.IKaikikaku.kaisituName; }
    platform::TDateTime recordDate() const override { return IKai.IkaiData.Hiduke; }
    void setRecordDate(platform::TDateTime day) override { IKai.IkaiData.Hiduke = day; }
    void clearRecord() override;
    // A stored record that ends before KoumokuName keeps the standard titles ("Not").
    void beforeLookUp() override { IKai.IkaiData.KoumokuName = QStringLiteral("Not"); }
    void fillXml(QDomElement &ND) override;
};
