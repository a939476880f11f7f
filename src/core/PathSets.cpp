/*
 * Keeps named sets of storage folders and a list of registered folders per kind as XML files in
 * the data root folder, and copies the folders of a chosen set into the settings. A TPathSetLayout
 * drives the set functions: its extension picks the files, and its field order ties each element
 * to a position in the folder list, so a set must be read and written with the same layout. The
 * lists are found by kind name and extension alone. Nothing is cached between calls: each reads
 * its file afresh, and a change saves the whole document. The Apply functions touch no set file
 * and work only on the folders they are given.
 */
#include "core/PathSets.h"

#include <QDir>
#include <QFileInfo>

#include "core/SettingsStore.h"
#include "core/XmlNode.h"
#include "core/YearPlantFolders.h"
#include "platform/FolderEntries.h"
#include "platform/RegularFile.h"
#include "platform/XmlDocument.h"

namespace {

// These names are part of the file format: with kSetRoot changed, XMLMainGetData would reject
// every set already stored.
const QString kSetRoot = QStringLiteral("メイン保存データ");
const QString kSetName = QStringLiteral("保存名");
const QString kListRoot = QStringLiteral("パス");
const QString kListEntry = QStringLiteral("保存先");

QString inRoot(const QString &fileName) { return GetDataRootFolder() + QDir::separator() + fileName; }

} // namespace

// The fields stand in the order of ApplyNetworkPathSet's parameters; reordering them would send
// folders to the wrong settings. The layout is built at the first call and the reference stays
// valid.
const TPathSetLayout &NetworkPathSets()
{
    static const TPathSetLayout layout{
        QStringLiteral(".NN3"),
        QStringLiteral("VESTROANETSAVEPASSDATANAME"),
        {
            {QStringLiteral("品質管理保存先"), QStringLiteral("品管パス"), QStringLiteral(".HI1")},
            {QStringLiteral("品質管理ネットワーク保存先"), QStringLiteral("品管ネットワークパス"), QStringLiteral(".HI2")},
            {QStringLiteral("配合設計保存先"), QStringLiteral("配合パス"), QStringLiteral(".HA1")},
            {QStringLiteral("配合設計ネットワーク保存先"), QStringLiteral("配合ネットワークパス"), QStringLiteral(".HA2")},
        }};
    return layout;
}

// Element and kind names repeat those of the network layout; the different extensions keep the
// sets and lists in separate files.
const TPathSetLayout &LocalPathSets()
{
    static const TPathSetLayout layout{
        QStringLiteral(".NN4"),
        QStringLiteral("VESTROANETSAVEPASSDATANAMELOCAL"),
        {
            {QStringLiteral("品質管理保存先"), QStringLiteral("品管パス"), QStringLiteral(".LH1")},
            {QStringLiteral("配合設計保存先"), QStringLiteral("配合パス"), QStringLiteral(".LH2")},
        }};
    return layout;
}

QStringList XMLMainList(const TPathSetLayout &layout)
{
    QStringList names;
    const QString root = GetDataRootFolder();
    platform::makeWorkingFolder(root);
    const QStringList files = platform::folderEntries(root, QStringList{QLatin1Char('*') + layout.setExt},
                                                      QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    // The extension is cut by its length, not at the first point, so a set named 'A.B' keeps its
    // whole name.
    for (const QString &file : files)
        names << file.left(file.size() - int(layout.setExt.size()));
    return names;
}

bool XMLMainGetData(const TPathSetLayout &layout, const QString &name, QStringList &folders)
{
    if (!IsValidFolderName(name))
        return false;
    const QString path = inRoot(name + layout.setExt);
    // A set that does not exist is an ordinary false; a file that exists but cannot be loaded
    // raises instead.
    if (!platform::existsAt(path))
        return false;
    platform::XmlDocument doc;
    doc.loadOrThrow(path);
    const QDomElement root = doc.documentElement();
    if (root.isNull() || root.tagName() != kSetRoot)
        return false;
    // Emptied only once the file is loaded and its root accepted, so a false or an exception
    // leaves the caller's list as it was.
    folders.clear();
    for (const TPathSetField &field : layout.fields)
        folders << GetChildText(root, field.element);
    return true;
}

void XMLMainPutData(const TPathSetLayout &layout, const QString &name, const QStringList &folders)
{
    if (name.isEmpty())
        return;
    platform::XmlDocument doc;
    QDomElement root = doc.resetRoot(kSetRoot);
    AddChildText(root, kSetName, name);
    // value() gives an empty text past the end of the list, so a short list still writes every
    // element, and surplus folders are ignored.
    for (size_t i = 0; i < layout.fields.size(); ++i)
        AddChildText(root, layout.fields[i].element, folders.value(qsizetype(i)));
    doc.saveOrThrow(inRoot(name + layout.setExt));
}

QStringList XMLList(const QString &kindExt, const QString &kindName)
{
    QStringList folders;
    const QString path = inRoot(kindName + kindExt);
    if (!platform::existsAt(path))
        return folders;
    platform::XmlDocument doc;
    doc.loadOrThrow(path);
    // Every child element of the root is taken, whatever its name, so the result does not depend
    // on kListEntry.
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        folders << platform::xml::text(e);
    return folders;
}

void XMLPutData(const QString &folder, const QString &kindExt, const QString &kindName)
{
    if (folder.isEmpty())
        return;
    EnsureDataRootFolder();
    const QString path = inRoot(kindName + kindExt);
    platform::XmlDocument doc;
    if (platform::existsAt(path))
        doc.loadOrThrow(path);
    QDomElement root = doc.rootOrAdd(kListRoot);
    if (root.isNull())
        root = doc.documentElement(); // a list under another root keeps it
    // The last entry of the same text goes; the folder then stands last.
    for (QDomElement e = root.lastChildElement(); !e.isNull(); e = e.previousSiblingElement()) {
        // Only one entry is removed, and the search must stop there because a removed node no
        // longer leads to its siblings. A list A, B, A that already holds a duplicate stays A, B,
        // A when A is registered again.
        if (platform::xml::text(e) == folder) {
            root.removeChild(e);
            break;
        }
    }
    AddChildText(root, kListEntry, folder);
    doc.saveOrThrow(path);
}

void ApplyNetworkPathSet(const QString &hinkan1, const QString &hinkan2, const QString &haigou1,
                         const QString &haigou2)
{
    // The setting names do not follow the parameter names: HaigoDataPath09F takes hinkan2, the
    // quality-control network folder, and only the longer HaigoDataPath09FHaigou takes haigou2.
    // The pairs hold references to the parameters, so the table must not outlive the call.
    const std::pair<const char *, const QString &> stores[] = {
        {"qx09passdata", hinkan1},
        {"HaigoDataPath09F", hinkan2},
        {"HaigoDataPath09", haigou1},
        {"HaigoDataPath09FHaigou", haigou2},
    };
    for (const auto &[name, folder] : stores)
        if (!folder.isEmpty())
            WriteSettingString(QString::fromLatin1(name), folder);
}

void ApplyLocalPathSet(const QString &hinkan1, const QString &haigou1)
{
    if (!hinkan1.isEmpty())
        WriteSettingString(QStringLiteral("qx09passdata"), hinkan1);
    // Without the emptying, a network folder stored by ApplyNetworkPathSet would remain beside the
    // new local one.
    if (!haigou1.isEmpty()) {
        WriteSettingString(QStringLiteral("HaigoDataPath09"), haigou1);
        WriteSettingString(QStringLiteral("HaigoDataPath09FHaigou"), QString());
    }
}
