// The rules of the figures a specimen can have, walked over every computation that keeps them: the Marshall test,
// both LEAB methods, the LEAB, numeric and chart-method Marshall simulations and the void-ratio calculator. An input
// that breaks a rule is refused by name before anything impossible is computed, and the figures that stay are
// possible ones.
#include <functional>

#include "MarshallFixture.h"
#include "StepWindowSupport.h"
#include "core/VolumetricRules.h"
#include "calc/leab/LeabMarshall.h"
#include "calc/leab/LeabMarshall2.h"
#include "calc/leab/LeabSimulation.h"
#include "calc/leab/LeabSimulation2.h"
#include "calc/marshall/MrsSimulation.h"
#include "calc/marshall/MrsZuhyoSimGen.h"
#include "calc/marshall/TMrs.h"
#include "calc/marshall/TSIM2.h"
#include "core/RangeText.h"
#include "platform/CommandGuard.h"
#include "platform/Random.h"
#include "record/LeabRecords.h"

namespace {

double num(const QString &s) { return s.trimmed().isEmpty() ? 0 : s.toDouble(); }

// thickness, mass in air, mass in water, SSD mass, dial reading, flow: the first six readings of a specimen row
// of every Marshall-type block (the dial and flow at 6 and 8).
using Entries = std::array<const char *, 6>;
// The density is the mass in air over the volume, and the volume is the SSD mass less the mass in
// water: 1215.3 - 700.1 = 515.2, and 1210.0 / 515.2 = 2.349.
const Entries kGood = {"6.30", "1210.0", "700.1", "1215.3", "130", "30"}; // density 2.349

// Works on the specimen table of every record type used here, since it needs only rows[j][column].
// It does not check bounds, so the list must not be longer than the block's table. Rows past the
// end of the list keep what they held.
template <class Rows>
void setRows(Rows &rows, const std::vector<Entries> &specimens)
{
    // Maps the six entries to their columns. Columns 4, 5 and 7 are skipped; 5 is the density,
    // which the computation fills in and expectOnlyPossibleFigures reads back.
    const int index[] = {0, 1, 2, 3, 6, 8};
    for (size_t j = 0; j < specimens.size(); ++j)
        for (int k = 0; k < 6; ++k)
            rows[j][index[k]] = QString::fromLatin1(specimens[j][size_t(k)]);
}

// One set of typed readings that must be refused. The texts are kept as an operator would type
// them, because the refusal is expected to quote them unchanged.
struct SpecimenCase {
    const char *what;
    // The theoretical maximum density as typed. Empty means none was entered, which num turns into
    // 0, and the comparisons against it are then skipped.
    const char *riron;
    Entries second; // the second specimen; the first and third are kGood
    // Text the refusal must contain: the figure's name with its value and, for a fault in one row,
    // the specimen number counted from 1.
    const char *named;
};

// Each row breaks a different rule, and a limit on density alone would not catch them all. A mass
// in water of 0 gives 1210.0 / 1215.3 = 0.996, and an SSD mass of 1200.0 gives 1210.0 / 499.9 =
// 2.420; both lie below 2.500, so the readings themselves have to be compared. The last row has no
// theoretical density, which leaves only the general bound to stop 1210.0 / 0.1 = 12100.
const SpecimenCase kImpossibleSpecimens[] = {
    {"theoretical density below the specimens' (voids -2.1, saturation above 100 %)", "2.300", kGood,
     "理論最大密度 2.300"},
    {"mass in water typed next to the SSD mass", "2.500", {"6.30", "1215.3", "1217.0", "1217.1", "130", "30"},
     "供試体2の水中質量 1217.0"},
    {"mass in water of 0", "2.500", {"6.30", "1210.0", "0", "1215.3", "130", "30"}, "供試体2の水中質量 0"},
    {"SSD mass below the mass in air", "2.500", {"6.30", "1210.0", "700.1", "1200.0", "130", "30"},
     "供試体2の表乾質量 1200.0"},
    {"a volume of 0.1 (density 12100)", "", {"6.30", "1210.0", "1209.9", "1210.0", "130", "30"},
     "供試体2の密度が 12100.000"},
};

// What a block holds after a refused computation: no density above the theoretical one or the bound, no voids or
// saturation outside 0 .. 100, no VMA below the asphalt volume.
template <class Block>
void expectOnlyPossibleFigures(const Block &b, double riron, int specimens, const std::string &where)
{
    for (int j = 0; j < specimens; ++j) {
        // A density the computation left blank counts as 0 here and passes; what matters is that
        // no impossible number was written.
        const double density = num(b.IKyoSitaiData[j][5]);
        EXPECT_LE(density, 10) << where << " specimen " << j + 1;
        // Without a theoretical density there is nothing to compare with, and comparing with 0
        // would fail every real density.
        if (riron > 0) {
            EXPECT_LE(density, riron) << where << " specimen " << j + 1;
        }
        EXPECT_GE(num(b.IKyoSitaiData[j][4]), 0) << where;
    }
    if (riron > 0) {
        EXPECT_LE(num(b.IJituMituHeikin), riron) << where;
    }
    // Voids and saturation may be blank after a refusal; only figures that were written have to
    // lie within 0 to 100.
    for (const QString &v : {b.IKugekiritu.str(), b.IHowado.str()})
        if (!v.isEmpty()) {
            EXPECT_GE(num(v), 0) << where;
            EXPECT_LE(num(v), 100) << where;
        }
}

TEST(ImpossibleSpecimens, RefusedByNameInTheMarshallTestAndBothLeabMethods)
{
    for (const SpecimenCase &c : kImpossibleSpecimens) {
        // The faulty specimen stands between two good ones, so the message has to point at number
        // 2 rather than at the first row or the block as a whole.
        const std::vector<Entries> rows = {kGood, c.second, kGood};
        const QString named = QString::fromUtf8(c.named);
        const double riron = num(QString::fromLatin1(c.riron));

        TIMrsData marshall{};
        setRows(marshall.IKyoSitaiData, rows);
        marshall.IAsRyo = QStringLiteral("5.0");
        marshall.IRironMitudo = QString::fromLatin1(c.riron);
        TMrs mrs;
        // The Marshall class takes the asphalt density and the coefficient as fields, while the
        // LEAB functions below read the density from the record and take the coefficient as an
        // argument. The values are the same in all three, so the same readings meet the same
        // conditions.
        mrs.AsMitu = 1.03;
        mrs.Keisu = 0.05;
        const QString m = mrs.Keisan(marshall, false);
        EXPECT_TRUE(m.contains(named)) << c.what << ": " << m.toStdString();
        expectOnlyPossibleFigures(marshall, riron, 3, std::string("Marshall: ") + c.what);

        TIMrsLEAB leab{};
        leab.IAsRyo = QStringLiteral("5.0");
        leab.IAsMitsudo = QStringLiteral("1.030");
        leab.IRironMax = QString::fromLatin1(c.riron);
        // Index 2 is used so that the prefix can be checked: blocks are numbered from 1 in the
        // message, hence ＬＥＡＢ3 below. The second method uses index 1 and expects ＬＥＡＢ2.
        setRows(leab.IMrsDataINLeab[2].IKyoSitaiData, rows);
        const QString l1 = LeabShikenBlocks(leab, 0.05);
        EXPECT_TRUE(l1.startsWith(QStringLiteral("ＬＥＡＢ3："))) << c.what << ": " << l1.toStdString();
        EXPECT_TRUE(l1.contains(named)) << c.what << ": " << l1.toStdString();
        expectOnlyPossibleFigures(leab.IMrsDataINLeab[2], riron, 3, std::string("LEAB 1: ") + c.what);

        TIMrsLEAB2 leab2{};
        leab2.IAsRyo = QStringLiteral("5.0");
        leab2.IAsMitsudo = QStringLiteral("1.030");
        leab2.IRironMax = QString::fromLatin1(c.riron);
        leab2.IPlantMitsudo = QStringLiteral("2.360");
        setRows(leab2.IMrsDataTsujyou[1].IKyoSitaiData, rows);
        const QString l2 = LeabShikenSeries2(leab2, 0.05);
        EXPECT_TRUE(l2.startsWith(QStringLiteral("ＬＥＡＢ2："))) << c.what << ": " << l2.toStdString();
        EXPECT_TRUE(l2.contains(named)) << c.what << ": " << l2.toStdString();
        expectOnlyPossibleFigures(leab2.IMrsDataTsujyou[1], riron, 3, std::string("LEAB 2: ") + c.what);
        // The result table is built after the refusal, from a series holding a refused block. It
        // must not turn what is left there into negative voids.
        LeabKekka2(leab2, QString(), QString());
        for (int i = 0; i < 5; ++i)
            EXPECT_GE(num(leab2.IMrsKekkaTsujyoKugeki[i]), 0) << c.what;
    }

    // Possible specimens are computed as before, with nothing to say.
    TIMrsLEAB leab{};
    leab.IAsRyo = QStringLiteral("5.0");
    leab.IAsMitsudo = QStringLiteral("1.030");
    leab.IRironMax = QStringLiteral("2.500");
    setRows(leab.IMrsDataTsujyou[0].IKyoSitaiData, {kGood, kGood});
    EXPECT_EQ(LeabShikenBlocks(leab, 0.05), QString());
    // From two specimens of density 2.349 against 2.500: (1 - 2.349 / 2.500) × 100 = 6.04, shown
    // as 6.0. This guards against rules so strict that they refuse ordinary specimens.
    EXPECT_EQ(leab.IMrsDataTsujyou[0].IKugekiritu.str(), QStringLiteral("6.0"));
}

// The settings of every simulation, each refused before a block is drawn, naming the setting.
struct SettingCase {
    const char *what;
    const char *named;
    std::function<void(TIMrsLEAB &, TIMrsSIMLEAB &, TIMrsLEAB2 &, TIMrsSIMLEAB2 &, QString &scatter)> set;
};

// The scatter reaching to 0.2 is possible by itself but not with the densities it is added to:
// voids of 3.5 at 2.500 mean 2.4125, and 2.4125 + 0.2 = 2.6125 exceeds 2.500. For the second
// method a degree of 150 on the plant density 2.360 means 3.54, also above 2.500.
const SettingCase kLeabSettings[] = {
    {"a density scatter of -3_3", "実際密度のばらつき",
     [](auto &, auto &, auto &, auto &, QString &s) { s = QStringLiteral("-3_3"); }},
    {"a density scatter reaching above the theoretical density", "実際密度のばらつき",
     [](auto &, auto &, auto &, auto &, QString &s) { s = QStringLiteral("-0.01_0.2"); }},
    {"no theoretical density", "理論最大密度",
     [](TIMrsLEAB &m, auto &, TIMrsLEAB2 &m2, auto &, QString &) {
         m.IRironMax.clear();
         m2.IRironMax.clear();
     }},
    {"voids below 0", "空隙率",
     [](auto &, TIMrsSIMLEAB &s, auto &, TIMrsSIMLEAB2 &s2, QString &) {
         s.IKugeki_R[0] = QStringLiteral("-6_-2");
         s2.IShimekatamedo_R[0] = QStringLiteral("-6_-2");
     }},
    {"voids above 100", "空隙率",
     [](auto &, TIMrsSIMLEAB &s, auto &, TIMrsSIMLEAB2 &s2, QString &) {
         s.IKugeki_R[0] = QStringLiteral("110_120");
         s2.IShimekatamedo_R[0] = QStringLiteral("150_160");
     }},
    {"a mass in air of 0", "空中質量",
     [](auto &, TIMrsSIMLEAB &s, auto &, TIMrsSIMLEAB2 &s2, QString &) {
         s.IKuchu_R[0] = QStringLiteral("0_0");
         s2.IKuchu_R[0] = QStringLiteral("0_0");
     }},
};

TEST(ImpossibleSettings, RefusedByBothLeabSimulations)
{
    for (const SettingCase &c : kLeabSettings) {
        TIMrsLEAB m{};
        TIMrsSIMLEAB sim{};
        TIMrsLEAB2 m2{};
        TIMrsSIMLEAB2 sim2{};
        // From here to the scatter every setting is a possible one, so the one thing c.set changes
        // afterwards is the only reason for a refusal. A default added after c.set could undo the
        // case.
        m.IAsRyo = m2.IAsRyo = QStringLiteral("5.0");
        m.IAsMitsudo = m2.IAsMitsudo = QStringLiteral("1.030");
        m.IRironMax = m2.IRironMax = QStringLiteral("2.500");
        m2.IPlantMitsudo = QStringLiteral("2.360");
        sim.ICount = sim2.ICount = QStringLiteral("3");
        // Only the first block is ticked, which is why exactly one message is expected from each
        // simulation.
        sim.ICheck[0] = sim2.ICheck[0] = true;
        for (int b = 0; b < 10; ++b) {
            sim.IKuchu_R[b] = QStringLiteral("1180_1200");
            sim.IKyusui_R[b] = QStringLiteral("1.0_3.0");
            sim.IKugeki_R[b] = QStringLiteral("3.5_5.0");
            sim.IAtusa_R[b] = QStringLiteral("1.000");
        }
        for (int i = 0; i < 5; ++i) {
            sim2.IShimekatamedo_R[i] = QStringLiteral("98.5_101.0");
            sim2.IKuchu_R[i] = QStringLiteral("1180_1200");
            sim2.IKyusui_R[i] = QStringLiteral("1.0_3.0");
            sim2.IAtusa_R[i] = QStringLiteral("1.000");
        }
        QString scatter;
        c.set(m, sim, m2, sim2, scatter);
        const QString named = QString::fromUtf8(c.named);
        // The second method reads voids from its compaction degrees.
        const QString named2 = named == QStringLiteral("空隙率") ? QStringLiteral("締固め度") : named;
        platform::SetRandSeed(3);
        const QStringList r1 = LeabSimulation(sim, m, 0.05, scatter);
        // An assertion that ends the test, because r1[0] on the next line would be out of range if
        // the list were empty.
        ASSERT_EQ(r1.size(), 1) << c.what;
        EXPECT_TRUE(r1[0].contains(named)) << c.what << ": " << r1[0].toStdString();
        // The record was created empty for this case, so a mean density here would show that
        // specimens were drawn despite the refusal.
        EXPECT_TRUE(sim.IMrsData[0].IJituMituHeikin.isEmpty()) << c.what;
        const QStringList r2 = LeabSimulation2(sim2, m2, 0.05, scatter);
        ASSERT_EQ(r2.size(), 1) << c.what;
        EXPECT_TRUE(r2[0].contains(named2)) << c.what << ": " << r2[0].toStdString();
        EXPECT_TRUE(sim2.IMrsData[0].IJituMituHeikin.isEmpty()) << c.what;
    }

    // A plant density of 0 gives the second method no densities at all.
    TIMrsLEAB2 m2{};
    TIMrsSIMLEAB2 sim2{};
    m2.IRironMax = QStringLiteral("2.500");
    m2.IPlantMitsudo = QStringLiteral("0");
    sim2.ICount = QStringLiteral("3");
    sim2.ICheck[0] = true;
    // The degrees are ordinary ones; multiplied by a plant density of 0 they give a density of 0,
    // so the message has to name the plant density and not the degrees.
    sim2.IShimekatamedo_R[0] = QStringLiteral("98.5_101.0");
    sim2.IKuchu_R[0] = QStringLiteral("1180_1200");
    sim2.IKyusui_R[0] = QStringLiteral("1.0_3.0");
    const QStringList r = LeabSimulation2(sim2, m2, 0.05, QString());
    ASSERT_EQ(r.size(), 1);
    EXPECT_TRUE(r[0].contains(QStringLiteral("プラントの実際密度"))) << r[0].toStdString();
    EXPECT_TRUE(sim2.IMrsData[0].IKyoSitaiData[0][0].isEmpty());
}

// Fixture with a filled record and two ticked blocks of possible settings, which each case then
// spoils in one place. The members are public because the case functions reach them through a
// reference to this class, where protected access would not be allowed.
class ImpossibleMarshallSettings : public StepWindowTest {
public:
    TIPData &rec() { return d(); }

protected:
    void SetUp() override
    {
        StepWindowTest::SetUp();
        marshallfixture::FillMix(d(), adopted);
        marshallfixture::FillSeries(d());
        in.labKeisu = in.plantKeisu = 0.0246;
        // Two blocks are ticked so that cases can spoil either one; a check that stopped after
        // block 0 would miss the voids set in block 1.
        for (int b : {0, 1}) {
            sim.ICheck[b] = true;
            sim.ISaiAsRyo[b] = QStringLiteral("5.0");
            sim.IKuchu_R[b] = QStringLiteral("1180_1200");
            sim.IKyusui_R[b] = QStringLiteral("0.5_1.5");
            sim.IKugeki_R[b] = QStringLiteral("3_5");
        }
        sim.ICount = QStringLiteral("3");
    }
public:
    THijyuHosei adopted;
    TISimData sim{};
    MrsSimInput in;
};

TEST_F(ImpossibleMarshallSettings, TheNumericSimulationRefusesBeforeDrawing)
{
    const struct {
        const char *what;
        const char *named;
        std::function<void(ImpossibleMarshallSettings &)> set;
    } cases[] = {
        {"an empty theoretical density in a block", "理論最大密度",
         [](auto &t) { t.rec().IRironMax.IRironSaidai[1].clear(); }},
        {"voids -6_-2", "空隙率の範囲 -6_-2", [](auto &t) { t.sim.IKugeki_R[1] = QStringLiteral("-6_-2"); }},
        {"voids 110_120", "空隙率の範囲 110_120", [](auto &t) { t.sim.IKugeki_R[0] = QStringLiteral("110_120"); }},
        {"a density scatter of -3_3", "実際密度のばらつき", [](auto &t) { t.in.densityScatter = QStringLiteral("-3_3"); }},
        {"a mass in air of 0", "空中質量", [](auto &t) { t.sim.IKuchu_R[0] = QStringLiteral("0"); }},
        {"an SSD difference below 0", "表乾", [](auto &t) { t.sim.IKyusui_R[0] = QStringLiteral("-3_-1"); }},
    };
    for (const auto &c : cases) {
        // Run again for each case to put back the record and the ranges that the previous case
        // spoiled.
        SetUp();
        c.set(*this);
        // Copied after the case has made its change, so the comparison below shows only what the
        // simulation itself wrote.
        const TIMrs before = d().IMrs;
        platform::SetRandSeed(5);
        const MrsSimResult result = MrsSimulation(d(), sim, adopted, in);
        EXPECT_TRUE(result.refused.contains(QString::fromUtf8(c.named))) << c.what << ": "
                                                                          << result.refused.toStdString();
        // The simulation must refuse with the same text the separate settings check gives, so that
        // asking beforehand and running cannot disagree.
        EXPECT_EQ(result.refused, MrsSimSettingsProblem(d(), sim, adopted, in.densityScatter)) << c.what;
        for (int b = 0; b < 13; ++b)
            for (int j = 0; j < 6; ++j)
                for (int k = 0; k < 14; ++k)
                    EXPECT_EQ(d().IMrs.IMrsData[b].IKyoSitaiData[j][k].str(), before.IMrsData[b].IKyoSitaiData[j][k].str())
                        << c.what;
    }
    SetUp();
    // The unspoiled settings must raise no objection. The scatter is passed as empty text because
    // in.densityScatter still holds what a case above put there; SetUp does not write it.
    EXPECT_EQ(MrsSimSettingsProblem(d(), sim, adopted, QString()), QString());
}

TEST_F(ImpossibleMarshallSettings, TheChartMethodRefusesBeforeDrawingAndNeverInventsAMassRange)
{
    TSIM2 s2;
    s2.SetDefaults(d());
    // The same chart readings at all 13 positions. The density 2.35 is possible under a
    // theoretical density of 2.512 but not under 2.300, which is what the chart density case
    // relies on.
    for (int p = 0; p < 13; ++p) {
        s2.MrsSim2.IG_Jitumitu[p] = 2.35;
        s2.MrsSim2.IG_Kugeki[p] = 4;
        s2.MrsSim2.IG_Anteido[p] = 10;
        s2.MrsSim2.IG_Fllow[p] = 30;
    }
    Sim2GenInput gen;
    gen.ticked[0] = true;
    gen.count = QStringLiteral("3");
    gen.collar = QStringLiteral("10.16");

    const struct {
        const char *what;
        const char *named;
        std::function<void(TIPData &, TISimData2 &)> set;
    } cases[] = {
        // Before the Marshall computation has put the block's theoretical density into the record.
        {"an empty mass range without a theoretical density", "空中質量の範囲",
         [](TIPData &d, TISimData2 &s) {
             s.IKuchu_R[0].clear();
             d.IMrs.IMrsData[0].IRironMitudo.clear();
         }},
        {"a density scatter of 3", "実際密度のばらつき",
         [](TIPData &d, TISimData2 &s) {
             d.IMrs.IMrsData[0].IRironMitudo = QStringLiteral("2.512");
             s.IJitumitu_R[0] = QStringLiteral("3");
         }},
        {"a chart density above the theoretical one", "図表の実際密度",
         [](TIPData &d, TISimData2 &s) {
             d.IMrs.IMrsData[0].IRironMitudo = QStringLiteral("2.300");
             s.IJitumitu_R[0] = QStringLiteral("0.003");
         }},
        {"an SSD difference below 0", "表乾",
         [](TIPData &, TISimData2 &s) { s.IKyusui_R[0] = QStringLiteral("-2_-1"); }},
    };
    for (const auto &c : cases) {
        // The settings are a fresh copy for each case, but the record keeps what earlier cases
        // wrote to it. The first three cases therefore set or clear the theoretical density
        // themselves.
        TISimData2 sim2 = s2.MrsSim2;
        c.set(d(), sim2);
        const TIMrs before = d().IMrs;
        // Both ways of running the chart method must refuse alike, and the second run starts from
        // whatever the first left in sim2 and the record.
        for (bool fixed : {false, true}) {
            try {
                fixed ? Sim2RunFixedMeans(d(), sim2, gen) : Sim2Run(d(), sim2, gen);
                // Reached only when the call returned without throwing, which means the setting
                // was accepted.
                ADD_FAILURE() << c.what << " was not refused";
            } catch (const platform::CommandError &e) {
                EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.named))) << c.what << ": "
                                                                              << e.message().toStdString();
                EXPECT_TRUE(e.message().startsWith(QStringLiteral("試験 1："))) << c.what;
            }
            for (int j = 0; j < 6; ++j)
                for (int k = 0; k < 14; ++k)
                    EXPECT_EQ(d().IMrs.IMrsData[0].IKyoSitaiData[j][k].str(),
                              before.IMrsData[0].IKyoSitaiData[j][k].str())
                        << c.what;
        }
        // A mass range worked out from a missing theoretical density would come out as "0_0"; the
        // refusal must not leave one behind in the settings.
        EXPECT_NE(sim2.IKuchu_R[0].str(), QStringLiteral("0_0")) << c.what;
    }

    // An unticked block without a theoretical density keeps its empty mass range rather than "0_0".
    TISimData2 sim2 = s2.MrsSim2;
    // Block 0 is ticked and has a theoretical density, so its empty mass range is filled with one
    // starting above 0. Block 5 has neither, and its range must stay empty without stopping the
    // run.
    d().IMrs.IMrsData[0].IRironMitudo = QStringLiteral("2.512");
    d().IMrs.IMrsData[5].IRironMitudo.clear();
    sim2.IKuchu_R[0].clear();
    sim2.IKuchu_R[5].clear();
    platform::SetRandSeed(9);
    Sim2Run(d(), sim2, gen);
    EXPECT_TRUE(sim2.IKuchu_R[5].isEmpty());
    EXPECT_GT(GetRangeMin(sim2.IKuchu_R[0].str()), 0);
}

