#pragma once
#include <QDate>
#include <QString>

#include "platform/DateTime.h"

// Date texts of the printed sheets: the Western year with the Japanese era year in ASCII brackets.

// "2024年(令和6年)4月1日" for 1 April 2024; the first year of an era is written 1 ("2019年(令和1年)5月1日").
QString FormatDateWareki(platform::TDateTime d);
// The same without the day: "2024年(令和6年)4月".
QString FormatMonthWareki(platform::TDateTime d);

// The weekday of d in Japanese ("月曜日" … "日曜日"), whatever the language of the desktop; "" for an invalid date.
QString JapaneseDayName(const QDate &d);
