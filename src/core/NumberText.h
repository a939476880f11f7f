#pragma once
#include <QString>

#include <climits>

#include "platform/DateTime.h"

// Numbers travel as text everywhere (grid cells, XML elements, record fields, settings). These conversions are
// tolerant: a text that is not a number gives 0 (or an empty text), never an error, so that a blank or half-typed
// cell simply counts as zero. The decimal separator is "." and no thousands separator is read.
//
// A number text: optional leading spaces, an optional "+" or "-", digits with at most one "." (at least one digit
// in all), an optional exponent ("E" or "e", an optional sign, digits), optional trailing spaces, nothing else:
// '1.5', ' -2 ', '.5', '3E2' are numbers; '1,234', '3.8%', '-' and '' are not.

// Fixed-point value with 4 decimals, counting ten-thousandths (the toolkit's Currency).
using Currency = qint64;

// S as a number text; false (and value untouched) when it is not one or does not fit a double.
bool TryStrToFloat(const QString &s, double &value);

// S as a number text; 0 when it is not one.
double StrToFloatOrZero(const QString &s);

// S read leniently: a number text reads as StrToFloatOrZero reads it ('1e5' = 100000, ' －５' = -5), so that a
// reader of a field's text never differs from the field's check; 0 when S is blank; any other text keeps its
// characters "-", "." and "0" to "9" (and an exponent right after a digit) in their order, everything else
// dropped, and what is left is read as a number text, 0 when it is not one: '3.8以上' = 3.8, '-1.5%' = -1.5,
// '約1,234.5ｇ' = 1234.5, '2.5e1ｇ' = 25, '10-20' = 0, '1.2.3' = 0.
double StrToFloatNumOnly(const QString &s);

// S as a whole number as an integer field takes it (platform::ReadWholeNumber: optional blanks, an optional sign,
// decimal digits, within the signed 32-bit range); 0 otherwise: ' 7' = 7, '7 ' = 7, '+7' = 7, '07' = 7,
// '12.0' = 0, '1,234' = 0. No hexadecimal ('0x1F', '$1F' = 0): no field takes one, so no reader reads one.
int StrToIntOrZero(const QString &s);

// S as a whole number read as StrToIntOrZero reads it, FALLBACK when it is none or lies outside LO .. HI. The one
// reading of a whole-number setting or box: what an integer field keeps ("02" kept as "2") reads the same here.
int WholeNumberOr(const QString &s, int fallback, int lo = INT_MIN, int hi = INT_MAX);

// S as a Currency: a number text, also with thousands separators ("1,234.5"), rounded half away from zero to 4
// decimals; 0 when S is not such a text or does not fit. Texts with decimals are read exactly, so that
// '33.3' + '33.3' + '33.4' add up to exactly 100.
Currency RoundStrToInt(const QString &s);

// S as a date of the short date format "yyyy/mm/dd" (also "yyyy/m/d", a two-digit year, or "m/d" of the current
// year; blanks around allowed); 0 when S is not a date.
platform::TDateTime StrToDateOrZero(const QString &s);
// True when the whole of S reads as a date.
bool IsDateStr(const QString &s);
// The date of S when IsDateStr(S), else 0: a text with a time of day is not a date and gives 0.
platform::TDateTime StrToDateTimeOrZero(const QString &s);

// "" for 0, else the shortest text of X (FloatToStr: up to 15 significant digits).
QString FloatToStrOrBlank(double x);
// "" for 0 and negative N, else the decimal text of N.
QString IntToStrOrBlank(int n);

// The decimal mask of N decimals: 1 to 7 give "0.0" … "0.0000000"; anything else "0".
QString GetKetaFormat(int n);
// The number of characters after the first "." of number text S (trailing blanks and an exponent included);
// 0 when S has no "." or is not a number text.
int GetDecimalCount(const QString &s);
// The mask for GetDecimalCount(S): 1 to 6 give "0.0" … "0.000000"; 0 and 7 or more give "0".
QString GetKetaFormatOf(const QString &s);

// Flags are written "True" / "False".
QString BoolToTrueFalse(bool b);
// True only for exactly "True" or "TRUE".
bool IsTrueStr(const QString &s);
// True for "True", "TRUE" and the empty text (an option never written counts as on).
bool IsTrueStrOrEmpty(const QString &s);
