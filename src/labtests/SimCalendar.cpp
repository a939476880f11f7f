/*
 * Shows one month as a grid of clickable days and keeps the days the user has chosen. Navigation
 * by button, box or list item changes fDate and ends in DrawCalendar, which repaints all cells
 * from fDate and from the items of ListView1. A click on a day runs from eventFilter through
 * DayPanelClick to ToggleDay, which adds or removes the list item and redraws. The cells hold no
 * choice of their own, so any code that changes the list has to call DrawCalendar afterwards.
 */
#include "labtests/SimCalendar.h"

#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

#include "core/NumberText.h"
#include "platform/CommandGuard.h"
#include "platform/Grid.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"

namespace {

using platform::kYellow;
const QColor kWhite(255, 255, 255);
using platform::kSilver;

QString dayText(const QDate &d) { return d.toString(QStringLiteral("yyyy/MM/dd")); }
// The whole part of the date value numbers the day; it serves as cell tag and as list key, so both
// must come from the same conversion.
int serial(const QDate &d) { return int(std::trunc(platform::toTDateTime(d))); }

void paint(QLabel *cell, const QColor &back, const QColor &font)
{
    cell->setStyleSheet(QStringLiteral("background:%1;color:%2;border:1px solid gray;").arg(back.name(), font.name()));
}

} // namespace

TSimCalendar::TSimCalendar(QWidget *parent) : QWidget(parent)
{
    using platform::NewControl;
    setObjectName(QStringLiteral("SimCalendar"));
    fDate = platform::now();
    YearPrev = NewControl<QPushButton>(this, QStringLiteral("YearPrev"), QStringLiteral("<"));
    EditYear = NewControl<QLineEdit>(this, QStringLiteral("EditYear"));
    YearNext = NewControl<QPushButton>(this, QStringLiteral("YearNext"), QStringLiteral(">"));
    MonthPrev = NewControl<QPushButton>(this, QStringLiteral("MonthPrev"), QStringLiteral("<"));
    EditMonth = NewControl<QLineEdit>(this, QStringLiteral("EditMonth"));
    MonthNext = NewControl<QPushButton>(this, QStringLiteral("MonthNext"), QStringLiteral(">"));
    ThisMonth = NewControl<QPushButton>(this, QStringLiteral("ThisMonth"), QStringLiteral("今月"));
    ClearButton = NewControl<QPushButton>(this, QStringLiteral("ClearButton"), QStringLiteral("クリア"));
    for (QPushButton *b : {YearPrev, YearNext, MonthPrev, MonthNext})
        b->setMaximumWidth(28);
    EditYear->setMaximumWidth(60);
    EditMonth->setMaximumWidth(40);
    auto *head = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{YearPrev, EditYear, YearNext, new QLabel(QStringLiteral("年"), this),
                                                        MonthPrev, EditMonth, MonthNext, new QLabel(QStringLiteral("月"), this),
                                                        ThisMonth, ClearButton})
        head->addWidget(w);
    head->addStretch();
    auto *cells = new QGridLayout;
    cells->setSpacing(0);
    static const char *const titles[] = {"日", "月", "火", "水", "木", "金", "土"};
    // Seven rows of seven: cells 0 to 6 carry the weekday titles, 7 to 48 the days. Only the day
    // cells get the event filter, as a QLabel has no clicked signal of its own.
    for (int i = 0; i < 49; ++i) {
        auto *cell = NewControl<QLabel>(this, QStringLiteral("DPanel%1").arg(i));
        cell->setAlignment(Qt::AlignCenter);
        cell->setMinimumSize(28, 22);
        if (i < 7)
            cell->setText(QString::fromUtf8(titles[i]));
        else
            cell->installEventFilter(this);
        DPanel[i] = cell;
        cells->addWidget(cell, i / 7, i % 7);
    }
    ListView1 = NewControl<QTreeWidget>(this, QStringLiteral("ListView1"));
    ListView1->setColumnCount(2);
    ListView1->setHeaderHidden(true);
    ListView1->setColumnHidden(0, true); // the serial number only orders the list
    ListView1->setRootIsDecorated(false);
    // The captions are compared as texts, which gives date order as long as the serial numbers
    // have the same number of digits.
    ListView1->setSortingEnabled(true);
    ListView1->sortByColumn(0, Qt::AscendingOrder);
    ListView1->setMaximumWidth(120);
    auto *body = new QHBoxLayout;
    body->addLayout(cells, 1);
    body->addWidget(ListView1);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addLayout(head);
    v->addLayout(body);

    using platform::OnCommand;
    // Counts from the first of the shown month, so the length of a month plays no part, and
    // addMonths carries over the year: January 2024 with −1 gives December 2023.
    const auto shift = [this](int months) {
        const QDate d = platform::toQDate(fDate);
        const QDate first = QDate(d.year(), d.month(), 1).addMonths(months);
        goTo(first.year(), first.month());
    };
    OnCommand(YearPrev, &QPushButton::clicked, this, [shift] { shift(-12); });
    OnCommand(YearNext, &QPushButton::clicked, this, [shift] { shift(12); });
    OnCommand(MonthPrev, &QPushButton::clicked, this, [shift] { shift(-1); });
    OnCommand(MonthNext, &QPushButton::clicked, this, [shift] { shift(1); });
    OnCommand(ThisMonth, &QPushButton::clicked, this, [this] {
        fDate = platform::now();
        DrawCalendar();
    });
    OnCommand(ClearButton, &QPushButton::clicked, this, [this] { ClearDates(); });
    // textEdited fires for the user's typing only, not for setText. DrawCalendar fills these boxes
    // itself, and with textChanged it would call itself again through goTo.
    for (QLineEdit *box : {EditYear, EditMonth})
        OnCommand(box, &QLineEdit::textEdited, this, [this] {
            goTo(int(StrToFloatOrZero(EditYear->text())), int(StrToFloatOrZero(EditMonth->text())));
        });
    OnCommand(ListView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        // The format has to match dayText, which wrote the item's text.
        const QDate d = QDate::fromString(item->text(1), QStringLiteral("yyyy/MM/dd"));
        if (d.isValid())
            goTo(d.year(), d.month());
    });
    // The first drawing needs all cells, both boxes and the list, so it comes last.
    DrawCalendar();
}

