#pragma once
#include "platform/Form.h"

// "ＬＥＡＢシミュレーション": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TfLEABSIMForm : public platform::Form {
    Q_OBJECT
public:
    explicit TfLEABSIMForm(QWidget *parent = nullptr);
};
