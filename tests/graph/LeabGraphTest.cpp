#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "graph/TCir.h"
#include "graph/TLEABACGraph.h"
#include "platform/print/TplPrev.h"
#include "support/TestEnvironment.h"
#include "MouseHelpers.h"
#include "RecordingCanvas.h"

using namespace graph;

namespace {

const TRect kPage{100, 100, 900, 700};

void series(std::array<TSPoint, 10> &s, std::initializer_list<std::pair<const char *, const char *>> points)
{
    s = {};
    int i = 0;
    for (const auto &[x, y] : points)
        s[i++] = {QString::fromLatin1(x), QString::fromLatin1(y)};
}

// The LEAB chart as the windows fill it: a rising series 1, series 2 a little lower, limits 96 and 104.
void fillLeab(LeabGraphModel &g)
{
    series(g.FormData, {{"110", "92.0"}, {"120", "95.0"}, {"150", "99.0"}});
    series(g.FormData2, {{"110", "91.0"}, {"120", "94.0"}, {"150", "98.0"}});
    g.KData[0].Y = QStringLiteral("96");
    g.KData[1].Y = QStringLiteral("104");
    g.KData[2].Y.clear();
    g.AtsuCheck = true;
}

} // namespace

TEST(LeabGraph, ScalingFromTheEnteredTexts)
{
    struct Case {
        const char *what;
        std::function<void(LeabGraphModel &)> setup;
        int count;
        double xMin, xMax, yMin, yMax;
    };
    const Case cases[] = {
        {"whole steps around the data",
         [](LeabGraphModel &g) {
             series(g.FormData, {{"112.5", "91.2"}, {"147", "99.6"}});
             series(g.FormData2, {{"112.5", "91.2"}, {"147", "99.6"}});
         },
         2, 100, 150, 90, 100},
        {"a multiple still gains a step",
         [](LeabGraphModel &g) {
             series(g.FormData, {{"160", "5"}, {"170", "6"}});
             series(g.FormData2, {{"160", "5"}, {"170", "6"}});
         },
         2, 150, 180, 4, 7},
        {"Y below 0.5 starts at 0",
         [](LeabGraphModel &g) {
             series(g.FormData, {{"10", "0.2"}, {"20", "0.4"}});
             series(g.FormData2, {{"10", "0.2"}, {"20", "0.4"}});
         },
         2, 0, 30, 0, 1},
        {"an empty series 2 point has no point: the axes stand on series 1",
         [](LeabGraphModel &g) { series(g.FormData, {{"112", "91"}}); }, 1, 100, 120, 90, 92},
        {"a point with only Y has no point; the first empty one ends the series",
         [](LeabGraphModel &g) {
             series(g.FormData, {{"112", "91"}, {"", "95"}, {"", ""}, {"130", "99"}});
             series(g.FormData2, {{"112", "91"}, {"112", "95"}});
         },
         2, 100, 120, 90, 96},
        {"the limits widen the range",
         [](LeabGraphModel &g) {
             series(g.FormData, {{"112", "91"}, {"130", "95"}});
             series(g.FormData2, {{"112", "91"}, {"130", "95"}});
             g.KData[1].Y = QStringLiteral("104");
             g.KData[0].X = QStringLiteral("95");
         },
         2, 80, 140, 90, 105},
    };
    for (const Case &c : cases) {
        TLEABACGraph g;
        c.setup(g);
        RecordingCanvas cv(true);
        ASSERT_TRUE(g.SetScale(cv, kPage)) << c.what;
        EXPECT_EQ(g.DataCount(), c.count) << c.what;
        EXPECT_EQ(g.XMin, c.xMin) << c.what;
        EXPECT_EQ(g.XMax, c.xMax) << c.what;
        EXPECT_EQ(g.YMin, c.yMin) << c.what;
        EXPECT_EQ(g.YMax, c.yMax) << c.what;
        EXPECT_TRUE(std::isfinite(g.XW) && std::isfinite(g.YW)) << c.what;
    }

    TLEABACGraph full;
    for (int i = 0; i < 10; ++i)
        full.FormData[i] = {QString::number(100 + i), QStringLiteral("95")};
    RecordingCanvas cv(true);
    full.SetScale(cv, kPage);
    EXPECT_EQ(full.DataCount(), 10);

    TLEABACGraph none;
    EXPECT_FALSE(none.SetScale(cv, kPage));
    TLEABACGraph negative; // wholly below zero: an empty range, nothing to draw
    series(negative.FormData, {{"-50", "-5"}});
    series(negative.FormData2, {{"-50", "-5"}});
    EXPECT_FALSE(negative.SetScale(cv, kPage));
}

