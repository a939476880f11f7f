#include <gtest/gtest.h>

#include <QWidget>

#include "app/TSummaryGrids.h"
#include "platform/Grid.h"
#include "support/ScriptedResponder.h"

namespace {

struct Grids {
    QWidget parent;
    TSummaryGrids g{&parent};
    Grids() { g.SetTitle(); }
};

TSummaryGrids::RyudoBands bands(std::initializer_list<std::pair<int, const char *>> set)
{
    TSummaryGrids::RyudoBands r;
    r.name = QStringLiteral("密粒度");
    for (const auto &[k, band] : set)
        r.bands[k - 1] = QString::fromUtf8(band);
    return r;
}

} // namespace

TEST(SummaryGrids, CreatedWithTheirSizesAndTitles)
{
    Grids s;
    const std::pair<int, std::pair<int, int>> sizes[] = {{1, {16, 5}},  {2, {9, 4}},   {3, {8, 5}},  {4, {6, 3}},
                                                        {8, {9, 4}},   {9, {11, 5}},  {10, {16, 3}}, {12, {12, 4}},
                                                        {14, {12, 6}}, {16, {16, 3}}};
    for (const auto &[n, size] : sizes) {
        EXPECT_EQ(s.g.Ad(n)->colCount(), size.first) << "Ad" << n;
        EXPECT_EQ(s.g.Ad(n)->rowCount(), size.second) << "Ad" << n;
        EXPECT_EQ(s.g.Ad(n)->objectName(), QStringLiteral("Ad%1").arg(n));
    }
    EXPECT_EQ(s.g.Ad(1)->cells(15, 0), QStringLiteral("ﾌﾗｰｽ脆化点"));
    EXPECT_EQ(s.g.Ad(1)->cells(0, 4), QStringLiteral("混合後性状"));
    EXPECT_EQ(s.g.Ad(2)->cells(8, 0), QStringLiteral("密度"));
    EXPECT_EQ(s.g.Ad(3)->cells(6, 0), QStringLiteral("対As計量値"));
    EXPECT_EQ(s.g.Ad(4)->cells(5, 0), QStringLiteral("薄粘比"));
    EXPECT_EQ(s.g.Ad(4)->cells(6, 0), QString()); // beyond the six columns
    EXPECT_EQ(s.g.Ad(12)->cells(11, 0), QStringLiteral("残安定"));
    EXPECT_EQ(s.g.Ad(14)->cells(0, 5), QStringLiteral("記質量"));
    EXPECT_EQ(s.g.Ad(15)->cells(1, 0), QStringLiteral("アス量(%)"));
    // 規格 rows in aqua: from column 1 in Ad1, from column 0 in Ad5.
    EXPECT_EQ(s.g.Ad(1)->colors(1, 1), QColor(0, 255, 255));
    EXPECT_EQ(s.g.Ad(5)->colors(0, 1), QColor(0, 255, 255));
    EXPECT_TRUE(s.g.Ad(7)->editing());
    EXPECT_FALSE(s.g.Ad(1)->editing());
}

TEST(SummaryGrids, UserItemNamesKeepTheKikakuRowTitle)
{
    QWidget parent;
    TSummaryGrids g(&parent);
    g.Label53 = QStringLiteral("添加材料項目設定1");
    g.tenkazairyouKoumoku = [](const QString &) {
        return QStringList{QStringLiteral("項目A"), QStringLiteral("項目B"), QStringLiteral("項目C")};
    };
    g.SetTitle();
    EXPECT_EQ(g.Ad(3)->cells(0, 1), QStringLiteral("規格値"));
    EXPECT_EQ(g.Ad(3)->cells(4, 0), QStringLiteral("項目A"));
    EXPECT_EQ(g.Ad(3)->cells(5, 0), QStringLiteral("項目B"));
    EXPECT_EQ(g.Ad(3)->cells(6, 0), QStringLiteral("対As計量値"));
    EXPECT_EQ(g.Ad(3)->cells(7, 0), QStringLiteral("項目C"));
}

