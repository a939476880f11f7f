#pragma once
#include <utility>
#include <vector>

// A small dense linear program: minimise c·z over z ≥ 0 subject to rows a·z ≤ b, a·z = b or a·z ≥ b. Solved by
// the two-phase simplex method on a full tableau with Bland's rule, so it cannot cycle; meant for the few dozen
// variables and rows of a blend, not for large problems.
//
// Each row is scaled by its largest coefficient and the costs by the largest cost before the tableau is built, and
// every tolerance is taken relative to that scale: a row 1e-10·x ≥ 1e-8 is the row x ≥ 100, whatever the units its
// caller wrote it in. A cost, coefficient or right-hand side that is not a finite number, or a term naming a
// variable that was never added, makes the programme Invalid: nothing is solved.
class TLinearProgram {
public:
    enum class Sense { LessEq, Equal, GreaterEq };
    enum class Result { Optimal, Infeasible, Unbounded, IterationLimit, Invalid };
    using Terms = std::vector<std::pair<int, double>>; // (variable, coefficient)

    // A new variable z ≥ 0 with its cost; returns its index.
    int AddVariable(double cost);
    // A row; terms naming the same variable twice add up.
    void AddRow(const Terms &terms, Sense sense, double rhs);

    // Solves; on Optimal, z holds the values of the variables in the order they were added (otherwise z is left
    // as it was).
    Result Solve(std::vector<double> &z) const;

private:
    struct Row {
        Terms terms;
        Sense sense;
        double rhs;
    };
    std::vector<double> cost_;
    std::vector<Row> rows_;
};
