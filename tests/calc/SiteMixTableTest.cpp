// The site mix table's calculations: rows and ①, the mixture blend in both cases (recycled aggregate or no F/A;
// F/A without recycled aggregate), the filler and the balances to 100 % and to the batch, the weighing masses and
// the recorded masses of the three scales with their switches, the typed asphalt and the binder content.
#include <memory>

#include <gtest/gtest.h>

#include "calc/sitemix/TGenbaHaigoHyo.h"
#include "core/SettingsStore.h"
#include "record/TIPData.h"

using sitemix::TGenbaHaigoHyo;
using sitemix::TSiteTableOptions;

namespace {

class SiteMixTable : public ::testing::Test {
protected:
    std::unique_ptr<TIPData> data = std::make_unique<TIPData>();
    TIPData &d = *data;
    TIGenbaHaigoHyo b{};
    std::array<int, 19> order{};
    TSiteTableOptions o;

    TGenbaHaigoHyo table() { return TGenbaHaigoHyo(d, b, order, o); }

    void bin(int slot, const QString &name, const QString &ratio)
    {
        d.Plant.BinName[0][slot] = name;
        for (auto &e : d.IGenbaHaigo.IBin)
            if (e.IBinName.isEmpty() || e.IBinName.str() == name) {
                e.IBinName = name;
                e.IHaigoritu = ratio;
                return;
            }
    }
    void asphalt(const QString &soto, const QString &uti)
    {
        d.AsKikaku.AsfaltName = QStringLiteral("ストアス");
        d.ISitunai.IAsfalt.Soto = soto;
        d.ISitunai.IAsfalt.Uti = uti;
    }
    int row(const QString &name) { return table().RPoint(name); }
    QString col(const QString &name, int c)
    {
        const int r = row(name);
        if (r < 0)
            return QStringLiteral("<no row>");
        const TIGenbaHaigoHyoRow &x = b.IRow[r];
        const platform::ShortStr<12> *cells[] = {&x.IHaigoA, &x.IHaigoB, &x.IKongoHaigo, &x.IKeijuryo, &x.IKijuryo};
        return cells[c - 1]->str();
    }
    // A row set by hand: its name and its ③ and ④.
    void setRow(int i, const QString &name, const QString &mixture, const QString &mass)
    {
        b.IRow[i].IName = name;
        b.IRow[i].IKongoHaigo = mixture;
        b.IRow[i].IKeijuryo = mass;
    }
};

TEST_F(SiteMixTable, RowsFollowTheMaterialsAndBlendAComesFromTheSiteMixTest)
{
    bin(0, QStringLiteral("1B"), QStringLiteral("55.0"));
    bin(2, QStringLiteral("3B"), QStringLiteral("0"));
    d.IsikoKikaku[0].ISikoName = QStringLiteral("石粉");
    d.GanryoKikaku[1].GanryoName = QStringLiteral("顔料");
    d.TenkaZairyouKikaku[0].ZairyoName = QStringLiteral("繊維");
    asphalt("5.0", "4.76");
    d.KaisituKikaku[1].kaisituName = QStringLiteral("改質剤");
    d.IGenbaHaigo.IBin[5].IBinName = QStringLiteral("石粉");
    d.IGenbaHaigo.IBin[5].IHaigoritu = QStringLiteral("4.5");
    // A row left over from an earlier table of the same mix keeps its typed values; stale rows go.
    b.IRow[0].IName = QStringLiteral("改質剤");
    b.IRow[0].IHaigoB = QStringLiteral("0.3");
    b.IRow[12].IName = QStringLiteral("古い材料");
    o.BlendDecimals = 1;
    table().BuildRows();
    EXPECT_EQ(table().NamedRows(),
              (std::vector<QString>{"1B", "3B", "石粉", "顔料", "繊維", "ストアス", "改質剤"}));
    EXPECT_EQ(col("1B", 1), QStringLiteral("55.0"));
    EXPECT_EQ(col("3B", 1), QString()); // a ratio of 0 is left empty
    EXPECT_EQ(col("石粉", 1), QStringLiteral("4.5"));
    EXPECT_EQ(col("改質剤", 2), QStringLiteral("0.3"));
    EXPECT_EQ(b.IHyoGokei[0].str(), QStringLiteral("59.5"));
    EXPECT_TRUE(b.IRow[12].IName.isEmpty());
}

// ③ of two bins with ② 60 / 40, As 5.0 and F/A 1.2, no recycled aggregate: shares 60/40 of 100 − 6 − 5 = 89.
TEST_F(SiteMixTable, FillerRatioCaseSharesTheAggregateAfterFillerAndAsphalt)
{
    struct Case {
        const char *decimalSetting;
        const char *first, *second, *dust;
    };
    for (const Case &c : {Case{"true", "53.4", "35.6", "6.0"}, Case{"false", "53.40", "35.60", "6.00"}}) {
        SCOPED_TRACE(c.decimalSetting);
        d = TIPData{};
        b = TIGenbaHaigoHyo{};
        order = {};
        bin(0, QStringLiteral("1B"), QStringLiteral("60"));
        bin(1, QStringLiteral("2B"), QStringLiteral("40"));
        asphalt("5.26", "5.0");
        d.ISitunai.IAsRyo = QStringLiteral("5.0");
        d.IRironMax.IFbyA = QStringLiteral("1.2");
        d.IsikoKikaku[0].ISikoName = QStringLiteral("石粉");
        d.Plant.Batch = QStringLiteral("1000");
        WriteSettingString(QStringLiteral("Prn_HaigoVKetaFloat1"), QString::fromLatin1(c.decimalSetting));
        o = TSiteTableOptions::FromSettings(d, false);
        table().RecalcAll();
        EXPECT_EQ(col("1B", 3), QString::fromLatin1(c.first));
        EXPECT_EQ(col("2B", 3), QString::fromLatin1(c.second));
        // The stone dust takes the filler F = As × F/A.
        EXPECT_EQ(col("石粉", 3), QString::fromLatin1(c.dust));
        EXPECT_EQ(b.IHyoGokei[2].str(), QStringLiteral("100.00"));
        EXPECT_EQ(col("1B", 4), QStringLiteral("534.00"));
        EXPECT_EQ(b.IHyoGokei[3].str(), QStringLiteral("1000.00"));
        // Default weighing order: bins 1, 2; stone dust 1; asphalt 1.
        EXPECT_EQ(order[0], 1);
        EXPECT_EQ(order[1], 2);
        EXPECT_EQ(order[2], 1);
        EXPECT_EQ(order[3], 1);
    }
}

TEST_F(SiteMixTable, RecycledCaseBalancesToHundredAndGivesTheBinderContent)
{
    struct Case {
        bool united;
        const char *rowName;
    };
    for (const Case &c : {Case{false, "再生A"}, Case{true, "再生骨材"}}) {
        SCOPED_TRACE(c.rowName);
        d = TIPData{};
        b = TIGenbaHaigoHyo{};
        order = {};
        bin(0, QStringLiteral("1B"), QStringLiteral("70"));
        d.SaikotuKikaku[0].SaikotuName = QStringLiteral("再生A");
        d.SaikotuData[0].Sikenti[0] = QStringLiteral("5.0");
        if (c.united) {
            // Both recycled aggregates from one bin: the row "再生骨材" carries both (each 0.5 % old asphalt
            // outside, equal shares of the same old asphalt content).
            d.SaikotuKikaku[1].SaikotuName = QStringLiteral("再生B");
            d.SaikotuData[1].Sikenti[0] = QStringLiteral("5.0");
            d.IHotbinSaikotuTougou = true;
            d.ISitunai.ISaikotu[0].ChusyutuSoto = QStringLiteral("0.5");
            d.ISitunai.ISaikotu[1].ChusyutuSoto = QStringLiteral("0.5");
            bin(1, QString(), QString());
            d.IGenbaHaigo.IBin[1].IBinName = QStringLiteral("再生骨材");
            d.IGenbaHaigo.IBin[1].IHaigoritu = QStringLiteral("25");
        } else {
            d.ISitunai.ISaikotu[0].ChusyutuSoto = QStringLiteral("1.0");
            d.IGenbaHaigo.IBin[1].IBinName = QStringLiteral("再生A");
            d.IGenbaHaigo.IBin[1].IHaigoritu = QStringLiteral("25");
        }
        asphalt("4.0", "3.85");
        d.ISitunai.IAsRyo = QStringLiteral("5.15");
        d.Plant.Batch = QStringLiteral("1000");
        o = TSiteTableOptions::FromSettings(d, false);
        EXPECT_EQ(o.N, 2);
        table().RecalcAll();
        const QString rec = QString::fromUtf8(c.rowName);
        EXPECT_EQ(b.IHyoGokei[6].str(), QStringLiteral("26.00"));
        EXPECT_EQ(col(rec, 2), QStringLiteral("26.00"));
        EXPECT_EQ(b.IHyoGokei[1].str(), QStringLiteral("100.00"));
        // ③ = 100 / ⑥ × ②; the bin takes what the asphalt's 3.85 leaves missing.
        EXPECT_EQ(col(rec, 3), QStringLiteral("26.00"));
        EXPECT_EQ(col("1B", 3), QStringLiteral("70.15"));
        EXPECT_EQ(b.IHyoGokei[2].str(), QStringLiteral("100.00"));
        // The recycled aggregate's mass is part of the batch.
        EXPECT_EQ(col(rec, 4), QStringLiteral("260.00"));
        EXPECT_EQ(col("1B", 4), QStringLiteral("701.50"));
        EXPECT_EQ(b.IHyoGokei[3].str(), QStringLiteral("1000.00"));
        EXPECT_EQ(col("1B", 5), QStringLiteral("701.50"));
        EXPECT_EQ(col(rec, 5), QStringLiteral("260.00"));
        EXPECT_EQ(b.IHyoGokei[4].str(), QStringLiteral("1000.00"));
        // 3.85 + 26.00 × 5.0 % = 5.15.
        EXPECT_EQ(table().TotalBinderContent(), QStringLiteral("5.2"));

        // The asphalt typed higher: ③ recomputed around it; typed back to the laboratory value: as before.
        EXPECT_FALSE(table().ApplyAsphaltBlendB(QStringLiteral("5.0")));
        EXPECT_EQ(b.IHyoGokei[1].str(), QStringLiteral("101.00"));
        EXPECT_EQ(col("ストアス", 3), QStringLiteral("4.95"));
        EXPECT_TRUE(table().ApplyAsphaltBlendB(QStringLiteral("4.0")));
        EXPECT_EQ(col("ストアス", 3), QStringLiteral("3.85"));
        EXPECT_EQ(col("1B", 3), QStringLiteral("70.15"));
    }
}

// The asphalt's ② typed (5.40 over the laboratory's 5.26): its ③ is ② × 100 / ⑥, and every row after it is taken
// from the asphalt content that gives - without F/A ① × (100 − 5.12) / 100, with F/A 1.2 (100 − F − As) × share -
// with two decimals whatever the setting, so that ③ adds to 100.00 and ④ to the batch with no remainder put on a
// bin.
TEST_F(SiteMixTable, ATypedAsphaltShareIsCarriedThroughEveryColumn)
{
    struct Row {
        const char *name, *mixture, *mass;
    };
    struct Case {
        const char *label;
        const char *oneDecimal; // Prn_HaigoVKetaFloat1
        const char *fa;
        const char *batch;
        std::vector<Row> rows;
    };
    const Case cases[] = {
        {"no F/A, one decimal", "true", "", "2000",
         {{"1B", "56.93", "1138.60"}, {"2B", "37.95", "759.00"}, {"ストアス", "5.12", "102.40"}}},
        {"no F/A, two decimals", "false", "", "2000",
         {{"1B", "56.93", "1138.60"}, {"2B", "37.95", "759.00"}, {"ストアス", "5.12", "102.40"}}},
        // F = 5.12 × 1.2 = 6.14; 88.74 shared 60/40, the largest bin taking the 0.01 the rounding leaves.
        {"F/A 1.2", "true", "1.2", "1000",
         {{"1B", "53.25", "532.50"}, {"2B", "35.49", "354.90"}, {"石粉", "6.14", "61.40"}, {"ストアス", "5.12", "51.20"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        d = TIPData{};
        b = TIGenbaHaigoHyo{};
        order = {};
        bin(0, QStringLiteral("1B"), QStringLiteral("60"));
        bin(1, QStringLiteral("2B"), QStringLiteral("40"));
        asphalt("5.26", "5.00");
        d.ISitunai.IAsRyo = QStringLiteral("5.0");
        d.IRironMax.IFbyA = QString::fromLatin1(c.fa);
        if (*c.fa)
            d.IsikoKikaku[0].ISikoName = QStringLiteral("石粉");
        d.Plant.Batch = QString::fromLatin1(c.batch);
        WriteSettingString(QStringLiteral("Prn_HaigoVKetaFloat1"), QString::fromLatin1(c.oneDecimal));
        o = TSiteTableOptions::FromSettings(d, false);
        table().RecalcAll();
        EXPECT_FALSE(table().ApplyAsphaltBlendB(QStringLiteral("5.40")));
        EXPECT_EQ(b.IHyoGokei[1].str(), QStringLiteral("105.40"));
        for (const Row &r : c.rows) {
            EXPECT_EQ(col(QString::fromUtf8(r.name), 3), QString::fromUtf8(r.mixture)) << r.name;
            EXPECT_EQ(col(QString::fromUtf8(r.name), 4), QString::fromUtf8(r.mass)) << r.name;
        }
        EXPECT_EQ(b.IHyoGokei[2].str(), QStringLiteral("100.00"));
        EXPECT_EQ(b.IHyoGokei[3].str(), QString::fromLatin1(c.batch) + QStringLiteral(".00"));
        // Typed back to the laboratory's value: the table as the laboratory's again.
        EXPECT_TRUE(table().ApplyAsphaltBlendB(QStringLiteral("5.26")));
        EXPECT_EQ(col(QStringLiteral("ストアス"), 3), QStringLiteral("5.00"));
    }
}

TEST_F(SiteMixTable, LargestMassTakesWhatTheBatchMisses)
{
    d.Plant.BinName[0][0] = QStringLiteral("A");
    d.Plant.BinName[0][1] = QStringLiteral("B");
    d.Plant.BinName[0][2] = QStringLiteral("C");
    d.Plant.Batch = QStringLiteral("500");
    d.KaisituKikaku[0].kaisituName = QStringLiteral("改質剤");
    for (bool solids : {false, true}) {
        SCOPED_TRACE(solids);
        d.KaiSituData[0].Sikenti[0] = solids ? QStringLiteral("60") : QString();
        setRow(0, QStringLiteral("A"), QStringLiteral("33.33"), QString());
        setRow(1, QStringLiteral("B"), QStringLiteral("33.33"), QString());
        setRow(2, QStringLiteral("C"), QStringLiteral("33.33"), QString());
        setRow(3, QStringLiteral("改質剤"), QString(), QString());
        table().CalcWeighingMasses();
        EXPECT_EQ(col("A", 4), solids ? QStringLiteral("166.65") : QStringLiteral("166.70"));
        EXPECT_EQ(col("B", 4), QStringLiteral("166.65"));
        EXPECT_EQ(b.IHyoGokei[3].str(), solids ? QStringLiteral("499.95") : QStringLiteral("500.00"));
    }
}

TEST_F(SiteMixTable, AdditiveDosedOnTheAsphaltMass)
{
    asphalt("5.0", "5.0");
    d.Plant.Batch = QStringLiteral("2000");
    d.Plant.BinName[0][0] = QStringLiteral("1B");
    d.TenkaZairyouKikaku[0].ZairyoName = QStringLiteral("繊維");
    d.TenkaZairyouKikakuData[0].Kubun = 1;
    d.TenkaZairyouData[0].Sikenti[3] = QStringLiteral("2.0");
    setRow(0, QStringLiteral("1B"), QStringLiteral("95.00"), QString());
    setRow(1, QStringLiteral("繊維"), QString(), QString());
    setRow(2, QStringLiteral("ストアス"), QStringLiteral("5.00"), QString());
    table().CalcWeighingMasses();
    EXPECT_EQ(col("ストアス", 4), QStringLiteral("100.00"));
    EXPECT_EQ(col("繊維", 4), QStringLiteral("2.00"));
    EXPECT_EQ(b.IHyoGokei[3].str(), QStringLiteral("2002.00"));
}

// The recorded masses of the three scales as the switches choose (0 = Yes: cumulate).
TEST_F(SiteMixTable, RecordedMassesPerScaleAndSwitch)
{
    d.Plant.BinName[0][0] = QStringLiteral("1B");
    d.Plant.BinName[0][1] = QStringLiteral("ガラス");
    d.Plant.BinName[0][2] = QStringLiteral("2B");
    d.Plant.BinName[0][3] = QStringLiteral("3B");
    d.IsikoKikaku[0].ISikoName = QStringLiteral("石粉1");
    d.IsikoKikaku[1].ISikoName = QStringLiteral("石粉2");
    asphalt("5", "5");
    d.KaisituKikaku[0].kaisituName = QStringLiteral("改質剤");
    const char *const names[] = {"1B", "ガラス", "2B", "3B", "石粉1", "石粉2", "ストアス", "改質剤"};
    const char *const masses[] = {"300", "50", "200", "100", "10", "5", "100", "5"};
    for (int i = 0; i < 8; ++i)
        setRow(i, QString::fromUtf8(names[i]), QString(), QString::fromUtf8(masses[i]));
    // Bins at 1, (glass 2), 3, 4 — glass between them; stone dusts 1, 2; asphalt 1, modifier 2.
    order = {1, 2, 3, 4, 1, 2, 1, 2};

    struct Case {
        int saiseiNomi, as, isiko;
        QStringList recorded;
        const char *total;
    };
    const Case cases[] = {
        {1, 0, 0, {"300.00", "50.00", "500.00", "600.00", "10.00", "15.00", "100.00", "105.00"}, "770.00"},
        {0, 1, 1, {"300.00", "50.00", "500.00", "600.00", "10.00", "5.00", "100.00", "5.00"}, "770.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.saiseiNomi);
        b.IRuikeiSaiseiNomi = c.saiseiNomi;
        b.IRuikeiAs = c.as;
        b.IRuikeiIsiko = c.isiko;
        table().CalcRecordedTotal();
        QStringList recorded;
        for (int i = 0; i < 8; ++i)
            recorded << b.IRow[i].IKijuryo.str();
        EXPECT_EQ(recorded, c.recorded);
        EXPECT_EQ(b.IHyoGokei[4].str(), QString::fromLatin1(c.total));
    }

    // With recycled aggregates weighed on their own, the bins follow their own weighing positions.
    b.IRuikeiSaiseiNomi = 0;
    order = {3, 2, 1, 0, 1, 2, 1, 2};
    table().CalcRecordedTotal();
    EXPECT_EQ(b.IRow[3].IKijuryo.str(), QStringLiteral("100.00")); // position 0 comes first
    EXPECT_EQ(b.IRow[2].IKijuryo.str(), QStringLiteral("300.00"));
    EXPECT_EQ(b.IRow[0].IKijuryo.str(), QStringLiteral("600.00"));
    // A material weighing nothing gets no recorded mass.
    b.IRow[5].IKeijuryo.clear();
    table().CalcRecordedTotal();
    EXPECT_EQ(b.IRow[5].IKijuryo.str(), QString());
}

TEST_F(SiteMixTable, DefaultWeighingOrderPerScale)
{
    for (int j : {0, 1, 2})
        d.Plant.BinName[0][j] = QStringLiteral("B%1").arg(j + 1);
    d.SaikotuKikaku[0].SaikotuName = QStringLiteral("再生");
    d.IsikoKikaku[0].ISikoName = QStringLiteral("石粉1");
    d.IsikoKikaku[1].ISikoName = QStringLiteral("石粉2");
    d.GanryoKikaku[0].GanryoName = QStringLiteral("顔料");
    asphalt("5", "5");
    d.KaisituKikaku[0].kaisituName = QStringLiteral("改質剤");
    std::vector<QString> names;
    for (const auto &m : sitemix::HaigoHyoMaterials(d))
        names.push_back(m.Name);
    const auto site = sitemix::DefaultWeighingOrder(d, names, false);
    const auto final = sitemix::DefaultWeighingOrder(d, names, true);
    EXPECT_EQ(std::vector<int>(site.begin(), site.begin() + 10), (std::vector<int>{1, 2, 3, 4, 1, 2, 1, 1, 2, 0}));
    EXPECT_EQ(std::vector<int>(final.begin(), final.begin() + 10), (std::vector<int>{1, 2, 3, 4, 1, 2, 0, 1, 2, 0}));
}

} // namespace
