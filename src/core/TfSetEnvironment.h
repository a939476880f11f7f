#pragma once
#include "platform/Form.h"

// "データ選択": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TfSetEnvironment : public platform::Form {
    Q_OBJECT
public:
    explicit TfSetEnvironment(QWidget *parent = nullptr);
};
