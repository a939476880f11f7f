#pragma once
#include "platform/Form.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

// "記事の編集画面": the notes of the project and sample of the shared sieve-test record Hurui(), which the list
// sheet prints (HuruiKiji). Showing reads them; "登録" writes them; "閉じる" closes.
class TfKijiEdit : public platform::Form {
    Q_OBJECT
public:
    explicit TfKijiEdit(QWidget *parent = nullptr);

    void FormShow();
    void BitBtn1Click();

    QLabel *Label1;
    QPlainTextEdit *Memo1;
    QPushButton *BitBtn1; // 登録
    QPushButton *BitBtn2; // 閉じる

protected:
    void showEvent(QShowEvent *event) override;
};
