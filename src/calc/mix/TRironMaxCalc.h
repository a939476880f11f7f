#pragma once
#include <array>
#include <vector>

#include <QString>

#include "calc/mix/BinderShares.h"
#include "calc/mix/DensityChecks.h"
#include "calc/mix/THijyuHosei.h"

struct TIPData;

// The kind of a material of the theoretical maximum density; the calculation table holds its ordinal as text.
enum TZairyoKubun {
    zkNon = 0,
    zkAsfalt = 1,          // asphalt
    zkGom = 2,             // modifier
    zkIShiko = 3,          // stone dust
    zkGanryo = 4,          // pigment
    zkShinKotsuzai = 5,    // new aggregate
    zkSaiseiKotsuzai = 6,  // recycled aggregate
    zkSaiseiTenkazai = 7,  // recycling additive
    zkTenkaZairyo = 8,     // additive material
};

// One material of the list.
struct TZairyo {
    TZairyoKubun ZairyoKubun = zkNon;
    QString ZairyoName;
    QString Mitsudo;                  // the density used in calculation
    std::array<QString, 7> Haigoritsu; // [0] the blend ratio (%); [1] stays empty
    // An additive material: added by outer percentage. Any other kind: fixed (keeps its blend ratio as its share).
    bool SotoTenka = false;
    // A recycled aggregate: its old-asphalt content (%); the recycling additive: its rate (% of the old asphalt).
    QString Kyuas;
};

// The theoretical maximum density of a mix: at an asphalt content, Σ share / Σ K with K = share / density, every
// material's share in the mixture derived from the adopted blend ratios (with F/A ratio, recycled aggregate and
// its old asphalt, modifier, additives, pigment cut and set values as the mix has them), every intermediate
// rounded and kept as text as it is shown.
//
// A plain object with its inputs passed in: the mix record (read, never written), the adopted blend of the density
// correction (copied, together with its aggregate names, when the object is made) and whether the pigment / F/A
// set values apply. The theoretical-maximum-density window, the Marshall computation and the laboratory mix each
// make their own.
//
// The calculation table KeisanHyo has 18 columns × 9 rows: column 0 the row titles, columns 2..13 the materials in
// list order, row "Set%" column 14 ΣK, 15 the density, 16 100 + the asphalt content as outer percentage, 17 that
// outer content. Use: ToZr once, then Calc for each asphalt content.
class TRironMaxCalc {
public:
    static constexpr int kMaxZairyo = 12;
    static constexpr int kColCount = 18;
    static constexpr int kRowCount = 9;
    static constexpr int kFirstCol = 2;
    static constexpr int kLastCol = kFirstCol + kMaxZairyo - 1;
    enum Row { RowCheck, RowKubun, RowName, RowMitsudo, RowGanSekifun, RowJoSekiSai, RowSotowari, RowSet, RowSetK };
    enum SumCol { ColSigmaK = 14, ColDensity = 15, ColAsOuterTotal = 16, ColAsOuter = 17 };

    TRironMaxCalc(const TIPData &d, const THijyuHosei &adopted, bool ganryoSet);

    // The names of the adopted blend up to "合計" (trimmed), from which the new aggregates are taken.
    const std::vector<QString> &ShinKotsuzaiName() const { return shinKotsuzaiName_; }

    void ZRClear();
    // The material list from the record, copied into the table. More than 12 materials cannot be computed: throws
    // CommandError with a message, the list left empty.
    void ToZr();
    // The table for asphalt content as (inner %): shares in row "Set%", K in row "SetK", ΣK and density. Shares
    // no mix can have (BinderChecks.h: the content, an old-asphalt content, the dosed rates; BlendChecks.h: an F/A
    // whose filler leaves no room, a share outside 0 to 100 %; the new asphalt below 0) or a material with a share and no density above 0 give no table: rows "Set%"
    // and "SetK", ΣK and the density stay empty and Impossible() says why. A material without a share needs no
    // density.
    void Calc(const QString &as);
    // Why the last Calc gave no table, naming the entry that makes a share impossible; empty when it gave one.
    const QString &Impossible() const { return impossible_; }

    const std::vector<TZairyo> &ZR() const { return zr_; }
    // A cell of the table; "" outside it.
    QString KeisanHyo(int col, int row) const;
    // The number of material columns in use (columns 2 .. 1 + MaterialCount()).
    int MaterialCount() const { return int(cols_.size()); }
    QString SigmaK() const { return KeisanHyo(ColSigmaK, RowSet); }
    QString Density() const { return KeisanHyo(ColDensity, RowSet); }

