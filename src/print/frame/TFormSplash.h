#pragma once
#include "platform/Form.h"

class QProgressBar;

// The progress window of the print build: one progress bar (0 to 100) that is at 0 whenever the window shows.
class TFormSplash : public platform::Form {
    Q_OBJECT
public:
    explicit TFormSplash(QWidget *parent = nullptr);
    QProgressBar *ProgressBar1;
    // Moves the bar on by step (not beyond 100) and lets the window repaint.
    void Advance(int step);

protected:
    void showEvent(QShowEvent *event) override;
};
