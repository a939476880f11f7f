#pragma once
#include <array>
#include <vector>

#include <QString>

// Materials a plant laboratory meets every day, with gradations and densities as their usual test results give
// them, and the band and target of a dense-graded 13 mix (密粒度アスコン13). Shared by the tables of realistic
// blends of the calculation tests.
namespace labmix {

constexpr int kSieveCount = 8;
// The sieves of the mix by series index: 19.0, 13.2, 4.75, 2.36 mm, 600, 300, 150, 75 μm.
constexpr std::array<int, kSieveCount> kSieveIndex = {7, 8, 10, 11, 13, 15, 16, 17};

struct Material {
    const char *name;
    std::array<const char *, kSieveCount> passing; // "" above a stone dust's sizes
    const char *density;                           // the density used in calculation
    const char *oldAsphalt = "";                   // a recycled aggregate's old-asphalt content (%)
};

inline const Material k5 = {"5号砕石", {"95", "30", "3", "1.5", "1.0", "0.8", "0.6", "0.4"}, "2.660"};
inline const Material k6 = {"6号砕石", {"100", "96", "10", "2.5", "1.5", "1.2", "1.0", "0.7"}, "2.665"};
inline const Material k7 = {"7号砕石", {"100", "100", "90", "6", "2.5", "2.0", "1.5", "1.0"}, "2.670"};
inline const Material kCoarseSand = {"粗目砂", {"100", "100", "100", "85", "45", "20", "6", "1.5"}, "2.610"};
inline const Material kFineSand = {"細目砂", {"100", "100", "100", "100", "90", "55", "18", "4"}, "2.590"};
inline const Material kScreenings = {"スクリーニングス", {"100", "100", "100", "90", "45", "32", "20", "12"}, "2.680"};
inline const Material kStoneDust = {"石粉", {"", "", "", "", "100", "99", "94", "82"}, "2.720"};
inline const Material kRecycled13 = {"再生骨材13-0", {"100", "97", "62", "45", "25", "16", "10", "7"}, "2.480", "4.8"};
inline const Material kRecycled5 = {"再生骨材5-0", {"100", "100", "96", "70", "38", "24", "15", "9"}, "2.450", "6.5"};

inline const std::array<const char *, kSieveCount> kBand = {"100", "95_100", "55_70", "35_50",
                                                            "18_30", "10_21", "6_16",  "4_8"};
inline const std::array<const char *, kSieveCount> kTarget = {"100", "97.5", "62.5", "42.5",
                                                              "24.0", "15.5", "11.0", "6.0"};
// The sieve labels as the blend grid shows them.
inline const std::array<const char *, kSieveCount> kLabel = {"19.0", "13.2", "4.75", "2.36",
                                                             "600μ", "300μ", "150μ", "75μ"};

inline QString text(const char *s) { return QString::fromUtf8(s); }

// One material of a blend with its starting ratio and whether it is fixed ("自動計算時に配合率を固定する骨材").
struct Start {
    const Material *m;
    const char *ratio;
    bool fixed = false;
};

} // namespace labmix
