#pragma once
#include <optional>

#include <QString>

#include "platform/NumberInput.h"

// What the user enters is one of a few kinds, and each kind has one rule, here, whatever window, register, grid,
// file or pick the entry comes through: typing, paste, Delete, cut, a file loaded and a register record picked all
// end in EntryRefusal of the field's kind. A window names the kind of each of its fields (core/windows/EntryFields
// for a box or a band cell, KindRule for a number field or cell) and never writes a rule of its own: where its
// quantity takes less than its kind, it narrows the kind's rule, never widens it.
enum class EntryKind {
    Name,        // a name that keys a record or a file: trimmed, never blank, no control character, fits its field
    PrintName,   // the name printed on a sheet: trimmed, may be blank, no control character, fits its field
    FreeText,    // a one-line text (origin, supplier, address, tester): as a print name
    WholeNumber, // a count: a whole number, not negative
    Decimal,     // a measured value with its decimals: any sign; a field too short for its digits rounds and says so
    Percent,     // a share of a whole (passing, a mix share): 0 to 100
    Band,        // a band of a specification "lo_hi" (lo <= hi), "lo_", "_hi", one value or "-", within its bounds
    Density,     // g/cm³: more than 0, at most 10
    Mass,        // g or kg: not negative
    OrderNumber, // a place in the weighing order: a whole number from 1 to 19
};

// One row of the table: what the kind takes.
struct EntryKindRule {
    EntryKind kind;
    const char *title;          // the kind as a message calls it
    bool text;                  // a text (else a number or a band)
    bool required;              // a blank entry is refused
    platform::NumberRule number; // a number's rule, a band's bounds
};

// The row of KIND.
const EntryKindRule &RuleOf(EntryKind kind);

// Why TEXT is refused as an entry of KIND in the field called WHAT, in Japanese, naming the field and saying what
// the kind takes; "" when it is taken, TEXT then rewritten into the form the field keeps (a name without the blanks
// at its ends, a number in half width, a band as "lo_hi"). MAXBYTES (0: no limit) is the most CP932 bytes of the
// text's (or the band's) field: a longer text or band is refused, never cut. BOUNDS, when given, replace a band's or
// a number's bounds.
QString EntryRefusal(EntryKind kind, const QString &what, QString &text, int maxBytes = 0);
QString EntryRefusal(EntryKind kind, const QString &what, QString &text, int maxBytes, const platform::NumberRule &bounds);

// A band of percentages passing "lo_hi" as the band kind reads it, with its bounds 0 to 100.
QString PercentBandRefusal(const QString &what, QString &text);

// The rule a number field or cell of the number kind KIND applies, and names KIND in (NumberRule::kind): the kind's
// row, narrowed by NARROWER where the field's quantity takes less than its kind does (a mass that cannot be
// nothing, a temperature's ceiling, a count of decimals up to 3). Both hold, so what the kind refuses every field of
// the kind refuses. The field then checks through platform::NumberRefusal, as EntryRefusal checks a number kind.
platform::NumberRule KindRule(EntryKind kind, const platform::NumberRule &narrower = {});

// The kind a rule names (KindRule), or none.
std::optional<EntryKind> KindOfRule(const platform::NumberRule &rule);
