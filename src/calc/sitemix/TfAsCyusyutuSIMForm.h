#pragma once
#include "platform/Form.h"

class QLineEdit;
class QPushButton;
namespace platform {
class Grid;
}

// "アス抽出　シミュレーション": generates an extracted-aggregate gradation for the extraction test of the trial
// mix. Ad1 lists the sieves (column 0), the combined gradation (column 1) and the generated gradation (column 2);
// each generated value is the combined one plus a random deviation within ± Edit1 % (GenerateExtractedRows). Edit2,
// the extracted asphalt content, is handed through. "転記" closes with OK, "閉じる" with Cancel. The range used last
// is kept in the setting HaigouCyusyutuSIMHani1.
class TfAsCyusyutuSIMForm : public platform::Form {
    Q_OBJECT
public:
    explicit TfAsCyusyutuSIMForm(QWidget *parent = nullptr);

    // Empties the grid, writes the titles and sieves, empties Edit2 and sets the range from the setting ("2").
    void MakeAd();
    // Generation over rows first .. last of Ad1.
    void Generate(int first, int last);
    void BitBtn2Click(); // "全てSet"
    void BitBtn3Click(); // "ｾﾙ範囲Set"

    platform::Grid *Ad1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
    QPushButton *BitBtn3 = nullptr;
    QPushButton *Button2 = nullptr;
};
