// The simulation of the first LEAB method: generated blocks checked by recomputing them, the bounded rejection
// loops, and the simulation files (".MSL1") with their derivation from the chart-method Marshall simulation.
#include <QFile>

#include "StepWindowSupport.h"
#include "calc/leab/LeabMarshall.h"
#include "calc/leab/LeabSimulation.h"
#include "calc/leab/LeabSimulation2.h"
#include "core/XmlNode.h"
#include "platform/Random.h"
#include "platform/XmlDocument.h"
#include "record/LeabRecords.h"
#include "record/MixFile.h"

namespace {

// A blank reads as 0 here, so whether a field is empty has to be checked on its text and not on
// this number.
double leabSimN(const QString &s) { return s.toDouble(); }

// A set-up in which all ten blocks can be drawn, with the voids given directly as a range. The
// tests tick the blocks they need and change single settings.
struct SimFixture {
    TIMrsLEAB m{};
    TIMrsSIMLEAB sim{};
    SimFixture(const char *count)
    {
        m.IAsRyo = QStringLiteral("5.0");
        m.IAsMitsudo = QStringLiteral("1.030");
        // The mean density follows from this value and the drawn voids: 3.5 % gives 2.4125 and 5.0
        // % gives 2.375.
        m.IRironMax = QStringLiteral("2.500");
        sim.ICount = QString::fromLatin1(count);
        for (int b = 0; b < 10; ++b) {
            sim.IAtusa_R[b] = QStringLiteral("1.000");
            sim.IKuchu_R[b] = QStringLiteral("1180_1200");
            sim.IKyusui_R[b] = QStringLiteral("1.0_3.0");
            sim.IKugeki_R[b] = QStringLiteral("3.5_5.0");
            sim.IAntei_R[b] = QStringLiteral("8.00_12.00");
            sim.IFllow_R[b] = QStringLiteral("25_35");
        }
    }
};

TEST(LeabSimulation, GeneratedBlocksMeetTheirTargetsWhenRecomputed)
{
    for (const char *count : {"1", "3", "5"}) {
        platform::SetRandSeed(20261214);
        SimFixture f(count);
        const int ns = QString::fromLatin1(count).toInt();
        f.sim.ICheck[0] = f.sim.ICheck[7] = true;
        EXPECT_TRUE(LeabSimulation(f.sim, f.m, 0.05, QString()).isEmpty());
        for (int b : {0, 7}) {
            TIMrsDataLEAB &g = f.sim.IMrsData[b];
            const double voids = leabSimN(g.IKugekiritu);
            EXPECT_GE(voids, 3.5);
            EXPECT_LE(voids, 5.0);
            const double mean = leabSimN(g.IJituMituHeikin);
            // Voids of 4.0 % must give 2.5 × 96 / 100 = 2.400. Rounding to three decimals explains
            // the 0.0005, and 1e-9 absorbs the binary error of a value exactly on the limit.
            EXPECT_NEAR(mean, 2.5 * (100 - voids) / 100, 0.0005 + 1e-9);
            const double target = leabSimN(g.IAnteidoHeikin);
            double sum = 0;
            for (int j = 0; j < 5; ++j) {
                const auto &v = g.IKyoSitaiData[j];
                if (j >= ns) {
                    EXPECT_TRUE(v[1].isEmpty() && v[4].isEmpty() && v[0].isEmpty() && v[7].isEmpty()) << count;
                    continue;
                }
                // This holds for the last specimen too, although its stability is computed from
                // the others and not drawn. A set whose last value falls outside the range must
                // not be accepted.
                EXPECT_GE(leabSimN(v[7]), 8.0);
                EXPECT_LE(leabSimN(v[7]), 12.0);
                sum += leabSimN(v[7]);
                // A stability of 10.01 at factor 0.05 is 200.2 and is stored as 200, so a reading
                // may be off by half a unit.
                EXPECT_NEAR(leabSimN(v[6]), leabSimN(v[7]) / 0.05, 0.5 + 1e-9); // reading, whole number
                EXPECT_GE(leabSimN(v[5]), mean - 0.005 - 1e-9);
                EXPECT_LE(leabSimN(v[5]), mean + 0.005 + 1e-9);
            }
            // The tolerance is tiny because the last stability is chosen to hit the target: for a
            // mean of 10.00, first values of 9.50 and 10.20 force a third of 10.30.
            EXPECT_NEAR(sum / ns, target, 1e-9) << count;

            // Recomputed as a test, the block gives back its densities and its flow and stability targets.
            TIMrsLEAB test = f.m;
            // Both blocks are recomputed in slot 0 of a copy of the test record, so the second is
            // not influenced by the first and f.m stays as the generator saw it.
            test.IMrsDataTsujyou[0] = g;
            LeabKeisan(test.IMrsDataTsujyou[0], test, 0.05);
            const TIMrsDataLEAB &r = test.IMrsDataTsujyou[0];
            EXPECT_EQ(r.IFllowHeikin.str(), g.IFllowHeikin.str()) << count;
            // The stability comes back from whole-number readings, so it meets the target only
            // within a tolerance that grows with the count, 0.06 for three specimens.
            EXPECT_NEAR(leabSimN(r.IAnteidoHeikin), target, 0.02 * ns) << count;
            // Each generated density lies within 0.005 of the mean, so their average cannot be
            // further away than that. The remaining 0.001 is for rounding on the way through the
            // masses.
            EXPECT_NEAR(leabSimN(r.IJituMituHeikin), mean, 0.006) << count;
            for (int j = 0; j < ns; ++j)
                EXPECT_NEAR(leabSimN(r.IKyoSitaiData[j][5]), leabSimN(g.IKyoSitaiData[j][5]), 0.0003) << count;
        }
        EXPECT_TRUE(f.sim.IMrsData[1].IJituMituHeikin.isEmpty()); // unchecked: not generated
    }
}

TEST(LeabSimulation, ScatterRingFactorOneAndEmptyRanges)
{
    platform::SetRandSeed(7);
    SimFixture f("5");
    f.sim.ICheck[2] = true;
    // An empty flow or thickness range is no reason for refusal: that column is skipped and the
    // rest of the block is still drawn. Empty voids, by contrast, refuse the block.
    f.sim.IFllow_R[2] = QString();
    f.sim.IAtusa_R[2] = QString();
    // A flow value left from before, so that skipping the column can be told apart from clearing
    // it.
    f.sim.IMrsData[2].IKyoSitaiData[0][8] = QStringLiteral("99");
    // The scatter is lopsided on purpose: a mean of 2.400 allows 2.390 to 2.405, so limits taken
    // with the wrong sign can show up.
    EXPECT_TRUE(LeabSimulation(f.sim, f.m, 1.0, QStringLiteral("-0.010_0.005")).isEmpty());
    const TIMrsDataLEAB &g = f.sim.IMrsData[2];
    const double mean = leabSimN(g.IJituMituHeikin);
    for (int j = 0; j < 5; ++j) {
        EXPECT_GE(leabSimN(g.IKyoSitaiData[j][5]), mean - 0.010 - 1e-9);
        EXPECT_LE(leabSimN(g.IKyoSitaiData[j][5]), mean + 0.005 + 1e-9);
        EXPECT_EQ(g.IKyoSitaiData[j][6].str(), g.IKyoSitaiData[j][7].str()); // reading = stability, "0.00"
        EXPECT_TRUE(g.IKyoSitaiData[j][0].isEmpty());                        // no thickness range
    }
    EXPECT_EQ(g.IKyoSitaiData[0][8].str(), QStringLiteral("99")); // flows left as they were
}

TEST(LeabSimulation, RefusesWhatItCannotDrawAndGivesUpBounded)
{
    // Each case spoils one setting and expects exactly one report. The refused flag separates
    // settings that stop a block before anything is drawn from those where only the stability
    // fails and the block's other figures remain.
    struct Case {
        const char *what;
        std::function<void(SimFixture &)> set;
        const char *report; // part of the one report expected
        bool refused = false; // nothing generated: the block holds nothing to copy, its tick stays
    };
    // For the voids case, 125 % would mean a density of 2.5 × (100 − 125) / 100 = −0.625. For the
    // last one, 10.004 becomes 10.00 at two decimals, and so does the third value computed from
    // two of these, below the lower limit each time.
    const Case cases[] = {
        {"empty voids", [](SimFixture &f) { f.sim.IKugeki_R[0] = QString(); }, "空隙率", true},
        {"open mass range", [](SimFixture &f) { f.sim.IKuchu_R[0] = QStringLiteral("1180_"); }, "空隙率", true},
        {"count 0", [](SimFixture &f) { f.sim.ICount = QStringLiteral("0"); }, "個数", true},
        {"count 9", [](SimFixture &f) { f.sim.ICount = QStringLiteral("9"); }, "個数", true},
        // Settings no mix can have: voids of 125 % would give a density below 0 and a negative saturation.
        {"voids above 100 %", [](SimFixture &f) { f.sim.IKugeki_R[0] = QStringLiteral("120_130"); },
         "空隙率の範囲 120_130", true},
        {"no mass in air", [](SimFixture &f) { f.sim.IKuchu_R[0] = QStringLiteral("0_0"); }, "空中質量", true},
        {"open stability", [](SimFixture &f) { f.sim.IAntei_R[0] = QStringLiteral("_12"); }, "安定度"},
        // A one-value range whose draws round below it: the computed last stability can never lie inside.
        {"unmatchable stability", [](SimFixture &f) { f.sim.IAntei_R[0] = QStringLiteral("10.004_10.004"); },
         "安定度の平均"},
    };
    for (const Case &c : cases) {
        // A new fixture for each case keeps one spoiled setting from reaching the next. No seed is
        // set, as none of these outcomes may depend on the numbers drawn.
        SimFixture f("3");
        f.sim.ICheck[0] = true;
        c.set(f);
        const QStringList reports = LeabSimulation(f.sim, f.m, 0.05, QString());
        ASSERT_EQ(reports.size(), 1) << c.what;
        EXPECT_TRUE(reports[0].startsWith(QStringLiteral("通常試験1"))) << c.what;
        EXPECT_TRUE(reports[0].contains(QString::fromUtf8(c.report))) << c.what << ": " << reports[0].toStdString();
        EXPECT_TRUE(f.sim.ICheck[0]) << c.what << ": the user's tick stays";
        // A block that gave up on its stability still counts as generated and can be copied, in
        // spite of its report. A refused one does not.
        EXPECT_EQ(LeabSimGenerated(f.sim.IMrsData[0]), !c.refused) << c.what;
    }
}

// A stability value rounding can never give, in every row of both methods: each row reports its give-up after one
// attempt (each used to search for about fifteen seconds), and a cancelled run stops at the next row.
TEST(LeabSimulation, UnreachableStabilitiesGiveUpAtOnceAndACancelStopsTheRun)
{
    SimFixture f("5");
    TIMrsLEAB2 m2{};
    TIMrsSIMLEAB2 sim2{};
    // The second method also needs the plant density: 98 to 100 % of 2.400 is 2.352 to 2.400,
    // below the theoretical 2.500, so the rows get past the density checks and fail on the
    // stability alone.
    m2.IPlantMitsudo = QStringLiteral("2.400");
    m2.IRironMax = QStringLiteral("2.500");
    sim2.ICount = QStringLiteral("5");
    for (int b = 0; b < 10; ++b) {
        f.sim.ICheck[b] = true;
        // One value with three decimals: at two decimals its neighbours are 8.12 and 8.13, and
        // neither equals it.
        f.sim.IAntei_R[b] = QStringLiteral("8.125");
        f.sim.IFllow_R[b].clear(); // flows untouched: the stabilities are the rows' only searches
    }
    for (int i = 0; i < 5; ++i) {
        sim2.ICheck[i] = true;
        sim2.IShimekatamedo_R[i] = QStringLiteral("98_100");
        sim2.IKuchu_R[i] = QStringLiteral("1180_1200");
        sim2.IKyusui_R[i] = QStringLiteral("1.0_3.0");
        // The same dead end as a real range: 9.99 lies below it and 10.00 above it, so no value
        // with two decimals falls inside.
        sim2.IAntei_R[i] = QStringLiteral("9.999_9.9999");
    }
    // One attempt a row.
    SimRunControl first, second;
    const QStringList reports = LeabSimulation(f.sim, f.m, 0.05, QString(), &first);
    const QStringList reports2 = LeabSimulation2(sim2, m2, 0.05, QString(), &second);
    // Counting attempts proves the early give-up without measuring time: ten rows and ten attempts
    // mean that no row searched a second time.
    EXPECT_EQ(first.attempts, 10);
    EXPECT_EQ(second.attempts, 5);
    ASSERT_EQ(reports.size(), 10);
    ASSERT_EQ(reports2.size(), 5);
    for (const QString &r : reports + reports2)
        EXPECT_TRUE(r.endsWith(QStringLiteral("安定度の平均を範囲内に合わせられませんでした。"))) << r.toStdString();

    // The checkpoint at the start of the third row says stop: the rest is left as it was.
    SimFixture g("3");
    for (int b = 0; b < 10; ++b)
        g.sim.ICheck[b] = true;
    int rows = 0;
    SimRunControl control;
    // done is the finished share of the run. The first two rows of ten start at 0.0 and 0.1 and go
    // on; the third starts at 0.2, which is no longer below the limit. From there ++rows < 0 is
    // false, so the answer is stop.
    control.checkpoint = [&](double done) { return done < 0.2 || ++rows < 0; };
    LeabSimulation(g.sim, g.m, 0.05, QString(), &control);
    EXPECT_TRUE(control.cancelled);
    // A cancel keeps what is complete: the second row was finished before the stop and retains its
    // figures.
    EXPECT_FALSE(g.sim.IMrsData[1].IKugekiritu.isEmpty());
    for (int b = 2; b < 10; ++b)
        EXPECT_TRUE(g.sim.IMrsData[b].IKugekiritu.isEmpty()) << b;
}

// Without a theoretical density the mean density would be the scatter alone (below zero) and the masses in water
// absurd: the whole run is refused, naming what is missing, and no block is touched.
TEST(LeabSimulation, RefusesARunWithoutATheoreticalDensity)
{
    // Four ways of having no density: blank, zero, a lone dash that does not read as a number, and
    // a zero with decimals. All must lead to the same refusal.
    for (const char *riron : {"", "0", "-", "0.000"}) {
        SimFixture f("3");
        f.m.IRironMax = QString::fromLatin1(riron);
        // Two blocks are ticked but one report is expected, since the missing density concerns the
        // run as a whole and not a single block.
        f.sim.ICheck[0] = f.sim.ICheck[5] = true;
        // This mass must survive. A refusal of the whole run comes before any block is cleared.
        f.sim.IMrsData[0].IKyoSitaiData[0][1] = QStringLiteral("1210.0");
        const QStringList reports = LeabSimulation(f.sim, f.m, 0.05, QString());
        ASSERT_EQ(reports.size(), 1) << riron;
        EXPECT_TRUE(reports[0].contains(QStringLiteral("理論最大密度"))) << riron;
        // The report is the very text LeabSimMissing returns, so a caller can ask for it without
        // starting a run. It is empty when nothing is missing, as the last check shows.
        EXPECT_EQ(reports[0], LeabSimMissing(f.m));
        EXPECT_EQ(f.sim.IMrsData[0].IKyoSitaiData[0][1].str(), QStringLiteral("1210.0")) << riron;
        EXPECT_TRUE(f.sim.IMrsData[0].IJituMituHeikin.isEmpty()) << riron;
        EXPECT_TRUE(f.sim.IMrsData[5].IKyoSitaiData[0][5].isEmpty()) << riron;
    }
    SimFixture f("3");
    EXPECT_TRUE(LeabSimMissing(f.m).isEmpty());
}

class LeabSimFile : public StepWindowTest {};

TEST_F(LeabSimFile, RoundTripsAndReadsByPosition)
{
    TIMrsSIMLEAB sim{};
    sim.SimName = QStringLiteral("密粒度13");
    sim.ICount = QStringLiteral("4");
    for (int i = 0; i < 10; ++i) {
        sim.ISaiAsRyo[i] = QStringLiteral("5.%1").arg(i);
        // One arg call fills both markers, giving 20_30 up to 29_39, so each row can be recognised
        // by its value.
        sim.IFllow_R[i] = QStringLiteral("2%1_3%1").arg(i);
    }
    // An empty fourth row and a filled tenth show that an empty entry is written too. If it were
    // left out, the later rows would move up on reading.
    sim.IKugeki_R[3] = QString();
    sim.IKugeki_R[9] = QStringLiteral("3.5_5.0");
    ASSERT_TRUE(LeabSimPutXMLData(sim, QStringLiteral("密粒度13")));
    EXPECT_FALSE(LeabSimPutXMLData(sim, QStringLiteral("a/b")));
    EXPECT_FALSE(LeabSimPutXMLData(sim, QString()));

    platform::XmlDocument doc;
    doc.loadOrThrow(folder + QStringLiteral("/密粒度13.MSL1"));
    const QDomElement root = doc.documentElement();
    EXPECT_EQ(root.tagName(), QStringLiteral("マーシャル数値のみSIM"));
    const QDomElement kugeki = platform::xml::child(platform::xml::child(root, QStringLiteral("SIMデータ")),
                                                    QStringLiteral("空隙率"));
    // The number is put behind N0 without padding, so the tenth tag is N010 and not N10.
    EXPECT_EQ(kugeki.lastChildElement().tagName(), QStringLiteral("N010"));
    EXPECT_EQ(platform::xml::text(kugeki.lastChildElement()), QStringLiteral("3.5_5.0"));

    TIMrsSIMLEAB back{};
    // An entry that is present but empty in the file must clear this old value, unlike an entry
    // that is absent, which leaves the field alone.
    back.IKugeki_R[3] = QStringLiteral("stale");
    back.ICheck[4] = true;
    ASSERT_TRUE(LeabSimXMLGetData(back, QStringLiteral("密粒度13")));
    EXPECT_EQ(back.SimName.str(), QStringLiteral("密粒度13"));
    EXPECT_EQ(back.ICount.str(), QStringLiteral("4"));
    EXPECT_TRUE(back.IKugeki_R[3].isEmpty());
    EXPECT_TRUE(back.ICheck[4]);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(back.ISaiAsRyo[i], sim.ISaiAsRyo[i]);
        EXPECT_EQ(back.IFllow_R[i], sim.IFllow_R[i]);
    }
    EXPECT_EQ(LeabSimFileNames(), QStringList{QStringLiteral("密粒度13")});

