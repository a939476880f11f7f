#include <QDir>
#include <QFile>

#include "SpecRegisterTestSupport.h"
#include "core/StoredName.h"
#include "platform/Cp932.h"
#include "platform/XmlDocument.h"
#include "support/ScriptedResponder.h"

namespace {

// The built-ins as the register lists them: the bands of 53.0, 37.5, 31.5, 26.5, 19.0, 13.2, 4.75, 2.36, 0.600,
// 0.300, 0.150 and 0.075 mm; every other sieve is empty.
struct Expected {
    const char *name;
    const char *bands[12];
};
const Expected kExpected[13] = {
    {"[0]標準", {"-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-"}},
    {"[1]粗粒度アスコン(20)", {"", "", "", "100", "95_100", "70_90", "35_55", "20_35", "11_23", "5_16", "4_12", "2_7"}},
    {"[2]密粒度アスコン(20)", {"", "", "", "100", "95_100", "70_90", "45_65", "35_50", "18_30", "10_21", "6_16", "4_8"}},
    {"[2]密粒度アスコン(13)", {"", "", "", "", "100", "95_100", "55_70", "35_50", "18_30", "10_21", "6_16", "4_8"}},
    {"[3]細粒度アスコン(13)", {"", "", "", "", "100", "95_100", "65_80", "50_65", "25_40", "12_27", "8_20", "4_10"}},
    {"[4]密粒度Gアスコン(13)", {"", "", "", "", "100", "95_100", "35_55", "30_45", "20_40", "15_30", "5_15", "4_10"}},
    {"[5]密粒度アスコン(20F)", {"", "", "", "100", "95_100", "75_95", "52_72", "40_60", "25_45", "16_33", "8_21", "6_11"}},
    {"[5]密粒度アスコン(13F)", {"", "", "", "", "100", "95_100", "52_72", "40_60", "25_45", "16_33", "8_21", "6_11"}},
    {"[6]細粒度Gアスコン(13F)", {"", "", "", "", "100", "95_100", "60_80", "45_65", "40_60", "20_45", "10_25", "8_13"}},
    {"[7]細粒度アスコン(13F)", {"", "", "", "", "100", "95_100", "75_90", "65_80", "40_65", "20_45", "15_30", "8_15"}},
    {"[8]密粒度Gアスコン(13F)", {"", "", "", "", "100", "95_100", "45_65", "30_45", "25_40", "20_40", "10_25", "8_12"}},
    {"[9]開粒度アスコン(13)", {"", "", "", "", "100", "95_100", "23_45", "15_30", "8_20", "4_15", "4_10", "2_7"}},
    {"[AA]アスファルト安定処理", {"-", "100", "95_100", "65_90", "-", "45_75", "-", "20_50", "-", "-", "-", "0_7"}},
};
// Sieve positions (from 0) of the twelve columns above.
const int kColumns[12] = {3, 4, 5, 6, 7, 8, 10, 11, 13, 15, 16, 17};

class RyudokikakuTest : public SpecRegisterTest {};

TEST_F(RyudokikakuTest, EmptyTableGetsTheThirteenBuiltInsWithTheirExactBands)
{
    TRyudokikaku &reg = HaigoRyudoKikaku();
    EXPECT_TRUE(reg.CheckHyoujyunRyudo());
    reg.CheckDataFile();
    EXPECT_FALSE(reg.CheckHyoujyunRyudo());
    EXPECT_EQ(haigou("select count(*) from HAIGORYUDO").toInt(), 13);

    for (const Expected &e : kExpected) {
        SCOPED_TRACE(e.name);
        const QString name = QString::fromUtf8(e.name);
        reg.Clear();
        reg.GetData(name);
        ASSERT_EQ(reg.RK.RyudoKikakuName.str(), name);
        QStringList want(19, QString());
        for (int c = 0; c < 12; ++c)
            want[kColumns[c]] = QString::fromUtf8(e.bands[c]);
        for (int i = 0; i < 19; ++i)
            EXPECT_EQ(reg.RK.kikakuti[i].str(), want[i]) << "sieve " << i;
    }
    // The "G" of the names is the half-width letter: one byte in the record.
    reg.GetData(QStringLiteral("[4]密粒度Gアスコン(13)"));
    EXPECT_EQ(reg.RK.RyudoKikakuName.bytes(), platform::cp932::encode(QStringLiteral("[4]密粒度Gアスコン(13)")));
    EXPECT_TRUE(reg.RK.RyudoKikakuName.bytes().contains('G'));
}

TEST_F(RyudokikakuTest, FuruiCountCountsBandsAndDashesOnlyForTheStandardOrWithValue1)
{
    struct Case {
        const char *name;
        const char *value1;
        int count;
    };
    const Case cases[] = {
        {"[0]標準", "", 12},
        {"[1]粗粒度アスコン(20)", "", 9},
        {"[AA]アスファルト安定処理", "", 6},
        {"[AA]アスファルト安定処理", "true", 12},
        {"[AA]アスファルト安定処理", "TRUE", 6},
    };
    TRyudokikaku &reg = HaigoRyudoKikaku();
    reg.CheckDataFile();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " value1=" + c.value1);
        WriteSettingString(QStringLiteral("value1"), QString::fromLatin1(c.value1));
        reg.GetData(QString::fromUtf8(c.name));
        EXPECT_EQ(reg.FuruiCount(), c.count);
    }
}

