#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/DateTime.h"
#include "platform/ShortStr.h"

// Modifier register records, stored byte for byte as the DATA blob of KAISITUZAIHAIGOU and embedded in the mix
// design record. Items k = 0..6: total solids, BF viscosity, bound styrene, pH, coagulated solids, density, density
// after mixing.

#pragma pack(push, 1)

struct TIKaisituzaiKikaku {
    platform::ShortStr<32> kaisituName;
    platform::ShortStr<32> PrintName;
    platform::ShortStr<32> Santi;
    platform::ShortStr<32> Nonyusya;
    platform::ShortStr<16> Kikakuti[7];
};

struct TIKaisituzaiData {
    platform::TDateTime Hiduke = 0;
    int32_t Flg = 0;
    platform::ShortStr<16> Sikenti[7];
    platform::ShortStr<32> KoumokuName; // item-name set shown for items 1 to 4, "Not" for the standard titles
};

namespace uKaisituUnit {

struct TAllData {
    TIKaisituzaiKikaku IKaikikaku;
    TIKaisituzaiData IkaiData;
};

} // namespace uKaisituUnit

#pragma pack(pop)

static_assert(sizeof(TIKaisituzaiKikaku) == 251);
static_assert(sizeof(TIKaisituzaiData) == 164);
static_assert(sizeof(uKaisituUnit::TAllData) == 415);
static_assert(offsetof(uKaisituUnit::TAllData, IkaiData) + offsetof(TIKaisituzaiData, KoumokuName) == 382);
static_assert(std::is_trivially_copyable_v<uKaisituUnit::TAllData>);
