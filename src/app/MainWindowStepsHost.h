#pragma once
#include "app/DesignSteps.h"

class TfrmEditTallomere;

// The main window as the design steps see it.
class TMainWindowStepsHost : public TDesignStepsHost {
public:
    explicit TMainWindowStepsHost(TfrmEditTallomere &window) : w_(window) {}

    // Runs the design steps of an entry button of window on the open mix design.
    static void Start(TfrmEditTallomere &window, TDesignEntry entry);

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

private:
    TfrmEditTallomere &w_;
};
