#pragma once
#include "platform/Form.h"

class QLineEdit;
class QPushButton;
namespace platform {
class Grid;
}

// "石粉量の計算": turns the planned asphalt content and stone-dust content of the mixture (Edit1, Edit2) into the
// stone dust's blend ratio among the aggregates (Edit3, recomputed on every change), and "採用" puts it into the
// ratio cells of the stone-dust columns of the blend grid it was opened for (half each with two stone dusts) and
// closes. The blend window does not recompute when it closes.
class TFormYoteiIsikoryo : public platform::Form {
    Q_OBJECT
public:
    TFormYoteiIsikoryo(QWidget *parent, platform::Grid *blendGrid);

    void Button1Click();

    QLineEdit *Edit1 = nullptr;     // "AS予定量" %
    QLineEdit *Edit2 = nullptr;     // "石粉予定量" %
    QLineEdit *Edit3 = nullptr;     // "石粉配合率" %
    QPushButton *Button1 = nullptr; // "採用"

private:
    void calc();

    platform::Grid *blendGrid_;
};
