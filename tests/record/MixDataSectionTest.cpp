// The section "配合データ" of the mix file: the complete round trip of every field it keeps, the element forms of its
// blocks (column compaction, indexed groups, value forms), the older layouts it still reads, and malformed or
// oversized content.
#include <QDomDocument>

#include <cstring>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "core/XmlNode.h"
#include "platform/XmlDocument.h"
#include "record/MixDataSection.h"
#include "record/MixFile.h"
#include "record/TIPData.h"
#include "MixDataFields.h"
#include "support/PackedField.h"

using namespace mixdatatest;

namespace {

std::unique_ptr<TIPData> newRecord() { return std::make_unique<TIPData>(); }

// A record whose saved fields all hold values of their own. A partial 規格 has bands at some sieves
// only, as most do, while the tables still fill every column.
std::unique_ptr<TIPData> filledRecord(int parity, bool partialSpec)
{
    auto d = newRecord();
    Filler filler(parity);
    forEachSavedField(*d, filler);
    if (partialSpec)
        for (int s : {0, 1, 2, 9, 18})
            d->MainRyudo.kikakuti[s].clear();
    return d;
}

QStringList dump(const TIPData &d)
{
    auto copy = std::make_unique<TIPData>(d);
    Dumper dumper;
    forEachSavedField(*copy, dumper);
    return dumper.lines;
}

// The lines of a that differ from b (empty when the saved fields are equal).
QStringList differences(const QStringList &a, const QStringList &b)
{
    QStringList out;
    for (int i = 0; i < std::max(a.size(), b.size()); ++i)
        if (a.value(i) != b.value(i))
            out << a.value(i) + QStringLiteral("  <>  ") + b.value(i);
    return out;
}

// The section written alone into a mix document, as file bytes.
QByteArray sectionFile(const TIPData &d)
{
    platform::XmlDocument doc;
    HaigoDataSaveToXML(d, GetOrAddChild(doc.rootOrAdd(QStringLiteral("配合設計書")), QStringLiteral("配合データ")));
    return doc.toBytes();
}

void readSectionFile(TIPData &d, const QByteArray &bytes)
{
    platform::XmlDocument doc;
    ASSERT_TRUE(doc.loadFromBytes(bytes)) << doc.errorString().toStdString();
    HaigouDataLoadToXML(d, GetOrAddChild(doc.documentElement(), QStringLiteral("配合データ")));
}

// Reads a section given as the XML of its blocks.
void readSection(TIPData &d, const QString &blocks)
{
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QStringLiteral("<配合データ>") + blocks + QStringLiteral("</配合データ>")));
    HaigouDataLoadToXML(d, doc.documentElement());
}

// The section written from d, as a DOM element to look at.
QDomElement writtenSection(QDomDocument &doc, const TIPData &d)
{
    QDomElement node = doc.createElement(QStringLiteral("配合データ"));
    doc.appendChild(node);
    HaigoDataSaveToXML(d, node);
    return node;
}

QStringList childNames(const QDomElement &e)
{
    QStringList names;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        names << c.tagName();
    return names;
}

QDomElement path(const QDomElement &from, const QStringList &names)
{
    QDomElement e = from;
    for (const QString &n : names)
        e = e.firstChildElement(n);
    return e;
}

// A record image filled with a byte pattern everywhere but in its variable-length text slots.
std::unique_ptr<TIPData> patternRecord()
{
    auto d = newRecord();
    auto *bytes = reinterpret_cast<unsigned char *>(d.get());
    const size_t leab2Texts = offsetof(TIPData, IMrsLEAB2) + sizeof(TIMrsLEAB2) - 20 * sizeof(WideText);
    const size_t printSelection = offsetof(TIPData, IPrintSettei);
    for (size_t i = 0; i < sizeof(TIPData); ++i) {
        const bool slot = (i >= leab2Texts && i < leab2Texts + 20 * sizeof(WideText)) ||
                          (i >= printSelection && i < printSelection + sizeof(WideText));
        if (!slot)
            bytes[i] = static_cast<unsigned char>(0x41 + i % 7);
    }
    return d;
}

} // namespace

// ---- the complete round trip ------------------------------------------------------------------------------------

class MixDataRoundTrip : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(MixDataRoundTrip, EverySavedFieldComesBackAndNothingElseIsTouched)
{
    const auto [parity, partialSpec] = GetParam();
    const auto written = filledRecord(parity, partialSpec);
    const QByteArray file = sectionFile(*written);

    auto read = newRecord();
    readSectionFile(*read, file);
    EXPECT_EQ(differences(dump(*read), dump(*written)), QStringList());

