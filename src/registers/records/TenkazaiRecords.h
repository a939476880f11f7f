#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/DateTime.h"
#include "platform/ShortStr.h"

// Recycling-agent register records, stored byte for byte as the DATA blob of SAISEITENKAZAIHAIGOU and embedded in
// the mix design record. Items k = 0..4: density, kinematic viscosity, flash point, thin-film change, thin-film
// viscosity ratio. Composition fractions j = 0..3: asphaltenes, saturates, aromatics, resins.

#pragma pack(push, 1)

struct TITenkazaiKikaku {
    platform::ShortStr<32> TenkaName;
    platform::ShortStr<32> PrintName;
    platform::ShortStr<32> Santi;
    platform::ShortStr<32> Nonyusya;
    platform::ShortStr<16> Kikakuti[5];
};

struct TiTenkazaiData {
    platform::TDateTime Hiduke = 0;
    int32_t Flg = 0;
    platform::ShortStr<16> Sikenti[5];
    platform::ShortStr<32> SoseiBunseki[2][4]; // row 0 the measured fractions, row 1 their 規格
};

namespace uTenkazaiUnit {

struct TAllData {
    TITenkazaiKikaku ITenKikaku;
    TiTenkazaiData ItenData;
    platform::ShortStr<32> Kikaku2Moji; // the density 規格 uncut (Kikakuti[0] holds only 16 bytes)
};

} // namespace uTenkazaiUnit

#pragma pack(pop)

static_assert(sizeof(TITenkazaiKikaku) == 217);
static_assert(sizeof(TiTenkazaiData) == 361);
static_assert(sizeof(uTenkazaiUnit::TAllData) == 611);
static_assert(offsetof(uTenkazaiUnit::TAllData, Kikaku2Moji) == 578);
static_assert(std::is_trivially_copyable_v<uTenkazaiUnit::TAllData>);
