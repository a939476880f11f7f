// One recomputation of the Marshall test as the window's "再計算" and every Enter in its grid run it: three design
// contents and the standard and water-immersion tests of three specimens each, the theoretical density of the set
// content computed for blocks 9 to 12.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include <benchmark/benchmark.h>

#include "calc/marshall/TMrs.h"
#include "calc/mix/THijyuHosei.h"
#include "core/SettingsStore.h"
#include "record/TPrintHaigoritu.h"

namespace {

void fill(TIPData &d, THijyuHosei &adopted)
{
    d.AsKikaku.AsfaltName = QStringLiteral("ストアス60-80");
    const char *names[] = {"ストアス60-80", "A", "B"};
    const char *densities[] = {"1.030", "2.650", "2.700"};
    for (int i = 0; i < 3; ++i) {
        d.ISaiyoHijyu.IZairyoName[i] = QString::fromUtf8(names[i]);
        d.ISaiyoHijyu.IHijyu[i] = QString::fromLatin1(densities[i]);
    }
    d.SinkotuKikaku[4].SinkotuName = QStringLiteral("A");
    d.SinkotuKikaku[5].SinkotuName = QStringLiteral("B");
    const char *blend[][2] = {{"A", "60"}, {"B", "40"}, {"合計", "100.0"}};
    for (int i = 0; i < 3; ++i) {
        adopted.SaiyoHaigoritu[0][size_t(i)] = QString::fromUtf8(blend[i][0]);
        adopted.SaiyoHaigoritu[1][size_t(i)] = QString::fromLatin1(blend[i][1]);
    }
    TIMrs &m = d.IMrs;
    m.IAsHijyu = QStringLiteral("1.030");
    m.IRikikei[0] = QStringLiteral("0.0246");
    const int blocks[] = {0, 1, 2, 9, 10};
    const char *contents[] = {"4.5", "5.0", "5.5", "5.0", "5.0"};
    const char *rows[][6] = {{"6.30", "1180.5", "690.2", "1182.0", "410", "28"},
                             {"6.35", "1185.2", "693.0", "1186.9", "395", "30"},
                             {"6.28", "1178.0", "688.5", "1179.6", "402", "27"}};
    const int index[] = {0, 1, 2, 3, 6, 8};
    for (int b = 0; b < 5; ++b) {
        TIMrsData &block = m.IMrsData[blocks[b]];
        block.IAsRyo = QString::fromLatin1(contents[b]);
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 6; ++k)
                block.IKyoSitaiData[j][index[k]] = QString::fromLatin1(rows[j][k]);
        if (b < 3)
            d.IRironMax.IRironSaidai[b] = QStringLiteral("2.500");
    }
}

void MarshallSiken(benchmark::State &state)
{
    auto d = std::make_unique<TIPData>();
    THijyuHosei adopted;
    fill(*d, adopted);
    for (auto _ : state) {
        MrsSiken(*d, adopted);
        benchmark::DoNotOptimize(d->IMrs.ISitunaiZanAntei.len);
    }
}
BENCHMARK(MarshallSiken)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Rounding reads its setting on every call: a settings file of the benchmark's own.
    QTemporaryDir dir;
    qputenv("KOBRANT_SETTINGS_FILE", QFile::encodeName(dir.path() + QStringLiteral("/settings.json")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
