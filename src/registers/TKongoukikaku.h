#pragma once
#include <QDomElement>
#include <QObject>
#include <QString>

#include "registers/records/KikakuRecords.h"

// The mixture specifications: one ".K02" file per specification in the mix data folder (with a copy in table
// KONGOUKIKAKU of the mix-design database). The operations that the mix design record's reset needs, and the
// twelve built-in specifications.
class TKongoukikaku : public QObject {
    Q_OBJECT
public:
    // Makes sure the mix-design database and the table KONGOUKIKAKU with its columns exist.
    explicit TKongoukikaku(QObject *owner = nullptr);

    TIKongoukikaku kikaku{};

    // True when the mix data folder holds no specification file of "[0]標準".
    bool CheckDataKongou();
    // Writes each built-in specification whose file is missing; existing files are left as they are.
    void CheckDataFile();
    // kikaku := the specification of the file FName + ".K02"; unchanged when the file is missing or FName cannot
    // be a file name in the data folder. A file that is not well-formed raises platform::XmlError.
    void XmlGetData(const QString &FName);
    // Writes kikaku as the file ZairyoName + ".K02", replacing it; nothing for an empty name. The empty clay-lump
    // and soft-particle cells are set to "-" first.
    void XMLPutData(const QString &ZairyoName);
    // The children of the file's root element "混合物規格".
    void SaveToXML(QDomElement Node);
    // Reads the root element; cells the file lacks read empty, then the standard clay-lump, soft-particle and
    // flat-particle limits fill the cells left empty or "-".
    void LoadFromXML(QDomElement Node);
    // The specification names of the ".K02" files of the mix data folder.
    QStringList MakeListXML();
};

// The global mixture-specification register, created at the first call; FreeKongoukikaku ends it.
TKongoukikaku &Kongoukikaku();
void FreeKongoukikaku();
