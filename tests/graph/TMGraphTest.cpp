#include <array>
#include <gtest/gtest.h>

#include <QPdfWriter>
#include <QTemporaryDir>
#include <tuple>

#include "core/SettingsStore.h"
#include "graph/PainterCanvas.h"
#include "graph/TCir.h"
#include "graph/TMGraph.h"
#include "graph/TMGraphEX.h"
#include "platform/print/TplPrev.h"
#include "support/PageCheck.h"
#include "support/TestEnvironment.h"
#include "MouseHelpers.h"
#include "RecordingCanvas.h"

using namespace graph;

namespace {

const TRect kChartRect{0, 0, 400, 300};

template <class Chart>
void fill(Chart &g, std::initializer_list<TDPoint> points)
{
    int i = 0;
    for (const TDPoint &p : points) {
        g.TVal[i] = p;
        g.PVal[i] = p;
        ++i;
    }
    g.SetDataCount(i);
    g.RangeY = {1e12, -1e12};
}

// A window with one chart on it, drawn on its own picture.
struct OnScreen {
    QWidget window;
    TMGraph *chart = new TMGraph(&window);
    OnScreen()
    {
        window.resize(600, 420);
        chart->setGeometry(20, 30, 400, 300);
        window.show();
        fill(*chart, {{4, 2.31}, {5, 2.45}, {6, 2.38}});
        chart->DrawMode = 1;
        chart->SetRanges(chart->Canvas(), chart->ClipRect());
        chart->DrawLines(chart->Canvas(), chart->ClipRect());
    }
};

} // namespace

TEST(TMGraph, MarkersFollowTheCountAndSitOnThePoints)
{
    OnScreen s;
    for (int i = 0; i < 10; ++i) {
        ASSERT_NE(s.chart->Marker(i), nullptr);
        EXPECT_EQ(s.chart->Marker(i)->parentWidget(), &s.window); // siblings of the chart
        EXPECT_EQ(s.chart->Marker(i)->isVisible(), i < 3) << i;
    }
    // The centre of each marker reads back as its point.
    for (int i = 0; i < 3; ++i) {
        TCir *m = s.chart->Marker(i);
        const int w0 = QFontMetrics(s.chart->font()).horizontalAdvance(QStringLiteral("0000"));
        const int h0 = QFontMetrics(s.chart->font()).height();
        const TDPoint p = s.chart->ReadMarkerPoint(m->x() + m->width() / 2, m->y() + m->height() / 2, s.chart->x(),
                                                   s.chart->y(), s.chart->height(), w0, h0);
        EXPECT_NEAR(p.X, s.chart->TVal[i].X, 0.02);
        EXPECT_NEAR(p.Y, s.chart->TVal[i].Y, 0.005);
    }
    s.chart->SetDataCount(0);
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(s.chart->Marker(i)->isVisible());
}

// Points taken from a record's texts: a blank (or no number) has no point, the others keep their order and say which
// position they came from, and the control shows a marker for each point only.
TEST(TMGraph, ARecordsBlankValueHasNoPoint)
{
    OnScreen s;
    using V = GraphModel::PositionValue;
    const auto value = [](const char *t) { return GraphModel::PlottedValue(QString::fromUtf8(t)); };
    EXPECT_EQ(value(""), std::nullopt);
    EXPECT_EQ(value("  "), std::nullopt);
    EXPECT_EQ(value("abc"), std::nullopt);
    EXPECT_EQ(value("0"), std::optional<double>(0));
    EXPECT_EQ(value("2.5"), std::optional<double>(2.5));
    const std::vector<V> values = {{value("4.5"), value("97.0")}, {value("5.0"), value("")},
                                   {value("5.5"), value("91.0")}, {value(""), value("88.0")},
                                   {value("6.5"), value("0.0")}};
    EXPECT_EQ(s.chart->SetPoints(values), 3);
    EXPECT_EQ(s.chart->DataCount(), 3);
    const double xs[] = {4.5, 5.5, 6.5}, ys[] = {97.0, 91.0, 0.0};
    const int from[] = {0, 2, 4};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(s.chart->PVal[i].X, xs[i]);
        EXPECT_DOUBLE_EQ(s.chart->PVal[i].Y, ys[i]);
        EXPECT_DOUBLE_EQ(s.chart->TVal[i].Y, ys[i]);
        EXPECT_EQ(s.chart->PointSource[i], from[i]);
        EXPECT_EQ(s.chart->PointOf(from[i]), i);
    }
    EXPECT_EQ(s.chart->PointOf(1), -1);
    EXPECT_EQ(s.chart->PointOf(3), -1);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(s.chart->Marker(i)->isVisible(), i < 3) << i;
}

