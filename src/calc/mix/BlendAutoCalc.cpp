/*
 * Searches for material ratios whose combined gradation lies in every sieve's band and close to
 * the target, and words the reason when none is found. A press gathers candidate blends, drops
 * those that fail the terms when rounded as the window keeps them, takes the nearest and then
 * refines it on the displayed grid. The public constructor repeats presses on their own result,
 * all against one fit built from the input. When the fit finds nothing even before rounding, the
 * search runs again with one material released at a time, through a constructor that does not
 * explain its refusals, so the nesting stops at one level.
 */
#include "calc/mix/BlendAutoCalc.h"

#include <algorithm>
#include <cmath>

#include <QStringList>

#include "calc/mix/BlendGradation.h"
#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/Rounding.h"
#include "core/TextHelpers.h"
#include "platform/DelphiFormat.h"

namespace {

// Serves both the limit checks and the comparison of distances: a later candidate must win by more
// than this, so floating-point noise between equal blends cannot displace the one preferred by
// order.
constexpr double kAutoTol = 1e-9;
// Presses repeated until nothing changes: each change brings the blend strictly nearer the target, and a few
// are all a laboratory's blends ever take.
constexpr int kMaxPresses = 8;

// A label ending in μ lacks only the m, so "75μ" becomes "75μm", while "2.36" becomes "2.36mm".
QString autoSieveText(const QString &label)
{
    return label + (label.endsWith(QStringLiteral("μ")) ? QStringLiteral("m") : QStringLiteral("mm"));
}

// A ratio as a message prints it: with the window's decimals, at least one.
QString autoPct(double v, int decimals = 1)
{
    return QString::number(v, 'f', std::clamp(decimals, 1, 3));
}

// A combined passing as a message prints it beside the band it misses: with the window's decimals (at least one),
// and more, up to four, where fewer would print the value as the bound itself ("99.96" against a band of "100",
// never "100.0"), so that the message shows the difference it names.
QString autoPctAgainst(double v, int decimals, const QString &band)
{
    const double lo = GetRangeMin(band), hi = GetRangeMax(band);
    int d = std::clamp(decimals, 1, 3);
    // For 99.96 against a lower bound of 100, one decimal prints 100.0, which is not below the
    // bound, so the loop goes on to 99.96 and stops. A value inside the band stops at once. If
    // three decimals still hide the difference, the loop runs out and four are printed.
    for (; d < 4; ++d) {
        const double printed = QString::number(v, 'f', d).toDouble();
        if ((v < lo && printed < lo) || (v > hi && printed > hi) || (v >= lo && v <= hi))
            break;
    }
    return QString::number(v, 'f', d);
}

// A blank or "-" is turned away before the parse, leaving v untouched, so v may be used only after
// a true result.
bool autoNumberText(const QString &s, double &v)
{
    const QString t = s.trimmed();
    return !t.isEmpty() && t != QStringLiteral("-") && TryStrToFloat(t, v);
}

int autoDecimals(const TBlendAutoCalc::Input &in) { return std::clamp(in.decimals, 0, 3); }

// Each material's passing per sieve, the blank top filled as the window fills it.
std::vector<std::vector<double>> autoPassing(const TBlendAutoCalc::Input &in)
{
    const int nS = int(in.iteration.sieves.size());
    std::vector<std::vector<double>> passing;
    for (const TBlendIteration::Aggregate &a : in.iteration.aggregates) {
        // Rows are sized by the sieves and not by the material's own list: entries it lacks start
        // as 0 and surplus ones are ignored, so that blame() and explain() can index a row by
        // sieve number.
        std::vector<double> p(size_t(nS), 0.0);
        for (int s = 0; s < nS && s < int(a.passing.size()); ++s)
            p[size_t(s)] = StrToFloatOrZero(a.passing[size_t(s)]);
        FillLeadingBlanks(p);
        passing.push_back(p);
    }
    return passing;
}

// The band of each sieve, read as every other reader of a band reads it, whichever separator it was typed with (an
// open side stays open), and its target: the number in the target column, which the distance is measured by, and
// which the fit aims at (at the band's centre where there is none).
std::vector<TBlendFit::Sieve> autoSieves(const TBlendAutoCalc::Input &in)
{
    std::vector<TBlendFit::Sieve> sieves;
    for (size_t s = 0; s < in.iteration.sieves.size(); ++s) {
        TBlendFit::Sieve sv;
        const QString band = s < in.bands.size() ? in.bands[s].trimmed() : QString();
        const double lo = GetRangeMin(band), hi = GetRangeMax(band);
        // The range reader's marks for an open side are turned into the fit's own here; the test
        // for a centre below relies on that.
        sv.lo = lo <= kRangeNoLower ? -TBlendFit::kOpen : lo;
        sv.hi = hi >= kRangeNoUpper ? TBlendFit::kOpen : hi;
        const QString target = s < in.iteration.targets.size() ? in.iteration.targets[s] : QString();
        sv.hasTarget = autoNumberText(target, sv.target);
        sv.aim = sv.hasTarget;
        sv.aimAt = sv.target;
        // Without a target, a band of 55 to 70 is aimed at 62.5. A band open on either side has no
        // centre, so such a sieve gets no aim. hasTarget stays false in both cases.
        if (!sv.aim && sv.lo > -TBlendFit::kOpen && sv.hi < TBlendFit::kOpen) {
            sv.aim = true;
            sv.aimAt = (sv.lo + sv.hi) / 2;
        }
        sieves.push_back(sv);
    }
    return sieves;
}

std::vector<QString> autoRatiosOf(const std::vector<TBlendIteration::Aggregate> &aggr)
{
    std::vector<QString> r;
    for (const TBlendIteration::Aggregate &a : aggr)
        r.push_back(a.ratio);
    return r;
}

} // namespace

