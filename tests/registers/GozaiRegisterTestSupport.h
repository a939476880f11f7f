#pragma once
#include "SpecRegisterTestSupport.h"
#include "core/TdekiDm.h"
#include "registers/MaterialRegisters.h"
#include "registers/HinkanRyudoKikaku.h"
#include "registers/RegisterSaveNotice.h"
#include "registers/TGozaiDef.h"
#include "support/TestEnvironment.h"

// A print-management database (QXINJI09.FDB) in a fresh folder of that name, holding the product table GOZAIS as
// the converter's statements use it; returns its path.
inline QString MakeInjiDatabase(const QString &folderName)
{
    QStringList sims;
    for (int i = 1; i <= 20; ++i)
        sims << QStringLiteral("S%1 VARCHAR(128)").arg(i, 2, 10, QLatin1Char('0'));
    const QString path = testenv::makeFolder(folderName) + QStringLiteral("/QXINJI09.FDB");
    platform::Database::create(path);
    platform::Database db(path);
    platform::Query q(db);
    q.setSql(QStringLiteral("create table GOZAIS (GNAME VARCHAR(128), HNO VARCHAR(128), %1, RGA1 Float, RGF1 Float, "
                            "RGK1 Float, RGA2 Float, RGF2 Float, RGK2 Float, ONDO1 VARCHAR(128), ONDO2 VARCHAR(128), "
                            "PRINTNAME VARCHAR(128), GROUPA INTEGER, PRINTIDNAME VARCHAR(128), "
                            "PRINTNOUNYUNAME VARCHAR(128))")
                 .arg(sims.join(QStringLiteral(", "))));
    q.execSql();
    return path;
}

// The mixture-product tests: fresh databases, fresh product and 粒度規格 registers, the save notice counted.
class GozaiRegisterTest : public SpecRegisterTest {
protected:
    void SetUp() override
    {
        SpecRegisterTest::SetUp();
        FreeGozaiDef();
        FreeHinkanRyudoKikaku();
        SetRegisterSaveNotice([this] { ++notices; });
    }
    void TearDown() override
    {
        FreeGozaiDef();
        FreeHinkanRyudoKikaku();
        SetRegisterSaveNotice({});
        SpecRegisterTest::TearDown();
    }
    int notices = 0;
};

// The register windows over both databases: the material registers fresh, both files whole.
class RegisterWindowsTest : public GozaiRegisterTest {
protected:
    void SetUp() override
    {
        GozaiRegisterTest::SetUp();
        FreeMaterialRegisters();
        dekiDm().CheckFileDB();
        dekiDm().CheckFileDBHaigou();
    }
    void TearDown() override
    {
        FreeMaterialRegisters();
        GozaiRegisterTest::TearDown();
    }
};
