#pragma once
#include <cstddef>
#include <type_traits>

#include "platform/DateTime.h"
#include "platform/ShortStr.h"

// One density and water-absorption test (骨材の密度及び吸水率試験) of an aggregate sample, stored byte for byte as
// the DATA blob of KOTUZAIMITUDOHIJYUSIKEN. Every number is held as the text the test grid shows.
//
// SikenData[m][i]: measurement m (0, 1), value i = grid row i + 1 of the layout of the kind Kotuzai ("0" coarse,
// "1" fine method 1, "2" fine method 2; see MitudoKyusuiGrid.h). An average row keeps its average in measurement 2
// (SikenData[1][i]) only.

#pragma pack(push, 1)

struct TMitudoKyusui {
    platform::ShortStr<128> Koujimei;    // project name (KOUJIMEI)
    platform::ShortStr<128> fZairyoName; // sample name (SIRYOUMEI)
    platform::ShortStr<128> PrintName;   // print name of the sample (PRINTMEI)
    platform::ShortStr<32> Sanchi;       // origin
    platform::ShortStr<32> Sikensya;     // tester
    platform::ShortStr<32> CODE;         // project code (KOUJIID)
    platform::ShortStr<32> Furasuko;     // flask volume A in cc (fine aggregate)
    platform::ShortStr<8> Kotuzai;       // "0" 粗骨材, "1" 細骨材１, "2" 細骨材２
    platform::TDateTime fShikenbi = 0;   // test day
    platform::ShortStr<200> bikou;       // remarks: each line followed by one TAB
    platform::ShortStr<16> SikenData[2][18];
};

#pragma pack(pop)

static_assert(sizeof(TMitudoKyusui) == 1349);
static_assert(offsetof(TMitudoKyusui, PrintName) == 258);
static_assert(offsetof(TMitudoKyusui, Sanchi) == 387);
static_assert(offsetof(TMitudoKyusui, CODE) == 453);
static_assert(offsetof(TMitudoKyusui, Furasuko) == 486);
static_assert(offsetof(TMitudoKyusui, Kotuzai) == 519);
static_assert(offsetof(TMitudoKyusui, fShikenbi) == 528);
static_assert(offsetof(TMitudoKyusui, bikou) == 536);
static_assert(offsetof(TMitudoKyusui, SikenData) == 737);
static_assert(std::is_trivially_copyable_v<TMitudoKyusui>);
