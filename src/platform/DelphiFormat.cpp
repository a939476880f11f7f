#include "platform/DelphiFormat.h"

#include "platform/JapaneseEra.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace platform {
namespace {

constexpr int kPrecision = 15;

// A non-negative decimal number 0.d1d2d3… × 10^exponent; no digits for zero, no trailing zero digits.
struct Decimal {
    QByteArray digits;
    int exponent = 0;
    bool isZero() const { return digits.isEmpty(); }
};

Decimal toDecimal(double value)
{
    Decimal d;
    const double a = std::fabs(value);
    if (a == 0 || !std::isfinite(a))
        return d;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", kPrecision - 1, a);
    // "d.dddddddddddddde±XX"
    const QByteArray text(buf);
    const int e = text.indexOf('e');
    d.digits = text.left(1) + text.mid(2, e - 2);
    d.exponent = text.mid(e + 1).toInt() + 1;
    while (d.digits.endsWith('0'))
        d.digits.chop(1);
    return d;
}

// Rounds half away from zero so that at most `decimals` digits follow the decimal point.
void roundDecimal(Decimal &d, int decimals)
{
    const int keep = d.exponent + decimals;
    if (keep >= d.digits.size())
        return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.truncate(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            d.digits[i] = char(d.digits[i] + 1);
        } else {
            d.digits.prepend('1');
            ++d.exponent;
        }
    }
    while (d.digits.endsWith('0'))
        d.digits.chop(1);
}

QString integerDigits(const Decimal &d)
{
    QString s;
    for (int i = 0; i < d.exponent; ++i)
        s += QLatin1Char(i < d.digits.size() ? d.digits[i] : '0');
    return s;
}

QString fractionDigits(const Decimal &d, int count)
{
    QString s;
    for (int i = 0; i < count; ++i) {
        const int pos = d.exponent + i;
        s += QLatin1Char(pos >= 0 && pos < d.digits.size() ? d.digits[pos] : '0');
    }
    return s;
}

QString groupThousands(const QString &digits)
{
    QString out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char(',');
        out += digits[i];
    }
    return out;
}

QString specialText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
}

// Splits a mask at ";" outside quoted text.
QStringList maskSections(const QString &mask)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

bool placeholderFollows(const QString &section, int from)
{
    for (int i = from + 1; i < section.size(); ++i) {
        if (section[i] == QLatin1Char('0') || section[i] == QLatin1Char('#'))
            return true;
    }
    return false;
}

QString formatSection(const QString &section, double magnitude, bool withSign)
{
    // Parse: literal prefix, placeholders, literal suffix.
    QString prefix, suffix, inner;
    int intPlaces = 0, minInt = 0, fracPlaces = 0, minFrac = 0;
    bool seenPlaceholder = false, seenPoint = false, thousands = false;
    QString *literal = &prefix;
    QChar quote;
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                *literal += c;
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            continue;
        }
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (seenPlaceholder && literal == &suffix && !suffix.isEmpty()) {
                inner += suffix;
                suffix.clear();
            }
            seenPlaceholder = true;
            literal = &suffix;
            if (seenPoint) {
                ++fracPlaces;
                if (c == QLatin1Char('0'))
                    minFrac = fracPlaces;
            } else {
                ++intPlaces;
                if (c == QLatin1Char('0') && minInt == 0)
                    minInt = -intPlaces; // marks the first "0"; made a count below
            }
            continue;
        }
        if (c == QLatin1Char('.') && !seenPoint && (seenPlaceholder || placeholderFollows(section, i))) {
            seenPoint = true;
            seenPlaceholder = true;
            literal = &suffix;
            continue;
        }
        if (c == QLatin1Char(',') && seenPlaceholder && !seenPoint) {
            thousands = true;
            continue;
        }
        *literal += c;
    }
    if (minInt < 0)
        minInt = intPlaces + minInt + 1;

    Decimal d = toDecimal(magnitude);
    roundDecimal(d, fracPlaces);
    QString intPart = integerDigits(d);
    while (intPart.size() < minInt)
        intPart.prepend(QLatin1Char('0'));
    if (thousands)
        intPart = groupThousands(intPart);
    QString frac = fractionDigits(d, fracPlaces);
    while (frac.size() > minFrac && frac.endsWith(QLatin1Char('0')))
        frac.chop(1);

    QString number = intPart;
    if (!frac.isEmpty())
        number += QLatin1Char('.') + frac;
    const QString sign = withSign && !d.isZero() ? QStringLiteral("-") : QString();
    return sign + prefix + number + inner + suffix;
}

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

} // namespace

