/*
 * Exercises the five numbered sets of item names and units that each KoumokuKind keeps as files,
 * both through the functions that save and read them and through the windows that edit them. The
 * fixture points the setting HaigoDataPath09 at a fresh folder, so tests can check files directly.
 * Window tests queue their steps on a ScriptedResponder before showModal, because that call blocks
 * while the script clicks and the message boxes are answered. Tabs and Ad[] count from 0 but sets
 * from 1. Grid cells are addressed column first: headings in column 0, names in 1, units in 2,
 * with items starting at row 1.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>

#include "core/DataFolders.h"
#include "core/SettingsStore.h"
#include "platform/Grid.h"
#include "platform/StoredText.h"
#include "platform/XmlDocument.h"
#include "registers/KoumokuSets.h"
#include "registers/windows/TKoumokuChangeForm.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

namespace {

class KoumokuSetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = testenv::makeFolder(QStringLiteral("data"));
        // Must come before any use of file(), which passes no folder and so depends on this
        // setting.
        WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
    }
    static QString file(KoumokuKind kind, int n) { return KoumokuFilePath(kind, KoumokuSetName(kind, n)); }
    QString folder;
};

TEST_F(KoumokuSetsTest, FirstSaveWritesAllFiveSetsAndReturnsTheActiveTab)
{
    // Built before the script that captures it, and still alive after showModal returns, so its
    // selection can be read once it has closed.
    TfKaishitsuChangeForm window;
    ScriptedResponder r;
    r.window(QStringLiteral("TfKaishitsuChangeForm"), [&](QWidget *) {
        for (int n = 0; n < 5; ++n) {
            EXPECT_EQ(window.Ad[n]->cells(0, 1), QStringLiteral("BF粘度[BM型25℃]"));
            EXPECT_EQ(window.Ad[n]->cells(0, 4), QStringLiteral("凝固形分(%)"));
            EXPECT_TRUE(window.Ad[n]->cells(1, 1).isEmpty());
        }
        EXPECT_EQ(window.PageControl1->tabText(2), QStringLiteral("設定３"));
        window.PageControl1->setCurrentIndex(2);
        window.Ad[2]->setCells(1, 2, QStringLiteral("SBS量"));
        window.Ad[2]->setCells(2, 2, QStringLiteral("%"));
        // The click itself ends the window with mrOk; the script then returns mrNone so as not to
        // impose a result of its own.
        window.BitBtn1->click();
        return platform::mrNone;
    });
    ASSERT_EQ(window.showModal(), platform::mrOk);
    // The tab left active decides the selection: tab index 2 is set 3.
    EXPECT_EQ(window.SelectedSet(), 3);
    EXPECT_EQ(window.SelectedSetName(), QStringLiteral("改質剤項目設定3"));
    // Blank items keep their places, so "SBS量", typed in row 2, comes back at index 1 of four.
    EXPECT_EQ(window.SelectedNames(), (QStringList{"", "SBS量", "", ""}));
    for (int n = 1; n <= 5; ++n)
        EXPECT_TRUE(QFile::exists(file(KoumokuKind::Kaishitsu, n))) << n;
    EXPECT_TRUE(file(KoumokuKind::Kaishitsu, 3).endsWith(QStringLiteral("改質剤項目設定3.Kzkm")));

    EXPECT_EQ(GetKoumokuNames(KoumokuKind::Kaishitsu, QStringLiteral("改質剤項目設定3")), (QStringList{"", "SBS量", "", ""}));
    // An unknown set name yields an empty list, unlike a stored set without names, which yields
    // one empty string per item.
    EXPECT_TRUE(GetKoumokuNames(KoumokuKind::Kaishitsu, QStringLiteral("Not")).isEmpty());
    TKoumokuSet set;
    ASSERT_TRUE(LoadKoumokuSet(KoumokuKind::Kaishitsu, 3, set));
    EXPECT_EQ(set.units, (QStringList{"", "%", "", ""}));
}

TEST_F(KoumokuSetsTest, AMissingSetFileHidesTheLaterSetsUntilTheNextSave)
{
    // This kind has three items where Kaishitsu has four, hence lists of three here and a grid of
    // 4 rows with the top one.
    for (int n = 1; n <= 5; ++n)
        SaveKoumokuSet(KoumokuKind::Tenkazairyou, n, {{QStringLiteral("名%1").arg(n), "", ""}, {"", "", ""}});
    ASSERT_TRUE(QFile::remove(file(KoumokuKind::Tenkazairyou, 2)));

    TfTenkazairyouKoumokuForm window;
    ScriptedResponder r;
    r.window(QStringLiteral("TfTenkazairyouKoumokuForm"), [&](QWidget *) {
        EXPECT_EQ(window.Ad[0]->rowCount(), 4);
        EXPECT_EQ(window.Ad[0]->cells(0, 1), QStringLiteral("a-ｾﾙﾛｰｽ"));
        EXPECT_TRUE(window.Ad[0]->cells(0, 3).isEmpty());
        EXPECT_EQ(window.Ad[0]->cells(1, 1), QStringLiteral("名1"));
        // Tabs 1 to 4 are sets 2 to 5. Files 3 to 5 still exist and hold 名3 to 名5, yet their tabs
        // stay blank because the file of set 2 is gone.
        for (int n = 1; n < 5; ++n)
            EXPECT_TRUE(window.Ad[n]->cells(1, 1).isEmpty()) << n + 1;
        window.BitBtn1->click();
        return platform::mrNone;
    });
    ASSERT_EQ(window.showModal(), platform::mrOk);
    EXPECT_TRUE(QFile::exists(file(KoumokuKind::Tenkazairyou, 2)));
    // Saving writes what the tabs show, so the blank tab of set 4 has replaced the 名4 stored at
    // the start.
    EXPECT_EQ(GetKoumokuNames(KoumokuKind::Tenkazairyou, QStringLiteral("添加材料項目設定4")), (QStringList{"", "", ""}));
}

TEST_F(KoumokuSetsTest, ReadersFindChildrenByNameInAnyOrder)
{
    platform::XmlDocument doc;
    QDomElement root = doc.rootOrAdd(QStringLiteral("項目"));
    // The children are out of order and データ3 is left out. Each value is its own element name plus
    // 値, so a reader going by position would return visibly wrong text.
    for (const char *name : {"データ単位1", "データ4", "データ2", "データ1"})
        platform::xml::setText(platform::xml::addChild(root, QString::fromUtf8(name)), QString::fromUtf8(name) + QStringLiteral("値"));
    doc.saveOrThrow(file(KoumokuKind::Kaishitsu, 1));
    EXPECT_EQ(GetKoumokuNames(KoumokuKind::Kaishitsu, QStringLiteral("改質剤項目設定1")),
              (QStringList{"データ1値", "データ2値", "", "データ4値"}));

    // Saving into that file keeps it and fills in what it lacks.
    SaveKoumokuSet(KoumokuKind::Kaishitsu, 1, {{"a", "b", "c", "d"}, {"u1", "", "", ""}});
    TKoumokuSet set;
    ASSERT_TRUE(LoadKoumokuSet(KoumokuKind::Kaishitsu, 1, set));
    // The file had no データ3, so getting "c" back at index 2 shows that the save added the absent
    // element as well as overwriting the others.
    EXPECT_EQ(set.names, (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(set.units.first(), QStringLiteral("u1"));

    // A file that is not XML reads as nothing.
    QFile bad(file(KoumokuKind::Kaishitsu, 2));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not xml <");
    bad.close();
    EXPECT_TRUE(GetKoumokuNames(KoumokuKind::Kaishitsu, QStringLiteral("改質剤項目設定2")).isEmpty());
}

TEST_F(KoumokuSetsTest, CloseSavesNothingAndAFailedSaveIsNotOk)
{
    TfKaishitsuChangeForm window;
    ScriptedResponder r;
    r.window(QStringLiteral("TfKaishitsuChangeForm"), [&](QWidget *) {
        window.Ad[0]->setCells(1, 1, QStringLiteral("x"));
        window.BitBtn2->click();
        return platform::mrNone;
    });
    // Queued after the window because the question comes up only when BitBtn2 is clicked with the
    // typed "x" unsaved.
    r.answer(platform::mrNo); // "破棄"
    EXPECT_EQ(window.showModal(), platform::mrCancel);
    EXPECT_FALSE(QFile::exists(file(KoumokuKind::Kaishitsu, 1)));

    // This folder is never created, so the save behind BitBtn1 has nowhere to write.
    WriteSettingString(QStringLiteral("HaigoDataPath09"), folder + QStringLiteral("/missing"));
    r.window(QStringLiteral("TfKaishitsuChangeForm"), [&](QWidget *) {
        window.BitBtn1->click();
        EXPECT_TRUE(window.isVisible());
        // The failed save leaves the window open, so the script has to end it with a result of its
        // own; mrNone would not do here.
        return platform::mrCancel;
    });
    r.answer(platform::mrOk); // the error box
    EXPECT_EQ(window.showModal(), platform::mrCancel);
    // Windows and message boxes are recorded in one sequence: first window, discard question,
    // second window, error box. The error is therefore at index 3.
    ASSERT_EQ(r.shown().size(), 4u);
    EXPECT_EQ(r.shown().at(3).kind, platform::Shown::Error);
}

// A set keeps a name of 32 and a unit of 16 CP932 bytes; a longer one, or one with a control character other than
// a list's separators, is refused naming the item, and nothing of the set is written.
TEST_F(KoumokuSetsTest, ASetRefusesANameOrUnitItCannotHoldWritingNothing)
{
    const QString name32 = QString(16, QChar(0x540D));          // 名 x 16: 32 bytes
    const QString unit16 = QStringLiteral("ABCDEFGHIJKLMNOP"); // 16 bytes
    const struct {
        QString name, unit;
        // Chooses the branch in the loop: null expects a round trip, a text expects a
        // StoredTextError whose message contains it.
        const char *refusedItem; // nullptr: stored
    } cases[] = {
        {name32, unit16, nullptr},
        {name32 + QStringLiteral("x"), QString(), "改質剤項目設定1の項目2の名前"},
        {QStringLiteral("粘度"), unit16 + QStringLiteral("Q"), "改質剤項目設定1の項目2の単位"},
        {QStringLiteral("粘\x01度"), QString(), "改質剤項目設定1の項目2の名前"},
        {QStringLiteral("粘度"), QStringLiteral("\x7F"), "改質剤項目設定1の項目2の単位"},
    };
    for (const auto &c : cases) {
        // The first case stores its set, so without this removal the later checks that no file
        // exists would find that earlier file.
        QFile::remove(file(KoumokuKind::Kaishitsu, 1));
        // The pair under test sits at index 1, which the messages count as 項目2.
        const TKoumokuSet set{{"a", c.name, "", ""}, {"", c.unit, "", ""}};
        if (!c.refusedItem) {
            SaveKoumokuSet(KoumokuKind::Kaishitsu, 1, set);
            TKoumokuSet read;
            ASSERT_TRUE(LoadKoumokuSet(KoumokuKind::Kaishitsu, 1, read));
            EXPECT_EQ(read.names.at(1), c.name);
            EXPECT_EQ(read.units.at(1), c.unit);
            continue;
        }
        try {
            SaveKoumokuSet(KoumokuKind::Kaishitsu, 1, set);
            // Reached only if the save did not throw; without it a set wrongly accepted would pass
            // the try block unnoticed.
            ADD_FAILURE() << "stored: " << c.name.toStdString() << " / " << c.unit.toStdString();
        } catch (const platform::StoredTextError &e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.refusedItem))) << e.message().toStdString();
        }
        EXPECT_FALSE(QFile::exists(file(KoumokuKind::Kaishitsu, 1)));
    }
}

// A set file of another program holding a name longer than the set keeps: the window shows it as the file holds
// it and says so once; 選択・保存 refuses it, naming the item, and leaves all five files as they were.
TEST_F(KoumokuSetsTest, ASetFileHoldingWhatTheCellsRefuseIsShownSaidAndNotSavedBack)
{
    const QString longName = QString(20, QChar(0x540D)); // 40 bytes
    for (int n = 1; n <= 5; ++n)
        SaveKoumokuSet(KoumokuKind::Kaishitsu, n, {{QStringLiteral("名%1").arg(n), "", "", ""}, {"", "", "", ""}});
    {
        // The long name goes in through XmlDocument, since SaveKoumokuSet would refuse its 40
        // bytes against the limit of 32.
        platform::XmlDocument doc;
        ASSERT_TRUE(doc.load(file(KoumokuKind::Kaishitsu, 3)));
        platform::xml::setText(doc.documentElement().firstChildElement(QStringLiteral("データ2")), longName);
        doc.saveOrThrow(file(KoumokuKind::Kaishitsu, 3));
    }
    // Whole file contents are kept, so even a rewrite that changes only the layout would show in
    // the comparison at the end.
    QByteArray before[5];
    for (int n = 1; n <= 5; ++n) {
        QFile f(file(KoumokuKind::Kaishitsu, n));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        before[n - 1] = f.readAll();
    }

    TfKaishitsuChangeForm window;
    ScriptedResponder r;
    r.answer(platform::mrOk); // the note after the opening
    r.window(QStringLiteral("TfKaishitsuChangeForm"), [&](QWidget *) {
        EXPECT_EQ(window.Ad[2]->cells(1, 2), longName);
        // Changes set 1, which is valid and comes before the refused set 3. If sets were written
        // one by one until the refusal, file 1 would already differ.
        window.Ad[0]->setCells(1, 1, QStringLiteral("変更"));
        window.BitBtn1->click();
        EXPECT_TRUE(window.isVisible());
        return platform::mrCancel;
    });
    r.answer(platform::mrOk);     // the refusal of 選択・保存
    r.discard();                  // leaving without storing
    EXPECT_EQ(window.showModal(), platform::mrCancel);
    const QStringList said = r.texts();
    ASSERT_GE(said.size(), 2);
    // One cell in the five sets is over the limit, so the note counts 1 place.
    EXPECT_TRUE(said.at(0).contains(QStringLiteral("1か所"))) << said.at(0).toStdString();
    EXPECT_TRUE(said.at(1).contains(QStringLiteral("改質剤項目設定3の項目2の名前"))) << said.at(1).toStdString();
    for (int n = 1; n <= 5; ++n) {
        QFile f(file(KoumokuKind::Kaishitsu, n));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before[n - 1]) << n;
    }
}

TEST(KoumokuDefaultHeadings, AdditiveMaterialLeavesTheSeventhEmpty)
{
    EXPECT_EQ(KoumokuDefaultHeadings(KoumokuKind::Kaishitsu).size(), 8);
    const QStringList t = KoumokuDefaultHeadings(KoumokuKind::Tenkazairyou);
    ASSERT_EQ(t.size(), 7);
    EXPECT_EQ(t.at(3), QStringLiteral("α-ｾﾙﾛｰｽ含有量"));
    // The empty heading still counts towards the size of 7, so callers can index it like the
    // others.
    EXPECT_TRUE(t.at(6).isEmpty());
}

} // namespace
