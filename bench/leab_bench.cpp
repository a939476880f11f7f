// The LEAB print documents of a fixture mix, each built whole into the page model and written as a PDF: the four
// pages of the first method (flow, results, both stability sheets) and of the second (cover, flow, property sheet,
// graph page), as "プレビュー" builds them.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "LeabFixture.h"
#include "LeabFlowFixture.h"
#include "LeabPrintFixture.h"
#include "core/SettingsStore.h"
#include "print/leab/TfLeabPrintSet.h"
#include "record/TPrintHaigoritu.h"

namespace {

QString gPdf;

void LeabDocument(benchmark::State &state)
{
    const bool second = state.range(0) != 0;
    for (auto _ : state) {
        print::leab::TfLeabPrintSet w;
        w.GGG = second ? 1 : 0;
        w.show();
        if (second)
            w.MakePreviewPLNo2();
        else
            w.MakePreviewPL();
        benchmark::DoNotOptimize(w.PL1.SaveToPdf(gPdf));
    }
}
BENCHMARK(LeabDocument)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    qputenv("KOBRANT_SETTINGS_FILE", QFile::encodeName(dir.path() + QStringLiteral("/settings.json")));
    QDir(dir.path()).mkpath(QStringLiteral("data"));
    WriteSettingString(QStringLiteral("HaigoDataPath09"), dir.path() + QStringLiteral("/data"));
    gPdf = dir.path() + QStringLiteral("/leab.pdf");

    // One record holding both methods' tests: the first method's blocks and the second's overview and results.
    TIPData &d = PrintHaigoritu().PData;
    const auto second = leabtest::leabMix();
    d.IMrsLEAB2 = second->IMrsLEAB2;
    leabprint::FillLeabTest(d);
    leabfixture::WriteMix(d.KongoubutuName);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    FreePrintHaigoritu();
    return 0;
}
