#pragma once
#include "platform/Form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TDropDownComboBox;
class TKotuzaiItiran;
class TMitsudoOVData;
struct TKoujiRow;
class TRadioGroup;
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
// The window edits one sheet: material, date, tester, the property grid Ad1 and the gradation grid Ad2, the
// notes; it stores and loads the sheet through the record. "選択" takes over the sieve analysis and the density test
// of the project, material and a calendar day. The other take-over commands, the hand-over to the register and the
// prints are not here yet.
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
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *Button5 = nullptr;

    // --- the sheets and their prints (TfkotuzaiSikenItiranHyouPrint.cpp) ---
    // "印刷設定" of the prints, made on first use: the print buttons show it, then call MakePreviewPL or
    // MakePreviewPLAll; the prints read its shift boxes, print position, printer and font.
    print::Tfprinterset &PrinterSet();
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

    // The prints' own state: the print settings window and, during a print of the combined form, its record.
    void printListSheet(platform::TplPrev &PL, const QString &FontName, const TKoujiRow *Project);
    print::Tfprinterset *printerSet_ = nullptr;
    TMitsudoOVData *gousei_ = nullptr;
};
