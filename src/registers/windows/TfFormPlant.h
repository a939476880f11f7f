#pragma once
#include "platform/Form.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QPushButton;
class TDropDownComboBox;
class TPlant;
class TRadioGroup;
namespace platform {
class Grid;
}

// "プラントの登録": registers, edits and deletes the plants on the global register Plant, and keeps exactly one
// of them the standard plant. Callers show it modally and, on OK, load the plant named in Plant().Rslt.ZName.
// OK means the plant was stored; an empty name, a declined overwrite or a failed save keeps the window open.
class TfFormPlant : public platform::Form {
    Q_OBJECT
public:
    explicit TfFormPlant(QWidget *parent = nullptr);

    // Empties the window and writes its titles.
    void FormClear();
    void Setteitle();
    // The screen scale of the window (1 when it cannot be read).
    double DispZoom() const;
    // Window into the PlantData of Plant.
    void CopyToForm();
    // The PlantData of Plant into the window (an empty Cyokin first becomes INJI236CHOKIN, else "1").
    void CopyFromForm();
    // The PlantData of another register into the window, Cyokin as it is.
    void CopyFromForm2(TPlant &source);

    double DispZoomF = 1.0;

    TDropDownComboBox *ComboBox1;
    QCheckBox *CheckBox1;
    QLineEdit *Edit1;
    QLineEdit *Edit2;
    TRadioGroup *RadioGroup1;
    platform::Grid *Ad1;
    QCheckBox *CheckBox[6]; // CheckBox2 … CheckBox7: the bin nearest to 2.36 mm
    QPushButton *BitBtn1;
    QAction *N1; // 新規作成(&N)
    QAction *D1; // プラント削除(&D)
    QAction *S1; // プラント登録(&S)
    QAction *C1; // 閉じる(&C)

protected:
    QString entriesTitle() const override;
    void showEvent(QShowEvent *event) override;

private:
    void copyRecordToWindow(const struct TIPlant &p, bool resolveCyokin);
    void ChooseName();
    void Register();
    void DeletePlant();
    void NewPlant();
    int tickedCyokin() const;
};
