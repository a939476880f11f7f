#pragma once
#include "platform/Form.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TRadioGroup;
class TfNetpassForm;
class TflocalpassForm;
class TfSetEnvironment;

namespace platform {
class Grid;
}

// "保存場所の設定": where the quality-control database (Edit1) and the database backups (Edit5) are kept and, in
// network mode, the quality-control network folder (Edit6); applies path sets ("保存先リスト": the network dialog in
// network mode, the local one otherwise, stored at once), and carries a few quality-control and print options.
// "ＯＫ" (Button2) stores the locations and options, creates the database files the chosen place lacks, and closes
// with OK; the close box gives Cancel. A Shift+click on the group "品質管理データ保存先" switches network mode.
//
// The opener fills Edit1 with qx09passdata and Edit5 with qx09backpassdata before showing and may read them after
// OK. Edit6 shows the stored HaigoDataPath09F at every showing, so "ＯＫ" keeps it unless it is edited.
class Tfkankyouset : public platform::Form {
    Q_OBJECT
public:
    explicit Tfkankyouset(QWidget *parent = nullptr);

    // The program's path-set dialogs and data selection window; without them the window makes its own at first use.
    void setDialogs(TfNetpassForm *netpass, TflocalpassForm *localpass, TfSetEnvironment *setEnvironment);

    // Refills the options that every activation shows afresh (CheckBox2-5, the line colours).
    void FormActivate();

    QGroupBox *GroupBox1; // 品質管理データ保存先
    QLineEdit *Edit1;
    QPushButton *Button1;
    QLabel *Label4; // 品管ﾃﾞｰﾀﾈｯﾄﾜｰｸ
    QLineEdit *Edit6;
    QLabel *Label3; // example of a network folder
    QGroupBox *GroupBox2; // バックアップ保存場所
    QLineEdit *Edit5;
    QPushButton *Button3;
    QCheckBox *CheckBox1; // RoundON, stored at once
    QCheckBox *CheckBox2;
    QCheckBox *CheckBox5;
    QCheckBox *CheckBox3;
    QCheckBox *CheckBox4;
    QGroupBox *Panel1; // 線の色
    QLineEdit *Edit2, *Edit3, *Edit4;
    QLabel *Label80, *Label50, *LabelAvg;
    TRadioGroup *RadioGroup1;
    TRadioGroup *RadioGroup2;
    QCheckBox *CheckBox6;
    QCheckBox *CheckBox7;
    QPushButton *Button5; // 保存先リスト (network)
    QPushButton *Button6; // 保存先リスト (local)
    QPushButton *Button4; // プラント別に格納 (hidden)
    QPushButton *Button2; // ＯＫ

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void setNetworkMode(bool on);
    void lineControls();
    void Button1Click();
    void Button3Click();
    void Button5Click();
    void Button6Click();
    void Button4Click();
    void Button2Click();
    void CheckBox1Click();
    void GroupBox1ShiftClick();

    TfNetpassForm *netpass_ = nullptr;
    TflocalpassForm *localpass_ = nullptr;
    TfSetEnvironment *setEnvironment_ = nullptr;
};

// The Enter direction the data-entry grids of the test windows share (core/EnterMode). SetEnterModeCaption returns
// "↓" for down and "→" otherwise and sets VS to advance on Enter in that direction; the direction is not changed.
// SetEnterModeAction toggles the direction and shows it on Btn and VS.
QString SetEnterModeCaption(platform::Grid *VS);
void SetEnterModeAction(QAbstractButton *Btn, platform::Grid *VS);
