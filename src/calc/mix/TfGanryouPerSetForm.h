#pragma once
#include "platform/Form.h"

// "fGanryouPerSetForm": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TfGanryouPerSetForm : public platform::Form {
    Q_OBJECT
public:
    explicit TfGanryouPerSetForm(QWidget *parent = nullptr);
};
