/*
 * Finds blend ratios in a record that the routines change in place. HaigorituKeisan sets up linear
 * equations and solves them by LU factorisation; if a share is not positive it hands over to
 * HaigorituKeisanJuni, which estimates and refines step by step, while HaigorituKeisan2 is a
 * separate stepwise method. All three work through Blend, which keeps the combined gradation in
 * step with the ratios: a ratio change must be followed by recompute() before the next difference
 * to the target is taken. Fixed ratios are read but not changed by these three.
 */
#include "calc/mix/BlendSolver.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "calc/mix/BlendGradation.h"
#include "core/Rounding.h"

// --- LU factorisation -------------------------------------------------------------------------------------------

TLUMatrix::TLUMatrix(int capacity) : capacity_(std::clamp(capacity, 1, kMaxSize))
{
    // The storage must have its full size before Clear(), which writes the whole permutation.
    values_.assign(size_t(capacity_) * size_t(capacity_), 0.0);
    perm_.resize(size_t(capacity_));
    Clear();
}

// Indices count from 1 here and from 0 inside the class; anything outside the capacity throws.
double &TLUMatrix::operator()(int i, int j)
{
    if (i < 1 || j < 1 || i > capacity_ || j > capacity_)
        throw std::out_of_range("matrix index outside the matrix");
    return row(i - 1)[j - 1];
}

double TLUMatrix::operator()(int i, int j) const
{
    if (i < 1 || j < 1 || i > capacity_ || j > capacity_)
        throw std::out_of_range("matrix index outside the matrix");
    return row(i - 1)[j - 1];
}

// Tells which original row, counted from 1, now stands at row i after the exchanges.
int TLUMatrix::Perm(int i) const
{
    if (i < 1 || i > capacity_)
        throw std::out_of_range("permutation index outside the matrix");
    return perm_[size_t(i - 1)] + 1;
}

void TLUMatrix::Clear()
{
    std::fill(values_.begin(), values_.end(), 0.0);
    for (int i = 0; i < capacity_; ++i)
        perm_[size_t(i)] = i;
}

// Factors the leading n × n part in place with row pivoting: the multipliers end up below the
// diagonal, their unit diagonal is not stored, and the upper factor fills the rest. False means a
// bad size or a singular system; in the second case the matrix is left partly factored and must
// not be solved with.
bool LUDecompose(int n, TLUMatrix &a)
{
    if (n < 1 || n > a.Capacity())
        return false;
    // Columns are worked in panels of this width. Blend systems have at most 11 unknowns and
    // finish within the first panel.
    constexpr int kBlock = 24;
    for (int i = 0; i < n; ++i)
        a.perm_[size_t(i)] = i;
    // A pivot this small against the matrix's own scale is rounding noise of a singular system (two aggregates
    // passing alike): solving with it gives shares of millions of percent, so the system counts as singular.
    double scale = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            scale = std::max(scale, std::fabs(a.row(i)[j]));
    // With a largest entry of 100 the limit is 1e-10. The lower bound makes a matrix of zeros
    // singular too.
    const double tiny = std::max(1e-30, scale * 1e-12);

    for (int c0 = 0; c0 < n; c0 += kBlock) {
        const int c1 = std::min(c0 + kBlock, n); // the panel's columns c0 .. c1−1

        // The panel: pivot, scale and update within the panel's columns.
        for (int k = c0; k < c1; ++k) {
            int p = k;
            double best = std::fabs(a.row(k)[k]);
            for (int i = k + 1; i < n; ++i) {
                const double v = std::fabs(a.row(i)[k]);
                // The strict comparison keeps the upper row on a tie, so equal candidates cause no
                // exchange.
                if (v > best) {
                    best = v;
                    p = i;
                }
            }
            if (p != k) {
                // Exchanges the whole row, with the multipliers on its left and the columns right
                // of the panel that are not yet updated; otherwise these would no longer match
                // perm_.
                std::swap_ranges(a.row(k), a.row(k) + n, a.row(p));
                std::swap(a.perm_[size_t(k)], a.perm_[size_t(p)]);
            }
            const double pivot = a.row(k)[k];
            if (std::fabs(pivot) <= tiny)
                return false;
            const long double r = 1.0L / pivot;
            const double *rk = a.row(k);
            for (int i = k + 1; i < n; ++i) {
                double *ri = a.row(i);
                ri[k] = double(ri[k] * r);
                const long double l = ri[k];
                // Stops at the panel's edge; the columns to the right get all the panel's steps at
                // once further down.
                for (int j = k + 1; j < c1; ++j)
                    ri[j] = double(ri[j] - l * rk[j]);
            }
        }
        if (c1 >= n)
            break;

        // The row strip of U right of the panel: forward substitution with the panel's unit lower triangle.
        for (int t = c0 + 1; t < c1; ++t) {
            double *rt = a.row(t);
            for (int m = c1; m < n; ++m) {
                long double sum = 0;
                for (int v = c0; v < t; ++v)
                    sum += (long double)rt[v] * a.row(v)[m];
                rt[m] = double(rt[m] - sum);
            }
        }

        // The trailing update of the rows and columns below and right of the panel.
        for (int t = c1; t < n; ++t) {
            double *rt = a.row(t);
            for (int m = c1; m < n; ++m) {
                // Collects the products in long double and subtracts them once, so the entry is
                // rounded to double once per panel.
                long double sum = 0;
                for (int v = c0; v < c1; ++v)
                    sum += (long double)rt[v] * a.row(v)[m];
                rt[m] = double(rt[m] - sum);
            }
        }
    }
    return true;
}

