#pragma once
#include "registers/TMaterialRegister.h"
#include "registers/records/SaiseikotuzaiRecords.h"

// The recycled-aggregate register: table SAISEIKOTUZAIHAIGOU, no XML file. Beside the record it keeps the
// 規格 of the four test items, IKikakuti, stored as the row's KIKAKU blob. Its stores test the arguments.
class TSaiseikotuzai : public TMaterialRegister {
public:
    TSaiseikotuzai();

    UnitSaikotu::TAllData TAll{};
    UnitSaikotu::TIKikakuti IKikakuti{};

    bool DelZairyo(const QString &S) { return deleteAllData(S); }
    bool HinkanZairyouCheck(const QString &S) { return hinkanZairyouCheck(S); }
    // The default 規格: old asphalt content "3.8_", penetration "20.0_" (or the indirect tensile
    // coefficient "_1.70" when atsuCheck), density "-", loss by washing "_5.0".
    void SetDefaultKikakuti(bool atsuCheck);

protected:
    platform::ShortStr<32> &recordName() override { return TAll.ISaikotuKikaku.SaikotuName; }
    platform::TDateTime recordDate() const override { return TAll.ISaikotuData.Hiduke; }
    void setRecordDate(platform::TDateTime day) override { TAll.ISaikotuData.Hiduke = day; }
    void clearRecord() override;
    void beforeLookUp() override { TAll.IAtsuCheck = 0; }
    void whenNoRow() override;
    void afterLoad(const QByteArray &kikaku) override;
    QString ryudoName() override { return TAll.ISaikotuKikaku.RKName; }
    QByteArray kikakuBlob() override;
};
