#pragma once
#include "platform/Form.h"

// "理論最大密度の計算": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TfNewRironMax2 : public platform::Form {
    Q_OBJECT
public:
    explicit TfNewRironMax2(QWidget *parent = nullptr);
};
