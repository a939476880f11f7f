#pragma once
#include <QList>

#include "platform/Form.h"
#include "registers/windows/RyudoGraph.h"

class QAction;
class QLabel;
class QPushButton;
class TDropDownComboBox;
namespace platform {
class Grid;
}

// "粒度規格の登録": picks, edits, registers and deletes the 粒度規格 of the mix design, on the
// global register HaigoRyudoKikaku. Callers put a name into ComboBox1 (or leave it empty for "[0]標準"), show it
// modally and, on OK, read GetSelectKikakuName and load that 規格 themselves. OK means the
// 規格 was stored; a declined overwrite or a failed save keeps the window open.
class TFormEditRyudoKikaku : public platform::Form {
    Q_OBJECT
public:
    explicit TFormEditRyudoKikaku(QWidget *parent = nullptr);

    // Register record to window (the pan's band is never shown) / window to register record.
    void CopyToForm();
    void CopyFromForm();
    // Redraws the band chart from the grid.
    void DrawGraph();
    // The text of the name box.
    QString GetSelectKikakuName() const;
    // The entries the chart was last drawn from.
    const QList<TRyudoFDEntry> &GraphEntries() const { return graphEntries_; }

    TDropDownComboBox *ComboBox1;
    QLabel *Label2;
    platform::Grid *Ad1;
    QLabel *Image1;
    QPushButton *BitBtn1;
    QAction *N1;
    QAction *N3;
    QAction *N4;

protected:
    void showEvent(QShowEvent *event) override;
    QString entriesTitle() const override;

private:
    void ChooseName(const QString &name);
    void BitBtn1Click();
    void N1Click();
    void SetTitles();

    QString panBand_;
    QList<TRyudoFDEntry> graphEntries_;
};
