#pragma once
#include "platform/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// "バックアップ保存": copies the mix-design database into the backup folder (qx09backpassdata, shown in the disabled
// Edit1) under the file name of Edit2 + ".FDB" (HaigoBackup). Each showing proposes "配合設計" + the date and time.
// The copy button (Button2) refuses a name with one of \ / : , ; * ? " < > | . and an empty name, says when no
// backup folder is set, asks before replacing an existing backup, and reports a copy that fails; the window stays
// open for another copy until "閉じる" (Button1). Made by the main window for one modal showing.
class TfHaigoBackUpForm : public platform::Form {
    Q_OBJECT
public:
    explicit TfHaigoBackUpForm(QWidget *parent = nullptr);

    // Fills the window: backup folder, proposed name, the database's path.
    void FormShow();
    // The copy.
    void Button2Click();

    QLabel *Label3; // 試験データの保存先
    QLabel *Label5; // the mix-design database's path
    QLabel *Label1;
    QLineEdit *Edit1; // backup folder (informs only)
    QLabel *Label2;
    QLineEdit *Edit2; // file name
    QLabel *Label4;
    QPushButton *Button2; // バックアップ保存
    QPushButton *Button1; // 閉じる

protected:
    void showEvent(QShowEvent *event) override;
};
