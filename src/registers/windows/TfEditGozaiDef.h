#pragma once
#include "platform/Form.h"

// "合材データの登録": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TfEditGozaiDef : public platform::Form {
    Q_OBJECT
public:
    explicit TfEditGozaiDef(QWidget *parent = nullptr);
};
