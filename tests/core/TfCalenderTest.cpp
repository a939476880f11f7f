/*
 * Checks the calendar from two sides: the free functions that lay out a month's grid, encode and
 * decode the remembered date and read numbers from typed text, then the window itself. The window
 * tests find real widgets by object name, drive them with text changes, button clicks and
 * synthetic mouse events, and read the outcome from labels, palettes and stored settings. The
 * remembered date lives in the CalendarLastSet setting, so tests that start from a stored date
 * write it before they construct the window. Modal runs need their scripted handlers registered
 * before showModal is called.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include "core/CalendarDays.h"
#include "core/SettingsStore.h"
#include "core/windows/TfCalender.h"
#include "platform/Dialogs.h"
#include "support/ScriptedResponder.h"

using platform::mrOk;

namespace {

// Cells share one numbering: 0 to 6 are the weekday headers, 7 to 48 the six weeks of days, row by
// row from Sunday. Any other number finds no label and gives null, so callers must stay within 0
// to 48.
QLabel *cell(QWidget *w, int k) { return w->findChild<QLabel *>(QStringLiteral("DPanel%1").arg(k)); }

// Sends press and release straight to the label at its centre. sendEvent is synchronous, so the
// window has reacted by the time this returns and the caller can check at once.
void clickCell(QWidget *w, int k)
{
    QLabel *c = cell(w, k);
    const QPointF p(c->width() / 2.0, c->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, p, c->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(c, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, c->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(c, &release);
}

// Types a year and a month into the two fields, as a person would (select all, type).
void showMonth(QWidget *w, int year, int month)
{
    // Two separate changes: a listener on textChanged sees the new year together with the old
    // month before the second call completes the pair.
    w->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QString::number(year));
    w->findChild<QLineEdit *>(QStringLiteral("Edit2"))->setText(QString::number(month));
}

// The cell that shows day d of the month shown.
int cellOfDay(QWidget *w, int day)
{
    // Grey cells are skipped because a day number can occur twice in one grid. For February 2024,
    // cell 7 shows a grey 28 for January, while 28 February is in cell 38.
    for (int k = 7; k < 49; ++k)
        if (cell(w, k)->text() == QString::number(day)
            && cell(w, k)->palette().color(QPalette::WindowText) != QColor(0xC0, 0xC0, 0xC0))
            return k;
    // No cell has this number, so the result must not be passed on to cell() for a day the month
    // lacks.
    return -1;
}

QColor textColour(QWidget *w, int k) { return cell(w, k)->palette().color(QPalette::WindowText); }
QColor background(QWidget *w, int k) { return cell(w, k)->palette().color(QPalette::Window); }

// Must stay equal to the grey written out in cellOfDay, which uses it to tell neighbouring months'
// days apart.
const QColor kOutsideMonthGrey(0xC0, 0xC0, 0xC0);

} // namespace

TEST(CalendarDays, MonthGridsStartOnTheSundayOnOrBeforeTheFirst)
{
    struct Case {
        QDate month, first, last;
    };
    // Each grid spans 42 days, so the last day is the first plus 41. 1 February 2024 is a
    // Thursday: four days back gives 28 January, and 41 days on from there is 9 March. October
    // 2023 starts on a Sunday and needs no step back; August 2026 needs the longest one, six days.
    const Case cases[] = {
        {QDate(2023, 10, 15), QDate(2023, 10, 1), QDate(2023, 11, 11)},
        {QDate(2024, 2, 1), QDate(2024, 1, 28), QDate(2024, 3, 9)},
        {QDate(2023, 3, 31), QDate(2023, 2, 26), QDate(2023, 4, 8)},
        {QDate(2026, 8, 1), QDate(2026, 7, 26), QDate(2026, 9, 5)}, // the first is a Saturday
    };
    for (const Case &c : cases) {
        const auto days = CalendarMonthDays(c.month);
        EXPECT_EQ(days.front(), c.first) << c.month.toString().toStdString();
        EXPECT_EQ(days.back(), c.last) << c.month.toString().toStdString();
        // QDate counts weekdays from Monday as 1, so 7 is Sunday.
        EXPECT_EQ(days.front().dayOfWeek(), 7);
    }
}

TEST(CalendarDays, LastSetTextHoldsTheDayNumberATabAndTheDateText)
{
    // The day number counts from 30 December 1899, which makes 15 March 2023 day 45000.
    EXPECT_EQ(CalendarLastSetText(QDate(2023, 3, 15)), QStringLiteral("45000\t2023/03/15"));
    struct Case {
        const char *text;
        QDate date;
    };
    // Decoding rests on the whole number before the tab; the second case shows that the text after
    // it is not consulted. A missing tab or a fraction such as 4.5 yields no date.
    const Case cases[] = {
        {"45000\t2023/03/15", QDate(2023, 3, 15)},
        {"45000\tanything", QDate(2023, 3, 15)},
        {"", QDate()},
        {"45000", QDate()},          // no tab
        {"abc\t2023/03/15", QDate()}, // no day number
        {"4.5\t", QDate()},
    };
    for (const Case &c : cases) {
        // value_or folds "no value" into an invalid QDate, so a rejected text can be compared with
        // the same field as an accepted one.
        const auto got = CalendarLastSetDate(QString::fromUtf8(c.text));
        EXPECT_EQ(got.value_or(QDate()), c.date) << c.text;
    }
}

TEST(CalendarDays, FieldNumbersKeepOnlyDigitsSignAndPoint)
{
    struct Case {
        const char *text;
        std::optional<int> value;
    };
    // Two kinds of failure are kept apart: a blank text has no value, while a text with other
    // content that does not form a number counts as 0. "1-2" keeps all its characters yet is no
    // number, hence 0; "3.9" loses its fraction.
    const Case cases[] = {
        {"2023", 2023}, {"2023年", 2023}, {" 3 ", 3}, {"3.9", 3}, {"", std::nullopt}, {"  ", std::nullopt},
        {"abc", 0},     {"1-2", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CalendarFieldNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(TfCalender, OctoberAndFebruaryGridsWithTheirColours)
{
    TfCalender cal;
    cal.show();
    showMonth(&cal, 2023, 10);
    EXPECT_EQ(cell(&cal, 0)->text(), QStringLiteral("日"));
    EXPECT_EQ(cell(&cal, 6)->text(), QStringLiteral("土"));
    EXPECT_EQ(cell(&cal, 7)->text(), QStringLiteral("1"));
    EXPECT_EQ(textColour(&cal, 7), QColor(Qt::red)) << "1 October 2023 is a Sunday";
    EXPECT_EQ(cell(&cal, 48)->text(), QStringLiteral("11"));
    // 11 November 2023 is a Saturday, so this also shows that grey wins over the Saturday blue
    // expected in cell 13. In the February grid below, grey likewise wins over red for Sunday 28
    // January.
    EXPECT_EQ(textColour(&cal, 48), kOutsideMonthGrey) << "11 November lies outside the month";
    EXPECT_EQ(textColour(&cal, 13), QColor(Qt::blue));
    EXPECT_EQ(textColour(&cal, 9), QColor(Qt::black));

    showMonth(&cal, 2024, 2);
    EXPECT_EQ(cell(&cal, 7)->text(), QStringLiteral("28"));
    EXPECT_EQ(textColour(&cal, 7), kOutsideMonthGrey);
    EXPECT_EQ(cell(&cal, 11)->text(), QStringLiteral("1")) << "1 February 2024 is column 4 of the first week";
    EXPECT_EQ(cellOfDay(&cal, 1), 11);
}

TEST(TfCalender, MonthButtonsCrossTheYear)
{
    TfCalender cal;
    cal.show();
    auto *year = cal.findChild<QLineEdit *>(QStringLiteral("Edit1"));
    auto *month = cal.findChild<QLineEdit *>(QStringLiteral("Edit2"));
    struct Case {
        int year, month;
        const char *button;
        int toYear, toMonth;
    };
    // The first two cases step by a month and must carry into the year at either end; the other
    // two step by a year and must leave the month alone.
    const Case cases[] = {
        {2024, 1, "SpeedButton3", 2023, 12},
        {2023, 12, "SpeedButton4", 2024, 1},
        {2024, 2, "SpeedButton1", 2023, 2},
        {2024, 2, "SpeedButton2", 2025, 2},
    };
    for (const Case &c : cases) {
        showMonth(&cal, c.year, c.month);
        cal.findChild<QToolButton *>(QString::fromLatin1(c.button))->click();
        EXPECT_EQ(year->text(), QString::number(c.toYear)) << c.button;
        EXPECT_EQ(month->text(), QString::number(c.toMonth)) << c.button;
        EXPECT_EQ(cal.shownDate(), QDate(c.toYear, c.toMonth, 1));
    }
    // The expected month is taken from the clock, since this button jumps to the current date
    // rather than stepping from the month shown.
    cal.findChild<QPushButton *>(QStringLiteral("Button3"))->click(); // 今月
    EXPECT_EQ(month->text(), QString::number(QDate::currentDate().month()));
}

TEST(TfCalender, SetStoresTheChosenDateAndTheNextShowingPreselectsIt)
{
    TfCalender cal;
    ScriptedResponder r;
    // The handlers serve the two showModal calls below in turn. Each returns mrNone, so the mrOk
    // result has to come from the click on Button2.
    r.window(QStringLiteral("TfCalender"), [](QWidget *w) {
        showMonth(w, 2023, 3);
        clickCell(w, cellOfDay(w, 14));
        clickCell(w, cellOfDay(w, 15)); // the second click moves the only selection
        EXPECT_EQ(background(w, cellOfDay(w, 14)), QColor(Qt::white));
        EXPECT_EQ(background(w, cellOfDay(w, 15)), QColor(Qt::yellow));
        w->findChild<QPushButton *>(QStringLiteral("Button2"))->click();
        return platform::mrNone;
    });
    // No day is clicked in this showing. The date has to come from the first one, although May is
    // displayed when Button2 is pressed.
    r.window(QStringLiteral("TfCalender"), [](QWidget *w) {
        showMonth(w, 2023, 5);
        // another month is shown; the remembered date is still the result
        w->findChild<QPushButton *>(QStringLiteral("Button2"))->click();
        return platform::mrNone;
    });
    EXPECT_EQ(cal.showModal(), mrOk);
    EXPECT_EQ(cal.findChild<QLabel *>(QStringLiteral("Label4"))->text(), QStringLiteral("2023/03/15"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("CalendarLastSet")), QStringLiteral("45000\t2023/03/15"));
    EXPECT_EQ(cal.showModal(), mrOk);
    EXPECT_EQ(cal.selectedText(), QStringLiteral("2023/03/15"));
}

TEST(TfCalender, SetWithoutADateReturnsOkAndStoresNothing)
{
    WriteSettingString(QStringLiteral("CalendarLastSet"), QStringLiteral("45000\t2023/03/15"));
    TfCalender cal;
    ScriptedResponder r;
    r.window(QStringLiteral("TfCalender"), [](QWidget *w) {
        EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("Label4"))->text(), QStringLiteral("2023/03/15"));
        // Clearing affects the selection alone: the stored text must survive the following Button2
        // click, as the last check confirms.
        w->findChild<QPushButton *>(QStringLiteral("Button1"))->click(); // クリア
        w->findChild<QPushButton *>(QStringLiteral("Button2"))->click();
        return platform::mrNone;
    });
    EXPECT_EQ(cal.showModal(), mrOk);
    EXPECT_EQ(cal.selectedText(), QString());
    EXPECT_EQ(ReadSettingString(QStringLiteral("CalendarLastSet")), QStringLiteral("45000\t2023/03/15"));
}

TEST(TfCalender, AStoredValueItCouldNotHaveWrittenIsIgnored)
{
    // This text has no tab, so it decodes to no date and the window starts without a selection.
    WriteSettingString(QStringLiteral("CalendarLastSet"), QStringLiteral("yesterday"));
    TfCalender cal;
    cal.show();
    EXPECT_EQ(cal.selectedText(), QString());
}

TEST(TfCalender, ClickingAWeekdayHeaderChangesNothing)
{
    TfCalender cal;
    cal.show();
    showMonth(&cal, 2023, 10);
    clickCell(&cal, cellOfDay(&cal, 5));
    const QString before = cal.selectedText();
    for (int k = 0; k < 7; ++k)
        clickCell(&cal, k);
    EXPECT_EQ(cal.selectedText(), before);
    // Checked as well so that the comparison above cannot pass merely because both texts are
    // empty.
    EXPECT_EQ(before, QStringLiteral("2023/10/05"));
}

TEST(TfCalender, AnEmptiedFieldKeepsTheMonthWithoutAMessageButANonDateIsReported)
{
    TfCalender cal;
    cal.show();
    showMonth(&cal, 2023, 10);
    ScriptedResponder r;
    // The fields are emptied one after the other, so the half-empty state in between has to stay
    // silent too.
    cal.findChild<QLineEdit *>(QStringLiteral("Edit1"))->clear();
    cal.findChild<QLineEdit *>(QStringLiteral("Edit2"))->clear();
    EXPECT_TRUE(r.shown().empty());
    EXPECT_EQ(cal.shownDate(), QDate(2023, 10, 1));

    struct Case {
        const char *year, *month;
    };
    // Month 13 and month 0 do not exist, nor does a year 0 in QDate; 10000 is refused although
    // QDate could hold it. The lone character leaves no digits and so reads as 0, not as an
    // emptied field.
    const Case bad[] = {{"2023", "13"}, {"2023", "0"}, {"0", "5"}, {"10000", "5"}, {"年", "5"}};
    for (const Case &c : bad) {
        // Restores a valid month first, so that each bad pair is judged against October 2023 and
        // not against the remains of the previous case.
        showMonth(&cal, 2023, 10);
        r.answerAllWith(mrOk);
        const size_t before = r.shown().size();
        cal.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QString::fromUtf8(c.year));
        cal.findChild<QLineEdit *>(QStringLiteral("Edit2"))->setText(QString::fromUtf8(c.month));
        // At least one message, not exactly one: both setText calls can report. Year 0 is already
        // wrong beside month 10 and still wrong once the month becomes 5.
        ASSERT_GE(r.shown().size(), before + 1) << c.year << "/" << c.month;
        EXPECT_EQ(r.shown().back().kind, platform::Shown::Error);
        EXPECT_EQ(cal.shownDate(), QDate(2023, 10, 1)) << "the month shown stays";
        EXPECT_EQ(cell(&cal, 7)->text(), QStringLiteral("1"));
    }
}
