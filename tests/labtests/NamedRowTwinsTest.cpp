// Tables whose rows an older program may have stored under a name with blanks around it (the list orders, the
// print offsets, the mix records, the simulations, the test sheets and the projects). Such a row is the record of
// the name without them, as in every register: "K1" loads, replaces (its name put back to "K1") and deletes the
// row stored only under "K1 ", " K1" or "K1　". Beside a row stored as "K1" itself, "K1 " is a twin, which the
// engine's "=" takes for the same name: a store, a second store and a delete of "K1" touch the row "K1" only, and
// the twin keeps its name and its data.
#include <algorithm>
#include <functional>

#include <QRegularExpression>
#include <QTreeWidget>

#include "MitudoKyusuiTestSupport.h"
#include "calc/marshall/MrsSimStore.h"
#include "calc/sitemix/TGHSimulation.h"
#include "core/schema/RowKeys.h"
#include "labtests/TAddShiken.h"
#include "labtests/TKotuzaiItiran.h"
#include "labtests/TMitsudoOVData.h"
#include "platform/Grid.h"
#include "platform/NumberInput.h"
#include "record/MarshallRecords.h"
#include "record/TPrintHaigoritu.h"
#include "registers/TGozaiDef.h"
#include "registers/TSikenNarabi.h"

