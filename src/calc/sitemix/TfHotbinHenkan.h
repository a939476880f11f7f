#pragma once
#include "platform/Form.h"

// "ホットビンシミュレーション": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TfHotbinHenkan : public platform::Form {
    Q_OBJECT
public:
    explicit TfHotbinHenkan(QWidget *parent = nullptr);
};