// Moves to the first of the given month. A year or month that makes no date, such as month 13,
// brings a warning and leaves fDate and the drawn cells as they were.
void TSimCalendar::goTo(int year, int month)
{
    const QDate first(year, month, 1);
    if (!first.isValid()) {
        platform::Dialogs::warning(QStringLiteral("日付が正しくありません。"));
        return;
    }
    fDate = platform::toTDateTime(first);
    DrawCalendar();
}

void TSimCalendar::DrawCalendar()
{
    const QDate d = platform::toQDate(fDate);
    fMonth = d.month();
    EditYear->setText(QString::number(d.year()));
    EditMonth->setText(QString::number(d.month()));
    const QDate first(d.year(), d.month(), 1);
    // Qt counts Monday as 1 and Sunday as 7, so the remainder is the number of days to step back:
    // a first on Wednesday goes back 3, a first on Sunday 0. At most 6 days come before the first,
    // and 6 + 31 = 37 fit into the 42 day cells.
    const QDate start = first.addDays(-(first.dayOfWeek() % 7)); // the Sunday on or before the first
    for (int i = 0; i < 49; ++i) {
        const int col = i % 7;
        QColor font = col == 0 ? QColor(Qt::red) : col == 6 ? QColor(Qt::blue) : QColor(Qt::black);
        if (i < 7) {
            paint(DPanel[i], palette().button().color(), font);
            continue;
        }
        const QDate day = start.addDays(i - 7);
        // Days of the neighbouring months turn silver, which also replaces the red and blue of the
        // weekend. They can be chosen like the others.
        if (day.month() != fMonth)
            font = kSilver;
        DPanel[i]->setText(QString::number(day.day()));
        // DayPanelClick reads this tag to learn which day the cell stands for, so it must be
        // renewed at each redraw.
        DPanel[i]->setProperty("tag", serial(day));
        const bool chosen = !ListView1->findItems(QString::number(serial(day)), Qt::MatchStartsWith, 0).isEmpty();
        DPanel[i]->setProperty("chosen", chosen);
        paint(DPanel[i], chosen ? kYellow : kWhite, font);
    }
}

void TSimCalendar::DayPanelClick(int i)
{
    // The title cells carry no tag; without this check a call for one of them would toggle day 0.
    if (i < 7 || i >= 49)
        return;
    ToggleDay(DPanel[i]->property("tag").toInt());
}

void TSimCalendar::ToggleDay(platform::TDateTime day)
{
    // Cutting off the time of day makes every moment of a day meet the same list item.
    const int n = int(std::trunc(day));
    const QString caption = QString::number(n);
    const QList<QTreeWidgetItem *> found = ListView1->findItems(caption, Qt::MatchExactly, 0);
    if (found.isEmpty()) {
        auto *item = new QTreeWidgetItem({caption, dayText(platform::toQDate(n))});
        ListView1->addTopLevelItem(item);
    } else {
        // Deleting a QTreeWidgetItem also takes it out of its tree. The loop runs over the
        // separate list that findItems returned, so the removal does not disturb it.
        for (QTreeWidgetItem *item : found)
            delete item;
    }
    DrawCalendar();
}

QStringList TSimCalendar::ChosenDates() const
{
    QStringList dates;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        const QString text = ListView1->topLevelItem(i)->text(1);
        if (!text.isEmpty())
            dates << text;
    }
    return dates;
}

void TSimCalendar::ClearDates()
{
    ListView1->clear();
    DrawCalendar();
}

// Turns the release of a mouse button over a day cell into a click on it and consumes the event.
// The command goes through RunCommand as the buttons' commands go through OnCommand; all other
// events take the normal path.
bool TSimCalendar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        for (int i = 7; i < 49; ++i)
            if (DPanel[i] == watched) {
                platform::RunCommand([this, i] { DayPanelClick(i); });
                return true;
            }
    return QWidget::eventFilter(watched, event);
}
