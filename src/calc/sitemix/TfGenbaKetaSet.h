#pragma once
#include "platform/Form.h"

class QCheckBox;
class QLabel;
class QPushButton;
namespace platform {
class Grid;
}

// "現場最終配合表の桁設定": the per-kind decimals of the final site mix table and the switch that puts them in
// force. Ad2 row 1 holds SaisyuGenbaKetaListShinzai, row 2 SaisyuGenbaKetaListShinzaiTenkazai (new materials
// only), Ad1 row 1 SaisyuGenbaKetaList (mixes with recycled aggregate), each setting eight cells each followed by a
// tab; CheckBox1 is SaisyuGenbaKetaFlg. The settings are read on every showing and written only by "OK". Created
// at start-up for the program's life (Instance()); the final site mix table shows it from "各桁設定".
class TfGenbaKetaSet : public platform::Form {
    Q_OBJECT
public:
    explicit TfGenbaKetaSet(QWidget *parent = nullptr);
    ~TfGenbaKetaSet() override;

    // The program's instance, nullptr when there is none.
    static TfGenbaKetaSet *Instance();

    void MakeAd();
    void FormShow();
    void BitBtn1Click(); // "OK"

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    platform::Grid *Ad1 = nullptr;
    platform::Grid *Ad2 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QPushButton *BitBtn1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};
