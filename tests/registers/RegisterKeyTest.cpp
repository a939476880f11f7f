// Every register keeps one rule for the key of its records, used by every operation that names one: a name typed
// with blanks at its ends (half-width, full-width, a tab a paste brings) is the record of the name without them. A
// delete by such a name deletes that record, and a delete of a name no record has says so (false), never reporting
// a deletion that did not happen.
#include <algorithm>
#include <functional>
#include <memory>

#include <QAction>

#include "SpecRegisterTestSupport.h"
#include "core/StoredName.h"
#include "core/schema/RowKeys.h"
#include "platform/Cp932.h"
#include "platform/NumberInput.h"
#include "registers/HinkanRyudoKikaku.h"
#include "registers/MaterialRegisters.h"
#include "registers/TGozaiDef.h"
#include "registers/TKaishitsuSeijo.h"
#include "registers/TKongoubutsu.h"
#include "registers/windows/Tfsimei.h"
#include "registers/windows/DropDownComboBox.h"
#include "support/ScriptedResponder.h"

namespace {

const QString kDate = QStringLiteral("2024/04/01");
const double kDay = 45383; // 2024/04/01

// One register: how a record of a name is stored, how a name typed deletes, whether a record of a name is there.
// recordKeyed: the delete takes the name from a record field, which holds no control character (the window takes
// the name by the key rule before it fills the record), so it is walked with blanks only.
struct KeyedRegister {
    const char *name;
    std::function<void(const QString &)> store;
    std::function<bool(const QString &)> remove;
    std::function<bool(const QString &)> holds;
    bool recordKeyed = false;
    // Where its rows are (none for a register of files) and its list of records, as a window lists them.
    const char *table = nullptr;
    const char *column = nullptr;
    bool quality = false; // in the quality-control database, else the mix-design one
    std::function<QStringList()> list = {};
};

// The bytes of the rows of a register's table, as they are stored, in the table's order.
QList<QByteArray> rowBytes(const KeyedRegister &reg)
{
    platform::Database db(reg.quality ? GetFileDBName() : GetFileDBNameHaigou());
    platform::Query q(db);
    q.setSql(QStringLiteral("select %1 from %2").arg(QLatin1String(reg.column), QLatin1String(reg.table)));
    QList<QByteArray> rows;
    for (q.open(); !q.eof(); q.next())
        rows << q.fieldBlob(QLatin1String(reg.column));
    return rows;
}

// The names of the rows of a register's table, as they are stored.
QStringList storedNames(const KeyedRegister &reg)
{
    QStringList names;
    for (const QByteArray &bytes : rowBytes(reg))
        names << platform::cp932::decode(bytes);
    return names;
}

// The rows of the name FROM given the very bytes STORED, as another program wrote the same characters.
void storeBytesAs(const KeyedRegister &reg, const QString &from, const QByteArray &stored)
{
    platform::Database db(reg.quality ? GetFileDBName() : GetFileDBNameHaigou());
    platform::Query q(db);
    q.setSql(QStringLiteral("update %1 set %2=:B where %2=:A").arg(QLatin1String(reg.table), QLatin1String(reg.column)));
    q.setString(QStringLiteral("A"), from);
    q.setTextBytes(QStringLiteral("B"), stored);
    q.execSql();
}

// The bytes of the rows of a register's table, as they are stored, sorted.
QList<QByteArray> storedBytes(const KeyedRegister &reg)
{
    QList<QByteArray> rows = rowBytes(reg);
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The name of the rows of the name from stored as stored, as the original program stored a name typed with
// blanks around it.
void storeNameAs(const KeyedRegister &reg, const QString &from, const QString &stored)
{
    storeBytesAs(reg, from, platform::cp932::encode(stored));
}

// A database an older program wrote with twins the engine takes for one name ("K1 " beside "K1") holds no unique
// key on the name: the upgrade adds none over such rows. The one a fresh database has is dropped to stand for it.
void dropUniqueKeyOnName(const KeyedRegister &reg)
{
    for (const schema::RowKey &k : reg.quality ? schema::QualityRowKeys() : schema::HaigouRowKeys()) {
        if (k.numbered || QLatin1String(k.table) != QLatin1String(reg.table) ||
            QLatin1String(k.column) != QLatin1String(reg.column))
            continue;
        platform::Database db(reg.quality ? GetFileDBName() : GetFileDBNameHaigou());
        platform::Query q(db);
        q.setSql(QStringLiteral("alter table %1 drop constraint %2")
                     .arg(QLatin1String(reg.table),
                          schema::UniqueConstraintOf(QLatin1String(reg.table), QLatin1String(reg.column))));
        try {
            q.execSql();
        } catch (const platform::DatabaseError &) {
            // dropped for an earlier case
        }
    }
}

// A material register: its record's name (and test day), and a delete by the name typed.
template <class Register, class Fill>
KeyedRegister material(const char *name, const char *table, Register &(*reg)(), Fill fill,
                       std::function<bool(Register &, const QString &)> remove)
{
    return {name,
            [reg, fill](const QString &n) {
                reg().Clear();
                fill(reg(), n);
                reg().PutData2(n, kDate);
            },
            [reg, remove](const QString &typed) { return remove(reg(), typed); },
            [reg](const QString &n) {
                QStringList dates;
                reg().MakeDList(n, dates);
                return !dates.isEmpty();
            },
            false,
            table,
            "ZAIRYONAME",
            false,
            [reg] {
                QStringList names;
                reg().MakeZList(names);
                return names;
            }};
}


std::vector<KeyedRegister> registers()
{
    std::vector<KeyedRegister> all = {
        material<TAsfalt>("アスファルト", "REKISEIZAIHAIGOU", &Asfalt,
                 [](TAsfalt &r, const QString &n) {
                     r.IAs.IAsKikaku.AsfaltName = n;
                     r.IAs.IAsData.Hiduke = kDay;
                 },
                 [](TAsfalt &r, const QString &typed) { return r.DeleteAllData(typed); }),
        material<TAsfalt>("アスファルトの試験", "REKISEIZAIHAIGOU", &Asfalt,
                          [](TAsfalt &r, const QString &n) {
                              r.IAs.IAsKikaku.AsfaltName = n;
                              r.IAs.IAsData.Hiduke = kDay;
                          },
                          [](TAsfalt &r, const QString &typed) { return r.DeleteOneData(typed, kDate); }),
        material<TKaisituzai>("改質剤", "KAISITUZAIHAIGOU", &Kaisituzai, [](TKaisituzai &r, const QString &n) { r.IKai.IKaikikaku.kaisituName = n; },
                 [](TKaisituzai &r, const QString &typed) { return r.DelZairyo(typed); }),
        material<TTenkazai>("再生添加剤", "SAISEITENKAZAIHAIGOU", &Tenkazai, [](TTenkazai &r, const QString &n) { r.TAll.ITenKikaku.TenkaName = n; },
                 [](TTenkazai &r, const QString &typed) { return r.DelZairyo(typed); }),
        material<TTenkaZairyo>("添加材料", "TENKAZAIRYOHAIGOU", &TenkaZairyo,
                 [](TTenkaZairyo &r, const QString &n) { r.DAll.ITenkaZairyoKikaku.ZairyoName = n; },
                 [](TTenkaZairyo &r, const QString &typed) { return r.DelZairyo(typed); }),
        material<TSaiseikotuzai>("再生骨材", "SAISEIKOTUZAIHAIGOU", &Saiseikotuzai,
                 [](TSaiseikotuzai &r, const QString &n) { r.TAll.ISaikotuKikaku.SaikotuName = n; },
                 [](TSaiseikotuzai &r, const QString &typed) { return r.DelZairyo(typed); }),
        material<TIsiko>("石粉", "ISIKOHAIGOU", &Isiko,
                 [](TIsiko &r, const QString &n) {
                     r.TAll.IIsikikaku.ISikoName = n;
                     r.TAll.IIsiData.Hiduke = kDay;
                 },
                 [](TIsiko &r, const QString &typed) { return r.DeleteAllData(typed); }),
        material<TGanryo>("顔料", "GANRYOUHAIGOU", &Ganryo,
                 [](TGanryo &r, const QString &n) {
                     r.TAll.IGanKikaku.GanryoName = n;
                     r.TAll.IGanData.Hiduke = kDay;
                 },
                 [](TGanryo &r, const QString &typed) { return r.DeleteAllData(typed); }),
        {"新骨材",
         [](const QString &n) {
             Sinkotuzai().Clear();
             Sinkotuzai().TAll.ISinkotuKikaku.SinkotuName = n;
             Sinkotuzai().PutData2(n, kDate, 0);
         },
         [](const QString &typed) { return Sinkotuzai().DelZairyo(typed, 0); },
         [](const QString &n) {
             QStringList dates;
             Sinkotuzai().MakeDList(n, dates, 0);
             return !dates.isEmpty();
         },
         false, "SINKOTUZAIHAIGOU", "ZAIRYONAME", false,
         [] {
             QStringList names;
             Sinkotuzai().MakeZList(names, 0);
             return names;
         }},
        {"氏名",
         [](const QString &n) {
             Simei().sokuteisya = n;
             Simei().PutData();
         },
         [](const QString &typed) {
             Simei().sokuteisya = typed;
             return Simei().DeleteData();
         },
         [](const QString &n) {
             QStringList names;
             Simei().MakeSokuteisyaList(names);
             return names.contains(n);
         },
         false, "SIMEI", "SOKUTEISYA", true,
         [] {
             QStringList names;
             Simei().MakeSokuteisyaList(names);
             return names;
         }},
        {"試料名",
         [](const QString &n) {
             TTourokuSiryou &s = TourokuSiryou();
             s.DBClear();
             s.Siryoumei = n;
             s.Printmei = QStringLiteral("印");
             s.Kubunmei = QStringLiteral("石粉");
             s.PutData();
         },
         [](const QString &typed) {
             TTourokuSiryou &s = TourokuSiryou();
             s.Siryoumei = typed;
             s.Printmei = QStringLiteral("印");
             s.Kubunmei = QStringLiteral("石粉");
             return s.DeleteData();
         },
         [](const QString &n) { return TourokuSiryou().GetData2(n); },
         false, "SIRYOUMEIDB", "SIRYOUMEI", true,
         [] {
             TourokuSiryou().Kubunmei = QStringLiteral("石粉");
             QStringList names;
             TourokuSiryou().GetSiryoumei(names);
             return names;
         }},
        {"プラント",
         [](const QString &n) {
             Plant().Clear();
             Plant().PlantData.PlantName = n;
             Plant().PlantData.Batch = QStringLiteral("2000");
             Plant().PutData2();
         },
         [](const QString &typed) {
             Plant().PlantData.PlantName = typed;
             return Plant().DelData();
         },
         [](const QString &n) { return Plant().GetDataFlg(n); },
         true, "PLANT", "PLANTMEI", true,
         [] {
             QStringList names;
             Plant().MakeList(names);
             return names;
         }},
        {"粒度規格（配合設計）",
         [](const QString &n) {
             HaigoRyudoKikaku().Clear();
             HaigoRyudoKikaku().RK.RyudoKikakuName = n;
             HaigoRyudoKikaku().PutData(n, 0);
         },
         [](const QString &typed) { return HaigoRyudoKikaku().DeleteAllData(typed); },
         [](const QString &n) { return HaigoRyudoKikaku().GetDataFlg(n); },
         false, "HAIGORYUDO", "ZAIRYONAME", false,
         [] {
             QStringList names;
             HaigoRyudoKikaku().MakeList(names);
             return names;
         }},
        {"粒度規格（品質管理）",
         [](const QString &n) {
             HinkanRyudoKikaku().Clear();
             HinkanRyudoKikaku().PutData2(n);
         },
         [](const QString &typed) { return HinkanRyudoKikaku().DeleteData(typed); },
         [](const QString &n) { return HinkanRyudoKikaku().Exists(n); },
         false, "RYUDOKIKAKU", "KIKAKUMEI", true,
         [] {
             QStringList names;
             HinkanRyudoKikaku().KikakuList(names);
             return names;
         }},
        {"混合物規格",
         [](const QString &n) {
             Kongoukikaku().Clear();
             Kongoukikaku().kikaku.KikakuName = n;
             Kongoukikaku().PutData(n);
         },
         [](const QString &typed) { return Kongoukikaku().DeleteAllData(typed); },
         [](const QString &n) {
             QStringList names;
             Kongoukikaku().MakeList(names);
             return names.contains(n);
         },
         false, "KONGOUKIKAKU", "ZAIRYONAME", false,
         [] {
             QStringList names;
             Kongoukikaku().MakeList(names);
             return names;
         }},
        {"改質材混合性状",
         [](const QString &n) {
             TKaishitsuSeijo r;
             r.PutData(n);
         },
         [](const QString &typed) {
             TKaishitsuSeijo r;
             return r.DelData(typed);
         },
         [](const QString &n) {
             TKaishitsuSeijo r;
             return r.GetData(n);
         },
         false, "KAISITUSEIJYOU", "ZAIRYONAME", false,
         [] {
             TKaishitsuSeijo r;
             QStringList names;
             r.MakeList(names);
             return names;
         }},
        {"合材",
         [](const QString &n) {
             TGozaiDef &g = GozaiDef();
             g.DBClear();
             g.GouzaiData.GozaiName = n;
             g.GouzaiData.PrintName = QStringLiteral("印");
             g.GouzaiData.RyudoKIkakumei = QStringLiteral("粒度");
             g.GouzaiData.Kosyu = QStringLiteral("工種");
             g.PutData();
         },
         [](const QString &typed) {
             GozaiDef().GouzaiData.GozaiName = typed;
             return GozaiDef().DeleteData();
         },
         [](const QString &n) {
             QStringList names;
             GozaiDef().MakeList(names);
             return names.contains(n);
         },
         true, "GOUZAITOUROKU", "GOUZAIMEI", true,
         [] {
             QStringList names;
             GozaiDef().MakeList(names);
             return names;
         }},
        {"添加物",
         [](const QString &n) {
             TKongoubutsu k;
             k.IKongoubutsu.IKikaku.ZairyoName = n;
             k.IKongoubutsu.IData.Hiduke = kDay;
             k.PutData(n);
         },
         [](const QString &typed) {
             TKongoubutsu k;
             k.IKongoubutsu.IKikaku.ZairyoName = typed;
             return k.DeleteData();
         },
         [](const QString &n) {
             TKongoubutsu k;
             QStringList names;
             k.MakeList(names);
             return names.contains(n);
         },
         true},
    };
    return all;
}

class RegisterKeys : public SpecRegisterTest {
protected:
    void TearDown() override
    {
        FreeMaterialRegisters();
        FreeHinkanRyudoKikaku();
        FreeGozaiDef();
        SpecRegisterTest::TearDown();
    }
};

} // namespace

// In every register, a delete by the name with blanks at its ends deletes the record of the name, and a second
// delete finds none and says so; a store by such a name stores the one record of the name.
TEST_F(RegisterKeys, ADeleteByAPaddedNameDeletesThatRecordOrFindsNone)
{
    const QStringList padded = {QStringLiteral(" N1"), QStringLiteral("N1 "), QStringLiteral("\u3000N1"),
                                QStringLiteral("N1\u3000"), QStringLiteral("\tN1"), QStringLiteral("N1\n")};
    ScriptedResponder r;
    r.answerAllWith(platform::mrYes);
    for (const KeyedRegister &reg : registers()) {
        SCOPED_TRACE(reg.name);
        for (const QString &typed : padded) {
            if (reg.recordKeyed && HasControlCharacter(typed))
                continue;
            SCOPED_TRACE(typed.toStdString());
            reg.store(QStringLiteral("N1"));
            ASSERT_TRUE(reg.holds(QStringLiteral("N1")));
            EXPECT_TRUE(reg.remove(typed)) << "the record of the name is found";
            EXPECT_FALSE(reg.holds(QStringLiteral("N1"))) << "and deleted";
            EXPECT_FALSE(reg.remove(typed)) << "a second delete finds none";
            EXPECT_FALSE(reg.remove(QStringLiteral("N2"))) << "nor one of a name never stored";
        }
        // Stored by a padded name, the record is the one of the name without its blanks.
        reg.store(QStringLiteral(" N3\u3000"));
        EXPECT_TRUE(reg.holds(QStringLiteral("N3")));
        EXPECT_TRUE(reg.remove(QStringLiteral("N3")));
        EXPECT_FALSE(reg.holds(QStringLiteral("N3"))) << "one record, deleted by its key";
    }
}

// A database written by the original program may hold a row under the name as it was typed, blanks around it. In
// every register that row is the record of the name without them: found and listed by it, deleted by it, and
// stored back under it (one row, never a second beside it).
TEST_F(RegisterKeys, ARowAnOlderProgramStoredUnderAPaddedNameIsTheRecordOfTheName)
{
    const QStringList padded = {QStringLiteral(" N1"), QStringLiteral("N1\u3000"), QStringLiteral("\tN1"),
                                QStringLiteral("\u3000N1 "), QStringLiteral("N1\t")};
    ScriptedResponder r;
    r.answerAllWith(platform::mrYes);
    for (const KeyedRegister &reg : registers()) {
        if (!reg.table)
            continue;
        SCOPED_TRACE(reg.name);
        for (const QString &stored : padded) {
            SCOPED_TRACE(stored.toStdString());
            reg.store(QStringLiteral("N1"));
            storeNameAs(reg, QStringLiteral("N1"), stored);
            ASSERT_EQ(storedNames(reg), QStringList{stored});
            EXPECT_TRUE(reg.holds(QStringLiteral("N1"))) << "found by the name";
            EXPECT_EQ(reg.list(), QStringList{QStringLiteral("N1")}) << "listed by the name";

            // Stored again by the name: the one row, under the name.
            reg.store(QStringLiteral("N1"));
            EXPECT_EQ(storedNames(reg), QStringList{QStringLiteral("N1")});

            // Deleted by the name, typed or padded.
            storeNameAs(reg, QStringLiteral("N1"), stored);
            EXPECT_TRUE(reg.remove(reg.recordKeyed ? QStringLiteral(" N1") : QStringLiteral("N1\t")));
            EXPECT_TRUE(storedNames(reg).isEmpty());
            EXPECT_FALSE(reg.remove(QStringLiteral("N1"))) << "a second delete finds none";
        }
    }
}

// Every character CP932 holds is a name's character in every register: the IBM extension kanji (髙, 﨑, 德, 纊),
// the NEC special characters (①, №, ⅰ) and half-width katakana are stored, found, listed and deleted, and a row
// holding one never stops the register: another name is stored, listed and deleted beside it.
TEST_F(RegisterKeys, NamesOfEveryCp932CharacterAreStoredFoundListedAndDeleted)
{
    const QStringList names = {QStringLiteral("髙橋P1"), QStringLiteral("﨑AS"), QStringLiteral("德纊"),
                               QStringLiteral("①№ⅰ"), QStringLiteral("ｱｽﾌｧﾙﾄ"), QStringLiteral("～－∥")};
    ScriptedResponder r;
    r.answerAllWith(platform::mrYes);
    for (const KeyedRegister &reg : registers()) {
        SCOPED_TRACE(reg.name);
        for (const QString &name : names) {
            SCOPED_TRACE(name.toStdString());
            reg.store(name);
            EXPECT_TRUE(reg.holds(name));
            if (reg.list) {
                EXPECT_TRUE(reg.list().contains(name));
            }
            // Beside it, another name is stored, found and deleted.
            reg.store(QStringLiteral("AS2"));
            EXPECT_TRUE(reg.holds(QStringLiteral("AS2")));
            EXPECT_TRUE(reg.remove(QStringLiteral("AS2")));
            // Stored again over itself, then deleted by its name.
            reg.store(name);
            if (reg.table) {
                EXPECT_EQ(storedNames(reg), QStringList{name});
            }
            EXPECT_TRUE(reg.remove(name));
            EXPECT_FALSE(reg.holds(name));
        }
        for (const platform::Shown &shown : r.shown())
            EXPECT_EQ(shown.kind, platform::Shown::Question) << shown.text.toStdString();
    }
}

// The NEC and IBM extensions of CP932 hold some characters twice: an older program (or another tool) may have
// written 髙 as 0xEEE0 where this one writes 0xFBFC, № as 0xFA59 for 0x8782, ㈱ as 0xFA58, ￢ as 0xFA54. In every
// register such a row is the record of its characters: found, listed once, stored back under the bytes this
// program writes (one row), and deleted; beside a row of the program's own bytes it is a twin, kept and said.
TEST_F(RegisterKeys, ARowInAnotherByteFormOfItsCharactersIsTheRecordOfTheName)
{
    const struct {
        const char *name;
        QByteArray older; // the bytes an older program wrote
    } cases[] = {
        {"髙橋P1", QByteArray::fromHex("EEE08BB45031")},
        {"K№1", QByteArray::fromHex("4BFA5931")},
        {"㈱ASP", QByteArray::fromHex("FA58415350")},
        {"￢ⅰ纊", QByteArray::fromHex("FA54EEEFED40")},
        {"﨑AS", QByteArray::fromHex("ED954153")},
    };
    ScriptedResponder r;
    r.answerAllWith(platform::mrYes);
    for (const KeyedRegister &reg : registers()) {
        if (!reg.table)
            continue;
        SCOPED_TRACE(reg.name);
        for (const auto &c : cases) {
            const QString name = QString::fromUtf8(c.name);
            SCOPED_TRACE(c.name);
            ASSERT_EQ(platform::cp932::decode(c.older), name) << "the same characters";
            const QByteArray own = platform::cp932::encode(name);
            ASSERT_NE(own, c.older) << "in other bytes";

            reg.store(name);
            storeBytesAs(reg, name, c.older);
            ASSERT_EQ(storedBytes(reg), QList<QByteArray>{c.older});
            EXPECT_TRUE(reg.holds(name)) << "found by its characters";
            EXPECT_EQ(reg.list(), QStringList{name}) << "listed once";

            reg.store(name);
            EXPECT_EQ(storedBytes(reg), QList<QByteArray>{own}) << "stored back as one row";

            storeBytesAs(reg, name, c.older);
            EXPECT_TRUE(reg.remove(name)) << "deleted by its characters";
            EXPECT_TRUE(storedBytes(reg).isEmpty());
            EXPECT_FALSE(reg.remove(name)) << "a second delete finds none";

            // Beside a row of the program's own bytes, the older row is a twin: kept by a store, said, deleted in
            // its turn.
            reg.store(QStringLiteral("T0"));
            reg.store(QStringLiteral("T1"));
            dropUniqueKeyOnName(reg);
            storeNameAs(reg, QStringLiteral("T0"), name);
            storeBytesAs(reg, QStringLiteral("T1"), c.older);
            {
                platform::RoundedNumbersWatch watch;
                reg.store(name);
                QList<QByteArray> both{own, c.older};
                std::sort(both.begin(), both.end());
                EXPECT_EQ(storedBytes(reg), both) << "the twin kept";
                EXPECT_TRUE(platform::TakeNotesAfterCommand().join(QLatin1Char('\n')).contains(QStringLiteral("文字コード")));
            }
            {
                platform::RoundedNumbersWatch watch;
                EXPECT_TRUE(reg.remove(name));
                EXPECT_EQ(storedBytes(reg), QList<QByteArray>{c.older}) << "the row of the program's bytes deleted first";
                EXPECT_FALSE(platform::TakeNotesAfterCommand().isEmpty()) << "the twin said";
            }
            EXPECT_TRUE(reg.remove(name));
            EXPECT_TRUE(storedBytes(reg).isEmpty());
        }
    }
}

// Twin rows: an older program stored " K1" beside "K1", or only padded ones (" K2", "K2　"). Each is a record of
// its own: a store or a delete by the key touches the one row the key stands for (the key itself, else the first
// padded name in order), keeps the others and says so, naming them; nothing is merged or deleted unasked.
TEST_F(RegisterKeys, TwinRowsWhoseNamesTrimToOneKeyAreKeptAndSaid)
{
    const struct {
        QStringList rows;     // as stored
        QString used;         // the row the key stands for
        QStringList afterStore; // the rows after a store by the key, sorted
    } cases[] = {
        {{QStringLiteral("K1"), QStringLiteral("\u3000K1")}, QStringLiteral("K1"),
         {QStringLiteral("K1"), QStringLiteral("\u3000K1")}},
        {{QStringLiteral("K1"), QStringLiteral(" K1")}, QStringLiteral("K1"), {QStringLiteral(" K1"), QStringLiteral("K1")}},
        // The engine's "=" takes "K1 " for "K1": each register's own statements must still tell them apart.
        {{QStringLiteral("K1"), QStringLiteral("K1 ")}, QStringLiteral("K1"), {QStringLiteral("K1"), QStringLiteral("K1 ")}},
        {{QStringLiteral("K1 "), QStringLiteral("K1")}, QStringLiteral("K1"), {QStringLiteral("K1"), QStringLiteral("K1 ")}},
        {{QStringLiteral("K1 "), QStringLiteral(" K1")}, QStringLiteral("K1 "), {QStringLiteral(" K1"), QStringLiteral("K1")}},
        {{QStringLiteral("K1\u3000"), QStringLiteral(" K1")}, QStringLiteral(" K1"),
         {QStringLiteral("K1"), QStringLiteral("K1\u3000")}},
    };
    ScriptedResponder r;
    r.answerAllWith(platform::mrYes);
    for (const KeyedRegister &reg : registers()) {
        if (!reg.table)
            continue;
        SCOPED_TRACE(reg.name);
        for (const auto &c : cases) {
            SCOPED_TRACE(c.rows.join(QLatin1Char('|')).toStdString());
            // Each row is made under a name of its own, then given its stored name.
            for (int i = 0; i < c.rows.size(); ++i)
                reg.store(QStringLiteral("T%1").arg(i));
            dropUniqueKeyOnName(reg);
            for (int i = 0; i < c.rows.size(); ++i)
                storeNameAs(reg, QStringLiteral("T%1").arg(i), c.rows[i]);
            EXPECT_EQ(reg.list(), QStringList{QStringLiteral("K1")});
            {
                platform::RoundedNumbersWatch watch;
                reg.store(QStringLiteral("K1"));
                QStringList rows = storedNames(reg);
                rows.sort();
                EXPECT_EQ(rows, c.afterStore) << "no twin merged or deleted by the store";
                const QString notes = platform::TakeNotesAfterCommand().join(QLatin1Char('\n'));
                for (const QString &row : c.rows) {
                    if (row != c.used) {
                        EXPECT_TRUE(notes.contains(QStringLiteral("「%1」").arg(row))) << notes.toStdString();
                    }
                }
            }
            // Each delete by the key deletes one record, the one the key stands for; the twin stays till its turn.
            {
                platform::RoundedNumbersWatch watch;
                EXPECT_TRUE(reg.remove(QStringLiteral("K1")));
                EXPECT_EQ(storedNames(reg).size(), 1) << "the twin stays";
                EXPECT_FALSE(platform::TakeNotesAfterCommand().isEmpty()) << "and is said";
            }
            EXPECT_TRUE(reg.remove(QStringLiteral("K1")));
            EXPECT_TRUE(storedNames(reg).isEmpty());
            EXPECT_FALSE(reg.remove(QStringLiteral("K1")));
        }
    }
}

// 氏名登録's 削除: a name with blanks typed deletes the tester; a name no tester has is said and stays in the box,
// as it does when nothing was typed.
TEST_F(RegisterKeys, TheTesterWindowSaysWhenItDeletedNothing)
{
    Simei().sokuteisya = QStringLiteral("山田");
    Simei().PutData();
    Tfsimei w;
    w.show();
    auto *deleteItem = w.findChild<QAction *>(QStringLiteral("N2"));
    ASSERT_NE(deleteItem, nullptr);
    const struct {
        QString typed;
        bool deleted;
        QString said; // words of the one message, none when empty
    } cases[] = {
        {QStringLiteral("\u3000山田 "), true, {}},
        {QStringLiteral("山田"), false, QStringLiteral("登録されていない")},
        {QStringLiteral("佐藤"), false, QStringLiteral("「佐藤」")},
        {QStringLiteral("  "), false, QStringLiteral("入力してください")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        w.ComboBox1->setEditText(c.typed);
        deleteItem->trigger();
        if (c.deleted) {
            EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join('\n').toStdString();
            EXPECT_EQ(w.ComboBox1->currentText(), QString()) << "the box emptied as the name is deleted";
        } else {
            ASSERT_EQ(r.texts().size(), 1);
            EXPECT_TRUE(r.texts()[0].contains(c.said)) << r.texts()[0].toStdString();
            EXPECT_EQ(w.ComboBox1->currentText(), c.typed) << "the box keeps the name: nothing was deleted";
        }
    }
    QStringList names;
    Simei().MakeSokuteisyaList(names);
    EXPECT_TRUE(names.isEmpty());
}
