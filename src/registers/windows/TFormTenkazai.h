#pragma once
#include "platform/Form.h"

// "再生添加剤の登録": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TFormTenkazai : public platform::Form {
    Q_OBJECT
public:
    explicit TFormTenkazai(QWidget *parent = nullptr);
};
