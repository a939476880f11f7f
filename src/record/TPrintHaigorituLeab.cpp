// The LEAB file operations of the mix design object.

#include <QFileInfo>

#include "platform/RegularFile.h"
#include "platform/StoredText.h"
#include "platform/XmlDocument.h"
#include "record/LeabFileParts.h"
#include "record/LeabMarshallFile.h"
#include "record/LeabOverviewFile.h"
#include "record/LeabSecondFile.h"
#include "record/MixFile.h"
#include "record/MixFileError.h"
#include "record/TPrintHaigoritu.h"

namespace {

// Writes the document that write builds from record as name + extension in the data folder.
template <class R>
void putFile(const QString &name, const QString &extension, const R &record,
             void (*write)(const R &, platform::XmlDocument &))
{
    UpdateHaigoDataFolder();
    if (!IsValidMixName(name))
        throw MixFileError(QStringLiteral("「%1」はデータ名として使用できません。").arg(name));
    platform::XmlDocument doc(platform::XmlEncoding::Utf16);
    write(record, doc);
    doc.saveOrThrow(leabfile::FilePath(name, extension));
}

// Reads name + extension of the data folder into record with read, when there is such a file. A document that is
// damaged or of another kind raises platform::XmlError naming the file, the record as it was: it is said, never
// taken for a test, and never written over unasked.
template <class R>
void getFile(const QString &name, const QString &extension, R &record,
             bool (*read)(R &, const platform::XmlDocument &))
{
    UpdateHaigoDataFolder();
    if (!IsValidMixName(name))
        return;
    const QString file = leabfile::FilePath(name, extension);
    if (platform::nothingAt(file))
        return;
    platform::XmlDocument doc;
    doc.loadOrThrow(file);
    // The texts are read as the file holds them; one longer than its field is said (ReadingStoredTexts).
    const platform::ReadingStoredTexts reading;
    if (!read(record, doc))
        throw platform::XmlError(QStringLiteral("%1: このファイルの種類のデータではありません。").arg(file));
}

} // namespace

void TPrintHaigoritu::PutDataXMLLEAB(const QString &GName)
{
    putFile(GName, kLeabMarshallExtension, PData.IMrsLEAB, &WriteLeabMarshallDocument);
}

void TPrintHaigoritu::GetDataXMLLEAB(const QString &GName)
{
    getFile(GName, kLeabMarshallExtension, PData.IMrsLEAB, &ReadLeabMarshallDocument);
}

void TPrintHaigoritu::PutDataXMLLEAB2(const QString &GName)
{
    putFile(GName, kLeabSecondExtension, PData.IMrsLEAB2, &WriteLeabSecondDocument);
}

void TPrintHaigoritu::GetDataXMLLEAB2(const QString &GName)
{
    getFile(GName, kLeabSecondExtension, PData.IMrsLEAB2, &ReadLeabSecondDocument);
}

void TPrintHaigoritu::PutDataXMLLEAB2Gaiyo(const QString &GName)
{
    putFile(GName, kLeabOverviewExtension, PData.IMrsLEAB2, &WriteLeabOverviewDocument);
}

void TPrintHaigoritu::GetDataXMLLEAB2Gaiyo(const QString &GName)
{
    getFile(GName, kLeabOverviewExtension, PData.IMrsLEAB2, &ReadLeabOverviewDocument);
}
