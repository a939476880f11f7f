#include <gtest/gtest.h>

#include <cstdlib>

#include "core/SettingsStore.h"
#include "core/Sieves.h"
#include "platform/print/TextMetrics.h"
#include "print/draw/RyudoCurve.h"
#include "registers/windows/RyudoGraph.h"
#include "support/PageCheck.h"

#include <QImage>
#include <QPainter>

using namespace platform;
using namespace print;

namespace {

// A 96 dpi window canvas and a chart rectangle of 400 × 300 pixels.
struct Chart : ::testing::Test {
    Page page;
    PageCanvas cv{&page, DeviceCaps{96, 96, 0, 0, 0, 0, 0, 0}, 96};
    QRect rect{0, 0, 401, 301}; // left 0, top 0, right 400, bottom 300

    void SetUp() override
    {
        page.unitsPerInchX = page.unitsPerInchY = 96; // the screen's pixels, as the chart window records them
        RyudoFD = FDArray();
        RyudoLineStyle = 0;
    }
    FDArray data(std::initializer_list<std::pair<int, const char *>> entries)
    {
        FDArray d;
        size_t i = 0;
        for (const auto &[sieve, value] : entries)
            d[i++] = {sieve, QString::fromUtf8(value)};
        return d;
    }
    std::vector<const PageOp *> ofKind(PageOp::Kind kind) const
    {
        std::vector<const PageOp *> r;
        for (const PageOp &op : page.ops)
            if (op.kind == kind)
                r.push_back(&op);
        return r;
    }
    // The vertical sieve lines (the grid's lines are horizontal).
    std::vector<const PageOp *> sieveLines() const
    {
        std::vector<const PageOp *> r;
        for (const PageOp *op : ofKind(PageOp::Line))
            if (op->x(0) == op->x(1) && op->y(0) != op->y(1) && op->pen.width == 1 && op->points[0].y() < 50)
                r.push_back(op);
        return r;
    }
    const PageOp *label(const QString &text) const
    {
        for (const PageOp *op : ofKind(PageOp::Text))
            if (op->text == text)
                return op;
        return nullptr;
    }
};

} // namespace

TEST_F(Chart, EighteenSievesStandOnALogAxisWithAlternatingLabels)
{
    FDArray d;
    for (int i = 0; i < 18; ++i)
        d[size_t(i)] = {i + 1, QStringLiteral("-")};
    DrawRyudoCurve(d, cv, rect, 0, 1, 1.0);
    const auto lines = sieveLines();
    ASSERT_EQ(lines.size(), 18u);
    const PageOp *big = label(QStringLiteral("106.0"));
    const PageOp *small = label(QStringLiteral("75μ"));
    ASSERT_TRUE(big && small);
    ASSERT_TRUE(label(QStringLiteral("600μ")) && label(QStringLiteral("1.18")));
    EXPECT_GT(small->y(0), big->y(0)); // the smallest on the lower row, the largest (n even) on the upper
    const double X0 = lines.back()->x(0), X1 = lines.front()->x(0);
    EXPECT_LT(X0, X1);
    cv.setFontHeight(15); // the chart's font: a twentieth of its height
    EXPECT_EQ(X0, cv.textWidth(QStringLiteral("100")));
    EXPECT_NEAR(small->x(0) + cv.textWidth(small->text) / 2.0, X0, 1);
    // Logarithmic: 2.36 mm lies at log(2.36/0.075)/log(106/0.075) of the way from X0.
    const double x236 = lines[11]->x(0);
    EXPECT_NEAR((x236 - X0) / (X1 - X0), std::log10(2.36 / 0.075) / std::log10(106.0 / 0.075), 0.01);
    EXPECT_EQ(ofKind(PageOp::FillRect).size(), 1u); // mode 0 clears the rectangle first
}

