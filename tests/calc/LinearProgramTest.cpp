// The linear program behind "自動計算": optimal, infeasible and unbounded programmes, one that cycles under the
// largest-coefficient rule, degenerate and redundant rows, rows written in any units, and numbers that are no
// numbers.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "calc/mix/LinearProgram.h"

namespace {

using Sense = TLinearProgram::Sense;
using Result = TLinearProgram::Result;

struct Row {
    TLinearProgram::Terms terms;
    Sense sense;
    double rhs;
};

struct LpCase {
    const char *label;
    std::vector<double> costs;
    std::vector<Row> rows;
    Result result;
    std::vector<double> z{}; // the optimum, when Optimal
    double objective = 0;    // c·z at the optimum
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(LinearProgram, TableOfProgrammes)
{
    const LpCase cases[] = {
        {"min x + 2y, x + y = 10, x ≤ 4, y ≥ 1",
         {1, 2},
         {{{{0, 1}, {1, 1}}, Sense::Equal, 10}, {{{0, 1}}, Sense::LessEq, 4}, {{{1, 1}}, Sense::GreaterEq, 1}},
         Result::Optimal,
         {4, 6},
         16},
        // The same rows written in other units: a row times 1e-6, another times 1e6, a third times 1e-9.
        {"scaled rows",
         {1, 2},
         {{{{0, 1e-6}, {1, 1e-6}}, Sense::Equal, 1e-5}, {{{0, 1e6}}, Sense::LessEq, 4e6}, {{{1, 1e-9}}, Sense::GreaterEq, 1e-9}},
         Result::Optimal,
         {4, 6},
         16},
        // 1e-10·x ≥ 1e-8 is x ≥ 100: x = 0 leaves it short by 1e-8, which an absolute tolerance would let pass.
        {"a row of small coefficients", {1}, {{{{0, 1e-10}}, Sense::GreaterEq, 1e-8}}, Result::Optimal, {100}, 100},
        {"costs in other units", {1e-10, 2e-10},
         {{{{0, 1}, {1, 1}}, Sense::Equal, 10}, {{{0, 1}}, Sense::LessEq, 4}},
         Result::Optimal,
         {4, 6},
         1.6e-9},
        // Beale's programme cycles forever under the largest-coefficient rule; Bland's rule ends at −5/4.
        {"cycling (Beale)",
         {-0.75, 20, -0.5, 6},
         {{{{0, 0.25}, {1, -8}, {2, -1}, {3, 9}}, Sense::LessEq, 0},
          {{{0, 0.5}, {1, -12}, {2, -0.5}, {3, 3}}, Sense::LessEq, 0},
          {{{2, 1}}, Sense::LessEq, 1}},
         Result::Optimal,
         {1, 0, 1, 0},
         -1.25},
        // Three rows through one vertex: the pivots there move nothing.
        {"degenerate vertex",
         {-1, -1},
         {{{{0, 1}, {1, 1}}, Sense::LessEq, 2}, {{{0, 1}}, Sense::LessEq, 1}, {{{1, 1}}, Sense::LessEq, 1},
          {{{0, 1}, {1, -1}}, Sense::LessEq, 0}},
         Result::Optimal,
         {1, 1},
         -2},
        {"redundant equal rows",
         {1, 3},
         {{{{0, 1}, {1, 1}}, Sense::Equal, 1}, {{{0, 2}, {1, 2}}, Sense::Equal, 2}, {{{0, 1}, {0, 1}}, Sense::LessEq, 1.5}},
         Result::Optimal,
         {0.75, 0.25},
         1.5},
        {"a row without coefficients that holds", {1}, {{{}, Sense::LessEq, 3}, {{{0, 1}}, Sense::GreaterEq, 2}},
         Result::Optimal, {2}, 2},
        {"negative right-hand sides", {1, 1},
         {{{{0, -1}, {1, -1}}, Sense::LessEq, -3}, {{{0, 1}, {1, -1}}, Sense::Equal, -1}},
         Result::Optimal,
         {1, 2},
         3},
        {"infeasible", {1, 1}, {{{{0, 1}, {1, 1}}, Sense::LessEq, 1}, {{{0, 1}, {1, 1}}, Sense::GreaterEq, 2}},
         Result::Infeasible},
        {"infeasible by 1e-8 in small units", {1},
         {{{{0, 1e-10}}, Sense::LessEq, 1e-8}, {{{0, 1e-10}}, Sense::GreaterEq, 1.0001e-8}},
         Result::Infeasible},
        {"a row without coefficients that fails", {1}, {{{}, Sense::GreaterEq, 1}}, Result::Infeasible},
        {"unbounded", {-1, 0}, {{{{0, 1}, {1, -1}}, Sense::LessEq, 1}}, Result::Unbounded},
        {"NaN right-hand side", {1}, {{{{0, 1}}, Sense::GreaterEq, kNaN}}, Result::Invalid},
        {"NaN coefficient", {1}, {{{{0, kNaN}}, Sense::GreaterEq, 1}}, Result::Invalid},
        {"infinite right-hand side", {1}, {{{{0, 1}}, Sense::LessEq, kInf}}, Result::Invalid},
        {"NaN cost", {kNaN}, {{{{0, 1}}, Sense::GreaterEq, 1}}, Result::Invalid},
        {"a term of no variable", {1}, {{{{1, 1}}, Sense::GreaterEq, 1}}, Result::Invalid},
    };
    for (const LpCase &c : cases) {
        SCOPED_TRACE(c.label);
        TLinearProgram lp;
        for (const double cost : c.costs)
            lp.AddVariable(cost);
        for (const Row &r : c.rows)
            lp.AddRow(r.terms, r.sense, r.rhs);
        std::vector<double> z = {-1};
        const Result result = lp.Solve(z);
        ASSERT_EQ(int(result), int(c.result));
        if (result != Result::Optimal) {
            EXPECT_EQ(z, std::vector<double>{-1}) << "z is left alone";
            continue;
        }
        ASSERT_EQ(z.size(), c.z.size());
        double objective = 0;
        for (size_t j = 0; j < z.size(); ++j) {
            EXPECT_NEAR(z[j], c.z[j], 1e-9 * (1 + std::fabs(c.z[j]))) << j;
            objective += c.costs[j] * z[j];
        }
        EXPECT_NEAR(objective, c.objective, 1e-9 * (1 + std::fabs(c.objective)));
        // Every row holds at the answer, to its own scale.
        for (const Row &r : c.rows) {
            double lhs = 0, size = std::fabs(r.rhs);
            for (const auto &[v, a] : r.terms) {
                lhs += a * z[size_t(v)];
                size += std::fabs(a * z[size_t(v)]);
            }
            const double tol = 1e-9 * size;
            if (r.sense != Sense::GreaterEq) {
                EXPECT_LE(lhs, r.rhs + tol);
            }
            if (r.sense != Sense::LessEq) {
                EXPECT_GE(lhs, r.rhs - tol);
            }
        }
    }
}

} // namespace
