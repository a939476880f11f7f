#pragma once
#include <memory>

#include "platform/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TKaisya;
class TRadioGroup;
namespace platform {
class Grid;
}

// "会社・プラント情報": edits the company file PLANT.XML of the mix data folder (TKaisya). Each showing reloads
// the file; "保存" writes the whole file, the plant data of the hidden tab included, and keeps the window open;
// "初期化" empties the window only; "初期化", "閉じる", Escape and the close box ask before unsaved entries (the logo
// included) are dropped. Created at start-up and kept.
class TfEditKaisya : public platform::Form {
    Q_OBJECT
public:
    explicit TfEditKaisya(QWidget *parent = nullptr);
    ~TfEditKaisya() override;

    // The company and plant information this window edits (the program's one TKaisya).
    TKaisya &Kaisya() { return *kaisya_; }

    void FormShow();
    void CopytoForm(const TKaisya &k);
    void CopyFromForm(TKaisya &k);
    void SetBinGridTitles();
    void BitBtn1Click(); // 初期化
    void BitBtn2Click(); // 保存
    void BitBtn3Click(); // 閉じる
    void Button1Click(); // 参照

    QTabWidget *PageControl1;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6; // company, office, address 1 and 2, phone, fax
    QLineEdit *Edit7, *Edit8, *Edit9;                         // plant name, batch mass, load-cell factor
    TRadioGroup *RadioGroup1;                                 // 初期計量
    platform::Grid *SS1;                                      // the six bins
    QLabel *Image1;                                           // the logo
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *Button1;

    // The boxes, the bins and the logo.
    bool entriesModified() const override;
    void markEntriesSaved() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showLogo();

    std::unique_ptr<TKaisya> kaisya_;
    QImage *logo_;
    QImage logoSaved_;
};
