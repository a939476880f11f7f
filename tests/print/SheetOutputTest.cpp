#include <gtest/gtest.h>

#include <QFileDialog>
#include <QPushButton>

#include "platform/print/PreviewWindow.h"
#include "print/draw/CvDraw.h"
#include "print/draw/PlDraw.h"
#include "print/draw/RyudoCurve.h"
#include "print/preview/TPrevX.h"
#include "support/FakePrinters.h"
#include "support/PageCheck.h"
#include "support/ScriptedResponder.h"
#include "support/PdfPreview.h"
#include "support/TestEnvironment.h"

using namespace platform;
using namespace print;

namespace {

// A sheet as the reports lay it out: frame, title, cells in every mode, a column, a chart and lines.
void buildSheet(TplPrev &pl)
{
    CmOriginX = 2.5f;
    CmOriginY = 2.0f;
    pl.SetTitle(QStringLiteral("配合設計書"));
    pl.BeginDoc();
    pl.SetFontName(QStringLiteral("ＭＳ ゴシック"));
    pl.SetFontSize(14);
    pl.SetPenWidth(3);
    PlRectR(pl, 2.5f, 2.0f, 19.5f, 27.95f, 1);
    pl.SetPenWidth(1);
    PlTextCellFitR(pl, QStringLiteral("アスファルト混合物配合設定総括表"), 1, 2.5f, 2.2f, 19.5f, 3.0f, 0, 1);
    pl.SetFontSize(10);
    PlBoxTextR(pl, QStringLiteral("骨材配合率"), 3, 3.0f, 4.0f, 6.0f, 4.6f, 0, 1);
    PlBoxTextR(pl, QStringLiteral("密度\\\\g/cm3"), 1, 6.0f, 4.0f, 9.0f, 4.6f, 0, 1);
    PlTextCellFitR(pl, QStringLiteral("12.5"), 5, 9.0f, 4.0f, 10.0f, 4.6f, 0, 1);
    PlTextCellFitR(pl, QStringLiteral("試験結果"), 3, 3.0f, 5.0f, 3.6f, 9.0f, 1, 1);
    PlPatternLine(pl, 1, 4.0f, 6.0f, 12.0f, 6.0f, 1);
    PlArrowHead(pl, QStringLiteral("RIGHT"), 12.0f, 6.0f, 0.3f);
    PlCircle(pl, 14.0f, 6.0f, 0.2f);
    pl.NewPage();
    FDArray d;
    for (int i = 0; i < 11; ++i)
        d[size_t(i)] = {i + 8, QStringLiteral("40_100")};
    DrawRyudoCurvePL(d, pl, {5.0f, 3.0f, 15.0f, 12.0f}, 0, 2);
    // The chart takes its rectangle on the page, the caption a cell on the paper: the caption stands below it.
    PlTextCellFitR(pl, QStringLiteral("粒度曲線"), 1, 3.0f, 14.5f, 15.0f, 15.5f, 0, 1);
    pl.EndDoc();
    EXPECT_PAGES_READ_RIGHT(pl.Document());
}

} // namespace

