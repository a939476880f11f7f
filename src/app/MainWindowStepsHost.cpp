#include "app/MainWindowStepsHost.h"

#include <QLineEdit>

#include "app/TfrmEditTallomere.h"
#include "record/TPrintHaigoritu.h"
#include "registers/windows/DropDownComboBox.h"

void TMainWindowStepsHost::Start(TfrmEditTallomere &window, TDesignEntry entry)
{
    TMainWindowStepsHost host(window);
    TDesignSteps(host, PrintHaigoritu()).Start(entry);
}

QWidget *TMainWindowStepsHost::stepOwner() { return &w_; }
platform::Grid *TMainWindowStepsHost::Ad(int n) const { return w_.Ad(n); }
QString TMainWindowStepsHost::mixNameBoxText() const { return w_.ComboBox1->currentText(); }

std::array<QString, 4> TMainWindowStepsHost::atsuBoxTexts() const
{
    return {w_.Edit52->text(), w_.Edit53->text(), w_.Edit54->text(), w_.Edit55->text()};
}

void TMainWindowStepsHost::CopyGozaiToDB() { w_.CopyGozaiToDB(); }
void TMainWindowStepsHost::CopyGozaiToForm() { w_.CopyGozaiToForm(); }
void TMainWindowStepsHost::SetTitle() { w_.SetTitle(); }
void TMainWindowStepsHost::SetHaigoHyoTitle() { w_.SetHaigoHyoTitle(); }
void TMainWindowStepsHost::MarshallCheck() { w_.Button36Click(); }
void TMainWindowStepsHost::SaveGozaiHantei(const QString &name) { w_.SaveGozaiHantei(name); }
