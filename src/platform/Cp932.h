#pragma once
#include <QByteArray>
#include <QString>

namespace platform {

// Windows code page 932 (the Windows form of Shift_JIS: "～" is 0x8160, "－" 0x817C, "①" 0x8740), the encoding of
// every text in the packed records, the database and the Shift_JIS files.
namespace cp932 {

// Encodes text; a character the code page lacks becomes "?", as the Windows conversion does.
QByteArray encode(const QString &text);

// Decodes bytes; a byte sequence that is not CP932 becomes U+30FB ("・"), as the Windows conversion does,
// and decoding stops at nothing: every byte is accounted for.
QString decode(const QByteArray &bytes);
QString decode(const char *bytes, int length);

// True when byte b starts a double-byte character.
constexpr bool isLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// The longest prefix of bytes that is at most maxBytes long and does not end inside a double-byte character.
QByteArray cutBytes(const QByteArray &bytes, int maxBytes);

} // namespace cp932
} // namespace platform
