// Clearing the mix design record to a new design, on real database files.
#include <QDir>
#include <QFileInfo>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "record/TPrintHaigoritu.h"
#include "RecordTestSupport.h"
#include "support/PackedField.h"

namespace {

// Checks what DataClear writes into the mix design record and what it leaves alone, with plants,
// settings and 規格 stored the way the program reads them. registerPlant inserts straight into
// PLANT, so a test decides which plant carries the standard mark. The first test dirties some
// fields, clears and compares with the defaults; the second compares marked blocks with a copy
// taken before the call; the third starts from a "[0]標準" that is already registered and registers
// no plant. The last test stands apart and checks the label lookup RyudoMojiToRow.
void registerPlant(const QString &name, const QString &hyojun)
{
    // Value-initialised, so the fields not set below go into the stored record empty or zero.
    TIPlant p{};
    p.PlantName = name;
    p.Batch = QStringLiteral("2000");
    p.BinName[0][0] = QStringLiteral("1番ビン");
    // The mark goes both into the record and into the column HYOUJYUN, so the two agree whichever
    // one is read.
    p.Hyojun = hyojun;
    auto db = CreateDBConnection(GetFileDBName());
    db->Query.setSql(QStringLiteral("insert into PLANT (PLANTMEI,HYOUJYUN,DATA) values (:A,:B,:C)"));
    db->Query.setString(QStringLiteral("A"), name);
    db->Query.setString(QStringLiteral("B"), hyojun);
    db->Query.setRecord(QStringLiteral("C"), p);
    db->Query.execSql();
    FreeDBConnection(db);
}

} // namespace

using DataClear = RecordTest;

