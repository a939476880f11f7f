/*
 * Shows one month as a grid of days and lets the user pick a date. fDate holds the month on
 * display and ShowMonth draws it; the arrows, the year and month fields and Button3 all reach it
 * through moveTo. The picked date is kept apart from that, in the hidden ListView1 and Label4, so
 * paging through months does not lose it. A click travels from eventFilter through SelectDay to
 * selectDate. Button2 stores the pick in the settings, from which the next showing restores it.
 */
#include "core/windows/TfCalender.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include "core/CalendarDays.h"
#include "core/SettingsStore.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"

namespace {

// Seven columns by seven rows. Six rows of days are needed: a month of 31 days that begins on a
// Saturday fills 6 + 31 = 37 places, more than five weeks hold.
constexpr int kCells = 49;
const QString kLastSet = QStringLiteral("CalendarLastSet");

QToolButton *makeArrow(const QString &name, const QString &text, QWidget *parent, int x, int y)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setGeometry(x, y, 23, 22);
    return b;
}

// The background shows only on a label with autoFillBackground on, as the constructor sets it for
// the cells.
void setCellColours(QLabel *cell, const QColor &background, const QColor &text)
{
    QPalette p = cell->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, text);
    cell->setPalette(p);
}

} // namespace

TfCalender::TfCalender(QWidget *parent) : platform::Form(parent)
{
    // A date to pick: closing picks none and asks nothing.
    setClosingAsks(false);
    setObjectName(QStringLiteral("fCalender"));
    setWindowTitle(QStringLiteral("カレンダー"));
    setClientSize(257, 346);

    SpeedButton1 = makeArrow(QStringLiteral("SpeedButton1"), QStringLiteral("<"), this, 11, 10);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(36, 10, 60, 22);
    SpeedButton2 = makeArrow(QStringLiteral("SpeedButton2"), QStringLiteral(">"), this, 98, 10);
    auto *yearLabel = new QLabel(QStringLiteral("年"), this);
    yearLabel->setGeometry(124, 12, 16, 20);

    SpeedButton3 = makeArrow(QStringLiteral("SpeedButton3"), QStringLiteral("<"), this, 11, 40);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(36, 40, 60, 22);
    SpeedButton4 = makeArrow(QStringLiteral("SpeedButton4"), QStringLiteral(">"), this, 98, 40);
    auto *monthLabel = new QLabel(QStringLiteral("月"), this);
    monthLabel->setGeometry(124, 42, 16, 20);

    Button3 = new QPushButton(QStringLiteral("今月"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setGeometry(160, 9, 86, 25);
    Button1 = new QPushButton(QStringLiteral("クリア"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(160, 39, 86, 25);

    Panel4 = new QFrame(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setGeometry(11, 74, 235, 192);

    auto *bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("Panel3"));
    bottom->setGeometry(0, 290, 257, 56);
    Button2 = new QPushButton(QStringLiteral("設定"), bottom);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(86, 14, 86, 28);

    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setVisible(false);
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setColumnCount(2);
    ListView1->setVisible(false);

    // The 49 cells: row 0 the weekday header, rows 1 to 6 the days.
    const int w = Panel4->width() / 7;
    const int h = Panel4->height() / 7;
    DPanel.resize(kCells);
    cellDate.resize(kCells);
    for (int k = 0; k < kCells; ++k) {
        auto *cell = new QLabel(Panel4);
        cell->setObjectName(QStringLiteral("DPanel%1").arg(k));
        // Integer division makes each cell 235 / 7 = 33 wide and 192 / 7 = 27 high, so cell 16
        // (row 2, column 2) stands at 66, 54.
        cell->setGeometry((k % 7) * w, (k / 7) * h, w, h);
        cell->setAlignment(Qt::AlignCenter);
        cell->setAutoFillBackground(true);
        cell->setLineWidth(1);
        if (k < 7) {
            cell->setFrameStyle(QFrame::Panel | QFrame::Raised);
            setCellColours(cell, palette().color(QPalette::Button), Qt::black);
        } else {
            cell->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            setCellColours(cell, Qt::white, Qt::black);
            // Only day cells are watched, so a click on a weekday name does nothing.
            cell->installEventFilter(this);
        }
        DPanel[k] = cell;
    }

    // The day is set to 1 because the same day may not exist in the other year: 29 February 2024
    // has no counterpart in 2025.
    platform::OnCommand(SpeedButton1, &QToolButton::clicked, this, [this] { moveTo(QDate(fDate.year() - 1, fDate.month(), 1)); });
    platform::OnCommand(SpeedButton2, &QToolButton::clicked, this, [this] { moveTo(QDate(fDate.year() + 1, fDate.month(), 1)); });
    platform::OnCommand(SpeedButton3, &QToolButton::clicked, this,
            [this] { moveTo(QDate(fDate.year(), fDate.month(), 1).addMonths(-1)); });
    // addMonths carries into the year, so December 2024 goes on to January 2025.
    platform::OnCommand(SpeedButton4, &QToolButton::clicked, this,
            [this] { moveTo(QDate(fDate.year(), fDate.month(), 1).addMonths(1)); });
    platform::OnCommand(Button3, &QPushButton::clicked, this, [this] { moveTo(QDate::currentDate()); });
    platform::OnCommand(Button1, &QPushButton::clicked, this, [this] {
        clearSelection();
        ShowMonth();
    });
    platform::OnCommand(Edit1, &QLineEdit::textChanged, this, &TfCalender::fieldsChanged);
    platform::OnCommand(Edit2, &QLineEdit::textChanged, this, &TfCalender::fieldsChanged);
    platform::OnCommand(Button2, &QPushButton::clicked, this, &TfCalender::setClicked);

    // Nothing is drawn yet; the cells get their texts and dates from the first showEvent.
    fDate = QDate::currentDate();
}

QString TfCalender::selectedText() const { return Label4->text(); }

void TfCalender::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored. Going on would replace the user's pick with the stored date.
    if (event->spontaneous())
        return;
    centreOnScreen();
    platform::RunCommand([this] {
        // The stored date is selected before ShowMonth, which colours it. fDate is left alone, so
        // the calendar opens on the month shown last, even if the stored date lies in another.
        clearSelection();
        if (const auto last = CalendarLastSetDate(ReadSettingString(kLastSet)))
            selectDate(*last);
        ShowMonth();
    });
}

// Forgets the pick without repainting; the callers follow with ShowMonth to take the yellow off
// its cell.
void TfCalender::clearSelection()
{
    ListView1->clear();
    Label4->clear();
}

// Clearing first keeps the list at one entry at most, and the other methods take an empty list to
// mean that nothing is picked. Column 0 holds the day number, column 1 the date text that Label4
// repeats.
void TfCalender::selectDate(const QDate &date)
{
    ListView1->clear();
    auto *entry = new QTreeWidgetItem(ListView1);
    entry->setText(0, QString::number(CalendarDayNumber(date)));
    entry->setText(1, CalendarDateText(date));
    Label4->setText(CalendarDateText(date));
}

void TfCalender::moveTo(const QDate &date)
{
    // Stepping back from year 1 asks for year 0, which QDate does not have; the month on display
    // then stays.
    if (!date.isValid())
        return;
    fDate = date;
    ShowMonth();
}

void TfCalender::ShowMonth()
{
    // Setting the fields sends textChanged, and drawing_ makes fieldsChanged ignore it. Otherwise,
    // going from December 2024 to January 2025, the new year would be read with the old month and
    // December 2025 asked for.
    drawing_ = true;
    fMonth = fDate.month();
    Edit1->setText(QString::number(fDate.year()));
    Edit2->setText(QString::number(fMonth));
    drawing_ = false;

    static const char *const kWeekdays[] = {"日", "月", "火", "水", "木", "金", "土"};
    const auto columnColour = [](int column) -> QColor {
        return column == 0 ? QColor(Qt::red) : column == 6 ? QColor(Qt::blue) : QColor(Qt::black);
    };
    // The pick is read back from its text, so CalendarDateText has to write yyyy/MM/dd for the
    // cell to be marked. With no pick the date is invalid and equals no day of the grid.
    const QDate selected = ListView1->topLevelItemCount() > 0
                               ? QDate::fromString(ListView1->topLevelItem(0)->text(1), QStringLiteral("yyyy/MM/dd"))
                               : QDate();
    for (int k = 0; k < 7; ++k) {
        DPanel[k]->setText(QString::fromUtf8(kWeekdays[k]));
        setCellColours(DPanel[k], palette().color(QPalette::Button), columnColour(k));
    }
    const auto days = CalendarMonthDays(fDate);
    for (int i = 0; i < 42; ++i) {
        // The 42 days follow the header row: days[0] goes to cell 7 and days[41] to cell 48. Days
        // of the neighbouring months are drawn in silver but can be picked too.
        const int k = i + 7;
        const QDate d = days[i];
        cellDate[k] = d;
        DPanel[k]->setText(QString::number(d.day()));
        const QColor text = d.month() == fMonth ? columnColour(k % 7) : QColor(0xC0, 0xC0, 0xC0); // silver
        setCellColours(DPanel[k], d == selected ? QColor(Qt::yellow) : QColor(Qt::white), text);
    }
}

void TfCalender::SelectDay(int cell)
{
    if (cell < 7 || cell >= kCells)
        return;
    // Redrawing the month takes the yellow off the cell picked before. It keeps fDate, so cellDate
    // still holds the same dates below.
    if (ListView1->topLevelItemCount() > 0) {
        clearSelection();
        ShowMonth();
    }
    selectDate(cellDate[cell]);
    // The text colour is carried over, so a Sunday stays red and a neighbouring month's day stays
    // silver. The month on display does not change either.
    setCellColours(DPanel[cell], Qt::yellow, DPanel[cell]->palette().color(QPalette::WindowText));
}

void TfCalender::fieldsChanged()
{
    // ShowMonth is filling the fields itself, so this is no entry by the user.
    if (drawing_)
        return;
    const auto year = CalendarFieldNumber(Edit1->text());
    const auto month = CalendarFieldNumber(Edit2->text());
    // An emptied field is a number being typed: the month shown stays, without a message.
    if (!year || !month)
        return;
    // Month 0 or 13 makes this date invalid. The year needs its own test, because QDate also
    // accepts negative years and years above 9999.
    const QDate first(*year, *month, 1);
    if (*year < 1 || *year > 9999 || !first.isValid()) {
        platform::Dialogs::error(QStringLiteral("%1年%2月は正しい日付ではありません。").arg(*year).arg(*month));
        return;
    }
    moveTo(first);
}

void TfCalender::setClicked()
{
    // With nothing picked, the setting keeps its former date, yet the form still closes with OK;
    // selectedText is then empty.
    if (ListView1->topLevelItemCount() > 0) {
        const QTreeWidgetItem *entry = ListView1->topLevelItem(0);
        WriteSettingString(kLastSet, entry->text(0) + QLatin1Char('\t') + entry->text(1));
    }
    setModalResult(platform::mrOk);
}

bool TfCalender::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // The cast pointer is only compared, never followed; an object that is no cell gives -1
        // and goes on to the base class.
        const int cell = int(DPanel.indexOf(static_cast<QLabel *>(watched)));
        if (cell >= 7) {
            platform::RunCommand([&] { SelectDay(cell); });
            return true;
        }
    }
    return platform::Form::eventFilter(watched, event);
}

// The one calendar of the program, made at the first call, which needs a running QApplication. If
// the form is deleted elsewhere, the QPointer turns null and the next call makes a new one.
TfCalender *fCalender()
{
    static QPointer<TfCalender> instance;
    if (!instance) {
        instance = new TfCalender;
        // A widget must not outlive the application object, so the form is deleted when that is
        // torn down; if it is already gone, deleting null does nothing.
        qAddPostRoutine([] { delete instance.data(); });
    }
    return instance;
}
