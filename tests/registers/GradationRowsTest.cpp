#include <gtest/gtest.h>

#include "platform/Grid.h"
#include "registers/windows/GradationRows.h"

namespace {

// A 規格 with the given bands (sieve, band); the other sieves are not part of it.
TIRyudoKikaku spec(std::initializer_list<std::pair<int, const char *>> bands)
{
    TIRyudoKikaku k{};
    k.RyudoKikakuName = QStringLiteral("X");
    for (const auto &[sieve, band] : bands)
        k.kikakuti[sieve] = QString::fromUtf8(band);
    return k;
}

QStringList column(const platform::Grid &g, int col)
{
    QStringList texts;
    for (int r = 1; r < g.rowCount(); ++r)
        texts << g.cells(col, r);
    return texts;
}

TEST(GradationRowsTest, OneRowPerSpecifiedSieveWithLabelAndBand)
{
    platform::Grid g;
    g.setColCount(3);
    g.setRowCount(19);
    GradationRows rows(&g, 1, 2);
    rows.SetSpec(spec({{7, "100"}, {13, "18_30"}, {17, "-"}, {18, "0"}}));

    EXPECT_EQ(g.rowCount(), 5);
    EXPECT_EQ(column(g, 0), (QStringList{"19.0", "600μ", "75μ", "受皿"}));
    EXPECT_EQ(column(g, 2), (QStringList{"100", "18_30", "-", "0"}));
    EXPECT_EQ(column(g, 1), (QStringList{"", "", "", ""}));
    EXPECT_EQ(rows.SieveAt(2), 13);
    EXPECT_EQ(rows.SieveAt(0), -1);
    EXPECT_EQ(rows.SieveAt(5), -1);
    EXPECT_EQ(rows.RowOf(17), 3);
    EXPECT_EQ(rows.RowOf(8), -1);

    rows.SetSpec(TIRyudoKikaku{});
    EXPECT_EQ(g.rowCount(), 1);
    EXPECT_EQ(rows.Count(), 0);
}

// Whatever the 規格 before and after, every value stays under its own sieve; values of sieves the new
// one lacks are not shown and come back with the first 規格, rows of sieves it adds start empty.
TEST(GradationRowsTest, ChangingTheKikakuKeepsEachValueUnderItsSieve)
{
    struct Case {
        const char *what;
        TIRyudoKikaku from, to;
        QStringList valuesAfter;
    };
    const Case cases[] = {
        {"a coarser 規格 adds a sieve in front", spec({{7, "100"}, {8, "95_100"}, {11, "35_50"}}),
         spec({{6, "100"}, {7, "95_100"}, {8, "70_90"}, {11, "35_50"}}), {"", "v7", "v8", "v11"}},
        {"a finer one drops the first sieve", spec({{6, "100"}, {7, "95_100"}, {8, "70_90"}}),
         spec({{7, "100"}, {8, "95_100"}}), {"v7", "v8"}},
        {"no sieve in common", spec({{3, "-"}, {4, "-"}}), spec({{10, "-"}, {12, "-"}}), {"", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        platform::Grid g;
        g.setColCount(3);
        GradationRows rows(&g, 1, 2);
        rows.SetSpec(c.from);
        for (int r = 1; r <= rows.Count(); ++r)
            g.setCells(1, r, QStringLiteral("v%1").arg(rows.SieveAt(r)));
        rows.SetSpec(c.to);
        EXPECT_EQ(column(g, 1), c.valuesAfter);
        for (int r = 1; r <= rows.Count(); ++r)
            EXPECT_EQ(g.cells(0, r), GradationRows::SieveLabel(rows.SieveAt(r)));
        // A value set aside is not read: a save stores only the sieves shown.
        for (int s = 0; s < GradationRows::kSieveCount; ++s)
            if (c.to.kikakuti[s].isEmpty()) {
                EXPECT_TRUE(rows.Values()[s].isEmpty()) << s;
            }
        rows.SetSpec(c.from);
        for (int r = 1; r <= rows.Count(); ++r)
            EXPECT_EQ(g.cells(1, r), QStringLiteral("v%1").arg(rows.SieveAt(r)));
    }
}

TEST(GradationRowsTest, ValuesAreReadAndWrittenBySieve)
{
    platform::Grid g;
    g.setColCount(3);
    GradationRows rows(&g, 1, 2);
    rows.SetSpec(spec({{7, "100"}, {11, "35_50"}}));

    GradationRows::SieveTexts in;
    in[7] = QStringLiteral("100");
    in[9] = QStringLiteral("88"); // no row: not shown
    in[11] = QStringLiteral(" 42.5 ");
    rows.SetValues(in);
    EXPECT_EQ(column(g, 1), (QStringList{"100", " 42.5 "}));

    const GradationRows::SieveTexts out = rows.Values();
    EXPECT_EQ(out[7], QStringLiteral("100"));
    EXPECT_EQ(out[9], QString());
    EXPECT_EQ(out[11], QStringLiteral("42.5"));

    rows.ClearValues();
    EXPECT_EQ(column(g, 1), (QStringList{"", ""}));
    EXPECT_EQ(column(g, 2), (QStringList{"100", "35_50"}));
}

} // namespace
