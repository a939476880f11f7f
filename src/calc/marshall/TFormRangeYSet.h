#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/Form.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
namespace graph {
class GraphModel;
}

// "手動設定": the lower and upper ends of the vertical axes of the six Marshall charts (density, air voids,
// saturation, stability, flow, S/F). The caller puts the record's IMrsGraphYRangeMin / IMrsGraphYRangeMax into the
// boxes (Fill) and shows the dialog; "設定" stores the twelve texts as typed (each cut to 8 characters) and ends
// with OK, any other way of closing ends with Cancel and stores nothing.
class TFormRangeYSet : public platform::Form {
    Q_OBJECT
public:
    explicit TFormRangeYSet(QWidget *parent = nullptr);

    // Edit1..Edit6 the lower ends, Edit7..Edit12 the upper ends, in chart order.
    std::array<QLineEdit *, 12> Edit{};
    QPushButton *BitBtn1 = nullptr; // "設定"

    // The record's ranges into the boxes; a chart whose range the record leaves at its default (0.00 to 100.00, or
    // empty) starts from the range it shows now (shown[i]: the charts in the dialog's order; none given, or null,
    // leaves the record's).
    void Fill(const std::vector<const graph::GraphModel *> &shown = {});
    // "設定": the boxes into the record.
    void BitBtn1Click();

    // What ticking or unticking a chart window's box "グラフの表示範囲を手動で設定する" does to the record: ticked,
    // the dialog (made on first use as a child of box's window) is shown with the record's ranges and
    // IMrsGraphYRangeCheck is set; a dialog not ended with "設定" unticks the box. Unticked, the check is cleared.
    // The caller redraws its charts afterwards.
    static void ApplyManualRangeBox(QCheckBox *box, std::unique_ptr<TFormRangeYSet> &dialog,
                                    const std::vector<const graph::GraphModel *> &shown = {});

private:
    void StoreRanges();
};
