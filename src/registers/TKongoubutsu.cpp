/*
 * Keeps each additive in an XML file of its own in the mix data folder: names and standard values
 * once, and test values in one entry per test date. FileOf turns a name into the path, and an
 * empty path means the name cannot be a file name. Storing loads an existing file and changes it,
 * so entries of other dates survive. IKongoubutsu is the record that reading fills and storing
 * writes; the date list and both deletions also take the additive's name from it.
 */
#include "registers/TKongoubutsu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/DataFolders.h"
#include "core/FileNames.h"
#include "core/NumberText.h"
#include "core/StoredName.h"
#include "core/XmlNode.h"
#include "platform/DelphiFormat.h"
#include "platform/FolderEntries.h"
#include "platform/RegularFile.h"
#include "platform/StoredText.h"
#include "platform/XmlDocument.h"

namespace {

const QString kExtension = QStringLiteral(".XTen");
const QString kRoot = QStringLiteral("添加物データ");
const QString kKikakuData = QStringLiteral("規格値データ");
const QString kEntry = QStringLiteral("試験値");
const QString kEntryDate = QStringLiteral("試験日");
const QString kEntryData = QStringLiteral("試験データ");

// The three item groups of 規格値データ: the group element and the prefix of its five numbered children.
struct ItemGroup {
    const char *group;
    const char *item;
};
// The order must match the index in groupCells: 0 項目名, 1 単位, 2 規格値.
const ItemGroup kGroups[3] = {{"項目名", "項目"}, {"単位", "単位"}, {"規格値", "規格"}};

// Returns a reference to the five cells themselves, so reading can fill them. The type holds the
// length, and an array of another size would not compile.
platform::ShortStr<16> (&groupCells(TIKongoubutsuKikaku &k, int g))[5]
{
    return g == 0 ? k.Koumoku : g == 1 ? k.tani : k.Kikakuti;
}

// The five numbered children of a group into cells by position; cells without a child read empty.
void readCells(const QDomElement &group, platform::ShortStr<16> (&cells)[5])
{
    for (auto &cell : cells)
        cell.clear();
    int i = 0;
    // Cells are filled by the order of the children, whatever their element names; a sixth child
    // and later ones are ignored.
    for (QDomElement e = group.firstChildElement(); !e.isNull() && i < 5; e = e.nextSiblingElement(), ++i)
        cells[i] = platform::xml::text(e);
}

void writeCells(QDomElement group, const char *item, const platform::ShortStr<16> (&cells)[5])
{
    // Children are numbered from 1: cell 0 of the group 項目名 becomes 項目1, cell 4 becomes 項目5.
    for (int i = 0; i < 5; ++i)
        AddChildText(group, QString::fromUtf8(item) + QString::number(i + 1), cells[i].str());
}

// The root of an additive file; a file whose root is another element is refused.
QDomElement additiveRoot(platform::XmlDocument &doc, const QString &path)
{
    // A new document gets its root here, which lets PutData use the same path for a new file and
    // an existing one.
    QDomElement root = doc.rootOrAdd(kRoot);
    if (root.isNull())
        throw platform::XmlError(QStringLiteral("%1 は添加物のファイルではありません。").arg(QDir::toNativeSeparators(path)));
    return root;
}

// Sets a child leaf of node to value, adding it at the end when missing (an existing one keeps its place).
void setLeaf(QDomElement node, const QString &name, const QString &value)
{
    platform::xml::setText(GetOrAddChild(node, name), value);
}

} // namespace

TKongoubutsu::TKongoubutsu(QObject *owner) : QObject(owner) {}

QString TKongoubutsu::DateText(platform::TDateTime Date)
{
    return platform::FormatDateTime(QStringLiteral("yyyy/mm/dd"), Date);
}

// Also refreshes XMLPathName, so the folder is asked for at each call. Callers must test for the
// empty result before using the path.
QString TKongoubutsu::FileOf(const QString &Name)
{
    XMLPathName = GetMixDataFolder();
    // The one key of an additive, whichever operation names it: the name without the blanks at its ends.
    const QString key = StoredNameOf(Name);
    if (!IsValidDataFileName(key))
        return {};
    return XMLPathName + key + kExtension;
}

