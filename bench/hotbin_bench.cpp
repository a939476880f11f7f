// One hot-bin simulation of a full plant: eight cold-feed kinds, five named bins (four hot bins and a glass bin),
// from the placement of the materials to the hot bins' passing percentages.

#include <benchmark/benchmark.h>

#include "HotbinFixture.h" // the full plant of the tests
#include "calc/sitemix/TGHSimulation.h"
#include "platform/Random.h"
#include "record/SiteMixRecords.h"

namespace {

void HotbinSimulationFullPlant(benchmark::State &state)
{
    THotSim sim;
    hotbinfixture::FillFullPlant(sim);
    for (auto _ : state) {
        // The calculation rebuilds every table but the input and the bins' columns, as each run from the window.
        if (!sim.Calculate())
            state.SkipWithError("the plant's bins cannot be simulated");
        benchmark::DoNotOptimize(sim.Ad[19].cells(1, 2));
    }
}
BENCHMARK(HotbinSimulationFullPlant)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// One run of the site mix simulation settings ("実行"): five hot bins drawn on twelve sieves, the fines of the coarse
// bins in ranges that overlap from sieve to sieve, each bin's gradation drawn so that it never rises.
void HotbinPassingsDrawn(benchmark::State &state)
{
    static const char *const bins[5][11] = {
        {"100", "85_100", "5_40", "0_10", "0_5", "0.5_3", "0.5_2.5", "0.5_2.2", "0.4_2", "0.5_3", "0.3_2.5"},
        {"100", "100", "90_100", "40_70", "0_10", "0_6", "0.5_4", "0.5_3", "0.3_2.5", "0.3_2.5", "0.2_2"},
        {"100", "100", "100", "100", "80_100", "5_30", "2_15", "1_10", "1_8", "0.5_6", "0.5_5"},
        {"100", "100", "100", "100", "100", "85_100", "55_75", "35_55", "20_35", "10_22", "6_14"},
        {"100", "100", "100", "100", "100", "100", "100", "98_100", "90_98", "80_92", "70_85"}};
    const std::vector<int> rows = {6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17};
    TIGHSimData sim{};
    for (int p = 0; p < 5; ++p)
        for (size_t q = 0; q < rows.size(); ++q)
            sim.IBin[p].Ryudo[rows[q]] = QString::fromLatin1(bins[p][q]);
    TIGenbaHaigo g{};
    platform::SetRandSeed(20261215);
    for (auto _ : state) {
        sitemix::GetSimulationData(sim, {true, true, true, true, true, false}, rows, g);
        benchmark::DoNotOptimize(g.IBin[0].IRyudo[10].len);
    }
}
BENCHMARK(HotbinPassingsDrawn)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
