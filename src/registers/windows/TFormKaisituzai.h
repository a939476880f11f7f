#pragma once
#include "registers/windows/TMaterialWindow.h"

// The chosen modifier of "保存して閉じる".
struct TKRslt {
    QString ZName;
    QString Hiduke;
};

// "改質剤の登録": asphalt modifiers with seven properties, test and 規格. Four of the item names can be
// replaced by an item-name set; the hidden Label7 holds the set's name ("Not" for the default names), which is
// stored with the test.
class TFormKaisituzai : public TMaterialWindow {
    Q_OBJECT
public:
    explicit TFormKaisituzai(QWidget *parent = nullptr);

    platform::Grid *Ad1;
    QLabel *Label7;        // the item-name set, hidden
    QPushButton *Button2; // "項目変更"
    QPushButton *Button3;  // "初期項目"
    TKRslt Rslt;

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
    void registerXMLPutData(const QString &name) override;
    bool hasXmlFile() const override { return true; }
    QStringList registerNameList() override;
    QStringList registerDateList(const QString &name) override;
    bool registerDeleteMaterial(const QString &name) override;
    bool registerDeleteTest(const QString &name, const QString &date) override;
    QString dateForStore() const override;
    void setResult(const QString &name, const QString &date) override;

private:
    // Column 0 of the renamable rows := names, in order.
    void setItemNames(const QStringList &names);
    // "項目変更": choose an item-name set in its window.
    void Button2Click();
    // Column 0 of rows 1 to 7 with the default item names.
    void setDefaultItems();
};
