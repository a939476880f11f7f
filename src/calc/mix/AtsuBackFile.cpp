/*
 * Converts the record of one test to an XML tree and back, in a file whose path comes from the
 * data name. The element names sit in shared descriptions (the header field visitor, the list
 * section constants and the data section table) that write and read both go through, so a change
 * there alters both directions. Both methods check the name before forming a path and leave their
 * reason in error_. Reading works on a copy of the caller's record and hands it over in one
 * assignment at the end.
 */
#include "calc/mix/AtsuBackFile.h"

#include <QDir>
#include <QFileInfo>

#include "calc/mix/TAtsuRtsuShiken.h"
#include "core/DataFolders.h"
#include "core/FileNames.h"
#include "core/NumberText.h"
#include "core/XmlNode.h"
#include "platform/FolderEntries.h"
#include "platform/RegularFile.h"
#include "platform/StoredText.h"
#include "platform/XmlDocument.h"

namespace {

const QString kAtsuBackRoot = QStringLiteral("圧裂係数バックデータ");
const QString kAtsuBackExt = QStringLiteral(".AtsD");

// The four data sections with the item elements they hold, by the item of the record each begins with.
struct DataSection {
    // The position of a name in items is added to firstItem to get the record's item index, so the
    // order of the names is part of the mapping.
    const char *name;
    int firstItem;
    std::vector<const char *> items;
};

// Each section relies on the record's item constants being consecutive from its first item: "密度",
// the fifth name of the first section, is item KuchuJuryo + 4. Reordering those constants or these
// names would store values under the wrong element.
const std::vector<DataSection> &DataSections()
{
    static const std::vector<DataSection> sections = {
        {"マーシャルデータ", TAtsuback::KuchuJuryo, {"空中重量", "水中重量", "表乾重量", "容積", "密度"}},
        {"厚さデータ", TAtsuback::Atsusa1, {"厚さ1", "厚さ2", "厚さ3", "厚さ4", "平均"}},
        {"直径データ", TAtsuback::Chokei1, {"直径1", "直径2", "平均"}},
        {"圧裂係数データ", TAtsuback::SaidaiKaju, {"最大荷重", "圧裂強度", "変位量", "圧裂係数"}},
    };
    return sections;
}

// The five list sections, the element name of each entry without its number, and the record's list.
template <size_t N>
struct ListSection {
    const char *name;
    const char *entry;
    // N is the size of the list's texts, which differs between the conditions (8) and the means
    // (16); the template lets one pair of functions serve both.
    platform::ShortStr<N> (TAtsuback::*list)[TAtsuback::Conditions];
};

// The header texts with their elements, in the order written ("合材名" holds the mixture kind).
template <class Rec, class F>
void HeaderFields(Rec &r, F &&f)
{
    // Rec is const when writing and mutable when reading, so this one list of fields serves both
    // directions. f receives the field itself, not a copy, and can assign to it.
    f("データ名", r.DataName);
    f("出荷日", r.Syukkabi);
    f("AS名前", r.AsName);
    f("工場名", r.KoujyoName);
    f("合材名", r.GozaiName);
    f("試験日", r.Shikenbi);
    f("報告者", r.Houkokusya);
    f("概要", r.Gaiyou);
    f("AS量", r.AsRyo);
}

// Callers pass the index plus 1, so index 0 of "データ" becomes "データ1".
QString numbered(const char *name, int i) { return QString::fromUtf8(name) + QString::number(i); }

// Text and comments between the elements are skipped, so positions count elements alone. A null
// element gives an empty list.
QList<QDomElement> childElements(const QDomElement &e)
{
    QList<QDomElement> list;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        list << c;
    return list;
}

template <size_t N>
void writeList(QDomElement root, const TAtsuback &rec, const ListSection<N> &s)
{
    QDomElement section = platform::xml::addChild(root, QString::fromUtf8(s.name));
    for (int i = 0; i < TAtsuback::Conditions; ++i)
        AddChildText(section, numbered(s.entry, i + 1), (rec.*s.list)[i].str());
}

// The n-th child element goes to condition n whatever its name is. A missing section, or one with
// fewer entries than conditions, leaves the remaining values of rec alone.
template <size_t N>
void readList(const QDomElement &root, TAtsuback &rec, const ListSection<N> &s)
{
    const QDomElement section = platform::xml::child(root, QString::fromUtf8(s.name));
    if (section.isNull())
        return;
    const QList<QDomElement> entries = childElements(section);
    for (int i = 0; i < TAtsuback::Conditions && i < entries.size(); ++i)
        (rec.*s.list)[i] = platform::xml::text(entries[i]);
}

// These are names of the file format: if a section name changes, readList no longer finds that
// section in existing files and silently skips it. The entry names matter to writing alone.
const ListSection<8> kJyouken{"条件", "条件", &TAtsuback::Jyouken};
const ListSection<16> kHMrs{"密度平均", "密度", &TAtsuback::HMrs};
const ListSection<16> kHAtsusa{"厚さ平均", "厚さ", &TAtsuback::HAtsusa};
const ListSection<16> kHChokei{"直径平均", "直径", &TAtsuback::HChokei};
const ListSection<16> kHKeisu{"係数平均", "係数", &TAtsuback::HKeisu};

} // namespace

