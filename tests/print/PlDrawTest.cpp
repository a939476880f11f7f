#include <gtest/gtest.h>

#include "print/draw/PlDraw.h"

using namespace platform;
using namespace print;

namespace {

// A preview document with a page begun, the origin at the sheet's corner and a 10 pt font.
struct PlPage : ::testing::Test {
    TplPrev pl;
    void SetUp() override
    {
        CmOriginX = 0;
        CmOriginY = 0;
        pl.BeginDoc();
        pl.SetFontSize(10);
    }
    void TearDown() override
    {
        CmOriginX = 0;
        CmOriginY = 0;
    }
    const std::vector<PageOp> &ops() const { return pl.CurrentPage()->ops; }
    float widthCm(const QString &s) { return float(pl.Canvas().textWidth(s) / 100.0); }
};

QRectF rectOf(const PageOp &op) { return QRectF(op.points[0], op.points[1]); }

} // namespace

TEST_F(PlPage, CoordinatesAreTruncatedAfterASinglePrecisionDifference)
{
    struct Case {
        float origin, x;
        int unit;
    } cases[] = {{2.5f, 2.6f, 9}, {2.5f, 2.5f, 0}, {2.5f, 2.4f, -9}, {0.0f, 1.0f, 100}, {2.0f, 29.0f, 2700}};
    for (const Case &c : cases) {
        CmOriginX = c.origin;
        CmOriginY = c.origin;
        EXPECT_EQ(PlUnitX(c.x), c.unit) << c.origin << " " << c.x;
        EXPECT_EQ(PlUnitY(c.x), c.unit);
    }
    CmOriginX = 2.5f;
    CmOriginY = 2.0f;
    PlRect(pl, 2.5f, 2.0f, 20.5f, 27.95f);
    ASSERT_EQ(ops().size(), 1u);
    EXPECT_EQ(rectOf(ops()[0]), QRectF(QPointF(0, 0), QPointF(1800, 2595)));
    PlCircle(pl, 3.5f, 3.0f, 0.25f);
    EXPECT_EQ(rectOf(ops()[1]), QRectF(QPointF(75, 75), QPointF(125, 125))); // diameter 50 units
}

TEST_F(PlPage, TextModesPlaceTheTextInTheCell)
{
    const QString s = QStringLiteral("試験");
    const float t = widthCm(s);
    for (int mode = 0; mode <= 4; ++mode)
        PlTextCell(pl, s, mode, 1.0f, 1.0f, 5.0f, 2.0f, 0);
    PlTextCell(pl, s, 6, 1.0f, 1.0f, 5.0f, 2.0f, 0); // no such mode: nothing
    ASSERT_EQ(ops().size(), 5u);
    const TextLayout layouts[] = {TextLayout::LeftCentre, TextLayout::CentreCentre, TextLayout::LeftCentre,
                                  TextLayout::Justify, TextLayout::Justify};
    // Mode 4 insets by a tenth in single precision: 1.4 cm is 1.39999998, unit 139.
    const double left[] = {100, 100, double(int((5.0f - t) * 100.0)), 100, 139};
    const double right[] = {500, 500, 500, 500, 459};
    for (int mode = 0; mode <= 4; ++mode) {
        EXPECT_EQ(ops()[mode].layout, layouts[mode]) << mode;
        EXPECT_EQ(ops()[mode].x(0), left[mode]) << mode;
        EXPECT_EQ(ops()[mode].x(1), right[mode]) << mode;
        EXPECT_EQ(ops()[mode].y(0), 100);
        EXPECT_EQ(ops()[mode].y(1), 200);
        EXPECT_EQ(ops()[mode].text, s);
    }
}

TEST_F(PlPage, RightAlignedTextExactlyAsWideAsItsCellStartsAtTheLeftEdge)
{
    const QString s = QStringLiteral("ABC");
    const float t = widthCm(s);
    PlTextCell(pl, s, 2, 1.0f, 1.0f, 1.0f + t, 2.0f, 0);
    ASSERT_EQ(ops().size(), 1u);
    EXPECT_EQ(ops()[0].layout, TextLayout::LeftCentre);
    EXPECT_EQ(ops()[0].x(0), PlUnitX(1.0f));
}

