#include <gtest/gtest.h>

#include <cmath>

#include "graph/CurveFit.h"

using namespace graph;

TEST(CurveFit, NormalEquationsOfAStraightLine)
{
    const double x[] = {4, 5, 6}, y[] = {2.30, 2.35, 2.36};
    const NormalSystem s = NormalEquations(3, x, y, 1);
    ASSERT_EQ(s.Size, 2);
    EXPECT_DOUBLE_EQ(s.A[0], 3);
    EXPECT_DOUBLE_EQ(s.A[1], 15);
    EXPECT_DOUBLE_EQ(s.A[2], 15);
    EXPECT_DOUBLE_EQ(s.A[3], 77);
    EXPECT_NEAR(s.B[0], 7.01, 1e-12);
    EXPECT_NEAR(s.B[1], 35.11, 1e-12);

    std::array<double, 4> c{};
    FitCurve(3, x, y, c, 1, false);
    EXPECT_NEAR(c[1], 0.03, 1e-12);
    EXPECT_NEAR(c[0], 13.12 / 6, 1e-12);
    EXPECT_EQ(c[2], 0);
    EXPECT_EQ(c[3], 0);
}

// Points taken from a known curve give its coefficients back.
TEST(CurveFit, EachKindRecoversTheCurveItWasSampledFrom)
{
    struct Case {
        int kind;
        std::array<double, 4> coeff;
    };
    const Case cases[] = {
        {1, {2.5, -0.4, 0, 0}},
        {2, {1.0, 2.0, -0.5, 0}},
        {3, {0.5, -1.0, 0.25, 0.05}},
        {4, {3.0, 1.5, 0, 0}},
    };
    const double x[] = {3.5, 4.0, 4.5, 5.0, 5.5, 6.0};
    for (const Case &c : cases) {
        double y[6];
        for (int i = 0; i < 6; ++i)
            y[i] = c.kind == 4 ? c.coeff[0] + c.coeff[1] * std::sqrt(x[i])
                               : c.coeff[0] + c.coeff[1] * x[i] + c.coeff[2] * x[i] * x[i] +
                                     c.coeff[3] * x[i] * x[i] * x[i];
        std::array<double, 4> got{};
        FitCurve(6, x, y, got, c.kind, false);
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(got[k], c.coeff[k], 1e-6) << "kind " << c.kind << " c" << k;
    }
}

TEST(CurveFit, PartialPivotingSolvesAZeroLeadingPivotAndPicksTheFirstOfEqualMagnitudes)
{
    double a[] = {0, 2, 4, 1};
    double b[] = {4, 6};
    double x[2] = {};
    EXPECT_FALSE(GaussSolve(a, b, x, 2, false));
    EXPECT_DOUBLE_EQ(x[0], 1); // 4·1 + 1·2 = 6
    EXPECT_DOUBLE_EQ(x[1], 2); // 2·2 = 4

    const double m[] = {3, 0, 0, -3, 0, 0, 3, 0, 0};
    int row = -1;
    EXPECT_FALSE(PivotRow(m, 3, 0, row));
    EXPECT_EQ(row, 0);
    const double zero[] = {1, 0, 0, 0};
    EXPECT_TRUE(PivotRow(zero, 2, 1, row));
}

TEST(CurveFit, SingularSystemsLeaveFiniteZeroCoefficients)
{
    struct Case {
        const char *what;
        int n, kind;
        double x[4], y[4];
    };
    const Case cases[] = {
        {"one X for a line", 3, 1, {5, 5, 5}, {1, 2, 3}},
        {"two X for a parabola", 3, 2, {4, 5, 5}, {1, 2, 3}},
        {"no points", 0, 3, {}, {}},
    };
    for (const Case &c : cases) {
        std::array<double, 4> got{9, 9, 9, 9};
        FitCurve(c.n, c.x, c.y, got, c.kind, false);
        for (double v : got)
            EXPECT_TRUE(std::isfinite(v)) << c.what;
    }
    std::array<double, 4> got{};
    const double x[] = {5, 5, 5}, y[] = {1, 2, 3};
    FitCurve(3, x, y, got, 1, false);
    EXPECT_EQ(got[0], 0);
    EXPECT_EQ(got[1], 0);
}

TEST(CurveFit, SquareRootKindCountsXOfZeroAsRootZero)
{
    const double x[] = {0, 4}, y[] = {1, 5};
    const NormalSystem s = NormalEquations(2, x, y, 4);
    EXPECT_DOUBLE_EQ(s.A[1], 2); // √0 + √4
    EXPECT_DOUBLE_EQ(s.A[3], 4); // Σx
    EXPECT_DOUBLE_EQ(s.B[1], 10);
}

TEST(CurveFit, LagrangeInterpolation)
{
    const TDPoint pts[] = {{4, 2.30}, {5, 2.35}, {6, 2.36}};
    EXPECT_EQ(LagrangeValue(pts, 3, 5), 2.35); // a point's own X gives its Y exactly
    // The parabola through the three points at 5.5.
    EXPECT_NEAR(LagrangeValue(pts, 3, 5.5), 2.36, 1e-12);
    EXPECT_DOUBLE_EQ(LagrangeValue(pts, 1, 9.0), 2.30); // one point: its Y everywhere

    const TDPoint same[] = {{4, 1}, {4, 2}, {6, 3}};
    EXPECT_TRUE(std::isfinite(LagrangeValue(same, 3, 5)));
}

TEST(CurveFit, LocalLagrangeWindowStaysInsideTheDataAndEqualXNeverDivides)
{
    const TDPoint pts[10] = {{4, 1}, {5, 2}};
    int start = -1, stop = -1;
    LocalLagrangeWindow(pts, 2, 4.5, start, stop);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(stop, 2); // W + 3 = 4 would reach the unused zero entries
    EXPECT_NEAR(LocalLagrange(pts, start, stop, 4.5), 1.5, 1e-12);

    const TDPoint many[] = {{1, 1}, {2, 4}, {3, 9}, {4, 16}, {5, 25}, {6, 36}};
    LocalLagrangeWindow(many, 6, 5.5, start, stop);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(stop, 6);
    EXPECT_NEAR(LocalLagrange(many, start, stop, 5.5), 30.25, 1e-9);

    const TDPoint dup[] = {{4, 1}, {4, 2}, {5, 3}};
    EXPECT_TRUE(std::isfinite(LocalLagrange(dup, 0, 3, 4.5)));
}

TEST(CurveFit, BezierSegments)
{
    const TDPoint p0{0, 0}, p1{1, 0}, p2{2, 0}, p3{3, 0};
    const TDp4 q = BezierControlPoints(p0, p1, p2, p3);
    EXPECT_DOUBLE_EQ(q.X2, 1.3); // 0.3 of the segment along the neighbours' chord
    EXPECT_DOUBLE_EQ(q.X3, 1.7);
    EXPECT_DOUBLE_EQ(BezierPoint(q, 0).X, 1);
    EXPECT_DOUBLE_EQ(BezierPoint(q, 1).X, 2);
    EXPECT_DOUBLE_EQ(BezierPoint(q, 0.5).X, 1.5);

    // Coinciding neighbours (the first point entered twice): the control points fall on the end points.
    const TDp4 c = BezierControlPoints(p2, p1, p2, p1);
    EXPECT_DOUBLE_EQ(c.X2, 1);
    EXPECT_DOUBLE_EQ(c.X3, 2);
    for (double t : {0.0, 0.3, 1.0})
        EXPECT_TRUE(std::isfinite(BezierPoint(c, t).X));
}
