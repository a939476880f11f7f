#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>

#include "core/DataFolders.h"
#include "core/SettingsStore.h"
#include "platform/Grid.h"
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
        WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
    }
    static QString file(KoumokuKind kind, int n) { return KoumokuFilePath(kind, KoumokuSetName(kind, n)); }
    QString folder;
};

TEST_F(KoumokuSetsTest, FirstSaveWritesAllFiveSetsAndReturnsTheActiveTab)
{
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
        window.BitBtn1->click();
        return platform::mrNone;
    });
    ASSERT_EQ(window.showModal(), platform::mrOk);
    EXPECT_EQ(window.SelectedSet(), 3);
    EXPECT_EQ(window.SelectedSetName(), QStringLiteral("改質剤項目設定3"));
    EXPECT_EQ(window.SelectedNames(), (QStringList{"", "SBS量", "", ""}));
    for (int n = 1; n <= 5; ++n)
        EXPECT_TRUE(QFile::exists(file(KoumokuKind::Kaishitsu, n))) << n;
    EXPECT_TRUE(file(KoumokuKind::Kaishitsu, 3).endsWith(QStringLiteral("改質剤項目設定3.Kzkm")));

    EXPECT_EQ(GetKoumokuNames(KoumokuKind::Kaishitsu, QStringLiteral("改質剤項目設定3")), (QStringList{"", "SBS量", "", ""}));
    EXPECT_TRUE(GetKoumokuNames(KoumokuKind::Kaishitsu, QStringLiteral("Not")).isEmpty());
    TKoumokuSet set;
    ASSERT_TRUE(LoadKoumokuSet(KoumokuKind::Kaishitsu, 3, set));
    EXPECT_EQ(set.units, (QStringList{"", "%", "", ""}));
}

TEST_F(KoumokuSetsTest, AMissingSetFileHidesTheLaterSetsUntilTheNextSave)
{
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
        for (int n = 1; n < 5; ++n)
            EXPECT_TRUE(window.Ad[n]->cells(1, 1).isEmpty()) << n + 1;
        window.BitBtn1->click();
        return platform::mrNone;
    });
    ASSERT_EQ(window.showModal(), platform::mrOk);
    EXPECT_TRUE(QFile::exists(file(KoumokuKind::Tenkazairyou, 2)));
    EXPECT_EQ(GetKoumokuNames(KoumokuKind::Tenkazairyou, QStringLiteral("添加材料項目設定4")), (QStringList{"", "", ""}));
}

TEST_F(KoumokuSetsTest, ReadersFindChildrenByNameInAnyOrder)
{
    platform::XmlDocument doc;
    QDomElement root = doc.rootOrAdd(QStringLiteral("項目"));
    for (const char *name : {"データ単位1", "データ4", "データ2", "データ1"})
        platform::xml::setText(platform::xml::addChild(root, QString::fromUtf8(name)), QString::fromUtf8(name) + QStringLiteral("値"));
    doc.saveOrThrow(file(KoumokuKind::Kaishitsu, 1));
    EXPECT_EQ(GetKoumokuNames(KoumokuKind::Kaishitsu, QStringLiteral("改質剤項目設定1")),
              (QStringList{"データ1値", "データ2値", "", "データ4値"}));

    // Saving into that file keeps it and fills in what it lacks.
    SaveKoumokuSet(KoumokuKind::Kaishitsu, 1, {{"a", "b", "c", "d"}, {"u1", "", "", ""}});
    TKoumokuSet set;
    ASSERT_TRUE(LoadKoumokuSet(KoumokuKind::Kaishitsu, 1, set));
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
    r.answer(platform::mrNo); // "破棄"
    EXPECT_EQ(window.showModal(), platform::mrCancel);
    EXPECT_FALSE(QFile::exists(file(KoumokuKind::Kaishitsu, 1)));

    WriteSettingString(QStringLiteral("HaigoDataPath09"), folder + QStringLiteral("/missing"));
    r.window(QStringLiteral("TfKaishitsuChangeForm"), [&](QWidget *) {
        window.BitBtn1->click();
        EXPECT_TRUE(window.isVisible());
        return platform::mrCancel;
    });
    r.answer(platform::mrOk); // the error box
    EXPECT_EQ(window.showModal(), platform::mrCancel);
    ASSERT_EQ(r.shown().size(), 4u);
    EXPECT_EQ(r.shown().at(3).kind, platform::Shown::Error);
}

TEST(KoumokuDefaultHeadings, AdditiveMaterialLeavesTheSeventhEmpty)
{
    EXPECT_EQ(KoumokuDefaultHeadings(KoumokuKind::Kaishitsu).size(), 8);
    const QStringList t = KoumokuDefaultHeadings(KoumokuKind::Tenkazairyou);
    ASSERT_EQ(t.size(), 7);
    EXPECT_EQ(t.at(3), QStringLiteral("α-ｾﾙﾛｰｽ含有量"));
    EXPECT_TRUE(t.at(6).isEmpty());
}

} // namespace
