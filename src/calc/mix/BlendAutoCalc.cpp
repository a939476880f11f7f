#include "calc/mix/BlendAutoCalc.h"

#include <algorithm>
#include <cmath>

#include "calc/mix/BlendGradation.h"
#include "calc/mix/LinearProgram.h"
#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/Rounding.h"
#include "core/TextHelpers.h"
#include "platform/DelphiFormat.h"

namespace {

constexpr double kAutoOpen = 1e11;
constexpr double kAutoTol = 1e-9;
// Costs of the fit, per percentage point: leaving the band outweighs everything, then the distance from the target
// gradation, then the distance from the user's ratios.
constexpr double kBandCost = 1000;
constexpr double kTargetCost = 1;
constexpr double kStayCost = 0.01;
// The band is first narrowed by these margins so that the ratios, rounded to the window's decimals, and the
// contributions, each rounded as the window rounds them, still fall inside.
constexpr double kMargins[] = {0.5, 0.25, 0.1, 0.0};

QString autoSieveText(const QString &label)
{
    return label + (label.endsWith(QStringLiteral("μ")) ? QStringLiteral("m") : QStringLiteral("mm"));
}

QString autoPct(double v) { return platform::Format(QStringLiteral("%1.1f"), v); }

bool autoNumberText(const QString &s, double &v)
{
    const QString t = s.trimmed();
    return !t.isEmpty() && t != QStringLiteral("-") && TryStrToFloat(t, v);
}

} // namespace

double TBlendAutoCalc::LeastRatio(const QString &given)
{
    const double g = StrToFloatOrZero(given);
    return g > 0 ? std::min(g, 1.0) : 0.0;
}

TBlendAutoCalc::TBlendAutoCalc(const Input &input) : in_(input), iteration_(input.iteration)
{
    const auto &aggr = in_.iteration.aggregates;
    const int nS = int(in_.iteration.sieves.size());
    for (const TBlendIteration::Aggregate &a : aggr) {
        given_.push_back(StrToFloatOrZero(a.ratio));
        std::vector<double> p(size_t(nS), 0.0);
        for (int s = 0; s < nS && s < int(a.passing.size()); ++s)
            p[size_t(s)] = StrToFloatOrZero(a.passing[size_t(s)]);
        FillLeadingBlanks(p);
        passing_.push_back(p);
    }
    for (int s = 0; s < nS; ++s) {
        // The band read as every other reader of a band reads it, whichever separator it was typed with; an open
        // side stays open.
        const QString band = s < int(in_.bands.size()) ? in_.bands[size_t(s)].trimmed() : QString();
        const double lo = GetRangeMin(band), hi = GetRangeMax(band);
        lo_.push_back(lo <= kRangeNoLower ? -kAutoOpen : lo);
        hi_.push_back(hi >= kRangeNoUpper ? kAutoOpen : hi);
    }

    std::vector<QString> fromIteration = iteration_.Ratios();
    for (size_t q = fromIteration.size(); q < aggr.size(); ++q)
        fromIteration.push_back(aggr[q].ratio);
    if (iteration_.Refusal().isEmpty() && sound(fromIteration, nullptr)) {
        ratios_ = fromIteration;
        source_ = Source::Iteration;
        return;
    }
    std::vector<QString> fitted;
    Problem problem;
    if (fit(fitted, problem)) {
        ratios_ = fitted;
        source_ = Source::Fit;
        return;
    }
    for (const TBlendIteration::Aggregate &a : aggr)
        ratios_.push_back(a.ratio);
    source_ = Source::Kept;
    refusal_ = explain(problem);
}

bool TBlendAutoCalc::sound(const std::vector<QString> &ratios, Problem *problem) const
{
    const auto &aggr = in_.iteration.aggregates;
    const auto fail = [problem](int sieve, double value, int material) {
        if (problem != nullptr)
            *problem = {sieve, value, material};
        return false;
    };
    for (size_t q = 0; q < aggr.size(); ++q) {
        const double r = StrToFloatOrZero(ratios[q]);
        if (r < -kAutoTol || r > 100 + kAutoTol)
            return fail(-1, r, int(q));
        if (aggr[q].fixed && std::fabs(r - given_[q]) > kAutoTol)
            return fail(-1, r, int(q));
        if (r < LeastRatio(aggr[q].ratio) - kAutoTol)
            return fail(-1, r, int(q));
    }
    if (!RatiosMake100(ratios))
        return fail(-1, 0, -1);
    std::vector<TBlendColumn> columns;
    for (size_t q = 0; q < aggr.size(); ++q)
        columns.push_back({ratios[q], aggr[q].passing});
    const int nS = int(lo_.size());
    const std::vector<double> combined = CombinedGradation(columns, nS, in_.decimals);
    for (int s = 0; s < nS; ++s) {
        const double shown = RoundKeta(in_.decimals, combined[size_t(s)]);
        if (shown < std::max(lo_[size_t(s)], 0.0) - kAutoTol || shown > std::min(hi_[size_t(s)], 100.0) + kAutoTol)
            return fail(s, shown, -1);
    }
    return true;
}

