#include "platform/NumberInput.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/HalfWidthNumber.h"

namespace platform {

namespace {

const QRegularExpression &numberPattern()
{
    static const QRegularExpression re(
        QStringLiteral("^ *([+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?) *$"));
    return re;
}

const QRegularExpression &typedPattern()
{
    static const QRegularExpression re(QStringLiteral("^ *[+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+) *$"));
    return re;
}

bool isBlank(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() > 0x20 && c.unicode() != 0x3000)
            return false;
    return true;
}

} // namespace

bool ReadNumberText(const QString &s, double &value)
{
    const QRegularExpressionMatch m = numberPattern().match(HalfWidthNumberText(s));
    if (!m.hasMatch())
        return false;
    bool ok = false;
    const double v = QLocale::c().toDouble(m.captured(1), &ok);
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

bool IsNumberTextForm(const QString &s) { return numberPattern().match(s).hasMatch(); }

bool IsTypedNumberText(const QString &s) { return typedPattern().match(HalfWidthNumberText(s)).hasMatch(); }

QString ValueForMessage(const QString &value, int maxChars)
{
    if (value.size() <= maxChars)
        return value;
    qsizetype cut = maxChars;
    if (cut > 0 && value.at(cut - 1).isHighSurrogate())
        --cut;
    return value.left(cut) + QStringLiteral("…");
}

bool ReadWholeNumber(const QString &s, int &value)
{
    static const QRegularExpression re(QStringLiteral("^ *([+-]?)0*([0-9]+) *$"));
    const QRegularExpressionMatch m = re.match(HalfWidthNumberText(s));
    if (!m.hasMatch() || m.capturedLength(2) > 10)
        return false;
    qint64 v = m.captured(2).toLongLong();
    if (m.captured(1) == QLatin1String("-"))
        v = -v;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    value = int(v);
    return true;
}

namespace {

// A bound as a message writes it: "100", "0.5", "999999999".
QString boundText(double v) { return QString::number(v, 'g', 15); }

// What a field of RULE takes, as "「…」には%1を入力してください" says it: "0～100の数値", "0より大きく999999999以下の整数",
// "-210～210の数値".
QString rangeWanted(const NumberRule &rule, double lo, double hi)
{
    const QString kind = rule.integer ? QStringLiteral("整数") : QStringLiteral("数値");
    if (rule.sign == NumberSign::Positive && lo <= 0)
        return QStringLiteral("0より大きく%1以下の%2").arg(boundText(hi), kind);
    return QStringLiteral("%1～%2の%3").arg(boundText(lo), boundText(hi), kind);
}

} // namespace

QString NumberRefusal(const QString &name, const QString &text, NumberRule rule)
{
    if (isBlank(text))
        return rule.required ? QStringLiteral("「%1」を入力してください。").arg(name) : QString();
    const QString shown = ValueForMessage(text);
    const QString half = HalfWidthNumberText(text);
    const bool typed = IsTypedNumberText(text);
    double v = 0;
    if (typed && !ReadNumberText(text, v))
        v = half.contains(QLatin1Char('-')) ? -HUGE_VAL : HUGE_VAL; // digits beyond what a double holds
    if (!typed || (rule.integer && half.contains(QLatin1Char('.')))) {
        QString message = rule.integer
                              ? QStringLiteral("「%1」には整数を入力してください。\n「%2」は整数ではありません。")
                              : QStringLiteral("「%1」には数値を入力してください。\n「%2」は数値ではありません。");
        message = message.arg(name, shown);
        if (!rule.integer && (text.contains(QLatin1Char(',')) || text.contains(QChar(0xFF0C))))
            message += QStringLiteral("\n小数点は「.」（ピリオド）で入力してください。「,」は使えません。");
        else if (!typed && ReadNumberText(text, v))
            message += QStringLiteral("\n指数（「e」「E」）は使えません。「0.001」のように入力してください。");
        return message;
    }
    const bool refused =
        (rule.sign == NumberSign::NonNegative && v < 0) || (rule.sign == NumberSign::Positive && v <= 0);
    if (refused) {
        const QString wanted = rule.sign == NumberSign::Positive ? QStringLiteral("0より大きい") : QStringLiteral("0以上の");
        return QStringLiteral("「%1」には%2%3を入力してください。\n「%4」は%5です。")
            .arg(name, wanted, rule.integer ? QStringLiteral("整数") : QStringLiteral("数値"), shown,
                 v < 0 ? QStringLiteral("負の数") : QStringLiteral("0"));
    }
    // The bounds of the quantity; a whole number also within what a 32-bit integer holds.
    double lo = std::max(rule.min, -kNumberLimit), hi = std::min(rule.max, kNumberLimit);
    if (rule.sign != NumberSign::Any)
        lo = std::max(lo, 0.0);
    if (rule.integer) {
        lo = std::max(lo, double(std::numeric_limits<int>::min()));
        hi = std::min(hi, double(std::numeric_limits<int>::max()));
    }
    if (v >= lo && v <= hi)
        return {};
    return QStringLiteral("「%1」には%2を入力してください。\n「%3」は%4。")
        .arg(name, rangeWanted(rule, lo, hi), shown, v > hi ? QStringLiteral("大きすぎます") : QStringLiteral("小さすぎます"));
}

QString NumberFieldText(const QString &text, NumberRule rule)
{
    int whole = 0;
    if (rule.integer && ReadWholeNumber(text, whole))
        return QString::number(whole);
    return HalfWidthNumberText(text);
}

} // namespace platform
