/*
 * These tests drive FillGozaiHantei, which turns a mix's source data (TIPData) into a register
 * record (TGouzaiD), together with the helpers for the layer kind, the sample masses and the
 * gradation bands. A test first writes names, sieve limits, bins and site-mix rows into the
 * fixture's source data, then calls fill() and compares the strings in the record. Source data and
 * the site-row counter last for one test, while settings go through a shared store, so the test
 * that switches one on also switches it off. Saving and opening run the same fill with a different
 * flag, and several tests compare the two.
 */
#include <gtest/gtest.h>

#include <memory>

#include "calc/acceptance/GozaiHanteiFill.h"
#include "core/SettingsStore.h"
#include "record/TIPData.h"
#include "registers/records/GouzaiRecords.h"

namespace {

// GoogleTest builds a new fixture for each TEST_F, so the source data and siteRows start afresh.
// Within one test they accumulate: a second fill() sees everything set before the first.
class GozaiHanteiFill : public ::testing::Test {
protected:
    void SetUp() override
    {
        d = std::make_unique<TIPData>();
        d->KongoubutuName = QStringLiteral("密粒度13");
        d->PrintMei1 = QStringLiteral("密粒度アスコン");
        d->MainRyudo.RyudoKikakuName = QStringLiteral("密粒13");
    }
    // The 規格 of positions (sieve index 0 = 106.0 … 17 = 75μ, 18 the pan).
    void spec(std::initializer_list<std::pair<int, const char *>> cells)
    {
        for (const auto &[i, v] : cells)
            d->MainRyudo.kikakuti[i] = QString::fromUtf8(v);
    }
    // Bin cell K of the plant with its hot-bin gradation values and its site-mix row.
    void bin(int K, const QString &name, std::initializer_list<const char *> values, const char *total = nullptr)
    {
        // The name goes into both the plant and the gradation table under the same cell number K.
        // The values are packed from 0 without gaps: the p-th value belongs to the p-th sieve
        // given a limit through spec(), not to sieve index p.
        d->Plant.BinName[0][K] = name;
        d->IHotBinRyudo.BinName[K] = name;
        int p = 0;
        for (const char *v : values)
            d->IHotBinRyudo.Ryudo[K][p++] = QString::fromUtf8(v);
        // Without a total the bin gets a gradation but no site-mix row.
        if (total)
            site(name, "", total);
    }
    void site(const QString &name, const char *agg, const char *total)
    {
        // Rows are appended in call order, so the bins and materials of a test share one list and
        // are told apart by name.
        d->IGenbaHaigoSiken.BinName[siteRows] = name;
        d->IGenbaHaigoSiken.KotuzaiA[siteRows] = QString::fromUtf8(agg);
        d->IGenbaHaigoSiken.Zenhaigo[siteRows] = QString::fromUtf8(total);
        ++siteRows;
    }
    TGouzaiD fill(bool save)
    {
        // The record starts empty on each call, so a value found in it comes from this fill and
        // not from an earlier one.
        TGouzaiD g{};
        FillGozaiHantei(g, *d, {save});
        return g;
    }
    std::unique_ptr<TIPData> d;
    int siteRows = 0;
};

} // namespace

TEST_F(GozaiHanteiFill, TheLayerKindComesFromTheMixName)
{
    // The third name contains both 歩道 and 処理 and must come out as a sidewalk, so that word takes
    // precedence over the one that makes As処理30 a stabilised layer. A name with neither falls to
    // the surface course.
    const std::pair<const char *, const char *> cases[] = {{"密粒度13", "表層基層(中間層)"},
                                                          {"As処理30", "安定処理"},
                                                          {"歩道アス処理", "歩道舗装"},
                                                          {"歩行者用", "歩道舗装"}};
    for (const auto &[name, kosyu] : cases)
        EXPECT_EQ(KosyuOfMixName(QString::fromUtf8(name)), QString::fromUtf8(kosyu)) << name;
}

