#pragma once
#include "platform/Form.h"

// "名前の登録": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TfSetName : public platform::Form {
    Q_OBJECT
public:
    explicit TfSetName(QWidget *parent = nullptr);
};