TEST(SummaryGrids, SieveColumnsFollowTheKikaku)
{
    Grids s;
    const QList<int> shown = s.g.SetRyudoTitle(bands({{7, "100"}, {8, "95_100"}, {12, "-"}, {18, "3_9"}, {19, "0_1"}}), false);
    EXPECT_EQ(shown, (QList<int>{7, 8, 18, 19}));
    EXPECT_EQ(s.g.Ad(5)->colCount(), 12);
    EXPECT_EQ(s.g.Ad(7)->cells(8, 0), QStringLiteral("26.5"));
    EXPECT_EQ(s.g.Ad(6)->cells(10, 0), QStringLiteral("75μ"));
    EXPECT_EQ(s.g.Ad(6)->cells(11, 0), QStringLiteral("0μ")); // the pan
    EXPECT_EQ(s.g.Ad(11)->colCount(), 5);
    EXPECT_EQ(s.g.Ad(15)->colCount(), 6);
    EXPECT_EQ(s.g.Ad(11)->cells(2, 1), QStringLiteral("95_100"));
    EXPECT_EQ(s.g.Ad(15)->cells(2, 0), QStringLiteral("26.5"));

    // All blank or "-": only the fixed columns remain.
    s.g.SetRyudoTitle(bands({{1, "-"}, {2, " "}}), false);
    EXPECT_EQ(s.g.Ad(5)->colCount(), 8);
    EXPECT_EQ(s.g.Ad(11)->colCount(), 1);
    EXPECT_EQ(s.g.Ad(13)->colCount(), 1);
}

TEST(SummaryGrids, MixTableColumnsFollowTheMaterialsUsed)
{
    Grids s;
    TSummaryGrids::UsedMaterials u;
    u.asfalt = QStringLiteral("ストアス");
    u.sinkotu[0] = QStringLiteral("6号");
    u.saikotu[0] = QStringLiteral("再生13-0");
    u.saikotu[1] = QStringLiteral("再生5-0");
    u.isiko[0] = QStringLiteral("石粉");
    u.binName = {QStringLiteral("1B"), QStringLiteral("2B"), QString(), QString(), QString(), QString()};
    u.hotbinSaikotuTougou = true;
    s.g.SetHaigoHyoTitle(u, true);
    const QStringList heads = {QStringLiteral("再アス量"), QStringLiteral("新アス量"), QStringLiteral("旧アス量"),
                               QStringLiteral("6号"), QStringLiteral("再生13-0"), QStringLiteral("再生5-0"),
                               QStringLiteral("石粉")};
    ASSERT_EQ(s.g.Ad(10)->colCount(), heads.size() + 1);
    for (int i = 0; i < heads.size(); ++i)
        EXPECT_EQ(s.g.Ad(10)->cells(i + 1, 0), heads.at(i));
    // Site mix: asphalt, two bins, the merged recycled aggregates, the stone dust.
    EXPECT_EQ(s.g.Ad(14)->colCount(), 6);
    EXPECT_EQ(s.g.Ad(14)->cells(4, 0), QStringLiteral("再生骨材"));

    // Two items or fewer leave the site mix table as it was.
    TSummaryGrids::UsedMaterials small;
    small.asfalt = QStringLiteral("ストアス");
    small.binName[0] = QStringLiteral("1B");
    s.g.SetHaigoHyoTitle(small, false);
    EXPECT_EQ(s.g.Ad(14)->colCount(), 6);
    EXPECT_EQ(s.g.Ad(10)->colCount(), 2);
}

// A value written into a sheet's grid is never cut, whoever writes it: its column widens to it, and a grid of a set
// width grows by as much.
TEST(SummaryGrids, ColumnsWidenToTheTextsWrittenIntoThem)
{
    Grids s;
    const struct {
        int grid, col, row;
        const char *text;
    } cases[] = {
        {14, 1, 5, "1140.00"},                  // the weighed mass of the site mix table
        {14, 2, 0, "1番ビン(13-20)"},            // a bin's name over its column
        {11, 1, 1, "95_100"},                   // a band of the combined gradation
        {5, 1, 2, "石灰岩砕石スクリーニングス"}, // an origin of the fine aggregates
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        platform::Grid *g = s.g.Ad(c.grid);
        const bool setWidth = g->minimumWidth() == g->maximumWidth();
        const int gridWidth = g->maximumWidth();
        const int before = g->colWidths(c.col);
        g->setCells(c.col, c.row, QString::fromUtf8(c.text));
        EXPECT_GE(g->colWidths(c.col), g->textWidthNeeded(c.col));
        if (setWidth) {
            EXPECT_EQ(g->maximumWidth(), gridWidth + g->colWidths(c.col) - before);
        }
    }
}

