#pragma once
#include <array>

// The numeric routines behind the chart curves: least-squares fits of a few fixed curve kinds by the normal
// equations and Gaussian elimination with partial pivoting, Lagrange interpolation, and the cubic Bezier segments
// of the smooth curve. No widgets; every routine is total (degenerate input gives a documented value, never a
// division by zero).
namespace graph {

// One point in data units (TDPoint).
struct TDPoint {
    double X = 0;
    double Y = 0;
};

// The four points of one cubic Bezier segment: start, first control point, second control point, end (TDp4).
struct TDp4 {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0, X4 = 0, Y4 = 0;
};

// The normal equations of one fit: a Size x Size matrix stored row after row (element (r, c) at r * Size + c)
// and its right-hand side.
struct NormalSystem {
    int Size = 0;
    std::array<double, 25> A{};
    std::array<double, 4> B{};
};

// The normal equations of curve kind `Kind` through the first n points (n is bounded to 20):
//   1  y = c0 + c1 x                    2  y = c0 + c1 x + c2 x²
//   3  y = c0 + c1 x + c2 x² + c3 x³    4  y = c0 + c1 √x (a negative x counts as 0)
// Any other kind forms the quadratic system.
NormalSystem NormalEquations(int n, const double *X, const double *Y, int Kind);

// Least-squares coefficients c0..c3 (c0 first, unused ones 0) of curve kind `Kind` through (X[i], Y[i]), i < n.
// A singular system (equal X values, fewer distinct X than unknowns) leaves the coefficients not yet solved at 0;
// nothing is reported. FirstColumn starts the elimination at the second column (the charts pass false).
void FitCurve(int n, const double *X, const double *Y, std::array<double, 4> &C, int Kind, bool FirstColumn);

// Solves A·X = B for Size unknowns (Size 1..4) by Gaussian elimination with partial pivoting; A and B are changed.
// True when the system is singular; the unknowns not reached keep the values X held.
bool GaussSolve(double *A, double *B, double *X, int Size, bool FirstColumn);

// The row p (Column <= p < Size) with the largest magnitude in Column, the first of equal ones. True when that
// magnitude is 0 (no usable pivot).
bool PivotRow(const double *A, int Size, int Column, int &Row);

// Lagrange interpolation through the first n points at x. At a point's own X the result is that point's Y
// exactly. Points that share an X contribute nothing (their terms count as 0).
double LagrangeValue(const TDPoint *Points, int n, double x);

// The classical Lagrange sum through Points[Start] .. Points[Stop - 1] at x; 0 for an empty window. A pair of
// points with the same X in the window leaves out the term that would divide by zero.
double LocalLagrange(const TDPoint *Points, int Start, int Stop, double x);

// The window of the local interpolation (curve kind 5) at x among the first n points: W is the first point with
// X above x (the last point when none); Start = 0, Stop = W + 3 when W < 3, else Start = W - 3, Stop = n. The
// window never reaches past the n points.
void LocalLagrangeWindow(const TDPoint *Points, int n, double x, int &Start, int &Stop);

// The cubic segment from P1 to P2 with neighbours P0 and P3: each inner control point lies on a line parallel to
// the chord of the neighbouring points, at 0.3 of the segment's length. When a chord has no length (coinciding
// neighbours) that control point is the segment's own end point.
TDp4 BezierControlPoints(const TDPoint &P0, const TDPoint &P1, const TDPoint &P2, const TDPoint &P3);

// The point of a segment at parameter t in [0, 1].
TDPoint BezierPoint(const TDp4 &Q, double t);

} // namespace graph
