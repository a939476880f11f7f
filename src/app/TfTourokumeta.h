#pragma once
#include "platform/Form.h"

class QLabel;
class QProgressBar;

// "登録しています": a notice with a label and a progress bar, without behaviour of its own.
class TfTourokumeta : public platform::Form {
    Q_OBJECT
public:
    explicit TfTourokumeta(QWidget *parent = nullptr);

    QLabel *Label1;
    QProgressBar *ProgressBar1;
};
