#pragma once
#include <array>
#include <vector>

#include "calc/StepGrid.h"
#include "calc/TDesignStepForm.h"
#include "calc/mix/BlendGradation.h"

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class TArrowButtons;
struct TIKotuhaigo;
namespace platform {
class Grid;
}

// What the two blend-ratio windows share: the ordinary blend (TFormKotuHaigo) and the blend at the set asphalt
// content (TfSetAsKotuHaigoUnit). The grid Ad1 holds one column per material (row 0 name, row 1 ratio, rows 2..
// passing at the listed sieves), Ad2 the combined and target gradation, Image1 the gradation chart. The ratios are
// edited through "↑" / "↓", the paired arrows above the columns and "補完(&I)"; "次へ＞" is enabled exactly while
// they add up to 100, each of them and each combined passing within 0 to 100 %. Each window names the table of the mix record it works on and the decimals it uses.
class TBlendStepForm : public TDesignStepForm {
    Q_OBJECT
public:
    static constexpr int kColumns = 9;

    void ClearGrids();
    void SetGridTitle();
    // The table's columns and both gradation columns into the grids, the fixed ticks into CheckBox1..9.
    void DispGrid();
    void SetUpDownForm();
    // The combined gradation into Ad2 and every ratio cell rewritten with the decimals' mask.
    void CalcGoseiRyudo();
    void DrawGraph();
    // "次へ＞" enabled exactly when WhyNotNext has nothing to say, else greyed out with its reason.
    void CheckGokei();
    // Why the blend in the grids cannot be stored: the window's own refusal of the design (blendRefusal), a ratio
    // or a combined passing outside 0 to 100 % (BlendChecks.h), or ratios that do not add up to 100; empty when
    // it can.
    QString WhyNotNext() const;
    // Both grids and the fixed ticks into the window's table of the mix record.
    void SaveData();
    // The up or down arrow beside the ratio of column col (1..9): 0.1 moves between it and the last other ticked
    // column.
    void UpDownHaigoritu(int col, bool up);
    // "↑" / "↓": the current ratio cell ± 0.1.
    void StepRatio(double delta);
    // "補完(&I)": the current column's ratio becomes 100 − the others.
    void Hokan();

    // The decimals of the combined gradation and the ratios.
    virtual TBlendDecimals Decimals() const = 0;
    const std::vector<TGradationCurve> &GraphCurves() const { return curves_; }

    std::array<QCheckBox *, kColumns> FixedBoxes{};     // CheckBox1..9: "自動計算時に配合率を固定する骨材"
    std::array<QCheckBox *, kColumns> MoveBoxes{};      // CheckBox12..20
    std::array<TArrowButtons *, kColumns> MoveArrows{}; // UpDown2..10
    platform::Grid *Ad1 = nullptr;                      // materials: names, ratios, passing
    platform::Grid *Ad2 = nullptr;                      // combined and target gradation
    QLabel *Image1 = nullptr;
    QPushButton *Button1 = nullptr;                     // "↑"
    QPushButton *Button2 = nullptr;                     // "↓"
    platform::Grid *StringGrid1 = nullptr;              // the iteration's working table (never shown)
    QAction *Hokan1 = nullptr;                          // "補完(&I)" of Ad1's menu

protected:
    TBlendStepForm(QWidget *parent, const QString &objectName, const QString &caption);

    // The table of the mix record the window shows and stores.
    virtual TIKotuhaigo &table() const = 0;
    // Why the design gives the window no blend to store, whatever its grids hold; empty by default.
    virtual QString blendRefusal() const { return {}; }
    // What the window shows besides the grids when DispGrid fills them.
    virtual void dispExtras() {}
    // The column of buttons beside the chart, below "↑" / "↓".
    QVBoxLayout *buttonColumn() const { return buttons_; }

    // Grids emptied and titled, the table rebuilt from the mix's materials in the record's order, the grids
    // filled from it.
    void rebuildGrids();
    // Combined gradation, chart and sum check.
    void recalc();
    int nameColumns() const;
    // The blend iteration on the grids; keys empty: the key sieves of the mix name.
    void runIteration(const std::vector<QString> &keys);
    // The blend solver on the grids.
    void runSolver();

private:
    std::vector<TBlendColumn> blendColumns(int count) const;

    QVBoxLayout *buttons_ = nullptr;
    std::vector<int> sieves_;
    std::vector<TGradationCurve> curves_;
};
