#pragma once
#include "calc/TDesignStepForm.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace platform {
class Grid;
}

// "設定アスファルト量における室内配合": step 11 of the design steps. At the set asphalt content (Edit1; by default the
// centre of the common range of the Marshall charts) the window computes the laboratory mix (TSitunai) into the
// record's ISitunai and shows each material's outer and inner percentage, the asphalt the recycled aggregates
// contain, the binder and mix totals, K and the theoretical maximum density 100/ΣK. Showing it asks, when the
// stored content differs from the centre, whether to take the centre. "再計算" and Enter recompute at the content
// typed, "中央値" at the centre; "次へ＞" stores the content; "＜前へ" and "閉じる" leave the computed record.
class TFormSitunai : public TDesignStepForm {
    Q_OBJECT
public:
    explicit TFormSitunai(QWidget *parent = nullptr);

    static constexpr int kCols = 7;

    void FormShowData();
    // The lab mix of the record into the grid, the density and its label.
    void CopyToForm();
    // The set content into the record.
    void CopyFromForm();
    // "再計算" (and Enter): recompute at the content typed.
    void BitBtn5Click();
    // "中央値": recompute at the centre of the common range (the content typed when there is none).
    void BitBtn4Click();

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    QLineEdit *Edit1 = nullptr; // set asphalt content
    QLineEdit *Edit2 = nullptr; // theoretical maximum density
    platform::Grid *Ad1 = nullptr;
    QPushButton *BitBtn5 = nullptr; // "再計算"
    QPushButton *BitBtn4 = nullptr; // "中央値"

protected:
    void showEvent(QShowEvent *event) override;
    bool SaveStep() override;
    bool ShowUnseen() override;

private:
    void MakeAd();
    void FormClear();
    void recompute(double content);

    QString impossible_; // why the last computation gave no mix, or empty
};
