#pragma once
#include <vector>

#include <QStringList>

#include "core/PathSets.h"
#include "platform/Form.h"

class QPushButton;
class TDropDownComboBox;

// The common part of the two path-set dialogs (TfNetpassForm, TflocalpassForm): ComboBox1 holds the set's name,
// one editable drop-down per folder of the set (ComboBox2 …) with its "登録" button that registers the folder in
// the kind list that fills the drop-down, "保存" (BitBtn5) saving the set, "選択・更新" (BitBtn1) closing with OK and
// "閉じる" (BitBtn2) closing with Cancel. Each showing loads the set chosen last (or empties every box when none
// was). The dialog stores only the name of the chosen set; the opener applies the folders (folders()) after OK,
// whether or not they were saved as a set. Made once at start-up; the boxes keep their texts between showings.
class TPathSetForm : public platform::Form {
    Q_OBJECT
public:
    // The folder boxes' texts, in the layout's field order.
    QStringList folders() const;

    // Empties every box.
    void FormClear();
    // Loads set name into the folder boxes; nothing changes when it has no readable set file.
    void XMLMainGetData(const QString &name);

    // The data root folder, set at every showing.
    QString PathNameDocu;

    TDropDownComboBox *ComboBox1;
    std::vector<TDropDownComboBox *> folderBoxes;
    std::vector<QPushButton *> registerButtons;
    QPushButton *BitBtn5;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;

protected:
    // One folder row: the caption beside the box, the group it stands in ("" for none), the register button's name.
    struct Row {
        QString caption;
        QString group;
        const char *buttonName;
    };
    TPathSetForm(const TPathSetLayout &layout, const std::vector<Row> &rows, QWidget *parent);

    void showEvent(QShowEvent *event) override;

private:
    void ComboBox1DropDown();
    void BitBtn5Click();
    void BitBtn1Click();

    const TPathSetLayout &layout_;
};
