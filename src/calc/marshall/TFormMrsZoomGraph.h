#pragma once
#include "platform/Form.h"

// "マーシャルグラフ": created at start-up and kept for the program's life; its controls and behaviour are still to come.
class TFormMrsZoomGraph : public platform::Form {
    Q_OBJECT
public:
    explicit TFormMrsZoomGraph(QWidget *parent = nullptr);
};
