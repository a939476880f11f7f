#pragma once
#include "platform/Form.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TFormMrs;

// "シミュレーション": the dialog of the reverse calculation from the result charts. It repeats the Marshall window's
// SimZuhyo for the ticked asphalt contents (blocks 0..8) with the density scatter typed in Edit1 until the user
// accepts the result with "OK"; UpDown1 scrolls the Marshall window's specimen grid meanwhile.
class TFormMrsZuhyoSim : public platform::Form {
    Q_OBJECT
public:
    explicit TFormMrsZuhyoSim(QWidget *parent = nullptr);

    // The Marshall test window whose specimens are recalculated; set by the design steps.
    TFormMrs *FormMrs = nullptr;

    QLineEdit *Edit1 = nullptr;       // half-width of the density scatter
    QCheckBox *CheckBox[9] = {};      // CheckBox1 .. CheckBox9: blocks 0..8
    QPushButton *BitBtn1 = nullptr;   // "再実行"
    QPushButton *BitBtn2 = nullptr;   // "OK"
    QPushButton *BitBtn3 = nullptr;   // "全て付ける"
    QPushButton *BitBtn4 = nullptr;   // "全てはずず"
    QSpinBox *UpDown1 = nullptr;

    // What activating the dialog does: Edit1 from the setting "Mrs_Jitumitubaratuki".
    void FormActivate();
    void BitBtn1Click(); // "再実行"
    void UpDown1Click(int position);

protected:
    void showEvent(QShowEvent *event) override;
};
