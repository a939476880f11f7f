#pragma once
#include "calc/TDesignStepForm.h"

// "試験練り混合物の抽出試験": the design step of the extraction test of the trial mix; on OK the record's ISikenNeriChuSyutu holds it.
// Its controls and computation are still to come; for now it offers the step buttons only.
class TFormSikenneriChusyutu : public TDesignStepForm {
    Q_OBJECT
public:
    explicit TFormSikenneriChusyutu(QWidget *parent = nullptr);
};