TEST_F(DataClear, GivesTheDefaultsOfANewDesign)
{
    Plant(); // creates the table PLANT
    // Only the second of three plants carries cbChecked. Being neither the first nor the last row,
    // it can be picked only by its mark and not by row order.
    registerPlant(QStringLiteral("第1プラント"), QStringLiteral("UnChecked"));
    registerPlant(QStringLiteral("第2プラント"), QStringLiteral("cbChecked"));
    registerPlant(QStringLiteral("第3プラント"), QStringLiteral("UnChecked"));
    WriteSettingString(QStringLiteral("LicName"), QStringLiteral("株式会社テスト舗装"));
    WriteSettingString(QStringLiteral("LicFax"), QStringLiteral("03-0000-0001"));
    // A mix of t and f, so the later check can tell the stored setting from a uniform default.
    WriteSettingString(QStringLiteral("Check"), QStringLiteral("tttfffttttttttttttf"));

    TPrintHaigoritu &ph = PrintHaigoritu();
    TIPData &d = ph.PData;
    // Leftovers of an earlier design in a plain field, an array element and two nested records;
    // each is checked to be gone after the call.
    d.KongoubutuName = QStringLiteral("前の配合");
    d.IKeiryoJun.IJunban[3] = 7;
    d.IMrs.IMrsData[2].IAsRyo = QStringLiteral("5.2");
    d.KaiSituData[1].Sikenti[0] = QStringLiteral("9");
    ph.DataClear();

    EXPECT_EQ(d.Plant.PlantName.str(), QStringLiteral("第2プラント"));
    // The bin name exists only inside the stored record, so this shows that the whole record was
    // loaded and not just the name column.
    EXPECT_EQ(d.Plant.BinName[0][0].str(), QStringLiteral("1番ビン"));
    EXPECT_EQ(d.Plantmei.str(), QStringLiteral("第2プラント"));

    // The built-in 規格 were registered, "[0]標準" loaded.
    EXPECT_EQ(d.RyudoName.str(), QStringLiteral("[0]標準"));
    EXPECT_EQ(d.MainRyudo.RyudoKikakuName.str(), QStringLiteral("[0]標準"));
    // Counting the bands that hold "-" avoids fixing their rows. Band 0 must be empty instead, so
    // "-" and empty are different values here.
    int bands = 0;
    for (const auto &band : d.MainRyudo.kikakuti)
        bands += band.str() == QLatin1String("-");
    EXPECT_EQ(bands, 12);
    EXPECT_TRUE(d.MainRyudo.kikakuti[0].isEmpty());
    EXPECT_EQ(d.Kongoubutukikaku.str(), QStringLiteral("[0]標準"));
    EXPECT_EQ(d.KonGouKikaku.KikakuName.str(), QStringLiteral("[0]標準"));
    EXPECT_EQ(d.KonGouKikaku.Kikakuti2[3].str(), QStringLiteral("-"));
    EXPECT_EQ(d.KonGouKikaku.KIkakuti3[0][0].str(), QStringLiteral("_1.0")); // standard limits filled in on loading
    EXPECT_EQ(d.KonGouKikaku.Kikakuti1[1][6].str(), QStringLiteral("_10"));
    EXPECT_EQ(d.KonGouKikaku.KIkakuti3[1][0].str(), QStringLiteral("_0.25"));
    EXPECT_EQ(d.KonGouKikaku.KIkakuti3[1][1].str(), QStringLiteral("_5.0"));
    // The file of a 規格 other than the loaded one shows that registering went beyond "[0]標準".
    EXPECT_TRUE(QFileInfo::exists(GetMixDataFolder() + QStringLiteral("[8]密粒度Gアスコン(13F).K02")));

    EXPECT_EQ(d.IComPInfo.ICompName.str(), QStringLiteral("株式会社テスト舗装"));
    EXPECT_EQ(d.IComPInfo.IFaxNo.str(), QStringLiteral("03-0000-0001"));
    // No setting was written for this field, so it comes out empty.
    EXPECT_TRUE(d.IComPInfo.IJigyosyo.isEmpty());
    EXPECT_EQ(d.IPrintSettei.str(), QStringLiteral("tttfffttttttttttttf"));

    EXPECT_TRUE(d.KongoubutuName.isEmpty());
    // The bound comes from the array type, so the loop follows a change of its length.
    for (auto i = 0u; i < std::extent_v<decltype(d.IKeiryoJun.IJunban)>; ++i)
        EXPECT_EQ(testenv::fieldValue(d.IKeiryoJun.IJunban[i]), 0);
    EXPECT_TRUE(d.IMrs.IMrsData[2].IAsRyo.isEmpty());
    // A new design is not all zeros: a plain zero fill would miss defaults such as 1, true, "50"
    // and "Not".
    EXPECT_EQ(testenv::fieldValue(d.IHijyuHosei.IHosei), 1);
    EXPECT_TRUE(d.IRyudoJyogai);
    EXPECT_EQ(d.IMrsLEAB.ITsukikatameKaisu.str(), QStringLiteral("50"));
    EXPECT_EQ(d.IKaishitsuKoumokuName.str(), QStringLiteral("Not"));
    EXPECT_EQ(d.ITenkazairyouKoumokuName.str(), QStringLiteral("Not"));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(d.IMrsGraphYRangeMax[i].str(), QStringLiteral("100.00"));
        EXPECT_EQ(d.IMrsGraphYRangeMin[i].str(), QStringLiteral("0.00"));
    }
    // Material slots as their registers clear them.
    EXPECT_TRUE(d.KaiSituData[1].Sikenti[0].isEmpty());
    // The cleared text is "Not" and not an empty string, so an isEmpty test does not recognise a
    // cleared slot.
    EXPECT_EQ(d.KaiSituData[1].KoumokuName.str(), QStringLiteral("Not"));
    EXPECT_EQ(testenv::fieldValue(d.TenkaZairyouKikakuData[2].Kubun), 1);
    EXPECT_EQ(d.TenkaZairyouKikakuData[2].KoumokuName.str(), QStringLiteral("Not"));
    EXPECT_EQ(testenv::fieldValue(d.SinkotuData[6].Hiduke), 0.0);
}

