#pragma once
#include <functional>
#include <memory>

#include "labtests/HuruiGrid.h"
#include "labtests/THurui.h"
#include "platform/Form.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TDropDownComboBox;
class TPickComboBox;
class TRadioGroup;
class TfHuruiwakeSikenSim;
class TfKijiEdit;
class TfSelectData;
namespace platform {
class Grid;
}
namespace platform {
class TplPrev;
}
namespace print {
class TPrevX;
class TfPrevgamen;
class TUpDown;
class Tfprinterset;
}

// "フルイ分け試験": one sieve analysis of an aggregate sample is entered, recalculated, stored, compared with other
// tests and deleted. No command of the main window opens it; the aggregate test list and the test-data generator
// create and show it. Creating it makes a sieve-test record of its own the shared one (Hurui()) and the notes
// editor and date chooser; destroying it frees them.
//
// The grid Ad1 (THuruiGrid's layout) shows the sieves of the chosen 粒度規格; Enter in it recalculates by the
// column edited (retained, cumulative or passing) and moves the cursor in the Enter direction shown on Button6.
// Nothing is stored until "登録", "一括コンバート" or the list print's save.
class TfNewHuruiwakesiken : public platform::Form {
    Q_OBJECT
public:
    explicit TfNewHuruiwakesiken(QWidget *parent = nullptr);
    ~TfNewHuruiwakesiken() override;

    THurui &Record() { return *hurui_; }
    TfKijiEdit *KijiEdit() const { return kijiEdit_; }
    TfSelectData *SelectData() const { return selectData_; }
    // The test-data generator "シミュレーション設定", shown modeless from "シミュレーション".
    TfHuruiwakeSikenSim *SimWindow() const { return sim_; }
    // The generator's recalculation: the masses derived from the drawn percentages and sample masses.
    void SimulationKeisan();

    // Window → record / record → window.
    void ToDB();
    void ToForm();
    // Empties the window (FormClear2 keeps the project).
    void FormClear();
    void FormClear2();
    // Lays the grid out for the record's 粒度規格 and redraws the chart.
    void MakeAd1();
    void MakeCol();
    // Recalculation after an edit, by the grid's current column.
    void KeisanChange();
    // Remembers the shown test's key for the generator (the whole sample name).
    void SubDataSave();
    THuruiKey Key2;
    // Registers the tester of ComboBox4.
    void AnyPutData();
    // Copies the test into the new-aggregate register's record.
    void DataHenkan();

    // Commands.
    void FormShow();
    void ComboBox1DropDown();
    void ComboBox2DropDown();
    void ComboBox2Click();
    void ComboBox3DropDown();
    void ComboBox3Click();
    void ComboBox5Click();
    void ComboBox6DropDown();
    void ComboBox6Click();
    void Button1Click(); // 試験日
    void Button2Click(); // 粒度規格
    void Button3Click(); // 再計算
    void Button4Click(); // 試料名
    void Button5Click(); // 工事名
    void Button6Click(); // Enter direction
    void Button7Click(); // 他工事参照
    void Button8Click(); // 同日付データ取得
    void BitBtn3Click(); // 登録
    void BitBtn6Click(); // 記事の編集
    void NewClick();     // 新規作成
    void OpenClick();    // 開く
    void E2Click();      // 選択削除
    void DeleteClick();  // 表示データ削除
    void HaigoSaveClick(); // 配合データへ保存
    void ConvertClick();   // 一括コンバート
    void KankyouClick();   // 環境設定
    void BitBtn4Click();   // 印刷: "印字選択", then "印刷設定" until a print or close
    void BitBtn5Click();   // 一覧表印刷: save, "日付選択", then "印刷設定" until a print or close

    // The print runs. mode 1 prints every page, 0 previews maximised and modal. N: 0 the shown test, 1 the tests
    // of the shown project and sample by day and number, any other value every test of the shown project by
    // sample, day and number. The document lives for the run only; a failing step ends it with nothing printed.
    // The project name argument is not needed: the project is the record's.
    void MakePrevPL(int mode, int N, const QString &_Koujimei);
    // The list sheet of the shown project and sample with the tests ticked in "日付選択".
    void MakePrev2PL(int mode, const QString &_Koujimei);
    // The twins on the page-recording control in the preview window "プレビュー" (no command starts them): the
    // printer, font and page origin from "印刷設定" (TestSheetOrigin), zoom 60 %.
    void MakePrev(int mode, int N, const QString &_Koujimei);
    void MakePrev2(int mode, const QString &_Koujimei);
    // The report sheet of a record on the open page of a document (origin from the portrait shift of
    // "印刷設定") or of the control (origin as the run set it).
    void MakePrevFormPL(platform::TplPrev &_PL, const QString &FontName);
    void MakePrevDataPL(platform::TplPrev &_PL, const QString &FontName, const TlHuruiData &HuData);
    void MakePrevForm(print::TPrevX &_PrevX, const QString &FontName);
    void MakePrevData(print::TPrevX &_PrevX, const QString &FontName, const TlHuruiData &HuData);
    // "印刷設定", made at its first use and kept with the window, so that its boxes stay between prints.
    print::Tfprinterset &PrinterSet();
    void GridKeyDown(int key);

    QLineEdit *Edit2;         // project code
    TPickComboBox *ComboBox1; // project name
    TDropDownComboBox *ComboBox2; // sample name
    QLineEdit *Edit1;             // print name
    TDropDownComboBox *ComboBox3; // test date
    QLineEdit *Edit3;             // origin
    TDropDownComboBox *ComboBox4; // tester
    TDropDownComboBox *ComboBox5; // 粒度規格
    TDropDownComboBox *ComboBox6; // No
    QLineEdit *Edit4, *Edit5;     // decimals of masses and percentages
    print::TUpDown *UpDown1, *UpDown2;
    QLineEdit *Edit6, *Edit7; // total masses No.1, No.2
    QPlainTextEdit *Memo1;
    platform::Grid *Ad1;
    QLabel *Image1;
    TRadioGroup *RadioGroup1;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6, *Button7, *Button8;
    QPushButton *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5, *BitBtn6, *BitBtn7;
    QAction *N1, *O1, *A1, *H1, *E2, *D1, *P1, *Q1, *F1, *C1;
    QAction *C2, *X1, *V1, *D2;
    QAction *K1, *S1, *N2, *R1, *K2, *I1, *H2;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void connectCommands();
    void readGrid();
    void writeGrid();
    void drawChart();
    // Window into the record, the calculation on the grid's values, the results back, the chart redrawn.
    void recalculate(const std::function<void()> &calculation);
    void keepValuesOverLayout();
    void moveCursorOnEnter();
    QString dateTextOf(const QString &comboText) const;
    int numberBox() const;
    bool checkNames(); // the first missing project, sample or date reported; false then
    // The window stored as its test ("登録", and before the list print, command naming it in the questions); false,
    // with the reason said or the replacing declined, when nothing was stored.
    bool store(const QString &command);

    THurui *hurui_;
    THuruiGrid sheet_;
    TfKijiEdit *kijiEdit_;
    TfSelectData *selectData_;
    TfHuruiwakeSikenSim *sim_ = nullptr;
    std::unique_ptr<print::Tfprinterset> printerSet_;
};