QString FormatFloat(const QString &mask, double value)
{
    if (!std::isfinite(value))
        return specialText(value);
    if (mask.isEmpty())
        return FloatToStr(value);
    const QStringList sections = maskSections(mask);
    if (value < 0 && sections.size() >= 2 && !sections[1].isEmpty())
        return formatSection(sections[1], -value, false);
    if (value == 0 && sections.size() >= 3 && !sections[2].isEmpty())
        return formatSection(sections[2], 0, false);
    return formatSection(sections[0], std::fabs(value), value < 0);
}

QString FloatToStr(double value)
{
    if (!std::isfinite(value))
        return specialText(value);
    const Decimal d = toDecimal(value);
    if (d.isZero())
        return QStringLiteral("0");
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    const QString digits = QString::fromLatin1(d.digits);
    if (d.exponent > kPrecision || d.exponent < -3) {
        QString mantissa = digits.left(1);
        if (digits.size() > 1)
            mantissa += QLatin1Char('.') + digits.mid(1);
        return sign + mantissa + QLatin1Char('E') + QString::number(d.exponent - 1);
    }
    QString intPart = integerDigits(d);
    if (intPart.isEmpty())
        intPart = QStringLiteral("0");
    const int fracCount = int(digits.size()) - d.exponent;
    const QString frac = fracCount > 0 ? fractionDigits(d, fracCount) : QString();
    return sign + intPart + (frac.isEmpty() ? QString() : QLatin1Char('.') + frac);
}

QString Format(const QString &format, double value)
{
    QString out;
    bool used = false;
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c != QLatin1Char('%')) {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == QLatin1Char('%')) {
            out += c;
            ++i;
            continue;
        }
        int j = i + 1;
        bool left = false;
        if (j < format.size() && format[j] == QLatin1Char('-')) {
            left = true;
            ++j;
        }
        int width = 0;
        while (j < format.size() && format[j].isDigit())
            width = std::min(width * 10 + format[j++].digitValue(), 1000);
        int precision = -1;
        if (j < format.size() && format[j] == QLatin1Char('.')) {
            ++j;
            precision = 0;
            while (j < format.size() && format[j].isDigit())
                precision = std::min(precision * 10 + format[j++].digitValue(), 1000);
        }
        if (j >= format.size()) {
            out += format.mid(i);
            break;
        }
        const QChar kind = format[j].toLower();
        i = j;
        if (used || (kind != QLatin1Char('f') && kind != QLatin1Char('n')))
            continue;
        used = true;
        QString text;
        if (!std::isfinite(value)) {
            text = specialText(value);
        } else {
            const int decimals = precision < 0 ? 2 : std::min(precision, 18);
            Decimal d = toDecimal(value);
            roundDecimal(d, decimals);
            QString intPart = integerDigits(d);
            if (intPart.isEmpty())
                intPart = QStringLiteral("0");
            if (kind == QLatin1Char('n'))
                intPart = groupThousands(intPart);
            text = (value < 0 && !d.isZero() ? QStringLiteral("-") : QString()) + intPart;
            if (decimals > 0)
                text += QLatin1Char('.') + fractionDigits(d, decimals);
        }
        if (text.size() < width)
            text = left ? text.leftJustified(width) : text.rightJustified(width);
        out += text;
    }
    return out;
}

