#pragma once
#include <memory>

#include "platform/Form.h"

class QAction;
class QCheckBox;
class QPainter;
class QRect;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TDropDownComboBox;
class TFormSinkotu;
class TKotuzaiItiran;
class TMitsudoOVData;
struct TKoujiRow;
class TRadioGroup;
class TfNewHuruiwakesiken;
namespace platform {
class Grid;
class TplPrev;
} // namespace platform
namespace print {
class TPrevX;
class Tfprinterset;
} // namespace print

// "アスファルト混合物の骨材試験一覧表": the list window of the aggregate test list sheets. Creating it makes the list
// record KotuzaiItiran() (empty, every byte zero), owned by the window and freed with it; the new-aggregate
// register creates it hidden only for that record.
//
// The window edits one sheet: material, date, tester, the property grid Ad1, the gradation grid Ad2 with its chart,
// the notes; it stores, opens and deletes sheets through the record. Test results of the material are taken over
// from the stored tests: "選択" the sieve analysis and density test of the project (Edit8, Edit9) on a calendar day,
// "フルイ分け試験", "密度吸水試験" and "合成データ選択(密度吸水)" a test picked in "データ一覧", and a Ctrl-click on
// the soundness or abrasion row of Ad1 a soundness or abrasion test. "配合設計の骨材データを作成" hands the sheet to
// the new-aggregate register window; the menus open the sieve-analysis and density-test windows. The gradation
// rows follow the bands SKikaku: one row per sieve with a band, then the pan row. "印刷" and "まとめて印刷" show
// "印刷設定" until it is closed and run MakePreviewPL / MakePreviewPLAll with its answer.
//
// The window makes what it uses before the use: the density-test windows (whose record works only while they
// exist) for each step that needs them, the sieve-analysis window, the register window and the print settings at
// their first use, kept with the window.
class TfkotuzaiSikenItiranHyou : public platform::Form {
    Q_OBJECT
public:
    explicit TfkotuzaiSikenItiranHyou(QWidget *parent = nullptr);

    TKotuzaiItiran &Itiran() { return *itiran_; }

    void FormClear();
    void MakeAd1();
    void MakeAd2();
    // Gradation rows: one per sieve position with a band in SKikaku, then the pan row "受皿".
    void CopyRyudoToForm();
    void ToDB();
    void ToForm();
    // Gradation grid from the shared sieve analysis Hurui() (its bands already in SKikaku and the rows laid out).
    void ToHuruiDataForm();
    // Rows 1 to 4 of Ad1 from the shared density test MitudoKyusuiShiken(); rows 5 and 6 keep what they show.
    void ToMitudoDataForm();
    // "選択": the tests of the project (Edit8, Edit9), material and a day picked in the calendar.
    void Button5Click();
    // "工事名": the sheet's project, picked from the projects that have sieve or density tests; the project of a
    // test taken over becomes the sheet's project too.
    void Button7Click();
    // "新規作成(&N)"
    void NewSheet();
    // "登録" / "保存(&S)"
    void SaveSheet();

    // The prints (mode 0 preview, any other value print): the list sheet alone; "まとめて印刷", the list sheet
    // followed by the material's sieve-analysis and density sheets; the list sheet on the page-recording preview.
    void MakePreviewPL(int mode);
    void MakePreviewPLAll(int Mode);
    void MakePreview(int mode);

    // Label of sieve position 0..17; Default for any other position.
    static QString FuruimeS(int N, const QString &Default = QString());
    // Position of a label ("受皿" 18); 0 for any other text.
    static int FuruimeStrToInt(const QString &S);

    QLineEdit *Edit8 = nullptr, *Edit9 = nullptr;
    TDropDownComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox5 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr;
    QLineEdit *Edit6 = nullptr, *Edit7 = nullptr;
    TRadioGroup *RadioGroup1 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox6 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    platform::Grid *Ad1 = nullptr, *Ad2 = nullptr;
    QLabel *Image1 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *Button5 = nullptr, *Button7 = nullptr;

    // --- the gradation chart, the take-over commands, the hand-over, the dialogs and the print buttons ---
    ~TfkotuzaiSikenItiranHyou() override;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button6 = nullptr;
    QPushButton *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr;
    QCheckBox *CheckBox3 = nullptr, *CheckBox4 = nullptr, *CheckBox5 = nullptr;
    QAction *N1 = nullptr; // 新規作成(&N)
    QAction *O1 = nullptr; // 開く(&O)
    QAction *S1 = nullptr; // 保存(&S)
    QAction *E1 = nullptr; // 選択削除(&E)
    QAction *D1 = nullptr; // 表示データ削除(&D)
    QAction *P1 = nullptr; // 印刷(&P)
    QAction *C1 = nullptr; // 閉じる(&C)
    QAction *N2 = nullptr; // 氏名登録(&N)
    QAction *F2 = nullptr; // フルイ分け試験(&F)
    QAction *M1 = nullptr; // 密度吸水試験(&M)
    QAction *P2 = nullptr; // 印刷フォーム確認

