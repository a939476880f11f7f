#pragma once
#include "calc/TDesignStepForm.h"

// "骨材配合率の設定": the design step of the aggregate blend ratios; on OK the record's IKotuhaigo.IGrid2 holds the combined gradation.
// Its controls and computation are still to come; for now it offers the step buttons only.
class TFormKotuHaigo : public TDesignStepForm {
    Q_OBJECT
public:
    explicit TFormKotuHaigo(QWidget *parent = nullptr);
};
