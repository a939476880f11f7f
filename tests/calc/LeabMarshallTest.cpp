// The first LEAB Marshall method without its window: one block's specimens and results, the results table,
// the void-ratio formula and the readers of the mix file.
#include <QFile>

#include "LeabFixture.h"
#include "StepWindowSupport.h"
#include "calc/leab/LeabMarshall.h"
#include "platform/XmlDocument.h"
#include "core/XmlNode.h"
#include "record/LeabRecords.h"
#include "record/MixFile.h"

namespace {

// thickness, mass in air, mass in water, surface-dry mass, load-ring reading, flow; nullptr for an empty value
using SpecimenRow = std::array<const char *, 6>;

// Fills only the entered columns of each specimen, so the index list skips 4, 5 and 7. Those hold
// volume, density and stability, which LeabKeisan works out. Specimens beyond the given rows are
// left as they were, and a nullptr entry ends up as an empty string.
void SetRows(TIMrsDataLEAB &b, const std::vector<SpecimenRow> &rows)
{
    const int index[] = {0, 1, 2, 3, 6, 8};
    for (size_t j = 0; j < rows.size(); ++j)
        for (int k = 0; k < 6; ++k)
            b.IKyoSitaiData[j][index[k]] = rows[j][size_t(k)] ? QString::fromLatin1(rows[j][size_t(k)]) : QString();
}

// Value-initialises the record, so whatever is not passed in starts empty. A test that needs the
// plant density or the compaction target has to set it afterwards.
TIMrsLEAB Record(const char *asRyo, const char *asMitsudo, const char *riron)
{
    TIMrsLEAB m{};
    m.IAsRyo = QString::fromLatin1(asRyo);
    m.IAsMitsudo = QString::fromLatin1(asMitsudo);
    m.IRironMax = QString::fromLatin1(riron);
    return m;
}

// One block with the results it must give. An empty string in expected means the result must be
// empty, which differs from "0.0".
struct BlockCase {
    const char *name;
    const char *asMitsudo;
    const char *riron;
    std::vector<SpecimenRow> rows;
    // mean density, asphalt volume, air voids, VMA, saturation, mean stability, mean flow
    std::array<const char *, 7> expected;
};

class LeabBlock : public ::testing::TestWithParam<BlockCase> {};

// Runs LeabKeisan on the first ordinary block with ring factor 0.05 and compares the seven results
// as text, so rounding and the number of decimals count too.
TEST_P(LeabBlock, ComputesMeansAndVolumetrics)
{
    const BlockCase &c = GetParam();
    TIMrsLEAB m = Record("5.0", c.asMitsudo, c.riron);
    TIMrsDataLEAB &b = m.IMrsDataTsujyou[0];
    SetRows(b, c.rows);
    // A left-over value is planted here; the last check of the test requires the calculation to
    // empty it.
    b.IKyoJitumituHeikin = QStringLiteral("9.999");
    LeabKeisan(b, m, 0.05);
    // The order must match that of BlockCase::expected, because the two are compared by index.
    const QString got[] = {b.IJituMituHeikin, b.IAsYosekiRitu, b.IKugekiritu, b.IKotuKangeki,
                           b.IHowado, b.IAnteidoHeikin, b.IFllowHeikin};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(got[i], QString::fromLatin1(c.expected[size_t(i)])) << c.name << " value " << i;
    EXPECT_TRUE(b.IKyoJitumituHeikin.isEmpty());
}

// Worked through: volume 1215.3 - 700.1 = 515.2, density 1210.0 / 515.2 = 2.349, stability 130 ×
// 0.05 = 6.50.
const SpecimenRow kSpecimen1 = {"6.30", "1210.0", "700.1", "1215.3", "130", "30"};

// In the first case asphalt volume is 5.0 × 2.349 / 1.030 = 11.4, voids are (1 - 2.349 / 2.500) ×
// 100 = 6.0, VMA is their sum 17.4 and saturation 11.4 / 17.4 = 65.5. The flow of 0 is left out,
// so the mean is (30 + 32) / 2 = 31. A missing asphalt density gives a volume of 0.0, while a
// missing theoretical density empties voids, VMA and saturation.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeabBlock,
    ::testing::Values(
        BlockCase{"three specimens", "1.030", "2.500",
                  {kSpecimen1, {"6.30", "1210.0", "700.1", "1215.3", "130", "0"},
                   {"6.30", "1210.0", "700.1", "1215.3", "130", "32"}},
                  {"2.349", "11.4", "6.0", "17.4", "65.5", "6.50", "31"}},
        // A specimen with a mass in air but nothing else has no density and does not lower the mean.
        BlockCase{"mean over the densities", "1.030", "2.500",
                  {{"", "1175.0", "700.0", "1200.0", "", ""}, {"", "100.0", "", "", "", ""},
                   {"", "1180.0", "700.0", "1200.0", "", ""}},
                  {"2.355", "11.4", "5.8", "17.2", "66.3", "", ""}},
        BlockCase{"no mass in air", "1.030", "2.500", {{"6.30", "", "700.1", "1215.3", "130", "30"}},
                  {"", "", "", "", "", "", ""}},
        BlockCase{"no density at all", "1.030", "2.500", {{"", "1210.0", "", "", "130", "30"}},
                  {"", "", "", "", "", "6.50", "30"}},
        BlockCase{"no asphalt density", "", "2.500", {kSpecimen1}, {"2.349", "0.0", "6.0", "6.0", "0.0", "6.50", "30"}},
        BlockCase{"no theoretical density", "1.030", "", {kSpecimen1}, {"2.349", "11.4", "", "", "", "6.50", "30"}},
        // Zero voids in mineral aggregate: no saturation rather than a division by zero.
        BlockCase{"zero VMA", "", "2.349", {kSpecimen1}, {"2.349", "0.0", "0.0", "0.0", "", "6.50", "30"}}));

