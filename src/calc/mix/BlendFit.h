#pragma once
#include <cstddef>
#include <vector>

class TLinearProgram;

// The blend of "自動計算" fitted as a whole, in numbers: ratios in whole units of a ratio step (a tenth of a percent,
// a whole percent when the window shows no decimals, finer where a fixed ratio needs it), the combined gradation as
// the blend window rounds and shows it (each material's contribution rounded to the window's decimals, their sum
// rounded again). No texts and no window code: TBlendAutoCalc reads the window's texts and writes the result back.
//
// A fit is one linear programme and what follows it: the programme keeps the combined gradation in the band
// (narrowed by a margin, so that the rounding the window does afterwards stays inside, or widened by half a shown
// unit, which the rounding may take back), every material at its least ratio and the fixed ratios as they are, and
// comes as close to the target gradation (where none is given, the band's centre) as it can, staying near the
// user's ratios where the gradation does not decide; its ratios are then rounded to the step and moved, one step
// between two free materials at a time, until the gradation as shown lies in the band, and further while that
// brings the shown gradation nearer the target: a local search, which ends where no single move improves.
class TBlendFit {
public:
    static constexpr double kOpen = 1e11; // an open side of a band

    struct Sieve {
        double lo = -kOpen, hi = kOpen; // the band
        bool hasTarget = false;         // a number in the target column: the distance is measured there
        double target = 0;
        bool aim = false;               // a value the fit aims at: the target, else the centre of a closed band
        double aimAt = 0;
    };

    // The user's terms of one press of the button.
    struct Terms {
        long long scale = 10;         // units per percent
        std::vector<bool> fixed;      // per material
        std::vector<long long> least; // per material: a fixed ratio's units, a free material's least units
        std::vector<double> stay;     // per material: the user's ratio (%), kept where the gradation does not decide
        long long Total() const { return 100 * scale; }
    };

    // Why no blend was found: the sieve the nearest relaxed fit leaves its band at, its combined passing there and
    // the material that pulls it out most (-1 none), beforeRounding set; or, when the blend meets the band only
    // before its rounding, the sieve the nearest rounded blend misses by most, its shown value there and no
    // material; sieve −3 when no programme ended. The material is a suspect, not a finding: whether freeing it lets a
    // blend meet the band is for the caller to check (TBlendAutoCalc re-solves with it freed).
    struct Miss {
        int sieve = -1;
        double value = 0;
        int material = -1;
        bool beforeRounding = false;
    };

    // passing: per material, per sieve (blank tops already filled); decimals: those the window shows.
    TBlendFit(std::vector<std::vector<double>> passing, std::vector<Sieve> sieves, int decimals);
    ~TBlendFit();

    // The combined gradation as the window shows it, for ratios in percent.
    std::vector<double> Shown(const std::vector<double> &ratios) const;
    // The distance from the target as shown: Σ |shown − target| over the sieves with a target.
    double Distance(const std::vector<double> &ratios) const;

    // Blends that meet the band as shown on the terms, as units per material (fixed ones included): one from the
    // fit at each margin and, when a start is given, the start moved into the band and nearer the target; no two
    // alike. Empty when none was found; miss then says why.
    std::vector<std::vector<long long>> Candidates(const Terms &terms, const std::vector<long long> *start,
                                                   Miss &miss) const;

    // Whether a blend on the terms meets the bands of the sieves marked in kept before its rounding (the relaxed fit,
    // each band widened by half a shown unit, leaves none of them); true too when no programme ended, so that a
    // caller never takes a failure of the arithmetic for bands that cannot be met.
    bool BandsMet(const Terms &terms, const std::vector<bool> &kept) const;
    // Sieves whose bands no blend on the terms meets together even before rounding, none of them to spare: left out
    // one at a time, from the coarsest, each stays only when the others alone can then be met. Empty when every
    // band can be met before rounding. nearest (when given) receives where the nearest blend to those bands alone
    // leaves one of them, as Candidates says a miss.
    std::vector<int> ConflictingSieves(const Terms &terms, Miss *nearest = nullptr) const;

    // The blend start (units per material on the terms, adding up to the total) moved, one step between two free
    // materials at a time, while that brings its shown gradation nearer the band and then nearer the target: a
    // blend that no single move of one step between two free materials, each keeping its least ratio, improves.
    // With the terms' step the window's shown step, the nearest on the grid the window shows.
    std::vector<long long> Nearest(const Terms &terms, const std::vector<long long> &start) const;

private:
    static std::vector<double> Percent(const std::vector<long long> &units, long long scale);
    class Search;

    // How far a shown value lies outside the band of sieve s (and outside 0–100).
    double outsideAt(size_t s, double shown) const;
    // The relaxed fit with the band narrowed by marginLo / marginHi at each sieve (negative: widened): the ratios
    // in percent, and per sieve by how much the band had to be left (overBy). Empty when the programme did not end.
    // kept (when given): the sieves whose bands count; the others are left free.
    std::vector<double> relaxed(const Terms &terms, const std::vector<double> &marginLo,
                                const std::vector<double> &marginHi, std::vector<double> &overBy,
                                const std::vector<bool> *kept = nullptr) const;
    // The rows of sieve s in the relaxed fit: its band, narrowed by the margins, with a variable for leaving it on
    // each side (below, above: −1 for a side no free material can cross), and its aim. y: the variable of each
    // free material (−1 for a fixed one); base: the combined passing of the fixed and least ratios; rest: the
    // percent the free materials share beyond their least.
    void sieveRows(TLinearProgram &lp, size_t s, const std::vector<int> &y, double base, double rest, double marginLo,
                   double marginHi, int &below, int &above) const;
    // Ratios rounded to units adding up to the total, the remainder to the largest fractions.
    std::vector<long long> rounded(const Terms &terms, const std::vector<double> &ratios) const;
    // The relaxed fits at each margin, rounded and moved; false when no programme ended. When even the widened
    // band cannot be met, miss says where.
    bool fitAtMargins(Search &search, Miss &miss) const;
    // Rounding left the nearest blend out of the band: the band narrowed at the sieves it misses, by as much and
    // a shown unit more, and fitted again, a few times.
    void narrowWhereRoundingLeaves(Search &search) const;
    // The sieve a relaxed fit misses by most, with the material holding it out.
    Miss missOf(const Terms &terms, const std::vector<double> &ratios, const std::vector<double> &overBy) const;
    // The sieve a rounded blend misses by most.
    Miss roundingMiss(const std::vector<long long> &nearest, long long scale) const;

    std::vector<std::vector<double>> passing_;
    std::vector<Sieve> sieves_;
    int decimals_;
};
