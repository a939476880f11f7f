// The LEAB print window "印刷設定": its first showing, the page origin of its offsets, the pages of both methods
// in order on the preview document, the preview with its PDF, and what closing stores.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

#include <gtest/gtest.h>

#include "../calc/LeabFixture.h"
#include "LeabPrintFixture.h"
#include "calc/leab/LeabPrinting.h"
#include "core/SettingsStore.h"
#include "platform/print/PreviewWindow.h"
#include "platform/UnsavedEntries.h"
#include "print/draw/CmSurface.h"
#include "print/draw/PlDraw.h"
#include "print/leab/TfLeabPrintSet.h"
#include "record/TPrintHaigoritu.h"
#include "support/FakePrinters.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"
#include "support/PageCheck.h"

using print::leab::TfLeabPrintSet;

namespace {

// Scripts for the responder are registered under these qualified class names, so renaming a window
// class means changing them too.
const QString kWindow = QStringLiteral("print::leab::TfLeabPrintSet");
const QString kPreview = QStringLiteral("platform::PreviewWindow");

// Texts keep their drawing order, one entry per text operation. A contains() on the list therefore
// matches only a whole drawn text, not part of one.
QStringList pageTexts(const platform::Page &page)
{
    QStringList out;
    for (const auto &op : page.ops)
        if (op.kind == platform::PageOp::TextRect || op.kind == platform::PageOp::Text)
            out << op.text;
    return out;
}

// The tests work on shared state: the stored settings, the mix in PrintHaigoritu(), the page sets
// and the installed printer. SetUp fills the first two and installs the printer; TearDown undoes
// the last three, so a test may replace pages freely.
class LeabPrintSetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString folder = testenv::makeFolder(QStringLiteral("data"));
        WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
        WriteSettingString(QStringLiteral("LNameSet"), QStringLiteral("Tulvo"));
        WriteSettingString(QStringLiteral("SeirekiHyouki"), QStringLiteral("1"));
        // This has to run before WriteMix, because it sets KongoubutuName, the name the mix is
        // written under.
        leabprint::FillLeabTest(PrintHaigoritu().PData);
        leabfixture::WriteMix(PrintHaigoritu().PData.KongoubutuName);
        print::leab::InstallLeabPrinter();
    }
    void TearDown() override
    {
        // Several tests replace or extend these sets in place. Without the defaults put back, the
        // next test would draw stub pages.
        print::leab::LeabPageSets() = print::leab::DefaultLeabPageSets();
        SetLeabPrinter(nullptr);
        FreePrintHaigoritu();
    }
    static QLineEdit *edit(QWidget *w, const char *name) { return w->findChild<QLineEdit *>(QLatin1String(name)); }
    // The child is used unchecked, so the object name must exist in the window.
    static void press(QWidget *w, const char *name) { w->findChild<QPushButton *>(QLatin1String(name))->click(); }
    // The order is printer, font, offset to the right, offset down; the expected lists below rely
    // on it. A setting that was not stored reads as an empty string.
    static QStringList printSettings()
    {
        QStringList out;
        for (const char *name : {"LEABPRINTNAME1", "LEABPRINTFONTNAME1", "LEABPRINTX", "LEABPRINTY"})
            out << ReadSettingString(QLatin1String(name));
        return out;
    }

    FakePrinters printers;
};