TEST_F(PlPage, ModeFiveSplitsANumberAtItsPoint)
{
    PlTextCell(pl, QStringLiteral("12.5"), 5, 1.0f, 1.0f, 2.0f, 2.0f, 0);
    ASSERT_EQ(ops().size(), 2u);
    EXPECT_EQ(ops()[0].text, QStringLiteral("12"));
    EXPECT_EQ(ops()[0].layout, TextLayout::LeftCentre);
    EXPECT_EQ(ops()[0].y(0), 150); // lower half
    EXPECT_EQ(ops()[0].y(1), 200);
    EXPECT_EQ(ops()[1].text, QStringLiteral(".5"));
    EXPECT_EQ(ops()[1].y(0), 100); // upper half
    EXPECT_EQ(ops()[1].y(1), 150);
    EXPECT_EQ(ops()[1].x(1), 200); // right-aligned
    EXPECT_GT(ops()[1].x(0), 150);

    // In a narrow cell both parts are shrunk to the cell's width; the size is whole again afterwards.
    pl.SetFontSize(10.6);
    PlTextCell(pl, QStringLiteral("1234.567"), 5, 1.0f, 3.0f, 1.5f, 4.0f, 0);
    ASSERT_EQ(ops().size(), 4u);
    EXPECT_LT(ops()[2].font.size, 10.6);
    EXPECT_LT(ops()[3].font.size, 10.6);
    EXPECT_GT(ops()[2].font.size, 5.0);
    EXPECT_LE(pl.Canvas().textWidth(QStringLiteral("1234")) * ops()[2].font.size / 10.0, 50 + 1);
    EXPECT_EQ(pl.GetFontSize(), 10.0);

    // Without a point the whole text goes to the upper half.
    PlTextCell(pl, QStringLiteral("45"), 5, 1.0f, 5.0f, 2.0f, 6.0f, 0);
    ASSERT_EQ(ops().size(), 5u);
    EXPECT_EQ(ops()[4].text, QStringLiteral("45"));
    EXPECT_EQ(ops()[4].y(1), 550);
}

TEST_F(PlPage, LineBreaksDivideTheCellIntoEqualBands)
{
    PlTextCell(pl, QStringLiteral("上\\\\中\\\\"), 1, 0.0f, 0.0f, 3.0f, 3.0f, 0);
    ASSERT_EQ(ops().size(), 2u); // the third, empty band draws nothing
    EXPECT_EQ(ops()[0].text, QStringLiteral("上"));
    EXPECT_EQ(ops()[0].y(0), 0);
    EXPECT_EQ(ops()[0].y(1), 100);
    EXPECT_EQ(ops()[1].text, QStringLiteral("中"));
    EXPECT_EQ(ops()[1].y(0), 100);
    EXPECT_EQ(ops()[1].y(1), 200);

    PlTextCell(pl, QStringLiteral("\\\\"), 0, 0.0f, 0.0f, 3.0f, 3.0f, 0);
    PlTextCell(pl, QString(), 0, 0.0f, 0.0f, 3.0f, 3.0f, 0);
    EXPECT_EQ(ops().size(), 2u);

    // Written vertically, the squeezing routine puts the parts side by side.
    PlTextCellFit(pl, QStringLiteral("左\\\\右"), 3, 0.0f, 0.0f, 2.0f, 4.0f, 1);
    ASSERT_EQ(ops().size(), 4u);
    EXPECT_EQ(ops()[2].layout, TextLayout::JustifyVertical);
    EXPECT_EQ(ops()[2].x(1), 100);
    EXPECT_EQ(ops()[3].x(0), 100);
}