    // Centres every cell of both grids.
    void CellColor();
    // Paints the gradation chart of the record (ChartLayers) into Rect.
    void DrawRyudoGraph(QPainter &Canvas, const QRect &Rect);
    // Origin, supplier and kind of the sample register's entry into the window.
    void ToFormSiryouData();
    // Registers the tester name when it is not empty.
    void AnyPutData();
    // Gradation rows from the combined data MitsudoOVData() (its bands already in SKikaku and the rows laid out).
    void ToHuruiGouseiDataForm();
    // Rows 1 to 4 of Ad1 from the combined data; rows 5 and 6 keep what they show.
    void ToMitudoGouseiDataForm();

    // "材料名(データ名)": the material picker. A material chosen from ComboBox1's list.
    void Button4Click();
    void ComboBox1Click();
    // "作成日": the calendar for ComboBox2.
    void Button3Click();
    // "フルイ分け試験", "密度吸水試験", "合成データ選択(密度吸水)": a test of the material picked in "データ一覧".
    void Button1Click();
    void Button2Click();
    void Button6Click();
    // A click on Ad1: with Ctrl on column 1 of row 5 a soundness test, of row 6 an abrasion test is taken over.
    void Ad1Click(int Col, int Row, Qt::KeyboardModifiers Modifiers);
    // After an edit of Ad2: bands and plotted values from the grid, the rows rebuilt.
    void Ad2EditingDone();
    // "配合設計の骨材データを作成": the sheet into the register window "新骨材の登録".
    void BitBtn4Click();
    // "フルイ分け試験(&F)", "密度吸水試験(&M)": the test windows on the shown project, material and date.
    void F2Click();
    void M1Click();
    // "開く(&O)", "表示データ削除(&D)", "選択削除(&E)".
    void OpenClick();
    void DeleteShownClick();
    void SelectDeleteClick();
    // "印刷" / "まとめて印刷": "印刷設定" until closed; プレビュー previews (mode 0), 印 刷 prints (mode 1).
    void PrintClick(bool All);

    // The print settings of the print buttons, made at the first use and kept with the window.
    print::Tfprinterset &PrinterSet();
    // The combined data of the last 合成データ選択; nullptr before one.
    TMitsudoOVData *GouseiData() const { return gousei_; }
    // The sieve-analysis window of "フルイ分け試験(&F)" and the register window of the hand-over; nullptr before
    // their first use.
    TfNewHuruiwakesiken *HuruiWindow() const { return huruiWindow_; }
    TFormSinkotu *SinkotuWindow() const { return sinkotuWindow_; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // --- the sheets and their prints (TfkotuzaiSikenItiranHyouPrint.cpp) ---
    // The list sheet of the record on the current page of the preview document (shifted by the portrait boxes of
    // PrinterSet()) or of the page-recording control (at the origin its caller set): frame, then values.
    void PrintItiranForm(platform::TplPrev &PL, const QString &FontName);
    void PrintItiranData(platform::TplPrev &PL, const QString &FontName);
    void PrintItiranForm(print::TPrevX &PrevX, const QString &FontName);
    void PrintItiranData(print::TPrevX &PrevX, const QString &FontName);
    // The combined-density form; the values need the combined record that the print loads.
    void PrintItiranGForm(platform::TplPrev &PL, const QString &FontName);
    void PrintItiranGData(platform::TplPrev &PL, const QString &FontName);

private:
    void CheckBox1Click();
    TKotuzaiItiran *itiran_;
    TMitsudoOVData *gousei_ = nullptr;
    TfNewHuruiwakesiken *huruiWindow_ = nullptr;
    TFormSinkotu *sinkotuWindow_ = nullptr;
    std::unique_ptr<print::Tfprinterset> printerSet_;
    Qt::KeyboardModifiers ad1Modifiers_ = Qt::NoModifier;

    // The prints' own state: during a print of the combined form, the combined record it loaded.
    void printListSheet(platform::TplPrev &PL, const QString &FontName, const TKoujiRow *Project);
    TMitsudoOVData *printGousei_ = nullptr;
};
