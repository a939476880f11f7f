#pragma once
#include "platform/Form.h"

// "LEABマーシャル試験": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TfLEABMrsSetForm : public platform::Form {
    Q_OBJECT
public:
    explicit TfLEABMrsSetForm(QWidget *parent = nullptr);
};