TEST(SheetOutput, ASheetIsPreviewedMaximisedPrintedThroughTheDialogAndWrittenAsPdf)
{
    FakePrinters printers;
    TplPrev pl;
    buildSheet(pl);
    ASSERT_EQ(pl.PageCount(), 2);
    const QString file = testenv::makeFolder(QStringLiteral("out")) + QStringLiteral("/sheet.pdf");

    ScriptedResponder r;
    r.window(QStringLiteral("platform::PreviewWindow"), [&](QWidget *w) {
        EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
        EXPECT_FALSE(w->grab().isNull()); // the page is painted through the renderer
        w->findChild<QPushButton *>(QStringLiteral("btnNext"))->click();
        EXPECT_FALSE(w->grab().isNull());
        w->findChild<QPushButton *>(QStringLiteral("btnPrint"))->click();
        w->findChild<QPushButton *>(QStringLiteral("btnPdf"))->click();
        w->findChild<QPushButton *>(QStringLiteral("btnClose"))->click();
        return mrNone;
    });
    r.window(QStringLiteral("QFileDialog"), [&](QWidget *w) {
        static_cast<QFileDialog *>(w)->selectFile(file);
        return mrOk;
    });
    pl.Preview();
    EXPECT_TRUE(r.allAnswered());
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0].pages, (std::vector<int>{0, 1}));
    EXPECT_EQ(printers.jobs[0].title, QStringLiteral("配合設計書"));

    const QString text = PdfText(file);
    for (const char *expected : {"アスファルト混合物配合設定総括表", "密度", "粒度曲線", "12", "100"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    EXPECT_TRUE(RunTool(QStringLiteral("pdffonts"), {file}).contains(QStringLiteral("IPAGothic")));
    CmOriginX = CmOriginY = 0;
}

TEST(SheetOutput, APageRecordedInPrinterPixelsIsWrittenAsPdfToo)
{
    FakePrinters printers;
    TPrevX prev;
    prev.BeginDoc();
    PageCanvas &cv = *prev.Canvas();
    CmOriginX = CmOriginY = 0;
    cv.setFontSize(11);
    CvFrameRect(cv, 2.0f, 2.0f, 19.0f, 27.0f, 1);
    CvTextCellFit(cv, QStringLiteral("ふるい分け試験"), 1, 2.0f, 2.0f, 19.0f, 3.0f, 0, 1);
    CvTextCell(cv, QStringLiteral("2.650g/cm3"), 0, 2.0f, 4.0f, 8.0f, 5.0f, 0, 1);
    prev.EndDoc();
    prev.SetZoomScale(50);
    EXPECT_FALSE(prev.grab().isNull());
    const QString file = testenv::makeFolder(QStringLiteral("out")) + QStringLiteral("/test.pdf");
    ASSERT_TRUE(prev.SaveToFile(file));
    const QString text = PdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("ふるい分け試験"))) << text.toStdString();
}

TEST(SheetOutput, TheSystemsPrintersWhenNoneIsInstalled)
{
    Printers::setBackend(nullptr);
    if (Printers::hasPrinter())
        GTEST_SKIP() << "this machine has a printer";
    ScriptedResponder r;
    r.answer(mrOk).answer(mrOk);
    TplPrev pl;
    buildSheet(pl);
    EXPECT_FALSE(pl.Print());
    EXPECT_FALSE(Printers::printWithDialog(pl.Document()));
    EXPECT_EQ(r.texts(), QStringList({QStringLiteral("プリンタが登録されていません"), QStringLiteral("プリンタが登録されていません")}));
    const QString file = testenv::makeFolder(QStringLiteral("out")) + QStringLiteral("/no-printer.pdf");
    EXPECT_TRUE(pl.SaveToPdf(file));
    EXPECT_TRUE(PdfText(file).contains(QStringLiteral("粒度曲線")));
    CmOriginX = CmOriginY = 0;
}

TEST(SheetOutput, TextWidthHelpersSetTheFontSizeFirst)
{
    FakePrinters printers;
    TplPrev pl;
    pl.BeginDoc();
    pl.SetFontSize(10.7);
    const double w = GetTextWidthCmPL(pl, QStringLiteral("g/㎝"), 1.0);
    EXPECT_EQ(pl.GetFontSize(), 10.0);
    EXPECT_DOUBLE_EQ(w, pl.Canvas().textWidth(QStringLiteral("g/㎝")) / 100.0);

    Page page;
    PageCanvas cv(&page, printers.deviceCaps, 600);
    cv.setFontSize(10);
    const double cm = GetTextWidthCm(cv, QStringLiteral("ABC"), 1.5);
    EXPECT_EQ(cv.fontSize(), 15.0);
    EXPECT_DOUBLE_EQ(cm, cv.textWidth(QStringLiteral("ABC")) * 2.54 / 600);
}
