// Load, store, list and delete of the material registers on a real embedded mix-design database.
#include <cstring>

#include <gtest/gtest.h>

#include <QFile>

#include "core/DBConnection.h"
#include "core/StoredName.h"
#include "core/TdekiDm.h"
#include "platform/Database.h"
#include "registers/TAsfalt.h"
#include "registers/TGanryo.h"
#include "registers/TIsiko.h"
#include "registers/TKaisituzai.h"
#include "registers/TSaiseikotuzai.h"
#include "registers/TSinkotuzai.h"
#include "registers/TTenkaZairyo.h"
#include "registers/TTenkazai.h"
#include "support/PackedField.h"
#include "support/ScriptedResponder.h"

#include "RegisterTestSupport.h"

namespace {

// Clears first, so nothing of an earlier material remains, then puts values into both rows of the
// 規格 and test tables. Assigning a name that does not fit the field throws; the record is then left
// cleared, with none of the other values set.
void fillAsphalt(TAsfalt &a, const QString &name, const char *date, const QString &penetration)
{
    a.Clear();
    a.IAs.IAsKikaku.AsfaltName = name;
    a.IAs.IAsKikaku.PrintName = QStringLiteral("ストアス60/80");
    a.IAs.IAsKikaku.Kikakuti[0][0] = QStringLiteral("60_80");
    a.IAs.IAsKikaku.Kikakuti[1][14] = QStringLiteral("_-12");
    a.IAs.IAsData.Hiduke = day(date);
    a.IAs.IAsData.Sikenti[0][0] = penetration;
    a.IAs.IAsData.Sikenti[1][14] = QStringLiteral("-15");
}

} // namespace

TEST_F(RegisterTest, AsphaltStoredByNameAndDateLoadsByteForByte)
{
    TAsfalt &a = Asfalt();
    fillAsphalt(a, QStringLiteral("ストアス①"), "2024/04/01", QStringLiteral("68"));
    // Taken before the store and compared after Clear and GetData, so the check covers the whole
    // record, including fields the test does not name, and would also show a change made by the
    // store itself.
    const QByteArray stored = a.recordBytes();
    a.PutData(QStringLiteral("ストアス①"), QStringLiteral("2024/04/01"));
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(scalar(QStringLiteral("select ZAIRYONAME from REKISEIZAIHAIGOU")), QStringLiteral("ストアス①"));
    EXPECT_TRUE(scalar(QStringLiteral("select count(*) from REKISEIZAIHAIGOU where KIKAKU is null")) == "1");

    a.Clear();
    a.GetData(QStringLiteral("ストアス①"), QStringLiteral("2024/04/01"));
    EXPECT_EQ(a.recordBytes(), stored);

    // PutData2 (the store of a loaded mix file) shows nothing.
    a.PutData2(QStringLiteral("ストアス①"), QStringLiteral("2024/04/01"));
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(rows(QStringLiteral("REKISEIZAIHAIGOU")), 1);
}

