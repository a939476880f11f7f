// The blend window's "自動計算": the key-sieve iteration with its check, and the bounded fit that takes over when
// the iteration's blend leaves the band or drops a material (dense-graded 13, four and six materials).
#include <benchmark/benchmark.h>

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

void BlendAutoCalcFourMaterials(benchmark::State &state)
{
    const TBlendAutoCalc::Input in = input({{&dust, "6"}, {&sand, "36"}, {&k6, "40"}, {&k7, "18"}});
    for (auto _ : state)
        benchmark::DoNotOptimize(TBlendAutoCalc(in).Ratios().size());
}
BENCHMARK(BlendAutoCalcFourMaterials)->Unit(benchmark::kMicrosecond);

void BlendAutoCalcSixMaterials(benchmark::State &state)
{
    const TBlendAutoCalc::Input in =
        input({{&dust, "4"}, {&sand, "22"}, {&fine, "12"}, {&k6, "38"}, {&k7, "12"}, {&k7b, "12"}});
    for (auto _ : state)
        benchmark::DoNotOptimize(TBlendAutoCalc(in).Ratios().size());
}
BENCHMARK(BlendAutoCalcSixMaterials)->Unit(benchmark::kMicrosecond);

} // namespace
