#include "registers/KoumokuSets.h"

#include <QFileInfo>

#include "core/DataFolders.h"
#include "core/FileNames.h"
#include "core/XmlNode.h"
#include "platform/RegularFile.h"
#include "platform/StoredText.h"
#include "platform/XmlDocument.h"

namespace {

const QString kRoot = QStringLiteral("項目");

QString nameElement(int i) { return QStringLiteral("データ%1").arg(i); }
QString unitElement(int i) { return QStringLiteral("データ単位%1").arg(i); }

// The root 項目 of a set file, or a null element when the file is missing, unreadable or of another kind.
QDomElement loadRoot(platform::XmlDocument &doc, const QString &path)
{
    if (!platform::existsAt(path) || !doc.load(path))
        return {};
    const QDomElement root = doc.documentElement();
    return root.tagName() == kRoot ? root : QDomElement();
}

} // namespace

int KoumokuItemCount(KoumokuKind kind) { return kind == KoumokuKind::Kaishitsu ? 4 : 3; }

QStringList KoumokuDefaultNames(KoumokuKind kind)
{
    if (kind == KoumokuKind::Kaishitsu)
        return {QStringLiteral("BF粘度[BM型25℃]"), QStringLiteral("結合スチレン量(%)"), QStringLiteral("ｐH[25℃]"),
                QStringLiteral("凝固形分(%)")};
    return {QStringLiteral("a-ｾﾙﾛｰｽ"), QStringLiteral("pH"), QString()};
}

QString KoumokuSetName(KoumokuKind kind, int n)
{
    return (kind == KoumokuKind::Kaishitsu ? QStringLiteral("改質剤項目設定") : QStringLiteral("添加材料項目設定")) +
           QString::number(n);
}

QString KoumokuFilePath(KoumokuKind kind, const QString &setName)
{
    return GetMixDataFolder() + setName + (kind == KoumokuKind::Kaishitsu ? QStringLiteral(".Kzkm") : QStringLiteral(".tzkm"));
}

bool LoadKoumokuSet(KoumokuKind kind, int n, TKoumokuSet &set)
{
    const int k = KoumokuItemCount(kind);
    set.names = QStringList(k, QString());
    set.units = QStringList(k, QString());
    const QString path = KoumokuFilePath(kind, KoumokuSetName(kind, n));
    if (!platform::existsAt(path))
        return false;
    platform::XmlDocument doc;
    const QDomElement root = loadRoot(doc, path);
    if (root.isNull())
        return true;
    for (int i = 1; i <= k; ++i) {
        set.names[i - 1] = GetChildText(root, nameElement(i));
        set.units[i - 1] = GetChildText(root, unitElement(i));
    }
    return true;
}

void RequireKoumokuSet(KoumokuKind kind, int n, const TKoumokuSet &set)
{
    for (int i = 1; i <= KoumokuItemCount(kind); ++i) {
        platform::RequireStoredText(set.names.value(i - 1), kKoumokuNameBytes,
                                    QStringLiteral("%1の項目%2の名前").arg(KoumokuSetName(kind, n)).arg(i));
        platform::RequireStoredText(set.units.value(i - 1), kKoumokuUnitBytes,
                                    QStringLiteral("%1の項目%2の単位").arg(KoumokuSetName(kind, n)).arg(i));
    }
}

void SaveKoumokuSet(KoumokuKind kind, int n, const TKoumokuSet &set)
{
    RequireKoumokuSet(kind, n, set);
    const int k = KoumokuItemCount(kind);
    const QString path = KoumokuFilePath(kind, KoumokuSetName(kind, n));
    platform::XmlDocument doc(platform::XmlEncoding::Utf16);
    QDomElement root = loadRoot(doc, path);
    if (root.isNull()) {
        doc = platform::XmlDocument(platform::XmlEncoding::Utf16);
        root = doc.rootOrAdd(kRoot);
    }
    for (int i = 1; i <= k; ++i)
        platform::xml::setText(GetOrAddChild(root, nameElement(i)), set.names.value(i - 1));
    for (int i = 1; i <= k; ++i)
        platform::xml::setText(GetOrAddChild(root, unitElement(i)), set.units.value(i - 1));
    doc.saveOrThrow(path);
}

QStringList GetKoumokuNames(KoumokuKind kind, const QString &setName)
{
    if (!IsValidDataFileName(setName))
        return {};
    platform::XmlDocument doc;
    const QDomElement root = loadRoot(doc, KoumokuFilePath(kind, setName));
    if (root.isNull())
        return {};
    QStringList names;
    for (int i = 1; i <= KoumokuItemCount(kind); ++i)
        names << GetChildText(root, nameElement(i));
    return names;
}

QStringList KoumokuDefaultHeadings(KoumokuKind kind)
{
    if (kind == KoumokuKind::Kaishitsu)
        return {QStringLiteral("産地"), QStringLiteral("納入者"), QStringLiteral("固形分"), QStringLiteral("粘度"),
                QStringLiteral("ｽﾁﾚﾝ"), QStringLiteral("ｐH"),    QStringLiteral("凝固分"), QStringLiteral("密度")};
    return {QStringLiteral("産地"), QStringLiteral("納入者"), QStringLiteral("真比重"), QStringLiteral("α-ｾﾙﾛｰｽ含有量"),
            QStringLiteral("pH"),   QStringLiteral("対As計量値"), QString()};
}
