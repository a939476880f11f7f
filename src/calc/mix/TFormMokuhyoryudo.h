#pragma once
#include "calc/TDesignStepForm.h"

// "目標粒度の設定": the design step of the target gradation.
// Its controls and computation are still to come; for now it offers the step buttons only.
class TFormMokuhyoryudo : public TDesignStepForm {
    Q_OBJECT
public:
    explicit TFormMokuhyoryudo(QWidget *parent = nullptr);
};
