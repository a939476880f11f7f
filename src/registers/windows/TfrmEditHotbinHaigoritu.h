#pragma once
#include <memory>

#include "platform/Form.h"

class QLineEdit;
class QPushButton;
class THotBinHaigoritu;
namespace platform {
class Grid;
}

// The editor of the numbered hot-bin blend ratio sets: Edit1 the set's number (a change loads it), Ad1 its
// fourteen values in row 1, columns 1 to 14, "Button1" stores them.
class TfrmEditHotbinHaigoritu : public platform::Form {
    Q_OBJECT
public:
    explicit TfrmEditHotbinHaigoritu(QWidget *parent = nullptr);
    ~TfrmEditHotbinHaigoritu() override;
    QLineEdit *Edit1;
    platform::Grid *Ad1;
    QPushButton *Button1;
    THotBinHaigoritu &HotBinHaigoritu() { return *set_; }

    void Edit1Change();
    void Button1Click();
    void markEntriesSaved() override;

private:
    // The number of the set the ratios were loaded or stored as.
    QString shownNumber_;
    std::unique_ptr<THotBinHaigoritu> set_;
    // Edit1 as a set number; a text that is not one is refused with a message.
    int idOfEdit1() const;
};
