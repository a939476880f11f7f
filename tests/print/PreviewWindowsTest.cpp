/*
 * Drives the preview windows, the printer settings window and the number boxes of the print
 * windows through their own buttons and edits, and reads the outcome from the control, the stored
 * settings and the jobs collected by FakePrinters. Modal windows and messages are met by
 * ScriptedResponder: a callback or answer is queued before the call that opens the window, and
 * runs while that call is waiting. A callback that returns mrNone leaves the closing to the button
 * it has clicked. Settings and several helpers are shared by the whole program, so the tests store
 * values before the windows read them and put changed helpers back at the end.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QCoreApplication>
#include <QTest>

#include "core/SettingsStore.h"
#include "print/draw/CmSurface.h"
#include "print/acceptance/GokakuSheets.h"
#include "print/frame/PageFrame.h"
#include "print/frame/TPrintSettei.h"
#include "print/frame/TFormPrint.h"
#include "print/leab/TfLeabPrintSet.h"
#include "record/TPrintHaigoritu.h"
#include "platform/Timer.h"
#include "print/preview/TFormPrev.h"
#include "print/preview/TPrevX.h"
#include "print/preview/TUpDown.h"
#include "print/preview/TfInjisentaku.h"
#include "print/preview/TfPrevgamen.h"
#include "print/preview/Tfprinterset.h"
#include "support/FakePrinters.h"
#include "support/HostileInput.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

using namespace platform;
using namespace print;
using print::leab::TfLeabPrintSet;

namespace {

// BeginDoc already opens page 1, so the loop starts at 1: for 3 pages NewPage is called twice. The
// pages stay empty, which is enough for counting, paging and printing.
void record(TPrevX *prev, int pages)
{
    prev->BeginDoc();
    for (int i = 1; i < pages; ++i)
        prev->NewPage();
    prev->EndDoc();
}

// Looks a control up by its object name. ASSERT cannot be used in a function that returns a value,
// so a missing control is reported by EXPECT and the null pointer still goes back to the caller.
template <typename T> T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QLatin1String(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

} // namespace

TEST(Prevgamen, ZoomStepsByTwentyWithinTheControlsRange)
{
    FakePrinters printers;
    TfPrevgamen w;
    EXPECT_EQ(w.PrevX1->ZoomScale(), 70);
    auto *plus = child<QPushButton>(&w, "Button1");
    auto *minus = child<QPushButton>(&w, "Button2");
    std::vector<int> seen;
    // A step that would leave the control's range of 25 to 200 is dropped whole: from 190 the next
    // would be 210, so the zoom stays at 190 and does not go to 200. Downwards, 30 - 20 = 10 is
    // refused in the same way.
    for (int i = 0; i < 7; ++i) {
        plus->click();
        seen.push_back(w.PrevX1->ZoomScale());
    }
    EXPECT_EQ(seen, (std::vector<int>{90, 110, 130, 150, 170, 190, 190}));
    w.PrevX1->SetZoomScale(70);
    seen.clear();
    for (int i = 0; i < 3; ++i) {
        minus->click();
        seen.push_back(w.PrevX1->ZoomScale());
    }
    EXPECT_EQ(seen, (std::vector<int>{50, 30, 30}));
}

TEST(Prevgamen, PageBoxAndPrintButtons)
{
    FakePrinters printers;
    TfPrevgamen w;
    record(w.PrevX1, 3);
    // The pages were recorded directly on the control, so the up-down has to be told how many
    // there are before StepUp can reach page 3.
    w.UpDown1->SetMax(w.PrevX1->PageCount());
    ScriptedResponder r;
    r.window(QStringLiteral("print::TfPrevgamen"), [&](QWidget *win) {
        EXPECT_TRUE(win->windowState() & Qt::WindowMaximized);
        auto *edit = child<QLineEdit>(win, "Edit1");
        // The page follows the text as it changes, without leaving the box. Text that is no
        // number, or a page beyond the third, leaves the page shown as it was.
        edit->setText(QStringLiteral("2"));
        EXPECT_EQ(w.PrevX1->PageNumber(), 2);
        edit->setText(QStringLiteral("abc"));
        EXPECT_EQ(w.PrevX1->PageNumber(), 2);
        edit->setText(QStringLiteral("7"));
        EXPECT_EQ(w.PrevX1->PageNumber(), 2);
        // Counts on from page 2, the last page accepted, and not from the refused 7.
        w.UpDown1->StepUp();
        EXPECT_EQ(w.PrevX1->PageNumber(), 3);
        child<QPushButton>(win, "Button4")->click(); // this page
        child<QPushButton>(win, "Button3")->click(); // all pages
        child<QPushButton>(win, "BitBtn1")->click();
        return mrNone;
    });
    // The callback has run by the time this returns; mrCancel comes from the click on BitBtn1. The
    // jobs hold indexes from 0, so page 3 is index 2.
    EXPECT_EQ(w.showModal(), mrCancel);
    ASSERT_EQ(printers.jobs.size(), 2u);
    EXPECT_EQ(printers.jobs[0].pages, (std::vector<int>{2}));
    EXPECT_EQ(printers.jobs[1].pages, (std::vector<int>{0, 1, 2}));
}

TEST(Prevgamen, PrintingWithoutAPrinterShowsTheMessage)
{
    FakePrinters printers;
    TfPrevgamen w;
    record(w.PrevX1, 1);
    // Taken away only after recording, because BeginDoc itself raises an error without a printer.
    // The click then shows that the error from Print reaches the user as a message.
    printers.setNames({});
    ScriptedResponder r;
    r.answer(mrOk);
    w.Button3->click();
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("プリンタが登録されていません")});
}

TEST(FormPrev, DisplaysPagesAndZoomAndPrintsOneDocumentPerCopy)
{
    FakePrinters printers;
    TFormPrev w;
    record(w.PrevX1, 3);
    w.show();
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("1ページ／3ページ"));
    EXPECT_EQ(w.Edit2->text(), QStringLiteral("80％"));
    EXPECT_EQ(w.Edit3->text(), QStringLiteral("1"));
    w.BitBtn1->click(); // "<<" on page 1
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("1ページ／3ページ"));
    w.BitBtn2->click();
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("2ページ／3ページ"));
    w.BitBtn4->click();
    // The zoom starts at 80 and goes by tens here: up once to 90, then down twice to 70.
    EXPECT_EQ(w.Edit2->text(), QStringLiteral("90％"));
    w.BitBtn3->click();
    w.BitBtn3->click();
    EXPECT_EQ(w.Edit2->text(), QStringLiteral("70％"));

    w.Edit3->setText(QStringLiteral("3"));
    w.Button2->click();
    // Copies are separate jobs, each with the full set of pages, and not one job with a copy
    // count.
    ASSERT_EQ(printers.jobs.size(), 3u);
    for (const auto &job : printers.jobs)
        EXPECT_EQ(job.pages, (std::vector<int>{0, 1, 2}));

    printers.jobs.clear();
    // Zero, a negative number and an empty box count as one copy, and the box is corrected to show
    // it. Three clicks therefore give three jobs, each with index 1, since page 2 is still the one
    // displayed.
    for (const char *text : {"0", "-2", ""}) {
        w.Edit3->setText(QLatin1String(text));
        w.Button1->click();
        EXPECT_EQ(w.Edit3->text(), QStringLiteral("1"));
    }
    ASSERT_EQ(printers.jobs.size(), 3u);
    EXPECT_EQ(printers.jobs[0].pages, (std::vector<int>{1}));

    ScriptedResponder r;
    r.answer(mrOk);
    w.Edit3->setText(QStringLiteral("abc"));
    w.Button2->click();
    // Text that is no number prints nothing, unlike the empty box: the three jobs from before are
    // still the total, and one error is shown.
    EXPECT_EQ(printers.jobs.size(), 3u);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].kind, Shown::Error);
}

TEST(Injisentaku, AnswersOkWithTheChosenVariant)
{
    TfInjisentaku w;
    EXPECT_EQ(w.ItemIndex(), 0);
    ScriptedResponder r;
    r.window(QStringLiteral("print::TfInjisentaku"), [&](QWidget *win) {
        w.SetItemIndex(2);
        child<QPushButton>(win, "BitBtn1")->click();
        return mrNone;
    });
    EXPECT_EQ(w.showModal(), mrOk);
    // The choice outlives the closing of the window, so the caller can read it after showModal has
    // returned.
    EXPECT_EQ(w.ItemIndex(), 2);
}

TEST(Printerset, FirstShowingWritesAndShowsTheDefaults)
{
    FakePrinters printers;
    printers.setNames({QStringLiteral("A"), QStringLiteral("B")});
    Tfprinterset w;
    w.show();
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("10")); // the landscape shifts stored a second time win
    EXPECT_EQ(w.Edit2->text(), QStringLiteral("10"));
    EXPECT_EQ(w.Edit5->text(), QStringLiteral("20"));
    EXPECT_EQ(w.Edit6->text(), QStringLiteral("10"));
    EXPECT_EQ(w.Edit3->text(), QStringLiteral("100"));
    EXPECT_EQ(w.ComboBox2->currentText(), QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(w.ComboBox1->currentText(), QStringLiteral("A"));
    // Edit1 is stored under two names, hin_prnleft2 and hin_YokoYohakuX2, whose defaults differ.
    // The box reads the second, so it shows 10 while 20 stands here.
    EXPECT_EQ(ReadSettingString(QStringLiteral("hin_prnleft2")), QStringLiteral("20"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("hin_YohakuY2")), QStringLiteral("10"));
    // The first printer is selected in the list, but its name is not stored merely by showing the
    // window.
    EXPECT_EQ(ReadSettingString(QStringLiteral("hin_prnname2")), QString());
    EXPECT_FALSE(w.GroupZoom->isVisible());
    EXPECT_EQ(w.PrintPosition(), 1);
    w.SetPrintPosition(0);
    // Position 0 locks the portrait shift; position 1 opens it again.
    EXPECT_FALSE(w.Edit5->isEnabled());
    w.SetPrintPosition(1);
    EXPECT_TRUE(w.Edit5->isEnabled());
}

TEST(Printerset, StoredValuesAreShownWithinTheirRanges)
{
    FakePrinters printers;
    // None of the stored values can be shown as it stands except the font: a printer that is not
    // installed leaves the list without a selection, 150 is cut to 100, and text that is no number
    // becomes 0 rather than the default 10.
    WriteSettingString(QStringLiteral("hin_prnname2"), QStringLiteral("Gone"));
    WriteSettingString(QStringLiteral("hin_YokoYohakuX2"), QStringLiteral("150"));
    WriteSettingString(QStringLiteral("hin_YokoYohakuY2"), QStringLiteral("x"));
    WriteSettingString(QStringLiteral("hin_prnfont2"), QStringLiteral("ＭＳ 明朝"));
    Tfprinterset w;
    w.show();
    EXPECT_EQ(w.ComboBox1->currentIndex(), -1);
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("100"));
    EXPECT_EQ(w.Edit2->text(), QStringLiteral("0"));
    EXPECT_EQ(w.ComboBox2->currentText(), QStringLiteral("ＭＳ 明朝"));
}

TEST(Printerset, PreviewAndPrintCloseWithTheirResultsAndSaveTheSettings)
{
    FakePrinters printers;
    printers.setNames({QStringLiteral("A"), QStringLiteral("B")});
    Tfprinterset w;
    ScriptedResponder r;
    // Two callbacks for the same class are used up in order, one for each showModal below: the
    // first closes with mrYes through Button1, the second with mrOk through Button2.
    r.window(QStringLiteral("print::Tfprinterset"), [&](QWidget *) {
        w.ComboBox1->setCurrentIndex(1);
        w.Edit5->setText(QStringLiteral("-7"));
        // QLineEdit emits textEdited only for changes made by the user, not for setText, so the
        // signal is sent by hand to make the window take the text as typed.
        w.Edit5->textEdited(w.Edit5->text());
        w.UpDown1->SetPosition(12);
        w.Button1->click();
        return mrNone;
    });
    r.window(QStringLiteral("print::Tfprinterset"), [&](QWidget *) {
        EXPECT_EQ(w.Edit5->text(), QStringLiteral("-7"));
        w.Button2->click();
        return mrNone;
    });
    EXPECT_EQ(w.showModal(), mrYes);
    // The chosen printer is not only stored but also becomes the current one for the program.
    EXPECT_EQ(Printers::currentName(), QStringLiteral("B"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("hin_prnname2")), QStringLiteral("B"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("hin_YohakuX2")), QStringLiteral("-7"));
    // UpDown1 belongs to Edit1, and saving writes that shift under both of its names, so the two
    // must stay equal.
    EXPECT_EQ(ReadSettingString(QStringLiteral("hin_prnleft2")), QStringLiteral("12"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("hin_YokoYohakuX2")), QStringLiteral("12"));
    EXPECT_EQ(w.showModal(), mrOk);
}

TEST(Printerset, SaveShowsTheSaveNoticeAndStaysOpen)
{
    FakePrinters printers;
    // The save notice closes on a timer; made instant, it does not hold the test up. The switch is
    // static and would carry over into later tests, so it is set back at the end.
    Timer::setInstant(true);
    Tfprinterset w;
    w.show();
    w.UpDown6->SetPosition(33);
    w.Button3->click();
    EXPECT_EQ(ReadSettingString(QStringLiteral("hin_YohakuY2")), QStringLiteral("33"));
    EXPECT_TRUE(w.isVisible());
    Timer::setInstant(false);
}

TEST(Printerset, CentringFormula)
{
    // The three results fit (m - n2 - n1 / 10) / 2. For the first, 21 - 18 - 2 = 1 and half of it
    // is 0.5; for the last, the negative n1 adds room: 21 - 20 + 1 = 2, which gives 1.0.
    struct Case {
        double n1, n2, m, result;
    } cases[] = {{20, 18, 21, 0.5}, {0, 19, 21, 1.0}, {-10, 20, 21, 1.0}};
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(Tfprinterset::PrintGetXY(c.n1, c.n2, c.m), c.result);
}

TEST(Prevgamen, TheWheelMovesTheVerticalBarByOneIncrement)
{
    FakePrinters printers;
    TfPrevgamen w;
    record(w.PrevX1, 1);
    // A large zoom in a small window makes the page taller than the view. Without a visible bar
    // there would be nothing to move, which the ASSERT below rules out.
    w.PrevX1->SetZoomScale(190);
    w.resize(600, 400);
    w.show();
    QScrollBar *bar = w.ScrollBox1->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    const int step = bar->singleStep();
    auto wheel = [&](int dy) {
        // One notch of a wheel is 120 in Qt, negative towards the user. The event goes to the
        // viewport, where Qt delivers it when the pointer is over the page. A plain scroll area
        // would multiply the notch by the system's lines per notch; here it must be exactly one
        // single step.
        QWheelEvent ev(QPointF(50, 50), w.ScrollBox1->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(),
                       QPoint(0, dy), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w.ScrollBox1->viewport(), &ev);
    };
    wheel(-120);
    wheel(-120);
    EXPECT_EQ(bar->value(), 2 * step);
    wheel(120);
    EXPECT_EQ(bar->value(), step);
}

#include <QScreen>
#include <functional>

#include "platform/print/TplPrev.h"
#include "support/TestScreen.h"

namespace {

// The previews ask to be maximised; where the desktop does not maximise them, or once the user restores one, its
// normal size still shows a page: most of the screen, on it whole, with the page area below the buttons.
TEST(PreviewWindows, TheNormalSizeShowsAPage)
{
    // className is the name under which the responder waits for the window; show opens it and
    // comes back once the callback's result has closed it.
    struct Window {
        const char *className;
        std::function<void()> show;
    };
    // Lives outside the loops and is captured by reference, so the same window is maximised,
    // restored and shown again for both screens. The other window is opened from a fresh document
    // each time.
    print::TfPrevgamen prevgamen;
    const Window windows[] = {
        {"platform::PreviewWindow",
         [] {
             platform::TplPrev pl;
             pl.BeginDoc();
             pl.TextRectLC(0, 1000, 0, 100, QStringLiteral("試験"));
             pl.EndDoc();
             pl.Preview();
         }},
        {"print::TfPrevgamen", [&prevgamen] { prevgamen.showModal(); }},
    };
    // A laptop's screen, and a desktop's 1920 × 1080 at 150 % as the program sees it.
    for (const QSize screen : {QSize(1366, 768), QSize(1280, 720)}) {
        // The new size lasts until restore is called. The checks in between are EXPECTs, which do
        // not leave the function, so a failure cannot skip restore.
        testscreen::setSize(screen);
        for (const Window &w : windows) {
            SCOPED_TRACE(std::string(w.className) + " " + std::to_string(screen.width()));
            ScriptedResponder r;
            r.window(QString::fromLatin1(w.className), [](QWidget *window) {
                EXPECT_TRUE(window->isMaximized());
                window->showNormal();
                // The change of state arrives through events; the geometry read before they are
                // handled could still be the maximised one.
                QCoreApplication::processEvents();
                const QRect area = window->screen()->availableGeometry();
                EXPECT_GE(window->width(), area.width() * 3 / 4);
                EXPECT_GE(window->height(), area.height() * 3 / 4);
                EXPECT_TRUE(area.contains(window->geometry())) << window->geometry().x() << "," << window->geometry().y();
                const auto *page = window->findChild<QScrollArea *>(QStringLiteral("ScrollBox1"));
                EXPECT_GE(page->viewport()->height(), area.height() / 2);
                return platform::mrCancel;
            });
            w.show();
            // The checks sit inside the callback, so a window that did not open would pass
            // unnoticed; an unanswered callback shows up here.
            EXPECT_TRUE(r.allAnswered());
        }
    }
    testscreen::restore();
}

} // namespace

// The number boxes of the print windows (offsets, shifts, copies, font sizes, the page box), typed through the
// window system: what is no number is refused where it is typed, naming the box, and the commands that store
// store the number before it; a number is stored as the number typed.
namespace {

// Gives the print windows what they need to open and store: printers, a data folder, a mixture
// name and a report page. TearDown undoes the parts that live outside the fixture, so that other
// tests find the default page sets and the timer as they were.
class PrintNumberFields : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString folder = testenv::makeFolder(QStringLiteral("data"));
        WriteSettingString(QStringLiteral("qx09passdata"), folder);
        WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
        PrintHaigoritu().PData.KongoubutuName = QStringLiteral("密粒度13");
        // One page with a single frame replaces the default first set, so that the preview opened
        // by the command of TfLeabPrintSet has something simple to draw.
        print::leab::LeabPageSets().First = {[](print::CmSurface &PL, print::leab::TLeabPageContext &) {
            PL.frameRect(2.5f, 3, 19.5f, 26);
        }};
        Timer::setInstant(true); // the save notice of 設定保存 closes at once
    }
    void TearDown() override
    {
        Timer::setInstant(false);
        print::leab::LeabPageSets() = print::leab::DefaultLeabPageSets();
        FreePrintHaigoritu();
    }

    // Keyboard input through the window system needs an active window. The tests return to the
    // same windows in turn, so one that is already open is only activated. The ASSERT leaves this
    // function alone, not the test that called it.
    static void bringUp(QWidget *w)
    {
        if (!w->isVisible())
            w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    FakePrinters printers;
};

} // namespace

TEST_F(PrintNumberFields, BoxesRefuseWhatIsNoNumberAndCommandsStoreOnlyNumbers)
{
    TFormPrint form;
    Tfprinterset shifts;
    TfLeabPrintSet leab;
    TFormPrev prev;
    TfPrevgamen pages;
    ScriptedResponder r;
    // Refusals arrive as messages that wait for an answer. Their number is not fixed in advance,
    // so they are acknowledged as they come.
    r.answerAllWith(platform::mrOk);

    // Offsets in millimetres may have decimals; the shifts of the test prints, the copies, the font sizes and the
    // page are whole numbers; a box the print cannot do without refuses the empty text too. An offset or a shift
    // goes either way, an offset as far as the pages stay on the paper; copies, font sizes and pages are more than
    // zero.
    const hostile::Field shift{.sign = platform::NumberSign::Any, .emptyTaken = false, .integer = true};
    const hostile::Field count = hostile::kWholePositive;
    const hostile::Field needed{.sign = platform::NumberSign::Positive, .emptyTaken = false, .integer = true};
    // An offset within the room the pages of both report sets leave on the paper.
    const print::ShiftRoom room = print::PrintShiftRoom(PrintHaigoritu().PData);
    const print::ShiftRoom leabRoom = TfLeabPrintSet::LeabShiftRoom(leab.GGG);
    const auto within = [](int least, int largest) {
        // Integer is not set here, unlike in the other kinds of box, so an offset such as 12.5 is
        // taken.
        return hostile::Field{.sign = platform::NumberSign::Any, .max = double(largest), .min = double(least)};
    };
    const struct {
        QWidget *window;
        QLineEdit *box;
        const char *name;
        const char *before;
        hostile::Field field;
    } boxes[] = {
        {&form, form.Edit1, "オフセット（右へ）", "0", within(room.minRight, room.maxRight)},
        {&form, form.Edit2, "オフセット（下へ）", "0", within(room.minDown, room.maxDown)},
        {&form, form.Edit3, "印刷部数", "1", needed},
        {&form, form.Edit4, "会社名ﾌｫﾝﾄｻｲｽﾞ", "13", needed},
        {&form, form.Edit5, "住所等ﾌｫﾝﾄｻｲｽﾞ", "10", needed},
        {&shifts, shifts.Edit1, "横印刷（右へ）", "10", shift},
        {&shifts, shifts.Edit2, "横印刷（下へ）", "10", shift},
        {&shifts, shifts.Edit5, "縦印刷（右へ）", "20", shift},
        {&shifts, shifts.Edit6, "縦印刷（下へ）", "10", shift},
        {&leab, leab.Edit1, "オフセット（右へ）", "20", within(leabRoom.minRight, leabRoom.maxRight)},
        {&leab, leab.Edit2, "オフセット（下へ）", "20", within(leabRoom.minDown, leabRoom.maxDown)},
        {&prev, prev.Edit3, "印刷部数", "1", count},
        {&pages, pages.Edit1, "ページ", "1", count},
    };
    for (const auto &b : boxes) {
        bringUp(b.window);
        hostile::checkBox(r, b.box, QString::fromUtf8(b.name), QString::fromUtf8(b.before), b.field);
        // Puts the valid number back, so that the commands further down start from known boxes.
        b.box->setText(QString::fromUtf8(b.before));
    }

    // A text typed and left by a click on the command that stores: refused, the stored value is the one before;
    // a number is stored as typed (a shift as its whole number).
    const struct {
        // The order of the rows matters: a refused text comes before the number typed into the
        // same box, so its expected value is still the earlier one, 13 before 14. The row for
        // hin_prnleft2 expects 10 although its default is 20: the command still runs after the
        // refusal and stores the kept shift under both names. Full-width digits and a leading
        // blank are stored as plain numbers.
        QWidget *window;
        QLineEdit *box;
        const char *typed;
        QPushButton *command;
        const char *setting;
        const char *stored;
        bool refused;
    } commands[] = {
        {&form, form.Edit4, "abc", form.Button6, "HAIGOUKAISYAFONTSIZE", "13", true},
        {&form, form.Edit4, "１４", form.Button6, "HAIGOUKAISYAFONTSIZE", "14", false},
        {&shifts, shifts.Edit1, "1,05", shifts.Button3, "hin_YokoYohakuX2", "10", true},
        {&shifts, shifts.Edit1, "1,05", shifts.Button3, "hin_prnleft2", "10", true},
        {&shifts, shifts.Edit1, " 15", shifts.Button3, "hin_YokoYohakuX2", "15", false},
        {&leab, leab.Edit1, "abc", leab.Button3, "LEABPRINTX", "20", true},
        {&leab, leab.Edit1, "１２．５", leab.Button3, "LEABPRINTX", "12.5", false},
    };
    for (const auto &c : commands) {
        const std::string what = std::string(c.setting) + " '" + c.typed + "'";
        bringUp(c.window);
        // The command of this window opens a preview, with refused text as well as with a number,
        // so its answer is queued on both passes.
        if (c.window == &leab)
            r.window(QStringLiteral("platform::PreviewWindow"), [](QWidget *) { return platform::mrOk; });
        const size_t shownBefore = r.texts().size();
        hostile::typeInto(c.box, QString::fromUtf8(c.typed));
        // A real mouse click moves the focus, so the box is left and its text checked before the
        // command stores. Calling click() on the button would leave the focus in the box.
        QTest::mouseClick(c.command, Qt::LeftButton);
        EXPECT_EQ(ReadSettingString(QLatin1String(c.setting)), QString::fromUtf8(c.stored)) << what;
        EXPECT_EQ(r.texts().size(), shownBefore + (c.refused ? 1 : 0)) << what;
        EXPECT_TRUE(r.allAnswered()) << what;
    }
    EXPECT_EQ(shifts.Edit1->text(), QStringLiteral("15")) << "the box shows the shift the prints read";
}

// The offset and margin boxes of the three print windows take a shift as far as every page they print stays on the
// paper: the edge of the room is taken, one millimetre beyond it is refused with a message that names the room, and
// a shift stored beyond it is shown (and printed) at its edge.
TEST_F(PrintNumberFields, ShiftBoxesTakeNoShiftThatPutsThePagesOffThePaper)
{
    // The stored values lie deliberately outside the rooms and are written before the windows are
    // created, so that showing them has to bring each to its edge: 60 to 4 and -40 to -9 for the
    // offsets of TFormPrint.
    TPrintSettei settings;
    settings.Data.OFFX = 60;
    settings.Data.OFFY = -40;
    settings.PutData();
    WriteSettingString(QStringLiteral("LEABPRINTX"), QStringLiteral("0"));
    WriteSettingString(QStringLiteral("hin_YohakuX2"), QStringLiteral("100"));
    TFormPrint form;
    TfLeabPrintSet first, second;
    // Selects the second page set, whose room differs from that of the first window; set before
    // the window is shown.
    second.GGG = 1;
    Tfprinterset margins;
    // The second room is the one that limits Edit5 and Edit6, in both directions from zero.
    margins.SetShiftRooms(print::ShiftRoom{}, print::GokakuMarginRoom());
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);

    const print::ShiftRoom room = print::PrintShiftRoom(PrintHaigoritu().PData);
    const print::ShiftRoom leab[2] = {TfLeabPrintSet::LeabShiftRoom(0), TfLeabPrintSet::LeabShiftRoom(1)};
    // The frames' strokes reach half the pen beyond their lines, and stay on the paper too.
    EXPECT_EQ(room.maxRight, 4); // the 18 cm frames end at 20.5 cm
    EXPECT_EQ(room.minRight, -14);
    // The rooms are whole millimetres rounded inwards. On A4, 29.7 - 29.0 cm leaves 7 mm below,
    // and half a pen brings that under 7, so 6 remain; to the right, 21 - 20.5 cm leaves 5 and
    // gives 4 in the same way.
    EXPECT_EQ(room.maxDown, 6); // the preview control's Marshall stability result list is framed down to 29.0 cm
    // 15 mm plus half a pen rounds up to 16. The least shift is therefore above zero, and a stored
    // 0 has to be shown as 16.
    EXPECT_EQ(leab[1].minRight, 16); // the second method's frame begins 1.5 cm left of the origin
    EXPECT_EQ(print::GokakuLargestMarginX(), 51);
    EXPECT_EQ(print::GokakuLargestMarginY(), 59);
    const struct {
        QWidget *window;
        QLineEdit *box;
        const char *name;
        int least, largest;
        const char *shown; // what the box shows of the stored shift
    } boxes[] = {
        {&form, form.Edit1, "オフセット（右へ）", room.minRight, room.maxRight, "4"},
        {&form, form.Edit2, "オフセット（下へ）", room.minDown, room.maxDown, "-9"},
        {&first, first.Edit1, "オフセット（右へ）", leab[0].minRight, leab[0].maxRight, "6"},
        {&second, second.Edit1, "オフセット（右へ）", leab[1].minRight, leab[1].maxRight, "16"},
        {&second, second.Edit2, "オフセット（下へ）", leab[1].minDown, leab[1].maxDown, "20"},
        {&margins, margins.Edit5, "縦印刷（右へ）", -51, 51, "51"},
        {&margins, margins.Edit6, "縦印刷（下へ）", -59, 59, "10"},
    };
    for (const auto &b : boxes) {
        const std::string what = b.name;
        bringUp(b.window);
        // Read before anything is typed, since typing replaces the stored value. The 20 and the 10
        // in the table are defaults that lie within their rooms and appear unchanged.
        EXPECT_EQ(b.box->text(), QString::fromUtf8(b.shown)) << what;
        // Types a shift and leaves the box with Tab, which sets off the check; gives back the
        // message shown, or an empty string if the shift was taken. The box starts from 0, put
        // there by the program, so that an earlier try does not affect this one.
        const auto type = [&](int mm) {
            const size_t shownBefore = r.shown().size();
            b.box->setText(QStringLiteral("0"));
            hostile::typeInto(b.box, QString::number(mm));
            QTest::keyClick(b.box, Qt::Key_Tab);
            return r.shown().size() > shownBefore ? r.shown().back().text : QString();
        };
        EXPECT_EQ(type(b.largest), QString()) << what;
        EXPECT_EQ(b.box->text(), QString::number(b.largest)) << what;
        if (b.largest < 100) {
            // For the first box the edge is 4, so 5 is typed; the message must name the box, quote
            // the 5 and give the room as -14～4mm.
            const QString refused = type(b.largest + 1);
            EXPECT_TRUE(refused.contains(QStringLiteral("「%1」が「%2」").arg(QString::fromUtf8(b.name)).arg(b.largest + 1)))
                << what << ": " << refused.toStdString();
            EXPECT_TRUE(refused.contains(QStringLiteral("%1～%2mm").arg(b.least).arg(b.largest)))
                << what << ": " << refused.toStdString();
            // Which number the box falls back to is left open; it must be a number, and one within
            // the room, so that a print started now stays on the paper.
            double kept = 0;
            EXPECT_TRUE(platform::ReadNumberText(b.box->text(), kept) && kept >= b.least && kept <= b.largest)
                << what << ": " << b.box->text().toStdString();
        }
        if (b.least > -100) {
            // The same beyond the lower edge, for instance -52 where the least is -51; here the
            // check is that a message appears.
            EXPECT_FALSE(type(b.least - 1).isEmpty()) << what;
        }
    }
}
