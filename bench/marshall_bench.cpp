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
#include "calc/marshall/TMrs.h"
#include "calc/mix/THijyuHosei.h"
#include "core/SettingsStore.h"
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
