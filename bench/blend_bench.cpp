// The blend window's "自動計算": the key-sieve iteration with its check, the fit as a whole that takes over when the
// iteration's blend leaves the band or lies farther from the target, and the presses repeated until nothing changes
// (dense-graded 13 of four and six materials, a start already in the band, seven materials with the window showing
// no decimals, and a set of generated everyday blends), and the refusals, whose cause is checked by pressing again
// with each suspect material freed and, failing that, by finding the sieves that cannot be met together.
#include <benchmark/benchmark.h>

#include "BlendCases.h"
#include "calc/mix/BlendAutoCalc.h"

namespace {

struct Material {
    const char *name;
    std::vector<const char *> passing; // 19.0, 13.2, 4.75, 2.36 mm, 600, 300, 150, 75 μm
};

const Material k6 = {"6号砕石", {"100", "92", "6", "1.8", "1.2", "1.0", "0.9", "0.6"}};
const Material k7 = {"7号砕石", {"100", "100", "88", "12", "3", "2.4", "2", "1.5"}};
const Material k7b = {"7号砕石B", {"100", "100", "95", "20", "4", "3", "2.5", "2"}};
const Material sand = {"粗砂", {"100", "100", "99", "80", "40", "18", "7", "2.5"}};
const Material fine = {"細砂", {"100", "100", "100", "98", "85", "50", "15", "3"}};
const Material dust = {"石粉", {"", "", "", "", "100", "98", "92", "76"}};

TBlendAutoCalc::Input input(const std::vector<std::pair<const Material *, const char *>> &blend)
{
    TBlendAutoCalc::Input in;
    in.iteration.mixName = QStringLiteral("密粒度アスコン13");
    in.iteration.sieves = {"19.0", "13.2", "4.75", "2.36", "600μ", "300μ", "150μ", "75μ"};
    in.iteration.targets = {"100", "97.5", "62.5", "42.5", "24.0", "15.5", "11.0", "6.0"};
    in.bands = {"100", "95_100", "55_70", "35_50", "18_30", "10_21", "6_16", "4_8"};
    for (const auto &[m, ratio] : blend) {
        TBlendIteration::Aggregate a{QString::fromUtf8(m->name), false, QString::fromLatin1(ratio), {}};
        for (const char *p : m->passing)
            a.passing.push_back(QString::fromLatin1(p));
        in.iteration.aggregates.push_back(a);
    }
    return in;
}

void run(benchmark::State &state, const TBlendAutoCalc::Input &in)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(TBlendAutoCalc(in).Ratios().size());
}

void BlendAutoCalcFourMaterials(benchmark::State &state)
{
    run(state, input({{&dust, "6"}, {&sand, "36"}, {&k6, "40"}, {&k7, "18"}}));
}
BENCHMARK(BlendAutoCalcFourMaterials)->Unit(benchmark::kMicrosecond);

void BlendAutoCalcSixMaterials(benchmark::State &state)
{
    run(state, input({{&dust, "4"}, {&sand, "22"}, {&fine, "12"}, {&k6, "38"}, {&k7, "12"}, {&k7b, "12"}}));
}
BENCHMARK(BlendAutoCalcSixMaterials)->Unit(benchmark::kMicrosecond);

// A fine dense-graded 13F already in the band, the stone dust fixed.
void BlendAutoCalcStartInBand(benchmark::State &state)
{
    namespace c = blendcases;
    run(state, c::InputOf(c::Mixes()[1],
                          {{&c::k6, "17.1"}, {&c::k7Plant, "10.0"}, {&c::kSandPlant, "11.6"}, {&c::kFinePlant, "53.3"},
                           {&c::kStoneDust, "8.0", true}},
                          1));
}
BENCHMARK(BlendAutoCalcStartInBand)->Unit(benchmark::kMicrosecond);

// A coarse-graded 20 of seven materials, no decimals shown, two fixed ratios typed with one.
void BlendAutoCalcSevenMaterialsNoDecimals(benchmark::State &state)
{
    namespace c = blendcases;
    run(state, c::InputOf(c::Mixes()[2],
                          {{&c::k5Plant, "16.7"}, {&c::k6Plant, "7.6"}, {&c::k7, "23.7"}, {&c::kCoarseSand, "4.9"},
                           {&c::kFineSand, "3.4"}, {&c::kScreeningsPlant, "18.0", true}, {&c::kRecycledPlant, "25.7", true}},
                          0));
}
BENCHMARK(BlendAutoCalcSevenMaterialsNoDecimals)->Unit(benchmark::kMicrosecond);

// A refusal that names a material: the stone dust fixed at 12 % keeps 75 μm above its band; unfixing it helps.
void BlendAutoCalcRefusalNamingAMaterial(benchmark::State &state)
{
    TBlendAutoCalc::Input in = input({{&dust, "12"}, {&sand, "30"}, {&k6, "40"}, {&k7, "18"}});
    in.iteration.aggregates[0].fixed = true;
    run(state, in);
}
BENCHMARK(BlendAutoCalcRefusalNamingAMaterial)->Unit(benchmark::kMicrosecond);

// A refusal that names sieves: six materials, no one of which is to blame, and bands at 2.36 mm and 600 μm that
// contradict each other (no material passes more at 600 μm than at 2.36 mm).
void BlendAutoCalcRefusalNamingSieves(benchmark::State &state)
{
    TBlendAutoCalc::Input in = input({{&dust, "4"}, {&sand, "22"}, {&fine, "12"}, {&k6, "38"}, {&k7, "12"}, {&k7b, "12"}});
    in.bands[3] = QStringLiteral("25_27");
    in.bands[4] = QStringLiteral("28_30");
    run(state, in);
}
BENCHMARK(BlendAutoCalcRefusalNamingSieves)->Unit(benchmark::kMicrosecond);

// Forty everyday starts of the generated set, one after the other.
void BlendAutoCalcFortyGeneratedStarts(benchmark::State &state)
{
    std::vector<TBlendAutoCalc::Input> inputs;
    for (const blendcases::Generated &g : blendcases::Generate(40, 20240601))
        inputs.push_back(blendcases::InputOf(*g.mix, g.start, g.decimals));
    for (auto _ : state)
        for (const TBlendAutoCalc::Input &in : inputs)
            benchmark::DoNotOptimize(TBlendAutoCalc(in).Ratios().size());
}
BENCHMARK(BlendAutoCalcFortyGeneratedStarts)->Unit(benchmark::kMillisecond);

} // namespace
