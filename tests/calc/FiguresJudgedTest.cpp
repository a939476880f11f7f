// Every figure is judged by the function that computes it: a walk over the calculations (the Marshall block, the
// density correction, the theoretical maximum density, the void-ratio calculator, the indirect tensile test) with
// one entry at a time typed as it should be and then with slips of one key. The right entry gives the figure of the
// table; each slip is refused naming the entry, and its figure is neither written nor taken into a mean. Then the
// asphalt contents in every order, in the new-asphalt step, the Marshall test and its charts.
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "MarshallFixture.h"
#include "StepWindowSupport.h"
#include "TheoreticalDensityMix.h"
#include "calc/leab/LeabMarshall.h"
#include "calc/marshall/MrsSim2Calc.h"
#include "calc/marshall/MrsSim2Graphs.h"
#include "calc/marshall/MrsZuhyo.h"
#include "calc/marshall/TMrs.h"
#include "calc/mix/AtsuKeisan.h"
#include "calc/mix/THijyuHosei.h"
#include "calc/mix/TRironMaxCalc.h"
#include "calc/mix/TSinAsRyo.h"
#include "core/SettingsStore.h"
#include "graph/GraphModel.h"
#include "graph/TMGraph.h"
#include "calc/mix/TAtsuRtsuShiken.h"
#include "record/LeabRecords.h"
#include "record/TIPData.h"

