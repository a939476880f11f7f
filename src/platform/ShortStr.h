#pragma once
#include <cstdint>
#include <cstring>
#include <type_traits>

#include <QByteArray>
#include <QString>

#include "platform/Cp932.h"
#include "platform/NumberInput.h"
#include "platform/StoredText.h"

namespace platform {

// The packed text of a record ("text N"): one length byte and N bytes of CP932 text, exactly N + 1 bytes in memory,
// so that records holding it keep the byte layout the database blobs and record images have.
// The field keeps the one rule of a stored text (platform/StoredText): a text longer than N bytes, or one with a
// control character, or a character CP932 holds only as another ("〜" as "～"), is refused with StoredTextError and
// the field keeps what it held; nothing is ever cut or changed. A number is the exception that keeps its value: a
// number text longer than N is kept as the number (FitNumberText: its plain text, or rounded to what N characters
// hold), never cut into another number ("0000000050" is "50", not "00000000"; "12.3456789" in 8 is "12.34568", not
// "12.34567"), and since the text is then another text, it is said (NoteRoundedNumber, or the reader's note). While
// a reader of a file or a database reads (ReadingStoredTexts), a text is taken as it is held and one longer than N
// keeps its first N bytes, never half a double-byte character, the reader told. Unused bytes are zero when we
// write. A length byte larger than N (a damaged record) reads as N.
template <int N>
struct ShortStr {
    static_assert(N > 0 && N < 256, "a short string holds 1 to 255 bytes");
    static constexpr int capacity = N;

    uint8_t len = 0;
    char data[N] = {};

    ShortStr() = default;
    ShortStr(const QString &text) { set(text); } // NOLINT: records assign texts freely, as the original did

    ShortStr &operator=(const QString &text) { set(text); return *this; }

    void set(const QString &text)
    {
        QByteArray bytes = cp932::encode(text);
        if (bytes.size() > N) {
            bool rounded = false;
            if (const QString number = FitNumberText(text, N, &rounded); !number.isNull()) {
                // The text is another text now ("000012" of an origin is "12"): said, whoever gave it.
                if (ReadingStoredTexts::active())
                    ReadingStoredTexts::tell({text, N, number, false, {}, true});
                else
                    NoteRoundedNumber(text, number);
                return setBytes(number.toLatin1());
            }
        }
        if (ReadingStoredTexts::active()) {
            const bool notHeld = !cp932::holds(text);
            // A look-alike of a character the code page holds is read as that one ("〜" as "～", "¥" as "￥").
            if (notHeld)
                bytes = cp932::encode(cp932::lookAlikesHeld(text));
            const bool cut = bytes.size() > N;
            if (cut)
                bytes = cp932::cutBytes(bytes, N);
            if (cut || notHeld)
                ReadingStoredTexts::tell({text, N, cp932::decode(bytes), cut, notHeld ? CharactersNotHeld(text) : QString()});
        } else if (bytes.size() > N || HasStrayControlCharacter(text) || !cp932::holds(text)) {
            RequireStoredText(text, N); // refused, with its reason
        }
        setBytes(bytes);
    }

    // A list of values or lines joined with tabs or line ends (a memo's lines, a column of averages), as set()
    // stores a text; WHAT names the field in the refusal ("記事が長すぎます").
    void setList(const QString &list, const QString &what = {})
    {
        if (!ReadingStoredTexts::active())
            RequireStoredText(list, N, what);
        set(list);
    }

    // The bytes of a text as stored (a record image, another field's bytes): at most N of them are kept, never
    // half a double-byte character.
    void setBytes(const QByteArray &bytes)
    {
        const QByteArray cut = cp932::cutBytes(bytes, N);
        std::memset(data, 0, N);
        std::memcpy(data, cut.constData(), size_t(cut.size()));
        len = uint8_t(cut.size());
    }

    // A copy of a text another field holds whole (a material's name kept as a column title, or as a key into
    // another table): the field keeps the first N bytes of it, never half a double-byte character, and never
    // refuses it, since what may be typed is the source's rule, not the copy's. Read a copy back through
    // holdsCopyOf, never by comparing it with the whole text.
    void setCopy(const QString &text) { setBytes(cp932::encode(text)); }

    // Whether the field holds TEXT as setCopy keeps it (TEXT itself when it fits); false for an empty field.
    bool holdsCopyOf(const QString &text) const
    {
        return !isEmpty() && bytes() == cp932::cutBytes(cp932::encode(text), N);
    }

    void clear() { len = 0; std::memset(data, 0, N); }

    int length() const { return len > N ? N : len; }
    bool isEmpty() const { return length() == 0; }
    QByteArray bytes() const { return QByteArray(data, length()); }
    QString str() const { return cp932::decode(data, length()); }
    operator QString() const { return str(); } // NOLINT: read as a string wherever the original did

    bool operator==(const ShortStr &o) const { return bytes() == o.bytes(); }
};

// The most bytes of a record's text field of type F (or of each field of an array of them): the length a box or a
// cell whose text is stored there declares, platform::TextBytes<decltype(TIKongoubutsuKikaku::Koumoku)>.
template <class F>
inline constexpr int TextBytes = std::remove_all_extents_t<F>::capacity;

static_assert(sizeof(ShortStr<32>) == 33, "ShortStr must be packed");
static_assert(sizeof(ShortStr<8>) == 9, "ShortStr must be packed");

} // namespace platform