// One responder serves two showings: the first on empty settings, the second on stored ones that
// must survive a discarded change.
TEST_F(LeabPrintSetTest, FirstShowingWritesDefaultsAndCloseStoresNothing)
{
    ScriptedResponder r;
    QStringList shown;
    // The script returns mrNone because its own press of Button7 ends the window. Scripts that
    // press no closing button return mrCancel instead.
    r.window(kWindow, [&](QWidget *w) {
        shown << edit(w, "Edit1")->text() << edit(w, "Edit2")->text();
        // The Japanese fonts without their vertical-writing variants; the default font chosen.
        auto *fonts = w->findChild<QComboBox *>(QStringLiteral("ComboBox2"));
        EXPECT_EQ(fonts->currentText(), QStringLiteral("ＭＳ ゴシック"));
        for (int i = 0; i < fonts->count(); ++i)
            EXPECT_FALSE(fonts->itemText(i).startsWith(QLatin1Char('@')));
        press(w, "Button1");
        press(w, "Button7");
        return platform::mrNone;
    });
    LeabPrinter()(nullptr, TLeabMethod::First);
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(shown, QStringList({"20", "20"}));
    EXPECT_EQ(printers.setupDialogs, 1);
    // Only the offsets hold their default of 20. Printer and font stay empty although the window
    // showed a font, so closing did not store the choices on display.
    EXPECT_EQ(printSettings(), QStringList({"", "", "20", "20"}));
    EXPECT_EQ(ReadSettingString(QStringLiteral("LPrintAtsusaFlg")), QStringLiteral("False"));

    // Stored values are shown as they stand; closing with an offset changed asks, and "破棄" leaves them.
    WriteSettingString(QStringLiteral("LEABPRINTX"), QStringLiteral("7"));
    // True is the opposite of the default written by the first showing, so the check at the end
    // would notice a second showing writing defaults again.
    WriteSettingString(QStringLiteral("LPrintAtsusaFlg"), QStringLiteral("True"));
    r.window(kWindow, [&](QWidget *w) {
        edit(w, "Edit1")->setText(QStringLiteral("3"));
        shown = {w->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->currentText()};
        press(w, "Button7");
        return platform::mrNone;
    });
    // Queued before the window opens, since the question comes up while the call below is still
    // running.
    r.answer(platform::mrNo);
    LeabPrinter()(nullptr, TLeabMethod::First);
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(r.texts(), QStringList{platform::UnsavedEntries::SaveQuestion()});
    EXPECT_EQ(shown, QStringList({"OfficePrinter"}));
    EXPECT_EQ(printSettings(), QStringList({"", "", "7", "20"}));
    EXPECT_EQ(ReadSettingString(QStringLiteral("LPrintAtsusaFlg")), QStringLiteral("True"));
}

TEST_F(LeabPrintSetTest, OffsetsMoveThePageOrigin)
{
    // The origins follow 2.5 - x/10 and 2.0 - y/10 in centimetres, after the offset is held within
    // the room. For "39" that is 2.5 - 3.9 = -1.4; "-10" is held at 6 and gives 1.9. "abc" and an
    // empty text count as 0, which is then held at 6 to the right but stands as 0 downwards.
    struct Case {
        const char *x, *y;
        float originX, originY;
    };
    // Within the room of the first method's pages (6 to 39 mm right, -9 to 49 mm down: the frames' strokes on the
    // paper) the offset moves the origin as it says; one beyond is held at the room's edge, where the pages still
    // stand on the paper.
    const Case cases[] = {{"20", "20", 0.5f, 0.0f}, {"6", "-9", 1.9f, 2.9f}, {"39", "49", -1.4f, -2.9f},
                          {"0", "0", 1.9f, 2.0f},   {"-10", "60", 1.9f, -2.9f}, {"abc", "", 1.9f, 2.0f}};
    // A single frame replaces the real pages, so the leftmost point found below can only be its
    // left edge.
    print::leab::LeabPageSets().First = {[](print::CmSurface &PL, print::leab::TLeabPageContext &) {
        PL.frameRect(3.5f, 3, 19.5f, 26); // on the paper at every offset of the table
    }};
    for (const Case &c : cases) {
        TfLeabPrintSet w;
        w.show();
        // The offsets are typed after show(), because showing the window puts the stored values
        // into these boxes.
        w.Edit1->setText(QLatin1String(c.x));
        w.Edit2->setText(QLatin1String(c.y));
        w.MakePreviewPL();
        EXPECT_FLOAT_EQ(print::CmOriginX, c.originX) << c.x;
        EXPECT_FLOAT_EQ(print::CmOriginY, c.originY) << c.y;
        // The page is placed from the paper's corner: the frame at 3.5 cm lies d mm further right.
        const platform::Page &page = w.PL1.Document().pages.at(0);
        EXPECT_EQ(page.origin, QPointF(0, 0));
        // Starts beyond any paper position, so a page without points fails the comparison instead
        // of passing by chance.
        double left = 1e9;
        for (const auto &op : page.ops)
            for (const QPointF &p : op.points)
                left = std::min(left, p.x());
        // Positions count 0.1 mm, 100 to the centimetre. Offset 20 puts the frame at (3.5 - 0.5) *
        // 100 = 300, offset 39 at 490.
        EXPECT_NEAR(left, (3.5 - c.originX) * 100, 1) << c.x;
    }
}