namespace {

// What a calculation gave for one entry: its refusal (empty when none) and the figure the entry bears on.
struct Outcome {
    QString why;
    QString figure;
};

// One entry of one calculation: the value it should have and the figure that gives (worked by hand), the slips of
// one key and the figure with a slip (empty: not written; else what the other entries give alone), and what the
// refusal names.
struct EntryCase {
    const char *calculation;
    const char *entry;
    const char *good;
    const char *goodFigure;
    std::vector<const char *> slips;
    const char *slipFigure;
    const char *named;
    std::function<Outcome(const QString &value)> run;
};

// A Marshall block of three specimens (SSD mode unless caliper): thickness, mass in air, mass in water (caliper:
// diameter), SSD mass, dial, flow, caliper diameter. Each alone: 1210.0 / (1215.3 − 700.1) = 2.349.
using Row = std::array<QString, 7>;
const Row kSpecimen = {"6.30", "1210.0", "700.1", "1215.3", "130", "30", ""};
const Row kCaliperSpecimen = {"6.30", "1210.0", "10.16", "", "130", "30", ""};

// The block with specimen 2 changed at row index `index` (0..6 as in Row) to value, computed.
TIMrsData marshallBlock(int index, const QString &value, bool caliper, double asMitu, const QString &riron,
                        QString &why)
{
    TIMrsData b{};
    const int cell[] = {0, 1, 2, 3, 6, 8, 9};
    for (int j = 0; j < 3; ++j) {
        Row row = caliper ? kCaliperSpecimen : kSpecimen;
        if (j == 1) {
            row[5] = QStringLiteral("33"); // its own flow: the mean flow shows whether it counts
            row[size_t(index)] = value;
        }
        for (int k = 0; k < 7; ++k)
            b.IKyoSitaiData[j][cell[k]] = row[size_t(k)];
    }
    b.IAsRyo = QStringLiteral("5.0");
    b.IRironMitudo = riron;
    TMrs mrs;
    mrs.AsMitu = asMitu;
    mrs.Keisu = 0.05;
    why = mrs.Keisan(b, caliper);
    return b;
}

// A Marshall entry of specimen 2 whose figure is read from the block by `figure`.
std::function<Outcome(const QString &)> specimen(int index, bool caliper,
                                                 std::function<QString(const TIMrsData &)> figure)
{
    return [=](const QString &v) {
        QString why;
        const TIMrsData b = marshallBlock(index, v, caliper, 1.03, QStringLiteral("2.500"), why);
        return Outcome{why, figure(b)};
    };
}

QString specimen2Density(const TIMrsData &b) { return b.IKyoSitaiData[1][5].str(); }

// The density correction of A 60 % (2.650) and B 40 % with B's density typed: corrected ratio of A.
Outcome densityCorrection(const QString &densityB)
{
    const TIPData d{};
    THijyuHosei::Table t(4);
    t[0] = THijyuHosei::Titles();
    t[1] = {QStringLiteral("A"), QStringLiteral("60"), QStringLiteral("2.650"), {}, {}};
    t[2] = {QStringLiteral("B"), QStringLiteral("40"), densityB, {}, {}};
    t[3] = {QStringLiteral("合計"), {}, {}, {}, {}};
    THijyuHosei::Recompute(d, t, THijyuHosei::RatioRow, false);
    return {THijyuHosei::Refusal(t, true), t[1][THijyuHosei::CorrectedRow]};
}

// The theoretical maximum density at 5.0 % of asphalt (1.030), A 60 % (2.650) and B 40 % (2.700), with one entry
// replaced by `set`.
Outcome theoretical(const std::function<void(tmdfixture::TheoreticalDensityMix &)> &set)
{
    WriteSettingString(QStringLiteral("Prn_HaigoVKetaFloat1"), QStringLiteral("true"));
    tmdfixture::TheoreticalDensityMix m;
    set(m);
    m.endBlend();
    TRironMaxCalc calc(*m.d, m.adopted, false);
    calc.ToZr();
    calc.Calc(QStringLiteral("5.0"));
    return {calc.Impossible(), calc.Density()};
}

// The indirect tensile specimen No.1 of condition 1: readings 6.30 cm thick (four) and 10.16 across (two), a load
// of 10000 N, no mass in air; `col` typed as value (all four thickness readings, or both diameters). Strength
// 2 × 10000 / (π × 63.0 × 101.6) = 0.99 MPa.
Outcome indirectTensile(bool thickness, const QString &value)
{
    TAtsuCells s;
    const int r = AtsuKeisan::FirstSpecimenRow(1);
    for (int k = 0; k < 4; ++k)
        s.setCell(AtsuKeisan::ItemCol(TAtsuback::Atsusa1 + k), r, thickness ? value : QStringLiteral("6.30"));
    for (int k = 0; k < 2; ++k)
        s.setCell(AtsuKeisan::ItemCol(TAtsuback::Chokei1 + k), r, thickness ? QStringLiteral("10.16") : value);
    s.setCell(AtsuKeisan::ItemCol(TAtsuback::SaidaiKaju), r, QStringLiteral("10000"));
    QString why;
    for (int item : {TAtsuback::Atsusa1, TAtsuback::Chokei1, TAtsuback::SaidaiKaju})
        if (const QString w = AtsuKeisan::Keisan(s, AtsuKeisan::ItemCol(item), r, 4); why.isEmpty())
            why = w;
    return {why, s.cell(AtsuKeisan::ItemCol(TAtsuback::Kyodo), r)};
}

// A LEAB block of three specimens as the Marshall block (asphalt 5.0 %, A 1.030, theoretical density 2.500, plant
// actual density 2.400), with `set` changing one entry; the figure read by `figure`. Specimen 2 has a flow of 33.
Outcome leabBlock(const std::function<void(TIMrsLEAB &)> &set, const std::function<QString(const TIMrsLEAB &)> &figure)
{
    TIMrsLEAB m{};
    m.IAsRyo = QStringLiteral("5.0");
    m.IAsMitsudo = QStringLiteral("1.030");
    m.IRironMax = QStringLiteral("2.500");
    m.IPlantMitsudo = QStringLiteral("2.400");
    const int cell[] = {0, 1, 2, 3, 6, 8};
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 6; ++k)
            m.IMrsDataTsujyou[0].IKyoSitaiData[j][cell[k]] = j == 1 && k == 5 ? QStringLiteral("33") : kSpecimen[size_t(k)];
    set(m);
    const QString why = LeabShikenBlocks(m, 0.05);
    return {why, figure(m)};
}

// A column of the value grid of マーシャル試験結果図表 at 5.0 % (theoretical density 2.500, stability 6.50, flow 30)
// after an edit of `row` (3: the density typed, 4: the voids), with asphalt density gb; the figure at index `out`.
Outcome chartColumn(int row, const QString &density, const QString &voids, const QString &gb, int out)
{
    QString why;
    const auto column = MrsZuhyoReCalc({"5.0", "2.500", density, voids, "", "6.50", "30", ""}, row, gb, &why);
    return {why, column[size_t(out)]};
}

