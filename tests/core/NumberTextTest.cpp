#include <gtest/gtest.h>

#include "core/NumberShorthands.h"
#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/Rounding.h"
#include "core/SettingsStore.h"
#include "platform/HalfWidthNumber.h"
#include "platform/NumberInput.h"

#include <cmath>
#include <vector>

using platform::toTDateTime;

TEST(NumberText, StrToFloatOrZeroReadsOnlyNumberTexts)
{
    struct Case { const char *text; double value; };
    const Case cases[] = {
        {"", 0},     {"-", 0},      {"1,234", 0},     {" 12.5 ", 12.5}, {"1e3", 1000}, {"3E2", 300},
        {".5", 0.5}, {"5.", 5},     {" -2 ", -2},      {"+1.5", 1.5},    {"3.8%", 0},   {"1e", 0},
        {".", 0},    {"1.2.3", 0},  {"\t1", 0},        {"1e400", 0},     {"１２", 12},  {"0x10", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StrToFloatOrZero(QString::fromUtf8(c.text)), c.value) << "'" << c.text << "'";
}

// A number typed with a Japanese input method on reads as typed, in every conversion; texts that are not numbers
// in half width are not numbers in full width either.
TEST(NumberText, FullWidthNumbersReadAsTheirAsciiForms)
{
    struct Case { const char *text; double number; double numOnly; int integer; Currency currency; };
    const Case cases[] = {
        {"１２１０．０", 1210, 1210, 0, 12100000},
        {"－３", -3, -3, -3, -30000},
        {"−０．５", -0.5, -0.5, 0, -5000},
        {"．５", 0.5, 0.5, 0, 5000},
        {"＋７", 7, 7, 7, 70000},
        {"　２．４００　", 2.4, 2.4, 0, 24000},
        {"１ｅ３", 1000, 1000, 0, 10000000},
        {"１２3.5", 123.5, 123.5, 0, 1235000},
        {"約１，２３４．５ｇ", 0, 1234.5, 0, 0},
        {"１０－２０", 0, 0, 0, 0},
        {"－", 0, 0, 0, 0},
        {"１２ａ", 0, 12, 0, 0},
    };
    for (const Case &c : cases) {
        const QString t = QString::fromUtf8(c.text);
        EXPECT_EQ(StrToFloatOrZero(t), c.number) << c.text;
        EXPECT_EQ(StrToFloatNumOnly(t), c.numOnly) << c.text;
        EXPECT_EQ(StrToIntOrZero(t), c.integer) << c.text;
        EXPECT_EQ(RoundStrToInt(t), c.currency) << c.text;
    }
    EXPECT_EQ(StrToIntOrZero(QStringLiteral("１２")), 12);
    // Everything else of the text stays: labels and range separators keep their full-width forms.
    EXPECT_EQ(platform::HalfWidthNumberText(QStringLiteral("①－②　１０～２０ｍｍ")), QStringLiteral("①-② 10～20ｍｍ"));
}

TEST(NumberText, StrToFloatNumOnlyKeepsSignsPointsAndDigits)
{
    struct Case { const char *text; double value; };
    const Case cases[] = {
        {"  ", 0},       {"3.8以上", 3.8}, {"-1.5%", -1.5},  {"1,234.5", 1234.5}, {"約1,234.5ｇ", 1234.5},
        {"10-20", 0},    {"abc", 0},       {"1.2.3", 0},     {" 1 2 ", 12},        {"\r\n", 0},
        {"1e5", 1e5},    {"1E-3", 0.001},  {"2.5e1ｇ", 25},   {"約1e3g", 1000},     {"e5", 5},
        {"3.8 degrees", 3.8},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StrToFloatNumOnly(QString::fromUtf8(c.text)), c.value) << "'" << c.text << "'";
}

// One reading of a typed number for the whole program: each text is run through the number fields' check
// (platform::NumberRefusal) and through every reader the calculations use. A text a field takes reads as the same
// number everywhere, as an integer too where an integer field takes it; an exponent is refused where it is typed,
// and still read as itself by every reader (a file may hold one).
TEST(NumberText, EveryReaderReadsATypedNumberAsTheFieldTakesIt)
{
    struct Case {
        const char *text;
        bool taken;   // by a field that takes any number
        double value; // what every reader reads (0 for a text no reader reads as a number)
    };
    const Case cases[] = {
        {"abc", false, 0},      {"1,05", false, 0},    {"１２．５", true, 12.5}, {" 9.0", true, 9},
        {"-5", true, -5},       {"－５", true, -5},     {"−5", true, -5},        {"ー5", false, 0},
        {"0", true, 0},         {"-0", true, 0},       {"+3", true, 3},         {".5", true, 0.5},
        {"5.", true, 5},        {"　７", true, 7},      {"7 ", true, 7},         {"12.50 ", true, 12.5},
        {"１２3.5", true, 123.5}, {"999999999", true, 999999999.0},
        {"2147483648", false, 2147483648.0}, // beyond any quantity a field means: refused, read as itself
        {"2.5e1", false, 25},   {"1E-3", false, 0.001}, {"1e5", false, 1e5},     {"1e308", false, 1e308},
        {"１ｅ３", false, 1000},
    };
    for (const Case &c : cases) {
        const QString t = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::NumberRefusal(QStringLiteral("値"), t).isEmpty(), c.taken);
        double read = -1;
        const bool number = TryStrToFloat(t, read);
        EXPECT_EQ(number, c.value != 0 || c.taken);
        if (!number)
            continue;
        EXPECT_EQ(read, c.value);
        EXPECT_EQ(StrToFloatOrZero(t), c.value);
        EXPECT_EQ(shorthand::N(t), c.value);
        EXPECT_EQ(StrToFloatNumOnly(t), c.value);
        EXPECT_EQ(GetRangeMin(t), c.value);
        EXPECT_EQ(GetRangeMax(t), c.value);
        EXPECT_EQ(RandomInRange(t), c.value);
        EXPECT_EQ(RandomInRangeNum(t), float(c.value));
        if (std::fabs(c.value) < 1e14) {
            EXPECT_EQ(RoundStrToInt(t), Currency(std::llround(c.value * 10000)));
        }
        // An integer field takes the whole numbers a quantity can mean, which the integer reader reads alike.
        const bool integerTaken = platform::NumberRefusal(QStringLiteral("値"), t, {.integer = true}).isEmpty();
        EXPECT_EQ(integerTaken, c.taken && c.value == std::trunc(c.value) && !t.contains(QLatin1Char('.'))
                                    && !t.contains(QChar(0xFF0E)) && std::fabs(c.value) <= platform::kNumberLimit);
        if (integerTaken) {
            EXPECT_EQ(StrToIntOrZero(t), int(c.value));
        }
    }
}