TEST_F(RyudokikakuTest, CheckDataFileRestoresOnlyMissingBuiltInsAndKeepsEdits)
{
    TRyudokikaku &reg = HaigoRyudoKikaku();
    reg.CheckDataFile();
    reg.GetData(QStringLiteral("[1]粗粒度アスコン(20)"));
    reg.RK.kikakuti[17] = QStringLiteral("1_9");
    reg.PutData(QStringLiteral("[1]粗粒度アスコン(20)"), 0);
    reg.DeleteAllData(QStringLiteral("[3]細粒度アスコン(13)"));
    reg.DeleteAllData(QStringLiteral("[0]標準"));

    reg.CheckDataFileHyoujyun();
    EXPECT_FALSE(reg.GetDataFlg(QStringLiteral("[3]細粒度アスコン(13)")));
    EXPECT_TRUE(reg.GetDataFlg(QStringLiteral("[0]標準")));

    reg.CheckDataFile();
    EXPECT_TRUE(reg.GetDataFlg(QStringLiteral("[3]細粒度アスコン(13)")));
    EXPECT_EQ(haigou("select count(*) from HAIGORYUDO").toInt(), 13);
    reg.GetData(QStringLiteral("[1]粗粒度アスコン(20)"));
    EXPECT_EQ(reg.RK.kikakuti[17].str(), QStringLiteral("1_9"));
}

TEST_F(RyudokikakuTest, PutDataAsksBeforeOverwritingOnlyWhenToldRefusesALongNameAndRoundsLongNumbers)
{
    TRyudokikaku &reg = HaigoRyudoKikaku();
    reg.Clear();
    reg.RK.RyudoKikakuName = QStringLiteral("A");
    reg.RK.kikakuti[7] = QStringLiteral("10_20");
    EXPECT_TRUE(reg.PutData(QStringLiteral("A"), 1)); // new: no question

    ScriptedResponder r;
    r.answer(platform::mrNo).answer(platform::mrYes);
    reg.RK.kikakuti[7] = QStringLiteral("30_40");
    EXPECT_FALSE(reg.PutData(QStringLiteral("A"), 1));
    reg.GetData(QStringLiteral("A"));
    EXPECT_EQ(reg.RK.kikakuti[7].str(), QStringLiteral("10_20"));
    reg.RK.kikakuti[7] = QStringLiteral("30_40");
    EXPECT_TRUE(reg.PutData(QStringLiteral("A"), 1));
    EXPECT_TRUE(reg.PutData(QStringLiteral("A"), 0)); // no question
    EXPECT_EQ(r.texts(), QStringList(2, QStringLiteral("データを上書き保存しますか？")));

    // An empty name stores nothing.
    r.answer(platform::mrOk);
    EXPECT_FALSE(reg.PutData(QString(), 0));
    EXPECT_EQ(r.texts().last(), QStringLiteral("規格名を選択してください。"));

    // A name longer than the record's 32 bytes would be cut into another 規格's name: the store refuses it, nothing
    // stored. A band of one long number is kept as the number, rounded to what its 16 bytes hold.
    const QString longName = QStringLiteral("粒度規格の名前がとても長い場合の例です");
    EXPECT_THROW(reg.RK.RyudoKikakuName = longName, platform::StoredTextError) << "the record's field refuses it";
    EXPECT_THROW(reg.PutData(longName, 0), StoredNameError);
    EXPECT_FALSE(reg.GetDataFlg(longName.left(16)));
    reg.RK.RyudoKikakuName = QStringLiteral("B");
    reg.RK.kikakuti[0] = QStringLiteral("12345678901234567890");
    EXPECT_TRUE(reg.PutData(QStringLiteral("B"), 0));
    reg.Clear();
    reg.GetData(QStringLiteral("B"));
    EXPECT_EQ(reg.RK.kikakuti[0].str(), QStringLiteral("1.23456789012E19"));
}