// Gives 1 for 25, 0.4 for 0.4, and 0 for zero or a negative number. givenOf() applies the same
// rule to the rounded ratios, so the two must change together.
double TBlendAutoCalc::LeastRatio(const QString &given)
{
    const double g = StrToFloatOrZero(given);
    return g > 0 ? std::min(g, 1.0) : 0.0;
}

// The fit takes only gradations, bands, targets and decimals, no ratios, so one fit serves every
// press. The iteration does depend on the ratios: iteration_ remains the run from the user's own,
// and each repeat below builds a new one.
TBlendAutoCalc::TBlendAutoCalc(const Input &input)
    : in_(input), iteration_(input.iteration), fit_(autoPassing(input), autoSieves(input), autoDecimals(input))
{
    const std::vector<QString> start = autoRatiosOf(in_.iteration.aggregates);
    Press p = press(start, iteration_);
    if (p.refused) {
        ratios_ = start;
        source_ = Source::Kept;
        refusal_ = explain(p.problem);
        return;
    }
    ratios_ = p.ratios;
    source_ = p.source;
    // Pressed again on its own result until that stays: each press from a blend in the band changes it only for
    // one strictly nearer the target.
    for (int k = 1; k < kMaxPresses && p.source != Source::Kept; ++k) {
        // Copied from the user's input each time, so fixed flags, targets and key sieves stay and
        // only the ratio texts change. press() derives the least ratios from its starting texts: a
        // material given 0.4 % that one press raises to 3 % is held to 1 % by the next.
        TBlendIteration::Input again = in_.iteration;
        for (size_t q = 0; q < again.aggregates.size(); ++q)
            again.aggregates[q].ratio = ratios_[q];
        p = press(ratios_, TBlendIteration(again));
        // Kept means here only that this press changed nothing. source_ is then left as it was,
        // naming the last press that did change the blend, and a refused repeat likewise leaves
        // the earlier result standing.
        if (p.source != Source::Kept && !p.refused) {
            ratios_ = p.ratios;
            source_ = p.source;
        }
    }
}

// Turning explains_ off is what ends the recursion: blame() calls freeingHelps(), which comes
// here, and weighFits() then skips blame(). The refusal text is only a marker for a caller that
// tests whether it is empty.
TBlendAutoCalc::TBlendAutoCalc(const Input &input, FirstPressOnly)
    : in_(input), explains_(false), iteration_(input.iteration),
      fit_(autoPassing(input), autoSieves(input), autoDecimals(input))
{
    const std::vector<QString> start = autoRatiosOf(in_.iteration.aggregates);
    const Press p = press(start, iteration_);
    ratios_ = p.ratios;
    source_ = p.source;
    if (p.refused)
        refusal_ = QStringLiteral("refused");
}

