#pragma once
#include <array>
#include <functional>
#include <memory>

#include "calc/TDesignStepForm.h"
#include "calc/marshall/MrsSimulation.h"
#include "calc/marshall/TMrs.h"
#include "record/MarshallRecords.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;
namespace platform {
class Grid;
}

// "マーシャル安定度試験": the Marshall stability test, shown three times in a
// run of the design steps: Count 0 for the design series (blocks 0..8), 1 for
// the tests at the set asphalt content (blocks 9 and 10, the laboratory
// residual stability), 2 for the plant tests (blocks 11 and 12, the plant
// residual stability). It edits IMrs of the mix record: temperatures (Ad1),
// compaction count, test temperature, asphalt density A, ring factors B, and in
// the specimen grid Ad2 the 13 blocks of six specimens each, seven rows a block
// (rows 4 + 7i .. 9 + 7i the specimens, row 10 + 7i the means); the computation
// is TMrs.
//
// Showing the window takes the asphalt density and the temperatures from the
// asphalt (and its modifiers or the recycled binder) - one stored that differs
// is kept unless the user, asked, takes the asphalt's - fills what is empty with
// its default, takes the asphalt contents of the design series from the
// new-asphalt-amount step and recomputes. "再計算" and Enter in the grid
// recompute (they need a ring factor); thicknesses outside 6.22 .. 6.48 cm are
// painted red with a notice. "次へ＞" stores the grid; "＜前へ" and "閉じる"
// put IMrs back as it was shown ("＜前へ" may keep the entries).
class TFormMrs : public TDesignStepForm {
  Q_OBJECT
public:
  explicit TFormMrs(QWidget *parent = nullptr);

  static constexpr int kGridRows = 95;
  static constexpr int kGridCols = 20;
  static constexpr int kCaliperCols = 16;
  // The first specimen row of block i and its mean row.
  static constexpr int SpecimenRow(int block, int specimen) {
    return 4 + 7 * block + specimen;
  }
  static constexpr int MeanRow(int block) { return 10 + 7 * block; }
  // The blocks the test computes (0 .. 12).
  static constexpr int kComputedBlocks = 13;

  // Which test the window shows: 0 laboratory series, 1 set asphalt content, 2
  // plant.
  int Count = 0;
  double DispZoomF = 1.0;
  TIMrs BackUpMrs{};
  TMrs Mrs;

  QLineEdit *Edit1 = nullptr;     // asphalt density A
  QLineEdit *Edit2 = nullptr;     // laboratory ring factor B
  QLineEdit *Edit3 = nullptr;     // compaction count
  QLineEdit *Edit4 = nullptr;     // test temperature
  QLineEdit *Edit5 = nullptr;     // residual stability (shown)
  QLineEdit *Edit6 = nullptr;     // plant ring factor B
  QCheckBox *CheckBox1 = nullptr; // "残留安定度非表示"
  QCheckBox *CheckBox2 = nullptr; // "ノギス法で求める"
  QCheckBox *CheckBox3 = nullptr; // "ノギスを印刷する"
  QCheckBox *CheckBox4 = nullptr; // "5点のノギスを印刷する"
  QCheckBox *CheckBox5 = nullptr; // "S/Fを表示する"
  QCheckBox *CheckBox6 = nullptr; // "安定度設定"
  QLabel *StaticText1 = nullptr;  // "ノギス"
  QWidget *Panel1 = nullptr;      // residual stability
  QPushButton *BitBtn4 = nullptr; // "再計算"
  QPushButton *BitBtn5 = nullptr; // "印刷"
  QPushButton *BitBtn6 = nullptr; // "シミュレーション"
  QPushButton *BitBtn7 = nullptr; // "シミュレーション(図表法)"
  QPushButton *BitBtn8 = nullptr; // the window to the screen's height
  QPushButton *BitBtn9 = nullptr; // "力計再取得"
  platform::Grid *Ad1 = nullptr;  // temperatures
  platform::Grid *Ad2 = nullptr;  // specimens
  QMenu *Ad1Menu = nullptr;
  QMenu *Ad2Menu = nullptr;