TEST_F(PlPage, VerticalTextStandsWhereTheModeSays)
{
    const QString s = QStringLiteral("骨材");
    const double T = (pl.Canvas().textHeight(QStringLiteral("骨")) + pl.Canvas().textHeight(QStringLiteral("材"))) / 100.0;
    for (int mode = 0; mode <= 5; ++mode)
        PlTextCell(pl, s, mode, 1.0f, 1.0f, 2.0f, 5.0f, 1);
    ASSERT_EQ(ops().size(), 5u);
    // A column keeps 0.24 mm (half the heaviest frame, a hair, and the room a glyph keeps from a rule) from the top
    // and foot it is placed against, whose rules come after it.
    const float c = 0.024f;
    struct Expect {
        float top, bottom;
    } expect[] = {{1.0f + c, float(1.0f + T) - c}, {float(3.0f - T / 2) + c, float(3.0f + T / 2) - c},
                  {float(5.0f - T) + c, 5.0f - c}, {1.0f + c, 5.0f - c}, {1.4f + c, 4.6f - c}};
    for (int mode = 0; mode <= 4; ++mode) {
        EXPECT_EQ(ops()[mode].layout, TextLayout::JustifyVertical) << mode;
        EXPECT_NEAR(ops()[mode].y(0), PlUnitY(expect[mode].top), 1) << mode;
        EXPECT_NEAR(ops()[mode].y(1), PlUnitY(expect[mode].bottom), 1) << mode;
        EXPECT_EQ(ops()[mode].x(0), 100);
        EXPECT_EQ(ops()[mode].x(1), 200);
    }
    PlTextCell(pl, s, 0, 1.0f, 1.0f, 2.0f, 5.0f, 2); // no such direction
    EXPECT_EQ(ops().size(), 5u);
}

TEST_F(PlPage, TextTooWideForItsCellIsSqueezedWhateverTheMode)
{
    const QString s = QStringLiteral("アスファルト混合物");
    ASSERT_GT(widthCm(s), 1.0f);
    for (int mode : {0, 1, 2})
        PlTextCellFit(pl, s, mode, 1.0f, 1.0f, 2.0f, 2.0f, 0);
    PlTextCell(pl, s, 1, 1.0f, 1.0f, 2.0f, 2.0f, 0); // the plain routine hands it on
    ASSERT_EQ(ops().size(), 4u);
    // Squeezed 0.3 mm in from the rules at either side of the cell, so that they never run through its ends.
    for (const PageOp &op : ops()) {
        EXPECT_EQ(op.layout, TextLayout::Justify);
        EXPECT_EQ(rectOf(op), QRectF(QPointF(102, 100), QPointF(197, 200))); // 1.03 cm in single precision truncates to 102
    }
    // A column too tall for its cell is squeezed over the cell's height.
    PlTextCellFit(pl, s, 0, 1.0f, 1.0f, 2.0f, 2.0f, 1);
    ASSERT_EQ(ops().size(), 5u);
    EXPECT_EQ(ops()[4].layout, TextLayout::JustifyVertical);
    EXPECT_EQ(rectOf(ops()[4]), QRectF(QPointF(100, 102.4), QPointF(200, 197.6)));
    // A text that fits goes through the placement of its mode.
    PlTextCellFit(pl, QStringLiteral("A"), 1, 1.0f, 1.0f, 2.0f, 2.0f, 0);
    EXPECT_EQ(ops()[5].layout, TextLayout::CentreCentre);
}

TEST_F(PlPage, ShrinkFontStepsDownByATenthAndLeavesTheSizeAlone)
{
    pl.SetFontSize(12);
    const QString s = QStringLiteral("配合設計書");
    EXPECT_EQ(PlShrinkFont(pl, s, 100.0), 12.0);
    const double fitted = PlShrinkFont(pl, s, widthCm(s) * 0.8);
    EXPECT_LT(fitted, 12.0);
    EXPECT_GT(fitted, 9.0);
    EXPECT_NEAR(fitted * 10, std::round(fitted * 10), 1e-6); // tenths of a point
    pl.SetFontSize(fitted);
    EXPECT_LE(widthCm(s), float(pl.Canvas().textWidth(s) / 100.0));
    pl.SetFontSize(12);
    const double tiny = PlShrinkFont(pl, s, 0.01);
    EXPECT_LE(tiny, 5.0);
    EXPECT_GT(tiny, 4.89);
    EXPECT_EQ(pl.GetFontSize(), 12.0);
}

