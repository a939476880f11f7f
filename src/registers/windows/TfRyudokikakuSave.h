#pragma once
#include "platform/Form.h"

// "粒度規格の登録": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TfRyudokikakuSave : public platform::Form {
    Q_OBJECT
public:
    explicit TfRyudokikakuSave(QWidget *parent = nullptr);
};