TEST_F(RyudokikakuTest, GetDataOfAMissingOrEmptyNameLeavesTheRecordAndAShortBlobFillsItsLength)
{
    TRyudokikaku &reg = HaigoRyudoKikaku();
    reg.RK.RyudoKikakuName = QStringLiteral("X");
    reg.RK.kikakuti[5] = QStringLiteral("keep");
    reg.GetData(QStringLiteral("none"));
    reg.GetData(QString());
    EXPECT_EQ(reg.RK.kikakuti[5].str(), QStringLiteral("keep"));
    EXPECT_FALSE(reg.GetDataFlg(QString()));

    {
        platform::Database db(GetFileDBNameHaigou());
        platform::Query q(db);
        q.setSql(QStringLiteral("insert into HAIGORYUDO (ZAIRYONAME,KIKAKU) values (:A,:B)"));
        q.setString(QStringLiteral("A"), QStringLiteral("SHORT"));
        q.setBlob(QStringLiteral("B"), QByteArray("\x01Z", 2)); // only a part of the name field
        q.execSql();
    }
    reg.GetData(QStringLiteral("SHORT"));
    EXPECT_EQ(reg.RK.RyudoKikakuName.str(), QStringLiteral("Z"));
    EXPECT_EQ(reg.RK.kikakuti[5].str(), QStringLiteral("keep"));
}

TEST_F(RyudokikakuTest, K01ExportIsShiftJisWithOneElementPerFilledSieve)
{
    TRyudokikaku &reg = HaigoRyudoKikaku();
    reg.CheckDataFile();
    reg.GetData(QStringLiteral("[1]粗粒度アスコン(20)"));
    ASSERT_TRUE(reg.XMLPutData(QStringLiteral("[1]粗粒度アスコン(20)")));
    const QByteArray bytes = readAll(dataPath(QStringLiteral("[1]粗粒度アスコン(20).K01")));
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>"));
    EXPECT_TRUE(bytes.contains(platform::cp932::encode(QStringLiteral("<規格名>[1]粗粒度アスコン(20)</規格名>"))));

    platform::XmlDocument doc;
    ASSERT_TRUE(doc.load(dataPath(QStringLiteral("[1]粗粒度アスコン(20).K01"))));
    EXPECT_EQ(doc.documentElement().tagName(), QStringLiteral("粒度規格"));
    const QDomElement bands = platform::xml::child(doc.documentElement(), QStringLiteral("規格値"));
    QStringList names;
    for (QDomElement e = bands.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names << e.tagName() + QLatin1Char('=') + e.text();
    EXPECT_EQ(names, (QStringList{"F26.5=100", "F19.0=95_100", "F13.2=70_90", "F4.75=35_55", "F2.36=20_35",
                                  "F0.600=11_23", "F0.300=5_16", "F0.150=4_12", "F0.075=2_7"}));

    // Empty bands only: 規格値 has no children. A name that cannot be a file name writes nothing.
    reg.Clear();
    reg.RK.RyudoKikakuName = QStringLiteral("空");
    ASSERT_TRUE(reg.XMLPutData(QStringLiteral("空")));
    ASSERT_TRUE(doc.load(dataPath(QStringLiteral("空.K01"))));
    EXPECT_TRUE(platform::xml::child(doc.documentElement(), QStringLiteral("規格値")).firstChildElement().isNull());
    EXPECT_FALSE(reg.XMLPutData(QStringLiteral("../escape")));
    EXPECT_FALSE(QFile::exists(dataFolder + QStringLiteral("/../escape.K01")));
}

TEST_F(RyudokikakuTest, DeleteKeepsTheExportFile)
{
    TRyudokikaku &reg = HaigoRyudoKikaku();
    reg.RK.RyudoKikakuName = QStringLiteral("D");
    reg.PutData(QStringLiteral("D"), 0);
    reg.XMLPutData(QStringLiteral("D"));
    reg.DeleteAllData(QString());
    EXPECT_TRUE(reg.GetDataFlg(QStringLiteral("D")));
    reg.DeleteAllData(QStringLiteral("D"));
    EXPECT_FALSE(reg.GetDataFlg(QStringLiteral("D")));
    EXPECT_TRUE(QFile::exists(dataPath(QStringLiteral("D.K01"))));
}

} // namespace
