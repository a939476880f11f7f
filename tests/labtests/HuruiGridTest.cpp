#include <gtest/gtest.h>

#include "labtests/HuruiGrid.h"
#include "labtests/TfHuruiGouseiRyudoSet.h"

namespace {

// Bands for the positions given (0 = 106.0 … 18 = pan); the others empty.
QStringList bandsAt(const QList<int> &positions, const QString &band = QStringLiteral("0_100"))
{
    QStringList bands(19, QString());
    for (int p : positions)
        bands[p] = band;
    return bands;
}

// A grid for three sieves (19.0, 4.75, 0.075 → positions 7, 10, 17) and the extra pan row, decimals 1/1.
THuruiGrid threeSieves()
{
    THuruiGrid g;
    g.Layout(bandsAt({7, 10, 17}));
    g.KetaG = 1;
    g.KetaP = 1;
    return g;
}

QStringList column(const THuruiGrid &g, int col)
{
    QStringList texts;
    for (int r = 2; r <= g.PanRow(); ++r)
        texts << g.Cell(col, r);
    return texts;
}

void setColumn(THuruiGrid &g, int col, const QStringList &texts)
{
    for (int i = 0; i < texts.size(); ++i)
        g.SetCell(col, 2 + i, texts.at(i));
}

TEST(HuruiGridLayout, RowsFollowTheBandsWithThePanTotalAndModulusRows)
{
    THuruiGrid g = threeSieves();
    EXPECT_EQ(g.RowCount(), 3 + 5);
    EXPECT_EQ(column(g, 0), (QStringList{"19.0", "4.75", "75μ", "受皿"}));
    EXPECT_EQ(g.Cell(0, g.KeiRow()), "計");
    EXPECT_EQ(g.Cell(0, g.SoryuRow()), "粗粒率");
    EXPECT_EQ(g.Cell(8, 2), "0_100");

    // A band for the pan: no extra pan row, the pan is the last banded row. A band of blanks gets no row.
    QStringList bands = bandsAt({7, 18});
    bands[9] = QStringLiteral("  ");
    g.Layout(bands);
    EXPECT_EQ(g.RowCount(), 2 + 4);
    EXPECT_EQ(column(g, 0), (QStringList{"19.0", "受皿"}));

    EXPECT_EQ(HuruiFuruimePosition(QStringLiteral("受皿")), 18);
    EXPECT_EQ(HuruiFuruimePosition(QStringLiteral("600μ")), 13);
    EXPECT_EQ(HuruiFuruimePosition(QStringLiteral("0.6")), 0); // no label: the position of 106.0
}

TEST(HuruiGridCalculation, RetainedMassesGiveCumulativeTotalAndPassing)
{
    THuruiGrid g = threeSieves();
    setColumn(g, 1, {"0", "120.5", "300", "79.5"});
    g.Keisan1();
    EXPECT_EQ(column(g, 1), (QStringList{"0.0", "120.5", "300.0", "79.5"}));
    EXPECT_EQ(column(g, 2), (QStringList{"0.0", "120.5", "420.5", "500.0"}));
    EXPECT_EQ(g.Cell(1, g.KeiRow()), "500.0");
    EXPECT_EQ(g.Mass[0], "500.0");
    EXPECT_EQ(column(g, 3), (QStringList{"100.0", "75.9", "15.9", "0.0"}));
    // No.1 alone: the averages are No.1's passing percentages.
    EXPECT_EQ(column(g, 7), column(g, 3));
    EXPECT_EQ(g.Mass[1], "");
}

TEST(HuruiGridCalculation, ARowMissingInNo2AveragesAsHalf)
{
    THuruiGrid g = threeSieves();
    setColumn(g, 1, {"0", "100", "300", "100"});
    setColumn(g, 4, {"0", "", "400", "100"});
    g.Keisan1();
    EXPECT_EQ(column(g, 3), (QStringList{"100.0", "80.0", "20.0", "0.0"}));
    EXPECT_EQ(column(g, 6), (QStringList{"100.0", "", "20.0", "0.0"}));
    EXPECT_EQ(column(g, 7), (QStringList{"100.0", "40.0", "20.0", "0.0"}));
}

TEST(HuruiGridCalculation, CumulativeAndPassingRecalculations)
{
    THuruiGrid g = threeSieves();
    // Decreasing cumulative masses give no negative retained mass.
    setColumn(g, 2, {"0", "120.5", "100", "500"});
    g.Keisan2();
    EXPECT_EQ(column(g, 1), (QStringList{"0.0", "120.5", "0.0", "379.5"}));
    EXPECT_EQ(g.Mass[0], "500.0");
    EXPECT_EQ(column(g, 3), (QStringList{"100.0", "75.9", "80.0", "0.0"}));

    THuruiGrid p = threeSieves();
    p.Mass[0] = QStringLiteral("500");
    setColumn(p, 3, {"100", "75.9", "15.9", ""});
    p.Keisan3();
    EXPECT_EQ(column(p, 3), (QStringList{"100.0", "75.9", "15.9", "0.0"}));
    EXPECT_EQ(column(p, 2), (QStringList{"0.0", "120.5", "420.5", "500.0"}));
    EXPECT_EQ(column(p, 1), (QStringList{"0.0", "120.5", "300.0", "79.5"}));
    EXPECT_EQ(p.Cell(1, p.KeiRow()), "500.0");
    // No.2 without a total mass is left as it was and does not count in the average.
    EXPECT_EQ(column(p, 6), (QStringList{"", "", "", ""}));
    EXPECT_EQ(column(p, 7), column(p, 3));
}

TEST(HuruiGridCalculation, FinenessModulusCountsFromTheFirstPassingSieve)
{
    THuruiGrid g;
    g.Layout(bandsAt({4, 7, 9, 10, 11, 12, 13, 15, 16})); // 37.5 … 150μ, 75.0 absent
    g.KetaP = 1;
    setColumn(g, 3, {"100", "100", "95", "60", "30", "20", "12", "6", "3"});
    g.Soryuritu();
    EXPECT_EQ(g.Cell(1, g.SoryuRow()), "4.74");
    EXPECT_EQ(g.Cell(4, g.SoryuRow()), ""); // nothing in No.2
}

// Passings no sieve can give (above 100 % or below 0, slips of one key among them) are named, and the column they
// stand in gets no fineness modulus; the realistic column keeps its 4.74.
TEST(HuruiGridCalculation, APassingOutsideTheWholeIsNamedAndGivesNoFinenessModulus)
{
    const struct {
        const char *what;
        QStringList passings; // 37.5, 19.0, 9.5, 4.75, 2.36, 1.18, 600μ, 300μ, 150μ
        const char *named;    // "" = possible
        const char *modulus;
    } cases[] = {
        {"realistic", {"100", "100", "95", "60", "30", "20", "12", "6", "3"}, "", "4.74"},
        {"150 / 120 / 105", {"150", "120", "105", "60", "30", "20", "12", "6", "3"}, "ふるい 37.5 の", ""},
        {"600 for 60.0", {"100", "100", "95", "600", "30", "20", "12", "6", "3"}, "ふるい 4.75 の", ""},
        {"-3 for 3", {"100", "100", "95", "60", "30", "20", "12", "6", "-3"}, "ふるい 150μ の", ""},
    };
    for (const auto &c : cases) {
        THuruiGrid g;
        g.Layout(bandsAt({4, 7, 9, 10, 11, 12, 13, 15, 16}));
        g.KetaP = 1;
        setColumn(g, 3, c.passings);
        g.Soryuritu();
        const QString why = g.Impossible();
        EXPECT_EQ(why.isEmpty(), *c.named == 0) << c.what << ": " << why.toStdString();
        EXPECT_TRUE(why.contains(QString::fromUtf8(c.named))) << c.what << ": " << why.toStdString();
        EXPECT_TRUE(why.isEmpty() || why.contains(QStringLiteral("No.1の通過質量百分率"))) << c.what;
        EXPECT_EQ(g.Cell(1, g.SoryuRow()), QString::fromLatin1(c.modulus)) << c.what;
    }
}

TEST(HuruiGridRecord, GridAndRecordCarryTheSameValues)
{
    THuruiGrid g = threeSieves();
    setColumn(g, 1, {"0", "120.5", "300", "79.5"});
    g.Keisan1();
    TlHuruiData d{};
    d.F236 = QStringLiteral("kept");
    g.ToRecord(d);
    EXPECT_EQ(d.SikenData[0][10].str(), "120.5"); // 4.75 is position 10
    EXPECT_EQ(d.SikenData[2][18].str(), "0.0");   // the extra pan row
    EXPECT_EQ(d.SikenData[0][19].str(), "500.0");
    EXPECT_EQ(d.RyudoHeikinti.str(), "100.0\t75.9\t15.9\t0.0\t\t0.24\t");
    EXPECT_EQ(d.F75.str(), "15.9");
    EXPECT_EQ(d.F236.str(), "kept"); // no 2.36 row

    THuruiGrid back = threeSieves();
    back.FromRecord(d);
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(column(back, c), column(g, c)) << c;
}

TEST(HuruiGouseiRange, SingleValuesBecomeRangesOfTheTolerance)
{
    const struct {
        const char *in, *out;
    } cases[] = {{"45.3", "43.8_46.8"}, {"0.8", "0.0_2.3"}, {"99.2", "97.7_100.0"}, {"100", "100"},
                 {"0", "0"},            {"-", "-"},         {"30_40", "30_40"},      {"", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(HuruiRangeOfValue(QString::fromUtf8(c.in), 1.5), QString::fromUtf8(c.out)) << c.in;
}

} // namespace
