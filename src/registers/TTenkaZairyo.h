#pragma once
#include "registers/TMaterialRegister.h"
#include "registers/records/TenkaZairyoRecords.h"

// The additive-material register: table TENKAZAIRYOHAIGOU, no XML file, no list of all tests. Its stores test the
// arguments.
class TTenkaZairyo : public TMaterialRegister {
public:
    TTenkaZairyo();

    uTenkazairyoUnit::TAll DAll{};

    void MakeList(QStringList &TS) = delete;
    bool DelZairyo(const QString &S) { return deleteAllData(S); }

protected:
    platform::ShortStr<32> &recordName() override { return DAll.ITenkaZairyoKikaku.ZairyoName; }
    platform::TDateTime recordDate() const override { return DAll.ITenkaZairyoData.Hiduke; }
    void setRecordDate(platform::TDateTime day) override { DAll.ITenkaZairyoData.Hiduke = day; }
    void clearRecord() override;
    void beforeLookUp() override { DAll.ITenkaZairyoKikakuData.KoumokuName = QStringLiteral("Not"); }
    // A name without tests refers to the asphalt, counted inside.
    void whenNoRow() override
    {
        DAll.ITenkaZairyoKikakuData.Kubun = 0;
        DAll.ITenkaZairyoKikakuData.Shitsunai = 0;
    }
};
