#pragma once
#include <cstddef>
#include <type_traits>

#include "platform/DateTime.h"
#include "platform/ShortStr.h"

// The record of one aggregate test list sheet (アスファルト混合物の骨材試験一覧表), stored byte for byte as the DATA
// blob of ASKOTUZAISIKENITIRANHYOU. Every number is held as text.
//
// Gradation rows: the sheet shows one row per sieve position 0 to 17 whose SKikaku band is not empty, then the pan.
// Furui, Kikaku and SHeikin are indexed by that row (entry 0 is the coarsest sieve with a band); SKikaku alone is
// indexed by sieve position. The new-aggregate register's print fills Furui and Kikaku by sieve position instead.

#pragma pack(push, 1)

struct TItiranData {
    platform::ShortStr<128> fZairyoName; // material name; the key SIRYOUMEI
    platform::TDateTime fShikenbi = 0;   // the sheet's date (作成日), whole days; the key SIKENBI
    platform::ShortStr<128> PrintName;   // 材料名(印刷名)
    platform::ShortStr<32> Sanchi;       // 産地
    platform::ShortStr<32> NouNyu;       // 納入会社
    platform::TDateTime FHiduke = 0;     // date of the sieve analysis (or combined data) taken over; 0 none
    platform::TDateTime MHiduke = 0;     // date of the density test (or combined data) taken over; 0 none
    platform::ShortStr<32> Sikensya;     // 試験者
    platform::ShortStr<8> Syurui;        // "0" 粗骨材, "1" 細骨材, "-1" no kind chosen
    platform::ShortStr<16> KeijyouPer;   // 骨材の形状試験, %
    platform::ShortStr<16> NendoPer;     // 粘土塊量試験, %
    platform::ShortStr<8> KikakuHyouji;  // "0".."3": 1 property 規格 values shown, 2 粒度規格 printed, 3 both
    platform::ShortStr<255> bikou;       // 記事: each non-empty line followed by one TAB
    // 0 表乾密度, 1 見掛密度, 2 絶乾密度, 3 吸水率, 4 安定性損失量, 5 ロス減量
    platform::ShortStr<16> Seijo[6];
    platform::ShortStr<16> SeijoKikaku[6];
    platform::ShortStr<16> Furui[19];   // passing percentage per gradation row
    platform::ShortStr<16> Kikaku[19];  // gradation spec (range text) per gradation row
    platform::ShortStr<16> SKikaku[19]; // 規格 band per sieve position 0..18; decides the sieves shown
    platform::ShortStr<16> SHeikin[19]; // the percentages the chart plots, per gradation row
    platform::ShortStr<8> GousekCheck;  // "True" when taken from combined data, else "False"
};

#pragma pack(pop)

static_assert(sizeof(TItiranData) == 2194);
static_assert(offsetof(TItiranData, PrintName) == 137);
static_assert(offsetof(TItiranData, FHiduke) == 332);
static_assert(offsetof(TItiranData, Sikensya) == 348);
static_assert(offsetof(TItiranData, bikou) == 433);
static_assert(offsetof(TItiranData, Seijo) == 689);
static_assert(offsetof(TItiranData, Furui) == 893);
static_assert(offsetof(TItiranData, SKikaku) == 1539);
static_assert(offsetof(TItiranData, GousekCheck) == 2185);
static_assert(std::is_trivially_copyable_v<TItiranData>);
