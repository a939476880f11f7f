#pragma once
#include "platform/Form.h"

class QAction;
class QPushButton;
class TDropDownComboBox;

// "氏名登録": registers and deletes the testers on the global register Simei. It stays open for any number of
// registrations; closed with "閉じる" after a registration it answers OK, and RegisteredName gives the name last
// registered, so that the tester picker can take it.
class Tfsimei : public platform::Form {
    Q_OBJECT
public:
    explicit Tfsimei(QWidget *parent = nullptr);

    QString RegisteredName() const { return registered_; }

    TDropDownComboBox *ComboBox1;
    QPushButton *Button1; // 登録
    QPushButton *Button2; // 閉じる
    QAction *N1;          // 新規作成(&N)
    QAction *N2;          // 削除(&D)
    QAction *N3;          // 閉じる(&C)

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Register();
    void Delete();
    void Close();

    QString registered_;
};
