#pragma once
#include <QWidget>

#include "app/DesignSteps.h"
#include "app/TSummaryGrids.h"
#include "record/TPrintHaigoritu.h"

// The main window as a design run through the real step windows needs it: the summary-sheet grids and the mix
// name typed, copied into the global mix record when the run starts; the other calls back do nothing.
class StepsRunHost : public TDesignStepsHost {
public:
    explicit StepsRunHost(const QString &mixName) : mixName_(mixName) {}

    QWidget owner;
    TSummaryGrids grids{&owner};
    QWidget *stepOwner() override { return &owner; }
    platform::Grid *Ad(int n) const override { return grids.Ad(n); }
    QString mixNameBoxText() const override { return mixName_; }
    std::array<QString, 4> atsuBoxTexts() const override { return {}; }
    void CopyGozaiToDB() override { PrintHaigoritu().PData.KongoubutuName = mixNameBoxText(); }
    void CopyGozaiToForm() override {}
    void SetTitle() override {}
    void SetHaigoHyoTitle() override {}
    void MarshallCheck() override {}
    void SaveGozaiHantei(const QString &) override {}

private:
    QString mixName_;
};
