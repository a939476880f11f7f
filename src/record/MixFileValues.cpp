#include "record/MixFileValues.h"

#include "core/Sieves.h"
#include "platform/DelphiFormat.h"

namespace mixfile {

int sieveOfElementName(const QString &name)
{
    const int i = GetFuruimeIndex(name); // 1-based, "F" dropped, "受皿" = 19, -1 for no sieve
    return i >= 1 && i <= kFuruiCount ? i - 1 : -1;
}

QString sieveElementName(int i) { return QStringLiteral("F") + GetFuruimeStr0(i); }

QString testDateText(double day) { return platform::FormatDateTime(QStringLiteral("yyyy/mm/dd"), day); }

} // namespace mixfile
