// The one way the simulations draw a gradation: every sieve drawn within its range as far as its neighbours leave
// room, never rising on a finer sieve, with kept sieves bounding their neighbours.
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "calc/SimGradation.h"
#include "platform/Random.h"

namespace {

using Passings = std::vector<std::optional<double>>;

// Draws at the bottom, the middle or the top of what is left, so that a case sees each edge.
Passings DrawAt(const std::vector<SimSieve> &sieves, int decimals, double where)
{
    return SimDrawGradation(sieves, decimals, [where](size_t, double lo, double hi) { return lo + where * (hi - lo); });
}

TEST(SimGradation, DrawsWithinWhatTheNeighboursLeave)
{
    const std::nullopt_t none = std::nullopt;
    struct Case {
        const char *what;
        std::vector<SimSieve> sieves;
        int decimals;
        double where;
        Passings expected;
    };
    const Case cases[] = {
        {"overlapping ranges: the finer sieve draws up to the coarser passing",
         {SimSieve::Drawn(0.5, 3), SimSieve::Drawn(0.3, 2.5)}, 1, 1.0, {3.0, 2.5}},
        {"...and the coarser at least what the finer one needs", {SimSieve::Drawn(0.5, 3), SimSieve::Drawn(0.8, 2.5)},
         1, 0.0, {0.8, 0.8}},
        {"a range wholly above the coarser passing takes the coarser passing",
         {SimSieve::Drawn(40, 40), SimSieve::Drawn(50, 60)}, 1, 0.5, {40.0, 40.0}},
        {"a finer sieve needing more than the range allows: the range first, never a rise",
         {SimSieve::Drawn(10, 20), SimSieve::Drawn(30, 40)}, 1, 0.5, {20.0, 20.0}},
        {"a kept passing bounds the sieves above and below it",
         {SimSieve::Drawn(0, 50), SimSieve::Kept(30.0), SimSieve::Drawn(20, 60)}, 1, 0.0, {30.0, 30.0, 20.0}},
        {"...from above", {SimSieve::Drawn(0, 50), SimSieve::Kept(30.0), SimSieve::Drawn(20, 60)}, 1, 1.0,
         {50.0, 30.0, 30.0}},
        {"a kept sieve without a passing bounds nothing",
         {SimSieve::Drawn(0, 10), SimSieve::Kept(none), SimSieve::Drawn(5, 10)}, 1, 0.0, {5.0, none, 5.0}},
        {"a kept passing of more decimals than the generator writes is not passed by rounding",
         {SimSieve::Kept(2.35), SimSieve::Drawn(2, 5)}, 1, 1.0, {2.35, 2.3}},
        {"open sides stop at 0 and 100", {SimSieve::Drawn(95, 1e12), SimSieve::Drawn(-1e12, 5)}, 2, 1.0,
         {100.0, 5.0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DrawAt(c.sieves, c.decimals, c.where), c.expected) << c.what;
}

// Ranges that leave each other alone are drawn as each generator draws them on its own: one draw each, in order.
TEST(SimGradation, SeparateRangesAreDrawnAsTheyWereAlone)
{
    const std::vector<SimSieve> sieves = {SimSieve::Drawn(90, 100), SimSieve::Drawn(40, 60), SimSieve::Drawn(2, 8)};
    platform::SetRandSeed(5);
    const Passings drawn =
        SimDrawGradation(sieves, 1, [](size_t, double lo, double hi) { return lo + platform::Random() * (hi - lo); });
    platform::SetRandSeed(5);
    for (size_t i = 0; i < sieves.size(); ++i) {
        const double alone = sieves[i].lo + platform::Random() * (sieves[i].hi - sieves[i].lo);
        EXPECT_NEAR(*drawn[i], alone, 0.05 + 1e-9) << i;
    }
}

} // namespace
