#include <gtest/gtest.h>

#include <cmath>

#include "core/SettingsStore.h"
#include "graph/GraphModel.h"

using namespace graph;

namespace {

struct Model : GraphModel {
    explicit Model(std::initializer_list<TDPoint> points)
    {
        int i = 0;
        for (const TDPoint &p : points) {
            TVal[i] = p;
            PVal[i] = p;
            ++i;
        }
        setDataCountValue(i);
        RangeY = {1e12, -1e12};
    }
    void setCount(int n) { setDataCountValue(n); }
};

const TRect kRect{0, 0, 400, 300};
constexpr int kW0 = 28, kH0 = 12;

} // namespace

TEST(GraphModel, RangesAndScales)
{
    struct Case {
        const char *what;
        std::function<void(Model &)> setup;
        double minX, maxX, minY, maxY;
    };
    const Case cases[] = {
        {"open band: the extent widened by its own height", [](Model &) {}, 3.8, 6.2, 2.17, 2.59},
        {"band (0, 0) pulls the range down to 0", [](Model &m) { m.RangeY = {0, 0}; }, 3.8, 6.2, 0, 4.9},
        {"band above the data widens upward",
         [](Model &m) { m.RangeY = {3.0, -1e12}; }, 3.8, 6.2, 1.62, 3.69},
        {"band around the data", [](Model &m) { m.RangeY = {3.0, 2.0}; }, 3.8, 6.2, 1, 4},
        {"fixed ranges with ErVLine", [](Model &m) { m.ErVLine = true; }, 50, 0, 1, 3},
        {"manual Y range", [](Model &m) { m.RangeYSetCheck = true; m.RangeYSet = {5, 1}; }, 3.8, 6.2, 1, 5},
    };
    for (const Case &c : cases) {
        Model m{{4, 2.31}, {5, 2.45}, {6, 2.38}};
        c.setup(m);
        m.SetRangesMetrics(kW0, kH0, kRect);
        EXPECT_NEAR(m.MinX(), c.minX, 1e-9) << c.what;
        EXPECT_NEAR(m.MaxX(), c.maxX, 1e-9) << c.what;
        EXPECT_NEAR(m.MinY(), c.minY, 1e-9) << c.what;
        EXPECT_NEAR(m.MaxY(), c.maxY, 1e-9) << c.what;
        EXPECT_NEAR(m.DX(), (400 - kW0) / (c.maxX - c.minX), 1e-9) << c.what;
        EXPECT_NEAR(m.DY(), (300 - kH0) / (c.maxY - c.minY), 1e-9) << c.what;
    }
}

TEST(GraphModel, DegenerateRangesGiveAZeroScaleNotADivisionByZero)
{
    Model none{};
    none.SetRangesMetrics(kW0, kH0, kRect);
    EXPECT_EQ(none.DY(), 0);
    EXPECT_TRUE(std::isfinite(none.DX()));

    Model fixed{{5, 1}};
    fixed.ErVLine = true;
    fixed.XMin = fixed.XMax = 5;
    fixed.SetRangesMetrics(kW0, kH0, kRect);
    EXPECT_EQ(fixed.DX(), 0);
    const TDPoint p = fixed.ReadMarkerPoint(100, 100, 0, 0, 300, kW0, kH0);
    EXPECT_TRUE(std::isfinite(p.X));
    EXPECT_TRUE(std::isfinite(p.Y));
}

TEST(GraphModel, MarkerReadBackReturnsThePointItWasPlacedAt)
{
    Model m{{4, 2.31}, {5, 2.45}, {6, 2.38}};
    m.SetRangesMetrics(kW0, kH0, kRect);
    const int left = 10, top = 20, height = 300;
    for (const TDPoint p : {TDPoint{4, 2.31}, TDPoint{5.5, 2.4}, TDPoint{6.1, 2.2}}) {
        const TPoint at = m.MarkerPosition(p, 9, 9, left, top, height, kW0, kH0);
        const TDPoint back = m.ReadMarkerPoint(at.X + 4, at.Y + 4, left, top, height, kW0, kH0);
        EXPECT_NEAR(back.X, p.X, 0.01);
        EXPECT_NEAR(back.Y, p.Y, 0.002);
        EXPECT_EQ(back.X, std::round(back.X * 100) / 100); // two decimals
        EXPECT_NEAR(back.Y * 1000, std::round(back.Y * 1000), 1e-6); // three decimals
    }
}

TEST(GraphModel, CommonRangeAndTargetCrossingOfTheLeastSquaresLine)
{
    // y = 9 - x from 4 to 6.
    struct Case {
        const char *what;
        std::array<double, 2> band;
        double upper, lower;
    };
    const Case cases[] = {
        {"open band spans the whole curve", {1e12, -1e12}, 6, 4},
        {"band inside the curve", {4.005, 3.495}, 5.5, 5.0},
        {"band given upside down", {3.495, 4.005}, 5.5, 5.0},
        {"one-sided band: above 3.5", {1e12, 3.495}, 5.5, 4.0},
        {"band the curve never enters", {10, 9}, 0, 0},
    };
    for (const Case &c : cases) {
        Model m{{4, 5}, {5, 4}, {6, 3}};
        m.Kind = 1;
        m.RangeY = c.band;
        m.MokuhyoKugekiritu = 4.555;
        m.SetRangesMetrics(kW0, kH0, kRect);
        const GraphModel::Curve curve = m.ComputeCurve(GraphModel::CurveKind::LeastSquares, kRect);
        EXPECT_NEAR(m.RangeX[0], c.upper, 1e-9) << c.what;
        EXPECT_NEAR(m.RangeX[1], c.lower, 1e-9) << c.what;
        EXPECT_GE(m.RangeY[0], m.RangeY[1]) << c.what;
        EXPECT_NEAR(curve.crossing, 4.45, 1e-9) << c.what;
        EXPECT_EQ(curve.points.size(), 201u);
    }
}

