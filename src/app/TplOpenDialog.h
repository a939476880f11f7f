#pragma once
#include "platform/Form.h"

class QListWidget;
class QPushButton;

// The file dialog of the mix commands: lists the files of one folder with one extension and answers OK with the
// chosen file's name without folder and extension.
class TplOpenDialog : public platform::Form {
    Q_OBJECT
public:
    explicit TplOpenDialog(QWidget *parent = nullptr);

    // Lists the files of folder that end in extension (".XGoz"), sorted by name.
    void setFolder(const QString &folder, const QString &extension);
    // The chosen name without extension; "" when none is chosen.
    QString chosenName() const;

    QListWidget *ListBox1;
    QPushButton *OKButton;
    QPushButton *CancelButton;

private:
    QString extension_;
};
