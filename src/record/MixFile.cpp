#include "record/MixFile.h"

#include <QDir>
#include <QFile>

#include "core/DataFolders.h"
#include "core/FileNames.h"
#include "core/XmlNode.h"
#include "platform/Cp932.h"
#include "platform/FileCall.h"
#include "platform/FolderEntries.h"
#include "platform/NumberInput.h"
#include "platform/RegularFile.h"
#include "platform/ShortStr.h"
#include "platform/StoredText.h"
#include "platform/XmlDocument.h"
#include "record/DesignStamps.h"
#include "record/MixDataSection.h"
#include "record/MixFileError.h"
#include "record/MixMaterialSections.h"
#include "record/MixSpecSections.h"
#include "record/TIPData.h"

namespace {

const QString kRoot = QStringLiteral("配合設計書");
const QString kExtension = QStringLiteral(".XGoz");

QString numbered(const char *base, int n) { return QString::fromUtf8(base) + QString::number(n); }

// The text of element name under root into field. One longer than the field (a file of another program) keeps as
// much as the field holds, never half a double-byte character, and a character the field cannot hold (half a
// character of a damaged file) is kept as "?": either is said after the command, naming the element, its length
// and the field's; nothing is changed without a word, and the file stays as it is until the mix is saved.
template <int N>
void readFieldText(platform::ShortStr<N> &field, const QDomElement &root, const QString &name)
{
    const platform::ReadingStoredTexts reading([&](const platform::ReadingStoredTexts::Change &change) {
        platform::NoteAfterCommand(platform::ReadingStoredTexts::noteOf(
                                       change, QStringLiteral("合材データ「%1」の%2").arg(GetChildText(root, QStringLiteral("データ名")), name)) +
                                   QStringLiteral("ファイルは変更していません。"));
    });
    field = GetChildText(root, name);
}

// The section named name directly under the root; null when the file has none.
QDomElement section(const QDomElement &root, const QString &name) { return platform::xml::child(root, name); }

} // namespace

QString &HaigoDataFolder()
{
    static QString folder;
    return folder;
}

QString UpdateHaigoDataFolder()
{
    HaigoDataFolder() = GetMixDataFolder();
    return HaigoDataFolder();
}

bool IsValidMixName(const QString &GName) { return IsValidDataFileName(GName); }

QString MixFilePath(const QString &GName) { return UpdateHaigoDataFolder() + GName + kExtension; }

void WriteMixFile(const TIPData &data, const QString &path, const TDesignStamps *stamps)
{
    platform::XmlDocument doc(platform::XmlEncoding::Utf16);
    WriteMixDocument(data, doc);
    if (stamps)
        stamps->SaveToXML(doc.documentElement());
    doc.saveOrThrow(path);
}

void ReadMixFile(TIPData &data, const QString &path, TDesignStamps *stamps)
{
    platform::XmlDocument doc;
    doc.loadOrThrow(path);
    ReadMixDocument(data, doc);
    if (stamps)
        stamps->LoadFromXML(doc.documentElement());
}

void WriteMixDocument(const TIPData &data, platform::XmlDocument &doc)
{
    QDomElement root = doc.rootOrAdd(kRoot);
    AddChildText(root, QStringLiteral("データ名"), data.KongoubutuName.str());
    AddChildText(root, QStringLiteral("印刷名1"), data.PrintMei1.str());
    AddChildText(root, QStringLiteral("印刷名2"), data.PrintMei2.str());
    AddChildText(root, QStringLiteral("作成年月日"), data.Sakuseibi.str());

    RyudoKikakuSaveToXML(data, GetOrAddChild(root, QStringLiteral("粒度規格")));
    KongouKikakuSaveToXML(data, GetOrAddChild(root, QStringLiteral("混合物規格")));
    PlantSaveToXML(data, GetOrAddChild(root, QStringLiteral("プラント情報")));
    AsfaltSaveToXML(data, GetOrAddChild(root, QStringLiteral("アスファルト")));
    for (int No = 0; No < 3; ++No)
        kaishitsuzaiSaveToXML(data, GetOrAddChild(root, numbered("改質剤", No + 1)), No);
    SaiseiTenkazaiSaveToXML(data, GetOrAddChild(root, QStringLiteral("再生添加剤")));
    for (int No = 0; No < 3; ++No)
        TenkazairyouSaveToXML(data, GetOrAddChild(root, numbered("添加材料", No + 1)), No);
    for (int No = 0; No < 2; ++No)
        IshikoSaveToXML(data, GetOrAddChild(root, numbered("石粉", No + 1)), No);
    for (int No = 0; No < 3; ++No)
        GanryoSaveToXML(data, GetOrAddChild(root, numbered("顔料", No + 1)), No);
    for (int No = 0; No < 7; ++No)
        ShinkotsuzaiSaveToXML(data, GetOrAddChild(root, numbered("新骨材", No + 1)), No);
    for (int No = 0; No < 2; ++No)
        RecycleSaveToXML(data, GetOrAddChild(root, numbered("再生骨材", No + 1)), No);
    HaigoDataSaveToXML(data, GetOrAddChild(root, QStringLiteral("配合データ")));
}

