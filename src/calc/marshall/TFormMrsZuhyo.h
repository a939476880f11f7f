#pragma once
#include <array>
#include <functional>
#include <memory>

#include "calc/TDesignStepForm.h"
#include "calc/marshall/MrsZuhyo.h"
#include "record/MarshallRecords.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TChartPicture;
class TFormMrs;
class TFormMrsZuhyoSim;
class TFormRangeYSet;
class TMGraph;
namespace platform {
class Grid;
}

// "マーシャル試験結果図表": the design step after the Marshall test of the design series. The value grid Ad1 shows the
// block means of the tested asphalt contents (row 0 the contents, 1 theoretical density, 2..7 density, voids,
// saturation, stability, flow, S/F; column 1 the criteria), the six charts MGraph1..MGraph6 plot them, the range
// grid Ad2 gives each property's range and the common range, Edit2 its centre, which becomes the set asphalt
// content IMrsZuhyo.ICenter. Values can be edited (Enter recalculates the column) and curve points dragged or moved
// in the enlarged chart; "次へ＞" is enabled only while the common range is not empty. "＜前へ" puts IMrsZuhyo back
// as it was shown; closing the window keeps what was computed. The computation is MrsZuhyo.
//
// A curve kept in the record is used only while the points it was drawn through are the results as they are: a
// chart whose results changed since (a specimen, a theoretical density, an asphalt content) is drawn through its
// points again, and Label10 says so. A value left blank has no point on its chart.
class TFormMrsZuhyo : public TDesignStepForm {
    Q_OBJECT
public:
    explicit TFormMrsZuhyo(QWidget *parent = nullptr);

    platform::Grid *Ad1 = nullptr; // values
    platform::Grid *Ad2 = nullptr; // ranges
    std::array<TMGraph *, kMrsCharts> MGraph{};
    TChartPicture *Image1 = nullptr; // the range diagram
    QLineEdit *Edit1 = nullptr;      // asphalt density Gb
    QLineEdit *Edit2 = nullptr;      // centre of the common range
    QLabel *Label9 = nullptr;        // says that the 規格 has no bounded criterion (no common range, no centre)
    QLabel *Label10 = nullptr;       // says which curves were redrawn because the results changed under them
    QLineEdit *Edit3 = nullptr;      // target air voids
    QPlainTextEdit *Memo1 = nullptr; // "記事"
    QCheckBox *CheckBox1 = nullptr;  // "グラフの表示範囲を手動で設定する"
    QCheckBox *CheckBox2 = nullptr;  // "OverRange", never shown
    QPushButton *BitBtn4 = nullptr;  // "再計算", never shown
    QPushButton *BitBtn5 = nullptr;  // "印刷"
    QPushButton *BitBtn6 = nullptr;  // "グラフリセット"
    QPushButton *Button1 = nullptr;  // "逆計算", never shown

    // The Marshall test window and the reverse-calculation dialog of the run; set by the design steps.
    TFormMrs *FormMrs = nullptr;
    TFormMrsZuhyoSim *ZuhyoSim = nullptr;
    TIMrsZuhyo BackUpMrsZuhyo{};

    void SetMrsData();
    void SetData();
    void ReCalc(int col, int row);
    void DisplayRanges();
    void DisplayRangesGraph();
    void CopyToForm();
    void CopyFromForm();
    void CopyToRange();
    void ValClear();
    void MakeAd();
    void FormClear();
    // What showing the window does.
    void FormShowData();

    // "グラフリセット" and a double click on a chart: the density curve from its measured points, the voids of
    // every column recomputed, every curve back on its points.
    void GraphReset();
    // A click on chart g: the enlarged chart, modal; afterwards chart g and the ranges are redrawn.
    void OpenZoom(int g);
    // The right button on chart g while the Marshall data come from a stored simulation: the measured points onto
    // the curve; the window can then only go back or be closed.
    void SimulationPreview(int g);
    void CheckBox1Click();
    void CheckBox2Click();
    // "逆計算": the chart means scattered back into the Marshall window's specimens, repeated through the dialog
    // "シミュレーション" until the user accepts them.
    void Button1Click();
    void BitBtn5Click();

    // Whether a numeric simulation of this name is stored (by default: its ".MSm1" file or its MRSSIM row);
    // replaceable for tests.
    static void SetStoredSimulationCheck(std::function<bool(const QString &)> check);

protected:
    void showEvent(QShowEvent *event) override;
    bool StepLeaving(int result) override;

private:
    TIPData &d() const;
    std::array<const graph::GraphModel *, kMrsCharts> charts() const;
    std::array<QString, kMrsCharts> gridCriteria() const;
    // The tested asphalt contents, in the order of the grid's columns.
    std::vector<double> contents() const;
    void drawChart(int g, bool setKind);
    void showColumns(int n);
    void gridEnter();
    // When the Marshall record names a stored numeric simulation: it becomes the program's simulation settings,
    // ticked for the tested asphalt contents 0..8 only.
    void loadStoredSimulation();
    // At a showing: the asphalt density and the table's values typed at a showing before, asked about where the
    // Marshall test gives others (KeptValue); keptValues_ then holds the values kept.
    void keepTypedValues();
    // At "次へ＞": which of the stored values were typed here, noted for keepTypedValues.
    void noteTypedValues();

    bool zoomEnabled_ = true;
    // Why the Marshall contents give no charts (MrsZuhyoSetMeasured), said in place of the ranges; empty when they do.
    QString contentsWhy_;
    // Why a column of the value grid holds a figure no mix can have (MrsJudgeColumn; MrsZuhyoFiguresImpossible of
    // the record), as the charts were last drawn: the charts leave it out and 次へ is refused with it. Empty when
    // none does.
    QString figuresWhy_;
    // The table's values typed at a showing before that the user kept over the Marshall test's: the chart data table
    // keeps them while the window fills its measured rows from the test.
    std::vector<TMrsZuhyoOwnValue> keptValues_;
    std::unique_ptr<TFormRangeYSet> rangeYSet_;
};
