#include "core/FullWidth.h"

#include "platform/Cp932.h"

#include <array>
#include <utility>

namespace {

// JIS X 0208 row 5 (katakana) cell of each half-width letter 0xA6 (ｦ) to 0xDD (ﾝ); 0 for 0xB0 (ｰ, a sign).
constexpr std::array<unsigned char, 0xDE - 0xA6> kKanaCells{
    0x72, 0x21, 0x23, 0x25, 0x27, 0x29, 0x63, 0x65, 0x67, 0x43,             // ｦ ｧ ｨ ｩ ｪ ｫ ｬ ｭ ｮ ｯ
    0x00,                                                                   // ｰ
    0x22, 0x24, 0x26, 0x28, 0x2A,                                           // ｱ ｲ ｳ ｴ ｵ
    0x2B, 0x2D, 0x2F, 0x31, 0x33, 0x35, 0x37, 0x39, 0x3B, 0x3D,             // ｶ … ｿ
    0x3F, 0x41, 0x44, 0x46, 0x48,                                           // ﾀ ﾁ ﾂ ﾃ ﾄ
    0x4A, 0x4B, 0x4C, 0x4D, 0x4E,                                           // ﾅ ﾆ ﾇ ﾈ ﾉ
    0x4F, 0x52, 0x55, 0x58, 0x5B,                                           // ﾊ ﾋ ﾌ ﾍ ﾎ
    0x5E, 0x5F, 0x60, 0x61, 0x62,                                           // ﾏ ﾐ ﾑ ﾒ ﾓ
    0x64, 0x66, 0x68,                                                       // ﾔ ﾕ ﾖ
    0x69, 0x6A, 0x6B, 0x6C, 0x6D,                                           // ﾗ ﾘ ﾙ ﾚ ﾛ
    0x6F, 0x73};                                                            // ﾜ ﾝ

constexpr unsigned char kDakuten = 0xDE;
constexpr unsigned char kHandakuten = 0xDF;
constexpr std::uint16_t kZenDakuten = 0x814A;   // ゛
constexpr std::uint16_t kZenHandakuten = 0x814B; // ゜

constexpr std::array<std::pair<unsigned char, std::uint16_t>, 39> kSigns{{
    {' ', 0x8140},  {'!', 0x8149},  {'"', 0x8168},  {'#', 0x8194},  {'$', 0x8190},  {'%', 0x8193},
    {'&', 0x8195},  {'\'', 0x8166}, {'(', 0x8169},  {')', 0x816A},  {'=', 0x8181},  {'`', 0x8165},
    {'|', 0x8162},  {'-', 0x817C},  {'^', 0x814F},  {'\\', 0x818F}, {'~', 0x8150},  {'{', 0x816F},
    {'@', 0x8197},  {'[', 0x816D},  {'+', 0x817B},  {'*', 0x8196},  {'}', 0x8170},  {';', 0x8147},
    {':', 0x8146},  {']', 0x816E},  {'<', 0x8183},  {'>', 0x8184},  {'?', 0x8148},  {'_', 0x8151},
    {0xA4, 0x8141}, {0xA1, 0x8142}, {0xA5, 0x8145}, {',', 0x8143},  {'.', 0x8144},  {'/', 0x815E},
    {0xB0, 0x815B}, {0xA2, 0x8175}, {0xA3, 0x8176},
}};

bool isKanaLetter(unsigned char b) { return (b >= 0xA6 && b <= 0xAF) || (b >= 0xB1 && b <= 0xDD); }
bool takesDakuten(unsigned char b) { return (b >= 0xB6 && b <= 0xC4) || (b >= 0xCA && b <= 0xCE); }
bool isHaRow(unsigned char b) { return b >= 0xCA && b <= 0xCE; }

void appendJis(QByteArray &out, std::uint16_t jis) { out += SjisCodeToStr(JisToSjis(jis)); }

} // namespace

std::uint16_t JisToSjis(std::uint16_t code)
{
    const unsigned r = code >> 8;
    const unsigned c = code & 0xFF;
    const unsigned first = (r + 1) / 2 + (r <= 0x5E ? 0x70 : 0xB0);
    unsigned second;
    if (r % 2 == 0)
        second = c + 0x7E;
    else
        second = c <= 0x5F ? c + 0x1F : c + 0x20;
    return std::uint16_t(((first & 0xFF) << 8) | (second & 0xFF));
}

QByteArray SjisCodeToStr(std::uint16_t code)
{
    QByteArray out;
    out += char(code >> 8);
    out += char(code & 0xFF);
    return out;
}

std::uint16_t HanSignToZen(unsigned char c)
{
    for (const auto &[han, zen] : kSigns) {
        if (han == c)
            return zen;
    }
    return c;
}

bool IsSjisLeadByte(unsigned char b) { return platform::cp932::isLeadByte(b); }

QByteArray HanToZen(const QByteArray &s)
{
    QByteArray out;
    const int n = int(s.size());
    for (int i = 0; i < n; ++i) {
        const unsigned char b = uchar(s[i]);
        const unsigned char next = i + 1 < n ? uchar(s[i + 1]) : 0;
        if (IsSjisLeadByte(b)) {
            out += char(b);
            if (i + 1 < n)
                out += s[++i];
        } else if (b == kDakuten || b == kHandakuten) {
            out += char(b);
        } else if (isKanaLetter(b)) {
            const std::uint16_t plain = std::uint16_t(0x2500 | kKanaCells[b - 0xA6]);
            if (takesDakuten(b) && next == kDakuten) {
                appendJis(out, plain + 1);
                ++i;
            } else if (isHaRow(b) && next == kHandakuten) {
                appendJis(out, plain + 2);
                ++i;
            } else {
                appendJis(out, plain);
                // A mark the letter cannot take stays beside it, in full width.
                if (next == kDakuten || next == kHandakuten) {
                    out += SjisCodeToStr(next == kDakuten ? kZenDakuten : kZenHandakuten);
                    ++i;
                }
            }
        } else if ((b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z')) {
            appendJis(out, std::uint16_t(0x2300 + b));
        } else if (const std::uint16_t zen = HanSignToZen(b); zen != b) {
            out += SjisCodeToStr(zen);
        } else {
            out += char(b);
        }
    }
    return out;
}

QString HanToZenText(const QString &s) { return platform::cp932::decode(HanToZen(platform::cp932::encode(s))); }
