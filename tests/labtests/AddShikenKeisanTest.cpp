#include <gtest/gtest.h>

#include <map>

#include "core/SettingsStore.h"
#include "labtests/AddShikenKeisan.h"

namespace {

using Cells = std::map<std::pair<int, int>, QString>; // (column, row) → text

TKeisanCells cellsOf(int cols, int rows, const Cells &given)
{
    TKeisanCells g(cols, rows);
    for (const auto &[at, text] : given)
        g.setCell(at.first, at.second, text);
    return g;
}

// Each case runs under both rounding rules; where they differ the case names both results.
class AddShikenKeisan : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override { WriteSettingString(QStringLiteral("RoundON"), QString::fromLatin1(GetParam())); }
    bool halfEven() const { return QString::fromLatin1(GetParam()) == QLatin1String("TRUE"); }
};

INSTANTIATE_TEST_SUITE_P(RoundON, AddShikenKeisan, ::testing::Values("TRUE", "FALSE"));

TEST_P(AddShikenKeisan, AbrasionRoundsEachInputBeforeTheDifference)
{
    struct Case {
        const char *name;
        Cells given;
        Cells expected;
    };
    const Case cases[] = {
        {"masses, retained mass",
         {{{3, 2}, "500.04"}, {{3, 3}, "0"}, {{3, 13}, "410.56"}, {{2, 2}, "60"}, {{2, 3}, "40"}},
         {{{3, 2}, "500.0"}, {{3, 3}, "0.0"}, {{3, 12}, "500.0"}, {{3, 13}, "410.6"}, {{3, 14}, "89.4"},
          {{3, 15}, "17.9"}, {{2, 12}, "100.0"}}},
        {"no mass: ①, ③, ④ empty", {{{3, 13}, "410"}, {{3, 12}, "9"}, {{3, 14}, "9"}, {{3, 15}, "9"}},
         {{{3, 12}, ""}, {{3, 14}, ""}, {{3, 15}, ""}, {{2, 12}, ""}}},
        {"no retained mass: ③, ④ empty; typed results replaced",
         {{{3, 4}, "250"}, {{3, 5}, "250"}, {{3, 14}, "1"}, {{3, 15}, "2"}},
         {{{3, 12}, "500.0"}, {{3, 14}, ""}, {{3, 15}, ""}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TKeisanCells g = cellsOf(4, 16, c.given);
        SuriheriKeisan(g);
        for (const auto &[at, text] : c.expected)
            EXPECT_EQ(g.cell(at.first, at.second), text) << at.first << "," << at.second;
    }
}

TEST_P(AddShikenKeisan, AbrasionClassesFillTheirConditions)
{
    EXPECT_EQ(SuriheriJouken("B").KoukyuCount, "11");
    EXPECT_EQ(SuriheriJouken("B").Koukyusituryou, "4580");
    EXPECT_EQ(SuriheriJouken("B").Kaitensuu, "500");
    EXPECT_EQ(SuriheriJouken("F").Kaitensuu, "1000");
    EXPECT_EQ(SuriheriJouken("H").Koukyusituryou, "4160");
    EXPECT_TRUE(SuriheriJouken("Z").KoukyuCount.isEmpty());
}

TEST_P(AddShikenKeisan, SoundnessGroupsTotalsAndRock)
{
    struct Case {
        const char *name;
        int rows;
        Cells given;
        Cells expected;
    };
    const Case cases[] = {
        {"two fine groups", 9,
         {{{3, 2}, "20"}, {{4, 2}, "100"}, {{5, 2}, "95"}, {{3, 3}, "30"}, {{4, 3}, "100"}, {{5, 3}, "90"}},
         {{{3, 2}, "20.0"}, {{6, 2}, "5.0"}, {{7, 2}, "1.0"}, {{6, 3}, "10.0"}, {{7, 3}, "3.0"}, {{3, 8}, "50.0"},
          {{7, 8}, "4.0"}}},
        {"② empty: no ④, the fraction still counts", 10,
         {{{3, 2}, "25"}, {{5, 2}, "95"}, {{3, 3}, "30"}, {{4, 3}, "100"}, {{5, 3}, "90"}},
         {{{6, 2}, ""}, {{7, 2}, ""}, {{3, 9}, "55.0"}, {{7, 9}, "3.0"}}},
        {"② zero: that group empty, the others computed", 9,
         {{{3, 2}, "20"}, {{4, 2}, "0"}, {{5, 2}, "5"}, {{3, 3}, "30"}, {{4, 3}, "100"}, {{5, 3}, "90"}},
         {{{6, 2}, ""}, {{7, 2}, ""}, {{6, 3}, "10.0"}, {{7, 8}, "3.0"}}},
        {"nothing entered", 9, {{{7, 8}, "9"}}, {{{3, 8}, ""}, {{7, 8}, ""}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TKeisanCells g = cellsOf(8, c.rows, c.given);
        AnteiseiKeisan(g);
        for (const auto &[at, text] : c.expected)
            EXPECT_EQ(g.cell(at.first, at.second), text) << at.first << "," << at.second;
    }
    EXPECT_EQ(AnteiseiSonsitu("4.0", ""), "4.0");
    EXPECT_EQ(AnteiseiSonsitu("4.0", "2.5"), "6.5");
    EXPECT_EQ(AnteiseiSonsitu("", ""), "");

    struct Rock {
        const char *before, *broken, *loss;
    };
    for (const Rock &r : {Rock{"100", "2.5", "2.5"}, Rock{"100.04", "", ""}, Rock{"", "2.5", ""}, Rock{"0", "2", ""}}) {
        TKeisanCells g = cellsOf(2, 4, {{{1, 1}, r.before}, {{1, 2}, r.broken}, {{1, 3}, "9"}});
        AnteiseiGansekiKeisan(g);
        EXPECT_EQ(g.cell(1, 3), QString::fromLatin1(r.loss)) << r.before << " " << r.broken;
    }
}

TEST_P(AddShikenKeisan, UnitVolumeMassAndSolidVolume)
{
    struct Case {
        const char *name;
        Cells given;
        QString mitudo, kyusui;
        Cells expected;
    };
    const Case cases[] = {
        {"④ rounded to three decimals, ③ as typed",
         {{{2, 1}, "10.00001"}, {{2, 2}, "12.3456"}, {{2, 3}, "27.5"}},
         "",
         "",
         {{{2, 1}, "10.00001"}, {{2, 2}, "12.346"}, {{2, 3}, "27.500"}, {{2, 4}, "15.154"}, {{2, 7}, "1.52"},
          {{3, 8}, "1.52"}, {{3, 9}, "0.00"}, {{2, 10}, ""}, {{3, 11}, ""}}},
        {"⑩ and ⑪ of two measurements",
         {{{2, 1}, "1"}, {{2, 2}, "0"}, {{2, 3}, "1.52"}, {{3, 1}, "1"}, {{3, 2}, "0"}, {{3, 3}, "1.55"}},
         "",
         "",
         {{{2, 7}, "1.52"}, {{3, 7}, "1.55"}, {{3, 8}, "1.54"}, {{3, 9}, "0.02"}}},
        {"⑫ without ②, then with it; ⑬ rounded to two and shown with one",
         {{{2, 1}, "1"}, {{2, 2}, "0"}, {{2, 3}, "1.6"}, {{3, 1}, "1"}, {{3, 2}, "0"}, {{3, 3}, "1.6"}},
         "2.65",
         "",
         {{{2, 10}, "60.4"}, {{3, 10}, "60.4"}, {{3, 11}, "60.4"}, {{3, 12}, "0.0"}}},
        {"⑫ with ②", {{{2, 1}, "1"}, {{2, 2}, "0"}, {{2, 3}, "1.6"}}, "2.65", "1.2", {{{2, 10}, "61.1"}}},
        {"⑬ rounded to two decimals and shown with one: 60.45 is 60.5, ⑭ from that",
         {{{2, 1}, "1"}, {{2, 2}, "0"}, {{2, 3}, "6.04"}, {{3, 1}, "1"}, {{3, 2}, "0"}, {{3, 3}, "6.05"}},
         "10",
         "",
         {{{2, 10}, "60.4"}, {{3, 10}, "60.5"}, {{3, 11}, "60.5"}, {{3, 12}, "0.1"}}},
        {"⑦ without ⑧: the uncorrected ⑨",
         {{{2, 1}, "2"}, {{2, 2}, "1"}, {{2, 3}, "4"}, {{2, 5}, "500"}},
         "",
         "",
         {{{2, 7}, "1.50"}}},
        {"moisture correction", {{{2, 1}, "2"}, {{2, 2}, "1"}, {{2, 3}, "4"}, {{2, 5}, "500"}, {{2, 6}, "490"}}, "",
         "", {{{2, 7}, "1.47"}, {{2, 5}, "500.000"}}},
        {"zero divisors leave their results empty, the rest is computed",
         {{{2, 1}, "0"}, {{2, 2}, "1"}, {{2, 3}, "4"}, {{3, 1}, "2"}, {{3, 2}, "1"}, {{3, 3}, "4"}, {{3, 5}, "0"},
          {{3, 6}, "5"}},
         "0",
         "",
         {{{2, 4}, "3.000"}, {{2, 7}, ""}, {{3, 7}, ""}, {{3, 8}, ""}, {{2, 10}, ""}, {{3, 10}, ""}}},
        {"zero density: ⑫ empty, ⑨ and ⑩ computed",
         {{{3, 1}, "2"}, {{3, 2}, "1"}, {{3, 3}, "4"}},
         "0",
         "",
         {{{3, 7}, "1.50"}, {{3, 8}, "1.50"}, {{3, 10}, ""}, {{3, 11}, ""}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TKeisanCells g = cellsOf(4, 13, c.given);
        TanniYousekiKeisan(g, c.mitudo, c.kyusui);
        for (const auto &[at, text] : c.expected)
            EXPECT_EQ(g.cell(at.first, at.second), text) << at.first << "," << at.second;
    }
    // The tie of the rules: 1.2345 is just below the tie in binary; half-to-even keeps it below, the other rule's
    // four-decimal step lifts it.
    TKeisanCells tie = cellsOf(4, 13, {{{2, 2}, "1.2345"}});
    TanniYousekiKeisan(tie, "", "");
    EXPECT_EQ(tie.cell(2, 2), halfEven() ? "1.234" : "1.235");
}

} // namespace