namespace {

using hurui_test::day;

const double kTwinDay = day(2024, 4, 1);

// Whether the overwrite questions are answered No (a store then stores nothing), else a store must store.
bool g_answeredNo = false;
void storedAsAnswered(bool stored)
{
    if (!g_answeredNo) {
        ASSERT_TRUE(stored);
    }
}

// One table: its database, table and name column, the program's store of the row of a name (mark tells one store's
// data from another's) and its delete by a name, where it has one.
struct NamedRowTable {
    const char *what;
    bool haigou; // the mix-design database, else the quality-control one
    const char *table;
    const char *column;
    std::function<void(const QString &name, int mark)> store;
    std::function<void(const QString &name)> remove = {};
    // The mark of the record the program loads for the name, where it loads one.
    std::function<QString(const QString &name)> load = {};
    // The test days the program lists for the name, where it lists them.
    std::function<QStringList(const QString &name)> days = {};
    // The program's lists of the name's tests (its tests of other projects seen from another one, ...), each test
    // its day.
    std::vector<std::function<QStringList(const QString &name)>> lists = {};
    // The mark of the test the program loads for the name on a day without one (the newest test), where it does.
    std::function<QString(const QString &name)> newest = {};
    // The sample names of the program's list of every test, where it has one.
    std::function<QStringList()> every = {};
};


// Each test sheet's record emptied, then keyed by the sample name on the twins' day of project K1.
void keyed(THurui &h, const QString &n)
{
    h.DBClear();
    h.HuData.CODE = QStringLiteral("K1");
    h.HuData.Koujimei = QStringLiteral("本線工事");
    h.HuData.fZairyoName = n;
    h.HuData.fShikenbi = kTwinDay;
    h.HuData.DNo = 1;
    h.HuData.RKikaku = hurui_test::kSpec;
}
void keyed(TMitudoKyusuiShiken &m, const QString &n)
{
    m.Clear();
    m.MKData.CODE = QStringLiteral("K1");
    m.MKData.Koujimei = QStringLiteral("本線工事");
    m.MKData.fZairyoName = n;
    m.MKData.fShikenbi = kTwinDay;
    m.MKData.Kotuzai = QStringLiteral("粗骨材");
}
void keyed(TKotuzaiItiran &t, const QString &n)
{
    t.ItiData = TItiranData{};
    t.ItiData.fZairyoName = n;
    t.ItiData.fShikenbi = kTwinDay;
}
void keyed(TMitsudoOVData &g, const QString &n)
{
    g.Clear();
    g.MOVD.CODE = QStringLiteral("K1");
    g.MOVD.Koujimei = QStringLiteral("本線工事");
    g.MOVD.fZairyoName = n;
    g.MOVD.Shikenbi = kTwinDay;
}
void keyed(TTanniYousekiShiken &t, const QString &n)
{
    t.DataClear();
    t.Head().KoujiID = QStringLiteral("K1");
    t.Head().Koujimei = QStringLiteral("本線工事");
    t.Head().Siryoumei = n;
    t.Head().Sikenbi = kTwinDay;
}

// The texts of column COLUMN of a list, top to bottom.
QStringList texts(const QTreeWidget &tree, int column)
{
    QStringList texts;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        texts << tree.topLevelItem(i)->text(column);
    return texts;
}

// The days listed by a test sheet keyed by a name.
template <class Sheet, class Base>
std::function<QStringList(const QString &)> daysListed(void (Base::*list)(QStringList &))
{
    return [list](const QString &n) {
        Sheet s;
        keyed(s, n);
        QStringList days;
        (s.*list)(days);
        return days;
    };
}

// The sample names in the list of every test of a test sheet, in column COLUMN.
template <class Sheet>
std::function<QStringList()> everyListed(int column)
{
    return [column] {
        Sheet s;
        QTreeWidget tree;
        s.MakeList(tree);
        return texts(tree, column);
    };
}

// The tests a test sheet keyed by a name prints: N 0 the test of the key, 1 the project's tests of the sample.
template <class Sheet>
std::function<QStringList(const QString &)> printed(int N)
{
    return [N](const QString &n) {
        Sheet s;
        keyed(s, n);
        auto db = CreateDBConnection(GetFileDBName());
        s.SetReportQuery(db->Query, N);
        QStringList days;
        for (db->Query.open(); !db->Query.eof(); db->Query.next())
            days << TestDayText(db->Query.fieldDateTime(QStringLiteral("SIKENBI")));
        FreeDBConnection(db);
        return days;
    };
}

// A list of the 一覧表 of a material keyed by a name, each test its day.
std::function<QStringList(const QString &)> itiranListed(void (TKotuzaiItiran::*list)(QTreeWidget &))
{
    return [list](const QString &n) {
        TKotuzaiItiran t;
        keyed(t, n);
        QTreeWidget tree;
        (t.*list)(tree);
        return texts(tree, 1);
    };
}

// The tests of other projects listed by a test sheet keyed by a name, seen from project K9.
template <class Sheet, class List>
std::function<QStringList(const QString &)> otherProjectsListed(List list)
{
    return [list](const QString &n) {
        Sheet s;
        keyed(s, n);
        QTreeWidget tree;
        list(s, tree);
        return texts(tree, 0);
    };
}

std::vector<NamedRowTable> namedRowTables()
{
    return {
        {"product and sample order", false, "GOUZAINARABI", "NAME",
         [](const QString &n, int mark) { TourokuSiryou().PutData2(n, mark); },
         [](const QString &n) { TourokuSiryou().RemoveFromNarabi(n); }},
        {"test order", false, "SIKENNARABI", "SIKENMEI", [](const QString &n, int mark) { TSikenNarabi().PutData(n, mark); }},
        {"print offsets", false, "HINKANPRINTOFFSETDATA", "NAME",
         [](const QString &n, int mark) {
             GozaiDef().OffsetX = QString::number(mark);
             GozaiDef().OffsetY = QStringLiteral("0");
             GozaiDef().PutOffSet(n, QStringLiteral("縦"));
         },
         nullptr,
         [](const QString &n) {
             GozaiDef().GetOffset(n, QStringLiteral("縦"));
             return GozaiDef().OffsetX;
         }},
        {"mix record", true, "HAIGOUDATA", "KONGOUBUTUNAME",
         [](const QString &n, int mark) {
             PrintHaigoritu().PData.PrintMei1 = QString::number(mark);
             PrintHaigoritu().PutData(n);
         },
         [](const QString &n) { PrintHaigoritu().DelData(n); },
         [](const QString &n) {
             PrintHaigoritu().GetData(n);
             return PrintHaigoritu().PData.PrintMei1.str();
         }},
        {"site-mix simulation", true, "GHSIM", "DATANAME",
         [](const QString &n, int mark) {
             TGHSimulation g;
             g.IGHSImData.IBin[0].Ryudo[0] = QString::number(mark);
             g.PutData(n);
         },
         [](const QString &n) { TGHSimulation().DelData(n); },
         [](const QString &n) {
             // What the list shows is what loads.
             QStringList shown;
             TGHSimulation().MakeList(shown);
             EXPECT_EQ(shown.filter(QStringLiteral("K1")), QStringList{n});
             TGHSimulation g;
             g.GetData(n);
             return g.IGHSImData.IBin[0].Ryudo[0].str();
         }},
        {"marshall simulation rows", true, "MRSSIM", "DATANAME",
         [](const QString &n, int mark) {
             TISimData d{};
             d.ISimName = n + QString::number(mark);
             mrssim::SimRowTable<TISimData>(QStringLiteral("MRSSIM")).write(n, d);
         },
         [](const QString &n) { mrssim::SimRowTable<TISimData>(QStringLiteral("MRSSIM")).remove(n); },
         [](const QString &n) {
             TISimData d{};
             mrssim::SimRowTable<TISimData>(QStringLiteral("MRSSIM")).read(n, d);
             return d.ISimName.str().mid(2);
         }},
        {"sieve test", false, "KOTUZAIHURUIWAKESIKEN", "SIRYOUMEI",
         [](const QString &n, int mark) {
             THurui h;
             keyed(h, n);
             h.HuData.SikenData[0][7] = QString::number(mark);
             storedAsAnswered(h.PutData());
         },
         [](const QString &n) {
             THurui h;
             keyed(h, n);
             EXPECT_TRUE(h.DeleteData());
         },
         [](const QString &n) {
             THurui h;
             keyed(h, n);
             h.GetOldData({QStringLiteral("K1"), n, kTwinDay, 1});
             return h.HuData.SikenData[0][7].str();
         },
         daysListed<THurui>(&THurui::GetHiduke),
         {otherProjectsListed<THurui>([](THurui &h, QTreeWidget &t) { h.MakeAnyHidukeKoji(QStringLiteral("K9"), t); }),
          [](const QString &n) {
              // the days of the 粒度規格
              THurui h;
              keyed(h, n);
              QStringList days;
              h.MakeDayList(days);
              return days.replaceInStrings(QStringLiteral(":1"), QString());
          },
          [](const QString &n) {
              // the 変換 list
              THurui h;
              platform::Grid grid;
              grid.setColumnCount(3);
              h.MakeListConvert(grid, QStringLiteral("K1"), n);
              QStringList days;
              for (int row = 1; row < grid.rowCount() && !grid.cells(1, row).isEmpty(); ++row)
                  days << grid.cells(1, row);
              return days;
          },
          itiranListed(&TKotuzaiItiran::MakeListHurui), printed<THurui>(0), printed<THurui>(1)},
         [](const QString &n) {
             THurui h;
             keyed(h, n);
             h.HuData.fShikenbi = day(2024, 5, 1);
             h.GetData();
             return h.HuData.SikenData[0][7].str();
         },
         everyListed<THurui>(2)},
        {"density test", false, "KOTUZAIMITUDOHIJYUSIKEN", "SIRYOUMEI",
         [](const QString &n, int mark) {
             TMitudoKyusuiShiken m;
             keyed(m, n);
             m.MKData.SikenData[0][0] = QString::number(mark);
             storedAsAnswered(m.PutData());
         },
         [](const QString &n) {
             TMitudoKyusuiShiken m;
             keyed(m, n);
             EXPECT_TRUE(m.DeleteData());
         },
         [](const QString &n) {
             TMitudoKyusuiShiken m;
             keyed(m, n);
             m.GetData();
             return m.MKData.SikenData[0][0].str();
         },
         daysListed<TMitudoKyusuiShiken>(&TMitudoKyusuiShiken::GetHiduke),
         {otherProjectsListed<TMitudoKyusuiShiken>([](TMitudoKyusuiShiken &m, QTreeWidget &t) {
             m.MakeAnyHidukeKoji(QStringLiteral("K9"), QString(), t);
         }),
          itiranListed(&TKotuzaiItiran::MakeListMitudo), printed<TMitudoKyusuiShiken>(0),
          printed<TMitudoKyusuiShiken>(1)},
         [](const QString &n) {
             TMitudoKyusuiShiken m;
             keyed(m, n);
             m.MKData.fShikenbi = day(2024, 5, 1);
             m.GetData();
             return m.MKData.SikenData[0][0].str();
         },
         everyListed<TMitudoKyusuiShiken>(2)},
        {"aggregate test list", false, "ASKOTUZAISIKENITIRANHYOU", "SIRYOUMEI",
         [](const QString &n, int mark) {
             TKotuzaiItiran t;
             keyed(t, n);
             t.ItiData.Kikaku[0] = QString::number(mark);
             storedAsAnswered(t.PutData());
         },
         [](const QString &n) {
             TKotuzaiItiran t;
             keyed(t, n);
             t.DeleteData();
         },
         [](const QString &n) {
             TKotuzaiItiran t;
             keyed(t, n);
             t.GetData();
             return t.ItiData.Kikaku[0].str();
         },
         daysListed<TKotuzaiItiran>(&TKotuzaiItiran::GetSakuseibi),
         {},
         {},
         everyListed<TKotuzaiItiran>(0)},
        {"combined density", false, "MITUDOGOUSEIDATA", "SIRYOUMEI",
         [](const QString &n, int mark) {
             TMitsudoOVData g;
             keyed(g, n);
             g.MOVD.GouseiKyusui = QString::number(mark);
             storedAsAnswered(g.PutData());
         },
         [](const QString &n) {
             TMitsudoOVData g;
             keyed(g, n);
             g.DeleteData();
         },
         [](const QString &n) {
             TMitsudoOVData g;
             keyed(g, n);
             g.GetData();
             return g.MOVD.GouseiKyusui.str();
         },
         daysListed<TMitsudoOVData>(&TMitsudoOVData::GetHiduke),
         {itiranListed(&TKotuzaiItiran::MakeListGousei)},
         {},
         everyListed<TMitsudoOVData>(2)},
        {"unit volume mass test", false, "TANNIYOUSEKISITSURYOU", "SIRYOUMEI",
         [](const QString &n, int mark) {
             TTanniYousekiShiken t;
             keyed(t, n);
             t.Head().Printmei = QString::number(mark);
             storedAsAnswered(t.PutData());
         },
         [](const QString &n) {
             TTanniYousekiShiken t;
             keyed(t, n);
             EXPECT_TRUE(t.DeleteShowData());
         },
         [](const QString &n) {
             TTanniYousekiShiken t;
             keyed(t, n);
             t.GetData();
             return t.Head().Printmei.str();
         },
         daysListed<TTanniYousekiShiken>(&TAddShiken::GetSikenbi),
         {},
         {},
         everyListed<TTanniYousekiShiken>(2)},
        {"project", false, "KOJI", "CODE",
         [](const QString &n, int mark) { ASSERT_TRUE(PutKouji(n, QStringLiteral("工事%1").arg(mark))); },
         [](const QString &n) { DeleteKouji(n); },
         [](const QString &n) { return KoujiNameOfCode(n).remove(QStringLiteral("工事")); }},
    };
}

class NamedRowTwins : public mitudo_test::MitudoKyusuiTest {
protected:
    void TearDown() override
    {
        FreeGozaiDef();
        FreePrintHaigoritu();
        MitudoKyusuiTest::TearDown();
    }

