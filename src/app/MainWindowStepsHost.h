#pragma once
#include "app/DesignSteps.h"

class TfrmEditTallomere;

// The main window as the design steps see it.
class TMainWindowStepsHost : public TDesignStepsHost {
public:
    explicit TMainWindowStepsHost(TfrmEditTallomere &window) : w_(window) {}

    // Runs the design steps of an entry button of window on the open mix design.
    static void Start(TfrmEditTallomere &window, TDesignEntry entry);
    // Before action ("印刷", "保存") of window uses the open mix design: the steps out of date that follow from
    // their inputs alone computed again, the others named (TDesignSteps::ConfirmUse).
    static bool ConfirmUse(TfrmEditTallomere &window, const QString &action);

    QWidget *stepOwner() override;
    platform::Grid *Ad(int n) const override;
    QString mixNameBoxText() const override;
    std::array<QString, 4> atsuBoxTexts() const override;
    void CopyGozaiToDB() override;
    void CopyGozaiToForm() override;
    void SetTitle() override;
    void SetHaigoHyoTitle() override;
    void MarshallCheck() override;
    void SaveGozaiHantei(const QString &name) override;
    bool mayWriteMixFile(const QString &name) override;
    void showsMixFile(const QString &name) override;
    bool entriesUnsaved() override;
    void MarkOutOfDate() override;

private:
    TfrmEditTallomere &w_;
};
