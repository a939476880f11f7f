#include "core/DateText.h"

#include "platform/DelphiFormat.h"

QString FormatDateWareki(platform::TDateTime d)
{
    return platform::FormatDateTime(QStringLiteral("yyyy\"年(\"ggge\"年)\"m\"月\"d\"日\""), d);
}

QString FormatMonthWareki(platform::TDateTime d)
{
    return platform::FormatDateTime(QStringLiteral("yyyy\"年(\"ggge\"年)\"m\"月\""), d);
}
