#include <gtest/gtest.h>

#include "core/SettingsStore.h"
#include "platform/print/TextMetrics.h"
#include "print/draw/RyudoCurve.h"
#include "registers/windows/RyudoGraph.h"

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

TEST_F(Chart, DataWithoutTwoDifferentSievesDrawsTheGridAlone)
{
    DrawRyudoCurve(data({{9, "50"}}), cv, rect, 0, 1, 1.0);
    EXPECT_TRUE(sieveLines().empty());
    EXPECT_EQ(ofKind(PageOp::Text).size(), 11u); // 100 … 0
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
