#include "platform/NumberInput.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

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

QString NumberRefusal(const QString &name, const QString &text, NumberRule rule)
{
    if (isBlank(text))
        return rule.required ? QStringLiteral("「%1」を入力してください。").arg(name) : QString();
    const QString shown = ValueForMessage(text);
    double v = 0;
    const bool number = IsTypedNumberText(text) && ReadNumberText(text, v);
    // An integer field's number is read as a 32-bit integer.
    const bool integer = !HalfWidthNumberText(text).contains(QLatin1Char('.')) && std::fabs(v) <= 2147483647.0;
    if (!number || (rule.integer && !integer)) {
        QString message = rule.integer
                              ? QStringLiteral("「%1」には整数を入力してください。\n「%2」は整数ではありません。")
                              : QStringLiteral("「%1」には数値を入力してください。\n「%2」は数値ではありません。");
        message = message.arg(name, shown);
        if (!rule.integer && (text.contains(QLatin1Char(',')) || text.contains(QChar(0xFF0C))))
            message += QStringLiteral("\n小数点は「.」（ピリオド）で入力してください。「,」は使えません。");
        else if (!number && ReadNumberText(text, v))
            message += QStringLiteral("\n指数（「e」「E」）は使えません。「0.001」のように入力してください。");
        return message;
    }
    const bool refused =
        (rule.sign == NumberSign::NonNegative && v < 0) || (rule.sign == NumberSign::Positive && v <= 0);
    if (!refused)
        return {};
    const QString wanted = rule.sign == NumberSign::Positive ? QStringLiteral("0より大きい") : QStringLiteral("0以上の");
    return QStringLiteral("「%1」には%2%3を入力してください。\n「%4」は%5です。")
        .arg(name, wanted, rule.integer ? QStringLiteral("整数") : QStringLiteral("数値"), shown,
             v < 0 ? QStringLiteral("負の数") : QStringLiteral("0"));
}

} // namespace platform
