#pragma once
#include <gtest/gtest.h>

#include <QString>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/SettingsStore.h"
#include "platform/Database.h"
#include "registers/MaterialRegisters.h"
#include "registers/RegisterSaveNotice.h"
#include "support/TestEnvironment.h"

// Every material register test runs on a fresh mix-design database in a fresh data folder, with fresh register
// instances and the save notice counted instead of shown.
class RegisterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dataFolder = testenv::makeFolder(QStringLiteral("data"));
        WriteSettingString(QStringLiteral("HaigoDataPath09"), dataFolder);
        WriteSettingString(QStringLiteral("qx09passdata"), testenv::makeFolder(QStringLiteral("qc")));
        FreeMaterialRegisters();
        SetRegisterSaveNotice([this] { ++notices; });
    }
    void TearDown() override
    {
        FreeMaterialRegisters();
        SetRegisterSaveNotice({});
    }

    // Runs one statement on the mix-design database and returns the first column of its first row as text
    // ("" when there is none).
    static QString scalar(const QString &sql)
    {
        auto db = CreateDBConnection(GetFileDBNameHaigou());
        platform::Query &q = db->Query;
        q.setSql(sql);
        q.open();
        return q.eof() ? QString() : q.fieldString(q.fieldNames().value(0));
    }
    static int rows(const QString &table, const QString &where = QString())
    {
        return scalar(QStringLiteral("select count(*) as N from %1 %2").arg(table, where)).toInt();
    }
    QString filePath(const QString &name) const { return GetMixDataFolder() + name; }

    QString dataFolder;
    int notices = 0;
};

// The day number of a "yyyy/mm/dd" text.
inline double day(const char *text)
{
    return platform::toTDateTime(QDate::fromString(QString::fromLatin1(text), QStringLiteral("yyyy/MM/dd")));
}
