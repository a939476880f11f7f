#pragma once
#include "platform/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TPickComboBox;
namespace platform {
class Grid;
}

// "工事名一括変更": the tests of one project and sample with a check box each (Ad1, filled by the caller, which
// makes as many rows as it has tests) and the
// project they are to be copied to (Edit2 code, ComboBox2 name, picked from the project list). "変更" answers OK;
// the caller copies the ticked tests. Showing puts an unticked check box in every row and empties the new project.
// Created at start-up (a global instance nothing uses) and again by the sieve-test window's "一括コンバート".
class TfHotbinKoujiNameIkatsuHenkou : public platform::Form {
    Q_OBJECT
public:
    explicit TfHotbinKoujiNameIkatsuHenkou(QWidget *parent = nullptr);

    void FormShow();
    void Button1Click(); // 全てチェック
    // Sorts by the column titled "試験日" (column 0 when none is).
    void SortByDate(bool ascending);
    void ComboBox2DropDown();

    QLabel *Label1, *Label2, *Label3;
    QLineEdit *Edit1; // current project code
    QLineEdit *Edit3; // current project name
    QLineEdit *Edit2; // new project code
    TPickComboBox *ComboBox2; // new project name
    QPushButton *Button1;         // 全てチェック
    QPushButton *BitBtn3, *BitBtn4; // 日付 (ascending, descending)
    QPushButton *BitBtn1;         // 変更
    QPushButton *BitBtn2;         // 閉じる
    platform::Grid *Ad1;

protected:
    void showEvent(QShowEvent *event) override;
};
