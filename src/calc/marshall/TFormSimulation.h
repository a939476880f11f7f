#pragma once
#include "platform/Form.h"

// "シミュレーションの設定フォーム１": the settings of the Marshall simulation; the Marshall test window opens it, created for a run of the design steps. Its controls and behaviour are still to come.
class TFormSimulation : public platform::Form {
    Q_OBJECT
public:
    explicit TFormSimulation(QWidget *parent = nullptr);
};
