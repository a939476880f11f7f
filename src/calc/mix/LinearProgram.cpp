#include "calc/mix/LinearProgram.h"

#include <algorithm>
#include <cmath>

namespace {

// Tolerances on the scaled tableau, where every row and the costs start with a largest entry of 1: a pivot, a
// reduced cost or a tie of two ratios smaller than this is taken as zero.
constexpr double kLpEps = 1e-9;
// What phase 1 may leave of the artificial variables, per unit of the scaled right-hand sides.
constexpr double kLpFeasible = 1e-9;
constexpr int kLpMaxPivots = 50000;

class LpTableau {
public:
    LpTableau(int rows, int cols) : rows_(rows), width_(cols + 1), t_(size_t(rows + 1) * size_t(cols + 1), 0.0) {}

    double &at(int r, int c) { return t_[size_t(r) * size_t(width_) + size_t(c)]; }
    // Row `rows_` is the objective row: reduced costs, and minus the objective value in the last column.
    double &obj(int c) { return at(rows_, c); }
    double &rhs(int r) { return at(r, width_ - 1); }
    int rows() const { return rows_; }
    int cols() const { return width_ - 1; }

    void pivot(int pr, int pc)
    {
        const double p = at(pr, pc);
        for (int c = 0; c < width_; ++c)
            at(pr, c) /= p;
        at(pr, pc) = 1.0;
        for (int r = 0; r <= rows_; ++r) {
            if (r == pr)
                continue;
            const double f = at(r, pc);
            if (f == 0)
                continue;
            for (int c = 0; c < width_; ++c)
                at(r, c) -= f * at(pr, c);
            at(r, pc) = 0.0;
        }
    }

    // The reduced costs of cost vector c for the current basis.
    void price(const std::vector<double> &c, const std::vector<int> &basis)
    {
        for (int j = 0; j <= cols(); ++j) {
            double v = j < cols() ? c[size_t(j)] : 0.0;
            for (int r = 0; r < rows_; ++r)
                v -= c[size_t(basis[size_t(r)])] * at(r, j);
            obj(j) = v;
        }
    }

    // Simplex iterations with Bland's rule over the entering columns 0 .. limit−1: the first column that lowers
    // the objective enters, and of the rows that bound it equally the one whose basic variable comes first leaves.
    TLinearProgram::Result run(std::vector<int> &basis, int limit, int &pivots)
    {
        while (true) {
            int enter = -1;
            for (int j = 0; j < limit; ++j)
                if (obj(j) < -kLpEps) {
                    enter = j;
                    break;
                }
            if (enter < 0)
                return TLinearProgram::Result::Optimal;
            int leave = -1;
            double best = 0;
            for (int r = 0; r < rows_; ++r) {
                const double a = at(r, enter);
                if (a <= kLpEps)
                    continue;
                const double ratio = std::max(0.0, rhs(r)) / a;
                const double tie = kLpEps * (1 + best);
                if (leave < 0 || ratio < best - tie) {
                    leave = r;
                    best = ratio;
                } else if (ratio <= best + tie && basis[size_t(r)] < basis[size_t(leave)]) {
                    leave = r;
                    best = std::min(best, ratio);
                }
            }
            if (leave < 0)
                return TLinearProgram::Result::Unbounded;
            if (++pivots > kLpMaxPivots)
                return TLinearProgram::Result::IterationLimit;
            pivot(leave, enter);
            basis[size_t(leave)] = enter;
        }
    }

private:
    int rows_;
    int width_;
    std::vector<double> t_;
};

// A row as dense coefficients, scaled so that its largest coefficient is 1.
struct ScaledRow {
    std::vector<double> a;
    TLinearProgram::Sense sense;
    double b;
};

} // namespace

int TLinearProgram::AddVariable(double cost)
{
    cost_.push_back(cost);
    return int(cost_.size()) - 1;
}

void TLinearProgram::AddRow(const Terms &terms, Sense sense, double rhs) { rows_.push_back({terms, sense, rhs}); }

