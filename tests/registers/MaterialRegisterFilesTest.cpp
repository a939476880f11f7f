// The per-material XML files ".Z01" to ".Z06" written by the material registers.
#include <gtest/gtest.h>

#include <QFile>

#include "platform/XmlDocument.h"
#include "registers/MaterialFileName.h"
#include "registers/TAsfalt.h"
#include "registers/TGanryo.h"
#include "registers/TIsiko.h"
#include "registers/TKaisituzai.h"
#include "registers/TSinkotuzai.h"
#include "registers/TTenkazai.h"
#include "support/ScriptedResponder.h"

#include "RegisterTestSupport.h"

namespace x = platform::xml;

namespace {

// The caller supplies the document because the returned element is a handle into its tree. A
// failed load is recorded with EXPECT_TRUE, since googletest's ASSERT macros need a function
// returning void, so the test runs on and its later comparisons report what is absent too.
QDomElement loadRoot(platform::XmlDocument &doc, const QString &path)
{
    EXPECT_TRUE(doc.load(path)) << doc.errorString().toStdString();
    return doc.documentElement();
}

// Walks the direct element children in document order, so the result shows order and repeats as
// well as presence: two 試験値 elements give the tag twice. Text nodes are skipped and a null element
// gives an empty list.
QStringList childNames(const QDomElement &e)
{
    QStringList names;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        names << c.tagName();
    return names;
}

QStringList testDates(const QDomElement &root)
{
    QStringList dates;
    for (QDomElement t = root.firstChildElement("試験値"); !t.isNull(); t = t.nextSiblingElement("試験値"))
        dates << x::text(x::child(t, "試験日"));
    return dates;
}

} // namespace

