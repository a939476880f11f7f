#pragma once
#include <QDomElement>
#include <QString>

// The three element operations every XML reader and writer of the system is built from. They work on direct
// children only and match names exactly (case-sensitive). Readers use GetChildText for leaves and GetOrAddChild
// to descend into sections; writers build sections with GetOrAddChild and leaves with AddChildText.

// The text of the first child element Name of Node; "" when there is none or it is empty. A child that holds
// elements of its own gives its own direct text only (normally "").
QString GetChildText(const QDomElement &node, const QString &name);

// Appends a new child element Name with the text Value at the end of Node's children and returns it; an
// existing child of that name is left alone, so repeated calls give repeated elements.
QDomElement AddChildText(QDomElement node, const QString &name, const QString &value);

// The first child element Name of Node, appended first when there is none.
QDomElement GetOrAddChild(QDomElement node, const QString &name);
