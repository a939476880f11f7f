#pragma once
#include <array>
#include <vector>

#include "calc/StepGrid.h"
#include "calc/TDesignStepForm.h"
#include "calc/mix/BlendGradation.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TArrowButtons;
namespace platform {
class Grid;
}

// "骨材配合率の設定": step 2 of the design steps. The user sets the blend ratio of each aggregate of the mix and
// sees the combined gradation against the target in the grid Ad2 and the chart Image1. The columns of Ad1 are
// the mix's materials (TKotuHaigo), unsorted or sorted; "次へ＞" is enabled only while the ratios add up to exactly
// 100 and stores both grids into the mix record (IKotuhaigo) and the decimals into the setting value2; "＜前へ"
// and "閉じる" store nothing. "自動計算" runs the blend iteration, "石粉量" the stone-dust dialog.
class TFormKotuHaigo : public TDesignStepForm {
    Q_OBJECT
public:
    explicit TFormKotuHaigo(QWidget *parent = nullptr);

    static constexpr int kColumns = 9;

    // The steps of showing the window, in this order: grids emptied, titles, the record's table built from its
    // materials, the grids filled, the column arrows shown, then the combined gradation, chart and sum check.
    void FormShowData();
    void ClearGrids();
    void SetGridTitle();
    void DispGrid();
    void SetUpDownForm();
    // The combined gradation into Ad2 and every ratio cell rewritten with the decimals' mask.
    void CalcGoseiRyudo();
    void DrawGraph();
    // "次へ＞" enabled exactly when the ratios add up to 100.
    void CheckGokei();
    // Both grids, the fixed ticks and the sort box into the mix record.
    void SaveData();
    // The up or down arrow beside the ratio of column col (1..9): 0.1 moves between it and the last other ticked
    // column.
    void UpDownHaigoritu(int col, bool up);
    // "↑" / "↓": the current ratio cell ± 0.1.
    void StepRatio(double delta);
    // "補完(&I)": the current column's ratio becomes 100 − the others.
    void Hokan();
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
    TBlendDecimals Decimals() const;
    const std::vector<TGradationCurve> &GraphCurves() const { return curves_; }

    QLineEdit *Edit1 = nullptr;          // decimals of the combined gradation
    TArrowButtons *UpDown1 = nullptr;
    std::array<QCheckBox *, kColumns> FixedBoxes{};  // CheckBox1..9: "自動計算時に配合率を固定する骨材"
    std::array<QCheckBox *, kColumns> MoveBoxes{};   // CheckBox12..20
    std::array<TArrowButtons *, kColumns> MoveArrows{}; // UpDown2..10
    QCheckBox *CheckBox10 = nullptr;     // "並べ替える(粗骨→細骨→再生→石粉の順)"
    QCheckBox *CheckBox11 = nullptr;     // "規格値の無い粒度は計算しない"
    platform::Grid *Ad1 = nullptr;       // aggregates: names, ratios, passing
    platform::Grid *Ad2 = nullptr;       // combined and target gradation
    QLabel *Image1 = nullptr;
    QPushButton *Button1 = nullptr;      // "↑"
    QPushButton *Button2 = nullptr;      // "↓"
    QPushButton *Button3 = nullptr;      // "自動計算" (the iteration)
    QPushButton *Button4 = nullptr;      // "石粉量"
    QPushButton *Button5 = nullptr;      // "自動計算" (the solver; never shown)
    QPushButton *Button6 = nullptr;      // "印刷" (never shown)
    platform::Grid *StringGrid1 = nullptr; // the iteration's working table (never shown)
    QAction *Hokan1 = nullptr;           // "補完(&I)" of Ad1's menu

protected:
    void showEvent(QShowEvent *event) override;
    bool SaveStep() override;

private:
    // Grids emptied and titled, the record's table built in the chosen order, the grids filled from it.
    void rebuildGrids();
    void recalc();
    int nameColumns() const;
    std::vector<TBlendColumn> blendColumns(int count) const;

    std::vector<int> sieves_;
    std::vector<TGradationCurve> curves_;
};
