#pragma once
#include <QDomElement>
#include <QObject>
#include <QString>

#include "registers/records/KikakuRecords.h"

// The 混合物規格: one ".K02" file per 規格 in the mix data folder, the main store, with a
// copy of every registered 規格 in table KONGOUKIKAKU of the mix-design database from which the files
// can be rebuilt; and the twelve built-in 規格, written as files when they are missing.
//
// Database errors pass to the caller as platform::DatabaseError, XML file errors as platform::XmlError.
class TKongoukikaku : public QObject {
    Q_OBJECT
public:
    // Makes sure the mix-design database and the table KONGOUKIKAKU with its columns exist.
    explicit TKongoukikaku(QObject *owner = nullptr);

    TIKongoukikaku kikaku{};

    // Empties the name, the 18 aggregate cells and the 7 Marshall cells; the clay-lump and soft-particle cells
    // keep their values.
    void Clear();
    // kikaku := the 526 bytes of the KONGOUKIKAKU row named Name (its name included); unchanged when Name is empty
    // or has no row.
    void GetData(const QString &Name);
    // Inserts, or updates by name, the row named kikaku.KikakuName with the whole record, without a question. An
    // empty Name shows "規格名を選択してください。" and writes nothing; false then. A name the code page or the
    // record cannot hold raises StoredNameError (RequireStoredName), nothing stored.
    bool PutData(const QString &Name);
    // The same; the mix file loader passes a question flag, which this register never asks.
    bool PutData(const QString &Name, int) { return PutData(Name); }
    // The distinct names of the table, in the order the database gives them.
    void MakeList(QStringList &List);
    // True when the file Name + ".K02" exists in the mix data folder.
    bool GetDataFlg(const QString &Name);
    // Rebuilds the file of every name of the table from its row.
    void AllXMLData();
    // Writes the built-in "[0]標準" when its file is missing.
    void CheckDataFileHyoujyun();
    // Deletes the file of Name; on success beeps and shows "ファイルは削除されました。" and returns true; a file
    // that is missing or cannot be deleted gives false with no message. The table row stays.
    bool DeleteAllDataXML(const QString &Name);
    // Deletes the row named Name (by its key, without the blanks at its ends, as every operation here takes a
    // name, its file too); false when there is none.
    bool DeleteAllData(const QString &Name);

    // True when the mix data folder holds no 規格 file of "[0]標準".
    bool CheckDataKongou();
    // Whether the mix data folder holds the 規格 file of Name (by its key), looked up by its name, never by listing
    // the folder: whether a save under Name would replace another 規格.
    bool HasFile(const QString &Name);
    // Writes each built-in 規格 whose file is missing; existing files are left as they are.
    void CheckDataFile();
    // kikaku := the 規格 of the file FName + ".K02"; unchanged when the file is missing, FName cannot
    // be a file name in the data folder or the file's root is not 混合物規格. A file that is not well-formed raises
    // platform::XmlError.
    void XmlGetData(const QString &FName);
    // Writes kikaku as the file ZairyoName + ".K02", replacing it; nothing for an empty name or one that cannot be
    // a file name (false then). The empty clay-lump and soft-particle cells are set to "-" first.
    bool XMLPutData(const QString &ZairyoName);
    // The children of the file's root element "混合物規格".
    void SaveToXML(QDomElement Node);
    // Reads the root element; cells the file lacks read empty, then the standard clay-lump, soft-particle and
    // flat-particle limits fill the cells left empty or "-".
    void LoadFromXML(QDomElement Node);
    // The 規格 names of the ".K02" files of the mix data folder, in the order of their names: of the built-in and
    // the registered names (MakeList), those whose file is there, each looked up by its name; the folder is not
    // listed. Database errors pass to the caller.
    QStringList MakeListXML();
    void MakeListXML(QStringList &List) { List = MakeListXML(); }

    // The names of the twelve built-in 規格 in their order.
    static QStringList BuiltInNames();

private:
    void writeBuiltIn(int index);
};

// The global 混合物規格 register, created at the first call; FreeKongoukikaku ends it.
TKongoukikaku &Kongoukikaku();
void FreeKongoukikaku();
