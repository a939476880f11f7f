#pragma once
#include "platform/Form.h"

// "2.36直近設定": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TfCyokinSetForm : public platform::Form {
    Q_OBJECT
public:
    explicit TfCyokinSetForm(QWidget *parent = nullptr);
};
