#pragma once
#include <cstdint>

#include "platform/ShortStr.h"

// One indirect tensile test that decides the additive amount: specimens made under 4 or 5 conditions (each an
// additive amount), their masses, volume and density, thickness and diameter readings, maximum load, strength,
// displacement and indirect tensile coefficient, with the mean of each condition. Every value is text, kept as
// typed or as computed.

#pragma pack(push, 1)
struct TAtsuback {
    // The 17 values of a specimen, in this order.
    enum Item {
        KuchuJuryo,   // "空中重量" mass in air (g)
        SuichuJuryo,  // "水中重量" mass in water (g)
        HyokanJuryo,  // "表乾重量" surface-dry mass (g)
        Yoseki,       // "容積" volume (cm³), computed
        Mitsudo,      // "密度" density (g/cm³), computed
        Atsusa1,      // thickness readings 1-4 (cm)
        Atsusa2,
        Atsusa3,
        Atsusa4,
        AtsusaHeikin, // mean thickness (cm), computed
        Chokei1,      // diameter readings 1-2 (cm)
        Chokei2,
        ChokeiHeikin, // mean diameter (cm), computed
        SaidaiKaju,   // "最大荷重" maximum load (N)
        Kyodo,        // "圧裂強度" indirect tensile strength (MPa), computed
        Heniryo,      // "変位量" displacement (mm)
        Keisu,        // "圧裂係数" indirect tensile coefficient (MPa/mm), computed
        ItemCount
    };
    static constexpr int Conditions = 5;
    static constexpr int Specimens = 5;

    platform::ShortStr<255> DataName;   // the data name (the file name without extension)
    platform::ShortStr<128> KoujyoName; // "工場名"
    platform::ShortStr<128> Syukkabi;   // "出荷年月日"
    platform::ShortStr<128> AsName;     // "As名"
    platform::ShortStr<255> GozaiName;  // "種類"
    platform::ShortStr<64> Shikenbi;    // "試験年月日"
    platform::ShortStr<64> Houkokusya;  // "報告者"
    platform::ShortStr<255> Gaiyou;     // "概要"
    platform::ShortStr<16> AsRyo;       // "予測設計再生As量(％)"
    platform::ShortStr<8> Jyouken[Conditions];  // the condition of each specimen set
    platform::ShortStr<16> HMrs[Conditions];    // per condition: mean density
    platform::ShortStr<16> HAtsusa[Conditions]; // mean thickness
    platform::ShortStr<16> HChokei[Conditions]; // mean diameter
    platform::ShortStr<16> HKeisu[Conditions];  // mean coefficient
    platform::ShortStr<16> Data[Conditions][ItemCount][Specimens];
    int32_t Kazu; // "条件数" as an index: 0 = 4 conditions, 1 = 5 conditions
};
#pragma pack(pop)

// The number of conditions a test holds (Kazu 1: 5, anything else: 4).
inline int AtsuConditionCount(const TAtsuback &d) { return d.Kazu == 1 ? 5 : 4; }

// The record of the indirect tensile window and of the sheet that prints it.
class TAtsuRtsuShiken {
public:
    TAtsuRtsuShiken() { DBClear(); }
    // Empties every text and sets Kazu to 0.
    void DBClear();

    TAtsuback AtsuData;
};