TEST(LeabGraph, LabelDecimalsAndMargins)
{
    EXPECT_EQ(LeabGraphModel::GetFloatPoint(QStringLiteral("123.45")), 2);
    EXPECT_EQ(LeabGraphModel::GetFloatPoint(QStringLiteral("120")), 0);
    TLEABACGraph g;
    series(g.FormData, {{"123.45", "120"}, {"130", "99"}});
    series(g.FormData2, {{"123.45", "120"}, {"130", "99"}});
    RecordingCanvas cv(true);
    g.SetScale(cv, kPage);
    EXPECT_EQ(g.XFP, 2);
    EXPECT_EQ(g.YFP, 0);
    // The Y axis stands right of the widest Y label by a third of a digit.
    EXPECT_EQ(g.OfX, kPage.Left + 7 * 3 + 7 / 3);
    EXPECT_EQ(g.OfY, kPage.Bottom - 12 - 1);
    g.PrintDrawGraph(cv, kPage);
    EXPECT_TRUE(cv.hasText(QStringLiteral("120.00")));
    EXPECT_TRUE(cv.hasText(QStringLiteral("98")));
}

TEST(LeabGraph, SetAmountsWhereTheCurvesMeetTheLimits)
{
    TLEABACGraph g;
    fillLeab(g);
    int changes = 0;
    g.OnSetteiryoChange = [&] { ++changes; };
    RecordingCanvas cv(true);
    g.SetteiryoX = 130;
    g.PrintDrawGraph(cv, kPage);

    // Series 1 meets the lower limit 96 between 120 and 150.
    EXPECT_TRUE(g.SetteiryoFound());
    EXPECT_GT(g.Setteiryo(), 120);
    EXPECT_LT(g.Setteiryo(), 150);
    EXPECT_EQ(g.Setteiryo(), std::round(g.Setteiryo() * 10) / 10);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(g.KData[2].Y, QStringLiteral("100.00")); // the midpoint

    // Series 2 never reaches the upper limit 104: not found, not the rightmost point.
    EXPECT_FALSE(g.Setteiryo2Found());
    EXPECT_EQ(g.Setteiryo2(), 0);

    // A second print finds the same amount and fires nothing.
    g.PrintDrawGraph(cv, kPage);
    EXPECT_EQ(changes, 1);
    g.SetSetteiryo(g.Setteiryo());
    EXPECT_EQ(changes, 1);
}

TEST(LeabGraph, ACurveThatNeverReachesTheLimitHasNoSetAmount)
{
    TLEABACGraph g;
    fillLeab(g);
    series(g.FormData, {{"110", "92.0"}, {"120", "93.0"}, {"150", "94.0"}});
    g.SetSetteiryo(123.4);
    g.resize(500, 300);
    g.AutoClick();
    EXPECT_FALSE(g.SetteiryoFound());
    EXPECT_EQ(g.Setteiryo(), 0); // not 110, the X of the leftmost point
}

TEST(LeabGraph, OnScreenTheSetAmountComesFromThePaint)
{
    TLEABACGraph g;
    fillLeab(g);
    g.resize(500, 300);
    g.AutoClick();
    EXPECT_TRUE(g.SetteiryoFound());
    EXPECT_GT(g.Setteiryo(), 120);
    EXPECT_LT(g.Setteiryo(), 150);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(g.Marker(1, i)->isVisibleTo(&g), i < 3);
        EXPECT_EQ(g.Marker(2, i)->isVisibleTo(&g), i < 3);
    }
    EXPECT_EQ(g.Marker(1, 2)->pos(), QPoint(g.PT[2].X - 5, g.PT[2].Y - 5));
}

TEST(LeabGraph, LimitsGivenUpsideDownAreExchanged)
{
    TLEABACGraph g;
    fillLeab(g);
    g.KData[0].Y = QStringLiteral("104");
    g.KData[1].Y = QStringLiteral("96");
    RecordingCanvas cv(true);
    g.PrintDrawGraph(cv, kPage);
    EXPECT_EQ(g.KData[0].Y, QStringLiteral("96"));
    EXPECT_EQ(g.KData[1].Y, QStringLiteral("104"));
}

