/*
 * Stores, loads, lists and deletes the records of the three tests through a database and checks
 * the rows directly. A record is cleared and given its key (project, sample, test date), then its
 * other fields; PutData writes it as one blob beside a few summary columns, and GetData fetches it
 * again by that key. Scripted responders answer the dialogs and keep their texts, so a test can
 * also require that none appeared. The rows persist within a test, so later steps build on what
 * earlier ones saved.
 */
#include "AddShikenTestSupport.h"

#include <QTreeWidget>
#include <cstring>
#include <memory>

#include "labtests/TAddShiken.h"
#include "platform/Cp932.h"
#include "platform/DelphiFormat.h"
#include "support/PackedField.h"

using namespace addshiken_test;

namespace {

// Holds one instance of each test class for the whole test body. Creating them also makes them the
// shared instances that the global accessors return.
class AddShikenRecord : public AddShikenTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first here and last in TearDown, so the records live entirely
        // within its set-up.
        AddShikenTest::SetUp();
        tanni = std::make_unique<TTanniYousekiShiken>();
        suriheri = std::make_unique<TSuriheriShiken>();
        anteisei = std::make_unique<TAnteiseiShiken>();
    }
    void TearDown() override
    {
        tanni.reset();
        suriheri.reset();
        anteisei.reset();
        AddShikenTest::TearDown();
    }
    // The three tests as one list, each with its record filled with the key and one mark field.
    std::vector<TAddShiken *> tests() { return {tanni.get(), suriheri.get(), anteisei.get()}; }
    // Clears the whole record before filling the key, so other fields must be set after this call.
    // The project name is looked up from the code, and a date of 0 leaves the key without a test
    // date.
    static void key(TAddShiken &t, const QString &code, const QString &sample, double when)
    {
        t.DataClear();
        t.Head().KoujiID = code;
        t.Head().Koujimei = KoujiNameOfCode(code);
        t.Head().Siryoumei = sample;
        t.Head().Sikenbi = when;
    }

    std::unique_ptr<TTanniYousekiShiken> tanni;
    std::unique_ptr<TSuriheriShiken> suriheri;
    std::unique_ptr<TAnteiseiShiken> anteisei;
};

