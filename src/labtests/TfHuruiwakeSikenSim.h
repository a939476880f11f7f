#pragma once
#include <QPointer>

#include "platform/Form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TSimCalendar;
class TfNewHuruiwakesiken;
namespace platform {
class Grid;
}

// "シミュレーション設定": the sieve-test data generator. Per settings number ("データNo." N, row 1000 + N of
// HINKANSIM) it keeps a passing-percentage range per sieve, a name and a sample-mass range; "実行" stores them,
// then draws passing percentages and sample masses into the sieve-test window for the dates chosen on the
// calendar, which derives the masses. One-date mode (setting SimOneOrAll other than "False") leaves the one
// date's results on screen to be checked and stored with "登録"; all-dates mode stores one new test per date.
class TfHuruiwakeSikenSim : public platform::Form {
    Q_OBJECT
public:
    explicit TfHuruiwakeSikenSim(TfNewHuruiwakesiken *test);

    static const QStringList &SieveLabels();

    void GetData(int N);
    void PutData(int N);
    void Ad1Make();
    void Clear();
    // Empties the measured cells of the sieve-test window's grid (titles, labels and the band column stay).
    void FuruiFormAdClear();
    void RunClick();      // 実行
    void Button2Click();  // 合成粒度を選択する
    void CheckBox3Click();

    QLineEdit *Edit1; // データNo.
    QSpinBox *UpDown1;
    QLineEdit *Edit2; // 名称
    QLineEdit *Edit3; // 質量範囲
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3;
    QLineEdit *ComboBox1; // No. of the generated tests
    QLabel *Label4;
    platform::Grid *Ad1;
    TSimCalendar *Calendar;
    QPushButton *Button1; // 実行
    QPushButton *Button2; // 合成粒度を選択する
    QPushButton *Button3; // 閉じる

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Whether a passing-percentage range is entered: a run without one has nothing to draw.
    bool anyRange() const;
    // Draws one test into the sieve-test window (a run has checked anyRange).
    void fillOne();
    QPointer<TfNewHuruiwakesiken> test_;
    // The number of the settings shown (loaded or stored last).
    int shownNumber_ = 0;
};
