#pragma once
#include <QString>

#include "platform/DateTime.h"

// The number, text and date formatting that the system's code calls everywhere, with the semantics of the
// original toolkit's run-time library (decimal point ".", date separator "/", time separator ":", Japanese
// month and day names).
//
// Every number text is made from the value's decimal form at 15 significant digits, then rounded half away from
// zero at the last digit shown: FormatFloat("0.00", 2.675) and Format("%1.2f", 2.675) both give "2.68", as the
// original does, although the double nearest 2.675 lies just below it. A value that rounds to zero is written
// without a minus sign. NaN and the infinities are written "NAN", "INF" and "-INF".
namespace platform {

// The value through a mask:
//   "0"   a digit that is always written;  "#"  a digit written only when significant;
//   "."   the decimal point (the first one counts);  ","  anywhere among the digits: thousands separators;
//   '…' or "…"  literal text;  any other character is literal too (a "%" adds no scaling).
// Up to three sections separated by ";" are for positive, negative and zero values; the negative section, when
// given, is written without a sign. Literal text before the first and after the last digit placeholder stands
// where it is; literal text between placeholders is written after the number. An empty mask gives FloatToStr.
// Examples: ("0.00", 1.005) = "1.01", ("##0.0", 0.04) = "0.0", ("#,##0", 1234567) = "1,234,567", ("#", 0) = "".
QString FormatFloat(const QString &mask, double value);

// The shortest text of the value with at most 15 significant digits: fixed notation when the decimal point
// falls within those digits and the value is at least 0.0001, else scientific ("1E-5", "1.5E20"). 0 gives "0".
QString FloatToStr(double value);

// The value through a format text holding one float conversion "%[-][width][.precision]f" (or "n", which adds
// thousands separators; the default precision is 2) and any literal text ("%%" is "%"):
// Format("%1.2f", 3.14159) = "3.14", Format("%6.1f", 2.25) = "   2.3". A text without a conversion is
// returned as it stands; a text with an unknown conversion character is returned with the value left out.
QString Format(const QString &format, double value);

// Trim, TrimLeft, TrimRight: remove the characters up to U+0020 (blanks and control characters) at the ends;
// the full-width space U+3000 and every other character stay.
QString Trim(const QString &s);
QString TrimLeft(const QString &s);
QString TrimRight(const QString &s);

// The integer part of x (toward zero); 0 for NaN, saturated at the 64-bit range.
qint64 Trunc(double x);
// x rounded to the nearest integer, halves to the even one (2.5 gives 2, 3.5 gives 4); 0 for NaN, saturated.
qint64 Round(double x);

// The date-time value through a date mask (letters in either case):
//   y, yy  two-digit year;  yyy, yyyy  four-digit year;
//   m, mm  month (minutes right after h or hh);  mmm, mmmm  month name ("4月");
//   d, dd  day;  ddd  day-of-week name ("月");  dddd  its long name ("月曜日");
//   ddddd  short date "yyyy/mm/dd";  dddddd  long date "yyyy年m月d日";
//   g  era name's first character ("令");  gg, ggg  era name ("令和");  e  era year;  ee  era year, two digits;
//   h, hh  hour (0-23);  n, nn  minute;  s, ss  second;  z, zzz  milliseconds;
//   c  short date and, when the time is not 00:00:00, " h:mm:ss";  t  "h:mm";  tt  "h:mm:ss";
//   /  "/";  :  ":";  '…' or "…"  literal text; other characters literal.
// FormatDateTime('ggge"年"m"月"d"日"', 1 April 2020) = "令和2年4月1日"; FormatDateTime("yyyy/mm/dd", …) =
// "2020/04/01". An empty mask gives the "c" form.
QString FormatDateTime(const QString &mask, TDateTime value);

} // namespace platform
