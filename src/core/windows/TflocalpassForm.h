#pragma once
#include "platform/Form.h"

// "ローカル設定画面": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TflocalpassForm : public platform::Form {
    Q_OBJECT
public:
    explicit TflocalpassForm(QWidget *parent = nullptr);
};
