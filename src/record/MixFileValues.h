#pragma once
#include <QDomElement>
#include <QString>

#include "core/XmlNode.h"
#include "platform/ShortStr.h"
#include "platform/XmlDocument.h"

// Value forms shared by the sections of the mix file: every value is the text of an element, a missing element or
// one without text reads as the empty text, and a text read into a record field is cut to the field's capacity.
namespace mixfile {

// Appends the element name with the field's text (converted from the record's code page).
template <int N>
void putText(QDomElement parent, const QString &name, const platform::ShortStr<N> &value);

// Field := the text of the first child name (cut to the field's capacity); empty when there is none.
template <int N>
void getText(const QDomElement &parent, const QString &name, platform::ShortStr<N> &value);

// Appends "F" + sieve label for every sieve whose value is not empty, in sieve order.
template <int N>
void putSieves(QDomElement parent, const platform::ShortStr<N> (&values)[19]);

// Empties the 19 values, then stores each child whose name ("F" + label, "受皿" the pan) names a sieve; children
// that name no sieve are skipped, so nothing is ever stored outside the 19 values.
template <int N>
void getSieves(const QDomElement &parent, platform::ShortStr<N> (&values)[19]);

// The 0-based sieve position of an element name "F" + label, or -1 when it names no sieve.
int sieveOfElementName(const QString &name);
// "F" + the label of 0-based sieve position i.
QString sieveElementName(int i);

// Test dates are written "yyyy/mm/dd"; a date of 0 gives "1899/12/30".
QString testDateText(double day);

} // namespace mixfile

// ---- templates ------------------------------------------------------------------------------------------------

template <int N>
void mixfile::putText(QDomElement parent, const QString &name, const platform::ShortStr<N> &value)
{
    AddChildText(parent, name, value.str());
}

template <int N>
void mixfile::getText(const QDomElement &parent, const QString &name, platform::ShortStr<N> &value)
{
    value = GetChildText(parent, name);
}

template <int N>
void mixfile::putSieves(QDomElement parent, const platform::ShortStr<N> (&values)[19])
{
    for (int i = 0; i < 19; ++i)
        if (!values[i].isEmpty())
            AddChildText(parent, sieveElementName(i), values[i].str());
}

template <int N>
void mixfile::getSieves(const QDomElement &parent, platform::ShortStr<N> (&values)[19])
{
    for (auto &v : values)
        v.clear();
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const int i = sieveOfElementName(e.tagName());
        if (i >= 0 && i < 19)
            values[i] = platform::xml::text(e);
    }
}
