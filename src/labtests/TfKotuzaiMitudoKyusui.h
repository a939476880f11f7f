#pragma once
#include <QPointer>
#include <memory>

#include "labtests/MitudoKyusuiGrid.h"
#include "labtests/TMitudoKyusuiShiken.h"
#include "platform/Form.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class TDropDownComboBox;
class TPickComboBox;
class TRadioGroup;
class TfMitudoKyusuiSim;
namespace print {
class Tfprinterset;
}
namespace platform {
class Grid;
}

// "骨材の密度及び吸水率試験": one density and water-absorption test of an aggregate sample is entered, calculated,
// stored and deleted. No command of the main window opens it: the aggregate test list and the additional tests
// create it (creating it makes its own density-test record, the shared one MitudoKyusuiShiken(), and the generator
// window) and show it through ShowKotuzaiMitudoKyusui.
//
// The grid Ad1 shows the layout of the kind chosen in "骨材種" (TMitudoKyusuiGrid); Enter in it recalculates (not in
// row 17) and moves the cursor in the Enter direction shown on Button4. Nothing is stored until "登録",
// "上書き保存(&S)" or "名前を付けて保存(&A)".
class TfKotuzaiMitudoKyusui : public platform::Form {
    Q_OBJECT
public:
    explicit TfKotuzaiMitudoKyusui(QWidget *parent = nullptr);
    ~TfKotuzaiMitudoKyusui() override;

    TMitudoKyusuiShiken &Record() { return *mk_; }
    // The generator window; made again when a closing released it.
    TfMitudoKyusuiSim *SimWindow();
    const TMitudoKyusuiGrid &Sheet() const { return sheet_; }

    // Window → record (MKData) / record → window. ToForm leaves the unsaved-entries mark alone: a form filled from
    // computed data or from another test holds entries not stored under its key.
    void ToDB();
    void ToForm();
    // The record as read from storage into the window: what it shows now counts as stored.
    void ShowStored();
    // Empties the window: today's date, coarse aggregate, the default tester; callers follow with HyoujiCheck.
    void Clear();
    // Empties the grid's values and lays it out for the chosen kind.
    void HyoujiCheck();
    // Lays the grid of the current kind out again, keeping its values.
    void MakeColor();
    // The calculation of the chosen kind on the grid, from the cell the user stands on.
    void Recalculate();
    // Remembers the shown test's key for the generator.
    void SubDataSave();
    // Generates tests for the dates ("yyyy/mm/dd") from the record's generator ranges: in one-date mode (setting
    // SimOneOrAll other than "False") the one date's test is left on screen unstored; two or more dates are
    // refused. In all-dates mode one new test is stored per date (an existing one stays and is reported), then the
    // remembered test is shown again.
    void MitudoKyusuiSimulation(const QStringList &SL);
    TMitudoKyusuiKey Key2;
    // Registers the tester of ComboBox3.
    void AnyPutData();

    // Commands.
    void FormShow();
    void ComboBox1DropDown();
    void ComboBox1Click(); // loads the test of project, sample and date
    void ComboBox2DropDown();
    void ComboBox2Click();
    void ComboBox4DropDown();
    void RadioGroup1Click();
    void BitBtn3Click(); // 試験日
    void Button1Click(); // ｼﾐｭﾚｰｼｮﾝ
    void Button2Click(); // 試料名
    void Button3Click(); // 工事名
    void Button4Click(); // Enter direction
    // The copies: "他工事参照" (a test of this sample in another project) and "同日付データ取得" (the test of this
    // sample and date in any project) show the values under this window's project; "配合データへ保存(&H)" puts the
    // sample's names and the test date into the new-aggregate register.
    void Button5Click();
    void Button6Click();
    // "合成設定": the crusher-run 30-0 combination, filled with this test's project, sample and date.
    void Button7Click();
    void HaigoSaveClick();
    void DataHenkan();
    void BitBtn4Click(); // 登録
    void BitBtn1Click(); // 印刷 (also 印刷(&P) and 印刷フォーム確認): "印字選択", then "印刷設定" until it is closed
    void SaveAsClick();  // 名前を付けて保存
    void NewClick();     // 新規作成
    void OpenClick();    // 開く
    void DeleteClick();  // 表示データ削除
    void E1Click();      // 選択削除
    void CopyClick();
    void CutClick();
    void PasteClick();
    void ClearCellsClick();
    void GridKeyDown(int key);

    // The print run of the density-test sheets (MitudoKyusuiSheets.h), one A4 portrait page per test: mode 1
    // prints every page, 0 previews maximised and modal. N: 0 the shown test, 1 the tests of the shown project and
    // sample by day, any other value every test of the shown project by sample and day. The page origin comes from
    // "印刷設定" (TestSheetOrigin). The document lives for the run only; a failing step ends it with nothing
    // printed. The project name argument is not needed: the project is the record's.
    void MakePrev2(int mode, int N, const QString &_Koujimei);
    // The twin on the page-recording control in the preview window "プレビュー" (no command starts it): the printer
    // and font of "印刷設定", zoom 60 %.
    void MakePrev(int mode, int N, const QString &_Koujimei);
    // "印刷設定", made at its first use and kept with the window, so that its boxes stay between prints.
    print::Tfprinterset &PrinterSet();

    QLineEdit *Edit2;             // project code
    TPickComboBox *ComboBox4;     // project name
    TDropDownComboBox *ComboBox1; // sample name
    QLineEdit *Edit1;             // print name
    QLineEdit *Edit6;             // origin
    TDropDownComboBox *ComboBox3; // tester
    TDropDownComboBox *ComboBox2; // test date
    TRadioGroup *RadioGroup1;     // 骨材種
    QLabel *Label8, *Label9;      // "フラスコの容積【Ａ】", "ｃｃ"
    QLineEdit *Edit8;             // flask volume
    QPlainTextEdit *Memo1;
    platform::Grid *Ad1;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6, *Button7;
    QPushButton *BitBtn1, *BitBtn3, *BitBtn4, *BitBtn5;
    QAction *N1, *O1, *S1, *A1, *H1, *P1, *E1, *D1, *C1;
    QAction *C2, *X1, *V1, *D2;
    QAction *K1, *S2, *N2;
    QAction *O2, *R1, *F1, *H2;
    QMenu *PopupMenu1;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buildControls();
    void connectCommands();
    void readGrid();
    void writeGrid();
    void applyLayout();
    int kind() const;
    void store();
    void placeSimWindow();
    void FormClose();

    TMitudoKyusuiShiken *mk_;
    TMitudoKyusuiGrid sheet_;
    QStringList said_; // the figures the last recalculation refused, said when they arose
    QPointer<TfMitudoKyusuiSim> sim_;
    std::unique_ptr<print::Tfprinterset> printerSet_;
};

// The newest living density-test window; nullptr while there is none.
TfKotuzaiMitudoKyusui *fKotuzaiMitudoKyusui();

// Opens a test as the aggregate test list does: the project code and name, the sample and the date text go into
// the window, the test is loaded (ComboBox1Click) and the window is shown modally. Returns its modal result.
int ShowKotuzaiMitudoKyusui(TfKotuzaiMitudoKyusui &window, const QString &code, const QString &project,
                            const QString &sample, const QString &dateText);
