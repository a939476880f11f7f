#pragma once
#include <QStringList>

#include "platform/Form.h"
#include "registers/KoumokuSets.h"

class QPushButton;
class QTabWidget;
namespace platform {
class Grid;
}

// The window of the five item-name sets of one kind: a tab per set ("設定１" … "設定５") holding its grid (item,
// new name, unit). "選択・保存" saves all five sets and closes with OK, the chosen set being the one on the active
// tab; "閉じる" closes with no result and saves nothing. A save that fails is reported and keeps the window open.
// Made by a register window for one use and shown modally.
class TKoumokuChangeForm : public platform::Form {
    Q_OBJECT
public:
    TKoumokuChangeForm(KoumokuKind kind, QWidget *parent);

    // Headings and default names of the five grids.
    void MakeAd();
    // Reads the five set files into the grids, stopping at the first missing file.
    void LoadXML();
    // The chosen set (1..5: the active tab), its name and its new names.
    int SelectedSet() const;
    QString SelectedSetName() const;
    QStringList SelectedNames() const;

    KoumokuKind kind() const { return kind_; }

    QTabWidget *PageControl1;
    platform::Grid *Ad[5]; // Ad1 … Ad5
    QPushButton *BitBtn1;  // 選択・保存
    QPushButton *BitBtn2;  // 閉じる

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BitBtn1Click();

    KoumokuKind kind_;
};

// "改質剤項目変更": the item names of the modifier tests.
class TfKaishitsuChangeForm : public TKoumokuChangeForm {
    Q_OBJECT
public:
    explicit TfKaishitsuChangeForm(QWidget *parent = nullptr);
};

// "添加材料項目変更": the item names of the additive-material tests.
class TfTenkazairyouKoumokuForm : public TKoumokuChangeForm {
    Q_OBJECT
public:
    explicit TfTenkazairyouKoumokuForm(QWidget *parent = nullptr);
};
