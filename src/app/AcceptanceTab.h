#pragma once
#include <QObject>
#include <QString>
#include <utility>
#include <vector>

#include "calc/acceptance/GokakuHantei.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TRadioGroup;
class TfrmEditTallomere;
namespace print {
class TPrevX;
struct TGokakuSheetData;
}

// The main window's tab "合格判定値": the acceptance values of the open mix (grids Ad17 and Ad18, the symbols in
// Edit27 … Edit34), their options, the quality-control mixture record made from the mix (MakeGozaiHantei when a
// mix is opened, SaveGozaiHantei after it is saved) and the acceptance value and calculation sheets ("印刷").
//
// The quality-control record in memory is the one of GozaiDef(); the values always follow the mix's own plant.
class TAcceptanceTab : public QObject {
    Q_OBJECT
public:
    // Builds the tab's controls into page (the grids Ad17 and Ad18 of the main window included).
    TAcceptanceTab(TfrmEditTallomere &window, QWidget *page);

    // --- the quality-control record ----------------------------------------------------------------------------
    // Rebuilds the record from the open mix for display, shows the values. Never stores the product; writes the
    // mix's 粒度規格 into the quality-control table only when it is not there yet.
    void MakeGozaiHantei(const QString &Name);
    // After a save: asks as GozaiDefUpdateSelect says; on an update rebuilds the record with the save's additions,
    // stores the mix's 粒度規格 and the product and shows the values. Declined, nothing is stored and the values
    // are shown as opening the mix shows them. Every store failure is reported.
    void SaveGozaiHantei(const QString &Name);

    // --- computation and grids ---------------------------------------------------------------------------------
    TIoutPutGokakuHanteiti Gokakuhantei();
    TIoutPutGokakuHanteiti Gokakuhantei2(const QString &BatchData);
    void MakeAd1718();
    void CopyHanteiToForm();
    void CopyHanteiToForm2(const QString &BatchData);

    // --- printing ----------------------------------------------------------------------------------------------
    void BitBtn5Click();
    // Builds all pages; mode 0 shows them in the preview window, any other mode prints them. When pdfFile is
    // given the pages are written there as well (the preview's PDF).
    void HinkanMakePreview(int mode, const QString &pdf = QString());
    // The sheet texts of the batch mass BatchData (computed afresh).
    print::TGokakuSheetData SheetData(const QString &BatchData);

    // --- start-up and the header -------------------------------------------------------------------------------
    // The first showing: batch masses, plant print name, slot 1 ticked.
    void FillPrintControls(const QString &plantBatch);
    void SetPlantBatch(const QString &batch);
    void FormClear();

    // Controls (the system's names).
    QLabel *Label42;
    QLabel *HanteiReason; // under the values: why a value has no band, hidden while every value has one
    QLineEdit *Edit27, *Edit28, *Edit29, *Edit30, *Edit31, *Edit32, *Edit33, *Edit34; // W Wa A F S G H W'
    QCheckBox *CheckBox12, *CheckBox13, *CheckBox14, *CheckBox15, *CheckBox23;
    QCheckBox *CheckBox16, *CheckBox17, *CheckBox18, *CheckBox19, *CheckBox21, *CheckBox22; // batch slots
    QLineEdit *Edit35, *Edit36, *Edit37, *Edit38, *Edit40, *Edit41;                     // their masses
    QCheckBox *CheckBox20; // 入力したプラント名で印刷する
    QLineEdit *Edit39;     // プラント印刷名
    TRadioGroup *RadioGroup2;
    QPushButton *Button29, *Button30, *Button31, *BitBtn5;

    // The PDF written by the next preview or print (tests, and the preview's own PDF).
    QString pdfFile;

private:
    void setMethodCaption();
    void fill(bool save);
    // Lays out the grids for the record in memory and shows its acceptance values.
    void showValues();
    void showResult(const TIoutPutGokakuHanteiti &r, bool screen);
    void checkBoxToSetting(QCheckBox *box, const char *setting);
    // The print slots: each tick box with its batch mass box, in order.
    std::vector<std::pair<QCheckBox *, QLineEdit *>> batchSlots() const;
    TfrmEditTallomere &w_;
};
