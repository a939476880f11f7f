#pragma once
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include <QString>

#include "calc/mix/BlendAutoCalc.h"
#include "calc/mix/BlendGradation.h"
#include "core/RangeText.h"
#include "core/Rounding.h"

// Blends a laboratory sets up every day for "自動計算": the aggregates of a plant with the gradations their usual
// tests give, the bands and targets of the mixes it makes (6 to 10 sieves), a blend of each mix that meets its band,
// and from them a reproducible set of starts (2 to 6 materials, fixed ratios, each decimals mode of the window).
// Shared by the tests of the calculation and its benchmark.
namespace blendcases {

// The sieve series the materials are given on: 53, 37.5, 31.5, 26.5, 19, 13.2, 4.75, 2.36, 1.18 mm, 600, 300,
// 150, 75 μm, labelled as the blend grid labels them.
constexpr int kSeries = 13;
inline const std::array<const char *, kSeries> kSeriesLabel = {"53.0", "37.5", "31.5", "26.5", "19.0", "13.2", "4.75",
                                                               "2.36", "1.18", "600μ", "300μ", "150μ", "75μ"};

struct Material {
    const char *name;
    std::array<const char *, kSeries> passing; // "" above a stone dust's sizes
};

inline const Material k3 = {"3号砕石", {"100", "95", "50", "10", "3", "1.5", "1", "0.8", "0.7", "0.6", "0.5", "0.4", "0.3"}};
inline const Material k4 = {"4号砕石", {"100", "100", "98", "85", "15", "3", "1.5", "1.2", "1", "0.9", "0.8", "0.7", "0.5"}};
inline const Material k5 = {"5号砕石", {"100", "100", "100", "100", "95", "30", "3", "1.5", "1.2", "1", "0.8", "0.6", "0.4"}};
inline const Material k6 = {"6号砕石", {"100", "100", "100", "100", "100", "96", "10", "2.5", "2", "1.5", "1.2", "1", "0.7"}};
inline const Material k7 = {"7号砕石", {"100", "100", "100", "100", "100", "100", "90", "6", "3.5", "2.5", "2", "1.5", "1"}};
inline const Material kCoarseSand = {"粗目砂", {"100", "100", "100", "100", "100", "100", "100", "88", "65", "45", "20", "6", "1.5"}};
inline const Material kFineSand = {"細目砂", {"100", "100", "100", "100", "100", "100", "100", "100", "98", "90", "55", "18", "4"}};
inline const Material kScreenings = {"スクリーニングス",
                                     {"100", "100", "100", "100", "100", "100", "100", "90", "65", "45", "32", "20", "12"}};
inline const Material kStoneDust = {"石粉", {"", "", "", "", "", "", "", "", "", "100", "99", "94", "82"}};
inline const Material kRecycled13 = {"再生骨材13-0",
                                     {"100", "100", "100", "100", "100", "97", "62", "45", "35", "25", "16", "10", "7"}};
inline const Material kRecycled20 = {"再生骨材20-0",
                                     {"100", "100", "100", "100", "98", "80", "50", "36", "28", "20", "13", "8.5", "6"}};

// One sieve of a mix: its position in the series and its band as the target gradation window keeps it.
struct Sieve {
    int series;
    const char *band;
};

struct Mix {
    const char *name;
    std::vector<Sieve> sieves;
    // A blend of the mix that meets its band with one decimal.
    std::vector<std::pair<const Material *, double>> recipe;
};

inline const std::vector<Mix> &Mixes()
{
    static const std::vector<Mix> mixes = {
        {"密粒度アスコン13",
         {{4, "100"}, {5, "95_100"}, {6, "55_70"}, {7, "35_50"}, {9, "18_30"}, {10, "10_21"}, {11, "6_16"}, {12, "4_8"}},
         {{&k6, 38}, {&k7, 20}, {&kCoarseSand, 26}, {&kFineSand, 10}, {&kStoneDust, 6}}},
        {"細密粒度アスコン13F",
         {{4, "100"}, {5, "95_100"}, {6, "75_90"}, {7, "65_80"}, {9, "40_65"}, {10, "20_45"}, {11, "15_30"}, {12, "8_13"}},
         {{&k6, 17}, {&k7, 10}, {&kCoarseSand, 12}, {&kFineSand, 53}, {&kStoneDust, 8}}},
        {"粗粒度アスコン20",
         {{3, "100"}, {4, "95_100"}, {5, "70_90"}, {6, "35_55"}, {7, "20_35"}, {9, "11_23"}, {10, "5_16"}, {11, "4_12"},
          {12, "2_7"}},
         {{&k5, 30}, {&k6, 25}, {&k7, 12}, {&kCoarseSand, 15}, {&kScreenings, 14}, {&kStoneDust, 4}}},
        {"再生密粒度アスコン20",
         {{3, "100"}, {4, "95_100"}, {5, "75_90"}, {6, "45_65"}, {7, "35_50"}, {9, "18_30"}, {10, "10_21"}, {11, "6_16"},
          {12, "4_8"}},
         {{&k5, 14}, {&k6, 22}, {&k7, 8}, {&kCoarseSand, 16}, {&kRecycled20, 35}, {&kStoneDust, 5}}},
        {"密粒度アスコン20",
         {{3, "100"}, {4, "95_100"}, {5, "75_90"}, {6, "45_65"}, {7, "35_50"}, {8, "25_40"}, {9, "18_30"}, {10, "10_21"},
          {11, "6_16"}, {12, "4_8"}},
         {{&k5, 20}, {&k6, 30}, {&k7, 12}, {&kCoarseSand, 22}, {&kFineSand, 10}, {&kStoneDust, 6}}},
        {"開粒度アスコン13",
         {{4, "100"}, {5, "95_100"}, {6, "23_45"}, {7, "15_30"}, {9, "8_20"}, {10, "4_15"}, {12, "2_7"}},
         {{&k6, 62}, {&k7, 15}, {&kCoarseSand, 18}, {&kStoneDust, 5}}},
        {"瀝青安定処理（30）",
         {{1, "100"}, {2, "95_100"}, {5, "50_80"}, {6, "30_55"}, {7, "20_45"}, {12, "2_10"}},
         {{&k3, 8}, {&k4, 22}, {&k5, 17}, {&k6, 13}, {&kScreenings, 25}, {&kCoarseSand, 15}}},
    };
    return mixes;
}

// Two blends of a laboratory that "自動計算" once handed back farther from the target or refused.
//
// A fine dense-graded 13F with the stone dust fixed at 8: the start lies in the band at every sieve, 2.36 mm on its
// target, and the fit that narrowed every band by a safety margin gave 粗砂 1.0 % and 7号 21.1 %, 2.36 mm at 69.4.
inline const Material k7Plant = {"7号砕石", {"100", "100", "100", "100", "100", "100", "85.9", "4.9", "3.5", "2.5", "2", "1.5", "1"}};
inline const Material kSandPlant = {"粗砂", {"100", "100", "100", "100", "100", "100", "100", "89.1", "65", "52.6", "14.2", "8.3", "1.1"}};
inline const Material kFinePlant = {"細砂", {"100", "100", "100", "100", "100", "100", "100", "100", "98", "93.6", "61.3", "19.0", "2.1"}};
// A coarse-graded 20 of seven materials with a recycled aggregate, which meets its band at
// 33.2 / 20.1 / 1.0 / 1.0 / 1.0 / 18.0 / 25.7; with the window showing no decimals and the fixed ratios typed with
// one, starts were refused.
inline const Material k5Plant = {"5号砕石", {"100", "100", "100", "100", "95", "34.3", "3", "1.5", "1.2", "1", "0.8", "0.6", "0.4"}};
inline const Material k6Plant = {"6号砕石", {"100", "100", "100", "100", "100", "95.6", "10", "2.5", "2", "1.5", "1.2", "1", "0.7"}};
inline const Material kScreeningsPlant = {"スクリーニングス",
                                          {"100", "100", "100", "100", "100", "100", "100", "93.3", "65", "37.1", "27.9", "18.6", "10.3"}};
inline const Material kRecycledPlant = {"再生骨材20-0",
                                        {"100", "100", "100", "100", "98", "78.0", "59.7", "38.2", "28", "19.5", "13", "8.5", "7.6"}};

// The target of a band as the target gradation window sets it: its centre, one decimal ("100" for "100").
inline QString TargetOf(const QString &band)
{
    const double lo = GetRangeMin(band), hi = GetRangeMax(band);
    if (lo <= kRangeNoLower || hi >= kRangeNoUpper)
        return band;
    return QString::number(RoundKeta(1, (lo + hi) / 2), 'f', 1);
}

// One blend of a mix as the user starts "自動計算" from it.
struct Start {
    Start(const Material *material, const char *text, bool isFixed = false)
        : m(material), ratio(QString::fromLatin1(text)), fixed(isFixed)
    {
    }
    Start(const Material *material, const QString &text, bool isFixed) : m(material), ratio(text), fixed(isFixed) {}
    const Material *m;
    QString ratio;
    bool fixed = false;
};

inline TBlendAutoCalc::Input InputOf(const Mix &mix, const std::vector<Start> &blend, int decimals)
{
    TBlendAutoCalc::Input in;
    in.iteration.mixName = QString::fromUtf8(mix.name);
    in.decimals = decimals;
    for (const Sieve &s : mix.sieves) {
        in.iteration.sieves.push_back(QString::fromUtf8(kSeriesLabel[size_t(s.series)]));
        in.bands.push_back(QString::fromLatin1(s.band));
        in.iteration.targets.push_back(TargetOf(QString::fromLatin1(s.band)));
    }
    for (const Start &st : blend) {
        TBlendIteration::Aggregate a{QString::fromUtf8(st.m->name), st.fixed, st.ratio, {}};
        for (const Sieve &s : mix.sieves)
            a.passing.push_back(QString::fromUtf8(st.m->passing[size_t(s.series)]));
        in.iteration.aggregates.push_back(a);
    }
    return in;
}

// The combined gradation as the window shows it, figured independently of the calculation: each material's
// contribution rounded to the window's decimals, their sum rounded again.
inline std::vector<double> Shown(const TBlendAutoCalc::Input &in, const std::vector<QString> &ratios)
{
    std::vector<TBlendColumn> columns;
    for (size_t q = 0; q < ratios.size(); ++q)
        columns.push_back({ratios[q], in.iteration.aggregates[q].passing});
    const int n = int(in.iteration.sieves.size());
    std::vector<double> g = CombinedGradation(columns, n, in.decimals);
    for (double &v : g)
        v = RoundKeta(in.decimals, v);
    return g;
}

inline bool InBand(const TBlendAutoCalc::Input &in, const std::vector<QString> &ratios)
{
    const std::vector<double> g = Shown(in, ratios);
    for (size_t s = 0; s < g.size(); ++s)
        if (g[s] < GetRangeMin(in.bands[s]) - 1e-9 || g[s] > GetRangeMax(in.bands[s]) + 1e-9)
            return false;
    return true;
}

// The distance from the target as displayed: Σ |shown − target| over the sieves with a target.
inline double Distance(const TBlendAutoCalc::Input &in, const std::vector<QString> &ratios)
{
    const std::vector<double> g = Shown(in, ratios);
    double d = 0;
    for (size_t s = 0; s < g.size(); ++s) {
        bool ok = false;
        const double t = in.iteration.targets[s].toDouble(&ok);
        if (ok)
            d += std::fabs(g[s] - t);
    }
    return d;
}

// A start of the generated set: the mix, the window's decimals, the start and a blend that meets the band on the
// start's terms (the same fixed ratios as the window keeps them, every material at 1 % or more).
struct Generated {
    const Mix *mix;
    int decimals;
    std::vector<Start> start;
    std::vector<QString> witness;
};

// A reproducible set of count starts: for each, a mix, 2 to 6 of its recipe's materials (the rest of the recipe
// folded into the nearest kept material), a witness blend near the recipe that meets the band, 0 to 2 fixed ratios
// taken from the witness (in the no-decimals mode with a decimal the window rounds away), and a start drawn around
// the witness, in the band or not.
inline std::vector<Generated> Generate(int count, std::uint32_t seed)
{
    std::mt19937 rng(seed);
    const auto uniform = [&rng]() { return double(rng()) / 4294967296.0; };
    const auto pick = [&rng](int n) { return int(rng() % std::uint32_t(n)); };
    const auto fmt = [](double v, int decimals) { return QString::number(v, 'f', decimals); };
    std::vector<Generated> out;
    const std::vector<Mix> &mixes = Mixes();
    for (int attempt = 0; int(out.size()) < count && attempt < count * 50; ++attempt) {
        Generated g;
        g.mix = &mixes[size_t(pick(int(mixes.size())))];
        const int modes[] = {1, 1, 0, 2};
        g.decimals = modes[pick(4)];
        const int step = g.decimals == 0 ? 1 : 10; // ratio units per percent
        // Which materials stay: a random 2..all of the recipe, at most 6.
        std::vector<std::pair<const Material *, double>> recipe = g.mix->recipe;
        const int keep = std::min<int>(6, 2 + pick(int(recipe.size()) - 1));
        while (int(recipe.size()) > keep) {
            const int drop = pick(int(recipe.size()));
            const double share = recipe[size_t(drop)].second;
            recipe.erase(recipe.begin() + drop);
            recipe[size_t(pick(int(recipe.size())))].second += share;
        }
        // The witness: the recipe moved by up to ±25 % per material, in the window's steps, adding up to 100.
        std::vector<long long> w;
        long long sum = 0;
        for (const auto &r : recipe) {
            const double v = std::max(1.0, r.second * (0.75 + 0.5 * uniform()));
            w.push_back(std::llround(v * step));
            sum += w.back();
        }
        long long rest = 100LL * step - sum;
        size_t largest = 0;
        for (size_t q = 1; q < w.size(); ++q)
            largest = w[q] > w[largest] ? q : largest;
        w[largest] += rest;
        if (w[largest] < step)
            continue;
        const int wDecimals = g.decimals == 0 ? 0 : 1;
        for (long long u : w)
            g.witness.push_back(fmt(double(u) / step, wDecimals));
        std::vector<Start> witnessBlend;
        for (size_t q = 0; q < recipe.size(); ++q)
            witnessBlend.push_back({recipe[q].first, g.witness[q], false});
        if (!InBand(InputOf(*g.mix, witnessBlend, g.decimals), g.witness))
            continue;

        // Fixed ratios: none, one or two, as the witness has them (no decimals: with a decimal it rounds away).
        const int fixedCount = std::min<int>(pick(3), int(recipe.size()) - 1);
        std::vector<bool> fixed(recipe.size(), false);
        for (int k = 0; k < fixedCount; ++k)
            fixed[size_t(pick(int(recipe.size())))] = true;
        // The start: the free materials drawn anew around the witness (between a quarter and twice its ratio),
        // the free total kept.
        long long freeTotal = 100LL * step;
        std::vector<double> draw(recipe.size(), 0.0);
        double drawSum = 0;
        for (size_t q = 0; q < recipe.size(); ++q) {
            if (fixed[q]) {
                freeTotal -= w[q];
                continue;
            }
            draw[q] = double(w[q]) * (0.25 + 1.75 * uniform()) + 1;
            drawSum += draw[q];
        }
        const bool nearWitness = pick(3) == 0; // a third of the starts: the witness itself, already in band
        long long taken = 0;
        size_t lastFree = recipe.size();
        for (size_t q = 0; q < recipe.size(); ++q) {
            Start st{recipe[q].first, QString(), fixed[q]};
            if (fixed[q]) {
                const double v = double(w[q]) / step;
                st.ratio = g.decimals == 0 && pick(2) == 0 ? fmt(v + (pick(2) == 0 ? 0.3 : -0.2), 1) : fmt(v, wDecimals);
            } else {
                const long long u = nearWitness ? w[q] : std::max<long long>(step / 2, std::llround(draw[q] / drawSum * double(freeTotal)));
                taken += u;
                st.ratio = fmt(double(u) / step, wDecimals);
                lastFree = q;
            }
            g.start.push_back(st);
        }
        if (lastFree == recipe.size())
            continue;
        const long long last = std::llround(g.start[lastFree].ratio.toDouble() * step) + freeTotal - taken;
        if (last < step)
            continue;
        g.start[lastFree].ratio = fmt(double(last) / step, wDecimals);
        out.push_back(g);
    }
    return out;
}

} // namespace blendcases
