#pragma once
#include "calc/TDesignStepForm.h"

// "設定アスファルト量における室内配合": the design step of the lab mix at the set asphalt content; on OK the record's ISitunai holds it.
// Its controls and computation are still to come; for now it offers the step buttons only.
class TFormSitunai : public TDesignStepForm {
    Q_OBJECT
public:
    explicit TFormSitunai(QWidget *parent = nullptr);
};