TEST_F(AddShikenRecord, EachTestStoresItsWholeRecordAndItsSummaryColumns)
{
    key(*tanni, "K1", "6号砕石", day(2024, 4, 1));
    tanni->Tanniyouseki.KotuzaiKubun = 1;
    tanni->Tanniyouseki.YousekiHeikinti = QStringLiteral("1.54");
    tanni->Tanniyouseki.Bikou3 = QStringLiteral("①～－");
    key(*suriheri, "K1", "6号砕石", day(2024, 4, 1));
    suriheri->Suriheri.SuriheriGenryou = QStringLiteral("17.9");
    suriheri->Suriheri.AdInputValues[13][1] = QStringLiteral("17.9");
    key(*anteisei, "K1", "6号砕石", day(2024, 4, 1));
    anteisei->Anteisei.SonsituGoukei = QStringLiteral("4.0");
    anteisei->Anteisei.SaikotuSonsitu = QStringLiteral("4.0");
    // Has no answers scripted: a first save under a new key must go through without a dialog.
    ScriptedResponder none;
    for (TAddShiken *t : tests())
        EXPECT_TRUE(t->PutData()) << t->TableName().toStdString();
    // One notice for each of the three successful saves.
    EXPECT_EQ(notices, 3);
    EXPECT_TRUE(none.shown().empty());

    const QByteArray t = blob("TANNIYOUSEKISITSURYOU"), s = blob("SURIHERISIKEN"), a = blob("KOTUZAIANTEISEI");
    // The sizes are asserted, not just expected, because the comparisons below read that many
    // bytes from the blobs. They also pin the record layout: a field added, removed or padded
    // would make stored rows unreadable.
    ASSERT_EQ(t.size(), 2287);
    ASSERT_EQ(s.size(), 2301);
    ASSERT_EQ(a.size(), 3393);
    EXPECT_EQ(std::memcmp(t.constData(), &tanni->Tanniyouseki, 2287), 0);
    EXPECT_EQ(std::memcmp(s.constData(), &suriheri->Suriheri, 2301), 0);
    EXPECT_EQ(std::memcmp(a.constData(), &anteisei->Anteisei, 3393), 0);
    // The project code at 0, the test date at 404, the kind at 670, text in CP932.
    EXPECT_EQ(t.mid(1, 2), QByteArray("K1"));
    double stored = 0;
    // Offset 404 is not a multiple of 8, so the date is copied out bytewise instead of being read
    // through a double pointer.
    std::memcpy(&stored, t.constData() + 404, 8);
    EXPECT_EQ(stored, day(2024, 4, 1));
    EXPECT_EQ(t.at(670), 1);
    // The text starts one byte after its field, behind the length byte, and its three characters
    // take two bytes each. They are ones whose Unicode mapping differs between CP932 and plain
    // Shift_JIS tables, so a wrong converter shows up here.
    EXPECT_EQ(t.mid(2031 + 1, 6), platform::cp932::encode(QStringLiteral("①～－")));
    // The summary columns repeat fields of the blob, so a save has to keep both in step.
    EXPECT_EQ(blob("TANNIYOUSEKISITSURYOU", "YOUSEKIHEIKINTI"), QByteArray("1.54"));
    EXPECT_EQ(blob("SURIHERISIKEN", "SURIHERIGENRYOU"), QByteArray("17.9"));
    EXPECT_EQ(blob("KOTUZAIANTEISEI", "SONSITUGOUKEI"), QByteArray("4.0"));

    // Loaded back into a cleared record.
    for (TAddShiken *x : tests())
        key(*x, "K1", "6号砕石", day(2024, 4, 1));
    tanni->GetData();
    suriheri->GetData();
    anteisei->GetData();
    EXPECT_EQ(tanni->Tanniyouseki.Bikou3.str(), QStringLiteral("①～－"));
    EXPECT_EQ(testenv::fieldValue(tanni->Tanniyouseki.KotuzaiKubun), 1);
    EXPECT_EQ(suriheri->Suriheri.AdInputValues[13][1].str(), "17.9");
    EXPECT_EQ(anteisei->Anteisei.SaikotuSonsitu.str(), "4.0");
    EXPECT_EQ(tanni->Tanniyouseki.Printmei.str(), "");
}

TEST_F(AddShikenRecord, AnIncompleteKeyShowsOnlyTheFirstMissingItem)
{
    struct Case {
        const char *code, *name, *sample;
        double when;
        const char *message;
    };
    // The checks run in the order project, sample, date, and stop at the first failure: the first
    // case lacks three items and names just the project. Code and name must both be present, so
    // either one missing gives the project message.
    const Case cases[] = {
        {"K1", "", "", 0, "工事名を選択してください。"},
        {"", "本線工事", "6号砕石", day(2024, 4, 1), "工事名を選択してください。"},
        {"K1", "本線工事", "", 0, "試料名を選択してください。"},
        {"K1", "本線工事", "6号砕石", 0, "試験日を選択してください。"},
    };
    for (TAddShiken *t : tests())
        for (const Case &c : cases) {
            SCOPED_TRACE(c.message);
            t->DataClear();
            t->Head().KoujiID = QString::fromUtf8(c.code);
            t->Head().Koujimei = QString::fromUtf8(c.name);
            t->Head().Siryoumei = QString::fromUtf8(c.sample);
            t->Head().Sikenbi = c.when;
            ScriptedResponder r;
            r.answer(platform::mrOk);
            EXPECT_FALSE(t->PutData());
            EXPECT_EQ(r.texts(), QStringList{QString::fromUtf8(c.message)});
            // A refused save must leave the table empty; otherwise the next case would start with
            // a row.
            EXPECT_EQ(rows(t->TableName()), 0);
        }
    // Twelve refused saves, three tests with four cases each, and not one notice.
    EXPECT_EQ(notices, 0);
}

