#pragma once
#include <array>
#include <optional>

#include <QDate>
#include <QString>

// The date arithmetic of the calendar window: its month grids, its date texts and the remembered last date.

// The date text of the system: "yyyy/mm/dd", always with "/".
QString CalendarDateText(const QDate &date);

// The whole days since 30 December 1899 (the system's day number).
int CalendarDayNumber(const QDate &date);

// The 42 dates of a month grid (six weeks, Sunday first): the first is the Sunday on or before the first of the
// month of date.
std::array<QDate, 42> CalendarMonthDays(const QDate &date);

// The text stored as CalendarLastSet for a chosen date: the day number, a tab, the date text.
QString CalendarLastSetText(const QDate &date);

// The date held by a CalendarLastSet text; none for an empty text or one the calendar could not have written
// (no whole day number before the first tab).
std::optional<QDate> CalendarLastSetDate(const QString &text);

// The number in a year or month field (StrToFloatNumOnly, cut to a whole number); none when the field is empty
// or blank, which the calendar takes for a number still being typed.
std::optional<int> CalendarFieldNumber(const QString &text);