TEST_F(LeabPrintSetTest, EachMethodDrawsItsPagesInOrder)
{
    QStringList calls;
    // Builds a stub page that logs its name, the page count at that moment and the font. The name
    // is captured by value because the stub outlives this call's parameter; calls is shared by
    // reference.
    auto page = [&calls](const QString &name) {
        return [&calls, name](print::CmSurface &PL, print::leab::TLeabPageContext &Ctx) {
            calls << QStringLiteral("%1 p%2 %3").arg(name).arg(PL.pageCount()).arg(Ctx.Fontmei);
        };
    };
    print::leab::LeabPageSets() = {{page("flow"), page("results"), page("normal"), page("leab")},
                                   {page("cover"), page("flow2"), page("property"), page("graph")}};
    struct Case {
        int GGG;
        QStringList calls;
    };
    // The last case shows that a GGG other than 0 and 1 draws the second method's pages as well.
    const Case cases[] = {
        {0, {"flow p1 ＭＳ ゴシック", "results p2 ＭＳ ゴシック", "normal p3 ＭＳ ゴシック", "leab p4 ＭＳ ゴシック"}},
        {1, {"cover p1 ＭＳ ゴシック", "flow2 p2 ＭＳ ゴシック", "property p3 ＭＳ ゴシック", "graph p4 ＭＳ ゴシック"}},
        {7, {"cover p1 ＭＳ ゴシック", "flow2 p2 ＭＳ ゴシック", "property p3 ＭＳ ゴシック", "graph p4 ＭＳ ゴシック"}}};
    for (const Case &c : cases) {
        calls.clear();
        TfLeabPrintSet w;
        w.show();
        w.GGG = c.GGG;
        ScriptedResponder r;
        r.window(kPreview, [](QWidget *) { return platform::mrCancel; });
        w.Button3->click();
        EXPECT_TRUE(r.allAnswered());
        // The whole list is compared, so a page drawn twice, left out or out of order fails.
        EXPECT_EQ(calls, c.calls) << c.GGG;
        EXPECT_EQ(w.PL1.PageCount(), 4);
        EXPECT_EQ(w.PL1.Title(), QStringLiteral("密粒度13LEAB"));
    }

    // The routines the window draws with by default: four pages each.
    const auto defaults = print::leab::DefaultLeabPageSets();
    // DefaultLeabPageSets() is asked directly, so the stubs put into LeabPageSets() above do not
    // affect these counts.
    EXPECT_EQ(defaults.First.size(), 4u);
    EXPECT_EQ(defaults.Second.size(), 4u);
}