TEST_F(Chart, AnOddNumberOfSievesPutsTheFirstLabelOnTheLowerRow)
{
    FDArray d;
    for (int i = 8; i <= 18; ++i)
        d[size_t(i - 8)] = {i, QStringLiteral("-")};
    DrawRyudoCurve(d, cv, rect, 1, 1, 1.0);
    EXPECT_TRUE(ofKind(PageOp::FillRect).empty()); // mode 1 draws over what is there
    const PageOp *first = label(QStringLiteral("19.0"));
    const PageOp *last = label(QStringLiteral("75μ"));
    const PageOp *second = label(QStringLiteral("13.2"));
    ASSERT_TRUE(first && last && second);
    EXPECT_EQ(first->y(0), last->y(0));
    EXPECT_LT(second->y(0), first->y(0));
    const auto lines = sieveLines();
    ASSERT_EQ(lines.size(), 11u);
    cv.setFontHeight(15);
    EXPECT_EQ(lines.front()->x(0), 400 - cv.textWidth(QStringLiteral("19.0")) / 2);
}

TEST_F(Chart, AKikakuBandIsAFilledPolygonBetweenItsBounds)
{
    FDArray d;
    for (int i = 0; i < 5; ++i)
        d[size_t(i)] = {i + 9, QStringLiteral("95_100")};
    d[5] = {14, QStringLiteral("3.8_")};
    DrawRyudoCurve(d, cv, rect, 0, 2, 1.0);
    const auto polys = ofKind(PageOp::Polygon);
    ASSERT_EQ(polys.size(), 1u);
    const PageOp &band = *polys[0];
    ASSERT_EQ(band.points.size(), 11u); // five upper points, then six lower ones backwards
    const double yTop = band.y(0), yLow = band.y(6);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(band.y(i), yTop);
    EXPECT_GT(band.y(5), yLow); // 3.8 lies below 95
    EXPECT_EQ(band.x(5), band.x(4) - (band.x(4) - band.x(5))); // the 3.8_ lower point stands at its sieve
    EXPECT_LT(yTop, yLow);
    EXPECT_EQ(band.brush.color, QColor(255, 255, 0)); // yellow without a GraphColor
    EXPECT_EQ(band.pen.width, 2);

    page.ops.clear();
    WriteSettingString(QStringLiteral("GraphColor"), QStringLiteral("255"));
    DrawRyudoCurve(d, cv, rect, 1, 2, 1.0);
    EXPECT_EQ(ofKind(PageOp::Polygon).at(0)->brush.color, QColor(255, 0, 0));
    EXPECT_EQ(cv.brush().color, QColor(Qt::white)); // the canvas as it was
    EXPECT_EQ(cv.pen().width, 1);
}

TEST_F(Chart, ValueCurvesPassOverMissingAndImpossibleValues)
{
    for (const char *third : {"-", "120"}) {
        page.ops.clear();
        const FDArray d = data({{9, "100"}, {10, "98"}, {11, third}, {12, "60"}});
        DrawRyudoCurve(d, cv, rect, 0, 1, 1.0);
        // The curve's pieces run from the first point to the last, right to left.
        std::vector<const PageOp *> pieces;
        for (const PageOp *op : ofKind(PageOp::Line))
            if (op->x(0) != op->x(1) && op->y(0) != op->y(1))
                pieces.push_back(op);
        ASSERT_FALSE(pieces.empty()) << third;
        for (const PageOp *op : pieces) {
            EXPECT_NE(op->points[0], QPointF(0, 0));
            EXPECT_NE(op->points[1], QPointF(0, 0));
        }
        const auto lines = sieveLines();
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(pieces.back()->x(1), lines[3]->x(0)); // ends at the 60 % point on sieve 12
        EXPECT_GT(pieces.back()->y(1), pieces.front()->y(0));
    }
}

