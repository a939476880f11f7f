#include <QFile>
#include <QMap>
#include <QRegularExpression>

#include "SpecRegisterTestSupport.h"
#include "platform/XmlDocument.h"
#include "support/ScriptedResponder.h"

namespace {

// A leaf of a .K02 file by its path of element names under the root.
QString leaf(const platform::XmlDocument &doc, const QStringList &path)
{
    QDomElement e = doc.documentElement();
    for (const QString &name : path)
        e = platform::xml::child(e, name);
    return platform::xml::text(e);
}

// Every criterion leaf of a .K02 file (aggregate and Marshall), by "group/element".
QMap<QString, QString> criteria(const platform::XmlDocument &doc)
{
    QMap<QString, QString> out;
    const QDomElement all = platform::xml::child(platform::xml::child(doc.documentElement(), QStringLiteral("規格値")),
                                                 QStringLiteral("骨材規格"));
    for (QDomElement group = all.firstChildElement(); !group.isNull(); group = group.nextSiblingElement())
        for (QDomElement cell = group.firstChildElement(); !cell.isNull(); cell = cell.nextSiblingElement())
            out.insert(group.tagName() + QLatin1Char('/') + cell.tagName(), platform::xml::text(cell));
    return out;
}

const char *const kBuiltInNames[12] = {
    "[0]標準",           "[1]粗粒度アスコン(20)",   "[2]密粒度アスコン(20)",    "[2]密粒度アスコン(13)",
    "[3]細粒度アスコン(13)", "[4]密粒度Gアスコン(13)",  "[5]密粒度アスコン(20F)",   "[5]密粒度アスコン(13F)",
    "[6]細粒度Gアスコン(13F)", "[7]細粒度アスコン(13F)", "[8]密粒度Gアスコン(13F)", "[9]開粒度アスコン(13)",
};

class KongoukikakuTest : public SpecRegisterTest {
protected:
    // The criteria of the built-in of that name, written by CheckDataFile into an empty folder.
    QMap<QString, QString> builtIn(const char *name)
    {
        Kongoukikaku().CheckDataFile();
        platform::XmlDocument doc;
        EXPECT_TRUE(doc.load(dataPath(QString::fromUtf8(name) + QStringLiteral(".K02")))) << name;
        return criteria(doc);
    }
};

TEST_F(KongoukikakuTest, EmptyFolderGetsTheTwelveBuiltInFilesInUtf16)
{
    TKongoukikaku &reg = Kongoukikaku();
    EXPECT_TRUE(reg.CheckDataKongou());
    reg.CheckDataFile();
    EXPECT_FALSE(reg.CheckDataKongou());
    EXPECT_EQ(reg.MakeListXML().size(), 12);
    EXPECT_EQ(haigou("select count(*) from KONGOUKIKAKU").toInt(), 0); // files only

    // A criterion is "-" (not applicable) or a range whose bounds, where both are given, ascend.
    const QRegularExpression range(QStringLiteral("^(\\d+(?:\\.\\d+)?)?_(\\d+(?:\\.\\d+)?)?$"));
    for (const char *name : kBuiltInNames) {
        SCOPED_TRACE(name);
        const QString path = dataPath(QString::fromUtf8(name) + QStringLiteral(".K02"));
        ASSERT_TRUE(readAll(path).startsWith("\xFF\xFE")) << "UTF-16 LE with a byte-order mark";
        platform::XmlDocument doc;
        ASSERT_TRUE(doc.load(path));
        EXPECT_EQ(doc.documentElement().tagName(), QStringLiteral("混合物規格"));
        EXPECT_EQ(leaf(doc, {"規格名"}), QString::fromUtf8(name));
        const QMap<QString, QString> cells = criteria(doc);
        EXPECT_EQ(cells.size(), 9 + 9 + 7) << "two aggregates of nine cells, seven Marshall cells";
        for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
            if (it.value() == QLatin1String("-"))
                continue;
            const QRegularExpressionMatch m = range.match(it.value());
            ASSERT_TRUE(m.hasMatch()) << it.key().toStdString() << " " << it.value().toStdString();
            if (!m.captured(1).isEmpty() && !m.captured(2).isEmpty()) {
                EXPECT_LT(m.captured(1).toDouble(), m.captured(2).toDouble()) << it.key().toStdString();
            }
        }
        // What the built-ins never state: the apparent and bulk densities, clay, soft particles, S/F.
        for (const char *never : {"細骨材/見掛密度", "粗骨材/かさ密度", "細骨材/粘土", "粗骨材/軟石", "マーシャル試験/SbyF",
                                  "マーシャル試験/実際密度", "マーシャル試験/残留安定度"})
            EXPECT_EQ(cells.value(QString::fromUtf8(never)), QStringLiteral("-")) << never;
    }
}