// A row of the chart-method simulation's value grid at 5.0 % (theoretical density 2.500) recomputed from its density
// (sub 1) or its voids (sub 2) with asphalt density a; the figure in column `out`.
Outcome simulationRow(int sub, const QString &density, const QString &voids, double a, int out)
{
    Sim2Row r = {"", density, voids, "", "", "", ""};
    const QString why = sub == 1 ? Sim2KeisanSub1(r, 2.5, 5.0, a) : Sim2KeisanSub2(r, 2.5, 5.0, a);
    return {why, r[size_t(out)]};
}

const EntryCase kEntries[] = {
    {"Marshall", "表乾質量", "1215.3", "2.349", {"12153", "99999", "121.53"}, "", "供試体2",
     specimen(3, false, specimen2Density)},
    {"Marshall", "空中質量", "1210.0", "2.349", {"12100", "121.00"}, "", "供試体2",
     specimen(1, false, specimen2Density)},
    {"Marshall", "水中質量", "700.1", "2.349", {"7001"}, "", "供試体2の水中質量",
     specimen(2, false, specimen2Density)},
    // The caliper check beside the SSD values: 1210.0 / (81.07 × 6.30 = 510.7) = 2.369.
    {"Marshall", "ノギスの直径", "10.16", "2.369", {"101.6", "100", "1.016"}, "", "供試体2（ノギス）",
     specimen(6, false, [](const TIMrsData &b) { return b.IKyoSitaiData[1][12].str(); })},
    // Flows 30, 33, 30: mean 31; without the second, 30.
    {"Marshall", "フロー値", "33", "31", {"3300", "99999"}, "30", "供試体2のフロー値",
     specimen(5, false, [](const TIMrsData &b) { return b.IFllowHeikin.str(); })},
    // Caliper mode: area 81.07, volume 510.7, density 2.369.
    {"Marshall (ノギス法)", "直径", "10.16", "2.369", {"101.6", "100", "1.016"}, "", "供試体2の密度",
     specimen(2, true, specimen2Density)},
    {"Marshall (ノギス法)", "平均厚", "6.30", "2.369", {"63.0", "0.63"}, "", "供試体2の密度",
     specimen(0, true, specimen2Density)},
    // Asphalt volume 5.0 × 2.349 / 1.030 = 11.4.
    {"Marshall", "アスファルトの密度 A", "1.030", "11.4", {"10.30", "0.103", "0.1"}, "", "アスファルトの密度 A",
     [](const QString &v) {
         QString why;
         const TIMrsData b = marshallBlock(0, kSpecimen[0], false, v.toDouble(), QStringLiteral("2.500"), why);
         return Outcome{why, b.IAsYosekiRitu.str()};
     }},
    // Voids (1 − 2.349 / 2.500) × 100 = 6.0.
    {"Marshall", "理論最大密度", "2.500", "6.0", {"25.00", "0.250", "10"}, "", "理論最大密度",
     [](const QString &v) {
         QString why;
         const TIMrsData b = marshallBlock(0, kSpecimen[0], false, 1.03, v, why);
         return Outcome{why, b.IKugekiritu.str()};
     }},
    // Corrected ratio of A: 159.0 / (159.0 + 108.0) × 100 = 59.6.
    {"比重補正", "②密度", "2.700", "59.6", {"27.00", "0.270", "0.1", "10"}, "", "材料「B」の密度",
     densityCorrection},
    // 2.473, the Marshall series' theoretical density at 5.0 %.
    {"理論最大密度", "骨材の密度", "2.700", "2.473", {"27.00", "0.270", "0.1"}, "", "材料「B」の密度",
     [](const QString &v) {
         return theoretical([&](tmdfixture::TheoreticalDensityMix &m) {
             m.asphalt();
             m.sinkotu(4, QStringLiteral("A"), QStringLiteral("60"), QStringLiteral("2.650"));
             m.sinkotu(5, QStringLiteral("B"), QStringLiteral("40"), v);
         });
     }},
    {"理論最大密度", "アスファルトの密度", "1.030", "2.473", {"10.30", "0.103"}, "", "材料「ストアス60-80」の密度",
     [](const QString &v) {
         return theoretical([&](tmdfixture::TheoreticalDensityMix &m) {
             m.d->AsKikaku.AsfaltName = QStringLiteral("ストアス60-80");
             m.density(QStringLiteral("ストアス60-80"), v);
             m.twoAggregates();
         });
     }},
    {"理論最大密度", "採用配合率", "60", "2.473", {"600", "-60"}, "", "「A」の配合率",
     [](const QString &v) {
         return theoretical([&](tmdfixture::TheoreticalDensityMix &m) {
             m.asphalt();
             m.sinkotu(4, QStringLiteral("A"), v, QStringLiteral("2.650"));
             m.sinkotu(5, QStringLiteral("B"), QStringLiteral("40"), QStringLiteral("2.700"));
         });
     }},
    // 空隙率算出: P 2.398 at 98.0 % against T 2.452 gives voids of 4.2.
    {"空隙率算出", "理論最大密度", "2.452", "4.2", {"24.52", "0.2452", "10"}, "", "理論最大密度",
     [](const QString &v) {
         return Outcome{LeabKugekirituImpossible(QStringLiteral("2.398"), v, QStringLiteral("98.0")),
                        LeabKugekiritu(QStringLiteral("2.398"), v, QStringLiteral("98.0"))};
     }},
    {"空隙率算出", "締固め度", "98.0", "4.2", {"980", "1e308"}, "", "締固め度",
     [](const QString &v) {
         return Outcome{LeabKugekirituImpossible(QStringLiteral("2.398"), QStringLiteral("2.452"), v),
                        LeabKugekiritu(QStringLiteral("2.398"), QStringLiteral("2.452"), v)};
     }},
    {"圧裂試験", "厚さ", "6.30", "0.99", {"0.01", "0.63", "63.0"}, "", "条件1 No.1の厚さ1",
     [](const QString &v) { return indirectTensile(true, v); }},
    {"圧裂試験", "直径", "10.16", "0.99", {"101.6", "1.016"}, "", "条件1 No.1の直径1",
     [](const QString &v) { return indirectTensile(false, v); }},
    // The LEAB blocks take the Marshall block's rules: asphalt volume 11.4, voids 6.0, flows 30, 33, 30.
    {"LEAB", "アス密度", "1.030", "11.4", {"10.30", "0.103", "0.1"}, "", "アスファルトの密度 A",
     [](const QString &v) {
         return leabBlock([&](TIMrsLEAB &m) { m.IAsMitsudo = v; },
                          [](const TIMrsLEAB &m) { return m.IMrsDataTsujyou[0].IAsYosekiRitu.str(); });
     }},
    {"LEAB", "理論最大密度", "2.500", "6.0", {"25.00", "0.250", "10"}, "", "理論最大密度",
     [](const QString &v) {
         return leabBlock([&](TIMrsLEAB &m) { m.IRironMax = v; },
                          [](const TIMrsLEAB &m) { return m.IMrsDataTsujyou[0].IKugekiritu.str(); });
     }},
    {"LEAB", "フロー値", "33", "31", {"3300", "99999"}, "30", "供試体2のフロー値",
     [](const QString &v) {
         return leabBlock([&](TIMrsLEAB &m) { m.IMrsDataTsujyou[0].IKyoSitaiData[1][8] = v; },
                          [](const TIMrsLEAB &m) { return m.IMrsDataTsujyou[0].IFllowHeikin.str(); });
     }},
    // Compaction degree 2.349 / 2.400 × 100 = 97.9.
    {"LEAB", "プラント実際密度", "2.400", "97.9", {"24.00", "0.240", "0.1"}, "", "プラント実際密度",
     [](const QString &v) {
         return leabBlock([&](TIMrsLEAB &m) { m.IPlantMitsudo = v; }, [](const TIMrsLEAB &m) {
             return LeabShimekatamedo(m.IMrsDataTsujyou[0].IJituMituHeikin, m.IPlantMitsudo);
         });
     }},
    // The value grid of the charts: voids (1 − 2.349 / 2.500) × 100 = 6.0; density (1 − 6.0 / 100) × 2.500 = 2.350;
    // saturation 11.4 / (11.4 + 6.0) × 100 = 65.5. Voids of −6.0 put the density above the theoretical one.
    {"図表の値", "実際密度", "2.349", "6.0", {"23.49", "0.2349"}, "", "アスファルト量 5.0％：実際密度",
     [](const QString &v) { return chartColumn(3, v, {}, QStringLiteral("1.030"), 3); }},
    {"図表の値", "空隙率", "6.0", "2.350", {"150", "-6.0"}, "", "アスファルト量 5.0％：実際密度",
     [](const QString &v) { return chartColumn(4, {}, v, QStringLiteral("1.030"), 2); }},
    {"図表の値", "アスファルト密度", "1.030", "65.5", {"10.30", "0.103", "0.1"}, "", "アスファルトの密度 A",
     [](const QString &v) { return chartColumn(3, QStringLiteral("2.349"), {}, v, 4); }},
    // The chart-method simulation's grid: density 2.400 gives voids 4.0 and a saturation of 74.5.
    {"図表法シミュレーション", "実際密度", "2.400", "4.0", {"24.00", "0.240"}, "", "アスファルト量 5.0％：実際密度",
     [](const QString &v) { return simulationRow(1, v, {}, 1.03, 2); }},
    {"図表法シミュレーション", "空隙率", "4.0", "2.400", {"150", "-4.0"}, "", "アスファルト量 5.0％：実際密度",
     [](const QString &v) { return simulationRow(2, {}, v, 1.03, 1); }},
    {"図表法シミュレーション", "アスファルト密度", "1.030", "74.5", {"10.30", "0.103"}, "", "アスファルトの密度 A",
     [](const QString &v) { return simulationRow(1, QStringLiteral("2.400"), {}, v.toDouble(), 3); }},
};

