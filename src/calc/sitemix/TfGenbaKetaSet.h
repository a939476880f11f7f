#pragma once
#include "platform/Form.h"

// "現場最終配合表の桁設定": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TfGenbaKetaSet : public platform::Form {
    Q_OBJECT
public:
    explicit TfGenbaKetaSet(QWidget *parent = nullptr);
};
