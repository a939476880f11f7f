#pragma once
#include "platform/Form.h"

// "添加材料の登録": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TFormTenkazairyo : public platform::Form {
    Q_OBJECT
public:
    explicit TFormTenkazairyo(QWidget *parent = nullptr);
};
