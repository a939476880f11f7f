#include "calc/mix/TSaitenkaryo.h"

#include "record/TIPData.h"

void TSaitenkaryo::ISaitenClear(TIPData &d) const
{
    TISaitenkaryo &s = d.ISaitenkaryo;
    for (auto &t : s.ITenkaryo)
        t.clear();
    for (auto &t : s.ISinNyudo)
        t.clear();
    s.ISekkei.clear();
    s.ISaiSeiTenkaRyo.clear();
    s.IZeroChi.clear();
}

TSaitenkaryo &Saitenkaryo()
{
    static TSaitenkaryo instance;
    return instance;
}
