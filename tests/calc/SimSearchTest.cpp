// The bounds of the simulations' searches: attempts counted per block, progress and cancelling at checkpoints, and
// results that depend on the seed and the data only, never on the clock.
#include <QByteArray>

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <tuple>
#include <vector>

#include "MarshallFixture.h"
#include "StepWindowSupport.h"
#include "calc/SimProgress.h"
#include "calc/SimSearch.h"
#include "calc/leab/LeabSimulation.h"
#include "calc/leab/LeabSimulation2.h"
#include "calc/marshall/MrsSimulation.h"
#include "platform/Random.h"
#include "record/LeabRecords.h"

namespace {

// The bounds of any search: searches that never succeed end when their block's attempts are spent, however many
// passes each may make, the next block gets attempts of its own, and a checkpoint that says stop cancels the run at
// once.
TEST(SimSearchBounds, SearchesEndWithTheirBlocksAttemptsOrAtACancel)
{
    SimRunControl control;
    control.blockAttempts = 1000;
    std::vector<double> done;
    control.checkpoint = [&](double d) {
        done.push_back(d);
        return true;
    };
    const auto never = [] { return false; };
    {
        SimBlockBudget block(control, 0, 2);
        EXPECT_FALSE(SimSearch(600, block, never));
        EXPECT_EQ(block.spent(), 600);
        // The second search of the block has what the first left.
        int attempts = 0;
        EXPECT_FALSE(SimSearch(std::numeric_limits<int>::max(), block, [&] { return ++attempts < 0; }));
        EXPECT_EQ(attempts, 400);
        EXPECT_FALSE(SimSearch(10, block, [] { return true; })) << "a spent block tries nothing more";
    }
    SimBlockBudget next(control, 1, 2);
    int attempts = 0;
    EXPECT_TRUE(SimSearch(std::numeric_limits<int>::max(), next, [&] { return ++attempts == 30; }));
    EXPECT_EQ(control.attempts, 1030);
    EXPECT_FALSE(control.cancelled);
    // Progress runs from the start of the first block to the second's, never back.
    ASSERT_GE(done.size(), 3u);
    EXPECT_EQ(done.front(), 0.0);
    EXPECT_EQ(done.back(), 0.5);
    EXPECT_TRUE(std::is_sorted(done.begin(), done.end()));

    control.checkpoint = [](double) { return false; };
    SimBlockBudget cancelled(control, 0, 2);
    EXPECT_TRUE(control.cancelled);
    EXPECT_FALSE(SimSearch(1000, cancelled, [] { return true; })) << "a cancelled run tries nothing more";

    const std::tuple<double, double, int, bool> ranges[] = {
        {8.125, 8.125, 2, false}, {8.12, 8.12, 2, true}, {8.121, 8.129, 2, false}, {8.1, 8.2, 2, true},
        {20.5, 20.5, 0, false},   {20, 21, 0, true},     {9, 8, 2, false},         {-1e300, 1e300, 2, true}};
    for (auto [lo, hi, decimals, reachable] : ranges)
        EXPECT_EQ(SimRoundedValueInRange(lo, hi, decimals), reachable) << lo << "_" << hi << " " << decimals;
}

template <class T>
QByteArray bytesOf(const T &record)
{
    return QByteArray(reinterpret_cast<const char *>(&record), sizeof(T));
}

// A clock on which every look costs ten seconds: the busiest machine there is.
std::chrono::steady_clock::time_point slowClock()
{
    static std::chrono::steady_clock::time_point now{};
    now += std::chrono::seconds(10);
    return now;
}

class SimulationClock : public StepWindowTest {
protected:
    void TearDown() override
    {
        SetSimClock(nullptr);
        StepWindowTest::TearDown();
    }
};

// Every simulation that searches, run from one seed with the progress display of the windows, gives the same data
// on the steady clock, on a clock that spends ten seconds at every look and without any progress display. The
// cases need many attempts: six specimens with narrow ranges and, for the numeric Marshall simulation, blocks drawn
// again until their recomputed air voids meet a narrow range in the caliper mode.
TEST_F(SimulationClock, TheSameSeedGivesTheSameDataOnASlowClock)
{
    using Run = std::function<QByteArray(SimRunControl *)>;
    const auto marshall = [this](SimRunControl *control) {
        THijyuHosei adopted;
        d().IMrs = TIMrs{};
        marshallfixture::FillMix(d(), adopted);
        marshallfixture::FillSeries(d());
        d().IMrs.INogisu = true;
        TISimData sim{};
        for (int b : {0, 9}) {
            sim.ICheck[b] = true;
            sim.ISaiAsRyo[b] = QStringLiteral("5.0");
            sim.IAtusa_R[b] = QStringLiteral("0.98_1.02");
            sim.IKuchu_R[b] = QStringLiteral("1180_1200");
            sim.IKyusui_R[b] = QStringLiteral("10.14_10.18");
            sim.IKugeki_R[b] = QStringLiteral("1.5_2.5");
            sim.IAntei_R[b] = QStringLiteral("8.5_9.5");
            sim.IFllow_R[b] = QStringLiteral("28_32");
        }
        sim.ICount = QStringLiteral("6");
        MrsSimInput in;
        in.labKeisu = in.plantKeisu = 0.0246;
        if (control)
            in.control = *control;
        const MrsSimResult r = MrsSimulation(d(), sim, adopted, in);
        EXPECT_FALSE(r.cancelled);
        return bytesOf(d().IMrs) + r.gaveUp.join(',').toUtf8() + r.notMet.join(',').toUtf8();
    };
    // Both LEAB methods: every row ticked, five specimens, narrow stability and flow ranges.
    const auto leabRows = [](auto &sim, int rows) {
        sim.ICount = QStringLiteral("5");
        for (int b = 0; b < rows; ++b) {
            sim.ICheck[b] = true;
            sim.IKuchu_R[b] = QStringLiteral("1180_1200");
            sim.IKyusui_R[b] = QStringLiteral("1.0_3.0");
            sim.IAntei_R[b] = QStringLiteral("9.00_9.40");
            sim.IFllow_R[b] = QStringLiteral("28_32");
        }
    };
    const auto leab = [&](SimRunControl *control) {
        TIMrsLEAB m{};
        m.IAsRyo = QStringLiteral("5.0");
        m.IAsMitsudo = QStringLiteral("1.030");
        m.IRironMax = QStringLiteral("2.500");
        TIMrsSIMLEAB sim{};
        leabRows(sim, 10);
        for (auto &voids : sim.IKugeki_R)
            voids = QStringLiteral("3.5_5.0");
        const QStringList reports = LeabSimulation(sim, m, 0.05, QString(), control);
        return bytesOf(sim) + reports.join(',').toUtf8();
    };
    const auto leab2 = [&](SimRunControl *control) {
        TIMrsLEAB2 m{};
        m.IPlantMitsudo = QStringLiteral("2.400");
        m.IRironMax = QStringLiteral("2.500");
        TIMrsSIMLEAB2 sim{};
        leabRows(sim, 5);
        for (auto &compaction : sim.IShimekatamedo_R)
            compaction = QStringLiteral("98_100");
        const QStringList reports = LeabSimulation2(sim, m, 0.05, QString(), control);
        return bytesOf(sim) + reports.join(',').toUtf8();
    };
    const std::pair<const char *, Run> runs[] = {{"numeric Marshall", marshall}, {"LEAB", leab}, {"LEAB 2", leab2}};
    for (const auto &[name, run] : runs) {
        SCOPED_TRACE(name);
        const auto withProgress = [&](SimClock clock) {
            SetSimClock(clock);
            SimProgress progress(nullptr);
            SimRunControl control = progress.control();
            platform::SetRandSeed(20261215);
            const QByteArray data = run(&control);
            EXPECT_FALSE(control.cancelled);
            SetSimClock(nullptr);
            return data;
        };
        platform::SetRandSeed(20261215);
        const QByteArray plain = run(nullptr);
        EXPECT_TRUE(withProgress(nullptr) == plain) << "the data differ with the progress display";
        EXPECT_TRUE(withProgress(slowClock) == plain) << "the data differ on a slow clock";
    }
}

} // namespace
