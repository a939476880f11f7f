#include "calc/mix/BlendFit.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "calc/mix/LinearProgram.h"
#include "core/Rounding.h"

namespace {

constexpr double kFitTol = 1e-9;
// Costs of the relaxed fit, per percentage point: leaving the band outweighs everything, then the distance from the
// target gradation, then the distance from the user's ratios.
constexpr double kBandCost = 1000;
constexpr double kTargetCost = 1;
constexpr double kStayCost = 0.01;
// The margins the band is narrowed by, in the larger of the shown unit and the ratio step.
constexpr double kMargins[] = {1, 0};
// The sizes of a move between two free materials, in units.
constexpr long long kMoveSteps[] = {1, 2, 5, 20};
constexpr int kMaxMoves = 300;
// Rounds of the margins that follow the sieves a rounded fit still leaves.
constexpr int kMarginRounds = 6;

// The unit of a gradation shown with the given decimals: 1, 0.1, 0.01 …
double shownUnit(int decimals) { return std::pow(10.0, -decimals); }

bool missesBand(const std::vector<double> &overBy)
{
    return std::any_of(overBy.begin(), overBy.end(), [](double v) { return v > 1e-6; });
}

} // namespace

// The search of one press: blends of whole units moved, one step between two free materials at a time, each scored
// by its shown gradation — first how far it lies outside the band, then how far from the target — and what it has
// found. A material's contributions are remembered by its units, so that a move costs a sum and a rounding per sieve.
class TBlendFit::Search {
public:
    struct Score {
        double outside = 0;
        double distance = 0;
        bool operator<(const Score &o) const
        {
            if (outside < o.outside - kFitTol)
                return true;
            return outside <= o.outside + kFitTol && distance < o.distance - kFitTol;
        }
    };

    Search(const TBlendFit &fit, const Terms &terms)
        : fit_(fit), terms_(terms), remembered_(fit.passing_.size()), shownUnits_(std::pow(10.0, fit.decimals_))
    {
    }

    const Terms &terms() const { return terms_; }
    // The blends found that meet the band, no two alike.
    const std::vector<std::vector<long long>> &inBand() const { return inBand_; }
    // Of all blends moved, the one nearest the band (then the target); empty before the first.
    const std::vector<long long> &nearest() const { return nearest_; }

    // Moves the blend from into the band and nearer the target and keeps it when it meets the band; a blend moved
    // before is not moved again. moved (when given) receives the blend the moves end at.
    bool take(const std::vector<long long> &from, std::vector<long long> *moved = nullptr)
    {
        if (std::find(tried_.begin(), tried_.end(), from) != tried_.end())
            return false;
        tried_.push_back(from);
        std::vector<long long> u = from;
        for (int k = 0; k < kMaxMoves && moveOnce(u); ++k) {
        }
        const Score sc = score(u);
        if (nearest_.empty() || sc < nearestScore_) {
            nearestScore_ = sc;
            nearest_ = u;
        }
        if (moved != nullptr)
            *moved = u;
        if (sc.outside > 0)
            return false;
        if (std::find(inBand_.begin(), inBand_.end(), u) == inBand_.end())
            inBand_.push_back(u);
        return true;
    }

private:
    Score score(const std::vector<long long> &units)
    {
        Score sc;
        for (size_t s = 0; s < fit_.sieves_.size(); ++s) {
            double sum = 0;
            for (size_t q = 0; q < units.size(); ++q)
                sum += contributions(q, units[q])[s];
            // A sum of contributions already rounded to the shown unit: its rounding is the nearest unit.
            const double shown = std::round(sum * shownUnits_) / shownUnits_;
            sc.outside += fit_.outsideAt(s, shown);
            if (fit_.sieves_[s].hasTarget)
                sc.distance += std::fabs(shown - fit_.sieves_[s].target);
        }
        return sc;
    }

