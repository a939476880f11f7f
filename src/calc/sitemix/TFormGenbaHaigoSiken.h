#pragma once
#include "calc/TDesignStepForm.h"

// "現場配合試験": the design step of the site mix test; on OK the record's IGenbaHaigo holds the combined gradation and the hot bins.
// Its controls and computation are still to come; for now it offers the step buttons only.
class TFormGenbaHaigoSiken : public TDesignStepForm {
    Q_OBJECT
public:
    explicit TFormGenbaHaigoSiken(QWidget *parent = nullptr);
};
