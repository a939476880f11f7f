#pragma once
#include "calc/TDesignStepForm.h"

class QLineEdit;
namespace platform {
class Grid;
}

// "マーシャル安定度試験": the Marshall stability test, shown three times in a run of the design steps: Count 0 for
// the standard laboratory series, 1 for the test at the set asphalt content, 2 for the plant test. The specimen
// grid Ad2 holds the 14 blocks of the record's IMrs, seven rows a block.
// Its computation is still to come; for now it has the members the design steps set and call.
class TFormMrs : public TDesignStepForm {
    Q_OBJECT
public:
    explicit TFormMrs(QWidget *parent = nullptr);

    static constexpr int kGridRows = 98;
    static constexpr int kGridCols = 16;

    // Which test the window shows: 0 laboratory series, 1 set asphalt content, 2 plant.
    int Count = 0;
    QLineEdit *Edit2 = nullptr; // shown for the laboratory tests
    QLineEdit *Edit6 = nullptr; // shown for the plant test
    platform::Grid *Ad2 = nullptr;

    // Reads the window's inputs into the record's IMrs and recomputes every block.
    void Siken();
    // Shows the record's IMrs in the window.
    void CopyToForm();
};
