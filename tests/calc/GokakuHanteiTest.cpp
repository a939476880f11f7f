#include <gtest/gtest.h>

#include <stdexcept>

#include "calc/acceptance/GokakuHantei.h"
#include "core/SettingsStore.h"
#include "registers/records/GouzaiRecords.h"
#include "registers/records/PlantRecords.h"

namespace {

// A product's hot-bin table: the bins in their rows, then the eight fixed rows, every total given or 0.
struct Mix {
    QStringList bins;
    QList<double> binRatios;
    double r1 = 0, sekko = 0, ganryo = 0, as = 0, gomu = 0, tenka = 0;
    QString kosyu = QStringLiteral("表層基層(中間層)");
    QString syoki = QStringLiteral("1");
};

struct Built {
    TGouzaiD g{};
    TIPlant plant{};
};

Built build(const Mix &m)
{
    Built b;
    for (int i = 0; i < m.bins.size(); ++i) {
        b.plant.BinName[0][i] = m.bins[i];
        b.g.HotBin[i][0] = m.bins[i];
        b.g.HotBin[i][2] = QString::number(m.binRatios[i]);
    }
    const std::pair<const char *, double> fixed[] = {{"R1", m.r1},   {"R2", 0},        {"石粉1", m.sekko},
                                                     {"石粉2", 0},   {"顔料", m.ganryo}, {"アス", m.as},
                                                     {"ゴム", m.gomu}, {"添加剤", m.tenka}};
    int k = int(m.bins.size());
    for (const auto &[name, v] : fixed) {
        b.g.HotBin[k][0] = QString::fromUtf8(name);
        b.g.HotBin[k][2] = v == 0 ? QString() : QString::number(v);
        ++k;
    }
    b.g.Kosyu = m.kosyu;
    b.plant.SyokiKeiryo = m.syoki;
    return b;
}

TGokakuHanteiOptions options(int bin = 3)
{
    TGokakuHanteiOptions o;
    o.chokinBin = bin;
    o.keisanMethod = QStringLiteral("1");
    return o;
}

const Mix kWorked{{"1", "2", "3", "4"}, {30.0, 25.0, 20.0, 15.9}, 0, 3.5, 0, 5.6};

void expectRslt(const TGokakuHanteiRslt &r, double kijun, double max, double min, const char *what)
{
    EXPECT_NEAR(r.Kijun, kijun, 1e-6) << what;
    EXPECT_NEAR(r.Max, max, 1e-6) << what;
    EXPECT_NEAR(r.Min, min, 1e-6) << what;
}

} // namespace

TEST(GokakuHantei, TheWorkedCaseOfASurfaceCourseWeighedCoarseFirst)
{
    const Built b = build(kWorked);
    const TIoutPutGokakuHanteiti r = Gokakuhantei(b.g, b.plant, QStringLiteral("1000"), options());
    const double J[] = {300, 250, 200, 159, 0, 35, 56, 0, 1000};
    const double C[] = {300, 550, 750, 909, 0, 35, 56, 0, 1000};
    for (int e = 0; e < 9; ++e) {
        EXPECT_NEAR(r.Jyuryo[e], J[e], 1e-9) << e;
        EXPECT_NEAR(r.Ruikei[e], C[e], 1e-9) << e;
    }
    EXPECT_NEAR(r.Haigoritu[8], 100.0, 1e-9);
    EXPECT_DOUBLE_EQ(r.Wa, 909);
    EXPECT_NEAR(r.KotuRuiseki, 90.9, 1e-9);
    EXPECT_DOUBLE_EQ(r.Chokkin, 750);
    EXPECT_NEAR(r.G, 82.508, 5e-4);
    EXPECT_NEAR(r.ChokkinRitu, 75, 1e-9);
    EXPECT_NEAR(r.F, 3.5, 1e-9);
    EXPECT_NEAR(r.A, 5.6, 1e-9);
    expectRslt(r.Ryudo1_1, 909, 54.54, -54.54, "Ryudo1_1");
    EXPECT_NEAR(r.Ryudo1_2.Kijun, 750, 1e-9);
    EXPECT_NEAR(r.Ryudo1_2.Max, 48.627, 5e-4);
    EXPECT_NEAR(r.Ryudo2.Kijun, 17.492, 5e-4);
    EXPECT_DOUBLE_EQ(r.Ryudo2.Max, 11);
    expectRslt(r.IsikoRyo1, 35, 12.04, -8.9075, "IsikoRyo1");
    expectRslt(r.IsikoRyo2, 3.5, 1.50675, -1.043, "IsikoRyo2");
    expectRslt(r.AsRyo1, 56, 5.14, -5.14, "AsRyo1");
    expectRslt(r.AsRyo2, 5.6, 0.8, -0.8, "AsRyo2");
    for (const auto *s : {&r.Saisei1_1, &r.Saisei1_2, &r.Saisei2})
        expectRslt(*s, 0, 0, 0, "Saisei");
    EXPECT_EQ(HanteiCellText(r.Ryudo1_1, QStringLiteral("0.00")), QStringLiteral("909.00(-54.54～54.54)"));
    EXPECT_EQ(HanteiCellText(r.Saisei2, QStringLiteral("0.00")), QString());
}

