#pragma once
#include "platform/Form.h"

// "データ選択": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TFormselect : public platform::Form {
    Q_OBJECT
public:
    explicit TFormselect(QWidget *parent = nullptr);
};