TEST_F(GozaiHanteiFill, ReferenceValuesFromTheMarshallSeries)
{
    TGouzaiD g = fill(true);
    // Without specimens nothing is made up: the rows stay empty, when saving as when opening.
    for (int row : {0, 1, 4, 5, 6})
        EXPECT_TRUE(g.kijyunmitudo[row].isEmpty()) << row;
    EXPECT_EQ(fill(false).kijyunmitudo[0].str(), g.kijyunmitudo[0].str());

    auto &s = d->IMrs.IMrsData[11];
    s.IKyoSitaiData[0][0] = QStringLiteral("6.35");   // thickness
    s.IKyoSitaiData[0][1] = QStringLiteral("1200.0"); // mass in air
    s.IKyoSitaiData[0][3] = QStringLiteral("1201.5"); // surface-dry mass
    s.IKyoSitaiData[0][4] = QStringLiteral("520.0");  // volume
    s.IJituMituHeikin = QStringLiteral("2.380");
    s.IRironMitudo = QStringLiteral("2.480");
    s.IKugekiritu = QStringLiteral("4.0");
    // A second entry with only a void ratio shows that row 4 spans the series: lowest 3.5, highest
    // 4.0, written "3.5_4" without the trailing zero.
    d->IMrs.IMrsData[9].IKugekiritu = QStringLiteral("3.5");
    g = fill(false);
    EXPECT_EQ(g.kijyunmitudo[0].str(), QStringLiteral("1.01_1.01")); // 520 / (6.35 × 5.08² × π)
    // Surface-dry mass less mass in air: 1201.5 − 1200.0 = 1.50. With a single specimen both ends
    // of the range are equal.
    EXPECT_EQ(g.kijyunmitudo[1].str(), QStringLiteral("1.50_1.50"));
    EXPECT_EQ(g.kijyunmitudo[2].str(), QStringLiteral("2.380"));
    EXPECT_EQ(g.kijyunmitudo[3].str(), QStringLiteral("2.480"));
    EXPECT_EQ(g.kijyunmitudo[4].str(), QStringLiteral("3.5_4"));

    // With this flag set, rows 0 and 1 take fixed values although the specimen's figures are still
    // there.
    d->IMrs.INogisu = true;
    g = fill(false);
    EXPECT_EQ(g.kijyunmitudo[0].str(), QStringLiteral("1.0"));
    EXPECT_EQ(g.kijyunmitudo[1].str(), QStringLiteral("0"));
}

TEST_F(GozaiHanteiFill, BinsFillTheirRowsInOrderAndTheFixedRowsFollow)
{
    // Index 9 has no limit, so a bin's fourth value belongs to index 10. In the record a sieve
    // sits one slot higher than its index, because slot 0 holds the name.
    spec({{6, "100"}, {7, "95_100"}, {8, "70_90"}, {10, "35_55"}, {11, "20_40"}, {17, "4_8"}, {18, "-"}});
    // Bin cells 0, 2 and 3 named: a gap at cell 1.
    bin(0, QStringLiteral("6号"), {"100", "80", "10"}, "30.0");
    bin(2, QStringLiteral("7号"), {"100", "100", "100", "50", "5"}, "25.0");
    bin(3, QStringLiteral("砂"), {"100", "100", "100", "100", "90"}, "35.0");
    d->IsikoKikaku[0].ISikoName = QStringLiteral("石粉A");
    site(QStringLiteral("石粉A"), "4.0", "3.8");
    site(QStringLiteral("新アスファルト"), "", "5.6");
    d->KaisituKikaku[0].kaisituName = QStringLiteral("SBS");
    site(QStringLiteral("SBS"), "", "0.2");
    site(QStringLiteral("改質剤2"), "", "0.1");
    d->GanryoKikaku[0].GanryoName = QStringLiteral("赤");
    site(QStringLiteral("赤"), "1.0", "0.5");

    const TGouzaiD g = fill(false);
    const char *const heads[] = {"6号", "7号", "砂", "R1", "R2", "石粉1", "石粉2", "顔料", "アス", "ゴム", "添加剤"};
    for (int k = 0; k < 11; ++k)
        EXPECT_EQ(g.HotBin[k][0].str(), QString::fromUtf8(heads[k])) << k;
    // Cell 2 lands in row 1: the empty cell 1 leaves no empty row. Three bins and eight fixed rows
    // make the eleven rows checked above.
    EXPECT_EQ(g.HotBin[1][2].str(), QStringLiteral("25.0"));
    // The ratio comes from the whole-mix column (3.8), not the aggregate column (4.0); the pigment
    // likewise gives 0.5, not 1.0.
    EXPECT_EQ(g.HotBin[5][2].str(), QStringLiteral("3.8"));
    EXPECT_EQ(g.HotBin[7][2].str(), QStringLiteral("0.5"));
    EXPECT_EQ(g.HotBin[8][2].str(), QStringLiteral("5.6"));
    EXPECT_EQ(g.HotBin[9][2].str(), QStringLiteral("0.3")); // two modifiers summed
    // Gradations by sieve slot: 26.5 is slot 7.
    EXPECT_EQ(g.kakubin[0][7].str(), QStringLiteral("100"));
    EXPECT_EQ(g.kakubin[0][8].str(), QStringLiteral("80"));
    EXPECT_EQ(g.kakubin[1][0].str(), QStringLiteral("7号"));
    // Sample masses: the first sieve passed at 100 % (26.5 → 10000_11000, 13.2 → 2500_2750, 2.36 → 500_550).
    EXPECT_EQ(g.kakubinSituryou[0][1].str(), QStringLiteral("10000_11000"));
    // 7号 passes 100 % at 26.5, 19.0 and 13.2; the coarsest of them decides, otherwise this would
    // be 2500_2750.
    EXPECT_EQ(g.kakubinSituryou[1][1].str(), QStringLiteral("10000_11000"));
    EXPECT_EQ(g.kakubinSituryou[5][1].str(), QStringLiteral("50"));
    EXPECT_EQ(g.kakubinSituryou[7][1].str(), QStringLiteral("50"));
    EXPECT_EQ(g.kakubin[11][0].str(), QStringLiteral("目標粒度"));
}

