#include <gtest/gtest.h>

#include "support/PageCheck.h"

#include "print/draw/CvDraw.h"
#include "print/draw/PlDraw.h"
#include "support/FakePrinters.h"

using namespace platform;
using namespace print;

namespace {

// A recording canvas in the pixels of the stand-in 600 dpi printer (offset 100 × 120), 10 pt font.
struct CvPage : ::testing::Test {
    FakePrinters printers;
    Page page;
    PageCanvas cv{&page, printers.deviceCaps, 600};
    void SetUp() override
    {
        CmOriginX = CmOriginY = 0;
        cv.setFontSize(10);
        CvInitFromPrinter();
    }
    void TearDown() override { CmOriginX = CmOriginY = 0; }
    const std::vector<PageOp> &ops() const { return page.ops; }
    std::vector<const PageOp *> texts() const
    {
        std::vector<const PageOp *> r;
        for (const PageOp &op : page.ops)
            if (op.kind == PageOp::Text)
                r.push_back(&op);
        return r;
    }
};

} // namespace

TEST_F(CvPage, PrinterMetricsFoldTheOriginIntoTheOffset)
{
    CmOriginX = 2.5f;
    CmOriginY = 2.0f;
    CvInitFromPrinter();
    EXPECT_EQ(PrnDpiX, 600);
    EXPECT_EQ(PrnOffsetX, 100 + 590);
    EXPECT_EQ(PrnOffsetY, 120 + 472);
    EXPECT_EQ(CvCmToX(5.04, 1), 500);
    QRect r;
    CvCmRect(r, 2.5f, 2.0f, 5.04f, 2.0f, 1);
    EXPECT_EQ(r.left(), -99); // Trunc(590.55 − 690)
    EXPECT_EQ(r.right(), 500);

    // The second and third sets keep their own origin and metrics.
    CmOriginX2 = 0;
    CvInitFromPrinter2();
    EXPECT_EQ(PrnOffsetX2, 100);
    EXPECT_EQ(PrnOffsetX, 690);

    printers.setNames({}); // no printer: a 600 dpi printer without margins
    CvInitFromPrinter();
    EXPECT_EQ(PrnDpiX, 600);
    EXPECT_EQ(PrnOffsetX, 590);
}

TEST_F(CvPage, TextExtentsAreCentimetresAtThePrinterResolution)
{
    const QString s = QStringLiteral("密度");
    EXPECT_FLOAT_EQ(CvTextWidth(cv, s, 1), float(cv.textWidth(s) * 2.54 / 600));
    EXPECT_NEAR(CvTextWidth(cv, s, 1), 2 * 10 / 72.0 * 2.54, 0.02); // two full-width characters of 10 pt
    EXPECT_FLOAT_EQ(CvTextHeight(cv, s, 1), float(cv.textHeight(s) * 2.54 / 600));
}

TEST_F(CvPage, TextCellPlacesTheTextByModeInPrinterPixels)
{
    const QString s = QStringLiteral("AB");
    const int tw = cv.textWidth(s);
    const int cellW = int(2.0 * 600 / 2.54); // 472
    for (int mode : {0, 1, 2})
        CvTextCell(cv, s, mode, 1.0f, 1.0f, 3.0f, 2.0f, 0, 1);
    const auto t = texts();
    ASSERT_EQ(t.size(), 3u);
    const int left = int(600 * 1.0 / 2.54 - 100); // 136
    EXPECT_EQ(t[0]->x(0), left);
    EXPECT_EQ(t[1]->x(0), int(600 / 2.54 - 100 + (cellW - tw) / 2.0));
    EXPECT_EQ(t[2]->x(0), int(600 / 2.54 - 100 + cellW - tw));
    const int cellH = int(1.0 * 600 / 2.54);
    EXPECT_EQ(t[0]->y(0), int(600 / 2.54 - 120) + (cellH - cv.textHeight(s)) / 2);
    EXPECT_EQ(t[0]->brush.style, BrushStyle::Clear);
    EXPECT_EQ(cv.brush().style, BrushStyle::Solid); // given back
}

