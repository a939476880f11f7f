#pragma once
#include <array>

#include "platform/Form.h"

class QLineEdit;
class QPushButton;

// "手動設定": the lower and upper ends of the vertical axes of the six Marshall charts (density, air voids,
// saturation, stability, flow, S/F). The caller puts the record's IMrsGraphYRangeMin / IMrsGraphYRangeMax into the
// boxes (Fill) and shows the dialog; "設定" stores the twelve texts as typed (each cut to 8 characters) and ends
// with OK, any other way of closing ends with Cancel and stores nothing.
class TFormRangeYSet : public platform::Form {
    Q_OBJECT
public:
    explicit TFormRangeYSet(QWidget *parent = nullptr);

    // Edit1..Edit6 the lower ends, Edit7..Edit12 the upper ends, in chart order.
    std::array<QLineEdit *, 12> Edit{};
    QPushButton *BitBtn1 = nullptr; // "設定"

    // The record's ranges into the boxes.
    void Fill();
    // "設定": the boxes into the record.
    void BitBtn1Click();
};
