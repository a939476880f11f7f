/*
 * Stores sieve tests through THurui in a real database and checks how they are found again,
 * listed, overwritten and deleted; one test puts the density tests of TMitudoKyusuiShiken through
 * the same steps. The record HuData serves both as the data to save and as the key: a look-up
 * reads the project code, sample name, day and number that were set in it beforehand, and a load
 * replaces its contents. Questions and refusals go to a ScriptedResponder, which has to exist
 * before the call that shows them. The later tests change names directly in the tables, so that
 * the look-ups meet rows with blanks around their keys.
 */
#include <QTreeWidget>
#include <functional>

#include "HuruiTestSupport.h"
#include "labtests/TKotuzaiItiran.h"
#include "labtests/TestTable.h"
#include "labtests/TMitudoKyusuiShiken.h"
#include "platform/Cp932.h"
#include "platform/Grid.h"
#include "support/PackedField.h"

namespace {

using hurui_test::day;
using hurui_test::kSpec;

class HuruiRecordTest : public hurui_test::HuruiTest {};

TEST_F(HuruiRecordTest, AStoredTestIsOneRowAndASecondSaveAsksBeforeOverwriting)
{
    THurui h;
    // Constructing a THurui is enough to make it the shared record that Hurui() returns.
    EXPECT_EQ(Hurui(), &h);
    h.DBClear();
    h.HuData.CODE = QStringLiteral("K1");
    h.HuData.Koujimei = QStringLiteral("本線工事");
    h.HuData.fZairyoName = QStringLiteral("6号砕石");
    h.HuData.fShikenbi = day(2024, 5, 10) + 0.6; // stored at midnight
    h.HuData.F236 = QStringLiteral("12.5");
    // No answer is scripted yet: the first save of a new key is expected to ask nothing.
    ScriptedResponder r;
    ASSERT_TRUE(h.PutData());
    EXPECT_EQ(notices, 1);
    {
        auto db = CreateDBConnection(GetFileDBName());
        db->Query.setSql(QStringLiteral("select * from KOTUZAIHURUIWAKESIKEN"));
        db->Query.open();
        EXPECT_EQ(db->Query.fieldString(QStringLiteral("KUBUN")), "1");
        EXPECT_EQ(db->Query.fieldDateTime(QStringLiteral("SIKENBI")), day(2024, 5, 10));
        // The size is pinned although few fields are filled. A changed record layout would no
        // longer fit the rows already stored.
        EXPECT_EQ(db->Query.fieldBlob(QStringLiteral("DATA")).size(), 4044);
        // The number was never set here; a cleared record is saved as number 1.
        EXPECT_EQ(db->Query.fieldInteger(QStringLiteral("DNO")), 1);
        EXPECT_EQ(db->Query.fieldString(QStringLiteral("F236")), "12.5");
    }

    // The tester is not part of the key, so project, sample, day and number still match the stored
    // row and the save has to ask. "No" gives false, "Yes" gives true, and both leave one row.
    h.HuData.Sikensya = QStringLiteral("鈴木");
    r.answer(platform::mrNo);
    EXPECT_FALSE(h.PutData());
    r.answer(platform::mrYes);
    EXPECT_TRUE(h.PutData());
    EXPECT_EQ(r.texts(), (QStringList{"データを上書き保存しますか？", "データを上書き保存しますか？"}));
    EXPECT_EQ(rows(), 1);

    // A new test only: the existing key is refused with the day in the message.
    r.answer(platform::mrOk);
    // Unlike PutData, this save offers no overwriting: an existing key is refused outright. With
    // number 2 the key is new and a second row is added.
    EXPECT_FALSE(h.PutDataHidukeAll());
    EXPECT_EQ(r.texts().last(), "2024/05/10のデータは保存できません。\nデータが存在します。");
    h.HuData.DNo = 2;
    EXPECT_TRUE(h.PutDataHidukeAll());
    EXPECT_EQ(rows(), 2);
}

TEST_F(HuruiRecordTest, MissingNamesAreRefusedAndNothingIsWritten)
{
    THurui h;
    const struct {
        const char *project, *sample;
        double when;
        // CODE stays empty in all three cases, yet the second and third get past the project
        // check, so it is the project's name that is tested and not its code. A day of 0 counts as
        // not entered.
        const char *message;
    } cases[] = {{"", "6号砕石", day(2024, 1, 1), "工事名を選択してください。"},
                 {"本線工事", "", day(2024, 1, 1), "試料名を選択してください。"},
                 {"本線工事", "6号砕石", 0, "試験日を入力してください。"}};
    for (const auto &c : cases) {
        h.DBClear();
        h.HuData.Koujimei = QString::fromUtf8(c.project);
        h.HuData.fZairyoName = QString::fromUtf8(c.sample);
        h.HuData.fShikenbi = c.when;
        // A new responder for each case, so that texts() holds the message of that case alone.
        ScriptedResponder r;
        r.answer(platform::mrOk);
        EXPECT_FALSE(h.PutData());
        EXPECT_EQ(r.texts(), QStringList{QString::fromUtf8(c.message)});
    }
    EXPECT_EQ(rows(), 0);
}

TEST_F(HuruiRecordTest, LoadingFallsBackToTheNewestTestThenToABlankOne)
{
    THurui h;
    // The newest day, 4/3, is stored in the middle, so "newest" has to go by the day and not by
    // the order of storing. The last argument of store is the value read back below from
    // SikenData[0][7].
    store(h, "K1", "6号砕石", day(2024, 4, 1), 1, "10");
    store(h, "K1", "6号砕石", day(2024, 4, 3), 2, "30");
    store(h, "K1", "6号砕石", day(2024, 4, 2), 1, "20");

    h.DBClear();
    h.HuData.CODE = QStringLiteral("K1");
    h.HuData.fZairyoName = QStringLiteral("6号砕石");
    h.HuData.fShikenbi = day(2024, 4, 2);
    h.HuData.DNo = 1;
    h.GetData();
    EXPECT_EQ(h.HuData.SikenData[0][7].str(), "20");

    // The fallback also overwrites the key fields in the record: 4/2 with number 5 is asked for,
    // 4/3 with number 2 comes back.
    h.HuData.DNo = 5; // no such number: the newest test of project and sample, with its own day and number
    h.GetData();
    EXPECT_EQ(h.HuData.SikenData[0][7].str(), "30");
    EXPECT_EQ(testenv::fieldValue(h.HuData.fShikenbi), day(2024, 4, 3));
    EXPECT_EQ(testenv::fieldValue(h.HuData.DNo), 2);

    // No test at all: names and day stay, the values go, number 1.
    h.HuData.fZairyoName = QStringLiteral("7号砕石");
    h.HuData.fShikenbi = day(2024, 6, 1);
    h.HuData.DNo = 4;
    h.GetData();
    EXPECT_EQ(h.HuData.fZairyoName.str(), "7号砕石");
    EXPECT_EQ(h.HuData.CODE.str(), "K1");
    EXPECT_EQ(testenv::fieldValue(h.HuData.fShikenbi), day(2024, 6, 1));
    EXPECT_EQ(h.HuData.SikenData[0][7].str(), "");
    EXPECT_EQ(h.HuData.RyudoHeikinti.str(), "");
    EXPECT_EQ(testenv::fieldValue(h.HuData.DNo), 1);

    // The remembered key keeps a sample name longer than 32 bytes whole.
    const QString longName = QStringLiteral("北山採石場産　５号砕石（２０～１３ｍｍ）");
    // Guards the test itself: the name has 20 full-width characters of two bytes each, 40 bytes,
    // so a key cut at 32 bytes could not find the row.
    ASSERT_GT(platform::cp932::encode(longName).size(), 32);
    store(h, "K2", longName, day(2024, 7, 1), 3, "77");
    // Cleared first, so that the value and the number checked below must come from the row found
    // by the key handed over, not from what store left in the record.
    h.DBClear();
    h.GetOldData({QStringLiteral("K2"), longName, day(2024, 7, 1), 3});
    EXPECT_EQ(h.HuData.SikenData[0][7].str(), "77");
    EXPECT_EQ(testenv::fieldValue(h.HuData.DNo), 3);
}

TEST_F(HuruiRecordTest, ListsOfTheWindow)
{
    THurui h;
    store(h, "K1", "6号砕石", day(2024, 4, 1), 1, "1");
    store(h, "K1", "6号砕石", day(2024, 4, 1), 2, "2");
    store(h, "K2", "6号砕石", day(2024, 3, 1), 1, "3");

    QStringList names;
    for (const char *n : {"[10]a", "[2]b", "X"}) {
        // PutData2 stores the bands held in kikakuti under the given name, so they are emptied
        // first; these entries matter for their names alone.
        HinkanRyudoKikaku().kikakuti = QString();
        HinkanRyudoKikaku().PutData2(QString::fromUtf8(n));
    }
    HinkanRyudoKikaku().PutData2(QStringLiteral("[0]標準"));
    h.KikakuList(names);
    // The order goes by the number in brackets, not by the text, which would put "[10]a" before
    // "[2]b"; a name without a number comes last. kSpec is in the list without having been stored
    // here.
    EXPECT_EQ(names, (QStringList{"[0]標準", "[2]b", kSpec, "[10]a", "X"}));

    h.HuData.CODE = QStringLiteral("K1");
    h.HuData.fZairyoName = QStringLiteral("6号砕石");
    h.HuData.fShikenbi = day(2024, 4, 1);
    h.HuData.RKikaku = kSpec;
    QStringList list;
    h.GetNoList(list);
    EXPECT_EQ(list, (QStringList{"1", "2"}));
    h.GetHiduke(list);
    // The two tests of 2024/04/01 give one entry, since this list names days and not tests.
    EXPECT_EQ(list, QStringList{"2024/04/01"});
    h.GetHidukeKouji(list);
    // This list crosses projects: the K2 test appears although CODE is K1. MakeDayList below stays
    // within the project and names each test as day:number.
    EXPECT_EQ(list, (QStringList{"2024/03/01:側道工事", "2024/04/01:本線工事"}));
    h.MakeDayList(list);
    EXPECT_EQ(list, (QStringList{"2024/04/01:1", "2024/04/01:2"}));

    QTreeWidget view;
    // Lists the tests of the projects other than the one given, so K1's own two tests are missing
    // and the one of K2 remains.
    h.MakeAnyHidukeKoji(QStringLiteral("K1"), view);
    ASSERT_EQ(view.topLevelItemCount(), 1);
    EXPECT_EQ(view.topLevelItem(0)->text(0), "2024/03/01");
    EXPECT_EQ(view.topLevelItem(0)->text(2), "側道工事");

    // New-aggregate sample names, then the products of the project.
    registerSample(QStringLiteral("6号砕石"), QStringLiteral("6号"));
    registerSample(QStringLiteral("As"), QStringLiteral("As"), QStringLiteral("アスファルト"));
    // The products stand 129 bytes apart, each as a length byte followed by its characters: 2,
    // 'M', '1' from byte 0 and 2, 'M', '2' from byte 129. The 6450 bytes hold 50 such places, and
    // those left at zero add no name to the list.
    QByteArray gozai(6450, '\0');
    gozai[0] = 2, gozai[1] = 'M', gozai[2] = '1';
    gozai[129] = 2, gozai[130] = 'M', gozai[131] = '2';
    {
        auto db = CreateDBConnection(GetFileDBName());
        db->Query.setSql(QStringLiteral("update KOJI set GOZAILIST=:B where CODE=:A"));
        db->Query.setString(QStringLiteral("A"), QStringLiteral("K1"));
        db->Query.setBlob(QStringLiteral("B"), gozai);
        db->Query.execSql();
    }
    h.GetSiryoumeiAlone(list);
    // The asphalt sample registered above is left out, and the products of the project in
    // HuData.CODE follow the sample names.
    EXPECT_EQ(list, (QStringList{"6号砕石", "M1", "M2"}));
    h.GetSiryoumei(list);
    EXPECT_EQ(list.size(), 4);
}

TEST_F(HuruiRecordTest, TheSummaryLineCountsEveryTestOfTheProjectAndSample)
{
    THurui h;
    QStringList lines;
    // Without a stored test no line is added, and the sample name asked for does not stay in the
    // record.
    h.GetTorimatomeData(QStringLiteral("K1"), lines, QStringLiteral("6号砕石"), QStringLiteral("6号"));
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(h.HuData.fZairyoName.str(), "");

    store(h, "K1", "6号砕石", day(2024, 4, 1), 1, "1");
    store(h, "K1", "6号砕石", day(2024, 4, 1), 2, "2");
    store(h, "K1", "6号砕石", day(2024, 4, 5), 1, "3");
    store(h, "K2", "6号砕石", day(2024, 4, 5), 1, "4");
    h.GetTorimatomeData(QStringLiteral("K1"), lines, QStringLiteral("6号砕石"), QStringLiteral("6号"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].split('\t'),
              (QStringList{"6号", "", "フルイ分け試験", "", "", "3", "仕様書粒度範囲内", "", "", "－"}));
    // The call also loads into the record: Koujimei now holds the project's name, so whatever the
    // record held before cannot be relied on afterwards.
    EXPECT_EQ(h.HuData.Koujimei.str(), "本線工事");
}

TEST_F(HuruiRecordTest, TheBandsOfAShortSpecificationLeaveTheRestEmpty)
{
    THurui h;
    // Four parts for 19 places: "-", "100", a band of blanks and the empty text after the last
    // tab. The list is filled up to 19, so the pan's place 18 can be read.
    HinkanRyudoKikaku().kikakuti = QStringLiteral("-\t100\t  \t");
    HinkanRyudoKikaku().PutData2(QStringLiteral("短い"));
    h.GetRyudoName(QStringLiteral("短い"));
    EXPECT_EQ(h.FKikaku.size(), 19);
    EXPECT_EQ(h.FKikaku.mid(0, 2), (QStringList{"-", "100"}));
    EXPECT_EQ(h.FKikaku.at(18), "");
    EXPECT_EQ(h.FuruiCount, 2); // the band of blanks gets no row and is not counted
    // An unknown name must reset the count; otherwise the 2 of the specification before it would
    // remain.
    h.GetRyudoName(QStringLiteral("未登録"));
    EXPECT_EQ(h.FuruiCount, 0);
}

TEST_F(HuruiRecordTest, TheSharedRecordIsTheNewestLivingOne)
{
    // Made on the heap so that the test decides when it ends: the second record dies first and the
    // shared pointer must fall back to this one, not to null.
    auto *first = new THurui;
    {
        THurui second;
        EXPECT_EQ(Hurui(), &second);
    }
    EXPECT_EQ(Hurui(), first);
    delete first;
    // With no record alive Hurui() gives null, so a caller has to be sure that one exists.
    EXPECT_EQ(Hurui(), nullptr);
}

} // namespace