TEST_F(CvPage, OneCharacterSpreadOverItsCellIsCentred)
{
    CvTextCell(cv, QStringLiteral("A"), 3, 1.0f, 1.0f, 3.0f, 2.0f, 0, 1);
    CvTextCell(cv, QStringLiteral("A"), 1, 1.0f, 3.0f, 3.0f, 4.0f, 0, 1);
    CvTextCell(cv, QStringLiteral("縦"), 3, 1.0f, 5.0f, 2.0f, 9.0f, 1, 1);
    CvTextCell(cv, QStringLiteral("縦"), 1, 1.0f, 5.0f, 2.0f, 9.0f, 1, 1);
    const auto t = texts();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0]->x(0), t[1]->x(0));
    EXPECT_EQ(t[2]->points[0], t[3]->points[0]);
}

TEST_F(CvPage, SpreadTextSharesTheRoomBetweenItsCharacters)
{
    CvTextCell(cv, QStringLiteral("ABC"), 3, 1.0f, 1.0f, 5.0f, 2.0f, 0, 1);
    auto t = texts();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0]->x(0), 136);
    const int right = int(600 * 5.0 / 2.54 - 100);
    EXPECT_NEAR(t[2]->x(0) + cv.textWidth(QStringLiteral("C")), right, 2);

    // Mode 4 keeps a tenth of the cell free at each end.
    page.ops.clear();
    CvTextCell(cv, QStringLiteral("ABC"), 4, 1.0f, 1.0f, 5.0f, 2.0f, 0, 1);
    t = texts();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0]->x(0), int(600 * 1.4 / 2.54 - 100));
}

TEST_F(CvPage, VerticalColumnTallerThanItsCellIsShrunkOnlyByTheFirstSet)
{
    const QString s = QStringLiteral("アスファルト");
    CvTextCell(cv, s, 3, 1.0f, 1.0f, 2.0f, 1.5f, 1, 1);
    auto t = texts();
    ASSERT_EQ(t.size(), 6u);
    EXPECT_LT(t[0]->font.size, 10.0);
    EXPECT_EQ(cv.fontSize(), 10.0);

    page.ops.clear();
    CvInitFromPrinter2();
    CvTextCell2(cv, s, 3, 1.0f, 1.0f, 2.0f, 1.5f, 1, 1);
    t = texts();
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ(t[0]->font.size, 10.0);
    EXPECT_EQ(t[0]->y(0), int(600 / 2.54) - 120); // from the top, no gap
    EXPECT_EQ(t[1]->y(0), t[0]->y(0) + cv.textHeight(QStringLiteral("ス")));

    // A long vowel mark stands upright in a column.
    page.ops.clear();
    CvTextCell(cv, QStringLiteral("ー"), 0, 1.0f, 1.0f, 2.0f, 5.0f, 1, 1);
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0]->text, QStringLiteral("｜"));
}

TEST_F(CvPage, TooWideTextWrapsIntoTheLowerHalf)
{
    CvTextCell(cv, QStringLiteral("ABCDEFGHIJ"), 0, 1.0f, 1.0f, 1.8f, 2.0f, 0, 1);
    const auto t = texts();
    ASSERT_GE(t.size(), 2u);
    QString joined;
    for (const PageOp *op : t)
        joined += op->text;
    EXPECT_EQ(joined, QStringLiteral("ABCDEFGHIJ"));
    EXPECT_LT(t[0]->y(0), t[1]->y(0));
    EXPECT_LE(cv.textWidth(t[0]->text), int(0.8 * 600 / 2.54));
}

TEST_F(CvPage, ACharacterWiderThanItsCellIsDrawnUnwrapped)
{
    // The first character alone is wider than the cell: wrapping can make no progress.
    CvTextCell(cv, QStringLiteral("骨材"), 0, 1.0f, 1.0f, 1.05f, 2.0f, 0, 1);
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0]->text, QStringLiteral("骨材"));
    // The raised unit's own cell is exactly its width; it is drawn as well.
    page.ops.clear();
    CvTextCell(cv, QStringLiteral("2.65g/cm3"), 1, 1.0f, 1.0f, 6.0f, 2.0f, 0, 1);
    EXPECT_EQ(texts().size(), 3u);
}

