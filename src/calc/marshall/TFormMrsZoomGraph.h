#pragma once
#include <array>

#include "platform/Form.h"

class QLabel;
class QPushButton;
class TMGraph;

// "マーシャルグラフ": one Marshall result chart enlarged, opened by a click on it in the result chart window, which
// fills MGraph1 from its chart. The curve points can be dragged; the cursor's position is shown; a double click on
// the chart puts every curve point back on its measured point. "OK" copies the points back into the window's chart
// GIndex (its first chart for an index outside 0..5) and ends with OK; "閉じる" copies nothing.
class TFormMrsZoomGraph : public platform::Form {
    Q_OBJECT
public:
    explicit TFormMrsZoomGraph(QWidget *parent = nullptr);

    int GIndex = 10;
    // The charts of the result chart window that "OK" writes back into.
    std::array<TMGraph *, 6> Targets{};

    QLabel *Label1 = nullptr; // the property
    QLabel *Label2 = nullptr; // the cursor position
    QLabel *StatusBar1 = nullptr;
    TMGraph *MGraph1 = nullptr;
    QPushButton *BitBtn1 = nullptr; // "OK"
    QPushButton *BitBtn2 = nullptr; // "閉じる"

    // Ranges and drawing on the control's own picture.
    void Redraw();
    void BitBtn1Click();
    // The position text of the client point (x, y) of the chart.
    void ShowPosition(int x, int y);
    // Every curve point back on its measured point.
    void ResetCurve();
};
