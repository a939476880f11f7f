// One recomputation of the Marshall test as the window's "再計算" and every
// Enter in its grid run it: three design contents and the standard and
// water-immersion tests of three specimens each, the theoretical density of the
// set content computed for blocks 9 to 12.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include <benchmark/benchmark.h>

#include "MarshallFixture.h" // the Marshall series of the tests
#include "calc/marshall/MrsSimulation.h"
#include "calc/marshall/TMrs.h"
#include "calc/mix/THijyuHosei.h"
#include "core/SettingsStore.h"
#include "platform/Random.h"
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

// One full numeric simulation: all 13 blocks of six specimens in the caliper-free
// mode, ranges as a laboratory types them, a fixed seed.
void MarshallSimulation(benchmark::State &state) {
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
    sim.IKyusui_R[b] = QStringLiteral("0.5_1.5");
    sim.IKugeki_R[b] = QStringLiteral("3_5");
    sim.IAntei_R[b] = QStringLiteral("8_10");
    sim.IFllow_R[b] = QStringLiteral("20_40");
  }
  sim.ICount = QStringLiteral("6");
  MrsSimInput in;
  in.labKeisu = in.plantKeisu = 0.0246;
  platform::SetRandSeed(20261214);
  for (auto _ : state) {
    const MrsSimResult r = MrsSimulation(*d, sim, adopted, in);
    benchmark::DoNotOptimize(r.gaveUp.size());
  }
}
BENCHMARK(MarshallSimulation)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  // Rounding reads its setting on every call: a settings file of the
  // benchmark's own.
  QTemporaryDir dir;
  qputenv("KOBRANT_SETTINGS_FILE",
          QFile::encodeName(dir.path() + QStringLiteral("/settings.json")));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
