#include <gtest/gtest.h>

#include "core/FullWidth.h"
#include "platform/Cp932.h"

using namespace platform;

TEST(FullWidth, HanToZenOnShiftJisText)
{
    struct Case { const char *in; const char *out; };
    const Case cases[] = {
        {"ABC123", "ＡＢＣ１２３"}, {"a-b", "ａ－ｂ"},     {"ｶﾞｷﾞ", "ガギ"},   {"ﾊﾟﾋﾟ", "パピ"},  {"ﾊﾞ", "バ"},
        {"ｳﾞ", "ウ゛"},            {"ｱﾟ", "ア゜"},       {"ｶﾟ", "カ゜"},     {"ﾞ", "ﾞ"},        {"ﾟｱ", "ﾟア"},
        {"ｺｰﾋｰ", "コーヒー"},      {"｢ｱ｣", "「ア」"},    {"配合率", "配合率"}, {"\\", "￥"},    {"~", "￣"},
        {"", ""},                  {"ｦｧｯﾝ", "ヲァッン"}, {"ﾎﾟﾄﾞﾂﾞ", "ポドヅ"}, {"(1/10mm)", "（１／１０ｍｍ）"},
        {"ｶ", "カ"},               {"12.5%", "１２．５％"}, {"a b", "ａ　ｂ"}, {"､｡･", "、。・"},
    };
    for (const Case &c : cases) {
        const QByteArray in = cp932::encode(QString::fromUtf8(c.in));
        EXPECT_EQ(cp932::decode(HanToZen(in)), QString::fromUtf8(c.out)) << c.in;
        EXPECT_EQ(HanToZenText(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    }
    // Double-byte characters, control bytes and a trailing lone lead byte pass byte for byte.
    const QByteArray raw = QByteArray::fromHex("87408160") + QByteArray("\t\x7F\x80\xA0\xFD", 5) + QByteArray("\x88");
    EXPECT_EQ(HanToZen(raw), raw);
}

TEST(FullWidth, CodeConversions)
{
    EXPECT_EQ(JisToSjis(0x2330), 0x824F); // ０
    EXPECT_EQ(JisToSjis(0x2422), 0x82A0); // あ
    EXPECT_EQ(JisToSjis(0x2521), 0x8340); // ァ
    EXPECT_EQ(JisToSjis(0x2560), 0x8380); // ム
    EXPECT_EQ(JisToSjis(0x3021), 0x889F); // 亜
    EXPECT_EQ(JisToSjis(0x7426), 0xEAA4); // 熙
    EXPECT_EQ(SjisCodeToStr(0x824F), QByteArray("\x82\x4F"));
    EXPECT_EQ(HanSignToZen('\\'), 0x818F);
    EXPECT_EQ(HanSignToZen(0xB0), 0x815B);
    EXPECT_EQ(HanSignToZen('A'), 'A');
    EXPECT_TRUE(IsSjisLeadByte(0x81));
    EXPECT_TRUE(IsSjisLeadByte(0xFC));
    EXPECT_FALSE(IsSjisLeadByte(0xA0));
    EXPECT_FALSE(IsSjisLeadByte(0xFD));
}