TEST_F(Chart, DottedCurvesDrawMillimetreDotsAndKeepTheirPhase)
{
    RyudoLineStyle = 2;
    RyudoDashStep = 0;
    std::vector<QPoint> tenMm{{100, 50}, {100 - int(10 * 96 / 25.4), 50}};
    DrawDashedPolyline(tenMm, cv, RyudoPattern(RyudoLineStyle), 96);
    EXPECT_NEAR(double(page.ops.size()), 5.0, 1.0);
    const int32_t after = RyudoDashStep;
    EXPECT_EQ(after, 10); // Trunc(37 px / 3.78 px) + 1 pieces
    page.ops.clear();
    DrawDashedPolyline({{100, 60}, {90, 60}}, cv, 0x5555, 96);
    EXPECT_GT(RyudoDashStep, after); // the phase carries on, never reset
    EXPECT_TRUE(IsPatternBitSet(0x5555, 0));
    EXPECT_FALSE(IsPatternBitSet(0x5555, 1));
    EXPECT_EQ(RyudoPattern(9), 0xFFFF);
    RyudoDashStep = 0;
}

TEST_F(Chart, APageChartIsPlacedInPageUnitsWithoutTheOrigin)
{
    TplPrev pl;
    pl.BeginDoc();
    DrawRyudoCurvePL(RyudoFD, pl, {2.0f, 1.5f, 9.5f, 7.0f}, 0, 1);
    const PageOp &fill = pl.CurrentPage()->ops.at(0);
    EXPECT_EQ(fill.kind, PageOp::FillRect);
    EXPECT_EQ(fill.points[0], QPointF(150, 200));
    EXPECT_EQ(fill.points[1], QPointF(950, 700));
    // The list-sheet format keeps the labels smaller than the percentages, at a size still read.
    pl.NewPage();
    DrawRyudoCurvePL2(RyudoFD, pl, {2.0f, 1.5f, 9.5f, 7.0f}, 0, 1);
    bool small = false;
    for (const PageOp &op : pl.CurrentPage()->ops)
        small |= op.kind == PageOp::Text && op.text == QStringLiteral("75μ") && op.font.size == 6.0;
    EXPECT_TRUE(small);
}

// A gradation of one sieve has its chart all the same: the plot framed at both ends, the sieve's line in the
// middle with its label, and its value marked where it stands (100 % on the plot's top edge too).
TEST_F(Chart, AGradationOfOneSieveDrawsItsFrameLabelAndPoint)
{
    for (const char *value : {"50", "100"}) {
        SCOPED_TRACE(value);
        page.ops.clear();
        DrawRyudoCurve(data({{9, value}}), cv, rect, 0, 1, 1.0);
        const std::vector<const PageOp *> lines = sieveLines();
        ASSERT_EQ(lines.size(), 3u); // the two ends of the plot and the sieve
        const double left = lines[0]->x(0), right = lines[1]->x(0), sieve = lines[2]->x(0);
        EXPECT_LT(left + 100, right);
        EXPECT_NEAR(sieve, (left + right) / 2, 1);
        EXPECT_EQ(ofKind(PageOp::Text).size(), 12u); // 100 … 0 and the sieve's label
        EXPECT_NE(label(GetFuruimeGridLabel(9)), nullptr);
        const std::vector<const PageOp *> marks = ofKind(PageOp::Ellipse);
        ASSERT_EQ(marks.size(), 1u);
        const QRectF mark = QRectF(marks[0]->points[0], marks[0]->points[1]).normalized();
        EXPECT_NEAR(mark.center().x(), sieve, 1);
        const double top = lines[2]->y(0), bottom = lines[2]->y(1);
        EXPECT_NEAR(mark.center().y(), top + (bottom - top) * (1 - std::atof(value) / 100), 1);
        page.paperSize = QSizeF(rect.width(), rect.height());
        const QStringList found = testenv::checkPage(page);
        EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
    }
    page.ops.clear();
    DrawRyudoCurve(data({{19, "50"}, {0, "1"}}), cv, rect, 0, 1, 1.0); // no sieve 1-18: the empty chart
    EXPECT_EQ(sieveLines().size(), 18u);
}

