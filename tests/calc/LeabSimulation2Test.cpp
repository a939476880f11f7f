// The simulation of the second LEAB method: generated series recomputed as a test meet their ranges, refusals,
// the ".LMS1" files and the starting values from the chart-method Marshall simulation.
#include "StepWindowSupport.h"
#include "calc/leab/LeabMarshall2.h"
#include "calc/leab/LeabSimulation2.h"
#include "core/XmlNode.h"
#include "platform/Random.h"
#include "platform/XmlDocument.h"
#include "record/LeabRecords.h"

namespace {

double leabSim2N(const QString &s) { return s.toDouble(); }

// A set-up in which all five series can be drawn. No series is ticked yet: each test ticks the
// ones it wants and spoils at most one setting, so a report can only come from that setting.
struct Sim2Fixture {
    TIMrsLEAB2 m{};
    TIMrsSIMLEAB2 sim{};
    explicit Sim2Fixture(const char *count)
    {
        m.IAsRyo = QStringLiteral("5.0");
        m.IAsMitsudo = QStringLiteral("1.030");
        m.IRironMax = QStringLiteral("2.500");
        // The compaction degree is a percentage of this density. 98.5 to 101.0 % of 2.360 is 2.325
        // to 2.384, which stays below the theoretical 2.500 and leaves voids of about 7.0 to 4.7
        // %.
        m.IPlantMitsudo = QStringLiteral("2.360");
        sim.ICount = QString::fromLatin1(count);
        sim.IMaxOndo = QStringLiteral("150");
        for (int i = 0; i < 5; ++i) {
            // Ranges are written as low_high in one string. The open form "1180_" is refused in
            // the tests further down, while a single value such as the 1.000 below is accepted.
            sim.IShimekatamedo_R[i] = QStringLiteral("98.5_101.0");
            sim.IAtusa_R[i] = QStringLiteral("1.000");
            sim.IKuchu_R[i] = QStringLiteral("1180_1200");
            sim.IKyusui_R[i] = QStringLiteral("1.0_3.0");
            sim.IAntei_R[i] = QStringLiteral("6.0_8.0");
            sim.IFllow_R[i] = QStringLiteral("25_35");
        }
    }
};

TEST(LeabSimulation2, GeneratedSeriesMeetTheirRangesWhenComputed)
{
    for (const char *count : {"1", "3", "5"}) {
        // Seeding inside the loop makes each count start from the same random sequence, so a
        // failure repeats and does not depend on which counts ran before.
        platform::SetRandSeed(20261214);
        Sim2Fixture f(count);
        const int ns = QString::fromLatin1(count).toInt();
        // Two series that are not neighbours are ticked, so that the ones between and after them
        // can show that unticked series are neither generated nor copied.
        f.sim.ICheck[0] = f.sim.ICheck[3] = true;
        f.m.IMrsDataTsujyou[1].IKyoSitaiData[0][1] = QStringLiteral("1111.1"); // an unticked series' specimen
        EXPECT_TRUE(LeabSimulation2(f.sim, f.m, 0.05, QString()).isEmpty()) << count;
        EXPECT_TRUE(f.sim.IMrsData[1].IJituMituHeikin.isEmpty());

        // The copy has to come first: the two calculations after it work on the test record alone
        // and would otherwise recompute what it held before. It takes over the maximum temperature
        // and the ticked series, and leaves the specimen 1111.1 of series 2 in place.
        LeabCopySimData2(f.sim, f.m);
        EXPECT_EQ(f.m.IOndoMax.str(), QStringLiteral("150"));
        EXPECT_EQ(f.m.IMrsDataTsujyou[1].IKyoSitaiData[0][1].str(), QStringLiteral("1111.1"));
        LeabShikenSeries2(f.m, 0.05);
        LeabKekka2(f.m, QString(), QString());
        for (int i : {0, 3}) {
            const TIMrsDataLEAB &g = f.sim.IMrsData[i];
            const TIMrsDataLEAB &r = f.m.IMrsDataTsujyou[i];
            EXPECT_EQ(g.IRironMitudo.str(), QStringLiteral("2.500"));
            // Drawn degree within its range; the computed one from the generated specimens close to it.
            const double drawn = leabSim2N(g.IJituMituHeikin) / 2.360 * 100;
            // The degree is worked back from a mean density with three decimals. Rounding moves
            // that density by up to 0.0005, which on 2.360 is 0.021 points, so 0.03 is enough
            // slack at both ends.
            EXPECT_GE(drawn, 98.5 - 0.03) << count;
            EXPECT_LE(drawn, 101.0 + 0.03) << count;
            // This degree comes from the individual specimens and not from the stored mean, hence
            // the wider tolerance: 0.3 points on 2.360 is a density difference of about 0.007.
            EXPECT_NEAR(leabSim2N(f.m.IMrsKekkaTsujyoShimekatamedo[i]), drawn, 0.3) << count;
            EXPECT_EQ(r.IFllowHeikin.str(), g.IFllowHeikin.str()) << count;
            EXPECT_NEAR(leabSim2N(r.IAnteidoHeikin), leabSim2N(g.IAnteidoHeikin), 0.02 * ns) << count;
            EXPECT_NEAR(leabSim2N(r.IKugekiritu), leabSim2N(g.IKugekiritu), 0.3) << count;
            for (int j = 0; j < 5; ++j) {
                const auto &v = r.IKyoSitaiData[j];
                // Specimens past the count must be blank, not zero, because a zero would be a
                // figure for a specimen that does not exist.
                if (j >= ns) {
                    EXPECT_TRUE(v[1].isEmpty() && v[4].isEmpty() && v[7].isEmpty()) << count;
                    continue;
                }
                EXPECT_GE(leabSim2N(v[1]), 1180);
                EXPECT_LE(leabSim2N(v[1]), 1200);
                // These are the recomputed stabilities, which went through a ring reading. If the
                // reading is a whole number, half a step at factor 0.05 is 0.025, just inside the
                // 0.03 allowed.
                EXPECT_GE(leabSim2N(v[7]), 6.0 - 0.03);
                EXPECT_LE(leabSim2N(v[7]), 8.0 + 0.03);
                EXPECT_NEAR(leabSim2N(v[5]), leabSim2N(g.IKyoSitaiData[j][5]), 0.0003) << count;
                // Columns 0 and 4 are tied by a fixed divisor: 510 in column 4 belongs with 6.29
                // in column 0. The tolerance leaves room for column 0 being rounded to two
                // decimals.
                EXPECT_NEAR(leabSim2N(v[0]), leabSim2N(v[4]) / 81.07319665559965, 0.006);
            }
        }
    }
}

TEST(LeabSimulation2, RefusesWhatItCannotDraw)
{
    // Each case spoils one setting of a valid fixture and names a fragment that the single report
    // must contain. In the last case even the low end, 98.5 % of 2.360 or 2.325, lies above the
    // theoretical 2.300, so no draw could leave positive voids.
    struct Case {
        const char *what;
        std::function<void(Sim2Fixture &)> set;
        const char *report;
    } cases[] = {
        {"empty compaction", [](Sim2Fixture &f) { f.sim.IShimekatamedo_R[0] = QString(); }, "締固め度"},
        {"open mass", [](Sim2Fixture &f) { f.sim.IKuchu_R[0] = QStringLiteral("1180_"); }, "空中質量"},
        {"count 0", [](Sim2Fixture &f) { f.sim.ICount = QStringLiteral("0"); }, "個数"},
        {"count 6", [](Sim2Fixture &f) { f.sim.ICount = QStringLiteral("6"); }, "個数"},
        // Densities above the theoretical one: voids −55.6 %, a saturation above 100 %.
        {"compaction beyond the theoretical density",
         [](Sim2Fixture &f) { f.sim.IShimekatamedo_R[0] = QStringLiteral("150_160"); }, "締固め度の範囲 150_160"},
        {"a theoretical density below the plant's", [](Sim2Fixture &f) { f.m.IRironMax = QStringLiteral("2.300"); },
         "理論最大密度 2.300"},
    };
    for (const Case &c : cases) {
        platform::SetRandSeed(7);
        Sim2Fixture f("3");
        f.sim.ICheck[0] = true;
        // What an earlier run generated into the series, and a specimen the user entered since in the test.
        f.sim.IMrsData[0].IJituMituHeikin = QStringLiteral("2.350");
        // The old generated mass and the user's mass differ on purpose, 1185.0 against 1190.5, so
        // that a copy made by mistake is visible in the check at the end of the loop.
        f.sim.IMrsData[0].IKyoSitaiData[0][1] = QStringLiteral("1185.0");
        f.m.IMrsDataTsujyou[0].IKyoSitaiData[0][1] = QStringLiteral("1190.5");
        c.set(f);
        const QStringList reports = LeabSimulation2(f.sim, f.m, 0.05, QString());
        // This has to be an ASSERT: the next checks index reports[0], which would be out of range
        // on an empty list.
        ASSERT_EQ(reports.size(), 1) << c.what;
        // Reports count the series from 1, so index 0 appears as number 1.
        EXPECT_TRUE(reports[0].startsWith(QStringLiteral("ＬＥＡＢ1"))) << c.what;
        EXPECT_TRUE(reports[0].contains(QString::fromUtf8(c.report))) << c.what;
        // A refused series loses its earlier result. As its tick stays set, the copy below cannot
        // go by the tick alone and has to see from the contents that there is nothing to take
        // over.
        EXPECT_TRUE(f.sim.IMrsData[0].IJituMituHeikin.isEmpty()) << c.what;
        EXPECT_TRUE(f.sim.ICheck[0]) << c.what << ": the user's tick stays";
        // Nothing of the earlier run is copied over the test's specimens.
        LeabCopySimData2(f.sim, f.m);
        EXPECT_EQ(f.m.IMrsDataTsujyou[0].IKyoSitaiData[0][1].str(), QStringLiteral("1190.5")) << c.what;
    }

    // Without a theoretical density there are no voids to draw against (they used to come out 0.0 with a
    // saturation of 100.0, figures no specimen has): the series is refused, naming what is missing.
    platform::SetRandSeed(7);
    Sim2Fixture f("1");
    f.m.IRironMax = QString();
    f.sim.ICheck[2] = true;
    const QStringList reports = LeabSimulation2(f.sim, f.m, 1, QString());
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(QStringLiteral("理論最大密度"))) << reports[0].toStdString();
    EXPECT_TRUE(f.sim.IMrsData[2].IJituMituHeikin.isEmpty());

