#pragma once
#include <QPointer>

#include "platform/Form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class TSimCalendar;
class TfKotuzaiMitudoKyusui;
namespace platform {
class Grid;
}

// "シュミレーション設定": the density-test data generator. The user keeps ranges per settings number ("No." 0 is
// row 2 of HINKANSIM, N is 2000 + N), chooses dates on the calendar and runs: the ranges go into the density-test
// record and the density-test window draws the tests (MitudoKyusuiSimulation); the settings are stored afterwards.
// The check box chooses one-date mode (results left on screen) or all-dates mode (one stored test per date).
class TfMitudoKyusuiSim : public platform::Form {
    Q_OBJECT
public:
    explicit TfMitudoKyusuiSim(TfKotuzaiMitudoKyusui *test = nullptr);

    void Ad1Make();
    // Loads / stores the settings row of the number box.
    void LoadData();
    void SaveData();
    void RunClick(); // 実行
    void CheckBox1Click();
    // Back to how the window is made: the first settings number, this month, no date picked. Its next showing
    // loads the settings of that number.
    void Reset();

    QLineEdit *Edit2; // No.
    QSpinBox *UpDown1;
    QLineEdit *Edit1; // 名称
    QCheckBox *CheckBox1;
    QLabel *Label3;
    platform::Grid *Ad1;
    TSimCalendar *Calendar;
    QPushButton *Button1; // 実行
    QPushButton *Button2; // 閉じる
    QMenu *PopupMenu1;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPointer<TfKotuzaiMitudoKyusui> test_;
    // The No. of the settings shown (loaded or stored last).
    QString shownNumber_;
};