    // A record that held other values keeps every byte the section does not carry. The site mix table's two
    // options are also those of the final site mix table; the blend tables' material columns are known again from
    // the names of their columns.
    auto before = patternRecord();
    auto after = std::make_unique<TIPData>(*before);
    readSectionFile(*after, file);
    Ranges ranges(*after);
    forEachSavedField(*after, ranges);
    const auto alsoSet = [&](const void *f, size_t size) {
        ranges.ranges.emplace_back(reinterpret_cast<const char *>(f) - reinterpret_cast<const char *>(after.get()), size);
    };
    alsoSet(&after->IGenbaHaigoHyo[1].ITenkaZairyoTuika, sizeof after->IGenbaHaigoHyo[1].ITenkaZairyoTuika);
    alsoSet(&after->IGenbaHaigoHyo[1].IGanryoKeisanFlg, sizeof after->IGenbaHaigoHyo[1].IGanryoKeisanFlg);
    for (TIKotuhaigo *t : {&after->IKotuhaigo, &after->ISetASKotuhaigo}) {
        alsoSet(&t->ISinkotuIndex, sizeof t->ISinkotuIndex);
        alsoSet(&t->ISaikotuIndex, sizeof t->ISaikotuIndex);
        alsoSet(&t->IIsikoIndex, sizeof t->IIsikoIndex);
        alsoSet(&t->IGanryoIndex, sizeof t->IGanryoIndex);
    }
    std::vector<bool> saved(sizeof(TIPData), false);
    for (const auto &[offset, size] : ranges.ranges)
        for (size_t i = offset; i < offset + size; ++i)
            saved[i] = true;
    const auto *a = reinterpret_cast<const unsigned char *>(after.get());
    const auto *b = reinterpret_cast<const unsigned char *>(before.get());
    int changed = 0;
    for (size_t i = 0; i < sizeof(TIPData); ++i)
        if (!saved[i] && a[i] != b[i])
            ++changed;
    EXPECT_EQ(changed, 0);
}

TEST_P(MixDataRoundTrip, TheWholeMixFileKeepsTheSection)
{
    const auto [parity, partialSpec] = GetParam();
    const auto written = filledRecord(parity, partialSpec);
    platform::XmlDocument out;
    WriteMixDocument(*written, out);

    platform::XmlDocument in;
    ASSERT_TRUE(in.loadFromBytes(out.toBytes()));
    auto read = newRecord();
    ReadMixDocument(*read, in);
    EXPECT_EQ(differences(dump(*read), dump(*written)), QStringList());
}

INSTANTIATE_TEST_SUITE_P(FlagsOnAndOff, MixDataRoundTrip,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::Bool()));

TEST(MixDataSection, LineBreaksAndLongTextsSurviveTheFile)
{
    auto d = newRecord();
    d->IExtraSpace2.setList(QStringLiteral("一行目\r\n二行目\r\n"));
    d->IMrsZuhyo.IOACKiji.setList(QStringLiteral("記事1\n記事2\n"));
    const QString selection = QStringLiteral("tf").repeated(300);
    d->IPrintSettei = selection;
    auto read = newRecord();
    readSectionFile(*read, sectionFile(*d));
    EXPECT_EQ(read->IExtraSpace2.str(), QStringLiteral("一行目\r\n二行目\r\n"));
    EXPECT_EQ(read->IMrsZuhyo.IOACKiji.str(), QStringLiteral("記事1\n記事2\n"));
    EXPECT_EQ(read->IPrintSettei.str(), selection); // the print selection has no length limit
}

// ---- element forms ------------------------------------------------------------------------------------------------

TEST(MixDataSection, BlocksInTheirOrder)
{
    QDomDocument doc;
    const auto d = newRecord();
    EXPECT_EQ(childNames(writtenSection(doc, *d)),
              QStringList({"目標粒度の設定", "骨材配合率の設定", "設定アス骨材配合率の設定", "密度補正", "再生添加量",
                           "アスファルト量計算", "採用比重", "理論最大密度", "マーシャル試験", "マーシャル試験図表",
                           "室内配合", "ホットビン配合率", "現場配合表", "抽出骨材粒度", "最終現場配合表",
                           "フォーム配合率", "フォーム合成粒度", "フォームホットビン粒度", "フォームマーシャル性状",
                           "フォーム現場配合試験", "フォーム抽出粒度", "フォーム再生骨材規格2", "室内配合データ",
                           "顔料FAデータ", "性状印刷", "備考", "会社情報", "印刷選択", "マーシャルYセット",
                           "低温カンタブロチェック", "SMAノギス描画", "改質剤項目名前", "添加材料項目名前",
                           "SBYF描画", "顔料切り取り", "粒度計算除外", "顔料FASET", "記録文字変更", "設計圧裂係数",
                           "設計圧裂係数規格", "設計圧裂混合温度", "設計圧裂締固め温度", "圧裂係数バックデータ"}));
}

