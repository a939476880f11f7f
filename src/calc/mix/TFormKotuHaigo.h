#pragma once
#include "calc/mix/TBlendStepForm.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class TArrowButtons;

// "骨材配合率の設定": step 2 of the design steps. The user sets the blend ratio of each aggregate of the mix and
// sees the combined gradation against the target in the grid Ad2 and the chart Image1. The columns of Ad1 are
// the mix's materials (TKotuHaigo), unsorted or sorted; "次へ＞" is enabled only while the ratios add up to exactly
// 100 and stores both grids into the mix record (IKotuhaigo) and the decimals into the setting value2; "＜前へ"
// and "閉じる" store nothing. "自動計算" runs the blend iteration, "石粉量" the stone-dust dialog.
class TFormKotuHaigo : public TBlendStepForm {
    Q_OBJECT
public:
    explicit TFormKotuHaigo(QWidget *parent = nullptr);

    // The steps of showing the window, in this order: grids emptied, titles, the record's table built from its
    // materials, the grids filled, the column arrows shown, then the combined gradation, chart and sum check.
    void FormShowData();
    // "自動計算": the blend iteration.
    void Button3Click();
    // The hidden "自動計算": the blend solver.
    void Button5Click();
    // "並べ替える(粗骨→細骨→再生→石粉の順)": the other layout, ratios and ticks following the names.
    void SortClick();
    // "規格値の無い粒度は計算しない".
    void JyogaiClick();
    // "石粉量": the stone-dust dialog.
    void Button4Click();
    // The hidden "印刷": both grids into the record, then the combined gradation page of the blend.
    void Button6Click();

    // The decimals of the decimals box.
    TBlendDecimals Decimals() const override;

    QLineEdit *Edit1 = nullptr;          // decimals of the combined gradation
    TArrowButtons *UpDown1 = nullptr;
    QCheckBox *CheckBox10 = nullptr;     // "並べ替える(粗骨→細骨→再生→石粉の順)"
    QCheckBox *CheckBox11 = nullptr;     // "規格値の無い粒度は計算しない"
    QPushButton *Button3 = nullptr;      // "自動計算" (the iteration)
    QPushButton *Button4 = nullptr;      // "石粉量"
    QPushButton *Button5 = nullptr;      // "自動計算" (the solver; never shown)
    QPushButton *Button6 = nullptr;      // "印刷" (never shown)

protected:
    void showEvent(QShowEvent *event) override;
    bool SaveStep() override;
    TIKotuhaigo &table() const override;
    void dispExtras() override;
};
