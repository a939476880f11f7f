#include "calc/mix/LinearProgram.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLpEps = 1e-9;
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
        for (int r = 0; r <= rows_; ++r) {
            if (r == pr)
                continue;
            const double f = at(r, pc);
            if (f == 0)
                continue;
            for (int c = 0; c < width_; ++c)
                at(r, c) -= f * at(pr, c);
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

    // Simplex iterations with Bland's rule over the entering columns 0 .. limit−1.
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
                const double ratio = rhs(r) / a;
                if (leave < 0 || ratio < best - kLpEps ||
                    (std::fabs(ratio - best) <= kLpEps && basis[size_t(r)] < basis[size_t(leave)])) {
                    leave = r;
                    best = ratio;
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
    const int m = int(rows_.size());
    int slacks = 0;
    for (const Row &row : rows_)
        slacks += row.sense == Sense::Equal ? 0 : 1;
    const int artStart = n + slacks;
    LpTableau t(m, artStart + m);
    std::vector<int> basis(static_cast<size_t>(m), 0);
    int slack = n;
    for (int r = 0; r < m; ++r) {
        const Row &row = rows_[size_t(r)];
        for (const auto &[v, a] : row.terms)
            if (v >= 0 && v < n)
                t.at(r, v) += a;
        if (row.sense != Sense::Equal)
            t.at(r, slack++) = row.sense == Sense::LessEq ? 1.0 : -1.0;
        t.rhs(r) = row.rhs;
        if (row.rhs < 0)
            for (int c = 0; c <= t.cols(); ++c)
                t.at(r, c) = -t.at(r, c);
        t.at(r, artStart + r) = 1.0;
        basis[size_t(r)] = artStart + r;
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
    double scale = 1;
    for (const Row &row : rows_)
        scale += std::fabs(row.rhs);
    if (-t.obj(t.cols()) > 1e-7 * scale)
        return Result::Infeasible;
    for (int r = 0; r < m; ++r) {
        if (basis[size_t(r)] < artStart)
            continue;
        for (int j = 0; j < artStart; ++j)
            if (std::fabs(t.at(r, j)) > kLpEps) {
                t.pivot(r, j);
                basis[size_t(r)] = j;
                break;
            }
        // A row left with its artificial variable is redundant: no column can change it.
    }

    // Phase 2: the real costs, artificial columns never entering.
    std::vector<double> c2(size_t(artStart + m), 0.0);
    for (int j = 0; j < n; ++j)
        c2[size_t(j)] = cost_[size_t(j)];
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
