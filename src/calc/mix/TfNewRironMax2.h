#pragma once
#include "calc/TDesignStepForm.h"

// "理論最大密度の計算": the design step of the theoretical maximum density; on OK the record's IRironMax.IFbyA
// holds the F/A ratio when one is set. Created at start-up and again for each run of the design steps.
// Its controls and computation are still to come; for now it offers the step buttons only.
class TfNewRironMax2 : public TDesignStepForm {
    Q_OBJECT
public:
    explicit TfNewRironMax2(QWidget *parent = nullptr);
};
