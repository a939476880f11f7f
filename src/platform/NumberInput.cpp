#include "platform/NumberInput.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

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
    return PlainNumberText(HalfWidthNumberText(text));
}

namespace {

// A number as its decimal digits: the value is 0.DIGITS x 10^POINT (POINT digits before the decimal point), with
// DECIMALS digits after the point as written.
struct DecimalDigits {
    bool negative = false;
    QString digits; // no leading zeros; empty for zero
    int point = 0;
    int decimals = 0;

    // The digits of a number text (typed, or with an exponent as the program may write one); false for no number.
    bool read(const QString &text)
    {
        static const QRegularExpression re(
            QStringLiteral("^ *([+-]?)([0-9]*)(?:\\.([0-9]*))?(?:[eE]([+-]?[0-9]{1,4}))? *$"));
        const QRegularExpressionMatch m = re.match(HalfWidthNumberText(text));
        if (!m.hasMatch() || m.capturedLength(2) + m.capturedLength(3) == 0)
            return false;
        negative = m.captured(1) == QLatin1String("-");
        digits = m.captured(2) + m.captured(3);
        point = int(m.capturedLength(2)) + (m.capturedLength(4) > 0 ? m.captured(4).toInt() : 0);
        decimals = std::max(0, int(digits.size()) - point);
        while (!digits.isEmpty() && digits.front() == QLatin1Char('0')) {
            digits.remove(0, 1);
            --point;
        }
        return true;
    }

    bool isZero() const { return digits.isEmpty(); }

    // Keeps the first KEEP digits, rounding half away from zero on the next one.
    void roundTo(int keep)
    {
        if (keep >= digits.size())
            return;
        if (keep < 0) {
            digits.clear();
            return;
        }
        const bool up = digits.at(keep) >= QLatin1Char('5');
        digits.truncate(keep);
        if (up) {
            int i = int(digits.size()) - 1;
            for (; i >= 0 && digits.at(i) == QLatin1Char('9'); --i)
                digits[i] = QLatin1Char('0');
            if (i >= 0) {
                digits[i] = QChar(digits.at(i).unicode() + 1);
            } else {
                digits.prepend(QLatin1Char('1'));
                ++point;
            }
        }
        while (!digits.isEmpty() && digits.back() == QLatin1Char('0'))
            digits.chop(1);
        if (digits.isEmpty())
            point = 0;
    }

    QChar digitAt(int position) const // position 0 is the first digit after the decimal point
    {
        const int i = point + position;
        return i >= 0 && i < digits.size() ? digits.at(i) : QLatin1Char('0');
    }

    // The number written with D decimals and no exponent.
    QString fixed(int d) const
    {
        QString whole;
        for (int i = 0; i < point; ++i)
            whole += i < digits.size() ? digits.at(i) : QLatin1Char('0');
        if (whole.isEmpty())
            whole = QStringLiteral("0");
        QString fraction;
        for (int k = 0; k < d; ++k)
            fraction += digitAt(k);
        const bool zero = !(whole + fraction).contains(QRegularExpression(QStringLiteral("[1-9]")));
        return (negative && !zero ? QStringLiteral("-") : QString()) + whole
               + (d > 0 ? QLatin1Char('.') + fraction : QString());
    }

    // The number written with its first SIGNIFICANT digits and an exponent: "1.2346E8".
    QString scientific() const
    {
        QString mantissa = digits.left(1);
        if (digits.size() > 1)
            mantissa += QLatin1Char('.') + digits.mid(1);
        return (negative ? QStringLiteral("-") : QString()) + mantissa + QLatin1Char('E') + QString::number(point - 1);
    }
};

} // namespace

QString PlainNumberText(const QString &text)
{
    if (!IsTypedNumberText(text))
        return text;
    DecimalDigits n;
    return n.read(text) ? n.fixed(n.decimals) : text;
}

QString FitNumberText(const QString &text, int maxChars, bool *rounded)
{
    double value = 0;
    DecimalDigits n;
    if (!ReadNumberText(text, value) || !n.read(text))
        return {};
    QString kept = n.fixed(n.decimals);
    if (kept.size() > maxChars) {
        kept.clear();
        // Fewer decimals, as long as the number keeps a digit; else fewer significant digits with an exponent.
        for (int d = n.decimals - 1; d >= 0 && kept.isNull(); --d) {
            DecimalDigits r = n;
            r.roundTo(r.point + d);
            const QString t = r.fixed(d);
            if (t.size() <= maxChars && (!r.isZero() || n.isZero()))
                kept = t;
        }
        for (int significant = int(n.digits.size()); significant >= 1 && kept.isNull(); --significant) {
            DecimalDigits r = n;
            r.roundTo(significant);
            const QString t = r.scientific();
            if (t.size() <= maxChars)
                kept = t;
        }
        if (kept.isNull())
            return {};
    }
    if (rounded) {
        double keptValue = 0;
        *rounded = !ReadNumberText(kept, keptValue) || keptValue != value;
    }
    return kept;
}

namespace {

thread_local int roundingWatches = 0;
thread_local QList<std::pair<QString, QString>> roundedNumbers;
// The roundings already told. A window copies its boxes into the record at many commands (a click on a grid, a
// step, a save), and each copy rounds the same number again: it is told after the command that first rounded it,
// not at every command after, until a number of another text is rounded there. The oldest are forgotten first.
thread_local QList<std::pair<QString, QString>> toldNumbers;
constexpr qsizetype kToldKept = 256;
thread_local QStringList notesAfterCommand;

} // namespace

RoundedNumbersWatch::RoundedNumbersWatch() { ++roundingWatches; }

RoundedNumbersWatch::~RoundedNumbersWatch()
{
    if (--roundingWatches == 0) {
        roundedNumbers.clear();
        notesAfterCommand.clear();
    }
}

void NoteRoundedNumber(const QString &text, const QString &kept)
{
    const std::pair<QString, QString> note{text.trimmed(), kept};
    if (roundingWatches > 0 && !roundedNumbers.contains(note) && !toldNumbers.contains(note))
        roundedNumbers.append(note);
}

void ForgetRoundedNumbers() { roundedNumbers.clear(); }

void NoteAfterCommand(const QString &note)
{
    if (roundingWatches > 0 && !notesAfterCommand.contains(note))
        notesAfterCommand << note;
}

QStringList TakeNotesAfterCommand() { return std::exchange(notesAfterCommand, {}); }

QString TakeRoundedNumbersMessage()
{
    if (roundedNumbers.isEmpty())
        return {};
    // Said of the record the window keeps, which a later save stores: nothing may have been written yet.
    QStringList lines{QStringLiteral("次の数値は記録できる桁数に収まらないため、記録できる形に書き換えて扱います。")};
    constexpr int kListed = 10;
    for (int i = 0; i < roundedNumbers.size() && i < kListed; ++i)
        lines << QStringLiteral("「%1」→「%2」").arg(ValueForMessage(roundedNumbers[i].first), roundedNumbers[i].second);
    if (roundedNumbers.size() > kListed)
        lines << QStringLiteral("ほか%1件").arg(roundedNumbers.size() - kListed);
    toldNumbers.append(roundedNumbers);
    if (toldNumbers.size() > kToldKept)
        toldNumbers.remove(0, toldNumbers.size() - kToldKept);
    roundedNumbers.clear();
    return lines.join(QLatin1Char('\n'));
}

} // namespace platform
