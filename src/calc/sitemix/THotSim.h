#pragma once
#include <array>
#include <vector>

#include <QString>
#include <QStringList>

#include "calc/sitemix/THotTable.h"
#include "core/NumberText.h"
#include "registers/records/PlantRecords.h"

// Whether a plant bin is the glass bin: its name contains "ガラス", "ｶﾞﾗｽ", "G", "g", "Ｇ" or "ｇ". The glass bin
// takes no part in the hot-bin simulation, and the site mix test takes no simulated gradation into it. One rule
// for every window that asks.
bool IsGlassBin(const QString &name);

// The bounds of one plant bin as row labels of the working tables.
struct TBinRange {
    QString BinName;
    QString High; // the sieve row that bounds the bin from above
    QString Low;  // the sieve row that bounds it from below ("受皿" when it reaches the pan)
};

// The hot-bin simulation: predicts the gradation of every hot bin of the plant from the cold-feed materials of a
// mix design. The materials are placed into columns by their kind (by maximum size), their retained masses per
// sieve are moved partly into neighbouring size classes, the size classes are gathered into the hot bins by the
// bins' registered size ranges, and each bin's passing percentages are computed.
//
// Every intermediate value lives as text in the working tables Ad[1] .. Ad[20] (column 0 the sieve labels, row 0
// the titles, row 1 the blend ratios), which the window shows and reads:
//   Ad[1] passing % per kind column (1..10) with the combined gradation (11) and the 粒度規格 (12..14);
//   Ad[2] contributions; Ad[3] cumulative and Ad[4] single-sieve retained masses; Ad[5] .. Ad[12] the movement of
//   the material of kind 1..8; Ad[13] the size-class totals; Ad[15] the input materials (coarse in columns 1..5,
//   fine in 6..8); Ad[16] the totals after the isolated-value rule; Ad[17] / Ad[18] the hot bins' retained masses;
//   Ad[19] the hot bins' passing % (the result); Ad[20] the second result table (names, ratios, marks).
// No widget code: the caller passes the 粒度規格, the plant and the mix name, and fills Ad[15] and the bin
// ratios (row 1 of Ad[17] .. Ad[20]).
class THotSim {
public:
    THotSim();

    // The plant and the mix this simulation is for (SyokiKeiryo chooses from which end the bins are numbered;
    // a mix name with "処理" is a stabilised base).
    TIPlant Plant{};
    QString MixName;
    // Whether a sieve with the band "-" (or "_") is a row: the same rule as the site mix test, so both count the
    // same rows.
    bool Value1 = false;
    // The setting value1 is exactly "false": a stabilised base then sorts its coarse materials by the base's
    // size classes.
    bool Value1False = false;
    // Decimals of percentages (1 or 2) and of masses (4 to 10).
    int PercentDigits = 1;
    int MassDigits = 4;

    std::array<QString, 19> Kikakuchi;  // the bands of the 19 sieves of the 粒度規格
    std::array<QString, 19> ARK;        // the bands last loaded from the register; Clear keeps them
    std::array<TBinRange, 6> BinRange;
    QStringList SListSokotsu;           // "row:title" of each coarse kind column
    std::array<THotTable, 21> Ad;       // Ad[1] .. Ad[20]; Ad[0] unused
    // The series position (0 = 106.0 .. 17 = 0.075) of each sieve row from row 2; the pan row is not listed.
    std::vector<int> RowSieve;
    // What the last calculation had to tell the user ("データを確認してください。", a bin that receives nothing).
    QStringList Messages;
    // Why the last calculation was refused, in words for the user; empty when it ran.
    QString Problem;
    // The names of the input materials of Ad[15] (columns 1..8), for the messages; a column without a name is
    // called by its kind.
    std::array<QString, 9> InputNames;
    // The hot-bin column (1 ..) that took each size class 1..8 in the last calculation; 0: none (no mass).
    std::array<int, 9> ClassBin{};

    // Empties the bands and the bin ranges (the loaded specification values go with the bands).
    void Clear();
    // The 粒度規格's bands (19 texts; a shorter list leaves the rest empty) and the row layout of every table.
    void SetKikaku(const QStringList &bands);
    // The row layout: labels, titles and specification columns from the bands.
    void Layout();

