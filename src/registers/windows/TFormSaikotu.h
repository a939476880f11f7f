#pragma once
#include <array>
#include <QString>

#include "registers/windows/GradationRows.h"
#include "registers/windows/TMaterialWindow.h"

class QCheckBox;
class TFormEditRyudoKikaku;
class TRyudokikaku;

// "再生骨材の登録": recycled aggregates with, per test, the gradation at the sieves of a chosen gradation
// 規格 and four quality values (old asphalt content, old asphalt penetration or indirect tensile
// coefficient, density, loss by washing) with their 規格 values. Writes no material file; a new material
// becomes a sample name of the quality-control database ("再生骨材").
class TFormSaikotu : public TMaterialWindow {
    Q_OBJECT
public:
    explicit TFormSaikotu(QWidget *parent = nullptr);
    ~TFormSaikotu() override;

    // The chosen recycled aggregate of "保存して閉じる"; ZKubun is carried but never written by the window.
    struct TIRslt {
        QString ZName;
        QString Hiduke;
        int ZKubun = 0;
    };

    platform::Grid *Ad1;          // gradation: sieve, test value, band
    QLabel *Label7;
    TDropDownComboBox *ComboBox3; // "粒度規格名": the 粒度規格 whose sieves Ad1 shows
    platform::Grid *Ad2;          // quality: item, test value, 規格
    QCheckBox *CheckBox1;         // "圧裂係数を使用する"
    QPushButton *Button2;         // "標準の規格値にする"
    QMenu *KikakuMenu;            // "規格"
    QAction *N7;                  // "粒度規格登録"

    TIRslt Rslt;
    // Set by callers before showing; the window does not read it.
    int ZKubun = 0;

    void FormClear() override;
    void SetTitle() override;
    void CopyToForm() override;
    void CopyFromForm() override;
    // Rebuilds the sieve rows of Ad1 for the 規格 named in ComboBox3; test values stay with their sieve.
    void MakeAd();
    // The sieve rows of Ad1.
    const GradationRows &Rows() const { return rows_; }

protected:
    void registerClear() override;
    void registerGetData(const QString &name, const QString &date) override;
    void registerPutData(const QString &name, const QString &date) override;
    QStringList registerNameList() override;
    QStringList registerDateList(const QString &name) override;
    bool registerDeleteMaterial(const QString &name) override;
    bool registerDeleteTest(const QString &name, const QString &date) override;
    void NewClick() override;
    QString dateForStore() const override;
    void setResult(const QString &name, const QString &date) override;
    void afterSave() override;
    bool deleteTestChosen() override;

private:
    // A 規格 chosen from the list.
    void ComboBox3Click();
    // Row 2 of Ad2 names the item CheckBox1 selects.
    void CheckBox1Click();
    void Button2Click();
    void N7Click();
    // The title of Ad2's row 2, as CheckBox1 selects.
    QString itemTitle() const;

    TRyudokikaku *RKikaku;
    GradationRows rows_;
    TFormEditRyudoKikaku *ryudoKikakuWindow_ = nullptr;
    // What 標準の規格値 last put into the 規格値 cells of Ad2 since the test was shown: a cell still showing it holds
    // nothing the user typed.
    std::array<QString, 4> presetShown_;
};
