#pragma once
#include "platform/Form.h"

// "保存場所の設定": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class Tfkankyouset : public platform::Form {
    Q_OBJECT
public:
    explicit Tfkankyouset(QWidget *parent = nullptr);
};
