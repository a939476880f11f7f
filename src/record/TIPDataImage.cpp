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

// A flag of a foreign image may hold any byte; the record's bool fields hold only 0 or 1. The byte is read and
// written as a byte, never as a bool holding another value.
void normalise(bool &flag)
{
    unsigned char byte = 0;
    std::memcpy(&byte, &flag, 1);
    byte = byte != 0 ? 1 : 0;
    std::memcpy(&flag, &byte, 1);
}

template <size_t N>
void normalise(bool (&flags)[N])
{
    for (bool &flag : flags)
        normalise(flag);
}

} // namespace

void NormaliseFlags(TIPData &d)
{
    normalise(d.IMokuhyoRyudo.CyuouMoji);
    normalise(d.IKotuhaigo.ICheckBox);
    normalise(d.IHijyuHosei.IMikakeFlg);
    normalise(d.IRironMax.IKoteiCheck);
    normalise(d.IMrs.INogisu);
    normalise(d.IMrs.IKyoSitaiPrint);
    normalise(d.IMrs.IAnteidoKeisanFlg);
    normalise(d.IMrsZuhyo.IOverRange);
    normalise(d.ISimData.ICheck);
    normalise(d.IMrsSIMLEAB.ICheck);
    normalise(d.IMrsSIMLEAB2.ICheck);
    normalise(d.ISitunai.ICheck);
    for (TISinkotuPalams &p : d.ISitunai.ISinkotu)
        normalise(p.Kotei);
    for (bool *flag : {&d.IHotbinSaikotuTougou, &d.IHinsituSeinouSikenCheck, &d.IWheelTrackingSikenCheck,
                       &d.INarabekaeCheck, &d.IZanryuAnteidoHide, &d.IMrsGraphYRangeCheck, &d.ILabelingSikenCheck,
                       &d.IKaiSitsuKonnyuCheck, &d.ISaisyuGenbaHaigoCheck, &d.ISuberiTeikouCheck,
                       &d.IKimeHukasaCheck, &d.IKantaburoCheck, &d.IETCCheck1, &d.IETCCheck2,
                       &d.ITeionKantaburoCheck, &d.IDareCheck, &d.ISMANogisuFivePrev, &d.ISByFPrev, &d.GanryoAtaiCut,
                       &d.IRyudoJyogai, &d.GanryoFASet, &d.KirokuMoji})
        normalise(*flag);
}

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
    NormaliseFlags(data);
    return size_t(image.size()) == sizeof(TIPData);
}
