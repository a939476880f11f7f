// The blend-ratio iteration of "自動計算": one aggregate adjusted per key sieve, the rest to 100 %, repeated until
// the key sieves are met.
#include <gtest/gtest.h>

#include "LabMaterials.h"
#include "calc/mix/BlendIteration.h"

namespace {

using Aggregate = TBlendIteration::Aggregate;

const std::vector<QString> kSieves = {"13.2", "4.75", "2.36", "600μ", "75μ"};

Aggregate coarse(const QString &ratio, bool fixed = false)
{
    return {QStringLiteral("6号砕石"), fixed, ratio, {"100", "30", "5", "2", "1"}};
}
Aggregate sand(const QString &ratio, bool fixed = false)
{
    return {QStringLiteral("粗目砂"), fixed, ratio, {"100", "100", "85", "40", "8"}};
}
Aggregate filler(const QString &ratio, bool fixed = false)
{
    return {QStringLiteral("石粉"), fixed, ratio, {"", "", "", "100", "80"}};
}

TEST(BlendIteration, KeySievesOfAStabilisedBase)
{
    EXPECT_EQ(TBlendIteration::KeyLabels(QStringLiteral("密粒度アスコン13")),
              (std::vector<QString>{"75μ", "600μ", "2.36", "4.75", "13.2"}));
    EXPECT_EQ(TBlendIteration::KeyLabels(QStringLiteral("加熱アスファルト安定処理")),
              (std::vector<QString>{"75μ", "2.36", "13.2", "26.5", "31.5"}));
}

TEST(BlendIteration, FixedFillerStartsAtTheSecondKeySieve)
{
    // The sand is adjusted at 600 μm (−15.3, then −0.8), the coarse aggregate takes the rest; after the second
    // pass 2.36 mm is met and the sieve above 4.75 mm (13.2) too, so the iteration stops.
    TBlendIteration::Input in;
    in.mixName = QStringLiteral("密粒度アスコン13");
    in.sieves = kSieves;
    in.aggregates = {coarse("46.0"), sand("46.0"), filler("8.0", true)};
    in.targets = {"100", "70.0", "36.5", "21.2", "8.0"};
    const TBlendIteration it(in);
    EXPECT_EQ(it.Ratios(), (std::vector<QString>{"62.1", "29.9", "8.0"}));
    EXPECT_EQ(it.Passes(), 2);

    // The working table: flags, fineness (the filler below 1.0), blank tops written as 100, contributions and
    // the combined gradation.
    const auto &t = it.Table();
    EXPECT_EQ(t[3][0], QStringLiteral("1"));
    EXPECT_EQ(t[1][0], QStringLiteral("0"));
    EXPECT_EQ(t[12][0], QStringLiteral("0.2"));
    EXPECT_EQ(t[10][0], QStringLiteral("3.6"));
    EXPECT_EQ(t[3][3], QStringLiteral("100.0"));
    EXPECT_EQ(t[3][6], QStringLiteral("100"));
    EXPECT_EQ(t[19][5], QStringLiteral("36.5"));
    EXPECT_EQ(t[19][3], QStringLiteral("100.0"));
    EXPECT_EQ(t[0][7], QStringLiteral("75μ"));
}

TEST(BlendIteration, FixedRatiosNeverChange)
{
    TBlendIteration::Input in;
    in.sieves = kSieves;
    in.targets = {"100", "70", "40", "20", "6"};
    in.aggregates = {coarse("50.0", true), sand("42.0", true), filler("8.0", true)};
    EXPECT_EQ(TBlendIteration(in).Ratios(), (std::vector<QString>{"50.0", "42.0", "8.0"}));

    // One free aggregate takes 100 − the fixed ones in every pass.
    in.aggregates = {coarse("10.0"), sand("42.0", true), filler("7.5", true)};
    EXPECT_EQ(TBlendIteration(in).Ratios(), (std::vector<QString>{"50.5", "42.0", "7.5"}));
}

TEST(BlendIteration, NoRatioIsDrivenBelowZero)
{
    // A 75 μm target of 0 would need a negative share of the sand: it is left at 0 and the coarse aggregate takes
    // the whole blend.
    TBlendIteration::Input in;
    in.sieves = kSieves;
    in.targets = {"100", "70", "40", "20", "0"};
    in.aggregates = {coarse("50.0"), sand("50.0")};
    EXPECT_EQ(TBlendIteration(in).Ratios(), (std::vector<QString>{"100.0", "0.0"}));
}

TEST(BlendIteration, FourFreeAggregatesMeetTheKeySieves)
{
    // Three aggregates and a free filler: the filler is adjusted at 75 μm, the sand at 600 μm, the screenings at
    // 2.36 mm, the coarse aggregate takes the rest; the passes end once 2.36 mm is met (the filler counts as met
    // at 75 μm, the sieve above 4.75 mm passes 100).
    TBlendIteration::Input in;
    in.sieves = kSieves;
    in.aggregates = {coarse("25.0"), sand("25.0"),
                     {QStringLiteral("スクリーニングス"), false, "25.0", {"100", "95", "60", "25", "10"}},
                     filler("25.0")};
    in.targets = {"100", "70.9", "48.7", "26.3", "11.4"}; // made from 40 / 30 / 22 / 8
    const TBlendIteration it(in);
    const std::vector<QString> r = it.Ratios();
    ASSERT_EQ(r.size(), 4u);
    double sum = 0;
    for (const QString &v : r) {
        EXPECT_GE(v.toDouble(), 0) << v.toStdString();
        sum += v.toDouble();
    }
    EXPECT_NEAR(sum, 100, 1e-9);
    EXPECT_EQ(it.Table()[19][5], QStringLiteral("48.7"));
    EXPECT_LT(it.Passes(), TBlendIteration::kMaxPasses);
}

TEST(BlendIteration, MissingKeySievesAndMoreAggregatesThanKeys)
{
    // Without 600 μm one adjustment is lost, and nine free aggregates are more than the key sieves: the
    // adjustments stop where the list ends, every aggregate keeps or gets a ratio, none below 0.
    TBlendIteration::Input in;
    in.sieves = {"13.2", "4.75", "2.36", "75μ"};
    in.targets = {"100", "70", "45", "7"};
    for (int i = 0; i < 8; ++i)
        in.aggregates.push_back({QStringLiteral("骨材") + QString::number(i), false, "10.0",
                                 {"100", "60", QString::number(10 + 8 * i), "2"}});
    in.aggregates.push_back(filler("20.0"));
    const std::vector<QString> r = TBlendIteration(in).Ratios();
    ASSERT_EQ(r.size(), 9u);
    for (const QString &v : r) {
        EXPECT_TRUE(v.contains(QLatin1Char('.'))) << v.toStdString();
        EXPECT_GE(v.toDouble(), 0) << v.toStdString();
    }
}

// --- blends as a laboratory meets them ---------------------------------------------------------------------------

struct RealisticCase {
    const char *label;
    std::vector<labmix::Start> blend;
    const char *refused = nullptr; // the ratios are taken; else what the refusal names: material and sieve
};

TBlendIteration::Input realisticInput(const std::vector<labmix::Start> &blend)
{
    TBlendIteration::Input in;
    in.mixName = QStringLiteral("密粒度アスコン13");
    for (int s = 0; s < labmix::kSieveCount; ++s) {
        in.sieves.push_back(labmix::text(labmix::kLabel[size_t(s)]));
        in.targets.push_back(labmix::text(labmix::kTarget[size_t(s)]));
    }
    for (const labmix::Start &st : blend) {
        Aggregate a{labmix::text(st.m->name), st.fixed, labmix::text(st.ratio), {}};
        for (const char *p : st.m->passing)
            a.passing.push_back(labmix::text(p));
        in.aggregates.push_back(a);
    }
    return in;
}

TEST(BlendIteration, RealisticBlendsGiveUsableRatiosOrSayWhy)
{
    using namespace labmix;
    // 7号砕石 passes 6 % at 2.36 mm: adjusted there, it overshoots by sixteen times the gap.
    const char *const overshoot = "「7号砕石」を2.36mmふるいで目標粒度に合わせると";
    const RealisticCase cases[] = {
        {"2: 6号 and screenings, 50 / 50", {{&k6, "50"}, {&kScreenings, "50"}}},
        {"3: 6号, coarse sand, stone dust", {{&k6, "55"}, {&kCoarseSand, "38"}, {&kStoneDust, "7"}}},
        {"4: 6号, 7号, coarse sand, stone dust, in the band",
         {{&k6, "38"}, {&k7, "20"}, {&kCoarseSand, "36"}, {&kStoneDust, "6"}}, overshoot},
        {"4: the same, out of the band", {{&k6, "25"}, {&k7, "25"}, {&kCoarseSand, "25"}, {&kStoneDust, "25"}}, overshoot},
        {"4: the same with the stone dust fixed",
         {{&k6, "38"}, {&k7, "20"}, {&kCoarseSand, "36"}, {&kStoneDust, "6", true}}, overshoot},
        {"4: 6号 fixed, 7号 no longer adjusted at 2.36 mm",
         {{&k6, "38", true}, {&k7, "20"}, {&kCoarseSand, "36"}, {&kStoneDust, "6"}}},
        {"5: 6号, 7号, coarse sand, screenings, stone dust",
         {{&k6, "37"}, {&k7, "20"}, {&kCoarseSand, "25"}, {&kScreenings, "12"}, {&kStoneDust, "6"}}},
        {"5: the same, out of the band",
         {{&k6, "20"}, {&k7, "20"}, {&kCoarseSand, "20"}, {&kScreenings, "20"}, {&kStoneDust, "20"}}},
        {"6: 5号, 6号, 7号, coarse and fine sand, stone dust",
         {{&k5, "10"}, {&k6, "28"}, {&k7, "18"}, {&kCoarseSand, "22"}, {&kFineSand, "16"}, {&kStoneDust, "6"}}},
        {"recycled aggregate fixed at 30: 6号 left to take a negative rest",
         {{&k6, "30"}, {&k7, "12"}, {&kCoarseSand, "23"}, {&kRecycled13, "30", true}, {&kStoneDust, "5"}},
         "「6号砕石」が残りを受け持つと、配合率が"},
        {"recycled aggregate free",
         {{&k6, "30"}, {&k7, "12"}, {&kCoarseSand, "23"}, {&kRecycled13, "30"}, {&kStoneDust, "5"}}},
        {"two recycled aggregates fixed",
         {{&k6, "33"}, {&kCoarseSand, "18"}, {&kRecycled13, "25", true}, {&kRecycled5, "20", true}, {&kStoneDust, "4"}}},
        {"two recycled aggregates, one free, out of the band",
         {{&k6, "20"}, {&kCoarseSand, "20"}, {&kRecycled13, "25", true}, {&kRecycled5, "30"}, {&kStoneDust, "5"}}},
    };
    for (const RealisticCase &c : cases) {
        SCOPED_TRACE(c.label);
        const TBlendIteration it(realisticInput(c.blend));
        const std::vector<QString> r = it.Ratios();
        ASSERT_EQ(r.size(), c.blend.size());
        double sum = 0;
        bool inRange = true;
        for (const QString &v : r) {
            sum += v.toDouble();
            inRange &= v.toDouble() >= 0 && v.toDouble() <= 100;
        }
        bool combinedInRange = true;
        for (int row = 3; row < 3 + kSieveCount; ++row) {
            const double g = it.Table()[19][size_t(row)].toDouble();
            combinedInRange &= g >= 0 && g <= 100;
        }
        const bool usable = inRange && std::abs(sum - 100) < 1e-9 && combinedInRange;
        // Usable ratios are taken; any other result is refused with the material and the sieve named.
        EXPECT_EQ(it.Refusal().isEmpty(), usable) << it.Refusal().toStdString();
        if (!usable) {
            EXPECT_TRUE(it.Refusal().contains(QStringLiteral("」")) && it.Refusal().contains(QStringLiteral("ふるい")))
                << it.Refusal().toStdString();
            EXPECT_TRUE(it.Refusal().endsWith(QStringLiteral("配合率は計算前のままです。")));
        }
        if (c.refused != nullptr) {
            EXPECT_TRUE(it.Refusal().contains(text(c.refused))) << it.Refusal().toStdString();
        } else {
            EXPECT_TRUE(it.Refusal().isEmpty()) << it.Refusal().toStdString();
        }
    }
}

} // namespace

