#pragma once
#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include <stdexcept>

namespace platform {

// How an XML file is stored. Each file kind keeps one:
//   Utf16    UTF-16 little-endian with a byte-order mark, declared "UTF-16": the mix files (.XGoz), the LEAB
//            files, the per-material files (.Z01 …), the 混合物規格 (.K02), the path-set lists and
//            every other file the system writes, unless named below.
//   Utf8     UTF-8 without a byte-order mark, declared "UTF-8": the company file PLANT.XML.
//   ShiftJis Windows code page 932, declared "Shift_JIS": the 粒度規格 export (.K01).
enum class XmlEncoding { Utf16, Utf8, ShiftJis };

// The deepest nesting of elements a document may have. The system's files nest a few levels; a file nested
// beyond this is refused as damaged.
constexpr int kMaxXmlNesting = 256;

// The name written in the declaration for an encoding ("UTF-16", "UTF-8", "Shift_JIS").
QString xmlEncodingName(XmlEncoding encoding);

// An error of the XML facility (a file that cannot be read, parsed or written), for the operations that pass
// such errors to their caller. what() is UTF-8.
class XmlError : public std::runtime_error {
public:
    explicit XmlError(const QString &message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const { return message_; }

private:
    QString message_;
};

// One XML document of the system: a DOM tree (QDomDocument) with the encoding it is stored in.
//
// Reading: load() takes a file in any of the three encodings. A byte-order mark decides first (UTF-16 LE/BE,
// UTF-8); without one, UTF-16 without a mark is recognised by its zero bytes, otherwise the declaration's
// encoding is used ("Shift_JIS", "SJIS", "CP932", "Windows-31J" and "MS932" are decoded as code page 932,
// anything else as UTF-8). The encoding found becomes encoding(), so a loaded file is saved as it came.
//
// Only a regular file is read, of at most platform::kMaxReadBytes (platform/RegularFile), and a document nested
// deeper than kMaxXmlNesting is refused as not well-formed.
//
// Writing: save() writes the declaration <?xml version="1.0" encoding="…"?> of encoding(), then the tree
// indented by two spaces, through a temporary file that replaces the target only when everything was written
// (AtomicSaveFile): an interrupted save never destroys the previous file.
//
// Element texts: use the helpers at the bottom of this header (or core/XmlNode for the system's GetChildText,
// AddChildText and GetOrAddChild). As with the original facility, a text made of blanks only is not kept by
// parsing: it reads back as "". Other texts round-trip exactly, line breaks included.
//
// Writing a file:
//   XmlDocument doc;                                      // UTF-16, as a mix file
//   QDomElement root = doc.resetRoot(QStringLiteral("配合データ"));
//   AddChildText(GetOrAddChild(root, QStringLiteral("プラント")), QStringLiteral("プラント名"), name);
//   doc.saveOrThrow(path);                                // or: if (!doc.save(path)) … doc.errorString()
// Reading one:
//   XmlDocument doc;
//   doc.loadOrThrow(path);                                // or: if (!doc.load(path)) …
//   const QString name = GetChildText(xml::child(doc.documentElement(), QStringLiteral("プラント")),
//                                     QStringLiteral("プラント名"));
class XmlDocument {
public:
    // An empty document (no root element) to be stored in the given encoding.
    explicit XmlDocument(XmlEncoding encoding = XmlEncoding::Utf16);

    // Replaces the document by the file's contents. False when the file is missing, unreadable, not a regular
    // file, too large, not well-formed XML or nested too deep; errorString() then says why, naming the file, and
    // the document is empty.
    bool load(const QString &fileName);
    // The same from bytes already read.
    bool loadFromBytes(const QByteArray &bytes);
    // load(), raising XmlError on failure.
    void loadOrThrow(const QString &fileName);

    // Writes the document to fileName atomically. False when the file cannot be written (errorString() says
    // why; an existing file is then left as it was).
    bool save(const QString &fileName);
    // save(), raising XmlError on failure.
    void saveOrThrow(const QString &fileName);
    // The bytes save() writes.
    QByteArray toBytes() const;

    XmlEncoding encoding() const { return encoding_; }
    void setEncoding(XmlEncoding encoding) { encoding_ = encoding; }
    QString errorString() const { return error_; }

    // The root element; a null element when the document has none.
    QDomElement documentElement() const { return doc_.documentElement(); }
    // The root element when it is named name; otherwise (no root yet) a new root element name is made.
    // A document whose root has another name keeps it and gets no second root: the null element is returned.
    QDomElement rootOrAdd(const QString &name);
    // Discards the whole tree and makes a new root element name.
    QDomElement resetRoot(const QString &name);

    QDomDocument &dom() { return doc_; }
    const QDomDocument &dom() const { return doc_; }

private:
    QDomDocument doc_;
    XmlEncoding encoding_;
    QString error_;
};

namespace xml {

// The first direct child element of parent named name (exact, case-sensitive); null when there is none.
QDomElement child(const QDomElement &parent, const QString &name);
// The direct child elements of parent named name, in document order (repeated elements such as "試験値").
QList<QDomElement> children(const QDomElement &parent, const QString &name);
// Appends a new child element name at the end of parent's children and returns it (null when parent is null).
QDomElement addChild(QDomElement parent, const QString &name);
// The text of an element: its direct text (and CDATA) content; "" for a null or empty element. Child elements
// are not looked into: a section has no text of its own.
QString text(const QDomElement &element);
// Replaces everything inside element by the text value (an empty value leaves the element empty). Characters
// that XML 1.0 cannot hold (control characters other than tab, line feed and carriage return, unpaired
// surrogates, U+FFFE, U+FFFF) are left out, so that a stray control character never makes the file unreadable.
void setText(QDomElement element, const QString &value);

// The text of one element of a file, read as a stream that stops at that element's end, so that a large file is
// read only as far as it must be (a mix file's plant name for a list). path names the root element, then each
// element below as child() finds it: the first child of that name of the one before. nullopt when the root has
// another name or an element of the path is missing. The file is read as load() reads it (encodings, regular file,
// size and nesting bounds), and the text is what text() gives of the loaded element. Raises XmlError naming the file
// when it cannot be read or is not well-formed as far as it is read; what lies after the element is not looked at.
std::optional<QString> readText(const QString &fileName, const QStringList &path);

} // namespace xml
} // namespace platform
