#pragma once
#include "calc/TDesignStepForm.h"

// "新アスファルト量の計算": the design step of the new asphalt amount.
// Its controls and computation are still to come; for now it offers the step buttons only.
class TFormSinAsRyo : public TDesignStepForm {
    Q_OBJECT
public:
    explicit TFormSinAsRyo(QWidget *parent = nullptr);
};
