#pragma once
#include "platform/Form.h"

// "シミュレーションの設定フォーム２": the settings of the site mix simulation; the site mix test window opens it, created for a run of the design steps. Its controls and behaviour are still to come.
class TFormGHSimulation : public platform::Form {
    Q_OBJECT
public:
    explicit TFormGHSimulation(QWidget *parent = nullptr);
};
