// The compaction-temperature graph of the second LEAB method: the rolling-temperature text, and the points between
// the record and the chart through "今の試験結果をグラフ化", a drag and "グラフ初期化".
#include <algorithm>
#include <vector>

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

// A series whose result is blank is no point: the others are the points in order, a drag is kept for the series
// its point stands for, and nothing is placed at 0.
TEST_F(LeabGraph2, ABlankResultHasNoPointAndADragGoesToItsOwnSeries)
{
    struct Case {
        const char *name;
        std::array<const char *, 5> degrees;
        const char *blankOndo; // a temperature result left blank at this series ("" none)
        std::vector<int> series; // the series of each point
    };
    const Case cases[] = {
        {"a blank degree in the middle", {"100.8", "100.3", "", "99.2", "98.5"}, "", {0, 1, 3, 4}},
        {"a blank first degree", {"", "100.3", "99.8", "99.2", "98.5"}, "", {1, 2, 3, 4}},
        {"a blank temperature", {"100.8", "100.3", "99.8", "99.2", "98.5"}, "1", {0, 2, 3, 4}},
        {"two blank degrees", {"100.8", "", "99.8", "", "98.5"}, "", {0, 2, 4}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TMGraphEX g;
        g.resize(400, 300);
        TIMrsLEAB2 m{};
        Results(m, c.degrees);
        if (*c.blankOndo)
            m.IMrsKekkaTsujyoOndo[QString::fromLatin1(c.blankOndo).toInt()] = QString();
        LeabGraphTakeResults(m, g, QStringLiteral("0.5"));
        ASSERT_EQ(g.DataCount(), int(c.series.size()));
        for (size_t i = 0; i < c.series.size(); ++i) {
            const int k = c.series[i];
            EXPECT_EQ(g.PointSource[i], k);
            EXPECT_DOUBLE_EQ(g.PVal[i].X, m.IMrsKekkaTsujyoOndo[k].str().toDouble());
            EXPECT_DOUBLE_EQ(g.PVal[i].Y, QString::fromLatin1(c.degrees[size_t(k)]).toDouble());
        }
        // The blank results stay blank in the chart's record, not "0.000".
        for (int k = 0; k < 5; ++k) {
            if (std::find(c.series.begin(), c.series.end(), k) == c.series.end()) {
                EXPECT_TRUE(m.AtaiY[k].isEmpty() || m.AtaiX[k].isEmpty()) << k;
            }
        }
        // The axis stands on the degrees there are.
        g.SetRanges(g.Canvas(), g.ClipRect());
        EXPECT_GT(g.MinY(), 90);

        // Dragging the third point: its own series keeps the place, through a refresh and a save.
        const int k = c.series[2];
        g.TVal[2] = {g.TVal[2].X + 1.4, 100.2};
        LeabGraphRelease(m, g);
        EXPECT_EQ(m.MoveAtaiY[k].str(), QStringLiteral("100.200"));
        for (int other = 0; other < 5; ++other) {
            if (other != k) {
                EXPECT_NE(m.MoveAtaiY[other].str(), QStringLiteral("100.200")) << other;
            }
        }
        LeabGraphTakeResults(m, g, QStringLiteral("0.5"));
        EXPECT_DOUBLE_EQ(g.PVal[2].Y, 100.2);
        LeabGraphSavePoints(m, g);
        EXPECT_EQ(m.MoveAtaiY[k].str(), QStringLiteral("100.200"));
        for (int s = 0; s < 5; ++s) {
            if (std::find(c.series.begin(), c.series.end(), s) == c.series.end()) {
                EXPECT_TRUE(m.MoveAtaiY[s].isEmpty()) << s;
            }
        }
        TIMrsLEAB2 reopened = m;
        TMGraphEX g2;
        LeabGraphPrepare(g2, reopened);
        LeabGraphLoad(g2, reopened);
        ASSERT_EQ(g2.DataCount(), int(c.series.size()));
        EXPECT_DOUBLE_EQ(g2.PVal[2].Y, 100.2);
    }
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
