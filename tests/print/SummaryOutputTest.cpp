#include <gtest/gtest.h>

#include <QProcess>

#include "core/SettingsStore.h"
#include "print/frame/PrintDriver.h"
#include "print/summary/SummaryRegistration.h"
#include "print/summary/SummarySheet.h"
#include "support/PageCheck.h"
#include "support/PdfPreview.h"
#include "support/TestEnvironment.h"
#include "SummaryFixture.h"

using namespace print;
using namespace platform;

// Both forms of a filled sheet on two pages of one document, written as PDF. Set KOBRANT_SUMMARY_PDF to keep the
// file for a look at the page.
TEST(SummaryOutput, FilledSheetInBothFormsWritesPdf)
{
    WriteSettingString(QStringLiteral("SeirekiHyouki"), QStringLiteral("2"));
    WriteSettingString(QStringLiteral("BrevantoHidukeSet"), QStringLiteral("1"));
    WriteSettingString(QStringLiteral("BrevantoKikakuRed"), QStringLiteral("True"));
    auto d = summarytest::filledRecord();
    TplPrev pl;
    CmOriginX = 2.5f;
    CmOriginY = 2.0f;
    pl.BeginDoc();
    PrintTallomereForm2(pl, *d, QStringLiteral("ＭＳ ゴシック"));
    pl.NewPage();
    PrintTallomereForm2AsSettei(pl, *d, QStringLiteral("ＭＳ ゴシック"));
    pl.EndDoc();
    ASSERT_EQ(pl.PageCount(), 2);
    EXPECT_PAGES_READ_RIGHT(pl.Document());
    QString file = qEnvironmentVariable("KOBRANT_SUMMARY_PDF");
    if (file.isEmpty())
        file = testenv::root() + QStringLiteral("/summary.pdf");
    ASSERT_TRUE(pl.SaveToPdf(file));
    const QString text = PdfText(file);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char16_t *s : {u"アスファルト混合物配合設定総括表", u"2020年(令和2年)4月1日", u"【使用瀝青材】",
                              u"【新 骨 材】", u"【再生骨材】", u"【配合設計】", u"骨材配合(決定)",
                              u"【マーシャル試験性状値】", u"【最終現場配合表】", u"【品質・性能試験】"})
        EXPECT_TRUE(text.contains(QString::fromUtf16(s))) << QString::fromUtf16(s).toStdString();
    CmOriginX = 0;
    CmOriginY = 0;
}

// The print driver draws the summary sheet through its table of routines once the sheets are registered, in the
// form the setting HaigouFASaiKeisan and the record's F/A choose.
TEST(SummaryOutput, DriverDrawsTheRegisteredSheet)
{
    print::ClearReportRoutines();
    auto d = summarytest::filledRecord();
    const auto titleDrawn = [&](bool registered) {
        if (registered)
            RegisterSummarySheets();
        TplPrev pl;
        QImage glyph;
        print::PrintRequest req;
        req.Check[1] = true;
        const print::PrintContext ctx{*d, QStringLiteral("ＭＳ ゴシック"), 1.0};
        print::MakePrintDocument(pl, ctx, glyph, req);
        EXPECT_PAGES_READ_RIGHT(pl.Document());
        for (const auto &page : pl.Document().pages)
            for (const auto &op : page.ops)
                if (op.text.contains(QStringLiteral("総括表")))
                    return true;
        return false;
    };
    EXPECT_FALSE(titleDrawn(false)) << "an unregistered sheet keeps its page but draws nothing";
    EXPECT_TRUE(titleDrawn(true));
    print::ClearReportRoutines();
}
