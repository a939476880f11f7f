#pragma once
#include "calc/TDesignStepForm.h"

// "計算に用いる材料の密度": the design step of the densities used in calculation.
// Its controls and computation are still to come; for now it offers the step buttons only.
class TFormSaiyohijyu : public TDesignStepForm {
    Q_OBJECT
public:
    explicit TFormSaiyohijyu(QWidget *parent = nullptr);
};
