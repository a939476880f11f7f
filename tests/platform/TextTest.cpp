#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Cp932.h"
#include "platform/DateTime.h"
#include "platform/ShortStr.h"
#include "platform/StoredText.h"

using namespace platform;

TEST(Cp932, RoundTripsWindowsOnlyCharactersByteForByte)
{
    const QString text = QStringLiteral("①～－ｱ配合");
    const QByteArray bytes = cp932::encode(text);
    EXPECT_EQ(bytes, QByteArray::fromHex("87408160817cb1947a8d87"));
    EXPECT_EQ(cp932::decode(bytes), text);
}

TEST(Cp932, UnmappableCharactersAreReplaced)
{
    EXPECT_EQ(cp932::encode(QStringLiteral("a\U0001F600b")), QByteArray("a?b"));
}

// Bytes that start no character (a text an older program cut inside a character, a damaged record) are read as
// characters of their own and stored back as the same bytes: never as "・" (0x8145), a character the record never
// held, and a field nobody edited is saved as it was. What follows such a byte is read as itself.
TEST(Cp932, BytesThatStartNoCharacterAreStoredBackAsTheyWere)
{
    const struct {
        QByteArray bytes;
        QString readable; // the characters read as themselves, in order
    } cases[] = {
        {QByteArray("ab\x81", 3), QStringLiteral("ab")},        // cut after the lead byte
        {QByteArray("\x80\xA0\xFD\xFE\xFF", 5), QString()}, // bytes no Shift_JIS text holds
        {QByteArray("\x85\x40", 2), QStringLiteral("@")},       // a pair the code page leaves unassigned
        {QByteArray("\x81 A", 3), QStringLiteral(" A")},         // a lead byte before a blank
        {QByteArray("\x88\x9f\x81", 3), QStringLiteral("亜")},
    };
    for (const auto &c : cases) {
        const QString text = cp932::decode(c.bytes);
        EXPECT_EQ(cp932::encode(text), c.bytes) << c.bytes.toHex().toStdString();
        EXPECT_FALSE(text.contains(QChar(0x30FB))) << c.bytes.toHex().toStdString();
        QString readable;
        for (const QChar ch : text)
            if (!cp932::isByteKept(ch.unicode()))
                readable += ch;
        EXPECT_EQ(readable, c.readable) << c.bytes.toHex().toStdString();
        EXPECT_TRUE(cp932::holds(text));

        // A record's field read from its bytes and set again from its text (a window that shows and stores it).
        ShortStr<8> field;
        field.setBytes(c.bytes);
        field = field.str();
        EXPECT_EQ(field.bytes(), c.bytes) << c.bytes.toHex().toStdString();
    }
    EXPECT_EQ(BytesNotRead(cp932::decode(QByteArray("a\x81", 2))), QStringLiteral("0x81"));
    EXPECT_EQ(BytesNotRead(QStringLiteral("a・")), QString());
}

// A text the field cannot hold whole is refused, naming it and saying why, and the field keeps what it held; one
// it holds (a list's tabs and line ends included) is stored with its unused bytes zero.
TEST(ShortStr, RefusesATextItCannotHoldWholeAndKeepsWhatItHeld)
{
    const struct {
        QString text;
        QString kept;   // null: refused
        QString reason; // words of the refusal
    } cases[] = {
        {QStringLiteral("配合"), QStringLiteral("配合"), {}},
        {QStringLiteral("ab配"), QStringLiteral("ab配"), {}},                    // 4 of 5 bytes
        {QStringLiteral("ｱｲｳｴｵ"), QStringLiteral("ｱｲｳｴｵ"), {}},                 // half-width kana: a byte each
        {QStringLiteral("配合設"), QString(), QStringLiteral("長すぎ")},         // 6 bytes
        {QStringLiteral("abcdef"), QString(), QStringLiteral("半角5文字")},
        {QStringLiteral("a\u0001b"), QString(), QStringLiteral("制御文字")},
        {QStringLiteral("a\u007f"), QString(), QStringLiteral("制御文字")},
        {QStringLiteral("a\tb"), QStringLiteral("a\tb"), {}},  // a list's separators
        {QStringLiteral("a\r\nb"), QStringLiteral("a\r\nb"), {}},
        {QStringLiteral("a") + QChar(0xD83D), QString(), QStringLiteral("U+D83D")}, // half a character
        {QStringLiteral("a😀"), QString(), QStringLiteral("保存できない文字")},
        {QStringLiteral("a?b"), QStringLiteral("a?b"), {}},
        // Characters the code page holds only as others would be stored changed: refused, named with what they become.
        {QStringLiteral("A〜B"), QString(), QStringLiteral("「〜」（記録すると「～」）")},
        {QStringLiteral("¥500"), QString(), QStringLiteral("「¥」（記録すると「￥」）")},
        {QStringLiteral("a‖−"), QString(), QStringLiteral("「‖」（記録すると「∥」） 「−」（記録すると「－」）")},
        {QStringLiteral("A～B"), QStringLiteral("A～B"), {}},
    };
    for (const auto &c : cases) {
        ShortStr<5> s(QStringLiteral("前"));
        QString refusal;
        try {
            s = c.text;
        } catch (const StoredTextError &e) {
            refusal = e.message();
        }
        if (c.kept.isNull()) {
            EXPECT_TRUE(refusal.contains(c.reason)) << c.text.toStdString() << ": " << refusal.toStdString();
            EXPECT_EQ(s.str(), QStringLiteral("前")) << "the field keeps what it held";
        } else {
            EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
            EXPECT_EQ(s.str(), c.kept);
            for (int i = s.length(); i < 5; ++i)
                EXPECT_EQ(s.data[i], 0) << "unused bytes are zero";
        }
    }
}

