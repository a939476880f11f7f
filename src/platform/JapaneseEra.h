#pragma once
#include <QDate>
#include <QString>

namespace platform {

// The eras of the Japanese calendar from 明治 on, with the first day of each as the Japanese calendar of the
// operating system counts it (明治 from 1868-01-01, 大正 1912-07-30, 昭和 1926-12-25, 平成 1989-01-08,
// 令和 2019-05-01).
struct JapaneseEraDate {
    QString name;         // the era's full name ("令和"); "" before 明治
    QString abbreviation; // its first character ("令")
    int year = 0;         // the year within the era, counted from 1; the Western year before 明治
};

// The era a date falls in and the year within it. An invalid date gives an empty name and year 0.
JapaneseEraDate japaneseEra(const QDate &date);

} // namespace platform
