#pragma once
#include <vector>

#include <QString>
#include <QStringList>

// Path sets: named groups of storage folders that the user registers once and applies with one choice. Each set is
// one small XML file in the data root folder (GetDataRootFolder), named after the set:
//   <?xml version="1.0" encoding="UTF-16"?>
//   <メイン保存データ><保存名>name</保存名><品質管理保存先>…</品質管理保存先> … </メイン保存データ>
// Beside the sets, every kind of folder has a list of the folders registered for it, which fills the drop-down of
// that kind: the file kind name + extension, root パス, children 保存先 (no folder twice; the last registered last).
//
// Readers and writers raise platform::XmlError when a file cannot be read, parsed or written.

// One folder of a set: its element in the set file and its kind list file (kindName + kindExt).
struct TPathSetField {
    QString element;
    QString kindName;
    QString kindExt;
};

// The kind of set a dialog keeps.
struct TPathSetLayout {
    QString setExt;             // ".NN3" / ".NN4"
    QString lastNameSetting;    // the setting holding the set chosen last
    std::vector<TPathSetField> fields;
};

// Network sets (".NN3"): 品質管理保存先 (qx09passdata), 品質管理ネットワーク保存先 (HaigoDataPath09F),
// 配合設計保存先 (HaigoDataPath09), 配合設計ネットワーク保存先 (HaigoDataPath09FHaigou).
const TPathSetLayout &NetworkPathSets();
// Local sets (".NN4"): 品質管理保存先 (qx09passdata), 配合設計保存先 (HaigoDataPath09).
const TPathSetLayout &LocalPathSets();

// The names of the sets of a layout: every file of the data root folder with its extension, without the extension,
// in the order the file system lists them. Leaves the data root folder as the process's current directory.
QStringList XMLMainList(const TPathSetLayout &layout);

// Loads set name into folders (one text per field, in field order; a missing element gives ""). False, folders
// untouched, when the name cannot be a file name, the file does not exist or it has no root メイン保存データ.
bool XMLMainGetData(const TPathSetLayout &layout, const QString &name, QStringList &folders);

// Writes set name with folders (one per field), replacing a set file of that name whole. Nothing for an empty name.
// The name must be a valid folder name (IsValidFolderName); the caller checks it.
void XMLMainPutData(const TPathSetLayout &layout, const QString &name, const QStringList &folders);

// The folders of a kind list, in document order; empty when the list file does not exist.
QStringList XMLList(const QString &kindExt, const QString &kindName);

// Registers folder in a kind list: an entry of the same text (exact comparison) is taken out and the folder appended
// at the end. Nothing for an empty folder.
void XMLPutData(const QString &folder, const QString &kindExt, const QString &kindName);

// Stores the folders of an applied network set: each that is not empty goes to its setting (qx09passdata,
// HaigoDataPath09F, HaigoDataPath09, HaigoDataPath09FHaigou); an empty one leaves its setting as it was.
void ApplyNetworkPathSet(const QString &hinkan1, const QString &hinkan2, const QString &haigou1,
                         const QString &haigou2);
// Stores the folders of an applied local set: a quality-control folder that is not empty as qx09passdata; a
// mix-design folder that is not empty as HaigoDataPath09, with HaigoDataPath09FHaigou emptied so that it takes
// effect. An empty folder changes nothing; HaigoDataPath09F is never changed.
void ApplyLocalPathSet(const QString &hinkan1, const QString &haigou1);
