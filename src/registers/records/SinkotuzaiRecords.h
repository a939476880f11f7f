#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/DateTime.h"
#include "platform/ShortStr.h"

// New-aggregate register records, stored byte for byte as the DATA blob of SINKOTUZAIHAIGOU and embedded in the mix
// design record. Sieve i = 0..18 is the i-th sieve of the 19-sieve series. The register uses the first data set for
// the test date, the gradation and items 0..5 (apparent, saturated-surface-dry and bulk density, water absorption,
// soundness loss, abrasion loss), the second for item 0 (flat and elongated particles), Nendokai and Nanseki.

#pragma pack(push, 1)

struct TISinkotuzaiKikaku {
    platform::ShortStr<32> SinkotuName;
    platform::ShortStr<32> PrintName;
    platform::ShortStr<32> Santi;
    platform::ShortStr<32> Nonyusya;
    platform::ShortStr<32> RKName;   // mix-design 粒度規格, also the column RYUDONAME
    platform::ShortStr<8> Ryudo[19]; // the 規格's band per sieve, empty where it has none
    int32_t kubun = 0;                   // 0 coarse aggregate, 1 fine aggregate; also the column KUBUN
};

struct TISinkotuzaiData {
    platform::TDateTime Hiduke = 0;
    int32_t Flg = 0;
    platform::ShortStr<6> Ryudo[19]; // passing percentage per sieve
    platform::ShortStr<8> Sikenti[6];
    platform::ShortStr<16> Nendokai; // clay lumps
    platform::ShortStr<16> Nanseki;  // soft particles
};

namespace uSinkotuUnit {

struct TDataAll {
    TISinkotuzaiKikaku ISinkotuKikaku;
    TISinkotuzaiData ISinkotuData;
    TISinkotuzaiData ISinkotuData2;
};

} // namespace uSinkotuUnit

#pragma pack(pop)

static_assert(sizeof(TISinkotuzaiKikaku) == 340);
static_assert(sizeof(TISinkotuzaiData) == 233);
static_assert(sizeof(uSinkotuUnit::TDataAll) == 806);
static_assert(offsetof(uSinkotuUnit::TDataAll, ISinkotuData2) + offsetof(TISinkotuzaiData, Nanseki) == 789);
static_assert(std::is_trivially_copyable_v<uSinkotuUnit::TDataAll>);
