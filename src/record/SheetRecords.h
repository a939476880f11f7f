#pragma once

#include "platform/ShortStr.h"
#include "platform/StoredFlag.h"

// The summary-sheet tables and the laboratory mix of the mix design record. Packed: the record image depends on
// every byte.

#pragma pack(push, 1)

// Laboratory mix table of the summary sheet.
struct TSitunaiHaigo {
    platform::ShortStr<32> ZairyoName[15];
    platform::ShortStr<8> Kotuzaihi[15];
    platform::ShortStr<8> Zenhaigo[15];
};

// Combined gradations, laboratory and plant.
struct TGoseiRyudo {
    platform::ShortStr<8> Situnai[19];
    platform::ShortStr<8> Plant[19];
};

// Marshall properties of laboratory and plant against their 規格, 11 properties each.
struct TMrsseijo {
    platform::ShortStr<8> Kikakuti[11];
    platform::ShortStr<8> Situnai[11];
    platform::ShortStr<8> Plant[11];
};

// Extracted gradation and asphalt content.
struct TChuSyutuRyudo {
    platform::ShortStr<8> Ryudo[19];
    platform::ShortStr<8> AsRyo;
};

struct TIPalams {
    platform::ShortStr<32> Name;
    platform::ShortStr<12> Soto; // outer percentage
    platform::ShortStr<12> Uti;  // inner percentage
};

struct TISinkotuPalams {
    platform::StoredFlag Kotei; // the ratio of this new aggregate is held fixed
    platform::ShortStr<32> Name;
    platform::ShortStr<12> Soto;
    platform::ShortStr<12> Uti;
};

struct TISaikotuPalams {
    platform::ShortStr<32> Name;
    platform::ShortStr<12> Soto;
    platform::ShortStr<12> ChusyutuSoto;
    platform::ShortStr<12> Uti;
    platform::ShortStr<12> ChusyutuUti;
};

// The laboratory mix at the set asphalt content.
struct TISitunai {
    platform::StoredFlag ICheck;
    platform::ShortStr<8> IAsRyo;
    TIPalams IAsfalt;
    TIPalams IIsiko[2];
    TISinkotuPalams ISinkotu[7];
    TISaikotuPalams ISaikotu[2];
    TIPalams ISaiten;
    TIPalams IGanryo[3];
    TIPalams IKaisitu[2];
    TIPalams ITenzai[3];
    platform::ShortStr<12> ISaiAsRyo[2]; // [0] outer, [1] inner
    platform::ShortStr<12> IGokei[2];    // [0] outer, [1] inner
};

#pragma pack(pop)

static_assert(sizeof(TSitunaiHaigo) == 765);
static_assert(sizeof(TGoseiRyudo) == 342);
static_assert(sizeof(TMrsseijo) == 297);
static_assert(sizeof(TChuSyutuRyudo) == 180);
static_assert(sizeof(TISitunai) == 1360);
