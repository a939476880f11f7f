#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/DateTime.h"
#include "platform/ShortStr.h"

// The records of the three additional aggregate tests, each stored byte for byte as the DATA blob of its table in
// the quality-control database: the unit volume mass and solid volume percentage test (TANNIYOUSEKISITSURYOU), the
// Los Angeles abrasion test (SURIHERISIKEN) and the sodium sulfate soundness test (KOTUZAIANTEISEI). Every number
// is held as the text its grid or box shows; Sikenbi is the test date (0 = none).
//
// The three share one head: the key (project code, sample name, test date) and the sample's identity.

#pragma pack(push, 1)

struct TAddShikenHead {
    platform::ShortStr<16> KoujiID;      // project code (KOUJIID)
    platform::ShortStr<128> Koujimei;    // project name
    platform::ShortStr<128> Siryoumei;   // sample name (SIRYOUMEI)
    platform::ShortStr<128> Printmei;    // print name of the sample
    platform::TDateTime Sikenbi = 0;     // test date (SIKENBI)
    platform::ShortStr<128> Santi;       // origin (産地)
    platform::ShortStr<128> Sikensyamei; // tester
};

// 単位容積質量試験. AdInputValues[r][m]: grid row r + 1 (③ … ⑭), measurement m (0 the first, 1 the second column).
struct TTanniyouseki : TAddShikenHead {
    int32_t KotuzaiKubun = 0;                  // 0 粗骨材, 1 細骨材
    platform::ShortStr<16> ZekkanMitudo;       // ① density of the aggregate
    platform::ShortStr<16> Kyusuiritu;         // ② water absorption
    platform::ShortStr<8> Situon;              // room temperature
    platform::ShortStr<8> Situdo;              // humidity
    platform::ShortStr<8> Suion;               // water temperature
    platform::ShortStr<8> KansouOndo;          // drying temperature
    platform::ShortStr<16> SiryouZyoutai;      // 試料の状態
    platform::ShortStr<16> SiryouTumekata;     // 試料の詰め方
    platform::ShortStr<8> GansuirituSokutei;   // 含水量測定
    platform::ShortStr<255> Kiji;              // 記事
    platform::ShortStr<16> YousekiHeikinti;    // ⑩ unit volume mass, average
    platform::ShortStr<16> YousekiHeikintiSabun;     // ⑪
    platform::ShortStr<16> ZissekirituHeikinti;      // ⑬ solid volume percentage, average
    platform::ShortStr<16> ZissekirituHeikintiSabun; // ⑭
    platform::ShortStr<16> AdInputValues[12][2];
    platform::ShortStr<255> Bikou1, Bikou2, Bikou3; // 備考
};

// すりへり試験. AdInputValues[r][c]: grid row r + 2, column c + 2 (0 the mass fraction, 1 the mass).
struct TSuriheri : TAddShikenHead {
    platform::ShortStr<16> SikenmaeSiryouGoukei; // ① total mass before the test
    platform::ShortStr<16> SuriheriGenryou;      // ④ abrasion loss, %
    platform::ShortStr<8> RyudoKubun;            // 粒度区分 "A" … "I"
    platform::ShortStr<8> KoukyuCount;           // 玉の数
    platform::ShortStr<8> KaitensuuSokudo;       // 回転数速度
    platform::ShortStr<16> Koukyusituryou;       // 鋼球質量
    platform::ShortStr<16> Kaitensuu;            // 回転数
    platform::ShortStr<8> Situon;
    platform::ShortStr<8> Situdo;
    platform::ShortStr<8> Suion;
    platform::ShortStr<8> KansouOndo;
    platform::ShortStr<255> Kiji;
    platform::ShortStr<16> AdInputValues[14][2];
    platform::ShortStr<255> Bikou1, Bikou2, Bikou3;
};

// 安定性試験. AdInputValues[c][r]: result column c (①, ②, ③, ④, the weighted loss), row r: 0-5 the fine groups, 6
// the fine total, 7-13 the coarse groups, 14 the coarse total. AdInputValues1: the rock grid's ①, ②, ③.
struct TAnteisei : TAddShikenHead {
    int32_t KotuzaiKubun = 0;
    platform::ShortStr<16> KotuzaiSonsitsu; // coarse total loss
    platform::ShortStr<16> GansekiSonsitsu; // rock loss (kept as loaded)
    platform::ShortStr<8> Situon;
    platform::ShortStr<8> Situdo;
    platform::ShortStr<8> Suion;
    platform::ShortStr<8> KansouOndo;
    platform::ShortStr<255> Kiji;
    platform::ShortStr<16> AdInputValues[5][15];
    platform::ShortStr<16> AdInputValues1[3];
    platform::ShortStr<8> MikakeizyouCount; // grains broken into three or more pieces
    platform::ShortStr<255> HakaiZyoukyou;  // 破壊状況
    platform::ShortStr<255> Bikou1, Bikou2, Bikou3;
    platform::ShortStr<16> SaikotuSonsitu; // fine total loss
    platform::ShortStr<16> SonsituGoukei;  // both total losses
};

#pragma pack(pop)

static_assert(sizeof(TAddShikenHead) == 670);
static_assert(offsetof(TAddShikenHead, Sikenbi) == 404);
static_assert(offsetof(TAddShikenHead, Sikensyamei) == 541);
static_assert(sizeof(TTanniyouseki) == 2287);
static_assert(sizeof(TSuriheri) == 2301);
static_assert(sizeof(TAnteisei) == 3393);
static_assert(std::is_trivially_copyable_v<TTanniyouseki>);
static_assert(std::is_trivially_copyable_v<TSuriheri>);
static_assert(std::is_trivially_copyable_v<TAnteisei>);

// Offsets of the test parts: the records extend the head, so offsetof is checked with its warning silenced (GCC
// lays a packed single base out first, as the stored blobs need).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(TTanniyouseki, KotuzaiKubun) == 670);
static_assert(offsetof(TTanniyouseki, Kiji) == 787);
static_assert(offsetof(TTanniyouseki, AdInputValues) == 1111);
static_assert(offsetof(TTanniyouseki, Bikou1) == 1519);
static_assert(offsetof(TSuriheri, Kiji) == 801);
static_assert(offsetof(TSuriheri, AdInputValues) == 1057);
static_assert(offsetof(TSuriheri, Bikou1) == 1533);
static_assert(offsetof(TAnteisei, Kiji) == 744);
static_assert(offsetof(TAnteisei, AdInputValues) == 1000);
static_assert(offsetof(TAnteisei, AdInputValues1) == 2275);
static_assert(offsetof(TAnteisei, HakaiZyoukyou) == 2335);
static_assert(offsetof(TAnteisei, SaikotuSonsitu) == 3359);
#pragma GCC diagnostic pop
