#pragma once
#include <array>

#include "calc/TDesignStepForm.h"
#include "calc/sitemix/TGenbaHaigoHyo.h"
#include "record/SiteMixRecords.h"

class QCheckBox;
class QLabel;
class QMenu;
class TRadioGroup;
namespace platform {
class Grid;
}

// "現場配合表": step 14 of the design steps. The site mix table of sitemix::TGenbaHaigoHyo in Ad1, one row per hot
// bin and material, with the weighing order beside it in Ad2 and the three switches of the recorded masses. Every
// showing rebuilds the table from the record at the laboratory asphalt content, or at the asphalt's ② typed at a
// showing before when the user, asked, keeps it; typing the asphalt's ② recomputes
// around it, "再計算" returns to the laboratory value. The window works on its own copy of the table and the
// weighing order: only "次へ＞" stores them into the mix record (block 0 of IGenbaHaigoHyo, IKeiryoJun), with the
// binder content of the plant trial mix for the Marshall step.
class TFormGenbaHaigoHyo2 : public TDesignStepForm {
    Q_OBJECT
public:
    explicit TFormGenbaHaigoHyo2(QWidget *parent = nullptr);

    // What a showing does; unseen: for a computation nobody watches (nothing asked, the laboratory's asphalt).
    void FormShow(bool unseen = false);
    void MakeTitles();
    void ShowWeighingOrder();
    void ReadWeighingOrder();
    void RecalcAll();
    void BitBtn4Click();           // "再計算"
    void RadioGroupClick(int group); // 1..3
    void Ad1EditingDone();         // the asphalt's ② and the table recomputed around it
    void Ad2RightClick(int row);   // the weighing-order swap
    void CopyFromForm();

    QLabel *Label1 = nullptr;
    platform::Grid *Ad1 = nullptr;
    platform::Grid *Ad2 = nullptr;
    TRadioGroup *RadioGroup1 = nullptr;
    TRadioGroup *RadioGroup2 = nullptr;
    TRadioGroup *RadioGroup3 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QCheckBox *CheckBox3 = nullptr;
    QPushButton *BitBtn4 = nullptr;
    QMenu *PopupMenu1 = nullptr;

    // The table and weighing order being edited.
    TIGenbaHaigoHyo Work{};
    std::array<int, 19> Order{};
    // The first order cell picked for a swap.
    bool Picked = false;
    int PickRow = 1;

protected:
    void showEvent(QShowEvent *event) override;
    bool StepLeaving(int result) override;
    bool ShowUnseen() override;

private:
    sitemix::TSiteTableOptions options() const;
    // Runs a computation on the working copy with the grid's edits, then shows the result.
    template <class Fn> void compute(Fn fn);
    void gridToWork();
    void workToGrid();
    int materialCount() const;
};
