#pragma once
#include <cstddef>

#include "platform/ShortStr.h"

// The records of the gradation and 混合物規格. Both are stored whole as blobs (tables HAIGORYUDO and
// KONGOUKIKAKU) and copied whole into the mix design record, so their byte layouts are fixed.

#pragma pack(push, 1)

// A 粒度規格: the band of each of the 19 sieves (106.0 mm down to 0.075 mm, then the pan) as a
// range text, a single number, "-" (no limit) or empty (the sieve is not part of the 規格).
struct TIRyudoKikaku {
    platform::ShortStr<32> RyudoKikakuName;
    platform::ShortStr<16> kikakuti[19];
};

// A 混合物規格: aggregate criteria ([0] fine, [1] coarse aggregate; cells 0 to 6 apparent density,
// surface-dry density, bulk density, water absorption, soundness loss, abrasion loss, flat and elongated particles;
// 7 and 8 spare), Marshall criteria (density, air voids, saturation, stability, flow, S/F, residual stability) and
// the clay-lump and soft-particle limits ([0] fine, [1] coarse; cell 0 clay lumps, cell 1 soft particles).
struct TIKongoukikaku {
    platform::ShortStr<32> KikakuName;
    platform::ShortStr<16> Kikakuti1[2][9];
    platform::ShortStr<16> Kikakuti2[7];
    platform::ShortStr<16> KIkakuti3[2][2];
};

#pragma pack(pop)

static_assert(sizeof(TIRyudoKikaku) == 356, "TIRyudoKikaku is the 356-byte KIKAKU blob of HAIGORYUDO");
static_assert(sizeof(TIKongoukikaku) == 526, "TIKongoukikaku is the 526-byte KIKAKU blob of KONGOUKIKAKU");
static_assert(offsetof(TIKongoukikaku, Kikakuti2) == 339 && offsetof(TIKongoukikaku, KIkakuti3) == 458);

// The name of the default gradation and 混合物規格.
inline constexpr const char *kHyoujyunKikakuName = "[0]標準";