// The second specimen has no mass in air and so counts as absent, whatever else was entered for
// it. The third has one, but its volume would be 690.0 - 700.0 = -10.
TEST(LeabSpecimen, VolumeDensityStabilityAndAbsentSpecimens)
{
    TIMrsLEAB m = Record("5.0", "1.030", "2.500");
    TIMrsDataLEAB &b = m.IMrsDataTsujyou[0];
    SetRows(b, {kSpecimen1, {"", "", "690.0", "1200.0", "120", ""}, {"", "1200.0", "700.0", "690.0", "0", ""}});
    // Gives the absent specimen an old volume, 1200.0 - 690.0, so that the check below proves it
    // is removed and not merely never written.
    b.IKyoSitaiData[1][4] = QStringLiteral("510.0");
    LeabKeisan(b, m, 0.05);
    EXPECT_EQ(b.IKyoSitaiData[0][4].str(), QStringLiteral("515.2"));
    EXPECT_EQ(b.IKyoSitaiData[0][5].str(), QStringLiteral("2.349"));
    EXPECT_EQ(b.IKyoSitaiData[0][7].str(), QStringLiteral("6.50"));
    // Absent: its surface-dry mass, volume and density go.
    EXPECT_TRUE(b.IKyoSitaiData[1][3].isEmpty());
    EXPECT_TRUE(b.IKyoSitaiData[1][4].isEmpty());
    // A negative volume and a zero reading are not values.
    EXPECT_TRUE(b.IKyoSitaiData[2][4].isEmpty());
    EXPECT_TRUE(b.IKyoSitaiData[2][5].isEmpty());
    EXPECT_TRUE(b.IKyoSitaiData[2][7].isEmpty());
    // Only the first specimen counts. Had the absent one's reading of 120 been used, the mean of
    // 6.50 and 6.00 would be 6.25.
    EXPECT_EQ(b.IAnteidoHeikin.str(), QStringLiteral("6.50"));

    // Without a ring factor every stability is emptied.
    LeabKeisan(b, m, 0);
    // The block still held 6.50 from the first run, so an empty value here shows that the second
    // run clears old results.
    EXPECT_TRUE(b.IKyoSitaiData[0][7].isEmpty());
    EXPECT_TRUE(b.IAnteidoHeikin.isEmpty());
}

// Fills one ordinary series and one LEAB series at different positions, to show that results stay
// at the index of their block and are not moved up over empty ones.
TEST(LeabResults, TableFromTheBlocks)
{
    TIMrsLEAB m = Record("5.0", "1.030", "2.500");
    m.IPlantMitsudo = QStringLiteral("2.400");
    m.IShimekatameMokuhyo = QStringLiteral("2.5");
    // Entry 0 is set beforehand and must survive LeabKekka, which writes entries 1 to 3 of the
    // same array.
    m.IMrsKekkaSyosai[0] = QStringLiteral("150");
    m.IMrsDataTsujyou[1].IOndo = QStringLiteral("140");
    m.IMrsDataTsujyou[1].IJituMituHeikin = QStringLiteral("2.349");
    m.IMrsDataTsujyou[1].IAnteidoHeikin = QStringLiteral("6.50");
    m.IMrsDataTsujyou[1].IFllowHeikin = QStringLiteral("31");
    m.IMrsDataINLeab[4].IOndo = QStringLiteral("110");
    m.IMrsDataINLeab[4].IJituMituHeikin = QStringLiteral("2.300");
    LeabKekka(m, QStringLiteral("4.90以上"), QStringLiteral("20～40"));
    EXPECT_EQ(m.IMrsKekkaTsujyoOndo[1].str(), QStringLiteral("140"));
    // Compaction is mean density over plant density: 2.349 / 2.400 = 97.9 %, and 2.300 / 2.400 =
    // 95.8 % for the LEAB series below.
    EXPECT_EQ(m.IMrsKekkaTsujyoShimekatamedo[1].str(), QStringLiteral("97.9"));
    EXPECT_EQ(m.IMrsKekkaTsujyoAnteido[1].str(), QStringLiteral("6.50"));
    EXPECT_EQ(m.IMrsKekkaTsujyoFllow[1].str(), QStringLiteral("31"));
    EXPECT_EQ(m.IMrsKekkaLeabOndo[4].str(), QStringLiteral("110"));
    EXPECT_EQ(m.IMrsKekkaLeabShimekatamedo[4].str(), QStringLiteral("95.8"));
    EXPECT_TRUE(m.IMrsKekkaTsujyoShimekatamedo[0].isEmpty());
    EXPECT_EQ(m.IMrsKekkaSyosai[0].str(), QStringLiteral("150"));
    EXPECT_EQ(m.IMrsKekkaSyosai[1].str(), QStringLiteral("97.5_102.5"));
    EXPECT_EQ(m.IMrsKekkaSyosai[2].str(), QStringLiteral("4.90以上"));
    EXPECT_EQ(m.IMrsKekkaSyosai[3].str(), QStringLiteral("20～40"));
}

