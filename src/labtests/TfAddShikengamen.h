#pragma once
#include <QHash>
#include <QPoint>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "labtests/TAddShiken.h"
#include "platform/Form.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QStackedWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TDropDownComboBox;
class TKeisanCells;
class TPickComboBox;
class TRadioGroup;
namespace platform {
class Grid;
class TplPrev;
} // namespace platform
namespace print {
class Tfprinterset;
}

// The additional aggregate tests on three tabs: "単位容積質量試験" (unit volume mass and solid volume percentage),
// "すりへり試験" (Los Angeles abrasion) and "安定性試験" (sodium sulfate soundness). Created at start-up, it makes the
// three shared test objects (TanniYousekiShiken(), SuriheriShiken(), AnteiseiShiken()) and owns them; no command
// of the program shows it. Each tab edits the current record of its test object: choosing a sample loads its
// newest test, "登録" stores the tab, "印刷" prints the tab as it is shown; the grids compute when a cell's edit
// ends. The title follows the active tab.
class TfAddShikengamen : public platform::Form {
    Q_OBJECT
public:
    explicit TfAddShikengamen(QWidget *parent = nullptr);
    ~TfAddShikengamen() override;

    TTanniYousekiShiken &Tanni() { return *tanni_; }
    TSuriheriShiken &Suriheri() { return *suriheri_; }
    TAnteiseiShiken &Anteisei() { return *anteisei_; }

    int APIDX = 0;  // the active test: 0 unit volume, 1 abrasion, 2 soundness
    int AAPIDX = 0; // the active soundness grid: 0 fine (AAd1), 1 coarse (AAd2), 2 rock (AAd3)

    // --- unit volume (tab 1) ---
    void TanniYousekiFormInitialize();
    void TanniYousekiAdInitialize();
    void TanniYousekiKeisan();
    void SetTanniyousekiToForm();
    void SetDataToTanniyouseki();
    void SetTanniYousekiBikouStrings(QStringList &SL) const;
    // --- abrasion (tab 2) ---
    void SuriheriFormInitialize();
    void SuriheriAdInitialize();
    void SuriheriKeisan();
    void SetSuriheriToForm();
    void SetDataToSuriheri();
    void SetSuriheriBikouStrings(QStringList &SL) const;
    // --- soundness (tab 3) ---
    void AnteiseiFormInitialize();
    void MakeAd12();
    void MakeAd3();
    // The computation of AAd1 or AAd2 and of the aggregate loss Edit33.
    void AnteiseiKeisan(platform::Grid &Ad);
    void AnteiseiGansekiKeisan();
    void SetAnteiseiToForm();
    void SetDataToAnteisei();
    void SetAnteiseiBikouStrings(QStringList &SL) const;
    void SetAnteiActivePageIndex();

    // --- commands ---
    void FormShow();
    void PageControl1Change();
    void New1Click();
    void Open1Click();
    void Save1Click();
    void Print1Click();
    void N5Click(); // 表示データ削除
    // Edit commands on the current grid: 0 copy, 1 cut, 2 paste, 3 delete; the grid's layout is put back after.
    void EditCommand(int command);
    void ProjectDropDown(int tab);
    void SampleChosen(int tab);
    void DateDropDown(int tab);
    void DateChosen(int tab);
    void CalendarClick(int tab);
    void ArrowClick(int tab);
    void KoujimeiClick(int tab, bool on);
    void ComboBox12Change();
    void Button5Click(); // "選択" beside the density
    void BitBtn2Click(); // 登録, unit volume
    void BitBtn4Click(); // 登録, abrasion
    void BitBtn7Click(); // 登録, soundness
    void BitBtn1Click(); // 印刷, unit volume
    void BitBtn6Click(); // 印刷, abrasion
    void BitBtn9Click(); // 印刷, soundness
    // The grid that the edit commands work on.
    platform::Grid *CurrentGrid() const;

    // The sheets on the open page of PL, the origin set from "印刷設定". Each first copies the tab into its record,
    // so the sheet shows the test as the tab shows it.
    void MakeTanniYousekiPrintPrev(platform::TplPrev &PL, const QString &FontName);
    void MakeSuriheriPrintPrev(platform::TplPrev &PL, const QString &FontName);
    void MakeAnteiPrintPrev(platform::TplPrev &PL, const QString &FontName);
    // "印刷設定", made at its first use and kept with the window, so that its boxes stay between prints.
    print::Tfprinterset &PrinterSet();

    QTabWidget *PageControl1, *PageControl2;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4, *TabSheet5, *TabSheet6;
    QAction *New1, *Open1, *Save1, *Print1, *N5, *Exit1, *N7, *N8, *N9, *N10;
    QMenu *PopupMenu1;
    QAction *N17, *N18, *N19, *N20;

