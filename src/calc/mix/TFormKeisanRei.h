#pragma once
#include "platform/Form.h"

// "計算例": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TFormKeisanRei : public platform::Form {
    Q_OBJECT
public:
    explicit TFormKeisanRei(QWidget *parent = nullptr);
};
