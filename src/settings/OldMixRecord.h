#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/ShortStr.h"
#include "record/DesignRecords.h"
#include "registers/records/AsfaltRecords.h"
#include "registers/records/GanryoRecords.h"
#include "registers/records/IsikoRecords.h"
#include "registers/records/KaisituzaiRecords.h"
#include "registers/records/KikakuRecords.h"
#include "registers/records/PlantRecords.h"
#include "registers/records/SaiseikotuzaiRecords.h"
#include "registers/records/SinkotuzaiRecords.h"
#include "registers/records/TenkaZairyoRecords.h"
#include "registers/records/TenkazaiRecords.h"

// The mix design record of earlier versions, stored whole as the DATA blob of the table HAIGOUDATA of the mix-design
// database (53,567 bytes). It embeds the register records of today byte for byte; the design and test blocks,
// which the converter carries over unread, are kept as raw bytes of their stored sizes.
namespace UPDataXMLConvert {

#pragma pack(push, 1)

struct TIHijyuHosei {
    int32_t IHosei = 0;                    // density-correction switch
    platform::ShortStr<16> IGrid1[11][5];  // per row: material, blend, density, calculated, corrected
};

struct TIKeiryoJun {
    int32_t IJunban[15] = {}; // weighing order of the 15 site mix table rows
};

struct TIPData {
    platform::ShortStr<128> KongoubutuName;
    platform::ShortStr<128> PrintMei1;
    platform::ShortStr<128> PrintMei2;
    platform::ShortStr<32> Sakuseibi;
    platform::ShortStr<64> Plantmei;
    platform::ShortStr<128> Bikou;
    platform::ShortStr<128> Kongoubutukikaku;
    platform::ShortStr<128> RyudoName;
    TIPlant Plant;
    TIIsikoData ISikoData[2];
    TIIsikokikaku IsikoKikaku[2];
    TIRyudoKikaku MainRyudo;
    TKankyouPack IComPInfo;
    platform::ShortStr<9> ISinnyudoKikaku;
    TIAsfaltData AsData;
    TIAsfaltKikaku AsKikaku;
    TIKaisituzaiData KaiSituData;
    TIKaisituzaiKikaku KaisituKikaku;
    TiTenkazaiData SaiseiTenkaData;
    TITenkazaiKikaku SaiseiTenkaKikaku;
    TITenkaZairyoKikaku TenkaZairyouKikaku;
    TITenkaZairyoData TenkaZairyouData;
    TISaiseiKotuzaiData SaikotuData[2];
    TISaiseikotuzaiKikaku SaikotuKikaku[2];
    TISaikotukikaku SaikotuKikaku2;
    TISinkotuzaiData SinkotuData[7];
    TISinkotuzaiKikaku SinkotuKikaku[7];
    TIGanryoKikaku GanryoKikaku;
    TIGanryoData GanryoData;
    TIKongoukikaku KonGouKikaku;
    platform::ShortStr<9> isimekatamekaisu;
    uint8_t ISaitenkaryo[81];
    TIHijyuHosei IHijyuHosei;
    uint8_t ISinAsRyo[432];
    uint8_t ISaiyoHijyu[832];
    uint8_t IRironMax[2957];
    uint8_t IGenbaHaigoSiken[1170];
    uint8_t IGenbaHaigo[4219];
    uint8_t IHotBinRyudo[3060];
    uint8_t IGenbaHaigoHyo[3164];
    TIKeiryoJun IKeiryoJun;
    uint8_t ISikenNeriChuSyutu[664];
    uint8_t ISimData[1952];
    uint8_t IMrsZuhyo[2984];
    uint8_t IHotbinSaikotuTougou;
    platform::ShortStr<7> IMokuhyoKugekiritu;
    uint8_t IHinsituSeinouSikenCheck;
    uint8_t IWheelTrackingSikenCheck;
    platform::ShortStr<8> IMrsGraphYRangeMax[6];
    platform::ShortStr<8> IMrsGraphYRangeMin[6];
    uint8_t IMokuhyoRyudo[342];
    uint8_t IKotuhaigo[6992];
    uint8_t ISitunai[1065];
    uint8_t INarabekaeCheck;
    uint8_t IMrs[7120];
    uint8_t IZanryuAnteidoHide;
    uint8_t IMrsGraphYRangeCheck;
    uint8_t ILabelingSikenCheck;
    platform::ShortStr<7> ILabeling_Suriheriryo;
    platform::ShortStr<7> ILabeling_Kikaku;
    platform::ShortStr<7> IWheelTracking_DoutekiAnteido;
    platform::ShortStr<7> IWheelTracking_Kikaku;
    int32_t IWheelTracking_KikakuType;
    uint8_t IKaiSitsuKonnyuCheck;
    platform::ShortStr<128> IKaisituKonnyuSeijo;
    uint8_t ISaisyuGenbaHaigoCheck;
    platform::ShortStr<24> IExtraSpace1;
    platform::ShortStr<255> IExtraSpace2;
    uint8_t IChuSyutuRyudo[180];
    uint8_t ISitunaihaigo[765];
    uint8_t IGoseiryudo[342];
    uint8_t IMrsseijo[297];
    platform::ShortStr<255> EtcA;
    platform::ShortStr<255> EtcB;
    platform::ShortStr<255> EtcC;
    platform::ShortStr<8> ITenkaZairyoSoto[9];
};

#pragma pack(pop)

static_assert(sizeof(TIHijyuHosei) == 939);
static_assert(sizeof(TIPData) == 53567, "the old mix record is the 53,567-byte DATA blob of HAIGOUDATA");
static_assert(offsetof(TIPData, Plant) == 872 && offsetof(TIPData, MainRyudo) == 2742);
static_assert(offsetof(TIPData, IComPInfo) == 3098 && offsetof(TIPData, AsData) == 3498);
static_assert(offsetof(TIPData, SaikotuKikaku2) == 7102 && offsetof(TIPData, SinkotuData) == 7327);
static_assert(offsetof(TIPData, KonGouKikaku) == 11994 && offsetof(TIPData, IHijyuHosei) == 12611);
static_assert(offsetof(TIPData, IKeiryoJun) == 29384 && offsetof(TIPData, IMrsGraphYRangeMax) == 35055);
static_assert(offsetof(TIPData, IMrs) == 43563 && offsetof(TIPData, IWheelTracking_KikakuType) == 50718);
static_assert(offsetof(TIPData, IExtraSpace2) == 50878 && offsetof(TIPData, ITenkaZairyoSoto) == 53486);

} // namespace UPDataXMLConvert
