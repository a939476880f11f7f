#pragma once
#include <QDate>
#include <QVector>

#include "platform/Form.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;

// The calendar "カレンダー": the user picks one date in a month grid; after OK the caller reads the chosen date's
// text "yyyy/mm/dd" from Label4 (empty when none was chosen). The last date set is remembered in the setting
// CalendarLastSet and preselected at the next showing; the month shown stays from one showing to the next.
class TfCalender : public platform::Form {
    Q_OBJECT
public:
    explicit TfCalender(QWidget *parent = nullptr);

    // The text of the chosen date, or "" (what callers read from Label4).
    QString selectedText() const;
    // The month shown (a date within it).
    QDate shownDate() const { return fDate; }

    // Draws the month of fDate.
    void ShowMonth();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SelectDay(int cell);
    void clearSelection();
    void selectDate(const QDate &date);
    void moveTo(const QDate &date);
    void fieldsChanged();
    void setClicked();

    QToolButton *SpeedButton1;
    QLineEdit *Edit1;
    QToolButton *SpeedButton2;
    QToolButton *SpeedButton3;
    QLineEdit *Edit2;
    QToolButton *SpeedButton4;
    QPushButton *Button3;
    QPushButton *Button1;
    QFrame *Panel4;
    QPushButton *Button2;
    QLabel *Label4;
    QTreeWidget *ListView1;

    QDate fDate;
    int fMonth = 0;
    QVector<QLabel *> DPanel; // 49 cells: the weekday header, then six weeks
    QVector<QDate> cellDate;  // the date of each day cell (index as DPanel; the header's stay invalid)
    bool drawing_ = false;
};

// The one calendar of the program, made at its first use.
TfCalender *fCalender();
