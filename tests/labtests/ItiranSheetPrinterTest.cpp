/*
 * Drives the print button of the aggregate window from the click to the finished output, with
 * scripted dialogs and a recorded printer, and judges the result as a print job and as a PDF. The
 * fixture points the data folders at test directories and installs the sheet printer before each
 * test. A test fills the window, queues its answers in the order in which the dialogs open, and
 * then clicks BitBtn2. That one click runs the choice of tester, the print settings and the
 * output, so the answers must be queued before it, and the checks can follow directly after it.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "core/SettingsStore.h"
#include "labtests/ItiranSheetPrinter.h"
#include "labtests/TKotuzaiItiran.h"
#include "platform/Grid.h"
#include "registers/MaterialRegisters.h"
#include "registers/RegisterSaveNotice.h"
#include "registers/TRyudokikaku.h"
#include "registers/windows/DropDownComboBox.h"
#include "registers/windows/RadioGroup.h"
#include "registers/windows/SinkotuItiranPrint.h"
#include "registers/windows/TFormSelectSikensya.h"
#include "registers/windows/TFormSinkotu.h"
#include "SheetRoomCheck.h"
#include "print/preview/Tfprinterset.h"
#include "support/FakePrinters.h"
#include "support/PdfPreview.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

namespace {

class ItiranSheetPrinterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder settings come before the registers are touched: the registers left by an
        // earlier test are freed, and CheckDataFile then runs with this test's folders in the
        // settings.
        WriteSettingString(QStringLiteral("HaigoDataPath09"), testenv::makeFolder(QStringLiteral("data")));
        WriteSettingString(QStringLiteral("qx09passdata"), testenv::makeFolder(QStringLiteral("qc")));
        FreeMaterialRegisters();
        FreeHaigoRyudoKikaku();
        HaigoRyudoKikaku().CheckDataFile();
        InstallItiranSheetPrinter();
    }
    void TearDown() override
    {
        // The empty factory takes back what InstallItiranSheetPrinter set up, so that later tests
        // in the same process do not inherit it.
        SetItiranSheetPrinterFactory({});
        FreeHaigoRyudoKikaku();
        FreeMaterialRegisters();
    }
    // The name must be the object name of a QPushButton below the window, as the result of
    // findChild is used without a check.
    static void click(QWidget *window, const char *button)
    {
        window->findChild<QPushButton *>(QLatin1String(button))->click();
    }
};

// The whole road of "印刷" in the application: tester, "印刷設定", a preview written as PDF, then a print.
TEST_F(ItiranSheetPrinterTest, PrintFromTheNewAggregateWindowPreviewsWritesPdfAndPrints)
{
    TFormSinkotu w;
    w.show();
    w.ComboBox1->lineEdit()->setText(QStringLiteral("スクリーニングス"));
    w.Edit2->setText(QStringLiteral("岩手県"));
    w.RadioGroup1->setItemIndex(1);
    // "[0]標準": twelve sieves from 53.0 mm to 75 μm.
    for (int row = 1; row <= 12; ++row)
        w.Ad1->setCells(1, row, QString::number(100 - 8 * (row - 1)));
    w.Ad2->setCells(1, 1, QStringLiteral("2.650"));
    w.Ad2->setCells(1, 2, QStringLiteral("2.700"));

    FakePrinters printers;
    const QString pdf = testenv::makeFolder(QStringLiteral("out")) + QStringLiteral("/itiran.pdf");
    ScriptedResponder r;
    // The handlers press a button of the window itself and return mrNone, which leaves the outcome
    // to that button.
    r.window(QStringLiteral("TFormSelectSikensya"), [](QWidget *window) {
        static_cast<TFormSelectSikensya *>(window)->ComboBox1->setEditText(QStringLiteral("山田"));
        click(window, "BitBtn1");
        return platform::mrNone;
    });
    r.window(QStringLiteral("print::Tfprinterset"), [](QWidget *window) {
        click(window, "Button1"); // プレビュー
        return platform::mrNone;
    });
    ScriptPreviewToPdf(r, pdf);
    // The settings window needs an answer for each of its turns: preview, print and close, in this
    // order, with the answers for the preview queued between the first two.
    r.window(QStringLiteral("print::Tfprinterset"), [](QWidget *window) {
        click(window, "Button2"); // 印 刷
        return platform::mrNone;
    });
    r.window(QStringLiteral("print::Tfprinterset"), [](QWidget *window) {
        click(window, "Button4"); // 閉じる
        return platform::mrNone;
    });
    w.BitBtn2->click();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(KotuzaiItiran(), nullptr); // the hidden list window went with its build

    // The sheet was previewed and printed, yet one job is expected, so the preview must not reach
    // the printer. ASSERT guards the index below.
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0].title, QStringLiteral("骨材試験一覧表"));
    EXPECT_EQ(printers.jobs[0].pageCount, 1);

    ASSERT_TRUE(QFile::exists(pdf));
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    // A PDF point is 1/72 inch: 297 mm / 25.4 × 72 = 841.9 and 210 mm gives 595.3, rounded here
    // with the width first.
    EXPECT_TRUE(info.contains(QStringLiteral("842 x 595 pts (A4)"))) << info.toStdString(); // A4 landscape
    const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                                                           QStringLiteral("-")});
    // The first and the last sieve are both looked for, so a table cut off at either end is
    // noticed.
    for (const char *s : {"アスファルト混合物の骨材試験一覧表", "スクリーニングス", "岩手県", "山田", "細骨材", "2.700",
                          "53.0", "75μ"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
}

// The register's sheet is shifted by the portrait boxes: a margin stored beyond what keeps its 24.7 × 15.8 cm frame
// on the landscape page is shown and printed at that edge (29 mm right, 31 mm down), where the frame meets the
// paper's right and bottom edges and nothing leaves the paper (the page check of every finished document).
TEST_F(ItiranSheetPrinterTest, AMarginStoredBeyondTheRoomPrintsAtItsEdge)
{
    // Both stored values lie above their limits, 100 against 29 and 31, so the right result needs
    // both margins to be cut, each to its own limit.
    WriteSettingString(QStringLiteral("hin_YohakuX2"), QStringLiteral("100"));
    WriteSettingString(QStringLiteral("hin_YohakuY2"), QStringLiteral("100"));
    TFormSinkotu w;
    w.show();
    w.ComboBox1->lineEdit()->setText(QStringLiteral("スクリーニングス"));
    w.RadioGroup1->setItemIndex(1);
    w.Ad1->setCells(1, 1, QStringLiteral("100"));

    FakePrinters printers;
    ScriptedResponder r;
    r.window(QStringLiteral("TFormSelectSikensya"), [](QWidget *window) {
        static_cast<TFormSelectSikensya *>(window)->ComboBox1->setEditText(QStringLiteral("山田"));
        click(window, "BitBtn1");
        return platform::mrNone;
    });
    // Collected while the settings window is open and compared after the click, when the dialogs
    // are done.
    QStringList shown;
    r.window(QStringLiteral("print::Tfprinterset"), [&shown](QWidget *window) {
        const auto *settings = static_cast<print::Tfprinterset *>(window);
        shown << settings->Edit5->text() << settings->Edit6->text();
        click(window, "Button2"); // 印 刷
        return platform::mrNone;
    });
    r.window(QStringLiteral("print::Tfprinterset"), [](QWidget *window) {
        click(window, "Button4"); // 閉じる
        return platform::mrNone;
    });
    w.BitBtn2->click();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(shown, (QStringList{"29", "31"}));
    ASSERT_EQ(printers.jobs.size(), 1u);
    const testenv::PaperGaps gaps = sheet_test::paperGaps(printers);
    EXPECT_LT(gaps.right, 1.0);
    EXPECT_LT(gaps.bottom, 1.0);
}

} // namespace