// Needs a matrix that LUDecompose accepted with the same n, as the diagonal is divided by without
// a test. b and x must be different vectors: b is read in permuted order while x is being filled.
void LUSolve(int n, const TLUMatrix &a, const std::vector<double> &b, std::vector<double> &x)
{
    if (n < 1 || n > a.Capacity() || int(b.size()) < n)
        throw std::invalid_argument("LUSolve: system size outside the matrix or the right-hand side");
    // Only grows x; entries beyond n in a longer vector stay as they were.
    if (int(x.size()) < n)
        x.resize(size_t(n));
    // Forward substitution: row j takes the right-hand side of the original row that pivoting
    // moved there.
    for (int j = 0; j < n; ++j) {
        long double sum = 0;
        const double *rj = a.row(j);
        for (int k = 0; k < j; ++k)
            sum += (long double)rj[k] * x[size_t(k)];
        x[size_t(j)] = double(b[size_t(a.perm_[size_t(j)])] - sum);
    }
    // Back substitution from the last unknown, each using the ones already found after it.
    for (int i = n - 1; i >= 0; --i) {
        long double sum = 0;
        const double *ri = a.row(i);
        for (int j = i + 1; j < n; ++j)
            sum += (long double)ri[j] * x[size_t(j)];
        x[size_t(i)] = double((x[size_t(i)] - sum) / ri[i]);
    }
}

// --- blend routines ---------------------------------------------------------------------------------------------

namespace {

constexpr int kSlots = 11;
constexpr int kPositions = 21;

// A working view of the caller's record, held by reference, so what its methods write lands there
// directly. The counts are clamped on entry, which keeps the loops inside the 11 slots and 21
// positions whatever the caller passes.
struct Blend {
    int aggr;
    int sieves;
    int decimals;
    int key;
    THaigoKeisanData &d;

    Blend(int a, int s, int dec, int k, THaigoKeisanData &data)
        : aggr(std::clamp(a, 0, kSlots)), sieves(std::clamp(s, 0, kPositions)), decimals(std::clamp(dec, 0, 3)),
          key(k), d(data)
    {
    }

    static bool inside(int position) { return position >= 0 && position < kPositions; }
    double round(double v) const { return RoundKeta(decimals, v); }
    bool free(int i) const { return !d.Kotei[size_t(i)]; }

    // Writes 100 into the blank tops of slots 0 .. slotCount−1 over positions 0 .. positions−1.
    void fillTops(int slotCount, int positions)
    {
        for (int i = 0; i < slotCount; ++i) {
            // Works on a copy because FillLeadingBlanks takes a vector; positions from the given
            // count on are not touched.
            std::vector<double> column(d.TukaRitu[size_t(i)].begin(), d.TukaRitu[size_t(i)].begin() + positions);
            FillLeadingBlanks(column);
            std::copy(column.begin(), column.end(), d.TukaRitu[size_t(i)].begin());
        }
    }

