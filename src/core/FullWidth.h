#pragma once
#include <QByteArray>
#include <QString>

#include <cstdint>

// Half-width to full-width conversion for printed sheets, on Shift_JIS (code page 932) bytes: half-width digits,
// Latin letters, ASCII signs and half-width katakana (with their voiced marks) become the JIS X 0208 characters;
// double-byte characters pass unchanged.

// S in full-width form: 'ABC123' → 'ＡＢＣ１２３', 'ｶﾞ' → 'ガ', 'ﾊﾟ' → 'パ', 'ｳﾞ' → 'ウ゛', 'ｶﾟ' → 'カ゜',
// '\' → '￥', '~' → '￣'; a lone 'ﾞ' or 'ﾟ', control characters and bytes outside the tables stay as they are.
QByteArray HanToZen(const QByteArray &s);

// HanToZen on a Unicode text: encoded to code page 932, converted and decoded back (a character the code page
// lacks becomes "？", as it would through the encoding).
QString HanToZenText(const QString &s);

// The Shift_JIS code of a JIS X 0208 code (row in the high byte, cell in the low byte).
std::uint16_t JisToSjis(std::uint16_t code);
// The two bytes of a Shift_JIS code, high byte first.
QByteArray SjisCodeToStr(std::uint16_t code);
// The Shift_JIS code of the full-width form of a half-width sign; C itself when C is not one of the 39 signs.
std::uint16_t HanSignToZen(unsigned char c);
// True for a byte that starts a double-byte character (0x81 to 0x9F, 0xE0 to 0xFC).
bool IsSjisLeadByte(unsigned char b);
