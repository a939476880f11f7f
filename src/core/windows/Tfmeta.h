#pragma once
#include "platform/Form.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace platform {
class Timer;
}

// The save notice "データ保存中": shown modally for about one second (five ticks of 200 ms) whenever a record is
// stored, after the caller has chosen between insert and update and before the statement runs. It closes itself;
// no one answers it, so it does not go through the dialog service's responder.
class Tfmeta : public platform::Form {
    Q_OBJECT
public:
    explicit Tfmeta(QWidget *parent = nullptr);

    // Shows the notice until it closes itself (or the user closes it); returns mrCancel as a closed window does.
    int showModal() override;

    // Ticks counted in the current (or last) showing.
    int ticks() const { return count_; }
    // How many times the notice has been shown (tests of the callers check that a save showed it).
    int showings() const { return showings_; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void Timer1Timer();

    QLabel *Label1;
    QProgressBar *ProgressBar1;
    platform::Timer *Timer1;
    QPushButton *Button1;
    int count_ = 0;
    int showings_ = 0;
};

// The one save notice of the program, made at its first use.
Tfmeta *fmeta();
