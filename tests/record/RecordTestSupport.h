#pragma once
#include <QString>

#include <gtest/gtest.h>

#include "core/SettingsStore.h"
#include "record/TPrintHaigoritu.h"
#include "registers/TKongoukikaku.h"
#include "registers/TPlant.h"
#include "registers/TRyudokikaku.h"
#include "support/TestEnvironment.h"

// A test with its own data folder holding both database files and the mix files; the global register objects
// and the mix design object are freed afterwards, so the next test starts from its own folder.
class RecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = testenv::makeFolder(QStringLiteral("data"));
        WriteSettingString(QStringLiteral("qx09passdata"), folder);
        WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
    }
    void TearDown() override
    {
        FreePrintHaigoritu();
        FreePlant();
        FreeHaigoRyudoKikaku();
        FreeKongoukikaku();
    }

    QString folder;
};
