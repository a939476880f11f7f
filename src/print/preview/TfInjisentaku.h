#pragma once
#include "platform/Form.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace print {

// The print choice "印字選択" shown before the sieve-analysis and density test prints and the aggregate test list:
// after OK the caller reads ItemIndex() (0, 1 or 2) to choose the variant.
class TfInjisentaku : public platform::Form {
    Q_OBJECT
public:
    explicit TfInjisentaku(QWidget *parent = nullptr);

    QGroupBox *RadioGroup1; // 印字の選択
    QPushButton *BitBtn1;   // 選択
    QPushButton *BitBtn2;   // キャンセル

    // The selected item of RadioGroup1; -1 when none is.
    int ItemIndex() const;
    void SetItemIndex(int index);

private:
    std::vector<QRadioButton *> items_;
};

} // namespace print
