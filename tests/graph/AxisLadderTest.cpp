#include <gtest/gtest.h>

#include "graph/AxisLadder.h"

using namespace graph;

TEST(AxisLadder, YStepsOfThePlainAndAdditiveLadders)
{
    struct Case {
        double span, plain, additive;
    };
    const Case cases[] = {
        {100, 20, 20}, {99.99, 10, 10}, {50, 10, 10}, {25, 5, 5}, {10, 2, 2},  {5, 1, 1},
        {2.5, 0.5, 0.5}, {1, 0.2, 0.2}, {0.5, 0.1, 0.2}, {0.42, 0.05, 0.05}, {0.2, 0.05, 0.05},
        {0.1, 0.02, 0.02}, {0.09, 0.01, 0.01}, {-3, 0.01, 0.01},
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(YAxisStep(c.span), c.plain) << c.span;
        EXPECT_DOUBLE_EQ(YAxisStep(c.span, AxisLadder::Additive), c.additive) << c.span;
    }
    EXPECT_DOUBLE_EQ(YAxisStep(0.3, AxisLadder::Polyline), 0.05);
    EXPECT_DOUBLE_EQ(YAxisStep(0.05, AxisLadder::Polyline), 0.05);
}

TEST(AxisLadder, XStepsOfThePlainAndAdditiveLadders)
{
    struct Case {
        double span, plain, additive;
    };
    const Case cases[] = {{100, 20, 20}, {50, 10, 10}, {25, 5, 5}, {10, 2, 5}, {5, 1, 1},
                          {2.5, 0.5, 0.5}, {1, 0.2, 0.2}, {0.5, 0.1, 0.1}, {0.4, 0.05, 0.05}};
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(XAxisStep(c.span), c.plain) << c.span;
        EXPECT_DOUBLE_EQ(XAxisStep(c.span, AxisLadder::Additive), c.additive) << c.span;
    }
}

TEST(AxisLadder, TicksAreTheMultiplesOfTheStepBelowTheTop)
{
    const std::vector<double> t = AxisTicks(2.17, 2.59, 0.05);
    const std::vector<double> want = {2.20, 2.25, 2.30, 2.35, 2.40, 2.45, 2.50, 2.55};
    ASSERT_EQ(t.size(), want.size());
    for (size_t i = 0; i < t.size(); ++i)
        EXPECT_NEAR(t[i], want[i], 1e-12);

    EXPECT_EQ(AxisTicks(0, 100, 20), (std::vector<double>{0, 20, 40, 60, 80})); // the top gets no tick
    EXPECT_EQ(AxisTicks(-0.4, 0.05, 0.2), (std::vector<double>{-0.4, -0.2, 0}));
    EXPECT_TRUE(AxisTicks(1e12, -1e12, 0.01).empty());
    EXPECT_TRUE(AxisTicks(0, 1e9, 20).empty()); // too wide to scan in hundredths
}

TEST(AxisLadder, GridStepsOfferedByTheLeabChart)
{
    struct Case {
        double a, b, x, y;
    };
    const Case cases[] = {
        {150, 0, 20, 20},      {10.3, 10.0, 0.1, 0.05}, {0.2, 0, 0.1, 0.05}, {0.1, 0, 0.1, 0.02},
        {0.05, 0, 0.1, 0.01},  {0, 5, 0.1, 0.01},       {60, 0, 10, 10},     {3, 0, 0.5, 0.5},
        {0.7, 0, 0.1, 0.1},
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(GetXSa(c.a, c.b), c.x) << c.a << " " << c.b;
        EXPECT_DOUBLE_EQ(GetYSa(c.a, c.b), c.y) << c.a << " " << c.b;
    }
}
