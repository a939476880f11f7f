#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/ShortStr.h"
#include "platform/StoredFlag.h"
#include "record/DesignRecords.h"
#include "record/MarshallRecords.h"
#include "record/SheetRecords.h"
#include "record/SiteMixRecords.h"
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
// database (53,567 bytes). It embeds the register records of today byte for byte, and the design blocks that kept
// their layout (blend grid, adopted densities, theoretical maximum density, hot-bin blend and gradations, extraction
// test, simulation settings, sheet blocks); the blocks that have grown since are declared here in their old layout.
namespace UPDataXMLConvert {

#pragma pack(push, 1)

using Str7 = platform::ShortStr<7>;
using Str8 = platform::ShortStr<8>;
using Str12 = platform::ShortStr<12>;
using Str16 = platform::ShortStr<16>;
using Str32 = platform::ShortStr<32>;

struct TIHijyuHosei {
    int32_t IHosei = 0; // density-correction switch
    Str16 IGrid1[11][5]; // per row: material, blend, density, calculated, corrected
};

struct TIKeiryoJun {
    int32_t IJunban[15] = {}; // weighing order of the 15 site mix table rows
};

// Central and target gradation, one cell per sieve.
struct TIMokuhyoRyudo {
    Str8 ChuouRyudo[19];
    Str8 MokuhyoRyudo[19];
};

// Recycling-agent amount through three trial points.
struct TISaitenkaryo {
    Str8 ITenkaryo[3];
    Str8 ISinNyudo[3];
    Str8 ISekkei;
    Str8 ISaiSeiTenkaRyo;
    Str8 IZeroChi;
};

// Asphalt amounts with one mixing ratio and one modifier.
struct TISinAsRyo {
    Str8 IKonnyuRitu;
    Str8 ISaiAsUti[9];
    Str8 ISaiAsSoto[9];
    Str8 IKyuAsSoto;
    Str8 ISaitenSoto;
    Str8 ISinAsSoto[9];
    Str8 IKaiSoto[9];
    Str8 IKaiUti[9];
};

// Site mix test of the printed form, 15 bins.
struct TGenbaHaigoSiken {
    Str32 BinName[15];
    Str8 KotuzaiA[15];
    Str8 KotuzaiB[15];
    Str8 Zenhaigo[15];
    Str8 Keijuryo[15];
    Str8 Kijuryo[15];
};

// A site mix table (block 0) or the final site mix table (block 1), 15 rows.
struct TIGenbaHaigoHyo {
    TIGenbaHaigoHyoRow IRow[15];
    Str12 IHyoGokei[6];
    Str12 IUnused[2];
    int32_t IRuikeiSaiseiNomi; // accumulate the recycled aggregate only
    int32_t IRuikeiAs;         // accumulate the asphalt
};

// One Marshall block: five specimens of nine values, then the block's results.
struct TIMrsData {
    Str8 IKyoSitaiData[5][9]; // thickness, mass in air, in water, saturated dry, volume, density, reading, stability, flow
    Str8 IKekka[10]; // asphalt content, mean density, theoretical density, asphalt volume, voids, VMA, saturation,
                     // mean stability, mean flow, stability/flow
};

struct TIMrs {
    Str16 IKongoNendo;
    Str16 ISimekatameNendo;
    Str16 IKongoOndo;
    Str16 ISimekatameOndo;
    Str8 IKongoSetteiOndo;
    Str8 ISimeSetteiOndo;
    Str16 ISimekatameKaisu;
    Str16 ISikenOndo;
    Str8 IAsHijyu;
    Str8 IRikikei;
    Str32 ISimName;
    platform::StoredFlag INogisu;
    TIMrsData IMrsData[14];
    Str8 ISitunaiZanAntei;
    Str8 IPlantZanAntei;
};

// The Marshall charts: two point sets of nine points with 17 cells each.
struct TIMrsZuhyo {
    Str12 IAsHijyu;
    Str8 ICenter;
    platform::StoredFlag IOverRange;
    Str8 IKijun[7];
    Str8 IKyotsu[2];   // lower, upper end of the common range
    Str8 IRange[2][7]; // lower ends, upper ends
    Str8 IMrsZuhyoData[2][9][17];
};

// The indoor mix at the asphalt content, with one pigment, modifier and additive material.
struct TISitunai {
    platform::StoredFlag ICheck;
    Str8 IAsRyo;
    TIPalams IAsfalt;
    TIPalams IIsiko[2];
    TISinkotuPalams ISinkotu[7];
    TISaikotuPalams ISaikotu[2];
    TIPalams ISaiten;
    TIPalams IGanryo;
    TIPalams IKaisitu;
    TIPalams ITenzai;
    Str12 ISaiAsRyo[2];
    Str12 IGokei[2];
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
    TISaitenkaryo ISaitenkaryo;
    TIHijyuHosei IHijyuHosei;
    TISinAsRyo ISinAsRyo;
    ::TISaiyoHijyu ISaiyoHijyu;
    ::TIRironMax IRironMax;
    TGenbaHaigoSiken IGenbaHaigoSiken;
    ::TIGenbaHaigo IGenbaHaigo;
    ::THotBinRyudo IHotBinRyudo;
    TIGenbaHaigoHyo IGenbaHaigoHyo[2];
    TIKeiryoJun IKeiryoJun;
    ::TISikenNeriChusyutu ISikenNeriChuSyutu;
    ::TISimData ISimData;
    TIMrsZuhyo IMrsZuhyo;
    platform::StoredFlag IHotbinSaikotuTougou;
    platform::ShortStr<7> IMokuhyoKugekiritu;
    platform::StoredFlag IHinsituSeinouSikenCheck;
    platform::StoredFlag IWheelTrackingSikenCheck;
    platform::ShortStr<8> IMrsGraphYRangeMax[6];
    platform::ShortStr<8> IMrsGraphYRangeMin[6];
    TIMokuhyoRyudo IMokuhyoRyudo;
    ::TIKotuhaigo IKotuhaigo;
    TISitunai ISitunai;
    platform::StoredFlag INarabekaeCheck;
    TIMrs IMrs;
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
    platform::ShortStr<255> IExtraSpace2;
    ::TChuSyutuRyudo IChuSyutuRyudo;
    ::TSitunaiHaigo ISitunaihaigo;
    ::TGoseiRyudo IGoseiryudo;
    ::TMrsseijo IMrsseijo;
    platform::ShortStr<255> EtcA;
    platform::ShortStr<255> EtcB;
    platform::ShortStr<255> EtcC;
    platform::ShortStr<8> ITenkaZairyoSoto[9];
};

#pragma pack(pop)

static_assert(sizeof(TIHijyuHosei) == 939);
static_assert(sizeof(TIKeiryoJun) == 60);
static_assert(sizeof(TIMokuhyoRyudo) == 342);
static_assert(sizeof(TISaitenkaryo) == 81);
static_assert(sizeof(TISinAsRyo) == 432);
static_assert(sizeof(TGenbaHaigoSiken) == 1170);
static_assert(sizeof(TIGenbaHaigoHyo) == 1582);
static_assert(sizeof(TIMrsData) == 495);
static_assert(sizeof(TIMrs) == 7120);
static_assert(sizeof(TIMrsZuhyo) == 2984);
static_assert(sizeof(TISitunai) == 1065);
static_assert(sizeof(::TISaiyoHijyu) == 832 && sizeof(::TIRironMax) == 2957 && sizeof(::TIKotuhaigo) == 6992);
static_assert(sizeof(::TIGenbaHaigo) == 4219 && sizeof(::THotBinRyudo) == 3060 && sizeof(::TISimData) == 1952);
static_assert(sizeof(::TISikenNeriChusyutu) == 664 && sizeof(::TChuSyutuRyudo) == 180);
static_assert(sizeof(TIPData) == 53567, "the old mix record is the 53,567-byte DATA blob of HAIGOUDATA");
static_assert(offsetof(TIPData, Plant) == 872 && offsetof(TIPData, MainRyudo) == 2742);
static_assert(offsetof(TIPData, IComPInfo) == 3098 && offsetof(TIPData, AsData) == 3498);
static_assert(offsetof(TIPData, SaikotuKikaku2) == 7102 && offsetof(TIPData, SinkotuData) == 7327);
static_assert(offsetof(TIPData, KonGouKikaku) == 11994 && offsetof(TIPData, IHijyuHosei) == 12611);
static_assert(offsetof(TIPData, IKeiryoJun) == 29384 && offsetof(TIPData, IMrsGraphYRangeMax) == 35055);
static_assert(offsetof(TIPData, IMrs) == 43563 && offsetof(TIPData, IWheelTracking_KikakuType) == 50718);
static_assert(offsetof(TIPData, IRironMax) == 14814 && offsetof(TIPData, IGenbaHaigoHyo) == 26220);
static_assert(offsetof(TIPData, IMrsZuhyo) == 32060 && offsetof(TIPData, IKotuhaigo) == 35505);
static_assert(offsetof(TIPData, ISitunai) == 42497 && offsetof(TIPData, IMrsseijo) == 52421);
static_assert(offsetof(TIPData, IExtraSpace2) == 50878 && offsetof(TIPData, ITenkaZairyoSoto) == 53486);

} // namespace UPDataXMLConvert
