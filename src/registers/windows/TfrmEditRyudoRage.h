#pragma once
#include "platform/Form.h"
#include "registers/TRyudoRange.h"

class QLineEdit;
class QPushButton;

namespace platform {
class Grid;
}

// "TfrmEditRyudoRage": the editor of one RYUDORANGE row, made at start-up and never shown by the program.
// Edit1 holds the identifier (a change loads that row), Ad1 row 1 the twenty values, Button1 stores them.
class TfrmEditRyudoRage : public platform::Form {
    Q_OBJECT
public:
    explicit TfrmEditRyudoRage(QWidget *parent = nullptr);

    QLineEdit *Edit1 = nullptr;
    platform::Grid *Ad1 = nullptr;
    QPushButton *Button1 = nullptr;

    TRyudoRange RyudoRange;

    void Edit1Change();
    void Button1Click();
    void markEntriesSaved() override;

private:
    // The identifier in Edit1; a text that is no whole number is refused with a message.
    int identifier() const;
    void showRecord();
    bool showing_ = false;
    // The number of the range the cells were loaded or stored as.
    QString shownNumber_;
};
