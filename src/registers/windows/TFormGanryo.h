#pragma once
#include "platform/Form.h"

// "顔料の登録": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TFormGanryo : public platform::Form {
    Q_OBJECT
public:
    explicit TFormGanryo(QWidget *parent = nullptr);
};
