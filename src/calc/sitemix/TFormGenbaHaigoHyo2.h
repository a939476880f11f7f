#pragma once
#include "calc/TDesignStepForm.h"

// "現場配合表": the design step of the site mix table (the first table of IGenbaHaigoHyo).
// Its controls and computation are still to come; for now it offers the step buttons only.
class TFormGenbaHaigoHyo2 : public TDesignStepForm {
    Q_OBJECT
public:
    explicit TFormGenbaHaigoHyo2(QWidget *parent = nullptr);
};
