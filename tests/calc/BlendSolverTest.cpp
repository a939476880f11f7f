// The blend-ratio solver: the LU factorisation against an independent elimination, and the blend routines on
// small mixes whose exact blend is known.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "calc/mix/BlendSolver.h"

namespace {

using Matrix = std::vector<std::vector<long double>>;

// Gauss–Jordan elimination with partial pivoting on a copy, in extended precision: the reference solution.
std::vector<double> referenceSolve(Matrix a, std::vector<long double> b)
{
    const size_t n = b.size();
    for (size_t k = 0; k < n; ++k) {
        size_t p = k;
        for (size_t i = k + 1; i < n; ++i)
            if (std::fabs(a[i][k]) > std::fabs(a[p][k]))
                p = i;
        std::swap(a[k], a[p]);
        std::swap(b[k], b[p]);
        for (size_t i = 0; i < n; ++i) {
            if (i == k)
                continue;
            const long double f = a[i][k] / a[k][k];
            for (size_t j = k; j < n; ++j)
                a[i][j] -= f * a[k][j];
            b[i] -= f * b[k];
        }
    }
    std::vector<double> x(n);
    for (size_t i = 0; i < n; ++i)
        x[i] = double(b[i] / a[i][i]);
    return x;
}

TEST(LUSolver, AgreesWithAnIndependentEliminationAcrossBlockSizes)
{
    std::mt19937 gen(20240601);
    std::uniform_real_distribution<double> value(-10, 10);
    TLUMatrix a;
    for (int n : {1, 2, 3, 23, 24, 25, 49, 60, 130}) {
        a.Clear();
        Matrix ref(static_cast<size_t>(n), std::vector<long double>(static_cast<size_t>(n)));
        std::vector<double> b(static_cast<size_t>(n));
        std::vector<long double> refB(static_cast<size_t>(n));
        for (int i = 1; i <= n; ++i) {
            for (int j = 1; j <= n; ++j)
                ref[size_t(i - 1)][size_t(j - 1)] = a(i, j) = value(gen);
            refB[size_t(i - 1)] = b[size_t(i - 1)] = value(gen);
        }
        ASSERT_TRUE(LUDecompose(n, a)) << n;
        std::vector<double> x;
        LUSolve(n, a, b, x);
        const std::vector<double> expected = referenceSolve(ref, refB);
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(x[size_t(i)], expected[size_t(i)], 1e-9 * (1 + std::fabs(expected[size_t(i)]))) << n << " " << i;
    }
}

TEST(LUSolver, PivotsOnTheLargestRowAndKeepsB)
{
    // The first column's largest entry is in row 3: it becomes the first pivot row.
    TLUMatrix a(3);
    const double m[3][3] = {{1, 2, 3}, {2, 5, 3}, {4, 0, 8}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            a(i + 1, j + 1) = m[i][j];
    ASSERT_TRUE(LUDecompose(3, a));
    EXPECT_EQ(a.Perm(1), 3);
    const std::vector<double> b = {14, 21, 28};
    std::vector<double> x;
    LUSolve(3, a, b, x);
    EXPECT_NEAR(x[0], 1, 1e-12);
    EXPECT_NEAR(x[1], 2, 1e-12);
    EXPECT_NEAR(x[2], 3, 1e-12);
    EXPECT_EQ(b, (std::vector<double>{14, 21, 28}));
}

TEST(LUSolver, RefusesSingularSystemsAndSizesOutsideTheMatrix)
{
    TLUMatrix a(4);
    // Two equal rows: the second pivot vanishes.
    a(1, 1) = 1, a(1, 2) = 2;
    a(2, 1) = 1, a(2, 2) = 2;
    EXPECT_FALSE(LUDecompose(2, a));
    TLUMatrix zero(3);
    EXPECT_FALSE(LUDecompose(3, zero));
    EXPECT_FALSE(LUDecompose(0, a));
    EXPECT_FALSE(LUDecompose(5, a));
    std::vector<double> x;
    EXPECT_THROW(LUSolve(5, a, {1, 2, 3, 4, 5}, x), std::invalid_argument);
    EXPECT_THROW(LUSolve(2, a, {1}, x), std::invalid_argument);
    EXPECT_THROW(a(0, 1), std::out_of_range);
    EXPECT_THROW(a(1, 5), std::out_of_range);
}

// A mix of sieves 13.2, 4.75, 2.36 and 75 μm (the key sieve is 2.36, position 2).
constexpr int kBlendSolverSieves = 4;
constexpr int kKey = 3;

THaigoKeisanData mix(std::initializer_list<std::array<double, kBlendSolverSieves>> passing)
{
    THaigoKeisanData d;
    int slot = 0;
    for (const auto &p : passing) {
        for (int j = 0; j < kBlendSolverSieves; ++j)
            d.TukaRitu[size_t(slot)][size_t(j)] = p[size_t(j)];
        ++slot;
    }
    return d;
}

TEST(BlendSolver, TwoFreeAggregatesTakeTheExactSolution)
{
    THaigoKeisanData d = mix({{100, 30, 10, 2}, {100, 100, 80, 10}});
    d.MokuhyoRyudo[2] = 38; // 10 x1 + 80 x2 = 38 with x1 + x2 = 1
    HaigorituKeisan(2, kBlendSolverSieves, 1, kKey, d);
    EXPECT_DOUBLE_EQ(d.Haigoritu[0], 60);
    EXPECT_DOUBLE_EQ(d.Haigoritu[1], 40);
    EXPECT_DOUBLE_EQ(d.GoseiRyudo[2], 38);
    EXPECT_DOUBLE_EQ(d.GoseiRyudo[0], 100);
}

TEST(BlendSolver, FixedSlotsKeepTheirRatioAndTheLargerFreeTakesTheRest)
{
    // A fixed filler before the free aggregates; the exact free shares 44.75 each round to 44.8, so the sum is
    // 100.1 and the first of the two equal free ratios gives up 0.1. The fixed ratio is never touched.
    THaigoKeisanData d = mix({{100, 100, 100, 90}, {100, 30, 10, 2}, {100, 100, 80, 10}});
    d.Kotei[0] = true;
    d.Haigoritu[0] = 10.5;
    d.MokuhyoRyudo[2] = 10.5 + 0.4475 * 10 + 0.4475 * 80;
    HaigorituKeisan(3, kBlendSolverSieves, 1, kKey, d);
    EXPECT_DOUBLE_EQ(d.Haigoritu[0], 10.5);
    EXPECT_NEAR(d.Haigoritu[1], 44.7, 1e-9);
    EXPECT_NEAR(d.Haigoritu[2], 44.8, 1e-9);

    // A fixed ratio larger than every free one stays as it is too.
    THaigoKeisanData e = mix({{100, 100, 100, 90}, {100, 30, 10, 2}, {100, 100, 80, 10}});
    e.Kotei[0] = true;
    e.Haigoritu[0] = 60;
    e.MokuhyoRyudo[2] = 60 + 0.2 * 10 + 0.2 * 80;
    HaigorituKeisan(3, kBlendSolverSieves, 1, kKey, e);
    EXPECT_DOUBLE_EQ(e.Haigoritu[0], 60);
    EXPECT_NEAR(e.Haigoritu[1], 20, 1e-9);
    EXPECT_NEAR(e.Haigoritu[2], 20, 1e-9);
}

TEST(BlendSolver, NegativeExactSolutionHandsOverToTheRanking)
{
    // A target above what the finer aggregate passes needs a negative share of the coarse one.
    THaigoKeisanData d = mix({{100, 30, 10, 2}, {100, 100, 80, 10}});
    d.MokuhyoRyudo[2] = 90;
    d.MokuhyoRyudo[3] = 8;
    THaigoKeisanData ranking = d;
    HaigorituKeisan(2, kBlendSolverSieves, 1, kKey, d);
    HaigorituKeisanJuni(2, kBlendSolverSieves, 1, kKey, ranking);
    EXPECT_EQ(d.Haigoritu, ranking.Haigoritu);
    EXPECT_EQ(d.GoseiRyudo, ranking.GoseiRyudo);
}

// A target the free aggregates cannot meet, or fixed ratios past 100 %, are said before any ratio is taken: no
// ratio below 0 or above 100 leaves the blend windows.
TEST(BlendSolver, RatiosOutsideAHundredPercentAreNamed)
{
    const std::vector<QString> names = {QStringLiteral("6号"), QStringLiteral("7号"), QStringLiteral("石粉")};
    THaigoKeisanData fixed = mix({{100, 100, 100, 90}, {100, 30, 10, 2}, {100, 100, 80, 10}});
    fixed.Kotei[0] = true;
    fixed.Haigoritu[0] = 120;
    EXPECT_TRUE(BlendRatiosImpossible(fixed, 3, names, true).contains(QStringLiteral("「6号」の配合率 120.0")));
    fixed.Haigoritu[0] = 60;
    fixed.Kotei[1] = true;
    fixed.Haigoritu[1] = 45;
    EXPECT_TRUE(BlendRatiosImpossible(fixed, 3, names, true).contains(QStringLiteral("合計が 105.0")));
    fixed.Haigoritu[1] = 40;
    EXPECT_EQ(BlendRatiosImpossible(fixed, 3, names, true), QString());

    // Whatever the solvers make of a target above everything the aggregates pass, what they hand back is either a
    // blend or named.
    for (double target : {90.0, 150.0, -20.0}) {
        THaigoKeisanData d = mix({{100, 30, 10, 2}, {100, 100, 80, 10}});
        d.MokuhyoRyudo[2] = target;
        d.MokuhyoRyudo[3] = 8;
        HaigorituKeisan(2, kBlendSolverSieves, 1, kKey, d);
        NormalizeBlendRatios(d, 1);
        const bool outside = d.Haigoritu[0] < 0 || d.Haigoritu[0] > 100 || d.Haigoritu[1] < 0 || d.Haigoritu[1] > 100;
        EXPECT_EQ(BlendRatiosImpossible(d, 2, names, false).isEmpty(), !outside) << target;
    }
    THaigoKeisanData d = mix({{100, 30, 10, 2}, {100, 100, 80, 10}});
    d.Haigoritu[0] = 333.3;
    d.Haigoritu[1] = -233.3;
    EXPECT_TRUE(BlendRatiosImpossible(d, 2, names, false).contains(QStringLiteral("「6号」の配合率が 333.3")));
}

TEST(BlendSolver, SingularSystemLeavesTheFreeRatiosForTheClosingStep)
{
    // Both free aggregates pass the same at the 2.36 sieve: no blend of them can be solved for.
    THaigoKeisanData d = mix({{100, 100, 100, 90}, {100, 50, 50, 2}, {100, 90, 50, 10}});
    d.Kotei[0] = true;
    d.Haigoritu[0] = 7;
    d.Haigoritu[1] = 50;
    d.MokuhyoRyudo[2] = 45;
    HaigorituKeisan(3, kBlendSolverSieves, 1, kKey, d);
    EXPECT_EQ(d.Haigoritu[1], 0);
    EXPECT_EQ(d.Haigoritu[2], 0);
    EXPECT_DOUBLE_EQ(d.GoseiRyudo[3], 7 * 90 / 100.0); // the fixed filler only
    NormalizeBlendRatios(d, 1);
    EXPECT_DOUBLE_EQ(d.Haigoritu[0], 7);
    EXPECT_DOUBLE_EQ(d.Haigoritu[1], 93);
}

TEST(BlendSolver, BlankTopsCountAs100)
{
    // The second aggregate's coarse cells are blank: written as 100 and summed as 100.
    THaigoKeisanData d = mix({{100, 30, 10, 2}, {0, 0, 80, 10}});
    d.MokuhyoRyudo[2] = 38;
    HaigorituKeisan(2, kBlendSolverSieves, 1, kKey, d);
    EXPECT_EQ(d.TukaRitu[1][0], 100);
    EXPECT_EQ(d.TukaRitu[1][1], 100);
    EXPECT_DOUBLE_EQ(d.GoseiRyudo[0], 100);
    EXPECT_DOUBLE_EQ(d.GoseiRyudo[1], 0.6 * 30 + 0.4 * 100);
}

TEST(BlendSolver, FinenessRanksFinestFirstLowerSlotOnTies)
{
    THaigoKeisanData d = mix({{100, 30, 10, 2}, {100, 100, 80, 10}, {100, 30, 10, 2}, {100, 100, 100, 90}});
    const std::array<int, 11> r = FinenessRanks(d, 4);
    EXPECT_EQ(r[3], 0);
    EXPECT_EQ(r[1], 1);
    EXPECT_EQ(r[0], 2); // equal totals: the lower slot ranks finer
    EXPECT_EQ(r[2], 3);
    EXPECT_EQ(r[4], -1);
}

TEST(BlendSolver, HeuristicsKeepFixedRatiosAndStayInsideTheRecord)
{
    // Keys at the very top, past the end, and in the middle; many free aggregates: every ratio stays finite, free
    // ratios never negative and the fixed one untouched.
    for (int key : {1, 2, 3, 20, 25}) {
        for (int decimals : {0, 1, 3}) {
            THaigoKeisanData d = mix({{100, 30, 10, 2}, {100, 100, 80, 10}, {100, 60, 30, 5},
                                      {100, 100, 100, 90}, {100, 80, 50, 4}, {100, 95, 70, 8}});
            d.Kotei[3] = true;
            d.Haigoritu[3] = 5;
            d.MokuhyoRyudo = {100, 60, 40, 6};
            THaigoKeisanData juni = d;
            HaigorituKeisan2(6, kBlendSolverSieves, decimals, key, d);
            HaigorituKeisanJuni(6, kBlendSolverSieves, decimals, key, juni);
            for (int i = 0; i < 11; ++i) {
                EXPECT_TRUE(std::isfinite(d.Haigoritu[size_t(i)]));
                EXPECT_TRUE(std::isfinite(juni.Haigoritu[size_t(i)]));
            }
            for (int i : {0, 1, 2, 4, 5})
                EXPECT_GE(d.Haigoritu[size_t(i)], 0) << key << " " << i;
            EXPECT_EQ(d.Haigoritu[3], 5);
            EXPECT_EQ(juni.Haigoritu[3], 5);
            NormalizeBlendRatios(d, decimals);
            double sum = 0;
            for (double r : d.Haigoritu)
                sum += r;
            EXPECT_NEAR(sum, 100, 1e-9);
        }
    }
}

TEST(BlendSolver, SieveWalkMeetsATwoAggregateTarget)
{
    // A coarse aggregate and a single sand: the sand is adjusted at the 2.36 mm sieve itself, the coarse one takes
    // the rest, and the passes settle on the 60/40 blend the target was made from.
    THaigoKeisanData d = mix({{100, 30, 10, 2}, {100, 100, 80, 10}});
    d.MokuhyoRyudo = {100, 58, 38, 5.2};
    HaigorituKeisan2(2, kBlendSolverSieves, 1, kKey, d);
    EXPECT_NEAR(d.Haigoritu[0] + d.Haigoritu[1], 100, 1e-9);
    EXPECT_NEAR(d.Haigoritu[1], 40, 1e-9);
}

TEST(BlendSolver, ClosingStepPutsTheDifferenceOnTheLargestFreeRatio)
{
    THaigoKeisanData d;
    d.Haigoritu = {30.04, 50.06, 19.8};
    NormalizeBlendRatios(d, 1);
    EXPECT_NEAR(d.Haigoritu[0], 30.0, 1e-9);
    EXPECT_NEAR(d.Haigoritu[1], 50.2, 1e-9); // 100 − 30.0 − 19.8
    EXPECT_NEAR(d.Haigoritu[2], 19.8, 1e-9);

    THaigoKeisanData allFixed;
    allFixed.Kotei.fill(true);
    allFixed.Haigoritu = {40, 50};
    NormalizeBlendRatios(allFixed, 1);
    EXPECT_DOUBLE_EQ(allFixed.Haigoritu[0], 50);
}

TEST(BlendSolver, KeySieveIsTheLast236Or475AboveTheFinestSieve)
{
    using V = std::vector<QString>;
    const struct {
        V labels;
        int count;
        int key;
    } cases[] = {
        {{"13.2", "4.75", "2.36", "75μ"}, 4, 3},
        {{"13.2", "4.75", "600μ", "75μ"}, 4, 2},
        {{"13.2", "9.5", "600μ", "75μ"}, 4, 0},
        {{"13.2", "4.75", "2.36"}, 3, 2}, // the finest listed sieve is never the key
        {{" 2.36 ", "75μ"}, 2, 1},
        {{}, 0, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(KeySieveOf(c.labels, c.count), c.key) << c.count;
}

} // namespace

TEST(BlendSolver, ASystemSingularOnlyByRoundingCountsAsSingular)
{
    // Two identical free aggregates: exactly singular, though elimination in floating point leaves a pivot of
    // about 1e-16 instead of 0. Solving with that pivot gave shares of millions of percent with opposite signs.
    for (double key : {3.3, 33.3, 0.7, 12.9}) {
        THaigoKeisanData d = mix({{100, 40, key, 1}, {100, 40, key, 1}});
        d.MokuhyoRyudo[2] = key;
        HaigorituKeisan(2, kBlendSolverSieves, 1, kKey, d);
        EXPECT_EQ(d.Haigoritu[0], 0) << key;
        EXPECT_EQ(d.Haigoritu[1], 0) << key;
        TLUMatrix a(2);
        a(1, 1) = 100, a(1, 2) = 100;
        a(2, 1) = key, a(2, 2) = key;
        EXPECT_FALSE(LUDecompose(2, a)) << key;
    }
}
