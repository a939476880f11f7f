#include <gtest/gtest.h>

#include "print/draw/TStyleLineXe5.h"

using namespace platform;
using namespace print;

namespace {

std::vector<int> patternOf(const TStyleLineXe5 &l)
{
    std::vector<int> r;
    for (int i = 1; i <= l.NoOfPattern; ++i)
        r.push_back(l.PatternAt(i));
    return r;
}

DeviceCaps capsAt(int dpi) { return {dpi, dpi, 0, 0, 0, 0, 0, 0}; }

} // namespace

TEST(StyleLine, PatternsAreScaledByTheCanvasResolution)
{
    struct Case {
        int dpi;
        TLStyle style;
        std::vector<int> pattern;
        int cycle;
    } cases[] = {
        {600, lsDot, {33, 33}, 66},
        {600, lsDash, {200, 67}, 267},
        {600, lsDashDot, {100, 67, 33, 67}, 267},
        {600, lsDashDotDot, {100, 33, 33, 33, 33, 33}, 265},
        {96, lsDot, {5, 5}, 10},
    };
    for (const Case &c : cases) {
        Page page;
        PageCanvas cv(&page, capsAt(c.dpi), c.dpi);
        TStyleLineXe5 line;
        line.Canvas = &cv;
        line.SetStyle(c.style);
        EXPECT_EQ(patternOf(line), c.pattern) << c.dpi << " " << c.style;
        EXPECT_EQ(line.UnitLength, c.cycle);
    }
    TStyleLineXe5 fresh;
    EXPECT_EQ(patternOf(fresh), (std::vector<int>{20, 20}));
    EXPECT_EQ(fresh.UnitLength, 40);
    EXPECT_EQ(fresh.Style(), lsCustom);
}

TEST(StyleLine, WidthIsAtLeastOne)
{
    TStyleLineXe5 line;
    for (int w : {0, -3}) {
        line.SetWidth(w);
        EXPECT_EQ(line.Width(), 1);
    }
    line.SetWidth(3);
    EXPECT_EQ(line.Width(), 3);
}

TEST(StyleLine, ThePatternCarriesOverFromOneSegmentToTheNext)
{
    Page page;
    PageCanvas cv(&page, capsAt(600), 600);
    cv.pen().style = PenStyle::Dash;
    TStyleLineXe5 line;
    line.Canvas = &cv;
    line.SetWidth(2);
    line.SetStyle(lsDot);
    line.MoveTo(0, 0);
    EXPECT_EQ(cv.pen().style, PenStyle::Solid);
    EXPECT_EQ(cv.pen().width, 2);
    line.LineTo(100, 0);
    ASSERT_EQ(page.ops.size(), 2u);
    EXPECT_EQ(page.ops[0].points, (std::vector<QPointF>{{0, 0}, {33, 0}}));
    EXPECT_EQ(page.ops[1].points, (std::vector<QPointF>{{66, 0}, {99, 0}}));
    EXPECT_EQ(line.PPattern, 2); // one pixel into the second gap
    EXPECT_EQ(line.PPoint, 2);

    // Round the corner: the gap goes on for its remaining 32 pixels, then the next dash.
    line.LineTo(100, 100);
    ASSERT_GE(page.ops.size(), 3u);
    EXPECT_EQ(page.ops[2].points, (std::vector<QPointF>{{100, 32}, {100, 65}}));

    // A solid style draws the segment as it is.
    page.ops.clear();
    line.SetStyle(lsSolid);
    line.MoveTo(0, 0);
    line.LineTo(10, 10);
    ASSERT_EQ(page.ops.size(), 1u);
    EXPECT_EQ(page.ops[0].points[1], QPointF(10, 10));
}

TEST(StyleLine, AnEmptyCustomPatternDrawsSolidInsteadOfLooping)
{
    Page page;
    PageCanvas cv(&page, capsAt(96), 96);
    TStyleLineXe5 line;
    line.Canvas = &cv;
    line.SetPattern({0, 5});
    EXPECT_EQ(line.NoOfPattern, 0);
    line.MoveTo(0, 0);
    line.LineTo(50, 0);
    EXPECT_EQ(page.ops.size(), 1u);
    line.SetPattern({10, 5, 3});
    EXPECT_EQ(patternOf(line), (std::vector<int>{10, 5}));
    EXPECT_EQ(line.UnitLength, 15);
}
