#pragma once
#include <vector>

#include <QString>

#include "calc/mix/BlendIteration.h"

// What the blend window's "自動計算" hands back. The key-sieve iteration (TBlendIteration) is tried first; its
// ratios are taken only when the blend they make is at least as sound as the user's: every material the user gave a
// ratio keeps one (1 % or, when the user gave less, that much), fixed ratios stay, the ratios add up to 100 and the
// combined gradation, as the window computes and shows it, lies in the band of every sieve. When the iteration
// does not give such a blend (it adjusts one aggregate per key sieve and can overshoot by far), the blend is fitted
// as a whole: a linear programme keeps the combined gradation in the band, every given material at its least
// ratio and the fixed ratios as they are, and comes as close to the target gradation (where none is given, the
// band's centre) as it can, staying near the user's ratios where the gradation does not decide. When no ratios
// meet the band on those terms, nothing changes and Refusal() says which material keeps which sieve out of it.
class TBlendAutoCalc {
public:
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
    // The iteration as it ran (its working table fills the window's hidden grid).
    const TBlendIteration &Iteration() const { return iteration_; }

    // The least ratio a material keeps: 1 %, or the user's own ratio when that is smaller; 0 when none was given.
    static double LeastRatio(const QString &given);

private:
    struct Problem {
        // The sieve out of its band; -1 when the ratios themselves fail, -2 when the fixed ratios and the least
        // ratios leave nothing to move (or exceed 100), -3 when the fit did not end.
        int sieve = -1;
        double value = 0; // its combined passing
        int material = -1;
    };
    bool sound(const std::vector<QString> &ratios, Problem *problem) const;
    bool fit(std::vector<QString> &ratios, Problem &problem) const;
    QString explain(const Problem &p) const;

    Input in_;
    TBlendIteration iteration_;
    std::vector<double> given_;                // the user's ratios
    std::vector<std::vector<double>> passing_; // per material, per sieve, blank tops filled
    std::vector<double> lo_, hi_;              // band per sieve (open sides ±1e12)
    std::vector<QString> ratios_;
    Source source_ = Source::Kept;
    QString refusal_;
};
