#pragma once
#include <QString>

#include "calc/leab/LeabMrsForm.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class TLEABACGraph;
namespace platform {
class Grid;
}

// "LEABマーシャル試験": the first LEAB method of the open mix design — the specimens of the normal and the LEAB
// mixture at up to five compaction temperatures (Ad1, Ad2), the results table that compares them (Ad3), the graph
// of compaction degree against temperature and the recommended temperature ranges (Ad4). Everything lives in
// IMrsLEAB of the mix record; the computation is LeabMarshall's; "保　存" writes the mix's ".XGol" file.
//
// Opened modally by Open (the main window's button "L"); while it is open, Current() returns it, so that the
// modeless LEAB simulation window acts on it and never on a closed one.
class TfLEABMrsSetForm : public LeabMrsForm {
    Q_OBJECT
public:
    explicit TfLEABMrsSetForm(QWidget *parent = nullptr);
    ~TfLEABMrsSetForm() override;

    // The button "L": for the mix of the record (message when it has none) a new window, loaded from the mix's
    // ".XGol" file or, without one, with defaults read from the mix file named mixBoxText; shown modally and freed.
    static void Open(QWidget *owner, const QString &mixBoxText);
    // The window while it is open; null otherwise.
    static TfLEABMrsSetForm *Current();

    void MakeAd();
    void CopySikenkekkatoForm();
    void FromSikenkekkatoDB();
    void DBClear() override;
    void DrawGraph();
    // Reads the window into IMrsLEAB, takes the ring factor from the mix file GName and computes every block.
    void Shiken(const QString &GName) override;
    // The results table from the blocks into Ad3 and back into IMrsLEAB.
    void KekkaToForm() override;
    // Generates the checked simulation blocks; the reports of blocks that could not be generated are shown.
    void Simulation();
    void CopySimDataToForm();
    void Button1Click() override;
    int Method() const override { return 0; }
    // Hands the results table ad3 to a LEAB graph (normal series, LEAB series, the compaction-degree range as its
    // limits) and repaints it; here and in the simulation window.
    static void GraphFromTable(TLEABACGraph &graph, const platform::Grid &ad3);
    // The optimal initial rolling temperature read off a graph: its set temperature to a whole degree and "_";
    // empty when the curve never meets the range.
    static QString SetteiryoText(const TLEABACGraph &graph);
    // The defaults of a new test from the mix file GName.
    void LoadDefaults(const QString &GName);

    // Edit1 … Edit7, BitBtn1 … BitBtn5, PageControl1, Ad1 (normal mixture), Ad3, Ad4, N1, D1, C1: LeabMrsForm's.
    QLineEdit *Edit8 = nullptr; // trade name
    QLineEdit *Edit9 = nullptr; // ring factor
    QCheckBox *CheckBox1 = nullptr;
    QPushButton *Button1 = nullptr;
    platform::Grid *Ad2 = nullptr; // LEAB mixture
    TLEABACGraph *LEABACGraph1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void recordToForm() override { CopySikenkekkatoForm(); }
    void formToRecord() override { FromSikenkekkatoDB(); }
    void Save() override;
    void Print() override;
    void ShowSimulation() override;
    void Delete() override;

private:
    void AdEnter(bool normal);
    void Edit5Change();
    void resultsToAd3(int firstCriterion);
    void headerToRecord();
};
