#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/DateTime.h"
#include "platform/ShortStr.h"

// Stone-dust register records, stored byte for byte as the DATA blob of ISIKOHAIGOU and embedded in the mix design
// record. Items k = 0..6: density, moisture, PI, heating change, flow value, swelling, stripping test (7 unused).

#pragma pack(push, 1)

struct TIIsikokikaku {
    platform::ShortStr<32> ISikoName;
    platform::ShortStr<32> PrintName;
    platform::ShortStr<32> Santi;
    platform::ShortStr<32> Nonyusya;
    platform::ShortStr<16> Kikakuti[8];
    platform::ShortStr<8> Ryudo[19]; // 規格 per sieve
};

struct TIIsikoData {
    platform::TDateTime Hiduke = 0;
    int32_t Flg = 0;
    platform::ShortStr<16> Sikenti[8];
    platform::ShortStr<8> Ryudo[19]; // passing percentage per sieve
};

namespace uIsikoUnit {

struct TAllData {
    TIIsikokikaku IIsikikaku;
    TIIsikoData IIsiData;
};

} // namespace uIsikoUnit

#pragma pack(pop)

static_assert(sizeof(TIIsikokikaku) == 439);
static_assert(sizeof(TIIsikoData) == 319);
static_assert(sizeof(uIsikoUnit::TAllData) == 758);
static_assert(std::is_trivially_copyable_v<uIsikoUnit::TAllData>);