TEST_F(AddShikenRecord, ASecondSaveAsksBeforeOverwriting)
{
    for (TAddShiken *t : tests()) {
        SCOPED_TRACE(t->TableName().toStdString());
        key(*t, "K1", "6号砕石", day(2024, 4, 1));
        t->Head().Printmei = QStringLiteral("first");
        {
            ScriptedResponder none;
            ASSERT_TRUE(t->PutData());
        }
        t->Head().Printmei = QStringLiteral("second");
        {
            ScriptedResponder r;
            // Declining makes PutData return false. The record in memory already says "second", so
            // the "first" read from the table shows that nothing was written.
            r.answer(platform::mrNo);
            EXPECT_FALSE(t->PutData());
            EXPECT_EQ(r.texts(), QStringList{QStringLiteral("データを上書きしますか？")});
        }
        EXPECT_EQ(blob(t->TableName(), "PRINTMEI"), QByteArray("first"));
        {
            ScriptedResponder r;
            r.answer(platform::mrYes);
            EXPECT_TRUE(t->PutData());
        }
        // Overwriting replaces the row: a second one under the same key would make the count 2.
        EXPECT_EQ(rows(t->TableName()), 1);
        EXPECT_EQ(blob(t->TableName(), "PRINTMEI"), QByteArray("second"));
        t->DataClear();
        key(*t, "K1", "6号砕石", day(2024, 4, 1));
        t->GetData();
        EXPECT_EQ(t->Head().Printmei.str(), "second");
    }
}

TEST_F(AddShikenRecord, DatesListNewestFirstAndAMissingTestClearsTheRecord)
{
    ScriptedResponder none;
    // Saved out of date order, so that the sorted list below cannot come from the order of
    // insertion.
    for (double when : {day(2024, 4, 1), day(2024, 5, 3), day(2023, 12, 24)}) {
        key(*suriheri, "K1", "6号砕石", when);
        suriheri->PutData();
    }
    // Another project with the newest date of all: if the list ignored the project, this date
    // would lead it.
    key(*suriheri, "K2", "6号砕石", day(2025, 1, 1));
    suriheri->PutData();
    // The date is left at 0 because listing the dates needs just the project and the sample.
    key(*suriheri, "K1", "6号砕石", 0);
    QStringList dates;
    suriheri->GetSikenbi(dates);
    EXPECT_EQ(dates, (QStringList{"2024/05/03", "2024/04/01", "2023/12/24"}));
    // The code and the sample key the tests without the blanks at their ends, as the registers key their records.
    key(*suriheri, QStringLiteral(" K1\u3000"), QStringLiteral("6号砕石 "), 0);
    suriheri->GetSikenbi(dates);
    EXPECT_EQ(dates, (QStringList{"2024/05/03", "2024/04/01", "2023/12/24"}));

    // No test is stored for this day. GetData then clears the record, the key included, and dates
    // it with the present moment.
    key(*suriheri, "K1", "6号砕石", day(2024, 4, 2));
    suriheri->Suriheri.Kiji = QStringLiteral("残り");
    const double before = platform::now();
    suriheri->GetData();
    EXPECT_TRUE(suriheri->Suriheri.KoujiID.isEmpty());
    EXPECT_TRUE(suriheri->Suriheri.Kiji.isEmpty());
    // Allows one second, 1/86400 of a day, for rounding in the stored time.
    EXPECT_GE(testenv::fieldValue(suriheri->Suriheri.Sikenbi), before - 1.0 / 86400);

    key(*suriheri, "K1", "6号砕石", 0);
    // The date comes from the argument here, not from the record, whose own date is still 0; the
    // load fills it in.
    suriheri->GetSaisinData(day(2024, 5, 3));
    EXPECT_EQ(testenv::fieldValue(suriheri->Suriheri.Sikenbi), day(2024, 5, 3));
    EXPECT_EQ(suriheri->Suriheri.Koujimei.str(), "本線工事");

    QTreeWidget list;
    suriheri->MakeSuriheriList(list);
    // Three tests of K1 and one of K2. Unlike the list of dates, this one begins with the oldest
    // test.
    ASSERT_EQ(list.topLevelItemCount(), 4);
    const QTreeWidgetItem *first = list.topLevelItem(0);
    EXPECT_EQ(first->text(0), "K1");
    EXPECT_EQ(first->text(1), "本線工事");
    EXPECT_EQ(first->text(2), "6号砕石");
    EXPECT_EQ(first->text(4), "2023/12/24");
    EXPECT_EQ(list.topLevelItem(3)->text(1), "側道工事");

    key(*suriheri, "K1", "6号砕石", day(2024, 4, 1));
    EXPECT_TRUE(suriheri->DeleteShowData());
    EXPECT_EQ(rows("SURIHERISIKEN"), 3);
    EXPECT_FALSE(suriheri->DeleteShowData()); // nothing stored any more: said, nothing deleted
    EXPECT_EQ(rows("SURIHERISIKEN"), 3);
    // Deletion ignores blanks around code and sample as well, including the full-width one. What
    // remains is K1's test of 2023 and the one of K2.
    key(*suriheri, QStringLiteral("K1 "), QStringLiteral("\u30006号砕石"), day(2024, 5, 3));
    EXPECT_TRUE(suriheri->DeleteShowData());
    EXPECT_EQ(rows("SURIHERISIKEN"), 2);
}

