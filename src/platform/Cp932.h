#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

// Windows code page 932 (the Windows form of Shift_JIS: "～" is 0x8160, "－" 0x817C, "①" 0x8740), the encoding of
// every text in the packed records, the database and the Shift_JIS files.
namespace cp932 {

// Encodes text; a character the code page lacks becomes "?", as the Windows conversion does. A byte that decode
// kept as a character of its own (isByteKept) is the byte again, so a text read from bytes is stored as those bytes.
QByteArray encode(const QString &text);

// Decodes bytes; every byte is accounted for. A byte that starts no CP932 character (0x80, 0xA0, 0xFD-0xFF, a lead
// byte without its second byte, as a text cut inside a character leaves, or a pair the code page leaves unassigned)
// is kept as a character of its own, one of a private range no font shows (U+F780 + byte - 0x80), never as "・":
// the text encodes back to the very bytes it was read from, so a field that was not edited is stored as it was.
QString decode(const QByteArray &bytes);
QString decode(const char *bytes, int length);

// Whether c stands for a byte decode could not read (see decode), and that byte.
constexpr bool isByteKept(char16_t c) { return c >= 0xF780 && c <= 0xF7FF; }
constexpr unsigned char keptByte(char16_t c) { return static_cast<unsigned char>(c - 0xF700); }

// Whether text comes back from its bytes as itself: false when it has a character the code page lacks (stored as
// "?") or one it holds only as another ("〜" as "～", "¥" as "\", "‖" as "∥", "−" as "－").
bool holds(const QString &text);

// TEXT with each character the code page lacks but holds one that looks the same as taken as that one: the wave
// dash "〜" U+301C as the full-width tilde "～", the minus sign "−" as "－", "‖" as "∥", "—" as "―", "‾" as "￣",
// "¢" "£" "¬" "¦" as "￠" "￡" "￢" "￤", the yen sign "¥" as "￥" (which the code page would store as "\"). What is
// typed or pasted is taken so, so that a name keeps the characters it shows; the text itself when it has none.
QString lookAlikesHeld(const QString &text);

// The byte forms the code page has for character C, each decoding to it: one for most characters, two or three for
// those of the NEC and IBM extensions written twice (髙 as 0xFBFC and 0xEEE0, № as 0x8782 and 0xFA59, ￢ as 0x81CA,
// 0xEEF9 and 0xFA54). The first is the one encode writes. Empty for a character the code page lacks.
QList<QByteArray> byteForms(QChar c);

// True when byte b starts a double-byte character.
constexpr bool isLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// The longest prefix of bytes that is at most maxBytes long and does not end inside a double-byte character.
QByteArray cutBytes(const QByteArray &bytes, int maxBytes);

} // namespace cp932
} // namespace platform