TEST(MixDataSection, SieveColumnsAreNamedAfterTheSievesWithABand)
{
    auto d = newRecord();
    for (int s : {3, 4, 6, 18}) // 53.0, 37.5, 26.5 and the pan
        d->MainRyudo.kikakuti[s] = QStringLiteral("90_100");
    for (int r = 0; r < 9; ++r)
        for (int j = 0; j < 4; ++j)
            d->IKotuhaigo.IGrid1[r][2 + j] = QString::number(r * 10 + j);
    d->IGenbaHaigo.IBin[0].IRyudo[0] = QStringLiteral("99.9");
    d->ISikenNeriChuSyutu.IChukotuRyudo[0] = QStringLiteral("100.0");

    QDomDocument doc;
    const QDomElement node = writtenSection(doc, *d);
    const QStringList fourSieves = {"F53.0", "F37.5", "F26.5", "F受皿"};
    EXPECT_EQ(childNames(path(node, {"目標粒度の設定", "粒度範囲"})), fourSieves);
    EXPECT_EQ(childNames(path(node, {"骨材配合率の設定", "骨材粒度", "データ9"})), fourSieves);
    EXPECT_EQ(path(node, {"骨材配合率の設定", "骨材粒度", "データ2", "F受皿"}).text(), "13");
    EXPECT_EQ(childNames(path(node, {"目標粒度の設定", "中央粒度"})), QStringList()); // nothing set, no leaves
    // Hot-bin columns never name the pan; the extraction columns do.
    EXPECT_EQ(childNames(path(node, {"ホットビン配合率", "データ1", "粒度"})), QStringList({"F53.0", "F37.5", "F26.5"}));
    EXPECT_EQ(childNames(path(node, {"抽出骨材粒度", "抽出粒度"})), fourSieves);
    EXPECT_EQ(childNames(path(node, {"フォーム合成粒度", "室内"})), fourSieves);
}

TEST(MixDataSection, ColumnsBeyondTheBandsAreKept)
{
    // A column filled beyond the sieves with a band would be lost; it is written under the next free sieve name
    // and read back by position.
    auto d = newRecord();
    d->MainRyudo.kikakuti[11] = QStringLiteral("25_45");
    d->IKotuhaigo.IGrid1[0][2] = QStringLiteral("35.0");
    d->IKotuhaigo.IGrid1[0][4] = QStringLiteral("2.0");
    d->IGenbaHaigo.IBin[2].IAXB[1] = QStringLiteral("7.5");

    auto read = newRecord();
    readSectionFile(*read, sectionFile(*d));
    EXPECT_EQ(read->IKotuhaigo.IGrid1[0][2].str(), "35.0");
    EXPECT_EQ(read->IKotuhaigo.IGrid1[0][4].str(), "2.0");
    EXPECT_EQ(read->IGenbaHaigo.IBin[2].IAXB[1].str(), "7.5");

    QDomDocument doc;
    EXPECT_EQ(childNames(path(writtenSection(doc, *d), {"骨材配合率の設定", "骨材粒度", "データ1"})),
              QStringList({"F2.36", "F106.0", "F75.0"}));
}

TEST(MixDataSection, ValueForms)
{
    auto d = newRecord();
    d->ISaitenkaryo.IHouhou = 0;
    d->IHijyuHosei.IHosei = 1;
    d->IMrs.INogisu = true;
    d->IKeiryoJun.IJunban[2] = 3;
    QDomDocument doc;
    const QDomElement node = writtenSection(doc, *d);
    EXPECT_EQ(path(node, {"再生添加量", "方法"}).text(), ""); // method 0 is written blank and read as 0
    EXPECT_EQ(path(node, {"密度補正", "密度補正チェック"}).text(), "1");
    EXPECT_EQ(path(node, {"マーシャル試験", "ノギス法"}).text(), "True");
    EXPECT_EQ(path(node, {"マーシャル試験", "供試体プリントチェック"}).text(), "False");
    EXPECT_EQ(path(node, {"現場配合表", "データ3", "計量順"}).text(), "3");
    EXPECT_EQ(childNames(path(node, {"マーシャル試験", "マーシャルデータ13", "安定度"})),
              QStringList({"K1", "K2", "K3", "K4", "K5", "K6"}));
    EXPECT_TRUE(path(node, {"マーシャル試験", "マーシャルデータ14"}).isNull());
    EXPECT_EQ(childNames(path(node, {"アスファルト量計算", "添加材料外割2"})).first(), "Data1");
    EXPECT_EQ(childNames(path(node, {"採用比重", "密度"})).size(), 12);
    EXPECT_EQ(childNames(path(node, {"最終現場配合表"})).first(), "桁統合");
}

