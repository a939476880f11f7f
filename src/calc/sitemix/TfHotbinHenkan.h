#pragma once
#include "calc/sitemix/THotSim.h"
#include "platform/Form.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
namespace platform {
class Grid;
}

// "ホットビンシミュレーション": carries the hot-bin simulation (HotSim with its working tables) and shows its result,
// the passing percentages of the hot bins (Ad19), which the user may edit. "転　記" closes with OK and the site
// mix test takes the table over; the close box takes nothing over. Created at start-up and kept for the program's
// life; only the site mix test shows it, after loading the 粒度規格 and the materials and pressing "計算".
class TfHotbinHenkan : public platform::Form {
    Q_OBJECT
public:
    explicit TfHotbinHenkan(QWidget *parent = nullptr);
    ~TfHotbinHenkan() override;

    // The instance the program made at start-up (the latest one alive); nullptr when there is none.
    static TfHotbinHenkan *Instance();

    THotSim HotSim;

    QLabel *Label3 = nullptr;         // "１．シミュレーション"
    platform::Grid *Ad19 = nullptr;   // the hot bins' passing %
    QPushButton *BitBtn1 = nullptr;   // "転　記"
    QComboBox *ComboBox1 = nullptr;   // the gradation specification (hidden)
    QComboBox *ComboBox2 = nullptr;   // percentage digits "1", "2" (hidden)
    QComboBox *ComboBox3 = nullptr;   // mass digits "4" .. "10" (hidden)
    QRadioButton *RadioGroup1 = nullptr; // "転記データ": unticked "１．シミュレーション", ticked "２．" (hidden)
    QPushButton *Button2 = nullptr;   // "新規作成" (hidden)
    QPushButton *Button4 = nullptr;   // "計算" (hidden)

    // The 粒度規格 named in ComboBox1 loaded from the register and every table laid out for it.
    void ComboBox1Click();
    // The names of the ".K01" files of the mix-data folder (without the extension) into TS.
    static void MakeList(QStringList &TS);
    void ComboBox1DropDown();
    // "計算": the calculation, then Ad19 shown. Why it was refused, in words for the user (the plant's bins, the
    // input, a size class no bin takes: the result table is then empty); empty when it ran.
    QString Button4Click();
    // "転　記": closes with OK when every passing of the shown table is a number in 0..100 that does not rise on a
    // finer sieve; otherwise says which bin and sieve and stays open.
    void BitBtn1Click();
    // "新規作成": a fresh layout for the standard specification with the plant's bins.
    void Button2Click();
    // The bin columns of Ad17 .. Ad20 for the plant: GetHotbinCount() + 1 columns, the hot bins' names in row 0.
    void SetBinColumns();
    // The result table the caller takes over (the shown Ad19, as edited).
    THotTable ResultTable() const;
    // Ad19 of the simulation into the shown grid.
    void ShowAd19();

    // What the closing question names: the hot-bin simulation of the open mix.
    QString entriesTitle() const override;
};
