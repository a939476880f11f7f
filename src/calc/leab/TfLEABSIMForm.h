#pragma once
#include <QString>

#include "calc/leab/LeabSimWindow.h"

class QCheckBox;
class TLEABACGraph;
class TfLEABMrsSetForm;

// "ＬＥＡＢシミュレーション": the ranges from which the first LEAB method generates simulated specimens, for the
// ten test rows (five normal, five LEAB), with the specimen count and the density scatter. Kept in IMrsSIMLEAB of
// the mix record while it works; stored as named ".MSL1" files (LeabSimulation). "実行" generates on the open LEAB
// Marshall window, lets it recompute and draws the compaction curves here too.
//
// One instance for the program's life, shown modeless by the LEAB Marshall window. Its commands that drive that
// window act only while it is open (TfLEABMrsSetForm::Current()); otherwise they say so and do nothing.
class TfLEABSIMForm : public OneLeabSimWindow<TfLEABSIMForm> {
    Q_OBJECT
public:
    explicit TfLEABSIMForm(QWidget *parent = nullptr);
    ~TfLEABSIMForm() override;

    void MakeAd() override;
    void FormClear() override;
    void ISimDataClear() override;
    void CopyFromForm() override;
    void CopyToForm() override;
    // The ".MSL1" file of Name into the record, or, without one, the ranges derived from the chart-method Marshall
    // simulation of that name.
    void XMLGetData(const QString &Name) override;
    void MakeGraph();
    void Execute() override;
    void KugekiSanshutsu();

    QCheckBox *CheckBox1, *CheckBox2;
    TLEABACGraph *LEABACGraph1;

protected:
    bool DeleteSim(const QString &name) override;
    bool PutXMLData(const QString &name) override;
    void SetUpFor(const QString &mix) override;

private:
    TfLEABMrsSetForm *marshall();
    void CheckRows(bool normal, bool on);
    void NamesToLeabRows();

    QString fileName_; // the simulation whose file the window holds: saving it again needs no question
};