TEST(FiguresJudged, EveryCalculationRefusesAnEntryNoSpecimenOrMaterialCanHaveByName)
{
    for (const EntryCase &c : kEntries) {
        const std::string where = std::string(c.calculation) + " " + c.entry;
        const Outcome good = c.run(QString::fromLatin1(c.good));
        EXPECT_EQ(good.why, QString()) << where << " " << c.good;
        EXPECT_EQ(good.figure, QString::fromLatin1(c.goodFigure)) << where << " " << c.good;
        for (const char *slip : c.slips) {
            const Outcome bad = c.run(QString::fromLatin1(slip));
            EXPECT_TRUE(bad.why.contains(QString::fromUtf8(c.named))) << where << " " << slip << ": "
                                                                      << bad.why.toStdString();
            EXPECT_EQ(bad.figure, QString::fromLatin1(c.slipFigure)) << where << " " << slip;
            // The reason shows numbers, never what an overflow prints.
            EXPECT_FALSE(bad.why.contains(QStringLiteral("INF"), Qt::CaseInsensitive)) << where << " " << slip;
            EXPECT_FALSE(bad.why.contains(QStringLiteral("NAN"), Qt::CaseInsensitive)) << where << " " << slip;
        }
    }
}

// A slipped specimen stays out of the block's means: the mean density is that of the other two.
TEST(FiguresJudged, ASlippedSpecimenStaysOutOfTheMeans)
{
    for (const char *ssd : {"12153", "99999"}) {
        QString why;
        const TIMrsData b = marshallBlock(3, QString::fromLatin1(ssd), false, 1.03, QStringLiteral("2.500"), why);
        EXPECT_EQ(b.IJituMituHeikin.str(), QStringLiteral("2.349")) << ssd;
        EXPECT_EQ(b.IKugekiritu.str(), QStringLiteral("6.0")) << ssd;
        EXPECT_TRUE(b.IKyoSitaiData[1][4].isEmpty()) << ssd;
    }
}