TEST_F(AddShikenRecord, AShortBlobLoadsIntoAClearedRecord)
{
    // An older row: only the head and the kind in its blob.
    TTanniyouseki old{};
    old.KoujiID = QStringLiteral("K1");
    old.Siryoumei = QStringLiteral("6号砕石");
    old.Sikenbi = day(2024, 4, 1);
    old.KotuzaiKubun = 1;
    exec(QStringLiteral("insert into TANNIYOUSEKISITSURYOU (KOUJIID,KOUJIMEI,SIRYOUMEI,SIKENBI,KOTUZAIKUBUN,"
                        "YOUSEKIHEIKINTI,DATA) values (:A,:B,:C,:D,:E,:F,:G)"),
         [&](platform::Query &q) {
             q.setString("A", "K1");
             q.setString("B", "本線工事");
             q.setString("C", "6号砕石");
             q.setDateTime("D", day(2024, 4, 1));
             q.setInteger("E", 1);
             q.setString("F", "1.50");
             // The kind starts at byte 670, so cutting at 674 ends the blob right behind it; the
             // rest of the record has no stored bytes.
             q.setBlob("G", QByteArray(reinterpret_cast<const char *>(&old), 674));
         });
    key(*tanni, "K1", "6号砕石", day(2024, 4, 1));
    // Leftovers from a previous test. Copying the short blob over the record without clearing it
    // first would leave them standing beside the loaded head.
    tanni->Tanniyouseki.Kiji = QStringLiteral("前の試験");
    tanni->Tanniyouseki.AdInputValues[0][0] = QStringLiteral("9.9");
    tanni->GetData();
    EXPECT_EQ(testenv::fieldValue(tanni->Tanniyouseki.KotuzaiKubun), 1);
    EXPECT_TRUE(tanni->Tanniyouseki.Kiji.isEmpty());
    EXPECT_TRUE(tanni->Tanniyouseki.AdInputValues[0][0].isEmpty());
    // The blob ends long before this field, so the value can come just from its own column.
    EXPECT_EQ(tanni->Tanniyouseki.YousekiHeikinti.str(), "1.50"); // the summary column
}

