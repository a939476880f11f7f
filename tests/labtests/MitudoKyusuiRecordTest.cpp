/*
 * Checks how a density test travels between the record MKData and the table
 * KOTUZAIMITUDOHIJYUSIKEN: saving, loading, deleting, listing and summarising. A test is found by
 * project code, sample name and day, so these fields are set in MKData before the methods that
 * look one up. Loading writes into that same record, and so do some of the list methods, which is
 * why its content after a call is checked too. Questions and messages go to a ScriptedResponder,
 * which gives the prepared answers and keeps the texts.
 */
#include <QTreeWidget>

#include "MitudoKyusuiTestSupport.h"
#include "core/SettingsStore.h"
#include "platform/Grid.h"
#include "support/PackedField.h"

namespace {

using mitudo_test::day;

// Adds nothing to its base, which supplies store(), densityRows(), registerSample() and the notice
// count used below.
class MitudoKyusuiRecordTest : public mitudo_test::MitudoKyusuiTest {};

TEST_F(MitudoKyusuiRecordTest, AStoredTestIsOneRowOfKindTwoAndASecondSaveAsksBeforeOverwriting)
{
    TMitudoKyusuiShiken m;
    // Constructing the object is enough to make it the one MitudoKyusuiShiken() returns.
    EXPECT_EQ(MitudoKyusuiShiken(), &m);
    m.Clear();
    m.MKData.CODE = QStringLiteral("K1");
    m.MKData.Koujimei = QStringLiteral("本線工事");
    m.MKData.fZairyoName = QStringLiteral("6号砕石");
    m.MKData.PrintName = QStringLiteral("6号");
    m.MKData.fShikenbi = day(2024, 5, 10) + 0.6; // stored as the day
    m.MKData.Sikensya = QStringLiteral("山田");
    // No answer is prepared for the first save: it asks no question and is counted as one notice.
    ScriptedResponder r;
    ASSERT_TRUE(m.PutData());
    EXPECT_EQ(notices, 1);
    // Reads through a connection of its own, so the values come from the table and not from the
    // object under test. It looks at the first row only, which is enough while the table holds
    // one.
    const auto stored = [] {
        auto db = CreateDBConnection(GetFileDBName());
        db->Query.setSql(QStringLiteral("select * from KOTUZAIMITUDOHIJYUSIKEN"));
        db->Query.open();
        EXPECT_EQ(db->Query.fieldString(QStringLiteral("KUBUN")), "2");
        EXPECT_EQ(db->Query.fieldString(QStringLiteral("KOUJIID")), "K1");
        EXPECT_EQ(db->Query.fieldString(QStringLiteral("PRINTMEI")), "6号");
        EXPECT_EQ(db->Query.fieldDateTime(QStringLiteral("SIKENBI")), day(2024, 5, 10));
        TMitudoKyusui d{};
        EXPECT_TRUE(db->Query.fieldRecord(QStringLiteral("DATA"), d)); // the whole 1349 bytes
        return d.Sikensya.str();
    };
    EXPECT_EQ(stored(), "山田");

    m.MKData.Sikensya = QStringLiteral("鈴木");
    // No makes PutData return false and leaves the row as it was. Yes replaces the row, so the
    // count stays at 1.
    r.answer(platform::mrNo);
    EXPECT_FALSE(m.PutData());
    EXPECT_EQ(stored(), "山田");
    r.answer(platform::mrYes);
    EXPECT_TRUE(m.PutData());
    EXPECT_EQ(stored(), "鈴木");
    EXPECT_EQ(r.texts(), (QStringList{"データを上書き保存しますか？", "データを上書き保存しますか？"}));
    EXPECT_EQ(densityRows(), 1);

    // PutDataHidukeAll offers no overwriting: a day already taken brings a message and returns
    // false. With a free day the same record becomes a second row.
    r.answer(platform::mrOk);
    EXPECT_FALSE(m.PutDataHidukeAll());
    EXPECT_EQ(r.texts().last(), "2024/05/10のデータは保存できません。\nデータが存在します。");
    m.MKData.fShikenbi = day(2024, 5, 11);
    EXPECT_TRUE(m.PutDataHidukeAll());
    EXPECT_EQ(densityRows(), 2);
    EXPECT_TRUE(r.allAnswered());
}

TEST_F(MitudoKyusuiRecordTest, MissingNamesAreRefusedAndNothingIsWritten)
{
    TMitudoKyusuiShiken m;
    // Each case lacks one of the three required fields. The project code is left empty throughout,
    // so the check for a project goes by its name.
    const struct {
        const char *project, *sample;
        double when;
        const char *message;
    } cases[] = {{"", "6号砕石", day(2024, 1, 1), "工事名を選択してください。"},
                 {"本線工事", "", day(2024, 1, 1), "試料名を選択してください。"},
                 {"本線工事", "6号砕石", 0, "試験日を入力してください。"}};
    for (const auto &c : cases) {
        m.Clear();
        m.MKData.Koujimei = QString::fromUtf8(c.project);
        m.MKData.fZairyoName = QString::fromUtf8(c.sample);
        m.MKData.fShikenbi = c.when;
        // A new responder for each case keeps texts() down to the message of that case.
        ScriptedResponder r;
        r.answer(platform::mrOk);
        EXPECT_FALSE(m.PutData());
        EXPECT_EQ(r.texts(), QStringList{QString::fromUtf8(c.message)});
    }
    EXPECT_EQ(densityRows(), 0);
}

TEST_F(MitudoKyusuiRecordTest, LoadingFallsBackToTheNewestTestThenClearsOnlyTheMeasurements)
{
    TMitudoKyusuiShiken m;
    // The test of K2 is the newest of the three, so getting "new" further down shows that the
    // fallback stays within the project.
    store(m, "K1", "6号砕石", day(2024, 4, 1), "0", "old");
    store(m, "K1", "6号砕石", day(2024, 4, 8), "1", "new");
    store(m, "K2", "6号砕石", day(2024, 4, 20), "0", "other project");

    m.Clear();
    m.MKData.CODE = QStringLiteral("K1");
    m.MKData.fZairyoName = QStringLiteral("6号砕石");
    m.MKData.fShikenbi = day(2024, 4, 1);
    EXPECT_TRUE(m.CheckData());
    m.GetData();
    EXPECT_EQ(m.MKData.SikenData[0][0].str(), "old");

    m.MKData.fShikenbi = day(2024, 4, 5); // no test that day: the newest of project and sample
    m.GetData();
    EXPECT_EQ(m.MKData.SikenData[0][0].str(), "new");
    // The fallback also moves the record from 5 April to 8 April, the day of the test it loaded,
    // so key and values belong together afterwards.
    EXPECT_EQ(testenv::fieldValue(m.MKData.fShikenbi), day(2024, 4, 8));
    EXPECT_EQ(m.MKData.Kotuzai.str(), "1");
    EXPECT_EQ(m.MKData.Koujimei.str(), "本線工事");

    // A sample without tests in the project: remarks, flask volume and values go; the rest stays.
    m.MKData.fZairyoName = QStringLiteral("7号砕石");
    m.MKData.Furasuko = QStringLiteral("500");
    m.MKData.bikou = QStringLiteral("メモ\t");
    m.MKData.Sikensya = QStringLiteral("山田");
    m.MKData.fShikenbi = day(2024, 6, 1);
    m.GetData();
    EXPECT_EQ(m.MKData.SikenData[0][0].str(), "");
    EXPECT_EQ(m.MKData.Furasuko.str(), "");
    EXPECT_EQ(m.MKData.bikou.str(), "");
    EXPECT_EQ(m.MKData.fZairyoName.str(), "7号砕石");
    EXPECT_EQ(m.MKData.Sikensya.str(), "山田");
    EXPECT_EQ(m.MKData.Kotuzai.str(), "1");
    EXPECT_EQ(m.MKData.CODE.str(), "K1");
    EXPECT_EQ(testenv::fieldValue(m.MKData.fShikenbi), day(2024, 6, 1));

    // Any project: the sample's test of that day.
    m.MKData.fZairyoName = QStringLiteral("6号砕石");
    // CODE is still K1, yet the test of K2 is found, because this load goes by sample and day.
    m.MKData.fShikenbi = day(2024, 4, 20);
    m.GetDataAllData();
    EXPECT_EQ(m.MKData.SikenData[0][0].str(), "other project");

    // A remembered key: loaded when stored, nothing changes when not.
    m.GetOldData({QStringLiteral("K1"), QStringLiteral("6号砕石"), day(2024, 4, 1)});
    EXPECT_EQ(m.MKData.SikenData[0][0].str(), "old");
    m.GetOldData({QStringLiteral("K1"), QStringLiteral("6号砕石"), day(2030, 1, 1)});
    EXPECT_EQ(m.MKData.SikenData[0][0].str(), "old");

    // DeleteData works on the key held in MKData. One of the three rows goes, and CheckData then
    // finds nothing under that key.
    m.MKData.fShikenbi = day(2024, 4, 1);
    m.DeleteData();
    EXPECT_EQ(densityRows(), 2);
    EXPECT_FALSE(m.CheckData());
}

TEST_F(MitudoKyusuiRecordTest, AShortRecordLoadsIntoAClearedRecord)
{
    TMitudoKyusuiShiken m;
    store(m, "K1", "6号砕石", day(2024, 4, 8), "1", "whole");
    {
        // The row is inserted by hand because its blob is to hold just the first 100 bytes of a
        // record. The block ends the connection before the load below.
        TMitudoKyusui cut{};
        cut.Koujimei = QStringLiteral("本線工事");
        auto db = CreateDBConnection(GetFileDBName());
        db->Query.setSql(QStringLiteral("insert into KOTUZAIMITUDOHIJYUSIKEN (KOUJIID,KOUJIMEI,SIRYOUMEI,PRINTMEI,"
                                        "KUBUN,SIKENBI,DATA) values (:A,:B,:C,:D,:E,:F,:G)"));
        db->Query.setString(QStringLiteral("A"), QStringLiteral("K1"));
        db->Query.setString(QStringLiteral("B"), QStringLiteral("本線工事"));
        db->Query.setString(QStringLiteral("C"), QStringLiteral("短い"));
        db->Query.setString(QStringLiteral("D"), QStringLiteral("短い(印)"));
        db->Query.setString(QStringLiteral("E"), QStringLiteral("2"));
        db->Query.setDateTime(QStringLiteral("F"), day(2024, 5, 1));
        db->Query.setBlob(QStringLiteral("G"), QByteArray(reinterpret_cast<const char *>(&cut), 100));
        db->Query.execSql();
    }
    m.MKData.fZairyoName = QStringLiteral("短い");
    m.MKData.fShikenbi = day(2024, 5, 1);
    m.GetData(); // the record still holds the whole test loaded before
    EXPECT_EQ(m.MKData.SikenData[0][0].str(), "");
    EXPECT_EQ(m.MKData.Kotuzai.str(), "");
    EXPECT_EQ(m.MKData.fZairyoName.str(), "短い");
    EXPECT_EQ(m.MKData.CODE.str(), "K1");
    // The blob was cut from a record without a printed name, so this text can only come from the
    // PRINTMEI column.
    EXPECT_EQ(m.MKData.PrintName.str(), "短い(印)");
    EXPECT_EQ(testenv::fieldValue(m.MKData.fShikenbi), day(2024, 5, 1));
}

TEST_F(MitudoKyusuiRecordTest, ListsOfDaysProjectsAndTests)
{
    TMitudoKyusuiShiken m;
    store(m, "K1", "6号砕石", day(2024, 4, 1), "0", "a");
    store(m, "K1", "6号砕石", day(2024, 4, 8), "1", "b");
    store(m, "K1", "6号砕石", day(2024, 4, 15), "0", "c");
    store(m, "K2", "6号砕石", day(2024, 3, 1), "2", "d");

    m.MKData.CODE = QStringLiteral("K1");
    m.MKData.fZairyoName = QStringLiteral("6号砕石");
    QStringList days;
    // GetHiduke keeps to the project and lists the newest day first. GetHidukeKouji takes the
    // sample in every project, oldest day first, and adds the project name after a colon.
    m.GetHiduke(days);
    EXPECT_EQ(days, (QStringList{"2024/04/15", "2024/04/08", "2024/04/01"}));
    m.GetHidukeKouji(days);
    EXPECT_EQ(days, (QStringList{"2024/03/01:側道工事", "2024/04/01:本線工事", "2024/04/08:本線工事",
                                 "2024/04/15:本線工事"}));
    // The two kinds are alternatives, so giving the same one twice selects that kind alone. With 1
    // and 2 only 8 April is left, because the test of kind 2 belongs to K2.
    m.GetHidukeSokotsuOR(days, QStringLiteral("0"), QStringLiteral("0"));
    EXPECT_EQ(days, (QStringList{"2024/04/15", "2024/04/01"}));
    EXPECT_EQ(m.MKData.SikenData[0][0].str(), "a"); // the last test read
    m.GetHidukeSokotsuOR(days, QStringLiteral("1"), QStringLiteral("2"));
    EXPECT_EQ(days, QStringList{"2024/04/08"});

    QTreeWidget other;
    // Lists the tests of projects other than the code given, here the single one of K2.
    m.MakeAnyHidukeKoji(QStringLiteral("K1"), {}, other);
    ASSERT_EQ(other.topLevelItemCount(), 1);
    EXPECT_EQ(other.topLevelItem(0)->text(0), "2024/03/01");
    EXPECT_EQ(other.topLevelItem(0)->text(1), "K2");
    EXPECT_EQ(other.topLevelItem(0)->text(2), "側道工事");

    QTreeWidget all;
    m.MakeList(all);
    ASSERT_EQ(all.topLevelItemCount(), 4);
    const QTreeWidgetItem *first = all.topLevelItem(0);
    EXPECT_EQ((QStringList{first->text(0), first->text(1), first->text(2), first->text(3), first->text(4)}),
              (QStringList{"K1", "本線工事", "6号砕石", "6号砕石(印)", "2024/04/01"}));

    // The grid starts with three rows and must grow to a heading and four tests. cells takes the
    // column before the row, so the checks read row 4, the last test.
    platform::Grid grid;
    grid.setColCount(7);
    grid.setRowCount(3);
    m.MakeDeleteList(grid);
    EXPECT_EQ(grid.rowCount(), 5);
    EXPECT_EQ(grid.cells(1, 4), "K2");
    EXPECT_EQ(grid.cells(2, 4), "側道工事");
    EXPECT_EQ(grid.cells(5, 4), "2024/03/01");

    registerSample(QStringLiteral("6号砕石"), QStringLiteral("6号(印刷)"));
    // The sample registered with a third argument is listed by GetSiryoumei and left out by
    // GetSiryoumeiAlone.
    registerSample(QStringLiteral("砂"), QStringLiteral("砂"), QStringLiteral("再生骨材"));
    QStringList names;
    m.GetSiryoumeiAlone(names);
    EXPECT_EQ(names, QStringList{"6号砕石"});
    m.GetSiryoumei(names);
    EXPECT_EQ(names.size(), 2);
    // Takes the printed name from the register for the sample now in MKData.
    m.GetSiryouData();
    EXPECT_EQ(m.MKData.PrintName.str(), "6号(印刷)");
}

TEST_F(MitudoKyusuiRecordTest, TheSummaryLineGivesCountMaximumMinimumAndAverageOfTheAbsorption)
{
    TMitudoKyusuiShiken m;
    // The last argument is the absorption. The three tests of K1 give a maximum of 1.20, a minimum
    // of 0.90 and (1.20 + 1.05 + 0.90) / 3 = 1.05; the 9.00 of K2 is left out. The test of kind 2
    // counts too, although its layout keeps the average absorption one row lower than the others.
    store(m, "K1", "6号砕石", day(2024, 4, 1), "0", "a", QStringLiteral("1.20"));
    store(m, "K1", "6号砕石", day(2024, 4, 8), "0", "b", QStringLiteral("1.05"));
    store(m, "K1", "6号砕石", day(2024, 4, 15), "2", "c", QStringLiteral("0.90"));
    store(m, "K2", "6号砕石", day(2024, 4, 15), "0", "d", QStringLiteral("9.00"));
    QStringList lines;
    m.GetTorimatomeData(QStringLiteral("K1"), lines, QStringLiteral("6号砕石"), QStringLiteral("6号"));
    EXPECT_EQ(lines, QStringList{"6号\t\t密度吸水試験\t\t％\t3\t1.20\t0.90\t1.05\t－"});
    EXPECT_EQ(m.MKData.SikenData[0][0].str(), "c");

    // The stored texts are unchanged; the setting only affects how the figures are written, so
    // 1.20 comes out as 1.200.
    WriteSettingString(QStringLiteral("MitudoKyusui_KyusuiketaThree"), QStringLiteral("True"));
    lines.clear();
    m.GetTorimatomeData(QStringLiteral("K1"), lines, QStringLiteral("6号砕石"), QStringLiteral("6号"));
    EXPECT_EQ(lines, QStringList{"6号\t\t密度吸水試験\t\t％\t3\t1.200\t0.900\t1.050\t－"});

    // A sample without tests gives no line at all, not a line with a count of 0.
    lines.clear();
    m.GetTorimatomeData(QStringLiteral("K1"), lines, QStringLiteral("7号砕石"), QStringLiteral("7号"));
    EXPECT_TRUE(lines.isEmpty());
}

} // namespace