// Titles set again after the values are in (a material picked, another 粒度規格 chosen while a mix is open) set
// their columns back to the first width and keep every value written before whole.
TEST(SummaryGrids, ValuesStayWholeWhenTheTitlesAreSetAgain)
{
    Grids s;
    TSummaryGrids::UsedMaterials u;
    u.asfalt = QStringLiteral("ストアス");
    u.isiko[0] = QStringLiteral("石粉");
    u.binName = {QStringLiteral("1B"), QStringLiteral("2B"), QString(), QString(), QString(), QString()};
    s.g.SetHaigoHyoTitle(u, false);
    s.g.SetRyudoTitle(bands({{8, "100"}, {9, "95_100"}, {11, "55_70"}, {18, "4_8"}}), false);
    const struct {
        int grid, col, row;
        const char *text;
    } cases[] = {
        {14, 2, 5, "1250.00"}, // the recorded mass of the site mix table
        {13, 2, 1, "100.0"},   // a hot bin's passing
        {15, 3, 1, "96.85"},   // an extracted gradation
        {5, 9, 2, "100.0"},    // a fine aggregate's passing
    };
    for (const auto &c : cases)
        s.g.Ad(c.grid)->setCells(c.col, c.row, QString::fromUtf8(c.text));
    s.g.SetHaigoHyoTitle(u, false);
    s.g.SetRyudoTitle(bands({{8, "100"}, {9, "95_100"}, {11, "55_70"}, {18, "4_8"}}), false);
    for (const auto &c : cases) {
        platform::Grid *g = s.g.Ad(c.grid);
        EXPECT_EQ(g->cells(c.col, c.row), QString::fromUtf8(c.text)) << c.grid;
        EXPECT_GE(g->colWidths(c.col), g->textWidthNeeded(c.col)) << c.text << " in Ad" << c.grid;
    }
}

// What each kind of cell of the summary sheet takes, by paste as by every other path (the platform grid's one rule):
// titles (also the 規格値 title of a grid without title columns), the grids not typed into (material values picked
// from the registers, computed results, the mixture 規格 with its "-") and the picked values of the grids typed into
// (a recycled aggregate's name and tests, the stone dusts) nothing; a 規格値 band of the recycled aggregates a band,
// none longer than the field it is stored in; the numbers of the hot bins, the site mix table and the extraction test
// a number.
TEST(SummaryGrids, EachCellTakesWhatItsRuleTakes)
{
    Grids s;
    s.g.SetRyudoTitle(bands({{7, "100"}, {8, "95_100"}, {18, "3_9"}}), false);
    enum Takes { Nothing, Band, Number };
    const struct {
        int grid, col, row;
        const char *what;
        Takes takes;
    } cells[] = {
        {12, 0, 2, "室内 (title)", Nothing},        {12, 2, 2, "実密度 室内 (computed)", Nothing},
        {12, 2, 1, "実密度 規格値 (\"-\")", Nothing}, {1, 1, 3, "asphalt 針入度", Nothing},
        {5, 3, 2, "fine aggregate 見密度", Nothing}, {11, 1, 2, "combined gradation", Nothing},
        {10, 1, 1, "mix table", Nothing},          {17, 1, 1, "acceptance", Nothing},
        {7, 0, 1, "規格値 (title in a normal cell)", Nothing},
        {7, 3, 1, "recycled 規格値 旧A含有", Band}, {7, 8, 1, "recycled 規格値 26.5", Band},
        {7, 3, 2, "recycled 旧A含有 (picked)", Nothing}, {8, 6, 3, "stone dust 300μ (picked)", Nothing},
        {8, 6, 1, "stone dust 規格値 (picked)", Nothing},
        {13, 1, 1, "hot bin", Number},             {14, 2, 4, "site mix 計質量", Number},
        {15, 1, 1, "extraction アス量", Number},    {7, 0, 2, "recycled name (picked)", Nothing},
    };
    const struct {
        const char *pasted;
        const char *band, *number; // what each kind then holds (null: refused, the cell as it was)
    } texts[] = {
        {"abc", nullptr, nullptr},
        {"１２．５", "12.5", "12.5"},
        {"95-100", "95_100", nullptr},
        {"150", "150", nullptr}, // no percentage passing or share: refused where the rule is a percentage
        // Longer than the 8 bytes a recycled 規格値 band is stored in.
        {"10.25_12.75", nullptr, nullptr},
    };
    for (const auto &c : cells) {
        platform::Grid *g = s.g.Ad(c.grid);
        for (const auto &t : texts) {
            SCOPED_TRACE(std::string("Ad") + std::to_string(c.grid) + " " + c.what + " '" + t.pasted + "'");
            g->setCells(c.col, c.row, QStringLiteral("7"));
            ScriptedResponder r;
            r.answerAllWith(platform::mrOk);
            g->pasteTextAt(c.col, c.row, QString::fromUtf8(t.pasted));
            const char *kept = c.takes == Band ? t.band : c.takes == Number ? t.number : nullptr;
            if (c.takes == Number && std::string(t.pasted) == "150" && c.grid == 14)
                kept = "150"; // a mass
            if (c.takes == Band && std::string(t.pasted) == "150" && c.col >= 8)
                kept = nullptr; // the band of a percentage passing lies within 0 to 100
            EXPECT_EQ(g->cells(c.col, c.row), kept ? QString::fromUtf8(kept) : QStringLiteral("7"));
            EXPECT_EQ(r.shown().size(), kept ? 0u : 1u) << r.texts().join(QLatin1Char('|')).toStdString();
        }
    }
}
