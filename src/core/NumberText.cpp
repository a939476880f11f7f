/*
 * Reads the texts of cells and fields as doubles, whole numbers, ten-thousandths or dates, and
 * writes values back as text or decimal masks. Floating readings meet in TryStrToFloat, whole
 * numbers in platform::ReadWholeNumber and dates in parseDate, so a change to one of these changes
 * every reader built on it. The lenient readers first bring the text into a plainer form and then
 * hand it to the same strict ones. A failed reading gives 0 or the caller's fallback, so only the
 * functions returning bool can tell a failure from a real zero.
 */
#include "core/NumberText.h"

#include "platform/DelphiFormat.h"
#include "platform/HalfWidthNumber.h"
#include "platform/NumberInput.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

bool isNumberText(const QString &s) { return platform::IsNumberTextForm(s); }

// Parses a number text with "." as its decimal separator exactly into ten-thousandths, rounding half away from
// zero at the fifth decimal. Only plain decimal texts (no exponent); false when it does not fit.
bool decimalToCurrency(const QString &text, Currency &value)
{
    // Both digit groups may be empty here, so '5.' and '.5' match; the test below turns away '',
    // '+' and '.', which have no digit at all.
    static const QRegularExpression re(QStringLiteral("^([+-]?)([0-9]*)(?:\\.([0-9]*))?$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return false;
    // Leading zeros go first so that the length limit counts only digits that matter; one digit
    // stays, so '000' becomes '0'.
    QString intDigits = m.captured(2);
    while (intDigits.size() > 1 && intDigits.startsWith(QLatin1Char('0')))
        intDigits.remove(0, 1);
    if (intDigits.size() > 15)
        return false;
    const QString frac = m.captured(3);
    qint64 v = intDigits.isEmpty() ? 0 : intDigits.toLongLong();
    v *= 10000;
    // The decimals are padded to four places: '1.5' gives 10000 + 5000 = 15000.
    v += frac.left(4).leftJustified(4, QLatin1Char('0')).toLongLong();
    // The fifth decimal alone decides, on the value without its sign, which makes the rounding go
    // away from zero: '-1.00005' gives 10001, then -10001.
    if (frac.size() > 4 && frac[4] >= QLatin1Char('5'))
        v += 1;
    value = m.captured(1) == QLatin1String("-") ? -v : v;
    return true;
}

} // namespace

bool TryStrToFloat(const QString &s, double &value)
{
    return platform::ReadNumberText(s, value);
}

double StrToFloatOrZero(const QString &s)
{
    double v = 0;
    return TryStrToFloat(s, v) ? v : 0.0;
}

double StrToFloatNumOnly(const QString &s)
{
    if (platform::Trim(s).isEmpty())
        return 0;
    double v = 0;
    if (TryStrToFloat(s, v))
        return v;
    // A decorated number ('3.8以上', '-1.5%'): its signs, points and digits, with an exponent that follows a digit
    // ('2.5e1ｇ'), read as a number text.
    static const QRegularExpression kept(QStringLiteral("[-.0-9]|(?<=[0-9.])[eE][+-]?(?=[0-9])"));
    QString number;
    // The kept pieces are joined without a gap, so digits standing apart become one number: '3個5'
    // reads as 35.
    for (const QRegularExpressionMatch &m : kept.globalMatch(platform::HalfWidthNumberText(s)))
        number += m.captured();
    return StrToFloatOrZero(number);
}

int StrToIntOrZero(const QString &s)
{
    int v = 0;
    return platform::ReadWholeNumber(s, v) ? v : 0;
}

// Both limits are inclusive, and a number outside them is replaced, not clamped: '12' with
// fallback 5 and limits 1 to 10 gives 5. The fallback itself is not checked.
int WholeNumberOr(const QString &s, int fallback, int lo, int hi)
{
    int v = 0;
    return platform::ReadWholeNumber(s, v) && v >= lo && v <= hi ? v : fallback;
}

Currency RoundStrToInt(const QString &s)
{
    QString t = platform::Trim(platform::HalfWidthNumberText(s));
    // Thousands separators are accepted between digit groups of the integer part only.
    static const QRegularExpression grouped(QStringLiteral("^[+-]?[0-9]{1,3}(,[0-9]{3})+(\\.[0-9]*)?$"));
    // Commas are dropped only when the whole text is properly grouped; '12,34' keeps its comma and
    // ends as 0.
    if (grouped.match(t).hasMatch())
        t.remove(QLatin1Char(','));
    Currency value = 0;
    if (decimalToCurrency(t, value))
        return value;
    // Reached by texts the exact reading refuses, such as '1.5e3', which gives 1500 and then
    // 15000000 ten-thousandths.
    double d = 0;
    if (!TryStrToFloat(t, d))
        return 0;
    const double scaled = std::round(d * 10000.0);
    // Converting a double beyond the 64-bit range to an integer is undefined, so such a value
    // becomes 0 before the cast.
    if (std::fabs(scaled) >= 9.2e18)
        return 0;
    return Currency(scaled);
}

namespace {

bool parseDate(const QString &s, QDate &result)
{
    static const QRegularExpression re(QStringLiteral("^ *([0-9]{1,4})/([0-9]{1,2})(?:/([0-9]{1,2}))? *$"));
    const QRegularExpressionMatch m = re.match(s);
    if (!m.hasMatch())
        return false;
    int year, month, day;
    if (m.captured(3).isEmpty()) {
        // "m/d" of the current year; a month has at most two digits.
        if (m.captured(1).size() > 2)
            return false;
        year = QDate::currentDate().year();
        month = m.captured(1).toInt();
        day = m.captured(2).toInt();
    } else {
        year = m.captured(1).toInt();
        month = m.captured(2).toInt();
        day = m.captured(3).toInt();
        // The digits as written are counted, not the value: '0024' stays the year 24.
        if (m.captured(1).size() <= 2) {
            // Two-digit years fall within the 50 years before and 49 after the current year.
            const int base = QDate::currentDate().year() - 50;
            // The year first takes the century of base, then moves up one if it falls before base.
            // In 2025 base is 1975: '75' gives 1975, while '74' gives 1974 and so 2074.
            year += base / 100 * 100;
            if (year < base)
                year += 100;
        }
    }
    // The pattern checks only the shape; QDate refuses days that do not exist, such as 2/30.
    result = QDate(year, month, day);
    return result.isValid();
}

} // namespace

platform::TDateTime StrToDateOrZero(const QString &s)
{
    QDate date;
    return parseDate(s, date) ? platform::toTDateTime(date) : 0.0;
}

bool IsDateStr(const QString &s)
{
    QDate date;
    return parseDate(s, date);
}

platform::TDateTime StrToDateTimeOrZero(const QString &s) { return IsDateStr(s) ? StrToDateOrZero(s) : 0.0; }

QString FloatToStrOrBlank(double x) { return x == 0 ? QString() : platform::FloatToStr(x); }

QString IntToStrOrBlank(int n) { return n <= 0 ? QString() : QString::number(n); }

QString GetKetaFormat(int n)
{
    if (n < 1 || n > 7)
        return QStringLiteral("0");
    return QStringLiteral("0.") + QString(n, QLatin1Char('0'));
}

// Everything after the point counts, so '1.5e3' gives 3 and the mask '0.000'.
int GetDecimalCount(const QString &s)
{
    if (!isNumberText(s))
        return 0;
    const qsizetype p = s.indexOf(QLatin1Char('.'));
    return p < 0 ? 0 : int(s.size() - p - 1);
}

QString GetKetaFormatOf(const QString &s)
{
    const int n = GetDecimalCount(s);
    return n >= 1 && n <= 6 ? GetKetaFormat(n) : QStringLiteral("0");
}

QString BoolToTrueFalse(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

bool IsTrueStr(const QString &s) { return s == QLatin1String("True") || s == QLatin1String("TRUE"); }

bool IsTrueStrOrEmpty(const QString &s) { return s.isEmpty() || IsTrueStr(s); }