    // The start of both heuristics: blank tops over the whole record, the fineness ranks, the free ratios 0.
    std::array<int, 11> start()
    {
        // The tops come first because the ranks add up the passings, and a blank top read as 0
        // would make an aggregate seem coarser. The free ratios are cleared before recompute(), so
        // the combined gradation starts with the fixed part alone.
        fillTops(kSlots, kPositions);
        const std::array<int, 11> rank = FinenessRanks(d, aggr);
        clearFree();
        recompute();
        return rank;
    }

    // Adds ratio × passing / 100 without rounding. Blank tops are filled in a copy, so the
    // record's passings do not change; positions beyond the sieve count stay 0.
    void recompute()
    {
        d.GoseiRyudo.fill(0);
        for (int i = 0; i < aggr; ++i) {
            std::vector<double> column(d.TukaRitu[size_t(i)].begin(), d.TukaRitu[size_t(i)].begin() + sieves);
            FillLeadingBlanks(column);
            for (int j = 0; j < sieves; ++j)
                d.GoseiRyudo[size_t(j)] += d.Haigoritu[size_t(i)] * column[size_t(j)] / 100;
        }
    }

    double fixedSum() const
    {
        double s = 0;
        for (int i = 0; i < aggr; ++i)
            if (!free(i))
                s += d.Haigoritu[size_t(i)];
        return s;
    }

    void clearFree()
    {
        for (int i = 0; i < aggr; ++i)
            if (free(i))
                d.Haigoritu[size_t(i)] = 0;
    }

    // The free slot of the largest rank (the coarsest); −1 when every slot is fixed.
    int coarsestFree(const std::array<int, 11> &rank) const
    {
        int c = -1;
        for (int i = 0; i < aggr; ++i)
            if (free(i) && (c < 0 || rank[size_t(i)] > rank[size_t(c)]))
                c = i;
        return c;
    }

    // The coarsest free slot takes 100 − the other free ratios − the fixed sum.
    void remainder(const std::array<int, 11> &rank, double floor, bool useFloor)
    {
        const int c = coarsestFree(rank);
        if (c < 0)
            return;
        double others = 0;
        for (int i = 0; i < aggr; ++i)
            if (free(i) && i != c)
                others += d.Haigoritu[size_t(i)];
        // Without a floor this can be negative: 70 fixed and 40 in the other free slots leave -10.
        // With a floor the slot gets the floor instead, and the total is then above 100.
        double v = 100 - others - fixedSum();
        if (useFloor && v < floor)
            v = floor;
        d.Haigoritu[size_t(c)] = v;
        recompute();
    }

    // (target − combined) × passing / divisor / (passing / 100) at position s; 0 where it cannot be formed.
    double share(int s, int slot, double divisor) const
    {
        if (!inside(s))
            return 0;
        const double t = d.TukaRitu[size_t(slot)][size_t(s)];
        if (divisor == 0 || t == 0)
            return 0;
        // The slot's own passing cancels out, leaving difference × 100 / divisor: target 40,
        // combined 10 and divisor 150 give 20. It still matters for the test above, which gives a
        // slot passing nothing here no share.
        const double v = (d.MokuhyoRyudo[size_t(s)] - d.GoseiRyudo[size_t(s)]) * t / divisor / (t / 100);
        return std::isfinite(v) ? v : 0;
    }

    double freeSumAt(int s, const std::array<int, 11> &rank, int minRank) const
    {
        double sum = 0;
        if (!inside(s))
            return 0;
        // A higher minRank leaves the finest aggregates out of the divisor.
        for (int i = 0; i < aggr; ++i)
            if (free(i) && rank[size_t(i)] >= minRank)
                sum += d.TukaRitu[size_t(i)][size_t(s)];
        return sum;
    }
};

} // namespace

// Rank 0 goes to the largest total passing, the finest aggregate, and each slot below the count
// gets its own rank. On equal totals the lower slot comes first: 900, 1500, 1500 give ranks 2, 0,
// 1. Slots from the count on keep -1. Blank tops must already be filled.
std::array<int, 11> FinenessRanks(const THaigoKeisanData &data, int aggrCount)
{
    const int n = std::clamp(aggrCount, 0, kSlots);
    std::array<double, kSlots> total{};
    for (int i = 0; i < kSlots; ++i)
        for (double v : data.TukaRitu[size_t(i)])
            total[size_t(i)] += v;
    std::array<int, kSlots> rank;
    rank.fill(-1);
    for (int q = 0; q < n; ++q) {
        int r = 0;
        for (int o = 0; o < n; ++o)
            if (total[size_t(o)] > total[size_t(q)] || (o < q && total[size_t(o)] == total[size_t(q)]))
                ++r;
        rank[size_t(q)] = r;
    }
    return rank;
}

