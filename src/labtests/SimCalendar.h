#pragma once
#include <QWidget>

#include "platform/DateTime.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// The month calendar of the test-data generators: the user clicks days to choose them (a chosen day is yellow)
// and clicks again to drop them; the chosen days are the items of ListView1 (caption: the serial day number,
// sorted; sub-item: "yyyy/mm/dd"), the only store of the choice. Year and month boxes, "<" / ">" for the year
// and for the month, "今月" and "クリア" move the calendar or empty the choice.
class TSimCalendar : public QWidget {
    Q_OBJECT
public:
    explicit TSimCalendar(QWidget *parent = nullptr);

    // The month of fDate is drawn; fMonth is its month number.
    platform::TDateTime fDate = 0;
    int fMonth = 0;
    void DrawCalendar();
    // A click on cell i (0..48; the first seven are the weekday titles, which do not react).
    void DayPanelClick(int i);
    // Chooses or drops a day as a click on its cell would (the day need not be shown).
    void ToggleDay(platform::TDateTime day);
    // The chosen dates as "yyyy/mm/dd", in list order.
    QStringList ChosenDates() const;
    void ClearDates();

    QLabel *DPanel[49] = {};
    QLineEdit *EditYear, *EditMonth;
    QPushButton *YearPrev, *YearNext, *MonthPrev, *MonthNext, *ThisMonth, *ClearButton;
    QTreeWidget *ListView1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void goTo(int year, int month);
    bool drawing_ = false;
};