    // A group with fewer children leaves the rest; children beyond the tenth are ignored.
    QDomElement flow = platform::xml::child(platform::xml::child(root, QStringLiteral("SIMデータ")),
                                            QStringLiteral("フロー値"));
    // Cuts the flow group to its first two rows in the document held in memory. It is saved under
    // another name, so the first file on disk stays complete.
    while (flow.childNodes().count() > 2)
        flow.removeChild(flow.lastChild());
    QDomElement antei = platform::xml::child(platform::xml::child(root, QStringLiteral("SIMデータ")),
                                             QStringLiteral("安定度"));
    // These eleven follow the ten empty children already there. If the reader ran on or took the
    // last ones, one of these digits would turn up in a row.
    for (int i = 0; i < 11; ++i)
        AddChildText(antei, QStringLiteral("X"), QStringLiteral("%1").arg(i));
    doc.saveOrThrow(folder + QStringLiteral("/short.MSL1"));
    // Reading starts from a filled record, so a row the short file lacks can be seen to keep its
    // value: 29_39 in the tenth flow row comes from here and not from the file.
    TIMrsSIMLEAB part = sim;
    ASSERT_TRUE(LeabSimXMLGetData(part, QStringLiteral("short")));
    EXPECT_EQ(part.IFllow_R[1].str(), QStringLiteral("21_31"));
    EXPECT_EQ(part.IFllow_R[9].str(), QStringLiteral("29_39"));
    EXPECT_TRUE(part.IAntei_R[9].isEmpty()); // the tenth child was empty; the eleventh onwards ignored

