// Every store that asks before it overwrites a row, of the registers and of the test sheets: when another copy of
// the program stores the same key between the look-up the question was decided on and the write, the row is not
// overwritten without the question.
#include <functional>

#include <QFileInfo>

#include "core/DataFolders.h"
#include "core/OverwriteQuestion.h"
#include "labtests/TAddShiken.h"
#include "labtests/THurui.h"
#include "labtests/TKotuzaiItiran.h"
#include "labtests/TMitsudoOVData.h"
#include "labtests/TMitudoKyusuiShiken.h"
#include "platform/Database.h"
#include "registers/GozaiRegisterTestSupport.h"
#include "registers/HinkanRyudoKikaku.h"
#include "registers/RegisterSaveNotice.h"
#include "registers/TConverter.h"
#include "registers/TGozaiDef.h"
#include "registers/TKaishitsuSeijo.h"
#include "support/ScriptedResponder.h"

namespace {

// Lets a test play two copies of the program against one database: exec writes the other copy's
// row directly, past the stores, while the hook set through SetBeforeAskedWrite decides the moment
// at which that happens.
class OverwriteQuestion : public GozaiRegisterTest {
protected:
    // The hook is removed here as well as in the test body, because it refers to locals of the
    // test. If a store threw, a hook left in place would point to variables that no longer exist
    // when the next store ran it.
    void TearDown() override
    {
        SetBeforeAskedWrite({});
        GozaiRegisterTest::TearDown();
    }
    // Runs one statement through a Database of its own, without using any register or sheet
    // object. The query is declared after the database, so it is destroyed first.
    static void exec(const QString &file, const QString &sql)
    {
        platform::Database db(file);
        platform::Query q(db);
        q.setSql(sql);
        q.execSql();
    }
};

// A day number counted from 1899-12-30. It has to be the same day as the '2024-04-01' in the
// inserted rows: SIKENBI would otherwise differ, and the store's row would not meet the other
// copy's.
constexpr double kAskingDay = 45383; // 2024/04/01

// One store: the database it writes, the row another copy stores meanwhile, what tells the two rows apart ("他のPC"
// for the other copy's, "自分" for the store's own), the store itself (true when it wrote) and its question.
struct AskingStore {
    const char *what;
    // A function rather than a path, since this table is built before the test runs and the test
    // itself chooses the print-management folder.
    std::function<QString()> file;
    // A whole insert statement, whose key must equal the one that store fills in.
    const char *otherRow;
    // Returns one label. The test also cuts the table's name out of it, as the word after the
    // first " from ": "select BATCH from PLANT where ..." gives PLANT. Keep that word in lower
    // case, with a single space on both sides and one after the table's name.
    const char *probe;
    // Called once per answer, so it must build its record anew each time.
    std::function<bool()> store;
    // The complete text, line breaks included, as it is compared for equality.
    const char *question;
};

// A blob column holds the five bytes 'other' in the other copy's row, a whole record in the store's own.
#define ASKING_BLOB_PROBE(table, name)                                                                                        \
    "select trim(case when octet_length(KIKAKU) = 5 then '他のPC' else '自分' end) from " table                        \
    " where ZAIRYONAME = '" name "'"

const AskingStore kAskingStores[] = {
    {"mixture product", GetFileDBName, "insert into GOUZAITOUROKU (GOUZAIMEI,PRINTMEI) values ('合材X','他のPC')",
     "select PRINTMEI from GOUZAITOUROKU where GOUZAIMEI = '合材X'",
     [] {
         // A shared object, taken by reference: DBClear drops what the previous call left in it.
         TGozaiDef &d = GozaiDef();
         d.DBClear();
         d.GouzaiData.GozaiName = QStringLiteral("合材X");
         d.GouzaiData.PrintName = QStringLiteral("自分");
         d.GouzaiData.RyudoKIkakumei = QStringLiteral("[0]標準");
         d.GouzaiData.Kosyu = QStringLiteral("安定処理");
         return d.PutData();
     },
     "品質管理の合材データを上書き保存しますか？"},
    {"plant", GetFileDBName, "insert into PLANT (PLANTMEI,BATCH) values ('P','他のPC')",
     "select BATCH from PLANT where PLANTMEI = 'P'",
     [] {
         // The key is not part of the filled record here; it goes in as PutData's argument.
         TPlant &p = Plant();
         p.Clear();
         p.PlantData.Batch = QStringLiteral("自分");
         return p.PutData(QStringLiteral("P"));
     },
     "データを上書き保存しますか？"},
    {"modifier mixing set", GetFileDBNameHaigou, "insert into KAISITUSEIJYOU (ZAIRYONAME,KIKAKU) values ('S','other')",
     ASKING_BLOB_PROBE("KAISITUSEIJYOU", "S"),
     [] {
         TKaishitsuSeijo k;
         k.Clear();
         return k.PutData(QStringLiteral("S"));
     },
     "データを上書き保存しますか？"},
    {"gradation 規格", GetFileDBNameHaigou, "insert into HAIGORYUDO (ZAIRYONAME,KIKAKU) values ('R','other')",
     ASKING_BLOB_PROBE("HAIGORYUDO", "R"),
     [] {
         TRyudokikaku &r = HaigoRyudoKikaku();
         r.Clear();
         r.RK.RyudoKikakuName = QStringLiteral("R");
         return r.PutData(QStringLiteral("R"), 1);
     },
     "データを上書き保存しますか？"},
    {"converted product", GetFileDBName, "insert into GOUZAITOUROKU (GOUZAIMEI,PRINTMEI) values ('合材Y','他のPC')",
     "select PRINTMEI from GOUZAITOUROKU where GOUZAIMEI = '合材Y'",
     [] {
         TConverter c;
         c.ClearGozaiD();
         c.GouzaiD.GozaiName = QStringLiteral("合材Y");
         c.GouzaiD.PrintName = QStringLiteral("自分");
         return c.PutHinkanGozaiData(QStringLiteral("合材Y"), GetFileDBName());
     },
     "以下の合材データを上書きしますか？\r\n合材名: 合材Y"},
    {"converted print-management product", GetFileDBNameInji, "insert into GOZAIS (HNO,GNAME) values ('7','他のPC')",
     "select GNAME from GOZAIS where HNO = '7'",
     [] {
         // The expected question shows the name 他のPC, not the 自分 set here. As the table was empty
         // before the hook ran, that name can only come from a look-up made after the other copy's
         // insert.
         TConverter c;
         c.ClearGozaiSim();
         c.GouzaiSim.HNO = QStringLiteral("7");
         c.GouzaiSim.GozaiName = QStringLiteral("自分");
         return c.PutInjiGozaiData(QStringLiteral("7"), GetFileDBNameInji());
     },
     "以下の合材データを上書きしますか？\r\nHNO: 7\r\n合材名: 他のPC"},
    {"sieve analysis", GetFileDBName,
     "insert into KOTUZAIHURUIWAKESIKEN (KOUJIID,SIRYOUMEI,SIKENBI,DNO,PRINTMEI) "
     "values ('K1','試料','2024-04-01',1,'他のPC')",
     "select PRINTMEI from KOTUZAIHURUIWAKESIKEN where KOUJIID = 'K1'",
     [] {
         THurui t;
         t.DBClear();
         t.HuData.CODE = QStringLiteral("K1");
         t.HuData.Koujimei = QStringLiteral("工事");
         t.HuData.fZairyoName = QStringLiteral("試料");
         t.HuData.PrintName = QStringLiteral("自分");
         t.HuData.fShikenbi = kAskingDay;
         t.HuData.DNo = 1;
         return t.PutData();
     },
     "データを上書き保存しますか？"},
    {"density and absorption test", GetFileDBName,
     "insert into KOTUZAIMITUDOHIJYUSIKEN (KOUJIID,SIRYOUMEI,SIKENBI,PRINTMEI) "
     "values ('K1','試料','2024-04-01','他のPC')",
     "select PRINTMEI from KOTUZAIMITUDOHIJYUSIKEN where KOUJIID = 'K1'",
     [] {
         TMitudoKyusuiShiken t;
         t.Clear();
         t.MKData.CODE = QStringLiteral("K1");
         t.MKData.Koujimei = QStringLiteral("工事");
         t.MKData.fZairyoName = QStringLiteral("試料");
         t.MKData.PrintName = QStringLiteral("自分");
         t.MKData.fShikenbi = kAskingDay;
         return t.PutData();
     },
     "データを上書き保存しますか？"},
    {"combined density data", GetFileDBName,
     "insert into MITUDOGOUSEIDATA (KOUJIID,SIRYOUMEI,SIKENBI,PRINTMEI) values ('K1','試料','2024-04-01','他のPC')",
     "select PRINTMEI from MITUDOGOUSEIDATA where KOUJIID = 'K1'",
     [] {
         TMitsudoOVData t;
         t.MOVD.CODE = QStringLiteral("K1");
         t.MOVD.Koujimei = QStringLiteral("工事");
         t.MOVD.fZairyoName = QStringLiteral("試料");
         t.MOVD.PrintName = QStringLiteral("自分");
         t.MOVD.Shikenbi = kAskingDay;
         return t.PutData();
     },
     "データを上書き保存しますか？"},
    {"aggregate test list", GetFileDBName,
     "insert into ASKOTUZAISIKENITIRANHYOU (SIRYOUMEI,SIKENBI,DATA) values ('試料','2024-04-01','other')",
     "select trim(case when octet_length(DATA) = 5 then '他のPC' else '自分' end) from ASKOTUZAISIKENITIRANHYOU "
     "where SIRYOUMEI = '試料'",
     [] {
         // The probe's two labels have four and two characters, so the database may pad the
         // shorter with blanks; trim keeps the comparison exact.
         TKotuzaiItiran t;
         t.ItiData.fZairyoName = QStringLiteral("試料");
         t.ItiData.fShikenbi = kAskingDay;
         return t.PutData();
     },
     "データを上書き保存しますか？"},
    {"unit volume mass test", GetFileDBName,
     "insert into TANNIYOUSEKISITSURYOU (KOUJIID,SIRYOUMEI,SIKENBI,PRINTMEI) values ('K1','試料','2024-04-01','他のPC')",
     "select PRINTMEI from TANNIYOUSEKISITSURYOU where KOUJIID = 'K1'",
     [] {
         TTanniYousekiShiken t;
         TAddShikenHead &h = t.Head();
         h.KoujiID = QStringLiteral("K1");
         h.Koujimei = QStringLiteral("工事");
         h.Siryoumei = QStringLiteral("試料");
         h.Printmei = QStringLiteral("自分");
         h.Sikenbi = kAskingDay;
         return t.PutData();
     },
     "データを上書きしますか？"},
};

} // namespace

