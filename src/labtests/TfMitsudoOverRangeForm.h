#pragma once
#include "platform/Form.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class TDropDownComboBox;
class THurui;
class TMitsudoOVData;
class TMitudoKyusuiShiken;
class TPickComboBox;
namespace platform {
class Grid;
}

// "切り込砕石30-0用": a crusher-run 30-0 combination is put together from a sieve test (its average passing % at
// 2.36 mm splits coarse and fine) and a coarse and a fine density test of the same project and sample; "計算"
// combines their averages and "登録" stores the record (TMitsudoOVData). Made at start-up and kept for the
// program's life; making it makes the shared records MitsudoOVData() and Hurui().
class TfMitsudoOverRangeForm : public platform::Form {
    Q_OBJECT
public:
    explicit TfMitsudoOverRangeForm(QWidget *parent = nullptr);

    TMitsudoOVData &Record() { return *ov_; }

    void ToForm();
    void ToDB();
    void MakeAdFurui();
    void MakeAdSokotsu();
    void MakeAdSaikotsu();
    // The sieve test of ComboBox4's date and ComboBox8's number into Ad1 (its average passing %).
    void GetFuruiData();
    // The density tests of ComboBox5 (coarse) / ComboBox6 (fine) into Ad2 / Ad3.
    void GetDataMitsudoSokotsu();
    void GetDataMitsudoSaikotsu();
    void Button2Click(); // 計算
    void BitBtn1Click(); // 登録
    void N1Click();
    void O1Click();
    void D1Click();

    QLineEdit *Edit1;             // project code
    TPickComboBox *ComboBox1;     // 工事名
    TDropDownComboBox *ComboBox2; // 材料名
    QLineEdit *Edit8, *Edit9;     // 産地, 印刷名
    TDropDownComboBox *ComboBox3; // 試験者名
    TDropDownComboBox *ComboBox7; // test date of the combination
    TDropDownComboBox *ComboBox4, *ComboBox8; // sieve test date and number
    TDropDownComboBox *ComboBox5, *ComboBox6; // coarse and fine density test dates
    platform::Grid *Ad1, *Ad2, *Ad3;
    QLineEdit *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7;
    QPushButton *Button1, *Button2, *BitBtn1, *BitBtn2;
    QLabel *Image1, *Label6;
    QAction *N1, *O1, *D1, *C1;

private:
    void buildControls();
    void connectCommands();
    // Ad1 laid out for the sieves that have a band in the 規格 of Hurui(), values by position from values; the chart
    // of the stored combination (ofCombination) or of the loaded sieve test.
    void fillSieveGrid(const QStringList &values, bool ofCombination);
    void drawChart(bool ofCombination);
    TMitsudoOVData *ov_;
    THurui *hurui_;
    TMitudoKyusuiShiken *mk_;
};