// Solves for as many unknowns as there are free aggregates: one equation for the total and one per
// sieve for the target. If the system cannot be set up or is singular, the free ratios are left at
// 0.
void HaigorituKeisan(int aggrCount, int sieveCount, int decimals, int keySieve, THaigoKeisanData &data)
{
    Blend b(aggrCount, sieveCount, decimals, keySieve, data);
    b.fillTops(b.aggr, b.sieves);
    const double fixedSum = b.fixedSum();
    b.clearFree();
    std::vector<int> freeSlots;
    for (int i = 0; i < b.aggr; ++i)
        if (b.free(i))
            freeSlots.push_back(i);
    const int p = int(freeSlots.size());
    // The free ratios are 0 now, so the combined gradation is what the fixed aggregates
    // contribute, and the right-hand sides below subtract just that.
    b.recompute();
    if (p == 0)
        return;

    // Row 1: the free ratios make up what the fixed ones leave of 100. Rows 2 .. p: the target at the key sieve
    // and the sieves above it.
    TLUMatrix a(p);
    std::vector<double> rhs(size_t(p), 0.0);
    // The coefficient 100 makes the unknowns fractions of 1, which fits passings in percent; the
    // results are multiplied by 100 later.
    for (int k = 1; k <= p; ++k)
        a(1, k) = 100;
    rhs[0] = 100 - fixedSum;
    for (int q = 1; q < p; ++q) {
        // With three free aggregates and keySieve 12 the rows use positions 10 and 11, ending at
        // keySieve - 1. With one free aggregate only the total remains.
        const int s = keySieve - p + q;
        if (!Blend::inside(s))
            return; // the equations would need sieves the record does not have: nothing is solved
        for (int k = 1; k <= p; ++k)
            a(q + 1, k) = data.TukaRitu[size_t(freeSlots[size_t(k - 1)])][size_t(s)];
        rhs[size_t(q)] = data.MokuhyoRyudo[size_t(s)] - data.GoseiRyudo[size_t(s)];
    }
    if (!LUDecompose(p, a))
        return;
    std::vector<double> x;
    LUSolve(p, a, rhs, x);
    for (double v : x) {
        // Written as a negation so that NaN is caught as well. The stepwise method clears the free
        // ratios and begins again.
        if (!(v > 0)) {
            HaigorituKeisanJuni(aggrCount, sieveCount, decimals, keySieve, data);
            return;
        }
    }
    // No free aggregate drops out through rounding: a share that rounds to 0 is kept at 0.1.
    for (int k = 0; k < p; ++k)
        data.Haigoritu[size_t(freeSlots[size_t(k)])] = std::max(b.round(x[size_t(k)] * 100), 0.1);

    double sum = 0;
    int largest = freeSlots.front();
    for (int i = 0; i < b.aggr; ++i)
        sum += data.Haigoritu[size_t(i)];
    for (int i : freeSlots)
        if (data.Haigoritu[size_t(i)] > data.Haigoritu[size_t(largest)])
            largest = i;
    // The rounding difference goes to the largest free ratio, where it weighs least: three times
    // 33.3 makes 99.9, and the first becomes 33.4.
    if (sum != 100)
        data.Haigoritu[size_t(largest)] += 100 - sum;
    b.recompute();
}