// The scripts nest: pressing Button3 in the print window opens the preview, whose script saves the
// PDF and cancels.
TEST_F(LeabPrintSetTest, FirstMethodPreviewsItsSheetsAndExportsThemAsPdf)
{
    const QString pdf = testenv::root() + QStringLiteral("/leab.pdf");
    ScriptedResponder r;
    int previewPages = 0;
    r.window(kWindow, [&](QWidget *w) {
        edit(w, "Edit1")->setText(QStringLiteral("15"));
        edit(w, "Edit2")->setText(QStringLiteral("12"));
        press(w, "Button3");
        return platform::mrNone;
    });
    r.window(kPreview, [&](QWidget *w) {
        auto *preview = static_cast<platform::PreviewWindow *>(w);
        EXPECT_TRUE(preview->savePdf(pdf));
        return platform::mrCancel;
    });
    // The probe is appended rather than put in place of a page, so the real four are drawn first
    // and it sees page 5.
    print::leab::LeabPageSets().First.push_back([&](print::CmSurface &PL, print::leab::TLeabPageContext &) {
        previewPages = PL.pageCount();
    });
    LeabPrinter()(nullptr, TLeabMethod::First);
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(previewPages, 5); // the four pages, then the probe's own
    // A missing file has size 0, so this also checks that the PDF was written.
    EXPECT_GT(QFile(pdf).size(), 10000);
    // Going through the preview stores printer, font and both typed offsets, unlike closing with
    // Button7.
    EXPECT_EQ(printSettings(), QStringList({"OfficePrinter", "ＭＳ ゴシック", "15", "12"}));
}

TEST_F(LeabPrintSetTest, PagesOfTheFirstMethodCarryTheirSheets)
{
    // Each form of the test conditions: the plant density, or the laboratory's with "標準" and "水浸".
    for (const char *make : {"True", "False"}) {
        WriteSettingString(QStringLiteral("LeabPlantMitudoMake"), QLatin1String(make));
        TfLeabPrintSet w;
        w.show();
        w.MakePreviewPL();
        const auto &pages = w.PL1.Document().pages;
        // Must stop the test on failure, since pages 1 to 3 are indexed below.
        ASSERT_EQ(pages.size(), 4u);
        EXPECT_PAGES_READ_RIGHT(w.PL1.Document());
        // The stability sheets' labels and units keep clear of every rule.
        for (int p : {2, 3})
            EXPECT_EQ(testenv::textsTouchingRulings(pages[size_t(p)], p + 1), QStringList()) << make;
        EXPECT_TRUE(pageTexts(pages[1]).contains(QStringLiteral("３.配合試験（マーシャル試験）結果")));
        EXPECT_TRUE(pageTexts(pages[2]).contains(QStringLiteral("マーシャル安定度試験【通常アスファルト混合物】")));
        EXPECT_TRUE(pageTexts(pages[3]).contains(QStringLiteral("マーシャル安定度試験【Tulvo】")));
    }
}

TEST_F(LeabPrintSetTest, DrawingErrorIsReportedAndKeepsTheWindowOpen)
{
    // The second page throws, so the error strikes when the first is already drawn.
    print::leab::LeabPageSets().First[1] = [](print::CmSurface &, print::leab::TLeabPageContext &) {
        throw std::runtime_error("broken page");
    };
    ScriptedResponder r;
    bool stillOpen = false;
    r.window(kWindow, [&](QWidget *w) {
        press(w, "Button3");
        // Read after the press returns, when the error box has been answered: the window is still
        // visible and has no result yet, so it needs Button7 to close.
        stillOpen = w->isVisible() && static_cast<TfLeabPrintSet *>(w)->result() == platform::mrNone;
        press(w, "Button7");
        return platform::mrNone;
    });
    r.answer(platform::mrOk);
    LeabPrinter()(nullptr, TLeabMethod::First);
    EXPECT_TRUE(r.allAnswered()); // the error box, and no preview window
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(r.texts().size(), 1);
    EXPECT_TRUE(r.texts().at(0).contains(QStringLiteral("broken page"))) << r.texts().at(0).toStdString();
    EXPECT_EQ(printSettings(), QStringList({"", "", "20", "20"}));
}

TEST_F(LeabPrintSetTest, SecondMethodOpensWithItsPageSet)
{
    ScriptedResponder r;
    // -1 is neither method's value, so the check fails if the script never runs.
    int ggg = -1;
    r.window(kWindow, [&](QWidget *w) {
        ggg = static_cast<TfLeabPrintSet *>(w)->GGG;
        return platform::mrCancel;
    });
    LeabPrinter()(nullptr, TLeabMethod::Second);
    EXPECT_EQ(ggg, 1);
}

} // namespace
