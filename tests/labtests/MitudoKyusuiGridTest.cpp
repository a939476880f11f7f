/*
 * Checks the calculation grid of the density and absorption test by typing readings into cells,
 * running Keisan and comparing the texts it writes back. Column 0 holds the row names, column 1
 * the formulas, columns 2 and 3 measurements 1 and 2; averages stand in column 3. Kinds 0, 1 and 2
 * are the coarse layout and the two fine ones, which number their rows differently, so a row
 * number has a meaning only together with a kind. Tests of figures go through calculated(), which
 * fills a fresh grid in the order it needs. The settings store is state shared between grids.
 */
#include <gtest/gtest.h>

#include <QMap>
#include <vector>

#include "core/SettingsStore.h"
#include "labtests/MitudoKyusuiGrid.h"

namespace {

using MitudoKyusuiGridCells = QMap<int, QString>; // row → text

// A grid of the kind with the readings of measurement 1 (and 2), calculated as if Enter was pressed on (col, row).
TMitudoKyusuiGrid calculated(int kind, const MitudoKyusuiGridCells &one, const MitudoKyusuiGridCells &two = {}, const QString &flask = {},
                             int curCol = 2, int curRow = 1)
{
    // The layout comes first because building one can empty the value cells, as
    // SaikotuzaiMakeForm2 does. CurCol and CurRow must be set before Keisan: with the cursor on
    // row 6 it looks up the water density of that column, while the default row 1 leaves row 7 as
    // typed.
    TMitudoKyusuiGrid g;
    g.MakeForm(kind);
    for (auto it = one.begin(); it != one.end(); ++it)
        g.SetCell(2, it.key(), it.value());
    for (auto it = two.begin(); it != two.end(); ++it)
        g.SetCell(3, it.key(), it.value());
    g.Furasuko = flask;
    g.CurCol = curCol;
    g.CurRow = curRow;
    g.Keisan();
    return g;
}

// Below ⑨ the rows run ahead of the circled numbers, because an average row follows each result: ⑩
// is row 11, ⑪ row 12, ⑫ row 14 and ⑬ row 16. Row 9 is 1000.0 / 370.0 × 0.998203 = 2.698, row 12
// is 990.0 / 370.0 × 0.998203 = 2.671, row 14 is 990.0 / 360.0 × 0.998203 = 2.745 and row 16 is
// 10.0 / 990.0 × 100 = 1.01.
TEST(MitudoKyusuiGridTest, CoarseAggregateGivesItsDensitiesAbsorptionAndAverages)
{
    // ③ 1000.0, ⑧ 630.0, ⑦ at 20 ℃, ⑩ 990.0.
    const MitudoKyusuiGridCells readings{{1, "1500.0"}, {2, "500.0"}, {4, "1200.0"}, {5, "570.0"}, {6, "20"}, {11, "990.0"}};
    const TMitudoKyusuiGrid g = calculated(0, readings, readings, {}, 2, 6);
    EXPECT_EQ(g.Cell(2, 7), "0.998203");
    EXPECT_EQ(g.Cell(3, 7), ""); // only the column the user stands on looks its water density up
    EXPECT_EQ(g.Cell(2, 3), "1000.0");
    EXPECT_EQ(g.Cell(2, 8), "630.0");
    EXPECT_EQ(g.Cell(2, 9), "2.698");
    EXPECT_EQ(g.Cell(2, 12), "2.671");
    EXPECT_EQ(g.Cell(2, 14), "2.745");
    EXPECT_EQ(g.Cell(2, 16), "1.01");
    EXPECT_EQ(g.Cell(3, 9), ""); // measurement 2 has no water density
    // Absorption needs ③ and ⑩ but no water density, so measurement 2 has one although its
    // densities stay empty.
    EXPECT_EQ(g.Cell(3, 16), "1.01");
    EXPECT_EQ(g.Cell(3, 10), "2.698"); // one density filled: the average is that value
    EXPECT_EQ(g.Cell(3, 17), "1.01");
    EXPECT_EQ(g.Cell(2, 10), ""); // averages only in column 3
}

// Method 2 calculates on from rounded figures: ③ = 650.27 − 150.12 = 500.15 becomes 500.2 and ⑤ =
// 310.08 becomes 310.1, so ⑧ = 500.2 / (500 − 310.1) = 2.634, where unrounded figures would give
// 2.633. Likewise ⑭ = 5.1 / 495.13 × 100 = 1.03 and not 1.04.
TEST(MitudoKyusuiGridTest, CasesOfTheThreeCalculations)
{
    // A case fills only the rows it needs. A result such as ③ may be typed directly, and is used
    // as it stands when the entries it would come from are empty. A zero divisor writes ERR into
    // the cell.
    const struct Case {
        const char *name;
        int kind;
        MitudoKyusuiGridCells one;
        QString flask;
        int curRow;
        MitudoKyusuiGridCells expected; // row of measurement 1, or 100 + row of column 3 (averages)
    } cases[] = {
        {"coarse difference keeps the input's decimals", 0, {{1, "812.5"}, {2, "312"}}, {}, 1, {{3, "500.5"}}},
        {"coarse difference with two decimals", 0, {{1, "812.50"}, {2, "312.1"}}, {}, 1, {{3, "500.40"}}},
        {"more than six decimals give a whole number", 0, {{1, "812.1234567"}, {2, "312"}}, {}, 1, {{3, "500"}}},
        // An average takes the measurements that give a figure: "ERR" is none.
        {"coarse ③ = ⑧", 0, {{3, "500.0"}, {7, "1.000"}, {8, "500.0"}, {11, "490.0"}}, {}, 1,
         {{9, "ERR"}, {12, "ERR"}, {110, ""}}},
        {"coarse ⑩ = 0", 0, {{3, "500.0"}, {11, "0"}}, {}, 1, {{16, "ERR"}, {117, ""}}},
        {"coarse ③ = ⑩", 0, {{3, "500.0"}, {11, "500.0"}}, {}, 1, {{16, "0.00"}}},
        {"coarse ⑩ = ⑧", 0, {{7, "1.000"}, {8, "300.0"}, {11, "300.0"}}, {}, 1, {{14, "ERR"}}},
        {"fine 1", 1, {{1, "650.0"}, {2, "150.0"}, {4, "960.3"}, {7, "0.998203"}}, "500", 1,
         {{3, "500.0"}, {5, "310.3"}, {8, "2.644"}, {109, "2.644"}}},
        {"fine 1, no absorption", 1, {{3, "500.0"}, {10, "500.0"}}, "500", 1, {{13, "0.0"}, {16, "0.00"}}},
        // A density of 0 is none an aggregate has: left out.
        {"fine 1, ⑨ = 0", 1, {{3, "500.0"}, {5, "300.0"}, {7, "1.000"}, {10, "0"}}, "500", 1,
         {{16, "ERR"}, {11, ""}, {14, ""}}},
        {"fine 1, A = ⑤/⑦", 1, {{3, "500.0"}, {5, "500.0"}, {7, "1.000"}}, "500", 1, {{8, "ERR"}}},
        {"fine 2 rounds ③, ⑤ and ⑫ to one decimal", 2,
         {{1, "650.27"}, {2, "150.12"}, {4, "960.35"}, {7, "1"}, {10, "500.26"}, {11, "495.13"}}, "500", 1,
         {{3, "500.2"}, {5, "310.1"}, {14, "5.1"}, {8, "2.634"}, {12, "2.607"}, {15, "2.679"}, {17, "1.03"}}},
        {"fine 2, A = ⑤", 2, {{3, "500.0"}, {5, "500.0"}, {7, "1"}, {11, "490.0"}}, "500", 1,
         {{8, "ERR"}, {12, "ERR"}}},
        {"fine 2, ⑩ = 0", 2, {{10, "500.0"}, {11, "0"}}, "500", 1, {{17, "ERR"}}},
        {"fine 2, A − ⑤ − ⑫ = 0", 2, {{5, "490.0"}, {7, "1"}, {11, "490.0"}, {14, "10.0"}}, "500", 1,
         {{15, "ERR"}}},
    };
    for (const Case &c : cases) {
        const TMitudoKyusuiGrid g = calculated(c.kind, c.one, {}, c.flask, 2, c.curRow);
        // Key 110 splits into column 3 and row 10, key 9 into column 2 and row 9. Rows that a case
        // does not list are not compared.
        for (auto it = c.expected.begin(); it != c.expected.end(); ++it)
            EXPECT_EQ(g.Cell(it.key() >= 100 ? 3 : 2, it.key() % 100), it.value()) << c.name << ", row " << it.key();
    }
}

// Entries no test can give leave out the figure they would give, and the figures computed from it, and are named:
// the measurement, the figure and the entries it comes from. A density a laboratory would not expect of an
// aggregate is possible: kept, and named as unlikely.
TEST(MitudoKyusuiGridTest, ImpossibleFiguresAreNamedAndLeftOut)
{
    // The named text quotes the figure as calculated from the entries. With 1130.3 in ④, ⑤ is
    // 1130.3 − 650.0 = 480.3, and ⑧ = 500.0 / (500 − 480.3 / 0.998203) = 26.546.
    const struct Case {
        const char *name;
        int kind;
        MitudoKyusuiGridCells one;
        QString flask;
        const char *named;
        std::vector<int> empty; // rows of measurement 1
    } cases[] = {
        {"container heavier than sample and container", 0, {{1, "300.0"}, {2, "500.0"}, {7, "1.000"}, {8, "630.0"}}, {},
         "測定1の③ 表乾試料の質量が -200.0 ｇ になります（① 300.0 ｇ、② 500.0 ｇ）", {3, 9, 12}},
        {"basket heavier than basket and sample", 0, {{3, "1000.0"}, {4, "500.0"}, {5, "570.0"}, {7, "1.000"}}, {},
         "測定1の⑧ 試料の水中質量が -70.0 ｇ", {8, 9}},
        {"oven-dry heavier than surface-dry", 0, {{3, "1000.0"}, {11, "1010.0"}}, {}, "測定1の⑬ 吸水率が -0.99 ％",
         {16}},
        {"oven-dry lighter than in water", 0, {{7, "1.000"}, {8, "630.0"}, {11, "600.0"}}, {},
         "測定1の⑫ 見掛密度が -20.0 ｇ/cm3", {14}},
        {"water density typed ten times over", 0, {{3, "1000.0"}, {7, "9.98"}, {8, "630.0"}}, {},
         "測定1の⑦ ⑥における水の密度 9.98 g/cm3 は水の密度ではありません", {9}},
        {"water of the flask typed 1130.3 for 960.3", 1,
         {{1, "650.0"}, {2, "150.0"}, {4, "1130.3"}, {7, "0.998203"}}, "500", "測定1の⑧ 表乾密度が 26.546 ｇ/cm3",
         {8}},
        {"a flask of no volume", 1, {{3, "500.0"}, {5, "300.0"}, {7, "1.000"}}, "0", "フラスコの容積【Ａ】が 0.0 cc",
         {8}},
        {"method 2: oven-dry heavier than its surface-dry portion", 2, {{10, "500.0"}, {11, "510.0"}}, "500",
         "測定1の⑫ 含水量が -10.0 ｇ", {14, 17}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TMitudoKyusuiGrid g = calculated(c.kind, c.one, {}, c.flask);
        // One refusal exactly: the figures computed from a refused one are emptied without a
        // message of their own. The assertion also keeps the first() calls below off an empty
        // list.
        ASSERT_EQ(g.Refused().size(), 1) << g.Refused().join('\n').toStdString();
        EXPECT_TRUE(g.Refused().first().contains(QString::fromUtf8(c.named))) << g.Refused().first().toStdString();
        for (int row : c.empty)
            EXPECT_EQ(g.Cell(2, row), QString()) << row;
        // Impossible() reports the figure in the same words as Refused(), even though Keisan has
        // left its cell empty.
        EXPECT_TRUE(g.Impossible().contains(g.Refused().first()));
        EXPECT_TRUE(g.Implausible().isEmpty());
    }

    // A density typed into a result row whose entries are missing is checked as one computed.
    TMitudoKyusuiGrid typed;
    // Keisan is not called here, so the check has to work from the typed cell. value(0) gives an
    // empty string for an empty list, so a missing message fails the comparison instead of reading
    // past the end.
    typed.SokotuzaiMakeForm();
    typed.SetCell(3, 12, "31.260");
    EXPECT_TRUE(typed.Impossible().value(0).contains(QStringLiteral("測定2の⑪ かさ密度が 31.26"))) << typed.Impossible().value(0).toStdString();

    // Densities of 4.505 are possible, but not an aggregate's: named as unlikely, nothing refused.
    const TMitudoKyusuiGrid heavy = calculated(0, {{3, "500.5"}, {7, "1.000"}, {8, "389.4"}, {11, "495.0"}});
    EXPECT_TRUE(heavy.Impossible().isEmpty()) << heavy.Impossible().join('\n').toStdString();
    EXPECT_TRUE(heavy.Implausible().value(0).contains(QStringLiteral("測定1の⑨ 表乾密度 4.505 g/cm3 は骨材の密度として考えにくい")))
        << heavy.Implausible().value(0).toStdString();

    // A realistic test has nothing to say.
    const MitudoKyusuiGridCells readings{{1, "1500.0"}, {2, "500.0"}, {4, "1200.0"}, {5, "570.0"}, {7, "0.998203"}, {11, "990.0"}};
    const TMitudoKyusuiGrid good = calculated(0, readings, readings);
    EXPECT_TRUE(good.Refused().isEmpty());
    EXPECT_TRUE(good.Impossible().isEmpty());
    EXPECT_TRUE(good.Implausible().isEmpty());
}

TEST(MitudoKyusuiGridTest, WaterDensityComesFromTheTableOfTheTemperature)
{
    // Row 7 starts at 0.5, so an empty result shows that a temperature without an entry clears the
    // old density. The temperature is matched as a number: 20.0 finds the entry of 20, and 20.5
    // finds none. For 10 ℃ kind 2 writes four decimals where kind 1 writes six.
    const struct {
        int kind;
        const char *temperature;
        const char *density;
    } cases[] = {{0, "20", "0.998203"}, {1, "10", "0.999700"}, {2, "10", "0.9997"}, {0, "0", "0.999841"},
                 {0, "4", "0.999973"},  {1, "30", "0.995646"}, {0, "20.0", "0.998203"},
                 // No table entry: row 7 is left empty.
                 {0, "20.5", ""}, {0, "31", ""}, {1, "-1", ""}, {2, "abc", ""}, {2, "31", ""}};
    for (const auto &c : cases) {
        const TMitudoKyusuiGrid g = calculated(c.kind, {{6, c.temperature}, {7, "0.5"}}, {}, "500", 2, 6);
        EXPECT_EQ(g.Cell(2, 7), c.density) << c.kind << " " << c.temperature;
    }
    // Enter elsewhere leaves a typed density alone.
    EXPECT_EQ(calculated(0, {{6, "20"}, {7, "1.000"}}, {}, {}, 2, 5).Cell(2, 7), "1.000");
    // The numeric lookup answers a temperature outside the table with 0.0, the text lookup with an
    // empty string.
    EXPECT_EQ(GetMizuMitsudo2(20), 0.998203);
    EXPECT_EQ(GetMizuMitsudo2(31), 0.0);
    EXPECT_EQ(GetMizuMitsudo(-1), "");
}

TEST(MitudoKyusuiGridTest, AveragesOfOneMeasurementEqualItAndEmptyRowsKeepTheirAverage)
{
    const MitudoKyusuiGridCells readings{{1, "1500.0"}, {2, "500.0"}, {3, "1000.0"}, {7, "1.000"}, {8, "630.0"}, {11, "990.0"}};
    const TMitudoKyusuiGrid g = calculated(0, readings);
    // Each of these results has its average one row below, so that row must repeat the single
    // figure, for row 9 1000.0 / 370.0 = 2.703.
    for (const int row : {9, 12, 14, 16})
        EXPECT_EQ(g.Cell(3, row + 1), g.Cell(2, row)) << row;

    // Nothing is measured here, so there is no figure to average, and Keisan must leave the typed
    // averages alone.
    TMitudoKyusuiGrid kept;
    kept.SokotuzaiMakeForm();
    kept.SetCell(3, 10, "2.500");
    kept.SetCell(3, 17, "1.50");
    kept.Keisan();
    EXPECT_EQ(kept.Cell(3, 10), "2.500");
    EXPECT_EQ(kept.Cell(3, 17), "1.50");
}

TEST(MitudoKyusuiGridTest, TheAbsorptionSettingGivesThreeDecimals)
{
    // Written before the grids are calculated, as the decimals are chosen then. The average is
    // taken from the figures as shown: (1.010 + 2.041) / 2 = 1.5255 gives 1.526, where the
    // unrounded absorptions would give 1.525.
    WriteSettingString(QStringLiteral("MitudoKyusui_KyusuiketaThree"), QStringLiteral("True"));
    const TMitudoKyusuiGrid coarse = calculated(0, {{3, "1000.0"}, {11, "990.0"}}, {{3, "1000.0"}, {11, "980.0"}});
    EXPECT_EQ(coarse.Cell(2, 16), "1.010");
    EXPECT_EQ(coarse.Cell(3, 16), "2.041");
    EXPECT_EQ(coarse.Cell(3, 17), "1.526");
    const TMitudoKyusuiGrid fine = calculated(1, {{3, "500.0"}, {10, "495.0"}}, {}, "500");
    EXPECT_EQ(fine.Cell(2, 16), "1.010");
    // Method 2: each absorption with 2 decimals, their average with 3.
    const TMitudoKyusuiGrid fine2 = calculated(2, {{11, "495.0"}, {14, "5.0"}}, {{11, "490.0"}, {14, "5.0"}}, "500");
    EXPECT_EQ(fine2.Cell(2, 17), "1.01");
    EXPECT_EQ(fine2.Cell(3, 17), "1.02");
    EXPECT_EQ(fine2.Cell(3, 18), "1.015");
    EXPECT_EQ(calculated(2, {{11, "495.0"}, {14, "5.0"}}, {}, "500").Cell(3, 18), "1.010");

    // The upper-case spelling still gives method 2 an average with three decimals, while the
    // coarse layout goes back to two.
    WriteSettingString(QStringLiteral("MitudoKyusui_KyusuiketaThree"), QStringLiteral("TRUE"));
    EXPECT_EQ(calculated(0, {{3, "1000.0"}, {11, "990.0"}}).Cell(2, 16), "1.01"); // exactly "True" for coarse
    EXPECT_EQ(calculated(2, {{11, "495.0"}, {14, "5.0"}}, {}, "500").Cell(3, 18), "1.010");
}

TEST(MitudoKyusuiGridTest, LayoutsAndRecord)
{
    TMitudoKyusuiGrid g;
    g.SokotuzaiMakeForm();
    // Row 0 is the heading, so 18 rows leave room for 17 values a measurement.
    EXPECT_EQ(g.RowCount(), 18);
    EXPECT_EQ(g.Cell(0, 0), "測定番号");
    EXPECT_EQ(g.Cell(0, 1), "① 表乾試料+容器質量\t(ｇ)");
    EXPECT_EQ(g.Cell(0, 9), "⑨ 表乾密度\t\t(ｇ/cm3)");
    EXPECT_EQ(g.Cell(1, 9), "③/(③－⑧)×⑦");
    EXPECT_EQ(g.Cell(0, 10), "平均値");
    EXPECT_EQ(g.RowKind(10), TMitudoKyusuiGrid::TRowKind::Average);
    EXPECT_EQ(g.RowKind(7), TMitudoKyusuiGrid::TRowKind::Table);
    EXPECT_EQ(g.ColWidth(0), 230);
    EXPECT_FALSE(g.UsesFlask());

    g.SetCell(2, 1, "812.5");
    g.SaikotuzaiMakeForm(); // values kept
    EXPECT_EQ(g.Cell(2, 1), "812.5");
    EXPECT_EQ(g.Cell(1, 8), "③/(A－⑤/⑦)");
    EXPECT_TRUE(g.UsesFlask());
    g.SaikotuzaiMakeForm2(); // values emptied
    EXPECT_EQ(g.RowCount(), 19);
    EXPECT_EQ(g.Cell(2, 1), "");
    EXPECT_EQ(g.Cell(0, 17), "⑭ 吸水率\t\t(％)");
    EXPECT_EQ(g.ColWidth(1), 120);

    // Method 2 stores 18 values a measurement, the others 17.
    g.SetCell(3, 18, "1.50");
    TMitudoKyusui d{};
    g.ToRecord(d);
    EXPECT_EQ(d.SikenData[1][17].str(), "1.50");
    g.SokotuzaiMakeForm();
    g.SetCell(3, 17, "1.25");
    // The record still holds 1.50 in its eighteenth place from the call before, and a layout of 17
    // values has to empty that place.
    g.ToRecord(d);
    EXPECT_EQ(d.SikenData[1][16].str(), "1.25");
    EXPECT_EQ(d.SikenData[1][17].str(), "");
}

} // namespace
