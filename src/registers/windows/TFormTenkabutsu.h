#pragma once
#include <QString>

#include "platform/Form.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class TDropDownComboBox;
class TKongoubutsu;
class TRadioGroup;
namespace platform {
class Grid;
}

// "添加物": the additive register, one ".XTen" file per additive with the measured values of each test date. The
// main window creates it for one showing; nothing is read back from it.
//
// Every command that reads the date box (loading, saving, both deletions) first makes sure it holds a date, else
// says so and does nothing. Saving refuses a name of blanks and a name that cannot be a file name; "保存して閉じる"
// answers OK only after it stored the additive.
class TFormTenkabutsu : public platform::Form {
    Q_OBJECT
public:
    explicit TFormTenkabutsu(QWidget *parent = nullptr);
    ~TFormTenkabutsu() override;

    // The register of this window, alive as long as the window.
    TKongoubutsu *Kongoubutsu;

    TDropDownComboBox *ComboBox1; // additive name
    QLineEdit *Edit1;             // print name
    QLineEdit *Edit2;             // origin
    QLineEdit *Edit3;             // supplier
    TDropDownComboBox *ComboBox2; // test date
    QLabel *Label6;               // weekday of the test date
    TRadioGroup *RadioGroup1;     // "種別": 改質剤, 添加材料
    platform::Grid *Ad1;          // items 1 to 5: 項目, 単位, 性状値, 規格値
    QPushButton *BitBtn1;         // "保存"
    QPushButton *BitBtn2;         // "保存して閉じる"
    QMenu *FileMenu;              // "ファイル(&F)"
    QAction *N1;                  // "新規作成(&N)"
    QAction *N2;                  // "開く(&O)"
    QAction *N3;                  // "材料削除(&D)"
    QAction *N4;                  // "日付データ削除(&E)"
    QAction *N5;                  // "閉じる(&C)"

    // Empties the window (today in the date box, kind 改質剤), the grid with its titles, and the record.
    void FormClear();
    void SetTitle();
    // Window to record: false, with a message, when the date box holds no date (the record is then unchanged).
    bool CopyFromForm();
    void CopyToForm();
    void DispYoubi();
    // "保存": true when the additive was stored.
    bool Save();

protected:
    void showEvent(QShowEvent *event) override;
    QString entriesTitle() const override;

private:
    void Load();
    void OpenClick();
    void SaveAndClose();
    void DeleteMaterialClick();
    void DeleteDateClick();

    // The additive loaded or stored last: storing under another registered additive's name asks first.
    QString loadedName_;
};
