// The 混合物規格 files that the reset of the mix design record relies on.
#include <QFile>
#include <QFileInfo>

#include "core/DataFolders.h"
#include "platform/XmlDocument.h"
#include "RecordTestSupport.h"

using MixtureSpecFiles = RecordTest;

// Checks how 混合物規格 files are written and loaded through the shared Kongoukikaku() object, whose
// member kikaku is the record that XMLPutData stores and XmlGetData fills. The first test follows
// the built-ins through first writing, editing, deletion and repair by CheckDataFile. The second
// loads a handmade, incomplete file to see which limits are filled in.
TEST_F(MixtureSpecFiles, BuiltInsAreWrittenOnlyWhereTheirFileIsMissing)
{
    TKongoukikaku &k = Kongoukikaku();
    // True while built-ins are still to be written, false once CheckDataFile has written the 12.
    EXPECT_TRUE(k.CheckDataKongou());
    k.CheckDataFile();
    EXPECT_EQ(k.MakeListXML().size(), 12);
    EXPECT_FALSE(k.CheckDataKongou());

    // An edited built-in stays as edited; a deleted one comes back.
    k.kikaku = TIKongoukikaku{};
    k.kikaku.KikakuName = QStringLiteral("[7]細粒度アスコン(13F)");
    k.kikaku.Kikakuti2[1] = QStringLiteral("1_9");
    k.XMLPutData(QStringLiteral("[7]細粒度アスコン(13F)"));
    // ASSERT stops the test here, since without the removal the reload of this 規格 would prove
    // nothing.
    ASSERT_TRUE(QFile::remove(GetMixDataFolder() + QStringLiteral("[1]粗粒度アスコン(20).K02")));
    k.CheckDataFile();

    k.XmlGetData(QStringLiteral("[7]細粒度アスコン(13F)"));
    EXPECT_EQ(k.kikaku.Kikakuti2[1].str(), QStringLiteral("1_9"));
    k.XmlGetData(QStringLiteral("[1]粗粒度アスコン(20)"));
    EXPECT_EQ(k.kikaku.KikakuName.str(), QStringLiteral("[1]粗粒度アスコン(20)"));
    EXPECT_EQ(k.kikaku.Kikakuti1[1][3].str(), QStringLiteral("_3.0"));
    EXPECT_EQ(k.kikaku.Kikakuti2[2].str(), QStringLiteral("65_85"));
    EXPECT_EQ(k.kikaku.Kikakuti2[6].str(), QStringLiteral("-"));

    // A name that is no file name in the data folder loads nothing.
    k.XmlGetData(QStringLiteral("../[1]粗粒度アスコン(20)"));
    EXPECT_EQ(k.kikaku.KikakuName.str(), QStringLiteral("[1]粗粒度アスコン(20)"));
}

TEST_F(MixtureSpecFiles, LoadingFillsTheStandardLimitsLeftOpen)
{
    const QString path = GetMixDataFolder() + QStringLiteral("古い規格.K02");
    platform::XmlDocument doc;
    QDomElement root = doc.rootOrAdd(QStringLiteral("混合物規格"));
    platform::xml::setText(platform::xml::addChild(root, QStringLiteral("規格名")), QStringLiteral("古い規格"));
    QDomElement coarse = platform::xml::addChild(
        platform::xml::addChild(platform::xml::addChild(root, QStringLiteral("規格値")), QStringLiteral("骨材規格")),
        QStringLiteral("粗骨材"));
    // One limit with a value and one with "-", to show that loading keeps the first and replaces
    // the second.
    platform::xml::setText(platform::xml::addChild(coarse, QStringLiteral("軟石")), QStringLiteral("_3.0"));
    platform::xml::setText(platform::xml::addChild(coarse, QStringLiteral("粘土")), QStringLiteral("-"));
    doc.saveOrThrow(path);

    TKongoukikaku &k = Kongoukikaku();
    k.XmlGetData(QStringLiteral("古い規格"));
    // This entry is absent from the file, and its filled-in value is itself "-".
    EXPECT_EQ(k.kikaku.Kikakuti1[0][6].str(), QStringLiteral("-"));
    EXPECT_EQ(k.kikaku.KIkakuti3[0][0].str(), QStringLiteral("_1.0"));
    EXPECT_EQ(k.kikaku.KIkakuti3[0][1].str(), QStringLiteral("-"));
    EXPECT_EQ(k.kikaku.Kikakuti1[1][6].str(), QStringLiteral("_10"));
    EXPECT_EQ(k.kikaku.KIkakuti3[1][0].str(), QStringLiteral("_0.25")); // "-" gives way to the standard value
    // The file's own "_3.0" is kept, although the loaded "[0]標準" has "_5.0" in this place.
    EXPECT_EQ(k.kikaku.KIkakuti3[1][1].str(), QStringLiteral("_3.0"));
    // Not filled in: this entry stays empty when the file lacks it.
    EXPECT_TRUE(k.kikaku.Kikakuti2[0].isEmpty());
}