    // The best move of any size between two free materials; false when none lowers the score.
    bool moveOnce(std::vector<long long> &units)
    {
        Score best = score(units);
        int to = -1, from = -1;
        long long by = 0;
        const size_t n = units.size();
        for (size_t a = 0; a < n; ++a) {
            if (terms_.fixed[a])
                continue;
            for (size_t b = 0; b < n; ++b) {
                if (b == a || terms_.fixed[b])
                    continue;
                for (const long long steps : kMoveSteps) {
                    if (units[b] - steps < terms_.least[b])
                        break;
                    units[a] += steps;
                    units[b] -= steps;
                    const Score sc = score(units);
                    units[a] -= steps;
                    units[b] += steps;
                    if (sc < best) {
                        best = sc;
                        to = int(a);
                        from = int(b);
                        by = steps;
                    }
                }
            }
        }
        if (to < 0)
            return false;
        units[size_t(to)] += by;
        units[size_t(from)] -= by;
        return true;
    }

    const std::vector<double> &contributions(size_t q, long long units)
    {
        auto &known = remembered_[q];
        const auto it = known.find(units);
        if (it != known.end())
            return it->second;
        const double ratio = double(units) / double(terms_.scale);
        std::vector<double> c(fit_.sieves_.size(), 0.0);
        for (size_t s = 0; s < c.size(); ++s)
            c[s] = RoundKeta(fit_.decimals_, ratio * fit_.passing_[q][s] / 100);
        return known.emplace(units, std::move(c)).first->second;
    }

    const TBlendFit &fit_;
    const Terms &terms_;
    std::vector<std::unordered_map<long long, std::vector<double>>> remembered_;
    double shownUnits_; // shown units per percent
    std::vector<std::vector<long long>> inBand_, tried_;
    std::vector<long long> nearest_;
    Score nearestScore_;
};

TBlendFit::TBlendFit(std::vector<std::vector<double>> passing, std::vector<Sieve> sieves, int decimals)
    : passing_(std::move(passing)), sieves_(std::move(sieves)), decimals_(std::clamp(decimals, 0, 3))
{
}

TBlendFit::~TBlendFit() = default;

std::vector<double> TBlendFit::Percent(const std::vector<long long> &units, long long scale)
{
    std::vector<double> r;
    for (const long long u : units)
        r.push_back(double(u) / double(scale));
    return r;
}

double TBlendFit::outsideAt(size_t s, double shown) const
{
    const double lo = std::max(sieves_[s].lo, 0.0), hi = std::min(sieves_[s].hi, 100.0);
    const double v = std::max(0.0, lo - shown) + std::max(0.0, shown - hi);
    return v > kFitTol ? v : 0.0;
}

std::vector<double> TBlendFit::Shown(const std::vector<double> &ratios) const
{
    std::vector<double> shown(sieves_.size(), 0.0);
    for (size_t s = 0; s < shown.size(); ++s) {
        double sum = 0;
        for (size_t q = 0; q < ratios.size() && q < passing_.size(); ++q)
            sum += RoundKeta(decimals_, ratios[q] * passing_[q][s] / 100);
        shown[s] = RoundKeta(decimals_, sum);
    }
    return shown;
}

double TBlendFit::Distance(const std::vector<double> &ratios) const
{
    const std::vector<double> shown = Shown(ratios);
    double d = 0;
    for (size_t s = 0; s < shown.size(); ++s)
        if (sieves_[s].hasTarget)
            d += std::fabs(shown[s] - sieves_[s].target);
    return d;
}

