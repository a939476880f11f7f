#pragma once
#include <functional>

#include <QPointer>
#include <QString>

#include "platform/Form.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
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
class TfLEABMrsSetForm : public platform::Form {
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
    void DBClear();
    void DrawGraph();
    // Reads the window into IMrsLEAB, takes the ring factor from the mix file GName and computes every block.
    void Shiken(const QString &GName);
    // The results table from the blocks into Ad3 and back into IMrsLEAB.
    void KekkaToForm();
    // Generates the checked simulation blocks; the reports of blocks that could not be generated are shown.
    void Simulation();
    void CopySimDataToForm();
    void Button1Click();
    // Hands the results table ad3 to a LEAB graph (normal series, LEAB series, the compaction-degree range as its
    // limits) and repaints it; here and in the simulation window.
    static void GraphFromTable(TLEABACGraph &graph, const platform::Grid &ad3);
    // The optimal initial rolling temperature read off a graph: its set temperature to a whole degree and "_";
    // empty when the curve never meets the range.
    static QString SetteiryoText(const TLEABACGraph &graph);
    // Deletes the file at path after the question "現在のデータを削除しますか？", then beeps and says so. False,
    // silently, when there is no such file, the answer is No or the deletion fails.
    static bool DeleteFileAsked(const QString &path);
    // The defaults of a new test from the mix file GName.
    void LoadDefaults(const QString &GName);

    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9;
    QCheckBox *CheckBox1;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5, *Button1;
    QTabWidget *PageControl1;
    platform::Grid *Ad1, *Ad2, *Ad3, *Ad4;
    TLEABACGraph *LEABACGraph1;
    QAction *N1, *D1, *C1;
    double Keisu = 0;
    double DispZoomF = 1;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString mixName() const;
    bool EntryCheck();
    void AdEnter(bool normal);
    void Save();
    void Delete();
    void Print();
    void ShowSimulation();
    void Edit5Change();
    void RefreshTable();
    void resultsToAd3(int firstCriterion);
    void headerToRecord();
};