    // One specimen: the mean itself; ring factor 1: reading = stability.
    platform::SetRandSeed(7);
    Sim2Fixture one("1");
    one.sim.ICheck[2] = true;
    EXPECT_TRUE(LeabSimulation2(one.sim, one.m, 1, QString()).isEmpty());
    const TIMrsDataLEAB &g = one.sim.IMrsData[2];
    // The mean and the only specimen are compared as text, so the number of decimals has to agree
    // as well as the value.
    EXPECT_EQ(g.IKyoSitaiData[0][5].str(), g.IJituMituHeikin.str());
    EXPECT_EQ(g.IKyoSitaiData[0][6].str(), g.IKyoSitaiData[0][7].str());
}

// Adds nothing to StepWindowTest but a suite name of its own. Its tests write and read their
// simulation files under folder.
class LeabSim2File : public StepWindowTest {};

TEST_F(LeabSim2File, RoundTripsWithCompactionAndMaximumTemperature)
{
    TIMrsSIMLEAB2 sim{};
    sim.SimName = QStringLiteral("密粒度13");
    sim.ICount = QStringLiteral("4");
    sim.IMaxOndo = QStringLiteral("145");
    for (int i = 0; i < 5; ++i) {
        // Every row gets its own value, 5.0 to 5.4 here and 95.0 to 99.0 as the lower compaction
        // limit, so a row that is shifted or swapped in the file shows up on reading back.
        sim.ISaiAsRyo[i] = QStringLiteral("5.%1").arg(i);
        sim.IShimekatamedo_R[i] = QStringLiteral("9%1.0_101.0").arg(i + 5);
    }
    // Only the third flow row is filled. The empty rows around it must keep their places in the
    // file, or the value would come back in another row.
    sim.IFllow_R[2] = QStringLiteral("25_35");
    ASSERT_TRUE(LeabSim2PutXMLData(sim, QStringLiteral("密粒度13")));
    // The name becomes the file name, so one with a path separator or no characters is refused
    // with false.
    EXPECT_FALSE(LeabSim2PutXMLData(sim, QStringLiteral("a/b")));
    EXPECT_FALSE(LeabSim2PutXMLData(sim, QString()));

    platform::XmlDocument doc;
    doc.loadOrThrow(folder + QStringLiteral("/密粒度13.LMS1"));
    const QDomElement root = doc.documentElement();
    EXPECT_EQ(root.tagName(), QStringLiteral("マーシャル数値のみSIM"));
    const QDomElement data = platform::xml::child(root, QStringLiteral("SIMデータ"));
    // Comparing the whole list of tags fixes the order of the groups and also catches one that is
    // missing or added.
    QStringList order;
    for (QDomElement c = data.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        order << c.tagName();
    EXPECT_EQ(order, (QStringList{"最大アス量", "厚さ", "空中重量", "吸水率", "空隙率", "安定度", "フロー値", "締固め度",
                                  "個数", "最大温度"}));
    const QDomElement degree = platform::xml::child(data, QStringLiteral("締固め度"));
    EXPECT_EQ(degree.lastChildElement().tagName(), QStringLiteral("N05"));
    EXPECT_EQ(platform::xml::text(degree.lastChildElement()), QStringLiteral("99.0_101.0"));

    TIMrsSIMLEAB2 back{};
    // The file has no element for the ticks, so reading must leave the one set here alone.
    back.ICheck[1] = true;
    ASSERT_TRUE(LeabSim2XMLGetData(back, QStringLiteral("密粒度13")));
    EXPECT_EQ(back.SimName.str(), QStringLiteral("密粒度13"));
    EXPECT_EQ(back.ICount.str(), QStringLiteral("4"));
    EXPECT_EQ(back.IMaxOndo.str(), QStringLiteral("145"));
    EXPECT_TRUE(back.ICheck[1]);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(back.ISaiAsRyo[i], sim.ISaiAsRyo[i]);
        EXPECT_EQ(back.IShimekatamedo_R[i], sim.IShimekatamedo_R[i]);
        EXPECT_EQ(back.IFllow_R[i], sim.IFllow_R[i]);
    }
    EXPECT_EQ(LeabSim2FileNames(), QStringList{QStringLiteral("密粒度13")});
    EXPECT_FALSE(LeabSim2XMLGetData(back, QStringLiteral("無い")));

    // A first-method file of the same name is not listed here.
    QFile::copy(folder + QStringLiteral("/密粒度13.LMS1"), folder + QStringLiteral("/他.MSL1"));
    EXPECT_EQ(LeabSim2FileNames(), QStringList{QStringLiteral("密粒度13")});
}