    // The adopted ratio of the aggregate named name, with the share decimals; "" for no name or no match.
    QString GetKotuHaigoRitu5(const QString &name) const;
    // The last material column of kind k, 0 when none.
    int LastKubunCol(int k) const;

    // The number of asphalt contents of the design (non-empty ISaiAsUti entries).
    static int AsCount(const TIPData &d);
    // X as inner percentage of T (0 when T is 0); X as outer percentage (0 when X is 100). Both rounded to one
    // decimal when the mix has no recycled aggregate, asCheck is false and Prn_HaigoVKetaFloat1 is "true", else
    // to two.
    static double Utiwari(const TIPData &d, bool asCheck, double x, double t);
    static double Sotowari(const TIPData &d, bool asCheck, double x);
    // The decimals of the shares: 1 when the mix has no recycled aggregate and Prn_HaigoVKetaFloat1 is "true",
    // else 2.
    static int ShareDecimals(const TIPData &d);

    // The theoretical maximum density at asphalt content as, rounded to three decimals, as the Marshall
    // computation and the laboratory mix take it: the record's pigment setting GanryoFASet decides the set values.
    static double TheoreticalDensity(const TIPData &d, const THijyuHosei &adopted, const QString &as);

private:
    QString &cell(int col, int row) { return hyo_[size_t(col)][size_t(row)]; }
    const QString &cellAt(int col, int row) const { return hyo_[size_t(col)][size_t(row)]; }
    void set(int col, int row, const QString &text);
    void CopyTo();
    int kind(int col) const;
    bool fixed(int col) const;
    QString fmt(double x) const;
    bool isInnerTenka(int col) const;
    int lastInnerTenkaCol() const;
    bool hasShitsunaiInnerTenka() const;
    // The set-value row for as (IGanryoFASetValue), -1 when the proportional rule applies.
    int setValueRow(const QString &as) const;
    QString setValue(int row, int cellIndex) const;

    void caseFA(const QString &as, float fa, double asOuter);
    // With recycled aggregate: the shares of the binder parts (modifier, recycling additive, the new asphalt that
    // the old asphalt of every recycled aggregate leaves) and of the recycled aggregates, their old asphalt
    // included. Returns the recycled aggregates' share without their old asphalt.
    double recycledBinder(const QString &as, double asOuter);
    void caseRecycled(const QString &as, double asOuter);
    void casePlain(const QString &as);
    // A part of the binder in the column col of the table, written with two decimals or those of the dosed parts.
    struct BinderCol {
        int col;
        TBinderPart part;
        bool twoDecimals = false;
    };
    // Writes every modifier's share at asphalt content AS (the one figure every table shows, BinderShares.h) and
    // returns them as parts of the binder; none without a modifier.
    std::vector<BinderCol> modifierShares(const QString &as);
    // The asphalt's share at content AS: what the content leaves after the parts (BinderRest, the rule every table
    // of the binder follows); a part that takes the rounding residue is written again. Below 0 when the parts
    // exceed the content (impossibleShares then says so).
    void asphaltRest(const QString &as, std::vector<BinderCol> parts);
    // A binder part's share as the table writes it: with the decimals of the dosed parts.
    QString dosedText(double v) const;
    void densityAndK();
    // The reason the shares of Calc cannot be, or empty.
    QString impossibleShares(double asInner) const;
    // Why a material's share came out below 0, naming what to look at again: the adopted ratios that do not add up
    // to 100, the fixed ratios, or the F/A ratio and the set values.
    QString whyShareBelowZero() const;
    // The materials of the adopted blend with their ratios as entered and their densities used in calculation.
    std::vector<TBlendDensity> blendDensities() const;

    const TIPData &d_;
    THijyuHosei adopted_;
    bool ganryoSet_;
    int decimals_;
    std::vector<QString> shinKotsuzaiName_;
    std::vector<TZairyo> zr_;
    std::vector<int> cols_; // ZR index of column kFirstCol + i
    double sumNewFree_ = 0; // Σ blend ratio of the unfixed new aggregates
    // With F/A, what the last Calc asked of the blend: the F/A, the filler share, the share of the materials it left
    // fixed (the recycled aggregates' included) and the unfixed fillers, which take the filler share
    // (BlendChecks.h).
    double faAsked_ = 0;
    double faFiller_ = 0;
    double faFixed_ = 0;
    std::vector<QString> faFillers_;
    std::array<std::array<QString, kRowCount>, kColCount> hyo_;
    QString impossible_;
};