QString TrimLeft(const QString &s)
{
    int i = 0;
    while (i < s.size() && s[i].unicode() <= 0x20)
        ++i;
    return s.mid(i);
}

QString TrimRight(const QString &s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1].unicode() <= 0x20)
        --n;
    return s.left(n);
}

QString Trim(const QString &s) { return TrimLeft(TrimRight(s)); }

namespace {
qint64 saturate(double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= 9223372036854775807.0)
        return std::numeric_limits<qint64>::max();
    if (x <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return qint64(x);
}
} // namespace

qint64 Trunc(double x) { return saturate(std::trunc(x)); }

qint64 Round(double x) { return saturate(std::nearbyint(x)); }

QString FormatDateTime(const QString &mask, TDateTime value)
{
    static const char16_t *const kDayShort[] = {u"日", u"月", u"火", u"水", u"木", u"金", u"土"};
    const QDateTime dt = toQDateTime(value);
    const QDate date = dt.date();
    const QTime time = dt.time();
    const JapaneseEraDate era = japaneseEra(date);
    const QString m = mask.isEmpty() ? QStringLiteral("c") : mask;

    QString out;
    bool lastWasHour = false;
    for (int i = 0; i < m.size();) {
        const QChar c = m[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const int end = int(m.indexOf(c, i + 1));
            out += m.mid(i + 1, end < 0 ? -1 : end - i - 1);
            i = end < 0 ? int(m.size()) : end + 1;
            continue;
        }
        const QChar lower = c.toLower();
        int count = 1;
        while (i + count < m.size() && m[i + count].toLower() == lower)
            ++count;
        bool hour = false;
        switch (lower.unicode()) {
        case 'y':
            out += count <= 2 ? twoDigits(date.year() % 100) : QString::number(date.year());
            break;
        case 'm':
            if (lastWasHour && count <= 2)
                out += count == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            else if (count <= 2)
                out += count == 1 ? QString::number(date.month()) : twoDigits(date.month());
            else
                out += QString::number(date.month()) + QStringLiteral("月");
            break;
        case 'd': {
            const int dow = date.dayOfWeek() % 7; // Sunday 0
            if (count == 1)
                out += QString::number(date.day());
            else if (count == 2)
                out += twoDigits(date.day());
            else if (count == 3)
                out += QString::fromUtf16(kDayShort[dow]);
            else if (count == 4)
                out += QString::fromUtf16(kDayShort[dow]) + QStringLiteral("曜日");
            else if (count == 5)
                out += FormatDateTime(QStringLiteral("yyyy/mm/dd"), value);
            else
                out += FormatDateTime(QStringLiteral("yyyy\"年\"m\"月\"d\"日\""), value);
            break;
        }
        case 'g':
            out += count == 1 ? era.abbreviation : era.name;
            break;
        case 'e':
            out += count == 1 ? QString::number(era.year) : twoDigits(era.year);
            break;
        case 'h':
            out += count == 1 ? QString::number(time.hour()) : twoDigits(time.hour());
            hour = true;
            break;
        case 'n':
            out += count == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            break;
        case 's':
            out += count == 1 ? QString::number(time.second()) : twoDigits(time.second());
            break;
        case 'z':
            out += count < 3 ? QString::number(time.msec()) : QStringLiteral("%1").arg(time.msec(), 3, 10, QLatin1Char('0'));
            break;
        case 'c':
            out += FormatDateTime(QStringLiteral("yyyy/mm/dd"), value);
            if (time != QTime(0, 0))
                out += QLatin1Char(' ') + FormatDateTime(QStringLiteral("h:nn:ss"), value);
            break;
        case 't':
            out += FormatDateTime(count == 1 ? QStringLiteral("h:nn") : QStringLiteral("h:nn:ss"), value);
            break;
        default:
            out += QString(count, c);
            break;
        }
        // Minutes follow an hour even across separators such as ":".
        if (hour)
            lastWasHour = true;
        else if (lower.isLetter())
            lastWasHour = false;
        i += count;
    }
    return out;
}

} // namespace platform
