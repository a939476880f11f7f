/*
 * Drives the print window as a user would: fills its boxes, clicks its buttons by object name,
 * then checks the stored settings, the print settings row, the shared record and the recorded
 * print jobs. Each test prepares settings and record first, because FormShow reads them into the
 * window, and only then changes widgets and presses a button. A stub stands in for the summary
 * routine and notes how often it ran and with which font. Printers and dialogs are faked, so a
 * whole print or preview runs inside the click.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "core/SettingsStore.h"
#include "platform/print/PreviewWindow.h"
#include "print/frame/ReportBlocks.h"
#include "print/frame/TFormPrint.h"
#include "print/frame/TPrintSettei.h"
#include "record/TPrintHaigoritu.h"
#include "support/FakePrinters.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

class TFormPrintTest : public ::testing::Test {
protected:
    // The record needs a mix name, since FormShow fills nothing in without one, and three asphalt
    // contents ("5", "6", "7"), since with two of them box 11 is disabled.
    void SetUp() override
    {
        folder = testenv::makeFolder(QStringLiteral("data"));
        WriteSettingString(QStringLiteral("qx09passdata"), folder);
        WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
        D().KongoubutuName = QStringLiteral("密粒度13");
        D().PrintMei1 = QStringLiteral("密粒度アスコン");
        for (int i = 0; i < 3; ++i)
            D().ISinAsRyo.ISaiAsUti[i] = QString::number(5 + i);
        // The lambda captures this, so the registration must not outlive the fixture; TearDown
        // clears it.
        print::RegisterReportRoutine(print::ReportRoutine::TallomereForm2,
                                     [this](print::CmSurface &, const print::PrintContext &ctx,
                                            const print::ReportCall &) {
                                         ++summaries;
                                         font = ctx.Fontmei;
                                     });
    }
    void TearDown() override
    {
        print::ClearReportRoutines();
        FreePrintHaigoritu();
    }
    static TIPData &D() { return PrintHaigoritu().PData; }
    // Finds the box by its Qt object name, so box(w, 7) is CheckBox7. findChild gives null for a
    // number the window lacks, and the callers dereference the result unchecked.
    static QCheckBox *box(TFormPrint &w, int n) { return w.findChild<QCheckBox *>(QStringLiteral("CheckBox%1").arg(n)); }
    static void press(TFormPrint &w, const char *name)
    {
        w.findChild<QPushButton *>(QLatin1String(name))->click();
    }

    QString folder;
    FakePrinters printers;
    int summaries = 0;
    QString font;
};

TEST_F(TFormPrintTest, FirstShowingWithoutSettings)
{
    TFormPrint w;
    w.FormShow();
    // Boxes 4, 6, 7 and 17 are left out: they depend on recycled aggregate, which this record
    // lacks.
    for (int b : {1, 2, 3, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 30})
        EXPECT_TRUE(box(w, b)->isChecked()) << b;
    // Nothing wrote these settings beforehand, so the values read here were stored by the showing
    // itself.
    for (const char *name : {"SaikotsurituPrint", "BrevantoKikakuRed", "HaigouNendoNansekiPrint",
                             "MrsRikikeiNotPrintFlg", "PlantMrsRikikeiNotPrintFlg"})
        EXPECT_EQ(ReadSettingString(QLatin1String(name)), QStringLiteral("False")) << name;
    EXPECT_EQ(ReadSettingString(QStringLiteral("StampBox")), QString());
    EXPECT_EQ(ReadSettingString(QStringLiteral("HAIGOUKAISYAFONTSIZE")), QStringLiteral("13"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("HAIGOUJYUSYOFONTSIZE")), QStringLiteral("10"));
    EXPECT_EQ(w.Edit4->text(), QStringLiteral("13"));
    EXPECT_EQ(w.Edit6->text(), QString());
    EXPECT_EQ(w.Edit3->text(), QStringLiteral("1"));
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("0"));
    EXPECT_EQ(w.ComboBox2->currentText(), QStringLiteral("ＭＳ　ゴシック"));
    EXPECT_EQ(w.ComboBox1->count(), 1);

    // Showing again does not lengthen the lists.
    const int fonts = w.ComboBox2->count();
    w.FormShow();
    EXPECT_EQ(w.ComboBox2->count(), fonts);
}

TEST_F(TFormPrintTest, SelectionStringAndDisabledBoxes)
{
    // Character n of the string belongs to box n: the first, "t", ticks box 1 and the second, "f",
    // clears box 2, so the odd boxes end up ticked.
    WriteSettingString(QStringLiteral("Check"), QStringLiteral("tftftftftftftftftf"));
    D().ISinAsRyo.ISaiAsUti[2] = QString();
    TFormPrint w;
    w.FormShow();
    for (int b = 1; b <= 18; ++b)
        EXPECT_EQ(box(w, b)->isChecked(), b % 2 == 1) << b;
    EXPECT_TRUE(box(w, 30)->isChecked()) << "an 18-character selection keeps the contents";
    // No recycled aggregate: 4, 6, 7 and 17 disabled, keeping their state; two contents: 11 disabled.
    for (int b : {4, 6, 7, 17, 11})
        EXPECT_FALSE(box(w, b)->isEnabled()) << b;
    EXPECT_TRUE(box(w, 5)->isEnabled());
    EXPECT_FALSE(box(w, 6)->isChecked());
    EXPECT_TRUE(box(w, 7)->isChecked());

    // Nineteen characters this time; the last one belongs to box 30, which the shorter string
    // above left ticked.
    WriteSettingString(QStringLiteral("Check"), QStringLiteral("fffffffffffffffffff"));
    w.FormShow();
    EXPECT_FALSE(box(w, 30)->isChecked());
}

TEST_F(TFormPrintTest, EmptyMixNameLeavesTheWindowAsItWas)
{
    D().KongoubutuName = QString();
    TFormPrint w;
    // A marker value: a showing that filled the window in would replace it, as the first test
    // finds "0" here.
    w.Edit1->setText(QStringLiteral("12"));
    w.FormShow();
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("12"));
    EXPECT_EQ(w.ComboBox1->count(), 0);
}

TEST_F(TFormPrintTest, SavingStoresTheRowTheSelectionAndTheOptions)
{
    {
        // The window lives in its own scope, so whatever the second window shows later can come
        // only from what was stored.
        TFormPrint w;
        w.FormShow();
        w.Edit1->setText(QStringLiteral("4"));
        // Not a number; the row is expected to hold 0 for it.
        w.Edit2->setText(QStringLiteral("abc"));
        w.ComboBox2->setEditText(QStringLiteral("存在しないフォント"));
        box(w, 2)->setChecked(false);
        box(w, 30)->setChecked(false);
        box(w, 31)->setChecked(true);
        w.Edit6->setText(QStringLiteral("2024/01/02"));
        // click() emits clicked, which setChecked() would not. The setting is read before Button6
        // is pressed, so this box stores itself at once, without waiting for the save.
        box(w, 29)->click();
        EXPECT_EQ(ReadSettingString(QStringLiteral("PrintPageCountMake")), QStringLiteral("True"));
        press(w, "Button6");
    }
    // Box 1 ticked, box 2 cleared, boxes 3 to 18 ticked (16 times "t") and box 30 cleared, 19
    // characters in all.
    const QString selection = QStringLiteral("tf") + QString(16, QLatin1Char('t')) + QStringLiteral("f");
    EXPECT_EQ(ReadSettingString(QStringLiteral("Check")), selection);
    EXPECT_EQ(D().IPrintSettei.str(), selection);
    EXPECT_EQ(ReadSettingString(QStringLiteral("HaigouKeijyouPrint")), QStringLiteral("True"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("HaigouMainTeisyutuHiduke")), QStringLiteral("2024/01/02"));

    TPrintSettei row;
    row.GetData();
    EXPECT_DOUBLE_EQ(row.Data.OFFX, 4);
    EXPECT_DOUBLE_EQ(row.Data.OFFY, 0);
    EXPECT_EQ(row.Data.FtName.str(), QStringLiteral("存在しないフォント"));

    TFormPrint again;
    again.FormShow();
    EXPECT_EQ(again.Edit1->text(), QStringLiteral("4"));
    // The row keeps the unknown font name as typed, but the window falls back to the default font
    // when it reads it.
    EXPECT_EQ(again.ComboBox2->currentText(), QStringLiteral("ＭＳ　ゴシック")) << "a font not installed";
    EXPECT_FALSE(box(again, 2)->isChecked());
    EXPECT_TRUE(box(again, 31)->isChecked());
}

TEST_F(TFormPrintTest, PrintBuildsAndPrintsOncePerCopy)
{
    // A count of 0 still prints one copy, 3 gives three separate jobs, and text that is no number
    // prints nothing and shows a message instead.
    const struct {
        const char *copies;
        size_t jobs;
        const char *shownText;
    } cases[] = {{"0", 1, nullptr}, {"3", 3, nullptr}, {"x", 0, "'x' は有効な整数値ではありません"}};
    for (const auto &c : cases) {
        // The job list and the counter belong to the fixture, not to the pass, so they are emptied
        // before each case.
        printers.jobs.clear();
        summaries = 0;
        ScriptedResponder r;
        if (c.shownText)
            r.answer(platform::mrOk);
        TFormPrint w;
        w.FormShow();
        // With box 2 alone the document is just the one-page summary sheet, so the stub's count
        // tells how often the document was built: once for each job, and not at all for "x".
        for (int b = 1; b <= 18; ++b)
            box(w, b)->setChecked(b == 2);
        box(w, 30)->setChecked(false);
        w.Edit3->setText(QLatin1String(c.copies));
        press(w, "Button2");
        EXPECT_EQ(printers.jobs.size(), c.jobs) << c.copies;
        EXPECT_EQ(summaries, int(c.jobs)) << c.copies;
        if (c.shownText) {
            EXPECT_EQ(r.texts().value(0), QString::fromUtf8(c.shownText));
        }
        for (const auto &job : printers.jobs) {
            EXPECT_EQ(job.pageCount, 1);
            EXPECT_EQ(job.title, QStringLiteral("密粒度13"));
        }
        EXPECT_TRUE(r.allAnswered());
    }
}

TEST_F(TFormPrintTest, PreviewShowsTheBuiltDocumentAndWritesItsPdf)
{
    ScriptedResponder r;
    const QString pdf = folder + QStringLiteral("/doc.pdf");
    int pages = 0;
    // The handler runs while Button3's click is still being processed, so the PDF is written and
    // pages is set by the time press() returns.
    r.window(QStringLiteral("platform::PreviewWindow"), [&](QWidget *w) {
        auto *preview = static_cast<platform::PreviewWindow *>(w);
        // A flag that the window has its page label, not a page count; the count is checked on PL1
        // below.
        pages = preview->findChild<QWidget *>(QStringLiteral("lblPage")) ? 1 : 0;
        EXPECT_TRUE(preview->savePdf(pdf));
        return platform::mrOk;
    });
    TFormPrint w;
    w.FormShow();
    // Clears the font selection to reach the fallback name. That name has an ordinary space, while
    // the entry in the list has a full-width one.
    w.ComboBox2->setCurrentIndex(-1);
    // Boxes 1, 2 and 30 stay ticked from the first showing, which gives the three pages expected
    // below.
    for (int b = 3; b <= 18; ++b)
        box(w, b)->setChecked(false);
    press(w, "Button3");
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(w.PL1.PageCount(), 3); // cover, contents, summary
    EXPECT_EQ(font, QStringLiteral("ＭＳ ゴシック")) << "no font selected";
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
    // Preview saves the settings first.
    EXPECT_EQ(ReadSettingString(QStringLiteral("Check")).left(3), QStringLiteral("ttf"));
}

TEST_F(TFormPrintTest, PrinterBoxAndPrinterSetUp)
{
    // The names must be set before FormShow, which fills the printer box from them; "Plotter" is
    // second, hence index 1.
    printers.setNames({QStringLiteral("OfficePrinter"), QStringLiteral("Plotter")});
    {
        TPrintSettei row;
        row.Data.PtName = QStringLiteral("Plotter");
        row.PutData();
    }
    TFormPrint w;
    w.FormShow();
    EXPECT_EQ(w.ComboBox1->currentIndex(), 1);
    press(w, "Button1");
    EXPECT_EQ(printers.setupDialogs, 1);
    EXPECT_EQ(platform::Printers::currentName(), QStringLiteral("Plotter"));
    EXPECT_EQ(w.ComboBox1->currentText(), QStringLiteral("Plotter"));

    // A printer that is no longer installed keeps its name in the box without a selection.
    {
        TPrintSettei row;
        row.Data.PtName = QStringLiteral("OldPrinter");
        row.PutData();
    }
    // The same window is shown again and has to take the changed row over its earlier selection.
    w.FormShow();
    EXPECT_EQ(w.ComboBox1->currentIndex(), -1);
    EXPECT_EQ(w.ComboBox1->currentText(), QStringLiteral("OldPrinter"));
}