// What a file or a database holds is read as it is held: a text longer than the field keeps its first bytes,
// never half a double-byte character, half a character is kept as "?", a character the code page holds only as
// another as that other, a number longer than the field as the number, the reader told each time; a control
// character is kept. A list is refused naming its field when it is longer than the field.
TEST(ShortStr, AReaderTakesATextAsHeldAndIsToldWhatItsFieldKept)
{
    QList<ReadingStoredTexts::Change> told;
    {
        const ReadingStoredTexts reading([&](const ReadingStoredTexts::Change &c) { told << c; });
        ShortStr<5> a(QStringLiteral("配合設計"));
        EXPECT_EQ(a.str(), QStringLiteral("配合"));
        ShortStr<4> b(QStringLiteral("ab配合"));
        EXPECT_EQ(b.str(), QStringLiteral("ab配"));
        ShortStr<5> c(QStringLiteral("a\u0001b"));
        EXPECT_EQ(c.str(), QStringLiteral("a\u0001b"));
        ShortStr<5> d(QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b"));
        EXPECT_EQ(d.str(), QStringLiteral("a?b"));
        ShortStr<8> e(QStringLiteral("A〜B¥C"));
        EXPECT_EQ(e.str(), QStringLiteral("A～B￥C")); // the yen sign as the full-width one, not as "\\"
        ShortStr<8> f(QStringLiteral("000000000012")); // an origin's code, digits only
        EXPECT_EQ(f.str(), QStringLiteral("12"));
    }
    ASSERT_EQ(told.size(), 5);
    EXPECT_TRUE(told[0].cut);
    EXPECT_EQ(told[0].kept, QStringLiteral("配合"));
    EXPECT_TRUE(told[1].cut);
    EXPECT_FALSE(told[2].cut);
    EXPECT_EQ(told[2].notHeld, QStringLiteral("文字の欠け U+D83D"));
    EXPECT_EQ(told[3].notHeld, QStringLiteral("「〜」（記録すると「～」） 「¥」（記録すると「￥」）"));
    EXPECT_TRUE(ReadingStoredTexts::noteOf(told[3], QStringLiteral("印刷名1")).contains(QStringLiteral("「A～B￥C」として")));
    EXPECT_TRUE(told[4].number);
    EXPECT_EQ(told[4].kept, QStringLiteral("12"));
    EXPECT_TRUE(ReadingStoredTexts::noteOf(told[4], QStringLiteral("産地")).startsWith(QStringLiteral("産地の「000000000012」")));
    EXPECT_FALSE(ReadingStoredTexts::active());

    ShortStr<6> list;
    list.setList(QStringLiteral("1\t2\t3\t"));
    EXPECT_EQ(list.str(), QStringLiteral("1\t2\t3\t"));
    try {
        list.setList(QStringLiteral("10\t20\t30\t"), QStringLiteral("平均"));
        ADD_FAILURE() << "a list longer than its field is refused";
    } catch (const StoredTextError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("平均が長すぎます"))) << e.message().toStdString();
    }
    EXPECT_EQ(list.str(), QStringLiteral("1\t2\t3\t"));
}

// A number longer than its field is kept as the number, never cut into another: its plain text when that fits,
// else rounded to what the field holds. A text that is no number is refused (above).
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
        {"12.5", "12.5"},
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

// The characters written twice in the code page: each form reads as the character, encode writes the first.
TEST(Cp932, CharactersWrittenTwiceHaveEachOfTheirByteForms)
{
    const struct {
        QChar c;
        QList<QByteArray> forms;
    } cases[] = {
        {QChar(0x9AD9), {QByteArray::fromHex("FBFC"), QByteArray::fromHex("EEE0")}},         // 髙
        {QChar(0x2116), {QByteArray::fromHex("8782"), QByteArray::fromHex("FA59")}},         // №
        {QChar(0x3231), {QByteArray::fromHex("878A"), QByteArray::fromHex("FA58")}}, // ㈱
        {QChar(0xFFE2), {QByteArray::fromHex("81CA"), QByteArray::fromHex("EEF9"), QByteArray::fromHex("FA54")}}, // ￢
        {QChar(u'A'), {QByteArray("A")}},
        {QChar(0x6F22), {QByteArray::fromHex("8ABF")}}, // 漢: one form
        {QChar(0x301C), {}},                            // 〜: none of its own
    };
    for (const auto &c : cases) {
        QList<QByteArray> forms = platform::cp932::byteForms(c.c);
        EXPECT_EQ(forms.value(0), c.forms.value(0)) << QString(c.c).toStdString() << " first as encode writes it";
        QList<QByteArray> expected = c.forms;
        std::sort(forms.begin(), forms.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(forms, expected) << QString(c.c).toStdString();
        for (const QByteArray &form : c.forms)
            EXPECT_EQ(platform::cp932::decode(form), QString(c.c));
    }
}
