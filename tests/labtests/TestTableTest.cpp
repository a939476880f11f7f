/*
 * Stores sieve and density tests through their record classes, then reads them back through the
 * table objects that HuruiTable and MitudoKyusuiTable return, comparing what each lookup, print
 * selection, list and delete finds. Each stored test carries a short mark in one cell of its DATA
 * record, so comparing marks shows which rows came back and in what order. The last case also
 * changes project codes directly in the database and then goes through THurui's own store. Steps
 * of a case share one record object and one set of rows, so the expected counts depend on the
 * stores and deletes before them.
 */
#include <QTreeWidget>

#include "MitudoKyusuiTestSupport.h"
#include "labtests/TestTable.h"
#include "platform/Grid.h"

// The table helper that both aggregate tests store through: where the table numbers the tests of a day, the number
// is part of every key, of the newest test and of the orders; where it does not, the number is ignored.

namespace {

using hurui_test::day;

class TestTableTest : public mitudo_test::MitudoKyusuiTest {
protected:
    // The No.1 retained mass on 19.0 of a sieve row: the mark each stored test carries.
    static QString sieveMark(const platform::Query &q)
    {
        TlHuruiData d{};
        q.fieldRecord(QStringLiteral("DATA"), d);
        // The padded-code case below writes its marks into this same cell, so the two places must
        // stay in step.
        return d.SikenData[0][7].str();
    }
    static QString densityMark(const platform::Query &q)
    {
        TMitudoKyusui d{};
        q.fieldRecord(QStringLiteral("DATA"), d);
        return d.SikenData[0][0].str();
    }
    // The marks of a print selection, in its order.
    static QStringList selection(const TTestTable &table, int N, const TTestKey &key,
                                 QString (*mark)(const platform::Query &))
    {
        auto db = CreateDBConnection(GetFileDBName());
        // SetReportQuery leaves opening the query to the caller; the marks then follow the row
        // order it asked for.
        table.SetReportQuery(db->Query, N, key);
        db->Query.open();
        QStringList marks;
        for (; !db->Query.eof(); db->Query.next())
            marks << mark(db->Query);
        return marks;
    }
    static QString loaded(bool (TTestTable::*load)(const TTestKey &, const TTestTable::RowReader &) const,
                          const TTestTable &table, const TTestKey &key, QString (*mark)(const platform::Query &))
    {
        // The dash stays unless the load hands a row to the reader. The load's own bool result is
        // not looked at.
        QString found = QStringLiteral("-");
        (table.*load)(key, [&](const platform::Query &q) { found = mark(q); });
        return found;
    }
};

TEST_F(TestTableTest, TheNumberOfANumberedTableIsPartOfEveryKeyAndOrder)
{
    THurui h;
    const TTestTable &t = HuruiTable();
    // In the marks 11 to 23 the first digit tells the day (1 for 1 April, 2 for 8 April) and the
    // second is the test number. 71 belongs to the other sample and K2 to the other project.
    const QString sample = QStringLiteral("6号砕石");
    // Stored out of order, so that only the queries' orders put them in order.
    HuruiTest::store(h, "K1", sample, day(2024, 4, 8), 3, "23");
    HuruiTest::store(h, "K1", sample, day(2024, 4, 1), 2, "12");
    HuruiTest::store(h, "K1", sample, day(2024, 4, 8), 1, "21");
    HuruiTest::store(h, "K1", sample, day(2024, 4, 1), 1, "11");
    HuruiTest::store(h, "K1", QStringLiteral("7号砕石"), day(2024, 3, 1), 1, "71");
    HuruiTest::store(h, "K2", sample, day(2024, 4, 1), 4, "K2");

    // LoadOrNewest tries the exact key first, so 1 April number 1 gives 11 although newer tests
    // exist. Nothing is stored on 1 May, so it falls back to 8 April and number 3 there, mark 23.
    // LoadAnyProject drops the project but keeps the number: K9 has no tests, yet number 4 finds
    // K2's row, while number 3 of 1 April exists in no project.
    const struct {
        const char *what;
        bool (TTestTable::*load)(const TTestKey &, const TTestTable::RowReader &) const;
        TTestKey key;
        const char *mark; // "-": nothing read
    } loads[] = {
        {"the key", &TTestTable::Load, {"K1", sample, day(2024, 4, 1), 2}, "12"},
        {"an unknown number", &TTestTable::Load, {"K1", sample, day(2024, 4, 1), 5}, "-"},
        {"the key, not the newest", &TTestTable::LoadOrNewest, {"K1", sample, day(2024, 4, 1), 1}, "11"},
        {"the highest number of the newest day", &TTestTable::LoadOrNewest, {"K1", sample, day(2024, 5, 1), 1}, "23"},
        {"any project by number", &TTestTable::LoadAnyProject, {"K9", sample, day(2024, 4, 1), 4}, "K2"},
        {"any project, an unknown number", &TTestTable::LoadAnyProject, {"K1", sample, day(2024, 4, 1), 3}, "-"},
    };
    for (const auto &c : loads)
        EXPECT_EQ(loaded(c.load, t, c.key, sieveMark), c.mark) << c.what;

    const TTestKey key{"K1", sample, day(2024, 4, 8), 1};
    // N widens the selection: 0 takes the one test of the key, 1 the tests of its project and
    // sample, 2 those of the project's other samples too. With 2, sample goes before day, so 71
    // comes last although its day in March is the oldest. K2's test stays out throughout.
    EXPECT_EQ(selection(t, 0, key, sieveMark), QStringList{"21"});
    EXPECT_EQ(selection(t, 1, key, sieveMark), (QStringList{"11", "12", "21", "23"}));
    EXPECT_EQ(selection(t, 2, key, sieveMark), (QStringList{"11", "12", "21", "23", "71"}));

    QStringList summary;
    EXPECT_EQ(t.ForEachTest("K1", sample, [&](const platform::Query &q) { summary << sieveMark(q); }), 4);
    // Day by day from the oldest; the numbers of one day in any order.
    QStringList first = summary.mid(0, 2), second = summary.mid(2);
    // Sorting each pair by itself forgives only the order within a day. Were 21 to come before 12,
    // the joined list would read 11, 21, 12, 23 and still fail.
    first.sort();
    second.sort();
    EXPECT_EQ(first + second, (QStringList{"11", "12", "21", "23"}));

    platform::Grid grid;
    grid.setColCount(8);
    grid.setRowCount(2);
    t.FillDeleteList(grid);
    QStringList numbers;
    // Reading starts below row 0, and the grid must have grown from 2 rows to 7 for the six tests.
    // K2's test comes last although its day is older than some of K1's.
    for (int r = 1; r < grid.rowCount(); ++r)
        numbers << grid.cells(3, r) + QLatin1Char(' ') + grid.cells(5, r) + QLatin1Char('#') + grid.cells(6, r);
    EXPECT_EQ(numbers, (QStringList{"6号砕石 2024/04/01#1", "6号砕石 2024/04/01#2", "6号砕石 2024/04/08#1",
                                    "6号砕石 2024/04/08#3", "7号砕石 2024/03/01#1", "6号砕石 2024/04/01#4"}));

    QTreeWidget others;
    t.FillOtherProjects("K1", sample, others);
    // The project passed in is left out, so only K2's test of this sample remains.
    ASSERT_EQ(others.topLevelItemCount(), 1);
    EXPECT_EQ(others.topLevelItem(0)->text(1), "K2");
    EXPECT_EQ(others.topLevelItem(0)->text(3), "4");

    // Deleting one number leaves the other tests of that day.
    t.Delete(key);
    EXPECT_FALSE(t.Exists(key));
    EXPECT_TRUE(t.Exists({"K1", sample, day(2024, 4, 8), 3}));
    EXPECT_EQ(rows(), 5);
}

TEST_F(TestTableTest, AnUnnumberedTableIgnoresTheNumber)
{
    TMitudoKyusuiShiken m;
    const TTestTable &t = MitudoKyusuiTable();
    const QString sample = QStringLiteral("細砂");
    store(m, "K1", sample, day(2024, 4, 8), "0", "48");
    store(m, "K1", sample, day(2024, 4, 1), "0", "41");
    store(m, "K2", sample, day(2024, 4, 8), "0", "K2");

    // No test was stored with number 7; the day alone picks the row here.
    EXPECT_EQ(loaded(&TTestTable::Load, t, {"K1", sample, day(2024, 4, 1), 7}, densityMark), "41");
    EXPECT_EQ(loaded(&TTestTable::LoadOrNewest, t, {"K1", sample, day(2024, 5, 1), 0}, densityMark), "48");
    // With N at 1, neither day 0 nor number 9 narrows the selection.
    EXPECT_EQ(selection(t, 1, {"K1", sample, 0, 9}, densityMark), (QStringList{"41", "48"}));

    QTreeWidget list;
    t.FillList(list);
    ASSERT_EQ(list.topLevelItemCount(), 3);
    EXPECT_EQ(list.columnCount(), 5);
    EXPECT_EQ(t.Days("K1", sample), (QStringList{"2024/04/08", "2024/04/01"}));
    // Days gives the newest first, but here the two days of 本線工事 run from the oldest.
    EXPECT_EQ(t.DaysWithProjects(sample),
              (QStringList{"2024/04/08:側道工事", "2024/04/01:本線工事", "2024/04/08:本線工事"}));

    t.Delete({"K1", sample, day(2024, 4, 8), 3});
    // Number 3 does not stop the delete, and K2's test of the same day survives: three rows less
    // one.
    EXPECT_EQ(densityRows(), 2);
}

// A test an older program stored under the project code with blanks around it (" K1") is K1's: loaded, printed,
// stored over and deleted by K1, a new test of its key refused; an いいえ to the overwrite leaves its row as it was.
TEST_F(TestTableTest, ATestStoredUnderAPaddedProjectCodeIsTheProjects)
{
    THurui h;
    const TTestTable &t = HuruiTable();
    const QString sample = QStringLiteral("6号砕石");
    HuruiTest::store(h, "K1", sample, day(2024, 4, 1), 1, "11");
    HuruiTest::store(h, "K1", sample, day(2024, 4, 8), 2, "22");
    HuruiTest::store(h, "K2", sample, day(2024, 4, 1), 1, "K2");
    {
        auto db = CreateDBConnection(GetFileDBName());
        db->Query.setSql(QStringLiteral("update KOTUZAIHURUIWAKESIKEN set KOUJIID=' K1' where KOUJIID='K1'"));
        db->Query.execSql();
    }
    // If the update had missed these rows, the checks below would pass on plain codes and prove
    // nothing, so the case stops here.
    ASSERT_EQ(rows(QStringLiteral("where KOUJIID=' K1'")), 2);

    // Blanks are ignored on both sides: " K1 " finds a row stored as " K1". The number still
    // counts, so 8 April number 1 reads nothing while number 2 is there.
    const struct {
        const char *what;
        bool newest;
        TTestKey key;
        const char *mark; // "-": nothing read
    } loads[] = {
        {"the key", false, {"K1", sample, day(2024, 4, 1), 1}, "11"},
        {"the code typed with blanks", false, {" K1 ", sample, day(2024, 4, 8), 2}, "22"},
        {"another number", false, {"K1", sample, day(2024, 4, 8), 1}, "-"},
        {"the newest", true, {"K1", sample, day(2024, 5, 1), 1}, "22"},
        {"another project", false, {"K2", sample, day(2024, 4, 1), 1}, "K2"},
    };
    for (const auto &c : loads)
        EXPECT_EQ(loaded(c.newest ? &TTestTable::LoadOrNewest : &TTestTable::Load, t, c.key, sieveMark), c.mark)
            << c.what;

    const TTestKey key{"K1", sample, day(2024, 4, 8), 2};
    EXPECT_EQ(selection(t, 0, key, sieveMark), QStringList{"22"});
    EXPECT_EQ(selection(t, 1, key, sieveMark), (QStringList{"11", "22"}));
    EXPECT_EQ(selection(t, 2, key, sieveMark), (QStringList{"11", "22"}));
    EXPECT_EQ(t.ForEachTest("K1", sample, [](const platform::Query &) {}), 2);

    // Fills the shared record from the key and runs PutData, with answer as the scripted reply to
    // the overwrite question. The result is PutData's own, so a refused overwrite shows as false.
    const auto put = [&](const TTestKey &k, const QString &mark, int answer) {
        h.DBClear();
        h.HuData.CODE = k.code;
        h.HuData.Koujimei = KoujiNameOfCode(StoredNameOf(k.code));
        h.HuData.fZairyoName = k.sample;
        h.HuData.fShikenbi = k.day;
        h.HuData.DNo = k.number;
        h.HuData.RKikaku = hurui_test::kSpec;
        h.HuData.SikenData[0][7] = mark;
        ScriptedResponder r;
        r.answer(answer);
        return h.PutData();
    };
    const TTestKey first{"K1", sample, day(2024, 4, 1), 1};
    {
        h.HuData.CODE = first.code;
        h.HuData.fZairyoName = first.sample;
        h.HuData.fShikenbi = first.day;
        h.HuData.DNo = first.number;
        ScriptedResponder r;
        r.answer(platform::mrOk);
        EXPECT_FALSE(h.PutDataHidukeAll()) << "a new test where K1's is stored";
    }
    EXPECT_FALSE(put(first, "no", platform::mrNo));
    EXPECT_EQ(rows(QStringLiteral("where KOUJIID=' K1'")), 2) << "いいえ leaves the rows as they were";
    EXPECT_EQ(loaded(&TTestTable::Load, t, first, sieveMark), "11");
    EXPECT_TRUE(put(first, "yes", platform::mrYes));
    EXPECT_EQ(rows(), 3) << "replaced, not beside it";
    // The replaced row no longer carries the leading blank, so the padded rows drop from two to
    // one; the one left is the test of 8 April.
    EXPECT_EQ(rows(QStringLiteral("where KOUJIID=' K1'")), 1);
    EXPECT_EQ(loaded(&TTestTable::Load, t, first, sieveMark), "yes");

    EXPECT_TRUE(t.Delete(key));
    EXPECT_EQ(rows(QStringLiteral("where KOUJIID=' K1'")), 0);
    EXPECT_FALSE(t.Exists(key));
    // What remains is the replaced test of 1 April and K2's.
    EXPECT_EQ(rows(), 2);
}

} // namespace
