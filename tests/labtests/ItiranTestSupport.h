#pragma once
// Surroundings of the list window tests: fresh database files, the project K1 "本線工事", the list window, and
// stored sieve analyses and density tests of "6号砕石" in that project.
#include <gtest/gtest.h>

#include <QDate>
#include <QLineEdit>
#include <QStringList>
#include <memory>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/SettingsStore.h"
#include "core/windows/DropDownComboBox.h"
#include "labtests/THurui.h"
#include "labtests/TKouji.h"
#include "labtests/TMitudoKyusuiShiken.h"
#include "labtests/TfkotuzaiSikenItiranHyou.h"
#include "platform/Grid.h"
#include "registers/HinkanRyudoKikaku.h"
#include "registers/MaterialRegisters.h"
#include "registers/RegisterSaveNotice.h"
#include "registers/TRyudokikaku.h"
#include "registers/TSimei.h"
#include "registers/TTourokuSiryou.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"
#include "support/Dates.h"

namespace itiran_test {

using testenv::day;

class ItiranWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteSettingString(QStringLiteral("qx09passdata"), testenv::makeFolder(QStringLiteral("qc")));
        WriteSettingString(QStringLiteral("HaigoDataPath09"), testenv::makeFolder(QStringLiteral("data")));
        WriteSettingString(QStringLiteral("KotuzaiSikenItiran_KikakuDraw"), QString());
        SetRegisterSaveNotice([] {});
        FreeHaigoRyudoKikaku();
        PutKouji(QStringLiteral("K1"), QStringLiteral("本線工事"));
        w = std::make_unique<TfkotuzaiSikenItiranHyou>();
    }
    void TearDown() override
    {
        w.reset();
        FreeHaigoRyudoKikaku();
        FreeHinkanRyudoKikaku();
        FreeTourokuSiryou();
        FreeSimei();
        FreeMaterialRegisters();
        SetRegisterSaveNotice({});
    }
    template <class T> T *ctl(const char *name) { return w->findChild<T *>(QString::fromLatin1(name)); }
    platform::Grid *grid(const char *name) { return ctl<platform::Grid>(name); }

    // The project K1 and the material "6号砕石" in the window.
    void showProjectAndMaterial()
    {
        ctl<QLineEdit>("Edit8")->setText(QStringLiteral("K1"));
        ctl<QLineEdit>("Edit9")->setText(QStringLiteral("本線工事"));
        ctl<TDropDownComboBox>("ComboBox1")->setEditText(QStringLiteral("6号砕石"));
    }
    // Registers a 粒度規格 of the quality-control database (19 bands by sieve position).
    static void registerQualitySpec(const QString &name, const QStringList &bands)
    {
        HinkanRyudoKikaku().kikakuti = TRyudoKikaku::JoinBands(bands);
        HinkanRyudoKikaku().PutData2(name);
    }
    // Stores the sieve analysis No. 1 of 2024/04/01, or of Date (overwriting one stored before).
    static void storeSieve(const QString &averages, const QString &spec, double Date = day(2024, 4, 1),
                           const QString &PrintName = QString())
    {
        THurui h;
        h.DBClear();
        h.HuData.CODE = QStringLiteral("K1");
        h.HuData.Koujimei = QStringLiteral("本線工事");
        h.HuData.fZairyoName = QStringLiteral("6号砕石");
        h.HuData.PrintName = PrintName;
        h.HuData.fShikenbi = Date;
        h.HuData.DNo = 1;
        h.HuData.RKikaku = spec;
        h.HuData.RyudoHeikinti = averages;
        ScriptedResponder overwrite;
        overwrite.answerAllWith(platform::mrYes);
        ASSERT_TRUE(h.PutData());
    }
    // Puts the density test of 2024/04/01 (or of Date) of the aggregate kind into the table, measurement 2's row i
    // holding the text i so that the taking over shows which row it reads (replacing one put there before). Such a
    // test is no measurement the store takes: the row is written as another program would have written it.
    static void storeDensity(const QString &kind, double Date = day(2024, 4, 1), const QString &PrintName = QString())
    {
        TMitudoKyusui d{};
        d.CODE = QStringLiteral("K1");
        d.Koujimei = QStringLiteral("本線工事");
        d.fZairyoName = QStringLiteral("6号砕石");
        d.PrintName = PrintName;
        d.fShikenbi = Date;
        d.Kotuzai = kind;
        for (int i = 0; i < 18; ++i)
            d.SikenData[1][i] = QString::number(i);
        auto db = CreateDBConnection(GetFileDBName());
        platform::Query &q = db->Query;
        q.setSql(QStringLiteral("delete from KOTUZAIMITUDOHIJYUSIKEN where KOUJIID=:A and SIRYOUMEI=:C and SIKENBI=:F"));
        q.setString(QStringLiteral("A"), d.CODE);
        q.setString(QStringLiteral("C"), d.fZairyoName);
        q.setDateTime(QStringLiteral("F"), Date);
        q.execSql();
        q.setSql(QStringLiteral("insert into KOTUZAIMITUDOHIJYUSIKEN (KOUJIID,KOUJIMEI,SIRYOUMEI,PRINTMEI,KUBUN,SIKENBI,"
                                "DATA) values (:A,:B,:C,:D,:E,:F,:G)"));
        q.setString(QStringLiteral("A"), d.CODE);
        q.setString(QStringLiteral("B"), d.Koujimei);
        q.setString(QStringLiteral("C"), d.fZairyoName);
        q.setString(QStringLiteral("D"), d.PrintName);
        q.setString(QStringLiteral("E"), QStringLiteral("2"));
        q.setDateTime(QStringLiteral("F"), Date);
        q.setRecord(QStringLiteral("G"), d);
        q.execSql();
    }

    std::unique_ptr<TfkotuzaiSikenItiranHyou> w;
};

} // namespace itiran_test
