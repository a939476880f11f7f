/*
 * Maps each field of the company object to a fixed element name in one XML document. PutData
 * builds a fresh tree from the fields and saves it; GetData loads the tree and fills the fields
 * from it, so an element name changed in one must be changed in the other. GetData takes no value
 * before the file has loaded and its root has been checked, which leaves the fields whole on
 * failure. A logo that cannot be decoded travels as text through unreadLogo_ from GetData to the
 * next PutData.
 */
#include "settings/TKaisya.h"

#include <QBuffer>
#include <QDir>

#include "core/DataFolders.h"
#include "core/XmlNode.h"
#include "platform/RegularFile.h"
#include "platform/StoredText.h"
#include "platform/XmlDocument.h"

namespace {

// PutData writes this root and GetData refuses a file with any other, so changing the text would
// shut out existing files.
const QString kRoot = QStringLiteral("会社情報");
const QString kSaikotu = QStringLiteral("細骨計量");
const QString kSokotu = QStringLiteral("粗骨計量");

// Takes the number counted from 1: Bins[0] is stored under ビン1, Bins[5] under ビン6.
QString binElementName(int n) { return QStringLiteral("ビン") + QString::number(n); }

} // namespace

// error_ and logoNotice_ stay as they are; they belong to the last PutData or GetData.
void TKaisya::Clear()
{
    Kaisyamei.clear();
    Jigyosyo.clear();
    Jusyo1.clear();
    Jusyo2.clear();
    Phone.clear();
    Fax.clear();
    Plantmei.clear();
    Batch.clear();
    Rikikei.clear();
    SyokiKeiryo = 0;
    Bins.fill(RBin{});
    Glyph = QImage();
    unreadLogo_.clear();
}

QString TKaisya::FilePath()
{
    return GetMixDataFolder() + QStringLiteral("PLANT.XML");
}

QString TKaisya::Base64Lines(const QByteArray &bytes)
{
    const QByteArray encoded = bytes.toBase64();
    QString text;
    // Room for the text plus two characters per line end. 100 bytes give 136 Base64 characters, so
    // 136 + 2 + 2 = 140 is reserved, just what the lines of 76 and 60 need.
    text.reserve(encoded.size() + encoded.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < encoded.size(); i += 76)
        text += QString::fromLatin1(encoded.mid(i, 76)) + QStringLiteral("\r\n");
    return text;
}

bool TKaisya::PutData()
{
    error_.clear();
    platform::XmlDocument doc(platform::XmlEncoding::Utf8);
    QDomElement root = doc.resetRoot(kRoot);
    AddChildText(root, QStringLiteral("プラント名"), Plantmei);
    AddChildText(root, QStringLiteral("バッチ計量値"), Batch);
    AddChildText(root, QStringLiteral("力計の係数"), Rikikei);
    // A value other than 0 or 1 is stored as an empty text, which GetData reads back as 1.
    AddChildText(root, QStringLiteral("初期計量"),
                 SyokiKeiryo == 0 ? kSaikotu : SyokiKeiryo == 1 ? kSokotu : QString());
    // A bin without a name is left out and leaves a gap in the numbering.
    for (int i = 0; i < int(Bins.size()); ++i) {
        if (Bins[i].Binmei.isEmpty())
            continue;
        // The number comes from the slot, not from a running count: with only Bins[0] and Bins[2]
        // named, the file holds ビン1 and ビン3, and each returns to its own slot.
        QDomElement bin = GetOrAddChild(root, binElementName(i + 1));
        AddChildText(bin, QStringLiteral("ビン名"), Bins[i].Binmei);
        AddChildText(bin, QStringLiteral("粒度範囲"), Bins[i].RyudoHanni);
    }
    AddChildText(root, QStringLiteral("会社名"), Kaisyamei);
    AddChildText(root, QStringLiteral("事業所名"), Jigyosyo);
    AddChildText(root, QStringLiteral("住所1"), Jusyo1);
    AddChildText(root, QStringLiteral("住所2"), Jusyo2);
    AddChildText(root, QStringLiteral("電話"), Phone);
    AddChildText(root, QStringLiteral("FAX"), Fax);
    // A usable picture goes before the kept text, so a newly chosen logo replaces the unreadable
    // one.
    if (!Glyph.isNull() && Glyph.width() > 0 && Glyph.height() > 0) {
        QByteArray bmp;
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        Glyph.save(&buffer, "BMP");
        AddChildText(root, QStringLiteral("画像"), Base64Lines(bmp));
    } else if (!unreadLogo_.isEmpty()) {
        AddChildText(root, QStringLiteral("画像"), unreadLogo_);
    }
    if (!doc.save(FilePath())) {
        error_ = doc.errorString();
        return false;
    }
    return true;
}