TEST_F(KongoukikakuTest, BuiltInsOfTheSameMixtureInAnotherSizeAgree)
{
    EXPECT_EQ(builtIn("[2]密粒度アスコン(20)"), builtIn("[2]密粒度アスコン(13)"));
    EXPECT_EQ(builtIn("[5]密粒度アスコン(20F)"), builtIn("[5]密粒度アスコン(13F)"));
}

// A few criteria checked on their own, by what the kind of mixture implies.
TEST_F(KongoukikakuTest, BuiltInCriteriaFollowTheKindOfMixture)
{
    struct Case {
        const char *name, *cell, *value;
    };
    const Case cases[] = {
        // The standard states nothing; the open-graded mixture only its stability and flow.
        {"[0]標準", "マーシャル試験/安定度", "-"},
        {"[9]開粒度アスコン(13)", "細骨材/表乾密度", "-"},
        {"[9]開粒度アスコン(13)", "マーシャル試験/空隙率", "-"},
        {"[9]開粒度アスコン(13)", "マーシャル試験/安定度", "3.43_"},
        // The coarse-graded mixture allows more absorption and soundness loss than the dense ones.
        {"[1]粗粒度アスコン(20)", "粗骨材/吸水率", "_3.0"},
        {"[4]密粒度Gアスコン(13)", "粗骨材/吸水率", "_2.5"},
        {"[1]粗粒度アスコン(20)", "細骨材/安定性損失", "_12"},
        {"[2]密粒度アスコン(20)", "細骨材/安定性損失", "_10"},
        // Fine-graded mixtures ask 2.55 of both aggregates' surface-dry densities, dense ones 2.50 and 2.60.
        {"[6]細粒度Gアスコン(13F)", "細骨材/表乾密度", "2.55_"},
        {"[6]細粒度Gアスコン(13F)", "粗骨材/表乾密度", "2.55_"},
        {"[8]密粒度Gアスコン(13F)", "細骨材/表乾密度", "2.50_"},
        {"[8]密粒度Gアスコン(13F)", "粗骨材/表乾密度", "2.60_"},
        // The F mixtures keep tighter voids and saturation; the fine-graded F mixture the widest flow.
        {"[2]密粒度アスコン(13)", "マーシャル試験/空隙率", "3_6"},
        {"[5]密粒度アスコン(13F)", "マーシャル試験/空隙率", "3_5"},
        {"[5]密粒度アスコン(13F)", "マーシャル試験/飽和度", "75_85"},
        {"[7]細粒度アスコン(13F)", "マーシャル試験/空隙率", "2_5"},
        {"[7]細粒度アスコン(13F)", "マーシャル試験/フロー値", "20_80"},
        // The heavy-traffic dense mixtures ask the highest stability.
        {"[2]密粒度アスコン(20)", "マーシャル試験/安定度", "7.35_"},
        {"[3]細粒度アスコン(13)", "マーシャル試験/安定度", "4.90_"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(builtIn(c.name).value(QString::fromUtf8(c.cell)), QString::fromUtf8(c.value)) << c.name << " " << c.cell;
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