// Figures no mix can have in a stored chart table (a file of an earlier version, a value typed in the chart's grid)
// are no point of the charts, on the window and on every sheet that draws them, and are said naming the content.
class StoredChartFigures : public StepWindowTest {};

TEST_F(StoredChartFigures, AreNoPointOfAnyChartAndAreSaid)
{
    // content, density, theoretical density, voids, saturation; the slipped figure in the middle row
    const struct {
        const char *what;
        const char *middle[5];
        const char *named;
        int voidsPoints, saturationPoints;
    } cases[] = {
        {"as computed", {"5.0", "2.349", "2.500", "6.0", "65.5"}, "", 3, 3},
        {"a density above the theoretical one", {"5.0", "23.49", "2.500", "6.0", "65.5"}, "アスファルト量 5.0％：実際密度", 2, 2},
        {"a theoretical density no mix has", {"5.0", "2.349", "25.00", "6.0", "65.5"}, "理論最大密度", 2, 2},
        {"voids above the whole", {"5.0", "", "2.500", "150.0", ""}, "空隙率", 2, 2},
        {"a saturation above the whole", {"5.0", "2.349", "2.500", "6.0", "165.5"}, "飽和度", 3, 2},
    };
    const char *others[2][5] = {{"4.5", "2.340", "2.520", "7.1", "60.0"}, {"5.5", "2.355", "2.480", "5.0", "70.0"}};
    for (const auto &c : cases) {
        TIMrsZuhyo &z = d().IMrsZuhyo;
        z = TIMrsZuhyo{};
        const char *const *rows[3] = {others[0], c.middle, others[1]};
        for (int q = 0; q < 3; ++q) {
            const int cells[] = {0, 9, 10, 11, 13};
            for (int k = 0; k < 5; ++k)
                z.IMrsZuhyoData[q][cells[k]] = QString::fromLatin1(rows[q][k]);
        }
        const QString named = QString::fromUtf8(c.named);
        const QString why = MrsZuhyoFiguresImpossible(d(), 3);
        EXPECT_EQ(why.isEmpty(), named.isEmpty()) << c.what << ": " << why.toStdString();
        EXPECT_TRUE(why.contains(named)) << c.what << ": " << why.toStdString();
        graph::GraphModel voids, saturation;
        MrsZuhyoFillChart(voids, d(), 1, 3);
        MrsZuhyoFillChart(saturation, d(), 2, 3);
        EXPECT_EQ(voids.DataCount(), c.voidsPoints) << c.what;
        EXPECT_EQ(saturation.DataCount(), c.saturationPoints) << c.what;
    }
}

