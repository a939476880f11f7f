#pragma once
#include "registers/TMaterialRegister.h"
#include "registers/records/TenkazaiRecords.h"

// The recycling-agent register: table SAISEITENKAZAIHAIGOU, files ".Z03" with root "再生添加剤". Its stores test the
// arguments. The summary sheet reads the density 規格 back from "規格値"/"密度規格値2" of the file.
class TTenkazai : public TMaterialRegister {
public:
    TTenkazai();

    uTenkazaiUnit::TAllData TAll{};

    bool DelZairyo(const QString &S) { return deleteAllData(S); }
    void XMLPutData(const QString &ZairyoName) { xmlPutData(ZairyoName); }
    void SaveToXML(QDomElement &ND) { fillXml(ND); }

protected:
    platform::ShortStr<32> &recordName() override { return TAll.ITenKikaku.TenkaName; }
    platform::TDateTime recordDate() const override { return TAll.ItenData.Hiduke; }
    void setRecordDate(platform::TDateTime day) override { TAll.ItenData.Hiduke = day; }
    void clearRecord() override;
    void beforeLookUp() override { clearComposition(); }
    void whenNoRow() override { clearComposition(); }
    void fillXml(QDomElement &ND) override;

private:
    void clearComposition();
};

// The density 規格 "規格値"/"密度規格値2" of the recycling-agent file of ZairyoName (the text up to 32
// bytes, which the record's 16-byte 規格 cell may have cut); nullopt when the file is missing or not
// readable, so that the caller falls back to the 規格 it holds.
std::optional<QString> ReadTenkazaiKikaku2Moji(const QString &ZairyoName);
