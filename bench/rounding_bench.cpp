// RoundKeta, the rounding of every computed value, against a plain rounding of the same values: the rule it reads
// from the settings must cost next to nothing per call. The settings file holds a realistic set of values.
#include <cmath>

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "core/RangeText.h"
#include "core/Rounding.h"
#include "core/SettingsStore.h"

namespace {

struct Settings {
    QTemporaryDir dir;
    Settings()
    {
        qputenv("KOBRANT_SETTINGS_FILE", QFile::encodeName(dir.path() + QStringLiteral("/settings.json")));
        // A store as full as a laboratory's: a hundred values besides the rule.
        for (int i = 0; i < 100; ++i)
            WriteSettingString(QStringLiteral("Value%1").arg(i), QStringLiteral("%1").arg(i * 1.25));
        WriteSettingString(QStringLiteral("RoundON"), QStringLiteral("FALSE"));
    }
};

Settings &settings()
{
    static Settings s;
    return s;
}

void BM_RoundKeta(benchmark::State &state)
{
    settings();
    double x = 2.675;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RoundKeta(2, x));
        x += 0.001;
    }
}
BENCHMARK(BM_RoundKeta);

// The same values through std::round on the scaled value: the floor of what any rounding costs.
void BM_PlainRounding(benchmark::State &state)
{
    double x = 2.675;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::round(x * 100.0) / 100.0);
        x += 0.001;
    }
}
BENCHMARK(BM_PlainRounding);

// Both bounds of a band, as the simulations and the blend read one per sieve and draw: in its kept form "95_100",
// as a plain number, and kept as typed "95-100" (rewritten to its kept form on every read).
void BM_RangeBounds(benchmark::State &state)
{
    static const QString bands[] = {QStringLiteral("95_100"), QStringLiteral("100"), QStringLiteral("95-100")};
    const QString &band = bands[state.range(0)];
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetRangeMin(band));
        benchmark::DoNotOptimize(GetRangeMax(band));
    }
}
BENCHMARK(BM_RangeBounds)->Arg(0)->Arg(1)->Arg(2);

// One settings look-up as every RoundKeta call made before the rule was kept in memory.
void BM_SettingsLookUp(benchmark::State &state)
{
    settings();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadSettingString(QStringLiteral("RoundON")));
}
BENCHMARK(BM_SettingsLookUp);

// One settings write in a store of a hundred values: the whole file is read again, changed in one value and
// replaced on disk, as every write of a setting does.
void BM_SettingsWrite(benchmark::State &state)
{
    settings();
    int i = 0;
    for (auto _ : state)
        WriteSettingString(QStringLiteral("BenchWrite"), QString::number(++i));
}
BENCHMARK(BM_SettingsWrite)->Unit(benchmark::kMicrosecond);

} // namespace
