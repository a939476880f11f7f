#pragma once
#include "registers/windows/TMaterialWindow.h"


// "石粉の登録": stone dust with its passing percentages at four sieves and seven properties, test and 規格.
class TFormIsiko : public TMaterialWindow {
    Q_OBJECT
public:
    explicit TFormIsiko(QWidget *parent = nullptr);

    // The chosen stone dust of "保存して閉じる" (the aggregate windows' result records share this name, so each is
    // the window's own type).
    struct TIRslt {
        QString ZName;
        QString Hiduke;
    };

    platform::Grid *Ad1;
    TIRslt Rslt;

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
