#pragma once
#include <QString>

#include <gtest/gtest.h>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/SettingsStore.h"
#include "registers/MaterialRegisters.h"
#include "registers/TKongoukikaku.h"
#include "registers/TPlant.h"
#include "registers/TRyudokikaku.h"
#include "settings/TPrintHaigorituXML.h"
#include "support/TestEnvironment.h"
#include "settings/OldMixRecord.h"

// Stores an old mix record as a row of HAIGOUDATA, as an earlier version did; bytes < 0 stores the whole record,
// otherwise only its first bytes (a shorter blob).
inline void insertOldRow(const QString &name, const UPDataXMLConvert::TIPData &record, int bytes = -1)
{
    const int size = bytes < 0 ? int(sizeof record) : bytes;
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    db->Query.setSql(QStringLiteral("insert into HAIGOUDATA (KONGOUBUTUNAME,DATA) values (:A,:B)"));
    db->Query.setString(QStringLiteral("A"), name);
    db->Query.setBlob(QStringLiteral("B"), QByteArray(reinterpret_cast<const char *>(&record), size));
    db->Query.execSql();
    FreeDBConnection(db);
}

// Tests of the converter: both data locations in a fresh folder; the converter and the registers it fills are freed
// after each test.
class OldRecordFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = testenv::makeFolder(QStringLiteral("data"));
        WriteSettingString(QStringLiteral("qx09passdata"), folder);
        WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
    }
    void TearDown() override
    {
        FreePrintHaigorituXML();
        FreePlant();
        FreeHaigoRyudoKikaku();
        FreeKongoukikaku();
        FreeMaterialRegisters();
    }

    QString folder;
};
