#include "core/RangeText.h"

#include "core/NumberText.h"
#include "core/TextHelpers.h"
#include "platform/HalfWidthNumber.h"
#include "platform/NumberInput.h"
#include "platform/Random.h"

#include <QRegularExpression>

#include <cmath>

namespace {
const QString kSep = QStringLiteral("_");

QString readRangeInput(const QString &name, QString &text, bool ordered);

bool isNoRange(const QString &s) { return s.isEmpty() || s == QLatin1String("-"); }

// The range as the readers take it: a band kept as typed before bands were kept with "_" ('95-100', '95～100',
// '3.8以上') in the form ReadKikakuRangeInput keeps; a text with "_", a plain number or anything else unchanged.
QString keptRange(const QString &s)
{
    // A text of digits, points and a leading sign (a plain number, the usual case) is read as it stands.
    const auto plainNumber = [&s] {
        for (qsizetype i = 0; i < s.size(); ++i) {
            const char16_t c = s[i].unicode();
            if (!((c >= u'0' && c <= u'9') || c == u'.' || c == u' ' || (i == 0 && (c == u'-' || c == u'+'))))
                return false;
        }
        return true;
    };
    if (isNoRange(s) || s.contains(kSep) || plainNumber())
        return s;
    QString t = s;
    return readRangeInput(QString(), t, false).isEmpty() ? t : s;
}
} // namespace

QString ReadKikakuRangeInput(const QString &name, QString &text) { return readRangeInput(name, text, true); }

namespace {
// The reading of a typed band; ordered: a band whose bounds stand high to low is refused (a 規格's band), else
// taken as written (a bin's sizes, written coarse to fine, and bands stored before the order was asked for).
QString readRangeInput(const QString &name, QString &text, bool ordered)
{
    QString t = platform::HalfWidthNumberText(text).trimmed();
    if (t.isEmpty() || t == QLatin1String("-")) {
        text = t;
        return {};
    }
    // A number: an optional sign, digits with at most one point. Between two numbers "-" is the separator: the
    // first number may have a sign of its own ('-5-10' is -5 to 10), the second none.
    static const QString num = QStringLiteral("([+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+))");
    static const QRegularExpression single(QStringLiteral("^") + num + QStringLiteral("$"));
    static const QString unsignedNum = QStringLiteral("((?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+))");
    static const QRegularExpression both(QStringLiteral("^") + num + QStringLiteral(" *[-_~\u301C\uFF5E\uFF3F] *")
                                         + unsignedNum + QStringLiteral("$"));
    static const QRegularExpression lower(QStringLiteral("^") + num
                                          + QStringLiteral(" *(?:[_\uFF3F]|以上|[~\u301C\uFF5E]|[_\uFF3F]以上)$"));
    static const QRegularExpression upper(QStringLiteral("^(?:[_\uFF3F~\u301C\uFF5E] *") + num
                                          + QStringLiteral("|") + num + QStringLiteral(" *以下)$"));
    QRegularExpressionMatch m;
    QString kept;
    if ((m = single.match(t)).hasMatch())
        kept = m.captured(1);
    else if ((m = both.match(t)).hasMatch())
        kept = m.captured(1) + kSep + m.captured(2);
    else if ((m = lower.match(t)).hasMatch())
        kept = m.captured(1) + kSep;
    else if ((m = upper.match(t)).hasMatch())
        kept = kSep + (m.captured(1).isEmpty() ? m.captured(2) : m.captured(1));
    if (!kept.isEmpty()) {
        // A bound no quantity can have (a 20-digit number) is refused as a number field refuses it, never kept.
        for (const QString &bound : kept.split(kSep)) {
            double v = 0;
            if (!bound.isEmpty() && (!TryStrToFloat(bound, v) || std::fabs(v) > platform::kNumberLimit))
                return QStringLiteral("「%1」の「%2」は大きすぎます。\n規格値の数値は%3～%4の範囲で入力してください。")
                    .arg(name, platform::ValueForMessage(text))
                    .arg(-platform::kNumberLimit, 0, 'f', 0)
                    .arg(platform::kNumberLimit, 0, 'f', 0);
        }
        // A band is written low to high: "100_95" is a slip of the hand, and a reader that took it either way
        // would show and chart a band the user never meant.
        if (const qsizetype sep = kept.indexOf(kSep); ordered && sep > 0 && sep < kept.size() - 1) {
            const double lo = StrToFloatOrZero(kept.left(sep)), hi = StrToFloatOrZero(kept.mid(sep + 1));
            if (lo > hi)
                return QStringLiteral("「%1」の「%2」は下限が上限より大きくなっています。\n"
                                      "範囲は「%3_%4」のように下限から上限の順に入力してください。")
                    .arg(name, platform::ValueForMessage(text), kept.mid(sep + 1), kept.left(sep));
        }
        text = kept;
        return {};
    }
    return QStringLiteral("「%1」の「%2」は規格値として読めません。\n"
                          "範囲は「95_100」「95-100」「95～100」のように下限と上限の間に「_」「-」「～」を入れて、"
                          "以上は「3.8_」、以下は「_1.70」、一つの値は「100」のように入力してください。"
                          "規格値のないふるいは「-」です。")
        .arg(name, text);
}
} // namespace

