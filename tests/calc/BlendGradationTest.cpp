// The combined gradation of a blend: decimals, the blank top of a column, the "-" rows and the exact sum of 100.
#include <gtest/gtest.h>

#include "calc/mix/BlendGradation.h"

namespace {

TEST(BlendGradation, DecimalsOfTheDecimalsBox)
{
    const struct {
        const char *text;
        int decimals;
        const char *mask;
        const char *complementMask; // "補完(&I)": two decimals for a text it does not recognise
    } cases[] = {{"0", 0, "##0", "##0"},          {"1", 1, "##0.0", "##0.0"},  {"2", 2, "##0.00", "##0.00"},
                 {"3", 3, "##0.000", "##0.000"},  {"4", 1, "##0.0", "##0.00"}, {"", 1, "##0.0", "##0.00"},
                 {"x", 1, "##0.0", "##0.00"},     {" 2", 2, "##0.00", "##0.00"}, // read as every whole number is
                 {"02", 2, "##0.00", "##0.00"},   {"0x2", 1, "##0.0", "##0.00"}, {"2.0", 1, "##0.0", "##0.00"}};
    for (const auto &c : cases) {
        const TBlendDecimals d = BlendDecimalsOf(QString::fromLatin1(c.text));
        EXPECT_EQ(d.decimals, c.decimals) << c.text;
        EXPECT_EQ(d.mask, QString::fromLatin1(c.mask)) << c.text;
        EXPECT_EQ(d.complementMask, QString::fromLatin1(c.complementMask)) << c.text;
    }
}

TEST(BlendGradation, BlankTopPassesAll)
{
    using V = std::vector<double>;
    const struct {
        V in;
        V out;
    } cases[] = {
        {{0, 0, 95, 40, 0}, {100, 100, 95, 40, 0}}, // a 0 after the first positive value stays 0
        {{-1, 0.5, 0}, {100, 0.5, 0}},              // a small first value is a value, not a blank
        {{100, 80}, {100, 80}},
        {{0, 0}, {100, 100}},
        {{}, {}},
    };
    for (const auto &c : cases) {
        V v = c.in;
        FillLeadingBlanks(v);
        EXPECT_EQ(v, c.out);
    }
}

TEST(BlendGradation, CombinedGradationCountsBlankTopsAs100)
{
    // A coarse aggregate, a sand and a stone dust whose cells above 0.600 mm are empty.
    const std::vector<TBlendColumn> columns = {
        {QStringLiteral("50"), {"100", "60", "5", "1", "0"}},
        {QStringLiteral("40"), {"", "100", "90", "30", "5"}},
        {QStringLiteral("10"), {"", "", "", "100", "85"}},
    };
    const std::vector<double> combined = CombinedGradation(columns, 5, 1);
    const std::vector<double> expected = {100, 30 + 40 + 10, 2.5 + 36 + 10, 0.5 + 12 + 10, 0 + 2 + 8.5};
    ASSERT_EQ(combined.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_DOUBLE_EQ(combined[i], expected[i]) << i;

    // Each addend is rounded to the decimals: 33.3 % of 55.5 is 18.4815.
    const std::vector<TBlendColumn> one = {{QStringLiteral("33.3"), {"55.5"}}};
    EXPECT_DOUBLE_EQ(CombinedGradation(one, 1, 1)[0], 18.5);
    EXPECT_DOUBLE_EQ(CombinedGradation(one, 1, 2)[0], 18.48);
    EXPECT_DOUBLE_EQ(CombinedGradation(one, 1, 0)[0], 18);
}

TEST(BlendGradation, CombinedTextsShowDashAboveTheLargestSize)
{
    const TBlendDecimals dec;
    const std::vector<double> combined = {100, 100, 100, 99.9, 100};
    const std::vector<QString> noTargets;
    // Rows 0 and 1 are 100 with a 100 below; row 2 is 100 but the row below it is not; the last row has no row
    // below.
    EXPECT_EQ(CombinedGradationTexts(combined, noTargets, false, dec),
              (std::vector<QString>{"-", "-", "100.0", "99.9", "100.0"}));
    // A sum that misses 100 by a floating-point hair still counts as 100.
    const std::vector<double> two = {33.3 + 33.3 + 33.4, 100.0, 50};
    EXPECT_EQ(CombinedGradationTexts(two, noTargets, false, dec), (std::vector<QString>{"-", "100.0", "50.0"}));

    // With "規格値の無い粒度は計算しない" rows whose stored target is "-" show "-".
    const std::vector<double> mid = {95, 60, 40};
    const std::vector<QString> targets = {"95", "-", "40"};
    EXPECT_EQ(CombinedGradationTexts(mid, targets, true, dec), (std::vector<QString>{"95.0", "-", "40.0"}));
    EXPECT_EQ(CombinedGradationTexts(mid, targets, false, dec), (std::vector<QString>{"95.0", "60.0", "40.0"}));
}

TEST(BlendGradation, NextNeedsExactly100)
{
    using V = std::vector<QString>;
    const struct {
        V ratios;
        bool ok;
    } cases[] = {
        {{"33.3", "33.3", "33.4"}, true},
        {{"33.33", "33.33", "33.33"}, false},
        {{"33.33", "33.33", "33.34"}, true},
        {{"50", "50.0000"}, true},
        {{"50", "50.0001"}, false},
        {{"100", "abc"}, true}, // an unreadable ratio counts 0
        {{"99.9"}, false},
        {{}, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(RatiosMake100(c.ratios), c.ok) << c.ratios.size();
        EXPECT_EQ(RatiosNot100Reason(c.ratios).isEmpty(), c.ok) << c.ratios.size();
    }
    EXPECT_EQ(RatiosNot100Reason({}), QStringLiteral("配合率の合計が100%ではありません（合計 0%）"));
    EXPECT_EQ(RatiosNot100Reason({QStringLiteral("50"), QStringLiteral("50.0001")}),
              QStringLiteral("配合率の合計が100%ではありません（合計 100.0001%）"));
}

} // namespace
