// Every generator of passing percentages in the program, over the ranges a laboratory keeps for them: the hot bins'
// passings of the site mix simulation, the extraction simulation of the trial mix and the sieve-test generator of
// the aggregate tests. (It stands with the aggregate tests because theirs is the highest library that holds one of
// them.) The gradations drawn never rise on a finer sieve and keep to their ranges; the hot-bin calculation of the
// plant draws nothing and holds its own gradations to the same rule (HotbinSimulationTest).
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "calc/sitemix/TGHSimulation.h"
#include "calc/sitemix/TSikenneriChusyutu.h"
#include "core/RangeText.h"
#include "labtests/HuruiGrid.h"
#include "platform/DelphiFormat.h"
#include "platform/Random.h"
#include "record/SiteMixRecords.h"

namespace {

// A sieve of a case: its position in the series (0 "106.0" … 17 "75μ") and the range of its passing.
using Ranges = std::vector<std::pair<int, const char *>>;

struct GradationCase {
    const char *what;
    Ranges ranges;
};

// Ranges as laboratories keep them: hot bins whose fines overlap from sieve to sieve, a fine bin, aggregates and a
// dense-graded band.
const GradationCase kCases[] = {
    {"coarse bin 13-20, its fines", {{6, "100"}, {7, "85_100"}, {8, "5_40"}, {9, "0_10"}, {10, "0_5"}, {11, "0.5_3"},
                                     {12, "0.5_2.5"}, {13, "0.5_2.2"}, {15, "0.4_2"}, {16, "0.5_3"}, {17, "0.3_2.5"}}},
    {"middle bin 5-13", {{7, "100"}, {8, "90_100"}, {9, "40_70"}, {10, "0_10"}, {11, "0_6"}, {12, "0.5_4"},
                         {13, "0.5_3"}, {15, "0.3_2.5"}, {16, "0.3_2.5"}, {17, "0.2_2"}}},
    {"bin 2.5-5", {{9, "100"}, {10, "80_100"}, {11, "5_30"}, {12, "2_15"}, {13, "1_10"}, {15, "1_8"}, {16, "0.5_6"},
                   {17, "0.5_5"}}},
    {"fine bin 0-2.5", {{10, "100"}, {11, "85_100"}, {12, "55_75"}, {13, "35_55"}, {15, "20_35"}, {16, "10_22"},
                        {17, "6_14"}}},
    {"crushed stone 6号", {{7, "100"}, {8, "85_100"}, {10, "0_15"}, {11, "0_5"}, {17, "0_1.5"}}},
    {"crushed sand", {{9, "100"}, {10, "90_100"}, {11, "75_95"}, {12, "50_75"}, {13, "30_55"}, {15, "15_35"},
                      {16, "6_20"}, {17, "3_12"}}},
    {"dense-graded 13", {{7, "100"}, {8, "95_100"}, {10, "55_70"}, {11, "35_50"}, {13, "18_30"}, {15, "10_21"},
                         {16, "6_16"}, {17, "4_8"}}},
};

double Lower(const char *range) { return std::max(0.0, std::min(GetRangeMin(range), GetRangeMax(range))); }
double Upper(const char *range) { return std::min(100.0, std::max(GetRangeMin(range), GetRangeMax(range))); }

// The passings a generator draws for the sieves of a case, in their order; nullopt where it writes none.
using Generator = std::function<std::vector<std::optional<double>>(const Ranges &)>;
// How far a passing may lie from the range of its sieve: a range of its own, or the ± 2 % of the extraction
// simulation around the middle of the range (the combined gradation it is given), with the rounding of the texts.
struct Member {
    const char *name;
    Generator generate;
    double slack;
    bool aroundTheMiddle;
};

std::optional<double> Number(const QString &text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

std::vector<std::optional<double>> SiteMix(const Ranges &ranges)
{
    TIGHSimData sim{};
    std::vector<int> rows;
    for (const auto &[p, range] : ranges) {
        sim.IBin[2].Ryudo[p] = QString::fromLatin1(range);
        rows.push_back(p);
    }
    TIGenbaHaigo g{};
    sitemix::GetSimulationData(sim, {false, false, true, false, false, false}, rows, g);
    std::vector<std::optional<double>> out;
    for (size_t q = 0; q < rows.size(); ++q)
        out.push_back(Number(g.IBin[2].IRyudo[q].str()));
    return out;
}

std::vector<std::optional<double>> Extraction(const Ranges &ranges)
{
    std::vector<QString> combined, generated(ranges.size());
    for (const auto &[p, range] : ranges)
        combined.push_back(platform::FormatFloat(QStringLiteral("0.0"), (Lower(range) + Upper(range)) / 2));
    std::vector<std::optional<double>> out;
    for (const QString &v : sitemix::GenerateExtractedRows(combined, generated, 0, int(ranges.size()) - 1, 2))
        out.push_back(Number(v));
    return out;
}

std::vector<std::optional<double>> SieveTest(const Ranges &ranges)
{
    // The sieve-test grid's rows: the sieves, the pan, the total and the fineness modulus.
    QStringList rows, sieves, texts;
    for (int p = 0; p <= 18; ++p) {
        sieves << HuruiFuruimeLabel(p);
        texts << QString();
    }
    for (const auto &[p, range] : ranges) {
        rows << HuruiFuruimeLabel(p);
        texts[p] = QString::fromLatin1(range);
    }
    rows << HuruiFuruimeLabel(18) << QStringLiteral("計") << QStringLiteral("粗粒率");
    const std::vector<std::optional<QString>> column = HuruiSimPassings(rows, sieves, texts);
    std::vector<std::optional<double>> out;
    for (size_t i = 0; i < ranges.size(); ++i)
        out.push_back(column[i] ? Number(*column[i]) : std::nullopt);
    return out;
}

TEST(GeneratedGradations, EveryPassingFallsOrStaysWithTheSieveAndKeepsToItsRange)
{
    const Member members[] = {{"site mix simulation (hot bins)", SiteMix, 0.05, false},
                              {"extraction simulation", Extraction, 2.05, true},
                              {"sieve-test generator", SieveTest, 0.005, false}};
    for (const Member &m : members)
        for (const GradationCase &c : kCases)
            for (std::uint32_t seed = 1; seed <= 40; ++seed) {
                SCOPED_TRACE(testing::Message() << m.name << ", " << c.what << ", seed " << seed);
                platform::SetRandSeed(seed);
                const std::vector<std::optional<double>> passing = m.generate(c.ranges);
                ASSERT_EQ(passing.size(), c.ranges.size());
                double coarser = 100;
                for (size_t i = 0; i < passing.size(); ++i) {
                    const char *range = c.ranges[i].second;
                    ASSERT_TRUE(passing[i] || Upper(range) == 0) << "sieve " << c.ranges[i].first;
                    const double v = passing[i].value_or(0);
                    EXPECT_LE(v, coarser) << "sieve " << c.ranges[i].first << " rises";
                    const double middle = (Lower(range) + Upper(range)) / 2;
                    const double lo = m.aroundTheMiddle ? middle : Lower(range);
                    const double hi = m.aroundTheMiddle ? middle : Upper(range);
                    EXPECT_GE(v, lo - m.slack) << "sieve " << c.ranges[i].first;
                    EXPECT_LE(v, hi + m.slack) << "sieve " << c.ranges[i].first;
                    coarser = v;
                }
                if (HasFailure())
                    return;
            }
}

} // namespace