TEST_F(RegisterTest, SameDateOverwritesAndOtherDatesAddRowsListedNewestFirst)
{
    TAsfalt &a = Asfalt();
    fillAsphalt(a, QStringLiteral("AS"), "2024/01/10", QStringLiteral("60"));
    a.PutData(QStringLiteral("AS"), QStringLiteral("2024/01/10"));
    fillAsphalt(a, QStringLiteral("AS"), "2024/01/10", QStringLiteral("61"));
    a.PutData(QStringLiteral("AS"), QStringLiteral("2024/01/10"));
    fillAsphalt(a, QStringLiteral("AS"), "2024/03/10", QStringLiteral("62"));
    a.PutData(QStringLiteral("AS"), QStringLiteral("2024/03/10"));
    fillAsphalt(a, QStringLiteral("BS"), "2023/12/01", QStringLiteral("70"));
    a.PutData(QStringLiteral("BS"), QStringLiteral("2023/12/01"));
    EXPECT_EQ(rows(QStringLiteral("REKISEIZAIHAIGOU")), 3);

    QStringList list;
    // The same list object is passed to all three list calls. Each result holds only its own
    // entries, so the calls replace the content they are given and do not append.
    a.MakeDList(QStringLiteral("AS"), list);
    EXPECT_EQ(list, (QStringList{"2024/03/10", "2024/01/10"}));
    a.MakeList(list);
    // Sorted because the order of MakeList is not part of what is tested; the dates of MakeDList
    // above are compared unsorted, as newest first is required there.
    list.sort();
    EXPECT_EQ(list, (QStringList{"AS:2024/01/10", "AS:2024/03/10", "BS:2023/12/01"}));
    a.MakeZList(list);
    list.sort();
    EXPECT_EQ(list, (QStringList{"AS", "BS"}));

    a.GetData(QStringLiteral("AS"), QStringLiteral("2024/01/10"));
    EXPECT_EQ(a.IAs.IAsData.Sikenti[0][0].str(), QStringLiteral("61"));

    // A day between the two tests loads the newest one, with its date.
    a.GetData(QStringLiteral("AS"), QStringLiteral("2024/02/01"));
    EXPECT_EQ(a.IAs.IAsData.Sikenti[0][0].str(), QStringLiteral("62"));
    EXPECT_EQ(testenv::fieldValue(a.IAs.IAsData.Hiduke), day("2024/03/10"));
}

TEST_F(RegisterTest, LoadWithoutRowOrWithoutNameOrDateLeavesTheRecord)
{
    TAsfalt &a = Asfalt();
    fillAsphalt(a, QStringLiteral("AS"), "2024/01/10", QStringLiteral("60"));
    const QByteArray before = a.recordBytes();
    a.GetData(QStringLiteral("未登録"), QStringLiteral("2024/01/10"));
    // The whole record is compared, so a load that finds nothing may not even clear it first. Some
    // other registers do reset single members in this case; MemberPreparationsOfLoadAndClear shows
    // which.
    EXPECT_EQ(a.recordBytes(), before);

    // No connection is made for an empty name or date: the database file may even be gone.
    QFile::remove(GetFileDBNameHaigou());
    a.GetData(QString(), QStringLiteral("2024/01/10"));
    a.GetData(QStringLiteral("AS"), QString());
    EXPECT_EQ(a.recordBytes(), before);
}

TEST_F(RegisterTest, AskedDateThatIsNotADateRaisesAndStoresNothing)
{
    TAsfalt &a = Asfalt();
    fillAsphalt(a, QStringLiteral("AS"), "2024/01/10", QStringLiteral("60"));
    // The record holds a valid date; the argument alone is wrong. It has the right shape, but
    // there is no month 13, and the exception comes before any row or notice.
    EXPECT_THROW(a.PutData(QStringLiteral("AS"), QStringLiteral("2024/13/45")), MaterialDateError);
    EXPECT_THROW(a.GetData(QStringLiteral("AS"), QStringLiteral("昨日")), MaterialDateError);
    EXPECT_EQ(rows(QStringLiteral("REKISEIZAIHAIGOU")), 0);
    EXPECT_EQ(notices, 0);
}