// ---- reading: groups, rows and their limits ---------------------------------------------------------------------

TEST(MixDataSection, GroupsAreReadByPosition)
{
    auto d = newRecord();
    for (int r = 0; r < 9; ++r)
        d->IKotuhaigo.IGrid1[r][0] = QStringLiteral("old%1").arg(r + 1);
    readSection(*d, "<骨材配合率の設定><骨材名><K2>二</K2><K1>一</K1><K3>三</K3></骨材名></骨材配合率の設定>");
    EXPECT_EQ(d->IKotuhaigo.IGrid1[0][0].str(), "二");
    EXPECT_EQ(d->IKotuhaigo.IGrid1[2][0].str(), "三");
    EXPECT_EQ(d->IKotuhaigo.IGrid1[3][0].str(), "old4"); // a fourth child is missing: row 4 keeps its name

    readSection(*d, "<骨材配合率の設定><骨材名><K1/><K2/><K3/><K4/></骨材名></骨材配合率の設定>");
    EXPECT_TRUE(d->IKotuhaigo.IGrid1[3][0].isEmpty());

    // Texts are read as the field holds them: 40 characters into a name of 32 keep their first 32 (and are said); a
    // number of 10 digits into a gradation of 8 is kept as the number, rounded to what 8 characters hold.
    readSection(*d, QStringLiteral("<骨材配合率の設定><骨材名><K1>%1</K1></骨材名><合成粒度><F19.0>1234567890"
                                   "</F19.0></合成粒度></骨材配合率の設定>")
                        .arg(QString(40, 'x')));
    EXPECT_EQ(d->IKotuhaigo.IGrid1[0][0].str(), QString(32, 'x'));
    EXPECT_EQ(d->IKotuhaigo.IGrid2[0][0].str(), "1.2346E9");
}

TEST(MixDataSection, RowGroupsReadAsManyRowsAsChildren)
{
    auto d = newRecord();
    for (int c = 0; c < 11; ++c)
        d->IHijyuHosei.IGrid1[c][0] = QStringLiteral("col%1").arg(c + 1);
    // Two leaves and three rows: five children, so columns 1 to 5 are read and 4 and 5 become empty.
    readSection(*d, "<密度補正><密度補正チェック>0</密度補正チェック><密度補正見掛密度チェック>TRUE"
                    "</密度補正見掛密度チェック><データ1><材料名>a</材料名></データ1><データ2/><データ3/></密度補正>");
    EXPECT_EQ(d->IHijyuHosei.IGrid1[0][0].str(), "a");
    EXPECT_TRUE(d->IHijyuHosei.IGrid1[1][0].isEmpty());
    EXPECT_TRUE(d->IHijyuHosei.IGrid1[4][0].isEmpty());
    EXPECT_EQ(d->IHijyuHosei.IGrid1[5][0].str(), "col6");
    EXPECT_TRUE(d->IHijyuHosei.IMikakeFlg);

    // "骨材粒度" with rows 1 and 3 only: rows 1 and 2 are read (row 2 from nothing: unchanged), row 3 is not.
    d->IKotuhaigo.IGrid1[1][2] = QStringLiteral("keep2");
    d->IKotuhaigo.IGrid1[2][2] = QStringLiteral("keep3");
    readSection(*d, "<骨材配合率の設定><骨材粒度><データ1><F13.2>95</F13.2></データ1><データ3><F13.2>80</F13.2>"
                    "</データ3></骨材粒度></骨材配合率の設定>");
    EXPECT_EQ(d->IKotuhaigo.IGrid1[0][2].str(), "95");
    EXPECT_EQ(d->IKotuhaigo.IGrid1[1][2].str(), "keep2");
    EXPECT_EQ(d->IKotuhaigo.IGrid1[2][2].str(), "keep3");

    // "ASデータ1" with points 1 to 6: rows 10 to 15; rows 16 to 18 keep their values.
    d->IMrsZuhyo.IMrsZuhyoData[15][0] = QStringLiteral("keep");
    readSection(*d, "<マーシャル試験図表><ASデータ1><アス1><K1>4.0</K1></アス1><アス2/><アス3/><アス4/><アス5/>"
                    "<アス6><K1/><K2>x</K2></アス6></ASデータ1></マーシャル試験図表>");
    EXPECT_EQ(d->IMrsZuhyo.IMrsZuhyoData[9][0].str(), "4.0");
    EXPECT_EQ(d->IMrsZuhyo.IMrsZuhyoData[14][1].str(), "x");
    EXPECT_EQ(d->IMrsZuhyo.IMrsZuhyoData[15][0].str(), "keep");
}

