#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QCoreApplication>

#include "core/SettingsStore.h"
#include "platform/Timer.h"
#include "print/preview/TFormPrev.h"
#include "print/preview/TPrevX.h"
#include "print/preview/TUpDown.h"
#include "print/preview/TfInjisentaku.h"
#include "print/preview/TfPrevgamen.h"
#include "print/preview/Tfprinterset.h"
#include "support/FakePrinters.h"
#include "support/ScriptedResponder.h"

using namespace platform;
using namespace print;

namespace {

void record(TPrevX *prev, int pages)
{
    prev->BeginDoc();
    for (int i = 1; i < pages; ++i)
        prev->NewPage();
    prev->EndDoc();
}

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
    w.UpDown1->SetMax(w.PrevX1->PageCount());
    ScriptedResponder r;
    r.window(QStringLiteral("print::TfPrevgamen"), [&](QWidget *win) {
        EXPECT_TRUE(win->windowState() & Qt::WindowMaximized);
        auto *edit = child<QLineEdit>(win, "Edit1");
        edit->setText(QStringLiteral("2"));
        EXPECT_EQ(w.PrevX1->PageNumber(), 2);
        edit->setText(QStringLiteral("abc"));
        EXPECT_EQ(w.PrevX1->PageNumber(), 2);
        edit->setText(QStringLiteral("7"));
        EXPECT_EQ(w.PrevX1->PageNumber(), 2);
        w.UpDown1->StepUp();
        EXPECT_EQ(w.PrevX1->PageNumber(), 3);
        child<QPushButton>(win, "Button4")->click(); // this page
        child<QPushButton>(win, "Button3")->click(); // all pages
        child<QPushButton>(win, "BitBtn1")->click();
        return mrNone;
    });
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
    EXPECT_EQ(w.Edit2->text(), QStringLiteral("90％"));
    w.BitBtn3->click();
    w.BitBtn3->click();
    EXPECT_EQ(w.Edit2->text(), QStringLiteral("70％"));

    w.Edit3->setText(QStringLiteral("3"));
    w.Button2->click();
    ASSERT_EQ(printers.jobs.size(), 3u);
    for (const auto &job : printers.jobs)
        EXPECT_EQ(job.pages, (std::vector<int>{0, 1, 2}));

    printers.jobs.clear();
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
    EXPECT_EQ(ReadSettingString(QStringLiteral("hin_prnleft2")), QStringLiteral("20"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("hin_YohakuY2")), QStringLiteral("10"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("hin_prnname2")), QString());
    EXPECT_FALSE(w.GroupZoom->isVisible());
    EXPECT_EQ(w.PrintPosition(), 1);
    w.SetPrintPosition(0);
    EXPECT_FALSE(w.Edit5->isEnabled());
    w.SetPrintPosition(1);
    EXPECT_TRUE(w.Edit5->isEnabled());
}

TEST(Printerset, StoredValuesAreShownWithinTheirRanges)
{
    FakePrinters printers;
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
    r.window(QStringLiteral("print::Tfprinterset"), [&](QWidget *) {
        w.ComboBox1->setCurrentIndex(1);
        w.Edit5->setText(QStringLiteral("-7"));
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
    EXPECT_EQ(Printers::currentName(), QStringLiteral("B"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("hin_prnname2")), QStringLiteral("B"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("hin_YohakuX2")), QStringLiteral("-7"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("hin_prnleft2")), QStringLiteral("12"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("hin_YokoYohakuX2")), QStringLiteral("12"));
    EXPECT_EQ(w.showModal(), mrOk);
}

TEST(Printerset, SaveShowsTheSaveNoticeAndStaysOpen)
{
    FakePrinters printers;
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
    w.PrevX1->SetZoomScale(190);
    w.resize(600, 400);
    w.show();
    QScrollBar *bar = w.ScrollBox1->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    const int step = bar->singleStep();
    auto wheel = [&](int dy) {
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
    struct Window {
        const char *className;
        std::function<void()> show;
    };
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
        testscreen::setSize(screen);
        for (const Window &w : windows) {
            SCOPED_TRACE(std::string(w.className) + " " + std::to_string(screen.width()));
            ScriptedResponder r;
            r.window(QString::fromLatin1(w.className), [](QWidget *window) {
                EXPECT_TRUE(window->isMaximized());
                window->showNormal();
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
            EXPECT_TRUE(r.allAnswered());
        }
    }
    testscreen::restore();
}

} // namespace
