#pragma once
#include "platform/Form.h"

// "新骨材の登録": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TFormSinkotu : public platform::Form {
    Q_OBJECT
public:
    explicit TFormSinkotu(QWidget *parent = nullptr);
};