void TKongoubutsu::Clear() { IKongoubutsu = TIKongoubutsu{}; }

void TKongoubutsu::MakeList(QStringList &List)
{
    List.clear();
    XMLPathName = GetMixDataFolder();
    const QStringList entries =
        platform::folderEntries(XMLPathName, {QStringLiteral("*") + kExtension},
                                QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive, QDir::Name | QDir::IgnoreCase);
    // Cuts off the five characters of the extension: "A1.XTen" is listed as "A1".
    for (const QString &entry : entries)
        List << entry.chopped(kExtension.size());
}

void TKongoubutsu::MakeHidukeList(QStringList &List)
{
    const QString path = FileOf(IKongoubutsu.IKikaku.ZairyoName.str());
    if (path.isEmpty() || platform::nothingAt(path))
        return;
    platform::XmlDocument doc;
    // Loading and the root check come before the list is cleared, so a file that cannot be read
    // leaves the caller's list as it was.
    doc.loadOrThrow(path);
    const QDomElement root = additiveRoot(doc, path);
    List.clear();
    for (const QDomElement &e : platform::xml::children(root, kEntry))
        List << GetChildText(e, kEntryDate);
}

bool TKongoubutsu::PutData(const QString &Name)
{
    const QString path = FileOf(Name);
    if (path.isEmpty())
        return false;
    platform::XmlDocument doc;
    // The present content is loaded first because saving writes the whole document; without it the
    // entries of other dates would be lost.
    if (!platform::nothingAt(path))
        doc.loadOrThrow(path);
    // Whatever the file was stored in, additive files are written as UTF-16.
    doc.setEncoding(platform::XmlEncoding::Utf16);
    // Name only selects the file. The element データ名 is written from the record's own ZairyoName.
    PutXMLData(additiveRoot(doc, path));
    doc.saveOrThrow(path);
    return true;
}

void TKongoubutsu::PutXMLData(QDomElement Node)
{
    const TIKongoubutsuKikaku &k = IKongoubutsu.IKikaku;
    const TIKongoubutsuData &d = IKongoubutsu.IData;
    setLeaf(Node, QStringLiteral("データ名"), k.ZairyoName.str());
    setLeaf(Node, QStringLiteral("印刷名"), k.PrintName.str());
    setLeaf(Node, QStringLiteral("産地"), k.Santi.str());
    setLeaf(Node, QStringLiteral("納入者"), k.Nonyusya.str());
    setLeaf(Node, QStringLiteral("区分"), QString::number(k.Kubun));

    QDomElement kikaku = GetOrAddChild(Node, kKikakuData);
    // groupCells takes a record that can be changed, and k is const, so the cells are read from a
    // copy.
    TIKongoubutsuKikaku copy = k;
    for (int g = 0; g < 3; ++g) {
        const QString groupName = QString::fromUtf8(kGroups[g].group);
        // Every element of the group's name is removed before the new one is added, so no old
        // cells stay behind. The search starts again each time because a removed element no longer
        // leads to its siblings.
        for (QDomElement old = platform::xml::child(kikaku, groupName); !old.isNull();
             old = platform::xml::child(kikaku, groupName))
            kikaku.removeChild(old);
        writeCells(platform::xml::addChild(kikaku, groupName), kGroups[g].item, groupCells(copy, g));
    }

    const QString date = DateText(d.Hiduke);
    // Replaces the entry of the same date. With entries 2020/01/10 and 2020/02/10, storing
    // 2020/01/10 again removes the first and appends the new one after 2020/02/10, so the order in
    // the file need not be the order of dates.
    for (const QDomElement &e : platform::xml::children(Node, kEntry)) {
        if (GetChildText(e, kEntryDate) == date) {
            Node.removeChild(e);
            break;
        }
    }
    QDomElement entry = platform::xml::addChild(Node, kEntry);
    AddChildText(entry, kEntryDate, date);
    QDomElement values = platform::xml::addChild(entry, kEntryData);
    for (int i = 0; i < 5; ++i)
        AddChildText(values, QStringLiteral("試験") + QString::number(i + 1), d.Sikenti[i].str());
}

