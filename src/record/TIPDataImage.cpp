#include "record/TIPDataImage.h"

#include <algorithm>
#include <cstring>

#include "record/TIPData.h"

namespace {

struct Range {
    size_t offset;
    size_t size;
};

// The byte ranges of the variable-length text slots, in image order.
const Range kTextSlots[] = {
    {offsetof(TIPData, IMrsLEAB2) + offsetof(TIMrsLEAB2, AtaiX), 4 * sizeof(WideText[5])},
    {offsetof(TIPData, IPrintSettei), sizeof(WideText)},
};
static_assert(offsetof(TIMrsLEAB2, MoveAtaiY) == offsetof(TIMrsLEAB2, AtaiX) + 3 * sizeof(WideText[5]),
              "the four point lists lie one after the other");

} // namespace

QByteArray TIPDataImage(const TIPData &data)
{
    QByteArray image(reinterpret_cast<const char *>(static_cast<const void *>(&data)), int(sizeof(TIPData)));
    for (const Range &r : kTextSlots)
        std::memset(image.data() + r.offset, 0, r.size);
    return image;
}

bool LoadTIPDataImage(TIPData &data, const QByteArray &image)
{
    auto *record = static_cast<char *>(static_cast<void *>(&data));
    const size_t size = std::min(size_t(image.size()), sizeof(TIPData));
    size_t from = 0;
    for (const Range &r : kTextSlots) {
        if (from < std::min(r.offset, size))
            std::memcpy(record + from, image.constData() + from, std::min(r.offset, size) - from);
        from = r.offset + r.size;
    }
    if (from < size)
        std::memcpy(record + from, image.constData() + from, size - from);
    return size_t(image.size()) == sizeof(TIPData);
}