bool TBlendAutoCalc::fit(std::vector<QString> &ratios, Problem &problem) const
{
    const auto &aggr = in_.iteration.aggregates;
    const int nM = int(aggr.size());
    const int nS = int(lo_.size());

    double fixedSum = 0;
    std::vector<int> free;
    for (int q = 0; q < nM; ++q) {
        if (aggr[size_t(q)].fixed)
            fixedSum += given_[size_t(q)];
        else
            free.push_back(q);
    }
    // Ratios in steps the window shows: one decimal (whole numbers with no decimals), two when the fixed ratios
    // need them to make 100.
    double step = in_.decimals <= 0 ? 1.0 : 0.1;
    if (std::fabs(fixedSum / step - std::round(fixedSum / step)) > 1e-6)
        step = 0.01;
    const auto units = [step](double v) { return std::llround(v / step); };

    std::vector<long long> least(size_t(nM), 0);
    long long leastSum = 0;
    for (int q : free) {
        least[size_t(q)] = (long long)std::ceil(LeastRatio(aggr[size_t(q)].ratio) / step - 1e-6);
        leastSum += least[size_t(q)];
    }
    const long long total = units(100 - fixedSum);
    if (free.empty() || leastSum > total) {
        problem = {-2, fixedSum, -1};
        return false;
    }

    // The combined passing before the free ratios move: the fixed materials and every free one at its least ratio.
    std::vector<double> base(size_t(nS), 0.0);
    for (int q = 0; q < nM; ++q) {
        const double r = aggr[size_t(q)].fixed ? given_[size_t(q)] : double(least[size_t(q)]) * step;
        for (int s = 0; s < nS; ++s)
            base[size_t(s)] += r * passing_[size_t(q)][size_t(s)] / 100;
    }
    const double rest = double(total - leastSum) * step;

    const auto textOf = [step](double v) {
        return platform::Format(step < 0.05 ? QStringLiteral("%1.2f") : QStringLiteral("%1.1f"), v);
    };
    const auto toTexts = [&](const std::vector<long long> &u) {
        std::vector<QString> t;
        for (int q = 0; q < nM; ++q)
            t.push_back(aggr[size_t(q)].fixed ? aggr[size_t(q)].ratio : textOf(double(u[size_t(q)]) * step));
        return t;
    };
    const auto outside = [&](const std::vector<long long> &u) {
        std::vector<TBlendColumn> columns;
        const std::vector<QString> t = toTexts(u);
        for (int q = 0; q < nM; ++q)
            columns.push_back({t[size_t(q)], aggr[size_t(q)].passing});
        const std::vector<double> g = CombinedGradation(columns, nS, in_.decimals);
        double v = 0;
        for (int s = 0; s < nS; ++s) {
            const double shown = RoundKeta(in_.decimals, g[size_t(s)]);
            v += std::max(0.0, lo_[size_t(s)] - shown) + std::max(0.0, shown - hi_[size_t(s)]);
        }
        return v;
    };

    // Unless a margin below says otherwise: no blend was found (the programme did not end).
    problem = {-3, 0, -1};
    for (const double margin : kMargins) {
        TLinearProgram lp;
        std::vector<int> y(size_t(nM), -1);
        for (int q : free)
            y[size_t(q)] = lp.AddVariable(0);
        TLinearProgram::Terms sum;
        for (int q : free)
            sum.push_back({y[size_t(q)], 1.0});
        lp.AddRow(sum, TLinearProgram::Sense::Equal, rest);
        std::vector<int> below(size_t(nS), -1), above(size_t(nS), -1);
        for (int s = 0; s < nS; ++s) {
            TLinearProgram::Terms g;
            double most = 0, fewest = 100;
            for (int q : free) {
                g.push_back({y[size_t(q)], passing_[size_t(q)][size_t(s)] / 100});
                most = std::max(most, passing_[size_t(q)][size_t(s)]);
                fewest = std::min(fewest, passing_[size_t(q)][size_t(s)]);
            }
            double lo = lo_[size_t(s)], hi = hi_[size_t(s)];
            // A side that no free material can cross needs no row (and no margin: 100 % at the top sieves).
            const bool lower = lo > -kAutoOpen && !(fewest >= lo && base[size_t(s)] >= lo * (100 - rest) / 100);
            const bool upper = hi < kAutoOpen && !(most <= hi && base[size_t(s)] <= hi * (100 - rest) / 100);
            if (lower && upper && hi - lo < 2 * margin)
                lo = hi = (lo + hi) / 2;
            else {
                lo += margin;
                hi -= margin;
            }
            if (lower) {
                below[size_t(s)] = lp.AddVariable(kBandCost);
                TLinearProgram::Terms t = g;
                t.push_back({below[size_t(s)], 1.0});
                lp.AddRow(t, TLinearProgram::Sense::GreaterEq, lo - base[size_t(s)]);
            }
            if (upper) {
                above[size_t(s)] = lp.AddVariable(kBandCost);
                TLinearProgram::Terms t = g;
                t.push_back({above[size_t(s)], -1.0});
                lp.AddRow(t, TLinearProgram::Sense::LessEq, hi - base[size_t(s)]);
            }
            double target = 0;
            const QString targetText =
                s < int(in_.iteration.targets.size()) ? in_.iteration.targets[size_t(s)] : QString();
            bool aim = autoNumberText(targetText, target);
            if (!aim && lo_[size_t(s)] > -kAutoOpen && hi_[size_t(s)] < kAutoOpen) {
                target = (lo_[size_t(s)] + hi_[size_t(s)]) / 2;
                aim = true;
            }
            if (aim) {
                TLinearProgram::Terms t = g;
                t.push_back({lp.AddVariable(kTargetCost), -1.0});
                t.push_back({lp.AddVariable(kTargetCost), 1.0});
                lp.AddRow(t, TLinearProgram::Sense::Equal, target - base[size_t(s)]);
            }
        }
        for (int q : free) {
            const int more = lp.AddVariable(kStayCost);
            const int less = lp.AddVariable(kStayCost);
            lp.AddRow({{y[size_t(q)], 1.0}, {more, -1.0}, {less, 1.0}}, TLinearProgram::Sense::Equal,
                      given_[size_t(q)] - double(least[size_t(q)]) * step);
        }
        std::vector<double> z;
        if (lp.Solve(z) != TLinearProgram::Result::Optimal)
            continue;

        double violation = 0;
        int worst = -1;
        double worstBy = 0;
        for (int s = 0; s < nS; ++s) {
            double by = 0;
            if (below[size_t(s)] >= 0)
                by += z[size_t(below[size_t(s)])];
            if (above[size_t(s)] >= 0)
                by += z[size_t(above[size_t(s)])];
            violation += by;
            if (by > worstBy) {
                worstBy = by;
                worst = s;
            }
        }
        if (violation > 1e-6) {
            if (margin > 0)
                continue;
            // No blend meets the band on these terms: the sieve missed by most, as near as the fit came.
            double g = base[size_t(worst)];
            for (int q : free)
                g += z[size_t(y[size_t(q)])] * passing_[size_t(q)][size_t(worst)] / 100;
            std::vector<double> x(static_cast<size_t>(nM), 0.0);
            for (int q = 0; q < nM; ++q)
                x[size_t(q)] = aggr[size_t(q)].fixed ? given_[size_t(q)]
                                                     : double(least[size_t(q)]) * step + z[size_t(y[size_t(q)])];
            const bool low = g < lo_[size_t(worst)];
            int culprit = -1;
            double pull = 0;
            // The material holding the sieve out: first among those that cannot move (fixed, or at their least
            // ratio), else among all; the one whose share drags the sieve most to the wrong side.
            for (int pass = 0; pass < 2 && culprit < 0; ++pass)
                for (int q = 0; q < nM; ++q) {
                    const bool pinned = aggr[size_t(q)].fixed ||
                                        x[size_t(q)] <= double(least[size_t(q)]) * step + 1e-6;
                    if (pass == 0 && (!pinned || x[size_t(q)] <= 0))
                        continue;
                    const double p = passing_[size_t(q)][size_t(worst)];
                    const double d = x[size_t(q)] * (low ? lo_[size_t(worst)] - p : p - hi_[size_t(worst)]);
                    if (d > pull) {
                        pull = d;
                        culprit = q;
                    }
                }
            problem = {worst, RoundKeta(1, g), culprit};
            return false;
        }

        // Round to the steps, the remainder to the largest fractions, so the ratios add up to exactly 100.
        std::vector<long long> u(size_t(nM), 0);
        std::vector<std::pair<double, int>> fractions;
        long long taken = 0;
        for (int q : free) {
            const double v = double(least[size_t(q)]) + z[size_t(y[size_t(q)])] / step;
            u[size_t(q)] = (long long)std::floor(v + 1e-9);
            taken += u[size_t(q)];
            fractions.push_back({v - double(u[size_t(q)]), q});
        }
        std::stable_sort(fractions.begin(), fractions.end(),
                         [](const auto &a, const auto &b) { return a.first > b.first; });
        for (size_t i = 0; taken < total && i < fractions.size(); ++i, ++taken)
            ++u[size_t(fractions[i].second)];
        // The rounding may still leave a sieve a tenth outside: move one step between two free materials while
        // that brings the combined gradation nearer the band.
        for (int round = 0; round < 200; ++round) {
            const double now = outside(u);
            if (now <= kAutoTol)
                break;
            double best = now;
            int from = -1, to = -1;
            for (int a : free)
                for (int b : free) {
                    if (a == b || u[size_t(b)] <= least[size_t(b)])
                        continue;
                    ++u[size_t(a)];
                    --u[size_t(b)];
                    const double v = outside(u);
                    --u[size_t(a)];
                    ++u[size_t(b)];
                    if (v < best - kAutoTol) {
                        best = v;
                        to = a;
                        from = b;
                    }
                }
            if (to < 0)
                break;
            ++u[size_t(to)];
            --u[size_t(from)];
        }
        const std::vector<QString> t = toTexts(u);
        if (sound(t, &problem)) {
            ratios = t;
            return true;
        }
    }
    return false;
}