TEST_F(CvPage, UnitsWithThreeOrTwoAreRaisedWhateverTheMode)
{
    CvTextCell(cv, QStringLiteral("2.65m3"), 2, 1.0f, 1.0f, 6.0f, 2.0f, 0, 1);
    const auto t = texts();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0]->text, QStringLiteral("2.65"));
    EXPECT_EQ(t[0]->x(0), 136); // from the cell's left edge
    EXPECT_EQ(t[1]->text, QStringLiteral("m"));
    EXPECT_EQ(t[2]->text, QStringLiteral("3"));
    EXPECT_EQ(t[2]->font.size, 8.0);
    EXPECT_LT(t[0]->x(0), t[1]->x(0));
    EXPECT_LT(t[1]->x(0), t[2]->x(0));
    EXPECT_LT(t[2]->y(0), t[1]->y(0) + cv.textHeight(QStringLiteral("m")) / 2);
    EXPECT_EQ(cv.fontSize(), 10.0);

    // Inside a longer word the two characters count as well, and every occurrence is raised.
    page.ops.clear();
    CvTextCell(cv, QStringLiteral("cm2当りm2"), 0, 1.0f, 1.0f, 9.0f, 2.0f, 0, 1);
    int raised = 0;
    for (const PageOp *op : texts())
        raised += op->text == QStringLiteral("2") && op->font.size == 8.0;
    EXPECT_EQ(raised, 2);
}

TEST_F(CvPage, ModeFiveWithoutAPointPutsTheWholeTextUpperRightAtFourFifths)
{
    CvTextCell(cv, QStringLiteral("45"), 5, 1.0f, 1.0f, 3.0f, 2.0f, 0, 1);
    const auto t = texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->text, QStringLiteral("45"));
    EXPECT_EQ(t[0]->font.size, 8.0);
    EXPECT_LT(t[0]->y(0), int(600 * 1.5 / 2.54) - 120);
    EXPECT_EQ(cv.fontSize(), 10.0);
}

// A text too wide for its cell is compressed into it: squeezed where that reads, else (here, to less than a third)
// drawn smaller, down to 4.5 points, and squeezed no narrower than two fifths, in the middle of the cell.
TEST_F(CvPage, FitCompressesATooWideTextIntoItsCell)
{
    const QString s = QStringLiteral("アスファルト混合物");
    const float tw = CvTextWidth(cv, s, 1);
    ASSERT_GT(tw, 2.5f);
    CvTextCellFit(cv, s, 2, 1.0f, 1.0f, 2.0f, 2.0f, 0, 1);
    const auto t = texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->text, s);
    EXPECT_LT(t[0]->font.size, 10.0);
    EXPECT_GE(t[0]->font.size, 4.5);
    EXPECT_GE(t[0]->font.widthScale, 0.4);
    const QRectF box = testenv::textBox(*t[0]), cell = t[0]->cell;
    EXPECT_GE(box.left(), cell.left());
    EXPECT_LE(box.right(), cell.right());
    EXPECT_NEAR(box.center().x(), cell.center().x(), 1);
    EXPECT_NEAR(box.center().y(), cell.center().y(), 2);
    EXPECT_EQ(cv.brush().style, BrushStyle::Clear);

    // One squeezed less is drawn at its size 0.3 mm in from the cell's left rule, into the cell less that inset at
    // either side, as its drawer set it.
    page.ops.clear();
    const QString shorter = QStringLiteral("アスファル");
    const float sw = CvTextWidth(cv, shorter, 1);
    ASSERT_GT(sw, 1.0f);
    ASSERT_LT(sw, 2.0f);
    CvTextCellFit(cv, shorter, 2, 1.0f, 1.0f, 2.0f, 2.0f, 0, 1);
    ASSERT_EQ(texts().size(), 1u);
    const int percent = int((1.0f - 0.06f) / sw * 100);
    const int avg = cv.averageCharWidth();
    EXPECT_DOUBLE_EQ(texts()[0]->font.widthScale, double(avg * percent / 100) / avg);
    EXPECT_EQ(texts()[0]->x(0), 143); // 136 at the cell's edge
    EXPECT_EQ(texts()[0]->font.size, 10.0);
    EXPECT_EQ(cv.font().widthScale, 1.0);

    // Written vertically, each character is drawn at a reduced height, to no less than two fifths of it: first
    // smaller, down to 4.5 points; the characters that do not fit then are left out, 「…」 marking the cut.
    page.ops.clear();
    CvTextCellFit(cv, s, 0, 1.0f, 1.0f, 2.0f, 2.0f, 1, 1);
    ASSERT_EQ(texts().size(), size_t(s.size()));
    EXPECT_LT(texts()[0]->font.size, 10.0);
    EXPECT_GE(texts()[0]->font.size, 4.5);
    EXPECT_GE(texts()[0]->font.heightScale, 0.4);
    EXPECT_EQ(cv.fontSize(), 10.0);
    page.ops.clear();
    const QString longer = s + s + s;
    CvTextCellFit(cv, longer, 0, 1.0f, 1.0f, 2.0f, 2.0f, 1, 1);
    ASSERT_GE(texts().size(), 3u);
    ASSERT_LT(texts().size(), size_t(longer.size()));
    EXPECT_EQ(texts().back()->text, QString(QChar(0x2026)));
    for (size_t i = 0; i + 1 < texts().size(); ++i)
        EXPECT_EQ(texts()[i]->text, longer.mid(qsizetype(i), 1));
    EXPECT_GE(texts()[0]->font.heightScale, 0.4);
    // A column that reads squeezed keeps its size and every character.
    page.ops.clear();
    CvTextCellFit(cv, QStringLiteral("アス"), 0, 1.0f, 1.0f, 2.0f, 2.0f, 1, 1);
    ASSERT_EQ(texts().size(), 2u);
    EXPECT_EQ(texts()[0]->font.size, 10.0);
}