TEST(TMGraph, DraggingAMarkerMovesOnlyItsPoint)
{
    OnScreen s;
    std::vector<QPoint> ups;
    QObject::connect(s.chart, &TMGraph::mouseUp,
                     [&](Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos) { ups.push_back(pos); });
    const auto before = s.chart->TVal;
    TCir *m = s.chart->Marker(1);
    const QPoint centre(m->width() / 2, m->height() / 2);
    const int topBefore = m->y();
    mouse::drag(m, centre, centre + QPoint(0, -40));

    EXPECT_EQ(m->y(), topBefore - 40);
    EXPECT_GT(s.chart->TVal[1].Y, before[1].Y + 0.01);
    EXPECT_NEAR(s.chart->TVal[1].X, before[1].X, 0.02);
    EXPECT_EQ(s.chart->TVal[0].Y, before[0].Y);
    EXPECT_EQ(s.chart->TVal[2].Y, before[2].Y);
    EXPECT_EQ(s.chart->XPos, 1);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0], QPoint(m->x() + m->width() / 2, m->y() + m->height() / 2));
}

TEST(TMGraph, ControlDragShiftsTheWholeCurve)
{
    OnScreen s;
    const auto before = s.chart->TVal;
    TCir *m = s.chart->Marker(0);
    const QPoint centre(m->width() / 2, m->height() / 2);
    mouse::send(m, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    mouse::send(m, QEvent::MouseMove, centre + QPoint(0, 30), Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
    const double shift = s.chart->TVal[0].Y - before[0].Y;
    EXPECT_LT(shift, -0.01);
    EXPECT_NEAR(s.chart->TVal[1].Y - before[1].Y, shift, 1e-9);
    EXPECT_NEAR(s.chart->TVal[2].Y - before[2].Y, shift, 1e-9);
}

TEST(TMGraph, AMarkerDraggedPastTheEdgeStaysInside)
{
    OnScreen s;
    TCir *m = s.chart->Marker(2);
    const QPoint at = m->pos();
    mouse::send(m, QEvent::MouseButtonPress, {4, 4}, Qt::LeftButton, Qt::LeftButton);
    mouse::send(m, QEvent::MouseMove, {4, -5000}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(m->y(), at.y());
    EXPECT_GE(m->y(), s.chart->y());
}

TEST(TMGraph, TargetLineAndItsTextKeptOnlyByTheMarshallChart)
{
    for (const bool ex : {false, true}) {
        std::unique_ptr<TMGraph> g(ex ? new TMGraphEX : new TMGraph);
        fill(*g, {{4, 5}, {5, 4}, {6, 3}});
        g->LagCheck = true;
        g->Kind = 1;
        g->MokuhyoKugekiritu = 4.555;
        g->MokuhyoKugekirituFlg = true;
        RecordingCanvas cv(true);
        g->SetRanges(cv, kChartRect);
        g->DrawLines(cv, kChartRect);
        EXPECT_TRUE(cv.hasText(QStringLiteral("4.5"))) << ex; // 4.45 written on the chart
        EXPECT_EQ(g->MokuhyoKekka, ex ? QString() : QStringLiteral("4.5"));
    }
}

TEST(TMGraph, CriteriaBandInTheSettingsColour)
{
    WriteSettingString(QStringLiteral("GraphColorMrs"), QStringLiteral("255"));
    struct Case {
        std::array<double, 2> band;
        int rectangles;
    };
    for (const Case c : {Case{{2.42, 2.35}, 1}, Case{{1e12, -1e12}, 0}, Case{{1e12, 2.35}, 1}}) {
        TMGraph g;
        fill(g, {{4, 2.31}, {5, 2.45}, {6, 2.38}});
        g.RangeY = c.band;
        RecordingCanvas cv(true);
        g.SetRanges(cv, kChartRect);
        g.DrawLines(cv, kChartRect);
        EXPECT_EQ(cv.count(RecordingCanvas::Op::Rectangle, QColor(Qt::red)), c.rectangles) << c.band[0];
    }
    WriteSettingString(QStringLiteral("GraphColorMrs"), QStringLiteral("blue"));
    TMGraph g;
    fill(g, {{4, 2.31}, {5, 2.45}, {6, 2.38}});
    g.RangeY = {2.42, 2.35};
    RecordingCanvas cv(true);
    g.SetRanges(cv, kChartRect);
    g.DrawLines(cv, kChartRect);
    EXPECT_EQ(cv.count(RecordingCanvas::Op::Rectangle, QColor(Qt::black)), 1); // not a number: black
}

TEST(TMGraph, YAxisLabelsOfANarrowRange)
{
    TMGraph g;
    fill(g, {{4, 2.31}, {5, 2.45}, {6, 2.38}});
    RecordingCanvas cv(true);
    g.SetRanges(cv, kChartRect);
    g.DrawLines(cv, kChartRect);
    for (const char *label : {"2.20", "2.25", "2.55", "4.0", "5.0", "6.0"})
        EXPECT_TRUE(cv.hasText(QString::fromLatin1(label))) << label;
    EXPECT_FALSE(cv.hasText(QStringLiteral("2.59")));

    // Below zero: grid lines but no labels.
    g.RangeYSetCheck = true;
    g.RangeYSet = {1, -0.4};
    RecordingCanvas below(true);
    g.SetRanges(below, kChartRect);
    g.DrawLines(below, kChartRect);
    EXPECT_TRUE(below.hasText(QStringLiteral("0.0")));
    EXPECT_TRUE(below.hasText(QStringLiteral("0.8")));
    for (const QString &t : below.texts())
        EXPECT_FALSE(t.startsWith(QLatin1Char('-'))) << t.toStdString();
    int grid = 0;
    for (const auto &op : below.ops)
        if (op.kind == RecordingCanvas::Op::Line && op.y1 == op.y2 && op.x1 == 28 && op.x2 == kChartRect.Right)
            ++grid;
    EXPECT_EQ(grid, 7 + 1); // -0.4 … 0.8 every 0.2, and the top of the frame
}

TEST(TMGraph, CommonRangeTextsFollowTheSettings)
{
    WriteSettingString(QStringLiteral("MrsCutLineString"), QStringLiteral("True"));
    WriteSettingString(QStringLiteral("MrsKyotsuhaniketa"), QStringLiteral("true"));
    WriteSettingString(QStringLiteral("MrsLineIsRag2"), QStringLiteral("true"));
    for (const bool ex : {false, true}) {
        std::unique_ptr<TMGraph> g(ex ? new TMGraphEX : new TMGraph);
        fill(*g, {{4.87, 2.31}, {5.5, 2.45}, {6.12, 2.38}});
        g->LagCheck = true; // the Lagrange curve samples the limits exactly
        RecordingCanvas cv(true);
        g->SetRanges(cv, kChartRect);
        g->DrawLines(cv, kChartRect);
        EXPECT_NEAR(g->RangeX[1], 4.87, 1e-9);
        EXPECT_EQ(cv.hasText(QStringLiteral("4.85")), !ex) << ex; // KetaM: steps of 0.05
        EXPECT_EQ(cv.hasText(QStringLiteral("6.10")), !ex) << ex;
    }
}

TEST(TMGraph, FiveDigitChartWritesTheUpperLimitAsAWholeNumber)
{
    struct Case {
        const char *setting;
        bool erVLine;
        bool text;
    };
    for (const Case c : {Case{"True", false, true}, Case{"true", false, false}, Case{"True", true, false}}) {
        WriteSettingString(QStringLiteral("MrsLeabCutLineString"), QString::fromLatin1(c.setting));
        TMGraphEX g;
        fill(g, {{120, 95}, {130, 97}, {141.6, 99}});
        g.ErVLine = c.erVLine;
        g.XMin = 100;
        g.XMax = 150;
        g.YMin = 90;
        g.YMax = 100;
        RecordingCanvas cv(true);
        g.SetRangesLong(cv, kChartRect);
        g.DrawLinesLong(cv, kChartRect);
        EXPECT_EQ(cv.hasText(QStringLiteral("142")), c.text) << c.setting << c.erVLine;
    }
}

TEST(TMGraph, FiveDigitMarginEverywhere)
{
    TMGraphEX ex;
    TMGraph plain;
    for (TMGraph *g : {static_cast<TMGraph *>(&ex), &plain})
        fill(*g, {{4, 2.31}, {5, 2.45}, {6, 2.38}});
    RecordingCanvas cv;
    ex.SetRanges(cv, kChartRect);
    const double dxPlain = ex.DX();
    ex.SetRangesLong(cv, kChartRect);
    EXPECT_EQ(ex.DX(), dxPlain);
    plain.SetRanges(cv, kChartRect);
    EXPECT_GT(plain.DX(), ex.DX());
    EXPECT_NEAR(ex.PX(cv, 35), ex.MinX(), 1e-12); // "00000" is 35 wide here
}

TEST(TMGraph, CrossLinesAndTheirName)
{
    struct Case {
        const char *name;
        double x;
        const char *text;
    };
    for (const Case c : {Case{"カンタブロ", 4.87, "最小バインダ量= 4.9"}, Case{"ホイール", 5.0, "ホイールの変曲点= 5.0"}}) {
        TMGraph g;
        fill(g, {{4, 2.31}, {5, 2.45}, {6, 2.38}});
        g.CrossPosX = {4.2, c.x, 5.8};
        g.CrossPosY = {2.3, 2.35, 2.4};
        g.CrossStr = QString::fromUtf8(c.name);
        RecordingCanvas cv(true);
        g.SetRanges(cv, kChartRect);
        g.DrawLines(cv, kChartRect);
        EXPECT_TRUE(cv.hasText(QString::fromUtf8(c.text))) << c.text;
        EXPECT_EQ(cv.count(RecordingCanvas::Op::Line, QColor(Qt::red)), 2);
        EXPECT_EQ(cv.count(RecordingCanvas::Op::Ellipse, QColor(Qt::blue)), 1);
    }
    TMGraph none;
    fill(none, {{4, 2.31}, {5, 2.45}});
    RecordingCanvas cv(true);
    none.SetRanges(cv, kChartRect);
    none.DrawLines(cv, kChartRect);
    EXPECT_EQ(cv.count(RecordingCanvas::Op::Line, QColor(Qt::red)), 0);
    EXPECT_EQ(cv.count(RecordingCanvas::Op::Ellipse, QColor(Qt::blue)), 0);
}

TEST(TMGraph, APageDrawingLeavesTheMarkersWhereTheyAre)
{
    OnScreen s;
    const QPoint at = s.chart->Marker(0)->pos();
    RecordingCanvas page(true);
    s.chart->SetRanges(page, {100, 100, 900, 700});
    s.chart->DrawLines(page, {100, 100, 900, 700});
    EXPECT_EQ(s.chart->Marker(0)->pos(), at);
}

TEST(TMGraph, DrawsIntoAPdfPage)
{
    const QString file = testenv::root() + QStringLiteral("/chart.pdf");
    {
        QPdfWriter pdf(file);
        QPainter painter(&pdf);
        PainterCanvas cv(painter, true);
        TMGraph g;
        fill(g, {{4, 2.31}, {5, 2.45}, {6, 2.38}});
        g.RangeY = {2.42, 2.35};
        g.LagCheck = true;
        const TRect rt{500, 500, 6000, 4000};
        g.SetRanges(cv, rt);
        g.DrawLines(cv, rt);
        EXPECT_GT(g.RangeX[0], g.RangeX[1]);
    }
    EXPECT_GT(QFileInfo(file).size(), 1000);
}

// A line of a chart's plot keeps to the plot: the part inside is drawn, a line that misses the plot not at all.
TEST(ChartPlotArea, APlotLineIsCutAtThePlotsEdges)
{
    struct Case {
        const char *what;
        int x1, y1, x2, y2;
        bool drawn;
        std::array<int, 4> expected; // the line drawn: x1, y1, x2, y2
    };
    const TRect plot{100, 50, 300, 250};
    const Case cases[] = {
        {"inside", 120, 60, 280, 240, true, {120, 60, 280, 240}},
        {"on the frame", 100, 50, 300, 50, true, {100, 50, 300, 50}},
        {"from left of the axis", 20, 50, 200, 50, true, {100, 50, 200, 50}},
        {"vertical left of the axis", 20, 250, 20, 50, false, {}},
        {"through two edges", 0, 150, 400, 150, true, {100, 150, 300, 150}},
        {"slanted below the axis", 200, 150, 400, 350, true, {200, 150, 300, 250}},
        {"past a corner", 0, 0, 90, 400, false, {}},
    };
    for (const Case &c : cases) {
        RecordingCanvas cv(true);
        const PlotAreaScope scope(cv, plot);
        cv.PlotLine(c.x1, c.y1, c.x2, c.y2);
        ASSERT_EQ(cv.ops.size(), c.drawn ? 1u : 0u) << c.what;
        if (!c.drawn)
            continue;
        const RecordingCanvas::Op &op = cv.ops.front();
        EXPECT_EQ((std::array<int, 4>{op.x1, op.y1, op.x2, op.y2}), c.expected) << c.what;
    }
    // Without a plot area a line is drawn whole.
    RecordingCanvas cv(true);
    cv.PlotLine(0, 0, 90, 400);
    ASSERT_EQ(cv.ops.size(), 1u);
    EXPECT_EQ(cv.ops.front().x2, 90);
}

// A curve that runs through none of its criteria band has no range: no range line or text stands at the value 0,
// far left of the axis, and every line of the printed chart stays inside its plot (the page records the plot).
TEST(TMGraph, ACurveOutsideItsBandDrawsNoRangeOffTheChart)
{
    WriteSettingString(QStringLiteral("MrsCutLineString"), QStringLiteral("True"));
    for (const bool lagrange : {false, true}) {
        platform::TplPrev pl;
        pl.BeginDoc();
        TMGraph g;
        fill(g, {{4.5, 2.31}, {5, 2.45}, {5.5, 2.38}, {6, 2.36}});
        g.RangeY = {2.70, 2.60}; // above every point
        g.LagCheck = lagrange;
        WriteSettingString(QStringLiteral("MrsLineIsRag2"), QStringLiteral("true"));
        g.PrintLines(pl.Canvas(), 4, 4, 9, 9, 1);
        const platform::Page &page = *pl.CurrentPage();
        EXPECT_EQ(g.RangeX[0], 0);
        int plotLines = 0;
        for (const platform::PageOp &op : page.ops) {
            EXPECT_NE(op.pen.color, QColor(Qt::green)) << lagrange;
            EXPECT_NE(op.text, QStringLiteral("0.00")) << lagrange;
            plotLines += op.kind == platform::PageOp::Line && !op.plot.isEmpty() ? 1 : 0;
        }
        EXPECT_GT(plotLines, 10) << lagrange; // the grid and the curve record their plot
        const QStringList findings = testenv::checkPage(page);
        EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(TMGraph, ZeroAirVoidsLineAndTheMaximumOfTheCurve)
{
    struct Case {
        double gs;
        int va, sr;
        const char *label;
        QColor color;
    };
    const Case cases[] = {
        {2.65, 0, 100, "Va=0%,Sr=100%,Gs=2.65", Qt::black},
        {2.65, 5, 100, "Va=5", Qt::blue},
        {2.65, 0, 90, "Sr=90", Qt::red},
        {0, 0, 100, nullptr, Qt::black},
    };
    for (const Case &c : cases) {
        TMGraph g;
        fill(g, {{8, 1.95}, {10, 2.00}, {12, 1.97}, {14, 1.90}});
        g.RangeYSetCheck = true;
        g.RangeYSet = {2.4, 1.6};
        RecordingCanvas cv(true);
        g.SetRanges(cv, kChartRect);
        double maxX = -1, maxY = -1;
        g.DrawZeroLine(cv, kChartRect, c.gs, maxX, maxY, true, c.va, c.sr);
        EXPECT_GT(maxY, 2.0);
        EXPECT_LT(maxY, 2.06);
        EXPECT_GT(maxX, 9);
        EXPECT_LT(maxX, 11.5);
        EXPECT_TRUE(cv.hasText(QStringLiteral("ρdmax") + QString::number(maxY, 'f', 3)));
        if (c.label) {
            EXPECT_TRUE(cv.hasText(QString::fromLatin1(c.label))) << c.label;
            EXPECT_GT(cv.count(RecordingCanvas::Op::Line, c.color), 50) << c.label;
        } else {
            EXPECT_EQ(cv.texts().size(), 2u); // only the two maximum texts
        }
    }
}

TEST(TMGraph, PolylineChartReadsTheLevelOff)
{
    struct Case {
        double y2, xpos;
    };
    for (const Case c : {Case{50, 2.0}, Case{25, 1.0}, Case{5, 0}}) {
        TMGraph g;
        fill(g, {{1, 10}, {2, 20}, {3, 40}});
        RecordingCanvas cv(true);
        g.SetRanges(cv, kChartRect);
        double xpos = -1;
        g.DrawLines2(cv, kChartRect, 40, c.y2, xpos);
        EXPECT_NEAR(xpos, c.xpos, 1e-9) << c.y2;
        EXPECT_EQ(cv.hasText(QString::number(c.y2) + QStringLiteral("％")), c.xpos > 0) << c.y2;
    }
}

TEST(TMGraph, PrintLinesOnAPreviewPageInCentimetres)
{
    struct Case {
        double r;
        graph::TRect ground;
    };
    for (const Case c : {Case{1, {200, 200, 1200, 1000}}, Case{0.5, {100, 100, 600, 500}}}) {
        platform::TplPrev pl;
        pl.BeginDoc();
        pl.SetPenWidth(1);
        TMGraph g;
        fill(g, {{4, 2.31}, {5, 2.45}, {6, 2.38}});
        g.PrintLines(pl.Canvas(), 2, 2, 12, 10, c.r);
        EXPECT_EQ(pl.PenWidth(), 1);
        const platform::Page *page = pl.CurrentPage();
        ASSERT_NE(page, nullptr);
        const auto ground = std::find_if(page->ops.begin(), page->ops.end(), [](const platform::PageOp &op) {
            return op.kind == platform::PageOp::FillRect;
        });
        ASSERT_NE(ground, page->ops.end());
        EXPECT_EQ(graph::TRect({int(ground->x(0)), int(ground->y(0)), int(ground->x(1)), int(ground->y(1))}),
                  c.ground);
        for (const platform::PageOp &op : page->ops)
            if (op.kind == platform::PageOp::Line && op.pen.color == QColor(Qt::black)) {
                EXPECT_EQ(op.pen.width, c.r == 1 ? 1 : 0);
            }
        // The chart now holds the page's scale.
        EXPECT_NEAR(g.DX(), (c.ground.width() - pl.Canvas().textWidth(QStringLiteral("0000"))) / 2.4, 1e-9);
        pl.EndDoc();
        const QString file = testenv::root() + QStringLiteral("/printlines.pdf");
        ASSERT_TRUE(pl.SaveToPdf(file));
        EXPECT_GT(QFileInfo(file).size(), 1000);
    }
}

TEST(TMGraph, OverRangeLaysTheAxesOutOnTheControl)
{
    TMGraph g;
    EXPECT_TRUE(g.OverRange());
    g.resize(400, 300);
    fill(g, {{4, 2.31}, {5, 2.45}, {6, 2.38}});
    g.SetOverRange(false);
    EXPECT_FALSE(g.OverRange());
    EXPECT_NEAR(g.MinX(), 3.8, 1e-12);
    EXPECT_GT(g.DY(), 0);
    TMGraphEX ex;
    ex.resize(400, 300);
    fill(ex, {{4, 2.31}, {5, 2.45}, {6, 2.38}});
    ex.SetOverRangeLong(true);
    EXPECT_TRUE(ex.OverRange());
    EXPECT_LT(ex.DX(), g.DX());
}

// On the screen the chart fills its window, whose edge would cut a label standing past it: the last value of the x
// axis and the top of the y axis keep their labels whole inside the chart.
TEST(TMGraph, ScreenLabelsStayInsideTheWindow)
{
    TMGraph g;
    fill(g, {{110, 95}, {130, 97}, {150, 99}});
    g.ErVLine = true;
    g.XMin = 100;
    g.XMax = 150;
    g.YMin = 90;
    g.YMax = 100;
    RecordingCanvas cv;
    g.SetRanges(cv, kChartRect);
    g.DrawLines(cv, kChartRect);
    EXPECT_GE(cv.texts().size(), 6u);
    for (const auto &op : cv.ops) {
        if (op.kind != RecordingCanvas::Op::Text)
            continue;
        EXPECT_LE(op.x1 + cv.TextWidth(op.text), kChartRect.Right) << op.text.toStdString();
        EXPECT_GE(op.y1, kChartRect.Top) << op.text.toStdString();
    }
}
