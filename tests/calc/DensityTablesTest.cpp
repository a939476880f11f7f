// The densities used in calculation (adoption rule, lookups, store) and the density correction of the blend ratios
// (densities, recycled-aggregate methods, corrected ratios and their rounding difference, adopted blend).
#include <memory>

#include <gtest/gtest.h>

#include "calc/mix/DensityChecks.h"
#include "calc/mix/THijyuHosei.h"
#include "calc/mix/TSaiyoHijyu.h"
#include "core/SettingsStore.h"
#include "platform/CommandGuard.h"
#include "record/TIPData.h"
#include "support/PackedField.h"

namespace {

std::unique_ptr<TIPData> newMix()
{
    return std::make_unique<TIPData>();
}

TEST(SaiyoHijyu, LookupsReadTheStoredList)
{
    auto d = newMix();
    const char *const names[] = {"A", "B", "A", "C"};
    const char *const densities[] = {"2.600", " 2.700 ", "2.650", ""};
    for (int i = 0; i < 4; ++i) {
        d->ISaiyoHijyu.IZairyoName[i] = QString::fromUtf8(names[i]);
        d->ISaiyoHijyu.IHijyu[i] = QString::fromUtf8(densities[i]);
    }
    const struct {
        const char *name;
        const char *hijyu;
        double share;
        const char *k;
    } cases[] = {
        {"A", "2.650", 57.0, "21.509"}, // a name listed twice: the later slot
        {" A ", "", 57.0, "21.509"},    // GetK trims the name, GetHijyu compares exactly
        {"B", "2.700", 38.0, "14.074"}, // the stored density is trimmed
        {"C", "", 10.0, ""},            // no density: no K
        {"未登録", "", 10.0, ""},        // an unknown name
    };
    for (const auto &c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(TSaiyoHijyu::GetHijyu(*d, name), QString::fromLatin1(c.hijyu)) << c.name;
        EXPECT_EQ(TSaiyoHijyu::GetK(*d, name, c.share), QString::fromLatin1(c.k)) << c.name;
    }
}

TEST(SaiyoHijyu, AdoptionRuleOfANewAggregate)
{
    const struct {
        int rule;
        int kubun; // 0 coarse, 1 fine
        const char *apparent, *surfaceDry, *ovenDry, *absorption;
        const char *column2, *adopted;
    } cases[] = {
        {0, 0, "2.652", "2.701", "2.600", "2.0", "2.701", "2.677"},
        {0, 0, "2.652", "2.701", "2.600", "1.5", "2.701", "2.652"}, // exactly 1.5 does not exceed the limit
        {0, 0, "2.652", "2.701", "2.600", "1.49", "2.701", "2.652"},
        {0, 0, "2.652", "2.701", "2.600", "", "2.701", "2.652"},
        {1, 0, "2.650", "2.600", "2.550", "2.0", "2.600", "2.625"},
        {1, 1, "2.650", "2.600", "2.550", "2.0", "2.600", "2.650"}, // a fine aggregate keeps its apparent density
        {2, 0, "2.650", "2.600", "2.550", "3.0", "2.600", "2.650"},
        {3, 0, "2.650", "2.600", "2.580", "1.0", "2.580", "2.580"}, // oven-dry whatever the absorption
        {3, 0, "2.650", "2.600", "2.580", "2.0", "2.580", "2.580"},
        {4, 0, "2.651", "2.600", "2.652", "2.0", "2.652", "2.652"}, // 2651.5 thousandths round up
        {4, 0, "2.651", "2.600", "2.652", "1.0", "2.652", "2.651"},
    };
    for (const auto &c : cases) {
        auto d = newMix();
        d->SinkotuKikaku[2].SinkotuName = QStringLiteral("砕砂");
        d->SinkotuKikaku[2].kubun = c.kubun;
        auto &v = d->SinkotuData[2].Sikenti;
        v[0] = QString::fromLatin1(c.apparent);
        v[1] = QString::fromLatin1(c.surfaceDry);
        v[2] = QString::fromLatin1(c.ovenDry);
        v[3] = QString::fromLatin1(c.absorption);
        const TSaiyoHijyuRow row = TSaiyoHijyu::AdoptSinkotu(*d, 2, c.rule);
        SCOPED_TRACE(testing::Message() << "rule " << c.rule << " absorption " << c.absorption);
        EXPECT_EQ(row.mikake, QString::fromLatin1(c.apparent));
        EXPECT_EQ(row.hyokan, QString::fromLatin1(c.column2));
        EXPECT_EQ(row.kyusui, QString::fromLatin1(c.absorption));
        EXPECT_EQ(row.hijyu, QString::fromLatin1(c.adopted));
    }
}

TEST(SaiyoHijyu, ListOrderAndStore)
{
    auto d = newMix();
    d->AsKikaku.AsfaltName = QStringLiteral("ストアス");
    d->AsData.Sikenti[0][8] = QStringLiteral("1.031");
    for (int j = 0; j < 3; ++j) {
        d->KaisituKikaku[j].kaisituName = QStringLiteral("改質材%1").arg(j + 1);
        d->KaiSituData[j].Sikenti[5] = QStringLiteral("1.0%1").arg(j);
    }
    d->SaiseiTenkaKikaku.TenkaName = QStringLiteral("再生用添加剤");
    d->SaiseiTenkaData.Sikenti[0] = QStringLiteral("0.950");
    d->IsikoKikaku[1].ISikoName = QStringLiteral("石粉");
    d->ISikoData[1].Sikenti[0] = QStringLiteral("2.710");
    d->GanryoKikaku[0].GanryoName = QStringLiteral("顔料");
    d->GanryoData[0].Sikenti[0] = QStringLiteral("4.100");
    d->TenkaZairyouKikaku[2].ZairyoName = QStringLiteral("繊維");
    d->TenkaZairyouData[2].Sikenti[0] = QStringLiteral("1.300");
    d->SinkotuKikaku[6].SinkotuName = QStringLiteral("7号砕石");
    d->SinkotuData[6].Sikenti[0] = QStringLiteral("2.680");
    d->SaikotuKikaku[0].SaikotuName = QStringLiteral("再生骨材");
    d->SaikotuData[0].Sikenti[2] = QStringLiteral("2.450");

    const auto rows = TSaiyoHijyu::AdoptHijyu(*d, TSaiyoHijyu::MeanAll);
    QStringList names, densities;
    for (const auto &r : rows) {
        names << r.name;
        densities << r.hijyu;
    }
    // The third modifier is not listed.
    EXPECT_EQ(names, (QStringList{"ストアス", "改質材1", "改質材2", "再生用添加剤", "石粉", "顔料", "繊維", "7号砕石",
                                  "再生骨材"}));
    EXPECT_EQ(densities, (QStringList{"1.031", "1.00", "1.01", "0.950", "2.710", "4.100", "1.300", "2.680", "2.450"}));

    TSaiyoHijyu::Save(*d, 4, rows);
    EXPECT_EQ(testenv::fieldValue(d->ISaiyoHijyu.IJoken), 4);
    EXPECT_EQ(TSaiyoHijyu::GetHijyu(*d, QStringLiteral("再生骨材")), QStringLiteral("2.450"));
    EXPECT_EQ(d->ISaiyoHijyu.IZairyoName[9].str(), QString());

    // Thirteen rows cannot be held: refused with a message, the stored list unchanged.
    std::vector<TSaiyoHijyuRow> many(13, TSaiyoHijyuRow{QStringLiteral("X"), {}, {}, {}, QStringLiteral("2.6")});
    try {
        TSaiyoHijyu::Save(*d, 0, many);
        ADD_FAILURE() << "13 rows were stored";
    } catch (const platform::CommandError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("12材料まで"))) << e.message().toStdString();
    }
    EXPECT_EQ(testenv::fieldValue(d->ISaiyoHijyu.IJoken), 4);
    EXPECT_EQ(d->ISaiyoHijyu.IZairyoName[0].str(), QStringLiteral("ストアス"));
}

