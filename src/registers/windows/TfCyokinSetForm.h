#pragma once
#include "platform/Form.h"

class QPushButton;
struct TIPlant;
namespace platform {
class Grid;
}

// "2.36直近設定": the bins of a plant with one check box each; "設定" closes with OK, "閉じる" without.
// Run (also from the main window's acceptance tab) through ChooseInji236Chokin.
class TfCyokinSetForm : public platform::Form {
    Q_OBJECT
public:
    explicit TfCyokinSetForm(QWidget *parent = nullptr);
    platform::Grid *Ad1;
    QPushButton *Button1; // 設定
    QPushButton *Button2; // 閉じる
};

// The nearest-bin choice for plant: a fresh window lists the named bins in rows 1 to 6 (by bin cell) with check
// boxes, the bin of the setting INJI236CHOKIN ticked; on "設定" the highest ticked row is written to that setting
// (nothing when no row is ticked). A setting that is not a bin number 1 to 6 is refused with a message before the
// window opens. True when the setting was written.
bool ChooseInji236Chokin(const TIPlant &plant, QWidget *owner);