TEST(MixDataSection, MissingBlocksKeepTheirFieldsAndMissingLeavesEmptyThem)
{
    auto d = newRecord();
    d->IMokuhyoRyudo.MokuhyoRyudo[5] = QStringLiteral("70");
    d->IMokuhyoRyudo.CyuouMoji = true;
    d->ISetASKotuhaigo.IGrid1[0][0] = QStringLiteral("石粉");
    d->ISaitenkaryo.ITenkaryo[0] = QStringLiteral("1.0");
    d->ISaitenkaryo.ISaiSeiTenkaRyo = QStringLiteral("2.0");
    d->IMrs.IMrsData[4].IAsRyo = QStringLiteral("5.5");
    d->IMrs.IMrsData[4].IKyoSitaiData[0][0] = QStringLiteral("6.35");
    d->IMrs.IMrsData[4].IKugekiritu = QStringLiteral("4.1");
    d->IMokuhyoKugekiritu = QStringLiteral("4.0");
    readSection(*d, "<目標粒度の設定/><再生添加量><針入度/></再生添加量>"
                    "<マーシャル試験><マーシャルデータ14><アス量>9</アス量></マーシャルデータ14></マーシャル試験>"
                    "<マーシャル試験図表><目標空隙率>4.0</目標空隙率></マーシャル試験図表>");
    EXPECT_EQ(d->IMokuhyoRyudo.MokuhyoRyudo[5].str(), "70");
    EXPECT_FALSE(d->IMokuhyoRyudo.CyuouMoji);              // a missing flag reads off
    EXPECT_EQ(d->ISetASKotuhaigo.IGrid1[0][0].str(), "石粉"); // the whole block is missing
    EXPECT_EQ(d->ISaitenkaryo.ITenkaryo[0].str(), "1.0");    // its group is missing
    EXPECT_TRUE(d->ISaitenkaryo.ISaiSeiTenkaRyo.isEmpty());  // its leaf is missing
    EXPECT_TRUE(d->IMrs.IMrsData[4].IAsRyo.isEmpty());       // block 5 is missing: its content is kept, not its
    EXPECT_EQ(d->IMrs.IMrsData[4].IKyoSitaiData[0][0].str(), "6.35"); // asphalt content
    EXPECT_EQ(d->IMrs.IMrsData[4].IKugekiritu.str(), "4.1");
    EXPECT_TRUE(d->IMrs.IMrsData[13].IAsRyo.isEmpty());      // block 14 is ignored
    EXPECT_EQ(d->IMokuhyoKugekiritu.str(), "4.0");
}

TEST(MixDataSection, FlagsAreOnOnlyForTrue)
{
    auto d = newRecord();
    readSection(*d, "<理論最大密度><固定><K1>True</K1><K2>TRUE</K2><K3>true</K3><K4>1</K4></固定></理論最大密度>"
                    "<室内配合データ><新骨データ><新骨1><新骨固定>true</新骨固定></新骨1></新骨データ></室内配合データ>");
    EXPECT_TRUE(d->IRironMax.IKoteiCheck[0]);
    EXPECT_TRUE(d->IRironMax.IKoteiCheck[1]);
    EXPECT_FALSE(d->IRironMax.IKoteiCheck[2]);
    EXPECT_FALSE(d->IRironMax.IKoteiCheck[3]);
    EXPECT_FALSE(d->ISitunai.ISinkotu[0].Kotei);
}

// ---- integers that older releases read strictly ---------------------------------------------------------------

