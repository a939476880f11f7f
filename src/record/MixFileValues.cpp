#include "record/MixFileValues.h"

#include "core/NumberText.h"
#include "core/Sieves.h"
#include "core/XmlNode.h"
#include "platform/DelphiFormat.h"
#include "platform/XmlDocument.h"

namespace mixfile {

int sieveOfElementName(const QString &name)
{
    const int i = GetFuruimeIndex(name); // 1-based, "F" dropped, "受皿" = 19, -1 for no sieve
    return i >= 1 && i <= kFuruiCount ? i - 1 : -1;
}

QString sieveElementName(int i) { return QStringLiteral("F") + GetFuruimeStr0(i); }

QString testDateText(double day) { return platform::FormatDateTime(QStringLiteral("yyyy/mm/dd"), day); }

double testDateOf(const QString &text) { return StrToDateTimeOrZero(text); }

bool isTrueText(const QString &text) { return IsTrueStr(text); }

double numberOnly(const QString &text) { return StrToFloatNumOnly(text); }

QString textOf(const QDomElement &parent, const QString &name) { return GetChildText(parent, name); }

QString elementText(const QDomElement &element) { return platform::xml::text(element); }

void addText(QDomElement parent, const QString &name, const QString &value) { AddChildText(parent, name, value); }

QDomElement child(QDomElement parent, const QString &name) { return GetOrAddChild(parent, name); }

} // namespace mixfile