TEST(DensityCorrection, RecycledAggregateMethods)
{
    const struct {
        const char *method;
        double rho, oldAs, ratio, rhoAs;
        const char *density;
    } cases[] = {
        {"0", 2.5, 5.0, 30, 1.03, "2.703"}, // the asphalt's after-mixing density for the old asphalt
        {"1", 2.5, 5.0, 30, 1.03, "2.699"}, // 1.04, over the old asphalt the blend ratio carries
        {"2", 2.5, 5.0, 30, 1.03, "2.699"}, // 1.04, intermediate values rounded
        {"", 2.5, 5.0, 30, 1.03, "2.699"},  // any other setting is method 2
        {"1", 2.5, 5.0, 0, 1.03, "0.000"},  // no ratio: the arithmetic fails
        {"0", 2.5, 5.0, 30, 0, "0.000"},    // no asphalt density
        {"1", 2.5, 100, 30, 1.03, "0.000"}, // all old asphalt
    };
    for (const auto &c : cases)
        EXPECT_EQ(THijyuHosei::SaikotuDensity(c.rho, c.oldAs, c.ratio, c.rhoAs, QString::fromLatin1(c.method)),
                  QString::fromLatin1(c.density))
            << c.method << " ratio " << c.ratio;
}

// Stone dust, new aggregates 1 (fine), 5 and 6 (coarse); 5 has an absorption above the limit.
class CorrectionTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        d->IsikoKikaku[0].ISikoName = QStringLiteral("石粉");
        d->ISikoData[0].Sikenti[0] = QStringLiteral("2.700");
        sinkotu(0, "粗目砂", "2.600", "2.550", "1.0");
        sinkotu(4, "6号砕石", "2.650", "2.600", "2.0");
        sinkotu(5, "7号砕石", "2.700", "2.650", "1.4");
    }
    void sinkotu(int j, const char *name, const char *apparent, const char *surfaceDry, const char *absorption)
    {
        d->SinkotuKikaku[j].SinkotuName = QString::fromUtf8(name);
        d->SinkotuData[j].Sikenti[0] = QString::fromLatin1(apparent);
        d->SinkotuData[j].Sikenti[1] = QString::fromLatin1(surfaceDry);
        d->SinkotuData[j].Sikenti[3] = QString::fromLatin1(absorption);
    }
    static std::vector<THijyuHosei::BlendEntry> blend(const QStringList &ratios)
    {
        const QStringList names{"石粉", "粗目砂", "6号砕石", "7号砕石"};
        std::vector<THijyuHosei::BlendEntry> b;
        for (int i = 0; i < ratios.size(); ++i)
            b.push_back({names[i], ratios[i]});
        return b;
    }
    static QStringList row(const THijyuHosei::Table &t, int r)
    {
        QStringList v;
        for (size_t c = 1; c < t.size(); ++c)
            v << t[c][size_t(r)];
        return v;
    }
    std::unique_ptr<TIPData> d = newMix();
};

