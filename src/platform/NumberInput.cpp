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
    double v = 0;
    const bool number = ReadNumberText(text, v);
    if (number && (!rule.integer || !HalfWidthNumberText(text).contains(QRegularExpression(QStringLiteral("[.eE]")))))
        return {};
    const QString shown = ValueForMessage(text);
    QString message = rule.integer
                          ? QStringLiteral("「%1」には整数を入力してください。\n「%2」は整数ではありません。")
                          : QStringLiteral("「%1」には数値を入力してください。\n「%2」は数値ではありません。");
    message = message.arg(name, shown);
    if (!rule.integer && (text.contains(QLatin1Char(',')) || text.contains(QChar(0xFF0C))))
        message += QStringLiteral("\n小数点は「.」（ピリオド）で入力してください。「,」は使えません。");
    return message;
}

} // namespace platform
