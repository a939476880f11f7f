#pragma once
#include "registers/windows/TMaterialWindow.h"

class QCheckBox;

// The chosen asphalt of "保存して閉じる".
struct TARslt {
    QString ZName;
    QString Hiduke;
};

// "アスファルトの登録": asphalts with the test values of the new asphalt and after mixing and their
// 規格, 15 items each. The four check boxes over the value columns tell the main window which columns
// it takes into the mix design; the window itself never changes them.
class TFormAsfalt : public TMaterialWindow {
    Q_OBJECT
public:
    explicit TFormAsfalt(QWidget *parent = nullptr);

    platform::Grid *Ad1;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4;
    TARslt Rslt;

    void SetTitle() override;
    void CopyToForm() override;
    void CopyFromForm() override;

protected:
    void registerClear() override;
    void registerGetData(const QString &name, const QString &date) override;
    void registerPutData(const QString &name, const QString &date) override;
    void registerXMLPutData(const QString &name) override;
    bool hasXmlFile() const override { return true; }
    QStringList registerNameList() override;
    QStringList registerDateList(const QString &name) override;
    bool registerDeleteMaterial(const QString &name) override;
    bool registerDeleteTest(const QString &name, const QString &date) override;
    void NewClick() override;
    QString dateForStore() const override;
    void setResult(const QString &name, const QString &date) override;
};
