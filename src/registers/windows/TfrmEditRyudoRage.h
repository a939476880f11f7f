#pragma once
#include "platform/Form.h"

// "TfrmEditRyudoRage": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TfrmEditRyudoRage : public platform::Form {
    Q_OBJECT
public:
    explicit TfrmEditRyudoRage(QWidget *parent = nullptr);
};
