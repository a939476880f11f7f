#pragma once
#include "platform/Form.h"

class QLabel;
class QPushButton;
namespace platform {
class Grid;
}

// "計算例": the sheet of a worked example of the indoor-mix calculation, "室内配合計算例（骨材配合種の場合）".
// It has no data source and no command shows it; Settitle lays out its table and GridClear empties it.
class TFormKeisanRei : public platform::Form {
    Q_OBJECT
public:
    explicit TFormKeisanRei(QWidget *parent = nullptr);

    // Editing on, a check box in column 0 of rows 1..8, the column titles of row 1 and the fixed cells of the
    // calculation.
    void Settitle();
    // Every cell but row 0 and column 0 emptied.
    void GridClear();

    QLabel *Label1 = nullptr;
    platform::Grid *Ad1 = nullptr;
    QPushButton *Button1 = nullptr; // "OK"
};