bool TKaisya::GetData()
{
    error_.clear();
    logoNotice_.clear();
    const QString path = FilePath();
    if (platform::nothingAt(path)) {
        Kaisyamei.clear();
        Jigyosyo.clear();
        Jusyo1.clear();
        Jusyo2.clear();
        Phone.clear();
        Fax.clear();
        Glyph = QImage();
        unreadLogo_.clear();
        return true;
    }
    platform::XmlDocument doc(platform::XmlEncoding::Utf8);
    if (!doc.load(path)) {
        error_ = doc.errorString();
        return false;
    }
    // The texts are read as the file holds them; one longer than its field is said (ReadingStoredTexts).
    const platform::ReadingStoredTexts reading;
    const QDomElement root = doc.documentElement();
    // Another program's XML (a mix file, a web page) under this name holds no company: read as one, it would
    // empty every field and the next save would write the empties over the company's data.
    if (root.tagName() != kRoot) {
        error_ = QStringLiteral("「%1」は会社情報のファイルではありません。").arg(QDir::toNativeSeparators(path));
        return false;
    }
    Kaisyamei = GetChildText(root, QStringLiteral("会社名"));
    Jigyosyo = GetChildText(root, QStringLiteral("事業所名"));
    Jusyo1 = GetChildText(root, QStringLiteral("住所1"));
    Jusyo2 = GetChildText(root, QStringLiteral("住所2"));
    Phone = GetChildText(root, QStringLiteral("電話"));
    Fax = GetChildText(root, QStringLiteral("FAX"));
    const QString logo = GetChildText(root, QStringLiteral("画像"));
    QByteArray base64 = logo.toLatin1();
    // Takes out the line ends that Base64Lines put in; an element holding only blanks then counts
    // as no logo and gives no notice.
    base64.replace('\r', "").replace('\n', "");
    // Emptied first because the load below is skipped when the file has no logo, and the earlier
    // picture would otherwise stay.
    Glyph = QImage();
    unreadLogo_.clear();
    if (!base64.trimmed().isEmpty() && !Glyph.loadFromData(QByteArray::fromBase64(base64))) {
        // Dropped, the logo would be gone from the file at the next save without anyone knowing.
        unreadLogo_ = logo;
        logoNotice_ = QStringLiteral("「%1」のロゴの画像を読み込めません（画像の形式でないか、壊れています）。\n"
                                     "ロゴはファイルにそのまま残します。別のロゴを選ぶと置き換わります。")
                          .arg(QDir::toNativeSeparators(path));
    }
    Plantmei = GetChildText(root, QStringLiteral("プラント名"));
    Batch = GetChildText(root, QStringLiteral("バッチ計量値"));
    Rikikei = GetChildText(root, QStringLiteral("力計の係数"));
    // Any text other than 細骨計量 counts as 1, an empty one included.
    SyokiKeiryo = GetChildText(root, QStringLiteral("初期計量")) == kSaikotu ? 0 : 1;
    for (int i = 0; i < int(Bins.size()); ++i) {
        // All slots are assigned, also those whose number the file leaves out, so no bin of an
        // earlier load remains.
        const QDomElement bin = platform::xml::child(root, binElementName(i + 1));
        Bins[i].Binmei = GetChildText(bin, QStringLiteral("ビン名"));
        Bins[i].RyudoHanni = GetChildText(bin, QStringLiteral("粒度範囲"));
    }
    return true;
}
