// The names that do not survive the conversion to CP932, do not fit their field or hold a control character, run
// through the store of every register that keys its rows by a name and through the project store, as a window, a
// file import or a converter hands them over: each store refuses them itself, so that no record replaces another.
#include <functional>

#include <QLineEdit>
#include <QPushButton>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/StoredName.h"
#include "labtests/TKouji.h"
#include "labtests/TfTestPickLists.h"
#include "platform/Database.h"
#include "record/RecordTestSupport.h"
#include "record/TPrintHaigoritu.h"
#include "registers/HinkanRyudoKikaku.h"
#include "registers/TAsfalt.h"
#include "registers/TConverter.h"
#include "registers/TGanryo.h"
#include "registers/TGozaiDef.h"
#include "registers/TIsiko.h"
#include "registers/TKaishitsuSeijo.h"
#include "registers/TKaisituzai.h"
#include "registers/TSaiseikotuzai.h"
#include "registers/TSikenNarabi.h"
#include "registers/TSimei.h"
#include "registers/TSinkotuzai.h"
#include "registers/TTenkaZairyo.h"
#include "registers/TTenkazai.h"
#include "registers/TTourokuSiryou.h"
#include "support/ScriptedResponder.h"

namespace {

constexpr char kNameStoreDay[] = "2024/04/01";

// One store keyed by a name: the database and table it writes, the most bytes of its key, and the store of one
// record under name.
struct NameStore {
    const char *what;
    bool haigou; // the mix-design database, else the quality-control one
    const char *table;
    int maxBytes;
    std::function<void(const QString &name)> store;
};

// A material register's store as the material window and the mix file's material import make it.
template <class R, class Name> std::function<void(const QString &)> nameStoreOfMaterial(R &(*reg)(), Name name)
{
    return [reg, name](const QString &n) {
        R &r = reg();
        r.Clear();
        name(r) = n;
        if constexpr (std::is_same_v<R, TSinkotuzai>)
            r.PutData2(n, QString::fromLatin1(kNameStoreDay), 0);
        else
            r.PutData2(n, QString::fromLatin1(kNameStoreDay));
    };
}

const NameStore kNameStores[] = {
    {"asphalt", true, "REKISEIZAIHAIGOU", 32,
     nameStoreOfMaterial(Asfalt, [](TAsfalt &r) -> auto & {
         r.IAs.IAsData.Hiduke = 45383;
         return r.IAs.IAsKikaku.AsfaltName;
     })},
    {"modifier", true, "KAISITUZAIHAIGOU", 32,
     nameStoreOfMaterial(Kaisituzai, [](TKaisituzai &r) -> auto & { return r.IKai.IKaikikaku.kaisituName; })},
    {"recycling agent", true, "SAISEITENKAZAIHAIGOU", 32,
     nameStoreOfMaterial(Tenkazai, [](TTenkazai &r) -> auto & { return r.TAll.ITenKikaku.TenkaName; })},
    {"additive material", true, "TENKAZAIRYOHAIGOU", 32,
     nameStoreOfMaterial(TenkaZairyo, [](TTenkaZairyo &r) -> auto & { return r.DAll.ITenkaZairyoKikaku.ZairyoName; })},
    {"recycled aggregate", true, "SAISEIKOTUZAIHAIGOU", 32,
     nameStoreOfMaterial(Saiseikotuzai, [](TSaiseikotuzai &r) -> auto & {
         r.TAll.ISaikotuData.Hiduke = 45383;
         return r.TAll.ISaikotuKikaku.SaikotuName;
     })},
    {"new aggregate", true, "SINKOTUZAIHAIGOU", 32,
     nameStoreOfMaterial(Sinkotuzai, [](TSinkotuzai &r) -> auto & { return r.TAll.ISinkotuKikaku.SinkotuName; })},
    {"stone dust", true, "ISIKOHAIGOU", 32,
     nameStoreOfMaterial(Isiko, [](TIsiko &r) -> auto & {
         r.TAll.IIsiData.Hiduke = 45383;
         return r.TAll.IIsikikaku.ISikoName;
     })},
    {"pigment", true, "GANRYOUHAIGOU", 32,
     nameStoreOfMaterial(Ganryo, [](TGanryo &r) -> auto & {
         r.TAll.IGanData.Hiduke = 45383;
         return r.TAll.IGanKikaku.GanryoName;
     })},
    {"mixture 規格", true, "KONGOUKIKAKU", 32,
     [](const QString &n) {
         TKongoukikaku &k = Kongoukikaku();
         k.kikaku = TIKongoukikaku{};
         k.kikaku.KikakuName = n;
         k.PutData(n);
     }},
    {"mix-design gradation 規格", true, "HAIGORYUDO", 32,
     [](const QString &n) {
         TRyudokikaku &r = HaigoRyudoKikaku();
         r.Clear();
         r.RK.RyudoKikakuName = n;
         r.PutData(n, 0);
     }},
    {"modifier mixing set", true, "KAISITUSEIJYOU", 128,
     [](const QString &n) {
         TKaishitsuSeijo k;
         k.PutData(n);
     }},
    {"mix record", true, "HAIGOUDATA", 128, [](const QString &n) { PrintHaigoritu().PutData(n); }},
    {"quality-control gradation 規格", false, "RYUDOKIKAKU", 32,
     [](const QString &n) {
         HinkanRyudoKikaku().kikakuti = QStringLiteral("100");
         HinkanRyudoKikaku().PutData2(n);
     }},
    {"plant", false, "PLANT", 32, [](const QString &n) { Plant().PutData(n); }},
    {"mixture product", false, "GOUZAITOUROKU", 128,
     [](const QString &n) {
         TGozaiDef &d = GozaiDef();
         d.DBClear();
         d.GouzaiData.PrintName = QStringLiteral("印刷名");
         d.GouzaiData.RyudoKIkakumei = QStringLiteral("[0]標準");
         d.GouzaiData.Kosyu = QStringLiteral("安定処理");
         d.PutData(n);
     }},
    {"converted product", false, "GOUZAITOUROKU", 128,
     [](const QString &n) {
         TConverter c;
         c.ClearGozaiD();
         c.GouzaiD.GozaiName = n;
         c.PutHinkanGozaiData(n, GetFileDBName());
     }},
    {"tester", false, "SIMEI", 32,
     [](const QString &n) {
         Simei().sokuteisya = n;
         Simei().PutData();
     }},
    {"sample", false, "SIRYOUMEIDB", 256,
     [](const QString &n) {
         TTourokuSiryou &s = TourokuSiryou();
         s.Siryoumei = n;
         s.Kubunmei = QStringLiteral("新規骨材");
         s.PutData();
     }},
    {"product and sample order", false, "GOUZAINARABI", 256, [](const QString &n) { TourokuSiryou().PutData2(n, 1); }},
    {"test order", false, "SIKENNARABI", 256, [](const QString &n) { TSikenNarabi().PutData(n, 1); }},
    {"project code", false, "KOJI", 16, [](const QString &n) { PutKouji(n, QStringLiteral("工事")); }},
    {"project name", false, "KOJI", 128,
     [](const QString &n) {
         static int code = 0;
         PutKouji(QStringLiteral("C%1").arg(++code), n);
     }},
};

class StoredNames : public RecordTest {
protected:
    void TearDown() override
    {
        FreeGozaiDef();
        FreeHinkanRyudoKikaku();
        FreeTourokuSiryou();
        FreeSimei();
        RecordTest::TearDown();
    }
    static int rows(const NameStore &s)
    {
        auto db = CreateDBConnection(s.haigou ? GetFileDBNameHaigou() : GetFileDBName());
        db->Query.setSql(QStringLiteral("select count(*) as N from %1").arg(QLatin1String(s.table)));
        db->Query.open();
        return int(db->Query.fieldInteger(QStringLiteral("N")));
    }
};

} // namespace

