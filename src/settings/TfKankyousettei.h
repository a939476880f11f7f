#pragma once
#include "platform/Form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QWidget;
class TRadioGroup;

// "各種設定": the options window. Every control shows a string of the settings store: a check box is ticked exactly
// when the value equals its own "on" literal ("true", "True", "TRUE" or "FULLDATE", per value), and "登録" writes
// the on or off literal back. Tabs: 保存場所 (data folders, the account of a database server, opening picture,
// path-set lists), 会社情報 (hidden), 計算, 印刷, その他 (with the hidden import and export of the settings file).
//
// Created once at start-up; each showing writes the missing defaults (DataCheck) and refills every control from
// the settings (CopyToForm), so what was left unsaved at the last closing is gone. "登録" (Button1) stores every
// control, creates a database file the chosen locations lack (the mix-design database with the built-in 規格),
// writes the company file when the data folder has none, and closes with OK; "閉じる" (Button2) only closes. The
// storage dialog, the path-set lists, CheckBox17 and the import write their settings at once.
class TfKankyousettei : public platform::Form {
    Q_OBJECT
public:
    explicit TfKankyousettei(QWidget *parent = nullptr);

    // Writes the default of each setting of the window that is absent (empty); a present value is never changed.
    // HaigoDataPath09 defaults to the current folder with a trailing separator.
    static void DataCheck();
    // Fills every control from the settings, then shows the location controls that apply.
    void CopyToForm();

    void Button1Click();  // 登録: Store, then the window closes with OK
    // Stores every setting shown; false (nothing stored) when a folder cannot hold its database or a number box is
    // refused, which is said.
    bool Store();
    void Button3Click();  // 参照: mix data folder, accepted when a file can be written there
    void Button4Click();  // 参照: the storage dialog
    void Button5Click();  // 参照: opening picture
    void Button8Click();  // 更新: company lines into the open mix design
    void Button12Click(); // 参照: logo picture
    void Button13Click(); // settings file import
    void Button14Click(); // settings file export
    void Button15Click(); // network path sets
    void Button16Click(); // local path sets

    QTabWidget *PageControl1;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4, *TabSheet5;
    // 保存場所
    QLineEdit *Edit1, *Edit2, *Edit15, *Edit3;
    QLabel *Label17, *Label3;
    QPushButton *Button3, *Button4, *Button5, *Button15, *Button16;
    TRadioGroup *RadioGroup5;
    // The account of a database server: DBUserName, DBPassword (masked).
    QLineEdit *EditDBUserName, *EditDBPassword;
    // 会社情報
    QLineEdit *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9;
    QPushButton *Button8;
    // 計算
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox16, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7,
        *CheckBox20, *CheckBox8, *CheckBox19;
    QLineEdit *Edit10;
    QSpinBox *UpDown1;
    TRadioGroup *RadioGroup4;
    // 印刷
    QPushButton *Button9, *Button10, *Button11, *Button12;
    QLineEdit *Edit11, *Edit12, *Edit13, *Edit14;
    QCheckBox *CheckBox9, *CheckBox10, *CheckBox11, *CheckBox12, *CheckBox13, *CheckBox17, *CheckBox18;
    TRadioGroup *RadioGroup3, *RadioGroup6;
    // その他
    QCheckBox *CheckBox14, *CheckBox15, *CheckBox21;
    TRadioGroup *RadioGroup1, *RadioGroup2;
    QPushButton *Button13, *Button14;
    // 登録, 閉じる
    QPushButton *Button1, *Button2;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildLocations();
    QWidget *buildCompany();
    QWidget *buildCalculation();
    QWidget *buildPrint();
    QWidget *buildOther();
    void couple();
    void showLocationControls();
    void storeAll();
    void createMissingDatabases();
};
