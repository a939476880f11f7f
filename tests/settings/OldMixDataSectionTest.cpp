// The section 配合データ of mix files converted from old mix records, and the record's own table operations.
#include <gtest/gtest.h>

#include <QFile>

#include "core/DataFolders.h"
#include "core/SettingsStore.h"
#include "core/XmlNode.h"
#include "platform/XmlDocument.h"
#include "record/TPrintHaigoritu.h"
#include "registers/MaterialRegisters.h"
#include "registers/TKongoukikaku.h"
#include "registers/TPlant.h"
#include "registers/TRyudokikaku.h"
#include "settings/TPrintHaigorituXML.h"
#include "support/PackedField.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

#include "OldRecordRows.h"

using OldRecord = UPDataXMLConvert::TIPData;

namespace {

// The section tests fill the converter's shared PData, write it with convert and check the section
// as parsed from the file on disk, not the record in memory. Every convert loads into the one
// member doc, so elements are fetched again after a second conversion.
class OldMixDataSectionTest : public OldRecordFixture {
protected:
    // Converts the current record as name and returns its 配合データ element.
    QDomElement convert(const QString &name)
    {
        // The record must be complete before this call: name only chooses the file, and the
        // contents come from PData as it stands.
        PrintHaigorituXML().PutDataXML(name);
        // This is EXPECT and not ASSERT because googletest allows fatal assertions only in
        // functions that return void.
        EXPECT_TRUE(doc.load(GetMixDataFolder() + name + QStringLiteral(".XGoz"))) << doc.errorString().toStdString();
        return platform::xml::child(doc.documentElement(), QStringLiteral("配合データ"));
    }

    // Goes down one child per name, moving its own copy of e. A name that is not there gives a
    // null element, so a wrong path shows up in the callers as empty texts and lists.
    static QDomElement at(QDomElement e, std::initializer_list<const char *> path)
    {
        for (const char *p : path)
            e = platform::xml::child(e, QString::fromUtf8(p));
        return e;
    }
    // "name=text" of every child element, in document order.
    static QStringList leaves(const QDomElement &e)
    {
        // A child F19.0 holding c2 becomes "F19.0=c2". For a child with elements of its own,
        // text() joins all the text below it, so such entries are useful by name only.
        QStringList out;
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            out << c.tagName() + QLatin1Char('=') + c.text();
        return out;
    }
    // A cleared record whose gradation specification has ranges only at the given 0-based sieves.
    static OldRecord &clearedWithRanges(std::initializer_list<int> sieves)
    {
        // The reference returned is to the converter's own record, so a test can go on changing it
        // between two conversions.
        TPrintHaigorituXML &c = PrintHaigorituXML();
        // DataClear has to come first, because it puts the standard specification into MainRyudo;
        // ranges left from that would add sieves to the lists under test.
        c.DataClear();
        for (auto &cell : c.PData.MainRyudo.kikakuti)
            cell.clear();
        for (int s : sieves)
            c.PData.MainRyudo.kikakuti[s] = QStringLiteral("x");
        return c.PData;
    }