// Each field gets a value that clearing would wipe, so finding it again means it was passed over.
// Where a block is kept only in part, a neighbouring element that must be emptied is marked too.
TEST_F(DataClear, LeavesTheBlocksThatAreNotPartOfANewDesign)
{
    TPrintHaigoritu &ph = PrintHaigoritu();
    TIPData &d = ph.PData;
    d.IMrsLEAB2.IAsRyo = QStringLiteral("5.5");
    d.IMrsLEAB2.AtaiX[2] = QStringLiteral("12.5");
    d.IMrsSIMLEAB.SimName = QStringLiteral("シム");
    d.IMrsSIMLEAB2.ICount = QStringLiteral("3");
    d.ISinnyudoKikaku = QStringLiteral("60_80");
    d.ISinAsRyo.ISinAsSoto[4] = QStringLiteral("4.1");
    d.IKotuhaigo.IRkikaku.RyudoKikakuName = QStringLiteral("A");
    d.ISetASKotuhaigo.IRkikaku.kikakuti[3] = QStringLiteral("B");
    d.ISitunai.ICheck = true;
    d.ISimData.IETCData_R[12] = QStringLiteral("1_2");
    d.ISimData.ISimName2 = QStringLiteral("保存名");
    // The border runs inside this array: BinName[15] stays, while BinName[14], set further down,
    // is emptied.
    d.IGenbaHaigoSiken.BinName[15] = QStringLiteral("As");
    d.IGenbaHaigoSiken.Kijuryo[18] = QStringLiteral("99");
    d.SaiseikotuzaiKikakuchi[2][1] = QStringLiteral("R3");
    d.SaiseikotuzaiKikakuchi[3][3] = QStringLiteral("R4");
    d.IGenbaHaigoHyo[0].IGanryoKeisanFlg = QStringLiteral("True");
    d.IGenbaHaigoHyo[1].IGanryoKeisanFlg = QStringLiteral("False");
    // The same kind of border within one row: column 13 keeps "S/F" and column 12 loses "x".
    d.IMrsLEAB.IMrsDataINLeab[4].IKyoSitaiData[4][13] = QStringLiteral("S/F");
    d.IMrsLEAB.IMrsDataINLeab[4].IKyoSitaiData[4][12] = QStringLiteral("x");
    d.IGenbaHaigoSiken.BinName[14] = QStringLiteral("cleared");
    // Must be a copy by value, taken after the last assignment: d refers to the very record that
    // DataClear changes.
    const TIPData before = d;

    ph.DataClear();

    EXPECT_EQ(d.IMrsLEAB2.IAsRyo, before.IMrsLEAB2.IAsRyo);
    EXPECT_EQ(d.IMrsLEAB2.AtaiX[2].str(), QStringLiteral("12.5"));
    EXPECT_EQ(d.IMrsSIMLEAB.SimName, before.IMrsSIMLEAB.SimName);
    EXPECT_EQ(d.IMrsSIMLEAB2.ICount, before.IMrsSIMLEAB2.ICount);
    EXPECT_EQ(d.ISinnyudoKikaku, before.ISinnyudoKikaku);
    EXPECT_EQ(d.ISinAsRyo.ISinAsSoto[4], before.ISinAsRyo.ISinAsSoto[4]);
    EXPECT_EQ(d.IKotuhaigo.IRkikaku.RyudoKikakuName, before.IKotuhaigo.IRkikaku.RyudoKikakuName);
    EXPECT_EQ(d.ISetASKotuhaigo.IRkikaku.kikakuti[3], before.ISetASKotuhaigo.IRkikaku.kikakuti[3]);
    EXPECT_TRUE(d.ISitunai.ICheck);
    EXPECT_EQ(d.ISimData.IETCData_R[12], before.ISimData.IETCData_R[12]);
    EXPECT_EQ(d.ISimData.ISimName2, before.ISimData.ISimName2);
    EXPECT_EQ(d.IGenbaHaigoSiken.BinName[15], before.IGenbaHaigoSiken.BinName[15]);
    EXPECT_EQ(d.IGenbaHaigoSiken.Kijuryo[18], before.IGenbaHaigoSiken.Kijuryo[18]);
    EXPECT_TRUE(d.IGenbaHaigoSiken.BinName[14].isEmpty());
    EXPECT_EQ(d.SaiseikotuzaiKikakuchi[2][1], before.SaiseikotuzaiKikakuchi[2][1]);
    EXPECT_EQ(d.SaiseikotuzaiKikakuchi[3][3], before.SaiseikotuzaiKikakuchi[3][3]);
    EXPECT_EQ(d.IGenbaHaigoHyo[0].IGanryoKeisanFlg, before.IGenbaHaigoHyo[0].IGanryoKeisanFlg);
    EXPECT_EQ(d.IGenbaHaigoHyo[1].IGanryoKeisanFlg, before.IGenbaHaigoHyo[1].IGanryoKeisanFlg);
    EXPECT_EQ(d.IMrsLEAB.IMrsDataINLeab[4].IKyoSitaiData[4][13].str(), QStringLiteral("S/F"));
    EXPECT_TRUE(d.IMrsLEAB.IMrsDataINLeab[4].IKyoSitaiData[4][12].isEmpty());
}

