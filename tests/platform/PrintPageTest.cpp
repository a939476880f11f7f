/*
 * Checks that drawing calls on a TplPrev are recorded page by page and that the recording can be
 * exported, printed or previewed. The document tests draw between BeginDoc and EndDoc, with
 * NewPage starting a further page, then inspect the recorded pages or pass them on to a PDF, a
 * print job or the preview window. FakePrinters collects the print jobs, and ScriptedResponder
 * answers message boxes and windows that would otherwise wait for a person. The last test covers
 * the cached metrics and the current printer behind Printers.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTemporaryDir>

#include "platform/print/PdfExport.h"
#include "platform/print/PreviewWindow.h"
#include "platform/print/Printers.h"
#include "platform/print/TplPrev.h"
#include "support/FakePrinters.h"
#include "support/PdfPreview.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

using namespace platform;

TEST(PreviewDocument, RecordsOperationsWithTheStateInForceOnEachPage)
{
    TplPrev pl;
    pl.BeginDoc();
    pl.SetFontName(QStringLiteral("ＭＳ 明朝"));
    pl.SetFontSize(12.5);
    pl.SetPenWidth(3);
    pl.RectLine(0, 1800, 0, 2595);
    pl.SetFontColor(255);
    pl.TextRectCC(100, 500, 100, 200, QStringLiteral("総括表"));
    pl.NewPage();
    pl.MoveTo(10, 20);
    pl.LineTo(30, 40);
    pl.Circle(100, 100, 50);
    pl.EndDoc();

    ASSERT_EQ(pl.PageCount(), 2);
    const Page &p1 = pl.Document().pages[0];
    // The setters add no operation of their own; their values are copied into the drawing
    // operations that follow. The size is asserted because the lines below index into the list.
    ASSERT_EQ(p1.ops.size(), 2u);
    EXPECT_EQ(p1.ops[0].kind, PageOp::Rectangle);
    EXPECT_EQ(p1.ops[0].x(1), 1800); // X2 then Y1 in the component's argument order
    EXPECT_EQ(p1.ops[0].y(1), 2595);
    EXPECT_EQ(p1.ops[0].pen.width, 3);
    EXPECT_EQ(p1.ops[0].brush.style, BrushStyle::Clear);
    EXPECT_EQ(p1.ops[1].layout, TextLayout::CentreCentre);
    EXPECT_EQ(p1.ops[1].font.name, QStringLiteral("ＭＳ 明朝"));
    EXPECT_DOUBLE_EQ(p1.ops[1].font.size, 12.5);
    // The colour number holds red in its lowest byte, so 255 is pure red, not blue.
    EXPECT_EQ(p1.ops[1].font.color, QColor(255, 0, 0));
    // Points become units of 0.1 mm, 254 to the inch: 12.5 pt gives about 44.1.
    EXPECT_NEAR(p1.ops[1].fontHeight, 12.5 * 254 / 72, 1e-9);
    EXPECT_EQ(p1.origin, QPointF(250, 200));

    const Page &p2 = pl.Document().pages[1];
    // MoveTo records nothing itself; it only sets the point where the next LineTo starts, so three
    // calls give two operations.
    ASSERT_EQ(p2.ops.size(), 2u);
    EXPECT_EQ(p2.ops[0].kind, PageOp::Line);
    EXPECT_EQ(p2.ops[0].points[0], QPointF(10, 20));
    EXPECT_EQ(p2.ops[0].pen.width, 3); // the pen persists across pages
    EXPECT_EQ(p2.ops[1].kind, PageOp::Ellipse);
    // The third argument of Circle is the diameter: 100 - 50 / 2 = 75 is the corner of the
    // bounding box.
    EXPECT_EQ(p2.ops[1].points[0], QPointF(75, 75));
}

TEST(PreviewDocument, TextMeasuresInCanvasUnitsAndScalesWithTheFontSize)
{
    TplPrev pl;
    pl.BeginDoc();
    pl.SetFontSize(10);
    const int w10 = pl.Canvas().textWidth(QStringLiteral("配合設計"));
    // A full-width character of a 10 pt font is about one em (10 / 72 inch = 35 units of 0.1 mm) wide.
    EXPECT_NEAR(w10, 4 * 35.3, 6);
    pl.SetFontSize(20);
    // w10 is already rounded to a whole unit and doubling it doubles that error, hence the
    // tolerance of 2.
    EXPECT_NEAR(pl.Canvas().textWidth(QStringLiteral("配合設計")), 2 * w10, 2);
    EXPECT_GT(pl.Canvas().textHeight(QStringLiteral("配")), 30);
}

TEST(PreviewDocument, PdfKeepsJapaneseTextAsTextInAnIpaFont)
{
    TplPrev pl;
    pl.SetTitle(QStringLiteral("配合設計書"));
    pl.BeginDoc();
    pl.SetFontName(QStringLiteral("ＭＳ ゴシック"));
    pl.SetFontSize(14);
    pl.TextRectLC(0, 1500, 0, 100, QStringLiteral("アスファルト混合物配合設定総括表"));
    pl.NewPage();
    pl.TextRectJust(0, 1500, 0, 100, QStringLiteral("骨材配合率"));
    pl.EndDoc();

    const QString file = testenv::makeFolder(QStringLiteral("pdf")) + QStringLiteral("/doc.pdf");
    QString error;
    ASSERT_TRUE(pl.SaveToPdf(file, &error)) << error.toStdString();
    const QString text = PdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("アスファルト混合物配合設定総括表"))) << text.toStdString();
    // The document asked for ＭＳ ゴシック, so finding IPAGothic in the PDF shows that the font was
    // substituted.
    EXPECT_TRUE(RunTool(QStringLiteral("pdffonts"), {file}).contains(QStringLiteral("IPAGothic"))) << RunTool(QStringLiteral("pdffonts"), {file}).toStdString();
}

TEST(PreviewDocument, PdfIntoAMissingFolderFailsWithAReason)
{
    TplPrev pl;
    pl.BeginDoc();
    pl.EndDoc();
    QString error;
    EXPECT_FALSE(pl.SaveToPdf(testenv::root() + QStringLiteral("/no/such/folder/x.pdf"), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(PreviewDocument, PrintSendsTheRangeToTheCurrentPrinter)
{
    FakePrinters printers;
    TplPrev pl;
    pl.SetTitle(QStringLiteral("総括表"));
    pl.BeginDoc();
    pl.NewPage();
    pl.NewPage();
    pl.EndDoc();
    // BeginDoc opens page 1 and the two NewPage calls make three. The range counts from 1 and its
    // end is clipped to the last page, so 2 to 99 becomes pages 2 and 3, which the job lists from
    // 0 as 1 and 2.
    pl.SetPrintRange(2, 99);
    ASSERT_TRUE(pl.Print(2));
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0].pages, (std::vector<int>{1, 2}));
    EXPECT_EQ(printers.jobs[0].copies, 2);
    EXPECT_EQ(printers.jobs[0].title, QStringLiteral("総括表"));
}

TEST(PreviewDocument, WithoutAPrinterPrintingSaysSoAndPdfStillWorks)
{
    FakePrinters printers;
    printers.setNames({});
    ScriptedResponder r;
    // The answer must be queued before Print, which raises the message box while it runs.
    r.answer(mrOk);
    TplPrev pl;
    pl.BeginDoc();
    pl.TextRectLC(0, 1000, 0, 100, QStringLiteral("試験"));
    pl.EndDoc();
    EXPECT_FALSE(pl.Print());
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("プリンタが登録されていません")});
    EXPECT_TRUE(printers.jobs.empty());
    const QString file = testenv::makeFolder(QStringLiteral("pdf")) + QStringLiteral("/a.pdf");
    EXPECT_TRUE(pl.SaveToPdf(file));
    EXPECT_TRUE(PdfText(file).contains(QStringLiteral("試験")));
}

TEST(PreviewDocument, PreviewIsMaximisedModalAndPrintsThroughTheDialog)
{
    FakePrinters printers;
    TplPrev pl;
    pl.BeginDoc();
    pl.NewPage();
    pl.EndDoc();
    ScriptedResponder r;
    // Preview is modal, so the steps that drive the window have to be registered before it is
    // called.
    r.window(QStringLiteral("platform::PreviewWindow"), [](QWidget *w) {
        EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
        w->findChild<QPushButton *>(QStringLiteral("btnNext"))->click();
        EXPECT_EQ(static_cast<PreviewWindow *>(w)->pageNumber(), 2);
        // A second press on the last page must leave the number at 2 instead of running past the
        // end.
        w->findChild<QPushButton *>(QStringLiteral("btnNext"))->click();
        EXPECT_EQ(static_cast<PreviewWindow *>(w)->pageNumber(), 2);
        w->findChild<QPushButton *>(QStringLiteral("btnPrint"))->click();
        w->findChild<QPushButton *>(QStringLiteral("btnClose"))->click();
        return mrNone;
    });
    pl.Preview();
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0].pages.size(), 2u);
}

TEST(PrinterObject, MetricsAreAskedOnceForManyMeasurementsAndAgainAfterRefresh)
{
    // Counts how often the metrics are really fetched, while still returning the fake's own
    // values.
    struct Counting : FakePrinters {
        int asked = 0;
        DeviceCaps caps(const QString &name) override
        {
            ++asked;
            return FakePrinters::caps(name);
        }
    } printers;
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(Printers::currentCaps()->logPixelsX, 600);
    EXPECT_EQ(printers.asked, 1);
    printers.deviceCaps.logPixelsX = 300;
    // The changed resolution is picked up after this call, at the cost of exactly one more query.
    Printers::refresh();
    EXPECT_EQ(Printers::currentCaps()->logPixelsX, 300);
    EXPECT_EQ(printers.asked, 2);

    printers.setNames({QStringLiteral("A"), QStringLiteral("B")});
    EXPECT_EQ(Printers::currentName(), QStringLiteral("A"));
    EXPECT_TRUE(Printers::setCurrentName(QStringLiteral("B")));
    // An unknown name is refused and the selection stays on B, index 1 counting from 0.
    EXPECT_FALSE(Printers::setCurrentName(QStringLiteral("Gone")));
    EXPECT_EQ(Printers::index(), 1);
    printers.setNames({});
    EXPECT_EQ(Printers::index(), -1);
    // With no printers there are no metrics to dereference, so a caller has to test the result
    // first.
    EXPECT_FALSE(Printers::currentCaps());
}
