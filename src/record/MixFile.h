#pragma once
#include <QDomElement>
#include <QString>
#include <QStringList>

namespace platform {
class XmlDocument;
}
struct TIPData;
class TDesignStamps;

// The mix file (".XGoz"): one XML document per mix design, named after the mix and kept in the mix data folder.
// UTF-16 LE with a byte-order mark, root "配合設計書", the four header elements, then the sections in a fixed
// order (規格, plant, the materials, "配合データ").

// The mix data folder as the last mix file operation computed it, ending in the path separator. The Marshall
// simulation and LEAB windows read and set it too.
QString &HaigoDataFolder();
// Reads the folder settings afresh, stores the folder in HaigoDataFolder and returns it.
QString UpdateHaigoDataFolder();

// Whether a mix name can be the name of its file in the data folder (IsValidDataFileName): not empty, not "." or
// "..", no control character and none of \ / : * ? " < > |. Other names would leave the folder or fail on some
// systems; dots inside a name ("密粒度13..改") are fine.
bool IsValidMixName(const QString &GName);
// Data folder + GName + ".XGoz" (the folder as in HaigoDataFolder, refreshed).
QString MixFilePath(const QString &GName);

// Writes the record as a mix file at path, in any folder, replacing an existing file atomically (the one save path
// of every file); raises platform::XmlError naming the file when it cannot be written, the file then as it was.
// With stamps, the design's stamps go into the file beside the record (TDesignStamps).
void WriteMixFile(const TIPData &data, const QString &path, const TDesignStamps *stamps = nullptr);
// Reads the mix file at path into the record as ReadMixDocument does; raises platform::XmlError when the file cannot
// be read or is no XML, MixFileError when it is no mix file.
// With stamps, they become the file's (none when it has none).
void ReadMixFile(TIPData &data, const QString &path, TDesignStamps *stamps = nullptr);

// The plant a mix file names (the text of "プラント名" in its "プラント情報"), read only as far as that element; "" when
// the file names none or is no mix file. Raises platform::XmlError naming the file when it cannot be read or is not
// well-formed up to there. The answer is kept while the file stays as it was (MixPlantIndex), so a folder looked
// through again reads only the files changed since.
QString MixFilePlantName(const QString &path);

// Builds the whole document of the record into doc (which should be empty).
void WriteMixDocument(const TIPData &data, platform::XmlDocument &doc);
// Reads a loaded document into the record, section by section: sections the file lacks leave their fields as they
// were; "配合データ" is always read (an empty one when missing). Raises MixFileError when the root is not
// "配合設計書".
void ReadMixDocument(TIPData &data, platform::XmlDocument &doc);

// The names (without the extension) of the entries of folder whose names end in extension (".XGoz", ".LEGA"),
// files and sub-folders alike, in name order, leaving out names the readers refuse (IsValidDataFileName). The process's current directory is not changed. Empty when the
// folder does not exist.
QStringList ListNamesWithExtension(const QString &folder, const QString &extension);
