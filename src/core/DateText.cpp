#include "core/DateText.h"

#include <QLocale>

#include "platform/DelphiFormat.h"

QString FormatDateWareki(platform::TDateTime d)
{
    return platform::FormatDateTime(QStringLiteral("yyyy\"年(\"ggge\"年)\"m\"月\"d\"日\""), d);
}

QString FormatMonthWareki(platform::TDateTime d)
{
    return platform::FormatDateTime(QStringLiteral("yyyy\"年(\"ggge\"年)\"m\"月\""), d);
}

QString JapaneseDayName(const QDate &d)
{
    // The system's texts are Japanese: the names come from the Japanese locale, never from the desktop's.
    return d.isValid() ? QLocale(QLocale::Japanese, QLocale::Japan).dayName(d.dayOfWeek(), QLocale::LongFormat)
                       : QString();
}
