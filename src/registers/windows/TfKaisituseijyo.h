#pragma once
#include <QString>

#include "platform/Form.h"

class QAction;
class QEvent;
class QPushButton;
class TDropDownComboBox;
class TKaishitsuSeijo;
namespace platform {
class Grid;
}

// "改質混入性状": chooses, edits, saves and deletes the modifier-mixing property sets of table KAISITUSEIJYOU.
// The main window creates it for one showing; on OK the name box holds the name of the set that was stored.
//
// "保存して閉じる" answers OK only after it stored the set: an empty name, or an overwrite that was refused, keeps the
// window open. After a save the name box shows the name as stored (without blanks at its ends).
class TfKaisituseijyo : public platform::Form {
    Q_OBJECT
public:
    explicit TfKaisituseijyo(QWidget *parent = nullptr);
    ~TfKaisituseijyo() override;

    // The register of this window, alive as long as the window.
    TKaishitsuSeijo *KaishitsuSeijo;

    TDropDownComboBox *ComboBox1; // data name
    platform::Grid *Ad1;          // the fifteen properties: 性状値 in column 1, 規格値 in column 2
    QPushButton *BitBtn1;         // "保存"
    QPushButton *BitBtn2;         // "保存して閉じる"
    QAction *N1;                  // "新規"
    QAction *N2;                  // "削除"
    QAction *N3;                  // "閉じる"

    // Empties the name box and the grid and writes the titles.
    void FormClear();
    void SetTitle();
    // Record to window / window to record.
    void CopyToForm();
    void CopyFromForm();
    // "保存": true when the set was stored.
    bool Save();

protected:
    void showEvent(QShowEvent *event) override;
    QString entriesTitle() const override;
    void changeEvent(QEvent *event) override;

private:
    void ChooseName(const QString &name);
    void SaveAndClose();
    void DeleteClick();

    QString textBeforeDrop_;
};