TEST_F(CvPage, ShrinkFontStepsByWholePointsDownToFive)
{
    const QString s = QStringLiteral("配合設計書");
    EXPECT_EQ(CvShrinkFont(cv, s, 100.0), 10);
    EXPECT_EQ(CvShrinkFont(cv, s, 0.01), 5);
    const int fitted = CvShrinkFont(cv, s, CvTextWidth(cv, s, 1) * 0.75);
    EXPECT_GT(fitted, 5);
    EXPECT_LT(fitted, 10);
    EXPECT_EQ(cv.fontSize(), 10.0);
}

TEST_F(CvPage, BoxFillsFramesAndWritesOneCell)
{
    CvBoxText(cv, QStringLiteral("X"), 1, 1.0f, 1.0f, 2.0f, 2.0f, 0, 1);
    ASSERT_EQ(ops().size(), 6u);
    EXPECT_EQ(ops()[0].kind, PageOp::FillRect);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(ops()[size_t(i)].kind, PageOp::Line);
    EXPECT_EQ(ops()[5].kind, PageOp::Text);
}

TEST_F(CvPage, StyledLinesFollowThePenStyleAndGiveThePenBack)
{
    cv.pen().style = PenStyle::Dot;
    cv.pen().width = 4;
    CvStyledLine(cv, 0.0f, 1.0f, 1.0f, 1.0f, 1); // 236 pixels in dots of 33
    // The dots are solid strokes; the caller's dotted pen comes back for its next ruling.
    EXPECT_EQ(cv.pen().style, PenStyle::Dot);
    EXPECT_EQ(cv.pen().width, 4);
    ASSERT_EQ(ops().size(), 4u);
    EXPECT_EQ(ops()[0].x(1) - ops()[0].x(0), 33);
    EXPECT_EQ(ops()[1].x(0) - ops()[0].x(1), 33);
    EXPECT_EQ(ops()[0].pen.style, PenStyle::Solid);
    EXPECT_EQ(ops()[0].pattern, PenStyle::Dot);
    EXPECT_EQ(ops()[0].pen.width, 4);
    page.ops.clear();
    CvStyledLine(cv, 0.0f, 2.0f, 1.0f, 2.0f, 1); // the second ruling is dotted as well
    EXPECT_EQ(ops().size(), 4u);
    cv.pen().style = PenStyle::Solid;

    page.ops.clear();
    CvPatternLine(cv, 0, 1.0f, 0.0f, 1.0f, 1.0f, 1); // vertical: stepped along y, no division by zero
    EXPECT_EQ(ops().size(), 5u);
}

TEST_F(CvPage, RotatedTextKeepsItsAngleAndLeavesTheBrushClear)
{
    CvTextOutWidthPct(cv, 90, 100, 1.0f, 2.0f, QStringLiteral("荷重"));
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0]->font.escapement, 900);
    EXPECT_EQ(texts()[0]->points[0], QPointF(136, int(1200 / 2.54 - 120)));
    EXPECT_EQ(cv.font().escapement, 0);
    EXPECT_EQ(cv.brush().style, BrushStyle::Clear);
}
