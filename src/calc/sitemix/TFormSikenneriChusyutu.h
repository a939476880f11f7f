#pragma once
#include <vector>

#include "calc/StepGrid.h"
#include "calc/TDesignStepForm.h"

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
namespace platform {
class Grid;
}

// "試験練り混合物の抽出試験": step 15 of the design steps, only for a mix with recycled aggregate. Ad1 row 3 holds
// the extracted asphalt content (column 0) and the extracted aggregate gradation per sieve, row 4 the combined
// gradation of the site mix test (ExtractionCombinedRow); the chart sets the two against the 粒度規格.
// Edit1 is the penetration of the asphalt collected from the trial mix, Edit2 its specification. "シミュレーション"
// fills the extracted gradation from the combined one (TfAsCyusyutuSIMForm). Only "次へ＞" stores into the mix
// record (ISikenNeriChuSyutu, ISinnyudoKikaku) and keeps the 粒度規格 text for the next mix.
class TFormSikenneriChusyutu : public TDesignStepForm {
    Q_OBJECT
public:
    explicit TFormSikenneriChusyutu(QWidget *parent = nullptr);

    void FormShow();
    void MakeAd();
    void FormClear();
    void SetTitle();
    void CopyToForm();
    void CopyFromForm();
    void DrawGraph();
    void Button1Click(); // "シミュレーション"
    void Button2Click(); // "入力値読込": the last stored value, asked before it replaces one typed

    const std::vector<TGradationCurve> &GraphCurves() const { return curves_; }

    platform::Grid *Ad1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QLabel *Image1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QMenu *PopupMenu1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool StepLeaving(int result) override;

private:
    // How cell col of the extracted row is named in a message ("抽出骨材粒度 2.36").
    QString cellName(int col) const;
    // Why the extracted row cannot be stored: a percentage above 100; empty when it can.
    QString Over100Reason() const;
    std::vector<int> sieves_; // the series position (from 0) of each shown column from 1
    std::vector<TGradationCurve> curves_;
};
