#pragma once
#include <cmath>
#include <QDate>
#include <QDateTime>

namespace platform {

// TDateTime of the original: a double, the whole part the days since 1899-12-30, the fraction the time of day.
// 0 is the "no date" of the records. Day numbers are what the records store and the database's SHIKENBI holds.
using TDateTime = double;

inline const QDate &dateEpoch()
{
    static const QDate epoch(1899, 12, 30);
    return epoch;
}

inline TDateTime toTDateTime(const QDate &d) { return d.isValid() ? double(dateEpoch().daysTo(d)) : 0.0; }

inline TDateTime toTDateTime(const QDateTime &dt)
{
    if (!dt.isValid())
        return 0.0;
    const double time = dt.time().msecsSinceStartOfDay() / 86400000.0;
    return toTDateTime(dt.date()) + time;
}

// The date of a day number (the time of day dropped). Negative day numbers count back from the epoch, their
// fraction being the time of day, as in the original.
inline QDate toQDate(TDateTime t)
{
    const qint64 days = t >= 0 ? qint64(t) : -qint64(-t);
    return dateEpoch().addDays(days);
}

inline QDateTime toQDateTime(TDateTime t)
{
    const QDate d = toQDate(t);
    double frac = t - double(t >= 0 ? qint64(t) : -qint64(-t));
    if (frac < 0)
        frac = -frac;
    return QDateTime(d, QTime::fromMSecsSinceStartOfDay(int(frac * 86400000.0 + 0.5) % 86400000));
}

// The day of t, its time of day dropped (Delphi's Int() of a date-time on or after 1899-12-30).
inline TDateTime wholeDay(TDateTime t) { return std::trunc(t); }

inline TDateTime today() { return toTDateTime(QDate::currentDate()); }
inline TDateTime now() { return toTDateTime(QDateTime::currentDateTime()); }

} // namespace platform
