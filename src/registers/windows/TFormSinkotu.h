#pragma once
#include <memory>

#include <QString>

#include "registers/windows/GradationRows.h"
#include "registers/windows/TMaterialWindow.h"

class QAction;
class TRadioGroup;
class TRyudokikaku;

// "新骨材の登録": new aggregates by name, kind (0 coarse, 1 fine aggregate) and test date: the passing percentages
// at the sieves of a chosen gradation 規格, six physical properties, the flat-and-elongated content, clay
// lumps and soft particles. The kind is part of the name list, of every load, store and delete (not of the date
// list). Saving also writes the material's ".Z06" file and registers it as a sample name of its kind.
//
// The gradation rows follow the 規格 named in ComboBox3: one row per sieve with a band. Choosing or typing
// another 規格 rebuilds the rows, and each value typed so far stays with its sieve.
class TFormSinkotu : public TMaterialWindow {
    Q_OBJECT
public:
    explicit TFormSinkotu(QWidget *parent = nullptr);
    ~TFormSinkotu() override;

    // The chosen new aggregate of "保存して閉じる": name, test date and kind (0 coarse, 1 fine).
    struct TIRslt {
        QString ZName;
        QString Hiduke;
        int Syurui = 0;
    };

    TIRslt Rslt;
    // The kind a showing preselects; callers set it (1 fine, 0 coarse).
    int ZKubun = 0;

    TRadioGroup *RadioGroup1; // "区分": 0 "粗骨材", 1 "細骨材"
    QLabel *Label7;           // "粒度規格名"
    TDropDownComboBox *ComboBox3;
    platform::Grid *Ad1; // gradation: sieve, measured value, band
    platform::Grid *Ad2; // properties
    platform::Grid *Ad3; // clay lumps and soft particles
    QPushButton *BitBtn2; // "印刷": the aggregate test list sheet
    QMenu *KikakuMenu;    // "規格"
    QAction *N7;          // "粒度規格登録"

    void FormClear() override;
    void SetTitle() override;
    void CopyToForm() override;
    void CopyFromForm() override;
    // Loads the 規格 named in ComboBox3 into RKikaku and rebuilds the gradation rows for it, the values
    // moving with their sieves. A name that is no registered 規格 leaves RKikaku and the rows as they were.
    void MakeAd();
    // The kind chosen in RadioGroup1 (0 coarse, 1 fine).
    int kind() const;
    // The window's reader of the gradation 規格, holding the one the rows show.
    TRyudokikaku &RKikaku();
    // The grid row of sieve k (0 = 106.0 mm … 18 = the pan); -1 when the 規格 shown does not specify it.
    int rowOfSieve(int k) const { return rows_->RowOf(k); }

protected:
    void FormShow() override;
    void NewClick() override;
    void registerClear() override;
    void registerGetData(const QString &name, const QString &date) override;
    void registerPutData(const QString &name, const QString &date) override;
    void registerXMLPutData(const QString &name) override;
    bool hasXmlFile() const override { return true; }
    QStringList registerNameList() override;
    QStringList registerDateList(const QString &name) override;
    bool registerDeleteMaterial(const QString &name) override;
    bool registerDeleteTest(const QString &name, const QString &date) override;
    bool deleteTestChosen() override;
    QString dateForStore() const override;
    void setResult(const QString &name, const QString &date) override;
    void afterSave() override;

private:
    // A 規格 chosen from the list.
    void ComboBox3Click();
    // "粒度規格登録": the 粒度規格 window.
    void N7Click();
    // "印刷": the aggregate test list sheet of what the window shows, saved or not, with a tester picked first.
    void BitBtn2Click();
    // The bands of RKikaku as the rows use them.
    GradationRows::SieveTexts shownBands();

    std::unique_ptr<TRyudokikaku> kikaku_;
    std::unique_ptr<GradationRows> rows_;
};