// The sieve analyses and the density tests key their rows as the registers do: the project code and the sample name
// without the blanks at their ends. A test stored under padded names is the one of the plain names in the day
// lists; a delete by padded names deletes it, and a second finds none and says so (false).
TEST_F(HuruiRecordTest, ATestIsKeyedByItsNamesWithoutTheBlanksAtTheirEnds)
{
    struct Record {
        const char *name;
        // The operations are held as functions so that one sequence of steps can run on two
        // classes that share no interface here.
        std::function<bool(const QString &code, const QString &sample)> store, remove;
        std::function<QStringList(const QString &code, const QString &sample)> days;
    };
    // Both objects are captured by reference in the functions below, so they must be declared
    // before the table and outlive it.
    THurui h;
    TMitudoKyusuiShiken m;
    const double when = day(2024, 5, 10);
    const Record records[] = {
        {"ふるい分け試験",
         [&](const QString &code, const QString &sample) {
             h.DBClear();
             h.HuData.CODE = code, h.HuData.Koujimei = QStringLiteral("本線工事"), h.HuData.fZairyoName = sample;
             h.HuData.fShikenbi = when, h.HuData.DNo = 1, h.HuData.RKikaku = kSpec;
             return h.PutData();
         },
         [&](const QString &code, const QString &sample) {
             h.HuData.CODE = code, h.HuData.fZairyoName = sample, h.HuData.fShikenbi = when, h.HuData.DNo = 1;
             return h.DeleteData();
         },
         [&](const QString &code, const QString &sample) {
             // Sets just the project and the sample; the other fields, the specification among
             // them, stay as the steps before left them.
             h.HuData.CODE = code, h.HuData.fZairyoName = sample;
             QStringList days;
             h.GetHiduke(days);
             return days;
         }},
        {"密度及び吸水率試験",
         [&](const QString &code, const QString &sample) {
             m.Clear();
             m.MKData.CODE = code, m.MKData.Koujimei = QStringLiteral("本線工事"), m.MKData.fZairyoName = sample;
             m.MKData.fShikenbi = when;
             return m.PutData();
         },
         [&](const QString &code, const QString &sample) {
             m.MKData.CODE = code, m.MKData.fZairyoName = sample, m.MKData.fShikenbi = when;
             return m.DeleteData();
         },
         [&](const QString &code, const QString &sample) {
             m.MKData.CODE = code, m.MKData.fZairyoName = sample;
             QStringList days;
             m.GetHiduke(days);
             return days;
         }},
    };
    ScriptedResponder r;
    // Yes to whatever is asked, so that no question before a save or a delete stops the sequence.
    r.answerAllWith(platform::mrYes);
    for (const Record &rec : records) {
        SCOPED_TRACE(rec.name);
        ASSERT_TRUE(rec.store(QStringLiteral("K1 "), QStringLiteral(" 6号砕石\u3000")));
        EXPECT_EQ(rec.days(QStringLiteral("K1"), QStringLiteral("6号砕石")), QStringList{"2024/05/10"});
        EXPECT_EQ(rec.days(QStringLiteral("\u3000K1"), QStringLiteral("6号砕石 ")), QStringList{"2024/05/10"});
        EXPECT_TRUE(rec.remove(QStringLiteral(" K1"), QStringLiteral("\u30006号砕石")));
        EXPECT_TRUE(rec.days(QStringLiteral("K1"), QStringLiteral("6号砕石")).isEmpty()) << "deleted";
        EXPECT_FALSE(rec.remove(QStringLiteral("K1"), QStringLiteral("6号砕石"))) << "a second delete finds none";
    }
}

