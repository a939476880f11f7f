// The report build on the preview control with the windows as the program makes them at start-up: a mix file's
// pages are recorded on FormPrev, paged, zoomed and printed there, and written as PDF.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include "app/TApplicationWindows.h"
#include "core/SettingsStore.h"
#include "print/frame/ReportBlocks.h"
#include "print/frame/TFormPrint.h"
#include "print/preview/TFormPrev.h"
#include "print/preview/TPrevX.h"
#include "print/summary/SummaryRegistration.h"
#include "record/TPrintHaigoritu.h"
#include "support/FakePrinters.h"
#include "support/PreviewPages.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

namespace {

class SecondSetPreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = testenv::makeFolder(QStringLiteral("mixdata"));
        WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
        ASSERT_TRUE(QFile::copy(testenv::fixture(QStringLiteral("mix/標準配合.XGoz")),
                                folder + QStringLiteral("/標準配合.XGoz")));
        print::RegisterSummarySheets();
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        appWindows().CreateAll();
    }
    void TearDown() override
    {
        appWindows().FreeAll();
        print::ClearReportRoutines();
        FreePrintHaigoritu();
    }

    FakePrinters printers;
    QString folder;
};

} // namespace

TEST_F(SecondSetPreviewTest, MixFilePagesRecordOnThePreviewWindowAndPrint)
{
    PrintHaigoritu().GetDataXML(QStringLiteral("標準配合"));
    ASSERT_EQ(PrintHaigoritu().PData.KongoubutuName.str(), QStringLiteral("標準配合"));
    // The block drawers of the cover and the blocks are recorded where they are still empty.
    int covers = 0;
    print::RegisterReportRoutine(print::ReportRoutine::Kagami,
                                 [&covers](print::CmSurface &, const print::PrintContext &, const print::ReportCall &) {
                                     ++covers;
                                 });

    TFormPrint *form = appWindows().FormPrint();
    print::TFormPrev *prev = appWindows().FormPrev();
    ASSERT_TRUE(form && prev);
    for (int b : {1, 2, 3, 5, 14, 15, 18})
        form->CheckBoxN(b)->setChecked(true);
    testenv::buildPreview(*form, *prev, true);

    print::TPrevX &X = *prev->PrevX1;
    // The cover, the summary sheet, then the blocks of both sections where their estimates put them.
    const int n = X.PageCount();
    ASSERT_GE(n, 4);
    EXPECT_EQ(covers, 1);
    EXPECT_EQ(X.Title(), QStringLiteral("標準配合"));
    // The summary sheet is drawn by the printed document's layout code on the control's page.
    bool summaryTitle = false;
    for (const auto &op : X.Document().pages[1].ops)
        summaryTitle = summaryTitle || op.text.contains(QStringLiteral("配合設定総括表"));
    EXPECT_TRUE(summaryTitle);
    EXPECT_EQ(prev->Edit1->text(), QStringLiteral("1ページ／%1ページ").arg(n));

    prev->BitBtn2->click();
    EXPECT_EQ(X.PageNumber(), 2);
    EXPECT_EQ(prev->Edit1->text(), QStringLiteral("2ページ／%1ページ").arg(n));
    const int zoom = X.ZoomScale();
    prev->BitBtn4->click();
    EXPECT_EQ(X.ZoomScale(), zoom + 10);

    prev->Button2->click();
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(int(printers.jobs[0].pages.size()), n);
    EXPECT_EQ(printers.jobs[0].title, QStringLiteral("標準配合"));

    const QString pdf = folder + QStringLiteral("/preview.pdf");
    ASSERT_TRUE(testenv::writePreviewPdf(*prev, pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    // To look at the pages: KOBRANT_PREVIEW_PDF names where a copy goes.
    const QString keep = qEnvironmentVariable("KOBRANT_PREVIEW_PDF");
    if (!keep.isEmpty()) {
        QFile::remove(keep);
        QFile::copy(pdf, keep);
    }
}