// Estimates each free ratio once, then corrects it in six fixed cycles without testing whether the
// targets are met.
void HaigorituKeisanJuni(int aggrCount, int sieveCount, int decimals, int keySieve, THaigoKeisanData &data)
{
    Blend b(aggrCount, sieveCount, decimals, keySieve, data);
    const std::array<int, 11> rank = b.start();
    // Without sieves there is no finest position to work at; the free ratios have already been set
    // to 0.
    if (b.sieves == 0)
        return;

    // First estimate at the finest sieve; an estimate above 50 is taken at the key sieve instead, and the key
    // sieve's divisor stays for the aggregates after it, which are still estimated at the finest sieve.
    const int n = b.sieves - 1;
    double divisor = b.freeSumAt(n, rank, 0);
    for (int i = 0; i < b.aggr; ++i) {
        if (!b.free(i))
            continue;
        double v = b.share(n, i, divisor);
        if (v > 50) {
            divisor = b.freeSumAt(keySieve, rank, 0);
            v = b.share(keySieve, i, divisor);
        }
        data.Haigoritu[size_t(i)] = b.round(v);
        // The next aggregate then shares only the difference still open at its sieve.
        b.recompute();
    }

    // Refinement at the key sieve and the two above it, the finest ranks left out one by one.
    for (int cycle = 0; cycle < 6; ++cycle) {
        // Steps to coarser sieves and stops at the record's first position. At step h the ranks
        // below h are neither changed nor counted in the divisor.
        for (int h = 1; h <= 3 && keySieve - h >= 0; ++h) {
            const int s = keySieve - h;
            const double sum = b.freeSumAt(s, rank, h);
            for (int v = h; v < b.aggr; ++v) {
                // Finds the slot of rank v, so the aggregates are corrected from fine to coarse.
                for (int j = 0; j < b.aggr; ++j) {
                    if (!b.free(j) || rank[size_t(j)] != v)
                        continue;
                    data.Haigoritu[size_t(j)] += b.round(b.share(s, j, sum));
                    // Catches NaN as well as zero and negative ratios.
                    if (!(data.Haigoritu[size_t(j)] > 0))
                        data.Haigoritu[size_t(j)] = 0.1;
                    b.recompute();
                }
            }
            // Brings the total back to 100 before the next sieve. There is no lower limit here, so
            // this ratio can turn negative, which BlendRatiosImpossible reports.
            b.remainder(rank, 0, false);
        }
    }
}

// Sets the fillers at the finest sieve first, then walks the other free aggregates from fine to
// coarse, each at its own sieve, while the coarsest free one takes what is left.
void HaigorituKeisan2(int aggrCount, int sieveCount, int decimals, int keySieve, THaigoKeisanData &data)
{
    Blend b(aggrCount, sieveCount, decimals, keySieve, data);
    const std::array<int, 11> rank = b.start();
    if (b.sieves == 0)
        return;
    const int n = b.sieves - 1;
    const auto passing = [&](int slot, int s) {
        return Blend::inside(s) ? data.TukaRitu[size_t(slot)][size_t(s)] : 0.0;
    };

    // The fillers: the free aggregates passing more than half at the finest sieve share its target.
    int fillers = 0;
    for (int i = 0; i < b.aggr; ++i)
        if (b.free(i) && passing(i, n) >= 50)
            ++fillers;
    if (fillers > 0) {
        const double need = data.MokuhyoRyudo[size_t(n)] - data.GoseiRyudo[size_t(n)];
        // A need of 6 shared by two fillers gives 3 each; one passing 80 % here must then have a
        // ratio of 3 / 0.8 = 3.75 before rounding.
        for (int i = 0; i < b.aggr; ++i)
            if (b.free(i) && passing(i, n) > 50)
                data.Haigoritu[size_t(i)] = b.round(need / fillers / (passing(i, n) / 100));
        b.recompute();
    }

    const int coarsest = b.coarsestFree(rank);
    for (int pass = 0; pass < 10; ++pass) {
        int s = keySieve;
        int sands = 0;
        // Counts the free aggregates that pass more than half at keySieve - 1 but less than half
        // at the finest sieve. With just one, the walk starts one position coarser.
        for (int i = 0; i < b.aggr; ++i)
            if (b.free(i) && passing(i, keySieve - 1) > 50 && passing(i, n) < 50)
                ++sands;
        if (sands == 1)
            s = keySieve - 1;
        bool endPass = false;
        for (int r = 0; r < b.aggr && !endPass; ++r) {
            for (int j = 0; j < b.aggr && !endPass; ++j) {
                if (!b.free(j) || j == coarsest || rank[size_t(j)] != r || !(passing(j, n) < 50))
                    continue;
                if (!Blend::inside(s)) {
                    endPass = true; // the walk has passed the coarsest sieve: no further aggregate this pass
                    break;
                }
                const double t = passing(j, s);
                double dv = 0;
                if (t != 0) {
                    // Target 45, combined 41 and passing 80 ask for 4 / 0.8 = 5 points more. A
                    // passing of 0 cannot move the value here, so the ratio gets no correction.
                    dv = (data.MokuhyoRyudo[size_t(s)] - data.GoseiRyudo[size_t(s)]) / (t / 100);
                    if (!std::isfinite(dv))
                        dv = 0;
                }
                data.Haigoritu[size_t(j)] = std::max(b.round(data.Haigoritu[size_t(j)] + dv), 0.1);
                // Each aggregate handled uses up one sieve, so the next coarser aggregate is
                // fitted at the next coarser sieve.
                --s;
                b.recompute();
                // In the last pass a walk that began at keySieve ends after its first correction;
                // one that began a position higher does not meet this condition and runs on.
                if (pass == 9 && s == keySieve - 1)
                    endPass = true;
            }
        }
        b.remainder(rank, 0.1, true);
    }
}

