#pragma once
#include "platform/Form.h"

class QAction;
class QLineEdit;
class QPushButton;
class TDropDownComboBox;
class TRadioGroup;

// "試料名の登録": registers, finds and deletes the sample names of the quality-control database on the global
// register TourokuSiryou, keeping the list order of the names. Opened modally by the test windows; it stays open
// for any number of saves and closes with "閉じる".
class TfSiryoutouroku : public platform::Form {
    Q_OBJECT
public:
    explicit TfSiryoutouroku(QWidget *parent = nullptr);

    // Window into the register's fields / the register's fields into the window.
    void FormToInstance();
    void InstanceToForm();
    // Empties the five boxes and hides the kind group.
    void ClearForm();

    TDropDownComboBox *ComboBox1; // sample name (registration name)
    QLineEdit *Edit1;             // print name
    TDropDownComboBox *ComboBox2; // origin
    TDropDownComboBox *ComboBox3; // supplier
    TDropDownComboBox *ComboBox4; // category
    TRadioGroup *RadioGroup1;     // kind of new aggregate
    QPushButton *Button1;         // 検索
    QPushButton *Button3;         // 保存
    QPushButton *Button2;         // 閉じる
    QAction *N1;                  // 新規作成(&N)
    QAction *N2;                  // 削除(&D)
    QAction *N3;                  // 閉じる(&C)

protected:
    QString entriesTitle() const override;

private:
    void ShowKindGroup();
    void ChooseName();
    void Save();
    void Delete();
    void Search();

    // The sample name loaded or stored last: storing under another registered name asks first.
    QString loadedName_;
};