// New and recycled mixes of every layer kind: the tolerances that distinguish them.
TEST(GokakuHantei, NewAndRecycledMixesOfEveryLayerKind)
{
    struct Case {
        const char *kosyu;
        double r1;
        double ryudo2Max, asRyo2Max, asRyo2Min, isiko2Min;
        bool ryudo12;
    };
    // W 1000, bins 30/25/20/15.9, stone dust 3.5, asphalt 5.6 (a recycled one with R1 10 taken from bin 4).
    const double F = 3.5;
    const Case cases[] = {
        {"安定処理", 0, 13, 0, -1.0, -std::min(F * (0.41 - 0.012 * F), 390 / 1000.0 + 0.06 * F), true},
        {"歩道舗装", 0, 0, 0, -1.0, -F * (0.41 - 0.012 * F), false},
        {"表層基層(中間層)", 0, 11, 0.8, -0.8, -F * (0.34 - 0.012 * F), true},
        {"安定処理", 10, 15, 0, -1.2, 0, true},
        {"歩道舗装", 10, 12, 0.9, -0.9, 0, true},
        {"表層基層(中間層)", 10, 12, 0.9, -0.9, 0, true},
    };
    for (const Case &c : cases) {
        Mix m = kWorked;
        m.kosyu = QString::fromUtf8(c.kosyu);
        m.r1 = c.r1;
        m.binRatios[3] -= c.r1;
        const Built b = build(m);
        const TIoutPutGokakuHanteiti r = Gokakuhantei(b.g, b.plant, QStringLiteral("1000"), options());
        const QString what = QString::fromUtf8(c.kosyu) + (c.r1 ? QStringLiteral(" 再生") : QStringLiteral(" 新材"));
        SCOPED_TRACE(what.toStdString());
        EXPECT_EQ(GozaiRCheck(b.g), c.r1 != 0);
        EXPECT_DOUBLE_EQ(r.Ryudo2.Max, c.ryudo2Max);
        EXPECT_EQ(r.Ryudo1_2.Kijun != 0, c.ryudo12);
        EXPECT_NEAR(r.AsRyo2.Max, c.asRyo2Max, 1e-9);
        EXPECT_NEAR(r.AsRyo2.Min, c.asRyo2Min, 1e-9);
        if (c.r1 == 0) {
            EXPECT_NEAR(r.IsikoRyo2.Min, c.isiko2Min, 1e-9);
            EXPECT_DOUBLE_EQ(r.WD, 0);
            EXPECT_DOUBLE_EQ(r.Saisei2.Kijun, 0);
        } else {
            // W' = the new materials: bins, stone dust, asphalt.
            EXPECT_NEAR(r.WD, 900, 1e-9);
            EXPECT_NEAR(r.R, 10, 1e-9);
            EXPECT_NEAR(r.F, 35 / 900.0 * 100, 1e-9);
            EXPECT_NEAR(r.Saisei1_2.Kijun, 100, 1e-9);
            EXPECT_NEAR(r.Saisei1_2.Max, 0.01 * 1000 * (5.64 - 0.6), 1e-9);
            EXPECT_DOUBLE_EQ(r.Saisei2.Max, 6);
            EXPECT_NEAR(r.Saisei1_1.Kijun, 1000, 1e-9);
        }
    }
}

