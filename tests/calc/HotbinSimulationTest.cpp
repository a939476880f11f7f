// The hot-bin simulation: the row layout from the 粒度規格, the placement of the materials by kind, the movement
// between size classes, the bins' ranges and their gradations, and the whole calculation on a full plant.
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
    for (int j = 1; j <= 4; ++j) {
        // Passing falls from 100 above the bin's top to the bin's bottom and stays within 0 .. 100.
        double last = 100;
        int values = 0;
        for (int r = 2; r < res.rowCount(); ++r) {
            if (res.empty(j, r))
                continue;
            const double v = res.value(j, r);
            EXPECT_LE(v, last) << j << " " << r;
            EXPECT_GE(v, 0) << j << " " << r;
            last = v;
            ++values;
        }
        EXPECT_GE(values, 2) << j;
    }
    // The coarsest bin holds "40", "30～13" and "5号": it passes nothing below 13.2 mm.
    EXPECT_EQ(res.cells(1, 2), QStringLiteral("100.0"));
    EXPECT_EQ(res.cells(1, 7), QStringLiteral("0.0"));
    // The fine bin passes fines down to 75 μm.
    EXPECT_GT(res.value(4, 13), 0);
    EXPECT_TRUE(res.marked(3, 8)); // the 2.5 to 5 mm bin's range is coloured
    EXPECT_TRUE(res.marked(3, 9));
    EXPECT_FALSE(res.marked(3, 11));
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