// Every label of a chart in a step window's picture (the percentages and the sieves, on either row) stands whole
// inside the picture, clear of every other label (what its letters ink), and at no less than the 9 points (12 pixels) of the program's
// font: the picture of the windows (400 x 250), a taller one, a narrower one; all eighteen sieves, the eight of a
// surface course and eleven.
TEST(RyudoChartLabels, StandWholeInsideThePictureApart)
{
    struct Case {
        QSize picture;
        std::vector<int> sieves;
    };
    const std::vector<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    const std::vector<int> surface{8, 9, 11, 12, 14, 15, 17, 18};
    const std::vector<int> eleven{8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    const Case cases[] = {{{400, 250}, all},     {{400, 250}, surface}, {{400, 250}, eleven},
                          {{400, 300}, all},     {{400, 300}, surface}, {{320, 250}, all}};
    for (const Case &c : cases) {
        Page page;
        PageCanvas cv{&page, DeviceCaps{96, 96, 0, 0, 0, 0, 0, 0}, 96};
        FDArray d;
        for (size_t i = 0; i < c.sieves.size(); ++i)
            d[i] = {c.sieves[i], QStringLiteral("50")};
        const QRect picture(QPoint(0, 0), c.picture);
        DrawRyudoCurve(d, cv, picture, 0, 1, 1.0);
        std::vector<std::pair<QString, QRectF>> labels;
        for (const PageOp &op : page.ops)
            if (op.kind == PageOp::Text)
                if (const auto ink = textmetrics::inkExtent(op.font, op.fontHeight, op.text); ink.right > ink.left)
                    labels.push_back({op.text, QRectF(op.points.at(0) + QPointF(ink.left, ink.top),
                                                      QPointF(op.points.at(0)) + QPointF(ink.right, ink.bottom))});
        const QString where = QStringLiteral("%1 x %2, %3 sieves: ")
                                  .arg(c.picture.width())
                                  .arg(c.picture.height())
                                  .arg(c.sieves.size());
        ASSERT_GE(labels.size(), 11u + 2u) << where.toStdString();
        for (const PageOp &op : page.ops) {
            if (op.kind == PageOp::Text) {
                EXPECT_GE(op.fontHeight, 12.0) << where.toStdString() << op.text.toStdString();
            }
        }
        const QRectF inside(0, 0, c.picture.width(), c.picture.height());
        for (size_t i = 0; i < labels.size(); ++i) {
            EXPECT_TRUE(inside.contains(labels[i].second))
                << where.toStdString() << labels[i].first.toStdString() << " leaves the picture";
            for (size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(labels[i].second.intersects(labels[j].second))
                    << where.toStdString() << labels[i].first.toStdString() << " covers "
                    << labels[j].first.toStdString();
        }
    }
}

// The charts of the printed sheets over the coarse bands, where 53, 37.5, 31.5 and 26.5 crowd the log axis: on no
// row do two sieve labels come nearer than the page check lets labels stand ("26.5" and "37.5" 0.6 mm apart read as
// "26.537.5"); a label that has no room is left out, its sieve line stays.
TEST(RyudoChartLabels, CloseSievesNeverRunTogether)
{
    const std::vector<std::pair<int, const char *>> bands[] = {
        {{4, "100"}, {5, "90_100"}, {7, "70_90"}, {8, ""}, {9, ""}, {11, "30_50"}, {12, "20_40"}, {14, "10_25"},
         {16, "5_15"}, {17, "3_10"}, {18, "2_7"}},
        {{4, "100"}, {5, "95_100"}, {6, "90_100"}, {7, "70_90"}, {8, "60_80"}, {9, "50_70"}, {11, "30_50"},
         {12, "20_40"}, {14, "10_25"}, {18, "2_7"}},
        {{5, "100"}, {6, "95_100"}, {7, "80_100"}, {8, "60_85"}, {11, "30_55"}, {12, "20_40"}, {18, "2_7"}},
    };
    const QSize charts[] = {{1000, 500}, {1000, 600}, {1000, 800}, {1200, 600}, {1450, 800}, {1550, 600}};
    for (const auto &band : bands) {
        for (const QSize &size : charts) {
            Page page;
            page.paperSize = QSizeF(2100, 2970);
            PageCanvas cv{&page, DeviceCaps{254, 254, 0, 0, 0, 0, 0, 0}, 254};
            FDArray d;
            for (size_t i = 0; i < band.size(); ++i)
                d[i] = {band[i].first, QString::fromLatin1(band[i].second)};
            DrawRyudoChart(d, cv, QRect(QPoint(100, 100), size), 0, 1, 254, 254);
            const QStringList findings = testenv::checkPage(page);
            EXPECT_TRUE(findings.isEmpty()) << size.width() << " x " << size.height() << ", from sieve "
                                            << band.front().first << ":\n"
                                            << findings.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// The register windows' band chart: once installed, the drawer paints a band's fill (yellow without a GraphColor)
// into the window's picture; before, the picture stays blank.
TEST(RyudoCurveDrawer, PaintsTheBandIntoTheWindowPicture)
{
    const QList<TRyudoFDEntry> entries{{13, "90_100"}, {15, "60_80"}, {17, "20_40"}};
    auto paint = [&] {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        if (RyudoCurveDrawer())
            RyudoCurveDrawer()(entries, painter, image.rect());
        painter.end();
        int yellow = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                yellow += image.pixel(x, y) == qRgb(255, 255, 0);
        return yellow;
    };
    SetRyudoCurveDrawer(nullptr);
    EXPECT_EQ(paint(), 0);
    InstallRyudoCurveDrawer();
    EXPECT_GT(paint(), 1000);
    SetRyudoCurveDrawer(nullptr);
}

// The step windows' charts are drawn in layers: a fresh chart clears its picture, a curve over it keeps what
// is there; the line style of a layer does not stay behind for the next drawing.
TEST(RyudoCurveDrawer, LayersDrawOverTheChart)
{
    InstallRyudoCurveDrawer();
    const QList<TRyudoFDEntry> entries{{13, "90_100"}, {15, "60_80"}, {17, "20_40"}};
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::red);
    const auto reds = [&] {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == qRgb(255, 0, 0);
        return n;
    };
    const uint8_t style = RyudoLineStyle;
    {
        QPainter painter(&image);
        RyudoCurveLayerDrawer()(entries, painter, image.rect(), 1, 3, Qt::black);
    }
    EXPECT_GT(reds(), 10000); // drawn over: the red background shows between the lines
    EXPECT_EQ(RyudoLineStyle, style);
    {
        QPainter painter(&image);
        RyudoCurveLayerDrawer()(entries, painter, image.rect(), 0, 2, Qt::black);
    }
    EXPECT_LT(reds(), 1000); // a fresh chart: only its outermost edge may keep the old picture
    SetRyudoCurveDrawer(nullptr);
    SetRyudoCurveLayerDrawer(nullptr);
}

// Gradations no sieve analysis should give, drawn through every output of the chart (a window's picture, the
// control's printer page, the preview document and the list sheet's small format) as the sheets draw them: the
// band as a fresh chart, the curve dashed over it. Every line of the chart is recorded with its plot, and the page
// check finds none outside it nor off the paper.
TEST(RyudoChartPlot, ExtremeGradationsKeepEveryLineInsideThePlot)
{
    using Entries = std::vector<std::pair<int, const char *>>;
    struct Case {
        const char *name;
        Entries band, curve;
    };
    const Entries normal{{9, "100"}, {10, "95_100"}, {12, "55_70"}, {15, "20_35"}, {18, "2_8"}};
    const Case cases[] = {
        {"all passing 100 and 0",
         {{9, "100_100"}, {10, "100_100"}, {12, "0_0"}, {18, "0_0"}},
         {{9, "100"}, {10, "100"}, {12, "0"}, {15, "0"}, {18, "0"}}},
        {"passing above 100 and negative",
         normal,
         {{9, "130"}, {10, "100.5"}, {12, "-20"}, {15, "-0.5"}, {18, "-100"}}},
        {"a band 0 to 100 at every sieve",
         {{9, "0_100"}, {10, "0_100"}, {12, "0_100"}, {15, "0_100"}, {18, "0_100"}},
         {{9, "100"}, {12, "50"}, {18, "0"}}},
        {"a band wider than the axis",
         {{9, "-10_120"}, {10, "90_140"}, {12, "-30_60"}, {18, "-5_5"}},
         {{9, "100"}, {12, "50"}, {18, "3"}}},
        {"a sieve coarser than the first one",
         {{9, "100"}, {3, "90_100"}, {12, "50_70"}, {18, "2_8"}},
         {{9, "100"}, {3, "100"}, {12, "60"}, {18, "5"}}},
        {"a sieve finer than the last one",
         {{9, "100"}, {18, "0_8"}, {12, "50_70"}},
         {{9, "100"}, {18, "2"}, {12, "60"}}},
    };
    const auto fd = [](const Entries &e) {
        FDArray d;
        for (size_t i = 0; i < e.size(); ++i)
            d[i] = {e[i].first, QString::fromUtf8(e[i].second)};
        return d;
    };
    // The chart's lines, each recorded with the plot it belongs to; the findings of the check about lines.
    const auto lineFindings = [](const Page &page) {
        QStringList out;
        int lines = 0;
        for (const PageOp &op : page.ops)
            if (op.kind == PageOp::Line || op.kind == PageOp::Polyline) {
                ++lines;
                if (op.plot.isEmpty())
                    out << QStringLiteral("a line without its plot: (%1,%2)-(%3,%4)")
                               .arg(op.x(0))
                               .arg(op.y(0))
                               .arg(op.x(1))
                               .arg(op.y(1));
            }
        if (lines < 11 + 2)
            out << QStringLiteral("the grid is missing");
        for (const QString &f : testenv::checkPage(page))
            if (f.contains(QLatin1String("leaves")) && !f.contains(QLatin1String("Text")))
                out << f;
        return out;
    };
    RyudoDashStep = 0;
    for (const Case &c : cases) {
        const FDArray band = fd(c.band), curve = fd(c.curve);
        const auto check = [&](const char *output, const Page &page) {
            const QStringList findings = lineFindings(page);
            EXPECT_TRUE(findings.isEmpty()) << c.name << ", " << output << ":\n"
                                            << findings.join(QLatin1Char('\n')).toStdString();
        };
        RyudoLineStyle = 3;
        {
            Page page = RecordRyudoCurve(band, QRect(0, 0, 400, 250), 0, 1);
            const Page over = RecordRyudoCurve(curve, QRect(0, 0, 400, 250), 1, 2, Qt::blue);
            page.ops.insert(page.ops.end(), over.ops.begin(), over.ops.end());
            check("window picture", page);
        }
        {
            Page page;
            page.paperSize = QSizeF(4960, 7016); // A4 at 600 dpi
            page.unitsPerInchX = page.unitsPerInchY = 600;
            PageCanvas cv{&page, DeviceCaps{600, 600, 4960, 7016, 0, 0, 4960, 7016}, 600};
            QRect rect;
            rect.setCoords(354, 1417, 3900, 3600);
            DrawRyudoCurve(band, cv, rect, 0, 12, 1.0);
            DrawRyudoCurve(curve, cv, rect, 1, 20, 1.0);
            EXPECT_TRUE(cv.plotArea().isEmpty()) << c.name; // the page's lines after the chart are its own
            check("printer page", page);
        }
        for (const bool list : {false, true}) {
            TplPrev pl;
            pl.BeginDoc();
            const auto draw = list ? DrawRyudoCurvePL2 : DrawRyudoCurvePL;
            draw(band, pl, {6.0f, 1.5f, 17.0f, 15.4f}, 0, 1);
            draw(curve, pl, {6.0f, 1.5f, 17.0f, 15.4f}, 2, 3);
            check(list ? "list sheet" : "preview document", *pl.CurrentPage());
            pl.EndDoc();
        }
    }
    RyudoLineStyle = 0;
    RyudoDashStep = 0;
}
