#pragma once
#include "platform/Form.h"

// "手動設定": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TFormRangeYSet : public platform::Form {
    Q_OBJECT
public:
    explicit TFormRangeYSet(QWidget *parent = nullptr);
};
