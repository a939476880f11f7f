#pragma once

#include "platform/ShortStr.h"
#include "platform/StoredFlag.h"
#include "record/WideText.h"

// The LEAB blocks of the mix design record: the two LEAB test methods and their simulations. Packed: the record
// image depends on every byte.

#pragma pack(push, 1)

// One LEAB Marshall block: five specimens of 14 values at one temperature, and the block's results.
struct TIMrsDataLEAB {
    platform::ShortStr<8> IKyoSitaiData[5][14];
    platform::ShortStr<8> IOndo;
    platform::ShortStr<8> IJituMituHeikin;
    platform::ShortStr<8> IAsYosekiRitu;
    platform::ShortStr<8> IKugekiritu;
    platform::ShortStr<8> IKotuKangeki;
    platform::ShortStr<8> IHowado;
    platform::ShortStr<8> IAnteidoHeikin;
    platform::ShortStr<8> IFllowHeikin;
    platform::ShortStr<8> ISByF;
    platform::ShortStr<8> IKyoJitumituHeikin;
    platform::ShortStr<8> IRironMitudo;
};

// The first LEAB test method: normal and LEAB mixture at five temperatures.
struct TIMrsLEAB {
    platform::ShortStr<16> IAsRyo;
    platform::ShortStr<16> IPlantMitsudo;
    platform::ShortStr<16> ITsukikatameKaisu;
    platform::ShortStr<16> IAsMitsudo;
    platform::ShortStr<16> IShimekatameMokuhyo;
    platform::ShortStr<32> IMakeOndo;
    platform::ShortStr<32> IFirstTenatsuOndo;
    platform::ShortStr<32> ITenatsuKijyun;
    platform::ShortStr<16> IRironMax;
    TIMrsDataLEAB IMrsDataTsujyou[5];
    TIMrsDataLEAB IMrsDataINLeab[5];
    platform::ShortStr<16> IMrsKekkaTsujyoOndo[5];
    platform::ShortStr<16> IMrsKekkaTsujyoShimekatamedo[5];
    platform::ShortStr<16> IMrsKekkaTsujyoAnteido[5];
    platform::ShortStr<16> IMrsKekkaTsujyoFllow[5];
    platform::ShortStr<16> IMrsKekkaLeabOndo[5];
    platform::ShortStr<16> IMrsKekkaLeabShimekatamedo[5];
    platform::ShortStr<16> IMrsKekkaLeabAnteido[5];
    platform::ShortStr<16> IMrsKekkaLeabFllow[5];
    platform::ShortStr<16> IMrsKekkaTsujyoKugeki[5];
    platform::ShortStr<16> IMrsKekkaTsujyoHouwado[5];
    platform::ShortStr<16> IMrsKekkaTsujyoMitsudo[5];
    platform::ShortStr<16> IMrsKekkaSyosai[4];
    platform::ShortStr<16> IMrsKekkaSyosai2[7];
    platform::ShortStr<32> IShikenbi;
    platform::ShortStr<32> IPlantRikikei;
};