    // Every row of the table as stored, each its name and then all its columns, sorted.
    static QStringList rowsOf(const NamedRowTable &t)
    {
        platform::Database db(t.haigou ? GetFileDBNameHaigou() : GetFileDBName());
        platform::Query q(db);
        q.setSql(QStringLiteral("select * from %1").arg(QLatin1String(t.table)));
        QStringList rows;
        for (q.open(); !q.eof(); q.next()) {
            QString row = QStringLiteral("「%1」").arg(q.fieldString(QLatin1String(t.column)));
            for (const QString &column : q.fieldNames())
                row += QLatin1Char('|') + QString::fromLatin1(q.fieldBlob(column).toHex()) + q.fieldString(column);
            rows << row;
        }
        rows.sort();
        return rows;
    }
    static QStringList namesOf(const NamedRowTable &t)
    {
        QStringList names;
        for (const QString &row : rowsOf(t))
            names << row.section(QLatin1Char('|'), 0, 0);
        return names;
    }
    static QStringList rowsNamed(const NamedRowTable &t, const QString &name)
    {
        return rowsOf(t).filter(QRegularExpression(QStringLiteral("^「%1」\\|").arg(QRegularExpression::escape(name))));
    }

    // What an older program left: a row of the table stored under the name as given (the engine's "=" takes it
    // for the name without its blanks), made by the program under another name and renamed. A database of that
    // program holds no unique key over such rows; a fresh one's is dropped to stand for it. The first such row of
    // a case (alone) empties the table of every other (the fixture's projects go).
    static void storeAs(const NamedRowTable &t, const QString &stored, int mark, bool alone)
    {
        t.store(QStringLiteral("T0"), mark);
        platform::Database db(t.haigou ? GetFileDBNameHaigou() : GetFileDBName());
        platform::Query q(db);
        if (alone) {
            q.setSql(QStringLiteral("delete from %1 where %2<>'T0'").arg(QLatin1String(t.table), QLatin1String(t.column)));
            q.execSql();
        }
        for (const schema::RowKey &k : t.haigou ? schema::HaigouRowKeys() : schema::QualityRowKeys()) {
            if (k.numbered || QLatin1String(k.table) != QLatin1String(t.table))
                continue;
            q.setSql(QStringLiteral("alter table %1 drop constraint %2")
                         .arg(QLatin1String(t.table), schema::UniqueConstraintOf(QLatin1String(t.table),
                                                                                 QLatin1String(k.column))));
            try {
                q.execSql();
            } catch (const platform::DatabaseError &) {
                // not there (never made, or dropped before)
            }
        }
        q.setSql(QStringLiteral("update %1 set %2=:B where %2=:A").arg(QLatin1String(t.table), QLatin1String(t.column)));
        q.setString(QStringLiteral("A"), QStringLiteral("T0"));
        q.setString(QStringLiteral("B"), stored);
        q.execSql();
    }
};

} // namespace

