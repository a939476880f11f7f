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
