#pragma once
#include "platform/Form.h"

// "会社・プラント情報": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TfEditKaisya : public platform::Form {
    Q_OBJECT
public:
    explicit TfEditKaisya(QWidget *parent = nullptr);
};
