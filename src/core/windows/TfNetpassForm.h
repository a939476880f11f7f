#pragma once
#include "platform/Form.h"

// "ネットワーク設定画面": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TfNetpassForm : public platform::Form {
    Q_OBJECT
public:
    explicit TfNetpassForm(QWidget *parent = nullptr);
};
