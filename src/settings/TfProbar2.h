#pragma once
#include "platform/Form.h"

class QProgressBar;

// The small progress window of the long commands: its caller sets the caption ("生成中", "保存中"), shows it
// without waiting, steps the bar and closes it.
class TfProbar2 : public platform::Form {
    Q_OBJECT
public:
    explicit TfProbar2(QWidget *parent = nullptr);

    // Moves the bar one step on (not beyond its maximum).
    void StepIt();

    QProgressBar *ProgressBar1;
};
