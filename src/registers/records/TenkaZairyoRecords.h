#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/DateTime.h"
#include "platform/ShortStr.h"

// Additive-material register records, stored byte for byte as the DATA blob of TENKAZAIRYOHAIGOU and embedded in
// the mix design record.

#pragma pack(push, 1)

struct TITenkaZairyoKikaku {
    platform::ShortStr<32> ZairyoName;
    platform::ShortStr<32> PrintName;
    platform::ShortStr<32> Santi;
    platform::ShortStr<32> Nonyusya;
};

struct TITenkaZairyoData {
    platform::TDateTime Hiduke = 0;
    int32_t Flg = 0;
    platform::ShortStr<16> Sikenti[5];
};

struct TITenkaZairyoKikakuData {
    platform::ShortStr<16> Kikakuti[5];
    int32_t Kubun = 0;                      // what the amount refers to: 0 the asphalt, 1 the mixture
    uint8_t Shitsunai = 0;                  // Boolean (0/1): counted as an outer proportion in the laboratory mix
    platform::ShortStr<32> KoumokuName; // item-name set, "Not" for the standard titles
};

namespace uTenkazairyoUnit {

struct TAll {
    TITenkaZairyoKikaku ITenkaZairyoKikaku;
    TITenkaZairyoData ITenkaZairyoData;
    TITenkaZairyoKikakuData ITenkaZairyoKikakuData;
};

} // namespace uTenkazairyoUnit

#pragma pack(pop)

static_assert(sizeof(TITenkaZairyoKikaku) == 132);
static_assert(sizeof(TITenkaZairyoData) == 97);
static_assert(sizeof(TITenkaZairyoKikakuData) == 123);
static_assert(sizeof(uTenkazairyoUnit::TAll) == 352);
static_assert(offsetof(uTenkazairyoUnit::TAll, ITenkaZairyoKikakuData) + offsetof(TITenkaZairyoKikakuData, KoumokuName) == 319);
static_assert(std::is_trivially_copyable_v<uTenkazairyoUnit::TAll>);
