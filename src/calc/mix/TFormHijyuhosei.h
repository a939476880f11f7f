#pragma once
#include "calc/TDesignStepForm.h"

// "比重補正": the design step of the density correction of the blend ratios; on OK the shared THijyuHosei holds the adopted ratios.
// Its controls and computation are still to come; for now it offers the step buttons only.
class TFormHijyuhosei : public TDesignStepForm {
    Q_OBJECT
public:
    explicit TFormHijyuhosei(QWidget *parent = nullptr);
};
