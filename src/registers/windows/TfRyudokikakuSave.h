#pragma once
#include "platform/Form.h"

class QAction;
class QLabel;
class QPushButton;
class TDropDownComboBox;
namespace platform {
class Grid;
}

// "粒度規格の登録": picks, edits, registers and deletes one quality-control 粒度規格 (HinkanRyudoKikaku). The
// first showing writes the default 規格 that are missing. "採用" closes with OK (the sieve test window then takes
// the name box's text), "登録" stores, "閉じる" closes.
class TfRyudokikakuSave : public platform::Form {
    Q_OBJECT
public:
    explicit TfRyudokikakuSave(QWidget *parent = nullptr);

    TDropDownComboBox *ComboBox1;
    platform::Grid *Ad1;
    QLabel *Image1;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3;
    QAction *N1, *S1, *D1, *C1;

    void FormShow();
    void ComboBox1Click();
    void BitBtn2Click(); // 登録
    void D1Click();      // データ削除
    void N1Click();      // 新規作成

protected:
    void showEvent(QShowEvent *event) override;
    QString entriesTitle() const override;

private:
    void MakeAd();
    void CopyToDB();
    void CopyToForm();
    void DrawGraph();

    // The 規格 loaded or stored last: registering under another one's name asks first.
    QString loadedName_;
};
