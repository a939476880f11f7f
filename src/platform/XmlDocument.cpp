#include "platform/XmlDocument.h"

#include "platform/AtomicSaveFile.h"
#include "platform/Cp932.h"
#include "platform/RegularFile.h"

#include <QDomNode>
#include <QFile>
#include <QXmlStreamReader>
#include <QRegularExpression>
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

// How a file's bytes hold its text: the decoding, the length of the byte-order mark and the encoding it is kept in.
struct ByteForm {
    enum Decoding { Utf16LE, Utf16BE, Utf8, ShiftJis } decoding = Utf8;
    int markLength = 0;
    XmlEncoding encoding = XmlEncoding::Utf8;
};

// The form of a file from its first bytes (the declaration must lie within them).
ByteForm byteForm(const QByteArray &head)
{
    if (head.startsWith("\xFF\xFE"))
        return {ByteForm::Utf16LE, 2, XmlEncoding::Utf16};
    if (head.startsWith("\xFE\xFF"))
        return {ByteForm::Utf16BE, 2, XmlEncoding::Utf16};
    if (head.startsWith("\xEF\xBB\xBF"))
        return {ByteForm::Utf8, 3, XmlEncoding::Utf8};
    // UTF-16 without a mark: "<" followed or preceded by a zero byte.
    if (head.size() >= 2 && head[0] != 0 && head[1] == 0)
        return {ByteForm::Utf16LE, 0, XmlEncoding::Utf16};
    if (head.size() >= 2 && head[0] == 0 && head[1] != 0)
        return {ByteForm::Utf16BE, 0, XmlEncoding::Utf16};
    const QString declared = declaredEncoding(head);
    if (isShiftJisName(declared))
        return {ByteForm::ShiftJis, 0, XmlEncoding::ShiftJis};
    // A file declared "UTF-16" that holds single bytes was not written as declared; its bytes read as UTF-8 and
    // it is saved back as UTF-16, as its declaration says.
    return {ByteForm::Utf8, 0,
            declared.compare(QStringLiteral("UTF-16"), Qt::CaseInsensitive) == 0 ? XmlEncoding::Utf16
                                                                                 : XmlEncoding::Utf8};
}

// A decoder of the form that keeps a character cut between two pieces of the file (none for Shift_JIS).
QStringDecoder decoderFor(const ByteForm &form)
{
    switch (form.decoding) {
    case ByteForm::Utf16LE:
        return QStringDecoder(QStringDecoder::Utf16LE);
    case ByteForm::Utf16BE:
        return QStringDecoder(QStringDecoder::Utf16BE);
    case ByteForm::Utf8:
    case ByteForm::ShiftJis:
        break;
    }
    return QStringDecoder(QStringDecoder::Utf8);
}

// Decodes a file's bytes into text and tells the encoding it was stored in.
QString decodeXmlBytes(const QByteArray &bytes, XmlEncoding *encoding)
{
    const ByteForm form = byteForm(bytes);
    *encoding = form.encoding;
    if (form.decoding == ByteForm::ShiftJis)
        return cp932::decode(bytes);
    QStringDecoder decoder = decoderFor(form);
    QString text = decoder.decode(bytes.mid(form.markLength));
    // Half of a surrogate pair alone (a file cut inside a character) would reach the reader as "?", a character
    // like any other: it is read as the replacement character, which every reader can tell from a "?" of the file.
    // Qt's own check passes over a whole file at once; the characters are walked only when it finds such a half.
    if (QStringView(text).isValidUtf16())
        return text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar(QChar::ReplacementCharacter);
    }
    return text;
}

