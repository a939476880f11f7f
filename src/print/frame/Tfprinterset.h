#pragma once
#include "platform/Form.h"

// "印刷設定": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class Tfprinterset : public platform::Form {
    Q_OBJECT
public:
    explicit Tfprinterset(QWidget *parent = nullptr);
};