// Covers the other branch of both lookups: a standard 規格 that already exists, and a plant table
// without a standard plant.
TEST_F(DataClear, TakesTheRegisteredStandardKikakuAsEditedAndNoPlantWhenNoneIsRegistered)
{
    TRyudokikaku &ryudo = HaigoRyudoKikaku();
    // RK is the working record that PutData stores, so it is emptied first to keep earlier values
    // out.
    ryudo.RK = TIRyudoKikaku{};
    ryudo.RK.RyudoKikakuName = QStringLiteral("[0]標準");
    ryudo.RK.kikakuti[7] = QStringLiteral("90_100");
    ryudo.PutData(QStringLiteral("[0]標準"), 0);

    TPrintHaigoritu &ph = PrintHaigoritu();
    // A stale plant in the record, which must not survive when no plant is found.
    ph.PData.Plant.PlantName = QStringLiteral("古いプラント");
    ph.PData.Plant.Cyokin = QStringLiteral("3");
    ph.DataClear();

    // "[0]標準" existed, so no built-in was registered and the edited bands were loaded.
    EXPECT_EQ(ph.PData.MainRyudo.kikakuti[7].str(), QStringLiteral("90_100"));
    // Only band 7 was filled before storing, so band 3 must come back empty.
    EXPECT_TRUE(ph.PData.MainRyudo.kikakuti[3].isEmpty());
    // Emptied first, so that a name found afterwards could come only from GetData.
    ryudo.RK = TIRyudoKikaku{};
    ryudo.GetData(QStringLiteral("[1]粗粒度アスコン(20)"));
    EXPECT_TRUE(ryudo.RK.RyudoKikakuName.isEmpty());

    EXPECT_TRUE(ph.PData.Plant.PlantName.isEmpty());
    EXPECT_TRUE(ph.PData.Plant.Cyokin.isEmpty());
    EXPECT_TRUE(ph.PData.Plantmei.isEmpty());
}

// An unknown label gives 0, which is also the row of "106.0", so the result alone cannot tell them
// apart. "600μ" gives 13, but "600u" with a Latin u gives 0.
TEST(RyudoMojiToRow, MapsTheDisplayLabels)
{
    const struct {
        const char *label;
        int row;
    } cases[] = {{"106.0", 0}, {"13.2", 8}, {"600μ", 13}, {"75μ", 17}, {"受皿", 18}, {"0.075", 0}, {"", 0},
                 {"600u", 0}};
    // The label is streamed into the message to show which case failed.
    for (const auto &c : cases)
        EXPECT_EQ(TPrintHaigoritu::RyudoMojiToRow(QString::fromUtf8(c.label)), c.row) << c.label;
}