TEST(LeabResults, RangeDegreeAndVoidsTables)
{
    // The target is a tolerance around 100, so "2.5" gives 97.5_102.5. Empty, zero and non-numeric
    // targets give a range of no width.
    const char *ranges[][2] = {{"2.5", "97.5_102.5"}, {"", "100.0_100.0"}, {"0", "100.0_100.0"}, {"abc", "100.0_100.0"}};
    for (auto &r : ranges)
        EXPECT_EQ(LeabShimekatameRange(QString::fromLatin1(r[0])), QString::fromLatin1(r[1])) << r[0];

    // An empty or zero plant density gives an empty result, so nothing is divided by zero.
    const char *degrees[][3] = {{"2.349", "2.400", "97.9"}, {"2.349", "", ""}, {"2.349", "0", ""}, {"", "2.400", ""}};
    for (auto &d : degrees)
        EXPECT_EQ(LeabShimekatamedo(QString::fromLatin1(d[0]), QString::fromLatin1(d[1])), QString::fromLatin1(d[2]))
            << d[0] << " / " << d[1];

    // plant density, theoretical density, compaction degree → air voids
    const char *voids[][4] = {{"2.400", "2.500", "98.0", "5.9"},
                              {"2.400", "2.500", "100", "4.0"},
                              {"2.400", "0", "98.0", ""},
                              {"2.400", "", "98.0", ""},
                              {"2.400", "2.500", "", ""}};
    // With 98.0 % compaction the density is 2.400 × 0.98 = 2.352, and the voids are (1 - 2.352 /
    // 2.500) × 100 = 5.9.
    for (auto &v : voids)
        EXPECT_EQ(LeabKugekiritu(QString::fromLatin1(v[0]), QString::fromLatin1(v[1]), QString::fromLatin1(v[2])),
                  QString::fromLatin1(v[3]))
            << v[2] << " against " << v[1];
}

class LeabMixReaders : public StepWindowTest {};

TEST_F(LeabMixReaders, EachReaderFindsItsElement)
{
    const QString g = QStringLiteral("密粒度13");
    leabfixture::WriteMix(g);
    using Reader = QString (*)(const QString &);
    // Pairs each reader with the text it must return. The values are compared through fromUtf8,
    // since several hold Japanese characters that fromLatin1 would garble.
    const std::pair<Reader, const char *> cases[] = {
        {GetTsukiKaisu, "75"},       {GetKeisu, "0.05"},   {GetAnteido, "4.90以上"},
        {GetFllow, "20～40"},        {GetPlantRikikei, "0.0246"}, {GetAsMitsudo, "1.030"},
        {GetRironMax, "2.500"},      {GetPlantMitsudo, "2.400"}, {GetAsName, "ストアス60-80"},
        {GetAs, "5.2"}};
    for (const auto &[reader, value] : cases) {
        EXPECT_EQ(reader(g), QString::fromUtf8(value));
        EXPECT_EQ(reader(QStringLiteral("無い配合")), QString());
    }
    EXPECT_EQ(GetAs(QString()), QString());
    // The mix of that name exists, yet a name carrying a path must read as empty.
    EXPECT_EQ(GetAs(QStringLiteral("../密粒度13")), QString());
    // This mix is written with a second argument that the first call left out, and GetAs then has
    // to answer as it does for an unknown mix.
    leabfixture::WriteMix(QStringLiteral("別物"), QStringLiteral("別の文書"));
    EXPECT_EQ(GetAs(QStringLiteral("別物")), QString());
}

} // namespace
