#pragma once
#include "platform/Form.h"

// "シュミレーション設定": the density-test data generator's settings window. The density-test window makes one when
// it is created, shows it modeless from "ｼﾐｭﾚｰｼｮﾝ" and releases it when it closes. Its ranges, calendar and run are
// still to come: for now it is an empty window.
class TfMitudoKyusuiSim : public platform::Form {
    Q_OBJECT
public:
    explicit TfMitudoKyusuiSim(QWidget *parent = nullptr);
};
