#pragma once
#include "registers/windows/TMaterialWindow.h"

class QCheckBox;
class TRadioGroup;

// The chosen additive material of "保存して閉じる" (the date field is called Hidule here).
struct TTZRslt {
    QString ZName;
    QString Hidule;
};

// "添加材料の登録": additive materials of the mixture (fibres and the like) with five properties, test and
// 規格, and how they are dosed: relative to the asphalt or to the mixture, and whether the laboratory mix
// adds them outside the 100 %. The register's record is not emptied when the window opens.
class TFormTenkazairyo : public TMaterialWindow {
    Q_OBJECT
public:
    explicit TFormTenkazairyo(QWidget *parent = nullptr);

    platform::Grid *Ad1;
    TRadioGroup *RadioGroup1; // "区分": "対 アス" (0), "対 混合物" (1)
    QCheckBox *CheckBox1;     // "室内配合で外割りにする", only with "対 アス"
    QLabel *Label7;           // the item-name set, hidden
    QPushButton *Button2; // "項目変更"
    QPushButton *Button3;     // "初期項目"
    TTZRslt Rslt;

    void FormClear() override;
    void SetTitle() override;
    void CopyToForm() override;
    void CopyFromForm() override;
    // The item names of the set named in Label7, from its file; nothing changes when the file does not exist.
    void LoadKoumokuXML();

protected:
    void registerClear() override;
    void registerGetData(const QString &name, const QString &date) override;
    void registerPutData(const QString &name, const QString &date) override;
    QStringList registerNameList() override;
    QStringList registerDateList(const QString &name) override;
    bool registerDeleteMaterial(const QString &name) override;
    bool registerDeleteTest(const QString &name, const QString &date) override;
    void FormShow() override { FormClear(); }
    bool dateChoiceNeedsName() const override { return true; }
    void setResult(const QString &name, const QString &date) override;

private:
    // Column 0 of the renamable rows := names, in order.
    void setItemNames(const QStringList &names);
    // "項目変更": choose an item-name set in its window.
    void Button2Click();
    void setDefaultItems();
    // CheckBox1 goes with "対 アス" only.
    void kubunChanged(int index);
};
