#pragma once
#include <QString>

#include "platform/NumberInput.h"

// Small text helpers of the registers, the record readers and the print code.

// The part of S before the first occurrence of Sep; "" when Sep does not occur (or is empty).
QString GetStrBefore(const QString &s, const QString &sep);

// The part of S after the first occurrence of the one-character Sep; all of S when Sep does not occur.
QString GetStrAfter(const QString &s, const QString &sep);

// The N-th field (from 1) of S split at every occurrence of Sep; adjacent separators give empty fields and a
// trailing separator an empty last field. "" when S is empty, has fewer than N fields, N < 1 or Sep is empty.
QString GetDelimitedField(const QString &s, const QString &sep, int n);

// The print line-break sign: the text-in-cell drawing breaks a cell's text into two lines at it.
inline const QString kPrintLineBreak = QStringLiteral("\\\\");

// An aggregate name for the summary sheet: when the setting "HaigouNendoNansekiPrint" or else
// "HaigouKeijyouPrint" is exactly "True", a name of 6 or 7 characters gets the line-break sign after its 3rd
// character and a longer one after its 4th; otherwise, and for shorter names, S unchanged.
QString BreakPrintMei(const QString &s);

// True when one of the settings "HinkanInjiMojiSetForm1" to "HinkanInjiMojiSetForm3" is not empty and occurs
// in S (case-sensitive).
bool IsInjiMojiName(const QString &s);

// A value as a message quotes it (platform/NumberInput.h).
using platform::ValueForMessage;