TEST(GraphModel, TargetRules)
{
    // A curve that starts below the target has no crossing.
    Model below{{4, 5}, {5, 4}, {6, 3}};
    below.Kind = 1;
    below.MokuhyoKugekiritu = 6;
    below.SetRangesMetrics(kW0, kH0, kRect);
    EXPECT_EQ(below.ComputeCurve(GraphModel::CurveKind::LeastSquares, kRect).crossing, 0);
    EXPECT_EQ(below.ComputeCurve(GraphModel::CurveKind::Lagrange, kRect).crossing, 0);
    EXPECT_EQ(below.ComputeCurve(GraphModel::CurveKind::Bezier, kRect).crossing, 0);

    // The additive chart with values below 1 looks for the rise to the target; Atais overrides unless F1F.
    Model additive{{4, 0.1}, {5, 0.2}, {6, 0.3}};
    additive.Kind = 1;
    additive.MokuhyoKugekiritu = 0.1545;
    additive.SetRangesMetrics(kW0, kH0, kRect);
    using TR = GraphModel::TargetRule;
    EXPECT_NEAR(additive.ComputeCurve(GraphModel::CurveKind::LeastSquares, kRect, TR::Additive, 5.3, true).crossing,
                4.55, 1e-9);
    EXPECT_EQ(additive.ComputeCurve(GraphModel::CurveKind::LeastSquares, kRect, TR::Additive, 5.3, false).crossing,
              5.3);
}

TEST(GraphModel, CurvesStayFiniteAndBoundedOnAwkwardData)
{
    // Equal X values in the Lagrange curve and in the least-squares fit.
    Model same{{4, 1}, {4, 2}, {6, 3}};
    same.Kind = 2;
    same.SetRangesMetrics(kW0, kH0, kRect);
    for (auto kind : {GraphModel::CurveKind::Lagrange, GraphModel::CurveKind::LeastSquares,
                      GraphModel::CurveKind::Bezier})
        for (const auto &p : same.ComputeCurve(kind, kRect).points)
            ASSERT_TRUE(std::isfinite(p.y));

    // Coincident points in the smooth curve.
    Model twice{{4, 1}, {4, 1}, {5, 2}};
    twice.SetRangesMetrics(kW0, kH0, kRect);
    for (const auto &p : twice.ComputeCurve(GraphModel::CurveKind::Bezier, kRect).points)
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));

    // The local Lagrange window with fewer points than it wants.
    Model local{{4, 1}, {5, 2}};
    local.Kind = 5;
    local.SetRangesMetrics(kW0, kH0, kRect);
    for (const auto &p : local.ComputeCurve(GraphModel::CurveKind::LeastSquares, kRect).points)
        ASSERT_TRUE(std::isfinite(p.y));

    // A span far beyond 600 units keeps to the sample buffer and still reaches the last point.
    Model wide{{0.5, 1}, {5000, 2}, {10000, 3}};
    wide.Kind = 1;
    wide.SetRangesMetrics(kW0, kH0, kRect);
    const auto curve = wide.ComputeCurve(GraphModel::CurveKind::LeastSquares, kRect);
    EXPECT_LE(curve.points.size(), size_t(GraphModel::MaxCurveSamples));
    EXPECT_NEAR(curve.points.back().x, 10000, 0.5);
}

TEST(GraphModel, LeastSquaresTakesMissingEndXFromThePlottedPoints)
{
    Model m{{4, 5}, {5, 4}, {6, 3}};
    m.TVal[0].X = 0;
    m.TVal[2].X = 0;
    m.Kind = 1;
    m.SetRangesMetrics(kW0, kH0, kRect);
    m.ComputeCurve(GraphModel::CurveKind::LeastSquares, kRect);
    EXPECT_EQ(m.TVal[0].X, 4);
    EXPECT_EQ(m.TVal[2].X, 6);
}

TEST(GraphModel, KetaMRoundsToTwentiethsOnlyWhenSwitchedOn)
{
    struct Case {
        const char *setting;
        double in, out;
    };
    const Case cases[] = {{"true", 4.87, 4.85}, {"true", 4.88, 4.90}, {"True", 4.87, 4.87}, {"", 4.88, 4.88}};
    for (const Case &c : cases) {
        WriteSettingString(QStringLiteral("MrsKyotsuhaniketa"), QString::fromLatin1(c.setting));
        EXPECT_NEAR(GraphModel::KetaM(c.in), c.out, 1e-12) << c.setting << " " << c.in;
    }
}

TEST(GraphModel, BezierValueAtAndSimulation)
{
    Model m{{4, 2}, {5, 3}, {6, 2}};
    m.RangeY = {1, 2};
    EXPECT_EQ(m.BezierValueAt(5), 0); // strict at the points
    const double mid = m.BezierValueAt(4.5);
    EXPECT_GT(mid, 2);
    EXPECT_LT(mid, 3.2);
    EXPECT_EQ(mid, std::round(mid * 10000) / 10000);
    EXPECT_EQ(m.RangeY[0], 2); // put in order as by a drawing

    Model sim{{4, 2}, {5, 3}, {6, 2}};
    sim.PVal[1] = {4.5, 0};
    sim.SetSimulation();
    EXPECT_NEAR(sim.PVal[1].Y, 2.75, 1e-12); // the parabola 3 - (x - 5)² at 4.5
    sim.PVal = {{{4, 1}, {5, 2}, {6, 3}}};
    sim.TVal[1].X = 5.5;
    sim.GetSimulation();
    EXPECT_NEAR(sim.TVal[1].Y, 2.5, 1e-12);
}
