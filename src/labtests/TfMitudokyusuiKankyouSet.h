#pragma once
#include "platform/Form.h"

class QCheckBox;
class QPushButton;

// "環境設定フォーム": the one option of the density test, "吸水率は小数点第3位まで求める" (setting
// MitudoKyusui_KyusuiketaThree). Shown modally from the density-test window's "詳細設定(&R)"; the box is ticked on
// showing when the setting is "True"; "登録" writes "True" or "False" and leaves the window open; "閉じる" closes.
class TfMitudokyusuiKankyouSet : public platform::Form {
    Q_OBJECT
public:
    explicit TfMitudokyusuiKankyouSet(QWidget *parent = nullptr);

    QCheckBox *CheckBox1;
    QPushButton *BitBtn1; // 登録
    QPushButton *BitBtn2; // 閉じる

protected:
    void showEvent(QShowEvent *event) override;
};

// The one density option window of the program, made at its first use.
TfMitudokyusuiKankyouSet *fMitudokyusuiKankyouSet();