// The deepest nesting of elements in text, counted without parsing: start tags open a level, end tags close one;
// comments, CDATA sections, processing instructions and the document type declaration are stepped over, and an
// attribute value may hold '>'. Stops as soon as limit is passed. Malformed text is left to the parser.
int nestingDepth(const QString &text, int limit)
{
    // The searches go through QStringView::indexOf, which passes over long runs of text at once: a mix file is
    // mostly tags, and this count runs before every load.
    const QChar *p = text.constData();
    const QChar *end = p + text.size();
    const auto find = [&](const QChar *from, auto what) {
        if (from >= end)
            return end;
        const qsizetype at = QStringView(from, end).indexOf(what);
        return at < 0 ? end : from + at;
    };
    const auto skipPast = [&](const QChar *from, QLatin1StringView marker) {
        const QChar *at = find(from, marker);
        return at == end ? end : at + marker.size();
    };
    const auto startsWith = [&](const QChar *at, QLatin1StringView marker) {
        return QStringView(at, end).startsWith(marker);
    };
    int depth = 0;
    int deepest = 0;
    while ((p = find(p, u'<')) < end) {
        const QChar next = p + 1 < end ? p[1] : QChar();
        if (next == u'!' && startsWith(p, QLatin1StringView("<!--"))) {
            p = skipPast(p + 4, QLatin1StringView("-->"));
        } else if (next == u'!' && startsWith(p, QLatin1StringView("<![CDATA["))) {
            p = skipPast(p + 9, QLatin1StringView("]]>"));
        } else if (next == u'?') {
            p = skipPast(p + 2, QLatin1StringView("?>"));
        } else if (next == u'!') {
            // <!DOCTYPE …>, with an internal subset in brackets that may hold '>'.
            int brackets = 0;
            for (++p; p < end; ++p) {
                if (*p == u'[')
                    ++brackets;
                else if (*p == u']')
                    --brackets;
                else if (*p == u'>' && brackets <= 0)
                    break;
            }
            ++p;
        } else if (next == u'/') {
            --depth;
            p = skipPast(p + 2, QLatin1StringView(">"));
        } else {
            // A start tag: up to its '>' outside quoted attribute values; "/>" closes it at once. Most tags hold no
            // quote before their first '>'; a tag that does is walked character by character.
            const QChar *q = find(p + 1, u'>');
            const QStringView tag(p + 1, q);
            if (tag.contains(u'"') || tag.contains(u'\'')) {
                QChar quote;
                for (q = p + 1; q < end; ++q) {
                    if (!quote.isNull()) {
                        if (*q == quote)
                            quote = QChar();
                    } else if (*q == u'"' || *q == u'\'') {
                        quote = *q;
                    } else if (*q == u'>') {
                        break;
                    }
                }
            }
            if (q >= end || *(q - 1) != u'/') {
                if (++depth > deepest) {
                    deepest = depth;
                    if (deepest > limit)
                        return deepest;
                }
            }
            p = q + 1;
        }
    }
    return deepest;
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
    QByteArray bytes;
    if (!readRegularFile(fileName, bytes, error_)) {
        doc_ = QDomDocument();
        return false;
    }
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

    // The parser's time grows with the square of the nesting: a file nested thousands of levels deep would hold
    // the program for minutes. No file of the system comes near the bound.
    if (nestingDepth(text, kMaxXmlNesting) > kMaxXmlNesting) {
        doc_ = QDomDocument();
        error_ = QStringLiteral("XML の形式が正しくありません: 要素の入れ子が %1 段を超えています。").arg(kMaxXmlNesting);
        return false;
    }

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
    if (!AtomicSaveFile::save(fileName, toBytes(), &error_))
        return false;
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

std::optional<QString> readText(const QString &fileName, const QStringList &path)
{
    if (path.isEmpty())
        return std::nullopt;
    RegularFileReader file;
    QString error;
    if (!file.open(fileName, error))
        throw XmlError(error);
    const auto fail = [&](const QString &why) { return XmlError(QStringLiteral("%1: %2").arg(fileName, why)); };
    if (file.size() > kMaxReadBytes)
        throw fail(QStringLiteral("ファイルが大きすぎるため読み込めません。"));
    // The declaration, and so the encoding, lies in the first bytes.
    constexpr qint64 kPiece = 16 * 1024;
    QByteArray bytes = file.read(kPiece, error);
    if (!error.isEmpty())
        throw XmlError(error);
    const ByteForm form = byteForm(bytes);
    qint64 readSoFar = bytes.size();
    QStringDecoder decoder = decoderFor(form);
    QXmlStreamReader reader;
    const auto feed = [&](const QByteArray &piece, bool first) {
        // Shift_JIS has no decoder that keeps a cut character: such files (few and small) are read whole.
        if (form.decoding == ByteForm::ShiftJis) {
            QByteArray all = piece;
            for (QByteArray more; all.size() <= kMaxReadBytes && !(more = file.read(1 << 20, error)).isEmpty();)
                all += more;
            if (!error.isEmpty())
                throw XmlError(error);
            readSoFar += all.size() - piece.size();
            if (readSoFar > kMaxReadBytes)
                throw fail(QStringLiteral("ファイルが大きすぎるため読み込めません。"));
            reader.addData(cp932::decode(all));
            return;
        }
        // Text added as a string is taken as decoded already: a declaration naming another encoding is passed over.
        reader.addData(QString(decoder.decode(first ? piece.mid(form.markLength) : piece)));
    };
    feed(bytes, true);
    const qsizetype wanted = path.size();
    qsizetype matched = 0;
    int depth = 0;
    QString text;
    bool inTarget = false;
    for (;;) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Invalid) {
            if (reader.error() != QXmlStreamReader::PrematureEndOfDocumentError)
                throw fail(QStringLiteral("XML の形式が正しくありません (%1 行 %2 桁): %3")
                               .arg(reader.lineNumber())
                               .arg(reader.columnNumber())
                               .arg(reader.errorString()));
            const QByteArray piece = file.read(kPiece, error);
            if (piece.isEmpty()) {
                if (!error.isEmpty())
                    throw XmlError(error);
                throw fail(QStringLiteral("XML の形式が正しくありません: ファイルが途中で終わっています。"));
            }
            readSoFar += piece.size();
            if (readSoFar > kMaxReadBytes)
                throw fail(QStringLiteral("ファイルが大きすぎるため読み込めません。"));
            feed(piece, false);
            continue;
        }
        if (token == QXmlStreamReader::StartElement) {
            if (++depth > kMaxXmlNesting)
                throw fail(QStringLiteral("XML の形式が正しくありません: 要素の入れ子が %1 段を超えています。")
                               .arg(kMaxXmlNesting));
            if (depth == matched + 1 && !inTarget) {
                if (reader.name() != path[matched]) {
                    // Only the first element of the name is looked into, as child() finds it; the root has one name.
                    if (depth == 1)
                        return std::nullopt;
                    continue;
                }
                if (++matched == wanted)
                    inTarget = true;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (inTarget && depth == wanted) {
                // As parsing a document drops a text of blanks only.
                return text.trimmed().isEmpty() ? QString() : text;
            }
            if (depth == matched && !inTarget)
                return std::nullopt;
            --depth;
        } else if (token == QXmlStreamReader::Characters && inTarget && depth == wanted) {
            text += reader.text();
        } else if (token == QXmlStreamReader::EndDocument) {
            return std::nullopt;
        }
    }
}

} // namespace xml
} // namespace platform
