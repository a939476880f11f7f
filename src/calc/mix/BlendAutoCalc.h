#pragma once
#include <vector>

#include <QString>

#include "calc/mix/BlendFit.h"
#include "calc/mix/BlendIteration.h"

// What the blend window's "自動計算" hands back: a blend near the target gradation, as the window shows it, of those
// that meet the user's terms — every material the user gave a ratio keeps one (1 % or, when the user gave less,
// that much), fixed ratios stay, the ratios add up to 100 and the combined gradation, as the window computes and
// shows it, lies in the band of every sieve. The blends weighed are the user's own, the key-sieve iteration's
// (TBlendIteration) and those of the fit as a whole (TBlendFit); of them the nearest is taken (on equal distance
// the user's blend stays, and then the iteration's). The distance is Σ |shown − target| over the sieves whose target
// is a number.
//
// Ratios are those the window keeps: rounded to its decimals (a fixed 6.3 % counts 6 % when the window shows none),
// the fitted ones in tenths of a percent (whole percents with no decimals; finer only where a fixed ratio needs it),
// and the blend taken is then moved on the grid the window shows while one shown step (1, 0.1, 0.01 or 0.001 %)
// between two free materials, each keeping its least ratio, gives a blend in the band nearer the target. The search
// is local: no single such step improves the blend handed back, which is not proven the nearest of all blends on
// that grid. The button gives what pressing it until nothing changes would give, so that a second press on its
// result changes nothing, and from a blend already in the band it never gives one farther from the target.
//
// When no ratios meet the band on those terms, nothing changes and Refusal() says why. It names a material only
// where freeing it (unfixing a fixed one, letting one kept at its least ratio down to 0 %) has been checked, by
// pressing again with it freed, to give a blend in the band; where no one material's freeing does, it names the
// sieves whose bands cannot be met together, and says whether any blend of these materials could meet them.
class TBlendAutoCalc {
public:
    // Where the ratios come from: the iteration, the fit, or the user (Kept: unchanged, refused or already the
    // nearest).
    enum class Source { Iteration, Fit, Kept };

    struct Input {
        TBlendIteration::Input iteration; // materials, sieves, targets, key sieves
        std::vector<QString> bands;       // the band of each sieve as a range text ("55_70", "100", "-", "")
        int decimals = 1;                 // the window's decimals of gradations and ratios
    };

    explicit TBlendAutoCalc(const Input &input);

    // The ratio texts to write, in input order (the user's own texts when Kept).
    const std::vector<QString> &Ratios() const { return ratios_; }
    Source From() const { return source_; }
    // Empty when the ratios can be taken; otherwise why not, naming the material and the sieve, ending with the
    // note that the ratios stay as they were.
    const QString &Refusal() const { return refusal_; }
    // The iteration as it ran from the user's ratios (its working table fills the window's hidden grid).
    const TBlendIteration &Iteration() const { return iteration_; }

    // The least ratio a material keeps: 1 %, or the user's own ratio when that is smaller; 0 when none was given.
    // The calculation takes it of the ratio as the window keeps it (rounded to its decimals).
    static double LeastRatio(const QString &given);

private:
    struct Problem {
        // The sieve out of its band; -1 when the ratios themselves fail, -2 when the fixed ratios and the least
        // ratios leave nothing to move (or exceed 100), -3 when the fit did not end.
        int sieve = -1;
        double value = 0; // its combined passing
        // The material whose least or fixed ratio keeps the band out: freeing it (unfixed, or let down to 0 %) has
        // been found to give a blend in the band. -1 when none has.
        int material = -1;
        // When no one material's freeing helps: sieves whose bands cannot be met together on the user's terms
        // (TBlendFit::ConflictingSieves), and whether no blend of these materials at all meets them.
        std::vector<int> conflict;
        bool noBlendAtAll = false;
    };
    // A press from the user's ratios, nothing more, its refusal unexplained: whether freeing a material helps.
    struct FirstPressOnly {};
    TBlendAutoCalc(const Input &input, FirstPressOnly);
    // One press of the button from the ratio texts start.
    struct Press {
        std::vector<QString> ratios;
        Source source = Source::Kept;
        bool refused = false;
        Problem problem;
    };
    // The ratios a press starts from: their texts, as the window keeps them, and the least ratio of each material.
    struct Given {
        std::vector<QString> texts;
        std::vector<double> kept;
        std::vector<double> least;
    };
    // A blend weighed by a press: its ratio texts, as the window keeps them, and where it comes from.
    struct Candidate {
        std::vector<QString> ratios;
        std::vector<double> kept;
        Source source;
    };
    Press press(const std::vector<QString> &start, const TBlendIteration &iteration) const;
    Given givenOf(const std::vector<QString> &start) const;
    // Adds the ratios to the candidates when they meet the terms (otherwise problem, when given, says where not).
    void weigh(std::vector<Candidate> &candidates, const Given &given, std::vector<QString> ratios, Source source,
               Problem *problem) const;
    // Adds the fitted blends; problem says why there are none.
    void weighFits(std::vector<Candidate> &candidates, const Given &given, Problem &problem) const;
    // Why the band cannot be met where even the fit before rounding leaves it: the first material (the fit's
    // suspect first, then the others by how far their ratios pull the sieve out) whose freeing is found, by
    // pressing again with it freed, to give a blend in the band; else the sieves that cannot be met together.
    Problem blame(const TBlendFit::Terms &terms, const Given &given, const TBlendFit::Miss &miss) const;
    // Whether a press with material q freed (unfixed when fixed, else let down to 0 %) finds a blend in the band.
    bool freeingHelps(size_t q) const;
    // The user's terms of a press, in units of scale per percent (0: a tenth of a percent, a whole percent with no
    // decimals shown, finer where a fixed ratio needs it); false (with the problem) when the fixed and least ratios
    // leave nothing to fit.
    bool termsOf(const Given &given, TBlendFit::Terms &terms, Problem &problem, long long scale = 0) const;
    // The candidate moved on the grid the window shows (one shown step between two free materials at a time) while
    // that brings it nearer the target in the band; false when no move does.
    bool nearestOnShownGrid(const Given &given, const Candidate &from, std::vector<QString> &ratios) const;
    // The ratios as the window keeps them: each rounded to its decimals.
    std::vector<double> kept(const std::vector<QString> &ratios) const;
    // Ratios as the window keeps them meet the terms of a press from the given ratios; otherwise problem (when
    // given) says where they fail.
    bool sound(const std::vector<double> &ratios, const Given &given, Problem *problem) const;
    QString explain(const Problem &p) const;

    Input in_;
    bool explains_ = true; // a refusal names its cause, checked (not in the presses that check it)
    TBlendIteration iteration_;
    TBlendFit fit_;
    std::vector<QString> ratios_;
    Source source_ = Source::Kept;
    QString refusal_;
};
