#pragma once
#include "calc/TDesignStepForm.h"

// "最終現場配合表": the design step of the final site mix table (the second table of IGenbaHaigoHyo).
// Its controls and computation are still to come; for now it offers the step buttons only.
class TFormSaisyuGenbaHaigoHyo2 : public TDesignStepForm {
    Q_OBJECT
public:
    explicit TFormSaisyuGenbaHaigoHyo2(QWidget *parent = nullptr);
};
