#pragma once
#include <functional>
#include <vector>

#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include "core/SettingsStore.h"
#include "record/TPrintHaigoritu.h"
#include "registers/windows/RyudoGraph.h"
#include "support/TestEnvironment.h"

// A step-window test: its own data folder for the mix design object, the global mix record freed afterwards,
// and a gradation chart drawer that records the curves it is asked to draw (mode, line style, points).
class StepWindowTest : public ::testing::Test {
protected:
    struct Layer {
        int mode;
        int style;
        QList<TRyudoFDEntry> points;
    };

    // The data folder is set before anything else of a fixture is made: a window that is a member of a derived
    // fixture reaches the databases when it is constructed (the chart-method simulation window makes its table).
    StepWindowTest() : folder(testenv::makeFolder(QStringLiteral("data")))
    {
        WriteSettingString(QStringLiteral("qx09passdata"), folder);
        WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
    }

    void SetUp() override
    {
        SetRyudoCurveLayerDrawer([this](const QList<TRyudoFDEntry> &points, QPainter &, const QRect &, int mode,
                                        int style, const QColor &) { layers.push_back({mode, style, points}); });
    }
    void TearDown() override
    {
        SetRyudoCurveLayerDrawer(nullptr);
        FreePrintHaigoritu();
    }

    TIPData &d() { return PrintHaigoritu().PData; }

    QString folder;
    std::vector<Layer> layers;
};
