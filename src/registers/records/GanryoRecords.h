#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/DateTime.h"
#include "platform/ShortStr.h"

// Pigment register records, stored byte for byte as the DATA blob of GANRYOUHAIGOU and embedded in the mix design
// record. Items k = 0..4: density, bulk density, pH, mean particle size, moisture.

#pragma pack(push, 1)

struct TIGanryoKikaku {
    platform::ShortStr<32> GanryoName;
    platform::ShortStr<32> PrintName;
    platform::ShortStr<32> Santi;
    platform::ShortStr<32> Nonyusya;
    platform::ShortStr<16> kikakuti[5];
    platform::ShortStr<8> Ryudo[19]; // 規格 per sieve
};

struct TIGanryoData {
    platform::TDateTime Hiduke = 0;
    int32_t Flg = 0;
    platform::ShortStr<16> Sikenti[5];
    platform::ShortStr<8> Ryudo[19]; // passing percentage per sieve
};

namespace uGanryoUnit {

struct TAllData {
    TIGanryoKikaku IGanKikaku;
    TIGanryoData IGanData;
};

} // namespace uGanryoUnit

#pragma pack(pop)

static_assert(sizeof(TIGanryoKikaku) == 388);
static_assert(sizeof(TIGanryoData) == 268);
static_assert(sizeof(uGanryoUnit::TAllData) == 656);
static_assert(std::is_trivially_copyable_v<uGanryoUnit::TAllData>);