    // Header controls (unit volume / abrasion / soundness).
    QPushButton *Button1, *Button8, *Button6;    // 工事名
    QLineEdit *Edit1, *Edit11, *Edit23;          // project code
    TPickComboBox *ComboBox1, *ComboBox8, *ComboBox13; // project name
    QPushButton *Button2, *Button9, *Button11;   // 試料名
    TDropDownComboBox *ComboBox2, *ComboBox9, *ComboBox14; // sample name
    QPushButton *Button3, *Button10, *Button12;  // 試験日
    TDropDownComboBox *ComboBox3, *ComboBox10, *ComboBox15; // test date
    QLineEdit *Edit2, *Edit12, *Edit24;          // print name
    QLineEdit *Edit3, *Edit13, *Edit25;          // origin
    TDropDownComboBox *ComboBox4, *ComboBox11, *ComboBox16; // tester
    TRadioGroup *Radiogroup1;                    // 骨材種
    // Middle panels.
    QComboBox *ComboBox5, *ComboBox6, *ComboBox7; // 試料の状態, 試料の詰め方, 含水量測定
    QLineEdit *Edit8, *Edit9, *Edit10;            // 記事, ① density, ② absorption
    QPushButton *Button5;                         // 選択
    QComboBox *ComboBox12;                        // 粒度区分
    QLineEdit *Edit18, *Edit19, *Edit20, *Edit21, *Edit22;
    QLineEdit *Edit30, *Edit33, *Edit31, *Edit32;
    // Grids.
    platform::Grid *Ad1, *Ad2, *AAd1, *AAd2, *AAd3;
    // Bottom panels.
    QPlainTextEdit *Memo1, *Memo2, *Memo3;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox5; // 工事名を印刷
    QPushButton *BitBtn1, *BitBtn6, *BitBtn9;     // 印刷
    QPushButton *BitBtn2, *BitBtn4, *BitBtn7;     // 登録
    QPushButton *BitBtn3, *BitBtn5, *BitBtn8;     // 閉じる
    QPushButton *Button7, *Button4, *Button13;    // Enter direction
    QCheckBox *CheckBox3, *CheckBox4, *CheckBox6; // 試験室の状態 (hidden)
    QLineEdit *Edit4, *Edit5, *Edit6, *Edit7, *Edit14, *Edit15, *Edit16, *Edit17, *Edit26, *Edit27, *Edit28, *Edit29;

    // Whether any page holds entries it has not stored; every page's entries count as stored.
    bool entriesModified() const override;
    void markEntriesSaved() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The controls and routines of one tab that the shared commands use.
    struct Tab {
        TAddShiken *test = nullptr;
        QLineEdit *code = nullptr;
        TPickComboBox *project = nullptr;
        TDropDownComboBox *sample = nullptr, *date = nullptr, *tester = nullptr;
        QLineEdit *print = nullptr, *origin = nullptr;
        QPushButton *arrow = nullptr;
        QCheckBox *koujimei = nullptr;
        std::function<void()> toForm, toRecord, formInitialize, gridInitialize;
    };

    void buildControls();
    QWidget *buildTab(int index, QStackedWidget *bottoms);
    void connectCommands();
    void FormNameChange();
    void SetKoujimeiFlg();
    // Sample choice with an empty list of stored tests: the record cleared, the header as it was entered.
    void ClearKeepingHeader(int tab, const QString &print, const QString &origin, int kubun);
    void GridKeyDown(platform::Grid &grid, int key);
    QPoint EnterTarget(const platform::Grid &grid, bool right) const;
    void ApplyGridLayout(platform::Grid &grid);
    void Ad1GridSetting();
    void Ad2GridSetting();
    void AAdGridSetting(platform::Grid &grid);
    void AAd3GridSetting();
    // The print run of a sheet: "印刷設定", then a preview ("プレビュー") or a print ("印 刷") of one A4 portrait page.
    void PrintSheet(const std::function<void(platform::TplPrev &PL, const QString &font)> &draw);
    void SetSheetOrigin();
    // The figures a computation of `source` (a grid, or the soundness totals) left out as impossible: those not said
    // since they arose are said in one warning; a figure mended and broken again is said again. The store of the
    // test names them all (TAddShiken::PutData).
    void sayImpossible(const void *source, const QStringList &why);
    QHash<const void *, QStringList> said_;

    TTanniYousekiShiken *tanni_;
    TSuriheriShiken *suriheri_;
    TAnteiseiShiken *anteisei_;
    std::array<Tab, 3> tabs_;
    std::unique_ptr<print::Tfprinterset> printerSet_;
    // The entries of each page: a page's save or load marks its own.
    std::vector<platform::UnsavedEntries> unsaved_;
    void markSaved(int tab) { unsaved_[size_t(tab)].markSaved(); }
    // Whether the entries of page tab may be replaced by another record or an emptied page: asks when they changed.
    bool mayReplacePage(int tab);
    // The same for a pick in box, a box of the page's header that chooses the test shown (its pick already shown):
    // the question is asked with the earlier text shown again, which キャンセル leaves there.
    bool mayReplacePagePick(int tab, QComboBox *box);
};

// The grid texts as the computations take them, and back.
TKeisanCells KeisanCellsOf(const platform::Grid &grid);
void SetKeisanCells(platform::Grid &grid, const TKeisanCells &cells);
