#pragma once
#include <QString>

namespace platform {

// A number text: optional blanks, an optional "+" or "-", digits with at most one "." (at least one digit in all),
// an optional exponent ("E" or "e", an optional sign, digits), optional blanks, nothing else; read after
// HalfWidthNumberText, so '１２．５' and a leading ideographic space count. '1,05' is not a number: the decimal
// point is ".", and a comma is never read as one (nor as a thousands separator). False (value untouched) when S
// is not a number text or does not fit a double.
bool ReadNumberText(const QString &s, double &value);
// Whether S itself (no half-width reading, no range check) has the form of a number text.
bool IsNumberTextForm(const QString &s);

// What a number field takes besides a number text.
struct NumberRule {
    bool required = false; // the empty text (blanks only) is refused as well; otherwise it stands for "no value"
    bool integer = false;  // whole numbers only ('3', ' 12'; not '3.0')
};

// Why TEXT is refused in the number field called NAME: a Japanese message that names the field, quotes the text
// and says how to write it ("." is the decimal point, when the text holds a comma); empty when the field takes it.
QString NumberRefusal(const QString &name, const QString &text, NumberRule rule = {});

// A value as a message quotes it: cut to its first maxChars characters (never inside a surrogate pair) with "…"
// after them when it is longer, so that a damaged file's value of any length gives a message that fits a box.
QString ValueForMessage(const QString &value, int maxChars = 40);

} // namespace platform