bool TBlendAutoCalc::freeingHelps(size_t q) const
{
    Input freed = in_;
    TBlendIteration::Aggregate &a = freed.iteration.aggregates[q];
    // An unfixed material keeps its ratio text and so still has a least ratio of up to 1 %; only
    // one that was already free is let down to 0. The two cases match the advice explain() gives
    // for each.
    if (a.fixed)
        a.fixed = false;
    else
        a.ratio = QStringLiteral("0");
    return TBlendAutoCalc(freed, FirstPressOnly{}).Refusal().isEmpty();
}

TBlendAutoCalc::Problem TBlendAutoCalc::blame(const TBlendFit::Terms &terms, const Given &given,
                                              const TBlendFit::Miss &miss) const
{
    Problem p{miss.sieve, miss.value, -1, {}, false};
    // The materials held by the user's terms, most suspect first: the fit's suspect, then by how far each one's
    // ratio pulls the sieve to the side it misses.
    const size_t n = given.kept.size();
    const auto &sv = in_.bands;
    const QString band = miss.sieve < int(sv.size()) ? sv[size_t(miss.sieve)].trimmed() : QString();
    // The side that is missed decides the sign of every pull below. The value and bound come from
    // the fit's miss, not from the user's blend.
    const bool low = miss.value < GetRangeMin(band);
    const double bound = low ? GetRangeMin(band) : GetRangeMax(band);
    const std::vector<std::vector<double>> passing = autoPassing(in_);
    std::vector<std::pair<double, size_t>> suspects;
    for (size_t q = 0; q < n; ++q) {
        if (!terms.fixed[q] && terms.least[q] <= 0)
            continue; // free down to 0 already
        const double pass = passing[q][size_t(miss.sieve)];
        // With a lower bound of 55 missed, a material at 20 % that passes 30 pulls by 20 × (55 −
        // 30) = 500, while one that passes 80 comes out negative. Negative ones are still tried,
        // only later.
        const double pull = given.kept[q] * (low ? bound - pass : pass - bound);
        suspects.push_back({int(q) == miss.material ? 1e300 : pull, q});
    }
    // The huge value given to the fit's suspect puts it first, and the stable sort leaves equal
    // pulls in input order. Order matters because each trial is a whole press and the first
    // material that succeeds is the one named.
    std::stable_sort(suspects.begin(), suspects.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (const auto &[pull, q] : suspects)
        if (freeingHelps(q)) {
            p.material = int(q);
            return p;
        }
    TBlendFit::Miss nearest = miss;
    p.conflict = fit_.ConflictingSieves(terms, &nearest);
    if (!p.conflict.empty()) {
        // How near a blend comes to those bands: at one of them.
        p.sieve = nearest.sieve;
        p.value = nearest.value;
        // Asks whether the user's terms or the materials themselves are the obstacle: everything
        // is unfixed and every least ratio dropped to 0, and only the conflicting bands have to be
        // met.
        TBlendFit::Terms anyBlend = terms;
        anyBlend.fixed.assign(n, false);
        anyBlend.least.assign(n, 0);
        std::vector<bool> kept(in_.iteration.sieves.size(), false);
        for (const int s : p.conflict)
            kept[size_t(s)] = true;
        p.noBlendAtAll = !fit_.BandsMet(anyBlend, kept);
    }
    return p;
}

std::vector<double> TBlendAutoCalc::kept(const std::vector<QString> &ratios) const
{
    std::vector<double> r;
    for (const QString &t : ratios)
        r.push_back(RoundKeta(autoDecimals(in_), StrToFloatOrZero(t)));
    return r;
}

bool TBlendAutoCalc::termsOf(const Given &given, TBlendFit::Terms &terms, Problem &problem, long long scale) const
{
    const auto &aggr = in_.iteration.aggregates;
    const int decimals = autoDecimals(in_);
    const std::vector<double> &r = given.kept;
    // Units of a tenth of a percent (of a percent with no decimals), finer where a fixed ratio needs it.
    const auto whole = [&](long long scale) {
        for (size_t q = 0; q < aggr.size(); ++q)
            if (aggr[q].fixed && std::fabs(r[q] * double(scale) - std::round(r[q] * double(scale))) > 1e-6)
                return false;
        return true;
    };
    const long long finest = decimals == 0 ? 1 : std::llround(std::pow(10.0, decimals));
    terms.scale = decimals == 0 ? 1 : 10;
    while (terms.scale < finest && !whole(terms.scale))
        terms.scale *= 10;
    // nearestOnShownGrid() asks for the displayed grid, which replaces the scale found above.
    if (scale > 0)
        terms.scale = scale;
    terms.fixed.clear();
    terms.least.clear();
    terms.stay.clear();
    double fixedSum = 0;
    long long leastSum = 0;
    bool anyFree = false;
    for (size_t q = 0; q < aggr.size(); ++q) {
        const bool fixed = aggr[q].fixed;
        // A free material's least ratio is rounded up so that no whole unit falls below it: 0.25
        // at scale 10 becomes 3 units. The small subtraction keeps a product such as 0.07 × 100,
        // which lands just above 7 in floating point, from becoming 8. A fixed material's least is
        // its whole ratio, so leastSum covers both kinds.
        const long long least = fixed ? std::llround(r[q] * double(terms.scale))
                                      : (long long)std::ceil(given.least[q] * double(terms.scale) - 1e-6);
        terms.fixed.push_back(fixed);
        terms.least.push_back(least);
        terms.stay.push_back(StrToFloatOrZero(given.texts[q]));
        leastSum += least;
        fixedSum += fixed ? r[q] : 0.0;
        anyFree |= !fixed;
    }
    // Both failures share the code -2 with the fixed sum as value; explain() tells them apart by
    // looking for a material that is not fixed. Least ratios that exactly fill the total are
    // accepted.
    if (!anyFree || leastSum > terms.Total()) {
        problem = {-2, fixedSum, -1, {}, false};
        return false;
    }
    return true;
}

TBlendAutoCalc::Given TBlendAutoCalc::givenOf(const std::vector<QString> &start) const
{
    Given g{start, kept(start), {}};
    // The least ratio of what the window keeps: a 0.4 % it shows as 0 % (no decimals) is no ratio given.
    for (const double v : g.kept)
        g.least.push_back(v > 0 ? std::min(v, 1.0) : 0.0);
    return g;
}

// The one test a blend must pass to be offered, whichever way it was made. It checks the ratios,
// then their sum, then the bands, and reports the first failure: sieve -1 with a material for a
// ratio, -1 without one for the sum, and a sieve number for a band.
bool TBlendAutoCalc::sound(const std::vector<double> &r, const Given &given, Problem *problem) const
{
    const auto &aggr = in_.iteration.aggregates;
    const auto fail = [problem](int sieve, double value, int material) {
        if (problem != nullptr)
            *problem = {sieve, value, material, {}, false};
        return false;
    };
    // Summed as whole ten-thousandths, which ratios of at most three decimals fit exactly: 33.3 +
    // 33.3 + 33.4 gives 1000000 without a tolerance.
    qint64 sum = 0;
    for (size_t q = 0; q < aggr.size(); ++q) {
        if (r[q] < -kAutoTol || r[q] > 100 + kAutoTol)
            return fail(-1, r[q], int(q));
        if (aggr[q].fixed && std::fabs(r[q] - given.kept[q]) > kAutoTol)
            return fail(-1, r[q], int(q));
        if (r[q] < given.least[q] - kAutoTol)
            return fail(-1, r[q], int(q));
        sum += std::llround(r[q] * 10000);
    }
    if (sum != 1000000)
        return fail(-1, 0, -1);
    const std::vector<double> shown = fit_.Shown(r);
    for (size_t s = 0; s < shown.size(); ++s) {
        const QString band = s < in_.bands.size() ? in_.bands[s].trimmed() : QString();
        // Even a sieve with an open or blank band is held to a passing between 0 and 100.
        const double lo = std::max(GetRangeMin(band), 0.0), hi = std::min(GetRangeMax(band), 100.0);
        if (shown[s] < lo - kAutoTol || shown[s] > hi + kAutoTol)
            return fail(int(s), shown[s], -1);
    }
    return true;
}

void TBlendAutoCalc::weigh(std::vector<Candidate> &candidates, const Given &given, std::vector<QString> ratios,
                           Source source, Problem *problem) const
{
    const std::vector<double> r = kept(ratios);
    if (!sound(r, given, problem))
        return;
    // A new ratio is written as the window keeps it (the iteration's tenths, with no decimals shown, rounded).
    const int decimals = autoDecimals(in_);
    // The test above used the rounded values, so a text with more decimals than the window keeps
    // is rewritten to match them: 12.3 is written as 12 with no decimals. The user's own texts are
    // never rewritten, so that Kept gives them back as typed.
    for (size_t q = 0; source != Source::Kept && q < ratios.size(); ++q)
        if (GetDecimalCount(ratios[q]) > decimals)
            ratios[q] = platform::FormatFloat(GetKetaFormat(decimals), r[q]);
    candidates.push_back({ratios, r, source});
}

void TBlendAutoCalc::weighFits(std::vector<Candidate> &candidates, const Given &given, Problem &problem) const
{
    TBlendFit::Terms terms;
    // Failing here does not refuse the press by itself. With every material fixed, the user's
    // blend may already be among the candidates, and press() reads the problem only when there are
    // none.
    if (!termsOf(given, terms, problem))
        return;
    // The start in units, when the window's ratios are whole units on the terms: the fit moves it too.
    std::vector<long long> start;
    long long sum = 0;
    for (size_t q = 0; q < given.kept.size(); ++q) {
        const double u = given.kept[q] * double(terms.scale);
        if (std::fabs(u - std::round(u)) > 1e-6 || u < 0)
            break;
        start.push_back(std::max(std::llround(u), terms.least[q]));
        sum += start.back();
    }
    // A break in the loop leaves start too short, and a start that does not fill the total fails
    // as well; the fit then gets no starting blend. At scale 10, ratios 33.3, 33.3 and 33.4 become
    // 333, 333 and 334, which make the full 1000.
    const bool whole = start.size() == given.kept.size() && sum == terms.Total();
    TBlendFit::Miss miss;
    const std::vector<std::vector<long long>> fitted = fit_.Candidates(terms, whole ? &start : nullptr, miss);
    // As many decimals as the scale needs, so that 333 units at scale 10 are written as 33.3 and
    // lose nothing before weigh() rounds them to the window's decimals.
    const int places = terms.scale >= 1000 ? 3 : terms.scale >= 100 ? 2 : terms.scale >= 10 ? 1 : 0;
    for (const std::vector<long long> &u : fitted) {
        std::vector<QString> texts;
        for (const long long v : u)
            texts.push_back(platform::FormatFloat(GetKetaFormat(places), double(v) / double(terms.scale)));
        weigh(candidates, given, texts, Source::Fit, &problem);
    }
    // Causes are sought only where the band is missed before rounding, and only by an object that
    // explains. If blends were fitted but all failed in weigh(), the problem left is that of the
    // last one to fail.
    if (fitted.empty())
        problem = explains_ && miss.beforeRounding ? blame(terms, given, miss)
                                                   : Problem{miss.sieve, miss.value, -1, {}, false};
}

TBlendAutoCalc::Press TBlendAutoCalc::press(const std::vector<QString> &start, const TBlendIteration &iteration) const
{
    // The blends weighed, in the order they are preferred on equal distance: the user's, the iteration's, the fits'.
    std::vector<Candidate> candidates;
    const Given given = givenOf(start);
    // No problem is asked for here or for the iteration: a refusal is explained by the fit, and
    // explain() works out separately what the user's blend misses.
    weigh(candidates, given, start, Source::Kept, nullptr);
    if (iteration.Refusal().isEmpty()) {
        std::vector<QString> fromIteration = iteration.Ratios();
        // A list shorter than the materials is filled up from the starting texts and a longer one
        // is cut, since weigh() and sound() index by material.
        for (size_t q = fromIteration.size(); q < start.size(); ++q)
            fromIteration.push_back(start[q]);
        fromIteration.resize(start.size());
        weigh(candidates, given, fromIteration, Source::Iteration, nullptr);
    }
    Press result;
    weighFits(candidates, given, result.problem);
    if (candidates.empty()) {
        result.ratios = start;
        result.refused = true;
        return result;
    }
    // The nearest the target; the first of equals.
    size_t best = 0;
    // The first candidate sets the mark and a later one has to beat it clearly, so the order of
    // weighing above settles ties.
    double bestDistance = fit_.Distance(candidates[0].kept);
    for (size_t i = 1; i < candidates.size(); ++i) {
        const double d = fit_.Distance(candidates[i].kept);
        if (d < bestDistance - kAutoTol) {
            best = i;
            bestDistance = d;
        }
    }
    result.ratios = candidates[best].ratios;
    result.source = candidates[best].source;
    std::vector<QString> nearer;
    // The refined texts are rounded and tested again like any candidate, and must still be nearer.
    // Marking them as Fit, even when the user's blend was the one refined, makes the constructor
    // press once more.
    if (nearestOnShownGrid(given, candidates[best], nearer) && sound(kept(nearer), given, nullptr) &&
        fit_.Distance(kept(nearer)) < bestDistance - kAutoTol) {
        result.ratios = nearer;
        result.source = Source::Fit;
    }
    return result;
}

bool TBlendAutoCalc::nearestOnShownGrid(const Given &given, const Candidate &from, std::vector<QString> &ratios) const
{
    const int decimals = autoDecimals(in_);
    const long long scale = std::llround(std::pow(10.0, decimals));
    TBlendFit::Terms terms;
    Problem unused;
    // On the displayed grid the fixed and least ratios may leave no room, in which case the
    // candidate simply stays as it is; the problem is not reported.
    if (!termsOf(given, terms, unused, scale))
        return false;
    std::vector<long long> units;
    long long sum = 0;
    for (size_t q = 0; q < from.kept.size(); ++q) {
        const double u = from.kept[q] * double(scale);
        // The search needs a start that lies on the grid and respects the least ratios; together
        // with the sum check below, anything else is left unrefined.
        if (std::fabs(u - std::round(u)) > 1e-6 || std::llround(u) < terms.least[q])
            return false;
        units.push_back(std::llround(u));
        sum += units.back();
    }
    if (sum != terms.Total())
        return false;
    const std::vector<long long> moved = fit_.Nearest(terms, units);
    if (moved == units)
        return false;
    ratios = from.ratios;
    // Only moved ratios, and texts finer than the window's decimals, are written anew; the rest
    // keep their spelling.
    for (size_t q = 0; q < moved.size(); ++q)
        if (moved[q] != units[q] || GetDecimalCount(ratios[q]) > decimals)
            ratios[q] = platform::FormatFloat(GetKetaFormat(decimals), double(moved[q]) / double(scale));
    return true;
}

// The branches read the codes set by termsOf(), sound() and blame(), and their order matters: a
// conflict also carries a sieve number, so it has to be tested before the case of a single sieve.
QString TBlendAutoCalc::explain(const Problem &p) const
{
    const auto &aggr = in_.iteration.aggregates;
    const std::vector<std::vector<double>> passing = autoPassing(in_);
    std::vector<double> given;
    for (const auto &a : aggr)
        given.push_back(StrToFloatOrZero(a.ratio));
    const auto name = [&](int q) { return QStringLiteral("「") + aggr[size_t(q)].name + QStringLiteral("」"); };
    const int decimals = autoDecimals(in_);
    QString why;
    // Whatever the blend as it stands misses, named after the reason.
    const auto missedNow = [&]() -> QString {
        // Tests the user's blend again for its own first band failure. If the ratios themselves
        // fail, for instance by not adding up to 100, now.sieve is negative and nothing is added.
        Problem now;
        const std::vector<QString> g = autoRatiosOf(aggr);
        if (sound(kept(g), givenOf(g), &now) || now.sieve < 0)
            return {};
        const QString band = now.sieve < int(in_.bands.size()) ? in_.bands[size_t(now.sieve)] : QString();
        return QStringLiteral("\n現在の配合では%1ふるいの合成粒度が%2%で、粒度範囲%3%に入っていません。")
            .arg(autoSieveText(in_.iteration.sieves[size_t(now.sieve)]), autoPctAgainst(now.value, decimals, band),
                 FormatKikakuRange(band));
    };
    if (p.sieve == -3) {
        why = QStringLiteral("配合率を求める計算が終わりませんでした。") + missedNow();
    } else if (p.sieve == -2) {
        // The fixed ratios leave too little, or nothing is free to move.
        int largest = -1;
        // The strict comparison names the first of equally large fixed ratios.
        for (int q = 0; q < int(aggr.size()); ++q)
            if (aggr[size_t(q)].fixed && (largest < 0 || given[size_t(q)] > given[size_t(largest)]))
                largest = q;
        bool anyFree = false;
        for (const auto &a : aggr)
            anyFree |= !a.fixed;
        if (!anyFree)
            why = QStringLiteral("すべての骨材の配合率が固定されているため、自動計算で変えられる配合率がありません。");
        else
            why = QStringLiteral("固定した骨材の配合率の合計が%1%で、配合率のある骨材にそれぞれ配合率を残すと100%を超えます。")
                      .arg(autoPct(p.value, decimals));
        if (largest >= 0)
            why += QStringLiteral("（固定した骨材%1の配合率%2%を見直してください。）").arg(name(largest), autoPct(given[size_t(largest)], decimals));
        why += missedNow();
    } else if (p.sieve >= 0 && !p.conflict.empty()) {
        // No one material holds the band out: the bands that cannot be met together, and how near the nearest
        // blend comes.
        QStringList sieves, bands;
        // Sieves and bands are collected in the same order, so the two joined lists in the message
        // correspond item by item.
        for (const int s : p.conflict) {
            sieves << autoSieveText(in_.iteration.sieves[size_t(s)]);
            bands << FormatKikakuRange(s < int(in_.bands.size()) ? in_.bands[size_t(s)] : QString()) + QStringLiteral("%");
        }
        const QString bandText = p.sieve < int(in_.bands.size()) ? in_.bands[size_t(p.sieve)] : QString();
        const QString which = QStringLiteral("%1ふるいの粒度範囲（%2）").arg(sieves.join(QStringLiteral("、")),
                                                                           bands.join(QStringLiteral("、")));
        const QString nearest = QStringLiteral("（最も近い配合で%1ふるいの合成粒度が%2%）")
                                    .arg(autoSieveText(in_.iteration.sieves[size_t(p.sieve)]),
                                         autoPctAgainst(p.value, decimals, bandText));
        why = p.noBlendAtAll
                  ? QStringLiteral("%1は、これらの骨材ではどの配合率でも同時には満たせません%2。骨材か粒度範囲を見直してください。")
                        .arg(which, nearest)
                  : QStringLiteral("%1は、固定した配合率と、配合率のある骨材にそれぞれ残す配合率のままでは同時には満たせません%2。"
                                   "どの骨材も、ひとつだけ固定を外すか0%にするのでは足りません。")
                        .arg(which, nearest);
    } else if (p.sieve >= 0) {
        const QString sieve = autoSieveText(in_.iteration.sieves[size_t(p.sieve)]);
        const QString bandText = p.sieve < int(in_.bands.size()) ? in_.bands[size_t(p.sieve)] : QString();
        const QString band = FormatKikakuRange(bandText);
        QString hold;
        // With a sieve given, a material is set only by blame(), after a press with it released
        // succeeded, so the message may name it as the cause. Without one, the wording stays
        // general.
        if (p.material >= 0) {
            const auto &a = aggr[size_t(p.material)];
            const double pass = passing[size_t(p.material)][size_t(p.sieve)];
            hold = a.fixed ? QStringLiteral("%1を配合率%2%に固定したままでは").arg(name(p.material), autoPct(given[size_t(p.material)], decimals))
                           : QStringLiteral("%1（%2ふるい通過%3%）に配合率%4%以上を残すと")
                                 .arg(name(p.material), sieve, autoPct(pass, decimals), autoPct(LeastRatio(a.ratio), decimals));
        } else {
            hold = QStringLiteral("配合率のある骨材にそれぞれ配合率を残すと");
        }
        why = QStringLiteral("%1、%2ふるいの合成粒度を粒度範囲%3%に入れられません（最も近い配合で%4%）。")
                  .arg(hold, sieve, band, autoPctAgainst(p.value, decimals, bandText));
    } else if (p.material >= 0) {
        // Reached when a ratio failed sound() by itself; the value is then that ratio and not a
        // passing.
        why = QStringLiteral("%1の配合率が%2%になります。").arg(name(p.material), autoPct(p.value, decimals));
    } else {
        why = QStringLiteral("配合率の合計が100%になりません。");
    }
    return QStringLiteral("自動計算では粒度範囲に入る配合が見つかりませんでした。\n") + why +
           QStringLiteral("\n配合率は計算前のままです。");
}
