#pragma once
#include "platform/Form.h"

// "追加試験": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TfAddShikengamen : public platform::Form {
    Q_OBJECT
public:
    explicit TfAddShikengamen(QWidget *parent = nullptr);
};
