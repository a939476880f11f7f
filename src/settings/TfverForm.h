#pragma once
#include "platform/Form.h"

class QLabel;
class QPushButton;

// "バージョン情報": the program's version ("Ver." and the version of the build) and a button that opens the maker's
// web page, whose address is the setting HomePageURL (nothing opens while it is empty). The version command makes
// one for a single modal showing and frees it.
class TfverForm : public platform::Form {
    Q_OBJECT
public:
    explicit TfverForm(QWidget *parent = nullptr);

    void FormShow();
    void BitBtn1Click();

    QLabel *Image1;
    QLabel *Label1;
    QLabel *Label2;
    QPushButton *BitBtn1;

protected:
    void showEvent(QShowEvent *event) override;
};
