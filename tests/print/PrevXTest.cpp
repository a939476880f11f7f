/*
 * Checks the preview control as a recorder of print pages: coordinates in the units of the map
 * mode become printer pixels, drawing lands as operations in the pages of a document, and Print
 * sends a range of those pages as one job. BeginDoc opens the first page and the canvas, NewPage
 * adds a page, and EndDoc withdraws the canvas but keeps the pages for printing. FakePrinters
 * stands in for the installed printers, is created before the control, and collects the jobs that
 * the tests read back.
 */
#include <gtest/gtest.h>

#include "print/draw/CvDraw.h"
#include "print/preview/EPrevError.h"
#include "platform/print/TplPrev.h"
#include "print/preview/TPrevX.h"
#include "support/FakePrinters.h"

using namespace platform;
using namespace print;

TEST(PrevX, PositionsAndPenWidthsAreInPrinterPixels)
{
    FakePrinters printers;
    TPrevX prev;
    prev.BeginDoc();
    ASSERT_EQ(prev.screenResolution(), 96);
    // At 600 pixels an inch the high mode counts tenths of a millimetre, so 254 is 600 and 1 is
    // 2.36, rounded to 2; the low mode counts millimetres, so 10 is 236. The margin is added
    // before the conversion: 244 + 10 gives 600 again.
    struct Case {
        TPrevMapModes mode;
        int margin, x, pixels;
    } cases[] = {{pmmHi, 0, 254, 600}, {pmmHi, 0, 1, 2}, {pmmLo, 0, 10, 236}, {pmmHi, 10, 244, 600}, {pmmHi, 0, 0, 0}};
    for (const Case &c : cases) {
        prev.SetMapMode(c.mode);
        prev.SetMarginLeft(c.margin);
        prev.SetMarginTop(c.margin);
        EXPECT_EQ(prev.XPos(c.x), c.pixels) << c.x;
        EXPECT_EQ(prev.YPos(c.x), c.pixels) << c.x;
    }
    // The widths expected here are the argument times 0.625, so 16 gives 10; zero is raised to one
    // pixel.
    EXPECT_EQ(prev.PenWidth(5), 3); // Round(3.125)
    EXPECT_EQ(prev.PenWidth(0), 1);
    EXPECT_EQ(prev.PenWidth(16), 10);

    prev.SetMapMode(pmmHi);
    prev.SetMarginLeft(0);
    prev.SetMarginTop(0);
    EXPECT_EQ(prev.PageWidth(), 2015); // Round(4760 × 254 / 600)
    prev.SetMapMode(pmmLo);
    EXPECT_EQ(prev.PageHeight(), 287);
}

TEST(PrevX, DrawingMethodsConvertEveryCoordinate)
{
    FakePrinters printers;
    TPrevX prev;
    prev.BeginDoc();
    prev.MoveTo(0, 0);
    prev.LineTo(254, 127);
    prev.Rectangle(10, 20, 254, 508);
    prev.TextOut(254, 254, QStringLiteral("試験"));
    prev.Pie(10, 20, 30, 40, 254, 0, 0, 254); // x1, x2, y1, y2: the canvas gets x1, y1, x2, y2
    const auto &ops = prev.Document().pages[0].ops;
    // MoveTo leaves no operation of its own, so the five calls give four.
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].points[1], QPointF(600, 300));
    // 10 units are 23.6 pixels and 20 are 47.2: coordinates are rounded, not truncated.
    EXPECT_EQ(ops[1].points[0], QPointF(24, 47));
    EXPECT_EQ(ops[2].points[0], QPointF(600, 600));
    EXPECT_EQ(ops[2].fontHeight, prev.Canvas()->emHeight());
    EXPECT_EQ(ops[3].points[0], QPointF(24, 71));
    EXPECT_EQ(ops[3].points[1], QPointF(47, 94));
    EXPECT_EQ(ops[3].points[2], QPointF(600, 0));
}

TEST(PrevX, PagesAreRecordedAndEachStartsWithTheDefaultFont)
{
    FakePrinters printers;
    TPrevX prev;
    EXPECT_EQ(prev.Canvas(), nullptr);
    prev.BeginDoc();
    ASSERT_NE(prev.Canvas(), nullptr);
    EXPECT_EQ(prev.PageCount(), 1);
    PageCanvas *cv = prev.Canvas();
    EXPECT_EQ(cv->deviceCaps().logPixelsX, 600); // the canvas reports the printer's own values
    EXPECT_EQ(cv->fontResolution(), 600);
    // Set on page 1 to show that NewPage puts the size back to the default.
    cv->setFontSize(20);
    CvTextCell(*cv, QStringLiteral("頁1"), 0, 1.0f, 1.0f, 5.0f, 2.0f, 0, 1);
    prev.NewPage();
    // One canvas serves the pages of a document: a pointer taken after BeginDoc still holds after
    // NewPage, until EndDoc withdraws it.
    EXPECT_EQ(prev.Canvas(), cv);
    EXPECT_EQ(cv->fontSize(), FontSpec().size);
    CvTextCell(*cv, QStringLiteral("頁2"), 0, 1.0f, 1.0f, 5.0f, 2.0f, 0, 1);
    prev.EndDoc();
    EXPECT_EQ(prev.Canvas(), nullptr);
    ASSERT_EQ(prev.PageCount(), 2);
    EXPECT_EQ(prev.Document().pages[0].ops[0].text, QStringLiteral("頁1"));
    EXPECT_EQ(prev.Document().pages[1].ops[0].text, QStringLiteral("頁2"));
    EXPECT_EQ(prev.Document().pages[0].origin, QPointF(100, 120));

    // A second BeginDoc drops the recorded pages and starts again with one empty page.
    prev.BeginDoc();
    EXPECT_EQ(prev.PageCount(), 1);
    EXPECT_TRUE(prev.Document().pages[0].ops.empty());
}