// The second LEAB test method, its overview texts and its graph points.
struct TIMrsLEAB2 {
    platform::ShortStr<16> IAsRyo;
    platform::ShortStr<16> IPlantMitsudo;
    platform::ShortStr<16> ITsukikatameKaisu;
    platform::ShortStr<16> IAsMitsudo;
    platform::ShortStr<16> IShimekatameMokuhyo;
    platform::ShortStr<32> IMakeOndo;
    platform::ShortStr<32> IShikiNarashiOndo;
    platform::ShortStr<32> IFirstTenatsuOndo;
    platform::ShortStr<32> ITenAtsuKijyun;
    platform::ShortStr<16> IRironMax;
    TIMrsDataLEAB IMrsDataTsujyou[5];
    TIMrsDataLEAB IMrsDataINLeab[5];
    platform::ShortStr<16> IMrsKekkaTsujyoOndo[5];
    platform::ShortStr<16> IMrsKekkaTsujyoShimekatamedo[5];
    platform::ShortStr<16> IMrsKekkaTsujyoAnteido[5];
    platform::ShortStr<16> IMrsKekkaTsujyoFllow[5];
    platform::ShortStr<16> IMrsKekkaLeabOndo[5];
    platform::ShortStr<16> IMrsKekkaLeabShimekatamedo[5];
    platform::ShortStr<16> IMrsKekkaLeabAnteido[5];
    platform::ShortStr<16> IMrsKekkaLeabFllow[5];
    platform::ShortStr<16> IMrsKekkaTsujyoKugeki[5];
    platform::ShortStr<16> IMrsKekkaTsujyoHouwado[5];
    platform::ShortStr<16> IMrsKekkaTsujyoMitsudo[5];
    platform::ShortStr<16> IMrsKekkaSyosai[4];
    platform::ShortStr<16> IMrsKekkaSyosai2[7];
    platform::ShortStr<32> IShikenbi;
    platform::ShortStr<128> IGaiyoName;
    platform::ShortStr<32> IOndoMax;
    platform::ShortStr<255> IMrsGaiyo0[7];
    platform::ShortStr<255> IMrsGaiyo1;
    platform::ShortStr<255> IMrsGaiyo2[7];
    platform::ShortStr<255> IMrsGaiyo3[5];
    platform::ShortStr<255> IMrsGaiyo4[5];
    platform::ShortStr<255> IMrsGaiyo5[5];
    platform::ShortStr<255> IMrsGaiyo6[5];
    platform::ShortStr<255> IMrsGaiyo7[5];
    platform::ShortStr<255> IMrsGaiyo8[5];
    platform::ShortStr<255> IMrsGaiyo9[5];
    platform::ShortStr<255> IMrsGaiyo10[5];
    platform::ShortStr<255> IMrsGaiyo11[5];
    platform::ShortStr<255> IMrsGaiyo12[5];
    platform::ShortStr<255> IMrsGaiyo13;
    platform::ShortStr<255> IMrsGaiyo14;
    platform::ShortStr<16> IGraph[5];
    WideText AtaiX[5];
    WideText AtaiY[5];
    WideText MoveAtaiX[5];
    WideText MoveAtaiY[5];
};

// LEAB simulation, ten rows.
struct TIMrsSIMLEAB {
    platform::ShortStr<128> SimName;
    platform::StoredFlag ICheck[10];
    platform::ShortStr<16> ISaiAsRyo[10];
    platform::ShortStr<16> IAtusa_R[10];
    platform::ShortStr<16> IKuchu_R[10];
    platform::ShortStr<16> IKyusui_R[10];
    platform::ShortStr<16> IKugeki_R[10];
    platform::ShortStr<16> IAntei_R[10];
    platform::ShortStr<16> IFllow_R[10];
    platform::ShortStr<8> ICount;
    TIMrsDataLEAB IMrsData[10];
};

// Simulation of the second LEAB method, five rows.
struct TIMrsSIMLEAB2 {
    platform::ShortStr<128> SimName;
    platform::StoredFlag ICheck[5];
    platform::ShortStr<16> ISaiAsRyo[5];
    platform::ShortStr<16> IAtusa_R[5];
    platform::ShortStr<16> IKuchu_R[5];
    platform::ShortStr<16> IKyusui_R[5];
    platform::ShortStr<16> IKugeki_R[5];
    platform::ShortStr<16> IAntei_R[5];
    platform::ShortStr<16> IFllow_R[5];
    platform::ShortStr<16> IShimekatamedo_R[5];
    platform::ShortStr<8> ICount;
    TIMrsDataLEAB IMrsData[5];
    platform::ShortStr<8> IMaxOndo;
};

#pragma pack(pop)

static_assert(sizeof(TIMrsDataLEAB) == 729);
static_assert(sizeof(TIMrsLEAB) == 8679);
static_assert(sizeof(TIMrsLEAB2) == 26158);
static_assert(sizeof(TIMrsSIMLEAB) == 8628);
static_assert(sizeof(TIMrsSIMLEAB2) == 4477);