TEST_F(GozaiHanteiFill, SampleMassesAndBands)
{
    EXPECT_EQ(SituryouOfSize(63), QString());
    EXPECT_EQ(SituryouOfSize(53), QStringLiteral("25000_27500"));
    EXPECT_EQ(SituryouOfSize(2.36), QStringLiteral("500_550"));

    // t is the half-width, so 95 gives 93.0_97.0 and 60 gives 58.0_62.0, while the 2.36 case
    // narrows to 30 ± 0.3. u is the previous sieve's bottom, set so high here that it cuts
    // nothing.
    double t = 2.0, u = 99999.0;
    EXPECT_EQ(KakubinBand(QStringLiteral("100"), QStringLiteral("95"), false, QStringLiteral("19.0"), t, u),
              QStringLiteral("100.0_100.0"));
    EXPECT_EQ(KakubinBand(QStringLiteral("95"), QStringLiteral("60"), false, QStringLiteral("13.2"), t, u),
              QStringLiteral("93.0_97.0"));
    EXPECT_EQ(KakubinBand(QStringLiteral("60"), QStringLiteral("30"), false, QStringLiteral("4.75"), t, u),
              QStringLiteral("58.0_62.0"));
    EXPECT_EQ(KakubinBand(QStringLiteral("30"), QStringLiteral("20"), false, QStringLiteral("2.36"), t, u),
              QStringLiteral("29.7_30.3"));
    // A top above the previous sieve's bottom is cut to 0.1 below it.
    t = 2.0;
    // 57 + 2 = 59 would pass the previous bottom of 58, so the top becomes 57.9; the bottom stays
    // at 57 − 2 = 55.
    u = 58.0;
    EXPECT_EQ(KakubinBand(QStringLiteral("57"), QStringLiteral("30"), false, QStringLiteral("4.75"), t, u),
              QStringLiteral("55.0_57.9"));

    // Saving with automatic bands writes them into the bins' slots.
    spec({{7, "100"}, {8, "95_100"}, {10, "55_70"}});
    bin(0, QStringLiteral("5号"), {"100", "95", "60"}, "40");
    WriteSettingString(QStringLiteral("TOHINKANKAKUBINRYUDOAUTO"), QStringLiteral("True"));
    const TGouzaiD g = fill(true);
    EXPECT_EQ(g.kakubin[0][8].str(), QStringLiteral("100.0_100.0"));
    EXPECT_EQ(g.kakubin[0][9].str(), QStringLiteral("93.0_97.0"));
    EXPECT_EQ(g.kakubin[0][11].str(), QStringLiteral("58.0_62.0"));
    // EXPECT failures don't end the test, so this reset is reached even after a mismatch above.
    // The last check then shows that a save without the setting keeps the plain value.
    WriteSettingString(QStringLiteral("TOHINKANKAKUBINRYUDOAUTO"), QStringLiteral("False"));
    EXPECT_EQ(fill(true).kakubin[0][9].str(), QStringLiteral("95"));
}

TEST_F(GozaiHanteiFill, TheSaveAddsThePlantAndTheAdditivesOnTheMixture)
{
    // Two additives differ in Kubun: only the one with 1 reaches the record. The fibre, entry 1,
    // fills the second name and leaves the first empty, and its 0.30 is found in the mix table by
    // name.
    d->Plant.PlantName = QStringLiteral("第一プラント");
    d->TenkaZairyouKikaku[1].ZairyoName = QStringLiteral("繊維");
    d->TenkaZairyouKikakuData[1].Kubun = 1;
    d->TenkaZairyouKikaku[0].ZairyoName = QStringLiteral("剥離防止剤");
    d->TenkaZairyouKikakuData[0].Kubun = 0;
    d->IGenbaHaigoHyo[1].IRow[4].IName = QStringLiteral("繊維");
    d->IGenbaHaigoHyo[1].IRow[4].IKongoHaigo = QStringLiteral("0.30");
    d->IGenbaHaigoHyo[1].IRow[5].IName = QStringLiteral("剥離防止剤");
    d->IGenbaHaigoHyo[1].IRow[5].IKongoHaigo = QStringLiteral("0.10");
    TGouzaiD g = fill(true);
    EXPECT_EQ(g.GozaiPlantName.str(), QStringLiteral("第一プラント"));
    EXPECT_TRUE(g.SotoTenkaName1.isEmpty());
    EXPECT_EQ(g.SotoTenkaName2.str(), QStringLiteral("繊維"));
    EXPECT_EQ(g.SotoTenka22.str(), QStringLiteral("0.30"));
    // Opening leaves out the plant and the additives, but the mix, print and gradation names are
    // filled either way.
    g = fill(false);
    EXPECT_TRUE(g.GozaiPlantName.isEmpty() && g.SotoTenkaName2.isEmpty());
    EXPECT_EQ(g.GozaiName.str(), QStringLiteral("密粒度13"));
    EXPECT_EQ(g.PrintName.str(), QStringLiteral("密粒度アスコン"));
    EXPECT_EQ(g.RyudoKIkakumei.str(), QStringLiteral("密粒13"));
}