TEST(GokakuHantei, MassBalanceGlassBinsAndTheNearestBin)
{
    // 99.9 % in all: the largest bin (the first of two equal ones) takes the missing 1 kg.
    Mix m{{"1", "2", "3"}, {40, 40, 10}, 0, 4.3, 0, 5.6};
    Built b = build(m);
    TIoutPutGokakuHanteiti r = Gokakuhantei(b.g, b.plant, QStringLiteral("1000"), options(1));
    EXPECT_NEAR(r.Jyuryo[0], 401, 1e-9);
    EXPECT_NEAR(r.Jyuryo[1], 400, 1e-9);
    TGokakuHanteiOptions noPigment = options(1);
    noPigment.excludeGanryo = true;
    r = Gokakuhantei(b.g, b.plant, QStringLiteral("1000"), noPigment);
    EXPECT_NEAR(r.Jyuryo[0], 400, 1e-9);

    // A glass bin counts in the batch total only, and keeps the first running total.
    m = Mix{{"1", "ｶﾞﾗｽ", "3"}, {50, 10, 30.1}, 0, 4.3, 0, 5.6};
    b = build(m);
    r = Gokakuhantei(b.g, b.plant, QStringLiteral("1000"), options(1));
    EXPECT_NEAR(r.Wa, 801, 1e-9);
    EXPECT_NEAR(r.Ruikei[1], 600, 1e-9);
    EXPECT_NEAR(r.KotuRuiseki, 80.1, 1e-9);
    EXPECT_NEAR(r.Ruikei[7], 1000, 1e-9);

    // Coarse first, the bin before the last: six named bins give b = 4, four give b = 2.
    m = Mix{{"1", "2", "3", "4", "5", "6"}, {20, 15, 15, 15, 15, 10}, 0, 4.4, 0, 5.6};
    b = build(m);
    TGokakuHanteiOptions o = options(1);
    o.secondFromEnd = true;
    r = Gokakuhantei(b.g, b.plant, QStringLiteral("1000"), o);
    EXPECT_NEAR(r.Chokkin, r.Ruikei[4], 1e-9);
    b = build(kWorked);
    r = Gokakuhantei(b.g, b.plant, QStringLiteral("1000"), o);
    EXPECT_NEAR(r.Chokkin, 750, 1e-9);

    // Fine first: a configured bin without a cumulative value passes on to the next bin with one.
    m = Mix{{"1", "2", "3"}, {40, 0, 50}, 0, 4.4, 0, 5.6};
    m.syoki = QStringLiteral("0");
    b = build(m);
    r = Gokakuhantei(b.g, b.plant, QStringLiteral("1000"), options(2));
    EXPECT_NEAR(r.Chokkin, r.Ruikei[2], 1e-9);
    EXPECT_NEAR(r.S, 100, 1e-9);
    EXPECT_NEAR(r.Ryudo2.Kijun, 100, 1e-9);
}

TEST(GokakuHantei, EdgesOfTheFormulas)
{
    // Recycled, R = 60: the handbook method bounds by 6 % of R, the plant guideline does not.
    Mix m{{"1", "2"}, {20, 10}, 60, 4.4, 0, 5.6};
    Built b = build(m);
    TGokakuHanteiOptions o = options(1);
    EXPECT_NEAR(Gokakuhantei(b.g, b.plant, QStringLiteral("1000"), o).Saisei1_2.Max, 36, 1e-9);
    o.keisanMethod = QStringLiteral("0");
    EXPECT_NEAR(Gokakuhantei(b.g, b.plant, QStringLiteral("1000"), o).Saisei1_2.Max, 0.01 * 1000 * 2.04, 1e-9);

    // Kind 0 without recycled aggregate, F = 20, W = 1000: −min(3.4, 1.59).
    m = Mix{{"1"}, {74.4}, 0, 20, 0, 5.6};
    m.kosyu = QStringLiteral("安定処理");
    b = build(m);
    EXPECT_NEAR(Gokakuhantei(b.g, b.plant, QStringLiteral("1000"), options(1)).IsikoRyo2.Min, -1.59, 1e-9);

    EXPECT_EQ(HanteiCellText({50, 3, -3}, QStringLiteral("0.0")), QStringLiteral("50.0(-3.0～3.0)"));
}

