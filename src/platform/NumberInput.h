#pragma once
#include <QString>

namespace platform {

// A number text: optional blanks, an optional "+" or "-", digits with at most one "." (at least one digit in all),
// an optional exponent ("E" or "e", an optional sign, digits), optional blanks, nothing else; read after
// HalfWidthNumberText, so '１２．５', '－５', '−5' (-5) and a leading ideographic space count. '1,05' is not a
// number: the decimal point is ".", and a comma is never read as one (nor as a thousands separator); 'ー5' (a
// long-vowel mark) is no minus sign. False (value untouched) when S is not a number text or does not fit a double.
// This is the one reading of a number text in the program: every conversion of core/NumberText.h reads what is a
// number text through it, and a number field takes only texts it reads.
bool ReadNumberText(const QString &s, double &value);
// Whether S itself (no half-width reading, no range check) has the form of a number text.
bool IsNumberTextForm(const QString &s);
// Whether S, after HalfWidthNumberText, has the form a user types a number in: a number text without an exponent.
// A laboratory writes no exponent, so '2.5e1' and '1E-3' typed into a field are refused rather than read (files
// written by the program may still hold one, which ReadNumberText reads).
bool IsTypedNumberText(const QString &s);

// The sign a number field takes.
enum class NumberSign {
    Any,         // a correction, a difference, an offset: negative numbers too
    NonNegative, // a quantity that may be nothing: a retained mass, a decimal count ('0' taken, '-5' refused)
    Positive,    // a quantity that cannot be zero: a container's mass, a density, a batch mass ('0' refused too)
};

// What a number field takes besides a number text.
struct NumberRule {
    bool required = false; // the empty text (blanks only) is refused as well; otherwise it stands for "no value"
    bool integer = false;  // whole numbers only ('3', ' 12'; not '3.0')
    NumberSign sign = NumberSign::Any;
};

// The rules most fields are declared with: a quantity, and a count (of decimals, copies, specimens).
inline constexpr NumberRule kNonNegative{.sign = NumberSign::NonNegative};
inline constexpr NumberRule kPositive{.sign = NumberSign::Positive};
inline constexpr NumberRule kWholeNonNegative{.integer = true, .sign = NumberSign::NonNegative};
inline constexpr NumberRule kWholePositive{.integer = true, .sign = NumberSign::Positive};

// Why TEXT is refused in the number field called NAME: a Japanese message that names the field, quotes the text
// and says how to write it ("." is the decimal point, when the text holds a comma; no exponent; the sign or zero
// the field does not take); empty when the field takes it.
QString NumberRefusal(const QString &name, const QString &text, NumberRule rule = {});

// A value as a message quotes it: cut to its first maxChars characters (never inside a surrogate pair) with "…"
// after them when it is longer, so that a damaged file's value of any length gives a message that fits a box.
QString ValueForMessage(const QString &value, int maxChars = 40);

} // namespace platform
