#include "platform/XmlDocument.h"

#include "platform/Cp932.h"

#include <QDomNode>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {
namespace {

// The encoding named in the declaration of an ASCII-compatible text ("" when there is none).
QString declaredEncoding(const QByteArray &bytes)
{
    const QString head = QString::fromLatin1(bytes.left(256));
    static const QRegularExpression decl(QStringLiteral("^\\s*<\\?xml[^>]*encoding\\s*=\\s*[\"']([^\"']*)[\"']"));
    const QRegularExpressionMatch m = decl.match(head);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

bool isShiftJisName(const QString &name)
{
    static const QStringList names{QStringLiteral("shift_jis"), QStringLiteral("shift-jis"), QStringLiteral("sjis"),
                                   QStringLiteral("cp932"), QStringLiteral("windows-31j"), QStringLiteral("ms932"),
                                   QStringLiteral("x-sjis")};
    return names.contains(name.toLower());
}

QString decodeUtf16(const QByteArray &bytes, bool bigEndian)
{
    QStringDecoder decoder(bigEndian ? QStringDecoder::Utf16BE : QStringDecoder::Utf16LE);
    return decoder.decode(bytes);
}

// Decodes a file's bytes into text and tells the encoding it was stored in.
QString decodeXmlBytes(const QByteArray &bytes, XmlEncoding *encoding)
{
    if (bytes.startsWith("\xFF\xFE")) {
        *encoding = XmlEncoding::Utf16;
        return decodeUtf16(bytes.mid(2), false);
    }
    if (bytes.startsWith("\xFE\xFF")) {
        *encoding = XmlEncoding::Utf16;
        return decodeUtf16(bytes.mid(2), true);
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        *encoding = XmlEncoding::Utf8;
        return QString::fromUtf8(bytes.mid(3));
    }
    // UTF-16 without a mark: "<" followed or preceded by a zero byte.
    if (bytes.size() >= 2 && bytes[0] != 0 && bytes[1] == 0) {
        *encoding = XmlEncoding::Utf16;
        return decodeUtf16(bytes, false);
    }
    if (bytes.size() >= 2 && bytes[0] == 0 && bytes[1] != 0) {
        *encoding = XmlEncoding::Utf16;
        return decodeUtf16(bytes, true);
    }
    const QString declared = declaredEncoding(bytes);
    if (isShiftJisName(declared)) {
        *encoding = XmlEncoding::ShiftJis;
        return cp932::decode(bytes);
    }
    // A file declared "UTF-16" that holds single bytes was not written as declared; its bytes read as UTF-8 and
    // it is saved back as UTF-16, as its declaration says.
    *encoding = declared.compare(QStringLiteral("UTF-16"), Qt::CaseInsensitive) == 0 ? XmlEncoding::Utf16
                                                                                     : XmlEncoding::Utf8;
    return QString::fromUtf8(bytes);
}

// The declaration is written by save() for the document's encoding; the tree never keeps one.
void removeDeclaration(QDomDocument &doc)
{
    QDomNode node = doc.firstChild();
    while (!node.isNull()) {
        const QDomNode next = node.nextSibling();
        if (node.isProcessingInstruction() && node.toProcessingInstruction().target().compare(
                                                  QStringLiteral("xml"), Qt::CaseInsensitive) == 0)
            doc.removeChild(node);
        node = next;
    }
}

} // namespace

QString xmlEncodingName(XmlEncoding encoding)
{
    switch (encoding) {
    case XmlEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case XmlEncoding::ShiftJis:
        return QStringLiteral("Shift_JIS");
    case XmlEncoding::Utf16:
        break;
    }
    return QStringLiteral("UTF-16");
}

XmlDocument::XmlDocument(XmlEncoding encoding) : encoding_(encoding) {}

bool XmlDocument::load(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        doc_ = QDomDocument();
        error_ = QStringLiteral("ファイルを開けません: %1 (%2)").arg(fileName, file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (!loadFromBytes(bytes)) {
        error_ = QStringLiteral("%1: %2").arg(fileName, error_);
        return false;
    }
    return true;
}

bool XmlDocument::loadFromBytes(const QByteArray &bytes)
{
    XmlEncoding encoding = encoding_;
    QString text = decodeXmlBytes(bytes, &encoding);
    // The text is decoded already; a declaration naming another encoding must not make the parser re-decode.
    static const QRegularExpression decl(QStringLiteral("^\\s*<\\?xml[^>]*\\?>"));
    text.remove(decl);

    QDomDocument doc;
    QString message;
    int line = 0;
    int column = 0;
    if (!doc.setContent(text, false, &message, &line, &column)) {
        doc_ = QDomDocument();
        error_ = QStringLiteral("XML の形式が正しくありません (%1 行 %2 桁): %3").arg(line).arg(column).arg(message);
        return false;
    }
    removeDeclaration(doc);
    doc_ = doc;
    encoding_ = encoding;
    error_.clear();
    return true;
}

void XmlDocument::loadOrThrow(const QString &fileName)
{
    if (!load(fileName))
        throw XmlError(error_);
}

QByteArray XmlDocument::toBytes() const
{
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n").arg(xmlEncodingName(encoding_))
                         + doc_.toString(2);
    switch (encoding_) {
    case XmlEncoding::Utf8:
        return text.toUtf8();
    case XmlEncoding::ShiftJis:
        return cp932::encode(text);
    case XmlEncoding::Utf16:
        break;
    }
    QStringEncoder encoder(QStringEncoder::Utf16LE);
    return QByteArray("\xFF\xFE", 2) + QByteArray(encoder.encode(text));
}

bool XmlDocument::save(const QString &fileName)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        error_ = QStringLiteral("ファイルに書き込めません: %1 (%2)").arg(fileName, file.errorString());
        return false;
    }
    const QByteArray bytes = toBytes();
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        error_ = QStringLiteral("ファイルに書き込めません: %1 (%2)").arg(fileName, file.errorString());
        return false;
    }
    error_.clear();
    return true;
}