TEST_F(AddShikenRecord, SampleListsTestersRegisterDataAndHistories)
{
    // A project whose mixture list holds names in entries 3 and 10.
    QByteArray list(50 * 129, '\0');
    auto put = [&](int entry, const QString &name) {
        const QByteArray b = platform::cp932::encode(name);
        // The length is that of the encoded bytes, not of the characters, so encoding has to come
        // first.
        list[entry * 129] = char(b.size());
        std::memcpy(list.data() + entry * 129 + 1, b.constData(), size_t(b.size()));
    };
    put(3, QStringLiteral("密粒度13"));
    put(10, QStringLiteral("細粒度13"));
    exec(QStringLiteral("update KOJI set GOZAILIST=:A where CODE='K1'"),
         [&](platform::Query &q) { q.setBlob("A", list); });
    Simei().sokuteisya = QStringLiteral("山田");
    Simei().PutData();

    key(*anteisei, "K1", "", 0);
    QStringList names;
    anteisei->GetSiryoumei(names);
    // The mixtures follow the registered samples in entry order, and the unused entries between 3
    // and 10 leave no gaps.
    EXPECT_EQ(names.mid(names.size() - 2), (QStringList{"密粒度13", "細粒度13"}));
    EXPECT_TRUE(names.contains("6号砕石"));
    EXPECT_TRUE(names.contains("細砂"));
    key(*anteisei, "K2", "", 0);
    // The same list is passed again: it has to be refilled, not added to, or K1's mixtures would
    // still be in it.
    anteisei->GetSiryoumei(names);
    EXPECT_FALSE(names.contains("密粒度13"));
    QStringList testers;
    anteisei->GetSokuteisya(testers);
    EXPECT_EQ(testers, QStringList{"山田"});

    tanni->DataClear();
    tanni->Tanniyouseki.Siryoumei = QStringLiteral("細砂");
    // The sample name alone selects the register entry, which supplies the print name, the place
    // of origin and the kind; no project or date is needed.
    tanni->GetSiryouData();
    EXPECT_EQ(tanni->Tanniyouseki.Printmei.str(), "細砂(印)");
    EXPECT_EQ(tanni->Tanniyouseki.Santi.str(), "宮城県");
    EXPECT_EQ(testenv::fieldValue(tanni->Tanniyouseki.KotuzaiKubun), 1);
    anteisei->DataClear();
    anteisei->Anteisei.Siryoumei = QStringLiteral("細砂");
    anteisei->GetSiryouData();
    EXPECT_EQ(anteisei->Anteisei.Santi.str(), "宮城県");
    EXPECT_EQ(testenv::fieldValue(anteisei->Anteisei.KotuzaiKubun), 0); // only the unit volume test takes the kind
    // A name that is not registered leaves the fields alone instead of blanking them.
    anteisei->Anteisei.Siryoumei = QStringLiteral("未登録");
    anteisei->GetSiryouData();
    EXPECT_EQ(anteisei->Anteisei.Santi.str(), "宮城県"); // unchanged

    // Histories of two stored tests, one with an empty sample state.
    ScriptedResponder none;
    key(*tanni, "K1", "6号砕石", day(2024, 4, 1));
    tanni->Tanniyouseki.SiryouZyoutai = QStringLiteral("絶乾");
    tanni->Tanniyouseki.SiryouTumekata = QStringLiteral("棒突き");
    tanni->PutData();
    key(*tanni, "K1", "細砂", day(2024, 4, 2));
    tanni->Tanniyouseki.SiryouTumekata = QStringLiteral("棒突き");
    tanni->Tanniyouseki.Kiji = QStringLiteral("二つ目");
    tanni->PutData();
    QStringList states, packings, moistures;
    // Each history lists distinct values: both tests share one packing, so it appears once, and
    // their two empty moistures give one empty entry. An empty text is kept as a value.
    tanni->GetSiryouSikenData(states, packings, moistures);
    EXPECT_EQ(states.size(), 2);
    EXPECT_TRUE(states.contains("絶乾"));
    EXPECT_TRUE(states.contains(""));
    EXPECT_EQ(packings, QStringList{"棒突き"});
    EXPECT_EQ(moistures, QStringList{""});
    EXPECT_EQ(tanni->Tanniyouseki.Kiji.str(), "二つ目"); // the complete key reloaded
    // Without a key there is nothing to reload, so collecting the histories leaves the record
    // empty.
    tanni->DataClear();
    tanni->GetSiryouSikenData(states, packings, moistures);
    EXPECT_TRUE(tanni->Tanniyouseki.Kiji.isEmpty());
}

