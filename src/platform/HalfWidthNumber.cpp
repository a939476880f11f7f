#include "platform/HalfWidthNumber.h"

#include <algorithm>

namespace platform {

QString HalfWidthNumberText(const QString &s)
{
    // Most texts are ASCII already: those are shared, not copied.
    if (std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c.unicode() < 0x2212; }))
        return s;
    QString t = s;
    for (QChar &c : t) {
        const char16_t u = c.unicode();
        if (u >= 0xFF10 && u <= 0xFF19)
            c = QChar(char16_t(u'0' + (u - 0xFF10)));
        else if (u == 0xFF0B)
            c = QLatin1Char('+');
        else if (u == 0xFF0D || u == 0x2212)
            c = QLatin1Char('-');
        else if (u == 0xFF0E)
            c = QLatin1Char('.');
        else if (u == 0xFF25 || u == 0xFF45)
            c = QLatin1Char(u == 0xFF25 ? 'E' : 'e');
        else if (u == 0x3000)
            c = QLatin1Char(' ');
    }
    return t;
}

} // namespace platform
