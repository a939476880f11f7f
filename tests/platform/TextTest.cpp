#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "platform/DateTime.h"
#include "platform/ShortStr.h"

using namespace platform;

TEST(Cp932, RoundTripsWindowsOnlyCharactersByteForByte)
{
    const QString text = QStringLiteral("①～－ｱ配合");
    const QByteArray bytes = cp932::encode(text);
    EXPECT_EQ(bytes, QByteArray::fromHex("87408160817cb1947a8d87"));
    EXPECT_EQ(cp932::decode(bytes), text);
}

TEST(Cp932, UnmappableCharactersAndBrokenBytesAreReplaced)
{
    EXPECT_EQ(cp932::encode(QStringLiteral("a\U0001F600b")), QByteArray("a?b"));
    EXPECT_EQ(cp932::decode(QByteArray("a\x81", 2)), QStringLiteral("a・"));
}

TEST(ShortStr, CutsAtCapacityButNeverInsideADoubleByteCharacter)
{
    struct Case { QString in; int cap; QString out; };
    ShortStr<5> s5;
    s5 = QStringLiteral("配合設計");
    EXPECT_EQ(s5.str(), QStringLiteral("配合"));
    EXPECT_EQ(s5.length(), 4);
    EXPECT_EQ(s5.data[4], 0) << "unused bytes are zero";

    ShortStr<4> s4(QStringLiteral("ab配合"));
    EXPECT_EQ(s4.str(), QStringLiteral("ab配"));
    ShortStr<3> s3(QStringLiteral("ｱｲｳｴ"));
    EXPECT_EQ(s3.str(), QStringLiteral("ｱｲｳ")) << "half-width kana are one byte";
}

// A number longer than its field is kept as the number, never cut into another: its plain text when that fits,
// else rounded to what the field holds. Texts that are no numbers are cut as before.
TEST(ShortStr, ANumberLongerThanItsFieldIsKeptAsTheNumberNeverCut)
{
    struct Case {
        const char *text;
        const char *kept; // in a field of 8
    };
    const Case cases[] = {
        {"0000000050", "50"},         // not "00000000", which reads 0
        {"12.3456789", "12.34568"},   // not "12.34567"
        {"+0000012.5", "12.5"},       {"   9.0    ", "9.0"},
        {"99.9999999", "100.0000"},   {"-1.23456789", "-1.23457"},
        {"123456789", "1.2346E8"},    {"-0.000001234", "-1.23E-6"},
        {"１２．３４５６７８９", "12.34568"}, // full width, two bytes a character
        {"12.5", "12.5"},             {"2024/04/01", "2024/04/"}, // no number: cut
        {"ABCDEFGHIJ", "ABCDEFGH"},  {"1,234,567.8", "1,234,56"},
    };
    for (const Case &c : cases) {
        ShortStr<8> s(QString::fromUtf8(c.text));
        EXPECT_EQ(s.str(), QString::fromUtf8(c.kept)) << c.text;
    }
}

TEST(ShortStr, IsPackedAndReadsADamagedLengthAsCapacity)
{
    static_assert(sizeof(ShortStr<16>) == 17);
    ShortStr<4> s(QStringLiteral("abcd"));
    s.len = 200;
    EXPECT_EQ(s.str(), QStringLiteral("abcd"));
}

TEST(TDateTime, DayNumbersCountFrom30December1899)
{
    EXPECT_EQ(toTDateTime(QDate(1899, 12, 30)), 0.0);
    EXPECT_EQ(toTDateTime(QDate(2023, 3, 15)), 45000.0);
    EXPECT_EQ(toQDate(45000.75), QDate(2023, 3, 15));
    EXPECT_EQ(toQDateTime(45000.5).time(), QTime(12, 0));
}
