#pragma once
#include <cstdint>

#include <QString>

// A Unicode text of any length held in a 4-byte slot of a packed record (the print selection of the mix design
// record and the graph point lists of the second LEAB record). The record image keeps 4 bytes for each such text,
// so the slot holds only a handle; the text lives in a process-wide table and is owned by the slot: copying a
// record copies the text, destroying it frees it. Handle 0 is the empty text and needs no entry.
//
// A record image read from a file or database must never be laid over live slots: the bytes there are handles of
// another process. Whoever loads such an image resets the slots with resetAfterRawLoad().
#pragma pack(push, 1)
class WideText {
public:
    WideText() = default;
    WideText(const QString &text); // NOLINT: assigned like the string it stands for
    WideText(const WideText &other);
    WideText(WideText &&other) noexcept;
    ~WideText();

    WideText &operator=(const WideText &other);
    WideText &operator=(WideText &&other) noexcept;
    WideText &operator=(const QString &text);

    QString str() const;
    operator QString() const { return str(); } // NOLINT
    bool isEmpty() const;
    void clear();

    bool operator==(const WideText &other) const { return str() == other.str(); }

    // Forgets the slot's bytes without freeing anything (they came from a foreign image) and makes it empty.
    void resetAfterRawLoad() { setHandle(0); }

private:
    uint32_t handle() const;
    void setHandle(uint32_t h);

    unsigned char raw_[4] = {0, 0, 0, 0}; // the handle, little-endian; alignment 1 keeps the record packed
};
#pragma pack(pop)

static_assert(sizeof(WideText) == 4, "a variable-length text takes a 4-byte slot in the record");