    platform::XmlDocument doc;
};

// A file that cannot be opened gives an empty array, which the size assertion in the test turns
// into a failure before the bytes are used.
QByteArray fixtureBytes()
{
    QFile f(testenv::fixture(QStringLiteral("oldrecord/old-mix.bin")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST_F(OldMixDataSectionTest, FixtureRowOpensWithItsDesignValues)
{
    const QByteArray blob = fixtureBytes();
    // This must be fatal: the copy below reads sizeof stored bytes from the blob whatever its
    // length, and an unreadable fixture has none.
    ASSERT_EQ(blob.size(), 53567);
    OldRecord stored;
    // The row is wanted as raw bytes, so the whole object is overwritten; the cast to a void
    // pointer tells the compiler that this is meant.
    std::memcpy(static_cast<void *>(&stored), blob.constData(), sizeof stored);
    TPrintHaigorituXML &c = PrintHaigorituXML(); // makes the database and its table
    insertOldRow(QStringLiteral("旧密粒度13"), stored);

    // GetData writes only as many bytes as the row holds, so the record is cleared first to leave
    // nothing from earlier use behind them.
    c.DataClear();
    ASSERT_TRUE(c.GetData(QStringLiteral("旧密粒度13")));
    c.PutDataXML(QStringLiteral("旧密粒度13"));

    // Read back as the main window opens a mix file.
    TPrintHaigoritu reader;
    reader.DataClear();
    reader.GetDataXML(QStringLiteral("旧密粒度13"));
    // This TIPData is a type apart from the converter's UPDataXMLConvert::TIPData. A value
    // compared below has passed from the row to the converter, from there to the file and from the
    // file to the reader.
    const TIPData &d = reader.PData;
    EXPECT_EQ(d.IKotuhaigo.IGrid1[0][0].str(), QStringLiteral("6号砕石"));
    EXPECT_EQ(d.IKotuhaigo.IGrid1[0][1].str(), QStringLiteral("35.0"));
    EXPECT_EQ(d.IKotuhaigo.IGrid1[0][3].str(), QStringLiteral("88.0"));
    EXPECT_EQ(d.IKotuhaigo.IGrid1[3][5].str(), QStringLiteral("80.0"));
    EXPECT_EQ(d.IKotuhaigo.IGrid2[0][3].str(), QStringLiteral("10.0"));
    EXPECT_TRUE(d.IKotuhaigo.ICheckBox[1]);
    EXPECT_TRUE(d.INarabekaeCheck);
    EXPECT_EQ(d.IMokuhyoRyudo.ChuouRyudo[12].str(), QStringLiteral("30.0"));
    // A cleared converter record has 1 here, so the 0 must have come from the stored row.
    EXPECT_EQ(testenv::fieldValue(d.IHijyuHosei.IHosei), 0);
    EXPECT_EQ(d.IHijyuHosei.IGrid1[0][2].str(), QStringLiteral("2.650"));
    EXPECT_EQ(d.ISaitenkaryo.ISekkei.str(), QStringLiteral("70"));
    EXPECT_EQ(d.ISinnyudoKikaku.str(), QStringLiteral("60～80"));
    EXPECT_EQ(testenv::fieldValue(d.ISaiyoHijyu.IJoken), 2);
    EXPECT_EQ(d.IRironMax.IRironSaidai[0].str(), QStringLiteral("2.512"));
    EXPECT_EQ(d.IRironMax.IHaigoritu[1][2].str(), QStringLiteral("33.3"));
    EXPECT_TRUE(d.IRironMax.IKoteiCheck[3]);
    EXPECT_EQ(d.IMrs.IAsHijyu.str(), QStringLiteral("1.030"));
    EXPECT_TRUE(d.IMrs.INogisu);
    EXPECT_EQ(d.IMrs.IMrsData[0].IAsRyo.str(), QStringLiteral("5.0"));
    EXPECT_EQ(d.IMrs.IMrsData[0].IKyoSitaiData[0][1].str(), QStringLiteral("1200.5"));
    EXPECT_EQ(d.IMrs.IMrsData[0].IKugekiritu.str(), QStringLiteral("4.1"));
    EXPECT_EQ(d.IMrsZuhyo.IKyotsu[1].str(), QStringLiteral("5.8"));
    EXPECT_EQ(d.ISitunai.IAsRyo.str(), QStringLiteral("5.5"));
    EXPECT_EQ(d.ISitunai.IAsfalt.Name.str(), QStringLiteral("ストアス60-80"));
    EXPECT_EQ(d.IGenbaHaigo.IBin[0].IBinName.str(), QStringLiteral("4号ビン"));
    EXPECT_EQ(d.IGenbaHaigo.IBin[0].IRyudo[3].str(), QStringLiteral("0.5"));
    EXPECT_EQ(d.IGenbaHaigoHyo[0].IRow[0].IKeijuryo.str(), QStringLiteral("450"));
    EXPECT_EQ(testenv::fieldValue(d.IGenbaHaigoHyo[0].IRuikeiAs), 1);
    EXPECT_EQ(d.IGenbaHaigoHyo[1].IRow[14].IName.str(), QStringLiteral("アスファルト"));
    // The cleared weighing order starts with 1; the 4 shows that the row's own order was carried
    // over.
    EXPECT_EQ(testenv::fieldValue(d.IKeiryoJun.IJunban[0]), 4);
    EXPECT_EQ(d.ISikenNeriChuSyutu.IAsRyo.str(), QStringLiteral("5.4"));
    EXPECT_EQ(d.IHotBinRyudo.Ryudo[0][2].str(), QStringLiteral("3.0"));
    EXPECT_EQ(d.IMrsseijo.Situnai[0].str(), QStringLiteral("2.380"));
    EXPECT_TRUE(d.IHinsituSeinouSikenCheck);
    EXPECT_EQ(d.IWheelTracking_DoutekiAnteido.str(), QStringLiteral("3000"));
    EXPECT_EQ(d.IExtraSpace2.str(), QStringLiteral("旧版で作成した配合"));
    EXPECT_EQ(d.IComPInfo.ICompName.str(), QStringLiteral("旧舗装株式会社"));
}

TEST_F(OldMixDataSectionTest, CompactListsFollowTheRangesOfTheGradationSpecification)
{
    // Ranges only at 19.0, 13.2, 4.75 and 0.075.
    OldRecord &d = clearedWithRanges({7, 8, 10, 17});
    // Each cell holds its own index, so an expected text tells which cell was read. The gradation
    // starts at column 2 and is packed: the n-th sieve with a range takes column 2+n, counted from
    // 0. Sieve 10 is the third with a range and so reads c4, not c12.
    for (int k = 0; k < 21; ++k)
        d.IKotuhaigo.IGrid1[0][k] = QStringLiteral("c%1").arg(k);
    // This list is packed from column 0, so the same sieve 10 reads g2.
    for (int k = 0; k < 19; ++k)
        d.IKotuhaigo.IGrid2[0][k] = QStringLiteral("g%1").arg(k);
    // The hot-bin lists have 18 cells, sieves 0 to 17, and so no place for the pan, which is sieve
    // 18.
    for (int k = 0; k < 18; ++k) {
        d.IGenbaHaigo.IBin[0].IRyudo[k] = QStringLiteral("b%1").arg(k);
        d.IGenbaHaigo.IFuruime[k] = QStringLiteral("f%1").arg(k);
    }
    // Unlike the packed lists, this one is indexed by the sieve itself: 12 is 1.18, which has no
    // range here.
    d.IMokuhyoRyudo.ChuouRyudo[12] = QStringLiteral("30");
    QDomElement n1 = convert(QStringLiteral("範囲"));

    const QStringList four = {QStringLiteral("F19.0"), QStringLiteral("F13.2"), QStringLiteral("F4.75"),
                              QStringLiteral("F0.075")};
    // Pairs the n-th sieve name with the n-th value. value(i) gives an empty text past the end of
    // the list, so too few values make the comparison fail and not the access.
    const auto named = [&four](const QStringList &values) {
        QStringList out;
        for (int i = 0; i < four.size(); ++i)
            out << four[i] + QLatin1Char('=') + values.value(i);
        return out;
    };
    EXPECT_EQ(leaves(at(n1, {"骨材配合率の設定", "骨材粒度", "データ1"})),
              named({QStringLiteral("c2"), QStringLiteral("c3"), QStringLiteral("c4"), QStringLiteral("c5")}));
    EXPECT_EQ(leaves(at(n1, {"骨材配合率の設定", "合成粒度"})),
              named({QStringLiteral("g0"), QStringLiteral("g1"), QStringLiteral("g2"), QStringLiteral("g3")}));
    EXPECT_EQ(leaves(at(n1, {"ホットビン配合率", "データ1", "粒度"})),
              named({QStringLiteral("b0"), QStringLiteral("b1"), QStringLiteral("b2"), QStringLiteral("b3")}));
    EXPECT_EQ(leaves(at(n1, {"ホットビン配合率", "フルイ目"})),
              named({QStringLiteral("f0"), QStringLiteral("f1"), QStringLiteral("f2"), QStringLiteral("f3")}));
    // Only the count is checked, as the test puts no values of its own into this list.
    EXPECT_EQ(leaves(at(n1, {"ホットビン配合率", "目標粒度"})).size(), 4);
    // The central gradation goes per sieve: also where no range is set.
    EXPECT_EQ(leaves(at(n1, {"目標粒度の設定", "中央粒度"})), QStringList{QStringLiteral("F1.18=30")});

    // A range on the pan: one more element in the 19-sieve lists, none in the hot-bin lists.
    d.MainRyudo.kikakuti[18] = QStringLiteral("x");
    // d still refers to the converter's record, so this second file differs from the first only by
    // the range on the pan.
    n1 = convert(QStringLiteral("受皿"));
    const QStringList blendRow = leaves(at(n1, {"骨材配合率の設定", "骨材粒度", "データ1"}));
    // Fatal, because last() below must not be called on an empty list.
    ASSERT_EQ(blendRow.size(), 5);
    EXPECT_EQ(blendRow.last(), QStringLiteral("F受皿=c6"));
    EXPECT_EQ(leaves(at(n1, {"抽出骨材粒度", "抽出粒度"})).size(), 5);
    EXPECT_EQ(leaves(at(n1, {"フォームホットビン粒度", "データ15", "粒度"})).size(), 5);
    EXPECT_EQ(leaves(at(n1, {"ホットビン配合率", "データ1", "粒度"})).size(), 4);
    EXPECT_EQ(leaves(at(n1, {"ホットビン配合率", "合成粒度"})).size(), 4);
}

TEST_F(OldMixDataSectionTest, ClearedRecordGivesTheDefaultsOfTheSection)
{
    clearedWithRanges({7});
    const QDomElement n1 = convert(QStringLiteral("空"));
    EXPECT_EQ(GetChildText(at(n1, {"密度補正"}), QStringLiteral("密度補正チェック")), QStringLiteral("1"));
    // These are the fifteen numbers DataClear puts into IKeiryoJun.IJunban; row データr must show
    // entry r-1, in both tables alike.
    const QString order = QStringLiteral("1,2,3,4,5,6,7,8,3,0,1,2,1,3,2");
    for (const char *table : {"現場配合表", "最終現場配合表"}) {
        const QDomElement t = at(n1, {table});
        QStringList got;
        for (int r = 1; r <= 15; ++r)
            got << GetChildText(platform::xml::child(t, QStringLiteral("データ%1").arg(r)), QStringLiteral("計量順"));
        EXPECT_EQ(got.join(QLatin1Char(',')), order) << table;
        EXPECT_TRUE(platform::xml::child(t, QStringLiteral("データ16")).isNull()) << table;
    }
    EXPECT_EQ(GetChildText(at(n1, {"印刷選択"}), QStringLiteral("選択")), QStringLiteral("tttttttttttttttttt"));
    EXPECT_EQ(GetChildText(at(n1, {"マーシャル試験"}), QStringLiteral("ノギス法")), QStringLiteral("False"));
    EXPECT_EQ(GetChildText(at(n1, {"性状印刷", "カンタブロ試験"}), QStringLiteral("印刷")), QStringLiteral("False"));
    // filter keeps the entries that contain the text anywhere, which here counts the numbered
    // マーシャルデータ elements by their names.
    EXPECT_EQ(leaves(at(n1, {"マーシャル試験"})).filter(QStringLiteral("マーシャルデータ")).size(), 13);
    EXPECT_EQ(leaves(at(n1, {"アスファルト量計算", "改質剤内割2"})).size(), 9);
    // The ASデータ1 points are set 1, ASデータ2 set 0.
    OldRecord &d = PrintHaigorituXML().PData;
    // The K numbers do not follow the last index in one way: index 0 is read back as K1 under アス1,
    // while index 9 of the next line is read back as K9 under 実際密度PVal.
    d.IMrsZuhyo.IMrsZuhyoData[1][0][0] = QStringLiteral("T");
    d.IMrsZuhyo.IMrsZuhyoData[0][8][9] = QStringLiteral("P");
    const QDomElement again = convert(QStringLiteral("図表"));
    EXPECT_EQ(GetChildText(at(again, {"マーシャル試験図表", "ASデータ1", "アス1"}), QStringLiteral("K1")), QStringLiteral("T"));
    EXPECT_EQ(GetChildText(at(again, {"マーシャル試験図表", "実際密度PVal"}), QStringLiteral("K9")), QStringLiteral("P"));
}

TEST_F(OldMixDataSectionTest, PutAndDeleteActOnTheNameGiven)
{
    TPrintHaigorituXML &c = PrintHaigorituXML();
    c.DataClear();
    // The record's own name differs from the row name on purpose, so the list below shows which of
    // the two PutData uses as the key.
    c.PData.KongoubutuName = QStringLiteral("記録の名前");
    c.PData.IExtraSpace2 = QStringLiteral("一");
    c.PutData(QStringLiteral("行の名前"));
    c.PData.IExtraSpace2 = QStringLiteral("二");
    c.PutData(QStringLiteral("行の名前")); // the same row, updated
    QStringList names;
    c.MakeZList(names);
    EXPECT_EQ(names, QStringList{QStringLiteral("行の名前")});
    // Cleared so that the 二 found afterwards can only come from the database and not from memory.
    c.DataClear();
    ASSERT_TRUE(c.GetData(QStringLiteral("行の名前")));
    EXPECT_EQ(c.PData.IExtraSpace2.str(), QStringLiteral("二"));

    ScriptedResponder r;
    // The answer has to be set before PutData is called, because the message for an empty name
    // comes up within that call.
    r.answer(platform::mrOk);
    c.PutData(QString());
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("混合物名を選択してください。")});

    c.DelData(QStringLiteral("記録の名前")); // no such row: nothing goes
    c.MakeZList(names);
    // Still one row: the empty name stored nothing, and DelData did not go by the name inside the
    // record. MakeZList fills the list anew, as names already held an entry before the call.
    EXPECT_EQ(names.size(), 1);
    c.DelData(QStringLiteral("行の名前"));
    c.MakeZList(names);
    EXPECT_TRUE(names.isEmpty());
}

TEST(OldMixRecord, RyudoMojiToRowKnowsTheDisplayLabelsOnly)
{
    // 0 is the row of 106.0 and also the answer to a label that is not known. So "0.600" gives 0
    // although the same sieve, written as 600μ, is row 13.
    const std::pair<const char *, int> cases[] = {{"106.0", 0}, {"19.0", 7}, {"4.75", 10}, {"600μ", 13},
                                                  {"75μ", 17},  {"受皿", 18}, {"0.600", 0}, {"", 0}};
    for (const auto &[label, row] : cases)
        EXPECT_EQ(TPrintHaigorituXML::RyudoMojiToRow(QString::fromUtf8(label)), row) << label;
}
