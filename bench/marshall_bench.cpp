// One recomputation of the Marshall test as the window's "再計算" and every
// Enter in its grid run it: three design contents and the standard and
// water-immersion tests of three specimens each, the theoretical density of the
// set content computed for blocks 9 to 12.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <limits>
#include <memory>

#include <benchmark/benchmark.h>

#include "MarshallFixture.h" // the Marshall series of the tests
#include "calc/SimSearch.h"
#include "calc/leab/LeabSimulation.h"
#include "calc/marshall/MrsSimulation.h"
#include "calc/marshall/TMrs.h"
#include "calc/mix/THijyuHosei.h"
#include "core/NumberShorthands.h"
#include "core/Rounding.h"
#include "core/SettingsStore.h"
#include "platform/Random.h"
#include "record/LeabRecords.h"
#include "record/TPrintHaigoritu.h"

namespace {

void MarshallSiken(benchmark::State &state) {
  auto d = std::make_unique<TIPData>();
  THijyuHosei adopted;
  marshallfixture::FillMix(*d, adopted);
  marshallfixture::FillSeries(*d);
  for (auto _ : state) {
    MrsSiken(*d, adopted);
    benchmark::DoNotOptimize(d->IMrs.ISitunaiZanAntei.len);
  }
}
BENCHMARK(MarshallSiken)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One full numeric simulation: all 13 blocks of six specimens in the caliper-free mode, ranges as a laboratory
// types them with the stability range given, a fixed seed.
void RunMarshallSimulation(benchmark::State &state, const QString &stability,
                           bool caliper = false, const QString &voids = QStringLiteral("3_5")) {
  auto d = std::make_unique<TIPData>();
  THijyuHosei adopted;
  marshallfixture::FillMix(*d, adopted);
  marshallfixture::FillSeries(*d);
  for (int i = 0; i < 9; ++i)
    d->IRironMax.IRironSaidai[i] = QStringLiteral("2.490");
  TISimData sim{};
  for (int b = 0; b < 13; ++b) {
    sim.ICheck[b] = true;
    sim.ISaiAsRyo[b] = QStringLiteral("5.0");
    sim.IAtusa_R[b] = QStringLiteral("0.98_1.02");
    sim.IKuchu_R[b] = QStringLiteral("1180_1200");
    sim.IKyusui_R[b] = caliper ? QStringLiteral("10.14_10.18") : QStringLiteral("0.5_1.5");
    sim.IKugeki_R[b] = voids;
    sim.IAntei_R[b] = stability;
    sim.IFllow_R[b] = QStringLiteral("20_40");
  }
  sim.ICount = QStringLiteral("6");
  d->IMrs.INogisu = caliper;
  MrsSimInput in;
  in.labKeisu = in.plantKeisu = 0.0246;
  platform::SetRandSeed(20261214);
  for (auto _ : state) {
    const MrsSimResult r = MrsSimulation(*d, sim, adopted, in);
    benchmark::DoNotOptimize(r.gaveUp.size());
    // What the search needed: the attempts of the run's 13 blocks.
    state.counters["attempts/block"] = double(r.attempts) / 13;
    if (!r.gaveUp.isEmpty() || !r.notMet.isEmpty())
      state.counters["blocks given up"] = double(r.gaveUp.size() + r.notMet.size());
  }
}

void MarshallSimulation(benchmark::State &state) { RunMarshallSimulation(state, QStringLiteral("8_10")); }
BENCHMARK(MarshallSimulation)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The caliper mode with a narrow air-void range: the thickness drawn for each specimen moves the recomputed voids,
// so blocks are drawn again until, recomputed, they meet the range.
void MarshallSimulationCaliperNarrowVoids(benchmark::State &state) {
  RunMarshallSimulation(state, QStringLiteral("8_11"), true, QStringLiteral("1.5_2.5"));
}
BENCHMARK(MarshallSimulationCaliperNarrowVoids)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The give-up time of a simulation whose target rounding can never give: the stability range "8.125" (no value of
// two decimals). Each block used to search for about a minute.
void MarshallSimulationUnreachableTarget(benchmark::State &state) {
  RunMarshallSimulation(state, QStringLiteral("8.125"));
}
BENCHMARK(MarshallSimulationUnreachableTarget)->Unit(benchmark::kMillisecond);

// The first LEAB method: ten rows of five specimens, with the stability range given; a fixed seed.
void RunLeabSimulation(benchmark::State &state, const QString &stability) {
  auto sim = std::make_unique<TIMrsSIMLEAB>();
  auto m = std::make_unique<TIMrsLEAB>();
  m->IRironMax = QStringLiteral("2.450");
  m->IAsMitsudo = QStringLiteral("1.030");
  m->IAsRyo = QStringLiteral("5.2");
  for (int b = 0; b < 10; ++b) {
    sim->ICheck[b] = true;
    sim->IKugeki_R[b] = QStringLiteral("3_5");
    sim->IKuchu_R[b] = QStringLiteral("1180_1200");
    sim->IKyusui_R[b] = QStringLiteral("0.5_1.5");
    sim->IAntei_R[b] = stability;
    sim->IFllow_R[b] = QStringLiteral("20_40");
  }
  sim->ICount = QStringLiteral("5");
  platform::SetRandSeed(20261214);
  for (auto _ : state) {
    SimRunControl control;
    benchmark::DoNotOptimize(LeabSimulation(*sim, *m, 0.0246, QString(), &control).size());
    state.counters["attempts/row"] = double(control.attempts) / 10;
  }
}

void LeabSimulationTenRows(benchmark::State &state) { RunLeabSimulation(state, QStringLiteral("8_12")); }
BENCHMARK(LeabSimulationTenRows)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same with the stability value "8.125", which no mean of two decimals can be.
void LeabSimulationUnreachableTarget(benchmark::State &state) {
  RunLeabSimulation(state, QStringLiteral("8.125"));
}
BENCHMARK(LeabSimulationUnreachableTarget)->Unit(benchmark::kMillisecond);

// The attempt bound itself: one block whose search never meets its target spends all its attempts. Each attempt
// draws and writes a target and six flows as the numeric simulation's flow search does.
void SearchGivesUpWithItsAttempts(benchmark::State &state) {
  TIMrsData b{};
  for (auto _ : state) {
    SimRunControl control;
    SimBlockBudget budget(control, 0, 1);
    benchmark::DoNotOptimize(SimSearch(std::numeric_limits<int>::max(), budget, [&] {
      for (int k = 0; k < 6; ++k) {
        b.IFllowHeikin = shorthand::mask("0", RoundKeta(0, MrsSimDraw(QStringLiteral("20_40"))));
        b.IKyoSitaiData[k][8] = shorthand::mask("0", RoundKeta(0, MrsSimDraw(QStringLiteral("20_40"))));
      }
      return false;
    }));
    state.counters["attempts"] = double(control.attempts);
  }
}
BENCHMARK(SearchGivesUpWithItsAttempts)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  // A settings file of the benchmark's own.
  QTemporaryDir dir;
  qputenv("KOBRANT_SETTINGS_FILE",
          QFile::encodeName(dir.path() + QStringLiteral("/settings.json")));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
