#pragma once
#include "platform/Form.h"

// "印鑑設定": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TfHaigouInkanSetForm : public platform::Form {
    Q_OBJECT
public:
    explicit TfHaigouInkanSetForm(QWidget *parent = nullptr);
};
