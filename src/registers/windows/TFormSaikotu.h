#pragma once
#include "platform/Form.h"

// "再生骨材の登録": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TFormSaikotu : public platform::Form {
    Q_OBJECT
public:
    explicit TFormSaikotu(QWidget *parent = nullptr);
};
