#pragma once
#include <memory>

#include "calc/TDesignStepForm.h"
#include "calc/mix/THijyuHosei.h"
#include "calc/mix/TRironMaxCalc.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace platform {
class Grid;
}

// "理論最大密度の計算": step 7 of the design steps. The theoretical maximum density table of the mix for every asphalt
// content of the design (TRironMaxCalc), one column pair per content slot. The F/A box, the fixed ticks of the
// grid's left column, the material names, "顔料切り捨て" and "顔料設定" (with its set-value dialog) are stored into
// the record as soon as they change and recompute the table (an F/A the table refuses only once the table takes
// it); "次へ＞" stores the whole table into IRironMax.
// Created at start-up and again for each run of the design steps.
class TfNewRironMax2 : public TDesignStepForm {
    Q_OBJECT
public:
    explicit TfNewRironMax2(QWidget *parent = nullptr);

    static constexpr int kCols = 22;
    static constexpr int kRows = 17;
    static constexpr int kPairs = 9;

    // Titles, widths, merges and the empty check boxes of the grid.
    void SetTitle();
    // The computed table of one asphalt content into pair column mx (4, 6, ... 20).
    void DataToForm(int mx);
    // Material list from the record, then every non-empty asphalt content slot i into pair i.
    void RecomputeAll();
    // What a showing fills and computes: the boxes from the record, the adopted blend of the design, the table.
    void FillFromRecord();
    // "再計算": the F/A box (a number above 0, else nothing), the names and the ticks into the record, then
    // RecomputeAll.
    void Button1Click();
    // "F/A無し": empties the F/A box, which stores and recomputes.
    void Button4Click();
    // The computation of the last recalculation (nullptr before the first).
    const TRironMaxCalc *Calculation() const { return calc_.get(); }

    QLineEdit *Edit1 = nullptr;       // F/A
    QLabel *Label1 = nullptr;         // "F/A"
    QLabel *Label2 = nullptr;         // "＊F/Aを使用しない場合は入力しない"
    QCheckBox *CheckBox1 = nullptr;   // "顔料切り捨て"
    QCheckBox *CheckBox2 = nullptr;   // "顔料設定"
    QPushButton *Button1 = nullptr;   // "再計算"
    QPushButton *Button2 = nullptr;   // "計算例": hidden
    QPushButton *Button3 = nullptr;   // "再計算2": never shown
    QPushButton *Button4 = nullptr;   // "F/A無し"
    platform::Grid *Ad1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool SaveStep() override;
    bool ShowUnseen() override;

private:
    enum class FaRule { PositiveNumber, AsTyped };
    void storeLead(FaRule rule);
    // storeLead, then RecomputeAll; an F/A that the table refuses is not kept in the record.
    void storeAndRecompute(FaRule rule);
    // Why the table is refused with F/A fa in place of the record's (the first content refused); empty when none.
    QString refusalWith(const QString &fa) const;
    void setFaBox(const QString &text);
    void Edit1Change();
    void CheckBox1Click();
    void CheckBox2Click();

    THijyuHosei adopted_;
    std::unique_ptr<TRironMaxCalc> calc_;
    QString impossible_; // why a content of the design gives no table (the first such content), or empty
};