TEST(MixDataSection, ABadIntegerCostsOnlyItsValue)
{
    // A value that is no integer gives 0 (and an empty wheel-tracking wording 0); the rest of the file loads.
    const struct {
        QString xml;
        int (*value)(const TIPData &);
        int expected;
    } cases[] = {
        {"<密度補正><密度補正チェック>x</密度補正チェック></密度補正>", [](const TIPData &d) { return d.IHijyuHosei.IHosei; }, 0},
        // No flag at all keeps the value the record had (1 after clearing), not 0.
        {"<密度補正/>", [](const TIPData &d) { return d.IHijyuHosei.IHosei; }, 7},
        {"<密度補正><密度補正チェック>1</密度補正チェック></密度補正>", [](const TIPData &d) { return d.IHijyuHosei.IHosei; }, 1},
        {"<採用比重><条件>2.0</条件></採用比重>", [](const TIPData &d) { return d.ISaiyoHijyu.IJoken; }, 0},
        {"<採用比重><条件>4</条件></採用比重>", [](const TIPData &d) { return d.ISaiyoHijyu.IJoken; }, 4},
        {"<再生添加量><方法>abc</方法></再生添加量>", [](const TIPData &d) { return d.ISaitenkaryo.IHouhou; }, 0},
        {"<現場配合表><再生のみで累計/></現場配合表>", [](const TIPData &d) { return d.IGenbaHaigoHyo[0].IRuikeiSaiseiNomi; }, 0},
        {"<現場配合表><再生のみで累計>1</再生のみで累計></現場配合表>", [](const TIPData &d) { return d.IGenbaHaigoHyo[0].IRuikeiSaiseiNomi; }, 1},
        {"<現場配合表><アスファルトを累計>はい</アスファルトを累計></現場配合表>", [](const TIPData &d) { return d.IGenbaHaigoHyo[0].IRuikeiAs; }, 0},
        {"<現場配合表><石粉を累計>1</石粉を累計></現場配合表>", [](const TIPData &d) { return d.IGenbaHaigoHyo[0].IRuikeiIsiko; }, 1},
        {"<現場配合表><データ1><ビンまたは材料名>1番</ビンまたは材料名><計量順>x</計量順></データ1></現場配合表>",
         [](const TIPData &d) { return d.IKeiryoJun.IJunban[0]; }, 0},
        {"<性状印刷><ホイールトラッキング試験><単位>x</単位></ホイールトラッキング試験></性状印刷>",
         [](const TIPData &d) { return d.IWheelTracking_KikakuType; }, 0},
        {"<性状印刷><ホイールトラッキング試験><単位>1</単位></ホイールトラッキング試験></性状印刷>",
         [](const TIPData &d) { return d.IWheelTracking_KikakuType; }, 1},
        {"<性状印刷/>", [](const TIPData &d) { return d.IWheelTracking_KikakuType; }, 0},
    };
    for (const auto &c : cases) {
        auto d = newRecord();
        d->IHijyuHosei.IHosei = 7;
        d->ISaiyoHijyu.IJoken = 7;
        d->ISaitenkaryo.IHouhou = 7;
        d->IGenbaHaigoHyo[0].IRuikeiSaiseiNomi = d->IGenbaHaigoHyo[0].IRuikeiAs = d->IGenbaHaigoHyo[0].IRuikeiIsiko = 7;
        d->IKeiryoJun.IJunban[0] = 7;
        d->IWheelTracking_KikakuType = 7;
        readSection(*d, c.xml + QStringLiteral("<圧裂係数バックデータ><名前>後の値</名前></圧裂係数バックデータ>"));
        EXPECT_EQ(c.value(*d), c.expected) << c.xml.toStdString();
        EXPECT_EQ(d->IAtsuRetsuBackDataName.str(), "後の値") << c.xml.toStdString();
    }
}

// ---- site mix tables --------------------------------------------------------------------------------------------

TEST(MixDataSection, SiteMixRowsStayInTheirPlaces)
{
    // Rows 2 and 5 have names, row 3 has values without a name: each row element fills its own row. (Older
    // releases packed the named rows to the top and dropped row 3's values.)
    auto d = newRecord();
    readSection(*d, "<現場配合表>"
                    "<データ1><ビンまたは材料名/></データ1>"
                    "<データ2><ビンまたは材料名>2番ビン</ビンまたは材料名><配合A>30.0</配合A><計量順>4</計量順></データ2>"
                    "<データ3><ビンまたは材料名/><記録重量>12</記録重量><計量順>9</計量順></データ3>"
                    "<データ5><ビンまたは材料名>石粉</ビンまたは材料名><計量順>1</計量順></データ5>"
                    "</現場配合表>");
    const TIGenbaHaigoHyo &t = d->IGenbaHaigoHyo[0];
    EXPECT_EQ(t.IRow[1].IName.str(), "2番ビン");
    EXPECT_EQ(t.IRow[1].IHaigoA.str(), "30.0");
    EXPECT_EQ(t.IRow[2].IKijuryo.str(), "12");
    EXPECT_EQ(t.IRow[4].IName.str(), "石粉");
    EXPECT_TRUE(t.IRow[0].IName.isEmpty());
    EXPECT_EQ(testenv::fieldValue(d->IKeiryoJun.IJunban[1]), 4);
    EXPECT_EQ(testenv::fieldValue(d->IKeiryoJun.IJunban[2]), 9);
    EXPECT_EQ(testenv::fieldValue(d->IKeiryoJun.IJunban[4]), 1);
    // The options the block did not carry read "False" in both tables.
    EXPECT_EQ(t.ITenkaZairyoTuika.str(), "False");
    EXPECT_EQ(d->IGenbaHaigoHyo[1].IGanryoKeisanFlg.str(), "False");
}

