#pragma once
#include <QString>

struct TGouzaiD;
struct TIPData;

// The quality-control mixture record built from the open mix design: names and layer kind, the 粒度規格 name,
// reference values from the Marshall series 10 to 13, the hot-bin gradations with the sample masses of their
// sieve tests, the hot-bin blend table from the site mix test, the target gradation and the Marshall criteria;
// for a save also the plant and the additive materials dosed on the mixture.
//
// The bins are the named cells of the plant's first bin row, taken in order: bin k (k counted over the named
// cells only) fills row k of the hot-bin table, the gradations and the sample masses, and the fixed rows ("R1",
// "R2", "石粉1", "石粉2", "顔料", "アス", "ゴム", "添加剤") follow the last bin, so a gap in the bin cells never lets
// a fixed row take a bin's place.
//
// The gradation rows of the mix (hot bins, recycled aggregates, stone dusts, pigments, the target) hold one value
// per sieve in use, packed: value p belongs to the p-th sieve of sitemix::SiteMixRowSieves, as the windows that
// write and show them have it. Each value goes to the slot of its own sieve, whatever "-" cells the 粒度規格 has.
struct TGozaiHanteiFillOptions {
    bool save = false; // the save's additions: bands (by TOHINKANKAKUBINRYUDOAUTO), the plant, the additives
};

// The layer kind a mix name implies: "表層基層(中間層)", overridden by "安定処理" when the name holds "安定処理",
// "As処理" or "アス処理", and then by "歩道舗装" when it holds "歩道" or "歩".
QString KosyuOfMixName(const QString &name);

// The sample mass range of a bin that first passes 100 % at a sieve of size L mm ("" above 53 mm).
QString SituryouOfSize(double L);

// The band text of a hot-bin gradation for the quality-control side: each value v becomes "lo_hi" with lo and hi
// v ∓ 2.0 (∓ 0.3 from the 2.36 mm sieve on), kept inside 0 … 100 and below the previous sieve's lower bound;
// 100, 0 and values that are ranges already keep their bounds. labels[p] is the sieve of value p.
QString KakubinBand(const QString &g, const QString &next, bool last, const QString &label, double &t, double &u);

// Fills g (which the caller has cleared) from the mix d. Does not touch the quality-control 粒度規格 table.
void FillGozaiHantei(TGouzaiD &g, const TIPData &d, const TGozaiHanteiFillOptions &options);

// The band text of the mix's 粒度規格 for the quality-control table: its 19 values, each followed by a tab.
QString MixRyudoBands(const TIPData &d);