// 空隙率算出: P 2.398, T 2.452.
TEST(ImpossibleSettings, TheVoidRatioCalculatorRefusesDegreesNoSpecimenReaches)
{
    // The density is the degree times P, and the voids follow from T: 2.398 × 0.98 = 2.350 and (1
    // - 2.350 / 2.452) × 100 = 4.2. At 102.5 the density is 2.458, above T, so the voids would be
    // negative; the highest degree possible here is about 102.2. Degrees of 0 and below give no
    // density at all.
    const struct {
        const char *degree;
        const char *voids;
        const char *named;
    } cases[] = {{"98.0", "4.2", ""},
                 {"102.5", "", "締固め度 102.5％"},
                 {"150", "", "締固め度 150％"},
                 {"-5", "", "締固め度 -5％"},
                 {"0", "", "締固め度 0％"}};
    for (const auto &c : cases) {
        const QString degree = QString::fromLatin1(c.degree);
        EXPECT_EQ(LeabKugekiritu(QStringLiteral("2.398"), QStringLiteral("2.452"), degree), QString::fromLatin1(c.voids))
            << c.degree;
        const QString why = LeabKugekirituImpossible(QStringLiteral("2.398"), QStringLiteral("2.452"), degree);
        // An empty name marks the row that must be accepted. This line is what tests that row,
        // since the contains check after it is true for an empty text whatever the message.
        EXPECT_EQ(why.isEmpty(), *c.named == 0) << c.degree;
        EXPECT_TRUE(why.contains(QString::fromUtf8(c.named))) << c.degree << ": " << why.toStdString();
    }
    EXPECT_TRUE(LeabKugekirituImpossible(QStringLiteral("0"), QStringLiteral("2.452"), QStringLiteral("98"))
                    .contains(QStringLiteral("プラントの実際密度")));
}

} // namespace