void XmlDocument::saveOrThrow(const QString &fileName)
{
    if (!save(fileName))
        throw XmlError(error_);
}

QDomElement XmlDocument::rootOrAdd(const QString &name)
{
    QDomElement root = doc_.documentElement();
    if (root.isNull()) {
        root = doc_.createElement(name);
        doc_.appendChild(root);
        return root;
    }
    return root.tagName() == name ? root : QDomElement();
}

QDomElement XmlDocument::resetRoot(const QString &name)
{
    doc_ = QDomDocument();
    QDomElement root = doc_.createElement(name);
    doc_.appendChild(root);
    return root;
}

namespace xml {
namespace {

bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

QString xmlSafe(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c.isHighSurrogate() && i + 1 < value.size() && value[i + 1].isLowSurrogate()) {
            out += c;
            out += value[++i];
        } else if (!c.isSurrogate() && isXmlChar(c.unicode())) {
            out += c;
        }
    }
    return out;
}

} // namespace

QDomElement child(const QDomElement &parent, const QString &name)
{
    return parent.isNull() ? QDomElement() : parent.firstChildElement(name);
}

QList<QDomElement> children(const QDomElement &parent, const QString &name)
{
    QList<QDomElement> result;
    if (parent.isNull())
        return result;
    for (QDomElement e = parent.firstChildElement(name); !e.isNull(); e = e.nextSiblingElement(name))
        result << e;
    return result;
}

QDomElement addChild(QDomElement parent, const QString &name)
{
    if (parent.isNull())
        return QDomElement();
    QDomElement element = parent.ownerDocument().createElement(name);
    parent.appendChild(element);
    return element;
}

QString text(const QDomElement &element)
{
    QString result;
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isText() || node.isCDATASection())
            result += node.toCharacterData().data();
    }
    return result;
}

void setText(QDomElement element, const QString &value)
{
    if (element.isNull())
        return;
    while (!element.firstChild().isNull())
        element.removeChild(element.firstChild());
    if (!value.isEmpty())
        element.appendChild(element.ownerDocument().createTextNode(xmlSafe(value)));
}

} // namespace xml
} // namespace platform
