#pragma once
#include <QString>

namespace platform {

// S with the full-width (and Japanese input method) forms of the characters of a number replaced by their ASCII
// forms: the digits '０'…'９', '＋', the minus signs '－' (U+FF0D) and '−' (U+2212), the decimal point '．', the
// exponent letters 'Ｅ'/'ｅ' and the ideographic space; every other character stays, one character for one, so a
// cursor position in S stays valid. Every number text conversion of the system (core/NumberText.h) reads its text
// through this first, and the number-entry controls (platform/NumberEntry.h) turn what is typed into
// them with it, so a number typed with a Japanese input method on counts, and is kept, as typed: '１２１０．０' is
// 1210.0, '－３' is -3, '．５' is .5.
QString HalfWidthNumberText(const QString &s);

} // namespace platform