void ReadMixDocument(TIPData &data, platform::XmlDocument &doc)
{
    const QDomElement root = doc.documentElement();
    if (root.tagName() != kRoot)
        throw MixFileError(QStringLiteral("配合設計書のファイルではありません。"));
    // Every text of the file is read as the file holds it; one its field cannot hold whole is said.
    const platform::ReadingStoredTexts reading([&root](const platform::ReadingStoredTexts::Change &change) {
        platform::NoteAfterCommand(
            platform::ReadingStoredTexts::noteOf(change, QStringLiteral("合材データ「%1」の「%2」")
                                                             .arg(GetChildText(root, QStringLiteral("データ名")),
                                                                  platform::ValueForMessage(change.text))) +
            QStringLiteral("ファイルは変更していません。"));
    });

    readFieldText(data.KongoubutuName, root, QStringLiteral("データ名"));
    readFieldText(data.PrintMei1, root, QStringLiteral("印刷名1"));
    readFieldText(data.PrintMei2, root, QStringLiteral("印刷名2"));
    readFieldText(data.Sakuseibi, root, QStringLiteral("作成年月日"));

    if (QDomElement e = section(root, QStringLiteral("粒度規格")); !e.isNull())
        RyudoKikakuLoadToXML(data, e);
    if (QDomElement e = section(root, QStringLiteral("混合物規格")); !e.isNull())
        KongouKikakuLoadToXML(data, e);
    if (QDomElement e = section(root, QStringLiteral("プラント情報")); !e.isNull())
        PlantLoadToXML(data, e);
    if (QDomElement e = section(root, QStringLiteral("アスファルト")); !e.isNull())
        AsfaltLoadToXML(data, e);

    // A modifier or pigment section that repeats the material of the section read just before it is skipped:
    // its slot keeps its value. Files of older releases name a single modifier "改質剤".
    QString lastName;
    for (int No = 0; No < 3; ++No) {
        QDomElement e = section(root, numbered("改質剤", No + 1));
        if (No == 0 && e.isNull())
            e = section(root, QStringLiteral("改質剤"));
        if (e.isNull())
            continue;
        const QString name = GetChildText(e, QStringLiteral("データ名"));
        if (!lastName.isEmpty() && name == lastName)
            continue;
        KaishitsuzaiLoadToXML(data, e, No);
        lastName = name;
    }

    if (QDomElement e = section(root, QStringLiteral("再生添加剤")); !e.isNull())
        SaiseiTenkazaiLoadToXML(data, e);
    for (int No = 0; No < 3; ++No)
        if (QDomElement e = section(root, numbered("添加材料", No + 1)); !e.isNull())
            TenkazairyouLoadToXML(data, e, No);
    for (int No = 0; No < 2; ++No)
        if (QDomElement e = section(root, numbered("石粉", No + 1)); !e.isNull())
            IShikoLoadToXML(data, e, No);

    lastName.clear();
    for (int No = 0; No < 3; ++No) {
        QDomElement e = section(root, numbered("顔料", No + 1));
        if (e.isNull())
            continue;
        const QString name = GetChildText(e, QStringLiteral("データ名"));
        if (!lastName.isEmpty() && name == lastName)
            continue;
        GanryoLoadToXML(data, e, No);
        lastName = name;
    }

    for (int No = 0; No < 7; ++No)
        if (QDomElement e = section(root, numbered("新骨材", No + 1)); !e.isNull())
            ShinkotuLoadToXML(data, e, No);
    for (int No = 0; No < 2; ++No)
        if (QDomElement e = section(root, numbered("再生骨材", No + 1)); !e.isNull())
            SaiseikotsuzaiLoadToXML(data, e, No);

    HaigouDataLoadToXML(data, GetOrAddChild(root, QStringLiteral("配合データ")));

    // Files of older releases carry one load-ring factor: the plant's is then the laboratory's.
    if (data.IMrs.IRikikei[1].isEmpty())
        data.IMrs.IRikikei[1] = data.IMrs.IRikikei[0];
}

QStringList ListNamesWithExtension(const QString &folder, const QString &extension)
{
    QStringList names;
    const QStringList entries = platform::folderEntries(
        folder, {QStringLiteral("*") + extension},
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::CaseSensitive,
        QDir::Name | QDir::IgnoreCase);
    // Only the names the readers accept: a file such as ".XGoz" names no mix.
    for (const QString &entry : entries)
        if (const QString name = entry.chopped(extension.size()); IsValidDataFileName(name))
            names << name;
    return names;
}