TEST_F(StoredNames, EveryStoreRefusesANameOutsideCp932OrLongerThanItsFieldAndNoRecordReplacesAnother)
{
    ScriptedResponder answers;
    answers.answerAllWith(platform::mrYes);
    int n = 0;
    for (const NameStore &s : kNameStores) {
        SCOPED_TRACE(s.what);
        // Two names the code page holds are two records: the store does store.
        ++n;
        s.store(QStringLiteral("検査%1A").arg(n));
        const int before = rows(s);
        s.store(QStringLiteral("検査%1B").arg(n));
        ASSERT_EQ(rows(s), before + 1);

        const struct {
            QString name;
            QString named; // what the refusal names
        } refused[] = {
            // Stored as "検査?" both, the second would replace the first.
            {QStringLiteral("検査😀"), QStringLiteral("「😀」")},
            {QStringLiteral("検査😃"), QStringLiteral("「😃」")},
            {QStringLiteral("𠮷田"), QStringLiteral("「𠮷」")}, // a common surname character outside the code page
            {QStringLiteral("森鷗外"), QStringLiteral("「鷗」")},  // a rare kanji outside it
            {QString(s.maxBytes + 1, QLatin1Char('a')), QStringLiteral("半角%1文字").arg(s.maxBytes)},
            // A tab or a line end a paste brings into a name would break every line and title that shows it.
            {QStringLiteral("検査\t%1").arg(n), QStringLiteral("制御文字")},
            {QStringLiteral("検査\n%1").arg(n), QStringLiteral("制御文字")},
        };
        for (const auto &r : refused) {
            SCOPED_TRACE(r.name.toStdString());
            try {
                s.store(r.name);
                ADD_FAILURE() << "stored";
            } catch (const StoredNameError &e) {
                EXPECT_TRUE(e.message().contains(r.named)) << e.message().toStdString();
            } catch (const platform::StoredTextError &e) { // the record's field refuses it first
                EXPECT_TRUE(e.message().contains(r.named)) << e.message().toStdString();
            }
            EXPECT_EQ(rows(s), before + 1);
        }
    }
    EXPECT_EQ(KoujiNameOfCode(QStringLiteral("検査%1A").arg(n - 1)), QStringLiteral("工事"));
    EXPECT_TRUE(KoujiCodeOfName(QStringLiteral("?田")).isEmpty());
}

// The project window hands the store what was typed; the store's refusal is shown in Japanese and nothing is stored.
TEST_F(StoredNames, TheProjectWindowShowsTheRefusalOfACodeOrNameOutsideCp932)
{
    const struct {
        QString code, name, named;
    } cases[] = {
        {QStringLiteral("K😀"), QStringLiteral("A工事"), QStringLiteral("工事IDに保存できない文字があります: 「😀」")},
        {QStringLiteral("K2"), QStringLiteral("𠮷田工事"),
         QStringLiteral("工事名に保存できない文字があります: 「𠮷」")},
        {QStringLiteral("K3"), QStringLiteral("A\t工事"), QStringLiteral("工事名にタブや改行などの制御文字は使えません。")},
    };
    PutKouji(QStringLiteral("K0"), QStringLiteral("既存の工事"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        ScriptedResponder r;
        TfKoujiTouroku w;
        w.show();
        w.Edit1->setText(c.code);
        w.Edit2->setText(c.name);
        r.answer(platform::mrOk);
        w.Button1->click();
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_TRUE(r.shown().front().text.startsWith(c.named)) << r.shown().front().text.toStdString();
        EXPECT_EQ(KoujiList().size(), 1);
    }
}
