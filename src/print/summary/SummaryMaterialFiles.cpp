/*
 * Reads single values and item names from the XML files kept per material in the mix-data folder.
 * The functions that take a material name build its path with SummaryMaterialPath and load the
 * file afresh on each call; nothing is cached in between. loadRoot folds a bad name, a missing
 * file and a wrong root into one null element, which readKoumoku answers by leaving the defaults
 * alone and GetSinkotuTestValue by returning "". readKoumokuList loads for itself because its
 * result tells those cases apart.
 */
#include "print/summary/SummaryMaterialFiles.h"

#include <QFileInfo>
#include <cmath>

#include "core/DataFolders.h"
#include "core/FileNames.h"
#include "core/NumberText.h"
#include "core/XmlNode.h"
#include "platform/RegularFile.h"
#include "platform/XmlDocument.h"

namespace print {

namespace {

// The root element Root of the file, or a null element when the file is missing, unreadable or has another root.
QDomElement loadRoot(platform::XmlDocument &doc, const QString &path, const QString &root)
{
    // The tests run in this order so that an unusable name or an absent file is settled before a
    // load is tried. The document belongs to the caller and so still exists while the caller reads
    // the returned element.
    if (path.isEmpty() || !platform::isRegularFile(path) || !doc.load(path))
        return {};
    const QDomElement e = doc.documentElement();
    return e.tagName() == root ? e : QDomElement();
}

// The four texts Prefix1 to Prefix4 of the item-name file Name + Ext into SSLA (see GetKaishitsuKoumokuData).
void readKoumokuList(const QString &Name, const QString &Ext, const QString &Prefix, QStringList &SSLA)
{
    SSLA.clear();
    const QString path = SummaryMaterialPath(Name, Ext);
    platform::XmlDocument doc;
    // loadRoot would not do here: returning at this point leaves SSLA without entries, while a
    // file that loads with another root goes on to receive four empty ones.
    if (path.isEmpty() || !platform::isRegularFile(path) || !doc.load(path))
        return;
    QDomElement root = doc.documentElement();
    if (root.tagName() != QStringLiteral("項目"))
        root = QDomElement();
    for (int i = 1; i <= 4; ++i)
        SSLA << (root.isNull() ? QString() : GetChildText(root, Prefix + QString::number(i)));
}

void readKoumoku(KoumokuNames &K, const QString &Name, const QString &ext)
{
    platform::XmlDocument doc;
    const QDomElement root = loadRoot(doc, SummaryMaterialPath(Name, ext), QStringLiteral("項目"));
    // K stays as the caller filled it, so the defaults have to be set before this function is
    // called.
    if (root.isNull())
        return;
    // From here on the file replaces all four items, whatever the defaults were: an empty name
    // becomes "-", an empty unit stays empty.
    for (int i = 0; i < 4; ++i) {
        const QString n = GetChildText(root, QStringLiteral("データ%1").arg(i + 1));
        K.names[size_t(i)] = n.isEmpty() ? QStringLiteral("-") : n;
        K.units[size_t(i)] = GetChildText(root, QStringLiteral("データ単位%1").arg(i + 1));
    }
}

} // namespace

QString SummaryMaterialPath(const QString &Name, const QString &Ext)
{
    if (!IsValidDataFileName(Name))
        return QString();
    // Folder and name are joined as they stand, so the folder text has to bring its own trailing
    // separator.
    return GetMixDataFolder() + Name + Ext;
}

QString GetSinkotuTestValue(const QString &SSS, platform::TDateTime HHH, const QString &Element)
{
    platform::XmlDocument doc;
    const QDomElement root = loadRoot(doc, SummaryMaterialPath(SSS, QStringLiteral(".Z06")), QStringLiteral("新骨材"));
    QDomElement found;
    for (QDomElement e = root.firstChildElement(QStringLiteral("試験値")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("試験値"))) {
        // A test date written with a time of day still counts for its day.
        const QString date = GetChildText(e, QStringLiteral("試験日")).trimmed().section(QLatin1Char(' '), 0, 0);
        // HHH is compared as it comes, so it must be a whole day: 45000.0 can match an entry,
        // 45000.5 cannot.
        const platform::TDateTime d = std::floor(StrToDateTimeOrZero(date));
        if (d == HHH)
            found = e;
    }
    return found.isNull() ? QString() : GetChildText(found, Element);
}

QString GetNanseki(const QString &SSS, platform::TDateTime HHH)
{
    return GetSinkotuTestValue(SSS, HHH, QStringLiteral("軟石量"));
}
QString GetNendokai(const QString &SSS, platform::TDateTime HHH)
{
    return GetSinkotuTestValue(SSS, HHH, QStringLiteral("粘土塊量"));
}
QString GetHenpei(const QString &SSS, platform::TDateTime HHH)
{
    return GetSinkotuTestValue(SSS, HHH, QStringLiteral("細長扁平"));
}
QString GetLosGen(const QString &SSS, platform::TDateTime HHH)
{
    return GetSinkotuTestValue(SSS, HHH, QStringLiteral("ロス減量"));
}
QString GetAnteido(const QString &SSS, platform::TDateTime HHH)
{
    return GetSinkotuTestValue(SSS, HHH, QStringLiteral("安定性損失"));
}

void ReadKaishitsuKoumoku(KoumokuNames &K, const QString &Name)
{
    K.names = {QStringLiteral("粘度"), QStringLiteral("ｽﾁﾚﾝ"), QStringLiteral("pH"), QStringLiteral("凝固分")};
    K.units = {QString(), QStringLiteral("％"), QString(), QStringLiteral("％")};
    readKoumoku(K, Name, QStringLiteral(".Kzkm"));
}

void GetKaishitsuKoumokuData(const QString &SSS, QStringList &SSLA)
{
    readKoumokuList(SSS, QStringLiteral(".Kzkm"), QStringLiteral("データ"), SSLA);
}

void GetKaishitsuKoumokuTaniData(const QString &SSS, QStringList &SSLA)
{
    readKoumokuList(SSS, QStringLiteral(".Kzkm"), QStringLiteral("データ単位"), SSLA);
}

void ReadTenkazairyouKoumoku(KoumokuNames &K, const QString &Name)
{
    // Item 4 is not set here: without a readable file it keeps what the caller left in K, with one
    // it is overwritten like the others.
    K.names[0] = QStringLiteral("α-ｾﾙﾛｰｽ含有量");
    K.names[1] = QStringLiteral("pH");
    K.names[2] = QString();
    K.units[0] = QStringLiteral("％");
    K.units[1] = QString();
    K.units[2] = QString();
    readKoumoku(K, Name, QStringLiteral(".tzkm"));
}

QString ReadTenkazaiMitudoKikaku(const QString &FileName)
{
    platform::XmlDocument doc;
    const QDomElement root = loadRoot(doc, FileName, QStringLiteral("再生添加剤"));
    return GetChildText(platform::xml::child(root, QStringLiteral("規格値")), QStringLiteral("密度規格値2"));
}

QString GetTenkazaiMitudoKikaku(const QString &Default, const QString &Name)
{
    const QString path = SummaryMaterialPath(Name, QStringLiteral(".Z03"));
    // Default stands in only for a bad name or an absent file. Once the file is there its own
    // answer is returned, even an empty one.
    if (path.isEmpty() || !platform::isRegularFile(path))
        return Default;
    return ReadTenkazaiMitudoKikaku(path);
}

} // namespace print
