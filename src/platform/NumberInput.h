#pragma once
#include <QString>
#include <QStringList>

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

// The largest magnitude any number field takes unless it declares its own bounds: nine digits before the point,
// beyond every mass, length or count a laboratory meets and within what a record's number text holds, so that no
// 300-digit density is ever taken (and then stored cut).
inline constexpr double kNumberLimit = 999999999;

// What a number field takes besides a number text.
struct NumberRule {
    bool required = false; // the empty text (blanks only) is refused as well; otherwise it stands for "no value"
    bool integer = false;  // whole numbers only ('3', ' 12'; not '3.0'); kept as their plain text ("02" as "2")
    NumberSign sign = NumberSign::Any;
    double min = -kNumberLimit; // the bounds of the quantity, both taken
    double max = kNumberLimit;
    // The kind of entry the rule is of (core/EntryKinds: a field names its kind, and its rule is the kind's);
    // -1 for a rule no kind gave. The rule itself reads only the members above.
    int kind = -1;
};

// The rules most fields are declared with: a quantity, and a count (of decimals, copies, specimens).
inline constexpr NumberRule kNonNegative{.sign = NumberSign::NonNegative};
inline constexpr NumberRule kPositive{.sign = NumberSign::Positive};
inline constexpr NumberRule kWholeNonNegative{.integer = true, .sign = NumberSign::NonNegative};
inline constexpr NumberRule kWholePositive{.integer = true, .sign = NumberSign::Positive};
// A percentage of a whole (passing, moisture, a share of a mix): 0 to 100.
inline constexpr NumberRule kPercent{.sign = NumberSign::NonNegative, .min = 0, .max = 100};
// A density in g/cm³ (of an aggregate, an asphalt, a mixture): more than nothing, and no material a laboratory
// weighs comes near 10.
inline constexpr NumberRule kDensity{.sign = NumberSign::Positive, .max = 10};
// A temperature of mixing or compaction in °C: more than nothing, at most 300 (a binder burns well below).
inline constexpr NumberRule kMixTemperature{.sign = NumberSign::Positive, .max = 300};
// A shift of the print on the page, in millimetres: the up-downs' -100 to 100, well within the page either way.
inline constexpr NumberRule kPageShiftMm{.min = -100, .max = 100};
// A count of decimals shown or computed: 0 to 3.
inline constexpr NumberRule kDecimalCount{.integer = true, .sign = NumberSign::NonNegative, .min = 0, .max = 3};

// The whole number of an integer text as a field takes it: optional blanks, an optional sign, decimal digits (no
// point, no exponent, no hexadecimal), read after HalfWidthNumberText; false when S is no such text or lies
// outside the 32-bit range. ' 2', '02', '+2' and '２' are 2. The one reading of a whole number the program types or
// stores: the integer fields and every reader of a whole-number setting go through it.
bool ReadWholeNumber(const QString &s, int &value);

// Why TEXT is refused in the number field called NAME: a Japanese message that names the field, quotes the text
// and says how to write it ("." is the decimal point, when the text holds a comma; no exponent; the sign or zero
// the field does not take; the range of the quantity, when the text lies beyond it); empty when the field takes it.
QString NumberRefusal(const QString &name, const QString &text, NumberRule rule = {});

// The text a number field keeps of TEXT it takes: its plain text (PlainNumberText: "0000000050" → "50", " 9.0" →
// "9.0"), and a whole number of an integer field as its plain decimal text ("02", " 2", "+2" → "2"), so that every
// reader of the field's text, and every record field it is stored in, reads the same number.
QString NumberFieldText(const QString &text, NumberRule rule = {});

// The plain text of a number the user typed: in half width, without blanks, a "+" sign, leading zeros or a point
// without decimals; the decimals as typed, so that what a field keeps is the number it took and no reader of a
// fixed-width field finds its digits pushed out: "0000000050" → "50", "+5" → "5", " 9.0" → "9.0", ".5" → "0.5",
// "-0" → "0", "5." → "5". A text that is no typed number text (IsTypedNumberText) comes back as it is.
QString PlainNumberText(const QString &text);

// A number text as a text field of MAXCHARS characters holds it: its plain text when that fits; else rounded
// (half away from zero) to the decimals that fit ("12.3456789" in 8: "12.34568"), or, when not even the whole
// number fits, to the significant digits that fit with an exponent ("123456789" in 8: "1.2346E8"); never cut, so
// the field always reads as the number, or the nearest number it can hold. A null text when TEXT is no number text
// (ReadNumberText) or no number fits. *rounded (when given) says whether the number had to change.
QString FitNumberText(const QString &text, int maxChars, bool *rounded = nullptr);

// While one lives (the command guard keeps one for each command), a number that a record field could hold only
// rounded (FitNumberText, from ShortStr) is noted, so that the user is told, when the command ends, what was stored
// in place of what (TakeRoundedNumbersMessage). Outside every command nothing is noted.
class RoundedNumbersWatch {
public:
    RoundedNumbersWatch();
    ~RoundedNumbersWatch();
    RoundedNumbersWatch(const RoundedNumbersWatch &) = delete;
    RoundedNumbersWatch &operator=(const RoundedNumbersWatch &) = delete;
};
// The message naming each number noted since it was last called, each once ("" when none); the notes are dropped,
// and a number so told is not noted again (the same text rounded to the same number) at later commands.
QString TakeRoundedNumbersMessage();
// Drops the notes untold (a command that failed stored nothing).
void ForgetRoundedNumbers();
// Notes that the number TEXT was stored as KEPT (while a RoundedNumbersWatch lives).
void NoteRoundedNumber(const QString &text, const QString &kept);

// Notes something the command running did that the user would not see otherwise (a text read from a file longer
// than its field, kept as far as the field holds it): the command guard tells the notes of one command together,
// each once, as a warning after it. Noted only while a RoundedNumbersWatch lives, as the roundings are.
void NoteAfterCommand(const QString &note);
// The notes since it was last called, dropped.
QStringList TakeNotesAfterCommand();

// A value as a message quotes it: cut to its first maxChars characters (never inside a surrogate pair) with "…"
// after them when it is longer, so that a damaged file's value of any length gives a message that fits a box.
QString ValueForMessage(const QString &value, int maxChars = 40);

} // namespace platform
