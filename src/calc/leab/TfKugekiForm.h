#pragma once
#include "platform/Form.h"

// "空隙率算出": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TfKugekiForm : public platform::Form {
    Q_OBJECT
public:
    explicit TfKugekiForm(QWidget *parent = nullptr);
};
