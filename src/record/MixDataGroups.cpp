#include "record/MixDataGroups.h"

#include "core/NumberText.h"
#include "core/Sieves.h"
#include "core/XmlNode.h"
#include "platform/XmlDocument.h"
#include "record/TIPData.h"

namespace mixdata {

QString elementText(const QDomElement &e) { return platform::xml::text(e); }

bool isTrue(const QString &text) { return IsTrueStr(text); }

QString sieveName(int s) { return QStringLiteral("F") + GetFuruimeStr0(s); }

int sieveOfName(const QString &name) { return GetFuruimeIndex0(name); }

QDomElement group(QDomElement parent, const QString &name) { return GetOrAddChild(parent, name); }

void leaf(QDomElement parent, const QString &name, const QString &text) { AddChildText(parent, name, text); }

void flagLeaf(QDomElement parent, const QString &name, bool on) { leaf(parent, name, BoolToTrueFalse(on)); }

void intLeaf(QDomElement parent, const QString &name, int value) { leaf(parent, name, QString::number(value)); }

QString indexed(const QString &word, int n) { return word + QString::number(n); }

QDomElement find(const QDomElement &parent, const QString &name) { return platform::xml::child(parent, name); }

QString text(const QDomElement &parent, const QString &name) { return elementText(find(parent, name)); }

bool flag(const QDomElement &parent, const QString &name) { return isTrue(text(parent, name)); }

int intOrZero(const QDomElement &parent, const QString &name) { return StrToIntOrZero(text(parent, name)); }

int childCount(const QDomElement &e)
{
    int n = 0;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        ++n;
    return n;
}

SieveColumns::SieveColumns(const TIPData &data, int sieveCount)
{
    sieveCount = std::clamp(sieveCount, 0, kFuruiCount);
    for (int s = 0; s < sieveCount; ++s)
        if (!data.MainRyudo.kikakuti[s].isEmpty()) {
            ranged_ << s;
            names_ << sieveName(s);
        }
    for (int s = 0; s < sieveCount; ++s)
        if (data.MainRyudo.kikakuti[s].isEmpty())
            names_ << sieveName(s);
}

} // namespace mixdata
