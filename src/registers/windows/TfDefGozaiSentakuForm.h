#pragma once
#include "platform/Form.h"

// "合材選択画面": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TfDefGozaiSentakuForm : public platform::Form {
    Q_OBJECT
public:
    explicit TfDefGozaiSentakuForm(QWidget *parent = nullptr);
};
