#pragma once
#include "platform/Form.h"

// "プレビュー画面": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TFormPrev : public platform::Form {
    Q_OBJECT
public:
    explicit TFormPrev(QWidget *parent = nullptr);
};