// Ratios that are no blend give no value at all (every figure 0, nothing shown or printed from them) and the reason
// names the table: totals of 130 % (a bin printed "40 % / 100 kg", the largest taking −300 kg), a bin of −10 %
// (dropped without a word before). Totals within the rounding of shown ratios are a blend.
TEST(GokakuHantei, AHotBinTableThatIsNoBlendGivesNoValue)
{
    struct Case {
        const char *name;
        Mix mix;
        const char *said; // "" = a blend
    };
    const Case cases[] = {
        {"totals of 130 %", Mix{{"1", "2", "3", "4"}, {40.0, 25.0, 20.0, 35.9}, 0, 3.5, 0, 5.6},
         "ホットビン配合表（全配合率）の配合率の合計が 130.0％"},
        {"a bin of -10 %", Mix{{"1", "2", "3", "4"}, {50.0, 25.0, 20.0, -10.0}, 0, 3.5, 0, 11.5},
         "ホットビン配合表（全配合率）の「4」の配合率 -10％"},
        {"totals of 99.3 %", Mix{{"1", "2", "3", "4"}, {30.0, 25.0, 20.0, 15.2}, 0, 3.5, 0, 5.6}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Built b = build(c.mix);
        const TIoutPutGokakuHanteiti r = Gokakuhantei(b.g, b.plant, QStringLiteral("1000"), options());
        EXPECT_EQ(r.impossible.isEmpty(), !*c.said);
        EXPECT_TRUE(r.impossible.contains(QString::fromUtf8(c.said))) << r.impossible.toStdString();
        if (!*c.said)
            continue;
        for (int e = 0; e < 12; ++e) {
            EXPECT_EQ(r.Haigoritu[e], 0) << e;
            EXPECT_EQ(r.Jyuryo[e], 0) << e;
        }
        EXPECT_EQ(HanteiCellText(r.Ryudo1_1, QStringLiteral("0.00")), QString());
        EXPECT_EQ(HanteiCellText(r.AsRyo2, QStringLiteral("0.00")), QString());
    }
}

TEST(GokakuHantei, TheNearestBinSettingIsABinNumber)
{
    struct Case {
        const char *text;
        bool ok;
        int bin;
    } const cases[] = {{"", true, 1}, {"3", true, 3}, {"6", true, 6}, {"0", false, 0}, {"7", false, 0},
                       {"x", false, 0}, {"2.5", false, 0}};
    for (const Case &c : cases) {
        int bin = 0;
        EXPECT_EQ(ReadInji236Chokin(QString::fromLatin1(c.text), bin), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(bin, c.bin) << c.text;
        }
    }
    WriteSettingString(QStringLiteral("INJI236CHOKIN"), QStringLiteral("9"));
    EXPECT_THROW(TGokakuHanteiOptions::FromSettings(false, false), std::runtime_error);
    WriteSettingString(QStringLiteral("INJI236CHOKIN"), QStringLiteral("4"));
    EXPECT_EQ(TGokakuHanteiOptions::FromSettings(false, false).chokinBin, 4);
}

TEST(GokakuHantei, TheMaskFollowsRecycledAggregateAndTheOneDecimalOption)
{
    WriteSettingString(QStringLiteral("GokakuHanteiti_V1keta"), QStringLiteral("True"));
    EXPECT_EQ(GokakuMask(true), QStringLiteral("0.00"));
    EXPECT_EQ(GokakuMask(false), QStringLiteral("0.0"));
    WriteSettingString(QStringLiteral("GokakuHanteiti_V1keta"), QStringLiteral("False"));
    EXPECT_EQ(GokakuMask(false), QStringLiteral("0.00"));
}

// A formula whose half-width comes out below 0 gives no value: a 97.4 % recycled mix leaves 26 kg of new material
// for 25 kg of asphalt (A = 96 %), and the band of the asphalt would run from +1.17 down to −1.17. The value is
// emptied (nothing shows or prints it) and named with the figures it took; an everyday mix names nothing.
TEST(GokakuHantei, AnInvertedBandIsNamedAndNotGiven)
{
    Mix recycled{{"1"}, {0.1}, 97.4, 0, 0, 2.5};
    recycled.kosyu = QStringLiteral("安定処理");
    const Built b = build(recycled);
    const TIoutPutGokakuHanteiti r = Gokakuhantei(b.g, b.plant, QStringLiteral("1000"), options(1));
    EXPECT_TRUE(r.impossible.contains(QStringLiteral("新アス+添加剤（Ⅰ）"))) << r.impossible.toStdString();
    EXPECT_TRUE(r.impossible.contains(QStringLiteral("W'=26.00 kg"))) << r.impossible.toStdString();
    expectRslt(r.AsRyo1, 0, 0, 0, "AsRyo1");
    EXPECT_EQ(HanteiCellText(r.AsRyo1, QStringLiteral("0.00")), QString());
    for (const TGokakuHanteiRslt *v : {&r.Ryudo1_1, &r.Ryudo1_2, &r.Ryudo2, &r.IsikoRyo1, &r.IsikoRyo2, &r.AsRyo1,
                                       &r.AsRyo2, &r.Saisei1_1, &r.Saisei1_2, &r.Saisei2})
        EXPECT_LE(v->Min, v->Max);

    const Built worked = build(kWorked);
    EXPECT_TRUE(Gokakuhantei(worked.g, worked.plant, QStringLiteral("1000"), options()).impossible.isEmpty());
}

// The first weighing as the plant window shows it: "0" and the empty text of an earlier version are "細骨計量", so the
// worked mix's 2.36 Ⅱ is S = 750 / 909 = 82.51 %; "1" is "粗骨計量", 100 − G = 17.49 %.
TEST(GokakuHantei, TheFirstWeighingReadsAsThePlantWindowShowsIt)
{
    const std::pair<const char *, double> cases[] = {{"0", 82.508}, {"", 82.508}, {"1", 17.492}};
    for (const auto &[syoki, ryudo2] : cases) {
        SCOPED_TRACE(syoki);
        Mix m = kWorked;
        m.syoki = QString::fromLatin1(syoki);
        const Built b = build(m);
        const TIoutPutGokakuHanteiti r = Gokakuhantei(b.g, b.plant, QStringLiteral("1000"), options());
        EXPECT_NEAR(r.Ryudo2.Kijun, ryudo2, 5e-4);
        EXPECT_EQ(CoarseFirst(b.plant), ryudo2 < 50);
        EXPECT_TRUE(r.impossible.isEmpty()) << r.impossible.toStdString();
    }
}

// No value, judgement or mass without the figures it is computed from: a mix whose hot-bin table has no bin ratio
// (all 0.00), a plant without named bins, a batch mass not above 0 (a file's -1000, 0, no number) give nothing at
// all, and say why; a 2.36 bin setting the plant has no bin for gives no 2.36 value, and says so, while the other
// values stand.
TEST(GokakuHantei, NoValueWithoutItsFigures)
{
    struct Case {
        const char *name;
        Mix mix;
        const char *batch;
        bool noBins;
        int bin;
        const char *said;
        bool others; // the values that do not need the 2.36 bin are given
    };
    Mix zeros = kWorked;
    zeros.binRatios = {0, 0, 0, 0};
    zeros.sekko = zeros.as = 0;
    Mix zerosFine = zeros;
    zerosFine.syoki = QStringLiteral("0");
    const Case cases[] = {
        {"hot-bin table all 0.00, coarse first", zeros, "1000", false, 3, "ビンの配合率がない", false},
        {"hot-bin table all 0.00, fine first", zerosFine, "2000", false, 3, "ビンの配合率がない", false},
        {"no named bin", kWorked, "1000", true, 1, "ホットビンが登録されていない", false},
        {"batch -1000", kWorked, "-1000", false, 3, "「-1000」は 0 より大きい", false},
        {"batch 0", kWorked, "0", false, 3, "「0」は 0 より大きい", false},
        {"batch no number", kWorked, "abc", false, 3, "「abc」は 0 より大きい", false},
        {"2.36 bin 6 of 4", kWorked, "1000", false, 6, "ホットビン数 4 を超える", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Built b = build(c.mix);
        if (c.noBins)
            for (auto &cell : b.plant.BinName[0])
                cell.clear();
        const TIoutPutGokakuHanteiti r = Gokakuhantei(b.g, b.plant, QString::fromLatin1(c.batch), options(c.bin));
        EXPECT_TRUE(r.impossible.contains(QString::fromUtf8(c.said))) << r.impossible.toStdString();
        for (const auto *v : {&r.Ryudo1_2, &r.Ryudo2})
            EXPECT_EQ(HanteiCellText(*v, QStringLiteral("0.00")), QString());
        EXPECT_EQ(r.Chokkin, 0);
        EXPECT_EQ(r.S + r.G + r.ChokkinRitu, 0);
        if (c.others) {
            EXPECT_EQ(HanteiCellText(r.Ryudo1_1, QStringLiteral("0.00")), QStringLiteral("909.00(-54.54～54.54)"));
            EXPECT_EQ(HanteiCellText(r.AsRyo1, QStringLiteral("0.00")), QStringLiteral("56.00(-5.14～5.14)"));
            continue;
        }
        EXPECT_EQ(r.Wa, 0);
        for (const auto *v : {&r.Ryudo1_1, &r.IsikoRyo1, &r.IsikoRyo2, &r.AsRyo1, &r.AsRyo2, &r.Saisei1_1,
                              &r.Saisei1_2, &r.Saisei2}) {
            EXPECT_EQ(v->Kijun, 0);
            EXPECT_EQ(v->Max, 0);
            EXPECT_EQ(v->Min, 0);
        }
        for (int e = 0; e < 12; ++e)
            EXPECT_EQ(r.Jyuryo[e] + r.Ruikei[e] + r.Haigoritu[e], 0) << e;
    }
}