// The theoretical maximum density of shares that are not the mixture's: a stone dust fixed at the whole blend
// leaves no room for the asphalt (shares of 105 %), and no aggregate at all leaves a mix of asphalt alone.
TEST(FiguresJudged, TheTheoreticalDensityOfSharesThatAreNotAMixtureIsRefused)
{
    const struct {
        const char *what;
        const char *dust, *a, *b;
        bool dustFixed;
        const char *named;
    } cases[] = {
        {"stone dust fixed at 100 %", "100", "0", "0", true, "合計が 105"},
        {"every ratio 0", "0", "0", "0", false, "すべて 0％"},
        {"a realistic blend with a fixed stone dust", "5", "55", "40", true, ""},
    };
    for (const auto &c : cases) {
        const Outcome o = theoretical([&](tmdfixture::TheoreticalDensityMix &m) {
            m.asphalt();
            m.isiko(0, QStringLiteral("石粉"), QString::fromLatin1(c.dust), QStringLiteral("2.700"));
            m.sinkotu(4, QStringLiteral("A"), QString::fromLatin1(c.a), QStringLiteral("2.650"));
            m.sinkotu(5, QStringLiteral("B"), QString::fromLatin1(c.b), QStringLiteral("2.700"));
            m.d->IRironMax.IKoteiCheck[0] = c.dustFixed;
        });
        EXPECT_EQ(o.why.isEmpty(), *c.named == 0) << c.what << ": " << o.why.toStdString();
        EXPECT_TRUE(o.why.contains(QString::fromUtf8(c.named))) << c.what << ": " << o.why.toStdString();
        EXPECT_EQ(o.figure.isEmpty(), *c.named != 0) << c.what;
    }
}

// Three contents in every order, and equal ones: only a rising series is taken; any other is refused naming the
// content that does not rise, by the new-asphalt step, the Marshall test and its charts alike.
class ContentsOrder : public StepWindowTest {};