    EXPECT_FALSE(LeabSimXMLGetData(part, QStringLiteral("無い")));
}

TEST_F(LeabSimFile, DerivesFromTheChartMethodSimulation)
{
    platform::XmlDocument doc;
    QDomElement data = GetOrAddChild(doc.resetRoot(QStringLiteral("マーシャル図表法SIM")), QStringLiteral("SIMデータ"));
    const std::pair<const char *, const char *> values[] = {
        {"空中重量", "1180_1200"}, {"吸水率", "1.0_3.0"}, {"グラフ空隙率", "4.2"}, {"安定度", "1.5"},
        {"グラフ安定度", "9.8"},   {"フロー値", "5"},       {"グラフフロー値", "30"}};
    for (const auto &[group, value] : values) {
        // Thirteen children per group with the value only in the twelfth: had the import taken
        // another column, the expected texts would be built from 0.
        QDomElement g = GetOrAddChild(data, QString::fromUtf8(group));
        for (int i = 1; i <= 13; ++i)
            AddChildText(g, QStringLiteral("N0%1").arg(i), i == 12 ? QString::fromUtf8(value) : QStringLiteral("0"));
    }
    doc.saveOrThrow(folder + QStringLiteral("/密粒度13.MSm2"));

    TIMrsSIMLEAB sim{};
    // The import fills the ranges but must not rename the simulation being edited.
    sim.SimName = QStringLiteral("keep");
    ASSERT_TRUE(LeabSimFromMrsSim(sim, QStringLiteral("密粒度13"), QStringLiteral("5.2")));
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(sim.ISaiAsRyo[i].str(), QStringLiteral("5.2"));
        EXPECT_EQ(sim.IAtusa_R[i].str(), QStringLiteral("1.000"));
        EXPECT_EQ(sim.IKuchu_R[i].str(), QStringLiteral("1180_1200"));
        EXPECT_EQ(sim.IKyusui_R[i].str(), QStringLiteral("1.0_3.0"));
        // The voids have no spread in the chart-method file, so they arrive as a single value and
        // not as a range.
        EXPECT_EQ(sim.IKugeki_R[i].str(), QStringLiteral("4.2"));
        // The spread is laid around the graph value: 9.8 − 1.5 and 9.8 + 1.5 for the stability, 30
        // − 5 and 30 + 5 for the flow. All ten blocks receive the same figures.
        EXPECT_EQ(sim.IAntei_R[i].str(), QStringLiteral("8.3_11.3"));
        EXPECT_EQ(sim.IFllow_R[i].str(), QStringLiteral("25_35"));
    }
    EXPECT_EQ(sim.SimName.str(), QStringLiteral("keep"));
    EXPECT_FALSE(LeabSimFromMrsSim(sim, QStringLiteral("無い"), QString()));
}

} // namespace