TEST(LeabGraph, OneSidedBands)
{
    struct Case {
        const char *lower, *upper;
        bool fromTop;
    };
    for (const Case c : {Case{"96", "", true}, Case{"", "98", false}}) {
        TLEABACGraph g;
        fillLeab(g);
        g.KData[0].Y = QString::fromLatin1(c.lower);
        g.KData[1].Y = QString::fromLatin1(c.upper);
        RecordingCanvas cv(true);
        g.PrintDrawGraph(cv, kPage);
        int fills = 0;
        for (const auto &op : cv.ops)
            if (op.kind == RecordingCanvas::Op::FillRect && op.brush == QColor(Qt::yellow)) {
                ++fills;
                if (c.fromTop)
                    EXPECT_EQ(op.y1, kPage.Top);
                else
                    EXPECT_EQ(op.y2, g.OfY);
            }
        EXPECT_EQ(fills, 2) << c.lower; // once per series
    }
}

TEST(LeabGraph, TwoPointsAndOnePoint)
{
    TLEABACGraph two;
    fillLeab(two);
    series(two.FormData, {{"110", "92.0"}, {"150", "99.0"}});
    series(two.FormData2, {{"110", "91.0"}, {"150", "98.0"}});
    RecordingCanvas cv(true);
    two.PrintDrawGraph(cv, kPage);
    EXPECT_TRUE(two.SetteiryoFound());
    // A straight line from (110, 92) to (150, 99) meets 96 near 132.9.
    EXPECT_NEAR(two.Setteiryo(), 110 + 40 * 4.0 / 7.0, 0.6);

    TLEABACGraph one;
    fillLeab(one);
    series(one.FormData, {{"120", "95.0"}});
    series(one.FormData2, {{"120", "94.0"}});
    RecordingCanvas cv1(true);
    one.PrintDrawGraph(cv1, kPage);
    EXPECT_FALSE(one.SetteiryoFound());
    EXPECT_EQ(cv1.count(RecordingCanvas::Op::Ellipse, QColor(Qt::white)), 2); // both circles still drawn
}