TEST_F(ContentsOrder, OnlyRisingContentsAreTakenInEveryStepThatComputesOverThem)
{
    std::vector<const char *> contents = {"4.5", "5.0", "5.5"};
    std::sort(contents.begin(), contents.end(), [](const char *x, const char *y) { return QString::fromLatin1(x) < QString::fromLatin1(y); });
    struct Series {
        std::vector<const char *> contents;
        const char *named; // "" = taken
        // What the Marshall test and its charts name, where it differs from the new-asphalt step.
        const char *marshallNamed = nullptr;
    };
    std::vector<Series> series;
    do {
        const bool rising = QString::fromLatin1(contents[0]) == QStringLiteral("4.5") &&
                            QString::fromLatin1(contents[1]) == QStringLiteral("5.0");
        series.push_back({contents, rising ? "" : "アスファルト量（"});
    } while (std::next_permutation(contents.begin(), contents.end(), [](const char *x, const char *y) {
        return QString::fromLatin1(x) < QString::fromLatin1(y);
    }));
    ASSERT_EQ(series.size(), 6u);
    series.push_back({{"5.0", "5.0", "5.0"}, "アスファルト量（2）5.0％ が、その前のアスファルト量（1）5.0％ と同じ"});
    series.push_back({{"4.5", "5.5", "5.0"}, "アスファルト量（3）5.0％ が、その前のアスファルト量（2）5.5％ より小さい"});
    // An empty slot is passed over by the new-asphalt step; the charts take the contents from the first block on,
    // so the Marshall test and its charts refuse it, naming it, rather than leave the content after it out.
    series.push_back({{"4.5", "", "5.0"}, "", "アスファルト量（2）が空欄のまま、アスファルト量（3）5.0％"});

    for (const Series &s : series) {
        const std::string where = std::string(s.contents[0]) + "/" + s.contents[1] + "/" + s.contents[2];
        THijyuHosei adopted;
        marshallfixture::FillMix(d(), adopted);
        marshallfixture::FillSeries(d());
        TSinAsRyoSheet sheet = TSinAsRyo::FromRecord(d());
        for (int i = 0; i < 3; ++i) {
            const QString c = QString::fromLatin1(s.contents[size_t(i)]);
            sheet.at(i + 1, TSinAsRyo::RowAsUti) = c;
            d().IMrs.IMrsData[i].IAsRyo = c;
        }
        TSinAsRyo::Keisan(d(), sheet);
        const QString named = QString::fromUtf8(s.named);
        EXPECT_EQ(sheet.impossible.isEmpty(), named.isEmpty()) << where << ": " << sheet.impossible.toStdString();
        EXPECT_TRUE(sheet.impossible.contains(named)) << where << ": " << sheet.impossible.toStdString();

        const QString marshallNamed = s.marshallNamed ? QString::fromUtf8(s.marshallNamed) : named;
        const QString marshall = MrsSiken(d(), adopted);
        EXPECT_EQ(marshall.isEmpty(), marshallNamed.isEmpty()) << where << ": " << marshall.toStdString();
        EXPECT_TRUE(marshall.contains(marshallNamed)) << where << ": " << marshall.toStdString();

        QString chart;
        const int points = MrsZuhyoSetMeasured(d(), &chart);
        EXPECT_EQ(chart, marshallNamed.isEmpty() ? QString() : marshall) << where;
        // A series out of order gives the charts no points (so no curve, no range, no set content), however many
        // contents a caller (a sheet) asks the chart for.
        EXPECT_EQ(points, marshallNamed.isEmpty() ? 3 : 0) << where;
        for (int n : {points, 3}) {
            graph::GraphModel density;
            MrsZuhyoFillChart(density, d(), 0, n);
            EXPECT_EQ(density.DataCount(), marshallNamed.isEmpty() ? 3 : 0) << where << " " << n;
        }
        // The chart-method simulation forms its graphs over the same contents.
        TMGraph simulation;
        Sim2GraphInit(simulation, d(), 0);
        EXPECT_EQ(simulation.DataCount(), marshallNamed.isEmpty() ? 3 : 0) << where;
    }
}

} // namespace
