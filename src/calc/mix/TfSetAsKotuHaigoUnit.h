#pragma once
#include "calc/mix/TBlendStepForm.h"

class QPushButton;

// "設定AS量における骨材配合率の設定": step 10 of the design steps with the F/A readjustment. The twin of the ordinary
// blend window on the record's ISetASKotuhaigo: the same grids, chart, ratio aids and "次へ＞" rule, with the
// decimals of the setting value2 and the order and sieve options of the ordinary blend. "再計算" readjusts the
// ordinary blend ratios by F/A at the set asphalt content (TSetAsKotuHaigo::SaiKeisan), and does so by itself when
// the table has no ratio yet. Showing it fills the set asphalt content from the centre of the common range when
// it is empty. An F/A the set content cannot meet, or a readjustment that would give a ratio outside 0 to 100 %, is
// said beside the greyed-out "次へ＞" and writes no ratio. "次へ＞" stores both grids and the fixed ticks, never a
// blend "次へ＞" refuses; "＜前へ" and "閉じる" store nothing.
class TfSetAsKotuHaigoUnit : public TBlendStepForm {
    Q_OBJECT
public:
    explicit TfSetAsKotuHaigoUnit(QWidget *parent = nullptr);

    void FormShowData();
    // "再計算": the F/A readjustment into the ratio row, then the combined gradation, chart and sum check.
    void Button5Click();
    // The hidden "印刷": both grids into the record, then the combined gradation page of this blend.
    void Button4Click();

    TBlendDecimals Decimals() const override;

    QPushButton *Button5 = nullptr; // "再計算"
    QPushButton *BitBtn5 = nullptr; // "自動計算" by the solver (never shown)
    QPushButton *Button3 = nullptr; // "自動計算" by the iteration (never shown)
    QPushButton *Button4 = nullptr; // "印刷" (never shown)

protected:
    void showEvent(QShowEvent *event) override;
    bool SaveStep() override;
    TIKotuhaigo &table() const override;
    // Why the readjustment gives no ratios (TSetAsKotuHaigo::SaiKeisan): an F/A the set content cannot meet, or a
    // ratio it would make outside 0 to 100 %.
    QString blendRefusal() const override;
};