TEST_F(CorrectionTable, CorrectedRatiosAndTheirRoundingDifference)
{
    const struct {
        const char *label;
        QStringList ratios;
        bool mikake;
        QStringList densities, products, corrected;
    } cases[] = {
        {"sum 100.1: the smallest of new aggregates 4..7 gives 0.1; 粗目砂 is smaller but not a candidate",
         {"5", "10", "44", "41"}, false,
         {"2.700", "2.600", "2.625", "2.700", ""}, {"13.5", "26.0", "115.5", "110.7", "265.7"},
         {"5.1", "9.8", "43.5", "41.6", "100.0"}},
        {"apparent densities for all: new aggregate 1 may take the difference",
         {"5", "10", "24", "61"}, true,
         {"2.700", "2.600", "2.650", "2.700", ""}, {"13.5", "26.0", "63.6", "164.7", "267.8"},
         {"5.0", "9.8", "23.7", "61.5", "100.0"}},
        {"a ratio of 0 stays 0, a tiny one is raised to 0.1",
         {"5", "0", "44", "50.98"}, false,
         {"2.700", "2.600", "2.625", "2.700", ""}, {"13.5", "0.0", "115.5", "137.6", "266.6"},
         {"5.1", "0.0", "43.3", "51.6", "100.0"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const auto t = THijyuHosei::HoseiTable(*d, blend(c.ratios), {c.mikake, QStringLiteral("1")});
        ASSERT_EQ(t.size(), 6u);
        EXPECT_EQ(t[0], THijyuHosei::Titles());
        EXPECT_EQ(row(t, THijyuHosei::NameRow).last(), QStringLiteral("合計"));
        EXPECT_EQ(row(t, THijyuHosei::RatioRow), QStringList(c.ratios) << QStringLiteral("100.0"));
        EXPECT_EQ(row(t, THijyuHosei::DensityRow), c.densities);
        EXPECT_EQ(row(t, THijyuHosei::ProductRow), c.products);
        EXPECT_EQ(row(t, THijyuHosei::CorrectedRow), c.corrected);
    }
}

TEST_F(CorrectionTable, AbsorptionFromOnePointFiveTakesTheMean)
{
    // The correction takes the mean of the apparent and surface-dry densities from an absorption of 1.5 % on, 1.5
    // itself included (the densities used in calculation count 1.5 as within their limit); "見掛密度を使用する"
    // takes the apparent density whatever the absorption.
    const struct {
        const char *absorption;
        bool mikake;
        const char *density;
    } cases[] = {{"1.49", false, "2.700"}, {"1.50", false, "2.675"}, {"1.5", false, "2.675"},
                 {"1.51", false, "2.675"}, {"1.50", true, "2.700"},  {"", false, "2.700"}};
    for (const auto &c : cases) {
        d->SinkotuData[5].Sikenti[3] = QString::fromLatin1(c.absorption);
        EXPECT_EQ(THijyuHosei::SinkotuDensity(*d, 5, c.mikake), QString::fromLatin1(c.density))
            << c.absorption << (c.mikake ? " mikake" : "");
        const auto t = THijyuHosei::HoseiTable(*d, blend({"5", "10", "44", "41"}), {c.mikake, QStringLiteral("1")});
        EXPECT_EQ(t[4][THijyuHosei::DensityRow], QString::fromLatin1(c.density)) << c.absorption;
    }
}

TEST_F(CorrectionTable, TinyRatioAndNoCandidate)
{
    // 0.02 % of stone dust is raised to 0.1.
    auto t = THijyuHosei::HoseiTable(*d, blend({"0.02", "30", "40", "29.98"}), {false, QStringLiteral("1")});
    EXPECT_EQ(t[1][THijyuHosei::CorrectedRow], QStringLiteral("0.1"));

    // Without new aggregates 4..7 (check box clear) the difference goes to the largest corrected ratio.
    auto mix = newMix();
    mix->IsikoKikaku[0].ISikoName = QStringLiteral("石粉");
    mix->ISikoData[0].Sikenti[0] = QStringLiteral("2.7");
    mix->GanryoKikaku[0].GanryoName = QStringLiteral("顔料");
    mix->GanryoData[0].Sikenti[0] = QStringLiteral("3.5");
    mix->SinkotuKikaku[0].SinkotuName = QStringLiteral("粗目砂");
    mix->SinkotuData[0].Sikenti[0] = QStringLiteral("2.6");
    t = THijyuHosei::HoseiTable(*mix, {{"石粉", "1"}, {"顔料", "1"}, {"粗目砂", "98"}}, {false, QStringLiteral("1")});
    EXPECT_EQ(row(t, THijyuHosei::CorrectedRow), (QStringList{"1.0", "1.3", "97.7", "100.0"}));
}

TEST_F(CorrectionTable, DensityOrderRecycledAggregateAndBadRatio)
{
    // Sorted: new aggregates 4..7, then 1..3, recycled, stone dust.
    d->INarabekaeCheck = true;
    d->SaikotuKikaku[1].SaikotuName = QStringLiteral("再生骨材");
    d->SaikotuData[1].Sikenti[0] = QStringLiteral("5.0");
    d->SaikotuData[1].Sikenti[2] = QStringLiteral("2.5");
    d->AsData.Sikenti[1][8] = QStringLiteral("1.03");
    const std::vector<THijyuHosei::BlendEntry> sorted{
        {"6号砕石", "30"}, {"7号砕石", "20"}, {"粗目砂", "15"}, {"再生骨材", "30"}, {"石粉", "5"}};
    for (const auto &[method, density] : {std::pair{"0", "2.703"}, std::pair{"1", "2.699"}}) {
        const auto t = THijyuHosei::HoseiTable(*d, sorted, {false, QString::fromLatin1(method)});
        EXPECT_EQ(row(t, THijyuHosei::DensityRow), (QStringList{"2.625", "2.700", "2.600", density, "2.700", ""}));
    }
    // A recycled aggregate's density below 1.5 has not been entered: shown as stored.
    d->SaikotuData[1].Sikenti[2] = QStringLiteral("1.2");
    EXPECT_EQ(THijyuHosei::HoseiTable(*d, sorted, {false, QStringLiteral("1")})[4][THijyuHosei::DensityRow],
              QStringLiteral("1.2"));

    EXPECT_THROW(THijyuHosei::HoseiTable(*d, blend({"5", "abc", "44", "41"}), {}), platform::CommandError);
}

TEST_F(CorrectionTable, AdoptedBlendFromTheWindowOrTheRecord)
{
    const auto t = THijyuHosei::HoseiTable(*d, blend({"5", "10", "44", "41"}), {false, QStringLiteral("1")});
    THijyuHosei h;
    h.SaiyoHaigoritu[0][8] = QStringLiteral("古い骨材");
    h.Adopt(t, true);
    EXPECT_EQ(h.SaiyoHaigoritu[0][4], QStringLiteral("合計"));
    EXPECT_EQ(h.SaiyoHaigoritu[1][3], QStringLiteral("41.6"));
    EXPECT_EQ(h.SaiyoHaigoritu[0][5], QString());
    EXPECT_EQ(h.SaiyoHaigoritu[0][8], QString()); // nothing stale
    h.Adopt(t, false);
    EXPECT_EQ(h.SaiyoHaigoritu[1][3], QStringLiteral("41"));

    // Stored with the choice "しない": the record gives the entered ratios back, columns after "合計" empty.
    THijyuHosei::SaveHosei(*d, 1, t, false);
    EXPECT_EQ(d->IHijyuHosei.IGrid1[5][0].str(), QStringLiteral("合計"));
    EXPECT_EQ(d->IHijyuHosei.IGrid1[0][4].str(), QStringLiteral("補正後"));
    THijyuHosei fromRecord;
    fromRecord.FromRecord(*d);
    EXPECT_EQ(fromRecord.SaiyoHaigoritu, h.SaiyoHaigoritu);

    // No stored table: the correction is computed from the record's blend table.
    auto mix = newMix();
    *mix = *d;
    for (auto &column : mix->IHijyuHosei.IGrid1)
        for (auto &cell : column)
            cell.clear();
    const QStringList names{"石粉", "粗目砂", "6号砕石", "7号砕石"}, ratios{"5", "10", "44", "41"};
    for (int i = 0; i < 4; ++i) {
        mix->IKotuhaigo.IGrid1[i][0] = names[i];
        mix->IKotuhaigo.IGrid1[i][1] = ratios[i];
    }
    mix->IHijyuHosei.IHosei = 0;
    WriteSettingString(QStringLiteral("SaikotsuMitsuHoseiSelect"), QStringLiteral("1"));
    fromRecord.FromRecord(*mix);
    h.Adopt(t, true);
    EXPECT_EQ(fromRecord.SaiyoHaigoritu, h.SaiyoHaigoritu);
}

// The correction table keeps 16 bytes of each material's name, while a register takes names of up to 32 bytes.
// Two names alike in their first 16 bytes (「石粉（炭酸カルシ…」) are told apart by their place in the blend: the
// table is stored whole, and every read of it (the adopted blend, the densities of the design blend) gives each
// column its material's whole name.
TEST_F(CorrectionTable, NamesLongerThanTheTablesCellAreStoredAndFoundWhole)
{
    const struct {
        QString name;
        const char *ratio;
    } materials[] = {
        {QStringLiteral("石粉（炭酸カルシウム１００％）"), "5"}, // 30 bytes
        {QStringLiteral("石粉（炭酸カルシウム９０％）"), "10"},  // 28 bytes, the same first 16
        {QStringLiteral("スクリーニングス２"), "44"},            // 18 bytes
        {QStringLiteral("6号砕石"), "41"},                      // fits
    };
    std::vector<THijyuHosei::BlendEntry> blend;
    for (int i = 0; i < 4; ++i) {
        d->IKotuhaigo.IGrid1[i][0] = materials[i].name;
        d->IKotuhaigo.IGrid1[i][1] = QString::fromLatin1(materials[i].ratio);
        blend.push_back({materials[i].name, QString::fromLatin1(materials[i].ratio)});
    }
    const auto t = THijyuHosei::HoseiTable(*d, blend, {false, QStringLiteral("1")});
    ASSERT_NO_THROW(THijyuHosei::SaveHosei(*d, 1, t, false));
    EXPECT_EQ(d->IHijyuHosei.IGrid1[1][0].bytes().size(), 16) << "the cell keeps the first bytes that fit";
    THijyuHosei adopted;
    adopted.FromRecord(*d);
    bool corrected = false;
    const std::vector<TBlendDensity> design = DesignBlend(*d, &corrected);
    EXPECT_TRUE(corrected);
    ASSERT_EQ(design.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(materials[i].name.toStdString());
        EXPECT_EQ(THijyuHosei::StoredColumnName(*d, i + 1), materials[i].name);
        EXPECT_EQ(adopted.SaiyoHaigoritu[0][size_t(i)], materials[i].name);
        EXPECT_EQ(adopted.SaiyoHaigoritu[1][size_t(i)], QString::fromLatin1(materials[i].ratio));
        EXPECT_EQ(design[size_t(i)].name, materials[i].name);
    }
    EXPECT_EQ(THijyuHosei::StoredColumnName(*d, 5), QStringLiteral("合計"));

    // Once the blend has changed, a column is read as it is stored: never taken for another material's.
    d->IKotuhaigo.IGrid1[0][0] = QStringLiteral("別の石粉");
    EXPECT_EQ(THijyuHosei::StoredColumnName(*d, 1), d->IHijyuHosei.IGrid1[1][0].str());
}

} // namespace