TEST(MixDataSection, SiteMixOptionsAndTheFinalTable)
{
    auto d = newRecord();
    d->IGenbaHaigoHyo[0].IRuikeiAs = 1;
    d->IGenbaHaigoHyo[0].IGanryoKeisanFlg = QStringLiteral("True");
    readSection(*d, "<現場配合表/>"); // no child: everything stays
    EXPECT_EQ(testenv::fieldValue(d->IGenbaHaigoHyo[0].IRuikeiAs), 1);
    EXPECT_EQ(d->IGenbaHaigoHyo[0].IGanryoKeisanFlg.str(), "True");
    EXPECT_TRUE(d->IGenbaHaigoHyo[0].ITenkaZairyoTuika.isEmpty());

    readSection(*d, "<現場配合表><添加材料混合物配合追加>True</添加材料混合物配合追加>"
                    "<データ1><ビンまたは材料名>A</ビンまたは材料名><計量順>2</計量順></データ1></現場配合表>"
                    "<最終現場配合表><桁統合>True</桁統合><データ1><ビンまたは材料名>B</ビンまたは材料名>"
                    "<計量順>8</計量順></データ1><合計><K1>100.0</K1></合計></最終現場配合表>");
    EXPECT_EQ(d->IGenbaHaigoHyo[1].ITenkaZairyoTuika.str(), "True");
    EXPECT_EQ(d->IGenbaHaigoHyo[1].IRow[0].IName.str(), "B");
    EXPECT_EQ(d->IGenbaHaigoHyo[1].IHyoGokei[0].str(), "100.0");
    EXPECT_TRUE(d->ISaisyuGenbaHaigoCheck);
    // the weighing order comes from the site mix table alone
    EXPECT_EQ(testenv::fieldValue(d->IKeiryoJun.IJunban[0]), 2);
}

TEST(MixDataSection, SurplusRowsAndRepeatedRowNamesAreBounded)
{
    QString rows;
    for (int n = 0; n <= 40; ++n)
        rows += QStringLiteral("<データ%1><ビンまたは材料名>行%1</ビンまたは材料名><計量順>%1</計量順></データ%1>").arg(n);
    rows += QStringLiteral("<データ3><ビンまたは材料名>再び3</ビンまたは材料名></データ3><データ03><ビンまたは材料名>x"
                           "</ビンまたは材料名></データ03>");
    auto d = newRecord();
    readSection(*d, QStringLiteral("<現場配合表>") + rows + QStringLiteral("</現場配合表><最終現場配合表>") + rows +
                        QStringLiteral("</最終現場配合表>"));
    EXPECT_EQ(d->IGenbaHaigoHyo[0].IRow[0].IName.str(), "行1");
    EXPECT_EQ(d->IGenbaHaigoHyo[0].IRow[2].IName.str(), "再び3"); // the last of a repeated row decides
    EXPECT_EQ(d->IGenbaHaigoHyo[0].IRow[18].IName.str(), "行19");
    EXPECT_EQ(d->IGenbaHaigoHyo[1].IRow[18].IName.str(), "行19");
    EXPECT_EQ(testenv::fieldValue(d->IKeiryoJun.IJunban[18]), 19);
    // Nothing spilled past the rows into the fields that follow them.
    EXPECT_TRUE(d->IGenbaHaigoHyo[0].IHyoGokei[0].isEmpty());
    EXPECT_TRUE(d->IGenbaHaigoHyo[1].IHyoGokei[0].isEmpty());
    EXPECT_TRUE(d->ISikenNeriChuSyutu.IAsRyo.isEmpty());
}

TEST(MixDataSection, OversizedGroupsAreIgnoredBeyondTheirSlots)
{
    // Every element of a full section that holds elements gets thirty copies of its last child: no slot beyond a
    // field is written and every value reads as before.
    const auto written = filledRecord(1, true);
    platform::XmlDocument doc;
    ASSERT_TRUE(doc.loadFromBytes(sectionFile(*written)));
    QDomElement section = doc.documentElement().firstChildElement(QStringLiteral("配合データ"));
    QList<QDomElement> parents;
    const std::function<void(const QDomElement &)> collect = [&](const QDomElement &e) {
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
            if (!c.firstChildElement().isNull())
                parents << c;
            collect(c);
        }
    };
    collect(section);
    for (QDomElement p : parents) {
        const QDomElement last = p.lastChildElement();
        for (int i = 0; i < 30; ++i)
            p.appendChild(last.cloneNode(true));
    }
    auto read = newRecord();
    HaigouDataLoadToXML(*read, section);
    EXPECT_EQ(differences(dump(*read), dump(*written)), QStringList());
}

// ---- older layouts ------------------------------------------------------------------------------------------------

