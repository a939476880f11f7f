// What "自動計算" of the blend window hands back: a blend in the band that keeps every material the user gave a
// ratio, or the user's ratios unchanged with the material and the sieve named. Blends a laboratory meets with
// other 6号 / 7号 gradations than the shared table, 4-6 materials, fixed recycled aggregates and stone dust.
#include <gtest/gtest.h>

#include "LabMaterials.h"
#include "calc/mix/BlendAutoCalc.h"
#include "calc/mix/BlendGradation.h"
#include "core/RangeText.h"

namespace {

using namespace labmix;

// Gradations of the same products from other quarries: a 7号 that passes 12 % at 2.36 mm, a finer 6号, a washed
// coarse sand, a stone dust with less 75 μm, and recycled aggregates of another plant.
const Material k6b = {"6号砕石", {"100", "92", "6", "1.8", "1.2", "1.0", "0.9", "0.6"}, "2.660"};
const Material k7b = {"7号砕石", {"100", "100", "88", "12", "3", "2.4", "2", "1.5"}, "2.670"};
const Material k7c = {"7号砕石B", {"100", "100", "95", "20", "4", "3", "2.5", "2"}, "2.665"};
const Material kSandB = {"粗砂", {"100", "100", "99", "80", "40", "18", "7", "2.5"}, "2.600"};
const Material kFineB = {"細砂", {"100", "100", "100", "98", "85", "50", "15", "3"}, "2.590"};
const Material kDustB = {"石粉", {"", "", "", "", "100", "98", "92", "76"}, "2.710"};
const Material kRec13b = {"再生骨材13-0", {"100", "95", "58", "42", "24", "15", "10", "6.5"}, "2.470", "5.2"};
const Material kRec5b = {"再生骨材5-0", {"100", "100", "94", "66", "36", "22", "14", "8.5"}, "2.440", "6.0"};

TBlendAutoCalc::Input inputOf(const std::vector<Start> &blend)
{
    TBlendAutoCalc::Input in;
    in.iteration.mixName = QStringLiteral("密粒度アスコン13");
    for (int s = 0; s < kSieveCount; ++s) {
        in.iteration.sieves.push_back(text(kLabel[size_t(s)]));
        in.iteration.targets.push_back(text(kTarget[size_t(s)]));
        in.bands.push_back(text(kBand[size_t(s)]));
    }
    for (const Start &st : blend) {
        TBlendIteration::Aggregate a{text(st.m->name), st.fixed, text(st.ratio), {}};
        for (const char *p : st.m->passing)
            a.passing.push_back(text(p));
        in.iteration.aggregates.push_back(a);
    }
    return in;
}

struct Case {
    const char *label;
    std::vector<Start> blend;
    bool taken; // a blend in the band exists on the user's terms
};

TEST(BlendAutoCalc, NeverHandsBackAWorseBlend)
{
    const Case cases[] = {
        // The blend of the report: inside the band at every sieve, the iteration drops 7号 and leaves 4.75 mm.
        {"4: 石粉, 粗砂, 6号, 7号 (12 % at 2.36), 6 / 36 / 40 / 18", {{&kDustB, "6"}, {&kSandB, "36"}, {&k6b, "40"}, {&k7b, "18"}}, true},
        {"4: the same from an even start", {{&kDustB, "25"}, {&kSandB, "25"}, {&k6b, "25"}, {&k7b, "25"}}, true},
        {"4: the same, stone dust fixed at 5", {{&kDustB, "5", true}, {&kSandB, "30"}, {&k6b, "45"}, {&k7b, "20"}}, true},
        {"5: 7号 passing 20 % at 2.36, fine sand", {{&kDustB, "5"}, {&kSandB, "25"}, {&kFineB, "10"}, {&k6b, "40"}, {&k7c, "20"}}, true},
        {"6: two 7号, both sands, stone dust",
         {{&kDustB, "4"}, {&kSandB, "22"}, {&kFineB, "12"}, {&k6b, "38"}, {&k7b, "12"}, {&k7c, "12"}}, true},
        {"5: recycled 13-0 fixed at 30", {{&kDustB, "4"}, {&kSandB, "20"}, {&k6b, "30"}, {&k7b, "16"}, {&kRec13b, "30", true}}, true},
        {"6: two recycled fixed, stone dust fixed",
         {{&kDustB, "3", true}, {&kSandB, "15"}, {&k6b, "32"}, {&k7b, "10"}, {&kRec13b, "25", true}, {&kRec5b, "15", true}}, true},
        {"5: recycled 5-0 fixed at 75: 4.75 mm stays above the band",
         {{&kDustB, "2"}, {&kSandB, "5"}, {&k6b, "13"}, {&k7b, "5"}, {&kRec5b, "75", true}}, false},
        {"4: stone dust fixed at 12: 75 μm stays above the band",
         {{&kDustB, "12", true}, {&kSandB, "30"}, {&k6b, "40"}, {&k7b, "18"}}, false},
        {"4: everything fixed, outside the band", {{&kDustB, "6", true}, {&kSandB, "60", true}, {&k6b, "20", true}, {&k7b, "14", true}}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const TBlendAutoCalc::Input in = inputOf(c.blend);
        const TBlendAutoCalc calc(in);
        const std::vector<QString> &r = calc.Ratios();
        ASSERT_EQ(r.size(), c.blend.size());
        EXPECT_EQ(calc.Refusal().isEmpty(), c.taken) << calc.Refusal().toStdString();
        if (!calc.Refusal().isEmpty()) {
            // Nothing changed, and the message names a material and a sieve.
            for (size_t q = 0; q < r.size(); ++q)
                EXPECT_EQ(r[q], text(c.blend[q].ratio));
            EXPECT_TRUE(calc.Refusal().contains(QStringLiteral("」")) && calc.Refusal().contains(QStringLiteral("ふるい")))
                << calc.Refusal().toStdString();
            EXPECT_TRUE(calc.Refusal().endsWith(QStringLiteral("配合率は計算前のままです。")));
            continue;
        }
        // Every material given a ratio keeps one, fixed ratios stay, the ratios make 100 …
        std::vector<TBlendColumn> columns;
        for (size_t q = 0; q < r.size(); ++q) {
            const double v = r[q].toDouble();
            EXPECT_GE(v, 1.0) << c.blend[q].m->name << " " << r[q].toStdString();
            if (c.blend[q].fixed) {
                EXPECT_EQ(v, text(c.blend[q].ratio).toDouble()) << c.blend[q].m->name;
            }
            columns.push_back({r[q], in.iteration.aggregates[q].passing});
        }
        EXPECT_TRUE(RatiosMake100(r));
        // … and the combined gradation the window shows lies in the band at every sieve.
        const std::vector<double> g = CombinedGradation(columns, kSieveCount, 1);
        for (int s = 0; s < kSieveCount; ++s)
            EXPECT_TRUE(IsInKikakuRange(text(kBand[size_t(s)]), QString::number(g[size_t(s)], 'f', 1)))
                << kLabel[size_t(s)] << ": " << g[size_t(s)];
    }
}

TEST(BlendAutoCalc, TheIterationIsKeptWhereItGivesASoundBlend)
{
    // Coarse aggregate, sand and a fixed filler: the key-sieve iteration meets the target at its key sieves and
    // the blend it gives lies in the band, so its ratios are the ones handed back.
    TBlendAutoCalc::Input in;
    in.iteration.sieves = {"13.2", "4.75", "2.36", "600μ", "75μ"};
    in.iteration.targets = {"100", "70.0", "36.5", "21.2", "8.0"};
    in.bands = {"95_100", "55_75", "30_45", "15_30", "6_10"};
    in.iteration.aggregates = {{QStringLiteral("6号砕石"), false, "46.0", {"100", "30", "5", "2", "1"}},
                               {QStringLiteral("粗目砂"), false, "46.0", {"100", "100", "85", "40", "8"}},
                               {QStringLiteral("石粉"), true, "8.0", {"", "", "", "100", "80"}}};
    const TBlendAutoCalc calc(in);
    EXPECT_EQ(calc.From(), TBlendAutoCalc::Source::Iteration);
    EXPECT_EQ(calc.Ratios(), (std::vector<QString>{"62.1", "29.9", "8.0"}));
}

// A band kept as it was typed, with any of the separators a band may be typed with, is read as the same band.
TEST(BlendAutoCalc, BandsTypedWithAnySeparatorAreTheSameBand)
{
    const std::vector<QString> typed[] = {
        {"95_100", "55_75", "30_45", "15_30", "6_10"},
        {"95-100", "55-75", "30-45", "15-30", "6-10"},
        {"95～100", "55〜75", "30－45", "15-30", "6_10"},
    };
    for (const std::vector<QString> &bands : typed) {
        SCOPED_TRACE(bands.front().toStdString());
        TBlendAutoCalc::Input in;
        in.iteration.sieves = {"13.2", "4.75", "2.36", "600μ", "75μ"};
        in.iteration.targets = {"100", "70.0", "36.5", "21.2", "8.0"};
        in.bands = bands;
        // A start outside the band at 4.75 mm, the iteration not sound: the fit must read the band to find one.
        in.iteration.aggregates = {{QStringLiteral("6号砕石"), false, "20.0", {"100", "30", "5", "2", "1"}},
                                   {QStringLiteral("粗目砂"), false, "72.0", {"100", "100", "85", "40", "8"}},
                                   {QStringLiteral("石粉"), true, "8.0", {"", "", "", "100", "80"}}};
        const TBlendAutoCalc calc(in);
        EXPECT_TRUE(calc.Refusal().isEmpty()) << calc.Refusal().toStdString();
        std::vector<TBlendColumn> columns;
        for (size_t q = 0; q < in.iteration.aggregates.size(); ++q)
            columns.push_back({calc.Ratios()[q], in.iteration.aggregates[q].passing});
        const std::vector<double> g = CombinedGradation(columns, 5, 1);
        const double lo[] = {95, 55, 30, 15, 6}, hi[] = {100, 75, 45, 30, 10};
        for (int k = 0; k < 5; ++k) {
            EXPECT_GE(g[size_t(k)], lo[k]) << k;
            EXPECT_LE(g[size_t(k)], hi[k]) << k;
        }
    }
}

TEST(BlendAutoCalc, TheRefusalNamesTheMaterialThatHoldsTheSieveOut)
{
    const TBlendAutoCalc calc(inputOf({{&kDustB, "12", true}, {&kSandB, "30"}, {&k6b, "40"}, {&k7b, "18"}}));
    EXPECT_TRUE(calc.Refusal().contains(QStringLiteral("「石粉」を配合率12.0%に固定したままでは、75μmふるい")))
        << calc.Refusal().toStdString();
}

} // namespace
