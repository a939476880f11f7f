// The target gradation: the median of a 粒度規格 band and the rule by which targets are stored.
#include <gtest/gtest.h>

#include "calc/mix/TMokuhyoRyudo.h"
#include "core/SettingsStore.h"

namespace {

struct MedianCase {
    const char *range;
    const char *median;
};

TEST(TargetGradation, MedianOfABand)
{
    const MedianCase cases[] = {
        {"0_5", "2.5"},    {"95_100", "97.5"}, {"100", "100.0"}, {"_5", "2.5"},
        // An open top is bounded by 100 %, never read as 0 (which gave half the lower bound).
        {"95_", "97.5"},   {"35_50", "42.5"},  {"2_7", "4.5"},   {"abc", "0.0"},
        {"10_x", "5.0"},   {"0.5_1.5", "1.0"}, {"", "0.0"},
    };
    for (const MedianCase &c : cases)
        EXPECT_EQ(TMokuhyoRyudo::GetCyuouRyudo(QString::fromUtf8(c.range)), QString::fromUtf8(c.median)) << c.range;
}

TEST(TargetGradation, MedianCellKeepsTheDashAndUnderscore)
{
    EXPECT_EQ(TMokuhyoRyudo::MedianCellText(QStringLiteral("-")), QStringLiteral("-"));
    EXPECT_EQ(TMokuhyoRyudo::MedianCellText(QStringLiteral("_")), QStringLiteral("_"));
    EXPECT_EQ(TMokuhyoRyudo::MedianCellText(QStringLiteral("90_100")), QStringLiteral("95.0"));
}

TEST(TargetGradation, RowsAboveTheMaximumSizeAreStoredAsDash)
{
    using V = std::vector<QString>;
    const struct {
        V typed;
        V stored;
    } cases[] = {
        {{"100", "100", "95"}, {"-", "100", "95"}},
        {{"100", "100.0", "100", "97.5"}, {"-", "-", "100", "97.5"}},
        {{"95", "100", "100"}, {"95", "-", "100"}}, // the last row has no next row
        {{"100"}, {"100"}},
        {{"abc", "100"}, {"abc", "100"}},
        {{}, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TMokuhyoRyudo::TargetsToStore(c.typed), c.stored);
}

} // namespace
