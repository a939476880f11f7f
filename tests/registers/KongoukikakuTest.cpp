#include <QFile>

#include "SpecRegisterTestSupport.h"
#include "platform/XmlDocument.h"
#include "support/ScriptedResponder.h"

namespace {

// The built-ins' cells that are not "-": fine 表乾密度, fine 安定性損失, coarse 表乾密度, coarse 吸水率,
// coarse 安定性損失, coarse ロス減量, 空隙率, 飽和度, 安定度, フロー値.
struct Expected {
    const char *name;
    const char *cells[10];
};
const Expected kExpected[12] = {
    {"[0]標準", {"-", "-", "-", "-", "-", "-", "-", "-", "-", "-"}},
    {"[1]粗粒度アスコン(20)", {"2.50_", "_12", "2.50_", "_3.0", "_12", "_30", "3_7", "65_85", "4.90_", "20_40"}},
    {"[2]密粒度アスコン(20)", {"2.50_", "_10", "2.60_", "_2.5", "_12", "_30", "3_6", "70_85", "7.35_", "20_40"}},
    {"[2]密粒度アスコン(13)", {"2.50_", "_10", "2.60_", "_2.5", "_12", "_30", "3_6", "70_85", "7.35_", "20_40"}},
    {"[3]細粒度アスコン(13)", {"2.55_", "_10", "2.55_", "_2.5", "_12", "_30", "3_6", "70_85", "4.90_", "20_40"}},
    {"[4]密粒度Gアスコン(13)", {"2.50_", "_10", "2.60_", "_2.5", "_12", "_30", "3_7", "65_85", "4.90_", "20_40"}},
    {"[5]密粒度アスコン(20F)", {"2.50_", "_10", "2.60_", "_2.5", "_12", "_30", "3_5", "75_85", "4.90_", "20_40"}},
    {"[5]密粒度アスコン(13F)", {"2.50_", "_10", "2.60_", "_2.5", "_12", "_30", "3_5", "75_85", "4.90_", "20_40"}},
    {"[6]細粒度Gアスコン(13F)", {"2.55_", "_10", "2.55_", "_2.5", "_12", "_30", "3_5", "75_85", "4.90_", "20_40"}},
    {"[7]細粒度アスコン(13F)", {"2.55_", "_10", "2.55_", "_2.5", "_12", "_30", "2_5", "75_90", "3.43_", "20_80"}},
    {"[8]密粒度Gアスコン(13F)", {"2.50_", "_10", "2.60_", "_2.5", "_12", "_30", "3_5", "75_85", "4.90_", "20_40"}},
    {"[9]開粒度アスコン(13)", {"-", "-", "-", "-", "-", "-", "-", "-", "3.43_", "20_40"}},
};

// A leaf of a .K02 file by its path of element names under the root.
QString leaf(const platform::XmlDocument &doc, const QStringList &path)
{
    QDomElement e = doc.documentElement();
    for (const QString &name : path)
        e = platform::xml::child(e, name);
    return platform::xml::text(e);
}

class KongoukikakuTest : public SpecRegisterTest {};

TEST_F(KongoukikakuTest, EmptyFolderGetsTheTwelveBuiltInFilesInUtf16)
{
    TKongoukikaku &reg = Kongoukikaku();
    EXPECT_TRUE(reg.CheckDataKongou());
    reg.CheckDataFile();
    EXPECT_FALSE(reg.CheckDataKongou());
    EXPECT_EQ(reg.MakeListXML().size(), 12);
    EXPECT_EQ(haigou("select count(*) from KONGOUKIKAKU").toInt(), 0); // files only

    const QStringList fine{"細骨材"}, coarse{"粗骨材"}, marshall{"マーシャル試験"};
    for (const Expected &e : kExpected) {
        SCOPED_TRACE(e.name);
        const QString path = dataPath(QString::fromUtf8(e.name) + QStringLiteral(".K02"));
        const QByteArray bytes = readAll(path);
        ASSERT_TRUE(bytes.startsWith("\xFF\xFE")) << "UTF-16 LE with a byte-order mark";
        platform::XmlDocument doc;
        ASSERT_TRUE(doc.load(path));
        EXPECT_EQ(doc.documentElement().tagName(), QStringLiteral("混合物規格"));
        EXPECT_EQ(leaf(doc, {"規格名"}), QString::fromUtf8(e.name));
        const QStringList base{"規格値", "骨材規格"};
        const QString got[10] = {
            leaf(doc, base + fine + QStringList{"表乾密度"}),   leaf(doc, base + fine + QStringList{"安定性損失"}),
            leaf(doc, base + coarse + QStringList{"表乾密度"}), leaf(doc, base + coarse + QStringList{"吸水率"}),
            leaf(doc, base + coarse + QStringList{"安定性損失"}), leaf(doc, base + coarse + QStringList{"ロス減量"}),
            leaf(doc, base + marshall + QStringList{"空隙率"}), leaf(doc, base + marshall + QStringList{"飽和度"}),
            leaf(doc, base + marshall + QStringList{"安定度"}), leaf(doc, base + marshall + QStringList{"フロー値"}),
        };
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(got[i], QString::fromUtf8(e.cells[i])) << "cell " << i;
        EXPECT_EQ(leaf(doc, base + fine + QStringList{"見掛密度"}), QStringLiteral("-"));
        EXPECT_EQ(leaf(doc, base + coarse + QStringList{"粘土"}), QStringLiteral("-"));
        EXPECT_EQ(leaf(doc, base + marshall + QStringList{"SbyF"}), QStringLiteral("-"));
    }
}

TEST_F(KongoukikakuTest, LoadingFillsTheStandardClaySoftAndFlatParticleLimits)
{
    TKongoukikaku &reg = Kongoukikaku();
    reg.CheckDataFile();
    reg.Clear();
    reg.XmlGetData(QStringLiteral("[0]標準"));
    const TIKongoukikaku &k = reg.kikaku;
    EXPECT_EQ(k.KikakuName.str(), QStringLiteral("[0]標準"));
    EXPECT_EQ(k.KIkakuti3[0][0].str(), QStringLiteral("_1.0"));
    EXPECT_EQ(k.KIkakuti3[0][1].str(), QStringLiteral("-"));
    EXPECT_EQ(k.Kikakuti1[0][6].str(), QStringLiteral("-"));
    EXPECT_EQ(k.Kikakuti1[1][6].str(), QStringLiteral("_10"));
    EXPECT_EQ(k.KIkakuti3[1][0].str(), QStringLiteral("_0.25"));
    EXPECT_EQ(k.KIkakuti3[1][1].str(), QStringLiteral("_5.0"));
    EXPECT_EQ(k.Kikakuti2[6].str(), QStringLiteral("-"));

    // A missing file, and a file of another kind, leave the record as it was.
    reg.XmlGetData(QStringLiteral("none"));
    platform::XmlDocument other;
    other.rootOrAdd(QStringLiteral("粒度規格"));
    other.saveOrThrow(dataPath(QStringLiteral("other.K02")));
    reg.XmlGetData(QStringLiteral("other"));
    EXPECT_EQ(reg.kikaku.KikakuName.str(), QStringLiteral("[0]標準"));
}

TEST_F(KongoukikakuTest, CheckDataFileRestoresOnlyMissingFilesAndKeepsEditedOnes)
{
    TKongoukikaku &reg = Kongoukikaku();
    reg.CheckDataFile();
    reg.XmlGetData(QStringLiteral("[1]粗粒度アスコン(20)"));
    reg.kikaku.Kikakuti2[3] = QStringLiteral("9.99_");
    reg.XMLPutData(QStringLiteral("[1]粗粒度アスコン(20)"));
    ASSERT_TRUE(QFile::remove(dataPath(QStringLiteral("[3]細粒度アスコン(13).K02"))));

    reg.CheckDataFileHyoujyun(); // "[0]標準" is there: nothing
    EXPECT_FALSE(reg.GetDataFlg(QStringLiteral("[3]細粒度アスコン(13)")));
    reg.CheckDataFile();
    EXPECT_TRUE(reg.GetDataFlg(QStringLiteral("[3]細粒度アスコン(13)")));
    reg.XmlGetData(QStringLiteral("[1]粗粒度アスコン(20)"));
    EXPECT_EQ(reg.kikaku.Kikakuti2[3].str(), QStringLiteral("9.99_"));
}

TEST_F(KongoukikakuTest, TableCopyRebuildsDeletedFiles)
{
    TKongoukikaku &reg = Kongoukikaku();
    reg.Clear();
    reg.kikaku.KikakuName = QStringLiteral("自社規格");
    reg.kikaku.Kikakuti2[1] = QStringLiteral("2_6");
    reg.kikaku.KIkakuti3[1][0] = QStringLiteral("_0.5");
    ASSERT_TRUE(reg.PutData(QStringLiteral("自社規格")));
    ASSERT_TRUE(reg.XMLPutData(QStringLiteral("自社規格")));
    reg.kikaku.Kikakuti2[1] = QStringLiteral("1_9");
    ASSERT_TRUE(reg.PutData(QStringLiteral("自社規格"))); // updated, no question
    EXPECT_EQ(haigou("select count(*) from KONGOUKIKAKU").toInt(), 1);

    ScriptedResponder r;
    r.answer(platform::mrOk);
    EXPECT_TRUE(reg.DeleteAllDataXML(QStringLiteral("自社規格")));
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("ファイルは削除されました。")});
    EXPECT_FALSE(reg.DeleteAllDataXML(QStringLiteral("自社規格"))); // no file, no message
    EXPECT_FALSE(reg.GetDataFlg(QStringLiteral("自社規格")));

    reg.AllXMLData();
    reg.Clear();
    reg.XmlGetData(QStringLiteral("自社規格"));
    EXPECT_EQ(reg.kikaku.Kikakuti2[1].str(), QStringLiteral("1_9"));
    EXPECT_EQ(reg.kikaku.KIkakuti3[1][0].str(), QStringLiteral("_0.5"));

    reg.DeleteAllData(QStringLiteral("自社規格"));
    QStringList names;
    reg.MakeList(names);
    EXPECT_TRUE(names.isEmpty());
}

TEST_F(KongoukikakuTest, ClearKeepsClayAndSoftParticleCellsThroughALoadWithoutRow)
{
    TKongoukikaku &reg = Kongoukikaku();
    reg.kikaku.KIkakuti3[0][1] = QStringLiteral("_3");
    reg.kikaku.Kikakuti1[1][8] = QStringLiteral("x");
    reg.Clear();
    reg.GetData(QStringLiteral("none"));
    EXPECT_TRUE(reg.kikaku.KikakuName.isEmpty());
    EXPECT_TRUE(reg.kikaku.Kikakuti1[1][8].isEmpty());
    EXPECT_EQ(reg.kikaku.KIkakuti3[0][1].str(), QStringLiteral("_3"));

    ScriptedResponder r;
    r.answer(platform::mrOk);
    EXPECT_FALSE(reg.PutData(QString()));
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("規格名を選択してください。")});
}

} // namespace
