#pragma once
#include <QStringList>

#include "platform/Form.h"

class QLabel;
class QPushButton;
struct TIPData;
namespace platform {
class Grid;
}

// "fGanryouPerSetForm": the pigment / F/A set values of the theoretical maximum density. One column per asphalt
// content of the design and a last one "設定AS" (the set asphalt content); rows: the asphalt content, the stone
// dust's share, the shares of pigments 1..3. "設定" answers OK, "閉じる" Cancel; the caller stores the cells.
class TfGanryouPerSetForm : public platform::Form {
    Q_OBJECT
public:
    explicit TfGanryouPerSetForm(QWidget *parent = nullptr);

    // The grid from the record: the stored set values, the asphalt contents of the design (two empty columns
    // when there are none) and the material names.
    void FillFrom(const TIPData &d);
    // The cells of the value columns into the record's set-value rows (column k + 1 into row k).
    void StoreTo(TIPData &d) const;
    // The number of value columns (asphalt contents and "設定AS").
    int valueColumns() const;

    QLabel *Label1 = nullptr;
    platform::Grid *Ad1 = nullptr;
    QPushButton *BitBtn1 = nullptr; // "設定"
    QPushButton *BitBtn2 = nullptr; // "閉じる"

protected:
    void showEvent(QShowEvent *event) override;
};
