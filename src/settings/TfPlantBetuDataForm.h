#pragma once
#include "platform/Form.h"

// "プラント別混合物データ": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TfPlantBetuDataForm : public platform::Form {
    Q_OBJECT
public:
    explicit TfPlantBetuDataForm(QWidget *parent = nullptr);
};
