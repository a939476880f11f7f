#pragma once
#include <array>
#include <vector>

#include <QString>

// The blend-ratio solver: dense LU factorisation with partial pivoting and its substitution (shared with the
// site-mix solver), and the three blend routines that compute the ratios of the free aggregates of a mix so
// that its combined gradation meets the target. No window code: the blend windows fill a THaigoKeisanData from
// their grids and write the result back.

// A square matrix of up to Capacity × Capacity values (at most 500), indexed from 1 as the equations are written,
// with the row permutation of its last factorisation.
class TLUMatrix {
public:
    static constexpr int kMaxSize = 500;

    explicit TLUMatrix(int capacity = kMaxSize);

    int Capacity() const { return capacity_; }
    // Element (i, j), 1 ≤ i, j ≤ Capacity; an index outside throws std::out_of_range.
    double &operator()(int i, int j);
    double operator()(int i, int j) const;
    // The original row of factorised row i (1-based), as LUDecompose left it.
    int Perm(int i) const;
    // Every element 0 and the identity permutation.
    void Clear();

private:
    friend bool LUDecompose(int n, TLUMatrix &a);
    friend void LUSolve(int n, const TLUMatrix &a, const std::vector<double> &b, std::vector<double> &x);
    double *row(int i) { return values_.data() + size_t(i) * size_t(capacity_); }
    const double *row(int i) const { return values_.data() + size_t(i) * size_t(capacity_); }

    int capacity_;
    std::vector<double> values_; // row-major, 0-based inside
    std::vector<int> perm_;      // 0-based inside
};

// Factorises the leading N × N part of A in place (unit lower triangle L below the diagonal, U on and above it)
// with partial pivoting (the first row of the largest magnitude wins ties), in column blocks of 24, and records
// the row interchanges in A's permutation. Sums are formed in extended precision. Returns false as soon as a
// pivot's magnitude is at most 1e-30 (A is then left partly factorised) and for N outside 1 .. Capacity.
bool LUDecompose(int n, TLUMatrix &a);

// Solves A·X = B with the factors and permutation of the last LUDecompose of A: B holds B1..BN as b[0..N−1], X
// receives X1..XN as x[0..N−1] (resized when shorter). Throws std::invalid_argument for N outside 1 .. Capacity
// or a B shorter than N.
void LUSolve(int n, const TLUMatrix &a, const std::vector<double> &b, std::vector<double> &x);

// The work record of the blend routines. Sieve positions count from 0 (the coarsest listed sieve) and aggregate
// slots from 0 (the blend window's aggregate columns).
struct THaigoKeisanData {
    std::array<double, 21> MokuhyoRyudo{};               // target passing % per position (read only)
    std::array<double, 21> GoseiRyudo{};                 // combined passing %, recomputed by every routine
    std::array<double, 11> Haigoritu{};                  // ratio % per slot: fixed slots in, free slots out
    std::array<std::array<double, 21>, 11> TukaRitu{};   // passing % of slot i at position j
    std::array<bool, 11> Kotei{};                        // slot i is fixed
};

// The parameters every blend routine takes: slots 0 .. AggrCount−1 and positions 0 .. SieveCount−1 take part
// (bounded to 11 and 21); ratios are rounded to Decimals places with RoundKeta; KeySieve is the position, counted
// from 1, of the 2.36 mm sieve (of 4.75 mm when 2.36 mm is not listed), so position KeySieve−1 is that sieve.
//
// Blank tops: the routines first write 100 into the leading cells of TukaRitu that are not above 0
// (FillLeadingBlanks), and compute the combined gradation as Σ ratio × passing / 100 over the taking part.
// A division by zero anywhere counts as a step of 0; positions outside the record are never read.

// Exact solution of the square system for the free slots (the blend window's choice when exactly two slots are
// free): one equation for the sum, one per sieve from the key sieve upward. A singular system leaves the free
// ratios 0; a solution with a part not above 0 hands over to HaigorituKeisanJuni. Ratios are at least 0.1 and the
// sum is made 100 on the largest free ratio.
void HaigorituKeisan(int aggrCount, int sieveCount, int decimals, int keySieve, THaigoKeisanData &data);
// Ranking heuristic: a first estimate at the finest sieve, then six cycles over the key sieve and the two
// coarser ones, the coarsest free slot taking the remainder to 100.
void HaigorituKeisanJuni(int aggrCount, int sieveCount, int decimals, int keySieve, THaigoKeisanData &data);
// Sieve-walking heuristic: the fillers at the finest sieve, then ten passes from the finest free aggregate up,
// each one sieve coarser; the coarsest free slot takes the remainder (at least 0.1).
void HaigorituKeisan2(int aggrCount, int sieveCount, int decimals, int keySieve, THaigoKeisanData &data);

// The fineness rank of slots 0 .. AggrCount−1: 0 the finest (the largest total passing over the 21 positions),
// the lower slot first on equal totals. Slots from AggrCount on get −1.
std::array<int, 11> FinenessRanks(const THaigoKeisanData &data, int aggrCount);

// The closing step of the blend windows: every ratio rounded to Decimals places, and when they do not add up to
// 100 the difference put on the largest free ratio (the first free slot when no free ratio is above 0, slot 0
// when all are fixed).
void NormalizeBlendRatios(THaigoKeisanData &data, int decimals);

// Why the ratios of slots 0 .. aggrCount−1 cannot be a blend, in Japanese, naming the slot by names[i] (its number
// when names has none): a ratio below 0 or above 100 %, or, with fixedOnly, fixed ratios that alone pass 100 %.
// Asked before a solver runs (fixedOnly: what the user fixed) and after it (every ratio: a target the free ratios
// cannot meet comes out as a ratio outside 0 .. 100); empty when the ratios can be taken.
QString BlendRatiosImpossible(const THaigoKeisanData &data, int aggrCount, const std::vector<QString> &names,
                              bool fixedOnly);

// KeySieve from the sieve labels of the listed positions, coarsest first: 1 + the position of the last "2.36" or
// "4.75" among positions 0 .. SieveCount−2 (the finest listed sieve is never the key); 0 when there is none.
int KeySieveOf(const std::vector<QString> &labels, int sieveCount);
