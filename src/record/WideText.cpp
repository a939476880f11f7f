#include "record/WideText.h"

#include <mutex>
#include <vector>

namespace {

// The table of texts behind the slots. Entry i is handle i + 1; freed entries are reused.
struct TextTable {
    std::mutex mutex;
    std::vector<QString> texts;
    std::vector<bool> used;
    std::vector<uint32_t> freeList;

    // Made at the first use and never destroyed: slots live in records that are themselves kept in function-local
    // statics (the mix design record, the registers), which the end of the program destroys in the reverse order of
    // their making, often after a table made later than they were would be gone. The texts still held at the end
    // go with the process.
    static TextTable &instance()
    {
        static TextTable *const table = new TextTable;
        return *table;
    }

    uint32_t add(const QString &text)
    {
        std::lock_guard lock(mutex);
        if (!freeList.empty()) {
            const uint32_t h = freeList.back();
            freeList.pop_back();
            texts[h - 1] = text;
            used[h - 1] = true;
            return h;
        }
        texts.push_back(text);
        used.push_back(true);
        return uint32_t(texts.size());
    }

    bool valid(uint32_t h) const { return h > 0 && h <= texts.size() && used[h - 1]; }

    QString get(uint32_t h)
    {
        std::lock_guard lock(mutex);
        return valid(h) ? texts[h - 1] : QString();
    }

    bool set(uint32_t h, const QString &text)
    {
        std::lock_guard lock(mutex);
        if (!valid(h))
            return false;
        texts[h - 1] = text;
        return true;
    }

    void release(uint32_t h)
    {
        std::lock_guard lock(mutex);
        if (!valid(h))
            return;
        texts[h - 1] = QString();
        used[h - 1] = false;
        freeList.push_back(h);
    }
};

} // namespace

uint32_t WideText::handle() const
{
    return uint32_t(raw_[0]) | uint32_t(raw_[1]) << 8 | uint32_t(raw_[2]) << 16 | uint32_t(raw_[3]) << 24;
}

void WideText::setHandle(uint32_t h)
{
    raw_[0] = uint8_t(h);
    raw_[1] = uint8_t(h >> 8);
    raw_[2] = uint8_t(h >> 16);
    raw_[3] = uint8_t(h >> 24);
}

WideText::WideText(const QString &text)
{
    if (!text.isEmpty())
        setHandle(TextTable::instance().add(text));
}

WideText::WideText(const WideText &other) : WideText(other.str()) {}

WideText::WideText(WideText &&other) noexcept
{
    setHandle(other.handle());
    other.setHandle(0);
}

WideText::~WideText() { clear(); }

WideText &WideText::operator=(const WideText &other)
{
    if (this != &other)
        *this = other.str();
    return *this;
}

WideText &WideText::operator=(WideText &&other) noexcept
{
    if (this != &other) {
        clear();
        setHandle(other.handle());
        other.setHandle(0);
    }
    return *this;
}

WideText &WideText::operator=(const QString &text)
{
    if (text.isEmpty()) {
        clear();
    } else if (handle() == 0 || !TextTable::instance().set(handle(), text)) {
        setHandle(TextTable::instance().add(text));
    }
    return *this;
}

QString WideText::str() const { return handle() ? TextTable::instance().get(handle()) : QString(); }

bool WideText::isEmpty() const { return str().isEmpty(); }

void WideText::clear()
{
    if (handle() != 0)
        TextTable::instance().release(handle());
    setHandle(0);
}
