#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// The gradations the simulations draw (the hot bins' passings of the site mix test, the extracted aggregate of the
// trial mix, the sieve tests of the aggregate tests): passing percentages, coarsest sieve first, which never rise on
// a finer sieve, whatever ranges they are drawn from. Ranges of neighbouring sieves overlap as a matter of course
// (the fines of a coarse bin, "0.5_3" on 150 μm above "0.3_2.5" on 75 μm); drawn each on its own, they would give a
// finer sieve more passing than the coarser one, a gradation no aggregate has.

// One sieve of a drawn gradation: drawn inside [lo, hi], or kept as it is (entered by the user, drawn before, or
// empty: then it bounds nothing).
struct SimSieve {
    bool drawn = false;
    double lo = 0, hi = 0;
    std::optional<double> kept;

    static SimSieve Drawn(double lo, double hi) { return {true, lo, hi, std::nullopt}; }
    static SimSieve Kept(std::optional<double> value) { return {false, 0, 0, value}; }
};

// Draws the drawn sieves, coarsest first, so that the gradation never rises on a finer sieve. Each is drawn by
// draw(sieve, lo, hi) (a value in [lo, hi], drawn as its generator draws) inside its range narrowed to what its
// neighbours leave: at most the passing of the nearest coarser sieve that has one, drawn or kept, and at least the
// greatest lower bound of a drawn finer sieve or value of a kept one, so that the finer sieves can still keep to
// theirs. Where the ranges leave no room (a range wholly above the coarser passing, or a finer sieve needing more
// than the range allows) the sieve keeps to the coarser passing first and to its own range second: it never rises.
// Every drawn passing lies in 0..100 and has `decimals` decimals as the generator writes it (FormatFloat with that
// many), so the caller writes it unchanged. Returns the passing of every sieve; a kept sieve gives its own value.
using SimSieveDraw = std::function<double(size_t sieve, double lo, double hi)>;
std::vector<std::optional<double>> SimDrawGradation(const std::vector<SimSieve> &sieves, int decimals,
                                                    const SimSieveDraw &draw);