// Rounds the ratios and gives the difference to the largest free one. All 11 slots take part, so
// ratios left in slots outside the blend would count towards the 100.
void NormalizeBlendRatios(THaigoKeisanData &data, int decimals)
{
    int target = 0;
    // Starts with the first free slot, which takes the difference if no free ratio is above 0.
    for (int i = 0; i < kSlots; ++i)
        if (!data.Kotei[size_t(i)]) {
            target = i;
            break;
        }
    double sum = 0;
    double largest = 0;
    for (int i = 0; i < kSlots; ++i) {
        double &r = data.Haigoritu[size_t(i)];
        r = RoundKeta(decimals, r);
        sum += r;
        if (!data.Kotei[size_t(i)] && r > largest) {
            largest = r;
            target = i;
        }
    }
    // Compares the rounded sum, so tiny floating-point remainders do not change a ratio.
    if (RoundKeta(decimals, sum) != 100)
        data.Haigoritu[size_t(target)] += 100 - sum;
}

// Returns the position after the match, or 0 without one, so the matching sieve itself is at
// keySieve - 1. The last match wins: with 4.75 at position 8 and 2.36 at 9 the result is 10. The
// final sieve is not considered.
int KeySieveOf(const std::vector<QString> &labels, int sieveCount)
{
    int key = 0;
    for (int p = 0; p + 1 < sieveCount && p < int(labels.size()); ++p) {
        const QString t = labels[size_t(p)].trimmed();
        if (t == QStringLiteral("2.36") || t == QStringLiteral("4.75"))
            key = p + 1;
    }
    return key;
}

// An empty text means no objection. With fixedOnly it looks at the fixed ratios and their sum
// alone, which can be done before solving; without it each ratio of the blend is tested but not
// the total.
QString BlendRatiosImpossible(const THaigoKeisanData &data, int aggrCount, const std::vector<QString> &names,
                              bool fixedOnly)
{
    const int n = std::clamp(aggrCount, 0, 11);
    const auto name = [&names](int i) {
        // An aggregate without a name is called by its number, counted from 1.
        return size_t(i) < names.size() && !names[size_t(i)].isEmpty() ? names[size_t(i)] : QString::number(i + 1);
    };
    // Rounding leaves a ratio a hair outside; only a visible step counts.
    constexpr double kEps = 1e-9;
    double fixedSum = 0;
    for (int i = 0; i < n; ++i) {
        const double r = data.Haigoritu[size_t(i)];
        if (fixedOnly && !data.Kotei[size_t(i)])
            continue;
        if (r < -kEps || r > 100 + kEps) {
            const QString text = QString::number(RoundKeta(1, r), 'f', 1);
            if (fixedOnly)
                return QStringLiteral("固定した「%1」の配合率 %2 ％はありえない値です。配合率は 0～100 ％です。")
                    .arg(name(i), text);
            return QStringLiteral("目標粒度を満たす配合率を求められません（「%1」の配合率が %2 ％になります）。"
                                  "固定する配合率か目標粒度を見直してください。配合率は変更していません。")
                .arg(name(i), text);
        }
        if (data.Kotei[size_t(i)])
            fixedSum += r;
    }
    // The margin is wider than for a single ratio because the rounding errors of several add up.
    if (fixedOnly && fixedSum > 100 + 1e-6)
        return QStringLiteral("固定した配合率の合計が %1 ％で 100 ％を超えています。固定する配合率を見直してください。")
            .arg(QString::number(RoundKeta(1, fixedSum), 'f', 1));
    return {};
}
