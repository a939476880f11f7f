#include "core/EntryKinds.h"

#include <algorithm>
#include <array>
#include <climits>

#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/StoredName.h"
#include "platform/Cp932.h"

namespace {

using platform::NumberRule;
using platform::NumberSign;

// One row for each kind, in the order of the enumeration.
constexpr std::array kRules = {
    EntryKindRule{EntryKind::Name, "名前", true, true, {}},
    EntryKindRule{EntryKind::PrintName, "印刷名", true, false, {}},
    EntryKindRule{EntryKind::FreeText, "文字", true, false, {}},
    EntryKindRule{EntryKind::WholeNumber, "整数", false, false, platform::kWholeNonNegative},
    EntryKindRule{EntryKind::Decimal, "数値", false, false, {}},
    EntryKindRule{EntryKind::Percent, "百分率", false, false, platform::kPercent},
    EntryKindRule{EntryKind::Band, "規格値", false, false, platform::kPercent},
    EntryKindRule{EntryKind::Density, "密度", false, false, platform::kDensity},
    EntryKindRule{EntryKind::Mass, "質量", false, false, platform::kNonNegative},
    // A weighing position: the record orders at most 19 materials.
    EntryKindRule{EntryKind::OrderNumber, "順番", false, false,
                  NumberRule{.integer = true, .sign = NumberSign::Positive, .min = 1, .max = 19}},
};

QString textRefusal(const EntryKindRule &rule, const QString &what, QString &text, int maxBytes)
{
    const QString kept = StoredNameOf(text);
    if (kept.isEmpty() && rule.required)
        return QStringLiteral("%1を入力してください。").arg(what);
    // A control character (a tab, a line end a paste brings) would break the lines and titles the text is shown in.
    // A text longer than its field is refused rather than stored cut.
    if (const QString why = StoredNameRefusal(what, kept, maxBytes > 0 ? maxBytes : INT_MAX); !why.isEmpty())
        return why;
    text = kept;
    return {};
}

QString bandRefusal(const QString &what, QString &text, const NumberRule &bounds)
{
    // "65〜85" and "65−85" are the bands "65～85" and "65－85" look like.
    QString kept = platform::cp932::lookAlikesHeld(text);
    if (QString why = ReadKikakuRangeInput(what, kept); !why.isEmpty())
        return why;
    // Each bound is a value of the band's kind: a percentage passing is 0 to 100.
    const qsizetype sep = kept.indexOf(QLatin1Char('_'));
    const QStringList bounds2 = sep < 0 ? QStringList{kept} : QStringList{kept.left(sep), kept.mid(sep + 1)};
    for (const QString &bound : bounds2) {
        if (bound.isEmpty() || bound == QLatin1String("-"))
            continue;
        const double v = StrToFloatOrZero(bound);
        if (v < bounds.min || v > bounds.max || (bounds.sign != NumberSign::Any && v < 0))
            return QStringLiteral("「%1」の「%2」は範囲外です。\n規格値は%3～%4の範囲で入力してください。")
                .arg(what, platform::ValueForMessage(text), QString::number(bounds.min, 'g', 15),
                     QString::number(bounds.max, 'g', 15));
    }
    text = kept;
    return {};
}

} // namespace

const EntryKindRule &RuleOf(EntryKind kind)
{
    const auto i = static_cast<size_t>(kind);
    return i < kRules.size() ? kRules[i] : kRules[static_cast<size_t>(EntryKind::FreeText)];
}

QString EntryRefusal(EntryKind kind, const QString &what, QString &text, int maxBytes, const NumberRule &bounds)
{
    const EntryKindRule &rule = RuleOf(kind);
    if (rule.text)
        return textRefusal(rule, what, text, maxBytes);
    if (kind == EntryKind::Band) {
        // A band is stored as the text it is read into: one longer than its field is refused, never stored cut.
        QString kept = text;
        if (QString why = bandRefusal(what, kept, bounds); !why.isEmpty())
            return why;
        if (maxBytes > 0)
            if (QString why = StoredNameRefusal(what, kept, maxBytes); !why.isEmpty())
                return why;
        text = kept;
        return {};
    }
    NumberRule number = bounds;
    number.required = number.required || rule.required;
    if (QString why = platform::NumberRefusal(what, text, number); !why.isEmpty())
        return why;
    text = platform::NumberFieldText(text, number);
    return {};
}

QString EntryRefusal(EntryKind kind, const QString &what, QString &text, int maxBytes)
{
    return EntryRefusal(kind, what, text, maxBytes, RuleOf(kind).number);
}

QString PercentBandRefusal(const QString &what, QString &text)
{
    return EntryRefusal(EntryKind::Band, what, text, 0, platform::kPercent);
}

platform::NumberRule KindRule(EntryKind kind, const NumberRule &narrower)
{
    NumberRule rule = RuleOf(kind).number;
    rule.required = rule.required || RuleOf(kind).required || narrower.required;
    rule.integer = rule.integer || narrower.integer;
    rule.sign = std::max(rule.sign, narrower.sign); // Any < NonNegative < Positive
    rule.min = std::max(rule.min, narrower.min);
    rule.max = std::min(rule.max, narrower.max);
    rule.kind = static_cast<int>(RuleOf(kind).kind);
    return rule;
}

std::optional<EntryKind> KindOfRule(const NumberRule &rule)
{
    if (rule.kind < 0 || rule.kind >= static_cast<int>(kRules.size()))
        return std::nullopt;
    return static_cast<EntryKind>(rule.kind);
}
