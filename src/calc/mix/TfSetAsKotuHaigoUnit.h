#pragma once
#include "calc/TDesignStepForm.h"

// "設定AS量における骨材配合率の設定": the design step of the blend at the set asphalt content.
// Its controls and computation are still to come; for now it offers the step buttons only.
class TfSetAsKotuHaigoUnit : public TDesignStepForm {
    Q_OBJECT
public:
    explicit TfSetAsKotuHaigoUnit(QWidget *parent = nullptr);
};
