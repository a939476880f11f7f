#pragma once
#include "platform/Form.h"

// "シミュレーション設定": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TFormMrsSim2 : public platform::Form {
    Q_OBJECT
public:
    explicit TFormMrsSim2(QWidget *parent = nullptr);
};
