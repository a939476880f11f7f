#pragma once
#include "platform/Form.h"
#include "print/preview/ShiftRoom.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace print {

class TUpDown;

// The printer settings dialog "印刷設定" shown before the prints recorded on the page-recording control: the
// printer, the print font and the shift of the sheet on paper for landscape and portrait sheets. Its modal result
// is Yes for "プレビュー", OK for "印 刷" and Cancel for "閉じる"; callers show it in a loop and afterwards read the
// shift boxes (Edit1, Edit2, Edit5, Edit6), the print position mode and the printer box.
//
// Settings (text values): hin_prnleft2, hin_prntop2, hin_prnname2, hin_prnfont2, hin_prnZoomX2, hin_prnZoomY2,
// hin_YohakuX2, hin_YohakuY2, hin_YokoYohakuX2, hin_YokoYohakuY2.
class Tfprinterset : public platform::Form {
    Q_OBJECT
public:
    explicit Tfprinterset(QWidget *parent = nullptr);

    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6;
    TUpDown *UpDown1, *UpDown2, *UpDown3, *UpDown4, *UpDown5, *UpDown6;
    QGroupBox *GroupZoom;   // 拡大率 (hidden)
    QGroupBox *RadioGroup1; // 印刷位置 (hidden)
    QComboBox *ComboBox1;   // printers
    QComboBox *ComboBox2;   // fonts
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5;

    int PrnIndex = 0;

    // The selected print position: 0 "オフセット印刷", 1 "余白印刷".
    int PrintPosition() const;
    void SetPrintPosition(int index);

    // Half of the room left on a paper side of M cm by content N2 cm wide after a shift of N1 mm.
    static double PrintGetXY(double N1, double N2, double M);

    // The largest portrait margins (the "右へ" and "下へ" boxes of 縦印刷, mm) at which the caller's sheets stay on
    // the paper: the boxes refuse more, naming these, and their up-downs stop there (a stored larger one is shown
    // as this). Until a caller says, the boxes take their whole range.
    void SetMarginRoom(int maxRight, int maxDown);
    // The same for both groups: the landscape shifts (横印刷: Edit1, Edit2) and the portrait margins (縦印刷:
    // Edit5, Edit6) take only the shifts of their room, least and largest; a stored shift beyond is shown (and
    // read by the prints) at the room's edge.
    void SetShiftRooms(const ShiftRoom &landscape, const ShiftRoom &portrait);

    // Writes the defaults of the values that are absent.
    static void CheckReg();
    // Writes the ten values from the controls.
    void SaveSettings();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fillPrinters();
    void fillFonts();
    void enablePortraitShift();

    QRadioButton *offsetPrint_;
    QRadioButton *marginPrint_;
    ShiftRoom landscapeRoom_; // what the landscape shifts take
    ShiftRoom marginRoom_;    // what the portrait margins take
};

} // namespace print