namespace {

// Gives the rows of TABLE whose COLUMN is FROM the name STORED, as an older program stored a name typed with blanks.
void renameRows(const QString &table, const QString &column, const QString &from, const QString &stored)
{
    auto db = CreateDBConnection(GetFileDBName());
    // Table and column names cannot be bound as SQL parameters, so they are put into the text; the
    // two names themselves are bound. The match is exact, so FROM has to be spelled as the row
    // holds it.
    db->Query.setSql(QStringLiteral("update %1 set %2=:B where %2=:A").arg(table, column));
    db->Query.setString(QStringLiteral("A"), from);
    db->Query.setString(QStringLiteral("B"), stored);
    db->Query.execSql();
}

} // namespace

// The sieve test's look-ups of names an older program stored with blanks around them go by the key: the bands of
// the 粒度規格 " R1", the print name and origin of the sample " 6号砕石", the products of the project " K1", the
// sample list each sample once, and the days of the tests a project " K1" holds.
TEST_F(HuruiRecordTest, LookUpsOfNamesAndProjectCodesFindRowsStoredWithBlanks)
{
    THurui h;
    QStringList bands(19, QString());
    bands[7] = QStringLiteral("90_100");
    // JoinBands turns the 19 bands into the one text that PutData2 stores, so kikakuti has to be
    // set before that call.
    HinkanRyudoKikaku().kikakuti = TRyudoKikaku::JoinBands(bands);
    HinkanRyudoKikaku().PutData2(QStringLiteral("R1"));
    renameRows(QStringLiteral("RYUDOKIKAKU"), QStringLiteral("KIKAKUMEI"), QStringLiteral("R1"), QStringLiteral(" R1"));
    h.GetRyudoName(QStringLiteral("R1"));
    // value(7) gives an empty text when the list is too short, so a look-up that fails shows as a
    // failed check and not as a crash.
    EXPECT_EQ(h.FKikaku.value(7), QStringLiteral("90_100"));
    EXPECT_EQ(h.FuruiCount, 1);

    registerSample(QStringLiteral("6号砕石"), QStringLiteral("6号"));
    renameRows(QStringLiteral("SIRYOUMEIDB"), QStringLiteral("SIRYOUMEI"), QStringLiteral("6号砕石"),
               QStringLiteral(" 6号砕石"));
    h.DBClear();
    h.HuData.fZairyoName = QStringLiteral("6号砕石");
    h.GetSiryouData();
    EXPECT_EQ(h.HuData.PrintName.str(), QStringLiteral("6号"));
    QStringList names;
    h.GetSiryoumeiAlone(names);
    // The name must appear once and without its blank; the check below rules out the padded
    // spelling as a second entry.
    EXPECT_EQ(names.count(QStringLiteral("6号砕石")), 1) << names.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(names.contains(QStringLiteral(" 6号砕石")));

    store(h, "K1", "6号砕石", day(2024, 4, 1), 1, "1");
    // Renamed after the store, so the test's row holds " K1" while the look-ups below ask for
    // "K1".
    renameRows(QStringLiteral("KOTUZAIHURUIWAKESIKEN"), QStringLiteral("KOUJIID"), QStringLiteral("K1"),
               QStringLiteral(" K1"));
    h.HuData.CODE = QStringLiteral("K1");
    h.HuData.fZairyoName = QStringLiteral("6号砕石");
    h.HuData.RKikaku = kSpec;
    QStringList days;
    h.MakeDayList(days);
    EXPECT_EQ(days, QStringList{QStringLiteral("2024/04/01:1")});
    EXPECT_EQ(TestDaysOfSample(QStringLiteral("KOTUZAIHURUIWAKESIKEN"), QStringLiteral("6号砕石"), QStringLiteral("K1")),
              QStringList{QStringLiteral("2024/04/01")});
    // The list of numbers belongs to one day, so the day has to be in the record as well as
    // project and sample.
    h.HuData.fShikenbi = day(2024, 4, 1);
    QStringList numbers;
    h.GetNoList(numbers);
    EXPECT_EQ(numbers, QStringList{QStringLiteral("1")}) << "the numbers of the day";
    platform::Grid grid;
    grid.setColumnCount(3);
    // Project and sample are handed over as arguments here instead of being read from the record.
    h.MakeListConvert(grid, QStringLiteral("K1"), QStringLiteral("6号砕石"));
    EXPECT_EQ(grid.cells(1, 1), QStringLiteral("2024/04/01")) << "the 変換 list";
}

