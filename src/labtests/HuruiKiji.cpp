/*
 * Keeps a list of note lines in a text file whose path is derived from two names. Reading and
 * writing take the path from the same function, so they agree on the file. The folder setting is
 * read anew on each call, so a changed setting counts from the next read or write.
 */
#include "labtests/HuruiKiji.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "core/SettingsStore.h"
#include "platform/AtomicSaveFile.h"
#include "platform/Cp932.h"
#include "platform/FolderEntries.h"
#include "platform/RegularFile.h"
#include "platform/System.h"

namespace {

QString escapedPart(const QString &name)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|%");
    QString out;
    for (const QChar ch : name) {
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7f || forbidden.contains(ch)) {
            // The width of 2 filled with "0" keeps two digits per byte: "/" becomes "%2F" and a
            // line feed "%0A".
            for (const char byte : QString(ch).toUtf8())
                out += QStringLiteral("%%1").arg(uint(uchar(byte)), 2, 16, QLatin1Char('0')).toUpper();
        } else {
            out += ch;
        }
    }
    return out;
}

QString kijiFolder()
{
    QString base = ReadSettingString(QStringLiteral("qx09passdata"));
    if (base.trimmed().isEmpty())
        base = platform::documentsFolder();
    return QDir(base).filePath(QStringLiteral("記事"));
}

} // namespace

QString HuruiKijiPath(const QString &Koujimei, const QString &ZairyoName)
{
    return QDir(kijiFolder()).filePath(escapedPart(Koujimei) + QStringLiteral("%%") + escapedPart(ZairyoName) +
                                       QStringLiteral(".txt"));
}

QStringList ReadHuruiKiji(const QString &Koujimei, const QString &ZairyoName)
{
    QByteArray bytes;
    QString error;
    if (!platform::readRegularFile(HuruiKijiPath(Koujimei, ZairyoName), bytes, error))
        return {};
    const QString text = platform::cp932::decode(bytes);
    // CRLF stands first among the alternatives so that it counts as one break, not two.
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    // The writer ends each line with a break, so "a\r\nb\r\n" splits into "a", "b" and an empty
    // piece, which is dropped here. An empty file gives no lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool WriteHuruiKiji(const QString &Koujimei, const QString &ZairyoName, const QStringList &lines, QString *error)
{
    const QString path = HuruiKijiPath(Koujimei, ZairyoName);
    platform::makeFolder(QFileInfo(path).absolutePath());
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += platform::cp932::encode(line) + "\r\n";
    return platform::AtomicSaveFile::save(path, bytes, error);
}
