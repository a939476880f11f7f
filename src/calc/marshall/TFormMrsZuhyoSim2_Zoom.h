#pragma once
#include "platform/Form.h"

// "グラフ": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TFormMrsZuhyoSim2_Zoom : public platform::Form {
    Q_OBJECT
public:
    explicit TFormMrsZuhyoSim2_Zoom(QWidget *parent = nullptr);
};
