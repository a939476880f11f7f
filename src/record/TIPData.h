#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/ShortStr.h"
#include "platform/StoredFlag.h"
#include "record/DesignRecords.h"
#include "record/LeabRecords.h"
#include "record/MarshallRecords.h"
#include "record/SheetRecords.h"
#include "record/SiteMixRecords.h"
#include "record/WideText.h"
#include "registers/records/KikakuRecords.h"
#include "registers/records/MaterialRecords.h"
#include "registers/records/PlantRecords.h"

// The mix design record: one mix design of a hot asphalt mixture, held as one flat packed record. Every window,
// report and file of the mix design reads and writes its fields by name; the database copy stores its image, so
// field order, types and widths are fixed. Arrays count from 0: material 1 of the windows and files is element 0.

#pragma pack(push, 1)

struct TIPData {
    platform::ShortStr<128> KongoubutuName; // the mix's name; also its file name
    platform::ShortStr<128> PrintMei1;
    platform::ShortStr<128> PrintMei2;
    platform::ShortStr<32> Sakuseibi;
    platform::ShortStr<64> Plantmei;
    platform::ShortStr<128> Bikou;
    platform::ShortStr<128> Kongoubutukikaku; // name of the 混合物規格
    platform::ShortStr<128> RyudoName;        // name of the 粒度規格
    TIPlant Plant;
    TIIsikoData ISikoData[2];
    TIIsikokikaku IsikoKikaku[2];
    TIRyudoKikaku MainRyudo;
    TKankyouPack IComPInfo;
    platform::ShortStr<9> ISinnyudoKikaku;
    TIAsfaltData AsData;
    TIAsfaltKikaku AsKikaku;
    TIKaisituzaiData KaiSituData[3];
    TIKaisituzaiKikaku KaisituKikaku[3];
    TiTenkazaiData SaiseiTenkaData;
    TITenkazaiKikaku SaiseiTenkaKikaku;
    TITenkaZairyoKikaku TenkaZairyouKikaku[3];
    TITenkaZairyoData TenkaZairyouData[3];
    TITenkaZairyoKikakuData TenkaZairyouKikakuData[3];
    TISaiseiKotuzaiData SaikotuData[2];
    TISaiseikotuzaiKikaku SaikotuKikaku[2];
    TISaikotukikaku SaikotuKikaku2;
    TISinkotuzaiData SinkotuData[7];
    TISinkotuzaiKikaku SinkotuKikaku[7];
    TIGanryoKikaku GanryoKikaku[3];
    TIGanryoData GanryoData[3];
    TIKongoukikaku KonGouKikaku;
    platform::ShortStr<9> isimekatamekaisu;
    TISaitenkaryo ISaitenkaryo;
    TIHijyuHosei IHijyuHosei;
    TISinAsRyo ISinAsRyo;
    TISaiyoHijyu ISaiyoHijyu;
    TIRironMax IRironMax;
    TGenbaHaigoSiken IGenbaHaigoSiken;
    TIGenbaHaigo IGenbaHaigo;
    THotBinRyudo IHotBinRyudo;
    TIGenbaHaigoHyo IGenbaHaigoHyo[2]; // [0] site mix table, [1] final site mix table
    TIKeiryoJun IKeiryoJun;
    TISikenNeriChusyutu ISikenNeriChuSyutu;
    TISimData ISimData;
    TIMrsZuhyo IMrsZuhyo;
    platform::StoredFlag IHotbinSaikotuTougou;
    platform::ShortStr<7> IMokuhyoKugekiritu;
    platform::StoredFlag IHinsituSeinouSikenCheck;
    platform::StoredFlag IWheelTrackingSikenCheck;
    platform::ShortStr<8> IMrsGraphYRangeMax[6];
    platform::ShortStr<8> IMrsGraphYRangeMin[6];
    TIMokuhyoRyudo IMokuhyoRyudo;
    TIKotuhaigo IKotuhaigo;
    TISitunai ISitunai;
    platform::StoredFlag INarabekaeCheck;
    TIMrs IMrs;
    TIMrsLEAB IMrsLEAB;
    TIMrsLEAB2 IMrsLEAB2;
    TIMrsSIMLEAB IMrsSIMLEAB;
    TIMrsSIMLEAB2 IMrsSIMLEAB2;
    platform::StoredFlag IZanryuAnteidoHide;
    platform::StoredFlag IMrsGraphYRangeCheck;
    platform::StoredFlag ILabelingSikenCheck;
    platform::ShortStr<7> ILabeling_Suriheriryo;
    platform::ShortStr<7> ILabeling_Kikaku;
    platform::ShortStr<7> IWheelTracking_DoutekiAnteido;
    platform::ShortStr<7> IWheelTracking_Kikaku;
    int32_t IWheelTracking_KikakuType;
    platform::StoredFlag IKaiSitsuKonnyuCheck;
    platform::ShortStr<128> IKaisituKonnyuSeijo;
    platform::StoredFlag ISaisyuGenbaHaigoCheck;
    platform::ShortStr<24> IExtraSpace1;
    platform::ShortStr<255> IExtraSpace2; // notes of the cover page
    TChuSyutuRyudo IChuSyutuRyudo;
    TSitunaiHaigo ISitunaihaigo;
    TGoseiRyudo IGoseiryudo;
    TMrsseijo IMrsseijo;
    platform::ShortStr<255> EtcA;
    platform::ShortStr<255> EtcB;
    platform::ShortStr<255> EtcC;
    platform::ShortStr<8> ITenkaZairyoSoto[3][9];
    platform::ShortStr<8> ShinkotsuSokotsuHenpei[7];
    platform::ShortStr<8> SaiseikotuzaiKikakuchi[4][4];
    WideText IPrintSettei;
    platform::StoredFlag ISuberiTeikouCheck;
    platform::ShortStr<16> ISuberiTeikouBPN;
    platform::ShortStr<16> ISuberiTeikouKikaku;
    platform::StoredFlag IKimeHukasaCheck;
    platform::ShortStr<16> IKimeHukasaT;
    platform::ShortStr<16> IKimeHukasaKikaku;
    platform::StoredFlag IKantaburoCheck;
    platform::ShortStr<16> IKantaburoSonsitu;
    platform::ShortStr<16> IKantaburoKikaku;
    platform::StoredFlag IETCCheck1;
    platform::ShortStr<32> IETCShikenName1;
    platform::ShortStr<32> IETCShikenData1;
    platform::ShortStr<32> IETCShikenKikaku1;
    platform::StoredFlag IETCCheck2;
    platform::ShortStr<32> IETCShikenName2;
    platform::ShortStr<32> IETCShikenData2;
    platform::ShortStr<32> IETCShikenKikaku2;
    platform::ShortStr<16> ITenkazairyoPer;
    platform::StoredFlag ITeionKantaburoCheck;
    platform::ShortStr<16> ISaikotuKikakuNomi[4];
    platform::StoredFlag IDareCheck;
    platform::ShortStr<16> IDareSonsitu1;
    platform::ShortStr<16> IDareKikaku1;
    platform::ShortStr<16> IDareSonsitu2;
    platform::ShortStr<16> IDareKikaku2;
    TISetASKotuhaigo ISetASKotuhaigo;
    platform::StoredFlag ISMANogisuFivePrev;
    platform::ShortStr<64> IKaishitsuKoumokuName;
    platform::ShortStr<64> ITenkazairyouKoumokuName;
    platform::StoredFlag ISByFPrev;
    platform::StoredFlag GanryoAtaiCut;
    platform::StoredFlag IRyudoJyogai;
    platform::StoredFlag GanryoFASet;
    platform::StoredFlag KirokuMoji;
    platform::ShortStr<8> IGanryoFASetValue[10][5];
    platform::ShortStr<16> AtsuKeisu;
    platform::ShortStr<16> AtsuKikaku;
    platform::ShortStr<16> AtsuKongoOndo;
    platform::ShortStr<16> AtsuShimeOndo;
    platform::ShortStr<255> IAtsuRetsuBackDataName;
};

#pragma pack(pop)

static_assert(sizeof(TIPData) == 120184, "the mix design record image is 120,184 bytes");
static_assert(sizeof(TIPlant) == 354 && sizeof(TIRyudoKikaku) == 356 && sizeof(TIKongoukikaku) == 526);
// A few landmarks of the image, so that a field slipping out of place is caught where it happens.
static_assert(offsetof(TIPData, Plant) == 872);
static_assert(offsetof(TIPData, MainRyudo) == 2742);
static_assert(offsetof(TIPData, KonGouKikaku) == 14963);
static_assert(offsetof(TIPData, IMrs) == 48452);
static_assert(offsetof(TIPData, IPrintSettei) == 111818);
static_assert(offsetof(TIPData, IAtsuRetsuBackDataName) == 120184 - 256);
