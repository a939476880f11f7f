#pragma once
#include <functional>

#include <QString>
#include <QStringList>

#include "platform/Form.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class TDropDownComboBox;

namespace platform {
class Grid;
}

// What the eight material register windows share: the material boxes (name, print name, origin, supplier, test
// date and its weekday), the buttons "保存" and "保存して閉じる", the menu "ファイル" and the save, load and delete
// sequences. A window adds its grids and tells, through the hooks below, how its register is reached and how its
// record maps onto the controls.
//
// A window is created once and shown modally many times; every showing starts empty with today's date. The
// register's record is the state the window works on: choosing a name or date loads it, saving writes the window
// into it and stores it.
//
// Saving refuses, with a message and without storing anything, an empty name or one of blanks, a date box that is not a date and
// a name unusable as the material's file name; "保存して閉じる" closes the window with OK only after a save that
// stored the test, so a caller never picks a test that was not stored.
class TMaterialWindow : public platform::Form {
    Q_OBJECT
public:
    // Controls every material window has, named as the system names them.
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    TDropDownComboBox *ComboBox1; // material name
    QLineEdit *Edit1;             // print name
    QLineEdit *Edit2;             // origin
    QLineEdit *Edit3;             // supplier
    TDropDownComboBox *ComboBox2; // test date "yyyy/mm/dd"
    QPushButton *BitBtn1;         // "保存"
    QPushButton *Button1;         // "保存して閉じる"
    QMenuBar *MainMenu1;
    QMenu *FileMenu;              // "ファイル"
    QAction *NewItem;             // "新規"
    QAction *DeleteMaterialItem;  // "材料削除"
    QAction *DeleteDateItem;      // "日付データ削除"
    QAction *CloseItem;           // "閉じる"

    // Empties the window, today's date in the date box, grids emptied with their titles.
    virtual void FormClear();
    // The fixed title cells of the grids.
    virtual void SetTitle() = 0;
    // Shows the register's record.
    virtual void CopyToForm() = 0;
    // Writes the window into the register's record; the date box must hold a date.
    virtual void CopyFromForm() = 0;
    // The long weekday name of the date box's date in the weekday label; empty when the box holds no date.
    void DispYoubi();

    // The save sequence of "保存": false (nothing stored) for an empty name box, a refusal or an error.
    bool Save();

    // The texts of the boxes as they are.
    QString nameText() const;
    QString dateText() const;

protected:
    TMaterialWindow(const QString &objectName, const QString &caption, int clientWidth, int clientHeight,
                    QWidget *parent);

    // Top of the area below the common boxes, where the window places its own controls.
    static constexpr int kContentTop = 170;
    int clientWidth() const { return clientWidth_; }
    int clientHeight() const { return clientHeight_; }

    // --- the register --------------------------------------------------------------------------------------
    virtual void registerClear() = 0;
    virtual void registerGetData(const QString &name, const QString &date) = 0;
    virtual void registerPutData(const QString &name, const QString &date) = 0;
    // The material's XML file (windows without one do nothing).
    virtual void registerXMLPutData(const QString &name) { Q_UNUSED(name); }
    virtual bool hasXmlFile() const { return false; }
    virtual QStringList registerNameList() = 0;
    virtual QStringList registerDateList(const QString &name) = 0;
    virtual bool registerDeleteMaterial(const QString &name) = 0;
    virtual bool registerDeleteTest(const QString &name, const QString &date) = 0;

    // --- particulars of a window ---------------------------------------------------------------------------
    // What a showing does: FormClear and the register's Clear.
    virtual void FormShow();
    // "新規": FormClear (windows that also empty the record add the register's Clear).
    virtual void NewClick() { FormClear(); }
    // The name passed to the register's store and compared with its names: the name box without the blanks at
    // its ends (RegisterName).
    QString nameForStore() const;
    virtual QString dateForStore() const { return dateText(); }
    // Fills the window's result record after a save of "保存して閉じる".
    virtual void setResult(const QString &name, const QString &date) = 0;
    // Steps after the store (sample name, weekday).
    virtual void afterSave() {}
    // Choosing a name or date from a list: the register's GetData, then CopyToForm.
    virtual void loadChosen();
    // Deleting a test: the name and date passed to the register.
    virtual bool deleteTestChosen();
    // Whether choosing a date does nothing while the name box is empty.
    virtual bool dateChoiceNeedsName() const { return false; }

    // The pop-up menu "コピー", "切り取り", "貼り付け", "削除" on a grid.
    void addClipboardMenu(platform::Grid *grid);
    // The input method on (hiragana) while the material text boxes have the focus.
    void setTextBoxesImeOn();

    // Registers the material shown as a sample name of the quality-control database (category kubun, kubunmei),
    // when isNew (the register's check) says the name is not one yet.
    void registerSampleName(const std::function<bool(const QString &)> &isNew, const QString &kubun,
                            const QString &kubunmei);

    // The material the entries belong to, named when they are about to be dropped.
    QString entriesTitle() const override { return nameForStore(); }

    void showEvent(QShowEvent *event) override;
    // At its first polish (before it is first shown or measured) the window fits itself, see fitToControls.
    bool event(QEvent *event) override;

    // The positions a window gives its controls were chosen for the Windows fonts. This makes every grid as wide
    // as its titles need and large enough to show all its cells (moving what lies beside or below a grid that
    // grew), then places the bottom row of buttons below everything and grows the window around it all. It only
    // ever grows, so it runs again after each showing has set its titles.
    void fitToControls();

private:
    void deleteMaterial();
    void deleteTest();
    void saveAndClose();

    int clientWidth_;
    int clientHeight_;
    // The test loaded or stored last, by its name and date (empty after 新規): storing over another registered
    // test asks first.
    QString loadedName_;
    QString loadedDate_;
};

// A text as it goes into the record: with or without the blanks at both ends.
QString MaterialText(const QString &text, bool trim);
// "yyyy/mm/dd" of a test date.
QString MaterialDateText(double day);
