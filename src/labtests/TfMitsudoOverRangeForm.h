#pragma once
#include "platform/Form.h"

// "切り込砕石30-0用": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TfMitsudoOverRangeForm : public platform::Form {
    Q_OBJECT
public:
    explicit TfMitsudoOverRangeForm(QWidget *parent = nullptr);
};
