/*
 * Declares a pigment entry window that fills in the hooks of TMaterialWindow: one group moves
 * values between the form and the record, another reaches the stored data by name and test date,
 * and setResult takes the pair that is handed to the caller.
 */
#pragma once
#include "registers/windows/TMaterialWindow.h"

// The chosen pigment of "保存して閉じる".
struct TGRslt {
    QString ZName;
    QString Hiduke;
};

// "顔料の登録": pigments with their passing percentages at three sieves and five properties, test and 規格.
class TFormGanryo : public TMaterialWindow {
    Q_OBJECT
public:
    explicit TFormGanryo(QWidget *parent = nullptr);

    platform::Grid *Ad1;
    // Holds its own QString values, so a caller can read them without going through the register.
    TGRslt Rslt;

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
