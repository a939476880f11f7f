#pragma once
#include "platform/Form.h"

// "引き継ぐプラントの選択": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TfSelectHandOverPlant : public platform::Form {
    Q_OBJECT
public:
    explicit TfSelectHandOverPlant(QWidget *parent = nullptr);
};
