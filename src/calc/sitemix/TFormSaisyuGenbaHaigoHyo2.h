#pragma once
#include <array>

#include "calc/TDesignStepForm.h"
#include "calc/sitemix/TSaisyuGenbaHaigoHyo.h"
#include "record/SiteMixRecords.h"

class QCheckBox;
class QLabel;
class QMenu;
class QSpinBox;
class TfGenbaKetaSet;
namespace platform {
class Grid;
}

// "最終現場配合表": step 17, the last of the design steps. Every showing (and "初期値") starts the table afresh as
// a copy of the site mix table; the box decimals ④ (Edit1) and ⑤ (Edit2) or the per-kind decimals of
// "各桁設定" (TfGenbaKetaSet) give the weighing and recorded masses of sitemix::TSaisyuGenbaHaigoHyo. The weighing
// positions beside the table (Ad2) may be edited: the computations use them and "次へ＞" stores them. "次へ＞" stores
// the table into block 1 of IGenbaHaigoHyo and the box decimals into the settings; "＜前へ" and "閉じる" leave the
// record as it was before the window was shown.
class TFormSaisyuGenbaHaigoHyo2 : public TDesignStepForm {
    Q_OBJECT
public:
    explicit TFormSaisyuGenbaHaigoHyo2(QWidget *parent = nullptr);

    // The digit settings window "各桁設定" opens; when not set, the program's instance (or one of its own).
    TfGenbaKetaSet *KetaSet = nullptr;

    void FormShow();
    void MakeAd();
    void LoadMaterialNames();
    void ShowWeighingOrder();
    void FinalTableToGrid();
    void GridToFinalTable();
    void ReadBoxDecimals();
    void Edit1Change();        // ④ changed: weighing masses, then recorded masses in box mode
    void Edit2Change();        // ⑤ changed: recorded masses in box mode
    void KakuKetaSaikeisan2(); // recorded masses with the per-kind decimals
    void TotalEntered(int col); // Enter in column 2, 3 or 4 of Ad1
    void Button1Click();       // "各桁設定"
    void BitBtn4Click();       // "初期値"

    QLabel *Label1 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QLabel *StaticText3 = nullptr;
    QSpinBox *Edit1 = nullptr; // with its spin buttons (UpDown1)
    QSpinBox *Edit2 = nullptr; // with its spin buttons (UpDown2)
    QCheckBox *CheckBox1 = nullptr;
    platform::Grid *Ad1 = nullptr;
    platform::Grid *Ad2 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *BitBtn4 = nullptr;
    QMenu *PopupMenu1 = nullptr;

    // The weighing positions of the rows.
    std::array<int, 19> Order{};

protected:
    void showEvent(QShowEvent *event) override;
    bool StepLeaving(int result) override;
    bool ShowUnseen() override;

private:
    sitemix::TFinalDigits digits(bool perKind) const;
    template <class Fn> void compute(bool perKind, Fn fn);
    void recordedMasses(bool perKind);

    TIGenbaHaigoHyo before_{}; // block 1 as it was when the window was shown
    bool beforeCheck_ = false;
};