TEST_F(NamedRowTwins, AStoreOrDeleteOfANameLeavesTheRowOfThatNameWithBlanksAfterItAlone)
{
    ScriptedResponder r;
    r.answerAllWith(platform::mrYes);
    for (const NamedRowTable &t : namedRowTables()) {
        SCOPED_TRACE(t.what);
        const QString twin = QStringLiteral("K1 ");
        storeAs(t, twin, 7, true);
        storeAs(t, QStringLiteral("K1"), 8, false);
        const QStringList twinRows = rowsNamed(t, twin);
        ASSERT_EQ(twinRows.size(), 1);
        if (t.load) {
            EXPECT_EQ(t.load(QStringLiteral("K1")), QStringLiteral("8")) << "the name loads its own row";
        }
        if (t.days) {
            EXPECT_EQ(t.days(QStringLiteral("K1")), QStringList{QStringLiteral("2024/04/01")}) << "the day once";
        }
        for (const auto &list : t.lists) {
            EXPECT_EQ(list(QStringLiteral("K1")), QStringList{QStringLiteral("2024/04/01")}) << "the test once";
        }
        if (t.newest) {
            EXPECT_EQ(t.newest(QStringLiteral("K1")), QStringLiteral("8")) << "the newest test is the name's own row";
        }
        if (t.every) {
            EXPECT_EQ(t.every(), QStringList{QStringLiteral("K1")}) << "the test once in the list of every test";
        }
        // The first store of the name adds its row; the second replaces it. Neither reaches the twin.
        t.store(QStringLiteral("K1"), 1);
        EXPECT_EQ(namesOf(t), (QStringList{QStringLiteral("「K1 」"), QStringLiteral("「K1」")}));
        t.store(QStringLiteral("K1"), 2);
        EXPECT_EQ(namesOf(t), (QStringList{QStringLiteral("「K1 」"), QStringLiteral("「K1」")}));
        EXPECT_EQ(rowsNamed(t, twin), twinRows) << "the twin's data is its own";
        if (t.load) {
            EXPECT_EQ(t.load(QStringLiteral("K1")), QStringLiteral("2"));
        }
        if (t.remove) {
            t.remove(QStringLiteral("K1"));
            EXPECT_EQ(namesOf(t), QStringList{QStringLiteral("「K1 」")}) << "the delete of the name deletes its row only";
        }
    }
}

