// The complete printed document of the fixture recycled mix: cover, contents, summary sheet, every report block of
// both sections and the indirect tensile sheet built into the page model, then written as a PDF; and the same of
// the largest design the record holds (ten material columns, nine asphalt contents, eighteen sieves, every name at
// its field's length), whose lab mix table goes on over a second page.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "DesignFixtures.h"
#include "MixReportsFixture.h"
#include "core/SettingsStore.h"
#include "print/frame/PrintDriver.h"
#include "print/marshall/MrsReportsRegistration.h"
#include "print/mixreports/MixReportsRegistration.h"
#include "print/summary/SummaryRegistration.h"

namespace {

QString gPdf;

// The whole printed document of d, every box ticked, built and written as a PDF in each iteration.
void printWhole(benchmark::State &state, const TIPData &d) {
  print::PrintRequest req;
  for (auto &c : req.Check)
    c = true;
  req.Mokuji = true;
  const print::PrintContext ctx{d, QStringLiteral("ＭＳ ゴシック"), 1.0};
  for (auto _ : state) {
    platform::TplPrev PL;
    QImage glyph;
    print::MakePrintDocument(PL, ctx, glyph, req);
    benchmark::DoNotOptimize(PL.SaveToPdf(gPdf));
  }
}

void MixReportsDocument(benchmark::State &state) {
  auto d = mixtest::recycledMix();
  mixtest::FillReportExtras(*d);
  printWhole(state, *d);
}
BENCHMARK(MixReportsDocument)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void LargestDesignDocument(benchmark::State &state) {
  // With the Marshall pages, whose result page shows the nine contents (the first benchmark leaves them out).
  print::RegisterMrsReports();
  printWhole(state, *mixtest::largestRecord(9));
}
BENCHMARK(LargestDesignDocument)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir dir;
  qputenv("KOBRANT_SETTINGS_FILE",
          QFile::encodeName(dir.path() + QStringLiteral("/settings.json")));
  WriteSettingString(QStringLiteral("PrintPageCountMake"), QStringLiteral("True"));
  gPdf = dir.path() + QStringLiteral("/document.pdf");
  print::RegisterMixReports();
  print::RegisterSummarySheets();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
