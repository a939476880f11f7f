#pragma once
#include "platform/Form.h"

class QListWidget;
class QPushButton;

// "プラント別混合物データ": the mix names of one plant in a list; "選択" answers OK, "閉じる" Cancel. The caller
// fills the list, shows it modally and reads the chosen entry.
class TfPlantBetuDataForm : public platform::Form {
    Q_OBJECT
public:
    explicit TfPlantBetuDataForm(QWidget *parent = nullptr);

    void setNames(const QStringList &names);
    // The selected entry; "" when none is selected.
    QString selectedName() const;

    QListWidget *ListBox1;
    QPushButton *BitBtn1; // 選択
    QPushButton *BitBtn2; // 閉じる
};