void TBlendFit::sieveRows(TLinearProgram &lp, size_t s, const std::vector<int> &y, double base, double rest,
                          double marginLo, double marginHi, int &below, int &above) const
{
    const Sieve &sv = sieves_[s];
    TLinearProgram::Terms g;
    double most = 0, fewest = 100;
    for (size_t q = 0; q < y.size(); ++q) {
        if (y[q] < 0)
            continue;
        const double p = passing_[q][s];
        g.push_back({y[q], p / 100});
        most = std::max(most, p);
        fewest = std::min(fewest, p);
    }
    // A side that no free material can cross needs no row (and no margin: 100 % at the top sieves).
    const bool lower = sv.lo > -kOpen && !(fewest >= sv.lo && base >= sv.lo * (100 - rest) / 100);
    const bool upper = sv.hi < kOpen && !(most <= sv.hi && base <= sv.hi * (100 - rest) / 100);
    double lo = sv.lo + marginLo, hi = sv.hi - marginHi;
    if (lower && upper && hi < lo)
        lo = hi = (sv.lo + sv.hi) / 2;
    if (lower) {
        below = lp.AddVariable(kBandCost);
        TLinearProgram::Terms t = g;
        t.push_back({below, 1.0});
        lp.AddRow(t, TLinearProgram::Sense::GreaterEq, lo - base);
    }
    if (upper) {
        above = lp.AddVariable(kBandCost);
        TLinearProgram::Terms t = g;
        t.push_back({above, -1.0});
        lp.AddRow(t, TLinearProgram::Sense::LessEq, hi - base);
    }
    if (sv.aim) {
        TLinearProgram::Terms t = g;
        t.push_back({lp.AddVariable(kTargetCost), -1.0});
        t.push_back({lp.AddVariable(kTargetCost), 1.0});
        lp.AddRow(t, TLinearProgram::Sense::Equal, sv.aimAt - base);
    }
}

std::vector<double> TBlendFit::relaxed(const Terms &terms, const std::vector<double> &marginLo,
                                       const std::vector<double> &marginHi, std::vector<double> &overBy,
                                       const std::vector<bool> *kept) const
{
    const int nM = int(passing_.size());
    const int nS = int(sieves_.size());
    const double scale = double(terms.scale);
    // The combined passing before the free ratios move: the fixed materials and every free one at its least ratio.
    std::vector<double> base(size_t(nS), 0.0);
    long long leastSum = 0;
    for (int q = 0; q < nM; ++q) {
        leastSum += terms.least[size_t(q)];
        for (int s = 0; s < nS; ++s)
            base[size_t(s)] += double(terms.least[size_t(q)]) / scale * passing_[size_t(q)][size_t(s)] / 100;
    }
    const double rest = double(terms.Total() - leastSum) / scale;

    TLinearProgram lp;
    std::vector<int> y(size_t(nM), -1);
    TLinearProgram::Terms sum;
    for (int q = 0; q < nM; ++q)
        if (!terms.fixed[size_t(q)]) {
            y[size_t(q)] = lp.AddVariable(0);
            sum.push_back({y[size_t(q)], 1.0});
        }
    lp.AddRow(sum, TLinearProgram::Sense::Equal, rest);
    std::vector<int> below(size_t(nS), -1), above(size_t(nS), -1);
    for (int s = 0; s < nS; ++s)
        if (kept == nullptr || (*kept)[size_t(s)])
            sieveRows(lp, size_t(s), y, base[size_t(s)], rest, marginLo[size_t(s)], marginHi[size_t(s)],
                      below[size_t(s)], above[size_t(s)]);
    for (int q = 0; q < nM; ++q) {
        if (y[size_t(q)] < 0)
            continue;
        const int more = lp.AddVariable(kStayCost);
        const int less = lp.AddVariable(kStayCost);
        lp.AddRow({{y[size_t(q)], 1.0}, {more, -1.0}, {less, 1.0}}, TLinearProgram::Sense::Equal,
                  terms.stay[size_t(q)] - double(terms.least[size_t(q)]) / scale);
    }
    std::vector<double> z;
    if (lp.Solve(z) != TLinearProgram::Result::Optimal)
        return {};
    overBy.assign(size_t(nS), 0.0);
    for (int s = 0; s < nS; ++s) {
        if (below[size_t(s)] >= 0)
            overBy[size_t(s)] += z[size_t(below[size_t(s)])];
        if (above[size_t(s)] >= 0)
            overBy[size_t(s)] += z[size_t(above[size_t(s)])];
    }
    std::vector<double> ratios(size_t(nM), 0.0);
    for (int q = 0; q < nM; ++q)
        ratios[size_t(q)] = double(terms.least[size_t(q)]) / scale + (y[size_t(q)] >= 0 ? z[size_t(y[size_t(q)])] : 0.0);
    return ratios;
}

