/*
 * Connects the design steps to the main window by forwarding each callback of the steps to a
 * method of the window. The two static entries build a short-lived host around the window, pair it
 * with the open mix design from PrintHaigoritu() and hand control to TDesignSteps. The host keeps
 * no state beyond the window reference.
 */
#include "app/MainWindowStepsHost.h"

#include "app/SummarySheetCopy.h"
#include "app/TfrmEditTallomere.h"
#include "record/TPrintHaigoritu.h"

void TMainWindowStepsHost::Start(TfrmEditTallomere &window, TDesignEntry entry)
{
    // The host can live on the stack because Start returns only when the run is over. It borrows
    // window, which must outlive the call.
    TMainWindowStepsHost host(window);
    TDesignSteps(host, PrintHaigoritu()).Start(entry);
}

bool TMainWindowStepsHost::ConfirmUse(TfrmEditTallomere &window, const QString &action)
{
    TMainWindowStepsHost host(window);
    return TDesignSteps(host, PrintHaigoritu()).ConfirmUse(action);
}

QWidget *TMainWindowStepsHost::stepOwner() { return &w_; }
platform::Grid *TMainWindowStepsHost::Ad(int n) const { return w_.Ad(n); }
QString TMainWindowStepsHost::mixNameBoxText() const { return w_.mixNameBoxText(); }

std::array<QString, 4> TMainWindowStepsHost::atsuBoxTexts() const { return w_.atsuBoxTexts(); }

void TMainWindowStepsHost::CopyGozaiToDB() { w_.CopyGozaiToDB(); }
void TMainWindowStepsHost::CopyGozaiToForm() { w_.CopyGozaiToForm(); }
void TMainWindowStepsHost::SetTitle() { w_.SetTitle(); }
void TMainWindowStepsHost::SetHaigoHyoTitle() { w_.SetHaigoHyoTitle(); }
void TMainWindowStepsHost::MarshallCheck() { w_.Button36Click(); }
void TMainWindowStepsHost::SaveGozaiHantei(const QString &name) { w_.SaveGozaiHantei(name); }
bool TMainWindowStepsHost::mayWriteMixFile(const QString &name) { return w_.mayWriteMixFile(name); }
void TMainWindowStepsHost::showsMixFile(const QString &name) { w_.showsMixFile(name); }
bool TMainWindowStepsHost::entriesUnsaved() { return w_.IsModified(); }
void TMainWindowStepsHost::MarkOutOfDate()
{
    SummarySheetCopy::MarkOutOfDate(SummarySheetCopy::OutOfDateSteps(PrintHaigoritu()), w_.grids());
}
