#pragma once
#include "calc/mix/TAtsuRtsuShiken.h"
#include "platform/Form.h"

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;
class TDropDownComboBox;
class TRadioGroup;
namespace platform {
class Grid;
}

// "添加量決め 圧裂試験": the indirect tensile test of specimens made under 4 or 5 conditions (additive amounts),
// with volume, density, mean thickness and diameter, strength and coefficient per specimen and the means of each
// condition. Each test is kept as a back-data file named by the user (AtsuBackFile) in the mix-design data folder;
// the main window takes the data name when the window ends with OK ("保存・適用"). The window writes nothing into
// the mix record.
//
// The print driver may create the window without showing it, read a test with GetXML and print AtsuData().
class TfAtsuTenkaBackForm : public platform::Form {
    Q_OBJECT
public:
    explicit TfAtsuTenkaBackForm(QWidget *parent = nullptr);

    // The test of the window (fresh and empty for every window).
    TAtsuRtsuShiken &AtsuRtsuShiken() { return shiken_; }
    const TAtsuback &AtsuData() const { return shiken_.AtsuData; }

    // Empties the header (both dates := the current month, "yyyy年mm月") and sets 4 conditions.
    void FormClear();
    // Empties the grid and lays it out for the conditions selected.
    void MakeAd1();
    // The calculation after Enter in the current cell; a figure it leaves out as impossible is said in a warning.
    void keisan();
    // Raises a platform::CommandError naming every specimen and average of the grid that cannot be (AtsuKeisan::
    // Impossible): what every save of the test asks before anything is written.
    void RefuseImpossible();
    // Window → record (emptied first) and record → window.
    void ToDB();
    void ToForm();
    // Reads the file of FiName into the record (nothing when the name is empty or there is no such file); a file
    // that cannot be read is reported and leaves the record as it was. False when the file was not read.
    bool GetXML(const QString &FiName);
    // Writes the record as the file of FiName; raises a CommandError when the name or the file is refused.
    void PutXML(const QString &FiName);
    // The names of the back-data files of the data folder.
    static void MakeXMLList(QStringList &List);

    // Commands.
    void N1Click(); // "新規作成"
    bool S1Click(); // "保存" (also BitBtn2): refuses an empty name; true when the file was written
    void D1Click(); // "削除"
    void Button1Click(); // "保存・適用": saves and ends with OK
    void RadioGroup1Click();
    void ComboBox1DropDown();
    void ComboBox1Click();

    TDropDownComboBox *ComboBox1 = nullptr; // "データ名"
    QComboBox *ComboBox2 = nullptr;         // "種　類"
    QComboBox *ComboBox3 = nullptr;         // "As名"
    QComboBox *ComboBox4 = nullptr;         // "報　告　者"
    QComboBox *ComboBox5 = nullptr;         // "概　要"
    QLineEdit *Edit1 = nullptr;             // "工場名"
    QLineEdit *Edit2 = nullptr;             // "出荷年月日"
    QLineEdit *Edit3 = nullptr;             // "試験年月日"
    QLineEdit *Edit4 = nullptr;             // "予測設計再生As量(％)"
    TRadioGroup *RadioGroup1 = nullptr;     // "条件数": "4", "5"
    platform::Grid *Ad1 = nullptr;
    QPushButton *BitBtn2 = nullptr; // "保存"
    QPushButton *BitBtn3 = nullptr; // "閉じる"
    QPushButton *Button1 = nullptr; // "保存・適用"
    QAction *N1 = nullptr, *S1 = nullptr, *D1 = nullptr, *C1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    int conditions() const;
    // Writes the record as the file of name after checking the name and asking before replacing a file; false when
    // the user declined.
    bool saveAs(const QString &name);
    void layOut(int conditions);

    TAtsuRtsuShiken shiken_;
};
