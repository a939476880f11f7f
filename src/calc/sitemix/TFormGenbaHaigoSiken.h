#pragma once
#include <array>
#include <vector>

#include "calc/StepGrid.h"
#include "calc/TDesignStepForm.h"
#include "calc/sitemix/TGenbaHaigoSiken.h"
#include "record/SiteMixRecords.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class TArrowButtons;
class TFormGHSimulation;
class TfHotbinHenkan;
struct TIGHSimData;
namespace platform {
class Grid;
}

// "現場配合試験": step 13 of the design steps. The blend ratios of the plant's hot bins and of the other materials
// weighed at the plant (recycled aggregate, stone dust, pigments) are set in the blend table Ad1; the combined
// gradation is shown against the target gradation in Ad2 and as a chart. Every edit is written into the mix
// record's site-mix block at once; "＜前へ" restores the block as it was when the window was shown. "次へ＞" is
// enabled only while the shown ratios add up to exactly 100. Two automatic calculations propose ratios; the
// simulation windows fill the hot bins' passing percentages.
class TFormGenbaHaigoSiken : public TDesignStepForm {
    Q_OBJECT
public:
    explicit TFormGenbaHaigoSiken(QWidget *parent = nullptr);

    // The windows the simulation buttons open; when not set, the simulation settings window made with this one
    // by the same owner, and the hot-bin window of the program.
    TFormGHSimulation *GHSimulation = nullptr;
    TfHotbinHenkan *HotbinHenkan = nullptr;

    void FormShow();
    void FormClear();
    void MakeAd();
    void SetFuruime();
    void SetBinName();
    void CopyBinToForm();
    void CopyFromForm();
    void CopyToForm();
    void DrawGraph();
    void CheckGoukei();
    void SetUpDownForm();
    void SetUpDownClick(int pair, int direction); // pair 0..9 (CheckBox13 ..), direction 0 up, 1 down
    // Grid to record, calculation, record to grid, chart.
    void Recalculate();
    void BitBtn7Click(); // the key-sieve calculation
    void BitBtn5Click(); // the linear solver
    void BitBtn6Click(); // the simulation settings window
    void Button1Click(); // the hot-bin simulation
    void CheckBox1Click();
    void D1Click();      // "補完(I)"
    // Passing percentages drawn for the ticked bins from the ranges of a simulation; the window recalculates.
    void GetSimulationData(const TIGHSimData &sim, const std::array<bool, 6> &ticked);
    // Why the simulation would compute nothing on this window's rows; empty when it has work to do.
    QString SimulationProblem(const TIGHSimData &sim, const std::array<bool, 6> &ticked) const;
    // The fixing box above a material column (2..11).
    QCheckBox *FixingBox(int col) const;

    const std::vector<TGradationCurve> &GraphCurves() const { return curves_; }

    QLabel *Label1 = nullptr;
    platform::Grid *Ad1 = nullptr;
    platform::Grid *Ad2 = nullptr;
    platform::Grid *StringGrid1 = nullptr;
    QLabel *Image1 = nullptr;
    QPushButton *BitBtn4 = nullptr;
    QPushButton *BitBtn5 = nullptr;
    QPushButton *BitBtn6 = nullptr;
    QPushButton *BitBtn7 = nullptr;
    QPushButton *Button1 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QCheckBox *CheckBox12 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    std::array<QCheckBox *, 23> CheckBox{};        // CheckBox[2] .. CheckBox[22]
    std::array<TArrowButtons *, 11> UpDown{};      // UpDown[1] .. UpDown[10]
    QMenu *PopupMenu1 = nullptr;
    QAction *C1 = nullptr;
    QAction *X1 = nullptr;
    QAction *V1 = nullptr;
    QAction *D1 = nullptr;

    TIGenbaHaigo GenbaHaigoBak{};

protected:
    void showEvent(QShowEvent *event) override;
    bool StepLeaving(int result) override;

private:
    // How a number cell of Ad1 is named in a message: its row's label and its material ("2.36 1B").
    QString cellName(int col, int row) const;
    // Why "次へ＞" cannot store the table: the ratios do not make 100, or a passing is above 100 %; empty when it can.
    QString NotGoingOnReason() const;
    sitemix::TSiteMixOptions options() const;
    int rowCount() const { return int(rows_.size()); }
    int columnOf(const QString &name) const;

    std::vector<int> rows_; // the series position of each sieve row
    std::vector<TGradationCurve> curves_;
};
