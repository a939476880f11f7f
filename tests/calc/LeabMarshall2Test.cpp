// The second LEAB Marshall method without its window: spreading temperature, series temperatures, the five series
// with their results table and compaction degrees, the thickness check.
#include "LeabFixture.h"
#include "StepWindowSupport.h"
#include "calc/leab/LeabMarshall2.h"
#include "core/XmlNode.h"
#include "platform/XmlDocument.h"
#include "record/LeabRecords.h"
#include "record/MixFile.h"

namespace {

// Each side of the underscore is lowered on its own. A missing side stays missing and the
// underscore stays, so "_170" gives "_160" and "_" comes back unchanged; "142.5" keeps its decimal
// as "132.5".
TEST(LeabMarshall2, SpreadingTemperatureIsTenBelowEachBound)
{
    const std::pair<const char *, const char *> cases[] = {
        {"160_170", "150_160"}, {"165", "155"}, {"_170", "_160"}, {"160_", "150_"},
        {"", ""},               {"_", "_"},     {"142.5", "132.5"}, {"155.5_165", "145.5_155"}};
    for (const auto &[in, out] : cases)
        EXPECT_EQ(LeabShikiNarashi(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

// These cases go through mix files on disk, so they run in the window fixture; the plain tests
// below pass records and strings directly.
class LeabMixTemperatures : public StepWindowTest {};

TEST_F(LeabMixTemperatures, MixingTemperaturePrefersTheAfterMixingValue)
{
    // A nullptr leaves the element out of the mix file, while "" writes it with empty text. Both
    // must fall back to the fresh value: the second case has an empty after-mixing element and
    // still gives "150_160".
    struct Case {
        const char *after, *fresh, *mixing, *spreading;
    } cases[] = {{"160_170", "150_160", "160_170", "150_160"},
                 {"", "150_160", "150_160", "140_150"},
                 {nullptr, "165", "165", "155"},
                 {nullptr, nullptr, "", ""}};
    for (const Case &c : cases) {
        // The mix is written anew for each case, so a temperature added by the previous case
        // cannot answer for this one.
        leabfixture::WriteMix(QStringLiteral("密粒度13"));
        platform::XmlDocument doc;
        doc.loadOrThrow(MixFilePath(QStringLiteral("密粒度13")));
        // The fixture has already created the asphalt element for its print name, so it is reused
        // here and not added a second time.
        QDomElement tests = GetOrAddChild(GetOrAddChild(doc.documentElement(), QStringLiteral("アスファルト")),
                                          QStringLiteral("試験値"));
        if (c.after)
            AddChildText(GetOrAddChild(tests, QStringLiteral("混合後")), QStringLiteral("混合粘度"),
                         QString::fromLatin1(c.after));
        if (c.fresh)
            AddChildText(GetOrAddChild(tests, QStringLiteral("新アス")), QStringLiteral("混合粘度"),
                         QString::fromLatin1(c.fresh));
        // The functions under test get only the mix name, so the added values have to be in the
        // file before they are called.
        doc.saveOrThrow(MixFilePath(QStringLiteral("密粒度13")));
        EXPECT_EQ(GetKongouOndo(QStringLiteral("密粒度13")), QString::fromLatin1(c.mixing));
        EXPECT_EQ(GetShikiNarashiOndo(QStringLiteral("密粒度13")), QString::fromLatin1(c.spreading));
    }
    // An empty name and a name without a mix file both give empty text, not a failure.
    EXPECT_TRUE(GetShikiNarashiOndo(QString()).isEmpty());
    EXPECT_TRUE(GetKongouOndo(QStringLiteral("無い")).isEmpty());
}

TEST(LeabMarshall2, MaximumTemperatureFillsOnlyEmptySeries)
{
    TIMrsLEAB2 m{};
    // The text is stored as the maximum, and the number sets the series: each is ten lower than
    // the one before, from 145 down to 105.
    LeabSetOndo2(m, QStringLiteral("145"), 145);
    EXPECT_EQ(m.IOndoMax.str(), QStringLiteral("145"));
    const char *expected[] = {"145", "135", "125", "115", "105"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(m.IMrsDataTsujyou[i].IOndo.str(), QString::fromLatin1(expected[i]));

    LeabSetOndo2(m, QStringLiteral("150"), 150); // a first temperature is there: the series keep theirs
    EXPECT_EQ(m.IOndoMax.str(), QStringLiteral("150"));
    EXPECT_EQ(m.IMrsDataTsujyou[4].IOndo.str(), QStringLiteral("105"));

    TIMrsLEAB2 z{};
    // Text that is no number is kept as typed, but its value of 0 must not fill the series with 0,
    // -10 and so on.
    LeabSetOndo2(z, QStringLiteral("abc"), 0);
    EXPECT_EQ(z.IOndoMax.str(), QStringLiteral("abc"));
    EXPECT_TRUE(z.IMrsDataTsujyou[0].IOndo.isEmpty());
    // Series count from 0, so series 2 is two steps down: 142.5 - 20 = 122.5, with the decimal
    // kept.
    EXPECT_EQ(LeabSeriesOndo(142.5, 2), QStringLiteral("122.5"));
}

// Specimens: mass in air, mass in water, surface-dry mass, ring reading, flow.
void setSpecimen(TIMrsDataLEAB &s, int j, const char *air, const char *water, const char *dry, const char *ring,
              const char *flow)
{
    // Columns 4, 5 and 7 are skipped because LeabShikenSeries2 computes them: volume, density and
    // stability.
    s.IKyoSitaiData[j][1] = QString::fromLatin1(air);
    s.IKyoSitaiData[j][2] = QString::fromLatin1(water);
    s.IKyoSitaiData[j][3] = QString::fromLatin1(dry);
    s.IKyoSitaiData[j][6] = QString::fromLatin1(ring);
    s.IKyoSitaiData[j][8] = QString::fromLatin1(flow);
}

TEST(LeabMarshall2, SeriesAndResultsTable)
{
    TIMrsLEAB2 m{};
    m.IAsRyo = QStringLiteral("5.0");
    m.IAsMitsudo = QStringLiteral("1.030");
    m.IRironMax = QStringLiteral("2.500");
    m.IPlantMitsudo = QStringLiteral("2.360");
    m.IShimekatameMokuhyo = QStringLiteral("0.5");
    // A marker in the first detail slot, to show that LeabKekka2 fills the later slots without
    // touching this one.
    m.IMrsKekkaSyosai2[0] = QStringLiteral("kept");
    LeabSetOndo2(m, QStringLiteral("145"), 145);
    // Volume is 1215.3 - 700.1 = 515.2, density 1210.0 / 515.2 = 2.349, and stability 130 x 0.05 =
    // 6.50.
    setSpecimen(m.IMrsDataTsujyou[0], 0, "1210.0", "700.1", "1215.3", "130", "30");
    // The blank ring reading leaves this specimen without a stability, and the average must then
    // be 6.50 from the first alone, not 3.25. Its density and flow still count: (30 + 32) / 2 =
    // 31.
    setSpecimen(m.IMrsDataTsujyou[0], 1, "1204.0", "700.0", "1215.2", "", "32");
    // A flow of "0" counts as not measured, so the flow of this series is blank in the results
    // table.
    setSpecimen(m.IMrsDataTsujyou[1], 0, "1203.5", "700.0", "1215.0", "120", "0");
    // series 2 to 4 have no specimens
    LeabShikenSeries2(m, 0.05);
    // The series must be computed first, since the table is built from their averages.
    LeabKekka2(m, QStringLiteral("4.90以上"), QStringLiteral("20～40"));

    const TIMrsDataLEAB &s0 = m.IMrsDataTsujyou[0];
    EXPECT_EQ(s0.IKyoSitaiData[0][4].str(), QStringLiteral("515.2"));
    EXPECT_EQ(s0.IKyoSitaiData[0][5].str(), QStringLiteral("2.349"));
    EXPECT_EQ(s0.IKyoSitaiData[0][7].str(), QStringLiteral("6.50"));
    EXPECT_TRUE(s0.IKyoSitaiData[1][7].isEmpty());
    EXPECT_EQ(s0.IAnteidoHeikin.str(), QStringLiteral("6.50"));
    EXPECT_EQ(s0.IFllowHeikin.str(), QStringLiteral("31"));

    struct Row {
        const char *ondo, *degree, *density, *voids, *saturation, *stability, *flow;
    };
    // First row: the mean density 2.343 over the plant density 2.360 gives 99.3, and against the
    // theoretical 2.500 it leaves 6.3 % voids. Series without specimens keep their temperature,
    // but their other cells are blank, not zero.
    const Row expected[] = {
        {"145", "99.3", "2.343", "6.3", "64.4", "6.50", "31"},
        {"135", "99.0", "2.337", "6.5", "63.5", "6.00", ""},
        {"125", "", "", "", "", "", ""},
        {"115", "", "", "", "", "", ""},
        {"105", "", "", "", "", "", ""},
    };
    for (int i = 0; i < 5; ++i) {
        const Row &r = expected[i];
        EXPECT_EQ(m.IMrsKekkaTsujyoOndo[i].str(), QString::fromLatin1(r.ondo)) << i;
        EXPECT_EQ(m.IMrsKekkaTsujyoShimekatamedo[i].str(), QString::fromLatin1(r.degree)) << i;
        EXPECT_EQ(m.IMrsKekkaTsujyoMitsudo[i].str(), QString::fromLatin1(r.density)) << i;
        EXPECT_EQ(m.IMrsKekkaTsujyoKugeki[i].str(), QString::fromLatin1(r.voids)) << i;
        EXPECT_EQ(m.IMrsKekkaTsujyoHouwado[i].str(), QString::fromLatin1(r.saturation)) << i;
        EXPECT_EQ(m.IMrsKekkaTsujyoAnteido[i].str(), QString::fromLatin1(r.stability)) << i;
        EXPECT_EQ(m.IMrsKekkaTsujyoFllow[i].str(), QString::fromLatin1(r.flow)) << i;
    }
    EXPECT_EQ(m.IMrsKekkaSyosai2[0].str(), QStringLiteral("kept"));
    // The band is 100 minus and plus the tolerance of 0.5.
    EXPECT_EQ(m.IMrsKekkaSyosai2[1].str(), QStringLiteral("99.5_100.5"));
    EXPECT_EQ(m.IMrsKekkaSyosai2[5].str(), QStringLiteral("4.90以上"));
    EXPECT_EQ(m.IMrsKekkaSyosai2[6].str(), QStringLiteral("20～40"));
    EXPECT_TRUE(m.IMrsDataINLeab[0].IJituMituHeikin.isEmpty()); // the first method's blocks are not computed

    // Without a plant density there is no compaction degree; an empty tolerance is the band 100.0_100.0.
    m.IPlantMitsudo = QString();
    m.IShimekatameMokuhyo = QString();
    // The table is rebuilt on the same record, so the degree of 99.3 from the first call has to be
    // cleared, not just left unwritten.
    LeabKekka2(m, QString(), QString());
    EXPECT_TRUE(m.IMrsKekkaTsujyoShimekatamedo[0].isEmpty());
    EXPECT_EQ(m.IMrsKekkaSyosai2[1].str(), QStringLiteral("100.0_100.0"));
}

TEST(LeabMarshall2, ThicknessCheck)
{
    // Both ends, 6.22 and 6.48, still pass. An empty thickness passes too, whereas text that is no
    // number fails.
    const std::pair<const char *, bool> cases[] = {{"6.21", false}, {"6.22", true}, {"6.48", true},
                                                   {"6.49", false}, {"", true},     {"7.0", false},
                                                   {"abc", false}};
    for (const auto &[t, ok] : cases)
        EXPECT_EQ(LeabAtsusaOk(QString::fromLatin1(t)), ok) << t;
}

} // namespace
