#include "core/XmlNode.h"

#include "platform/XmlDocument.h"

using namespace platform;

QString GetChildText(const QDomElement &node, const QString &name) { return xml::text(xml::child(node, name)); }

QDomElement AddChildText(QDomElement node, const QString &name, const QString &value)
{
    QDomElement child = xml::addChild(node, name);
    xml::setText(child, value);
    return child;
}

QDomElement GetOrAddChild(QDomElement node, const QString &name)
{
    const QDomElement existing = xml::child(node, name);
    return existing.isNull() ? xml::addChild(node, name) : existing;
}
