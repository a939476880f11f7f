// One hot-bin simulation of a full plant: eight cold-feed kinds, five named bins (four hot bins and a glass bin),
// from the placement of the materials to the hot bins' passing percentages.

#include <benchmark/benchmark.h>

#include "HotbinFixture.h" // the full plant of the tests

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

} // namespace
