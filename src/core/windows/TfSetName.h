#pragma once
#include "platform/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// "名前の登録": asks for the name of a new year or plant folder. The opener sets Label1 ("年度名" or "プラント名"),
// empties Edit1 and shows it; on OK it reads Edit1. "作成" is the default button, so Enter also confirms. The
// dialog stores nothing itself.
class TfSetName : public platform::Form {
    Q_OBJECT
public:
    explicit TfSetName(QWidget *parent = nullptr);

    QLabel *Label1;
    QLineEdit *Edit1;
    QPushButton *Button1;

protected:
    void showEvent(QShowEvent *event) override;
};
