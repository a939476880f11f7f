#include <gtest/gtest.h>

#include "platform/DelphiFormat.h"
#include "platform/JapaneseEra.h"
#include "platform/Random.h"

#include <cmath>
#include <limits>

using namespace platform;

TEST(FormatFloat, MasksOfTheSystem)
{
    struct Case { const char *mask; double value; const char *text; };
    const Case cases[] = {
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0.00", 2.675, "2.68"},   // rounded on the 15-digit decimal form, half away from zero
        {"0.00", 1.005, "1.01"},
        {"0.0", 0.04, "0.0"},
        {"0.0", -0.04, "0.0"},     // no "-0.0"
        {"0.000", 12.3456, "12.346"},
        {"0.0000000", 1.0 / 3, "0.3333333"},
        {"##0.0", 0.25, "0.3"},
        {"##0.0", 1234.56, "1234.6"},
        {"##0.00", 99.995, "100.00"},
        {"##0", 0.4, "0"},
        {"#,##0", 1234567.0, "1,234,567"},
        {"#,##0.0", -1234.55, "-1,234.6"},
        {"0000", 42, "0042"},
        {"00000", 123456, "123456"},
        {"#", 0, ""},
        {"#.##", 0.5, ".5"},
        {"0.0%", 12.34, "12.3%"},
        {"\"約\"0.0g", 3.14, "約3.1g"},
        {"0.0;(0.0);ゼロ", -1.25, "(1.3)"},
        {"0.0;(0.0);ゼロ", 0, "ゼロ"},
        {"", 0.1 + 0.2, "0.3"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.mask), c.value), QString::fromUtf8(c.text))
            << c.mask << " " << c.value;
    EXPECT_EQ(FormatFloat(QStringLiteral("0.0"), std::numeric_limits<double>::quiet_NaN()), QStringLiteral("NAN"));
    EXPECT_EQ(FormatFloat(QStringLiteral("0.0"), -INFINITY), QStringLiteral("-INF"));
}

TEST(FloatToStr, ShortestTextUpTo15SignificantDigits)
{
    struct Case { double value; const char *text; };
    const Case cases[] = {
        {0, "0"}, {-0.0, "0"}, {0.5, "0.5"}, {-12.25, "-12.25"}, {0.1 + 0.2, "0.3"}, {1.0 / 3, "0.333333333333333"},
        {100, "100"}, {123456789012345.0, "123456789012345"}, {1e15, "1E15"}, {1.5e20, "1.5E20"},
        {0.0001, "0.0001"}, {0.00001, "1E-5"}, {-2.5e-7, "-2.5E-7"}, {2.675, "2.675"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FloatToStr(c.value), QString::fromUtf8(c.text)) << c.value;
}

TEST(Format, FloatConversionsWithWidthAndPrecision)
{
    struct Case { const char *format; double value; const char *text; };
    const Case cases[] = {
        {"%1.0f", 2.5, "3"},      {"%1.1f", 0.25, "0.3"},       {"%1.2f", 2.675, "2.68"},
        {"%1.3f", -0.0004, "0.000"}, {"%6.1f", 2.25, "   2.3"}, {"%-6.1f|", 2.25, "2.3   |"},
        {"%f", 1.0, "1.00"},      {"%n", 1234567.891, "1,234,567.89"}, {"%1.1f%%", 12.34, "12.3%"},
        {"値=%1.2f", 1.5, "値=1.50"}, {"no value", 1.5, "no value"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Format(QString::fromUtf8(c.format), c.value), QString::fromUtf8(c.text)) << c.format;
}

TEST(Trim, StripsOnlyCharactersUpToSpaceNeverTheFullWidthSpace)
{
    EXPECT_EQ(Trim(QStringLiteral(" \t\r\n12.5 \x01")), QStringLiteral("12.5"));
    EXPECT_EQ(Trim(QStringLiteral("\u3000配合\u3000")), QStringLiteral("\u3000配合\u3000"));
    EXPECT_EQ(TrimLeft(QStringLiteral("  a  ")), QStringLiteral("a  "));
    EXPECT_EQ(TrimRight(QStringLiteral("  a  ")), QStringLiteral("  a"));
    EXPECT_EQ(Trim(QStringLiteral("   ")), QString());
}

TEST(TruncAndRound, TowardZeroAndHalfToEven)
{
    EXPECT_EQ(Trunc(-2.7), -2);
    EXPECT_EQ(Trunc(2.7), 2);
    EXPECT_EQ(Round(2.5), 2);
    EXPECT_EQ(Round(3.5), 4);
    EXPECT_EQ(Round(-2.5), -2);
    EXPECT_EQ(Round(2.51), 3);
    EXPECT_EQ(Trunc(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(Round(1e300), std::numeric_limits<qint64>::max());
}

TEST(JapaneseEra, EraBoundaries)
{
    struct Case { QDate date; const char *name; int year; };
    const Case cases[] = {
        {QDate(2019, 4, 30), "平成", 31}, {QDate(2019, 5, 1), "令和", 1},   {QDate(2024, 4, 1), "令和", 6},
        {QDate(1989, 1, 7), "昭和", 64},  {QDate(1989, 1, 8), "平成", 1},   {QDate(1926, 12, 25), "昭和", 1},
        {QDate(1926, 12, 24), "大正", 15}, {QDate(1912, 7, 29), "明治", 45}, {QDate(1899, 12, 30), "明治", 32},
        {QDate(1867, 12, 31), "", 1867},
    };
    for (const Case &c : cases) {
        const JapaneseEraDate e = japaneseEra(c.date);
        EXPECT_EQ(e.name, QString::fromUtf8(c.name)) << c.date.toString().toStdString();
        EXPECT_EQ(e.year, c.year) << c.date.toString().toStdString();
    }
    EXPECT_EQ(japaneseEra(QDate()).year, 0);
}

TEST(FormatDateTime, MasksOfTheSystem)
{
    const TDateTime d = toTDateTime(QDateTime(QDate(2020, 4, 1), QTime(9, 5, 7)));
    struct Case { const char *mask; const char *text; };
    const Case cases[] = {
        {"yyyy/mm/dd", "2020/04/01"},
        {"ggge\"年\"m\"月\"d\"日\"", "令和2年4月1日"},
        {"ggge", "令和2"},
        {"gge'年度'", "令和2年度"},
        {"ge", "令2"},
        {"yyyy\"年\"m\"月\"d\"日\"", "2020年4月1日"},
        {"yyyy年mm月dd日", "2020年04月01日"},
        {"mmmm", "4月"},
        {"m月d日", "4月1日"},
        {"yy/m/d", "20/4/1"},
        {"dddd", "水曜日"},
        {"yyyy-mm-dd-hh-nn-ss", "2020-04-01-09-05-07"},
        {"hh:mm", "09:05"},
        {"h:nn:ss", "9:05:07"},
        {"c", "2020/04/01 9:05:07"},
        {"ddddd", "2020/04/01"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.mask), d), QString::fromUtf8(c.text)) << c.mask;
    EXPECT_EQ(FormatDateTime(QStringLiteral("c"), toTDateTime(QDate(2019, 5, 1))), QStringLiteral("2019/05/01"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("ggge"), toTDateTime(QDate(2019, 5, 1))), QStringLiteral("令和1"));
}

TEST(Random, SeededSequencesRepeatAndStayInTheUnitInterval)
{
    SetRandSeed(42);
    double first[5];
    for (double &v : first) {
        v = Random();
        EXPECT_GE(v, 0.0);
        EXPECT_LT(v, 1.0);
    }
    SetRandSeed(42);
    for (double v : first)
        EXPECT_EQ(Random(), v);
}
