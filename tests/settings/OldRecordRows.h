#pragma once
#include <QString>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "record/RecordTestSupport.h"
#include "settings/TPrintHaigorituXML.h"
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

// Tests of the converter: the record tests' own data folder, and the converter freed after each test too.
class OldRecordFixture : public RecordTest {
protected:
    void TearDown() override
    {
        FreePrintHaigorituXML();
        RecordTest::TearDown();
    }
};
