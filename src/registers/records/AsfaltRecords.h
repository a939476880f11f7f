#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/DateTime.h"
#include "platform/ShortStr.h"

// Asphalt register records. They are stored byte for byte as the DATA blob of REKISEIZAIHAIGOU and embedded in the
// mix design record, so the layout below is a storage format: packed, little-endian, sizes fixed.
// Items k = 0..14 of every array: penetration, softening point, ductility, penetration ratio after evaporation,
// thin-film loss, thin-film penetration, solubility, flash point, density, mixing viscosity, compaction viscosity,
// toughness, tenacity, design penetration, Fraass breaking point. Row 0 is the asphalt itself, row 1 after mixing.

#pragma pack(push, 1)

struct TIAsfaltData {
    platform::TDateTime Hiduke = 0;            // test date (whole days)
    int32_t Flg = 0;                           // reserved, always 0
    platform::ShortStr<16> Sikenti[2][15]; // test values: row 0 new asphalt, row 1 after mixing
};

struct TIAsfaltKikaku {
    platform::ShortStr<32> AsfaltName;
    platform::ShortStr<32> PrintName;
    platform::ShortStr<32> Santi;           // origin
    platform::ShortStr<32> Nonyusya;        // supplier
    platform::ShortStr<16> Kikakuti[2][15]; // 規格: row 0 as delivered, row 1 after mixing
};

namespace uAsfaltUnit {

// The whole asphalt record, the test part first.
struct TAllData {
    TIAsfaltData IAsData;
    TIAsfaltKikaku IAsKikaku;
};

} // namespace uAsfaltUnit

#pragma pack(pop)

static_assert(sizeof(TIAsfaltData) == 522);
static_assert(sizeof(TIAsfaltKikaku) == 642);
static_assert(sizeof(uAsfaltUnit::TAllData) == 1164);
static_assert(offsetof(uAsfaltUnit::TAllData, IAsKikaku) == 522);
static_assert(offsetof(TIAsfaltKikaku, Kikakuti) == 132);
static_assert(std::is_trivially_copyable_v<uAsfaltUnit::TAllData>);
