#pragma once
#include <array>
#include <memory>

#include "calc/marshall/MrsZuhyo.h"
#include "platform/Form.h"

class TFormRangeYSet;

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TChartPicture;
class TFormMrs;
class TFormMrsZuhyoSim2_Zoom;
class TMGraph;
class TSIM2;
struct TIPData;
namespace platform {
class Grid;
}

// "シミュレーション設定": the chart method of simulating a Marshall test. Six graphs (density, voids, saturation,
// stability, flow, S/F against the asphalt contents 0..8) whose points the user drags or types in the value grid
// Ad2; their criteria bands give the common range (Ad1, Edit2, Image1). "実行" and "平均を固定して実行" generate
// specimens of the ticked blocks from the chart values and the scatter grid Ad3 into the Marshall test window
// FormMrs and recompute it there. Settings are kept as named ".MSm2" files (TSIM2::MrsSim2 is the working record).
// Created at start-up; opened without blocking by the Marshall window and hidden with it.
class TFormMrsSim2 : public platform::Form {
    Q_OBJECT
public:
    explicit TFormMrsSim2(QWidget *parent = nullptr);
    ~TFormMrsSim2() override;

    // The Marshall test window of the run (its Count picks the blocks); set by the design steps.
    TFormMrs *FormMrs = nullptr;
    // The enlarged graphs (the program's one, set at start-up; without it the window makes its own).
    TFormMrsZuhyoSim2_Zoom *Zoom = nullptr;

    QComboBox *ComboBox1 = nullptr;
    QCheckBox *CheckBox1 = nullptr;  // "ノギス法で求める"
    QCheckBox *CheckBox2 = nullptr;  // manual Y ranges
    QCheckBox *CheckBox16 = nullptr; // thickness fixed to 6.35 ± the scatter
    QCheckBox *CheckBox17 = nullptr; // dial readings to two decimals
    std::array<QCheckBox *, 13> BlockCheck{}; // CheckBox3 .. CheckBox15
    QLineEdit *Edit1 = nullptr;      // specimens per block
    QSpinBox *UpDown1 = nullptr;
    QLineEdit *Edit2 = nullptr;      // centre
    QLineEdit *Edit3 = nullptr;      // collar diameter
    QLineEdit *Edit4 = nullptr;      // centre (second page)
    QPushButton *BitBtn1 = nullptr;  // "実行"
    QPushButton *Button1 = nullptr;  // "平均を固定して実行"
    QPushButton *BitBtn2 = nullptr;  // "閉じる"
    QPushButton *BitBtn3 = nullptr;  // "表示サイズ"
    QPushButton *BitBtn4 = nullptr;  // "保存"
    QTabWidget *PageControl1 = nullptr;
    std::array<TMGraph *, kMrsCharts> MGraph{};
    TChartPicture *Image1 = nullptr;
    platform::Grid *Ad1 = nullptr; // common range
    platform::Grid *Ad2 = nullptr; // chart values
    platform::Grid *Ad3 = nullptr; // scatters
    QAction *N1 = nullptr, *R1 = nullptr, *D1 = nullptr, *C1 = nullptr;

    // The working record (created on the first showing, as it opens the mix-design database).
    TSIM2 &Sim();

    void MakeAd();
    void FormClear();
    void GraphInit();
    void CopyToForm();
    void CopyFromForm();
    void Keisan_Sub1();
    void Keisan_Sub2();
    void Keisan_Sub3();
    void GridToGraph();
    void GridKeisan();
    void KyotsuHaniKeisan();
    void DrawKyotsuHani();
    // What showing the window does.
    void FormShowData();
    void CheckBox1Click();
    // Manual vertical ranges of the six graphs through the dialog "手動設定"; a cancelled dialog unticks the box.
    void CheckBox2Click();
    // "保存" and "登録(&R)": false when an entry or the question over another stored simulation refused the store (an
    // empty name stores nothing and is no refusal).
    bool SaveClick();
    void RunClick();     // "実行"
    void Button1Click(); // "平均を固定して実行"
    void DelClick();     // "削除(&D)"
    void ComboBox1DropDown();
    void ComboBox1Select();
    // The follow-up of releasing a dragged point of graph k.
    void GraphReleased(int k);
    // A click on graph k: the enlarged graphs of its kind; on OK the values are taken over.
    void OpenZoom(int k);

protected:
    void showEvent(QShowEvent *event) override;

private:
    TIPData &d() const;
    std::unique_ptr<TFormRangeYSet> rangeYSet_;
    void drawGraph(int k);
    void scatterColumns(bool caliper);
    void runGeneration(bool fixedMeans);
    std::array<const graph::GraphModel *, kMrsCharts> charts() const;

    std::unique_ptr<TSIM2> sim_;
    // The simulation shown as it was read or stored: storing under another stored simulation's name asks first.
    QString loadedName_;
    std::unique_ptr<TFormMrsZuhyoSim2_Zoom> ownZoom_;
};
