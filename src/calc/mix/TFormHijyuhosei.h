#pragma once
#include <vector>

#include "calc/StepGrid.h"
#include "calc/TDesignStepForm.h"
#include "calc/mix/THijyuHosei.h"

class QCheckBox;
class QLabel;
class TRadioGroup;
namespace platform {
class Grid;
}

// "密度補正": step 3 of the design steps. The blend ratios stored by the blend window, corrected for the densities
// of the materials (THijyuHosei), in the table Ad1; the combined gradation with the corrected ratios against the
// target in Ad2 and the chart Image1. "密度補正を" chooses whether the corrected ratios are adopted (stored into the
// record at once), "見掛密度を使用する" whether every new aggregate takes its apparent density (recalculates).
// "次へ＞" stores the table into IHijyuHosei and hands the adopted ratios to the later steps through HijyuHosei();
// "＜前へ" and "閉じる" store nothing more.
class TFormHijyuhosei : public TDesignStepForm {
    Q_OBJECT
public:
    explicit TFormHijyuhosei(QWidget *parent = nullptr);

    // The correction table from the record's blend table and materials into Ad1.
    void HoseiKeisan();
    // The combined gradation with the corrected ratios into Ad3, Ad2 and the chart.
    void RefreshGoseiRyudo();
    // The choice, the table as it stands and the check box into the record.
    void SaveHosei();
    void SetHoseiTitle();
    void ClearHoseiGrid();
    // The table as it stands in Ad1, title column first.
    THijyuHosei::Table HoseiGrid() const;
    const std::vector<TGradationCurve> &GraphCurves() const { return curves_; }

    TRadioGroup *RadioGroup1 = nullptr; // "密度補正を": "する", "しない"
    QCheckBox *CheckBox1 = nullptr;     // "見掛密度を使用する"
    platform::Grid *Ad1 = nullptr;      // the correction table
    platform::Grid *Ad2 = nullptr;      // combined and target gradation
    platform::Grid *Ad3 = nullptr;      // work table of the gradation (never shown)
    QLabel *Image1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool SaveStep() override;

private:
    void CheckBox1Click();
    void RadioGroup1Click(int index);

    std::vector<int> sieves_;
    std::vector<TGradationCurve> curves_;
};
