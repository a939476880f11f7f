// The check of a typed name that is stored as CP932 text of a fixed number of bytes.
#include <gtest/gtest.h>

#include "core/StoredName.h"
#include "platform/Cp932.h"

namespace {

struct NameCase {
    const char *name;
    int maxBytes;
    const char *refusal; // "" when the name can be stored
};

const NameCase kNameCases[] = {
    // Two names that differ only in characters outside the code page would both be stored as "?衝突".
    {"😀衝突", 128, "混合物名に保存できない文字があります: 「😀」\nこの文字を使わない名前にしてください。"},
    {"😁衝突", 128, "混合物名に保存できない文字があります: 「😁」\nこの文字を使わない名前にしてください。"},
    {"𠀋と😀と𠀋", 128, "混合物名に保存できない文字があります: 「𠀋」 「😀」\nこの文字を使わない名前にしてください。"},
    // Characters the code page holds only as others: a place that stores a name as given refuses them, naming the
    // one a typed name takes them as.
    {"A〜B¥", 128, "混合物名に保存できない文字があります: 「〜」（記録すると「～」） 「¥」（記録すると「￥」）\n"
                   "この文字を使わない名前にしてください。"},
    // Characters the code page holds, the ones a conversion often gets wrong among them, and "?" itself.
    {"①～－ｱ髙?", 128, ""},
    // The length counts CP932 bytes: a full-width character takes two.
    {"密粒度ＡＳ混合物１３", 20, ""},
    {"密粒度ＡＳ混合物１３Ｆ", 20,
     "混合物名が長すぎます。半角20文字（全角10文字）までで入力してください（いまは半角22文字分）。"},
    {"abcdefghijklmnopqrstu", 20,
     "混合物名が長すぎます。半角20文字（全角10文字）までで入力してください（いまは半角21文字分）。"},
    {"", 20, ""},
};

} // namespace

TEST(StoredName, RefusesCharactersOutsideCp932AndNamesLongerThanTheirField)
{
    for (const NameCase &c : kNameCases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(StoredNameRefusal(QStringLiteral("混合物名"), name, c.maxBytes), QString::fromUtf8(c.refusal))
            << c.name;
        // What is accepted comes back from its bytes as typed, within its field.
        if (*c.refusal == '\0') {
            const QByteArray bytes = platform::cp932::encode(name);
            EXPECT_EQ(platform::cp932::decode(bytes), name) << c.name;
            EXPECT_LE(bytes.size(), c.maxBytes) << c.name;
        }
    }
}

// The one rule of every stored name: the blanks at its ends, half-width and full-width, are not part of it; blanks
// alone are no name; a tab or a line feed inside it is refused, as are characters the code page lacks.
TEST(StoredName, BlanksAtTheEndsAreDroppedAndBlankOrControlNamesRefused)
{
    const struct {
        const char *typed;
        const char *stored;  // the name as stored
        const char *refusal; // "" when it can be stored
    } cases[] = {
        {"MIX9 ", "MIX9", ""},
        {"P2\u3000", "P2", ""},
        {"\u3000 P2 \u3000", "P2", ""},
        {"\tP3\r\n", "P3", ""}, // a cell pasted with its line end
        {"密粒 13\u3000改", "密粒 13\u3000改", ""}, // blanks inside are part of the name
        {"   ", "", "プラント名を入力してください。"},
        {"\u3000", "", "プラント名を入力してください。"},
        {"", "", "プラント名を入力してください。"},
        {"P\t2", "P\t2", "プラント名にタブや改行などの制御文字は使えません。"},
        {"P\n2", "P\n2", "プラント名にタブや改行などの制御文字は使えません。"},
        {"P\x7f" "2", "P\x7f" "2", "プラント名にタブや改行などの制御文字は使えません。"},
        {"P\u00852", "P\u00852", "プラント名にタブや改行などの制御文字は使えません。"},
        {" 😀P ", "😀P", "プラント名に保存できない文字があります: 「😀」\nこの文字を使わない名前にしてください。"},
        // A character the code page lacks is typed as the one it holds that looks the same.
        {"ｽﾄｱｽ60〜80 ", "ｽﾄｱｽ60～80", ""},
        {"密粒度 5〜13", "密粒度 5～13", ""},
        {"A−B‖C¥D¢£¬—", "A－B∥C￥D￠￡￢―", ""},
        {" abcde ", "abcde", "プラント名が長すぎます。半角4文字（全角2文字）までで入力してください（いまは半角5文字分）。"},
    };
    for (const auto &c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(StoredNameOf(typed), QString::fromUtf8(c.stored)) << c.typed;
        const int maxBytes = QString::fromUtf8(c.typed).contains(QLatin1String("abcde")) ? 4 : 32;
        EXPECT_EQ(TypedNameRefusal(QStringLiteral("プラント名"), typed, maxBytes), QString::fromUtf8(c.refusal))
            << c.typed;
    }
}
