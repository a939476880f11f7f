#pragma once
#include <QDomElement>
#include <QString>

#include <algorithm>
#include <cstddef>

#include "platform/ShortStr.h"
#include "record/MixDataGroups.h"

namespace platform {
class XmlDocument;
}
struct TIMrsDataLEAB;

// The element forms the LEAB files share: the Marshall blocks, the result lists and the detail values. Values are
// element texts; reading never fails and never adds to the document (a missing element reads as the empty text or
// leaves its fields as they were, as each function says), and every text read is cut to its field's width.
namespace leabfile {

// Data folder (refreshed, as every file operation does) + name + extension (".XGol", ".XGL2", ".LEGA").
QString FilePath(const QString &name, const QString &extension);

// The document's root element when it is named rootName; a null element for a document of another kind.
QDomElement Root(const platform::XmlDocument &doc, const QString &rootName);

// Five block elements "マーシャルデータ1" … "マーシャルデータ5" under parent: "温度", the nine specimen columns
// ("供試体平均厚" … "フロー値", each with "K1" … "K5": specimen values 1 to 9) and the eight averages, whose
// "理論密度" carries the record's one rironMax. ISByF, IKyoJitumituHeikin, IRironMitudo and specimen values 10 to 14
// are not written.
void WriteBlocks(QDomElement parent, const TIMrsDataLEAB (&blocks)[5], const platform::ShortStr<16> &rironMax);

// Reads the five block elements of parent by name. "温度" is always read (empty when the block is missing); a
// block element without child elements changes nothing else. Otherwise each specimen column sets specimens 1 to 5
// from its child elements in document order (whatever their names; specimens beyond the children keep their
// values), and the averages, "ISBYF" and "供試体実際密度平均" are read by name; "理論密度" goes into rironMax, so
// after reading it holds the value of the last block that has one.
void ReadBlocks(const QDomElement &parent, TIMrsDataLEAB (&blocks)[5], platform::ShortStr<16> &rironMax);

// A result list: the group name holding "データ1" … "データK", each with one element entryName carrying entry n.
template <class T, std::size_t K>
void WriteList(QDomElement parent, const QString &name, const QString &entryName, const T (&values)[K])
{
    QDomElement list = mixdata::group(parent, name);
    for (std::size_t n = 0; n < K; ++n)
        mixdata::leaf(mixdata::group(list, mixdata::indexed(QStringLiteral("データ"), int(n + 1))), entryName,
                      values[n].str());
}

// The text of the last child element of entry; hasValue tells whether there is one.
QString EntryText(const QDomElement &entry, bool &hasValue);

// Reads the list element name of parent: with m the number of its child elements (at most K), entry n of 1 … m is
// taken from the element "データ" + n by name, from the text of its child element (the last one when there are
// several). An entry whose element is missing or has no child element, and every entry beyond m, keep their values.
template <class T, std::size_t K>
void ReadList(const QDomElement &parent, const QString &name, T (&values)[K])
{
    mixdata::rowGroup(mixdata::find(parent, name), QStringLiteral("データ"), int(K),
                      [&](int n, const QDomElement &entry) {
                          bool hasValue = false;
                          const QString text = EntryText(entry, hasValue);
                          if (hasValue)
                              values[n] = text;
                      });
}

// "試験結果詳細" with "温度詳細", "締固め詳細", "安定度詳細", "フロー詳細".
void WriteDetails(QDomElement root, const platform::ShortStr<16> (&details)[4]);
// Reads the four details by name; a missing one reads as the empty text.
void ReadDetails(const QDomElement &root, platform::ShortStr<16> (&details)[4]);

} // namespace leabfile