TEST(MixDataSection, OlderLaboratoryMixLayouts)
{
    auto d = newRecord();
    d->ISitunai.IKaisitu[1].Name = QStringLiteral("前の改質剤2");
    // One pigment with its leaves directly in the group; one modifier in an unnumbered row.
    readSection(*d, "<室内配合データ><顔料データ><顔料名>ベンガラ</顔料名><顔料外>1.0</顔料外><顔料内>0.9</顔料内>"
                    "</顔料データ><改質剤データ><改質剤><改質剤名>SBS</改質剤名></改質剤></改質剤データ></室内配合データ>");
    EXPECT_EQ(d->ISitunai.IGanryo[0].Name.str(), "ベンガラ");
    EXPECT_EQ(d->ISitunai.IGanryo[0].Uti.str(), "0.9");
    EXPECT_EQ(d->ISitunai.IKaisitu[0].Name.str(), "SBS");
    EXPECT_EQ(d->ISitunai.IKaisitu[1].Name.str(), "前の改質剤2");

    // Pigment rows go by position; a lone "改質剤2" reads nothing; a lone "添加材料2" empties additive material 1.
    auto e = newRecord();
    e->ISitunai.IKaisitu[0].Name = QStringLiteral("前の改質剤1");
    e->ISitunai.ITenzai[0].Name = QStringLiteral("前の添加材料1");
    e->ISitunai.IIsiko[1].Name = QStringLiteral("前の石粉2");
    readSection(*e, "<室内配合データ><顔料データ><顔料2><顔料名>二</顔料名></顔料2><顔料1><顔料名>一</顔料名></顔料1>"
                    "</顔料データ><改質剤データ><改質剤2><改質剤名>x</改質剤名></改質剤2></改質剤データ>"
                    "<添加材料データ><添加材料2><添加材料名>y</添加材料名></添加材料2></添加材料データ>"
                    "<石粉データ><石粉1><石粉名>a</石粉名></石粉1><石粉3/></石粉データ></室内配合データ>");
    EXPECT_EQ(e->ISitunai.IGanryo[0].Name.str(), "二");
    EXPECT_EQ(e->ISitunai.IGanryo[1].Name.str(), "一");
    EXPECT_EQ(e->ISitunai.IKaisitu[0].Name.str(), "前の改質剤1");
    EXPECT_TRUE(e->ISitunai.IKaisitu[1].Name.isEmpty());
    EXPECT_TRUE(e->ISitunai.ITenzai[0].Name.isEmpty());
    EXPECT_EQ(e->ISitunai.IIsiko[0].Name.str(), "a");
    EXPECT_TRUE(e->ISitunai.IIsiko[1].Name.isEmpty()); // "石粉2" is not there: read as empty
}

TEST(MixDataSection, OlderFilesWithoutTheLaterBlocks)
{
    auto d = newRecord();
    d->ISuberiTeikouBPN = QStringLiteral("cleared");
    d->ISaiyoHijyu.IZairyoName[10] = QStringLiteral("11行目");
    d->IRyudoJyogai = false;
    d->IMrsGraphYRangeMax[2] = QStringLiteral("100.00");
    QString nineRows;
    for (int i = 1; i <= 9; ++i)
        nineRows += QStringLiteral("<K%1>m%1</K%1>").arg(i);
    readSection(*d, QStringLiteral("<採用比重><条件>1</条件><材料名>") + nineRows +
                        QStringLiteral("</材料名></採用比重><性状印刷><印刷チェック>True</印刷チェック></性状印刷>"
                                       "<マーシャルYセット><Yセット2><YMAX>50</YMAX></Yセット2><Yセット1><YMAX>60"
                                       "</YMAX></Yセット1></マーシャルYセット>"));
    EXPECT_EQ(d->ISaiyoHijyu.IZairyoName[8].str(), "m9");
    EXPECT_EQ(d->ISaiyoHijyu.IZairyoName[10].str(), "11行目"); // rows 10 to 12 are not in older files
    EXPECT_TRUE(d->IHinsituSeinouSikenCheck);
    EXPECT_EQ(d->ISuberiTeikouBPN.str(), "cleared"); // tests the file does not have are not read
    EXPECT_TRUE(d->IRyudoJyogai);                     // an option never written is on
    EXPECT_EQ(d->IKaishitsuKoumokuName.str(), "Not");
    EXPECT_EQ(d->ITenkazairyouKoumokuName.str(), "Not");
    EXPECT_EQ(d->IMrsGraphYRangeMax[0].str(), "50"); // rows go by position, whatever their names
    EXPECT_EQ(d->IMrsGraphYRangeMax[1].str(), "60");
    EXPECT_EQ(d->IMrsGraphYRangeMax[2].str(), "100.00"); // no third row: kept
}
