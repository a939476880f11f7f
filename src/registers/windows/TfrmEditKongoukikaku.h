#pragma once
#include "platform/Form.h"

class QAction;
class QPushButton;
class TDropDownComboBox;
namespace platform {
class Grid;
}

// "混合物の規格": picks, edits and registers the 混合物規格 (".K02" files, with the table copy) on the
// global register Kongoukikaku. Callers may put a name into ComboBox1, show it modally and, on OK, read
// GetKikakuName and load that 規格 themselves. OK means the 規格 was stored; an empty or
// unusable name, or a failed save, keeps the window open. The name is stored without the blanks typed at its ends
// (one row, one file), and storing under the name of another registered 規格 asks first.
class TfrmEditKongoukikaku : public platform::Form {
    Q_OBJECT
public:
    explicit TfrmEditKongoukikaku(QWidget *parent = nullptr);

    // The name of the register's current 規格.
    QString GetKikakuName() const;
    // Register record to window / window to register record.
    void CopyToForm();
    void CopyFromForm();

    TDropDownComboBox *ComboBox1;
    platform::Grid *Ad1; // aggregate criteria: columns fine, coarse; rows the seven properties
    platform::Grid *Ad3; // clay lumps and soft particles of fine and coarse aggregate
    platform::Grid *Ad2; // Marshall criteria
    QPushButton *Button1;
    QAction *N1; // 削除
    QAction *N2; // 閉じる
    QAction *N3; // デフォルトの混合規格を再登録する。
    QAction *N4; // 混合規格を再構築する。

protected:
    void showEvent(QShowEvent *event) override;
    QString entriesTitle() const override;

private:
    void ChooseName(const QString &name);
    void Button1Click();
    void N1Click();

    // The 規格 loaded last: registering under another 規格's name asks first.
    QString loadedName_;
};
