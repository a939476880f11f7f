/*
 * Binds the stone-dust record to the shared material register. The public methods forward to the
 * base operations, which reach the record's name and date through the overrides below.
 */
#pragma once
#include "registers/TMaterialRegister.h"
#include "registers/records/IsikoRecords.h"

// The stone-dust register: table ISIKOHAIGOU, files ".Z04" with root "石粉". Its stores test the record.
class TIsiko : public TMaterialRegister {
public:
    TIsiko();

    uIsikoUnit::TAllData TAll{};

    bool DeleteAllData(const QString &S) { return deleteAllData(S); }
    bool HinkanZairyouCheck(const QString &S) { return hinkanZairyouCheck(S); }
    void XMLPutData(const QString &ZairyoName) { xmlPutData(ZairyoName); }
    void SaveToXML(QDomElement &ND) { fillXml(ND); }

protected:
    // A reference into TAll, not a copy: what the base assigns to it changes the record itself.
    platform::ShortStr<32> &recordName() override { return TAll.IIsikikaku.ISikoName; }
    platform::TDateTime recordDate() const override { return TAll.IIsiData.Hiduke; }
    void setRecordDate(platform::TDateTime day) override { TAll.IIsiData.Hiduke = day; }
    void clearRecord() override;
    void fillXml(QDomElement &ND) override;
};
