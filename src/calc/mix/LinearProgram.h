#pragma once
#include <utility>
#include <vector>

// A small dense linear program: minimise c·z over z ≥ 0 subject to rows a·z ≤ b, a·z = b or a·z ≥ b. Solved by
// the two-phase simplex method on a full tableau with Bland's rule, so it cannot cycle; meant for the few dozen
// variables and rows of a blend, not for large problems.
class TLinearProgram {
public:
    enum class Sense { LessEq, Equal, GreaterEq };
    enum class Result { Optimal, Infeasible, Unbounded, IterationLimit };
    using Terms = std::vector<std::pair<int, double>>; // (variable, coefficient)

    // A new variable z ≥ 0 with its cost; returns its index.
    int AddVariable(double cost);
    void AddRow(const Terms &terms, Sense sense, double rhs);

    // Solves; on Optimal, z holds the values of the variables in the order they were added.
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
