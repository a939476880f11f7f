#pragma once
#include <cstdint>

#include "platform/ShortStr.h"
#include "platform/StoredFlag.h"
#include "registers/records/KikakuRecords.h"

// The design blocks of the mix design record: company block, target gradation, blend tables, density correction,
// recycled additive, asphalt contents, adopted densities and theoretical maximum density. Packed: the record image
// depends on every byte.

#pragma pack(push, 1)

// Company information, copied from the settings at each new mix design.
struct TKankyouPack {
    platform::ShortStr<64> ICompName;
    platform::ShortStr<64> IJigyosyo;
    platform::ShortStr<64> IAdress1;
    platform::ShortStr<64> IAdress2;
    platform::ShortStr<64> ITelNo;
    platform::ShortStr<64> IFaxNo;
};

// Second 規格 block of the recycled aggregates.
struct TISaikotukikaku {
    platform::ShortStr<8> Kikakuti[25];
};

// Target gradation per sieve.
struct TIMokuhyoRyudo {
    platform::ShortStr<8> ChuouRyudo[19];
    platform::ShortStr<8> MokuhyoRyudo[19];
    platform::StoredFlag CyuouMoji;
};

// The aggregate blend table: rows of [name, ratio, passing per compacted sieve column].
struct TIKotuhaigo {
    TIRyudoKikaku IRkikaku;
    platform::ShortStr<32> IGrid1[9][21];
    platform::ShortStr<8> IGrid2[2][19]; // [0] combined gradation, [1] target gradation
    platform::StoredFlag ICheckBox[9];
    int32_t ISinkotuIndex[7];
    int32_t ISaikotuIndex[2];
    int32_t IIsikoIndex[2];
    int32_t IGanryoIndex;
};

// The blend table at the set asphalt content has the same fields.
using TISetASKotuhaigo = TIKotuhaigo;

// Density correction of the blend ratios; IGrid1 by columns: name, ratio, density, product, corrected ratio.
struct TIHijyuHosei {
    int32_t IHosei; // 0 correct, 1 do not
    platform::ShortStr<16> IGrid1[11][5];
    platform::StoredFlag IMikakeFlg;
};

// Recycling-agent amount read off a chart through five test points.
struct TISaitenkaryo {
    platform::ShortStr<8> ITenkaryo[5];
    platform::ShortStr<8> ISinNyudo[5];
    platform::ShortStr<8> ISekkei;
    platform::ShortStr<8> ISaiSeiTenkaRyo;
    platform::ShortStr<8> IZeroChi;
    int32_t IHouhou;
};

// Asphalt contents of the test series and their composition.
struct TISinAsRyo {
    platform::ShortStr<8> IKonnyuRitu1;
    platform::ShortStr<8> IKonnyuRitu2;
    platform::ShortStr<8> ISaiAsUti[9];
    platform::ShortStr<8> ISaiAsSoto[9];
    platform::ShortStr<8> IKyuAsSoto;
    platform::ShortStr<8> ISaitenSoto;
    platform::ShortStr<8> ISinAsSoto[9];
    platform::ShortStr<8> IKaiSoto1[9];
    platform::ShortStr<8> IKaiUti1[9];
    platform::ShortStr<8> IKaiSoto2[9];
    platform::ShortStr<8> IKaiUti2[9];
};

// Densities adopted for the calculation, 12 material rows.
struct TISaiyoHijyu {
    int32_t IJoken;
    platform::ShortStr<32> IZairyoName[12];
    platform::ShortStr<8> IMikakeHijyu[12];
    platform::ShortStr<8> IHyokanHijyu[12];
    platform::ShortStr<8> IKyusuiritu[12];
    platform::ShortStr<8> IHijyu[12];
};

// Theoretical maximum density table: 11 material rows, 11 asphalt-content columns ([column][row]).
struct TIRironMax {
    platform::ShortStr<32> IZairyoName[11];
    platform::ShortStr<8> IFbyA;
    platform::ShortStr<8> IKHaigorituInIsiko[11];
    platform::ShortStr<8> IKHaigorituNotIsiko[11];
    platform::ShortStr<8> IHaigoritu[11][11];
    platform::ShortStr<8> IK[11][11];
    platform::ShortStr<8> ISigmaK[11];
    platform::ShortStr<8> IRironSaidai[11];
    platform::StoredFlag IKoteiCheck[11];
};

#pragma pack(pop)

static_assert(sizeof(TKankyouPack) == 390);
static_assert(sizeof(TISaikotukikaku) == 225);
static_assert(sizeof(TIMokuhyoRyudo) == 343);
static_assert(sizeof(TIKotuhaigo) == 6992);
static_assert(sizeof(TIHijyuHosei) == 940);
static_assert(sizeof(TISaitenkaryo) == 121);
static_assert(sizeof(TISinAsRyo) == 603);
static_assert(sizeof(TISaiyoHijyu) == 832);
static_assert(sizeof(TIRironMax) == 2957);
