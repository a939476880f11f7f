#pragma once
#include <QString>

// Range texts of the 規格: lo "_" hi (the bounds in either order), lo "_" (lo or more), "_" hi (hi or
// less), a plain number, "-" (not applicable) or "" (no range). Only the first "_" separates the bounds.
// A band kept as it was typed ('95-100', '95～100', '3.8以上', '1.70以下') reads as the form ReadKikakuRangeInput
// keeps for it, so bands stored before typed bands were rewritten read alike everywhere.
// An open bound reads as one of these sentinels, which callers compare against and clip to.
constexpr double kRangeNoLower = -1e12;
constexpr double kRangeNoUpper = 1e12;

// The lower bound of S: '95_100' and '100_95' give 95, '3.8_' 3.8 (read leniently: '3.8%_' gives 3.8);
// '_1.70', '-', '', '_' give -1e12; a plain number gives itself when it is a strict number text, else -1e12.
double GetRangeMin(const QString &s);
// The upper bound of S: '95_100' gives 100, '_1.70' 1.70 (strict: '_1.70%' gives 1e12); '3.8_', '-', '', '_'
// give 1e12; a plain number is read leniently ('5%' gives 5).
double GetRangeMax(const QString &s);

// Whether Value satisfies Range, bounds included. True when either is "" or "-"; a plain number is an upper
// bound; Range "_" is satisfied by nothing; a Value that is not a number reads as 0.
bool IsInKikakuRange(const QString &range, const QString &value);

// Reads a band typed by the user into a range cell called NAME and rewrites TEXT into the form the system keeps:
// two numbers with "-", "－", "～", "〜", "~" or "_" between them are a range ('95-100', '９５－１００', '95～100' →
// "95_100"); 'lo_', 'lo以上' → "lo_"; '_hi', 'hi以下' → "_hi"; a single number stays a number; a lone "-" (not
// applicable) and the empty text stay as they are; digits are kept in half width, blanks around them dropped. A
// band whose lower bound is above its upper ('100_90', '100-95') is refused: bands are written low to high.
// Returns the Japanese message saying how to write a range when TEXT is none of these (TEXT then unchanged),
// empty when it was read.
QString ReadKikakuRangeInput(const QString &name, QString &text);

// The size range in millimetres of a hot bin's 粒度範囲: "lo_hi" (bounds in either order), "lo_" (lo and coarser,
// the upper bound kRangeNoUpper) or "_hi" (up to hi, the lower bound 0); blanks around the bounds allowed, the
// bounds no less than zero and the lower below the upper. False (lo, hi untouched) when TEXT is no such range.
bool ReadBinSizeRange(const QString &text, double &lo, double &hi);

// Reads a hot bin's 粒度範囲 typed into the plant register into the form the plant keeps, as ReadKikakuRangeInput
// reads a band ('2.36-5', '２．３６～５' → "2.36_5", '13以上' → "13_"); "" and "-" (no range) stay as they are.
// Returns the message naming the bin NAME and the form 「下限_上限」（mm） when TEXT is no size range (TEXT then
// unchanged), empty when it was read.
QString ReadBinSizeRangeInput(const QString &name, QString &text);

// The printed form: '3.8_' → "3.8以上", '_1.70' → "1.70以下", '95_100' → "95～100", other texts unchanged;
// a text of one character or none prints as "" ('5', '_', '-').
QString FormatKikakuRange(const QString &s);
// The same for temperatures: "℃以上", "℃以下", lo + "～" + hi + "℃"; a plain number without "℃".
QString FormatKikakuRangeOndo(const QString &s);

// A plausible value for a simulated test: with no text before "_" (a plain number, or "_x") that number without
// a draw; otherwise a uniform draw in [smaller, larger) of the two bounds (an empty upper bound reads as 0).
double RandomInRange(const QString &s);
// The same with bounds read leniently (StrToFloatNumOnly), drawn in single precision by RandomBetween.
float RandomInRangeNum(const QString &s);
// A + R × |B − A|, R uniform in [0, 1).
float RandomBetween(float a, float b);
// The bounds RandomInRange draws between, lo <= hi; false, with both the number it gives, when it does not draw.
bool RandomInRangeBounds(const QString &s, double &lo, double &hi);
