#pragma once
#include <vector>

#include "calc/TDesignStepForm.h"
#include "calc/mix/TSaiyoHijyu.h"

class QPushButton;
class TRadioGroup;
namespace platform {
class Grid;
}

// "計算に用いる材料の密度": step 6 of the design steps. Lists every material of the mix with the density the
// calculations use; for new aggregates the density follows the rule chosen for absorptions above 1.5 %
// (RadioGroup1). Each showing rebuilds the list from the current material data; only the rule persists from the
// record. "次へ＞" waits, greyed out with the reason beside it, while a material of the blend with a ratio gets no
// density (DensityChecks.h); it stores the list into ISaiyoHijyu (refused with a message when there are more than 12
// materials). "＜前へ" and "閉じる" store nothing.
class TFormSaiyohijyu : public TDesignStepForm {
    Q_OBJECT
public:
    explicit TFormSaiyohijyu(QWidget *parent = nullptr);

    // Titles and merges.
    void InitHyo();
    // Empties the material rows.
    void ClearHyo();
    // The record's rule and stored rows into the window.
    void LoadHyo();
    // The material rows from the material data with the chosen rule.
    void AdoptHijyu();
    // The rule and the rows into the record.
    void SaveHyo();
    // What a showing fills: the rule from the record, the rows from the material data.
    void FillFromRecord();

    TRadioGroup *RadioGroup1 = nullptr;
    platform::Grid *Ad1 = nullptr;
    QPushButton *Button1 = nullptr; // "選択データ消去": never shown

protected:
    void showEvent(QShowEvent *event) override;
    bool SaveStep() override;
    bool ShowUnseen() override;

private:
    void setRuleTexts();
    void setColumn2Title();
    void fillRows(const std::vector<TSaiyoHijyuRow> &rows);
    // Why a material of the blend gets no density from the list as it stands; empty when every one does.
    QString densityMissing() const;
};