std::vector<long long> TBlendFit::rounded(const Terms &terms, const std::vector<double> &ratios) const
{
    const size_t n = ratios.size();
    std::vector<long long> u(n, 0);
    std::vector<std::pair<double, size_t>> fractions;
    long long taken = 0;
    for (size_t q = 0; q < n; ++q) {
        if (terms.fixed[q]) {
            u[q] = terms.least[q];
        } else {
            const double v = std::max(double(terms.least[q]), ratios[q] * double(terms.scale));
            u[q] = (long long)std::floor(v + 1e-9);
            fractions.push_back({v - double(u[q]), q});
        }
        taken += u[q];
    }
    std::stable_sort(fractions.begin(), fractions.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (size_t i = 0; taken < terms.Total() && !fractions.empty(); i = (i + 1) % fractions.size(), ++taken)
        ++u[fractions[i].second];
    for (size_t i = fractions.size(); taken > terms.Total() && i-- > 0;)
        while (taken > terms.Total() && u[fractions[i].second] > terms.least[fractions[i].second]) {
            --u[fractions[i].second];
            --taken;
        }
    return u;
}

TBlendFit::Miss TBlendFit::missOf(const Terms &terms, const std::vector<double> &ratios,
                                  const std::vector<double> &overBy) const
{
    int worst = 0;
    for (size_t s = 1; s < overBy.size(); ++s)
        if (overBy[s] > overBy[size_t(worst)])
            worst = int(s);
    const Sieve &sv = sieves_[size_t(worst)];
    double g = 0;
    for (size_t q = 0; q < ratios.size(); ++q)
        g += ratios[q] * passing_[q][size_t(worst)] / 100;
    const bool low = g < sv.lo;
    int culprit = -1;
    double pull = 0;
    // The material holding the sieve out: first among those that cannot move (fixed, or at their least ratio),
    // else among all; the one whose share drags the sieve most to the wrong side.
    for (int pass = 0; pass < 2 && culprit < 0; ++pass)
        for (size_t q = 0; q < ratios.size(); ++q) {
            const bool pinned = terms.fixed[q] || ratios[q] <= double(terms.least[q]) / double(terms.scale) + 1e-6;
            if (pass == 0 && (!pinned || ratios[q] <= 0))
                continue;
            const double p = passing_[q][size_t(worst)];
            const double d = ratios[q] * (low ? sv.lo - p : p - sv.hi);
            if (d > pull) {
                pull = d;
                culprit = int(q);
            }
        }
    // The value as computed (to a ten-thousandth): the message prints it with the decimals that show how far it misses.
    return {worst, RoundKeta(4, g), culprit, true};
}

bool TBlendFit::fitAtMargins(Search &search, Miss &miss) const
{
    const size_t nS = sieves_.size();
    const double unit = shownUnit(decimals_);
    const double margin = std::max(unit, 1.0 / double(search.terms().scale));
    bool ended = false;
    std::vector<double> overBy;
    for (const double k : kMargins) {
        const std::vector<double> m(nS, k * margin);
        const std::vector<double> r = relaxed(search.terms(), m, m, overBy);
        ended |= !r.empty();
        if (!r.empty() && !missesBand(overBy))
            search.take(rounded(search.terms(), r));
    }
    // Widened by half a shown unit, which the rounding of the shown gradation may take back (a top sieve of "100"
    // shows 100 with a coarser aggregate passing 95 % at a few percent): the nearest the band can be come.
    const std::vector<double> widened(nS, -unit / 2);
    const std::vector<double> r = relaxed(search.terms(), widened, widened, overBy);
    ended |= !r.empty();
    if (!r.empty() && missesBand(overBy))
        miss = missOf(search.terms(), r, overBy);
    else if (!r.empty())
        search.take(rounded(search.terms(), r));
    return ended;
}

void TBlendFit::narrowWhereRoundingLeaves(Search &search) const
{
    const size_t nS = sieves_.size();
    const double unit = shownUnit(decimals_);
    std::vector<double> lo(nS, 0.0), hi(nS, 0.0), overBy;
    std::vector<long long> last = search.nearest();
    for (int round = 0; round < kMarginRounds && !last.empty(); ++round) {
        const std::vector<double> shown = Shown(Percent(last, search.terms().scale));
        for (size_t s = 0; s < nS; ++s) {
            const double below = std::max(sieves_[s].lo, 0.0) - shown[s];
            const double over = shown[s] - std::min(sieves_[s].hi, 100.0);
            if (below > kFitTol)
                lo[s] += below + unit;
            if (over > kFitTol)
                hi[s] += over + unit;
        }
        const std::vector<double> again = relaxed(search.terms(), lo, hi, overBy);
        if (again.empty() || missesBand(overBy) || search.take(rounded(search.terms(), again), &last))
            return;
    }
}

TBlendFit::Miss TBlendFit::roundingMiss(const std::vector<long long> &nearest, long long scale) const
{
    Miss miss;
    const std::vector<double> shown = Shown(Percent(nearest, scale));
    double worst = 0;
    for (size_t s = 0; s < shown.size(); ++s)
        if (outsideAt(s, shown[s]) > worst) {
            worst = outsideAt(s, shown[s]);
            miss = {int(s), shown[s], -1};
        }
    return miss;
}

bool TBlendFit::BandsMet(const Terms &terms, const std::vector<bool> &kept) const
{
    const size_t nS = sieves_.size();
    const std::vector<double> widened(nS, -shownUnit(decimals_) / 2);
    std::vector<double> overBy;
    const std::vector<double> r = relaxed(terms, widened, widened, overBy, &kept);
    return r.empty() || !missesBand(overBy);
}

std::vector<int> TBlendFit::ConflictingSieves(const Terms &terms, Miss *nearest) const
{
    std::vector<bool> kept(sieves_.size(), false);
    for (size_t s = 0; s < sieves_.size(); ++s)
        kept[s] = sieves_[s].lo > -kOpen || sieves_[s].hi < kOpen;
    if (BandsMet(terms, kept))
        return {};
    for (size_t s = 0; s < kept.size(); ++s) {
        if (!kept[s])
            continue;
        kept[s] = false;
        if (BandsMet(terms, kept))
            kept[s] = true; // needed: without it the others can be met
    }
    std::vector<int> conflict;
    for (size_t s = 0; s < kept.size(); ++s)
        if (kept[s])
            conflict.push_back(int(s));
    if (nearest != nullptr) {
        const std::vector<double> widened(sieves_.size(), -shownUnit(decimals_) / 2);
        std::vector<double> overBy;
        const std::vector<double> r = relaxed(terms, widened, widened, overBy, &kept);
        if (!r.empty() && missesBand(overBy))
            *nearest = missOf(terms, r, overBy);
    }
    return conflict;
}

std::vector<long long> TBlendFit::Nearest(const Terms &terms, const std::vector<long long> &start) const
{
    Search search(*this, terms);
    std::vector<long long> moved = start;
    search.take(start, &moved);
    return moved;
}

std::vector<std::vector<long long>> TBlendFit::Candidates(const Terms &terms, const std::vector<long long> *start,
                                                          Miss &miss) const
{
    Search search(*this, terms);
    const bool ended = fitAtMargins(search, miss);
    if (start != nullptr)
        search.take(*start);
    // Rounding left a sieve out of the band: narrow the band where it did and fit again.
    if (search.inBand().empty() && ended && miss.sieve < 0)
        narrowWhereRoundingLeaves(search);
    if (search.inBand().empty()) {
        if (!ended)
            miss = {-3, 0, -1};
        else if (miss.sieve < 0 && !search.nearest().empty())
            miss = roundingMiss(search.nearest(), terms.scale); // the band is met only before rounding
    }
    return search.inBand();
}
