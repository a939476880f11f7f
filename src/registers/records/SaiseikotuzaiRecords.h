#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/DateTime.h"
#include "platform/ShortStr.h"

// Recycled-aggregate register records, stored byte for byte as the DATA blob of SAISEIKOTUZAIHAIGOU (the
// 規格 block as its KIKAKU blob) and embedded in the mix design record. Sieve i = 0..18 is the i-th sieve
// of the 19-sieve series (106.0 mm ... 0.075 mm, then the pan). Test items 0..3: old asphalt content, old asphalt
// penetration (or the indirect tensile coefficient when IAtsuCheck), density, loss by washing; items 4..9 unused.

#pragma pack(push, 1)

struct TISaiseikotuzaiKikaku {
    platform::ShortStr<32> SaikotuName;
    platform::ShortStr<32> PrintName;
    platform::ShortStr<32> Santi;
    platform::ShortStr<32> Nonyusya;
    platform::ShortStr<32> RKName;    // mix-design 粒度規格, also the column RYUDONAME
    platform::ShortStr<8> Ryudo[19];  // 規格 gradation per sieve
};

struct TISaiseiKotuzaiData {
    platform::TDateTime Hiduke = 0;
    int32_t Flg = 0;
    platform::ShortStr<8> Ryudo[19];  // measured passing percentage per sieve
    platform::ShortStr<8> Sikenti[10];
};

namespace UnitSaikotu {

struct TAllData {
    TISaiseikotuzaiKikaku ISaikotuKikaku;
    TISaiseiKotuzaiData ISaikotuData;
    uint8_t IAtsuCheck = 0; // Boolean (0/1): item 1 is the indirect tensile coefficient
};

// The 規格 of the four test items, the register's second field, stored as the KIKAKU blob.
using TIKikakuti = std::array<platform::ShortStr<8>, 4>;

} // namespace UnitSaikotu

#pragma pack(pop)

static_assert(sizeof(TISaiseikotuzaiKikaku) == 336);
static_assert(sizeof(TISaiseiKotuzaiData) == 273);
static_assert(sizeof(UnitSaikotu::TAllData) == 610);
static_assert(sizeof(UnitSaikotu::TIKikakuti) == 36);
static_assert(offsetof(UnitSaikotu::TAllData, IAtsuCheck) == 609);
static_assert(std::is_trivially_copyable_v<UnitSaikotu::TAllData>);
static_assert(std::is_trivially_copyable_v<UnitSaikotu::TIKikakuti>);
