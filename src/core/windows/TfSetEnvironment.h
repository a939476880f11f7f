#pragma once
#include <vector>

#include "core/YearPlantFolders.h"
#include "platform/Form.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TRadioGroup;

// "データ選択": keeps the data of each year and each plant in a folder of its own below the data root folder
// (core/YearPlantFolders) and switches the program to one of them; creates and deletes year and plant folders,
// hands plant folders of another year over into a year, and carries on six tabs the calculation, print and
// quality-control options, with the export and import of the settings file (core/KankyoSettei).
//
// Made once at start-up; the chosen year and plant folders live as long as the window. Each showing restores the
// selection from 選択年度 and 選択プラント, writes the missing option defaults and shows the options.
// "設定" (and "保存", which first stores its six options) makes the chosen plant folder both data locations and
// closes with OK; Label2 then holds that folder, which the main window takes up. "閉じる" closes with Cancel.
class TfSetEnvironment : public platform::Form {
    Q_OBJECT
public:
    explicit TfSetEnvironment(QWidget *parent = nullptr);

    // Lists the year folders and restores the year and plant of the settings (messages when there are none).
    void ShowItemList();
    // The options into the controls (a colour or number that is not an integer shows its default).
    void CopyToForm();
    // Enables the 50%/80% line controls after CheckBox20.
    void per80set();
    // The settings file: the 27 values out to (resp. in from) _FileName; a failure is shown as an error box.
    void SaveKankyoSettei(const QString &_FileName);
    void ReadKankyoSettei(const QString &_FileName);

    // The chosen folders (full paths; "" until chosen).
    const TDataSelection &selection() const { return selection_; }

    QTabWidget *PageControl1;
    QLabel *Label1;
    QLabel *Label2;
    QListWidget *ListBox1;
    QListWidget *ListBox2;
    QMenu *PopupMenu1;
    QMenu *PopupMenu2;
    QAction *N1; // 年度削除
    QAction *N2; // プラント削除
    QAction *N3; // プラント情報の引き継ぎ
    QPushButton *Button1; // 年度作成
    QPushButton *Button2; // プラント作成
    QPushButton *Button3; // 設定
    QPushButton *Button4; // 閉じる
    QPushButton *Button5; // 現在の状態
    QPushButton *BitBtn1; // 保存

    // Options.
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7, *CheckBox8,
        *CheckBox9, *CheckBox10, *CheckBox11, *CheckBox12, *CheckBox13, *CheckBox14, *CheckBox15, *CheckBox16,
        *CheckBox17, *CheckBox18, *CheckBox19, *CheckBox20, *CheckBox21, *CheckBox22, *CheckBox23, *CheckBox24,
        *CheckBox25, *CheckBox26, *CheckBox27;
    QLineEdit *Edit10;
    QSpinBox *UpDown1;
    TRadioGroup *RadioGroup2, *RadioGroup3, *RadioGroup4, *RadioGroup5, *RadioGroup6, *RadioGroup7;
    QLineEdit *Edit11, *Edit12, *Edit13; // graph colours
    QPushButton *Button8, *Button9, *Button10; // their colour buttons
    QLineEdit *Edit1, *Edit2, *Edit4; // line colours 80%, 50%, 平均値
    QLabel *Label80, *Label50, *LabelAvg;
    QLineEdit *Edit3; // opening picture
    QPushButton *Button7; // 参照
    QPushButton *Button13; // 環境設定ファイルの読み込み
    QPushButton *Button14; // 環境設定ファイルの書き出し

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class StoredBy { Set, Save, AtOnce };
    struct OptionBox {
        QCheckBox *box;
        const char *setting;
        const char *on;
        const char *off;
        StoredBy storedBy;
    };

    void buildDataPage(QWidget *page);
    void sizePages();
    QWidget *buildCalc1();
    QWidget *buildCalc2();
    QWidget *buildPrint1();
    QWidget *buildPrint2();
    QWidget *buildOther();
    QWidget *buildQuality();
    QCheckBox *option(const char *name, const QString &caption, const char *setting, const char *on,
                      const char *off, StoredBy storedBy);

    void ListBox1Click();
    void ListBox2Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void BitBtn1Click();
    void N1Click();
    void N2Click();
    void N3Click();
    void CheckBox17Click();
    void Button7Click();
    void Button13Click();
    void Button14Click();

    void StoreOptions(StoredBy storedBy);
    QString askName(const QString &label);
    QString selectedYear() const;
    void listPlants(const QString &yearFolder);

    TDataSelection selection_;
    std::vector<OptionBox> options_;
};
