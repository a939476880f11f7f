#pragma once
#include <QPointer>
#include <QStringList>

#include "platform/Form.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDropDownComboBox;
class TfDefGozaiSentakuForm;
class TfFormPlant;
class TfGouzaiConverter;
class TfRyudokikakuSave;
class TfSikenCyusyutu;
class Tfkankyouset;
namespace platform {
class Grid;
}

// "合材データの登録": edits one mixture product of the register GozaiDef(): names, 粒度規格 and layer kind, the
// reference-density settings (Ad1), the Marshall criteria (Ad5), the hot-bin blend ratios (Ad2), the gradation
// range of every bin with the target gradation (Ad3), the mass range of every bin (Ad4) and up to three external
// additives. The columns of Ad2 to Ad4 follow the bins of the product's plant (the plant of its mix file, else the
// standard plant, loaded into GozaiPlant()); values go between the grids and the record by the column's head, so a
// product keeps its values when bins are renumbered. "登録" stores the product and keeps it in the list order of
// names (a new product at the end). Several values are derived (GozaiDerivedValues) or taken from the product's mix
// file (GozaiMixImport).
//
// Created at start-up; no command of the main window shows it.
class TfEditGozaiDef : public platform::Form {
    Q_OBJECT
public:
    explicit TfEditGozaiDef(QWidget *parent = nullptr);
    ~TfEditGozaiDef() override;

    // The windows the menus open (the program's own instances); any left out is made here at first use.
    struct Windows {
        TfDefGozaiSentakuForm *chooser = nullptr;
        TfFormPlant *plant = nullptr;
        TfRyudokikakuSave *kikaku = nullptr;
        Tfkankyouset *kankyouset = nullptr;
        TfGouzaiConverter *converter = nullptr;
    };
    void setWindows(const Windows &windows);

    // The order window this window owns.
    TfSikenCyusyutu *SikenCyusyutu() const { return fSikenCyusyutu_; }

    void FormShow();
    void FormClear();
    void MakeAd();
    // The grid columns of the standard plant, resp. of plant PName (the standard plant when PName is not
    // registered); a plant without a named bin leaves the columns as they are.
    void SetDefPlant();
    void SetDefPlant2(const QString &PName);
    void MakeRyudoAD();
    void CopyToDB();
    void CopyToForm();
    void GetComboIndx();
    void HotBinSyousu();
    void KijyunSimSansyutu();

    // Commands.
    void ComboBox1Click(); // a product chosen: its plant, its stored record
    void ComboBox2Click(); // a 粒度規格 chosen: its bands, keeping what is shown
    void BitBtn1Click();   // 登録
    void NewClick();       // 新規作成
    void OpenClick();      // 開く
    void SaveAsClick();    // 名前を付けて保存
    void DeleteClick();    // 削除
    void PlantClick();     // プラント登録
    void KikakuClick();    // 粒度規格の登録
    void CyokinClick();    // 2.36直近設定
    void KankyouClick();   // 環境設定
    void ConverterClick(); // 合材コンバータ
    void Button1Click();   // R: bin ranges
    void Button2Click();   // bin masses
    void BitBtn4Click();   // additives from the mix file
    void BitBtn6Click();   // mass-in-air range from the mix file
    void SikenNarabiCyusyutu();

    QLabel *Label8;
    TDropDownComboBox *ComboBox1; // 合材名
    QLineEdit *Edit1;             // 印刷名
    TDropDownComboBox *ComboBox2; // 粒度規格
    QComboBox *ComboBox3;         // 工種
    platform::Grid *Ad1, *Ad2, *Ad3, *Ad4, *Ad5;
    QLabel *Label10;
    QLineEdit *Edit3; // 基準密度空中重量
    QCheckBox *CheckBox1, *CheckBox2;
    QLineEdit *Edit2, *Edit6; // tolerances above / at and below 2.36
    QPushButton *Button1, *Button2, *BitBtn6;
    QLineEdit *Edit11, *Edit12, *Edit13;                 // additive names
    QLineEdit *Edit4, *Edit5, *Edit7, *Edit8, *Edit9, *Edit10; // additive ratios
    QPushButton *BitBtn4, *BitBtn1, *BitBtn2;
    QAction *N1, *O1, *S1, *A1, *D1, *C1; // ファイル
    QAction *P1, *R1, *Q1;                // データ
    QAction *K1, *G1;                     // オプション
    QAction *H1;                          // ヘルプ

protected:
    void showEvent(QShowEvent *event) override;
    QString entriesTitle() const override;
    void changeEvent(QEvent *event) override;

private:
    // The grid columns of the plant of the named product's mix file, else of the standard plant.
    void setPlantColumns();
    void applyPlantBins();
    void paintMoneyGreen();
    void centreCells(platform::Grid *grid);
    TfDefGozaiSentakuForm *chooser();
    TfFormPlant *plantWindow();
    TfRyudokikakuSave *kikakuWindow();
    Tfkankyouset *kankyousetWindow();
    TfGouzaiConverter *converterWindow();

    Windows windows_;
    TfSikenCyusyutu *fSikenCyusyutu_;
    bool offsetsRead_ = false;
};
