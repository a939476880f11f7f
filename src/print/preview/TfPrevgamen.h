#pragma once
#include "platform/Form.h"

// "プレビュー": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TfPrevgamen : public platform::Form {
    Q_OBJECT
public:
    explicit TfPrevgamen(QWidget *parent = nullptr);
};
