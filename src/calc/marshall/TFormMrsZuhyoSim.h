#pragma once
#include "platform/Form.h"

// "シミュレーション": the chart simulation; the Marshall chart window opens it, created for a run of the design steps. Its controls and behaviour are still to come.
class TFormMrsZuhyoSim : public platform::Form {
    Q_OBJECT
public:
    explicit TFormMrsZuhyoSim(QWidget *parent = nullptr);
};
