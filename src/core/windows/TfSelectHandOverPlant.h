#pragma once
#include <QStringList>

#include "platform/Form.h"

class QListWidget;
class QPushButton;
class TDropDownComboBox;

// "引き継ぐプラントの選択": which plant folders of which year are handed over into the year chosen in the data
// selection window. ComboBox1 offers the year folders (listed again at every drop-down; a year may also be typed);
// choosing one lists its plants in ListBox1, several of which may be selected. "すべて" selects or deselects all,
// "プラント選択" answers OK, "閉じる" Cancel. The dialog stores nothing itself.
class TfSelectHandOverPlant : public platform::Form {
    Q_OBJECT
public:
    explicit TfSelectHandOverPlant(QWidget *parent = nullptr);

    // What the opener takes after OK: the year box's text (typed or chosen) and the selected plants in list order.
    QString handOverYear() const;
    QStringList selectedPlants() const;

    TDropDownComboBox *ComboBox1;
    QListWidget *ListBox1;
    QPushButton *Button3;
    QPushButton *Button1;
    QPushButton *Button2;

private:
    void ComboBox1DropDown();
    void ComboBox1Select(const QString &year);
    void Button3Click();
};
