#pragma once
#include <cstdint>

#include "platform/ShortStr.h"

// The hot-bin and site-mix blocks of the mix design record. Per-sieve columns are compacted: column 1 holds the
// first sieve in use, column 2 the next, and so on. Packed: the record image depends on every byte.

#pragma pack(push, 1)

// One hot bin of the site mix test; an empty name means the bin is not used.
struct TIGenbaHaigoBin {
    platform::ShortStr<32> IBinName;
    platform::ShortStr<12> IHaigoritu;
    platform::ShortStr<8> IRyudo[18];
    platform::ShortStr<8> IAXB[18];
};

// The hot-bin blend of the site mix test.
struct TIGenbaHaigo {
    platform::ShortStr<8> IFuruime[18];
    TIGenbaHaigoBin IBin[10];
    platform::ShortStr<8> IGosei[18];
    platform::ShortStr<8> IMokuhyo[18];
    platform::ShortStr<32> ISimName;
};

// Hot-bin gradations of the summary sheet.
struct THotBinRyudo {
    platform::ShortStr<32> BinName[15];
    platform::ShortStr<8> Ryudo[15][19];
};

// Site mix test table of the summary sheet, one row per bin or material.
struct TGenbaHaigoSiken {
    platform::ShortStr<32> BinName[19];
    platform::ShortStr<8> KotuzaiA[19];
    platform::ShortStr<8> KotuzaiB[19];
    platform::ShortStr<8> Zenhaigo[19];
    platform::ShortStr<8> Keijuryo[19];
    platform::ShortStr<8> Kijuryo[19];
};

struct TIGenbaHaigoHyoRow {
    platform::ShortStr<32> IName;
    platform::ShortStr<12> IHaigoA;
    platform::ShortStr<12> IHaigoB;
    platform::ShortStr<12> IKongoHaigo;
    platform::ShortStr<12> IKeijuryo;
    platform::ShortStr<12> IKijuryo;
};

// A site mix table (entry 0 of the record) or the final site mix table (entry 1).
struct TIGenbaHaigoHyo {
    TIGenbaHaigoHyoRow IRow[19];
    platform::ShortStr<12> IHyoGokei[8];
    int32_t IRuikeiSaiseiNomi; // 0 yes, 1 no
    int32_t IRuikeiAs;
    int32_t IRuikeiIsiko;
    platform::ShortStr<8> ITenkaZairyoTuika; // "True" / "False"
    platform::ShortStr<8> IGanryoKeisanFlg;  // "True" / "False"
};

// Weighing order of the rows of the site mix tables.
struct TIKeiryoJun {
    int32_t IJunban[19];
};

// Extraction test of the trial mix.
struct TISikenNeriChusyutu {
    platform::ShortStr<8> IAsRyo;
    platform::ShortStr<16> IFuruiName[19];
    platform::ShortStr<16> IChukotuRyudo[19];
    platform::ShortStr<8> IKaisyuAsSinnyu;
};

#pragma pack(pop)

static_assert(sizeof(TIGenbaHaigoBin) == 370);
static_assert(sizeof(TIGenbaHaigo) == 4219);
static_assert(sizeof(THotBinRyudo) == 3060);
static_assert(sizeof(TGenbaHaigoSiken) == 1482);
static_assert(sizeof(TIGenbaHaigoHyo) == 1996);
static_assert(sizeof(TIKeiryoJun) == 76);
static_assert(sizeof(TISikenNeriChusyutu) == 664);