// Does not check the name; Exists, write and read test it with IsValidDataFileName before they
// come here.
QString AtsuBackFile::FileName(const QString &dataName) { return GetMixDataFolder() + dataName + kAtsuBackExt; }

bool AtsuBackFile::Exists(const QString &dataName)
{
    return IsValidDataFileName(dataName) && platform::isRegularFile(FileName(dataName));
}

QString AtsuBackFile::RefusedNameMessage()
{
    return QStringLiteral("データ名には \\/:*?\"<>| の文字や制御文字は使用できません。"
                          "「.」または「..」だけの名前も使用できません。");
}

QStringList AtsuBackFile::Names()
{
    QStringList names;
    // The extension is cut off to give back the data name: "A1.AtsD" is listed as "A1".
    for (const QString &file :
         platform::folderEntries(GetMixDataFolder(), {QStringLiteral("*") + kAtsuBackExt}, QDir::Files, QDir::Name))
        if (file.endsWith(kAtsuBackExt)) // the pattern ignores case on some systems; the extension is exact
            names << file.left(file.size() - kAtsuBackExt.size());
    return names;
}

bool AtsuBackFile::write(const QString &dataName, const TAtsuback &rec)
{
    // Reset at the start of write and read, so errorString() speaks of the latest call.
    error_.clear();
    if (!IsValidDataFileName(dataName)) {
        error_ = RefusedNameMessage();
        return false;
    }
    platform::XmlDocument doc;
    QDomElement root = doc.resetRoot(kAtsuBackRoot);
    HeaderFields(rec, [&](const char *name, const auto &field) {
        AddChildText(root, QString::fromUtf8(name), field.str());
    });
    AddChildText(root, QStringLiteral("条件数"), IntToStrOrBlank(rec.Kazu));
    writeList(root, rec, kJyouken);
    writeList(root, rec, kHMrs);
    writeList(root, rec, kHAtsusa);
    writeList(root, rec, kHChokei);
    writeList(root, rec, kHKeisu);
    // The nesting is section, condition, item, specimen, with conditions and specimens numbered
    // from 1. Data[1][Atsusa1 + 2][3], for example, lands in 厚さデータ / データ2 / 厚さ3 / データ4.
    for (const DataSection &s : DataSections()) {
        QDomElement section = platform::xml::addChild(root, QString::fromUtf8(s.name));
        for (int i = 0; i < TAtsuback::Conditions; ++i) {
            QDomElement condition = platform::xml::addChild(section, numbered("データ", i + 1));
            for (int item = 0; item < int(s.items.size()); ++item) {
                QDomElement values = platform::xml::addChild(condition, QString::fromUtf8(s.items[size_t(item)]));
                // Empty specimens are written as well, because read assigns specimens by position:
                // leaving one out would shift the later ones forward.
                for (int k = 0; k < TAtsuback::Specimens; ++k)
                    AddChildText(values, numbered("データ", k + 1), rec.Data[i][s.firstItem + item][k].str());
            }
        }
    }
    if (!doc.save(FileName(dataName))) {
        error_ = QStringLiteral("圧裂係数バックデータ「%1」を保存できませんでした。\n%2").arg(dataName, doc.errorString());
        return false;
    }
    return true;
}

