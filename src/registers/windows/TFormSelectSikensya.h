#pragma once
#include "platform/Form.h"

class QPushButton;
class TDropDownComboBox;

// "試験者選択": picks the tester of a printed test sheet. Its user shows it modally and, on OK ("選択"), reads
// the text of ComboBox1. "氏名登録" opens the tester window; a name registered there comes into the box.
class TFormSelectSikensya : public platform::Form {
    Q_OBJECT
public:
    explicit TFormSelectSikensya(QWidget *parent = nullptr);

    QString SelectedName() const;

    TDropDownComboBox *ComboBox1;
    QPushButton *Button1; // 氏名登録
    QPushButton *BitBtn1; // 選択
};
