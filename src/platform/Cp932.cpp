#include "platform/Cp932.h"

#include <cerrno>
#include <iconv.h>
#include <utility>

#include <QHash>

namespace platform::cp932 {
namespace {

// iconv descriptors are costly to open; keep one per direction for the thread (the user-interface thread in
// practice). glibc's "CP932" is the Windows table.
class Converter {
public:
    Converter(const char *to, const char *from) : cd_(iconv_open(to, from)) {}
    ~Converter() { if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_); }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    // Converts one complete input; returns false when a sequence could not be converted (position in *consumed).
    bool convert(const char *in, size_t inLen, QByteArray &out, size_t *consumed)
    {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char *inPtr = const_cast<char *>(in);
        size_t inLeft = inLen;
        char buffer[1024];
        while (inLeft > 0) {
            char *outPtr = buffer;
            size_t outLeft = sizeof buffer;
            const size_t r = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buffer, int(sizeof buffer - outLeft));
            if (r == size_t(-1) && errno != E2BIG) {
                *consumed = inLen - inLeft;
                return false;
            }
        }
        *consumed = inLen;
        return true;
    }

private:
    iconv_t cd_;
};

Converter &encoder() { thread_local Converter c("CP932", "UTF-16LE"); return c; }
Converter &decoder() { thread_local Converter c("UTF-16LE", "CP932"); return c; }

} // namespace

QByteArray encode(const QString &text)
{
    QByteArray out;
    const char *data = reinterpret_cast<const char *>(text.utf16());
    size_t len = size_t(text.size()) * 2;
    while (len > 0) {
        size_t used = 0;
        if (encoder().convert(data, len, out, &used))
            break;
        const char16_t unit = used + 2 <= len ? char16_t(uchar(data[used]) | (uchar(data[used + 1]) << 8)) : 0;
        // A byte decode kept as a character is that byte again.
        if (isByteKept(unit)) {
            out.append(char(keptByte(unit)));
            data += used + 2;
            len -= std::min(len, used + 2);
            continue;
        }
        // Skip the unconvertible character (a surrogate pair counts as one) and put "?" in its place.
        size_t skip = 2;
        if (used + 4 <= len) {
            const char16_t next = char16_t(uchar(data[used + 2]) | (uchar(data[used + 3]) << 8));
            // Half of a pair alone (a damaged text) is one character the code page lacks; what follows it is kept.
            if (QChar::isHighSurrogate(unit) && QChar::isLowSurrogate(next))
                skip = 4;
        }
        out.append('?');
        data += used + skip;
        len -= std::min(len, used + skip);
    }
    return out;
}

QString decode(const char *bytes, int length)
{
    QByteArray utf16;
    const char *data = bytes;
    size_t len = length > 0 ? size_t(length) : 0;
    while (len > 0) {
        size_t used = 0;
        if (decoder().convert(data, len, utf16, &used))
            break;
        // The byte that starts no character is kept as one of its own; what follows it is read on its own
        // (the second byte of an unassigned pair is a character itself, or kept the same way).
        const unsigned char bad = uchar(data[used]);
        const char16_t kept = bad >= 0x80 ? char16_t(0xF700 + bad) : u'\u30FB';
        utf16.append(reinterpret_cast<const char *>(&kept), 2);
        data += used + 1;
        len -= std::min(len, used + 1);
    }
    return QString(reinterpret_cast<const QChar *>(utf16.constData()), utf16.size() / 2);
}

QString decode(const QByteArray &bytes) { return decode(bytes.constData(), int(bytes.size())); }

bool holds(const QString &text) { return decode(encode(text)) == text; }

namespace {

// The characters the code page lacks, each with the one it holds that looks the same. The Windows conversion stores
// most of them as that one already (or "¥" as "\\", "‾" as "~", which read back as other characters).
constexpr std::pair<char16_t, char16_t> kLookAlikes[] = {
    {u'\u00A2', u'\uFFE0'}, // ¢ ￠
    {u'\u00A3', u'\uFFE1'}, // £ ￡
    {u'\u00A5', u'\uFFE5'}, // ¥ ￥
    {u'\u00A6', u'\uFFE4'}, // ¦ ￤
    {u'\u00AC', u'\uFFE2'}, // ¬ ￢
    {u'\u2014', u'\u2015'}, // — ―
    {u'\u2016', u'\u2225'}, // ‖ ∥
    {u'\u203E', u'\uFFE3'}, // ‾ ￣
    {u'\u2212', u'\uFF0D'}, // − －
    {u'\u301C', u'\uFF5E'}, // 〜 ～
};

} // namespace

QList<QByteArray> byteForms(QChar c)
{
    // The characters written twice, found once from the code page itself: every double-byte code decoded.
    static const QHash<char16_t, QList<QByteArray>> twice = [] {
        QHash<char16_t, QList<QByteArray>> forms;
        for (int lead = 0x81; lead <= 0xFC; ++lead) {
            if (!isLeadByte(uchar(lead)))
                continue;
            for (int trail = 0x40; trail <= 0xFC; ++trail) {
                if (trail == 0x7F)
                    continue;
                QByteArray code(2, '\0');
                code[0] = char(lead);
                code[1] = char(trail);
                const QString one = decode(code);
                if (one.size() == 1 && !isByteKept(one.at(0).unicode()))
                    forms[one.at(0).unicode()] << code;
            }
        }
        QHash<char16_t, QList<QByteArray>> kept;
        for (auto it = forms.begin(); it != forms.end(); ++it) {
            if (it.value().size() < 2)
                continue;
            // The one encode writes first.
            QList<QByteArray> list = it.value();
            const QByteArray first = encode(QString(QChar(it.key())));
            list.removeAll(first);
            list.prepend(first);
            kept.insert(it.key(), list);
        }
        return kept;
    }();
    if (const auto it = twice.constFind(c.unicode()); it != twice.constEnd())
        return it.value();
    // A character the code page holds only as another ("〜" written as "～") has no form of its own.
    const QByteArray bytes = encode(QString(c));
    if (decode(bytes) != QString(c))
        return {};
    return {bytes};
}

QString lookAlikesHeld(const QString &text)
{
    QString held = text;
    for (QChar &c : held)
        for (const auto &[lacked, kept] : kLookAlikes)
            if (c.unicode() == lacked)
                c = QChar(kept);
    return held;
}

QByteArray cutBytes(const QByteArray &bytes, int maxBytes)
{
    if (maxBytes <= 0)
        return {};
    if (bytes.size() <= maxBytes)
        return bytes;
    int i = 0;
    while (i < maxBytes) {
        const int width = isLeadByte(uchar(bytes[i])) ? 2 : 1;
        if (i + width > maxBytes)
            break;
        i += width;
    }
    return bytes.left(i);
}

} // namespace platform::cp932