QString TBlendAutoCalc::explain(const Problem &p) const
{
    const auto &aggr = in_.iteration.aggregates;
    const auto name = [&](int q) { return QStringLiteral("「") + aggr[size_t(q)].name + QStringLiteral("」"); };
    QString why;
    // Whatever the blend as it stands misses, named after the reason.
    const auto missedNow = [&]() -> QString {
        Problem now;
        std::vector<QString> g;
        for (const auto &a : aggr)
            g.push_back(a.ratio);
        if (sound(g, &now) || now.sieve < 0)
            return {};
        return QStringLiteral("\n現在の配合では%1ふるいの合成粒度が%2%で、粒度範囲%3%に入っていません。")
            .arg(autoSieveText(in_.iteration.sieves[size_t(now.sieve)]), autoPct(now.value),
                 FormatKikakuRange(now.sieve < int(in_.bands.size()) ? in_.bands[size_t(now.sieve)] : QString()));
    };
    if (p.sieve == -3) {
        why = QStringLiteral("配合率を求める計算が終わりませんでした。") + missedNow();
    } else if (p.sieve == -2) {
        // The fixed ratios leave too little, or nothing is free to move.
        int largest = -1;
        for (int q = 0; q < int(aggr.size()); ++q)
            if (aggr[size_t(q)].fixed && (largest < 0 || given_[size_t(q)] > given_[size_t(largest)]))
                largest = q;
        bool anyFree = false;
        for (const auto &a : aggr)
            anyFree |= !a.fixed;
        if (!anyFree)
            why = QStringLiteral("すべての骨材の配合率が固定されているため、自動計算で変えられる配合率がありません。");
        else
            why = QStringLiteral("固定した骨材の配合率の合計が%1%で、配合率のある骨材にそれぞれ配合率を残すと100%を超えます。")
                      .arg(autoPct(p.value));
        if (largest >= 0)
            why += QStringLiteral("（固定した骨材%1の配合率%2%を見直してください。）").arg(name(largest), autoPct(given_[size_t(largest)]));
        why += missedNow();
    } else if (p.sieve >= 0) {
        const QString sieve = autoSieveText(in_.iteration.sieves[size_t(p.sieve)]);
        const QString band = FormatKikakuRange(p.sieve < int(in_.bands.size()) ? in_.bands[size_t(p.sieve)] : QString());
        QString hold;
        if (p.material >= 0) {
            const auto &a = aggr[size_t(p.material)];
            const double pass = passing_[size_t(p.material)][size_t(p.sieve)];
            hold = a.fixed ? QStringLiteral("%1を配合率%2%に固定したままでは").arg(name(p.material), autoPct(given_[size_t(p.material)]))
                           : QStringLiteral("%1（%2ふるい通過%3%）に配合率%4%以上を残すと")
                                 .arg(name(p.material), sieve, autoPct(pass), autoPct(LeastRatio(a.ratio)));
        } else {
            hold = QStringLiteral("配合率のある骨材にそれぞれ配合率を残すと");
        }
        why = QStringLiteral("%1、%2ふるいの合成粒度を粒度範囲%3%に入れられません（最も近い配合で%4%）。")
                  .arg(hold, sieve, band, autoPct(p.value));
    } else if (p.material >= 0) {
        why = QStringLiteral("%1の配合率が%2%になります。").arg(name(p.material), autoPct(p.value));
    } else {
        why = QStringLiteral("配合率の合計が100%になりません。");
    }
    return QStringLiteral("自動計算では粒度範囲に入る配合が見つかりませんでした。\n") + why +
           QStringLiteral("\n配合率は計算前のままです。");
}