// The guards: the asphalt, stone-dust and pigment registers test their record, the others the arguments.
TEST_F(RegisterTest, StoresWithoutNameOrDateAreRefusedWithAMessage)
{
    struct Case {
        const char *what;
        std::function<void()> run;
        QString message;
        QString table;
    };
    const QString noName = QStringLiteral("材料名を選択してください。");
    const QString noDate = QStringLiteral("試験日を入力してください。");
    // The arguments of the first four cases are complete, so only the record can cause the
    // refusal; in the rest an argument is empty. The additive material passes neither name nor
    // date and gets the name message, so the name is tested first.
    const std::vector<Case> cases = {
        {"asphalt without name", [] { Asfalt().Clear(); Asfalt().IAs.IAsData.Hiduke = day("2024/01/01");
                                      Asfalt().PutData("AS", "2024/01/01"); }, noName, "REKISEIZAIHAIGOU"},
        {"asphalt without date", [] { Asfalt().Clear(); Asfalt().IAs.IAsKikaku.AsfaltName = QStringLiteral("AS");
                                      // Calls PutData2, which is silent on success but still shows
                                      // the refusal.
                                      Asfalt().PutData2("AS", "2024/01/01"); }, noDate, "REKISEIZAIHAIGOU"},
        {"stone dust without name", [] { Isiko().Clear(); Isiko().TAll.IIsiData.Hiduke = day("2024/01/01");
                                         Isiko().PutData("IS", "2024/01/01"); }, noName, "ISIKOHAIGOU"},
        {"pigment without date", [] { Ganryo().Clear(); Ganryo().TAll.IGanKikaku.GanryoName = QStringLiteral("G");
                                      Ganryo().PutData("G", "2024/01/01"); }, noDate, "GANRYOUHAIGOU"},
        {"modifier, empty name argument", [] { Kaisituzai().Clear(); Kaisituzai().PutData("", "2024/01/01"); },
         noName, "KAISITUZAIHAIGOU"},
        {"recycling agent, empty date argument", [] { Tenkazai().PutData2("T", ""); }, noDate,
         "SAISEITENKAZAIHAIGOU"},
        {"additive material, empty name", [] { TenkaZairyo().PutData("", ""); }, noName, "TENKAZAIRYOHAIGOU"},
        {"recycled aggregate, empty date", [] { Saiseikotuzai().PutData("R", ""); }, noDate,
         "SAISEIKOTUZAIHAIGOU"},
        {"new aggregate, empty name", [] { Sinkotuzai().PutData("", "2024/01/01", 0); }, noName, "SINKOTUZAIHAIGOU"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedResponder r;
        r.answer(platform::mrOk);
        c.run();
        EXPECT_EQ(r.texts(), QStringList{c.message});
        EXPECT_EQ(rows(c.table), 0);
    }
    EXPECT_EQ(notices, 0);
}

// The record of an older, shorter layout fills its own length; the rest is the cleared record.
TEST_F(RegisterTest, ShortBlobLoadsIntoAClearedRecord)
{
    TKaisituzai &k = Kaisituzai();
    k.Clear();
    k.IKai.IKaikikaku.kaisituName = QStringLiteral("改質剤A");
    k.IKai.IkaiData.Hiduke = day("2024/05/01");
    // This value lies past the cut made below, so it must not come back: the load has to leave
    // Sikenti[6] empty even though the object still holds 1.030 when it starts.
    k.IKai.IkaiData.Sikenti[6] = QStringLiteral("1.030");
    {
        // The row is written with SQL because PutData would store the record at its full length.
        // The scope ends this connection before GetData makes its own.
        platform::Database db(GetFileDBNameHaigou());
        platform::Query q(db);
        q.setSql(QStringLiteral("insert into KAISITUZAIHAIGOU (ZAIRYONAME,SHIKENBI,DATA) values (:A,:B,:C)"));
        q.setString(QStringLiteral("A"), QStringLiteral("改質剤A"));
        q.setDateTime(QStringLiteral("B"), day("2024/05/01"));
        q.setBlob(QStringLiteral("C"), k.recordBytes().left(263)); // ends before the test values
        q.execSql();
    }
    // Another material's values are in the record when the short one is loaded.
    k.IKai.IkaiData.Sikenti[0] = QStringLiteral("stale");
    k.IKai.IkaiData.KoumokuName = QStringLiteral("改質剤項目設定2");
    k.GetData(QStringLiteral("改質剤A"), QStringLiteral("2024/05/01"));
    EXPECT_EQ(k.IKai.IKaikikaku.kaisituName.str(), QStringLiteral("改質剤A"));
    EXPECT_EQ(testenv::fieldValue(k.IKai.IkaiData.Hiduke), day("2024/05/01"));
    EXPECT_EQ(k.IKai.IkaiData.Sikenti[0].str(), QString());
    EXPECT_EQ(k.IKai.IkaiData.Sikenti[6].str(), QString());
    // Clear gives this field the text Not, so the part beyond the stored 263 bytes comes from a
    // cleared record, neither from zeros nor from the previous material.
    EXPECT_EQ(k.IKai.IkaiData.KoumokuName.str(), QStringLiteral("Not"));
}

// A name longer than 32 bytes is refused; storing a name again must find its row instead of adding a second.
TEST_F(RegisterTest, StoreLooksUpAndWritesUnderTheRecordsOwnKey)
{
    // A name longer than the record's 32 bytes would be cut into another material's name: the store refuses it.
    const QString longName = QStringLiteral("改質アスファルトⅡ型ポリマー改質剤入り品");
    // All 20 characters take two bytes in CP932, 40 bytes in all, so left(16) is the longest
    // prefix that fits the field: 16 times 2 is exactly 32.
    ASSERT_EQ(longName.size(), 20);
    TAsfalt &a = Asfalt();
    EXPECT_THROW(fillAsphalt(a, longName, "2024/04/01", QStringLiteral("50")), platform::StoredTextError)
        << "the record's field refuses it";
    fillAsphalt(a, longName.left(16), "2024/04/01", QStringLiteral("50"));
    // The record now holds the valid 16-character prefix while the argument is the full name, so
    // the field's own check has nothing to refuse. PutData has to reject the argument itself, and
    // does so with a different error type.
    EXPECT_THROW(a.PutData(longName, QStringLiteral("2024/04/01")), StoredNameError);
    EXPECT_EQ(rows(QStringLiteral("REKISEIZAIHAIGOU")), 0);
    // A name of the whole 32 bytes is stored, and stored again into the same row.
    const QString name = longName.left(16);
    fillAsphalt(a, name, "2024/04/01", QStringLiteral("50"));
    a.PutData(name, QStringLiteral("2024/04/01"));
    fillAsphalt(a, name, "2024/04/01", QStringLiteral("51"));
    a.PutData(name, QStringLiteral("2024/04/01"));
    // Two stores under the 32-byte name leave one row with the second value, 51. A lookup that
    // handled a name filling the whole field differently from the write would add a second row.
    EXPECT_EQ(rows(QStringLiteral("REKISEIZAIHAIGOU")), 1);
    EXPECT_EQ(scalar(QStringLiteral("select ZAIRYONAME from REKISEIZAIHAIGOU")), name);
    a.GetData(name, QStringLiteral("2024/04/01"));
    EXPECT_EQ(a.IAs.IAsData.Sikenti[0][0].str(), QStringLiteral("51"));

    // Arguments that differ from the record (a window's stale boxes) still update the record's own row.
    TKaisituzai &k = Kaisituzai();
    k.Clear();
    k.IKai.IKaikikaku.kaisituName = QStringLiteral("K");
    k.IKai.IkaiData.Hiduke = day("2024/04/01");
    k.PutData(QStringLiteral("K"), QStringLiteral("2024/04/01"));
    k.IKai.IkaiData.Sikenti[0] = QStringLiteral("2");
    // Neither argument matches the record, which still says K and 2024/04/01. The row count stays
    // at one and the new value is found under the record's key, so the arguments pass the guards
    // but do not choose the row.
    k.PutData(QStringLiteral("K "), QStringLiteral("2024/04/02"));
    EXPECT_EQ(rows(QStringLiteral("KAISITUZAIHAIGOU")), 1);
    k.Clear();
    k.GetData(QStringLiteral("K"), QStringLiteral("2024/04/01"));
    EXPECT_EQ(k.IKai.IkaiData.Sikenti[0].str(), QStringLiteral("2"));
}

TEST_F(RegisterTest, DeletesRemoveOneTestOrAllTestsAndNeverByAnEmptyName)
{
    TSaiseikotuzai &r = Saiseikotuzai();
    auto store = [&r](const QString &name, const char *date) {
        r.Clear();
        r.TAll.ISaikotuKikaku.SaikotuName = name;
        r.TAll.ISaikotuData.Hiduke = day(date);
        // This register's guard looks at the arguments, while the row takes its key from the
        // record. Passing x for an empty name therefore gets a nameless record into the table,
        // which the delete checks below need.
        r.PutData2(name.isEmpty() ? QStringLiteral("x") : name, QString::fromLatin1(date));
    };
    store(QStringLiteral("再生骨材13-0"), "2024/01/01");
    store(QStringLiteral("再生骨材13-0"), "2024/02/01");
    store(QStringLiteral("再生骨材20-13"), "2024/01/01");
    store(QString(), "2024/01/01"); // a record without a name, stored as the argument guard allows
    EXPECT_EQ(rows(QStringLiteral("SAISEIKOTUZAIHAIGOU")), 4);

    r.DeleteOneData(QStringLiteral("再生骨材13-0"), QStringLiteral("2024/02/01"));
    // An empty date deletes nothing: the call before takes the count from four to three, and it
    // stays there.
    r.DeleteOneData(QStringLiteral("再生骨材13-0"), QString());
    EXPECT_EQ(rows(QStringLiteral("SAISEIKOTUZAIHAIGOU")), 3);
    // The nameless row stored above would match a plain comparison with the empty name. It has to
    // survive, so an empty name must delete nothing at all.
    r.DelZairyo(QString());
    EXPECT_EQ(rows(QStringLiteral("SAISEIKOTUZAIHAIGOU")), 3);
    r.DelZairyo(QStringLiteral("再生骨材13-0"));
    EXPECT_EQ(rows(QStringLiteral("SAISEIKOTUZAIHAIGOU")), 2);

    TAsfalt &a = Asfalt();
    fillAsphalt(a, QStringLiteral("AS"), "2024/01/10", QStringLiteral("60"));
    a.PutData(QStringLiteral("AS"), QStringLiteral("2024/01/10"));
    a.DeleteAllData(QString());
    EXPECT_EQ(rows(QStringLiteral("REKISEIZAIHAIGOU")), 1);
    a.DeleteAllData(QStringLiteral("AS"));
    EXPECT_EQ(rows(QStringLiteral("REKISEIZAIHAIGOU")), 0);
}

TEST_F(RegisterTest, RecycledAggregateKikakuBlockAndItsDefaults)
{
    TSaiseikotuzai &r = Saiseikotuzai();
    // The two default sets differ only in the second cell: 20.0_ when IAtsuCheck is off, _1.70
    // when it is on.
    const QStringList standard{"3.8_", "20.0_", "-", "_5.0"};
    const QStringList tensile{"3.8_", "_1.70", "-", "_5.0"};
    auto cells = [&r] {
        QStringList l;
        for (const auto &c : r.IKikakuti)
            l << c.str();
        return l;
    };

    // No row at all: the record stays, IAtsuCheck false, the defaults.
    r.Clear();
    r.TAll.ISaikotuKikaku.SaikotuName = QStringLiteral("前の材料");
    r.TAll.IAtsuCheck = 1;
    // With no row found, the name of the previous material stays in the record, but the check box
    // is switched off and the four cells are filled. The object then mixes old and default values.
    r.GetData(QStringLiteral("再生骨材"), QStringLiteral("2024/01/01"));
    EXPECT_EQ(r.TAll.ISaikotuKikaku.SaikotuName.str(), QStringLiteral("前の材料"));
    EXPECT_EQ(r.TAll.IAtsuCheck, 0);
    EXPECT_EQ(cells(), standard);

    // A stored empty block takes the defaults of the stored check box.
    struct Case {
        bool atsuCheck;
        QStringList stored;
        QStringList loaded;
    };
    // The third case is the boundary: three blank cells and _5.0 come back unchanged, so the
    // defaults replace a block only when all four cells are blank. Blanks are not filled one by
    // one.
    const std::vector<Case> cases = {
        {false, {"", "", "", ""}, standard},
        {true, {"", "", "", ""}, tensile},
        {true, {"", "", "", "_5.0"}, {"", "", "", "_5.0"}},
        {false, {"4.0_", "20_", "2.5", "_4.0"}, {"4.0_", "20_", "2.5", "_4.0"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored.join(',').toStdString());
        r.Clear();
        r.TAll.ISaikotuKikaku.SaikotuName = QStringLiteral("再生骨材");
        r.TAll.ISaikotuKikaku.RKName = QStringLiteral("[2]密粒度アスコン(13)");
        r.TAll.ISaikotuData.Hiduke = day("2024/01/01");
        r.TAll.IAtsuCheck = c.atsuCheck;
        for (int k = 0; k < 4; ++k)
            r.IKikakuti[k] = c.stored[k];
        r.PutData(QStringLiteral("再生骨材"), QStringLiteral("2024/01/01"));
        r.Clear();
        r.GetData(QStringLiteral("再生骨材"), QStringLiteral("2024/01/01"));
        EXPECT_EQ(cells(), c.loaded);
        EXPECT_EQ(r.TAll.IAtsuCheck, c.atsuCheck);
    }
    EXPECT_EQ(rows(QStringLiteral("SAISEIKOTUZAIHAIGOU")), 1);
    EXPECT_EQ(scalar(QStringLiteral("select RYUDONAME from SAISEIKOTUZAIHAIGOU")),
              QStringLiteral("[2]密粒度アスコン(13)"));

    // A null KIKAKU (a row written by another program) also gives the defaults.
    {
        platform::Database db(GetFileDBNameHaigou());
        platform::Query q(db);
        q.setSql(QStringLiteral("update SAISEIKOTUZAIHAIGOU set KIKAKU = null"));
        q.execSql();
    }
    // The record still holds the cells of the last case, 4.0_ to _4.0, and has to lose them. That
    // case was stored with the check box off, so the standard set is expected.
    r.GetData(QStringLiteral("再生骨材"), QStringLiteral("2024/01/01"));
    EXPECT_EQ(cells(), standard);
}

TEST_F(RegisterTest, MemberPreparationsOfLoadAndClear)
{
    // Additive material: a name without rows keeps the record but refers to the asphalt; Clear to the mixture.
    TTenkaZairyo &t = TenkaZairyo();
    t.Clear();
    EXPECT_EQ(testenv::fieldValue(t.DAll.ITenkaZairyoKikakuData.Kubun), 1);
    EXPECT_EQ(t.DAll.ITenkaZairyoKikakuData.KoumokuName.str(), QStringLiteral("Not"));
    t.DAll.ITenkaZairyoKikaku.ZairyoName = QStringLiteral("繊維");
    t.DAll.ITenkaZairyoKikakuData.Shitsunai = 1;
    t.DAll.ITenkaZairyoKikakuData.KoumokuName = QStringLiteral("添加材料項目設定1");
    // Clear left Kubun at 1; a lookup without result sets it to 0, Shitsunai to 0 and KoumokuName
    // back to Not, while the material name stays. Code that uses the record after such a load sees
    // the old name with reset settings.
    t.GetData(QStringLiteral("未登録"), QStringLiteral("2024/01/01"));
    EXPECT_EQ(t.DAll.ITenkaZairyoKikaku.ZairyoName.str(), QStringLiteral("繊維"));
    EXPECT_EQ(testenv::fieldValue(t.DAll.ITenkaZairyoKikakuData.Kubun), 0);
    EXPECT_EQ(t.DAll.ITenkaZairyoKikakuData.Shitsunai, 0);
    EXPECT_EQ(t.DAll.ITenkaZairyoKikakuData.KoumokuName.str(), QStringLiteral("Not"));

    // Recycling agent: the composition is emptied even when nothing is found.
    TTenkazai &z = Tenkazai();
    z.Clear();
    z.TAll.ItenData.SoseiBunseki[1][3] = QStringLiteral("10_");
    z.TAll.ITenKikaku.TenkaName = QStringLiteral("再生用添加剤");
    z.GetData(QStringLiteral("未登録"), QStringLiteral("2024/01/01"));
    EXPECT_TRUE(z.TAll.ItenData.SoseiBunseki[1][3].isEmpty());
    EXPECT_EQ(z.TAll.ITenKikaku.TenkaName.str(), QStringLiteral("再生用添加剤"));

    // Clear of every register: names, date and Flg empty whatever the record held.
    struct Case {
        const char *what;
        TMaterialRegister *reg;
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {"asphalt", &Asfalt(), [] { EXPECT_TRUE(Asfalt().IAs.IAsKikaku.AsfaltName.isEmpty());
                                    EXPECT_EQ(testenv::fieldValue(Asfalt().IAs.IAsData.Hiduke), 0);
                                    EXPECT_TRUE(Asfalt().IAs.IAsKikaku.Kikakuti[1][14].isEmpty()); }},
        {"modifier", &Kaisituzai(), [] { EXPECT_EQ(Kaisituzai().IKai.IkaiData.KoumokuName.str(), "Not");
                                         EXPECT_EQ(testenv::fieldValue(Kaisituzai().IKai.IkaiData.Flg), 0); }},
        {"recycling agent", &Tenkazai(), [] { EXPECT_TRUE(Tenkazai().TAll.Kikaku2Moji.isEmpty()); }},
        {"recycled aggregate", &Saiseikotuzai(), [] { EXPECT_EQ(Saiseikotuzai().TAll.IAtsuCheck, 0);
                                                      EXPECT_TRUE(Saiseikotuzai().IKikakuti[3].isEmpty());
                                                      EXPECT_TRUE(Saiseikotuzai().TAll.ISaikotuKikaku.Ryudo[18].isEmpty()); }},
        {"new aggregate", &Sinkotuzai(), [] { EXPECT_EQ(testenv::fieldValue(Sinkotuzai().TAll.ISinkotuKikaku.kubun), 0);
                                              EXPECT_TRUE(Sinkotuzai().TAll.ISinkotuData2.Nanseki.isEmpty());
                                              EXPECT_EQ(testenv::fieldValue(Sinkotuzai().TAll.ISinkotuData2.Hiduke), 0); }},
        {"stone dust", &Isiko(), [] { EXPECT_TRUE(Isiko().TAll.IIsiData.Ryudo[17].isEmpty()); }},
        {"pigment", &Ganryo(), [] { EXPECT_TRUE(Ganryo().TAll.IGanKikaku.kikakuti[4].isEmpty()); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray junk = c.reg->recordBytes();
        std::memset(junk.data(), 'x', size_t(junk.size()));
        c.reg->setRecordBytes(junk); // every text full, every number nonzero
        // Confirms that the junk really arrived; otherwise a setRecordBytes that did nothing would
        // let the checks pass on a record that was empty already.
        ASSERT_EQ(c.reg->recordBytes(), junk);
        c.reg->Clear();
        c.check();
    }
}

TEST_F(RegisterTest, NewAggregateRowsAreKeyedByKind)
{
    TSinkotuzai &s = Sinkotuzai();
    auto store = [&s](int kind, const char *date, const QString &value) {
        s.Clear();
        s.TAll.ISinkotuKikaku.SinkotuName = QStringLiteral("6号砕石");
        s.TAll.ISinkotuKikaku.RKName = QStringLiteral("[0]標準");
        s.TAll.ISinkotuKikaku.kubun = kind;
        s.TAll.ISinkotuData.Hiduke = day(date);
        s.TAll.ISinkotuData.Sikenti[0] = value;
        s.TAll.ISinkotuData2.Nanseki = QStringLiteral("1.0");
        s.PutData(QStringLiteral("6号砕石"), QString::fromLatin1(date), kind);
    };
    store(0, "2024/01/01", QStringLiteral("2.65"));
    store(1, "2024/01/01", QStringLiteral("2.60"));
    store(1, "2024/01/01", QStringLiteral("2.61"));
    store(1, "2024/02/01", QStringLiteral("2.62"));
    // Name, date and kind together form the key. Of the four stores the third repeats kind 1 on
    // 2024/01/01 and overwrites 2.60 with 2.61, so one row of kind 0 and two of kind 1 remain.
    EXPECT_EQ(rows(QStringLiteral("SINKOTUZAIHAIGOU")), 3);
    EXPECT_EQ(rows(QStringLiteral("SINKOTUZAIHAIGOU"), QStringLiteral("where KUBUN = 1")), 2);
    EXPECT_EQ(scalar(QStringLiteral("select distinct RYUDONAME from SINKOTUZAIHAIGOU")), QStringLiteral("[0]標準"));

    QStringList list;
    s.MakeZList(list, 0);
    EXPECT_EQ(list, QStringList{"6号砕石"});
    s.MakeList(list, 1);
    list.sort();
    EXPECT_EQ(list, (QStringList{"6号砕石:2024/01/01", "6号砕石:2024/02/01"}));
    // 2024/02/01 exists only for kind 1 but is listed although 0 is passed, and 2024/01/01 exists
    // for both kinds but is listed once.
    s.MakeDList(QStringLiteral("6号砕石"), list, 0); // both kinds
    EXPECT_EQ(list, (QStringList{"2024/02/01", "2024/01/01"}));

    s.GetData(QStringLiteral("6号砕石"), QStringLiteral("2024/01/01"), 1);
    EXPECT_EQ(s.TAll.ISinkotuData.Sikenti[0].str(), QStringLiteral("2.61"));
    s.GetData(QStringLiteral("6号砕石"), QStringLiteral("2024/01/01"), 0);
    EXPECT_EQ(s.TAll.ISinkotuData.Sikenti[0].str(), QStringLiteral("2.65"));
    EXPECT_EQ(s.TAll.ISinkotuData2.Nanseki.str(), QStringLiteral("1.0"));

    // Removes the one row of kind 0, so the name disappears from that list while the two rows of
    // kind 1 remain. DelZairyo with 0 then has nothing to delete and must not touch them; with 1
    // it removes both.
    s.DeleteOneData(QStringLiteral("6号砕石"), QStringLiteral("2024/01/01"), 0);
    s.MakeZList(list, 0);
    EXPECT_TRUE(list.isEmpty());
    s.DelZairyo(QStringLiteral("6号砕石"), 0);
    EXPECT_EQ(rows(QStringLiteral("SINKOTUZAIHAIGOU")), 2);
    s.DelZairyo(QStringLiteral("6号砕石"), 1);
    EXPECT_EQ(rows(QStringLiteral("SINKOTUZAIHAIGOU")), 0);
}

TEST_F(RegisterTest, SampleNameCheckAsksTheQualityControlDatabase)
{
    // These calls get SIRYOUMEIDB ready; the insert below needs the table and its columns.
    dekiDm().CheckFileDB();
    dekiDm().GetTableList();
    dekiDm().CheckTableAndOneMake(QStringLiteral("SIRYOUMEIDB"));
    dekiDm().CheckFieldAndOneMake(QStringLiteral("SIRYOUMEIDB"));
    {
        // GetFileDBName gives the quality control file, not the mix-design file that other tests
        // open through GetFileDBNameHaigou. The scope drops the connection before the checks run.
        auto db = CreateDBConnection(GetFileDBName());
        db->Query.setSql(QStringLiteral("insert into SIRYOUMEIDB (SIRYOUMEI, KUBUN, KUBUNMEI) values (:A, '-1', :B)"));
        db->Query.setString(QStringLiteral("A"), QStringLiteral("石粉"));
        db->Query.setString(QStringLiteral("B"), QStringLiteral("石粉"));
        db->Query.execSql();
    }
    // False means the name is already present among the sample names; true means it is not there.
    // Callers have to read the result as free to use, not as found.
    EXPECT_FALSE(Isiko().HinkanZairyouCheck(QStringLiteral("石粉")));
    EXPECT_TRUE(Ganryo().HinkanZairyouCheck(QStringLiteral("弁柄")));
    EXPECT_TRUE(Sinkotuzai().HinkanZairyouCheck(QStringLiteral("6号砕石")));
    EXPECT_TRUE(Saiseikotuzai().HinkanZairyouCheck(QStringLiteral("再生骨材")));
}
