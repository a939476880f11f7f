#pragma once
#include "print/preview/ShiftRoom.h"
#include <QImage>
#include <QString>
#include <memory>

#include "platform/Form.h"
#include "platform/print/TplPrev.h"
#include "print/frame/ReportSequencer.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TPrintSettei;

namespace print {
class TUpDown;
}

// "印刷設定フォーム": the window in which the user chooses the sheets of the current mix design to print, the
// printer, the font, the page offset and the copies, and from which the preview or the print is started. One
// instance lives for the program's run; the main window shows it (not modally) after copying its grids into the mix
// design record. All pages are built on PL1 (MakePreviewPL).
//
// Controls carry the names of the system: Edit1 … Edit6, UpDown1, UpDown2, ComboBox1 (printers), ComboBox2 (fonts),
// CheckBox1 … CheckBox34 (1 to 18 and 30 the sheets, the others print options), Button1 … Button7.
class TFormPrint : public platform::Form {
    Q_OBJECT
public:
    explicit TFormPrint(QWidget *parent = nullptr);
    ~TFormPrint() override;

    // The drawing font and scale of the report routines, set by each build.
    QString Fontmei;
    double RG = 1.0;
    // The logo of the cover, kept until another is read.
    QImage Glyph;
    // The preview document of the printed pages.
    platform::TplPrev PL1;

    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6;
    print::TUpDown *UpDown1, *UpDown2;
    QComboBox *ComboBox1, *ComboBox2;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6, *Button7;
    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3;

    // The check box CheckBox<n>; nullptr for a number the window does not have.
    QCheckBox *CheckBoxN(int n) const;

    // The print settings row (created at the first showing).
    TPrintSettei &PrintSettei();

    // Filling the window from the record and the settings, as each showing does (nothing when the record has no
    // mix name).
    void FormShow();
    void CopyToForm();
    void CopyFromForm();
    // The selection string of the boxes: "t" or "f" for CheckBox1 … CheckBox18, then CheckBox30.
    QString SelectionString() const;
    // The states of CheckBox1 … CheckBox18.
    print::ReportChecks Checks() const;
    // The font of the reports: the font chosen in ComboBox2, "ＭＳ ゴシック" when none is chosen.
    QString SelectedFontName() const;

    // Builds all pages on PL1; progflg shows the progress window meanwhile.
    void MakePreviewPL(bool progflg);

    void Button1Click(); // プリンタ設定
    void Button2Click(); // 印刷
    void Button3Click(); // プレビュー
    void Button6Click(); // 設定保存

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fillFonts();
    void fillPrinters();
    // The offsets the documents of the open record take now (both report sets; they follow the page numbers'
    // option): the up-downs step within them, and the offsets the pages are drawn with are held within them.
    print::ShiftRoom shiftRoom() const;
    void applyShiftRoom();
    void writeDateAndSizes();
    void closeAfterPrinting();

    std::unique_ptr<TPrintSettei> printSettei_;
    QCheckBox *checks_[35] = {};
};