AtsuBackFile::ReadResult AtsuBackFile::read(const QString &dataName, TAtsuback &rec)
{
    error_.clear();
    // Tested before the name check, so that a mix without back data counts as Missing, with no
    // error text, and not as a refused name.
    if (dataName.isEmpty())
        return ReadResult::Missing;
    if (!IsValidDataFileName(dataName)) {
        error_ = QStringLiteral("データ名「%1」は使用できない文字を含むため読み込めません。").arg(dataName);
        return ReadResult::Failed;
    }
    const QString path = FileName(dataName);
    // Asked separately from loading, so that a file that is there but cannot be loaded is reported
    // as Failed and not mistaken for an absent one.
    if (platform::nothingAt(path))
        return ReadResult::Missing;
    platform::XmlDocument doc;
    if (!doc.load(path)) {
        error_ = QStringLiteral("圧裂係数バックデータ「%1」を読み込めませんでした。\n%2").arg(dataName, doc.errorString());
        return ReadResult::Failed;
    }
    // The texts are read as the file holds them; one longer than its field is said (ReadingStoredTexts).
    const platform::ReadingStoredTexts reading;
    const QDomElement root = doc.documentElement();
    if (root.tagName() != kAtsuBackRoot) {
        error_ = QStringLiteral("「%1」は圧裂係数バックデータのファイルではありません。").arg(dataName);
        return ReadResult::Failed;
    }

    // Begins as the caller's values, which is how sections and items absent from the file keep
    // them. The header texts and the condition count are replaced regardless.
    TAtsuback r = rec;
    HeaderFields(r, [&](const char *name, auto &field) { field = GetChildText(root, QString::fromUtf8(name)); });
    // The program writes empty (4 conditions) or "1" (5); anything else is taken as the nearer of the two.
    r.Kazu = StrToIntOrZero(GetChildText(root, QStringLiteral("条件数"))) >= 1 ? 1 : 0;
    readList(root, r, kJyouken);
    readList(root, r, kHMrs);
    readList(root, r, kHAtsusa);
    readList(root, r, kHChokei);
    readList(root, r, kHKeisu);
    for (const DataSection &s : DataSections()) {
        const QDomElement section = platform::xml::child(root, QString::fromUtf8(s.name));
        if (section.isNull())
            continue;
        // Only the number of children is taken here; the conditions are then looked up by name, so
        // their numbering must run from 1 without gaps. With just "データ1" and "データ3", n is 2 and
        // "データ3" is not reached.
        const int n = std::min<int>(int(childElements(section).size()), TAtsuback::Conditions);
        for (int i = 0; i < n; ++i) {
            const QDomElement condition = platform::xml::child(section, numbered("データ", i + 1));
            if (condition.isNull())
                continue;
            for (int item = 0; item < int(s.items.size()); ++item) {
                const QDomElement values = platform::xml::child(condition, QString::fromUtf8(s.items[size_t(item)]));
                if (values.isNull())
                    continue;
                // Specimens go by position, unlike the conditions above: the third child fills k =
                // 2 under whatever name. With fewer than five children, the later specimens keep
                // their earlier values.
                const QList<QDomElement> specimens = childElements(values);
                for (int k = 0; k < TAtsuback::Specimens && k < specimens.size(); ++k)
                    r.Data[i][s.firstItem + item][k] = platform::xml::text(specimens[k]);
            }
        }
    }
    rec = r;
    return ReadResult::Read;
}
