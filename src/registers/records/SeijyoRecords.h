#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/DateTime.h"
#include "platform/ShortStr.h"

// The records of the modifier-mixing properties (改質混入性状) and of the additives (添加物).

#pragma pack(push, 1)

// A modifier-mixing property set, stored whole as the KIKAKU blob of KAISITUSEIJYOU: the data name, then the
// measured value (性状値) and the specification value (規格値) of the fifteen properties, from penetration to
// the Fraass breaking point (cell i is property i + 1 of kSeijyoTitles).
struct TISeijyo {
    platform::ShortStr<128> kikakuName;
    platform::ShortStr<16> Sikenti[15];
    platform::ShortStr<16> Kikakuti[15];
};

// An additive: its identity, the names, units and specification values of its five test items, and its kind
// (0 "改質剤", 1 "添加材料"). Shared by every test date of the additive.
struct TIKongoubutsuKikaku {
    platform::ShortStr<32> ZairyoName;
    platform::ShortStr<32> PrintName;
    platform::ShortStr<32> Santi;
    platform::ShortStr<32> Nonyusya;
    platform::ShortStr<16> Kikakuti[5];
    platform::ShortStr<16> Koumoku[5];
    platform::ShortStr<16> tani[5];
    int32_t Kubun;
};

// The measured values of the five test items at one test date.
struct TIKongoubutsuData {
    platform::TDateTime Hiduke;
    platform::ShortStr<16> Sikenti[5];
};

// One additive at one test date.
struct TIKongoubutsu {
    TIKongoubutsuKikaku IKikaku;
    TIKongoubutsuData IData;
};

#pragma pack(pop)

static_assert(sizeof(TISeijyo) == 639, "TISeijyo is the 639-byte KIKAKU blob of KAISITUSEIJYOU");
static_assert(offsetof(TISeijyo, Sikenti) == 129 && offsetof(TISeijyo, Kikakuti) == 384);
static_assert(sizeof(TIKongoubutsuKikaku) == 391 && offsetof(TIKongoubutsuKikaku, Kubun) == 387);
static_assert(sizeof(TIKongoubutsuData) == 93);
static_assert(sizeof(TIKongoubutsu) == 484);

// The row titles of the fifteen modifier-mixing properties.
inline constexpr const char *kSeijyoTitles[15] = {
    "針入度[25℃](1/10mm)", "軟化点(℃)",        "伸度[15℃](cm)",         "蒸発後の針入度比(％)",
    "薄膜加熱 変化率(％)", "薄膜加熱 針入(％)", "可溶分(％)",             "引火点(℃)",
    "密度[15℃](g/cm3)",    "粘度(SFS) 混合温度(℃)", "粘度(SFS) 締固温度(℃)", "タフネス　(N・m)",
    "テナシティ(N・m)",    "設計針入度",        "フラース脆化点",
};