bool TKongoubutsu::GetXMLData(const QString &Name, platform::TDateTime Date)
{
    const QString path = FileOf(Name);
    if (path.isEmpty())
        return false;
    return GetXMLDataFile(path, Date);
}

bool TKongoubutsu::GetXMLDataFile(const QString &Path, platform::TDateTime Date)
{
    if (platform::nothingAt(Path))
        return false;
    platform::XmlDocument doc;
    doc.loadOrThrow(Path);
    const QDomElement root = additiveRoot(doc, Path);
    // The texts are read as the file holds them; one longer than its field is said (ReadingStoredTexts).
    const platform::ReadingStoredTexts reading;

    // Filled apart from IKongoubutsu and assigned at the end, so an exception on the way leaves
    // the loaded record unchanged.
    TIKongoubutsu r{};
    TIKongoubutsuKikaku &k = r.IKikaku;
    k.ZairyoName = GetChildText(root, QStringLiteral("データ名"));
    k.PrintName = GetChildText(root, QStringLiteral("印刷名"));
    k.Santi = GetChildText(root, QStringLiteral("産地"));
    k.Nonyusya = GetChildText(root, QStringLiteral("納入者"));
    k.Kubun = StrToIntOrZero(GetChildText(root, QStringLiteral("区分")));
    const QDomElement kikaku = platform::xml::child(root, kKikakuData);
    // A missing group gives a null element without children, and its five cells read empty.
    for (int g = 0; g < 3; ++g)
        readCells(platform::xml::child(kikaku, QString::fromUtf8(kGroups[g].group)), groupCells(k, g));

    // The entry of Date, else the newest (dates written "yyyy/mm/dd" sort as texts).
    const QString wanted = DateText(Date);
    QDomElement taken;
    QString takenDate;
    for (const QDomElement &e : platform::xml::children(root, kEntry)) {
        const QString date = GetChildText(e, kEntryDate);
        if (date == wanted) {
            taken = e;
            takenDate = date;
            break;
        }
        // Reached only while the wanted date has not turned up. With 2021/03/10 and 2021/04/02 in
        // the file and 2021/05/01 wanted, the second replaces the first and is taken; of two equal
        // dates the earlier in the file stays.
        if (taken.isNull() || date > takenDate) {
            taken = e;
            takenDate = date;
        }
    }
    if (taken.isNull()) {
        // A file without entries still loads: the record gets the date asked for and empty test
        // values.
        r.IData.Hiduke = Date;
    } else {
        // The record takes the date of the entry found, which can differ from Date; a caller that
        // needs exactly that date has to compare.
        r.IData.Hiduke = StrToDateOrZero(takenDate);
        readCells(platform::xml::child(taken, kEntryData), r.IData.Sikenti);
    }
    IKongoubutsu = r;
    return true;
}

// Removes the whole file with all its test dates; DeleteOneData takes out a single date.
bool TKongoubutsu::DeleteData()
{
    const QString path = FileOf(IKongoubutsu.IKikaku.ZairyoName.str());
    return !path.isEmpty() && platform::removeFile(path);
}

// Removes the entry of the record's date and saves the file. Each other result returns before the
// document is changed, so the file stays as it is.
TKongoubutsu::DeleteResult TKongoubutsu::DeleteOneData()
{
    const QString path = FileOf(IKongoubutsu.IKikaku.ZairyoName.str());
    if (path.isEmpty() || platform::nothingAt(path))
        return DeleteResult::NoFile;
    platform::XmlDocument doc;
    doc.loadOrThrow(path);
    QDomElement root = additiveRoot(doc, path);
    const QList<QDomElement> entries = platform::xml::children(root, kEntry);
    const QString date = DateText(IKongoubutsu.IData.Hiduke);
    QDomElement match;
    for (const QDomElement &e : entries)
        if (GetChildText(e, kEntryDate) == date)
            match = e;
    if (match.isNull())
        return DeleteResult::NoSuchDate;
    // The last entry is not removed, so a file with one entry of the right date gives OnlyEntry,
    // while a wrong date has already given NoSuchDate.
    if (entries.size() < 2)
        return DeleteResult::OnlyEntry;
    root.removeChild(match);
    doc.saveOrThrow(path);
    return DeleteResult::Removed;
}