  // The two simulation windows of the run, opened without being modal and
  // hidden with this window; the design steps wire them. Unset: the buttons
  // check the ring factor and open nothing.
  std::function<void()> ShowSimulation;
  std::function<void()> ShowChartSimulation;
  std::function<void()> HideSimulations;
  // Before the run moves on from this window (any of its buttons, Escape, the
  // close box): closes the open simulation windows as their own close box
  // does, each asking about settings typed and not registered; false when one
  // of them stays open, and this window then stays too.
  std::function<bool()> CloseSimulations;

  // Record ↔ window.
  void CopyToForm();
  void CopyFromForm();
  // Reads the window into IMrs (without the means and S/F) and recomputes every
  // block and the residual stabilities; Edit5 shows the residual stability of
  // the mode. Writes no grid cell.
  void Siken();
  // Siken's computation of the record as it stands (no reading of the window).
  void computeRecord();
  // The computed block values and all specimen cells of blocks 0..12 into the
  // grid, whatever their content.
  void CopySikenkekkatoForm();
  // The asphalt contents and specimen entries of blocks 0..12 (no means) into
  // the grid; in caliper mode without the density column and the caliper
  // columns.
  void CopySimDataToForm();
  // The numeric simulation of the ticked blocks of MRsSimData().MrsSim into
  // IMrs (MrsSimulation), with the ring factors and asphalt density of the
  // window's edits; the caller copies the result into the grid and recomputes.
  // The generator is seeded from the clock first.
  MrsSimResult Simulation();
  // The reverse calculation from the result charts for the ticked blocks 0..8
  // (MrsSimZuhyo with the numeric settings named IMrs.ISimName), shown in the
  // grid and recomputed.
  void SimZuhyo(const bool check[9]);
  // Stores the grid, then paints thicknesses outside 6.22 .. 6.48 cm red; true
  // when one is (after the notice).
  bool AtsusaCheck();
  double DispZoom() const;
  void MakeAd();
  void FormClear();
  // What showing the window does.
  void FormShowData();
  // The asphalt density the test computes with at a showing: the one of the
  // materials (fromMaterials); a different one stored (typed in this window)
  // is kept unless the user, asked, takes the materials' one. いいえ is kept
  // with the design (TDesignStamps::answeredFor): the question is not asked
  // again until the kept or the materials' density changes.
  static QString KeptAsphaltDensity(const QString &stored,
                                    const QString &fromMaterials);
  // The binder's density as the materials give it (the recycled binder's,
  // or the asphalt's mixed with its modifiers).
  static QString MaterialsAsphaltDensity(const TIPData &data);
  // The mixing and compaction temperatures the asphalt's test values give
  // (the blended binder's where it has them); kept like the density when the
  // record holds others (KeptValue).
  static std::array<QString, 2> MaterialsTemperatures(const TIPData &data);

  void BitBtn4Click(); // "再計算"
  void BitBtn5Click(); // "印刷"
  void BitBtn9Click(); // "力計再取得"
  void CheckBox2Click();
  void DeleteStabilityAndFlow(); // "安定度・フロー値削除"

protected:
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;
  bool StepLeaving(int result) override;
  // "＜前へ" asks its own question whether to keep the specimens entered.
  bool asksGoingBack() const override { return true; }
  // Unseen, a typed asphalt density or temperature that differs from the
  // materials' one is not replaced without asking: the step then waits for
  // its showing.
  bool ShowUnseen() override;
  bool StoreUnseen() override;

private:
  QString impossible_; // why the last computation left figures out, or empty
  TIPData &d() const;
  // The grid ↔ IMrs parts the copies share.
  void readHeader();
  void readBlocks(bool withMeans);
  void writeBlock(int block, bool always);
  void setHeadings();
  void formatGrid();
  // A laboratory ring factor is entered; else the notice
  // "力計の係数が入力されていません".
  bool ringFactorEntered() const;
  void gridEnter();

  // The blocks of the series this showing is about: the laboratory series
  // (Count 0), the set asphalt content (1), the plant (2).
  bool shownSeries(int block) const;
  // The series of the other showings keep the figures they had when this one
  // showed, unless their own entries changed since: a value of the header typed
  // here (the asphalt density A is one for every series) changes the figures
  // of this showing's series only. untouched: the blocks whose asphalt content
  // and specimens were as at the showing before the computation.
  void keepOtherSeries(const std::array<bool, kComputedBlocks> &untouched);

  bool filled_ = false; // the grid has been filled from the record once
  // IMrs as the last showing found it, before it filled anything.
  std::unique_ptr<TIMrs> atShowing_;
};