TEST(PrevX, SettersIgnoreValuesOutOfRange)
{
    FakePrinters printers;
    TPrevX prev;
    EXPECT_EQ(prev.ZoomScale(), 25);
    // 25 and 200 belong to the range. A value outside it leaves the old one in place and is not
    // moved to the nearest end: 201 keeps 25, not 200.
    prev.SetZoomScale(24);
    EXPECT_EQ(prev.ZoomScale(), 25);
    prev.SetZoomScale(201);
    EXPECT_EQ(prev.ZoomScale(), 25);
    prev.SetZoomScale(200);
    EXPECT_EQ(prev.ZoomScale(), 200);
    prev.SetZoomScale(25);
    EXPECT_EQ(prev.ZoomScale(), 25);

    prev.BeginDoc();
    prev.NewPage();
    prev.NewPage();
    prev.EndDoc();
    // Three pages are recorded and numbered from 1, so 4 is the first number too many.
    for (int bad : {0, 4, -1})
        prev.SetPageNumber(bad);
    EXPECT_EQ(prev.PageNumber(), 1);
    prev.SetPageNumber(3);
    EXPECT_EQ(prev.PageNumber(), 3);
    prev.SetFromPage(4);
    EXPECT_EQ(prev.FromPage(), 1);
    prev.SetToPage(0);
    EXPECT_EQ(prev.ToPage(), 9999);
    prev.SetToPage(50); // not bounded by the page count
    EXPECT_EQ(prev.ToPage(), 50);
}

TEST(PrevX, PrintSendsTheRangeAndAlwaysTheFirstPage)
{
    FakePrinters printers;
    TPrevX prev;
    prev.SetTitle(QStringLiteral("骨材試験"));
    prev.Print(); // nothing recorded: nothing to send
    EXPECT_TRUE(printers.jobs.empty());
    prev.BeginDoc();
    for (int i = 0; i < 3; ++i)
        prev.NewPage();
    prev.EndDoc();

    // Pages are given from 1 and sent as indexes from 0. The first page of the range goes out even
    // when the end lies before it, so 3 to 2 sends index 2; an end of 9999 stops at the last page.
    struct Case {
        int from, to;
        std::vector<int> pages;
    } cases[] = {{1, 9999, {0, 1, 2, 3}}, {3, 2, {2}}, {2, 3, {1, 2}}, {4, 4, {3}}};
    for (const Case &c : cases) {
        prev.SetFromPage(c.from);
        prev.SetToPage(c.to);
        prev.Print();
        ASSERT_FALSE(printers.jobs.empty());
        EXPECT_EQ(printers.jobs.back().pages, c.pages) << c.from << "-" << c.to;
        EXPECT_EQ(printers.jobs.back().title, QStringLiteral("骨材試験"));
    }
}

TEST(PrevX, WithoutAPrinterItRaisesTheSystemsMessage)
{
    FakePrinters printers;
    printers.setNames({});
    TPrevX prev;
    // The calls run one by one, and ADD_FAILURE does not leave the loop, so a call that raises
    // nothing is reported and the rest are still tried.
    for (auto call : std::vector<std::function<void()>>{[&] { prev.BeginDoc(); }, [&] { prev.NewPage(); },
                                                         [&] { prev.Print(); }, [&] { prev.PageWidth(); },
                                                         [&] { prev.PageHeight(); },
                                                         [&] { prev.SetPrinterMode(9, 1); }}) {
        try {
            call();
            ADD_FAILURE() << "no error raised";
        } catch (const EPrevError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("プリンタが登録されていません"));
        }
    }
    // BeginDoc and NewPage raised before a page was added.
    EXPECT_EQ(prev.PageCount(), 0);
    EXPECT_TRUE(printers.jobs.empty());
    prev.repaint(); // paints the message instead of failing
}

// A landscape print (the list sheet, the sieve sheets) records on the turned paper, so the preview, the printer and
// the PDF get the whole sheet; portrait again turns it back.
TEST(PrevX, LandscapeModeRecordsOnTheTurnedPaper)
{
    FakePrinters printers;
    TPrevX prev;
    prev.BeginDoc();
    // Copied by value, since the next BeginDoc discards the page it is read from.
    const QSizeF portrait = prev.Document().pages[0].paperSize;
    const int portraitWidth = prev.PageWidth();
    const int portraitHeight = prev.PageHeight();
    // On a square sheet turning would change nothing, and the comparisons below would prove
    // nothing.
    ASSERT_LT(portrait.width(), portrait.height());
    prev.EndDoc();

    // The mode is set between two documents; BeginDoc then takes the paper from it, and NewPage
    // keeps it for the pages that follow.
    prev.SetPrinterMode(9, poLandscape);
    prev.BeginDoc();
    EXPECT_EQ(prev.Document().pages[0].paperSize, portrait.transposed());
    EXPECT_EQ(prev.PageWidth(), portraitHeight);
    EXPECT_EQ(prev.PageHeight(), portraitWidth);
    prev.NewPage();
    EXPECT_EQ(prev.Document().pages[1].paperSize, portrait.transposed());
    prev.EndDoc();

    prev.SetPrinterMode(9, poPortrait);
    prev.BeginDoc();
    EXPECT_EQ(prev.Document().pages[0].paperSize, portrait);
}
