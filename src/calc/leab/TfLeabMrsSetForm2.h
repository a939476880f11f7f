#pragma once
#include <QString>

#include "calc/leab/LeabMrsForm.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TDropDownComboBox;
class TMGraphEX;
struct TIMrsLEAB2;
namespace platform {
class Grid;
}

// "LEABマーシャル試験２": the second LEAB method of the open mix design — one mixture compacted at five
// temperatures falling by 10 ℃, computed through LeabMarshall2 into IMrsLEAB2 of the mix record; "保　存" writes
// the mix's ".XGL2" file. The tab "概要" edits the overview texts the LEAB report prints, kept in named ".LEGA"
// files ("標準データ" the default one); the tab "詳細" holds the results, the recommended temperatures and the
// compaction-temperature graph (LeabGraph2). Opened modally by Open (the main window's button "L2"); while it is
// open, Current() returns it, so that the modeless simulation window TfLeabSimForm2 acts on it and never on a
// closed one.
//
// Nothing is written without the user's word: closing with unsaved entries, overwriting a file and resetting
// every overview box each ask first.
class TfLeabMrsSetForm2 : public LeabMrsForm {
    Q_OBJECT
public:
    explicit TfLeabMrsSetForm2(QWidget *parent = nullptr);
    ~TfLeabMrsSetForm2() override;

    // The button "L2": for the mix of the record (message when it has none) a new window, loaded from the mix's
    // ".XGL2" file or, without one, with defaults read from the mix file named mixBoxText; shown modally and freed.
    static void Open(QWidget *owner, const QString &mixBoxText);
    // The window while it is open; null otherwise.
    static TfLeabMrsSetForm2 *Current();

    // What the simulation window drives: generate the simulation into the specimens, put them on the window,
    // recompute, show the results and redraw.
    void Simulation();
    void CopySimDataToForm();
    // Reads the window into IMrsLEAB2, takes the ring factor from the mix file GName and computes every series,
    // then marks the thicknesses out of range.
    void Shiken(const QString &GName) override;
    // The record onto the window: header boxes, temperature table, specimens and averages, results table.
    void CopySikenKekkaToForm();
    // The results table from the series (compaction degrees against the plant actual density) into Ad3 and back
    // into the record.
    void KekkaToForm() override;
    // "今の試験結果をグラフ化": computes, takes the new results into the graph (points the user dragged keep their
    // place) and writes the recommended rolling temperature.
    void Button1Click() override;
    int Method() const override { return 1; }
    // "グラフ初期化": every point from the results again.
    void Button17Click();

    // The window into the record before a save: header, specimens and averages, results, overview name, points.
    void FromSikenkekkatoDB();
    // The record's test data emptied, 突固め回数 "50"; the overview, its name and the maximum temperature stay.
    void DBClear() override;
    // The maximum temperature into IOndoMax and, when the first series has none yet, the five series
    // temperatures ondo, ondo − 10, … ondo − 40.
    void SetOndo(double ondo);
    // The overview texts: defaults into the record (N the setting LNameSet), emptied, record to boxes, boxes to
    // record (lines beyond a box's count dropped, each cut to its width).
    static void DataClear(TIMrsLEAB2 &m);
    static void DataClear2(TIMrsLEAB2 &m);
    void ToFormGaiyo();
    void FromFormGaiyo();
    // Every overview box to its default (the fifteen "初期化" buttons).
    void MakeMemo();
    // Whether the window holds entries that "保　存" (test) or "保存" (overview) has not written.
    bool IsModified() const;
    bool entriesModified() const override { return IsModified(); }
    void markEntriesSaved() override
    {
        markTestSaved();
        markOverviewSaved();
    }

    // Edit1 … Edit7, BitBtn1 … BitBtn5, PageControl1, Ad1, Ad3, Ad4, N1, D1, C1, Keisu: LeabMrsForm's.
    QLineEdit *Edit8 = nullptr;  // overview note ※1
    QLineEdit *Edit9 = nullptr;  // caption of the flow figure
    QLineEdit *Edit10 = nullptr; // overview note ※2
    QLineEdit *Edit11 = nullptr; // maximum temperature
    QLineEdit *Edit12 = nullptr; // trade name
    QPushButton *Button1 = nullptr;  // "今の試験結果をグラフ化"
    QPushButton *Button17 = nullptr; // "グラフ初期化"
    QPushButton *Button18 = nullptr; // hidden: the thickness check
    QPushButton *Button19 = nullptr; // "全初期化"
    QPushButton *ButtonInit[15] = {}; // Button2 … Button16, "初期化" of each overview box
    QPushButton *BitBtn6 = nullptr; // "保存" of the overview
    QCheckBox *CheckBox1 = nullptr; // "敷均し温度を締固め温度に変更"
    QCheckBox *CheckBox2 = nullptr; // "下限値の文字を描画する"
    QPlainTextEdit *Memo[12] = {};  // Memo1 … Memo12
    TDropDownComboBox *ComboBox1 = nullptr; // overview name
    // Ad1: the temperature of group i in column 1, row 6i + 4; Ad3: its degree of compaction in column 2, row i + 1.
    TMGraphEX *MGraphEX1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void recordToForm() override { CopySikenKekkaToForm(); }
    void formToRecord() override { FromSikenkekkatoDB(); }
    void Save() override;
    void Print() override;
    void ShowSimulation() override;
    void Delete() override;

private:
    void MakeAd();
    void headerToRecord();
    void resultsToAd3();
    void paintAd3();
    void LoadDefaults(const QString &GName);
    void LoadOverview(const QString &name);
    // LoadOverview at opening: an overview file that cannot be read is said and the window opens all the same.
    void LoadOverviewOrSay(const QString &name);
    void ThicknessCheck();
    void AdEnter();
    void Edit11Enter();
    void SaveOverview(bool ask);
    void ResetOverview();
    // "初期化" of overview box (0 … 14): its default text; asked first when ask and a text typed there would go.
    void InitBox(int box, bool ask = true);
    void DrawGraph();
    void DisplayRanges();
    void GraphReleased();
    void CheckBox1Click();
    void CheckBox2Click();
    QString testPrint() const;
    QString overviewPrint() const;
    void markTestSaved();
    void markOverviewSaved();

    QString savedTest_;
    QString savedOverview_;
    bool graphMoved_ = false;
};
