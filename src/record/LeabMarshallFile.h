#pragma once
#include <QString>

namespace platform {
class XmlDocument;
}
struct TIMrsLEAB;

// The LEAB Marshall file (".XGol"): the first LEAB test method of a mix (TIMrsLEAB), one UTF-16 XML document named
// after the mix in the mix data folder, root "マーシャルデータL": the eleven head values, the normal and LEAB
// Marshall blocks ("マーシャル通常試験", "マーシャルLA試験"), the result lists of both mixtures ("通常試験結果",
// "L試験結果") and the detail values ("試験結果詳細"). The air-void, saturation and density lists and the further
// detail values are not in the file.

extern const QString kLeabMarshallExtension; // ".XGol"

// Builds the whole document of the record into doc (which should be empty).
void WriteLeabMarshallDocument(const TIMrsLEAB &leab, platform::XmlDocument &doc);

// Reads a loaded document into the record in place (nothing is cleared first): head values by name (empty when
// missing), blocks and lists as the shared LEAB forms read them. A document whose root is not "マーシャルデータL"
// is not a LEAB Marshall file: the record is left unchanged and false is returned.
bool ReadLeabMarshallDocument(TIMrsLEAB &leab, const platform::XmlDocument &doc);