// Each store runs once per answer against an emptied table, and the hook slips the other copy's
// row in before the write. The return value, the questions asked, the row count and the surviving
// label together show whose row was kept.
TEST_F(OverwriteQuestion, ARowAnotherCopyStoresMeanwhileIsAskedAboutBeforeItIsOverwritten)
{
    const QString inji = MakeInjiDatabase(QStringLiteral("inji"));
    // The setting takes the folder, not the database file, and must be written before the first
    // call of GetFileDBNameInji.
    WriteSettingString(QStringLiteral("Inji09passdata"), QFileInfo(inji).absolutePath());
    // The registers and test sheets make their tables.
    GozaiDef();
    Plant();
    // The objects are made only for their constructors' effect and dropped at once. The loop
    // deletes from a table before its store runs, so the tables must exist by then.
    TKaishitsuSeijo();
    HaigoRyudoKikaku();
    THurui();
    TMitudoKyusuiShiken();
    TMitsudoOVData();
    TKotuzaiItiran();
    TTanniYousekiShiken();
    for (const AskingStore &c : kAskingStores) {
        SCOPED_TRACE(c.what);
        for (const int answer : {platform::mrNo, platform::mrYes}) {
            SCOPED_TRACE(answer);
            const QString probe = QString::fromUtf8(c.probe);
            const QString table = probe.section(QStringLiteral(" from "), 1).section(QLatin1Char(' '), 0, 0);
            // With no row at the start, a question can only be due to the row the hook inserts.
            exec(c.file(), QStringLiteral("delete from ") + table);
            int stored = 0;
            SetBeforeAskedWrite([&] {
                // Only the first call inserts; if the store reaches the hook again after its
                // question, a second insert would repeat the same key.
                if (stored++ == 0)
                    exec(c.file(), QString::fromUtf8(c.otherRow));
            });
            ScriptedResponder r;
            r.answer(answer);
            EXPECT_EQ(c.store(), answer == platform::mrYes);
            // The hook refers to this round's counter and table entry, so it goes before they do.
            SetBeforeAskedWrite({});
            // Exactly one question: a silent overwrite gives an empty list, asking twice gives two
            // entries.
            EXPECT_EQ(r.texts(), QStringList{QString::fromUtf8(c.question)});
            // One row after either answer: Yes replaces the other copy's row instead of adding a
            // second, and No adds nothing.
            EXPECT_EQ(scalar(c.file(), QStringLiteral("select count(*) from ") + table), QStringLiteral("1"));
            EXPECT_EQ(scalar(c.file(), probe),
                      answer == platform::mrYes ? QStringLiteral("自分") : QStringLiteral("他のPC"));
        }
    }
}