TEST_F(RegisterTest, ModifierFileKeepsOneTestPerDateTheLastSavedLast)
{
    TKaisituzai &k = Kaisituzai();
    // Clear comes first because all saves go through the same register object; otherwise values of
    // the previous save could be written again with the next one.
    auto save = [&k](const char *date, const QString &solids, const QString &spec) {
        k.Clear();
        k.IKai.IKaikikaku.kaisituName = QStringLiteral("改質剤Ⅱ型");
        k.IKai.IKaikikaku.Santi = QStringLiteral("千葉");
        k.IKai.IKaikikaku.Kikakuti[0] = spec;
        k.IKai.IkaiData.Hiduke = day(date);
        k.IKai.IkaiData.Sikenti[0] = solids;
        k.XMLPutData(QStringLiteral("改質剤Ⅱ型"));
    };
    save("2024/01/10", QStringLiteral("50.1"), QStringLiteral("50_"));
    save("2024/02/10", QStringLiteral("50.2"), QStringLiteral("50_"));
    // Repeats the date of the first save with other values. The first test is replaced and its
    // successor goes to the end, so the file holds 2024/02/10 and then 2024/01/10 with 50.3, not
    // 50.1.
    save("2024/01/10", QStringLiteral("50.3"), QStringLiteral("49_"));

    const QString path = filePath(QStringLiteral("改質剤Ⅱ型.Z02"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(2) == QByteArray("\xFF\xFE", 2)); // UTF-16 LE with a byte-order mark

    platform::XmlDocument doc;
    const QDomElement root = loadRoot(doc, path);
    EXPECT_EQ(root.tagName(), QStringLiteral("改質剤"));
    EXPECT_EQ(childNames(root), (QStringList{"データ名", "印刷名", "産地", "納入者", "規格値", "試験値", "試験値"}));
    EXPECT_EQ(testDates(root), (QStringList{"2024/02/10", "2024/01/10"}));
    // 規格 belong to the file, not to a test: the last saved values.
    EXPECT_EQ(x::text(x::child(x::child(root, "規格値"), "全固形分")), QStringLiteral("49_"));
    const QDomElement last = root.lastChildElement("試験値");
    EXPECT_EQ(childNames(last), (QStringList{"試験日", "全固形分", "BF粘度", "結合スチレン量", "pH", "凝固形分", "密度",
                                             "混合後密度"}));
    EXPECT_EQ(x::text(x::child(last, "全固形分")), QStringLiteral("50.3"));
}

TEST_F(RegisterTest, AsphaltFileExportsTheFirstKikakuRowAndBothTestGroups)
{
    TAsfalt &a = Asfalt();
    a.Clear();
    a.IAs.IAsKikaku.AsfaltName = QStringLiteral("ストアス60-80");
    a.IAs.IAsKikaku.Kikakuti[0][0] = QStringLiteral("60_80");
    a.IAs.IAsKikaku.Kikakuti[1][0] = QStringLiteral("40_");
    a.IAs.IAsData.Hiduke = day("2024/04/01");
    // Sikenti row 0 becomes the 新アス group and row 1 the 混合後 group. Column 14 appears as フラース脆化点
    // and column 0 as 針入度.
    a.IAs.IAsData.Sikenti[0][14] = QStringLiteral("-12");
    a.IAs.IAsData.Sikenti[1][0] = QStringLiteral("45");
    a.XMLPutData(QStringLiteral("ストアス60-80"));

    platform::XmlDocument doc;
    const QDomElement root = loadRoot(doc, filePath(QStringLiteral("ストアス60-80.Z01")));
    EXPECT_EQ(root.tagName(), QStringLiteral("アスファルト"));
    const QDomElement spec = x::child(root, "規格値");
    EXPECT_EQ(childNames(spec).size(), 18);
    EXPECT_EQ(x::text(x::child(spec, "針入度")), QStringLiteral("60_80"));
    EXPECT_EQ(childNames(spec).last(), QStringLiteral("曲げスティフネス"));
    const QDomElement test = x::child(root, "試験値");
    EXPECT_EQ(childNames(test), (QStringList{"試験日", "新アス", "混合後"}));
    EXPECT_EQ(x::text(x::child(x::child(test, "新アス"), "フラース脆化点")), QStringLiteral("-12"));
    EXPECT_EQ(x::text(x::child(x::child(test, "混合後"), "針入度")), QStringLiteral("45"));
}

TEST_F(RegisterTest, RecyclingAgentFileKeepsTheUncutDensityKikaku)
{
    TTenkazai &t = Tenkazai();
    t.Clear();
    t.TAll.ITenKikaku.TenkaName = QStringLiteral("再生用添加剤A");
    // In CP932 this text takes 23 bytes: four each for 0.95, 以上, 1.05 and 以下, then seven for the
    // unit in parentheses. The 16-byte field thus ends exactly after 以下, between two characters,
    // and loses only the unit.
    const QString density = QStringLiteral("0.95以上1.05以下(g/cm3)");
    t.TAll.ITenKikaku.Kikakuti[0].setBytes(platform::cp932::encode(density)); // its first 16 bytes, as the window keeps it
    t.TAll.Kikaku2Moji = density;
    t.TAll.ItenData.SoseiBunseki[1][0] = QStringLiteral("_5.0");
    t.TAll.ItenData.Hiduke = day("2024/04/01");
    t.XMLPutData(QStringLiteral("再生用添加剤A"));

    platform::XmlDocument doc;
    const QDomElement spec = x::child(loadRoot(doc, filePath(QStringLiteral("再生用添加剤A.Z03"))), "規格値");
    EXPECT_EQ(x::text(x::child(spec, "密度規格値2")), density);
    EXPECT_EQ(x::text(x::child(spec, "密度")), QStringLiteral("0.95以上1.05以下")); // cut at 16 bytes
    // SoseiBunseki belongs to the test part of the record, yet its cell [1][0] is exported under
    // 規格値.
    EXPECT_EQ(x::text(x::child(spec, "アスファルテン規格")), QStringLiteral("_5.0"));
    EXPECT_EQ(childNames(spec).size(), 14);

    // The full text is read back from the file by material name; a material with no file gives
    // nullopt rather than an empty string.
    EXPECT_EQ(ReadTenkazaiKikaku2Moji(QStringLiteral("再生用添加剤A")), std::optional<QString>(density));
    EXPECT_EQ(ReadTenkazaiKikaku2Moji(QStringLiteral("未登録")), std::nullopt);
}

TEST_F(RegisterTest, NewAggregateFileRebuildsTheKikakuGradation)
{
    TSinkotuzai &s = Sinkotuzai();
    auto save = [&s](const char *date, std::vector<int> bandSieves) {
        s.Clear();
        s.TAll.ISinkotuKikaku.SinkotuName = QStringLiteral("5号砕石");
        s.TAll.ISinkotuKikaku.kubun = 0;
        for (int i : bandSieves)
            s.TAll.ISinkotuKikaku.Ryudo[i] = QStringLiteral("90_100");
        s.TAll.ISinkotuData.Hiduke = day(date);
        s.TAll.ISinkotuData.Ryudo[10] = QStringLiteral("98.5");
        s.TAll.ISinkotuData.Ryudo[11] = QStringLiteral("12.34567"); // 6 bytes: the number rounded, never cut
        s.TAll.ISinkotuData.Ryudo[17] = QStringLiteral("0.5");
        s.TAll.ISinkotuData2.Nanseki = QStringLiteral("0.8");
        s.XMLPutData(QStringLiteral("5号砕石"));
    };
    // The two saves set bands on different sieves. Indexes 10 and 11 are F4.75 and F2.36, and
    // after the second save the file lists just those, so 粒度 under 規格値 is rebuilt and not merged
    // with the bands of 7, 8 and 9.
    save("2024/01/01", {7, 8, 9});
    save("2024/02/01", {10, 11});

    platform::XmlDocument doc;
    const QDomElement root = loadRoot(doc, filePath(QStringLiteral("5号砕石.Z06")));
    EXPECT_EQ(x::text(x::child(root, "区分")), QStringLiteral("0"));
    const QDomElement spec = x::child(root, "規格値");
    EXPECT_EQ(childNames(spec), (QStringList{"粒度規格名", "粒度"}));
    EXPECT_EQ(childNames(x::child(spec, "粒度")), (QStringList{"F4.75", "F2.36"}));
    const QDomElement test = root.lastChildElement("試験値");
    EXPECT_EQ(childNames(x::child(test, "粒度")), (QStringList{"F4.75", "F2.36", "F0.075"}));
    // Three decimals are the most that fit into six bytes here: 12.34567 rounds to 12.346, whereas
    // a cut would leave 12.345.
    EXPECT_EQ(x::text(x::child(x::child(test, "粒度"), "F2.36")), QStringLiteral("12.346"));
    // These nine elements are present although the test filled just one of them, Nanseki, which
    // comes out as 軟石量. Sieves behave differently: those without a value are left out of 粒度.
    EXPECT_EQ(childNames(test).mid(2), (QStringList{"見掛密度", "表乾密度", "かさ密度", "吸水率", "安定性損失", "ロス減量",
                                                    "細長扁平", "粘土塊量", "軟石量"}));

    EXPECT_EQ(ReadSinkotuTestValue(QStringLiteral("5号砕石"), day("2024/02/01"), QStringLiteral("軟石量")),
              QStringLiteral("0.8"));
    // Tests exist for January and February only, so March finds the file but no test, and the next
    // call finds no file. Both give an empty string.
    EXPECT_EQ(ReadSinkotuTestValue(QStringLiteral("5号砕石"), day("2024/03/01"), QStringLiteral("軟石量")), QString());
    EXPECT_EQ(ReadSinkotuTestValue(QStringLiteral("未登録"), day("2024/02/01"), QStringLiteral("軟石量")), QString());
}

TEST_F(RegisterTest, StoneDustAndPigmentFilesCarryAllTheirSieves)
{
    Isiko().Clear();
    Isiko().TAll.IIsikikaku.ISikoName = QStringLiteral("石粉");
    Isiko().TAll.IIsiData.Ryudo[17] = QStringLiteral("80.0");
    Isiko().TAll.IIsiData.Hiduke = day("2024/01/01");
    Isiko().XMLPutData(QStringLiteral("石粉"));
    Ganryo().Clear();
    Ganryo().TAll.IGanKikaku.GanryoName = QStringLiteral("弁柄");
    Ganryo().TAll.IGanData.Hiduke = day("2024/01/01");
    Ganryo().XMLPutData(QStringLiteral("弁柄"));

    platform::XmlDocument doc;
    QDomElement root = loadRoot(doc, filePath(QStringLiteral("石粉.Z04")));
    EXPECT_EQ(root.tagName(), QStringLiteral("石粉"));
    // No 規格 gradation was entered, yet all four sieves are written; unlike the new aggregate,
    // stone dust has a fixed sieve list.
    EXPECT_EQ(childNames(x::child(x::child(root, "規格値"), "粒度")),
              (QStringList{"F0.600", "F0.300", "F0.150", "F0.075"}));
    const QDomElement test = x::child(root, "試験値");
    EXPECT_EQ(x::text(x::child(x::child(test, "粒度"), "F0.075")), QStringLiteral("80.0"));
    EXPECT_EQ(childNames(test).size(), 9);

    root = loadRoot(doc, filePath(QStringLiteral("弁柄.Z05")));
    EXPECT_EQ(root.tagName(), QStringLiteral("顔料"));
    EXPECT_EQ(childNames(x::child(x::child(root, "試験値"), "粒度")), (QStringList{"F0.300", "F0.150", "F0.075"}));
    // The tag here is ph in lower case, while the modifier file writes pH. XML names are
    // case-sensitive, so a reader has to use the spelling of the file it opens.
    EXPECT_EQ(childNames(x::child(root, "規格値")).mid(1), (QStringList{"密度", "かさ密度", "ph", "平均粒子径", "水分"}));
}

TEST_F(RegisterTest, FileNamesThatCouldLeaveTheFolderAreRefused)
{
    // Covers path separators, the drive colon, wildcards and the other characters Windows bars
    // from file names, plus a control character. The last entry has none of these and is refused
    // all the same, as it names the parent folder.
    const QStringList bad{"../石粉", "a/b", "a\\b", "C:石粉", "a*", "a?", "a\"b", "a<b", "a>b", "a|b", "a\tb", ".."};
    for (const QString &name : bad) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(CheckMaterialFileName(name).isEmpty());
        ScriptedResponder r;
        r.answer(platform::mrOk);
        Isiko().Clear();
        Isiko().XMLPutData(name);
        EXPECT_EQ(r.shown().size(), 1u);
    }
    EXPECT_TRUE(QDir(dataFolder).entryList(QDir::Files).filter(".Z04").isEmpty());
    EXPECT_TRUE(QDir(testenv::root()).entryList(QStringList{"*.Z04"}, QDir::Files).isEmpty());
    EXPECT_TRUE(CheckMaterialFileName(QStringLiteral("密粒度(13) No.2 ｱｽｺﾝ")).isEmpty());

    // An empty name writes nothing and says nothing.
    {
        ScriptedResponder quiet;
        Isiko().XMLPutData(QString());
        EXPECT_TRUE(quiet.shown().empty());
    }

    // Without a data folder setting the file would land in the root folder: refused.
    WriteSettingString(QStringLiteral("HaigoDataPath09"), QString());
    ScriptedResponder r;
    r.answer(platform::mrOk);
    Isiko().TAll.IIsikikaku.ISikoName = QStringLiteral("石粉");
    Isiko().XMLPutData(QStringLiteral("石粉"));
    EXPECT_EQ(r.texts(), QStringList{"配合データの保存場所が設定されていません。"});
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/石粉.Z04")));
}

TEST_F(RegisterTest, AFileThatIsNotXmlIsLeftAsItWas)
{
    const QString path = filePath(QStringLiteral("顔料A.Z05"));
    {
        // The inner scope closes the file before the register opens the same path. Both start tags
        // are left unclosed, so parsing fails.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<顔料><データ名>");
    }
    Ganryo().Clear();
    Ganryo().TAll.IGanKikaku.GanryoName = QStringLiteral("顔料A");
    EXPECT_THROW(Ganryo().XMLPutData(QStringLiteral("顔料A")), platform::XmlError);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("<顔料><データ名>"));

    // A well-formed file of another material keeps its root and is not written either.
    platform::XmlDocument other;
    // This document parses, so the refusal rests on the root name: 石粉 where a pigment file has 顔料.
    other.resetRoot(QStringLiteral("石粉"));
    ASSERT_TRUE(other.save(filePath(QStringLiteral("顔料B.Z05"))));
    EXPECT_THROW(Ganryo().XMLPutData(QStringLiteral("顔料B")), platform::XmlError);
}
