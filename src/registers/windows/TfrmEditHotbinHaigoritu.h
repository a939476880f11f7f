#pragma once
#include "platform/Form.h"

// "TfrmEditHotbinHaigoritu": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TfrmEditHotbinHaigoritu : public platform::Form {
    Q_OBJECT
public:
    explicit TfrmEditHotbinHaigoritu(QWidget *parent = nullptr);
};
