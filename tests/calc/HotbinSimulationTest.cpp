// The hot-bin simulation: the row layout from the 粒度規格, the placement of the materials by kind, the movement
// between size classes, the bins' ranges and their gradations, and the whole calculation on a full plant.
#include <cmath>

#include <gtest/gtest.h>

#include "HotbinFixture.h"
#include "calc/sitemix/THotSim.h"

using namespace hotbinfixture;

namespace {

QStringList column(const THotTable &t, int col, int from = 2)
{
    QStringList v;
    for (int r = from; r < t.rowCount(); ++r)
        v << t.cells(col, r);
    return v;
}

// The aggregate of a size class of the result table (Ad16), summed over its sieve rows in fixed point.
double classMass(const THotSim &s, int k)
{
    qint64 sum = 0;
    for (int r = 2; r <= s.Ad[16].lastRow(); ++r)
        sum += qint64(std::llround(s.Ad[16].value(k, r) * 10000));
    return double(sum) / 10000;
}

// What hot-bin column c holds in all: the last running sum of Ad17.
double binTotal(const THotSim &s, int c)
{
    double total = 0;
    for (int r = 2; r <= s.Ad[17].lastRow(); ++r)
        if (!s.Ad[17].empty(c, r))
            total = s.Ad[17].value(c, r);
    return total;
}

// Every size class that holds aggregate went whole into one bin, each bin holds exactly its classes, and together
// the bins hold the cold-feed materials' ratios.
void ExpectMassConserved(const THotSim &s, const std::string &what)
{
    double classes = 0, ratios = 0;
    for (int k = 1; k <= 8; ++k) {
        if (classMass(s, k) != 0) {
            EXPECT_GE(s.ClassBin[size_t(k)], 1) << what << " class " << k;
        }
        classes += classMass(s, k);
        ratios += s.Ad[1].value(k, 1);
    }
    double bins = 0;
    for (int c = 1; c <= s.GetHotbinCount(); ++c) {
        double taken = 0;
        for (int k = 1; k <= 8; ++k)
            if (s.ClassBin[size_t(k)] == c)
                taken += classMass(s, k);
        EXPECT_NEAR(binTotal(s, c), taken, 1e-6) << what << " bin " << c;
        bins += binTotal(s, c);
    }
    EXPECT_NEAR(bins, classes, 1e-6) << what;
    EXPECT_NEAR(classes, ratios, 0.01) << what; // the movement between classes rounds each part to the mass digits
}

// Every bin with a ratio and aggregate shows passing percentages in 0 .. 100 that never rise on a finer sieve.
void ExpectPassingsSound(const THotSim &s, const std::string &what)
{
    const THotTable &res = s.Ad[19];
    EXPECT_EQ(THotSim::PassingProblem(res), QString()) << what;
    for (int j = 1; j <= s.GetHotbinCount(); ++j) {
        EXPECT_FALSE(IsGlassBin(res.cells(j, 0))) << what;
        if (res.empty(j, 1) || binTotal(s, j) == 0)
            continue;
        double last = 100;
        int values = 0;
        for (int r = 2; r < res.rowCount(); ++r) {
            if (res.empty(j, r))
                continue;
            const double v = res.value(j, r);
            EXPECT_LE(v, last) << what << " bin " << j << " row " << r;
            EXPECT_GE(v, 0) << what << " bin " << j << " row " << r;
            last = v;
            ++values;
        }
        EXPECT_GE(values, 2) << what << " bin " << j;
    }
}

// A plant whose bins are the fixture's; the 粒度規格 laid out.
class HotbinSim : public ::testing::Test {
protected:
    void SetUp() override { FillFullPlant(s); }
    THotSim s;
};

TEST_F(HotbinSim, RowsFollowTheSpecificationWithThePanLast)
{
    THotSim t;
    QStringList b(19);
    b[7] = "100"; b[8] = "95_100"; b[9] = "-"; b[10] = "55_70"; b[11] = "35_50"; b[13] = "18_30";
    b[15] = "10_21"; b[16] = "6_16"; b[17] = "4_8"; b[18] = "0_1"; // the pan's band never adds a row
    t.SetKikaku(b);
    EXPECT_EQ(t.Ad[1].rowCount(), 11); // eight sieves, titles, ratios, pan
    EXPECT_EQ(t.Ad[19].rowCount(), 10);
    EXPECT_EQ(column(t.Ad[1], 0),
              (QStringList{"19.0", "13.2", "4.75", "2.36", "600μ", "300μ", "150μ", "75μ", "受皿"}));
    EXPECT_EQ(t.Ad[19].cells(0, 9), QStringLiteral("75μ"));
    // The 粒度規格 columns: upper, lower and their middle.
    EXPECT_EQ(t.Ad[1].cells(13, 3), QStringLiteral("100.0"));
    EXPECT_EQ(t.Ad[1].cells(14, 3), QStringLiteral("95.0"));
    EXPECT_EQ(t.Ad[1].cells(12, 3), QStringLiteral("97.5"));
    EXPECT_EQ(t.Ad[15].cells(14, 4), QStringLiteral("55.0"));

    // With value1 "true" the "-" band is a row, its specification columns "-".
    t.Value1 = true;
    t.Layout();
    EXPECT_EQ(t.Ad[1].rowCount(), 12);
    EXPECT_EQ(t.Ad[1].cells(0, 4), QStringLiteral("9.5"));
    EXPECT_EQ(t.Ad[1].cells(12, 4), QStringLiteral("-"));
    EXPECT_EQ(t.Ad[1].cells(14, 4), QStringLiteral("-"));

    // An open side shows as the bound of a percentage, not as a sentinel; "0.425" keeps its text.
    b.fill(QString());
    b[12] = "_30";
    b[14] = "5_";
    t.SetKikaku(b);
    EXPECT_EQ(t.Ad[1].cells(0, 3), QStringLiteral("0.425"));
    EXPECT_EQ(t.Ad[1].cells(14, 2), QStringLiteral("0.0"));
    EXPECT_EQ(t.Ad[1].cells(13, 3), QStringLiteral("100.0"));
}

TEST_F(HotbinSim, MaterialsArePlacedByTheirMaximumSize)
{
    s.ZairyoSort();
    // Each coarse material lands in the column of its kind, the fine ones in their own columns.
    for (int c = 1; c <= 8; ++c)
        EXPECT_EQ(s.Ad[1].cells(c, 1), s.Ad[15].cells(c, 1)) << c;
    EXPECT_TRUE(s.Messages.isEmpty());
}

struct PlacementCase {
    const char *name;
    std::vector<const char *> passing; // from 53.0 down
    bool base;                         // a stabilised base with value1 "false"
    int kind;
};

class HotbinPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(HotbinPlacement, KindColumnOfTheMaximumSize)
{
    const PlacementCase &c = GetParam();
    THotSim s;
    s.SetKikaku(Bands());
    s.MixName = c.base ? QStringLiteral("粒度調整処理") : QStringLiteral("密粒度13");
    s.Value1False = c.base;
    SetMaterial(s, 1, "20", c.passing);
    s.ZairyoSort();
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(s.Ad[1].cells(k, 1), k == c.kind ? QStringLiteral("20") : QString()) << c.name << " kind " << k;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HotbinPlacement,
    ::testing::Values(PlacementCase{"53", {"100", "90"}, false, 1}, PlacementCase{"37.5", {"", "100", "90"}, false, 2},
                      PlacementCase{"31.5", {"", "", "100", "90"}, false, 2},
                      PlacementCase{"31.5 base", {"", "", "100", "90"}, true, 3},
                      PlacementCase{"37.5 base", {"", "100", "90"}, true, 2},
                      PlacementCase{"26.5", {"", "", "", "100", "90"}, false, 3},
                      PlacementCase{"26.5 base", {"", "", "", "100", "90"}, true, 4},
                      PlacementCase{"19.0", {"", "", "", "", "100", "90"}, false, 4},
                      PlacementCase{"13.2", {"", "", "", "", "", "100", "90"}, false, 5},
                      // 7号-like: 100 on two sieves, below on the third: placed once, by the last 100
                      PlacementCase{"7号", {"", "", "", "", "100", "100", "85"}, false, 5}),
    [](const auto &info) { return "Case" + std::to_string(info.index); });

TEST(HotbinPlacementTop, FirstValueBelowHundredGetsHundredAbove)
{
    THotSim s;
    s.SetKikaku(Bands());
    SetMaterial(s, 1, "20", {"", "95", "50"}); // first value 95 at row 3
    SetMaterial(s, 2, "20", {"90", "50"});     // first value at row 2, below 100
    s.ZairyoSort();
    EXPECT_EQ(s.Ad[15].cells(1, 2), QStringLiteral("100.0"));
    EXPECT_EQ(s.Ad[15].cells(2, 1), QStringLiteral("20"));
    EXPECT_EQ(s.Ad[15].cells(2, 2), QStringLiteral("90")); // nothing written above row 2
}

TEST(HotbinPlacementTop, ATakenKindPassesOnAndAFullRowSaysSo)
{
    THotSim s;
    s.SetKikaku(Bands());
    // Three 6号-like materials: the first takes kind 4, the second kind 5, the third finds no free column.
    for (int c = 1; c <= 3; ++c)
        SetMaterial(s, c, QString::number(10 + c), {"", "", "", "", "100", "90"});
    s.ZairyoSort();
    EXPECT_EQ(s.Ad[1].cells(4, 1), QStringLiteral("11"));
    EXPECT_EQ(s.Ad[1].cells(5, 1), QStringLiteral("12"));
    EXPECT_EQ(s.Messages, QStringList{QStringLiteral("データを確認してください。")});
    // A 40-like material whose column is taken goes on to the next coarse column, never over a material.
    THotSim t;
    t.SetKikaku(Bands());
    SetMaterial(t, 1, "10", {"100", "90"});
    SetMaterial(t, 2, "20", {"100", "80"});
    t.ZairyoSort();
    EXPECT_EQ(t.Ad[1].cells(1, 1), QStringLiteral("10"));
    EXPECT_EQ(t.Ad[1].cells(2, 1), QStringLiteral("20"));
}

TEST_F(HotbinSim, BlankPassingContributionsAndRetainedMasses)
{
    s.ZairyoSort();
    s.FillBlankPassing();
    EXPECT_EQ(s.Ad[1].cells(2, 2), QStringLiteral("100.0")); // above the first value
    EXPECT_EQ(s.Ad[1].cells(1, 11), QStringLiteral("0.0"));  // below the last
    s.HyakubunrituKeisan();
    s.GouseiryudoKeisan();
    EXPECT_EQ(s.Ad[2].cells(1, 3), QStringLiteral("11.4")); // 95 % of 12
    EXPECT_EQ(s.Ad[1].cells(11, 2), QStringLiteral("100.0"));
    s.JyuryoRuisekiKeisan();
    s.JyuryoKasekiKeisan();
    EXPECT_EQ(s.Ad[3].cells(1, 3), QStringLiteral("0.6000")); // 5 % of 12 retained on 37.5
    EXPECT_EQ(s.Ad[4].cells(1, 4), QStringLiteral("1.8000")); // 15 % of 12 on 31.5 alone
    EXPECT_EQ(s.Ad[4].colCount(), 9);
    EXPECT_EQ(s.Ad[3].cells(11, 14), QStringLiteral("100.0")); // everything is retained by the pan
}

// A sieve of the 粒度規格 that the mix does not list, between two it does: it passes what the next finer one passes,
// so that no material passes more on a finer sieve or retains a negative mass.
TEST(HotbinBlankPassing, AnUnlistedSieveBetweenTwoValuesTakesTheFinerOne)
{
    THotSim t;
    t.SetKikaku(Bands());
    const std::vector<const char *> passing = {"", "", "", "", "100", "95", "", "5"};
    SetMaterial(t, 4, "15", passing);
    t.ZairyoSort();
    t.FillBlankPassing();
    EXPECT_EQ(t.Ad[1].cells(4, 8), QStringLiteral("5"));   // 4.75, between 95 and 5
    EXPECT_EQ(t.Ad[1].cells(4, 10), QStringLiteral("0.0")); // below the last value
    t.HyakubunrituKeisan();
    t.GouseiryudoKeisan();
    t.JyuryoRuisekiKeisan();
    t.JyuryoKasekiKeisan();
    double retained = 0;
    for (int r = 2; r <= t.Ad[4].lastRow(); ++r) {
        EXPECT_GE(t.Ad[4].value(4, r), 0) << r;
        retained += t.Ad[4].value(4, r);
    }
    EXPECT_NEAR(retained, 15, 1e-9);
}

// --- movement between size classes: one fixture per kind ---------------------------------------------------------

// The layout and one material of kind x with the retained masses given by row (from row 2), ratio r.
class HotbinMovement : public ::testing::Test {
protected:
    void material(int x, const QString &ratio, const std::vector<const char *> &retained, int fine = 0)
    {
        s.SetKikaku(Bands());
        s.Ad[1].setCells(x, 1, ratio);
        if (fine)
            s.Ad[1].setCells(fine, 1, QStringLiteral("10"));
        s.Ad[4].setColCount(9);
        for (size_t i = 0; i < retained.size(); ++i)
            s.Ad[4].setCells(x, int(i) + 2, QString::fromUtf8(retained[i]));
        s.GridKeisan();
    }
    const THotTable &grid(int x) const { return s.Ad[size_t(4 + x)]; }
    THotSim s;
};

TEST_F(HotbinMovement, FortyPassesItsUpperFractionsAndSplitsTheFine)
{
    // "40" at ratio 20 (f = 0.2): retained at 13.2 (row 7) 4, at 4.75 (row 8) 2, at 2.36 (row 9) 1, 600μ 0.5.
    material(1, "20", {"", "", "", "", "", "4", "2", "1", "0.5"}, 6);
    const THotTable &g = grid(1);
    // 13.2 (s = 1): ret / r in full precision to "6号" (A = 4), the rest stays.
    EXPECT_EQ(g.cells(4, 7), QStringLiteral("0.2"));
    EXPECT_EQ(g.cells(1, 7), QStringLiteral("3.8000"));
    // 4.75: "40" cleared, ret × f / r to "7号" (B = 5), the rest to "6号".
    EXPECT_EQ(g.cells(1, 8), QString());
    EXPECT_EQ(g.cells(5, 8), QStringLiteral("0.02"));
    EXPECT_EQ(g.cells(4, 8), QStringLiteral("1.9800"));
    // 2.36: (f/r)² × ret to the fine column, f × f/r × ret to "7号", the rest to "6号".
    EXPECT_EQ(g.cells(6, 9), QStringLiteral("0.0001"));
    EXPECT_EQ(g.cells(5, 9), QStringLiteral("0.0020"));
    EXPECT_EQ(g.cells(4, 9), QStringLiteral("0.9979"));
    // 600μ: f × f × ret to the fine column, the rest to "7号".
    EXPECT_EQ(g.cells(6, 10), QStringLiteral("0.0200"));
    EXPECT_EQ(g.cells(5, 10), QStringLiteral("0.4800"));
    EXPECT_EQ(g.cells(9, 7), QStringLiteral("1"));
    EXPECT_EQ(g.cells(10, 8), QStringLiteral("2"));
}

TEST_F(HotbinMovement, FiveGoesTopBackToThirtyThirteen)
{
    // "5号" at ratio 10 with its top value at 19.0 (row 6).
    material(3, "10", {"", "", "", "", "5", "3"});
    const THotTable &g = grid(3);
    EXPECT_EQ(g.cells(2, 6), QStringLiteral("0.5000")); // R(top / r) to "30～13"
    EXPECT_EQ(g.cells(3, 6), QStringLiteral("4.5000"));
    // 13.2 (s = 1): ret / r to "6号".
    EXPECT_EQ(g.cells(4, 7), QStringLiteral("0.3"));
}

TEST_F(HotbinMovement, SixPassesDownAndItsTopUp)
{
    material(4, "10", {"", "", "", "", "", "2", "6", "1", "0.4", "0.2"}, 7);
    const THotTable &six = grid(4);
    EXPECT_EQ(six.cells(3, 7), QStringLiteral("0.2000")); // top (13.2) back to "5号"
    EXPECT_EQ(six.cells(5, 8), QStringLiteral("0.6"));    // 4.75 (s = 1): ret / r to "7号"
    EXPECT_EQ(six.cells(7, 11), QStringLiteral("0.2"));   // below 2.36 the whole text to the fine column
    EXPECT_EQ(six.cells(4, 11), QString());
}

TEST_F(HotbinMovement, SevenPassesDownAndItsTopUp)
{
    material(5, "10", {"", "", "", "", "", "", "3", "2", "1"}, 7);
    const THotTable &g = grid(5);
    EXPECT_EQ(g.cells(4, 8), QStringLiteral("0.3000")); // its top (4.75) back to "6号"
    EXPECT_EQ(g.cells(7, 9), QStringLiteral("0.2"));    // 2.36 (s = 1): ret / r to the fine column
}

TEST_F(HotbinMovement, FineMaterialSplitsOnlyItsTop)
{
    material(6, "20", {"", "", "", "", "", "", "4", "6", "5"});
    const THotTable &g = grid(6);
    EXPECT_EQ(g.cells(5, 8), QStringLiteral("0.2000")); // R(top / r) to "7号"
    EXPECT_EQ(g.cells(6, 8), QStringLiteral("3.8000"));
    EXPECT_EQ(g.cells(6, 9), QStringLiteral("6"));
    EXPECT_EQ(g.cells(5, 9), QString());
}

TEST_F(HotbinMovement, AZeroRatioMovesNothing)
{
    material(1, "0", {"", "", "", "", "", "4"});
    EXPECT_EQ(grid(1).cells(4, 7), QStringLiteral("0"));
    EXPECT_EQ(grid(1).cells(1, 7), QStringLiteral("4.0000"));
}

TEST(HotbinClasses, IsolatedValueJoinsTheNextClassOfItsRow)
{
    THotSim s;
    s.SetKikaku(Bands());
    s.Ad[1].setCells(4, 1, QStringLiteral("10"));
    s.Ad[1].setCells(5, 1, QStringLiteral("10"));
    s.Ad[13].setCells(3, 7, QStringLiteral("0.05")); // alone in "5号", which has no material of its own
    s.Ad[13].setCells(4, 7, QStringLiteral("1.7"));
    s.Ad[13].setCells(2, 9, QStringLiteral("0.5"));  // alone with nothing to its right: joins the left
    s.Ad[13].setCells(1, 9, QStringLiteral("2"));
    s.Ad[13].setCells(1, 10, QStringLiteral("3"));   // not isolated in its column once rows 9 and 10 meet
    s.Ad[13].setCells(6, 11, QStringLiteral("0.1")); // alone, nothing to its right: the nearest class on the left
    s.Ad[13].setCells(5, 11, QStringLiteral("0.4"));
    s.ZairyoMatomeKeisan();
    EXPECT_EQ(s.Ad[16].cells(3, 7), QString());
    EXPECT_EQ(s.Ad[16].cells(4, 7), QStringLiteral("1.75"));
    EXPECT_EQ(s.Ad[16].cells(2, 9), QString());
    EXPECT_EQ(s.Ad[16].cells(1, 9), QStringLiteral("2.5"));
    EXPECT_EQ(s.Ad[16].cells(6, 11), QString());
    EXPECT_EQ(s.Ad[16].cells(7, 11), QString());
    EXPECT_EQ(s.Ad[16].cells(5, 11), QStringLiteral("0.5")); // joined "7号" on its left
    EXPECT_EQ(s.Ad[16].cells(4, 1), QStringLiteral("10"));
}

TEST(HotbinClasses, TopSizeInsertOnlyWhereClassesOverlap)
{
    THotSim s;
    s.SetKikaku(Bands());
    s.Ad[1].setCells(3, 5, QStringLiteral("100"));
    s.Ad[1].setCells(4, 5, QStringLiteral("100"));
    s.Ad[1].setCells(4, 6, QStringLiteral("95"));
    EXPECT_TRUE(s.GetHantei());
    s.Ad[16].setCells(3, 1, QStringLiteral("10"));
    s.Ad[16].setCells(3, 6, QStringLiteral("2"));
    s.Ad[16].setCells(4, 6, QStringLiteral("1"));
    s.ZairyoInsert();
    EXPECT_EQ(s.Ad[16].cells(3, 5), QStringLiteral("0.0001"));

    THotSim t;
    t.SetKikaku(Bands());
    t.Ad[16].setCells(3, 1, QStringLiteral("10"));
    t.Ad[16].setCells(3, 6, QStringLiteral("2"));
    t.Ad[16].setCells(4, 7, QStringLiteral("1")); // the next class starts lower: no overlap
    t.ZairyoInsert();
    EXPECT_EQ(t.Ad[16].cells(3, 5), QString());
}

// --- bins ---------------------------------------------------------------------------------------------------------

TEST_F(HotbinSim, BinRangesBecomeSieveRows)
{
    s.CopyPlant();
    EXPECT_EQ(s.BinRange[0].High, QStringLiteral("53.0")); // 60 mm
    EXPECT_EQ(s.BinRange[0].Low, QStringLiteral("13.2"));
    EXPECT_EQ(s.BinRange[2].High, QStringLiteral("4.75"));  // 2.5 to 5 mm
    EXPECT_EQ(s.BinRange[2].Low, QStringLiteral("2.36"));
    EXPECT_EQ(s.BinRange[3].Low, QStringLiteral("受皿"));    // from 0
    EXPECT_EQ(s.BinRange[4].BinName, QStringLiteral("ガラス"));

    // An open lower bound reaches the pan.
    s.Plant.BinName[1][3] = QStringLiteral("_2.5");
    s.CopyPlant();
    EXPECT_EQ(s.BinRange[3].Low, QStringLiteral("受皿"));
    EXPECT_EQ(THotSim::GetRyudoHani(-1e12), QStringLiteral("受皿"));
}

TEST(HotbinHelpers, SieveNumbersAndMasks)
{
    EXPECT_EQ(THotSim::GetHuruiNo(QStringLiteral("0.425")), 14); // not the slot of 106.0
    EXPECT_EQ(THotSim::GetHuruiNo(QStringLiteral("425μ")), 14);
    EXPECT_EQ(THotSim::GetHuruiNo(QStringLiteral("75μ")), 17);
    EXPECT_EQ(THotSim::GetHuruiNo(QStringLiteral("受皿")), 0);
    EXPECT_EQ(THotSim::GetKeta(0), QStringLiteral("##0"));
    EXPECT_EQ(THotSim::GetKeta(4), QStringLiteral("##0.0000"));
    EXPECT_EQ(THotSim::GetKeta(9), QStringLiteral("##0"));
    EXPECT_EQ(THotSim::GetKetaInt(QStringLiteral("##0.00")), 2);
    EXPECT_EQ(THotSim::GetKetaInt(QStringLiteral("0.00")), 0);
    EXPECT_EQ(THotSim::GetRyudoHani(20), QStringLiteral("19.0"));
    EXPECT_EQ(THotSim::GetRyudoHani(0.5), QStringLiteral("400μ"));
    EXPECT_TRUE(IsGlassBin(QStringLiteral("ｶﾞﾗｽ")));
    EXPECT_TRUE(IsGlassBin(QStringLiteral("5G")));
    EXPECT_FALSE(IsGlassBin(QStringLiteral("3番")));
}

TEST(HotbinGradation, PassingFromTheBinsRunningSum)
{
    THotSim s;
    SetBins(s, {"A"}, {"2.5_5"}, "1");
    s.SetKikaku(Bands());
    s.CopyPlant();
    SetBinColumns(s, "30");
    // Rows 8 (4.75) and 9 (2.36): running sums 12 and 30.
    s.Ad[17].setCells(1, 8, QStringLiteral("12"));
    s.Ad[17].setCells(1, 9, QStringLiteral("30"));
    s.HotbinHyakubunritu();
    EXPECT_EQ(s.Ad[19].cells(1, 7), QStringLiteral("100.0")); // the row above the bin's top
    EXPECT_EQ(s.Ad[19].cells(1, 8), QStringLiteral("60.0"));  // (30 − 12) / 30
    EXPECT_EQ(s.Ad[19].cells(1, 9), QStringLiteral("0.0"));
    EXPECT_EQ(s.Ad[19].cells(1, 10), QString());              // below the bin: empty row left out

    // A bin that received nothing: no division by zero, no values.
    THotSim t;
    SetBins(t, {"A"}, {"2.5_5"}, "1");
    t.SetKikaku(Bands());
    t.CopyPlant();
    SetBinColumns(t, "30");
    t.HotbinHyakubunritu();
    for (int r = 2; r < t.Ad[19].rowCount(); ++r)
        EXPECT_EQ(t.Ad[19].cells(1, r), QString()) << r;
}

struct PlantCase {
    QStringList names;
    QStringList ranges;
    bool runs;
    int hotBins;
};

class HotbinPlant : public ::testing::TestWithParam<PlantCase> {};

TEST_P(HotbinPlant, PreconditionsOfTheBins)
{
    const PlantCase &c = GetParam();
    THotSim s;
    FillFullPlant(s);
    SetBins(s, c.names, c.ranges, "1");
    EXPECT_EQ(s.PlantProblem().isEmpty(), c.runs);
    EXPECT_EQ(s.Calculate(), c.runs);
    if (c.runs)
        EXPECT_EQ(s.GetHotbinCount(), c.hotBins);
    else
        EXPECT_EQ(s.Ad[19].cells(1, 3), QString()); // nothing calculated
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HotbinPlant,
    ::testing::Values(PlantCase{{"1", "2", "3", "4", "5", "6"}, {"1_2", "1_2", "1_2", "1_2", "1_2", "1_2"}, false, 0},
                      PlantCase{{"1", "2", "3", "4", "5"}, {"1_2", "1_2", "1_2", "1_2", "1_2"}, false, 0},
                      PlantCase{{"1", "2", "3", "4", "G"}, {"13_60", "5_13", "2.5_5", "0_2.5", "0_5"}, true, 4},
                      PlantCase{{"1", "2", "3"}, {"5_60", "2.5_5", ""}, false, 0},
                      PlantCase{{}, {}, false, 0},
                      PlantCase{{"1", "2", "3"}, {"5_60", "2.5_5", "0_2.5"}, true, 3}),
    [](const auto &info) { return "Case" + std::to_string(info.index); });

TEST(HotbinPlant, ProblemsSayWhy)
{
    THotSim s;
    SetBins(s, {"1番", "2番"}, {"5_60", ""}, "1");
    EXPECT_EQ(s.PlantProblem(), QStringLiteral("ビン「2番」の粒度範囲がプラントに登録されていません。"));
    SetBins(s, {}, {}, "1");
    EXPECT_EQ(s.PlantProblem(), QStringLiteral("プラントにホットビンが登録されていません。"));
}

// --- the whole calculation ----------------------------------------------------------------------------------------

TEST_F(HotbinSim, FullPlantGivesEveryHotBinAGradation)
{
    ASSERT_TRUE(s.Calculate());
    const THotTable &res = s.Ad[19];
    ASSERT_EQ(res.colCount(), 5);
    // Passing falls from 100 above the bin's top to the bin's bottom and stays within 0 .. 100; no class is lost.
    ExpectPassingsSound(s, "full plant");
    ExpectMassConserved(s, "full plant");
    for (int j = 1; j <= 4; ++j)
        EXPECT_GT(binTotal(s, j), 0) << j;
    // The coarsest bin holds "40", "30～13" and "5号": it passes nothing below 13.2 mm.
    EXPECT_EQ(res.cells(1, 2), QStringLiteral("100.0"));
    EXPECT_EQ(res.cells(1, 7), QStringLiteral("0.0"));
    // The fine bin passes fines down to 75 μm.
    EXPECT_GT(res.value(4, 13), 0);
    EXPECT_TRUE(res.marked(3, 8)); // the 2.5 to 5 mm bin's range is coloured
    EXPECT_TRUE(res.marked(3, 9));
    EXPECT_FALSE(res.marked(3, 11));
}

// --- realistic plants: three to five hot bins, the glass bin anywhere ------------------------------------------

// A dense-graded 20 as a laboratory blends it: 5号, 6号, 7号, coarse sand, fine sand and screenings (the stone dust is
// weighed apart and takes no part). Rows 26.5 mm to 75 μm.
void FillDense20(THotSim &s)
{
    QStringList b(19);
    b[6] = "100"; b[7] = "95_100"; b[8] = "75_90"; b[10] = "45_65"; b[11] = "35_50";
    b[13] = "18_30"; b[15] = "10_21"; b[16] = "6_16"; b[17] = "4_8";
    s.SetKikaku(b);
    //                 26.5   19.0   13.2   4.75   2.36   600μ   300μ   150μ   75μ
    SetMaterial(s, 1, "18", {"100", "95", "20", "2", "1"});
    SetMaterial(s, 2, "22", {"", "100", "96", "8", "2", "1"});
    SetMaterial(s, 3, "15", {"", "", "100", "92", "12", "2", "1"});
    SetMaterial(s, 6, "15", {"", "", "", "100", "95", "60", "25", "6", "2"});
    SetMaterial(s, 7, "12", {"", "", "", "", "100", "92", "55", "15", "4"});
    SetMaterial(s, 8, "13", {"", "", "", "100", "85", "45", "30", "18", "10"});
}

struct RealPlant {
    const char *what;
    QStringList names, ranges;
    const char *syokiKeiryo;
    bool fullPlantMix; // the fixture's eight materials to 53 mm, else the dense-graded 20
    std::vector<std::pair<const char *, const char *>> classToBin; // size class title → bin name
    const char *problem;                                          // part of the refusal; "" when it runs
    const char *message = "";                                     // part of a notice when it runs
};

class HotbinRealPlant : public ::testing::TestWithParam<RealPlant> {};

TEST_P(HotbinRealPlant, EveryClassInTheBinWhoseRangeTakesIt)
{
    const RealPlant &c = GetParam();
    THotSim s;
    if (c.fullPlantMix)
        FillFullPlant(s);
    else {
        s.Clear();
        FillDense20(s);
    }
    SetBins(s, c.names, c.ranges, QString::fromLatin1(c.syokiKeiryo));
    SetBinColumns(s, QStringLiteral("20"));
    const bool ran = s.Calculate();
    if (*c.problem) {
        EXPECT_FALSE(ran) << c.what;
        EXPECT_TRUE(s.Problem.contains(QString::fromUtf8(c.problem))) << c.what << ": " << s.Problem.toStdString();
        for (int j = 1; j < s.Ad[19].colCount(); ++j)
            for (int r = 2; r < s.Ad[19].rowCount(); ++r)
                EXPECT_TRUE(s.Ad[19].empty(j, r)) << c.what; // nothing to take over
        return;
    }
    ASSERT_TRUE(ran) << c.what << ": " << s.Problem.toStdString();
    // The bins' columns are the hot bins in slot order, the glass bin left out wherever it stands.
    QStringList hot;
    for (int j = 0; j < c.names.size(); ++j)
        if (!IsGlassBin(c.names[j]))
            hot << c.names[j];
    ASSERT_EQ(s.GetHotbinCount(), hot.size()) << c.what;
    for (int j = 1; j <= hot.size(); ++j)
        EXPECT_EQ(s.Ad[19].cells(j, 0), hot[j - 1]) << c.what;
    static const QStringList kinds = {"40", "30～13", "5号", "6号", "7号", "粗砂", "細砂", "SC"};
    for (const auto &[cls, bin] : c.classToBin) {
        const int k = int(kinds.indexOf(QString::fromUtf8(cls))) + 1;
        ASSERT_GE(k, 1) << cls;
        const int col = s.ClassBin[size_t(k)];
        ASSERT_GE(col, 1) << c.what << " " << cls;
        EXPECT_EQ(s.Ad[17].cells(col, 0), QString::fromUtf8(bin)) << c.what << " " << cls;
    }
    ExpectMassConserved(s, c.what);
    ExpectPassingsSound(s, c.what);
    if (*c.message)
        EXPECT_TRUE(s.Messages.join(QString()).contains(QString::fromUtf8(c.message))) << c.what;
    else
        EXPECT_TRUE(s.Messages.isEmpty()) << c.what << ": " << s.Messages.join(QString()).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Plants, HotbinRealPlant,
    ::testing::Values(
        RealPlant{"three bins",
                  {"1番", "2番", "3番"}, {"5_20", "2.5_5", "0_2.5"}, "1", false,
                  {{"5号", "1番"}, {"6号", "1番"}, {"7号", "2番"}, {"粗砂", "3番"}, {"SC", "3番"}}, ""},
        RealPlant{"three bins, the glass bin first",
                  {"ガラス", "1番", "2番", "3番"}, {"0_5", "5_20", "2.5_5", "0_2.5"}, "1", false,
                  {{"6号", "1番"}, {"7号", "2番"}, {"細砂", "3番"}}, ""},
        RealPlant{"three bins, the fine bin reaching 5 mm",
                  {"1番", "2番", "3番"}, {"13_25", "5_13", "0_5"}, "1", false,
                  {{"5号", "1番"}, {"6号", "2番"}, {"7号", "3番"}, {"粗砂", "3番"}}, ""},
        RealPlant{"four bins, the glass bin in the middle",
                  {"1番", "2番", "ガラス", "3番", "4番"}, {"13_25", "5_13", "0_5", "2.5_5", "0_2.5"}, "1", false,
                  {{"5号", "1番"}, {"6号", "2番"}, {"7号", "3番"}, {"粗砂", "4番"}, {"細砂", "4番"}}, ""},
        RealPlant{"four bins numbered fine first, the glass bin last",
                  {"4番", "3番", "2番", "1番", "ガラス"}, {"0_2.5", "2.5_5", "5_13", "13_25", "0_5"}, "0", false,
                  {{"5号", "1番"}, {"6号", "2番"}, {"7号", "3番"}, {"SC", "4番"}}, ""},
        RealPlant{"four bins, eight materials to 53 mm, the glass bin first",
                  {"ガラス", "1番", "2番", "3番", "4番"}, {"0_5", "13_60", "5_13", "2.5_5", "0_2.5"}, "1", true,
                  {{"40", "1番"}, {"30～13", "1番"}, {"5号", "1番"}, {"6号", "2番"}, {"7号", "3番"}, {"SC", "4番"}}, ""},
        RealPlant{"five bins and the glass bin",
                  {"1番", "2番", "3番", "ｶﾞﾗｽ", "4番", "5番"}, {"20_30", "13_20", "5_13", "0_5", "2.5_5", "0_2.5"}, "1",
                  true, {{"40", "1番"}, {"30～13", "1番"}, {"5号", "2番"}, {"6号", "3番"}, {"7号", "4番"},
                         {"粗砂", "5番"}}, ""},
        RealPlant{"five bins, the finest takes nothing and says so",
                  {"1番", "2番", "3番", "4番", "5番"}, {"13_25", "5_13", "2.5_5", "1.2_2.5", "0_1.2"}, "1", false,
                  {{"6号", "2番"}, {"細砂", "4番"}}, "", "5番"},
        RealPlant{"a gap between 5 and 13 mm", {"1番", "2番", "3番"}, {"13_25", "2.5_5", "0_2.5"}, "1", false, {},
                  "6号"},
        RealPlant{"no bin for the sand", {"1番", "2番", "3番"}, {"13_25", "5_13", "2.5_5"}, "1", false, {}, "粗砂"},
        RealPlant{"a range that is not a number", {"1番", "2番", "3番", "4番"}, {"13_25", "5_13", "細目", "0_2.5"},
                  "1", false, {}, "3番"},
        RealPlant{"overlapping ranges", {"1番", "2番", "3番"}, {"5_20", "2.5_13", "0_2.5"}, "1", false, {}, "2番"}),
    [](const auto &info) { return "Case" + std::to_string(info.index); });

// A blend ratio outside 0 .. 100 % (99999 gave bin totals below 0) is refused before anything is calculated.
TEST(HotbinInput, RatiosOutsideAHundredPercentAreRefused)
{
    for (const char *ratio : {"99999", "100.1", "-1"}) {
        THotSim s;
        s.Clear();
        FillDense20(s);
        SetBins(s, {"1番", "2番", "3番", "4番"}, {"13_25", "5_13", "2.5_5", "0_2.5"}, "1");
        SetBinColumns(s, QStringLiteral("25"));
        s.InputNames[2] = QStringLiteral("材料X");
        s.Ad[15].setCells(2, 1, QString::fromLatin1(ratio));
        EXPECT_FALSE(s.Calculate()) << ratio;
        EXPECT_TRUE(s.Problem.contains(QStringLiteral("材料X"))) << ratio << ": " << s.Problem.toStdString();
        EXPECT_TRUE(s.Problem.contains(QStringLiteral("「%1」").arg(QString::fromLatin1(ratio)))) << ratio;
        for (int c = 1; c < s.Ad[19].colCount(); ++c)
            for (int r = 2; r < s.Ad[19].rowCount(); ++r)
                EXPECT_TRUE(s.Ad[19].empty(c, r)) << ratio;
    }
}

// Passings entered for the simulation, refused before anything is calculated, naming the material and the sieve.
TEST(HotbinInput, UnsoundPassingsAreRefused)
{
    struct Case {
        const char *what;
        int col;
        std::vector<const char *> passing;
        const char *named;
    };
    const Case cases[] = {
        {"a passing below zero", 2, {"", "100", "96", "8", "2", "-1.3"}, "600μ"},
        {"more on a finer sieve", 3, {"", "", "100", "92", "12", "20", "1"}, "600μ"},
        {"not a number", 6, {"", "", "", "100", "95", "6O", "25"}, "6O"},
        {"above 100", 7, {"", "", "", "", "100", "120", "55"}, "120"},
    };
    for (const Case &c : cases) {
        THotSim s;
        s.Clear();
        FillDense20(s);
        SetBins(s, {"1番", "2番", "3番", "4番"}, {"13_25", "5_13", "2.5_5", "0_2.5"}, "1");
        SetBinColumns(s, QStringLiteral("25"));
        s.InputNames[size_t(c.col)] = QStringLiteral("材料X");
        for (int r = 2; r < s.Ad[15].rowCount(); ++r)
            s.Ad[15].setCells(c.col, r, QString());
        SetMaterial(s, c.col, s.Ad[15].cells(c.col, 1), c.passing);
        EXPECT_FALSE(s.Calculate()) << c.what;
        EXPECT_TRUE(s.Problem.contains(QStringLiteral("材料X"))) << c.what << ": " << s.Problem.toStdString();
        EXPECT_TRUE(s.Problem.contains(QString::fromUtf8(c.named))) << c.what << ": " << s.Problem.toStdString();
        for (int r = 2; r < s.Ad[19].rowCount(); ++r)
            EXPECT_TRUE(s.Ad[19].empty(1, r)) << c.what;
    }
}

// The table "転　記" takes over, as the user may have edited it.
TEST(HotbinInput, TakenOverPassingsAreChecked)
{
    THotSim s;
    FillFullPlant(s);
    ASSERT_TRUE(s.Calculate());
    EXPECT_EQ(THotSim::PassingProblem(s.Ad[19]), QString());
    struct Edit {
        int col, row;
        const char *text; // a bin passing below zero, no number, more than on the coarser sieve
    };
    for (const Edit &e : {Edit{3, 9, "-1.3"}, Edit{4, 12, "abc"}, Edit{4, 13, "99"}}) {
        THotTable t = s.Ad[19];
        t.setCells(e.col, e.row, QString::fromLatin1(e.text));
        const QString problem = THotSim::PassingProblem(t);
        EXPECT_TRUE(problem.contains(t.cells(e.col, 0))) << e.text << ": " << problem.toStdString();
        EXPECT_TRUE(problem.contains(t.cells(0, e.row))) << e.text << ": " << problem.toStdString();
        EXPECT_TRUE(problem.contains(QString::fromLatin1(e.text))) << e.text << ": " << problem.toStdString();
    }
    // The glass bin's column is never taken over: what it holds is not checked.
    THotTable glass = s.Ad[19];
    glass.setCells(2, 0, QStringLiteral("ガラス"));
    glass.setCells(2, 5, QStringLiteral("-5"));
    EXPECT_EQ(THotSim::PassingProblem(glass), QString());
}

TEST(HotbinOrder, FineFirstPlantMirrorsTheColumns)
{
    THotSim coarse, fine;
    FillFullPlant(coarse, "1");
    FillFullPlant(fine, "0");
    // Numbered fine first, the bins' ranges follow the slots: the slots are given in reverse.
    SetBins(fine, {"4番", "3番", "2番", "1番", "ガラス"}, {"0_2.5", "2.5_5", "5_13", "13_60", "0_5"}, "0");
    SetBinColumns(fine, "25");
    ASSERT_TRUE(coarse.Calculate());
    ASSERT_TRUE(fine.Calculate());
    for (int j = 1; j <= 4; ++j)
        EXPECT_EQ(column(coarse.Ad[19], j), column(fine.Ad[19], 5 - j)) << j;
}

TEST(HotbinOrder, RatioEditReachesTheOtherBinTables)
{
    THotSim s;
    FillFullPlant(s);
    s.Ad[17].setCells(2, 1, QStringLiteral("33.3"));
    s.Ad17EditingDone();
    for (int t = 18; t <= 20; ++t)
        EXPECT_EQ(s.Ad[size_t(t)].cells(2, 1), QStringLiteral("33.3"));
}

} // namespace
