// Tables whose rows are found by the name stored in them as it is (the list orders, the print offsets, the mix
// records, the simulations and the test sheets): an older program may have stored "K1 " beside "K1", which the
// engine's "=" takes for one name. A store, a second store and a delete of "K1" touch the row "K1" only; the
// twin keeps its name and its data.
#include <functional>

#include <QRegularExpression>

#include "MitudoKyusuiTestSupport.h"
#include "calc/marshall/MrsSimStore.h"
#include "calc/sitemix/TGHSimulation.h"
#include "core/schema/RowKeys.h"
#include "labtests/TAddShiken.h"
#include "labtests/TKotuzaiItiran.h"
#include "labtests/TMitsudoOVData.h"
#include "record/MarshallRecords.h"
#include "record/TPrintHaigoritu.h"
#include "registers/TGozaiDef.h"
#include "registers/TSikenNarabi.h"

namespace {

using hurui_test::day;

const double kTwinDay = day(2024, 4, 1);

// One table: its database, table and name column, the program's store of the row of a name (mark tells one store's
// data from another's) and its delete by a name, where it has one.
struct NamedRowTable {
    const char *what;
    bool haigou; // the mix-design database, else the quality-control one
    const char *table;
    const char *column;
    std::function<void(const QString &name, int mark)> store;
    std::function<void(const QString &name)> remove = {};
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
         }},
        {"mix record", true, "HAIGOUDATA", "KONGOUBUTUNAME",
         [](const QString &n, int mark) {
             PrintHaigoritu().PData.PrintMei1 = QString::number(mark);
             PrintHaigoritu().PutData(n);
         },
         [](const QString &n) { PrintHaigoritu().DelData(n); }},
        {"site-mix simulation", true, "GHSIM", "DATANAME",
         [](const QString &n, int) {
             TGHSimulation g;
             g.PutData(n);
         },
         [](const QString &n) { TGHSimulation().DelData(n); }},
        {"marshall simulation rows", true, "MRSSIM", "DATANAME",
         [](const QString &n, int mark) {
             TISimData d{};
             d.ISimName = n + QString::number(mark);
             mrssim::SimRowTable<TISimData>(QStringLiteral("MRSSIM")).write(n, d);
         },
         [](const QString &n) { mrssim::SimRowTable<TISimData>(QStringLiteral("MRSSIM")).remove(n); }},
        {"sieve test", false, "KOTUZAIHURUIWAKESIKEN", "SIRYOUMEI",
         [](const QString &n, int mark) {
             THurui h;
             keyed(h, n);
             h.HuData.SikenData[0][7] = QString::number(mark);
             ASSERT_TRUE(h.PutData());
         },
         [](const QString &n) {
             THurui h;
             keyed(h, n);
             EXPECT_TRUE(h.DeleteData());
         }},
        {"density test", false, "KOTUZAIMITUDOHIJYUSIKEN", "SIRYOUMEI",
         [](const QString &n, int mark) {
             TMitudoKyusuiShiken m;
             keyed(m, n);
             m.MKData.SikenData[0][0] = QString::number(mark);
             ASSERT_TRUE(m.PutData());
         },
         [](const QString &n) {
             TMitudoKyusuiShiken m;
             keyed(m, n);
             EXPECT_TRUE(m.DeleteData());
         }},
        {"aggregate test list", false, "ASKOTUZAISIKENITIRANHYOU", "SIRYOUMEI",
         [](const QString &n, int mark) {
             TKotuzaiItiran t;
             keyed(t, n);
             t.ItiData.Kikaku[0] = QString::number(mark);
             ASSERT_TRUE(t.PutData());
         },
         [](const QString &n) {
             TKotuzaiItiran t;
             keyed(t, n);
             t.DeleteData();
         }},
        {"combined density", false, "MITUDOGOUSEIDATA", "SIRYOUMEI",
         [](const QString &n, int mark) {
             TMitsudoOVData g;
             keyed(g, n);
             g.MOVD.GouseiKyusui = QString::number(mark);
             ASSERT_TRUE(g.PutData());
         },
         [](const QString &n) {
             TMitsudoOVData g;
             keyed(g, n);
             g.DeleteData();
         }},
        {"unit volume mass test", false, "TANNIYOUSEKISITSURYOU", "SIRYOUMEI",
         [](const QString &n, int mark) {
             TTanniYousekiShiken t;
             keyed(t, n);
             t.Head().Printmei = QString::number(mark);
             ASSERT_TRUE(t.PutData());
         },
         [](const QString &n) {
             TTanniYousekiShiken t;
             keyed(t, n);
             EXPECT_TRUE(t.DeleteShowData());
         }},
        {"project", false, "KOJI", "CODE",
         [](const QString &n, int mark) { ASSERT_TRUE(PutKouji(n, QStringLiteral("工事%1").arg(mark))); },
         [](const QString &n) { DeleteKouji(n); }},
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
    // program holds no unique key over such rows; a fresh one's is dropped to stand for it.
    static void storeTwin(const NamedRowTable &t, const QString &stored)
    {
        t.store(QStringLiteral("T0"), 7);
        platform::Database db(t.haigou ? GetFileDBNameHaigou() : GetFileDBName());
        platform::Query q(db);
        // The table holds the twin alone (the fixture's projects go).
        q.setSql(QStringLiteral("delete from %1 where %2<>'T0'").arg(QLatin1String(t.table), QLatin1String(t.column)));
        q.execSql();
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
        storeTwin(t, twin);
        const QStringList twinRows = rowsNamed(t, twin);
        ASSERT_EQ(twinRows.size(), 1);
        // The first store of the name adds its row; the second replaces it. Neither reaches the twin.
        t.store(QStringLiteral("K1"), 1);
        EXPECT_EQ(namesOf(t), (QStringList{QStringLiteral("「K1 」"), QStringLiteral("「K1」")}));
        t.store(QStringLiteral("K1"), 2);
        EXPECT_EQ(namesOf(t), (QStringList{QStringLiteral("「K1 」"), QStringLiteral("「K1」")}));
        EXPECT_EQ(rowsNamed(t, twin), twinRows) << "the twin's data is its own";
        if (t.remove) {
            t.remove(QStringLiteral("K1"));
            EXPECT_EQ(namesOf(t), QStringList{QStringLiteral("「K1 」")}) << "the delete of the name deletes its row only";
        }
    }
}
