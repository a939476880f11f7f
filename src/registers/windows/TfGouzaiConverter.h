#pragma once
#include "platform/Form.h"

// "合材コンバーター": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TfGouzaiConverter : public platform::Form {
    Q_OBJECT
public:
    explicit TfGouzaiConverter(QWidget *parent = nullptr);
};
