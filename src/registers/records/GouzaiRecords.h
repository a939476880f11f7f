#pragma once
#include <cstddef>

#include "platform/ShortStr.h"

// The quality-control mixture product (合材): stored whole as the DATA blob of table GOUZAITOUROKU of the
// quality-control database, so its byte layout is fixed. Every field is a packed text; numbers and ranges are
// held as the texts that were entered or computed. Arrays run first index outermost: [c][r] of a C × R array of
// texts of 128 lies at the array's start + (c × R + r) × 129.

#pragma pack(push, 1)

struct TGouzaiD {
    platform::ShortStr<128> GozaiName;      // product name: the name of the mix design it comes from
    platform::ShortStr<128> PrintName;
    platform::ShortStr<128> RyudoKIkakumei; // quality-control 粒度規格 (table RYUDOKIKAKU)
    platform::ShortStr<128> Kosyu;          // "安定処理", "歩道舗装" or "表層基層(中間層)"
    platform::ShortStr<16> Ruiseki;         // "cbChecked": recycled material accumulated onto the last bin
    // 0 容積補正率, 1 含水量, 2 実際密度, 3 理論最大密度, 4 空隙率, 5 安定度, 6 フロー値.
    platform::ShortStr<128> kijyunmitudo[7];
    // Per column: [0] head (bin name, "R1", "R2", "石粉1", "石粉2", "顔料", "アス", "ゴム", "添加剤"),
    // [1] 骨材配合率, [2] 全配合率.
    platform::ShortStr<128> HotBin[14][3];
    // Per column: [0] head, [1 + k] the passing range or value at sieve k (106.0 … 75μ); [19], [20] unused.
    platform::ShortStr<128> kakubin[12][21];
    // Per column: [0] head, [1] the sample mass range of the bin's sieve test.
    platform::ShortStr<128> kakubinSituryou[11][2];
    platform::ShortStr<128> FKikaku[19]; // the bands of RyudoKIkakumei, one per sieve of the 19-sieve series
    platform::ShortStr<32> KJisaiMitudo;
    platform::ShortStr<32> KKugekiritu;
    platform::ShortStr<32> KHouwado;
    platform::ShortStr<32> KAnteido;
    platform::ShortStr<32> KFuro;
    platform::ShortStr<32> KTukikatame;
    platform::ShortStr<128> GozaiPlantName;
    platform::ShortStr<128> CenterKijyunmitudo;
    platform::ShortStr<32> SotoTenka1;   // external additive 1: ratio to the aggregate
    platform::ShortStr<32> SotoTenka2;   // external additive 1: ratio to the whole mixture
    platform::ShortStr<32> SotoTenka11;
    platform::ShortStr<32> SotoTenka22;
    platform::ShortStr<32> SotoTenka111;
    platform::ShortStr<32> SotoTenka222;
    platform::ShortStr<128> SotoTenkaName1;
    platform::ShortStr<128> SotoTenkaName2;
    platform::ShortStr<128> SotoTenkaName3;
};

#pragma pack(pop)

static_assert(sizeof(TGouzaiD) == 45692, "TGouzaiD is the 45,692-byte DATA blob of GOUZAITOUROKU");
static_assert(offsetof(TGouzaiD, Ruiseki) == 516 && offsetof(TGouzaiD, kijyunmitudo) == 533);
static_assert(offsetof(TGouzaiD, HotBin) == 1436 && offsetof(TGouzaiD, kakubin) == 6854);
static_assert(offsetof(TGouzaiD, kakubinSituryou) == 39362 && offsetof(TGouzaiD, FKikaku) == 42200);
static_assert(offsetof(TGouzaiD, KJisaiMitudo) == 44651 && offsetof(TGouzaiD, KTukikatame) == 44816);
static_assert(offsetof(TGouzaiD, GozaiPlantName) == 44849 && offsetof(TGouzaiD, CenterKijyunmitudo) == 44978);
static_assert(offsetof(TGouzaiD, SotoTenka1) == 45107 && offsetof(TGouzaiD, SotoTenka222) == 45272);
static_assert(offsetof(TGouzaiD, SotoTenkaName1) == 45305 && offsetof(TGouzaiD, SotoTenkaName3) == 45563);
