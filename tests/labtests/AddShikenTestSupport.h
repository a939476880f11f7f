/*
 * Gives a googletest fixture its own environment and small helpers for reading what was stored.
 * SetUp points two settings at folders made for the test, hooks a counter to the register save
 * notice, then writes two projects and two samples; TearDown releases the shared register objects
 * and the hook. The static database helpers open a connection of their own per call, so they see
 * what is in the database and not the state of an object under test.
 */
#pragma once
// Surroundings of the additional-test tests: fresh database files, two projects, registered samples and testers.
#include <gtest/gtest.h>

#include <QDate>
#include <functional>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/SettingsStore.h"
#include "labtests/TKouji.h"
#include "registers/MaterialRegisters.h"
#include "registers/RegisterSaveNotice.h"
#include "registers/TSimei.h"
#include "registers/TTourokuSiryou.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"
#include "support/Dates.h"

namespace addshiken_test {

using testenv::day;

class AddShikenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteSettingString(QStringLiteral("qx09passdata"), testenv::makeFolder(QStringLiteral("qc")));
        WriteSettingString(QStringLiteral("HaigoDataPath09"), testenv::makeFolder(QStringLiteral("data")));
        SetRegisterSaveNotice([this] { ++notices; });
        PutKouji(QStringLiteral("K1"), QStringLiteral("本線工事"));
        PutKouji(QStringLiteral("K2"), QStringLiteral("側道工事"));
        registerSample(QStringLiteral("6号砕石"), QStringLiteral("6号砕石(印)"), QStringLiteral("岩手県"), "0");
        registerSample(QStringLiteral("細砂"), QStringLiteral("細砂(印)"), QStringLiteral("宮城県"), "1");
    }
    // The notice captures this fixture, so it must be replaced by an empty one before the fixture
    // is destroyed.
    void TearDown() override
    {
        FreeTourokuSiryou();
        FreeSimei();
        FreeMaterialRegisters();
        SetRegisterSaveNotice({});
    }

    static void registerSample(const QString &name, const QString &print, const QString &origin, const char *kubun)
    {
        TTourokuSiryou &s = TourokuSiryou();
        // The register record is shared between calls, so the fields of the previous sample are
        // cleared first.
        s.DBClear();
        s.Siryoumei = name;
        s.Printmei = print;
        s.Santi = origin;
        s.Kubunmei = QStringLiteral("新骨材");
        s.Kubun = QString::fromLatin1(kubun);
        s.PutData();
    }
    static void exec(const QString &sql, const std::function<void(platform::Query &)> &bind = {})
    {
        auto db = CreateDBConnection(GetFileDBName());
        db->Query.setSql(sql);
        if (bind)
            bind(db->Query);
        db->Query.execSql();
    }
    // The where argument is a complete clause with its keyword, as in "where KOTUZAIKUBUN=1"; left
    // empty, the whole table is counted.
    static int rows(const QString &table, const QString &where = {})
    {
        auto db = CreateDBConnection(GetFileDBName());
        db->Query.setSql(QStringLiteral("select count(*) as N from ") + table + QLatin1Char(' ') + where);
        db->Query.open();
        return int(db->Query.fieldInteger(QStringLiteral("N")));
    }
    static QByteArray blob(const QString &table, const QString &column = QStringLiteral("DATA"))
    {
        auto db = CreateDBConnection(GetFileDBName());
        db->Query.setSql(QStringLiteral("select %1 from %2").arg(column, table));
        db->Query.open();
        // Only the first row is read; an empty table gives an empty array.
        return db->Query.eof() ? QByteArray() : db->Query.fieldBlob(column);
    }

    int notices = 0;
};

} // namespace addshiken_test
