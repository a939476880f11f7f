#pragma once
#include <array>

#include "platform/Form.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TMGraph;
struct TIPData;
namespace platform {
class Grid;
}

// "グラフ": three graphs of the chart-method simulation enlarged (syurui 0: density, voids, saturation; 1:
// stability, flow, S/F) with a copy of the simulation window's value grid for the asphalt contents 1..9, so the
// user sets the values by dragging the red dots or typing. "保存" ends with OK, "キャンセル" with Cancel.
class TFormMrsZuhyoSim2_Zoom : public platform::Form {
    Q_OBJECT
public:
    explicit TFormMrsZuhyoSim2_Zoom(QWidget *parent = nullptr);

    int syurui = 0;
    std::array<TMGraph *, 3> MGraph{};
    std::array<QLabel *, 3> Label{};
    platform::Grid *Ad1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *BitBtn1 = nullptr; // "保存"
    QPushButton *BitBtn2 = nullptr; // "キャンセル"

    // The simulation window's protocol: rows 1..9, columns 1..6 of `values` into Ad1, the graphs of `kind`, shown
    // modal; on OK the rows are copied back into `values` and true is returned, on Cancel nothing changes.
    bool EditValues(platform::Grid *values, int kind);

    void MakeAd();
    void GraphInit(int P);
    void DrawGraph();
    void Keisan();
    void Keisan_Sub1();
    void Keisan_Sub2();
    void Keisan_Sub3();
    // Releasing a dragged dot of graph n (0 or 1).
    void GraphReleased(int n);

protected:
    void showEvent(QShowEvent *event) override;

private:
    TIPData &d() const;
};
