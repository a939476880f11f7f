// The section "配合データ" through the mix design object: a file of an older release opened after a new design, and
// a design saved and opened again.
#include <QFile>

#include <memory>

#include "record/TPrintHaigoritu.h"
#include "MixDataFields.h"
#include "RecordTestSupport.h"
#include "support/PackedField.h"

using MixDataFile = RecordTest;

TEST_F(MixDataFile, AnOlderFileOpensWhole)
{
    ASSERT_TRUE(QFile::copy(testenv::fixture(QStringLiteral("mix/旧形式配合.XGoz")),
                            folder + QStringLiteral("/旧形式配合.XGoz")));
    TPrintHaigoritu &ph = PrintHaigoritu();
    TIPData &d = ph.PData;
    ph.DataClear();
    ph.GetDataXML(QStringLiteral("旧形式配合"));

    EXPECT_EQ(d.KongoubutuName.str(), "旧形式配合");
    EXPECT_EQ(d.MainRyudo.kikakuti[8].str(), "95_100"); // the bands of the file replace the standard's
    EXPECT_EQ(d.IMokuhyoRyudo.ChuouRyudo[8].str(), "97.5");
    EXPECT_EQ(d.IKotuhaigo.IGrid1[2][0].str(), "石粉");
    EXPECT_EQ(d.IKotuhaigo.IGrid1[0][3].str(), "92.3");
    EXPECT_EQ(testenv::fieldValue(d.IHijyuHosei.IHosei), 0);    // "はい" is no integer: 0, and the load goes on
    EXPECT_EQ(testenv::fieldValue(d.ISaiyoHijyu.IJoken), 1);
    EXPECT_EQ(d.ISaiyoHijyu.IZairyoName[1].str(), "7号砕石");
    EXPECT_EQ(d.IMrs.IRikikei[1].str(), "1.27"); // one load-ring factor in older files
    EXPECT_EQ(d.IMrs.IMrsData[0].IKyoSitaiData[0][7].str(), "9.80");
    EXPECT_EQ(testenv::fieldValue(d.IGenbaHaigoHyo[0].IRuikeiAs), 0);
    EXPECT_EQ(d.IGenbaHaigoHyo[0].IRow[0].IName.str(), "1番ビン");
    EXPECT_EQ(testenv::fieldValue(d.IKeiryoJun.IJunban[0]), 1);
    EXPECT_EQ(d.IGenbaHaigoHyo[1].ITenkaZairyoTuika.str(), "False");
    EXPECT_EQ(d.ISitunai.IGanryo[0].Name.str(), "ベンガラ");
    EXPECT_EQ(d.ISitunai.IKaisitu[0].Name.str(), "SBS");
    EXPECT_EQ(d.IWheelTracking_DoutekiAnteido.str(), "3000");
    EXPECT_EQ(testenv::fieldValue(d.IWheelTracking_KikakuType), 0); // "以上" is no integer
    EXPECT_TRUE(d.IRyudoJyogai);
    EXPECT_EQ(d.IKaishitsuKoumokuName.str(), "Not");
    EXPECT_EQ(d.IPrintSettei.str(), "tttttttttttttttttft");
}

TEST_F(MixDataFile, ADesignSavedAndOpenedAgainKeepsEverySavedField)
{
    TPrintHaigoritu &ph = PrintHaigoritu();
    TIPData &d = ph.PData;
    ph.DataClear();
    mixdatatest::Filler filler(1);
    mixdatatest::forEachSavedField(d, filler);
    d.MainRyudo.kikakuti[0].clear();
    const auto written = std::make_unique<TIPData>(d);
    ph.PutDataXML(QStringLiteral("往復"));

    ph.DataClear();
    ph.GetDataXML(QStringLiteral("往復"));
    mixdatatest::Dumper read, expected;
    mixdatatest::forEachSavedField(d, read);
    mixdatatest::forEachSavedField(*written, expected);
    EXPECT_EQ(read.lines, expected.lines);
}