    // The hot bins: the named slots but the glass bin, in slot order; column j (1 ..) of Ad[17] .. Ad[20] and
    // BinRange[j - 1] belong to the j-th. Where the glass bin stands among the slots does not matter.
    int GetHotbinCount() const;
    bool GCheck() const;
    // Why the plant's bins cannot be simulated, in words for the user; empty when they can: every named slot has
    // a size range, every hot bin's range is a range of sizes in millimetres ("lo_hi", a side may be open) and no
    // two hot bins' ranges overlap.
    QString PlantProblem() const;
    // Why the input materials of Ad[15] cannot be simulated: a ratio or passing that is no number, a passing
    // outside 0..100, more passing on a finer sieve (blanks skipped); names the material and the sieve.
    QString InputProblem() const;
    // A table of passing percentages (Ad[19] as shown or edited) checked before it is taken over: every column
    // with a name in row 0 from column 1, rows from 2: each value a number in 0..100, none above the one of a
    // coarser sieve. The reason naming the bin and the sieve; empty when it can be taken.
    static QString PassingProblem(const THotTable &t);
    // The size range in millimetres of a bin's range text ("2.5_5", "_2.5", "13_"; bounds in either order);
    // false when the text is no such range.
    static bool BinSizeRange(const QString &text, double &lo, double &hi);
    // The hot-bin column whose size range takes size class k (1..8, by the size of the cold-feed product the class
    // is named after); a class coarser than every bin goes to the coarsest. 0 when no bin takes it.
    int BinOfClass(int k) const;

    // The calculation ("計算"): false, with the reason in Problem, when the plant's bins or the input cannot be
    // simulated or a size class that holds aggregate has no bin to go to; the result table is then empty.
    bool Calculate();
    // Ad[17] .. Ad[20] laid out for the plant: one column per hot bin and the bins' names in row 0.
    void SetBinColumns();

    // The stages of the calculation, in pipeline order.
    void MakeGrid();
    void MakeKikaku();
    void ZairyoSort();
    // Blank passing cells of Ad[1]: 100 above the first value, 0 below the last, and between two values the value
    // of the next finer sieve (a sieve the 粒度規格 has and the mix does not list).
    void FillBlankPassing();
    void HyakubunrituKeisan();
    void GouseiryudoKeisan();
    void JyuryoRuisekiKeisan();
    void JyuryoKasekiKeisan();
    void GridKeisan();
    void ZairyoMatome();
    void ZairyoMatomeKeisan();
    bool GetHantei() const;
    void ZairyoInsert();
    void CopyPlant();
    void HotbinColor();
    void ZairyoSokotsuKeisan();
    void ZairyoSaikotsuKeisan();
    void HotbinHyakubunritu();

    // An edit of the bin ratios in Ad[17]: its row 1 copied into Ad[18] .. Ad[20].
    void Ad17EditingDone();

    // Helpers the stages share, public for the tests.
    static QString GetKeta(int digits);          // "##0", "##0.0" .. "##0.00000000"
    static int GetKetaInt(const QString &mask);  // the decimals of such a mask, 0 for any other text
    static QString RowLabel(int seriesPos);      // "26.5", "0.425", "600μ", "75μ"
    static QString GetRyudoHani(double mm);      // the sieve at or below a size
    QString GetRyudoRow(double mm) const;        // the Ad[1] row label that bounds a size
    int GetHuruiRow(double mm) const;
    int GetHuruiNumber(const QString &label) const;
    static int GetHuruiNo(const QString &label); // 0 .. 17 of a row label
    int GetNumber(const QString &title) const;
    int GetSaikotsuCol() const;

private:
    QString pct(double v) const;  // rounded to the percentage digits and formatted
    QString mass(double v) const; // rounded to the mass digits and formatted
    double massValue(double v) const { return StrToFloatOrZero(mass(v)); }
    bool counted(const QString &band) const;
    void sokotsuIdou(int x, THotTable &g, int moveX, int no);
    void saikotsuIdou(int x, THotTable &g);
    void prepareMovement(int x, THotTable &g);
    // Whether size class k of Ad[16] holds aggregate on some sieve row.
    bool classHasMass(int k) const;
    // The size classes firstClass..lastClass of Ad[16] added, row by row, into the retained masses (Ad[18]) of the
    // bins that take them, and each such bin's running sum (Ad[17]) written again.
    void gatherClasses(int firstClass, int lastClass);
    void runningSum(int c);
    // The columns of the hot bins and their size ranges, in column order.
    struct HotBin {
        int slot;
        QString name, range;
        bool numeric;
        double lo, hi;
    };
    std::vector<HotBin> hotBins() const;
};
