#pragma once
#include <cstdint>
#include <cstring>

#include <QByteArray>
#include <QString>

#include "platform/Cp932.h"
#include "platform/NumberInput.h"

namespace platform {

// The packed text of a record ("text N"): one length byte and N bytes of CP932 text, exactly N + 1 bytes in memory,
// so that records holding it keep the byte layout the database blobs and record images have.
// A value longer than N bytes is cut at N bytes, never inside a double-byte character, except a number: a number
// text longer than N is kept as the number (FitNumberText: its plain text, or rounded to what N characters hold,
// noted for the user with NoteRoundedNumber), never cut into another number ("0000000050" is "50", not
// "00000000"; "12.3456789" in 8 is "12.34568", not "12.34567"). Unused bytes are zero when we write. A length
// byte larger than N (a damaged record) reads as N.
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
                if (rounded)
                    NoteRoundedNumber(text, number);
                bytes = number.toLatin1();
            }
        }
        setBytes(bytes);
    }

    void setBytes(const QByteArray &bytes)
    {
        const QByteArray cut = cp932::cutBytes(bytes, N);
        std::memset(data, 0, N);
        std::memcpy(data, cut.constData(), size_t(cut.size()));
        len = uint8_t(cut.size());
    }

    void clear() { len = 0; std::memset(data, 0, N); }

    int length() const { return len > N ? N : len; }
    bool isEmpty() const { return length() == 0; }
    QByteArray bytes() const { return QByteArray(data, length()); }
    QString str() const { return cp932::decode(data, length()); }
    operator QString() const { return str(); } // NOLINT: read as a string wherever the original did

    bool operator==(const ShortStr &o) const { return bytes() == o.bytes(); }
};

static_assert(sizeof(ShortStr<32>) == 33, "ShortStr must be packed");
static_assert(sizeof(ShortStr<8>) == 9, "ShortStr must be packed");

} // namespace platform