// The one reading of a whole number: what an integer field takes, in the 32-bit range; no hexadecimal, no point,
// no separator, which no field takes either.
TEST(NumberText, StrToIntOrZeroReadsIntegerTextsOfThe32BitRange)
{
    struct Case { const char *text; int value; };
    const Case cases[] = {
        {"12", 12},          {"12.0", 0},         {" 7", 7},           {"7 ", 7},        {"3000000000", 0},
        {"-2147483648", -2147483648}, {"2147483647", 2147483647}, {"2147483648", 0}, {"$1F", 0},
        {"0x10", 0},         {"x10", 0},          {"-$10", 0},         {"", 0},          {"+5", 5},
        {"00000000000012", 12}, {"1e3", 0},       {"02", 2},           {"1,234", 0},     {"99999999999999999999", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StrToIntOrZero(QString::fromUtf8(c.text)), c.value) << "'" << c.text << "'";
}

TEST(NumberText, RoundStrToIntGivesExactTenThousandths)
{
    EXPECT_EQ(RoundStrToInt(QStringLiteral("33.3")) + RoundStrToInt(QStringLiteral("33.3"))
                  + RoundStrToInt(QStringLiteral("33.4")),
              1000000);
    struct Case { const char *text; Currency value; };
    const Case cases[] = {
        {"x", 0},          {"", 0},            {"12", 120000},     {"-0.5", -5000},   {"1,234.5", 12345000},
        {"0.00005", 1},    {"0.00004", 0},     {"1e2", 1000000},   {" 7 ", 70000},    {"1,23", 0},
        {"99999999999999999999", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RoundStrToInt(QString::fromUtf8(c.text)), c.value) << "'" << c.text << "'";
}

TEST(NumberText, DatesOfTheShortDateFormat)
{
    EXPECT_EQ(StrToDateOrZero(QStringLiteral("2024/04/01")), toTDateTime(QDate(2024, 4, 1)));
    EXPECT_EQ(StrToDateOrZero(QStringLiteral("2024/4/1")), toTDateTime(QDate(2024, 4, 1)));
    EXPECT_EQ(StrToDateOrZero(QString()), 0);
    EXPECT_EQ(StrToDateOrZero(QStringLiteral("2024/02/30")), 0);
    EXPECT_EQ(StrToDateOrZero(QStringLiteral("2024-04-01")), 0);
    EXPECT_TRUE(IsDateStr(QStringLiteral("1899/12/30"))) << "day 0 is still a date";
    EXPECT_FALSE(IsDateStr(QStringLiteral("2024/04/01 10:30")));
    EXPECT_EQ(StrToDateTimeOrZero(QStringLiteral("2024/04/01 10:30")), 0);
    EXPECT_EQ(StrToDateTimeOrZero(QStringLiteral("2024/04/01")), toTDateTime(QDate(2024, 4, 1)));
}

TEST(NumberText, TextsFromNumbersMasksAndFlags)
{
    EXPECT_EQ(FloatToStrOrBlank(0), QString());
    EXPECT_EQ(FloatToStrOrBlank(0.5), QStringLiteral("0.5"));
    EXPECT_EQ(IntToStrOrBlank(0), QString());
    EXPECT_EQ(IntToStrOrBlank(-3), QString());
    EXPECT_EQ(IntToStrOrBlank(12), QStringLiteral("12"));

    EXPECT_EQ(GetKetaFormat(0), QStringLiteral("0"));
    EXPECT_EQ(GetKetaFormat(3), QStringLiteral("0.000"));
    EXPECT_EQ(GetKetaFormat(7), QStringLiteral("0.0000000"));
    EXPECT_EQ(GetKetaFormat(8), QStringLiteral("0"));
    EXPECT_EQ(GetKetaFormat(-1), QStringLiteral("0"));

    struct Case { const char *text; int count; const char *mask; };
    const Case cases[] = {
        {"12.340", 3, "0.000"}, {"12", 0, "0"},          {"abc", 0, "0"},   {"0.1234567", 7, "0"},
        {"1.5 ", 2, "0.00"},    {"1.5e3", 3, "0.000"},  {"0.123456", 6, "0.000000"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(GetDecimalCount(QString::fromUtf8(c.text)), c.count) << c.text;
        EXPECT_EQ(GetKetaFormatOf(QString::fromUtf8(c.text)), QString::fromUtf8(c.mask)) << c.text;
    }

    EXPECT_EQ(BoolToTrueFalse(true), QStringLiteral("True"));
    EXPECT_EQ(BoolToTrueFalse(false), QStringLiteral("False"));
    EXPECT_TRUE(IsTrueStr(QStringLiteral("TRUE")));
    EXPECT_TRUE(IsTrueStr(QStringLiteral("True")));
    EXPECT_FALSE(IsTrueStr(QStringLiteral("true")));
    EXPECT_FALSE(IsTrueStr(QString()));
    EXPECT_TRUE(IsTrueStrOrEmpty(QString()));
    EXPECT_FALSE(IsTrueStrOrEmpty(QStringLiteral("False")));
}

namespace {
struct RoundCase { int n; double x; double expected; };

void expectRounding(const char *rule, std::initializer_list<RoundCase> cases)
{
    for (const RoundCase &c : cases)
        EXPECT_EQ(RoundKeta(c.n, c.x), c.expected) << rule << " RoundKeta(" << c.n << ", " << c.x << ")";
}
} // namespace

TEST(RoundKeta, HalfAwayFromZeroWithFourDecimalToleranceByDefault)
{
    expectRounding("absent", {{0, 2.5, 3}, {0, -2.5, -3}, {1, 0.25, 0.3}, {2, 2.675, 2.68}, {2, 2.67494, 2.67},
                              {0, 0.49995, 1}, {0, 0.49994, 0}, {1, 12.35, 12.4}, {3, 1.0005, 1.001},
                              {2, -1.005, -1.01}, {0, 0, 0}, {-1, 2.5, 3}, {1, 1e14, 1e14}});
    WriteSettingString(QStringLiteral("RoundON"), QStringLiteral("true"));
    expectRounding("\"true\" is not \"TRUE\"", {{0, 2.5, 3}, {2, 2.675, 2.68}});
    WriteSettingString(QStringLiteral("RoundON"), QStringLiteral("FALSE"));
    expectRounding("FALSE", {{0, 2.5, 3}});
}

TEST(RoundKeta, HalfToEvenWithoutToleranceUnderTRUE)
{
    WriteSettingString(QStringLiteral("RoundON"), QStringLiteral("TRUE"));
    // 12.35 lies below 12.35 as a double: the rule gives 12.3, whatever a caption elsewhere says.
    expectRounding("TRUE", {{0, 2.5, 2}, {0, 3.5, 4}, {1, -0.25, -0.2}, {2, 2.675, 2.67}, {1, 12.35, 12.3},
                            {0, 2.4999999, 2}, {1, 0.35, 0.3}, {0, -3.5, -4}});
}

TEST(RoundKeta, FollowsASettingChangeAtTheNextCall)
{
    EXPECT_EQ(RoundKeta(0, 0.5), 1);
    WriteSettingString(QStringLiteral("RoundON"), QStringLiteral("TRUE"));
    EXPECT_EQ(RoundKeta(0, 0.5), 0);
    WriteSettingString(QStringLiteral("RoundON"), QString());
    EXPECT_EQ(RoundKeta(0, 0.5), 1);
    EXPECT_TRUE(std::isnan(RoundKeta(2, NAN)));
}

TEST(RoundHalfAway, RoundsHalvesAwayFromZero)
{
    EXPECT_EQ(RoundHalfAway(2.5L), 3);
    EXPECT_EQ(RoundHalfAway(-2.5L), -3);
    EXPECT_EQ(RoundHalfAway(2.4999L), 2);
    EXPECT_EQ(RoundHalfAway(0.0L), 0);
    EXPECT_EQ(RoundHalfAway(1e12L), 2147483647);
}

// Sums of fractions, shares and ratios are formed at the digits the entries have: one-decimal sets that add up to
// 100.0 (of which the doubles added one by one give 100.00000000000001, as one set in fifty does) are exactly 100;
// sets that do not add up stay what they add up to.
TEST(SumAtDigits, FractionSetsAddingTo100AreExactly100)
{
    const std::vector<std::vector<double>> whole = {
        {52.7, 24.1, 23.2},           {1.2, 41.4, 38.2, 19.2},      {27.8, 7.7, 12.1, 33.7, 5.8, 12.9},
        {84.4, 9.9, 5.7},             {5.5, 32.7, 12.7, 13.4, 35.7}, {29.2, 42.2, 14.3, 11.9, 2.4},
        {24.1, 67.2, 8.7},            {33.3, 33.3, 33.4},            {30.0, 25.0, 20.0, 15.9, 3.5, 5.6},
        {33.33, 33.33, 33.34},        {100},                         {12.345, 87.655},
    };
    for (const auto &set : whole)
        EXPECT_EQ(SumAtDigits(set), 100.0) << set.size() << " entries from " << set.front();
    struct Case {
        std::vector<double> values;
        double sum;
    } const others[] = {{{52.7, 24.1, 23.3}, 100.1}, {{33.3, 33.3, 33.3}, 99.9}, {{}, 0}, {{-5, 105}, 100},
                        {{0.1, 0.2}, 0.3}};
    for (const Case &c : others)
        EXPECT_EQ(SumAtDigits(c.values), c.sum);
}
