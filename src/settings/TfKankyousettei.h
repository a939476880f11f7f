#pragma once
#include "platform/Form.h"

// "各種設定": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TfKankyousettei : public platform::Form {
    Q_OBJECT
public:
    explicit TfKankyousettei(QWidget *parent = nullptr);
};
