#pragma once
#include "platform/Form.h"

// "アスファルトの登録": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TFormAsfalt : public platform::Form {
    Q_OBJECT
public:
    explicit TFormAsfalt(QWidget *parent = nullptr);
};
