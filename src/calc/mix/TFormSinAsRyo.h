#pragma once
#include "calc/TDesignStepForm.h"
#include "calc/mix/TSinAsRyo.h"

class QLabel;
class QLineEdit;
namespace platform {
class Grid;
}

// "新アスファルト量の計算": step 5 of the design steps. The user types up to nine asphalt contents for the Marshall
// series (row 1 of Ad1) and the mixing ratios of the modifiers and additive materials; the window shows for each
// content the outer percentage and the parts of the binder (TSinAsRyo). Every change of a box, the end of a grid
// edit and Enter recompute; Enter on the first content fills the next four in steps of 0.5 %. "次へ＞" stores the
// sheet into the mix record (ISinAsRyo and the additive amounts); "＜前へ" and "閉じる" store nothing.
class TFormSinAsRyo : public TDesignStepForm {
    Q_OBJECT
public:
    explicit TFormSinAsRyo(QWidget *parent = nullptr);

    // Titles, boxes and row heights from the mix record, the stored sheet, then keisan.
    void FormShowData();
    // Recomputes every derived cell.
    void keisan();
    // The grid and boxes as a sheet / a sheet into the grid and boxes.
    TSinAsRyoSheet Sheet() const;
    void CopyToForm(const TSinAsRyoSheet &s);
    void CopyFromForm();
    // Merges the row of each additive dosed on the mixture over the used content columns.
    void TenkazairyouCell();

    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
    QLineEdit *Edit1 = nullptr; // modifier 1 ratio
    QLineEdit *Edit2 = nullptr; // modifier 2 ratio
    QLineEdit *Edit3 = nullptr; // additive materials, % of the asphalt
    platform::Grid *Ad1 = nullptr;
    double DispZoomF = 1.0;

protected:
    void showEvent(QShowEvent *event) override;
    bool SaveStep() override;
    bool ShowUnseen() override;

private:
    void FormClear();
    void SetTitle();
    void enterKey();
};
