#include "core/CalendarDays.h"

#include <cmath>

#include "core/NumberText.h"
#include "platform/DateTime.h"
#include "platform/DelphiFormat.h"

QString CalendarDateText(const QDate &date) { return date.toString(QStringLiteral("yyyy/MM/dd")); }

int CalendarDayNumber(const QDate &date) { return int(platform::toTDateTime(date)); }

std::array<QDate, 42> CalendarMonthDays(const QDate &date)
{
    const QDate first(date.year(), date.month(), 1);
    const QDate start = first.addDays(-(first.dayOfWeek() % 7)); // Qt counts Monday 1 .. Sunday 7
    std::array<QDate, 42> days;
    for (int i = 0; i < 42; ++i)
        days[i] = start.addDays(i);
    return days;
}

QString CalendarLastSetText(const QDate &date)
{
    return QString::number(CalendarDayNumber(date)) + QLatin1Char('\t') + CalendarDateText(date);
}

std::optional<QDate> CalendarLastSetDate(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    const int tab = int(text.indexOf(QLatin1Char('\t')));
    if (tab < 0)
        return std::nullopt;
    bool ok = false;
    const int day = text.left(tab).trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    const QDate date = platform::toQDate(day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<int> CalendarFieldNumber(const QString &text)
{
    if (platform::Trim(text).isEmpty())
        return std::nullopt;
    const double value = StrToFloatNumOnly(text);
    if (std::fabs(value) > 1e9)
        return 0; // far beyond any year: reads as 0, which no date has
    return int(std::trunc(value));
}
