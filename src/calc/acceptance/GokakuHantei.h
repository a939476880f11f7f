#pragma once
#include <QString>
#include <QStringList>

struct TGouzaiD;
struct TIPlant;

// The acceptance values (合格判定値) against which a batch plant's automatic weighing records are judged: grade I
// on masses (kg), grade II on percentages. Computed from the hot-bin blend table of the quality-control mixture
// record, the plant's bins and initial weighing, for one batch mass: by the formulas for recycled mixtures (a
// non-zero total blend ratio in row "R1" or "R2") or for new mixtures, and by the layer kind of the product.

// One acceptance value: the range is Kijun + Min to Kijun + Max (Min is a signed deviation, negative or 0).
struct TGokakuHanteiRslt {
    double Kijun = 0;
    double Max = 0;
    double Min = 0;
};

// The result of one computation. Entries of Haigoritu / Jyuryo / Ruikei, with n named bins: 0..n-1 the bins,
// n recycled aggregate, n+1 stone dust (with pigment unless excluded), n+2 new asphalt, n+3 recycling additive,
// n+4 the total; the rest stay 0.
struct TIoutPutGokakuHanteiti {
    double W = 0;  // batch mass (kg)
    double WD = 0; // W': new materials of a recycled mix (kg); 0 for a new mix
    double Wa = 0; // cumulative aggregate mass of the bins, glass excluded (kg)
    double A = 0;  // asphalt and additive (%)
    double F = 0;  // stone dust (%)
    double S = 0;  // share of Wa up to the 2.36 mm nearest bin, fine aggregate first (%)
    double G = 0;  // the same, coarse aggregate first (%)
    double R = 0;  // recycled-aggregate ratio (%)
    bool Ruiseki = false;
    double Chokkin = 0;     // cumulative weighing value of the 2.36 mm nearest bin (kg)
    double ChokkinRitu = 0; // blend ratio up to that bin (%)
    double KotuRuiseki = 0; // cumulative blend ratio of the aggregates (%)
    TGokakuHanteiRslt Ryudo1_1, Ryudo1_2, Ryudo2, IsikoRyo1, IsikoRyo2, AsRyo1, AsRyo2, Saisei1_1, Saisei1_2,
        Saisei2;
    double Haigoritu[12] = {};
    double Jyuryo[12] = {};
    double Ruikei[12] = {};
    // Why a value has no band, naming it and the figures its formula takes (one line each); empty when every
    // value could be formed. A formula whose half-width comes out below 0 (its lower end above its upper end: the
    // formula does not hold for so small a share of new material, so much asphalt or stone dust) gives no value at
    // all: that result is emptied (all 0, so no screen or sheet shows it) and named here.
    QString impossible;
};

// The options and settings the computation reads.
struct TGokakuHanteiOptions {
    bool ruisekiR = false;      // "R材を最終ビン計量値に累積する"
    bool excludeGanryo = false; // "顔料を除く"
    int chokinBin = 1;          // INJI236CHOKIN: the 2.36 mm nearest bin, 1 to 6
    bool secondFromEnd = false; // GokakuHanteiti_236mmChokkin_is_always_Second_from_endbin
    QString keisanMethod;       // GoukakuHanteiKeisan: "0" プラント再生舗装技術指針, else 舗装再生便覧

    // The settings part from the settings store. An INJI236CHOKIN that is not a whole number from 1 to 6 raises
    // std::runtime_error with a Japanese message (an empty one counts as 1).
    static TGokakuHanteiOptions FromSettings(bool ruisekiR, bool excludeGanryo);
};

// INJI236CHOKIN read as a bin number: true and bin set when it is empty (bin 1) or a whole number from 1 to 6.
bool ReadInji236Chokin(const QString &text, int &bin);

// The layer kind number of a product's Kosyu: 0 "安定処理", 1 "歩道舗装", 2 "表層基層(中間層)", else -1.
int GokakuKindNo(const QString &kosyu);

// The named bins of the plant: the non-empty cells of the first row of BinName, in weighing order.
QStringList NamedBins(const TIPlant &plant);

// Whether the product's hot-bin table holds recycled aggregate (a non-zero total in row "R1" or "R2").
bool GozaiRCheck(const TGouzaiD &g);

// The number mask of the tab and the sheets: "0.00" for a recycled mix; otherwise "0.0" when the setting
// GokakuHanteiti_V1keta is "True", else "0.00".
QString GokakuMask(bool recycled);

// The grid text of a value: "" when Kijun is 0, else Kijun "(" Min "～" Max ")" through the mask.
QString HanteiCellText(const TGokakuHanteiRslt &r, const QString &mask);

// The computation for the batch mass text Batch (0 when it is not a number). A hot-bin table that is no blend
// (HotBinTableImpossible: a ratio below 0, totals that do not add up to 100), a batch mass that is not above 0,
// or a table without a ratio of any bin gives no value at all: every figure stays 0 (W kept) and `impossible` says
// why. A 2.36 mm nearest bin the plant does not have (INJI236CHOKIN above its number of bins) or without a
// cumulative mass gives no 2.36 values (Ryudo1_2, Ryudo2, Chokkin, ChokkinRitu, S, G), said in `impossible`.
TIoutPutGokakuHanteiti Gokakuhantei(const TGouzaiD &g, const TIPlant &plant, const QString &Batch,
                                    const TGokakuHanteiOptions &options);
