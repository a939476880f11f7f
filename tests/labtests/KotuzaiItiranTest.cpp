/*
 * Checks how the list window's record is stored, loaded, cleared and listed, against a database in
 * folders made for the test. A test fills fields of ItiData, with material name and day as the
 * key, and then calls PutData, GetData or one of the clears. The static helpers reach the tables
 * through connections of their own, which lets a test plant rows that PutData would not write,
 * such as cut-off blobs. The window owns the record, so the record lives exactly as long as the
 * window does.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <QTreeWidget>
#include <cstring>
#include <functional>
#include <memory>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/SettingsStore.h"
#include "core/TdekiDm.h"
#include "labtests/TKotuzaiItiran.h"
#include "labtests/TfkotuzaiSikenItiranHyou.h"
#include "platform/DelphiFormat.h"
#include "registers/RegisterSaveNotice.h"
#include "registers/TTourokuSiryou.h"
#include "support/PackedField.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"
#include "support/Dates.h"

namespace {

using testenv::day;

class KotuzaiItiranTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both folders have to be set before the window is constructed, because its record makes
        // its table in the database at that point.
        WriteSettingString(QStringLiteral("qx09passdata"), testenv::makeFolder(QStringLiteral("qc")));
        WriteSettingString(QStringLiteral("HaigoDataPath09"), testenv::makeFolder(QStringLiteral("data")));
        // The callback captures this fixture, so TearDown puts an empty one in its place; a save
        // after that would otherwise call into a destroyed object.
        SetRegisterSaveNotice([this] { ++notices; });
        window = std::make_unique<TfkotuzaiSikenItiranHyou>();
    }
    void TearDown() override
    {
        window.reset();
        FreeTourokuSiryou();
        SetRegisterSaveNotice({});
    }
    // Goes through the window pointer, so neither this nor d() may be used once the window has
    // been reset.
    TKotuzaiItiran &it() { return window->Itiran(); }
    TItiranData &d() { return it().ItiData; }

    // Makes a connection for the one statement and drops it on return. The values are bound after
    // setSql, because the parameters come from the statement's text.
    static void exec(const QString &sql, const std::function<void(platform::Query &)> &bind = {})
    {
        auto db = CreateDBConnection(GetFileDBName());
        db->Query.setSql(sql);
        if (bind)
            bind(db->Query);
        db->Query.execSql();
    }
    // Stores the blob exactly as given, so its length and the name inside it may disagree with the
    // row's own columns. No check for an existing row is made, so duplicates are possible.
    static void insertSheet(const QString &name, double when, const QByteArray &blob)
    {
        exec(QStringLiteral("insert into ASKOTUZAISIKENITIRANHYOU (SIRYOUMEI,SIKENBI,DATA) values (:A,:B,:C)"),
             [&](platform::Query &q) {
                 q.setString(QStringLiteral("A"), name);
                 q.setDateTime(QStringLiteral("B"), when);
                 q.setBlob(QStringLiteral("C"), blob);
             });
    }
    static int sheetRows()
    {
        auto db = CreateDBConnection(GetFileDBName());
        db->Query.setSql(QStringLiteral("select count(*) as N from ASKOTUZAISIKENITIRANHYOU"));
        db->Query.open();
        return int(db->Query.fieldInteger(QStringLiteral("N")));
    }
    // Copies the first n bytes of the record as they lie in memory, the form in which DATA holds
    // it. A smaller n imitates a shorter stored record; n must not exceed sizeof(TItiranData).
    static QByteArray bytes(const TItiranData &r, int n) { return QByteArray(reinterpret_cast<const char *>(&r), n); }

    std::unique_ptr<TfkotuzaiSikenItiranHyou> window;
    // Goes up by one for a save that is carried out and stays as it is when the overwrite is
    // declined.
    int notices = 0;
};

// The global follows the window's life: it points at the window's record and turns null when the
// window goes. Comparing whole records byte by byte also covers what lies behind the end of a
// short text.
TEST_F(KotuzaiItiranTest, TheListWindowOwnsOneZeroRecordReachedThroughTheGlobal)
{
    EXPECT_EQ(KotuzaiItiran(), &it());
    const TItiranData zero{};
    EXPECT_EQ(bytes(d(), sizeof zero), bytes(zero, sizeof zero));
    window.reset();
    EXPECT_EQ(KotuzaiItiran(), nullptr);
}

// A row with the same name and day makes PutData ask first. No returns false and leaves both the
// row and the notice count alone; Yes replaces the row, so the table still holds one.
TEST_F(KotuzaiItiranTest, ASecondSaveOfTheDayAsksAndNoKeepsTheStoredSheet)
{
    d().fZairyoName = QStringLiteral("6号砕石");
    // The .75 is 18:00. Dropping it is what lets a second save at another hour of the day find the
    // same row.
    d().fShikenbi = day(2024, 4, 1) + 0.75; // stored as the whole day
    d().Sikensya = QStringLiteral("山田");
    ScriptedResponder r;
    EXPECT_TRUE(it().PutData());
    EXPECT_TRUE(r.shown().empty());
    EXPECT_EQ(notices, 1);

    d().Sikensya = QStringLiteral("鈴木");
    // Queued before PutData, which opens the question while it runs.
    r.answer(platform::mrNo);
    EXPECT_FALSE(it().PutData());
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("データを上書き保存しますか？")});
    EXPECT_EQ(notices, 1);
    // Loading also discards the unsaved name in the record, which is why it is entered again
    // before the save that is confirmed.
    it().GetData();
    EXPECT_EQ(d().Sikensya.str(), QStringLiteral("山田"));
    EXPECT_EQ(testenv::fieldValue(d().fShikenbi), day(2024, 4, 1)); // the stored day

    d().Sikensya = QStringLiteral("鈴木");
    r.answer(platform::mrYes);
    EXPECT_TRUE(it().PutData());
    EXPECT_EQ(sheetRows(), 1);
    // Without this the name would still be in memory and the check below would pass with nothing
    // loaded. The key is cleared as well, so it has to be set again before GetData.
    it().DBClear();
    d().fZairyoName = QStringLiteral("6号砕石");
    d().fShikenbi = day(2024, 4, 1);
    it().GetData();
    EXPECT_EQ(d().Sikensya.str(), QStringLiteral("鈴木"));

    it().DeleteData();
    EXPECT_EQ(sheetRows(), 0);
}

// A record of an older version ends before GousekCheck; any shorter record fills a cleared one, so nothing of
// the sheet shown before is left in it.
TEST_F(KotuzaiItiranTest, ShorterStoredRecordsLoadIntoAClearedRecord)
{
    TItiranData stored{};
    stored.fZairyoName = QStringLiteral("別名");
    stored.PrintName = QStringLiteral("6号砕石(印刷)");
    stored.Syurui = QStringLiteral("1");
    stored.Seijo[0] = QStringLiteral("2.700");
    stored.SHeikin[18] = QStringLiteral("1.5");
    stored.GousekCheck = QStringLiteral("True");
    // The cut removes the 'True' set just above, so the 'False' read later is the value of a
    // cleared record. SHeikin[18] still lies inside these 2185 bytes.
    insertSheet(QStringLiteral("6号砕石"), day(2024, 4, 1), bytes(stored, 2185));
    insertSheet(QStringLiteral("5号砕石"), day(2024, 4, 1), bytes(stored, 600)); // ends inside the remarks

    // Leftovers of an earlier sheet, planted to show that loading removes them.
    d().GousekCheck = QStringLiteral("True");
    d().Kikaku[3] = QStringLiteral("残り");
    d().fZairyoName = QStringLiteral("6号砕石");
    d().fShikenbi = day(2024, 4, 1);
    it().GetData();
    EXPECT_EQ(d().GousekCheck.str(), QStringLiteral("False"));
    EXPECT_EQ(d().fZairyoName.str(), QStringLiteral("6号砕石")); // the row's key, not the blob's
    EXPECT_EQ(d().PrintName.str(), QStringLiteral("6号砕石(印刷)"));
    EXPECT_EQ(d().Seijo[0].str(), QStringLiteral("2.700"));
    EXPECT_EQ(d().SHeikin[18].str(), QStringLiteral("1.5"));
    EXPECT_EQ(d().Kikaku[3].str(), QString());

    d().Seijo[5] = QStringLiteral("残り");
    d().fZairyoName = QStringLiteral("5号砕石");
    it().GetData();
    // Syurui lies within the first 600 bytes and survives. Seijo and SHeikin lie behind the cut,
    // so neither the 2.700 and 1.5 of the full record nor the planted leftover may show.
    EXPECT_EQ(d().Syurui.str(), QStringLiteral("1"));
    EXPECT_EQ(d().Seijo[0].str(), QString());
    EXPECT_EQ(d().Seijo[5].str(), QString());
    EXPECT_EQ(d().SHeikin[18].str(), QString());
    EXPECT_EQ(d().GousekCheck.str(), QStringLiteral("False"));
}

// Compares two depths of clearing. GetData without a matching row keeps the key, the naming texts,
// Syurui, KikakuHyouji, SKikaku and SHeikin; DBClear empties or resets those too.
TEST_F(KotuzaiItiranTest, ClearsKeepWhatTheirCallersNeed)
{
    auto fill = [this] {
        TItiranData &r = d();
        r.fZairyoName = QStringLiteral("6号");
        r.fShikenbi = day(2024, 4, 1);
        r.PrintName = QStringLiteral("印刷");
        r.Sanchi = QStringLiteral("産地");
        r.NouNyu = QStringLiteral("納入");
        r.FHiduke = r.MHiduke = day(2024, 3, 1);
        r.Sikensya = QStringLiteral("山田");
        r.Syurui = QStringLiteral("1");
        r.KeijyouPer = r.NendoPer = QStringLiteral("0.1");
        r.KikakuHyouji = QStringLiteral("3");
        r.bikou = QStringLiteral("記事\t");
        r.Seijo[2] = r.SeijoKikaku[2] = QStringLiteral("2.6");
        r.Furui[4] = r.Kikaku[4] = r.SKikaku[4] = r.SHeikin[4] = QStringLiteral("50");
        r.GousekCheck = QStringLiteral("True");
    };
    fill();
    // No stored sheet: the record keeps its identity and is emptied as OneClear does.
    it().GetData();
    // A reference into the window's record, so it shows the result of each later call without
    // being taken again.
    const TItiranData &r = d();
    EXPECT_EQ(r.fZairyoName.str(), QStringLiteral("6号"));
    EXPECT_EQ(testenv::fieldValue(r.fShikenbi), day(2024, 4, 1));
    // Several texts are joined so that one comparison covers them all; a field lost or left over
    // changes the joined string. The '13' below is likewise '1' followed by '3'.
    EXPECT_EQ(r.PrintName.str() + r.Sanchi.str() + r.NouNyu.str(), QStringLiteral("印刷産地納入"));
    EXPECT_EQ(r.Syurui.str() + r.KikakuHyouji.str(), QStringLiteral("13"));
    EXPECT_EQ(r.SKikaku[4].str() + r.SHeikin[4].str(), QStringLiteral("5050"));
    EXPECT_EQ(r.FHiduke + r.MHiduke, 0.0);
    EXPECT_EQ(r.Sikensya.str() + r.KeijyouPer.str() + r.NendoPer.str() + r.bikou.str(), QString());
    EXPECT_EQ(r.Seijo[2].str() + r.SeijoKikaku[2].str() + r.Furui[4].str() + r.Kikaku[4].str(), QString());
    EXPECT_EQ(r.GousekCheck.str(), QStringLiteral("False"));

    // Filled again because the first clear has already emptied part of the record, which would
    // hide what DBClear does.
    fill();
    it().DBClear();
    EXPECT_EQ(r.fZairyoName.str() + r.PrintName.str() + r.Sanchi.str() + r.NouNyu.str(), QString());
    EXPECT_EQ(testenv::fieldValue(r.fShikenbi), 0.0);
    // These two go back to the text '0' and not to an empty one, hence '00' when joined.
    EXPECT_EQ(r.Syurui.str() + r.KikakuHyouji.str(), QStringLiteral("00"));
    EXPECT_EQ(r.SKikaku[4].str() + r.SHeikin[4].str() + r.Seijo[2].str(), QString());
    EXPECT_EQ(r.GousekCheck.str(), QStringLiteral("False"));
}

TEST_F(KotuzaiItiranTest, ListsOfDaysNamesAndSheets)
{
    // The window's record makes only its own table; the application makes the whole database at its first start.
    dekiDm().CheckTables({QStringLiteral("KOJI"), QStringLiteral("KOTUZAIHURUIWAKESIKEN")});
    // A zero record is enough, since the lists take the name and day from the row's columns.
    TItiranData any{};
    insertSheet(QStringLiteral("6号"), day(2024, 4, 1), bytes(any, sizeof any));
    insertSheet(QStringLiteral("6号"), day(2024, 4, 1), bytes(any, sizeof any)); // the table has no key
    insertSheet(QStringLiteral("6号"), day(2024, 5, 2), bytes(any, sizeof any));
    insertSheet(QStringLiteral("5号"), day(2024, 6, 3), bytes(any, sizeof any));
    d().fZairyoName = QStringLiteral("6号");
    // Gives the days of the record's material, newest first and without repeats: three rows of 6号
    // become two entries, and the day of 5号 is left out.
    QStringList days;
    it().GetSakuseibi(days);
    EXPECT_EQ(days, (QStringList{QStringLiteral("2024/05/02"), QStringLiteral("2024/04/01")}));

    QTreeWidget lv;
    // Unlike the list of days, this one covers all materials and keeps duplicates, so four rows
    // give four items. They run by name and then by day, oldest first.
    it().MakeList(lv);
    ASSERT_EQ(lv.topLevelItemCount(), 4);
    EXPECT_EQ(lv.topLevelItem(0)->text(0), QStringLiteral("5号"));
    EXPECT_EQ(lv.topLevelItem(3)->text(1), QStringLiteral("2024/05/02"));

    // Sample names of new aggregate, then the materials of the project.
    TTourokuSiryou &s = TourokuSiryou();
    // The third sample is of another kind and must not appear among the materials, so two of the
    // three count.
    for (const auto &[name, kubunmei] : {std::pair{"6号砕石", "新骨材"}, std::pair{"スクリーニングス", "新骨材"},
                                          std::pair{"再生13-0", "再生骨材"}}) {
        s.Siryoumei = QString::fromUtf8(name);
        s.Kubunmei = QString::fromUtf8(kubunmei);
        s.PutData();
    }
    // The list is 50 entries of 129 bytes, each a ShortStr<128>. The names go to entries 3, 5 and
    // 7, at offsets 387, 645 and 903, so that empty entries come before and between them: an empty
    // entry is skipped and does not end the list.
    QByteArray list(50 * 129, '\0');
    const char *names[] = {"密粒度(13)", "", "粗粒度(20)", "", "細粒度(13F)"};
    for (int i = 0; i < 5; ++i) {
        platform::ShortStr<128> e(QString::fromUtf8(names[i]));
        std::memcpy(list.data() + (i + 3) * 129, &e, 129);
    }
    exec(QStringLiteral("insert into KOJI (CODE,KOJIMEI,GOZAILIST) values (:A,:B,:C)"), [&](platform::Query &q) {
        q.setString(QStringLiteral("A"), QStringLiteral("K01"));
        q.setString(QStringLiteral("B"), QStringLiteral("県道1号"));
        q.setBlob(QStringLiteral("C"), list);
    });
    QStringList materials;
    it().GetSiryouMei(materials, QStringLiteral("K01"));
    ASSERT_EQ(materials.size(), 5);
    // The two samples are compared as a set, which leaves their order open; the project's
    // materials have to keep the order of its list.
    EXPECT_EQ(QSet<QString>(materials.begin(), materials.begin() + 2),
              (QSet<QString>{QStringLiteral("6号砕石"), QStringLiteral("スクリーニングス")}));
    EXPECT_EQ(materials.mid(2), (QStringList{QStringLiteral("密粒度(13)"), QStringLiteral("粗粒度(20)"),
                                             QStringLiteral("細粒度(13F)")}));
    // An unknown project leaves just the two samples. The size also shows that the call replaces
    // the list's contents, since appending would give seven.
    it().GetSiryouMei(materials, QStringLiteral("K99"));
    EXPECT_EQ(materials.size(), 2);
    // GetKoujiToCode takes a code and returns the name, and GetCodeToKouji does the reverse. A
    // code that is not found gives an empty string.
    EXPECT_EQ(it().GetKoujiToCode(QStringLiteral("K01")), QStringLiteral("県道1号"));
    EXPECT_EQ(it().GetCodeToKouji(QStringLiteral("県道1号")), QStringLiteral("K01"));
    EXPECT_EQ(it().GetKoujiToCode(QStringLiteral("K99")), QString());

    // Two sieve analyses of one project and day, told apart by their number; an unknown project, no caption.
    for (const auto &[code, dno] : {std::pair{"K01", 2}, std::pair{"K01", 1}, std::pair{"K77", 1}})
        exec(QStringLiteral("insert into KOTUZAIHURUIWAKESIKEN (KOUJIID,KOUJIMEI,SIRYOUMEI,SIKENBI,DNO) "
                            "values (:A,:B,:C,:D,:E)"),
             [&](platform::Query &q) {
                 q.setString(QStringLiteral("A"), QString::fromLatin1(code));
                 // The code is stored as the name too, so the '県道1号' expected below can only come
                 // from looking the code up in KOJI.
                 q.setString(QStringLiteral("B"), QString::fromLatin1(code));
                 q.setString(QStringLiteral("C"), QStringLiteral("6号"));
                 q.setDateTime(QStringLiteral("D"), day(2024, 4, 1));
                 q.setInteger(QStringLiteral("E"), dno);
             });
    // The tree still holds the four sheets, so a count of three shows that it is emptied first.
    // Number 2 was inserted before number 1, so their order here is the list's own.
    it().MakeListHurui(lv);
    ASSERT_EQ(lv.topLevelItemCount(), 3);
    EXPECT_EQ(lv.topLevelItem(0)->text(0), QStringLiteral("県道1号"));
    EXPECT_EQ(lv.topLevelItem(0)->text(2), QStringLiteral("1"));
    EXPECT_EQ(lv.topLevelItem(1)->text(2), QStringLiteral("2"));
    // K77 has no row in KOJI; its analysis is still listed, with an empty caption.
    EXPECT_EQ(lv.topLevelItem(2)->text(0), QString());
    EXPECT_EQ(lv.topLevelItem(2)->text(1), QStringLiteral("2024/04/01"));
}

} // namespace
