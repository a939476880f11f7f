#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/DateTime.h"
#include "platform/ShortStr.h"

// One sieve analysis (フルイ分け試験) of an aggregate sample, stored byte for byte as the DATA blob of
// KOTUZAIHURUIWAKESIKEN. Every number is held as the text the grid shows.
//
// SikenData[c][p]: c is the grid column minus one (0 No.1 retained g, 1 No.1 cumulative g, 2 No.1 passing %,
// 3-5 the same for No.2, 6 average passing %, 7 the 粒度規格 band); p the sieve position 0 (106.0) … 18 (受皿).
// Positions 19 (the "計" row) and 20 (the "粗粒率" row) are used for c = 0, 3 and 6 only: [0][19] and [3][19] the
// total retained masses, [0][20], [3][20], [6][20] the fineness moduli of No.1, No.2 and the average.

#pragma pack(push, 1)

struct TlHuruiData {
    platform::ShortStr<128> Koujimei;      // project name (KOJIMEI)
    platform::ShortStr<128> fZairyoName;   // sample name (SIRYOUMEI)
    platform::ShortStr<128> PrintName;     // print name of the sample
    platform::ShortStr<32> Sanchi;         // origin
    platform::ShortStr<32> Sikensya;       // tester
    platform::ShortStr<32> CODE;           // project code (KOUJIID)
    platform::ShortStr<32> No1;            // total mass of portion No.1, g
    platform::ShortStr<32> No2;            // total mass of portion No.2, g
    platform::ShortStr<32> Keta1;          // decimals of masses
    platform::ShortStr<32> Keta2;          // decimals of percentages
    platform::ShortStr<128> RKikaku;       // 粒度規格 name (KIKAKUMEI of RYUDOKIKAKU)
    platform::ShortStr<128> RyudoHeikinti; // the average column from the first sieve row down, each text + TAB
    platform::TDateTime fShikenbi = 0;     // test day
    platform::ShortStr<200> bikou;         // notes: each non-empty line followed by one TAB
    platform::ShortStr<16> SikenData[8][21];
    platform::ShortStr<32> Soryu; // average fineness modulus
    platform::ShortStr<32> F236;  // average passing at 2.36 mm
    platform::ShortStr<32> F75;   // average passing at 75 μm
    int32_t DNo = 0;              // test number
};

#pragma pack(pop)

static_assert(sizeof(TlHuruiData) == 4044);
static_assert(offsetof(TlHuruiData, PrintName) == 258);
static_assert(offsetof(TlHuruiData, CODE) == 453);
static_assert(offsetof(TlHuruiData, RKikaku) == 618);
static_assert(offsetof(TlHuruiData, fShikenbi) == 876);
static_assert(offsetof(TlHuruiData, bikou) == 884);
static_assert(offsetof(TlHuruiData, SikenData) == 1085);
static_assert(offsetof(TlHuruiData, Soryu) == 3941);
static_assert(offsetof(TlHuruiData, DNo) == 4040);
static_assert(std::is_trivially_copyable_v<TlHuruiData>);
