#pragma once
#include "platform/Form.h"

// "石粉の登録": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TFormIsiko : public platform::Form {
    Q_OBJECT
public:
    explicit TFormIsiko(QWidget *parent = nullptr);
};