// A sieve test an older program stored against the 粒度規格 " R1" stays linked to the 規格 R1 when the 規格 is stored
// again: the store puts the 規格's row under R1, and the test, loaded, shows R1's new bands and is among R1's days.
TEST_F(HuruiRecordTest, AStoreOfThe規格KeepsAnOlderTestStoredAgainstItWithBlanks)
{
    THurui h;
    QStringList bands(19, QString());
    bands[7] = QStringLiteral("90_100");
    HinkanRyudoKikaku().kikakuti = TRyudoKikaku::JoinBands(bands);
    HinkanRyudoKikaku().PutData2(QStringLiteral("R1"));
    renameRows(QStringLiteral("RYUDOKIKAKU"), QStringLiteral("KIKAKUMEI"), QStringLiteral("R1"), QStringLiteral(" R1"));
    store(h, "K1", "6号砕石", day(2024, 4, 1), 1, "1");
    // The test is saved a second time under the same key, now with the padded specification name;
    // that is an overwrite, hence the Yes scripted below.
    h.HuData.RKikaku = QStringLiteral(" R1");
    {
        ScriptedResponder r;
        r.answer(platform::mrYes);
        ASSERT_TRUE(h.PutData());
    }

    // Other bands than before, so that the check further down can tell the new store (85_100) from
    // the old one (90_100).
    bands[7] = QStringLiteral("85_100");
    HinkanRyudoKikaku().kikakuti = TRyudoKikaku::JoinBands(bands);
    HinkanRyudoKikaku().PutData2(QStringLiteral("R1"));

    h.DBClear();
    h.HuData.CODE = QStringLiteral("K1");
    h.HuData.fZairyoName = QStringLiteral("6号砕石");
    h.HuData.fShikenbi = day(2024, 4, 1);
    h.HuData.DNo = 1;
    h.GetData();
    ASSERT_EQ(h.HuData.SikenData[0][7].str(), QStringLiteral("1"));
    // The test's own row is not rewritten by storing the specification: it still holds " R1", and
    // the link works because the look-up ignores the blank.
    EXPECT_EQ(h.HuData.RKikaku.str(), QStringLiteral(" R1"));
    h.GetRyudoName(h.HuData.RKikaku);
    EXPECT_EQ(h.FKikaku.value(7), QStringLiteral("85_100"));
    // One band, so one row: the old 90_100 was replaced and not added to.
    EXPECT_EQ(h.FuruiCount, 1);
    // The record may hold either spelling, the padded one as loaded or the plain one as chosen
    // from a list; both have to find the same test.
    for (const char *spec : {" R1", "R1"}) {
        h.HuData.RKikaku = QString::fromUtf8(spec);
        QStringList days;
        h.MakeDayList(days);
        EXPECT_EQ(days, QStringList{QStringLiteral("2024/04/01:1")}) << spec;
    }
}
