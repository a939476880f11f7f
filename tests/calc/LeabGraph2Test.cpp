// The compaction-temperature graph of the second LEAB method: the rolling-temperature text, and the points between
// the record and the chart through "今の試験結果をグラフ化", a drag and "グラフ初期化".
#include "StepWindowSupport.h"
#include "calc/leab/LeabGraph2.h"
#include "core/SettingsStore.h"
#include "graph/TMGraphEX.h"
#include "record/LeabRecords.h"

namespace {

class LeabGraph2 : public StepWindowTest {};

TEST_F(LeabGraph2, RollingRangeTexts)
{
    struct Case {
        const char *setting;
        double a, b;
        const char *text;
    } cases[] = {
        {"true", 132.49, 140.2, "133_140"},  {"", 132.49, 140.2, "132_140"}, {"false", 140.2, 132.49, "132_140"},
        {"", 132.5, 138.5, "133_139"},       {"", 0, 0, "0_0"},              {"true", 128.92, 121.03, "121_129"},
    };
    for (const Case &c : cases) {
        WriteSettingString(QStringLiteral("MrsKyotsuhaniketa"), QString::fromLatin1(c.setting));
        EXPECT_EQ(LeabRollingRange(c.a, c.b), QString::fromLatin1(c.text)) << c.setting << " " << c.a;
    }
}

void Results(TIMrsLEAB2 &m, std::array<const char *, 5> degrees)
{
    const char *ondo[] = {"145", "135", "125", "115", "105"};
    for (int k = 0; k < 5; ++k) {
        m.IMrsKekkaTsujyoOndo[k] = QString::fromLatin1(ondo[k]);
        m.IMrsKekkaTsujyoShimekatamedo[k] = QString::fromLatin1(degrees[size_t(k)]);
    }
}

TEST_F(LeabGraph2, DraggedPointsStayUntilReset)
{
    TMGraphEX g;
    g.resize(400, 300);
    TIMrsLEAB2 m{};
    Results(m, {"100.8", "100.3", "99.8", "99.2", "98.5"});

    LeabGraphTakeResults(m, g, QStringLiteral("0.5"));
    EXPECT_EQ(m.IShimekatameMokuhyo.str(), QStringLiteral("0.5"));
    ASSERT_EQ(g.DataCount(), 5);
    EXPECT_DOUBLE_EQ(g.RangeY[0], 100.5);
    EXPECT_DOUBLE_EQ(g.RangeY[1], 99.5);
    EXPECT_EQ(m.AtaiX[2].str(), QStringLiteral("125.000"));
    EXPECT_EQ(m.AtaiY[2].str(), QStringLiteral("99.800"));
    EXPECT_DOUBLE_EQ(g.PVal[2].Y, 99.8);

    // Dragging the point of 125 ℃ to 100.2: the handle stays at its temperature.
    g.TVal[2] = {126.4, 100.2};
    LeabGraphRelease(m, g);
    EXPECT_DOUBLE_EQ(g.TVal[2].X, 125);
    EXPECT_DOUBLE_EQ(g.PVal[2].Y, 100.2);
    EXPECT_EQ(m.MoveAtaiX[2].str(), QStringLiteral("125.000"));
    EXPECT_EQ(m.MoveAtaiY[2].str(), QStringLiteral("100.200"));

    // New results for the dragged and an undragged series: the dragged point keeps its place, the other follows.
    // However often the graph takes the results.
    Results(m, {"100.8", "100.1", "99.6", "99.2", "98.5"});
    for (int refresh = 0; refresh < 3; ++refresh) {
        LeabGraphTakeResults(m, g, QStringLiteral("0.5"));
        EXPECT_DOUBLE_EQ(g.PVal[2].Y, 100.2) << refresh;
        EXPECT_DOUBLE_EQ(g.TVal[2].X, 125) << refresh;
        EXPECT_EQ(m.MoveAtaiY[2].str(), QStringLiteral("100.200")) << refresh;
        EXPECT_EQ(m.AtaiY[1].str(), QStringLiteral("100.100"));
        EXPECT_DOUBLE_EQ(g.PVal[1].Y, 100.1);
        // A click that moves nothing leaves every point as it is.
        LeabGraphRelease(m, g);
    }

    // A save keeps results and handles; after reopening, the drag is still recognised.
    LeabGraphSavePoints(m, g);
    EXPECT_EQ(m.AtaiY[2].str(), QStringLiteral("99.6"));
    EXPECT_EQ(m.MoveAtaiY[2].str(), QStringLiteral("100.200"));
    TIMrsLEAB2 reopened = m;
    TMGraphEX g2;
    LeabGraphPrepare(g2, reopened);
    LeabGraphLoad(g2, reopened);
    EXPECT_DOUBLE_EQ(g2.PVal[2].Y, 100.2);
    for (int refresh = 0; refresh < 2; ++refresh) {
        LeabGraphTakeResults(reopened, g2, QStringLiteral("0.5"));
        EXPECT_DOUBLE_EQ(g2.PVal[2].Y, 100.2) << refresh;
        EXPECT_DOUBLE_EQ(g2.PVal[1].Y, 100.1) << refresh;
    }
    // The double click's reset forgets the drag.
    LeabGraphForgetDrags(reopened, g2);
    EXPECT_DOUBLE_EQ(g2.PVal[2].Y, 99.6);
    LeabGraphTakeResults(reopened, g2, QStringLiteral("0.5"));
    EXPECT_DOUBLE_EQ(g2.PVal[2].Y, 99.6);

    // "グラフ初期化" takes every result.
    LeabGraphResetToResults(m, g, QStringLiteral("1.0"));
    EXPECT_EQ(m.AtaiY[2].str(), QStringLiteral("99.600"));
    EXPECT_EQ(m.MoveAtaiY[2].str(), QStringLiteral("99.600"));
    EXPECT_DOUBLE_EQ(g.RangeY[1], 99.0);
    Results(m, {"100.8", "100.1", "99.4", "99.2", "98.5"});
    LeabGraphTakeResults(m, g, QStringLiteral("1.0"));
    EXPECT_EQ(m.AtaiY[2].str(), QStringLiteral("99.400")); // no longer dragged: follows the result
}

TEST_F(LeabGraph2, RollingRangeIsEmptyWithoutAnIntervalInsideTheBand)
{
    TMGraphEX g;
    g.RangeX = {0, 0};
    EXPECT_EQ(LeabGraphRollingRange(g), QString());
    g.RangeX = {138.4, 121.2};
    EXPECT_EQ(LeabGraphRollingRange(g), QStringLiteral("121_138"));
}

TEST_F(LeabGraph2, OnlySeriesWithTemperaturesArePoints)
{
    TMGraphEX g;
    TIMrsLEAB2 m{};
    Results(m, {"100.8", "100.3", "99.8", "", ""});
    m.IMrsKekkaTsujyoOndo[3] = QString();
    m.IMrsKekkaTsujyoOndo[4] = QStringLiteral("abc");
    LeabGraphTakeResults(m, g, QString());
    EXPECT_EQ(g.DataCount(), 3);
    EXPECT_DOUBLE_EQ(g.RangeY[0], 100);
    EXPECT_DOUBLE_EQ(g.RangeY[1], 100);
    EXPECT_EQ(g.Kind, 2);
    WriteSettingString(QStringLiteral("MrsLineIsRag2"), QStringLiteral("true"));
    EXPECT_EQ(LeabGraphPrepare(g, m), 3);
    EXPECT_EQ(g.Kind, 3);
    EXPECT_EQ(g.DrawMode, 1);
}

} // namespace
