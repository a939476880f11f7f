// What "自動計算" of the blend window hands back: a blend in the band that keeps every material the user gave a
// ratio, or the user's ratios unchanged with the material and the sieve named; from a blend in the band never one
// farther from the target, and on its own result nothing new. Blends a laboratory meets with other 6号 / 7号
// gradations than the shared table, 4-7 materials, fixed recycled aggregates and stone dust, every decimals mode of
// the window, and a generated set of everyday starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "BlendCases.h"
#include "LabMaterials.h"
#include "core/NumberText.h"
#include "calc/mix/BlendAutoCalc.h"
#include "calc/mix/BlendGradation.h"
#include "core/RangeText.h"
#include "core/Rounding.h"

namespace {

using namespace labmix;
namespace bc = blendcases;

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

// What a press must give from a start: the user's ratios with a message, or ratios on the user's terms that meet
// the band as the window shows it, no farther from the target than a start in the band, and that a second press
// keeps. witness: a blend known to meet the band on the user's terms (then nothing may be refused).
void expectPromisesKept(const TBlendAutoCalc::Input &in, const TBlendAutoCalc &calc, const std::vector<QString> *witness)
{
    const auto &aggr = in.iteration.aggregates;
    std::vector<QString> start;
    for (const auto &a : aggr)
        start.push_back(a.ratio);
    const std::vector<QString> &r = calc.Ratios();
    ASSERT_EQ(r.size(), aggr.size());
    if (!calc.Refusal().isEmpty()) {
        EXPECT_EQ(witness, nullptr) << "refused although a blend meets the band: " << calc.Refusal().toStdString();
        EXPECT_EQ(r, start);
        EXPECT_TRUE(calc.Refusal().endsWith(QStringLiteral("配合率は計算前のままです。")));
        return;
    }
    // Ratios as the window keeps them once written: rounded to its decimals. Kept ratios are the user's own texts.
    if (calc.From() == TBlendAutoCalc::Source::Kept) {
        EXPECT_EQ(r, start);
    }
    std::vector<QString> kept;
    for (size_t q = 0; q < r.size(); ++q) {
        SCOPED_TRACE(aggr[q].name.toStdString() + " " + start[q].toStdString() + " → " + r[q].toStdString());
        const double v = RoundKeta(in.decimals, r[q].toDouble()), given = start[q].toDouble();
        kept.push_back(QString::number(v, 'f', in.decimals));
        // A new ratio has as many decimals as the window shows; every given material keeps a ratio, a fixed one
        // as the window keeps it.
        if (calc.From() != TBlendAutoCalc::Source::Kept) {
            EXPECT_LE(GetDecimalCount(r[q]), in.decimals);
        }
        const double shownGiven = RoundKeta(in.decimals, given);
        EXPECT_GE(v, std::min(shownGiven, 1.0) - 1e-9);
        if (aggr[q].fixed) {
            EXPECT_DOUBLE_EQ(v, RoundKeta(in.decimals, given));
        }
    }
    EXPECT_TRUE(RatiosMake100(kept));
    EXPECT_TRUE(bc::InBand(in, kept));
    if (bc::InBand(in, start)) {
        EXPECT_LE(bc::Distance(in, kept), bc::Distance(in, start) + 1e-9);
    }
    // A second press on the result changes nothing.
    TBlendAutoCalc::Input again = in;
    for (size_t q = 0; q < r.size(); ++q)
        again.iteration.aggregates[q].ratio = r[q];
    const TBlendAutoCalc second(again);
    EXPECT_TRUE(second.Refusal().isEmpty()) << second.Refusal().toStdString();
    for (size_t q = 0; q < r.size(); ++q)
        EXPECT_EQ(second.Ratios()[q].toDouble(), r[q].toDouble()) << q;
}

// The blend handed back is the nearest on the grid the window shows: no move of one shown step (1, 0.1 or 0.01 %)
// from one free material to another, each keeping its least ratio, gives a blend in the band nearer the target.
void expectNearestOnTheGrid(const TBlendAutoCalc::Input &in, const TBlendAutoCalc &calc)
{
    if (!calc.Refusal().isEmpty())
        return;
    const auto &aggr = in.iteration.aggregates;
    const double step = std::pow(10.0, -in.decimals);
    std::vector<double> v;
    for (const QString &t : calc.Ratios())
        v.push_back(RoundKeta(in.decimals, t.toDouble()));
    const auto texts = [&](const std::vector<double> &r) {
        std::vector<QString> t;
        for (const double x : r)
            t.push_back(QString::number(x, 'f', in.decimals));
        return t;
    };
    const double nearest = bc::Distance(in, texts(v));
    for (size_t a = 0; a < aggr.size(); ++a)
        for (size_t b = 0; b < aggr.size(); ++b) {
            if (a == b || aggr[a].fixed || aggr[b].fixed)
                continue;
            const double least = TBlendAutoCalc::LeastRatio(QString::number(RoundKeta(in.decimals, aggr[b].ratio.toDouble())));
            std::vector<double> w = v;
            w[a] += step;
            w[b] -= step;
            if (w[b] < least - 1e-9 || !bc::InBand(in, texts(w)))
                continue;
            EXPECT_GE(bc::Distance(in, texts(w)), nearest - 1e-9)
                << "one step from " << aggr[b].name.toStdString() << " to " << aggr[a].name.toStdString();
        }
}

std::vector<QString> textsOf(const std::vector<bc::Start> &blend)
{
    std::vector<QString> t;
    for (const bc::Start &s : blend)
        t.push_back(s.ratio);
    return t;
}

TEST(BlendAutoCalc, BlendsOfTheLaboratoryFromTheirStarts)
{
    struct LabCase {
        const char *label;
        const bc::Mix *mix;
        std::vector<bc::Start> start;
        int decimals;
        std::vector<bc::Start> witness; // a blend on the same terms that meets the band (empty: none known)
    };
    const bc::Mix &fine13F = bc::Mixes()[1], &coarse20 = bc::Mixes()[2];
    const std::vector<bc::Start> coarseWitness = {
        {&bc::k5Plant, "33.2"}, {&bc::k6Plant, "20.1"}, {&bc::k7, "1.0"}, {&bc::kCoarseSand, "1.0"},
        {&bc::kFineSand, "1.0"}, {&bc::kScreeningsPlant, "18.0", true}, {&bc::kRecycledPlant, "25.7", true}};
    const auto coarseStart = [](const char *k5) {
        return std::vector<bc::Start>{{&bc::k5Plant, k5}, {&bc::k6Plant, "7.6"}, {&bc::k7, "23.7"},
                                      {&bc::kCoarseSand, "4.9"}, {&bc::kFineSand, "3.4"},
                                      {&bc::kScreeningsPlant, "18.0", true}, {&bc::kRecycledPlant, "25.7", true}};
    };
    std::vector<bc::Start> coarseWitnessNoDecimals = coarseWitness;
    for (bc::Start &s : coarseWitnessNoDecimals)
        s.ratio = QString::number(RoundKeta(0, s.ratio.toDouble()));
    const std::vector<bc::Start> fineStart = {{&bc::k6, "17.1"}, {&bc::k7Plant, "10.0"}, {&bc::kSandPlant, "11.6"},
                                              {&bc::kFinePlant, "53.3"}, {&bc::kStoneDust, "8.0", true}};
    const LabCase cases[] = {
        // In the band at every sieve, 2.36 mm on its target 72.5: the fit once gave 粗砂 1.0 and 2.36 mm 69.4.
        {"細密粒度13F from a start in the band", &fine13F, fineStart, 1, fineStart},
        // Refused once ("26.5mmふるい … 最も近い配合で99.0%") though 33/20/1/1/1/18/26 meets the band.
        {"粗粒度20, seven materials, no decimals shown, fixed ratios typed with one", &coarse20, coarseStart("16.7"), 0,
         coarseWitnessNoDecimals},
        {"粗粒度20, the same with one decimal", &coarse20, coarseStart("16.7"), 1, coarseWitness},
        {"粗粒度20 from the blend that meets the band", &coarse20, coarseWitness, 1, coarseWitness},
        {"粗粒度20 from that blend, two decimals shown", &coarse20, coarseWitness, 2, coarseWitness},
    };
    for (const LabCase &c : cases) {
        SCOPED_TRACE(c.label);
        const TBlendAutoCalc::Input in = bc::InputOf(*c.mix, c.start, c.decimals);
        const std::vector<QString> witness = textsOf(c.witness);
        ASSERT_TRUE(bc::InBand(bc::InputOf(*c.mix, c.witness, c.decimals), witness));
        const TBlendAutoCalc calc(in);
        expectPromisesKept(in, calc, &witness);
    }
}

// A refusal prints the combined passing it names with the decimals that show how far it misses: a top sieve of
// "100" that a fixed material keeps at 99.96 % is not said to reach "100.0%".
TEST(BlendAutoCalc, ARefusalPrintsTheMissWithTheDecimalsThatShowIt)
{
    TBlendAutoCalc::Input in;
    in.decimals = 2;
    in.iteration.mixName = QStringLiteral("密粒度アスコン13");
    in.iteration.sieves = {QStringLiteral("19.0"), QStringLiteral("2.36"), QStringLiteral("75μ")};
    in.iteration.targets = {QStringLiteral("100"), QStringLiteral("40.0"), QStringLiteral("6.0")};
    in.bands = {QStringLiteral("100"), QStringLiteral("30_50"), QStringLiteral("2_10")};
    in.iteration.aggregates = {
        {QStringLiteral("6号砕石"), true, QStringLiteral("50.00"), {"99.92", "2", "1"}},
        {QStringLiteral("細砂"), false, QStringLiteral("50.00"), {"100", "80", "11"}},
    };
    const TBlendAutoCalc calc(in);
    ASSERT_FALSE(calc.Refusal().isEmpty());
    EXPECT_TRUE(calc.Refusal().contains(QStringLiteral("19.0mmふるい"))) << calc.Refusal().toStdString();
    EXPECT_TRUE(calc.Refusal().contains(QStringLiteral("99.96%"))) << calc.Refusal().toStdString();
    EXPECT_FALSE(calc.Refusal().contains(QStringLiteral("100.0%"))) << calc.Refusal().toStdString();
}

// What a refusal says about its cause, read back from its text: the material it names (-1 none) and the sieves it
// says cannot be met together (empty none).
struct SaidCause {
    int material = -1;
    std::vector<int> sieves;
    bool anyBlend = false; // "どの配合率でも": no blend of these materials at all
};
SaidCause causeSaid(const TBlendAutoCalc::Input &in, const QString &refusal)
{
    SaidCause c;
    const auto &aggr = in.iteration.aggregates;
    for (size_t q = 0; q < aggr.size(); ++q) {
        const QString quoted = QStringLiteral("「") + aggr[q].name + QStringLiteral("」");
        if (refusal.contains(quoted + QStringLiteral("を配合率")) || refusal.contains(quoted + QStringLiteral("（")))
            c.material = int(q);
    }
    const int at = refusal.indexOf(QStringLiteral("ふるいの粒度範囲（"));
    if (at >= 0 && refusal.contains(QStringLiteral("同時には満たせません"))) {
        const QStringList listed = refusal.mid(refusal.lastIndexOf(QLatin1Char('\n'), at) + 1,
                                               at - refusal.lastIndexOf(QLatin1Char('\n'), at) - 1)
                                       .split(QStringLiteral("、"));
        for (size_t s = 0; s < in.iteration.sieves.size(); ++s) {
            const QString label = in.iteration.sieves[s];
            const QString text = label + (label.endsWith(QStringLiteral("μ")) ? QStringLiteral("m") : QStringLiteral("mm"));
            if (listed.contains(text))
                c.sieves.push_back(int(s));
        }
        c.anyBlend = refusal.contains(QStringLiteral("どの配合率でも"));
    }
    return c;
}

// The input with material q freed: unfixed when fixed, else given no ratio (so that it may go down to 0 %).
TBlendAutoCalc::Input freed(TBlendAutoCalc::Input in, size_t q)
{
    auto &a = in.iteration.aggregates[q];
    if (a.fixed)
        a.fixed = false;
    else
        a.ratio = QStringLiteral("0");
    return in;
}

// A refusal names a material only where freeing that material gives a blend in the band; otherwise it names sieves
// whose bands no blend on the user's terms meets together (the bands of those sieves alone still refuse), and then
// freeing any one material does not help. Each claim is checked by pressing again on the changed input.
void expectTheCauseSaidHolds(const TBlendAutoCalc::Input &in, const TBlendAutoCalc &calc)
{
    const QString &refusal = calc.Refusal();
    if (refusal.isEmpty() || !refusal.contains(QStringLiteral("ふるい")))
        return;
    SCOPED_TRACE(refusal.toStdString());
    const SaidCause said = causeSaid(in, refusal);
    if (said.material >= 0) {
        EXPECT_TRUE(TBlendAutoCalc(freed(in, size_t(said.material))).Refusal().isEmpty())
            << "freeing the material named gives no blend in the band";
        return;
    }
    if (said.sieves.empty())
        return; // a blend meets the band before rounding only: no material, no sieves named
    for (size_t q = 0; q < in.iteration.aggregates.size(); ++q)
        EXPECT_FALSE(TBlendAutoCalc(freed(in, q)).Refusal().isEmpty())
            << "freeing " << in.iteration.aggregates[q].name.toStdString() << " gives a blend in the band";
    TBlendAutoCalc::Input only = in;
    for (size_t s = 0; s < only.bands.size(); ++s)
        if (std::find(said.sieves.begin(), said.sieves.end(), int(s)) == said.sieves.end())
            only.bands[s].clear();
    if (said.anyBlend)
        for (auto &a : only.iteration.aggregates) {
            a.fixed = false;
            a.ratio = QStringLiteral("0");
        }
    EXPECT_FALSE(TBlendAutoCalc(only).Refusal().isEmpty()) << "the sieves named can be met together";
}

// A coarse aggregate and a filler: the 75 μm band caps the filler at about a fifth, which leaves the 9.5 mm band out
// of reach whatever the ratios; neither material is to blame, the two sieves are.
TEST(BlendAutoCalc, ARefusalWithNoMaterialToBlameNamesTheSievesThatCannotBeMetTogether)
{
    TBlendAutoCalc::Input in;
    in.iteration.mixName = QStringLiteral("密粒度アスコン13");
    in.iteration.sieves = {"13.2", "9.5", "4.75", "2.36", "600μ", "75μ"};
    in.iteration.targets = {"96.5", "35.0", "32.0", "12.5", "10.5", "14.5"};
    in.bands = {"93_100", "26_44", "24_40", "7_18", "1_20", "12_17"};
    in.iteration.aggregates = {{QStringLiteral("5号砕石"), false, "80.0", {"90", "5", "2", "1", "1", "0.5"}},
                               {QStringLiteral("石粉"), false, "20.0", {"", "", "", "", "100", "80"}}};
    const TBlendAutoCalc calc(in);
    ASSERT_FALSE(calc.Refusal().isEmpty());
    EXPECT_FALSE(calc.Refusal().contains(QStringLiteral("「"))) << calc.Refusal().toStdString();
    const SaidCause said = causeSaid(in, calc.Refusal());
    // The 75 μm band and one of the coarser bands the filler's cap leaves out of reach (9.5 mm, or 4.75 mm, which
    // the filler passes wholly too), none to spare: the nearest blend is said at one of them.
    ASSERT_EQ(said.sieves.size(), 2u) << calc.Refusal().toStdString();
    EXPECT_EQ(said.sieves[1], 5);
    EXPECT_TRUE(said.anyBlend) << calc.Refusal().toStdString();
    EXPECT_TRUE(calc.Refusal().contains(QStringLiteral("最も近い配合で") + in.iteration.sieves[size_t(said.sieves[0])]) ||
                calc.Refusal().contains(QStringLiteral("最も近い配合で75μm")))
        << calc.Refusal().toStdString();
    expectTheCauseSaidHolds(in, calc);
    for (const int left : said.sieves) {
        TBlendAutoCalc::Input one = in;
        for (size_t s = 0; s < one.bands.size(); ++s)
            if (int(s) != left)
                one.bands[s].clear();
        EXPECT_TRUE(TBlendAutoCalc(one).Refusal().isEmpty()) << "the band at " << in.iteration.sieves[size_t(left)].toStdString();
    }
}

// Starts of the generated set whose bands are made narrower at one to three sieves, away from the blend known to
// meet them: every refusal that says a cause says a true one.
TEST(BlendAutoCalc, RefusalsOfGeneratedInfeasibleBandsNameAMaterialOnlyWhereFreeingItHelps)
{
    std::mt19937 rng(20250307);
    int refused = 0, named = 0, sieves = 0;
    for (const bc::Generated &g : bc::Generate(40, 20250307)) {
        TBlendAutoCalc::Input in = bc::InputOf(*g.mix, g.start, g.decimals);
        const std::vector<double> shown = bc::Shown(in, g.witness);
        const int narrowed = 1 + int(rng() % 3);
        for (int k = 0; k < narrowed; ++k) {
            const size_t s = rng() % in.bands.size();
            const int width = 2 + int(rng() % 8);
            // A band beside the witness's value, above or below it.
            const double v = shown[s];
            const bool above = (rng() % 2 == 0 && v + 1 + width <= 100) || v - 1 - width < 0;
            const double lo = above ? std::floor(v) + 1 : std::floor(v) - 1 - width;
            in.bands[s] = QStringLiteral("%1_%2").arg(lo).arg(lo + width);
        }
        std::string label = std::string(g.mix->name) + ", " + std::to_string(g.decimals) + " decimals:";
        for (size_t q = 0; q < g.start.size(); ++q)
            label += " " + g.start[q].ratio.toStdString() + (g.start[q].fixed ? "(固定)" : "");
        for (const QString &b : in.bands)
            label += " " + b.toStdString();
        SCOPED_TRACE(label);
        const TBlendAutoCalc calc(in);
        if (calc.Refusal().isEmpty())
            continue;
        ++refused;
        const SaidCause said = causeSaid(in, calc.Refusal());
        named += said.material >= 0 ? 1 : 0;
        sieves += said.sieves.empty() ? 0 : 1;
        expectTheCauseSaidHolds(in, calc);
    }
    // Refusals of both kinds were met.
    EXPECT_GT(refused, 15);
    EXPECT_GT(named, 0);
    EXPECT_GT(sieves, 0);
}

// Random starts of the generated set, in the band and out of it, at every decimals mode of the window: what comes
// back meets every promise and is the nearest the target on the grid the window shows.
TEST(BlendAutoCalc, RandomStartsComeBackNearestOnTheShownGrid)
{
    for (const bc::Generated &g : bc::Generate(300, 20261215)) {
        std::string label = std::string(g.mix->name) + ", " + std::to_string(g.decimals) + " decimals:";
        for (const bc::Start &s : g.start)
            label += " " + s.ratio.toStdString() + (s.fixed ? "(固定)" : "");
        SCOPED_TRACE(label);
        const TBlendAutoCalc::Input in = bc::InputOf(*g.mix, g.start, g.decimals);
        const TBlendAutoCalc calc(in);
        expectPromisesKept(in, calc, &g.witness);
        expectNearestOnTheGrid(in, calc);
    }
}

// Everyday starts of the generated set (seven mixes of 6 to 10 sieves, 2 to 6 materials, up to two fixed ratios,
// the window showing 0, 1 or 2 decimals), each with a blend on its terms that meets the band.
TEST(BlendAutoCalc, EverydayStartsKeepEveryPromise)
{
    const std::vector<bc::Generated> set = bc::Generate(100, 20240601);
    ASSERT_EQ(set.size(), 100u);
    int inBand = 0;
    for (const bc::Generated &g : set) {
        std::string label = std::string(g.mix->name) + ", " + std::to_string(g.decimals) + " decimals:";
        for (const bc::Start &s : g.start)
            label += " " + s.ratio.toStdString() + (s.fixed ? "(固定)" : "");
        SCOPED_TRACE(label);
        const TBlendAutoCalc::Input in = bc::InputOf(*g.mix, g.start, g.decimals);
        inBand += bc::InBand(in, textsOf(g.start)) ? 1 : 0;
        const TBlendAutoCalc calc(in);
        expectPromisesKept(in, calc, &g.witness);
    }
    // Starts in the band and out of it both count.
    EXPECT_GT(inBand, 20);
    EXPECT_LT(inBand, 80);
}

} // namespace
