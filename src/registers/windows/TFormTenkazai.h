#pragma once
#include "registers/windows/TMaterialWindow.h"

// The chosen recycling agent of "保存して閉じる".
struct TTRslt {
    QString ZName;
    QString Hiduke;
};

// "再生添加剤の登録": recycling agents with five properties and the composition analysis, test and 規格.
class TFormTenkazai : public TMaterialWindow {
    Q_OBJECT
public:
    explicit TFormTenkazai(QWidget *parent = nullptr);

    platform::Grid *Ad1;
    QPushButton *Button2; // "組成分析の規格を報告にする"
    TTRslt Rslt;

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
    void setResult(const QString &name, const QString &date) override;
    void afterSave() override;
};