TEST(LeabGraph, ABlankValueHasNoPointAndDoesNotStretchTheAxes)
{
    struct Case {
        const char *what;
        std::initializer_list<std::pair<const char *, const char *>> first, second;
        int red, blue; // the circles of each series on paper
        std::vector<int> missing; // positions of series 1 without a point
    };
    const Case cases[] = {
        {"a blank degree of series 1", {{"110", "92.0"}, {"120", ""}, {"150", "99.0"}},
         {{"110", "91.0"}, {"120", "94.0"}, {"150", "98.0"}}, 2, 3, {1}},
        {"a blank temperature of series 1", {{"110", "92.0"}, {"", "95.0"}, {"150", "99.0"}},
         {{"110", "91.0"}, {"120", "94.0"}, {"150", "98.0"}}, 2, 3, {1}},
        {"a blank degree of series 2", {{"110", "92.0"}, {"120", "95.0"}, {"150", "99.0"}},
         {{"110", "91.0"}, {"120", "abc"}, {"150", "98.0"}}, 3, 2, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TLEABACGraph g;
        fillLeab(g);
        series(g.FormData, c.first);
        series(g.FormData2, c.second);
        RecordingCanvas cv(true);
        g.PrintDrawGraph(cv, kPage);
        ASSERT_EQ(g.DataCount(), 3);
        // The axes stand on the values there are: nothing pulls them down to 0.
        EXPECT_EQ(g.XMin, 100);
        EXPECT_EQ(g.YMin, 90);
        EXPECT_EQ(cv.count(RecordingCanvas::Op::Ellipse, QColor(Qt::white)), c.red + c.blue);
        for (int i = 0; i < 3; ++i) {
            const bool missing = std::find(c.missing.begin(), c.missing.end(), i) != c.missing.end();
            EXPECT_EQ(g.HasPoint(1, i), !missing) << i;
        }
        int n = 0;
        const auto pts = g.PlottedPixels(1, n);
        EXPECT_EQ(n, c.red);
        for (int i = 0; i < n; ++i)
            EXPECT_LT(pts[size_t(i)].Y, g.OfY) << i; // every point of series 1 above the X axis
        // The curve of series 1 meets the lower limit 96 between the points there are.
        EXPECT_TRUE(g.SetteiryoFound());
        EXPECT_GT(g.Setteiryo(), 120);
        EXPECT_LT(g.Setteiryo(), 150);
    }
}

TEST(LeabGraph, DraggingAMarkerMovesOnlyItsOwnSeriesAndDoubleClickRestores)
{
    QWidget window;
    auto *g = new TLEABACGraph(&window);
    g->setGeometry(0, 0, 500, 300);
    window.show();
    fillLeab(*g);
    g->AutoClick();
    const auto pt2 = g->PT2;
    const TPoint before = g->PT[2];
    TCir *red = g->Marker(1, 2);
    mouse::send(red, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    mouse::send(red, QEvent::MouseMove, {5, -15}, Qt::NoButton, Qt::LeftButton);
    mouse::send(red, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);

    EXPECT_EQ(g->PT[2].X, before.X);
    EXPECT_EQ(g->PT[2].Y, before.Y - 20);
    EXPECT_GT(g->PData[2].Y.toDouble(), 99.0);
    EXPECT_EQ(g->PT2, pt2); // the blue point stays
    EXPECT_EQ(g->PData2[2].Y, QStringLiteral("98.0"));
    EXPECT_FALSE(g->TargetMovable);
    EXPECT_EQ(g->FormData[2].Y, QStringLiteral("99.0")); // the entered value is kept

    mouse::send(g, QEvent::MouseButtonDblClick, {250, 150}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(g->PData[2].Y, QStringLiteral("99.0"));
    EXPECT_EQ(g->PT[2], before);
}

TEST(LeabGraph, DataClearEmptiesEveryText)
{
    TLEABACGraph g;
    fillLeab(g);
    g.PData[0] = g.FormData[0];
    g.DataClear();
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(g.FormData[i].X.isEmpty() && g.PData[i].Y.isEmpty() && g.FormData2[i].Y.isEmpty());
    EXPECT_TRUE(g.KData[0].Y.isEmpty() && g.KData[1].Y.isEmpty());
    EXPECT_TRUE(g.AtsuCheck); // nothing else changes
}

TEST(LeabGraph, PrintsOnAPreviewPageAndToPdf)
{
    platform::TplPrev pl;
    pl.BeginDoc();
    TLEABACGraph g;
    fillLeab(g);
    g.SetteiryoX = 130;
    g.PrintDrawGraph(pl, {200, 300, 1700, 1300});
    pl.EndDoc();
    const platform::Page *page = pl.CurrentPage();
    ASSERT_NE(page, nullptr);
    int redCircles = 0, blueCircles = 0, orangeLines = 0;
    for (const platform::PageOp &op : page->ops) {
        if (op.kind == platform::PageOp::Ellipse && op.pen.color == QColor(Qt::red))
            ++redCircles;
        if (op.kind == platform::PageOp::Ellipse && op.pen.color == QColor(Qt::blue))
            ++blueCircles;
        if (op.kind == platform::PageOp::Line && op.pen.color == QColor(255, 172, 5)) {
            ++orangeLines;
            EXPECT_EQ(op.pen.width, 8);
        }
    }
    EXPECT_EQ(redCircles, 3);
    EXPECT_EQ(blueCircles, 3);
    // Series 1 at the owner's set amount; series 2's amount 0 lies left of the axis, where no line of the plot goes.
    EXPECT_EQ(orangeLines, 1);
    EXPECT_TRUE(g.SetteiryoFound());
    // The line of the set temperature inside the plot is named just above the X axis, right of the line, on a
    // white ground drawn after the grid; series 2's amount 0, left of the axis, has neither line nor label.
    std::vector<const platform::PageOp *> labels;
    double lineX = 0;
    for (const platform::PageOp &op : page->ops) {
        if (op.kind == platform::PageOp::Line && op.pen.color == QColor(255, 172, 5) && op.x(0) > g.OfX)
            lineX = op.x(0);
        if (op.kind == platform::PageOp::Text && op.text.endsWith(QStringLiteral("℃")))
            labels.push_back(&op);
    }
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->text, QStringLiteral("130℃"));
    EXPECT_GT(labels[0]->x(0), lineX);
    EXPECT_LT(labels[0]->y(0), g.OfY);
    EXPECT_NE(labels[0]->brush.style, platform::BrushStyle::Clear);
    EXPECT_EQ(labels[0]->brush.color, QColor(Qt::white));

    const QString file = testenv::root() + QStringLiteral("/leab.pdf");
    ASSERT_TRUE(pl.SaveToPdf(file));
    EXPECT_GT(QFileInfo(file).size(), 1000);
}