TEST_F(PlPage, ArrowHeadsIgnoreTheCaseOfTheDirection)
{
    struct Case {
        const char *dir;
        QPointF a, b;
    } cases[] = {{"up", {50, 200}, {150, 200}},
                 {"DOWN", {50, 0}, {150, 0}},
                 {"Left", {200, 50}, {200, 150}},
                 {"RIGHT", {0, 50}, {0, 150}}};
    for (const Case &c : cases) {
        const size_t before = ops().size();
        PlArrowHead(pl, QString::fromLatin1(c.dir), 1.0f, 1.0f, 1.0f);
        ASSERT_EQ(ops().size(), before + 2) << c.dir;
        EXPECT_EQ(ops()[before].points[0], QPointF(100, 100));
        EXPECT_EQ(ops()[before].points[1], c.a) << c.dir;
        EXPECT_EQ(ops()[before + 1].points[1], c.b) << c.dir;
    }
    PlArrowHead(pl, QStringLiteral("NORTH"), 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(ops().size(), 8u);
}

TEST_F(PlPage, PatternLinesDrawTheirPiecesFromTheStart)
{
    PlPatternLine(pl, 0, 0.0f, 1.0f, 1.0f, 1.0f, 1);
    ASSERT_EQ(ops().size(), 5u);
    for (int k = 0; k < 5; ++k) {
        EXPECT_NEAR(ops()[k].x(0), 20 * k, 1) << k;
        EXPECT_NEAR(ops()[k].x(1), 20 * k + 10, 1) << k;
        EXPECT_EQ(ops()[k].y(0), 100);
    }
    // From 2 to 3 cm the single-precision steps leave a sixth, tiny piece just before the end.
    PlPatternLine(pl, 0, 2.0f, 1.0f, 3.0f, 1.0f, 1);
    ASSERT_EQ(ops().size(), 11u);
    EXPECT_EQ(ops()[10].x(1), 300);
    EXPECT_GE(ops()[10].x(0), 299);

    // Dash-dot: on, on, off, on, off, on, on, on.
    const size_t start = ops().size();
    PlPatternLine(pl, 1, 0.0f, 2.0f, 0.8f, 2.0f, 1);
    EXPECT_EQ(ops().size() - start, 6u);
    // Solid: every piece.
    const size_t solid = ops().size();
    PlPatternLine(pl, 7, 0.0f, 3.0f, 0.5f, 3.0f, 1);
    EXPECT_GE(ops().size() - solid, 5u);
}

TEST_F(PlPage, PatternLineThatIsVerticalOrBackwardsNeitherFailsNorRunsAway)
{
    PlPatternLine(pl, 0, 1.0f, 0.0f, 1.0f, 1.0f, 1); // vertical: stepped along y
    ASSERT_EQ(ops().size(), 5u);
    for (const PageOp &op : ops())
        EXPECT_EQ(op.x(0), 100);
    EXPECT_EQ(ops()[4].y(1), 90);
    PlPatternLine(pl, 0, 1.0f, 1.0f, 1.0f, 0.0f, 1); // upwards
    EXPECT_EQ(ops().size(), 10u);
    PlPatternLine(pl, 0, 1.0f, 1.0f, 1.0f, 1.0f, 1); // a point: nothing
    EXPECT_EQ(ops().size(), 10u);
    PlPatternLine(pl, 0, 2.0f, 1.0f, 1.0f, 1.0f, 1); // right to left: one piece, start to end
    ASSERT_EQ(ops().size(), 11u);
    EXPECT_EQ(ops()[10].x(0), 200);
    EXPECT_EQ(ops()[10].x(1), 100);
}

TEST_F(PlPage, UnitRectanglesForChartsWithAndWithoutTheOrigin)
{
    CmOriginX = 2.5f;
    CmOriginY = 2.0f;
    QRect r;
    PlCmRect(r, 3.0f, 4.0f, 10.0f, 9.0f, 1);
    EXPECT_EQ(r.left(), 50);
    EXPECT_EQ(r.top(), 200);
    EXPECT_EQ(r.right(), 750);
    EXPECT_EQ(r.bottom(), 700);
    PlCmRectAbs(pl.Canvas(), r, 1.5f, 2.0f, 9.5f, 7.0f, 1);
    EXPECT_EQ(r.left(), 150);
    EXPECT_EQ(r.bottom(), 700);
}
