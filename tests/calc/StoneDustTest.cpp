// The stone-dust blend ratio: the formula and the columns the adopted share goes to.
#include <gtest/gtest.h>

#include "calc/mix/YoteiIsikoRyo.h"

namespace {

TEST(StoneDust, ShareOfTheAggregates)
{
    const struct {
        const char *asphalt;
        const char *dust;
        const char *ratio; // nullptr: no ratio
    } cases[] = {
        {"5.0", "6.0", "6.3"}, // 6 / 95 × 100 = 6.315…
        {"5.5", "5.0", "5.3"},
        {"", "6.0", "6.0"},
        {"5.0", "", "0.0"},
        {"abc", "4", "4.0"},
        {"100", "6.0", nullptr}, // no aggregate left: the box keeps its text
    };
    for (const auto &c : cases) {
        const auto r = YoteiIsikoHaigoritu(QString::fromLatin1(c.asphalt), QString::fromLatin1(c.dust));
        if (c.ratio)
            EXPECT_EQ(r.value_or(QStringLiteral("none")), QString::fromLatin1(c.ratio)) << c.asphalt << " " << c.dust;
        else
            EXPECT_FALSE(r.has_value());
    }
}

TEST(StoneDust, AdoptedShareGoesToTheStoneDustColumns)
{
    using Cells = std::vector<std::pair<int, QString>>;
    const QString s1 = QStringLiteral("石粉A"), s2 = QStringLiteral("石粉B");
    // Unsorted layout: stone dusts first.
    const std::vector<QString> unsorted = {"", s1, s2, "6号砕石", "粗目砂"};
    EXPECT_EQ(IsikoRatioCells(unsorted, s1, s2, QStringLiteral("6.4")), (Cells{{1, "3.2"}, {2, "3.2"}}));
    // Sorted layout without pigments and with one stone dust: the last column.
    const std::vector<QString> sorted = {"", "6号砕石", "粗目砂", s1};
    EXPECT_EQ(IsikoRatioCells(sorted, s1, QString(), QStringLiteral("6.3")), (Cells{{3, "6.3"}}));
    // A typed text goes in unchanged for one stone dust; halves of a non-number are 0.0.
    EXPECT_EQ(IsikoRatioCells(sorted, s1, QString(), QStringLiteral("abc")), (Cells{{3, "abc"}}));
    EXPECT_EQ(IsikoRatioCells(unsorted, s1, s2, QStringLiteral("abc")), (Cells{{1, "0.0"}, {2, "0.0"}}));
    // Only stone dust 2 registered: it gets the share (it used to get nothing).
    const std::vector<QString> second = {"", s2, "6号砕石"};
    EXPECT_EQ(IsikoRatioCells(second, QString(), s2, QStringLiteral("6.3")), (Cells{{1, "6.3"}}));
    // No stone dust: nothing.
    EXPECT_TRUE(IsikoRatioCells(unsorted, QString(), QString(), QStringLiteral("6.3")).empty());
}

} // namespace
