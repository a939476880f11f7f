// The site mix test's calculations: target and combined gradation, the key-sieve calculation, the blend solver,
// the simulation settings store (GHSIM) and the simulated draws.
#include <memory>

#include <gtest/gtest.h>

#include "StepWindowSupport.h"
#include "calc/sitemix/KeySieveCalc.h"
#include "calc/sitemix/SiteMixSolver.h"
#include "calc/sitemix/TGHSimulation.h"
#include "calc/sitemix/TGenbaHaigoSiken.h"
#include "platform/Random.h"
#include "platform/StoredText.h"
#include "record/TIPData.h"
#include "support/ScriptedResponder.h"

using SiteMix = sitemix::TGenbaHaigoSiken;
using sitemix::TKeySieveCalc;
using sitemix::TKeySieveMaterial;
using sitemix::TSiteMixOptions;

namespace {

// A record with five sieve rows: 19.0, 13.2, 4.75, 2.36 and 75 μm.
std::unique_ptr<TIPData> fiveRowRecord()
{
    auto d = std::make_unique<TIPData>();
    d->MainRyudo.kikakuti[7] = QStringLiteral("100");
    d->MainRyudo.kikakuti[8] = QStringLiteral("95_100");
    d->MainRyudo.kikakuti[10] = QStringLiteral("55_70");
    d->MainRyudo.kikakuti[11] = QStringLiteral("35_50");
    d->MainRyudo.kikakuti[17] = QStringLiteral("4_8");
    return d;
}

QStringList texts(const platform::ShortStr<8> *a, int n)
{
    QStringList v;
    for (int i = 0; i < n; ++i)
        v << a[i].str();
    return v;
}

void setBin(TIGenbaHaigoBin &bin, const QString &name, const QString &ratio, const QStringList &ryudo)
{
    bin.IBinName = name;
    bin.IHaigoritu = ratio;
    for (int q = 0; q < ryudo.size(); ++q)
        bin.IRyudo[q] = ryudo[q];
}

// --- contributions and combined gradation -------------------------------------------------------------------------

struct GoseiCase {
    const char *what;
    int decimals;
    QString ratio;
    QStringList ryudo;
    QStringList contributions;
    QStringList combined;
};

class SiteMixGosei : public ::testing::TestWithParam<GoseiCase> {};

TEST_P(SiteMixGosei, ContributionsAndCombined)
{
    const GoseiCase &c = GetParam();
    auto d = fiveRowRecord();
    setBin(d->IGenbaHaigo.IBin[0], QStringLiteral("1番"), c.ratio, c.ryudo);
    d->IGenbaHaigo.IBin[1].IAXB[0] = QStringLiteral("9"); // an unnamed element takes no part: left as it is
    TSiteMixOptions o;
    o.Decimals = c.decimals;
    SiteMix::GetGosei(d->IGenbaHaigo, 5, o);
    EXPECT_EQ(texts(d->IGenbaHaigo.IBin[0].IAXB, 6), c.contributions) << c.what;
    EXPECT_EQ(texts(d->IGenbaHaigo.IGosei, 6), c.combined) << c.what;
    EXPECT_EQ(d->IGenbaHaigo.IBin[1].IAXB[0].str(), QStringLiteral("9"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SiteMixGosei,
    ::testing::Values(
        GoseiCase{"all blank: the whole ratio on every row", 1, "20", {},
                  {"20.0", "20.0", "20.0", "20.0", "20.0", ""}, {"20.0", "20.0", "20.0", "20.0", "20.0", ""}},
        GoseiCase{"a blank after the first value adds nothing", 1, "50", {"100", "95", "", "40", ""},
                  {"50.0", "47.5", "", "20.0", "", ""}, {"50.0", "47.5", "0.1", "20.0", "", ""}},
        GoseiCase{"60, 0, 20: the middle row a trace, the last row empty", 1, "100", {"", "60", "0", "20", "0"},
                  {"100.0", "60.0", "", "20.0", "", ""}, {"100.0", "60.0", "0.1", "20.0", "", ""}},
        GoseiCase{"two decimals", 2, "33.33", {"100", "50"}, {"33.33", "16.67", "", "", "", ""},
                  {"33.33", "16.67", "", "", "", ""}}),
    [](const auto &info) { return "Case" + std::to_string(info.index); });

// --- target gradation ---------------------------------------------------------------------------------------------

TEST(SiteMixTarget, FromTheBlendAndTheDensityCorrectedRatios)
{
    auto d = fiveRowRecord();
    auto &g = d->IKotuhaigo.IGrid1;
    g[0][0] = QStringLiteral("粗骨材");
    for (int j = 0; j < 5; ++j)
        g[0][j + 2] = QStringList{"100", "90", "20", "5", "1"}[j];
    // An unnamed row between named ones: the named row after it still counts.
    g[2][0] = QStringLiteral("砂");
    for (int j = 0; j < 5; ++j)
        g[2][j + 2] = QStringList{"", "", "100", "80", "10"}[j];
    d->IHijyuHosei.IGrid1[1][1] = QStringLiteral("60");
    d->IHijyuHosei.IGrid1[1][4] = QStringLiteral("62");
    d->IHijyuHosei.IGrid1[3][1] = QStringLiteral("40");
    d->IHijyuHosei.IGrid1[3][4] = QStringLiteral("38");

    TSiteMixOptions o;
    d->IHijyuHosei.IHosei = 1; // not corrected: cell 1
    SiteMix::GetMokuhyo(*d, o);
    EXPECT_EQ(texts(d->IGenbaHaigo.IMokuhyo, 6), (QStringList{"100.0", "94.0", "52.0", "35.0", "4.6", ""}));
    d->IHijyuHosei.IHosei = 0; // corrected: cell 4
    SiteMix::GetMokuhyo(*d, o);
    EXPECT_EQ(texts(d->IGenbaHaigo.IMokuhyo, 6), (QStringList{"100.0", "93.8", "50.4", "33.5", "4.4", ""}));

    // F/A mode: ratios and passing from the blend at the set asphalt content.
    auto &s = d->ISetASKotuhaigo.IGrid1;
    s[0][0] = QStringLiteral("A");
    s[0][1] = QStringLiteral("100");
    for (int j = 0; j < 5; ++j)
        s[0][j + 2] = QStringList{"100", "80", "50", "30", "5"}[j];
    o.FAMode = true;
    SiteMix::GetMokuhyo(*d, o);
    EXPECT_EQ(texts(d->IGenbaHaigo.IMokuhyo, 6), (QStringList{"100.0", "80.0", "50.0", "30.0", "5.0", ""}));
}

TEST(SiteMixTarget, OptionsFromTheSettings)
{
    testenv::resetForTest();
    auto d = fiveRowRecord();
    const auto decimals = [&](const QString &v) {
        WriteSettingString(QStringLiteral("value2"), v);
        return TSiteMixOptions::FromSettings(*d).Decimals;
    };
    EXPECT_EQ(decimals("0"), 0);
    EXPECT_EQ(decimals("3"), 3);
    EXPECT_EQ(decimals("4"), 1);
    EXPECT_EQ(decimals(""), 1);
    d->IRironMax.IFbyA = QStringLiteral("1.2");
    EXPECT_FALSE(TSiteMixOptions::FromSettings(*d).FAMode); // F/A set, HaigouFASaiKeisan not "True"
    WriteSettingString(QStringLiteral("HaigouFASaiKeisan"), QStringLiteral("True"));
    EXPECT_TRUE(TSiteMixOptions::FromSettings(*d).FAMode);
    EXPECT_EQ(TSiteMixOptions::FromSettings(*d).GridPattern(), QStringLiteral("##0.0"));
}

// --- key-sieve calculation ----------------------------------------------------------------------------------------

const std::vector<QString> kLabels = {"13.2", "4.75", "2.36", "75μ"};

TKeySieveMaterial material(const QString &ratio, const std::vector<QString> &ryudo, bool fixed = false)
{
    return {QStringLiteral("M"), fixed, ratio, ryudo};
}

TEST(SiteMixKeySieve, TwoMaterialsMeetTheTarget)
{
    // The target is the blend 60 / 40 of the two: 13.2 100, 4.75 58, 2.36 39, 75 μm 8.6.
    const std::vector<QString> targets = {"100.0", "58.0", "39.0", "8.6"};
    const auto coarse = material("60", {"100", "30", "5", "1"});
    const auto fine = material("40", {"100", "100", "90", "20"});
    TKeySieveCalc met(kLabels, {coarse, fine}, targets);
    met.Run();
    EXPECT_TRUE(met.Converged());
    EXPECT_EQ(met.Passes(), 1);
    EXPECT_EQ(met.Ratios(), (std::vector<QString>{"60.0", "40.0"}));

    // From 50 / 50 the fine material is set on 75 μm and the coarse one takes the rest, twice.
    TKeySieveCalc calc(kLabels, {material("50", coarse.Ryudo), material("50", fine.Ryudo)}, targets);
    calc.Run();
    EXPECT_TRUE(calc.Converged());
    EXPECT_TRUE(calc.NotConverged().isEmpty());
    EXPECT_EQ(calc.Passes(), 2);
    EXPECT_EQ(calc.Ratios(), (std::vector<QString>{"60.0", "40.0"}));
    EXPECT_EQ(calc.Matrix()[19][6], QStringLiteral("8.6"));
}

TEST(SiteMixKeySieve, FixedFineMaterialStartsAtTwoThirtySix)
{
    // 50 / 40 / 10, the fine material (K < 1) fixed at 10: the free step is taken on 2.36.
    const std::vector<QString> targets = {"100.0", "65.0", "36.5", "10.5"};
    TKeySieveCalc calc(kLabels,
                       {material("45", {"100", "30", "5", "1"}), material("45", {"100", "100", "60", "5"}),
                        material("10", {"100", "100", "100", "80"}, true)},
                       targets);
    calc.Run();
    EXPECT_TRUE(calc.Converged());
    EXPECT_TRUE(calc.NotConverged().isEmpty());
    EXPECT_EQ(calc.Passes(), 2);
    EXPECT_EQ(calc.Ratios(), (std::vector<QString>{"50.0", "40.0", "10"}));
}

TEST(SiteMixKeySieve, StopsAtThePassLimitAndLeavesWhatCannotMove)
{
    const std::vector<QString> targets = {"100.0", "58.0", "200.0", "8.6"}; // 2.36 can never be met
    TKeySieveCalc calc(kLabels,
                       {material("50", {"100", "30", "5", "1"}), material("43", {"", "", "100", "20"}),
                        material("7", {"0", "0", "0", "0"})}, // passes nothing: never adjusted
                       targets);
    calc.Run();
    EXPECT_FALSE(calc.Converged());
    EXPECT_EQ(calc.Passes(), TKeySieveCalc::kMaxPasses);
    // The user is told: the passes are counted and the key sieve still missed is named with both figures.
    EXPECT_TRUE(calc.NotConverged().startsWith(QStringLiteral("自動計算は11回の計算で収束しませんでした。ふるい 2.36 の合成粒度が ")))
        << calc.NotConverged().toStdString();
    EXPECT_TRUE(calc.NotConverged().contains(QStringLiteral("目標 200.0 ％"))) << calc.NotConverged().toStdString();
    EXPECT_EQ(calc.Ratios()[2], QStringLiteral("7"));
    // Blank cells above a 100 read as 100.
    EXPECT_EQ(calc.Matrix()[2][3], QStringLiteral("100.0"));
    EXPECT_EQ(calc.Matrix()[2][4], QStringLiteral("100.0"));
}

TEST(SiteMixKeySieve, ATenthMaterialKeepsItsRatio)
{
    std::vector<TKeySieveMaterial> ten;
    for (int i = 0; i < 10; ++i)
        ten.push_back(material("10", {"100", "50", "20", QString::number(i)}));
    TKeySieveCalc calc(kLabels, ten, {"100.0", "50.0", "20.0", "5.0"});
    calc.Run();
    ASSERT_EQ(calc.Ratios().size(), 10u);
    EXPECT_EQ(calc.Ratios()[9], QStringLiteral("10"));
}

// --- the key-sieve calculation on realistic plants, with its result checked before it is taken -------------------

// Dense-graded 13 on eight rows; the hot bins of plants of three to five bins, a stone dust and the glass bin.
const QStringList kDenseRows = {"19.0", "13.2", "4.75", "2.36", "600μ", "300μ", "150μ", "75μ"};

struct SiteColumn {
    const char *name;
    const char *ratio;
    QStringList ryudo; // blank: no gradation at all
    bool fixed = false;
};

const QStringList kBin13_20 = {"100", "30.0", "2.0", "1.0", "0.8", "0.6", "0.4", "0.3"};
const QStringList kBin5_13 = {"100", "98.0", "8.0", "2.0", "1.0", "0.8", "0.6", "0.4"};
const QStringList kBin5_20 = {"100", "62.0", "5.0", "1.5", "0.9", "0.7", "0.5", "0.4"};
const QStringList kBin25_5 = {"100", "100", "92.0", "12.0", "2.0", "1.5", "1.0", "0.8"};
const QStringList kBin0_25 = {"100", "100", "100", "96.0", "55.0", "33.0", "18.0", "9.0"};
const QStringList kBin0_12 = {"100", "100", "100", "100", "78.0", "47.0", "25.0", "12.0"};
const QStringList kBin12_25 = {"100", "100", "100", "88.0", "20.0", "8.0", "4.0", "2.0"};
const QStringList kDust = {"", "", "", "", "100", "100", "100", "80"};

struct KeySieveCase {
    const char *what;
    std::vector<SiteColumn> start;   // the table when "自動計算" is pressed
    std::vector<const char *> truth; // ratios whose combined gradation is the target
    bool taken;                      // the proposal is taken (else refused with the ratios kept)
    const char *named;               // a text the refusal names (material or sieve)
};

TIGenbaHaigo siteBlock(const std::vector<SiteColumn> &cols, const std::vector<const char *> &ratios)
{
    TIGenbaHaigo g{};
    for (int q = 0; q < kDenseRows.size(); ++q)
        g.IFuruime[q] = kDenseRows[q];
    for (size_t i = 0; i < cols.size(); ++i)
        setBin(g.IBin[i], QString::fromUtf8(cols[i].name), QString::fromUtf8(ratios[i]), cols[i].ryudo);
    return g;
}

class SiteMixKeySieveGuard : public ::testing::TestWithParam<KeySieveCase> {};

TEST_P(SiteMixKeySieveGuard, TakenRatiosHoldOrTheRefusalSaysWhy)
{
    const KeySieveCase &c = GetParam();
    const int rows = int(kDenseRows.size());
    TSiteMixOptions o;
    // The target: the combined gradation of the true ratios, as the window computes it.
    TIGenbaHaigo truth = siteBlock(c.start, c.truth);
    SiteMix::GetGosei(truth, rows, o);

    std::vector<TKeySieveMaterial> materials;
    std::vector<const char *> startRatios;
    for (const SiteColumn &col : c.start) {
        materials.push_back({QString::fromUtf8(col.name), col.fixed, QString::fromUtf8(col.ratio),
                             std::vector<QString>(col.ryudo.begin(), col.ryudo.end())});
        materials.back().Ryudo.resize(size_t(rows));
        startRatios.push_back(col.ratio);
    }
    std::vector<QString> labels(kDenseRows.begin(), kDenseRows.end()), targets;
    for (int q = 0; q < rows; ++q)
        targets.push_back(truth.IGosei[q].str());
    TKeySieveCalc calc(labels, materials, targets);
    calc.Run();

    TIGenbaHaigo proposed = siteBlock(c.start, startRatios);
    for (size_t b = 0; b < calc.Ratios().size(); ++b)
        proposed.IBin[b].IHaigoritu = calc.Ratios()[b];
    const QString problem = sitemix::KeySieveProposalProblem(proposed, rows, calc, o);
    EXPECT_EQ(problem.isEmpty(), c.taken) << c.what << ": " << problem.toStdString();
    if (!problem.isEmpty()) {
        EXPECT_TRUE(problem.contains(QString::fromUtf8(c.named))) << c.what << ": " << problem.toStdString();
        EXPECT_TRUE(problem.contains(QStringLiteral("配合率は計算前のまま"))) << c.what;
        return;
    }
    // Taken: every ratio in 0 .. 100, together 100, and the combined gradation a percentage on every row.
    double sum = 0;
    for (size_t b = 0; b < c.start.size(); ++b) {
        const double r = proposed.IBin[b].IHaigoritu.str().toDouble();
        EXPECT_GE(r, 0) << c.what << " " << b;
        EXPECT_LE(r, 100) << c.what << " " << b;
        sum += r;
    }
    EXPECT_NEAR(sum, 100, 1e-9) << c.what;
    SiteMix::GetGosei(proposed, rows, o);
    for (int q = 0; q < rows; ++q) {
        double combined = 0;
        for (size_t b = 0; b < c.start.size(); ++b)
            combined += proposed.IBin[b].IAXB[q].str().toDouble();
        EXPECT_GE(combined, 0) << c.what << " " << q;
        EXPECT_LE(combined, 100 + 1e-9) << c.what << " " << q;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Plants, SiteMixKeySieveGuard,
    ::testing::Values(
        KeySieveCase{"four bins and stone dust, started at the truth",
                     {{"1番", "10", kBin13_20}, {"2番", "30", kBin5_13}, {"3番", "20", kBin25_5},
                      {"4番", "36", kBin0_25}, {"石粉", "4", kDust, true}},
                     {"10", "30", "20", "36", "4"}, true, ""},
        KeySieveCase{"four bins and stone dust, started off the band",
                     {{"1番", "24", kBin13_20}, {"2番", "24", kBin5_13}, {"3番", "24", kBin25_5},
                      {"4番", "24", kBin0_25}, {"石粉", "4", kDust, true}},
                     {"10", "30", "20", "36", "4"}, true, ""},
        KeySieveCase{"three bins, stone dust fixed",
                     {{"1番", "30", kBin5_20}, {"2番", "30", kBin25_5}, {"3番", "36", kBin0_25},
                      {"石粉", "4", kDust, true}},
                     {"42", "18", "36", "4"}, true, ""},
        // Five free bins: the step on 4.75 sets the bin that passes most there, 1.2 to 2.5 mm, far below zero.
        KeySieveCase{"five bins, glass bin before the fine bins",
                     {{"1番", "10", kBin13_20}, {"2番", "28", kBin5_13}, {"ガラス", "0", {}}, {"3番", "20", kBin25_5},
                      {"4番", "20", kBin12_25}, {"5番", "18", kBin0_12}, {"石粉", "4", kDust, true}},
                     {"10", "30", "0", "20", "18", "18", "4"}, false, "「4番」の配合率"},
        KeySieveCase{"five bins, the two fine bins fixed",
                     {{"1番", "10", kBin13_20}, {"2番", "28", kBin5_13}, {"ガラス", "0", {}}, {"3番", "20", kBin25_5},
                      {"4番", "18", kBin12_25, true}, {"5番", "18", kBin0_12, true}, {"石粉", "4", kDust, true}},
                     {"10", "30", "0", "20", "18", "18", "4"}, true, ""},
        // The fault met in the field: a bin the simulation left empty still holds a ratio.
        KeySieveCase{"a bin with a ratio and no gradation",
                     {{"1番", "10", kBin13_20}, {"2番", "20", kBin5_13}, {"ガラス", "25", {}}, {"3番", "15", kBin25_5},
                      {"4番", "26", kBin0_25}, {"石粉", "4", kDust, true}},
                     {"10", "30", "0", "20", "36", "4"}, false, "ガラス"},
        KeySieveCase{"a passing of −1.3 % entered on a bin",
                     {{"1番", "10", kBin13_20},
                      {"2番", "30", {"100", "98.0", "8.0", "2.0", "1.0", "0.8", "0.6", "-1.3"}},
                      {"3番", "20", kBin25_5}, {"4番", "36", kBin0_25}, {"石粉", "4", kDust, true}},
                     {"10", "30", "20", "36", "4"}, true, ""},
        KeySieveCase{"every free bin fixed but one that passes little: the remainder drives it out of range",
                     {{"1番", "60", kBin13_20, true}, {"2番", "50", kBin5_13, true}, {"3番", "0", kBin25_5},
                      {"4番", "0", kBin0_25, true}, {"石粉", "4", kDust, true}},
                     {"10", "30", "20", "36", "4"}, false, "3番"}),
    [](const auto &info) { return "Case" + std::to_string(info.index); });

// --- blend solver -------------------------------------------------------------------------------------------------

sitemix::TGenbaKeisanData solverData(double target236, double fixedRatio)
{
    sitemix::TGenbaKeisanData d{};
    // Rows 13.2, 4.75, 2.36, 75 μm; material 0 fixed (stone dust), 1 and 2 free.
    const double rows[3][4] = {{100, 100, 100, 100}, {100, 40, 10, 1}, {100, 100, 80, 10}};
    for (int m = 0; m < 3; ++m)
        for (int j = 0; j < 4; ++j)
            d.TukaRitu[size_t(m)][size_t(j)] = rows[m][j];
    d.Kotei[0] = true;
    d.Haigoritu[0] = fixedRatio;
    d.Haigoritu[1] = 50;
    d.MokuhyoRyudo = {100, 60, target236, 6};
    return d;
}

TEST(SiteMixSolver, KeyRowIsTheTwoThirtySixRow)
{
    EXPECT_EQ(sitemix::GenbaKeySieve({"13.2", "4.75", "2.36", "75μ"}), 3);
    EXPECT_EQ(sitemix::GenbaKeySieve({"13.2", "4.75", "600μ"}), 2);
    EXPECT_EQ(sitemix::GenbaKeySieve({"13.2", "600μ"}), 1);
}

TEST(SiteMixSolver, MatchesTheHandSolution)
{
    // 100 (a + b) = 95 and 10 a + 80 b = 40 − 5: a = 0.5857…, b = 0.3642…
    auto d = solverData(40, 5);
    sitemix::HaigorituKeisanGenba(3, 4, d, 3, 1);
    EXPECT_DOUBLE_EQ(d.Haigoritu[1], 58.6);
    EXPECT_DOUBLE_EQ(d.Haigoritu[2], 36.4);
    EXPECT_DOUBLE_EQ(d.Haigoritu[0], 5);
    EXPECT_NEAR(d.GoseiRyudo[2], 5 + 5.86 + 29.12, 1e-9);
}

TEST(SiteMixSolver, RoundingDifferenceNeverLandsOnTheFixedMaterial)
{
    // The fixed ratio 60 is the largest; a = 0.3125 and b = 0.0875 round to 31.3 and 8.8 (0.1 too much).
    auto d = solverData(60 + 3.125 + 7, 60);
    sitemix::HaigorituKeisanGenba(3, 4, d, 3, 1);
    EXPECT_DOUBLE_EQ(d.Haigoritu[0], 60);
    EXPECT_NEAR(d.Haigoritu[1], 31.2, 1e-9);
    EXPECT_NEAR(d.Haigoritu[2], 8.8, 1e-9);
}

TEST(SiteMixSolver, SingularSystemLeavesTheFreeRatiosZero)
{
    auto d = solverData(40, 5);
    d.TukaRitu[1][2] = 0; // neither free material passes 2.36: no unique solution
    d.TukaRitu[2][2] = 0;
    sitemix::HaigorituKeisanGenba(3, 4, d, 3, 1);
    EXPECT_EQ(d.Haigoritu[1], 0);
    EXPECT_EQ(d.Haigoritu[2], 0);
    EXPECT_DOUBLE_EQ(d.GoseiRyudo[2], 5); // the fixed material only
}

TEST(SiteMixSolver, NonPositiveShareUsesTheFallback)
{
    // 10 a + 80 b = 5 − 5 with a + b = 0.95 needs b < 0: the ranking heuristic takes over.
    auto d = solverData(5, 5);
    sitemix::HaigorituKeisanGenba(3, 4, d, 3, 1);
    EXPECT_GT(d.Haigoritu[1], 0);
    EXPECT_GT(d.Haigoritu[2], 0);
    EXPECT_NEAR(d.Haigoritu[0] + d.Haigoritu[1] + d.Haigoritu[2], 100, 1e-9);
    EXPECT_DOUBLE_EQ(d.Haigoritu[0], 5);
}

// --- simulation settings ------------------------------------------------------------------------------------------

TEST(SiteMixSimulation, SeededDrawsStayInsideTheirRanges)
{
    TIGHSimData sim{};
    sim.IBin[0].Ryudo[8] = QStringLiteral("60_70");  // 13.2
    sim.IBin[0].Ryudo[10] = QStringLiteral("45");    // 4.75: a plain number
    sim.IBin[0].Ryudo[11] = QStringLiteral("");      // 2.36: empty
    sim.IBin[0].Ryudo[17] = QStringLiteral("5_");    // 75 μm: open above, at most what the coarser sieves pass
    sim.IBin[1].Ryudo[8] = QStringLiteral("1_2");
    TIGenbaHaigo g{};
    g.IBin[0].IRyudo[2] = QStringLiteral("27");
    g.IBin[1].IRyudo[0] = QStringLiteral("kept");
    const std::vector<int> rows = {8, 10, 11, 17}; // 13.2, 4.75, 2.36, 75 μm (9.5 is not a row)
    platform::SetRandSeed(7);
    for (int draw = 0; draw < 200; ++draw) {
        sitemix::GetSimulationData(sim, {true, false, false, false, false, false}, rows, g);
        const double v = g.IBin[0].IRyudo[0].str().toDouble();
        EXPECT_GE(v, 60);
        EXPECT_LE(v, 70);
        EXPECT_EQ(g.IBin[0].IRyudo[0].str().section('.', 1).size(), 1);
        EXPECT_EQ(g.IBin[0].IRyudo[1].str(), QStringLiteral("45.0"));
        EXPECT_EQ(g.IBin[0].IRyudo[2].str(), QStringLiteral("27")); // no range on 2.36: the value entered stays
        const double fine = g.IBin[0].IRyudo[3].str().toDouble();
        EXPECT_GE(fine, 5);
        EXPECT_LE(fine, 27); // never above the passing kept on 2.36
    }
    EXPECT_EQ(g.IBin[1].IRyudo[0].str(), QStringLiteral("kept")); // not ticked
}

class SiteMixStore : public StepWindowTest {};

TEST_F(SiteMixStore, GhsimRoundTripUpdateAndDelete)
{
    TGHSimulation store;
    const QString longName = QStringLiteral("あいうえおかきくけこさしすせそたちつてと"); // 40 bytes in CP932
    EXPECT_THROW(store.IGHSImData.ISimName = longName, platform::StoredTextError)
        << "the record refuses a name longer than its 32 bytes, never cutting it into another";
    const QString name = longName.left(16); // the whole 32 bytes
    store.IGHSImData.ISimName = name;
    store.IGHSImData.IBin[2].BinName = QStringLiteral("3番");
    store.IGHSImData.IBin[2].Ryudo[17] = QStringLiteral("2_8");
    ASSERT_TRUE(store.PutData(name));
    const QString stored = store.IGHSImData.ISimName.str();
    EXPECT_EQ(stored, name);

    TGHSimulation other;
    other.GetData(stored);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(&other.IGHSImData), sizeof(TIGHSimData)),
              QByteArray(reinterpret_cast<const char *>(&store.IGHSImData), sizeof(TIGHSimData)));

    // Stored again under the same name: the row is updated, not doubled.
    store.IGHSImData.IBin[2].Ryudo[17] = QStringLiteral("3_9");
    store.PutData(stored);
    QStringList names;
    store.MakeList(names);
    EXPECT_EQ(names, QStringList{stored});
    other.GetData(stored);
    EXPECT_EQ(other.IGHSImData.IBin[2].Ryudo[17].str(), QStringLiteral("3_9"));

    // A name with no row: only the name; clearing keeps the bin names.
    other.GetData(QStringLiteral("未登録"));
    EXPECT_EQ(other.IGHSImData.ISimName.str(), QStringLiteral("未登録"));
    other.IGHSimDataClear();
    EXPECT_EQ(other.IGHSImData.IBin[2].BinName.str(), QStringLiteral("3番"));
    EXPECT_EQ(other.IGHSImData.IBin[2].Ryudo[17].str(), QString());

    store.DelData(stored);
    store.MakeList(names);
    EXPECT_TRUE(names.isEmpty());
}

TEST_F(SiteMixStore, EmptyNameIsRefusedWithAMessage)
{
    TGHSimulation store;
    ScriptedResponder r;
    r.answer(platform::mrOk);
    EXPECT_FALSE(store.PutData(QString()));
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("シミュレーション名を入力してください。")});
    QStringList names;
    store.MakeList(names);
    EXPECT_TRUE(names.isEmpty());
}

} // namespace
