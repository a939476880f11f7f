#pragma once
#include "platform/Form.h"

// "アス抽出　シミュレーション": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TfAsCyusyutuSIMForm : public platform::Form {
    Q_OBJECT
public:
    explicit TfAsCyusyutuSIMForm(QWidget *parent = nullptr);
};