TEST_F(NamedRowTwins, ARowStoredOnlyWithBlanksAroundTheNameIsLoadedReplacedAndDeletedByTheName)
{
    ScriptedResponder r;
    r.answerAllWith(platform::mrYes);
    for (const NamedRowTable &t : namedRowTables()) {
        for (const QString &padded : {QStringLiteral("K1 "), QStringLiteral(" K1"), QStringLiteral("K1\u3000")}) {
            SCOPED_TRACE(QStringLiteral("%1, stored as 「%2」").arg(QLatin1String(t.what), padded).toStdString());
            storeAs(t, padded, 7, true);
            if (t.load) {
                EXPECT_EQ(t.load(QStringLiteral("K1")), QStringLiteral("7")) << "the name loads the padded row";
            }
            if (t.days) {
                EXPECT_EQ(t.days(QStringLiteral("K1")), QStringList{QStringLiteral("2024/04/01")});
            }
            for (const auto &list : t.lists) {
                EXPECT_EQ(list(QStringLiteral("K1")), QStringList{QStringLiteral("2024/04/01")}) << "listed as its test";
            }
            if (t.newest) {
                EXPECT_EQ(t.newest(QStringLiteral("K1")), QStringLiteral("7")) << "the newest test of the name";
            }
            if (t.every) {
                EXPECT_EQ(t.every(), QStringList{QStringLiteral("K1")}) << "listed under the name in the list of every test";
            }
            t.store(QStringLiteral("K1"), 3);
            EXPECT_EQ(namesOf(t), QStringList{QStringLiteral("「K1」")}) << "the store replaced the row, under the name";
            if (t.load) {
                EXPECT_EQ(t.load(QStringLiteral("K1")), QStringLiteral("3"));
            }
            if (t.remove) {
                storeAs(t, padded, 7, true);
                t.remove(QStringLiteral("K1"));
                EXPECT_EQ(namesOf(t), QStringList{}) << "the delete of the name deleted the padded row";
            }
        }
    }
}