bool ReadBinSizeRange(const QString &text, double &lo, double &hi)
{
    const QString t = text.trimmed();
    const qsizetype sep = t.indexOf(kSep);
    if (sep < 0)
        return false;
    const QString a = t.left(sep).trimmed(), b = t.mid(sep + 1).trimmed();
    if (a.isEmpty() && b.isEmpty())
        return false;
    double x = 0, y = kRangeNoUpper;
    if ((!a.isEmpty() && !TryStrToFloat(a, x)) || (!b.isEmpty() && !TryStrToFloat(b, y)))
        return false;
    if (!a.isEmpty() && !b.isEmpty() && x > y)
        std::swap(x, y);
    if (x < 0 || x >= y)
        return false;
    lo = x;
    hi = y;
    return true;
}

QString ReadBinSizeRangeInput(const QString &name, QString &text)
{
    QString t = text;
    double lo = 0, hi = 0;
    if (readRangeInput(name, t, false).isEmpty() && (isNoRange(t) || ReadBinSizeRange(t, lo, hi))) {
        text = t;
        return {};
    }
    return QStringLiteral("「%1」の「%2」は粒度範囲として読めません。\n"
                          "粒度範囲は「下限_上限」（mm）の形で、「2.36_5」「2.36-5」のように下限と上限の間に「_」「-」「～」"
                          "を入れて入力してください（上限のないビンは「13_」、下限のないビンは「_2.36」）。")
        .arg(name, platform::ValueForMessage(text));
}

double GetRangeMin(const QString &typed)
{
    const QString s = keptRange(typed);
    if (isNoRange(s))
        return kRangeNoLower;
    const qsizetype p = s.indexOf(kSep);
    if (p < 0) {
        double v = 0;
        return TryStrToFloat(s, v) ? v : kRangeNoLower;
    }
    if (p == 0)
        return kRangeNoLower;
    const double lo = StrToFloatNumOnly(s.left(p));
    if (p == s.size() - 1)
        return lo;
    return std::min(lo, StrToFloatNumOnly(s.mid(p + 1)));
}

double GetRangeMax(const QString &typed)
{
    const QString s = keptRange(typed);
    if (isNoRange(s))
        return kRangeNoUpper;
    const qsizetype p = s.indexOf(kSep);
    if (p < 0)
        return StrToFloatNumOnly(s);
    if (p == s.size() - 1)
        return kRangeNoUpper;
    if (p == 0) {
        double v = 0;
        return TryStrToFloat(s.mid(1), v) ? v : kRangeNoUpper;
    }
    return std::max(StrToFloatNumOnly(s.left(p)), StrToFloatNumOnly(s.mid(p + 1)));
}

bool IsInKikakuRange(const QString &typed, const QString &value)
{
    const QString range = keptRange(typed);
    if (isNoRange(range) || isNoRange(value))
        return true;
    const QString lo = GetStrBefore(range, kSep);
    const QString hi = GetStrAfter(range, kSep);
    const double v = StrToFloatOrZero(value);
    const double a = StrToFloatOrZero(lo);
    const double b = StrToFloatOrZero(hi);
    if (!lo.isEmpty() && !hi.isEmpty())
        return std::min(a, b) <= v && v <= std::max(a, b);
    if (!lo.isEmpty())
        return v >= a;
    if (!hi.isEmpty())
        return v <= b;
    return false;
}

namespace {
QString formatRange(const QString &s, const QString &unit)
{
    if (s.size() <= 1)
        return QString();
    const qsizetype p = s.indexOf(kSep);
    if (p < 0)
        return s;
    if (p == s.size() - 1)
        return s.left(p) + unit + QStringLiteral("以上");
    if (p == 0)
        return s.mid(1) + unit + QStringLiteral("以下");
    return s.left(p) + QStringLiteral("～") + s.mid(p + 1) + unit;
}
} // namespace

QString FormatKikakuRange(const QString &s) { return formatRange(s, QString()); }

QString FormatKikakuRangeOndo(const QString &s) { return formatRange(s, QStringLiteral("℃")); }

bool RandomInRangeBounds(const QString &s, double &lo, double &hi)
{
    const QString before = GetStrBefore(s, kSep);
    const double b = StrToFloatOrZero(GetStrAfter(s, kSep));
    if (before.isEmpty()) {
        lo = hi = b;
        return false;
    }
    const double a = StrToFloatOrZero(before);
    lo = std::min(a, b);
    hi = std::max(a, b);
    return true;
}

double RandomInRange(const QString &s)
{
    double lo = 0, hi = 0;
    if (!RandomInRangeBounds(s, lo, hi))
        return lo;
    return lo + platform::Random() * (hi - lo);
}

float RandomInRangeNum(const QString &s)
{
    if (!s.contains(kSep))
        return float(StrToFloatNumOnly(s));
    const float a = float(StrToFloatNumOnly(GetDelimitedField(s, kSep, 1)));
    const float b = float(StrToFloatNumOnly(GetDelimitedField(s, kSep, 2)));
    return RandomBetween(std::min(a, b), std::max(a, b));
}

float RandomBetween(float a, float b) { return float(a + platform::Random() * std::fabs(b - a)); }
