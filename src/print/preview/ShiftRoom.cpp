#include "print/preview/ShiftRoom.h"

#include <QLineEdit>
#include <cmath>

#include "core/EntryKinds.h"
#include "platform/NumberField.h"
#include "platform/NumberInput.h"

namespace print {

namespace {

// The whole millimetres of the room cm leaves, rounded down (a hair allowed), so that a drawing at the edge stays
// on: a room of -0.52 cm (the drawing beyond the edge) asks a shift of 6 mm, one of 0.48 cm takes 4 mm.
int inwards(double cm) { return int(std::floor(cm * 10 + 1e-6)); }

platform::NumberRule ruleOf(bool integer, bool required)
{
    platform::NumberRule shift = platform::kPageShiftMm;
    shift.integer = integer;
    shift.required = required;
    return KindRule(EntryKind::Decimal, shift);
}

} // namespace

ShiftRoom ShiftRoomOf(double left, double top, double right, double bottom, double paperWidth, double paperHeight)
{
    const int limit = int(platform::kPageShiftMm.max);
    left -= kStrokeReachCm;
    top -= kStrokeReachCm;
    right += kStrokeReachCm;
    bottom += kStrokeReachCm;
    ShiftRoom room;
    room.minRight = std::clamp(-inwards(left), -limit, limit);
    room.maxRight = std::clamp(inwards(paperWidth - right), -limit, limit);
    room.minDown = std::clamp(-inwards(top), -limit, limit);
    room.maxDown = std::clamp(inwards(paperHeight - bottom), -limit, limit);
    return room;
}

ShiftRoom CommonRoom(const ShiftRoom &a, const ShiftRoom &b)
{
    return {std::max(a.minRight, b.minRight), std::min(a.maxRight, b.maxRight), std::max(a.minDown, b.minDown),
            std::min(a.maxDown, b.maxDown)};
}

QString ShiftRefusal(const QString &name, const QString &text, int minMm, int maxMm, bool integer, bool required)
{
    const platform::NumberRule rule = ruleOf(integer, required);
    if (const QString why = platform::NumberRefusal(name, text, rule); !why.isEmpty())
        return why;
    double mm = 0;
    if (!platform::ReadNumberText(text, mm) || (mm >= minMm && mm <= maxMm))
        return QString();
    return QStringLiteral("「%1」が「%2」では、印刷が用紙からはみ出します。\n用紙に収まるのは%3～%4mmです。")
        .arg(name, platform::ValueForMessage(text))
        .arg(minMm)
        .arg(maxMm);
}

void SetShiftField(QLineEdit *box, const QString &name, ShiftLimits limits, bool integer, bool required)
{
    platform::SetCheckedField(box, [=](QString &text) {
        const auto [least, largest] = limits();
        const QString why = ShiftRefusal(name, text, least, largest, integer, required);
        if (why.isEmpty())
            text = platform::NumberFieldText(text, ruleOf(integer, required));
        return why;
    });
    platform::DeclareField(box, {ruleOf(integer, required)});
}

} // namespace print
