#pragma once
#include "calc/TDesignStepForm.h"

// "再生添加量の計算": the design step of the recycled-additive amount.
// Its controls and computation are still to come; for now it offers the step buttons only.
class TFormSaiTenkaryo : public TDesignStepForm {
    Q_OBJECT
public:
    explicit TFormSaiTenkaryo(QWidget *parent = nullptr);
};
