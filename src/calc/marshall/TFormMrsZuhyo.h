#pragma once
#include "calc/TDesignStepForm.h"

// "マーシャル試験結果図表": the design step of the Marshall result charts; on OK the record's IMrsZuhyo.IKijun holds the criteria read off them.
// Its controls and computation are still to come; for now it offers the step buttons only.
class TFormMrsZuhyo : public TDesignStepForm {
    Q_OBJECT
public:
    explicit TFormMrsZuhyo(QWidget *parent = nullptr);
};
