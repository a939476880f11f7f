// The complete printed document of the fixture recycled mix: cover, contents, summary sheet, every report block of
// both sections and the indirect tensile sheet built into the page model, then written as a PDF.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "MixReportsFixture.h"
#include "core/SettingsStore.h"
#include "print/frame/PrintDriver.h"
#include "print/mixreports/MixReportsRegistration.h"
#include "print/summary/SummaryRegistration.h"

namespace {

QString gPdf;

void MixReportsDocument(benchmark::State &state) {
  auto d = mixtest::recycledMix();
  mixtest::FillReportExtras(*d);
  print::PrintRequest req;
  for (auto &c : req.Check)
    c = true;
  req.Mokuji = true;
  const print::PrintContext ctx{*d, QStringLiteral("ＭＳ ゴシック"), 1.0};
  for (auto _ : state) {
    platform::TplPrev PL;
    QImage glyph;
    print::MakePrintDocument(PL, ctx, glyph, req);
    benchmark::DoNotOptimize(PL.SaveToPdf(gPdf));
  }
}
BENCHMARK(MixReportsDocument)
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
