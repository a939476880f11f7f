#pragma once
#include <cstddef>

#include "platform/ShortStr.h"

// The plant record: stored whole as the DATA blob of table PLANT and copied whole into the mix design record,
// so its byte layout is fixed.

#pragma pack(push, 1)

struct TIPlant {
    platform::ShortStr<32> PlantName;
    platform::ShortStr<32> Batch;          // batch mass in kg, as typed
    platform::ShortStr<32> Rikikei;        // load-cell coefficient, as typed
    platform::ShortStr<32> SyokiKeiryo;    // first weighing: "0" fine aggregate first, "1" coarse aggregate first
    platform::ShortStr<12> BinName[2][6];  // [0] bin names, [1] their size ranges, in weighing order 1 to 6
    platform::ShortStr<32> Hyojun;         // "cbChecked" for the standard plant, "UnChecked" otherwise
    platform::ShortStr<32> Cyokin;         // the bin nearest to 2.36 mm, "1" to "6"
};

#pragma pack(pop)

static_assert(sizeof(TIPlant) == 354, "TIPlant is the 354-byte DATA blob of PLANT");
static_assert(offsetof(TIPlant, BinName) == 132 && offsetof(TIPlant, Hyojun) == 288 && offsetof(TIPlant, Cyokin) == 321);

// Whether the plant weighs the coarse aggregate first. The window offers "細骨計量" ("0") and "粗骨計量" ("1") and
// shows an empty first weighing (a plant an older version stored, a mix file that has none) as "細骨計量": every
// computation reads it as the window shows it.
inline bool CoarseFirst(const TIPlant &plant)
{
    return !plant.SyokiKeiryo.isEmpty() && plant.SyokiKeiryo.str() != QLatin1String("0");
}

// The text that marks the standard plant.
inline constexpr const char *kPlantStandardFlag = "cbChecked";
