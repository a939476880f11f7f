#pragma once
// Surroundings of the density-test tests: those of the sieve test, and stored density tests.
#include "HuruiTestSupport.h"
#include "labtests/TMitudoKyusuiShiken.h"

namespace mitudo_test {

using hurui_test::day;

class MitudoKyusuiTest : public hurui_test::HuruiTest {
protected:
    // Stores a test of project code, sample, day and kind whose measurement 1 first value and absorption average
    // are mark and absorption.
    static void store(TMitudoKyusuiShiken &m, const QString &code, const QString &sample, double when,
                      const QString &kind, const QString &mark, const QString &absorption = {})
    {
        m.Clear();
        m.MKData.CODE = code;
        m.MKData.Koujimei = KoujiNameOfCode(code);
        m.MKData.fZairyoName = sample;
        m.MKData.PrintName = sample + QStringLiteral("(印)");
        m.MKData.fShikenbi = when;
        m.MKData.Kotuzai = kind;
        m.MKData.SikenData[0][0] = mark;
        m.MKData.SikenData[1][16] = absorption;
        ScriptedResponder none;
        ASSERT_TRUE(m.PutData());
    }

    static int densityRows(const QString &where = {})
    {
        auto db = CreateDBConnection(GetFileDBName());
        db->Query.setSql(QStringLiteral("select count(*) as N from KOTUZAIMITUDOHIJYUSIKEN ") + where);
        db->Query.open();
        return int(db->Query.fieldInteger(QStringLiteral("N")));
    }
};

} // namespace mitudo_test
