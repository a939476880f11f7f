#pragma once
#include <QPointer>
#include <QString>

#include "platform/Form.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class TDropDownComboBox;
class TLEABACGraph;
class TfLEABMrsSetForm;
namespace platform {
class Grid;
}

// "ＬＥＡＢシミュレーション": the ranges from which the first LEAB method generates simulated specimens, for the
// ten test rows (five normal, five LEAB), with the specimen count and the density scatter. Kept in IMrsSIMLEAB of
// the mix record while it works; stored as named ".MSL1" files (LeabSimulation). "実行" generates on the open LEAB
// Marshall window, lets it recompute and draws the compaction curves here too.
//
// One instance for the program's life, shown modeless by the LEAB Marshall window. Its commands that drive that
// window act only while it is open (TfLEABMrsSetForm::Current()); otherwise they say so and do nothing.
class TfLEABSIMForm : public platform::Form {
    Q_OBJECT
public:
    explicit TfLEABSIMForm(QWidget *parent = nullptr);
    ~TfLEABSIMForm() override;

    // The one instance (the last one made), made with owner as parent when there is none.
    static TfLEABSIMForm *Instance(QWidget *owner = nullptr);
    // Shows the instance, modeless, for the open LEAB Marshall window.
    static void ShowFor(TfLEABMrsSetForm *marshall);

    void MakeAd();
    void FormClear();
    void ISimDataClear();
    void CopyFromForm();
    void CopyToForm();
    // The ".MSL1" file of Name into the record, or, without one, the ranges derived from the chart-method Marshall
    // simulation of that name.
    void XMLGetData(const QString &Name);
    void MakeGraph();
    void Execute();
    void SaveSim();
    void KugekiSanshutsu();

    TDropDownComboBox *ComboBox1;
    QLineEdit *Edit1, *Edit2;
    QSpinBox *UpDown1;
    QCheckBox *CheckBox1, *CheckBox2;
    platform::Grid *Ad1;
    TLEABACGraph *LEABACGraph1;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5;
    QAction *N1, *R1, *D1, *C1, *Kugeki1;
    QMenu *PopupMenu1;

protected:
    void showEvent(QShowEvent *event) override;

private:
    TfLEABMrsSetForm *marshall();
    void CheckRows(bool normal, bool on);
    void NamesToLeabRows();
    QString shownFor_; // the mix the window was last set up for
};
