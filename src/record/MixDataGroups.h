#pragma once
#include <QDomElement>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstddef>

#include "platform/ShortStr.h"
#include "platform/StoredFlag.h"

struct TIPData;

// The element forms of the section "配合データ" of the mix file, shared by all its blocks.
//
// Writing: a block or group is an element got or added by name; a leaf is a new element with a text. Indexed leaves
// and rows are named by a word and a number counted from 1 ("K1", "Data3", "データ12"); flags are "True" / "False".
//
// Reading never fails and never adds to the document: a missing block or group reads as an element without
// children (its fields keep their values), a missing leaf reads as the empty text (its field is emptied, a flag
// reads off). Groups are read by position: child i (elements only, whatever their names) fills slot i, and a
// group with more children than the field has slots fills the slots and ignores the rest.
namespace mixdata {

// The name of a row element of several tables' groups.
inline const QString kData = QStringLiteral("データ");

// The text of an element itself (its direct text only).
QString elementText(const QDomElement &e);
// On for exactly "True" or "TRUE".
bool isTrue(const QString &text);
// "F" + the label of 0-based sieve s.
QString sieveName(int s);
// The 0-based sieve of an element name "F" + label, compared as numbers ("受皿" and names without digits give the
// pan); -1 when it names no sieve.
int sieveOfName(const QString &name);

// ---- writing ----------------------------------------------------------------------------------------------------

// The child element name of parent, added when there is none.
QDomElement group(QDomElement parent, const QString &name);
// Appends a leaf name with text.
void leaf(QDomElement parent, const QString &name, const QString &text);
void flagLeaf(QDomElement parent, const QString &name, bool on);
void intLeaf(QDomElement parent, const QString &name, int value);
// word followed by the decimal number n.
QString indexed(const QString &word, int n);

// Leaves word + 1 … word + count directly in parent, leaf i holding textAt(i) for i = 0 … count - 1.
template <class F>
void leaves(QDomElement parent, const QString &word, int count, F &&textAt)
{
    for (int i = 0; i < count; ++i)
        leaf(parent, indexed(word, i + 1), textAt(i));
}

// Group name holding "K1" … "K" + count (or word + n) with the first count values of an array.
template <int N, std::size_t K>
void textGroup(QDomElement parent, const QString &name, const platform::ShortStr<N> (&values)[K], int count = int(K),
               const QString &word = QStringLiteral("K"))
{
    leaves(group(parent, name), word, std::min(count, int(K)), [&](int i) { return values[i].str(); });
}

template <std::size_t K>
void flagGroup(QDomElement parent, const QString &name, const platform::StoredFlag (&values)[K])
{
    leaves(group(parent, name), QStringLiteral("K"), int(K),
           [&](int i) { return values[i] ? QStringLiteral("True") : QStringLiteral("False"); });
}

// ---- reading ----------------------------------------------------------------------------------------------------

// The first child element name of parent; null when there is none (or parent is null).
QDomElement find(const QDomElement &parent, const QString &name);
// The text of the first child element name; "" when there is none or it has no text.
QString text(const QDomElement &parent, const QString &name);
// On when the text of the child name is exactly "True" or "TRUE".
bool flag(const QDomElement &parent, const QString &name);
// The child's text as an integer; 0 when it is empty or not an integer. (Older releases stopped the whole load
// with a conversion error here; one bad value now costs only that value.)
int intOrZero(const QDomElement &parent, const QString &name);
// The number of child elements of e (0 for a null element).
int childCount(const QDomElement &e);

// Calls store(i, text of child i) for the child elements of group in document order, i = 0 … limit - 1.
template <class F>
void byPosition(const QDomElement &group, int limit, F &&store)
{
    int i = 0;
    for (QDomElement e = group.firstChildElement(); !e.isNull() && i < limit; e = e.nextSiblingElement(), ++i)
        store(i, elementText(e));
}

template <int N, std::size_t K>
void readTexts(const QDomElement &group, platform::ShortStr<N> (&values)[K])
{
    byPosition(group, int(K), [&](int i, const QString &t) { values[i] = t; });
}

template <std::size_t K>
void readFlags(const QDomElement &group, platform::StoredFlag (&values)[K])
{
    byPosition(group, int(K), [&](int i, const QString &t) { values[i] = isTrue(t); });
}

// The rows of a row group: with m = the number of child elements of group (at most rows), calls
// readRow(k, row element word + (k + 1)) for k = 0 … m - 1; a row element that is missing is passed as a null
// element.
template <class F>
void rowGroup(const QDomElement &group, const QString &word, int rows, F &&readRow)
{
    const int m = std::min(childCount(group), rows);
    for (int k = 0; k < m; ++k)
        readRow(k, find(group, indexed(word, k + 1)));
}

// ---- sieves -----------------------------------------------------------------------------------------------------

// Leaves "F" + sieve label for every sieve whose value is not empty, in series order.
template <int N>
void sieveLeaves(QDomElement group, const platform::ShortStr<N> (&values)[19])
{
    for (int s = 0; s < 19; ++s)
        if (!values[s].isEmpty())
            leaf(group, sieveName(s), values[s].str());
}

// Each child stores its text into the sieve its name ("F" + label) gives; sieves without a child keep their
// values, and a child whose name names no sieve is skipped.
template <int N>
void readSievesByName(const QDomElement &group, platform::ShortStr<N> (&values)[19])
{
    for (QDomElement e = group.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const int s = sieveOfName(e.tagName());
        if (s >= 0 && s < 19)
            values[s] = elementText(e);
    }
}

// Compacted sieve columns: column 1 holds the first sieve in use, column 2 the next, and so on. The file names the
// columns after the sieves (among the first sieveCount) whose 粒度規格 band is not empty; the names
// are labels only, the reader goes by position.
class SieveColumns {
public:
    SieveColumns(const TIPData &data, int sieveCount);

    // A group of leaves holding columns 0, 1, … of a field: one leaf per sieve with a band. Columns beyond those
    // that still hold values are written too (named after the remaining sieves in series order), so that no value
    // the record holds is lost in the file.
    template <class F>
    void write(QDomElement group, int columnCount, F &&textAt) const
    {
        int used = int(ranged_.size());
        for (int j = columnCount - 1; j >= used; --j)
            if (!textAt(j).isEmpty()) {
                used = j + 1;
                break;
            }
        used = std::min(used, int(names_.size()));
        for (int j = 0; j < used; ++j)
            leaf(group, names_[j], textAt(j));
    }

    template <int N, std::size_t K>
    void write(QDomElement group, const platform::ShortStr<N> (&values)[K]) const
    {
        write(group, int(K), [&](int j) { return values[j].str(); });
    }

private:
    QList<int> ranged_;   // the sieves with a band
    QList<QString> names_; // their names, then the names of the other sieves
};

} // namespace mixdata
