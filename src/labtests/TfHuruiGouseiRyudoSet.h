#pragma once
#include "platform/Form.h"

class QLineEdit;
class QPushButton;
class TDropDownComboBox;
class TGozaiDef;
namespace platform {
class Grid;
}

// "合成粒度選択": the target gradation (目標粒度) of a registered mixture product in a sieve column, whose single
// values "R" turns into ranges of ± the tolerance; the sieve-test generator takes column 1 after "選択" (OK).
class TfHuruiGouseiRyudoSet : public platform::Form {
    Q_OBJECT
public:
    explicit TfHuruiGouseiRyudoSet(QWidget *parent = nullptr);

    void MakeAd();
    // Column 1 := the values of the product's first "目標粒度" entry; empty without one.
    void SetData();
    void Button1Click(); // R

    TDropDownComboBox *ComboBox1; // 混合物名
    platform::Grid *Ad1;
    QLineEdit *Edit1; // ±
    QPushButton *Button1; // R
    QPushButton *BitBtn1; // 選択
    QPushButton *BitBtn2; // 閉じる

protected:
    void showEvent(QShowEvent *event) override;

private:
    TGozaiDef *gozai_; // its own product record, so the product window's record stays as it is
};

// The range text "R" makes of one gradation value with tolerance t: a single value v other than 0 and 100 gives
// max(v − t, 0) and min(v + t, 100) with one decimal, joined by "_"; ranges, "-", 0, 100 and empty texts stay.
QString HuruiRangeOfValue(const QString &text, double t);
