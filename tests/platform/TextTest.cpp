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
