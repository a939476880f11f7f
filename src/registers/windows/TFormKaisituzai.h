#pragma once
#include "platform/Form.h"

// "改質剤の登録": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TFormKaisituzai : public platform::Form {
    Q_OBJECT
public:
    explicit TFormKaisituzai(QWidget *parent = nullptr);
};
