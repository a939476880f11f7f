#pragma once
#include <cstdint>

#include "platform/ShortStr.h"
#include "platform/StoredFlag.h"

// The Marshall blocks of the mix design record: the test with its 14 blocks, the result charts and the numeric
// simulation settings. Packed: the record image depends on every byte.

#pragma pack(push, 1)

// One Marshall test block: six specimens of 14 values each and the block's results.
struct TIMrsData {
    platform::ShortStr<8> IKyoSitaiData[6][14];
    platform::ShortStr<8> IAsRyo;
    platform::ShortStr<8> IJituMituHeikin;
    platform::ShortStr<8> IRironMitudo;
    platform::ShortStr<8> IAsYosekiRitu;
    platform::ShortStr<8> IKugekiritu;
    platform::ShortStr<8> IKotuKangeki;
    platform::ShortStr<8> IHowado;
    platform::ShortStr<8> IAnteidoHeikin;
    platform::ShortStr<8> IFllowHeikin;
    platform::ShortStr<8> ISByF;
    platform::ShortStr<8> IKyoJitumituHeikin;
};

// The Marshall stability test. Blocks 0 to 8 are the asphalt contents of the series, 9 and 10 the laboratory
// residual-stability test, 11 and 12 the same for the plant mix, 13 is not used.
struct TIMrs {
    platform::ShortStr<16> IKongoNendo;
    platform::ShortStr<16> ISimekatameNendo;
    platform::ShortStr<16> IKongoOndo;
    platform::ShortStr<16> ISimekatameOndo;
    platform::ShortStr<8> IKongoSetteiOndo;
    platform::ShortStr<8> ISimeSetteiOndo;
    platform::ShortStr<16> ISimekatameKaisu;
    platform::ShortStr<16> ISikenOndo;
    platform::ShortStr<8> IAsHijyu;
    platform::ShortStr<8> IRikikei[2]; // [0] laboratory, [1] plant
    platform::ShortStr<32> ISimName;
    platform::StoredFlag INogisu;
    TIMrsData IMrsData[14];
    platform::ShortStr<8> ISitunaiZanAntei;
    platform::ShortStr<8> IPlantZanAntei;
    platform::StoredFlag IKyoSitaiPrint;
    platform::StoredFlag IAnteidoKeisanFlg;
};

// The six Marshall result charts.
struct TIMrsZuhyo {
    platform::ShortStr<12> IAsHijyu;
    platform::ShortStr<8> ICenter;
    platform::StoredFlag IOverRange;
    platform::ShortStr<8> IKijun[7];
    platform::ShortStr<8> IKyotsu[2];   // [0] lower, [1] upper limit of the common range
    platform::ShortStr<8> IRange[2][7]; // [0] lower, [1] upper limits per chart
    platform::ShortStr<8> IMrsZuhyoData[18][17];
    platform::ShortStr<255> IOACKiji;
};

// Settings of the numeric Marshall simulation, per Marshall block 1 to 13.
struct TISimData {
    platform::ShortStr<32> ISimName;
    platform::StoredFlag ICheck[13];
    platform::ShortStr<16> ISaiAsRyo[13];
    platform::ShortStr<16> IAtusa_R[13];
    platform::ShortStr<16> IKuchu_R[13];
    platform::ShortStr<16> IKyusui_R[13];
    platform::ShortStr<16> IKugeki_R[13];
    platform::ShortStr<16> IAntei_R[13];
    platform::ShortStr<16> IFllow_R[13];
    platform::ShortStr<8> ICount;
    platform::ShortStr<16> IETCData_R[13];
    platform::ShortStr<128> ISimName2;
};

#pragma pack(pop)

static_assert(sizeof(TIMrsData) == 855);
static_assert(sizeof(TIMrs) == 12171);
static_assert(sizeof(TIMrsZuhyo) == 3240);
static_assert(sizeof(TISimData) == 1952);