TEST_F(LeabSim2File, StartingValuesFromTheChartMethodSimulation)
{
    platform::XmlDocument doc;
    QDomElement data = GetOrAddChild(doc.resetRoot(QStringLiteral("マーシャル図表法SIM")), QStringLiteral("SIMデータ"));
    const std::pair<const char *, const char *> values[] = {
        {"空中重量", "1180_1200"}, {"吸水率", "1.0_3.0"}, {"グラフ空隙率", "4.20"}, {"安定度", "1.5"},
        {"グラフ安定度", "9.8"},   {"フロー値", "5"},       {"グラフフロー値", "30"}};
    // Only the twelfth of thirteen children holds the value and the others hold 0, so taking any
    // other column would give zeros. The tags are not padded: the twelfth is N012.
    for (const auto &[group, value] : values) {
        QDomElement g = GetOrAddChild(data, QString::fromUtf8(group));
        for (int i = 1; i <= 13; ++i)
            AddChildText(g, QStringLiteral("N0%1").arg(i), i == 12 ? QString::fromUtf8(value) : QStringLiteral("0"));
    }
    doc.saveOrThrow(folder + QStringLiteral("/密粒度13.MSm2"));

    TIMrsSIMLEAB2 sim{};
    // The chart-method file built above has no compaction degree and no count. Both are set
    // beforehand to show that they survive the import.
    sim.IShimekatamedo_R[4] = QStringLiteral("99_101");
    sim.ICount = QStringLiteral("3");
    ASSERT_TRUE(LeabSim2FromMrsSim(sim, QStringLiteral("密粒度13"), QStringLiteral("5.2")));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(sim.ISaiAsRyo[i].str(), QStringLiteral("5.2"));
        EXPECT_EQ(sim.IAtusa_R[i].str(), QStringLiteral("1.000"));
        EXPECT_EQ(sim.IKuchu_R[i].str(), QStringLiteral("1180_1200"));
        EXPECT_EQ(sim.IKyusui_R[i].str(), QStringLiteral("1.0_3.0"));
        // The text 4.20 comes back as 4.2, so the figure is reformatted and not copied as it
        // stands.
        EXPECT_EQ(sim.IKugeki_R[i].str(), QStringLiteral("4.2"));
        // The range is the graph value plus and minus the spread: 9.8 ± 1.5 gives 8.3_11.3. The
        // flow works the same way, 30 ± 5 giving 25_35.
        EXPECT_EQ(sim.IAntei_R[i].str(), QStringLiteral("8.3_11.3"));
        EXPECT_EQ(sim.IFllow_R[i].str(), QStringLiteral("25_35"));
    }
    EXPECT_EQ(sim.IShimekatamedo_R[4].str(), QStringLiteral("99_101"));
    EXPECT_EQ(sim.ICount.str(), QStringLiteral("3"));
    EXPECT_FALSE(LeabSim2FromMrsSim(sim, QStringLiteral("無い"), QString()));
}

} // namespace
