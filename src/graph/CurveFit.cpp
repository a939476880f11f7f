#include "graph/CurveFit.h"

#include <algorithm>
#include <cmath>

namespace graph {

NormalSystem NormalEquations(int n, const double *X, const double *Y, int Kind)
{
    n = std::clamp(n, 0, 20);
    NormalSystem s;
    if (Kind == 1 || Kind == 4) {
        s.Size = 2;
        for (int i = 0; i < n; ++i) {
            const double u = Kind == 4 ? std::sqrt(std::max(0.0, X[i])) : X[i];
            s.A[0] += 1;
            s.A[1] += u;
            s.A[3] += u * u;
            s.B[0] += Y[i];
            s.B[1] += u * Y[i];
        }
        s.A[2] = s.A[1];
        return s;
    }
    s.Size = Kind == 3 ? 4 : 3;
    const int size = s.Size;
    std::array<double, 7> powSum{}; // Σx^0 .. Σx^6
    for (int i = 0; i < n; ++i) {
        double p = 1;
        for (int k = 0; k <= 2 * (size - 1); ++k) {
            powSum[k] += p;
            if (k < size)
                s.B[k] += p * Y[i];
            p *= X[i];
        }
    }
    for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c)
            s.A[r * size + c] = powSum[r + c];
    return s;
}

bool PivotRow(const double *A, int Size, int Column, int &Row)
{
    Row = Column;
    double best = -1;
    for (int p = Column; p < Size; ++p) {
        const double m = std::fabs(A[p * Size + Column]);
        if (m > best) {
            best = m;
            Row = p;
        }
    }
    return !(best > 0);
}

bool GaussSolve(double *A, double *B, double *X, int Size, bool FirstColumn)
{
    if (Size < 1 || Size > 4)
        return true;
    const auto a = [&](int r, int c) -> double & { return A[r * Size + c]; };
    for (int k = FirstColumn ? 1 : 0; k <= Size - 2; ++k) {
        int p = k;
        if (PivotRow(A, Size, k, p))
            return true;
        if (p != k) {
            for (int j = k; j < Size; ++j)
                std::swap(a(p, j), a(k, j));
            std::swap(B[p], B[k]);
        }
        for (int i = k + 1; i < Size; ++i) {
            const double f = a(i, k) / a(k, k);
            for (int j = k + 1; j < Size; ++j)
                a(i, j) -= f * a(k, j);
            B[i] -= f * B[k];
        }
    }
    for (int j = Size - 1; j >= 0; --j) {
        if (std::fabs(a(j, j)) == 0)
            return true;
        double sum = B[j];
        for (int m = j + 1; m < Size; ++m)
            sum -= a(j, m) * X[m];
        X[j] = sum / a(j, j);
    }
    return false;
}

void FitCurve(int n, const double *X, const double *Y, std::array<double, 4> &C, int Kind, bool FirstColumn)
{
    NormalSystem s = NormalEquations(n, X, Y, Kind);
    std::array<double, 4> solution{};
    GaussSolve(s.A.data(), s.B.data(), solution.data(), s.Size, FirstColumn); // singular: unsolved stay 0
    C = solution;
}

double LagrangeValue(const TDPoint *Points, int n, double x)
{
    n = std::clamp(n, 0, 10);
    for (int i = 0; i < n; ++i)
        if (Points[i].X == x)
            return Points[i].Y;
    double l = 1;
    for (int i = 0; i < n; ++i)
        l *= x - Points[i].X;
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        double w = 1;
        for (int j = 0; j < n; ++j)
            if (j != i)
                w *= Points[i].X - Points[j].X;
        const double d = w * (x - Points[i].X);
        if (d != 0 && std::isfinite(d))
            sum += Points[i].Y / d;
    }
    return l * sum;
}

double LocalLagrange(const TDPoint *Points, int Start, int Stop, double x)
{
    double sum = 0;
    for (int i = Start; i < Stop; ++i) {
        double term = Points[i].Y;
        for (int j = Start; j < Stop; ++j) {
            if (j == i)
                continue;
            const double d = Points[i].X - Points[j].X;
            if (d == 0) {
                term = 0;
                break;
            }
            term *= (x - Points[j].X) / d;
        }
        sum += term;
    }
    return sum;
}

void LocalLagrangeWindow(const TDPoint *Points, int n, double x, int &Start, int &Stop)
{
    n = std::clamp(n, 0, 10);
    int w = n - 1;
    for (int i = 0; i < n; ++i)
        if (Points[i].X > x) {
            w = i;
            break;
        }
    if (w < 3) {
        Start = 0;
        Stop = w + 3;
    } else {
        Start = w - 3;
        Stop = n;
    }
    Start = std::max(0, Start);
    Stop = std::min(Stop, n);
}

TDp4 BezierControlPoints(const TDPoint &P0, const TDPoint &P1, const TDPoint &P2, const TDPoint &P3)
{
    TDp4 q;
    q.X1 = P1.X;
    q.Y1 = P1.Y;
    q.X4 = P2.X;
    q.Y4 = P2.Y;
    const double h = 0.3 * std::hypot(P2.X - P1.X, P2.Y - P1.Y);
    const double l1 = std::hypot(P2.X - P0.X, P2.Y - P0.Y);
    const double l2 = std::hypot(P1.X - P3.X, P1.Y - P3.Y);
    q.X2 = l1 > 0 ? P1.X + (P2.X - P0.X) * h / l1 : P1.X;
    q.Y2 = l1 > 0 ? P1.Y + (P2.Y - P0.Y) * h / l1 : P1.Y;
    q.X3 = l2 > 0 ? P2.X + (P1.X - P3.X) * h / l2 : P2.X;
    q.Y3 = l2 > 0 ? P2.Y + (P1.Y - P3.Y) * h / l2 : P2.Y;
    return q;
}

TDPoint BezierPoint(const TDp4 &Q, double t)
{
    const double s = 1 - t;
    const double a = s * s * s, b = 3 * t * s * s, c = 3 * t * t * s, d = t * t * t;
    return {a * Q.X1 + b * Q.X2 + c * Q.X3 + d * Q.X4, a * Q.Y1 + b * Q.Y2 + c * Q.Y3 + d * Q.Y4};
}

} // namespace graph
