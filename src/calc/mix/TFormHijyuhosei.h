#pragma once
#include <set>
#include <utility>
#include <vector>

#include "calc/StepGrid.h"
#include "calc/TDesignStepForm.h"
#include "calc/mix/THijyuHosei.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TRadioGroup;
namespace platform {
class Grid;
}

// "密度補正": step 3 of the design steps. The blend ratios stored by the blend window, corrected for the densities
// of the materials (THijyuHosei), in the table Ad1; the combined gradation with the corrected ratios against the
// target in Ad2 and the chart Image1. "密度補正を" chooses whether the corrected ratios are adopted (stored into the
// record at once), "見掛密度を使用する" whether every new aggregate takes its apparent density (recalculates).
// An entry typed (or pasted, or deleted) into the table computes again what follows from it (THijyuHosei::Recompute),
// totals included. "次へ＞" waits, greyed out with the reason beside it, while the ratios as entered (or, correcting,
// the corrected ones) do not add up to 100 or a material with a ratio has no density (THijyuHosei::Refusal); it
// stores the table into IHijyuHosei and hands the adopted ratios to the later steps through HijyuHosei().
// "＜前へ" and "閉じる" store nothing more. Where the table adopted before holds figures the user typed over the
// computation (TDesignStamps::holdsOwnFigures) and the computation from the record now gives others, the window
// names them beside the table and "入力した表に戻す" shows the adopted table again.
class TFormHijyuhosei : public TDesignStepForm {
    Q_OBJECT
public:
    explicit TFormHijyuhosei(QWidget *parent = nullptr);

    // The correction table from the record's blend table and materials into Ad1.
    void HoseiKeisan();
    // The combined gradation with the corrected ratios into Ad3, Ad2 and the chart.
    void RefreshGoseiRyudo();
    // The choice, the table as it stands and the check box into the record.
    void SaveHosei();
    void SetHoseiTitle();
    void ClearHoseiGrid();
    // What a showing fills and computes: the choice, the table and the gradation from the record. A table adopted
    // with typed figures that the computation would change is asked about first (TDesignStepForm::KeptValue), and
    // shown as adopted on いいえ; unseen, nothing is asked and the computed table is shown.
    void FillFromRecord(bool unseen = false);
    // The table as it stands in Ad1, title column first.
    THijyuHosei::Table HoseiGrid() const;
    const std::vector<TGradationCurve> &GraphCurves() const { return curves_; }

    // The table as stored in the record when its materials are the blend's now (empty otherwise).
    THijyuHosei::Table storedTable() const;
    // The ②密度 the stored table holds for a material whose test values give none (typed, the one way on for it)
    // into the table shown, and the rows after it computed from it, as when it was typed; only when the table was
    // adopted with figures of the user's own (TDesignStamps::holdsOwnFigures) from the inputs the design has now.
    void keepTypedDensities();

    TRadioGroup *RadioGroup1 = nullptr; // "密度補正を": "する", "しない"
    QLabel *KeptNote = nullptr;         // the typed figures of the table adopted before that the computation changes
    QPushButton *Button1 = nullptr;     // "入力した表に戻す": the table as adopted before, typed figures and all
    QCheckBox *CheckBox1 = nullptr;     // "見掛密度を使用する"
    platform::Grid *Ad1 = nullptr;      // the correction table
    platform::Grid *Ad2 = nullptr;      // combined and target gradation
    platform::Grid *Ad3 = nullptr;      // work table of the gradation (never shown)
    QLabel *Image1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool SaveStep() override;
    bool ShowUnseen() override;

private:
    void CheckBox1Click();
    void Button1Click();
    void RadioGroup1Click(int index);
    // A cell of the table changed by the user: what follows from it, the gradation and "次へ＞".
    void tableEdited(int col, int row);
    // Writes the table into Ad1 (nothing of it counts as an entry of the user).
    void showTable(const THijyuHosei::Table &table);
    // "次へ＞" allowed or refused as the table stands.
    void checkNext();

    // The name under which the design keeps that the cell of material in row was typed (TDesignStamps::setAnswered,
    // the value stored as its cause).
    static QString TypedKey(const QString &material, int row);

    bool filling_ = false; // the window itself is writing Ad1
    bool unseen_ = false;  // the last filling was a computation nobody watches
    std::set<std::pair<QString, int>> typed_; // the cells typed (material, row) in the table shown
    std::set<std::pair<QString, int>> keptTyped_; // those of kept_, while the computed table is shown
    QString keptNames_; // the typed figures of kept_ that the computation changes, as the note names them
    THijyuHosei::Table kept_; // the table adopted with typed figures, where the computation now differs from it

    std::vector<int> sieves_;
    std::vector<TGradationCurve> curves_;
};