TEST_F(AddShikenRecord, TheNewestInstanceIsTheSharedOne)
{
    // Every class keeps its own shared instance, so the three do not displace one another.
    EXPECT_EQ(TanniYousekiShiken(), tanni.get());
    EXPECT_EQ(SuriheriShiken(), suriheri.get());
    {
        // Lives just to the end of this block. Its destruction has to hand the shared place back
        // to the instance before it.
        TSuriheriShiken newer;
        EXPECT_EQ(SuriheriShiken(), &newer);
    }
    EXPECT_EQ(SuriheriShiken(), suriheri.get());
    // With no instance left the accessor returns null, so callers must be ready for that.
    anteisei.reset();
    EXPECT_EQ(AnteiseiShiken(), nullptr);
}

} // namespace

// A test an older program stored under the project code with blanks around it (" K1") is K1's: loaded, stored over
// and deleted by K1; an いいえ to the overwrite leaves its row as it was.
TEST_F(AddShikenRecord, ATestStoredUnderAPaddedProjectCodeIsTheProjects)
{
    for (TAddShiken *t : tests()) {
        SCOPED_TRACE(t->TableName().toStdString());
        const QString padded = QStringLiteral("where KOUJIID=' K1'");
        key(*t, "K1", "6号砕石", day(2024, 4, 1));
        t->Head().Printmei = QStringLiteral("first");
        {
            ScriptedResponder none;
            ASSERT_TRUE(t->PutData());
        }
        // Saved under the plain code and then padded in the table itself, since key values given
        // through the record are matched without their blanks.
        exec(QStringLiteral("update %1 set KOUJIID=' K1'").arg(t->TableName()));
        // Stops here if the padding did not take, because the steps below would then pass without
        // meeting a padded row.
        ASSERT_EQ(rows(t->TableName(), padded), 1);

        t->DataClear();
        key(*t, "K1", "6号砕石", day(2024, 4, 1));
        t->GetData();
        EXPECT_EQ(t->Head().Printmei.str(), "first") << "loaded";

        t->Head().Printmei = QStringLiteral("second");
        {
            ScriptedResponder r;
            r.answer(platform::mrNo);
            EXPECT_FALSE(t->PutData());
            EXPECT_EQ(r.texts(), QStringList{QStringLiteral("データを上書きしますか？")});
        }
        // Declining must not even tidy the stored code: the row is still found by its padded form.
        EXPECT_EQ(rows(t->TableName(), padded), 1) << "いいえ";
        EXPECT_EQ(blob(t->TableName(), "PRINTMEI"), QByteArray("first"));
        {
            ScriptedResponder r;
            r.answer(platform::mrYes);
            EXPECT_TRUE(t->PutData());
        }
        // Replacing a row by comparing the exact code would miss the padded one and leave two.
        EXPECT_EQ(rows(t->TableName()), 1) << "replaced, not beside it";
        EXPECT_EQ(blob(t->TableName(), "PRINTMEI"), QByteArray("second"));

        // Padded once more, so that deletion too has to find such a row through the plain code.
        exec(QStringLiteral("update %1 set KOUJIID=' K1'").arg(t->TableName()));
        EXPECT_TRUE(t->DeleteShowData());
        EXPECT_EQ(rows(t->TableName()), 0) << "deleted";
    }
}
