/*
 * Checks, without any window, the functions that carry test results into the data of the list
 * sheet. Structs and tab-separated texts go in, and the tests read the returned display texts as
 * well as the fields left in TItiranData. Two ways of indexing meet here: bands (SKikaku) lie at
 * fixed positions from 0 to 18, while the values (SHeikin, Furui) are packed by row, one for each
 * position with a band and the pan last. Some tests plant an old value first to prove that the
 * take-over clears it.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "labtests/ItiranTakeOver.h"

namespace {

// rows[k] is the row of SikenData whose average is expected in Seijo[k] for this kind.
struct KindCase {
    const char *kind;
    int rows[4];
};

TEST(ItiranTakeOver, DensitiesComeFromTheAverageRowOfTheAggregateKind)
{
    const KindCase cases[] = {{"0", {9, 14, 12, 16}}, {"1", {8, 14, 11, 16}}, {"2", {8, 15, 12, 17}}};
    for (const auto &c : cases) {
        TMitudoKyusui m{};
        m.Kotuzai = QString::fromLatin1(c.kind);
        // Each average is its own row number, so the result names the row it was read from: for
        // kind "0", Seijo[0] must be "9". The "x" would show a read from the wrong first index.
        for (int i = 0; i < 18; ++i) {
            m.SikenData[0][i] = QStringLiteral("x");
            m.SikenData[1][i] = QString::number(i);
        }
        TItiranData d{};
        // Old values that ToMitudo has to clear, although the density test has nothing to put in
        // their place.
        d.Seijo[4] = QStringLiteral("1.2");
        d.SeijoKikaku[0] = QStringLiteral("2.5以上");
        itiran::ToMitudo(d, m);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(d.Seijo[k].str(), QString::number(c.rows[k])) << c.kind << " property " << k;
        EXPECT_TRUE(d.Seijo[4].str().isEmpty());
        EXPECT_TRUE(d.SeijoKikaku[0].str().isEmpty());
    }
}

TEST(ItiranTakeOver, AShortAverageTextShowsADashPastItsLastField)
{
    TItiranData d{};
    d.Furui[4] = QStringLiteral("stale");
    // Four gradation rows and the pan; the text has values for two rows only.
    const QStringList shown = itiran::ToHuruiFurui(d, QStringLiteral("100\t95.25\t"), 5);
    // 95.25 is a tie at one decimal and goes up to 95.3. The two sieves without a value get a
    // dash, while the pan in the fifth row stays empty.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("100.0"), QStringLiteral("95.3"), QStringLiteral("-"),
                                  QStringLiteral("-"), QString()}));
    EXPECT_EQ(d.Furui[1].str(), QStringLiteral("95.3"));
    // The dash exists in the returned texts only; the stored field stays empty, and the stale pan
    // value is gone.
    EXPECT_TRUE(d.Furui[2].str().isEmpty());
    EXPECT_TRUE(d.Furui[4].str().isEmpty());
}

TEST(ItiranTakeOver, ThePanValueIsKeptOnlyWhenPositive)
{
    TItiranData d{};
    // With a row count of 2 the second field belongs to the pan: 0.0 becomes an empty text, 1.24
    // becomes 1.2.
    EXPECT_EQ(itiran::ToHuruiFurui(d, QStringLiteral("100\t0.0"), 2).last(), QString());
    EXPECT_EQ(itiran::ToHuruiFurui(d, QStringLiteral("100\t1.24"), 2).last(), QStringLiteral("1.2"));
    EXPECT_EQ(d.Furui[1].str(), QStringLiteral("1.2"));
}

// Bands on 13.2 mm to 75μ: ten sieves, with or without a band for the pan.
TItiranData tenSieves(bool panBand)
{
    TItiranData d{};
    // Position 8 gets the band 90_100 and the value 95, position 17 the band 0_10 and the value
    // 14. The values start at index 0 because they are packed by row.
    for (int p = 8; p <= 17; ++p) {
        d.SKikaku[p] = QStringLiteral("%1_%2").arg(100 - 10 * (p - 8) - 10).arg(100 - 10 * (p - 8));
        d.SHeikin[p - 8] = QString::number(95 - 9 * (p - 8));
    }
    if (panBand)
        d.SKikaku[18] = QStringLiteral("0_5");
    d.SHeikin[10] = QStringLiteral("2.0"); // the pan's value is never plotted
    return d;
}

TEST(ItiranTakeOver, TheChartDrawsTheBandDottedAndTheCurveOverTheSievesWithBands)
{
    for (const bool panBand : {false, true}) {
        const TItiranData d = tenSieves(panBand);
        const QList<itiran::ChartLayer> layers = itiran::ChartLayers(d);
        ASSERT_EQ(layers.size(), 3);
        const int withPan = panBand ? 11 : 10;
        EXPECT_TRUE(layers[0].Fresh);
        EXPECT_EQ(layers[0].Points.size(), withPan);
        // Chart points count positions from 1, so band position 8 is point 9 and position 17 is
        // point 18. The first layer's point carries no value.
        EXPECT_EQ(layers[0].Points.front(), (itiran::ChartPoint{9, QString()}));
        EXPECT_FALSE(layers[1].Fresh);
        EXPECT_EQ(layers[1].LineStyle, 2) << "the band is dotted";
        EXPECT_EQ(layers[1].Points.size(), withPan);
        EXPECT_EQ(layers[1].Points.front().Value, QStringLiteral("90_100"));
        EXPECT_EQ(layers[2].LineStyle, 0);
        EXPECT_EQ(layers[2].PenWidth, 2);
        ASSERT_EQ(layers[2].Points.size(), 10) << "the pan is left out of the curve";
        EXPECT_EQ(layers[2].Points.front(), (itiran::ChartPoint{9, QStringLiteral("95")}));
        EXPECT_EQ(layers[2].Points.back(), (itiran::ChartPoint{18, QStringLiteral("14")}));
    }
}

TEST(ItiranTakeOver, ASieveAnalysisGivesBandsByPositionAndPlottedValuesByRow)
{
    TItiranData d{};
    QStringList bands(19, QString());
    bands[8] = QStringLiteral("100");
    bands[11] = QStringLiteral("30_70");
    // The three fields fill rows 0 to 2 in order, however far apart the bands lie.
    itiran::FromHurui(d, bands, QStringLiteral("100\t52.3\t1.1"));
    EXPECT_EQ(d.SKikaku[11].str(), QStringLiteral("30_70"));
    EXPECT_EQ(d.SHeikin[0].str(), QStringLiteral("100"));
    EXPECT_EQ(d.SHeikin[1].str(), QStringLiteral("52.3"));
    EXPECT_EQ(d.SHeikin[2].str(), QStringLiteral("1.1"));
    EXPECT_TRUE(d.SHeikin[3].str().isEmpty());
    EXPECT_EQ(itiran::ToKikakuRows(d), (QStringList{QStringLiteral("100"), QStringLiteral("30_70")}));
    // The pan has no band here but still takes a row: 100 belongs to position 8, 52.3 to 11 and
    // 1.1 to the pan at 18.
    EXPECT_EQ(itiran::RowPositions(d), (QList<int>{8, 11, 18}));
}

TEST(ItiranTakeOver, CombinedDataFillsTheSieveRowsAndLeavesThePanEmpty)
{
    TMOVData g{};
    // Combined values come by position, not by row. The empty one at 11 has a band and must hold
    // its row open, so that 4.26 lands in row 2 and not in row 1.
    g.Ryudo[7] = QStringLiteral("100");
    g.Ryudo[11] = QStringLiteral("");
    g.Ryudo[17] = QStringLiteral("4.26");
    g.GouseiHyoukan = QStringLiteral("2.650");
    g.GouseiMikake = QStringLiteral("2.700");
    g.GouseiKasa = QStringLiteral("2.600");
    g.GouseiKyusui = QStringLiteral("1.20");
    QStringList bands(19, QString());
    bands[7] = QStringLiteral("100");
    bands[11] = QStringLiteral("30_70");
    bands[17] = QStringLiteral("2_8");
    bands[18] = QStringLiteral("0_1");
    TItiranData d{};
    d.Seijo[4] = QStringLiteral("3.0");
    itiran::FromGousei(d, bands, g);
    EXPECT_EQ(d.SHeikin[0].str(), QStringLiteral("100"));
    EXPECT_TRUE(d.SHeikin[1].str().isEmpty());
    EXPECT_EQ(d.SHeikin[2].str(), QStringLiteral("4.26"));
    EXPECT_TRUE(d.SHeikin[3].str().isEmpty()) << "no combined value for the pan";
    EXPECT_EQ(itiran::ToKikakuRows(d).size(), 4) << "the pan's band has its row";
    EXPECT_EQ(itiran::ToGouseiFurui(d, g), (QStringList{QStringLiteral("100.0"), QStringLiteral("-"),
                                                          QStringLiteral("4.3"), QString()}));
    // Unlike ToHuruiFurui, the combined take-over stores the dash in the field too.
    EXPECT_EQ(d.Furui[1].str(), QStringLiteral("-"));
    itiran::ToMitudoGousei(d, g);
    // Densities are taken over as text, so 2.650 keeps its last zero, and the planted 3.0 must be
    // gone.
    const QStringList seijo{"2.650", "2.700", "2.600", "1.20", "", ""};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(d.Seijo[k].str(), seijo[k]) << k;
}

} // namespace