TLinearProgram::Result TLinearProgram::Solve(std::vector<double> &z) const
{
    const int n = int(cost_.size());
    double costScale = 0;
    for (const double c : cost_) {
        if (!std::isfinite(c))
            return Result::Invalid;
        costScale = std::max(costScale, std::fabs(c));
    }

    // The rows, dense and scaled; a row without coefficients is checked on its own and left out.
    std::vector<ScaledRow> rows;
    for (const Row &row : rows_) {
        if (!std::isfinite(row.rhs))
            return Result::Invalid;
        ScaledRow s{std::vector<double>(size_t(n), 0.0), row.sense, row.rhs};
        for (const auto &[v, a] : row.terms) {
            if (v < 0 || v >= n || !std::isfinite(a))
                return Result::Invalid;
            s.a[size_t(v)] += a;
        }
        double largest = 0;
        for (const double a : s.a)
            largest = std::max(largest, std::fabs(a));
        if (largest == 0) {
            const bool holds = row.sense == Sense::LessEq    ? 0 <= row.rhs + kLpFeasible
                               : row.sense == Sense::GreaterEq ? 0 >= row.rhs - kLpFeasible
                                                               : std::fabs(row.rhs) <= kLpFeasible;
            if (!holds)
                return Result::Infeasible;
            continue;
        }
        for (double &a : s.a)
            a /= largest;
        s.b /= largest;
        rows.push_back(std::move(s));
    }

    // The tableau: the variables, a slack per inequality, an artificial variable per row that its slack cannot
    // start in the basis; each row's right-hand side made non-negative.
    const int m = int(rows.size());
    int slacks = 0;
    for (const ScaledRow &row : rows)
        slacks += row.sense == Sense::Equal ? 0 : 1;
    const int artStart = n + slacks;
    LpTableau t(m, artStart + m);
    std::vector<int> basis(size_t(m), 0);
    int slack = n;
    double rhsScale = 0;
    for (int r = 0; r < m; ++r) {
        const ScaledRow &row = rows[size_t(r)];
        for (int j = 0; j < n; ++j)
            t.at(r, j) = row.a[size_t(j)];
        int own = -1;
        if (row.sense != Sense::Equal) {
            own = slack++;
            t.at(r, own) = row.sense == Sense::LessEq ? 1.0 : -1.0;
        }
        t.rhs(r) = row.b;
        if (row.b < 0)
            for (int c = 0; c <= t.cols(); ++c)
                t.at(r, c) = -t.at(r, c);
        rhsScale += 1 + std::fabs(row.b);
        if (own >= 0 && t.at(r, own) > 0) {
            basis[size_t(r)] = own;
        } else {
            t.at(r, artStart + r) = 1.0;
            basis[size_t(r)] = artStart + r;
        }
    }

    // Phase 1: drive the artificial variables to zero.
    std::vector<double> c1(size_t(artStart + m), 0.0);
    for (int r = 0; r < m; ++r)
        c1[size_t(artStart + r)] = 1.0;
    t.price(c1, basis);
    int pivots = 0;
    Result res = t.run(basis, artStart + m, pivots);
    if (res == Result::IterationLimit)
        return res;
    if (-t.obj(t.cols()) > kLpFeasible * rhsScale)
        return Result::Infeasible;
    for (int r = 0; r < m; ++r) {
        if (basis[size_t(r)] < artStart)
            continue;
        int best = -1;
        for (int j = 0; j < artStart; ++j)
            if (std::fabs(t.at(r, j)) > kLpEps && (best < 0 || std::fabs(t.at(r, j)) > std::fabs(t.at(r, best))))
                best = j;
        if (best >= 0) {
            t.pivot(r, best);
            basis[size_t(r)] = best;
        }
        // A row left with its artificial variable is redundant: no column can change it.
    }

    // Phase 2: the real costs, artificial columns never entering.
    std::vector<double> c2(size_t(artStart + m), 0.0);
    for (int j = 0; j < n; ++j)
        c2[size_t(j)] = costScale > 0 ? cost_[size_t(j)] / costScale : 0.0;
    t.price(c2, basis);
    res = t.run(basis, artStart, pivots);
    if (res != Result::Optimal)
        return res;
    z.assign(size_t(n), 0.0);
    for (int r = 0; r < m; ++r)
        if (basis[size_t(r)] < n)
            z[size_t(basis[size_t(r)])] = std::max(0.0, t.rhs(r));
    return Result::Optimal;
}
