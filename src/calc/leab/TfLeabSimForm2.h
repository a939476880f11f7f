#pragma once
#include "platform/Form.h"

// "LEABシミュレーション": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TfLeabSimForm2 : public platform::Form {
    Q_OBJECT
public:
    explicit TfLeabSimForm2(QWidget *parent = nullptr);
};
