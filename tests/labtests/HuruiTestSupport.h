/*
 * Gives a sieve-test test its own empty world and the means to fill and count stored tests. SetUp
 * points the settings at new folders before it touches a register, so the specification and
 * projects it stores land there. Tests are then written through the caller's record, while
 * counting goes through a connection of its own and sees what reached the database. TearDown frees
 * the shared registers, so the next test does not go on with objects filled from this one's
 * folders.
 */
#pragma once
// Surroundings of the sieve-test tests: fresh database files, projects, sample names, 粒度規格 and stored tests.
#include <gtest/gtest.h>

#include <QDate>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/SettingsStore.h"
#include "labtests/THurui.h"
#include "labtests/TKouji.h"
#include "registers/HinkanRyudoKikaku.h"
#include "registers/MaterialRegisters.h"
#include "registers/RegisterSaveNotice.h"
#include "registers/TSimei.h"
#include "registers/TTourokuSiryou.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"
#include "support/Dates.h"

namespace hurui_test {

using testenv::day;

// Bands "0_100" on 19.0, 4.75 and 75μ: three sieve rows and the extra pan row.
inline const QString kSpec = QStringLiteral("[5]三段");

class HuruiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteSettingString(QStringLiteral("qx09passdata"), testenv::makeFolder(QStringLiteral("qc")));
        WriteSettingString(QStringLiteral("HaigoDataPath09"), testenv::makeFolder(QStringLiteral("data")));
        SetRegisterSaveNotice([this] { ++notices; });
        QStringList bands(19, QString());
        // The index counts sieves from the coarsest: 7 is 19.0, 10 is 4.75 and 17 is 75μ; index
        // 18, the pan, stays empty.
        bands[7] = bands[10] = bands[17] = QStringLiteral("0_100");
        HinkanRyudoKikaku().kikakuti = TRyudoKikaku::JoinBands(bands);
        HinkanRyudoKikaku().PutData2(kSpec);
        PutKouji(QStringLiteral("K1"), QStringLiteral("本線工事"));
        PutKouji(QStringLiteral("K2"), QStringLiteral("側道工事"));
    }
    void TearDown() override
    {
        FreeTourokuSiryou();
        FreeSimei();
        FreeHinkanRyudoKikaku();
        FreeMaterialRegisters();
        // The notice captures this, so it must be gone before the fixture is destroyed.
        SetRegisterSaveNotice({});
    }

    // Stores a test of project code, sample, day and number whose No.1 retained mass on 19.0 is mark.
    static void store(THurui &h, const QString &code, const QString &sample, double when, int number,
                      const QString &mark)
    {
        // The caller's record is overwritten and keeps the stored test's values afterwards.
        h.DBClear();
        h.HuData.CODE = code;
        h.HuData.Koujimei = KoujiNameOfCode(code);
        h.HuData.fZairyoName = sample;
        h.HuData.PrintName = sample + QStringLiteral("(印)");
        h.HuData.fShikenbi = when;
        h.HuData.DNo = number;
        h.HuData.RKikaku = kSpec;
        h.HuData.SikenData[0][7] = mark;
        h.HuData.RyudoHeikinti = mark + QStringLiteral("\t");
        ScriptedResponder none;
        ASSERT_TRUE(h.PutData());
    }

    static int rows(const QString &where = {})
    {
        // The condition is appended as it stands, so it must bring its own "where".
        auto db = CreateDBConnection(GetFileDBName());
        db->Query.setSql(QStringLiteral("select count(*) as N from KOTUZAIHURUIWAKESIKEN ") + where);
        db->Query.open();
        return int(db->Query.fieldInteger(QStringLiteral("N")));
    }

    static void registerSample(const QString &name, const QString &print, const QString &kind = QStringLiteral("新骨材"))
    {
        TTourokuSiryou &s = TourokuSiryou();
        s.DBClear();
        s.Siryoumei = name;
        s.Printmei = print;
        s.Kubunmei = kind;
        s.Kubun = QStringLiteral("0");
        s.PutData();
    }

    int notices = 0;
};

} // namespace hurui_test
