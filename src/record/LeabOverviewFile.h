#pragma once
#include <QString>

namespace platform {
class XmlDocument;
}
struct TIMrsLEAB2;

// A LEAB overview file (".LEGA"): the overview texts of the second LEAB method (IMrsGaiyo0 to IMrsGaiyo14 of
// TIMrsLEAB2), one UTF-16 XML document named after the overview in the mix data folder, root "概要". An overview is
// not tied to a mix: the user picks one by name, and "標準データ" is the default one.

extern const QString kLeabOverviewExtension; // ".LEGA"
extern const QString kLeabStandardOverviewName; // "標準データ"

// Builds the whole document of the overview texts into doc (which should be empty).
void WriteLeabOverviewDocument(const TIMrsLEAB2 &leab, platform::XmlDocument &doc);

// Reads a loaded document into the overview texts in place: "便覧", "図" and "中温化" by name (empty when
// missing); each group of lines from its child elements in document order, whatever their names (at most seven
// lines for "施工性改善型" and "配合方法", five for the flow groups; lines beyond the children keep their values).
// Lines are cut to 255 bytes. A document whose root is not "概要" leaves the record unchanged and gives false.
bool ReadLeabOverviewDocument(TIMrsLEAB2 &leab, const platform::XmlDocument &doc);
