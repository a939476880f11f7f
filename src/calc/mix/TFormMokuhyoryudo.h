#pragma once
#include <vector>

#include "calc/StepGrid.h"
#include "calc/TDesignStepForm.h"

class QCheckBox;
class QLabel;
class QPushButton;
namespace platform {
class Grid;
}

// "目標粒度の設定": step 1 of the design steps. For every sieve of the mix's 粒度規格 it shows the band, its median
// and the target gradation (the median unless a target is stored), lets the user edit the target, draws the three
// as curves and on "次へ＞" stores them in the mix record (IMokuhyoRyudo; a target of 100 followed by another 100
// is stored "-", a sieve above the maximum size). "閉じる" stores nothing; the first step has no "＜前へ".
class TFormMokuhyoryudo : public TDesignStepForm {
    Q_OBJECT
public:
    explicit TFormMokuhyoryudo(QWidget *parent = nullptr);

    // Rebuilds the grid, the name and the chart from the mix record.
    void FormShowData();
    // Every median into the target column, and the chart redrawn ("初期値").
    void Button1Click();
    void DrawGraph();
    // The curves the chart was last drawn from: the bands (twice: fill and dotted outline), medians, targets.
    const std::vector<TGradationCurve> &GraphCurves() const { return curves_; }

    QLabel *Label2 = nullptr;       // the mix name beside "作成中の混合物　："
    platform::Grid *Ad1 = nullptr;  // sieve, "粒度範囲", "中央粒度", "目標粒度"
    QLabel *Image1 = nullptr;       // the chart
    QCheckBox *CheckBox1 = nullptr; // "印刷時、室内での「目標粒度」の文字を「中央粒度」にする"
    QPushButton *Button1 = nullptr; // "初期値"

protected:
    void showEvent(QShowEvent *event) override;
    bool SaveStep() override;

private:
    std::vector<int> sieves_; // the series position of each grid row from 1
    std::vector<TGradationCurve> curves_;
};
