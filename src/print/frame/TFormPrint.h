#pragma once
#include "platform/Form.h"

// "印刷設定フォーム": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TFormPrint : public platform::Form {
    Q_OBJECT
public:
    explicit TFormPrint(QWidget *parent = nullptr);
};
