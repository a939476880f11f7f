#pragma once
#include <QString>

#include "platform/Form.h"

class QCheckBox;
class QPushButton;
class QTabWidget;
class TDropDownComboBox;
class TMixViewHost;

// "骨材の選択": the start dialog of a mix design. The user names the mix, chooses its gradation and mixture
// 規格 and fills the material slots with registered materials and their test dates. Every choice is
// written at once into the one mix design record; the boxes only show it. "次へ" opens the existing mix file of
// the name or starts a new mix from the chosen 規格 and hands the result to the main window.
//
// Created for one opening with the main window as owner. Tag 0 (start-up): the record is cleared when the window
// shows; tag 1 ("骨材の選択" of the main window): the open mix is shown and edited. The choices count only with
// "次へ": "閉じる", Escape, the close box, "すべて消去" and a mix picked by its name ask before they drop them, "保存"
// going on as "次へ".
class TFormSiyouZairyoSentaku : public platform::Form {
    Q_OBJECT
public:
    explicit TFormSiyouZairyoSentaku(TMixViewHost *mainWindow, QWidget *parent = nullptr);

    // The form's tag: 0 opened at start-up, 1 opened from the main window's button.
    int Tag = 0;

    // Tag 0: clears the record; then FormClear and CopyToForm (run when the window shows).
    void FormShow();
    // Every box empty; the 規格 boxes "[0]標準".
    void FormClear();
    // Record to boxes: mix name, 規格, the shown text of every slot; CheckBox1 from the setting.
    void CopyToForm();
    // A new-aggregate pick through its register window into position (1 to 7), its box updated; returns the
    // shown text of the position (unchanged when the window was left without OK; "" for a position out of range).
    QString GetSinkotuData(int position);
    // The same for the recycled aggregates (position 1 or 2).
    QString GetSaikotuData(int position);
    // Empties the new-aggregate, resp. recycled-aggregate, slot of position.
    void DelSinkotuData(int position);
    void DelSaikotuData(int position);

    // "すべて消去": the whole record cleared (plant and 規格 to their defaults), then FormClear.
    void BitBtn1Click();
    // "次へ": open the existing mix of the name or start a new one; then the window closes with OK. A mix file read
    // in place of an open mix with unsaved entries (setUnsavedMix) asks first; いいえ leaves the window open.
    void BitBtn3Click();
    // Whether the window was closed with its choices kept for the open mix ("保存" of the closing question on the
    // mix of a saved file): the caller shows and saves them.
    bool keptOnClosing() const { return keptOnClosing_; }
    // The open mix (its name, as the question names it) holds entries no file holds; null: it holds none.
    void setUnsavedMix(const QString &title) { unsavedMix_ = title; }
    // "合材選択", "粒度規格選択", "混合物規格".
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void ComboBox1DropDown();
    void ComboBox1Click();
    void ComboBox2DropDown();
    void ComboBox2Click();
    void ComboBox2Change();
    void ComboBox3DropDown();
    void ComboBox3Click();

    QPushButton *Button1, *Button2, *Button3;
    TDropDownComboBox *ComboBox1, *ComboBox2, *ComboBox3;
    QTabWidget *PageControl1;
    // The slot boxes, by their number (ComboBox4 to ComboBox24); nullptr for other numbers.
    TDropDownComboBox *slotBox(int number) const;
    QCheckBox *CheckBox1;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3;

    // One material slot of the window (defined with the window's code).
    struct Slot;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildPage(int firstSlot, int lastSlot);
    // "保存" of the question as the window is closed with changed choices.
    void saveOnClosing();
    void pickThroughWindow(const Slot &slot);
    void pickFromList(const Slot &slot);
    void fillList(const Slot &slot);
    void clearSlot(const Slot &slot);
    QString shownText(const Slot &slot) const;

    TMixViewHost *main_;
    QString unsavedMix_;
    bool keptOnClosing_ = false;
    TDropDownComboBox *boxes_[25] = {};
};
