/*
 * Checks the figures that the abrasion, soundness, rock and unit volume mass computations write
 * into a grid of texts. A test builds the grid from a sparse list of cells, hands it to the
 * computation, which reformats entries and fills in results in place, and then compares the cells
 * its case lists. The rounding rule is not an argument: the fixture writes it to the settings
 * before the test body runs, so the same cases run once under either rule. The last test also
 * reads the returned reasons for figures that were left out.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/SettingsStore.h"
#include "labtests/AddShikenKeisan.h"

namespace {

using Cells = std::map<std::pair<int, int>, QString>; // (column, row) → text

// Cells that are not listed stay as the constructor leaves them, and the cases count on those
// being empty entries. The key is column first, then row, in the order setCell and cell take them.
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
    // The computations look the rule up in this setting, so it has to be written before the body
    // calls them.
    void SetUp() override { WriteSettingString(QStringLiteral("RoundON"), QString::fromLatin1(GetParam())); }
    // Reads the test parameter, not the stored setting: "TRUE" stands for half-to-even, "FALSE"
    // for the other rule.
    bool halfEven() const { return QString::fromLatin1(GetParam()) == QLatin1String("TRUE"); }
};

INSTANTIATE_TEST_SUITE_P(RoundON, AddShikenKeisan, ::testing::Values("TRUE", "FALSE"));

// Worked through for the first case: 500.04 becomes 500.0 and 410.56 becomes 410.6, so the loss is
// 89.4. Taking the difference first would give 89.48 and show 89.5. The percentage follows from
// the rounded figures: 89.4 / 500.0 is 17.88, shown as 17.9.
TEST_P(AddShikenKeisan, AbrasionRoundsEachInputBeforeTheDifference)
{
    struct Case {
        const char *name;
        Cells given;
        // A case fails just on the cells named here; a result that matters must be listed, also
        // when it is expected to be empty.
        Cells expected;
    };
    // Column 2 holds the fractions and column 3 the masses, with their sums in row 12. The 9s, 1
    // and 2 given in result rows are leftovers that a computation without its inputs has to blank.
    // An entered zero still counts as an entry and is shown as "0.0".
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
    // A letter outside the known classes gives empty conditions, so a caller can test for
    // emptiness.
    EXPECT_TRUE(SuriheriJouken("Z").KoukyuCount.isEmpty());
}

TEST_P(AddShikenKeisan, SoundnessGroupsTotalsAndRock)
{
    struct Case {
        const char *name;
        // The totals stand in the last row of the grid, so they move with its size: row 8 of 9
        // rows, row 9 of 10.
        int rows;
        Cells given;
        Cells expected;
    };
    // First case: a group going from 100 to 95 loses 5.0 %, and with a fraction of 20 it adds 20 ×
    // 5.0 / 100 = 1.0. The second group adds 30 × 10.0 / 100 = 3.0, which makes the total 4.0. A
    // group whose mass before the test is empty or zero has no loss, yet its fraction stays in the
    // sum: 25 + 30 = 55.0.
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
    // An empty total is skipped in the sum, and two empty ones give an empty text, not a zero.
    EXPECT_EQ(AnteiseiSonsitu("4.0", ""), "4.0");
    EXPECT_EQ(AnteiseiSonsitu("4.0", "2.5"), "6.5");
    EXPECT_EQ(AnteiseiSonsitu("", ""), "");

    struct Rock {
        const char *before, *broken, *loss;
    };
    // The loss is the broken count as a percentage of the count before: 2.5 of 100 is 2.5. The 9
    // already in the result cell must vanish whenever one count is empty or the first is zero.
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
        // Density ① and absorption ② belong to the aggregate, not to one measurement, so they are
        // passed beside the grid.
        QString mitudo, kyusui;
        Cells expected;
    };
    // Figures traced: 27.500 - 12.346 = 15.154, and divided by the volume 10.00001 that is 1.52.
    // The mean of 1.52 and 1.55 is 1.535, shown as 1.54 under both rules. With density 2.65, 1.6
    // gives 60.4 %; an absorption of 1.2 raises it to 1.6 × 101.2 / 2.65 = 61.1. Drying from 500
    // to 490 scales 1.50 by 490 / 500 to 1.47.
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
    // The single expectation in these tests that depends on which rule is set.
    EXPECT_EQ(tie.cell(2, 2), halfEven() ? "1.234" : "1.235");
}

// Entries no test can give leave out the figures they would give, and the computation names each: the measurement
// or size group, the figure and the entries it comes from. A mean is taken over the measurements that can be.
TEST_P(AddShikenKeisan, ImpossibleEntriesAreNamedAndGiveNoFigures)
{
    enum Test { Tanni, Suriheri, Anteisei, Ganseki };
    struct Case {
        const char *name;
        Test test;
        Cells given;
        // A fragment, so that the rest of the message may be reworded without touching the case.
        const char *named; // a part of the one reason
        Cells expected;
        // Last and with defaults, so that cases which need no density or absorption can leave them
        // off.
        QString mitudo = {}, kyusui = {};
    };
    // Measurement 2 of the unit volume mass: ③ 10.0 L, ④ 11.8 kg, ⑤ 27.5 kg: ⑥ 15.700, ⑨ 1.57.
    const Cells second{{{3, 1}, "10.0"}, {{3, 2}, "11.8"}, {{3, 3}, "27.5"}};
    // Takes its map by value and adds measurement 2 to the copy. Insert does not replace existing
    // keys, but the two measurements sit in columns 2 and 3 and do not collide.
    const auto with = [&second](Cells first) {
        first.insert(second.begin(), second.end());
        return first;
    };
    // The wrong figures come from the same formulas: 11.8 - 27.5 = -15.7 kg, 15.7 / 0.01 = 1570.0
    // kg/L, 1.57 / 1.2 = 130.8 %. What does not depend on the impossible figure is still expected,
    // such as 1.57 / 2.65 = 59.2 % from measurement 2 alone.
    const Case cases[] = {
        {"container and sample masses swapped in measurement 1; the means are measurement 2's", Tanni,
         with({{{2, 1}, "10.0"}, {{2, 2}, "27.5"}, {{2, 3}, "11.8"}}), "測定1の⑥ 試料質量が -15.7 kg",
         {{{2, 4}, ""}, {{2, 7}, ""}, {{2, 10}, ""}, {{3, 4}, "15.700"}, {{3, 8}, "1.57"}, {{3, 9}, "0.00"},
          {{3, 11}, "59.2"}, {{3, 12}, "0.0"}},
         "2.65"},
        {"the moisture sample heavier after drying", Tanni,
         with({{{2, 1}, "10.0"}, {{2, 2}, "11.8"}, {{2, 3}, "27.5"}, {{2, 5}, "500"}, {{2, 6}, "510"}}),
         "測定1の含水量 ⑦－⑧が -10.0 g", {{{2, 7}, ""}, {{3, 8}, "1.57"}}},
        {"a container volume typed in m³", Tanni, with({{{2, 1}, "0.01"}, {{2, 2}, "11.8"}, {{2, 3}, "27.5"}}),
         "測定1の⑨ 単位容積質量が 1570.0 kg/L", {{{2, 7}, ""}, {{3, 8}, "1.57"}}},
        {"an aggregate density below the unit volume mass", Tanni, second, "測定2の⑫ 実積率が 130.8",
         {{{3, 7}, "1.57"}, {{3, 10}, ""}, {{3, 11}, ""}}, "1.2"},
        {"an aggregate density beyond the bound", Tanni, second, "① 骨材の密度が 31.26 g/cm3",
         {{{3, 10}, ""}, {{3, 11}, ""}}, "31.26"},
        {"an absorption above 100 %", Tanni, second, "② 骨材の吸水率が 120.0", {{{3, 7}, "1.57"}}, "2.65", "120"},
        {"more retained after the test than went in", Suriheri, {{{3, 7}, "5000"}, {{3, 13}, "5010"}},
         "③ すりへり損失質量が -10.0 g になります（① 5000.0 g、② 5010.0 g）",
         {{{3, 12}, "5000.0"}, {{3, 14}, ""}, {{3, 15}, ""}}},
        {"fractions of the groups adding up to more than the sample", Suriheri,
         {{{2, 6}, "60"}, {{2, 7}, "60"}, {{3, 6}, "2500"}, {{3, 7}, "2500"}}, "各群の質量分率の合計が 120.0",
         {{{2, 12}, ""}, {{3, 12}, "5000.0"}}},
        {"a soundness group heavier after the test", Anteisei,
         {{{3, 2}, "20"}, {{4, 2}, "100"}, {{5, 2}, "120"}, {{3, 3}, "30"}, {{4, 3}, "100"}, {{5, 3}, "90"}},
         "細骨材 0.3/-mm の群の④損失質量分率が -20.0", {{{6, 2}, ""}, {{7, 2}, ""}, {{7, 8}, "3.0"}}},
        {"rock: more broken than there was", Ganseki, {{{1, 1}, "100"}, {{1, 2}, "130"}},
         "岩石の③損失質量分率が 130.0", {{{1, 3}, ""}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The sizes have to match the layout of the chosen computation, as in the tests above.
        TKeisanCells g = cellsOf(c.test == Tanni ? 4 : c.test == Suriheri ? 4 : c.test == Anteisei ? 8 : 2,
                                 c.test == Tanni ? 13 : c.test == Suriheri ? 16 : c.test == Anteisei ? 9 : 4, c.given);
        QStringList why;
        switch (c.test) {
        case Tanni: why = TanniYousekiKeisan(g, c.mitudo, c.kyusui); break;
        case Suriheri: why = SuriheriKeisan(g); break;
        case Anteisei: why = AnteiseiKeisan(g); break;
        case Ganseki: why = AnteiseiGansekiKeisan(g); break;
        }
        // Must stop the test on failure, because first() below needs a non-empty list. It also
        // proves that one mistake is reported once, not again for the figures that follow from it.
        ASSERT_EQ(why.size(), 1) << why.join('\n').toStdString();
        EXPECT_TRUE(why.first().contains(QString::fromUtf8(c.named))) << why.first().toStdString();
        for (const auto &[at, text] : c.expected)
            EXPECT_EQ(g.cell(at.first, at.second), text) << at.first << "," << at.second;
    }
    // The fine and the coarse groups are parts of one sample.
    EXPECT_TRUE(AnteiseiFractionTotal("60.0", "50.0").contains(QStringLiteral("110.0")));
    // Exactly 100 is accepted, and with one total still empty there is nothing to object to.
    EXPECT_EQ(AnteiseiFractionTotal("40.0", "60.0"), QString());
    EXPECT_EQ(AnteiseiFractionTotal("", "60.0"), QString());
}

} // namespace
