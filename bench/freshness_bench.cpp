// The judgement of which steps of a design are out of date, as 保存, 印刷, the run's save question and every later
// entry make it, and the stamps a walk takes: on a mix record whose every section is filled.
#include <memory>

#include <benchmark/benchmark.h>

#include "app/DesignFreshness.h"
#include "record/DesignStamps.h"
#include "record/TIPData.h"
#include "MixRecordFiller.h" // the record filler of the tests

namespace {

// The results a walk through every step leaves, over the filled materials (the filler leaves the steps empty).
void walkResults(TIPData &d)
{
    for (int sieve = 0; sieve < 19; ++sieve) {
        d.IMokuhyoRyudo.MokuhyoRyudo[sieve] = QStringLiteral("42.5");
        d.IKotuhaigo.IGrid2[0][sieve] = QStringLiteral("42.0");
    }
    d.IHijyuHosei.IGrid1[1][4] = QStringLiteral("39.5");
    d.ISaiyoHijyu.IHijyu[1] = QStringLiteral("2.660");
    d.IRironMax.IRironSaidai[0] = QStringLiteral("2.462");
    for (int series = 0; series < 13; ++series) {
        TIMrsData &m = d.IMrs.IMrsData[series];
        m.IAsRyo = QString::number(4.5 + 0.25 * series, 'f', 2);
        m.IJituMituHeikin = QStringLiteral("2.317");
        for (auto &specimen : m.IKyoSitaiData)
            specimen[0] = QStringLiteral("1185.2");
        if (series < 5)
            d.ISinAsRyo.ISaiAsUti[series] = m.IAsRyo.str();
    }
    d.IMrsZuhyo.IKyotsu[0] = QStringLiteral("4.69");
    d.IMrsZuhyo.IKyotsu[1] = QStringLiteral("6.13");
    d.ISitunai.IAsRyo = QStringLiteral("5.6");
    d.IGenbaHaigo.IGosei[0] = QStringLiteral("100.0");
    for (auto &table : d.IGenbaHaigoHyo)
        table.IRow[0].IName = QStringLiteral("1B");
}

struct StampedDesign {
    std::unique_ptr<TIPData> d = std::make_unique<TIPData>();
    TDesignStamps stamps;
    StampedDesign()
    {
        MixRecordFiller(1).fill(*d);
        walkResults(*d);
        for (int s = 0; s < kDesignStepCount; ++s)
            stamps.stamp(*d, TDesignStep(s));
    }
};

// The judgement of the design as it stands, and the number of steps it finds out of date.
void judge(benchmark::State &state, const StampedDesign &design)
{
    size_t stale = 0;
    for (auto _ : state) {
        TDesignFreshness judged(*design.d, design.stamps, false);
        stale = judged.outOfDate().size();
        benchmark::DoNotOptimize(stale);
    }
    state.counters["out_of_date"] = double(stale);
}

// Every step up to date: each stamp is compared with a fresh fingerprint of its inputs.
void FreshnessOfAnUpToDateDesign(benchmark::State &state) { judge(state, StampedDesign()); }
BENCHMARK(FreshnessOfAnUpToDateDesign)->Unit(benchmark::kMillisecond);

// A density of the first aggregate changed in its register: every step from the density correction on is out of
// date.
void FreshnessAfterADensityChanged(benchmark::State &state)
{
    StampedDesign design;
    design.d->SinkotuData[0].Sikenti[0] = QStringLiteral("2.999");
    judge(state, design);
}
BENCHMARK(FreshnessAfterADensityChanged)->Unit(benchmark::kMillisecond);

// The stamp one step takes when its window computed it (a walk takes one per step).
void StampOfOneStep(benchmark::State &state)
{
    StampedDesign design;
    for (auto _ : state)
        design.stamps.stamp(*design.d, TDesignStep::Mrs);
}
BENCHMARK(StampOfOneStep)->Unit(benchmark::kMillisecond);

} // namespace