TEST_F(NamedRowTwins, APrintOfTheProjectsTestsOfANamePrintsEachTestOnceWhereATwinStandsBesideItsRow)
{
    // " K1" is the test of K1 on one day and a twin beside the row "K1" on another: each day prints once.
    for (const NamedRowTable &t : namedRowTables()) {
        if (QLatin1String(t.what) != QLatin1String("sieve test") && QLatin1String(t.what) != QLatin1String("density test"))
            continue;
        SCOPED_TRACE(t.what);
        storeAs(t, QStringLiteral(" K1"), 7, true);
        platform::Database db(GetFileDBName());
        platform::Query q(db);
        q.setSql(QStringLiteral("update %1 set SIKENBI=:B").arg(QLatin1String(t.table)));
        q.setDateTime(QStringLiteral("B"), day(2024, 5, 1));
        q.execSql();
        storeAs(t, QStringLiteral(" K1"), 8, false);
        storeAs(t, QStringLiteral("K1"), 9, false);
        const std::function<QStringList(const QString &)> print =
            QLatin1String(t.what) == QLatin1String("sieve test") ? printed<THurui>(1) : printed<TMitudoKyusuiShiken>(1);
        EXPECT_EQ(print(QStringLiteral("K1")), (QStringList{QStringLiteral("2024/04/01"), QStringLiteral("2024/05/01")}));
    }
}

// 上書き保存 answered いいえ over a row stored only under the name with blanks around it (or beside such a twin):
// the rows stay as they were, name and data, and nothing says that a record was stored.
TEST_F(NamedRowTwins, AnOverwriteAnsweredNoLeavesTheRowsAsTheyWereAndClaimsNothing)
{
    int asked = 0;
    for (const NamedRowTable &t : namedRowTables()) {
        for (const bool twin : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1%2").arg(QLatin1String(t.what), twin ? QStringLiteral(", twins") : QString()).toStdString());
            {
                ScriptedResponder yes;
                yes.answerAllWith(platform::mrYes);
                storeAs(t, QStringLiteral(" K1"), 7, true);
                if (twin)
                    storeAs(t, QStringLiteral("K1\u3000"), 8, false);
            }
            const QStringList before = rowsOf(t);
            ScriptedResponder no;
            no.answerAllWith(platform::mrNo);
            platform::RoundedNumbersWatch watch;
            g_answeredNo = true;
            t.store(QStringLiteral("K1"), 3);
            g_answeredNo = false;
            const QString notes = platform::TakeNotesAfterCommand().join(QLatin1Char('\n'));
            const bool question = std::any_of(no.shown().begin(), no.shown().end(), [](const platform::Shown &s) {
                return s.kind == platform::Shown::Question;
            });
            if (!question)
                continue; // a table whose store asks nothing
            ++asked;
            EXPECT_EQ(rowsOf(t), before) << "every row as it was";
            EXPECT_FALSE(notes.contains(QStringLiteral("保存した"))) << notes.toStdString();
        }
    }
    EXPECT_GT(asked, 0) << "the stores that ask before they overwrite";
}
